#pragma once

#include "framework/bases/CZI010.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/TypedGrid.h"

#include <optional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QToolButton;

namespace widgets
{
class CodeCombo;
class Edit;
class Label;
class MaskEdit;
} // namespace widgets

// 예약금 입금 관리: the register of reservation deposits (CB010MS), saved row
// by row through PR_CBI010_01. Staff confirm payments, tie deposits to
// reservations, move a checked-in guest's deposit onto the room folio, send
// deposit notices and export the grid. TfrmCBI012 is the same register for
// pay code 213, searched by registration day.
class TfrmCBI010 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCBI010(QWidget *parent = nullptr);

    // Grid columns both registers share, in the order of the select list.
    enum class Col {
        Sms,
        SmsGubun,
        KeySeq,
        AppDate,
        PayCode,
        IpgumName,
        IpgumPhone,
        IpgumYn,
        IpgumEmpNo,
        IpgumEmpName,
        Remarks,
        RsvAmt,
        RsvNoView,
        RsvInfo,
        UseYn,
        RsvNo,
        StatusCode,
        CheckinYn,
        AgreeYn,
        AcctNo,
        SharedColumns
    };

    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void GridAfterPost(widgets::Grid *grid, int row) override; // rgrGridBeforePost
    void bbtdillerClick();
    void CheckBox1Click();
    void ck_rsvClick();
    void SpeedButton1Click();
    void bbtExcelClick();
    void bbtVcnUpdateClick();
    void rgrGridRowEnter();

    widgets::MaskEdit *wmeAppDateFrom = nullptr;
    widgets::Label *wlbAppDateFrom = nullptr;
    widgets::MaskEdit *wmeAppDateTo = nullptr;
    widgets::Label *wlbAppDateTo = nullptr;
    widgets::Edit *wedRsvNo = nullptr;
    widgets::CodeCombo *wcbIpGumYn = nullptr;
    widgets::Edit *wedGuestName = nullptr;
    widgets::Edit *wedIpgumName = nullptr;
    widgets::CodeCombo *wcbIpGumWay = nullptr;
    QLabel *lblIpGumWay = nullptr;
    widgets::Edit *edtdiller = nullptr;
    QToolButton *bbtdiller = nullptr;
    widgets::Label *wlbdiller = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *ck_rsv = nullptr;
    QDateEdit *dtp_rsv = nullptr;
    QPushButton *bbtExcel = nullptr;
    QPushButton *bbtVcnUpdate = nullptr;
    db::Query qryRsvInfo;

protected:
    // What the two registers differ in.
    struct Register {
        QString objectName;
        QString caption;
        QString dateCaption;
        QStringList payCodes;   // offered in the lists, after "전  체"
        QString fixedPayCode;   // bound whatever the combo says ("" : the combo's)
        QString defaultPayCode; // of a new row
        QString dateFilter;     // the period condition
        QString order;
        QString tailSelect; // the select list after acct_no
        QList<widgets::GridColumn> tailColumns;
        bool dealerAndVcn = true; // dealer filter, member condition and the card import
        bool payWayFilter = true;
        bool sendsTaskDate = false; // the row's own registration day goes to the procedure
    };
    TfrmCBI010(QWidget *parent, const Register &kind);

    void FormShow() override;
    void ExecuteRow() override;

private:
    widgets::TypedGrid<Col> rgrGridCols{rgrGrid};
    void build();
    void buildSearchPanel();
    void buildButtonBar();
    void loadPayCodes();
    QString searchStatement() const;
    void checkSearch();
    void bindSearch();
    // Row checks 1 to 4 (and the in-house question when asked); aborts at the first failure.
    void checkRow(int row, bool askInHouse);
    void askInHouse(int row);
    void lookupReservation(int row);
    void stamp(int row);
    void cellChanged(int row, int column);
    void refreshAfterTransfer();
    void moveOntoRoom();

    // A received deposit of an in-house guest the clerk chose to move onto
    // a room's bill: moved once the save has stored its tick.
    struct InHouseMove {
        QString rsvNo, keySeq, amount;
    };
    Register m_kind;
    std::optional<InHouseMove> m_move;
    bool m_inLookup = false;
    bool m_saving = false;
};
