#pragma once

#include "inquiry/HotelList.h"

#include <QList>

#include <functional>

class QCheckBox;
class QHBoxLayout;

namespace notices
{
struct NoticeBatch;
}

namespace widgets
{
struct GridColumn;
}

namespace inquiry
{

// A hotel list whose ticked rows are sent a notice: the tick, the sent flag
// and the reservation number lead its rows; the member-kind and guest-type
// boxes filter it; the notice panel left of the buttons holds the send
// button, the tick-all box and the boxes choosing guest and applicant.
class NoticeList : public HotelList
{
    Q_OBJECT
public:
    explicit NoticeList(QWidget *parent = nullptr);

    void CheckBox1Click();
    // The LMS button's action, for the lists that have it.
    virtual void SpeedButton2Click() {}

    // The tick, the sent flag (hidden) and the reservation number.
    static QList<widgets::GridColumn> leadingColumns();

    // Made by each list where its search panel puts them.
    widgets::CodeCombo *wcbMemberCode = nullptr;
    widgets::CodeCombo *wcbGuestType = nullptr;
    QWidget *panSms = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *ck_guest = nullptr;
    QCheckBox *ck_accept = nullptr;

protected:
    // Fills the member-kind and guest-type boxes; the period is today.
    void FormShow() override;

    // panSms, left of the buttons; the row the panel's controls go on.
    QHBoxLayout *openNoticePanel();
    // SpeedButton2 on the row, pressing SpeedButton2Click.
    void addLmsButton(QHBoxLayout *row);
    // The tick-all box and the recipients' boxes, on the row.
    void addRecipientBoxes(QHBoxLayout *row);

    // The ticked rows as this screen's notice, to the recipients the boxes tick.
    notices::NoticeBatch TickedNotice(const QString &ending);
    // The ticked rows' LMS; storedRsvNo turns a row's number into the stored one.
    void SendLms(const QString &ending, const std::function<QString(const QString &)> &storedRsvNo);
};

} // namespace inquiry
