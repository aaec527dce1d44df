/*
 * Extends the hotel list with per-row ticks for sending notices: leading grid columns, a notice
 * panel placed in the button bar, tick-all handling and the assembly of a NoticeBatch for LMS
 * sending. Each list builds the panel with openNoticePanel and then adds the button and boxes to
 * the row it returns. SendLms reads the ticks from cdsQuery and the recipients from the two boxes
 * at the moment it sends.
 */
#include "inquiry/NoticeList.h"

#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Alignments.h"
#include "framework/kit/GridColumns.h"
#include "framework/lookups/CodeLists.h"
#include "notices/BatchNotice.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QToolButton>

using framework::make;

namespace inquiry
{

NoticeList::NoticeList(QWidget *parent) : HotelList(parent) {}

QList<widgets::GridColumn> NoticeList::leadingColumns()
{
    using framework::align::Centre;
    // The SMS check column comes first, the hidden SMS_GUBUN column second and RSV_NO third.
    return {
        {.title = QStringLiteral("SMS"),
         .fieldName = QStringLiteral("SMS"),
         .width = 35,
         .alignment = Centre,
         .checkColumn = true},
        framework::hiddenColumn("발송여부", "SMS_GUBUN", false, 40),
        {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("RSV_NO"), .width = 70, .alignment = Centre},
    };
}

void NoticeList::FormShow()
{
    // Base FormShow runs first; both boxes list only codes marked in use plus an all entry, and
    // the period starts and ends today.
    HotelList::FormShow();
    framework::fillCodes(wcbMemberCode, {.head = QStringLiteral("B0001"), .inUse = 1, .withAll = true});
    framework::fillCodes(wcbGuestType, {.head = QStringLiteral("Z0006"), .inUse = 1, .withAll = true});
    SetPeriodDays(0);
}

QHBoxLayout *NoticeList::openNoticePanel()
{
    panSms = new QWidget(panButtons);
    panSms->setObjectName(QStringLiteral("panSms"));
    auto *row = new QHBoxLayout(panSms);
    row->setContentsMargins(0, 0, 0, 0);
    // The panel goes after the first widget of the button bar, or first when the bar is empty; a
    // bar whose layout is not a box layout leaves the panel unplaced.
    if (auto *bar = qobject_cast<QBoxLayout *>(panButtons->layout()))
        bar->insertWidget(bar->count() > 0 ? 1 : 0, panSms);
    return row;
}

void NoticeList::addLmsButton(QHBoxLayout *row)
{
    SpeedButton2 = make<QToolButton>(panSms, "SpeedButton2");
    SpeedButton2->setText(QStringLiteral("LMS문자전송"));
    row->addWidget(SpeedButton2);
    connect(SpeedButton2, &QToolButton::clicked, this,
            [this] { framework::runAction([this] { SpeedButton2Click(); }); });
}

void NoticeList::addRecipientBoxes(QHBoxLayout *row)
{
    CheckBox1 = make<QCheckBox>(panSms, "CheckBox1");
    CheckBox1->setText(QStringLiteral("전체 선택/해제"));
    ck_guest = make<QCheckBox>(panSms, "ck_guest");
    ck_guest->setText(QStringLiteral("투숙객"));
    ck_accept = make<QCheckBox>(panSms, "ck_accept");
    ck_accept->setText(QStringLiteral("신청자"));
    row->addWidget(CheckBox1);
    row->addWidget(ck_guest);
    row->addWidget(ck_accept);
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { framework::runAction([this] { CheckBox1Click(); }); });
}

void NoticeList::CheckBox1Click()
{
    if (!cdsQuery->isActive()) return;
    const QString value = CheckBox1->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    data::Field tick = cdsQuery->findField(QStringLiteral("SMS"));
    // Every row is edited and posted one at a time with the same Y or N, and the cursor is left on
    // the first row. A closed dataset is left untouched.
    for (cdsQuery->first(); !cdsQuery->eof(); cdsQuery->next()) {
        cdsQuery->edit();
        tick.setValue(value);
        cdsQuery->post();
    }
    cdsQuery->first();
}

notices::NoticeBatch NoticeList::TickedNotice(const QString &ending)
{
    notices::NoticeBatch batch;
    // The dataset and grid go with the batch so the sender can read the ticks; storedRsvNo stays
    // unset here.
    batch.dataSet = cdsQuery;
    batch.grid = rgrGrid;
    batch.toGuest = ck_guest->isChecked();
    batch.toApplicant = ck_accept->isChecked();
    batch.screen = programId();
    batch.ending = ending;
    return batch;
}

void NoticeList::SendLms(const QString &ending, const std::function<QString(const QString &)> &storedRsvNo)
{
    // A closed dataset or no row counted as ticked shows an error and sends nothing.
    if (!cdsQuery->isActive() || CountYesRecords(*cdsQuery, *rgrGrid) == 0) {
        ShowErrorBox(QStringLiteral("선택된 예약번호가 없습니다."));
        return;
    }
    notices::NoticeBatch batch = TickedNotice(ending);
    batch.storedRsvNo = storedRsvNo;
    notices::SendLmsBatch(qryQuery.database(), batch);
}

} // namespace inquiry
