#pragma once

#include <QString>

#include <QList>

#include <functional>
#include <utility>

class QPushButton;
class QWidget;
namespace db
{
class Database;
class Query;
} // namespace db

namespace payment
{

// A card number field's designed width: 19 characters and the edit's frame,
// so sixteen digits in the terminal's four groups ("9410-12**-****-3456") stay whole.
inline constexpr int CardNoWidth = 130;

// The applicant and the guest of the reservation, as the recipient choices offer them.
struct DepositRecipients {
    QString acceptName, acceptPhone, guestName, guestMobile;
};

// The values a tab stores in a deposit row, by field name.
using DepositFields = QList<std::pair<QString, QString>>;

// The deposit popup as its parts see it: the booking it works on, the
// current row of its deposit grid, and what the popup does when a part
// asks (save the row, search again, close). A part knows no more of it.
class DepositDesk
{
public:
    virtual ~DepositDesk() = default;

    // ---- the booking: the caller's fields and the number searched
    virtual QString checkInDate() const = 0;
    virtual QString guestName() const = 0;
    virtual double proposedAmount() const = 0;
    virtual void setProposedAmount(double amount) = 0;
    virtual QString upjangCode() const = 0;
    virtual QString shownRsvNo() const = 0;  // eight digits
    virtual QString storedRsvNo() const = 0; // "99" + eight digits

    // ---- the current deposit row
    virtual bool hasRows() const = 0;
    virtual QString cell(const QString &field) const = 0;
    virtual void setCell(const QString &field, const QString &value) = 0;
    // Whether a row of the grid holds `value` in `field`.
    virtual bool anyRowHolds(const QString &field, const QString &value) const = 0;

    // ---- requests
    // Stores the current row with `fields` alone: every other field a tab
    // stores is stored empty. A new row when asNew or keyless, else the
    // stored row changed. False, after the save-error box, when the save
    // failed; the row then holds nothing of the attempt.
    virtual bool saveRow(const DepositFields &fields, bool asNew) = 0;
    virtual void searchAgain() = 0;
    virtual void closeWith(int result) = 0;
    virtual void focusGrid() = 0;
    virtual void showStatus(const QString &text) = 0;
    // A button of the popup's bar, pressed as one action.
    virtual QPushButton *addBarButton(const QString &name, const QString &caption, std::function<void()> handler) = 0;
    virtual db::Database &database() = 0;
    // A part's query, closed with the popup's own.
    virtual void keepQuery(db::Query &query) = 0;
};

} // namespace payment
