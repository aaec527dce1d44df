#pragma once

#include "framework/bases/CZI010.h"
#include "platform/widgets/TypedGrid.h"
#include "reservation/ModalScreen.h"

#include <QHash>

class QToolButton;

// Golf package bundling: the hotel and golf reservations of one guest around
// the stay, moved into the employee's work list and saved as one bundle;
// the bundles of the reservation are listed and can be taken apart. All
// writes go through PR_CAH042_01 (work list) and PR_CAH042_02 (bundle).
// Shown modally through exec(); closing clears the work list.
class TfrmCAH042 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCAH042(QWidget *parent = nullptr);

    int exec() { return m_modal.exec(); }
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void bbtCloseClick() override;
    void rgrGridClick(int row);
    void sbtListS2DClick(QToolButton *sender);

    // Set by the caller: the hotel reservation (GolfRsvNo stands in when
    // RsvNo is not a stored number), the check-in date (yyyymmdd), the
    // guest's name and mobile number.
    QString RsvNo, GolfRsvNo, CheckInDate, GuestName, GuestTel;

    widgets::Grid *rgrPkg = nullptr;
    QWidget *panAction = nullptr;
    QToolButton *sbtMoveSelected = nullptr, *sbtMoveAll = nullptr, *sbtDeleteOne = nullptr, *sbtDeleteBundle = nullptr;

protected:
    void FormShow() override;

private:
    enum class Candidate;
    enum class Work;
    widgets::TypedGrid<Candidate> rgrGridCols{rgrGrid};
    widgets::TypedGrid<Work> rgrPkgCols;
    using Params = QHash<QString, QString>;
    // One call of a procedure with every one of its parameters set: those
    // not given are empty, never left from an earlier call.
    void callBundleProc(const QString &name, const Params &given);
    void loadWorkList();
    void searchCandidates();
    // The work list's current row; aborts with the message when it is empty.
    int currentWorkRow(const QString &emptyMessage);

    reservation::ModalScreen m_modal{*this};
};
