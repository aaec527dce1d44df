#pragma once

#include "framework/bases/CZI010.h"
#include "notices/Notice.h"
#include "payment/DepositDesk.h"

#include <memory>

class QTabWidget;

namespace widgets
{
class Edit;
} // namespace widgets

namespace payment
{
class BankTab;
class CardTab;
class EasyTab;
class DepositNotice;
} // namespace payment

// "예약금 등록": the deposits of one reservation (transfer and virtual account,
// card approval and cancellation through the card unit, EasyCheck approvals
// keyed in by hand) in CB010MS through PR_CAI010_05, and the reservation
// notice sent as LMS. Opened modally for one reservation (OpenDepositPopup).
// The popup keeps the search, the deposit grid, the row entered and its save;
// its parts own their tabs and panel (bank, card, EasyCheck, notice) and see
// it as a payment::DepositDesk.
class TfrmCAH001 : public TfrmCZI010, private payment::DepositDesk
{
    Q_OBJECT
public:
    explicit TfrmCAH001(QWidget *parent = nullptr);
    ~TfrmCAH001() override;

    // Caller's fields.
    QString RsvNo, GuestName, CheckInDate, UpjangCode;
    double RsvAmt = 0;
    // QDialog::Accepted after a bank save, Rejected after 종료.
    int ModalResult = 0;

    void bbtSearchClick() override;
    // F2: the 저장 of the first enabled tab (the base's 저장 button is hidden).
    void bbtSaveClick() override;
    void bbtAddClick() override;
    void bbtCloseClick() override;
    void ExecuteRow() override;

    void rgrGridDblClick();
    void rgrGridRowEnter();
    void pgcInputChange();
    void RecipientClick();
    // F2: the first tab whose 저장 is enabled, in the order bank, card, EasyCheck.
    void SaveKeyPress();

    // Search.
    widgets::Edit *wedRsvNo = nullptr;
    // The input tabs and the notice panel, each a part of its own.
    QTabWidget *pgcInput = nullptr;
    std::unique_ptr<payment::BankTab> bank;
    std::unique_ptr<payment::CardTab> card;
    std::unique_ptr<payment::EasyTab> easy;
    std::unique_ptr<payment::DepositNotice> notice;

    db::Query qryRsv;

    // The key PR_CAI010_05 returned for the row saved last in any deposit popup.
    static inline QString LastDepositKeySeq;

protected:
    void FormShow() override;

private:
    // payment::DepositDesk
    QString checkInDate() const override { return CheckInDate; }
    QString guestName() const override { return GuestName; }
    double proposedAmount() const override { return RsvAmt; }
    void setProposedAmount(double amount) override { RsvAmt = amount; }
    QString upjangCode() const override { return UpjangCode; }
    QString shownRsvNo() const override;
    QString storedRsvNo() const override;
    bool hasRows() const override;
    QString cell(const QString &field) const override;
    void setCell(const QString &field, const QString &value) override;
    bool anyRowHolds(const QString &field, const QString &value) const override;
    bool saveRow(const payment::DepositFields &fields, bool asNew) override;
    void searchAgain() override { loadDeposits(); }
    void closeWith(int result) override { finish(result); }
    void focusGrid() override;
    void showStatus(const QString &text) override { ShowStatusMessage(text); }
    QPushButton *addBarButton(const QString &name, const QString &caption, std::function<void()> handler) override;
    db::Database &database() override;
    void keepQuery(db::Query &query) override { registerQuery(query); }

    void loadDeposits();
    void wire();
    int currentRow() const;
    void fillActiveTab();
    void newRowDefaults();
    QString ruleA() const;
    QString ruleB() const;
    void loadRecipients();
    void presetSendChoice();
    bool saveCurrentRow(bool asNew);
    // What the notice asks the guest to pay.
    notices::DepositRequest askedDeposit() const;
    bool asksForMoney(int row) const;
    void recordCurrentRow(bool asNew);
    void saveRows();
    void finish(int result);

    bool m_building = false;
};
