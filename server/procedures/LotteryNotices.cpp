/*
 * Registers three stored procedures that rebuild a DM mailing list in CF070DT, plus one SQL
 * function that gives weekday names. Each procedure calls registerDmList with its own DmList
 * value. registerDmList validates the inputs and picks the member query from server::lottery. It
 * then deletes the rows under the given 차수 and 회차 and inserts one row per member.
 */
#include "server/LotteryLists.h"

#include "platform/db/Database.h"
#include "platform/db/StoredProc.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

#include <QDate>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace server::procedures
{

namespace
{

using server::lottery::Exclusion;

// Chooses which server::lottery member query feeds the insert, one value per registered procedure.
enum class DmList { NonApplicants, Internet, NonApplicantsNotInternet };

// Registers the screen's list for a DM mailing. A 회차 given again replaces
// the members registered under it before. 회차 "3" registers the personal
// E/H memberships ("EX,H 개인 출력"), any other 회차 the rest.
void registerDmList(db::ProcCall &call, DmList list)
{
    // Static, so the pattern is compiled once; "00012" passes as a 차수, but "12" or "0001a" do not.
    static const QRegularExpression fiveDigits(QStringLiteral("^[0-9]{5}$"));
    const QString cnt = call.in(u"ADM_SEND_CNT"_s).trimmed();
    const QString seq = call.in(u"ADM_SEND_SEQ"_s).trimmed();
    bool ok = false;
    const qint64 lot = call.in(u"ALOT_CNT"_s).trimmed().toLongLong(&ok);
    if (!ok || lot <= 0) call.raise(u"추첨 회차을(를) 정확히 입력하십시오."_s);
    if (!fiveDigits.match(cnt).hasMatch()) call.raise(u"* 차수을(를) 정확히 입력하십시오."_s);
    if (seq.size() != 1) call.raise(u"회차을(를) 정확히 입력하십시오."_s);
    // The same 회차 flag is passed to whichever member query is chosen below.
    const bool personal = seq == QLatin1String("3");
    QString members;
    switch (list) {
    case DmList::NonApplicants:
        members = server::lottery::nonApplicantSql(Exclusion::AnyApplication, personal, true);
        break;
    case DmList::Internet:
        members = server::lottery::internetApplicantSql(personal);
        break;
    case DmList::NonApplicantsNotInternet:
        members = server::lottery::nonApplicantSql(Exclusion::NotInternet, personal, false);
        break;
    }
    // Deletion matches both 차수 and 회차, so other 회차 under the same 차수 keep their rows.
    db::Query del = call.query(u"DELETE FROM CF070DT WHERE DM_SEND_CNT = :CNT AND DM_SEND_SEQ = :SEQ"_s);
    del.setParam(u"CNT"_s, cnt);
    del.setParam(u"SEQ"_s, seq);
    del.execSql();
    // GROUP BY collapses a member listed several times by the subquery into one row, taking MAX of
    // the name.
    db::Query ins = call.query(
        u"INSERT INTO CF070DT (DM_SEND_CNT, DM_SEND_SEQ, MEMBER_NO, MEMBER_NAME, LOT_CNT, UPJANG_CODE, U_EMP_NO, "
        "U_DATE, U_IP)\n"
        "SELECT :CNT, :SEQ, L.MEMBER_NO, MAX(L.MEMBER_NAME), CAST(:LOT AS INTEGER), :Upjang_Code, :EMP, :NOW, :IP\n"
        "  FROM ("_s +
        members + u") L\n GROUP BY L.MEMBER_NO"_s);
    ins.setParam(u"CNT"_s, cnt);
    ins.setParam(u"SEQ"_s, seq);
    ins.setParam(u"Lot_Cnt"_s, lot);
    ins.setParam(u"LOT"_s, lot);
    ins.setParam(u"Upjang_Code"_s, call.in(u"AUPJANG_CODE"_s).trimmed());
    ins.setParam(u"EMP"_s, call.in(u"AU_EMP_NO"_s));
    // The timestamp comes from the database server, not the caller.
    ins.setParam(u"NOW"_s, call.db().serverNow());
    ins.setParam(u"IP"_s, call.in(u"AU_IP"_s));
    ins.execSql();
}

// Gives a null QVariant unless the text is eight characters and parses as a valid yyyyMMdd date.
QVariant lotYoil(const QVariantList &args)
{
    const QString d = args.value(0).toString();
    const QDate date = QDate::fromString(d, QStringLiteral("yyyyMMdd"));
    if (d.size() != 8 || !date.isValid()) return {};
    static const QStringList names = QStringLiteral("월 화 수 목 금 토 일").split(u' ');
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so Monday maps to index 0, "월".
    return names.at(date.dayOfWeek() - 1);
}

} // namespace

void registerLotteryNotices()
{
    // All three procedures share one input list.
    const auto params =
        inputs({u"ALOT_CNT"_s, u"ADM_SEND_CNT"_s, u"ADM_SEND_SEQ"_s, u"AUPJANG_CODE"_s}) + auditInputs();
    const QStringList tables = {u"CF070DT"_s};
    db::procedures::add(
        {u"PR_CFI060_02"_s, params, [](db::ProcCall &c) { registerDmList(c, DmList::NonApplicants); }, tables});
    db::procedures::add(
        {u"PR_CFI060_32"_s, params, [](db::ProcCall &c) { registerDmList(c, DmList::Internet); }, tables});
    db::procedures::add({u"PR_CFI060_42"_s, params,
                         [](db::ProcCall &c) { registerDmList(c, DmList::NonApplicantsNotInternet); }, tables});
    // Exposes lotYoil to SQL as FN_LOT_YOIL, taking one argument.
    db::registerSqlFunction({u"FN_LOT_YOIL"_s, 1, &lotYoil});
}

} // namespace server::procedures
