/*
 * Lists reservations cancelled by "SYSTEM" whose change time falls in a chosen period, by
 * reshaping the inherited CAS010 list form. The constructor hides most search fields, trims the
 * grid and swaps the SMS panel for an LMS one. FormShow sets the period to yesterday through
 * today. bbtSearchClick builds one filter from ListFilter, runs the NoticeList search with it and
 * fills the room-total footer.
 */
#include "inquiry/CAS017.h"

#include "common/Formats.h"
#include "common/Utils.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QLabel>
#include <QToolButton>

TfrmCAS017::TfrmCAS017(QWidget *parent) : TfrmCAS010(parent)
{
    setObjectName(QStringLiteral("frmCAS017"));
    setWindowTitle(QStringLiteral("시스템취소자 조회 및 SMS발송"));
    // Only the hotel and the period search; the other fields stay empty.
    for (QWidget *hidden :
         std::initializer_list<QWidget *>{wcbRoomType, wcbMemberCode, wcbRsvWay, wcbGuestType, wedMember, sbtMember,
                                          wlbMember, wedGuestName, wedRsvNo, wmeMobileNo})
        hidden->hide();
    // The period is the time of the cancellation.
    for (QLabel *caption : panSearch->findChildren<QLabel *>())
        if (caption->buddy() == wmeCheckDateFrom) caption->setText(QStringLiteral("* 취소일자"));
    // This loop must run after the relabelling above: the renamed caption is kept only because its
    // new text is in the shown list. Captions whose object name starts with "wlb" are always kept.
    for (QLabel *caption : panSearch->findChildren<QLabel *>()) {
        static const QStringList shown{QStringLiteral("호텔구분"), QStringLiteral("* 취소일자"), QStringLiteral("~")};
        if (!caption->objectName().startsWith(QLatin1String("wlb")) && !shown.contains(caption->text()))
            caption->hide();
    }
    // Columns up to "입력일, 입력자".
    QList<widgets::GridColumn> kept;
    // Keeps the first 22 columns, indexes 0 through 21, and drops the rest.
    for (int i = 0; i <= 21; ++i)
        kept << rgrGrid->column(i);
    rgrGrid->setColumns(kept);
    // The LMS panel instead of the SMS one.
    delete panSms;
    ck_rsv = nullptr;
    dtp_rsv = nullptr;
    SpeedButton1 = nullptr;
    buildNoticePanel(false);
}

void TfrmCAS017::FormShow()
{
    // The base setup runs first, so the dates set below replace any period it put in.
    TfrmCAS010::FormShow();
    QString today, yesterday;
    today = GetToday();
    yesterday = AddDaysToDate(today, -1);
    wmeCheckDateFrom->setText(yesterday);
    wmeCheckDateTo->setText(today);
}

inquiry::HotelList::Filter TfrmCAS017::ListFilter()
{
    Filter f;
    // With the default period, U_DATE_FROM is yesterday at 00:00:00 and U_DATE_TO is today at
    // 00:00:00, so the window spans yesterday's changes.
    f.params = {
        {QStringLiteral("DATE_FROM"), wmeCheckDateFrom->unmaskedText()},
        {QStringLiteral("DATE_TO"), wmeCheckDateTo->unmaskedText()},
        {QStringLiteral("U_DATE_FROM"), FormatDate8(wmeCheckDateFrom->unmaskedText()) + QStringLiteral(" 00:00:00")},
        {QStringLiteral("U_DATE_TO"), FormatDate8(wmeCheckDateTo->unmaskedText()) + QStringLiteral(" 00:00:00")},
        {QStringLiteral("HEAD_WAY"), QStringLiteral("C0017")},
        {QStringLiteral("HEAD_STATUS"), QStringLiteral("C0001")},
        {QStringLiteral("CRLF"), QStringLiteral("\r\n")}};
    // From the from-date's midnight to the to-date's midnight, both included.
    f.add(QStringLiteral(" WHERE C1.STATUS_CODE = 'C' AND C1.U_EMP_NO = 'SYSTEM'\n"
                         "   AND C1.U_DATE BETWEEN :U_DATE_FROM AND :U_DATE_TO"));
    // The hotel condition is added only when a hotel is chosen; a blank code lists every hotel.
    if (!wcbUpjangCode->code().isEmpty())
        f.add(QStringLiteral("   AND C1.UPJANG_CODE = :UPJANG_CODE"), QStringLiteral("UPJANG_CODE"),
              wcbUpjangCode->code());
    return f;
}

void TfrmCAS017::bbtSearchClick()
{
    CheckPeriod();
    // The list and the totals query use this same filter, so the footer sum covers exactly the
    // listed rows.
    const Filter filter = ListFilter();
    SetListQuery(ListSelect() + u'\n' + ListFrom(), filter);
    // Its own statement is set above; CAS010's search would set another.
    NoticeList::bbtSearchClick(); // NOLINT(bugprone-parent-virtual-call)
    // COALESCE turns an empty result into 0, so the footer shows "0" rather than a blank.
    const auto totals =
        Totals(QStringLiteral("SELECT COALESCE(SUM(C1.ROOM_CNT), 0) AS ROOM_CNT\n") + ListFrom(), filter);
    rgrGridFooters.setFooterText(FooterCol::RoomCnt,
                                 widgets::formatThousands(totals.value(QStringLiteral("ROOM_CNT")).toLongLong()));
}

void TfrmCAS017::SpeedButton2Click()
{
    // The second argument maps each row number to the value passed on, with "99" put in front:
    // "1234" gives "991234".
    SendLms(QStringLiteral(" 객실예약 미입금으로 자동취소[NuveKorvel리조트]."),
            [](const QString &rowNo) { return QStringLiteral("99") + rowNo; });
}
