#pragma once

#include "inquiry/NoticeList.h"
#include "platform/widgets/TypedGrid.h"

class QCheckBox;
class QDateEdit;
class QLabel;

namespace widgets
{
class CheckBox;
}

// Hotel reservation list: live reservations whose stay touches a period,
// room and base-rate totals, the print CAP010, and the SMS to ticked rows.
class TfrmCAS010 : public inquiry::NoticeList
{
    Q_OBJECT
public:
    explicit TfrmCAS010(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtPrintClick() override;
    void SpeedButton1Click();
    void ck_rsvClick();

    widgets::CodeCombo *wcbRsvWay = nullptr;
    widgets::Edit *wmeMobileNo = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QCheckBox *ck_rsv = nullptr;
    QDateEdit *dtp_rsv = nullptr;
    QLabel *lblNote = nullptr;

    // Grid columns of the room total and the base-rate total.
    enum class FooterCol { RoomCnt = 13, BaseAmt = 23 };
    widgets::TypedGrid<FooterCol> rgrGridFooters{rgrGrid};

    // The statement's select list and source, shared with the totals.
    static QString ListSelect();
    static QString ListFrom();
    static QString TotalsSelect();

protected:
    void FormShow() override;
    // The list's conditions from the search panel.
    virtual Filter ListFilter();
    // The date caption the print's condition line starts with.
    virtual QString PeriodCaption() const { return QStringLiteral("* 입실/유숙"); }
    // The LMS of the system-cancelled list uses the same panel.
    void buildNoticePanel(bool sms);
};
