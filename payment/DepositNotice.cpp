/*
 * Builds the deposit popup's notice panel and keeps its text in step with the radio buttons and
 * ticks. Each click on a mode or a tick rebuilds the text, and each text change refreshes the byte
 * count. The text comes from the booking, looked up first as a hotel reservation and then as a
 * golf one, plus the deposit supplied by the deposit callback. Sending first checks the requested
 * deposit, then needs a phone from the sendPhone callback, and passes the text to the
 * stored-procedure sender. One query, registered with the desk, serves both the text lookups and
 * the checks.
 */
#include "payment/DepositNotice.h"

#include "common/Globals.h"
#include "common/Messages.h"
#include "framework/bases/ZZI000.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/Controls.h"
#include "notices/LmsNotice.h"
#include "notices/NoticeSettings.h"
#include "payment/DepositDesk.h"
#include "platform/widgets/Edits.h"
#include "server/DepositLimit.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace framework;

namespace payment
{

namespace
{

// The reservation the notice tells of: hotel first, else golf.
const QString NoticeHotelSql =
    QStringLiteral("SELECT MEMBER_NO, RSV_NO, GUEST_NAME, ROOM_TYPE, ROOM_CNT, NIGHTS, CHECKIN_DATE "
                   "FROM CA010MS WHERE RSV_NO = :RSV_NO");
const QString NoticeGolfSql =
    QStringLiteral("SELECT MEMBER_NO, GUEST_NAME, COME_DATE, COME_TIME FROM CA020MS WHERE RSV_NO = :RSV_NO");
// Whether the booking is cancelled or a no-show now, whichever desk did it.
const QString CancelledSql = QStringLiteral(
    "SELECT COUNT(*) AS N FROM (SELECT RSV_NO FROM CA010MS WHERE RSV_NO = :RSV_NO AND STATUS_CODE IN ('C', 'N') "
    "UNION ALL SELECT RSV_NO FROM CA020MS WHERE RSV_NO = :RSV_NO AND STATUS_CODE IN ('RC', 'NS')) R");

} // namespace

// The query is opened on the screen database and reused for every lookup; each use closes it
// before setting new SQL.
DepositNotice::DepositNotice(DepositDesk &desk) : m_desk(desk), m_qryRsv(framework::screenDatabase())
{
    m_desk.keepQuery(m_qryRsv);
}

void DepositNotice::build(QWidget *panel)
{
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *modes = new QHBoxLayout;
    // The three modes share panel as parent, so Qt's auto-exclusive radio buttons allow only one
    // to be checked; reserve starts checked.
    sms_rsv = make<QRadioButton>(panel, "sms_rsv");
    sms_rsv->setText(QStringLiteral("예약"));
    sms_rsv->setChecked(true);
    sms_change = make<QRadioButton>(panel, "sms_change");
    sms_change->setText(QStringLiteral("변경"));
    sms_cancel = make<QRadioButton>(panel, "sms_cancel");
    sms_cancel->setText(QStringLiteral("취소"));
    modes->addWidget(sms_rsv);
    modes->addWidget(sms_change);
    modes->addWidget(sms_cancel);
    layout->addLayout(modes);

    auto *tickGrid = new QGridLayout;
    // Each tick starts checked, so a fresh panel includes every block until the user or a preset
    // clears it.
    const auto tick = [panel](const char *name, const QString &caption) {
        auto *c = make<widgets::CheckBox>(panel, name);
        c->setText(caption);
        c->setChecked(true);
        return c;
    };
    sms_ipgum = tick("sms_ipgum", QStringLiteral("입금문자 여부"));
    sms_penalty = tick("sms_penalty", QStringLiteral("위약안내_성수기"));
    sms_penalty_b = tick("sms_penalty_b", QStringLiteral("위약안내_비수기"));
    sms_gondora = tick("sms_gondora", QStringLiteral("관광곤도라안내"));
    sms_Ggroup = tick("sms_Ggroup", QStringLiteral("골프단체관련"));
    sms_Gnotice2 = tick("sms_Gnotice2", QStringLiteral("골프공지"));
    tickGrid->addWidget(sms_ipgum, 0, 0);
    tickGrid->addWidget(sms_penalty, 0, 1);
    tickGrid->addWidget(sms_penalty_b, 0, 2);
    tickGrid->addWidget(sms_gondora, 1, 0);
    tickGrid->addWidget(sms_Ggroup, 1, 1);
    tickGrid->addWidget(sms_Gnotice2, 1, 2);
    layout->addLayout(tickGrid);

    sms_text = make<widgets::Memo>(panel, "sms_text");
    // Stretch factor 1 gives the memo the spare height.
    layout->addWidget(sms_text, 1);
    wlbByte = make<widgets::Label>(panel, "wlbByte");
    auto *bytes = new QHBoxLayout;
    bytes->addStretch();
    bytes->addWidget(wlbByte);
    bytes->addWidget(new QLabel(QStringLiteral("Byte"), panel));
    layout->addLayout(bytes);

    grbCardLms = make<QGroupBox>(panel, "grbCardLms");
    grbCardLms->setTitle(QStringLiteral("문자수신자"));
    // These two share grbCardLms as parent, so they form an exclusive group apart from the modes;
    // the guest starts checked.
    sms_accept = make<QRadioButton>(grbCardLms, "sms_accept");
    sms_accept->setText(QStringLiteral("신청자"));
    sms_guest = make<QRadioButton>(grbCardLms, "sms_guest");
    sms_guest->setText(QStringLiteral("투숙자"));
    sms_guest->setChecked(true);
    card_lms_phone = make<widgets::Edit>(grbCardLms, "card_lms_phone");
    auto *who = new QHBoxLayout(grbCardLms);
    who->addWidget(sms_accept);
    who->addWidget(sms_guest);
    who->addWidget(card_lms_phone);
    // Starts hidden and appears only through showCardRecipient.
    grbCardLms->hide();
    layout->addWidget(grbCardLms);

    sms_send = make<QPushButton>(panel, "sms_send");
    sms_send->setText(QStringLiteral("문자발송"));
    layout->addWidget(sms_send);

    // Mode and tick clicks all lead to one rebuild. clicked fires only on user clicks, so the
    // setChecked calls in presetFromSmsMode and BuildNoticeText trigger no rebuild.
    const auto rebuild = [this] { runAction([this] { BuildNoticeText(); }); };
    QObject::connect(sms_send, &QPushButton::clicked, panel, [this] { runAction([this] { sms_sendClick(); }); });
    for (QRadioButton *r : {sms_rsv, sms_change, sms_cancel})
        QObject::connect(r, &QRadioButton::clicked, panel, rebuild);
    for (widgets::CheckBox *c : {sms_ipgum, sms_penalty, sms_penalty_b, sms_gondora, sms_Ggroup, sms_Gnotice2})
        QObject::connect(c, &QCheckBox::clicked, panel, rebuild);
    // textChanged fires for typing and for setPlainText alike, so a rebuilt text is counted too.
    QObject::connect(sms_text, &QPlainTextEdit::textChanged, panel, [this] { updateByteCount(); });
}

void DepositNotice::showBlocksFor(bool golf)
{
    // The flag also chooses the golf or hotel branch of the cancel clearing, the deadline hour and
    // the site texts.
    m_isGolf = golf;
    // Hidden ticks keep their checked state, and ticks() still reports them.
    sms_Ggroup->setVisible(golf);
    sms_Gnotice2->setVisible(golf);
    sms_penalty->setVisible(!golf);
    sms_penalty_b->setVisible(!golf);
    sms_gondora->setVisible(!golf);
}

void DepositNotice::presetFromSmsMode()
{
    // RG presets reserve without the deposit block; U and C move only the mode and leave the ticks
    // as they are; any other value, empty included, means reserve with the deposit block.
    const QString mode = shared::SmsMode;
    if (mode == QLatin1String("RG")) {
        sms_rsv->setChecked(true);
        sms_ipgum->setChecked(false);
    } else if (mode == QLatin1String("U")) {
        sms_change->setChecked(true);
    } else if (mode == QLatin1String("C")) {
        sms_cancel->setChecked(true);
    } else {
        sms_rsv->setChecked(true);
        sms_ipgum->setChecked(true);
    }
}

void DepositNotice::showRecipients(const DepositRecipients &r)
{
    // The phone is read once per call; switching the choice later changes nothing until this runs
    // again.
    card_lms_phone->setText(sms_accept->isChecked() ? r.acceptPhone : r.guestMobile);
}

void DepositNotice::showCardRecipient(bool shown)
{
    grbCardLms->setVisible(shown);
}

QString DepositNotice::memoText() const
{
    return sms_text->toPlainText();
}

notices::NoticeTicks DepositNotice::ticks() const
{
    notices::NoticeTicks t;
    t.ipgum = sms_ipgum->isChecked();
    t.penalty = sms_penalty->isChecked();
    t.penaltyB = sms_penalty_b->isChecked();
    t.gondora = sms_gondora->isChecked();
    t.golfGroup = sms_Ggroup->isChecked();
    t.golfNotice = sms_Gnotice2->isChecked();
    return t;
}

notices::NoticeMode DepositNotice::mode() const
{
    // Cancel wins over change and reserve is the fallback, so a state with no mode checked counts
    // as reserve.
    return sms_cancel->isChecked()   ? notices::NoticeMode::Cancel
           : sms_change->isChecked() ? notices::NoticeMode::Change
                                     : notices::NoticeMode::Reserve;
}

void DepositNotice::BuildNoticeText()
{
    // With no rows there is nothing to describe, and the text stays as it was.
    if (!m_desk.hasRows()) return;
    const notices::NoticeMode mode = this->mode();
    // The lookups use the stored form: the shown eight digits with 99 in front.
    const QString rsvNo = QStringLiteral("99") + m_desk.shownRsvNo();
    // deposit must be set before this runs; calling an empty std::function throws
    // std::bad_function_call.
    const notices::DepositRequest asked = deposit();
    const notices::NoticeSettings settings = notices::ReadNoticeSettings(m_qryRsv.database());
    QStringList lines;
    m_qryRsv.setSql(NoticeHotelSql);
    m_qryRsv.setParam(QStringLiteral("RSV_NO"), rsvNo);
    m_qryRsv.open();
    // A hotel match needs a row with a non-empty RSV_NO; mid(2) then drops the 99 prefix for the
    // text.
    if (!m_qryRsv.eof() && !m_qryRsv.asString(QStringLiteral("RSV_NO")).isEmpty()) {
        const notices::HotelNoticeData h{
            m_qryRsv.asString(QStringLiteral("MEMBER_NO")),   m_qryRsv.asString(QStringLiteral("RSV_NO")).mid(2),
            m_qryRsv.asString(QStringLiteral("GUEST_NAME")),  m_qryRsv.asString(QStringLiteral("ROOM_TYPE")),
            m_qryRsv.asString(QStringLiteral("ROOM_CNT")),    m_qryRsv.asString(QStringLiteral("NIGHTS")),
            m_qryRsv.asString(QStringLiteral("CHECKIN_DATE"))};
        m_qryRsv.close();
        lines = notices::HotelNotice(h, mode, ticks(), asked, settings);
    } else {
        m_qryRsv.close();
        m_qryRsv.setSql(NoticeGolfSql);
        m_qryRsv.setParam(QStringLiteral("RSV_NO"), rsvNo);
        m_qryRsv.open();
        notices::GolfNoticeData g;
        if (!m_qryRsv.eof())
            g = {m_qryRsv.asString(QStringLiteral("MEMBER_NO")), m_qryRsv.asString(QStringLiteral("GUEST_NAME")),
                 m_qryRsv.asString(QStringLiteral("COME_DATE")), m_qryRsv.asString(QStringLiteral("COME_TIME"))};
        m_qryRsv.close();
        lines = notices::GolfNotice(g, mode, ticks(), asked, settings);
    }
    // Lines are joined with bare newlines; LmsMemoText turns them into CRLF when sending.
    sms_text->setPlainText(lines.join(u'\n'));
    if (mode == notices::NoticeMode::Cancel) {
        // The cancellation text carries none of these blocks; clearing them rebuilds the same text.
        const QList<widgets::CheckBox *> cleared =
            m_isGolf ? QList<widgets::CheckBox *>{sms_ipgum, sms_Ggroup, sms_Gnotice2}
                     : QList<widgets::CheckBox *>{sms_ipgum, sms_penalty, sms_gondora};
        for (widgets::CheckBox *c : cleared)
            c->setChecked(false);
    }
}

void DepositNotice::updateByteCount()
{
    wlbByte->setText(QString::number(notices::NoticeByteCount(sms_text->toPlainText())));
}

void DepositNotice::refuseUnsoundRequest()
{
    // The deposit block asks the guest for the bank tab's amount: never for
    // nothing, a negative or an absurd sum, nor on a cancelled booking.
    if (!sms_ipgum->isChecked() || sms_cancel->isChecked()) return;
    // Text that is not a whole number gives 0, which the range check below refuses.
    const qint64 amount = deposit().amount.toLongLong();
    // Closed first, so setting new SQL never meets an open result set.
    m_qryRsv.close();
    m_qryRsv.setSql(CancelledSql);
    m_qryRsv.setParam(QStringLiteral("RSV_NO"), QStringLiteral("99") + m_desk.shownRsvNo());
    m_qryRsv.open();
    // COUNT(*) always yields one row, so N is read without an eof check.
    const bool cancelled = m_qryRsv.asInt(QStringLiteral("N")) > 0;
    m_qryRsv.close();
    // The checks run in order: cancelled booking, then an amount from 1 to the ceiling, then a
    // readable due date, then a deadline still ahead.
    if (cancelled) {
        ShowErrorBox(QStringLiteral("취소된 예약입니다. 입금 요청 문자는 보낼 수 없습니다."));
        Abort();
    }
    if (amount < 1 || amount > server::DepositCeiling) {
        ShowErrorBox(QStringLiteral("입금 요청 금액을 확인하십시오."));
        Abort();
    }
    const QString due = deposit().date;
    // The hour depends on hotel versus golf and on the mode; the first argument is true for a
    // hotel booking.
    const int hour = notices::DepositDeadlineHour(!m_isGolf, mode());
    // due must be yyyyMMdd; any other text, empty included, gives an invalid date and so an
    // invalid dueAt, which the next check refuses.
    const QDateTime dueAt(QDate::fromString(due, QStringLiteral("yyyyMMdd")), QTime(hour, 0));
    if (!dueAt.isValid()) {
        ShowErrorBox(QStringLiteral("입금 요청 일자를 확인하십시오."));
        Abort();
    }
    // A deadline exactly now counts as passed. The message takes the month from characters 4–5 of
    // due and the day from 6–7.
    if (dueAt <= QDateTime::currentDateTime()) {
        ShowErrorBox(QStringLiteral("입금기한 %1월 %2일 %3시가 지났습니다. 입금 요청 문자는 보낼 수 없습니다.")
                         .arg(due.mid(4, 2), due.mid(6, 2))
                         .arg(hour));
        Abort();
    }
}

void DepositNotice::sms_sendClick()
{
    m_desk.showStatus(QString());
    if (!canPress(sms_send)) Abort();
    // Runs before the recipient is known, so an unsound request is refused even on a tab that
    // would send nothing.
    refuseUnsoundRequest();
    // The settings are read here from the desk's database, while BuildNoticeText reads them
    // through the query's database.
    notices::RequireSiteTexts(notices::ReadNoticeSettings(m_desk.database()),
                              m_isGolf ? notices::GolfNoticeSiteTexts() : notices::HotelNoticeSiteTexts());
    // sendPhone must be set; each tab decides the phone, and nullopt means that tab sends nothing.
    const std::optional<QString> phone = sendPhone();
    if (!phone) {
        // Nothing goes out from here, so nothing may be reported as sent.
        ShowInfoBox(QStringLiteral("이지체크 탭에서는 문자를 보내지 않습니다. 예금 또는 신용카드 탭에서 보내십시오."));
        return;
    }
    // A row with a KEY_SEQ counts as stored; only then do its key and account number go with the
    // text, otherwise both go empty.
    const bool stored = !m_desk.cell(QStringLiteral("KEY_SEQ")).isEmpty();
    // One LmsText carries the phone, the CRLF text, the stored reservation number, the key and the
    // account.
    notices::SendLmsByProcedure(m_desk.database(), {{*phone, notices::LmsMemoText(sms_text->toPlainText()),
                                                     QStringLiteral("99") + m_desk.shownRsvNo(),
                                                     stored ? m_desk.cell(QStringLiteral("KEY_SEQ")) : QString(),
                                                     stored ? m_desk.cell(QStringLiteral("ACCT_NO")) : QString()}});
    m_desk.showStatus(QStringLiteral("자료를 저장했습니다."));
    ShowInfoBox(QStringLiteral("문자전송이 완료되었습니다"));
}

} // namespace payment
