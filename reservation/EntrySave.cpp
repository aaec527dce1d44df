/*
 * BookingSave carries a reservation save through the steps both pages share. checkApplicant and
 * confirm come first and stop the save through Refuse or framework::Abort. send wraps run with a
 * progress box and tells the clerk about a refusal or a database failure. report then announces
 * the saved number. run opens the connection if needed and executes the page's stored procedure
 * inside db::runTransactionIf, with the Call supplying the common parameters, a hook for the
 * page's own and a follow-up run in the same transaction.
 */
#include "reservation/EntrySave.h"

#include "reservation/EntryDesk.h"
#include "reservation/EntryHotelSeam.h"
#include "reservation/EntryLayout.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Member.h"
#include "common/Messages.h"
#include "common/Progress.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/HintBinding.h"
#include "framework/kit/SaveRun.h"
#include "platform/db/DbError.h"
#include "platform/db/SavepointGuard.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Grid.h"

#include <QLineEdit>

namespace reservation
{

namespace
{

QString fieldText(const QWidget *field)
{
    const auto *edit = qobject_cast<const QLineEdit *>(field);
    // Only a QLineEdit yields text; any other widget, or null, reads as empty and so fails the
    // checks below.
    return edit ? edit->text().trimmed() : QString();
}

} // namespace

BookingSave::BookingSave(EntryDesk &desk, db::Database &database) : m_desk(desk), m_db(database) {}

void BookingSave::checkApplicant(QWidget *name, QWidget *tel) const
{
    const QString applicant = fieldText(name);
    if (applicant.isEmpty()) m_desk.Refuse(name, QStringLiteral("신청자을(를) 정확히 입력하십시오."));
    // A name made only of digits, such as "12345", is refused as well; the telephone is only
    // checked for being non-empty.
    if (IsAllDigits(applicant)) m_desk.Refuse(name, QStringLiteral("숫자로 구성된 신청자명을 입력할 수 없습니다."));
    if (fieldText(tel).isEmpty()) m_desk.Refuse(tel, QStringLiteral("신청자연락처을(를) 정확히 입력하십시오."));
}

void BookingSave::confirm(bool changed, const QString &question) const
{
    if (!changed) {
        ShowErrorBox(QStringLiteral("변경된 데이타가 존재하지 않습니다."));
        // With no change the clerk is never asked: the error box and Abort come before the
        // question.
        framework::Abort();
    }
    // Declined: nothing is sent and nothing is reported as saved.
    if (!AskYesNo(question)) framework::Abort();
}

BookingSave::Answer BookingSave::run(db::Database &database, const Call &call)
{
    if (!database.isOpen()) database.open();
    Answer answer;
    answer.saved = db::runTransactionIf(database, [&] {
        db::StoredProc proc(database, call.procedure);
        proc.setParam(QStringLiteral("AACCEPT_NO"), call.acceptNo);
        proc.setParam(QStringLiteral("ARSV_NO"), call.rsvNo);
        // extras may be empty, in which case only the shared parameters and the hinted controls
        // are sent.
        if (call.extras) call.extras(proc);
        proc.setParam(QStringLiteral("AMEMBER_NO"), call.memberNo);
        proc.setParam(QStringLiteral("AEDITSTATUS"), call.editStatus);
        // The version the reservation was read at goes in; the answer's ACHANGE_SEQ carries the
        // version after the save.
        proc.setParam(QStringLiteral("ACHANGE_SEQ"), call.version);
        proc.setParam(QStringLiteral("AU_EMP_NO"), shared::EmpNo);
        proc.setParam(QStringLiteral("AU_IP"), shared::LocalIP);
        // "A" + hint of every control of the page, four levels down.
        framework::hints::bindPageToProc(call.page, PageDepth, proc);
        proc.execProc();
        answer.code = proc.asString(QStringLiteral("AMSGCODE"));
        // "0000" is the only code taken as accepted. Then ARSV_NO holds the saved number;
        // otherwise AMSG holds the server's refusal text.
        const bool accepted = answer.code == QLatin1String("0000");
        answer.text = proc.asString(accepted ? QStringLiteral("ARSV_NO") : QStringLiteral("AMSG"));
        answer.version = proc.asString(QStringLiteral("ACHANGE_SEQ"));
        // with runs only after acceptance and still inside the transaction, receiving the saved
        // number and version.
        if (accepted && call.with) call.with(answer.text, answer.version);
        // This return value is what runTransactionIf hands back into answer.saved.
        return accepted;
    });
    return answer;
}

bool BookingSave::send(const Call &call, widgets::Grid *list, QString &rsvNo, QString &version, bool *stayGone) const
{
    Answer answer;
    try {
        // The progress box lasts as long as this scope. On a database error it is also hidden
        // explicitly before the error box appears.
        ProgressScope progress(QStringLiteral("예약 사항을 저장 중입니다..."));
        answer = run(m_db, call);
    } catch (const db::DbError &e) {
        ShowProgressBox(QString(), false);
        list->setFocus();
        ShowErrorBox(framework::saveFailedText(e.text()));
        // Rethrown as ShownDbError so callers can tell the message has already been shown.
        throw framework::ShownDbError(e);
    }
    if (!answer.saved) {
        list->setFocus();
        ShowErrorBox(answer.text);
        // "2005": the rooms or the tee time went while the clerk typed.
        if (stayGone) *stayGone = answer.code == QLatin1String("2005");
        return false;
    }
    rsvNo = answer.text;
    version = answer.version;
    return true;
}

void BookingSave::report(EditStatus &status, const QString &rsvNo) const
{
    // Shows the short number without leading zeros via an integer round trip; a short form
    // "000123" becomes "123".
    const QString n = QString::number(SafeStrToInt64(ShortRsvNo(rsvNo)));
    QString message = QStringLiteral("예약번호  [") + n + QStringLiteral("] ");
    switch (status) {
    case EditStatus::Change:
        message += QStringLiteral("(을)를 변경하였습니다.");
        break;
    case EditStatus::New:
        // A new reservation also gets a box with its number. The status, passed by reference,
        // becomes Change, so the next save of the same page updates the reservation rather than
        // creating another.
        ShowInfoBox(QStringLiteral("예약번호  [") + n + QStringLiteral("]") + QString(17, u' '));
        status = EditStatus::Change;
        message += QStringLiteral("로 예약 되었습니다.");
        break;
    case EditStatus::Cancel:
        message += QStringLiteral("(을)를 취소하였습니다.");
        break;
    }
    m_desk.wlbMsg->setText(message);
}

void BookingSave::rememberGuest(TMemberClass &member, const HotelGuest &guest)
{
    member.GuestName = guest.name;
    member.GuestIdNo = guest.idNo;
    member.MobileNo = guest.mobile;
    member.GuestTelNo = guest.tel;
}

bool BookingSave::isRememberedGuest(const TMemberClass &member, const QString &name)
{
    // No name yet is the member's own, which the check fills in: the record's
    // numbers are his only while the record names him (or no one).
    const QString guest = FirstNonEmpty(name.trimmed(), member.MemberName.trimmed());
    // Example: for a member named "A" whose GuestName is "B", a check of "B" is true and a check
    // of "A" is false. An empty name falls back to "A" and is false too. With GuestName empty, the
    // record compares against the member's own name instead.
    return guest.isEmpty() || guest == FirstNonEmpty(member.GuestName, member.MemberName).trimmed();
}

} // namespace reservation
