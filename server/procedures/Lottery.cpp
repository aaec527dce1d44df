// The member room lottery's procedures: rounds and criteria, applications
// and wishes, nightly quotas, the scoring, ranking and confirmation runs, and
// the transfer of the won wishes into reservations. The runs work on whole
// sets of rows in a few statements each, never row by row; each is all or
// nothing (the caller's transaction), and a round in status "04" refuses
// every change. The rules are written down in docs/lottery-runs.md.
#include "platform/db/DbError.h"
#include "platform/db/RowLocks.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statistics.h"
#include "platform/db/StoredProc.h"
#include "server/Numbers.h"
#include "server/procedures/HotelBooking.h"
#include "server/procedures/InquiryHistory.h"
#include "server/procedures/LotteryQuotas.h"
#include "server/procedures/LotteryTransfer.h"
#include "server/procedures/Pricing.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

#include <QDate>

namespace server::procedures
{
namespace
{

const QString LotteryTransferred = QStringLiteral("04");
const QString TransferredRound = QStringLiteral("예약으로 이관된 회차입니다. 변경/삭제가 불가능합니다.");
const QString TransferredIntake = QStringLiteral("예약으로 이관된 회차입니다. 입력/변경/삭제가 불가능합니다...");
const QString NoRound = QStringLiteral("추첨 회차을(를) 정확히 입력하십시오.");
const QString Busy = QStringLiteral("다른 작업장에서 같은 회차를 처리하고 있습니다. 잠시 후 다시 실행하십시오.");
const QString QuotaChanged = QStringLiteral("추첨 포캐스팅이 그 사이에 변경되었습니다. 다시 실행하십시오.");

QString lotteryYn(const QString &s)
{
    return s.trimmed() == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N");
}

// A whole number typed on a screen; empty is 0, anything else is refused.
int number(const db::ProcCall &call, const QString &param, const QString &what)
{
    const QString text = call.in(param).trimmed();
    if (text.isEmpty()) return 0;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || value != qint64(value) || value < 0 || value > 999999)
        call.raise(what + QStringLiteral("을(를) 정확히 입력하십시오."));
    return int(value);
}

qint64 roundNo(const db::ProcCall &call)
{
    bool ok = false;
    const qint64 lot = call.in(QStringLiteral("ALOT_CNT")).trimmed().toLongLong(&ok);
    if (!ok || lot <= 0) call.raise(NoRound);
    return lot;
}

// Holds the round's row for the rest of the caller's transaction, so that
// every save of the round waits for the one before it; refuses a missing or
// transferred round.
void holdOpenRound(const db::ProcCall &call, qint64 lot, const QString &transferredText = TransferredRound)
{
    db::Query hold = call.query(QStringLiteral("UPDATE CF010MS SET U_DATE = :NOW WHERE LOT_CNT = :L "
                                               "AND STATUS_CODE <> '04'"));
    hold.setParam(QStringLiteral("NOW"), call.db().serverNow());
    hold.setParam(QStringLiteral("L"), lot);
    if (hold.execSql() == 1) return;
    if (queryNumber(call, QStringLiteral("SELECT COUNT(*) AS N FROM CF010MS WHERE LOT_CNT = :L"),
                    {{QStringLiteral("L"), QString::number(lot)}}) == 0)
        call.raise(NoRound);
    call.raise(transferredText);
}

// A run's turn on its round: a second workstation starting the same run is
// refused at once rather than queued behind the first.
void takeRunTurn(const db::ProcCall &call, const QString &run, qint64 lot)
{
    if (!call.db().tryLockWork(run + u':' + QString::number(lot))) call.raise(Busy);
    holdOpenRound(call, lot);
}

void setStatus(const db::ProcCall &call, qint64 lot, const QString &status)
{
    db::Query q = call.query(QStringLiteral("UPDATE CF010MS SET STATUS_CODE = :S, U_EMP_NO = :EMP, U_DATE = :NOW, "
                                            "U_IP = :IP WHERE LOT_CNT = :L"));
    q.setParam(QStringLiteral("S"), status);
    q.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
    q.setParam(QStringLiteral("NOW"), call.db().serverNow());
    q.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
    q.setParam(QStringLiteral("L"), lot);
    q.execSql();
}

// Runs one statement with the round and the audit values bound where named.
int runSql(const db::ProcCall &call, const QString &sql, qint64 lot,
           const QList<std::pair<QString, QVariant>> &more = {})
{
    db::Query q = call.query(sql);
    const auto &names = db::parseSql(sql).names;
    if (names.contains(QStringLiteral("L"))) q.setParam(QStringLiteral("L"), lot);
    if (names.contains(QStringLiteral("EMP"))) q.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
    if (names.contains(QStringLiteral("IP"))) q.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
    if (names.contains(QStringLiteral("NOW"))) q.setParam(QStringLiteral("NOW"), call.db().serverNow());
    for (const auto &[name, value] : more)
        q.setParam(name, value);
    return q.execSql();
}

// ---- rounds and criteria -------------------------------------------------

// A date or zip field as a screen sends it: its mask's dashes are not data.
QString digitsIn(const db::ProcCall &call, const QString &param)
{
    return call.in(param).trimmed().remove(u'-');
}

void checkDate(const db::ProcCall &call, const QString &param, const QString &what, bool required)
{
    const QString d = digitsIn(call, param);
    if ((required || !d.isEmpty()) && !isDate8(d)) call.raise(what + QStringLiteral("을(를) 정확히 입력하십시오."));
}

void roundSave(db::ProcCall &call)
{
    const QString status = call.in(QStringLiteral("AEDITSTATUS"));
    const QString now = call.db().serverNow();
    qint64 lot = call.in(QStringLiteral("ALOT_CNT")).trimmed().toLongLong();
    if (status == QLatin1String("3")) {
        holdOpenRound(call, lot);
        if (queryNumber(call, QStringLiteral("SELECT COUNT(*) AS N FROM CF020MS WHERE LOT_CNT = :L"),
                        {{QStringLiteral("L"), QString::number(lot)}}) > 0)
            call.raise(QStringLiteral("접수된 신청이 있는 회차는 삭제할 수 없습니다."));
        runSql(call, QStringLiteral("DELETE FROM CF010DT WHERE LOT_CNT = :L"), lot);
        runSql(call, QStringLiteral("DELETE FROM CF010MS WHERE LOT_CNT = :L"), lot);
        call.out(QStringLiteral("ALOT_CNT"), QString());
        return;
    }
    if (call.in(QStringLiteral("ALOT_CNT_NAME")).trimmed().isEmpty())
        call.raise(QStringLiteral("추첨회차명을(를) 정확히 입력하십시오."));
    checkDate(call, QStringLiteral("AACCEPT_DATE_FROM"), QStringLiteral("접수기간"), true);
    checkDate(call, QStringLiteral("AACCEPT_DATE_TO"), QStringLiteral("접수기간"), true);
    checkDate(call, QStringLiteral("ACHECK_DATE_FROM"), QStringLiteral("투숙기간"), true);
    checkDate(call, QStringLiteral("ACHECK_DATE_TO"), QStringLiteral("투숙기간"), true);
    checkDate(call, QStringLiteral("APUBLISH_DATE"), QStringLiteral("발표일자"), true);
    if (digitsIn(call, QStringLiteral("AACCEPT_DATE_TO")) < digitsIn(call, QStringLiteral("AACCEPT_DATE_FROM")) ||
        digitsIn(call, QStringLiteral("ACHECK_DATE_TO")) < digitsIn(call, QStringLiteral("ACHECK_DATE_FROM")))
        call.raise(QStringLiteral("일자 기간을 정확히 입력하십시오."));
    const int nights = number(call, QStringLiteral("ALIMIT_NIGHTS"), QStringLiteral("연박제한일수"));
    const int wishes = number(call, QStringLiteral("AWISH_CNT"), QStringLiteral("희망차수"));

    QString sql;
    if (status == QLatin1String("2")) {
        lot =
            server::nextNumber(call.db(), QStringLiteral("CF010MS"),
                               queryNumber(call, QStringLiteral("SELECT COALESCE(MAX(LOT_CNT), 0) AS N FROM CF010MS")));
        sql = QStringLiteral(
            "INSERT INTO CF010MS (LOT_CNT, LOT_CNT_NAME, STATUS_CODE, ACCEPT_DATE_FROM, ACCEPT_DATE_TO, "
            "CHECK_DATE_FROM, CHECK_DATE_TO, LIMIT_NIGHTS, WISH_CNT, PUBLISH_DATE, SAME_CODE1, SAME_CODE2, SAME_CODE3, "
            "I_EMP_NO, I_DATE, I_IP, U_EMP_NO, U_DATE, U_IP) VALUES (:L, :NAME, '01', :AF, :AT, :CF, :CT, :NIGHTS, "
            ":WISHES, :PUB, :S1, :S2, :S3, :EMP, :NOW, :IP, :EMP, :NOW, :IP)");
    } else if (status == QLatin1String("1")) {
        holdOpenRound(call, lot);
        sql = QStringLiteral("UPDATE CF010MS SET LOT_CNT_NAME = :NAME, ACCEPT_DATE_FROM = :AF, ACCEPT_DATE_TO = :AT, "
                             "CHECK_DATE_FROM = :CF, CHECK_DATE_TO = :CT, LIMIT_NIGHTS = :NIGHTS, WISH_CNT = :WISHES, "
                             "PUBLISH_DATE = :PUB, SAME_CODE1 = :S1, SAME_CODE2 = :S2, SAME_CODE3 = :S3, U_EMP_NO = "
                             ":EMP, U_DATE = :NOW, U_IP = :IP WHERE LOT_CNT = :L");
    } else {
        call.raise(QStringLiteral("편집상태를 확인하십시오."));
    }
    runSql(call, sql, lot,
           {{QStringLiteral("NAME"), call.in(QStringLiteral("ALOT_CNT_NAME")).trimmed()},
            {QStringLiteral("AF"), digitsIn(call, QStringLiteral("AACCEPT_DATE_FROM"))},
            {QStringLiteral("AT"), digitsIn(call, QStringLiteral("AACCEPT_DATE_TO"))},
            {QStringLiteral("CF"), digitsIn(call, QStringLiteral("ACHECK_DATE_FROM"))},
            {QStringLiteral("CT"), digitsIn(call, QStringLiteral("ACHECK_DATE_TO"))},
            {QStringLiteral("NIGHTS"), nights},
            {QStringLiteral("WISHES"), wishes},
            {QStringLiteral("PUB"), digitsIn(call, QStringLiteral("APUBLISH_DATE"))},
            {QStringLiteral("S1"), textOrNull(call.in(QStringLiteral("ASAME_CODE1")).trimmed())},
            {QStringLiteral("S2"), textOrNull(call.in(QStringLiteral("ASAME_CODE2")).trimmed())},
            {QStringLiteral("S3"), textOrNull(call.in(QStringLiteral("ASAME_CODE3")).trimmed())}});
    Q_UNUSED(now);
    call.out(QStringLiteral("ALOT_CNT"), QString::number(lot));
}

// One criterion of a round, from the round screen's grid or the code popup.
struct Criterion {
    qint64 lot = 0;
    qint64 key = 0;
    QString code, priLot, bgn, end, remarks;
    int rank = 0, score = 0;
};

void writeCriterion(db::ProcCall &call, const QString &status, Criterion c)
{
    const QString lot = QString::number(c.lot);
    if (status == QLatin1String("3")) {
        runSql(call, QStringLiteral("DELETE FROM CF010DT WHERE LOT_CNT = :L AND KEY_SEQ = :K"), c.lot,
               {{QStringLiteral("K"), c.key}});
        return;
    }
    if (c.code.isEmpty()) call.raise(QStringLiteral("기준코드을(를) 정확히 입력하십시오."));
    if (c.rank <= 0) call.raise(QStringLiteral("순위을(를) 정확히 입력하십시오."));
    if (!isDate8(c.bgn)) call.raise(QStringLiteral("적용시작일을(를) 정확히 입력하십시오."));
    if (!isDate8(c.end)) call.raise(QStringLiteral("적용종료일을(를) 정확히 입력하십시오."));
    if (c.end < c.bgn) call.raise(QStringLiteral("일자 기간을 정확히 입력하십시오."));
    const QString key = QString::number(c.key);
    if (queryNumber(
            call,
            QStringLiteral("SELECT COUNT(*) AS N FROM CF010DT WHERE LOT_CNT = :L AND LOT_RANK = :R AND "
                           "KEY_SEQ <> :K"),
            {{QStringLiteral("L"), lot}, {QStringLiteral("R"), QString::number(c.rank)}, {QStringLiteral("K"), key}}) >
        0)
        call.raise(
            QStringLiteral("순위 %1 은(는) 이미 다른 기준의 순위입니다. 순위는 기준마다 달라야 합니다.").arg(c.rank));
    if (queryNumber(call,
                    QStringLiteral("SELECT COUNT(*) AS N FROM CF010DT WHERE LOT_CNT = :L AND LOT_CODE = :C AND "
                                   "KEY_SEQ <> :K"),
                    {{QStringLiteral("L"), lot}, {QStringLiteral("C"), c.code}, {QStringLiteral("K"), key}}) > 0)
        call.raise(QStringLiteral("기준코드 %1 은(는) 이미 등록된 기준입니다.").arg(c.code));
    const QList<std::pair<QString, QVariant>> values = {{QStringLiteral("K"), c.key},
                                                        {QStringLiteral("C"), c.code},
                                                        {QStringLiteral("R"), c.rank},
                                                        {QStringLiteral("SC"), c.score},
                                                        {QStringLiteral("P"), textOrNull(c.priLot)},
                                                        {QStringLiteral("B"), c.bgn},
                                                        {QStringLiteral("E"), c.end},
                                                        {QStringLiteral("RM"), textOrNull(c.remarks)}};
    if (status == QLatin1String("2") || c.key == 0) {
        c.key = server::nextNumber(call.db(), QStringLiteral("CF010DT:") + lot,
                                   queryNumber(call,
                                               QStringLiteral("SELECT COALESCE(MAX(KEY_SEQ), 0) AS N FROM CF010DT "
                                                              "WHERE LOT_CNT = :L"),
                                               {{QStringLiteral("L"), lot}}));
        QList<std::pair<QString, QVariant>> withKey = values;
        withKey[0].second = c.key;
        runSql(call,
               QStringLiteral("INSERT INTO CF010DT (LOT_CNT, KEY_SEQ, LOT_CODE, LOT_RANK, LOT_SCORE, PRI_LOT_CNT, "
                              "LOT_BGN_DATE, LOT_END_DATE, REMARKS, U_EMP_NO, U_DATE, U_IP) VALUES (:L, :K, :C, :R, "
                              ":SC, :P, :B, :E, :RM, :EMP, :NOW, :IP)"),
               c.lot, withKey);
    } else {
        if (runSql(call,
                   QStringLiteral("UPDATE CF010DT SET LOT_CODE = :C, LOT_RANK = :R, LOT_SCORE = :SC, PRI_LOT_CNT = :P, "
                                  "LOT_BGN_DATE = :B, LOT_END_DATE = :E, REMARKS = :RM, U_EMP_NO = :EMP, U_DATE = "
                                  ":NOW, U_IP = :IP WHERE LOT_CNT = :L AND KEY_SEQ = :K"),
                   c.lot, values) != 1)
            call.raise(QStringLiteral("변경할 추첨 기준이 없습니다. 다시 조회하십시오."));
    }
    call.out(QStringLiteral("AKEY_SEQ"), QString::number(c.key));
}

void criterionSave(db::ProcCall &call)
{
    Criterion c;
    c.lot = roundNo(call);
    holdOpenRound(call, c.lot);
    c.key = call.in(QStringLiteral("AKEY_SEQ")).trimmed().toLongLong();
    c.code = call.in(QStringLiteral("ALOT_CODE")).trimmed();
    c.rank = number(call, QStringLiteral("ALOT_RANK"), QStringLiteral("순위"));
    c.score = number(call, QStringLiteral("ALOT_SCORE"), QStringLiteral("점수"));
    c.priLot = call.in(QStringLiteral("APRI_LOT_CNT")).trimmed();
    // Kept as the round's number is written, so the scoring finds the round.
    bool numeric = false;
    const qint64 priLot = c.priLot.toLongLong(&numeric);
    if (numeric && priLot > 0) c.priLot = QString::number(priLot);
    c.bgn = digitsIn(call, QStringLiteral("ALOT_BGN_DATE"));
    c.end = digitsIn(call, QStringLiteral("ALOT_END_DATE"));
    c.remarks = call.in(QStringLiteral("AREMARKS")).trimmed();
    writeCriterion(call, call.in(QStringLiteral("AEDITSTATUS")), c);
}

// The code popup: a ticked code is added (over the round's stay period) or
// changed, an unticked one that the round has is removed.
void criterionPick(db::ProcCall &call)
{
    Criterion c;
    c.lot = roundNo(call);
    holdOpenRound(call, c.lot);
    c.key = call.in(QStringLiteral("AKEY_SEQ")).trimmed().toLongLong();
    c.code = call.in(QStringLiteral("ALOT_CODE")).trimmed();
    const bool used = lotteryYn(call.in(QStringLiteral("AUSE_YN"))) == QLatin1String("Y");
    if (!used) {
        if (c.key > 0) writeCriterion(call, QStringLiteral("3"), c);
        return;
    }
    c.rank = number(call, QStringLiteral("ALOT_RANK"), QStringLiteral("순위"));
    c.score = number(call, QStringLiteral("ALOT_SCORE"), QStringLiteral("점수"));
    c.remarks = call.in(QStringLiteral("AREMARKS")).trimmed();
    db::Query q = call.query(c.key > 0 ? QStringLiteral("SELECT PRI_LOT_CNT AS P, LOT_BGN_DATE AS B, LOT_END_DATE AS E "
                                                        "FROM CF010DT WHERE LOT_CNT = :L AND KEY_SEQ = :K")
                                       : QStringLiteral("SELECT NULL AS P, CHECK_DATE_FROM AS B, CHECK_DATE_TO AS E "
                                                        "FROM CF010MS WHERE LOT_CNT = :L"));
    q.setParam(QStringLiteral("L"), c.lot);
    if (c.key > 0) q.setParam(QStringLiteral("K"), c.key);
    q.open();
    if (!q.eof()) {
        c.priLot = q.asString(QStringLiteral("P")).trimmed();
        c.bgn = q.asString(QStringLiteral("B")).trimmed();
        c.end = q.asString(QStringLiteral("E")).trimmed();
    }
    q.close();
    writeCriterion(call, c.key > 0 ? QStringLiteral("1") : QStringLiteral("2"), c);
}

// ---- applications and wishes ---------------------------------------------

void lotteryApplicationSave(db::ProcCall &call)
{
    const qint64 lot = roundNo(call);
    holdOpenRound(call, lot, TransferredIntake);
    const QString status = call.in(QStringLiteral("AEDITSTATUS"));
    qint64 acceptNo = call.in(QStringLiteral("AACCEPT_NO")).trimmed().toLongLong();
    const QString lotText = QString::number(lot);
    if (status == QLatin1String("3")) {
        // What its wishes hold goes back to the quotas with them.
        for (const LotteryQuota *t : {&HotelQuota, &VillageQuota})
            giveBackLotteryNights(call, lot, *t, QStringLiteral("ACCEPT_NO = :A"), {{QStringLiteral("A"), acceptNo}},
                                  QuotaChanged);
        for (const char *table : {"CF020DT", "CF030MS", "CF020MS"})
            runSql(call,
                   QStringLiteral("DELETE FROM %1 WHERE LOT_CNT = :L AND ACCEPT_NO = :A").arg(QLatin1String(table)),
                   lot, {{QStringLiteral("A"), acceptNo}});
        call.out(QStringLiteral("AACCEPT_NO"), QString());
        return;
    }
    const QString memberNo = call.in(QStringLiteral("AMEMBER_NO")).trimmed();
    if (memberNo.isEmpty()) call.raise(QStringLiteral("회원번호을(를) 정확히 입력하십시오."));
    if (call.in(QStringLiteral("AGUEST_TEL_NO")).trimmed().isEmpty())
        call.raise(QStringLiteral("전화번호을(를) 정확히 입력하십시오."));
    if (call.in(QStringLiteral("AACCEPT_NAME")).trimmed().isEmpty())
        call.raise(QStringLiteral("신청자을(를) 정확히 입력하십시오."));
    checkDate(call, QStringLiteral("AACCEPT_DATE"), QStringLiteral("신청일자"), true);

    const QString columns = QStringLiteral("MEMBER_NO, MEMBER_NAME, ID_NO, GUEST_TEL_NO, MOBILE_NO, FAX_NO, E_MAIL, "
                                           "E_MAIL_YN, ZIP_CODE, ADDRESS1, ADDRESS2, RSV_WAY, ACCEPT_DATE, "
                                           "ACCEPT_NAME, REMARKS, MEMBER_INFO");
    QList<std::pair<QString, QVariant>> values;
    for (const QString &c : columns.split(QStringLiteral(", "))) {
        const QString param = QStringLiteral("A") + c;
        if (c == QLatin1String("E_MAIL_YN"))
            values.push_back({c, lotteryYn(call.in(param))});
        else if (c == QLatin1String("ACCEPT_DATE") || c == QLatin1String("ZIP_CODE"))
            values.push_back({c, textOrNull(digitsIn(call, param))});
        else
            values.push_back({c, textOrNull(call.in(param).trimmed())});
    }
    values.push_back({QStringLiteral("A"), 0});
    // Personal columns are enciphered as they are written.
    const auto placeholder = [](const QString &c) {
        static const QStringList personal = {QStringLiteral("ID_NO"),     QStringLiteral("GUEST_TEL_NO"),
                                             QStringLiteral("MOBILE_NO"), QStringLiteral("E_MAIL"),
                                             QStringLiteral("ADDRESS1"),  QStringLiteral("ADDRESS2")};
        return personal.contains(c) ? QStringLiteral("FN_ENCIPHER_PERSONAL(:%1)").arg(c) : u':' + c;
    };
    if (status == QLatin1String("2")) {
        // All members under one main member together file at most as many
        // applications as the membership has accounts; the round's row is
        // held, so two workstations cannot both file the last one.
        db::Query limit = call.query(QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM CF020MS C1 JOIN BB010MS B2 ON B2.MEMBER_NO = C1.MEMBER_NO "
            "WHERE C1.LOT_CNT = :L AND B2.MAIN_MEMBER_NO = B1.MAIN_MEMBER_NO) AS FILED, A1.ACCOUNT_CODE "
            "FROM BB010MS B1 LEFT JOIN AA010MS A1 ON A1.MEMBER_NO = B1.MAIN_MEMBER_NO WHERE B1.MEMBER_NO = :M"));
        limit.setParam(QStringLiteral("L"), lot);
        limit.setParam(QStringLiteral("M"), memberNo);
        limit.open();
        if (limit.eof()) call.raise(QStringLiteral("회원번호을(를) 정확히 입력하십시오."));
        const qint64 filed = limit.asInt(QStringLiteral("FILED"));
        const qint64 accounts = limit.asString(QStringLiteral("ACCOUNT_CODE")).trimmed().toLongLong();
        limit.close();
        if (filed >= accounts) call.raise(QStringLiteral("접수 회수 초과...\r추첨 접수를 할 수 없습니다."));
        acceptNo = server::nextNumber(call.db(), QStringLiteral("CF020MS:") + lotText,
                                      queryNumber(call,
                                                  QStringLiteral("SELECT COALESCE(MAX(ACCEPT_NO), 0) AS N FROM "
                                                                 "CF020MS WHERE LOT_CNT = :L"),
                                                  {{QStringLiteral("L"), lotText}}));
        values.back().second = acceptNo;
        QStringList holders;
        for (const QString &c : columns.split(QStringLiteral(", ")))
            holders << placeholder(c);
        runSql(call,
               QStringLiteral("INSERT INTO CF020MS (LOT_CNT, ACCEPT_NO, ") + columns +
                   QStringLiteral(", I_EMP_NO, I_DATE, I_IP, U_EMP_NO, U_DATE, U_IP) VALUES (:L, :A, ") +
                   holders.join(QStringLiteral(", ")) + QStringLiteral(", :EMP, :NOW, :IP, :EMP, :NOW, :IP)"),
               lot, values);
    } else if (status == QLatin1String("1")) {
        values.back().second = acceptNo;
        QStringList sets;
        for (const QString &c : columns.split(QStringLiteral(", ")))
            if (c != QLatin1String("MEMBER_NO")) sets << c + QStringLiteral(" = ") + placeholder(c);
        values.removeFirst(); // the member of an application does not change
        if (runSql(call,
                   QStringLiteral("UPDATE CF020MS SET ") + sets.join(QStringLiteral(", ")) +
                       QStringLiteral(", U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP WHERE LOT_CNT = :L AND "
                                      "ACCEPT_NO = :A"),
                   lot, values) != 1)
            call.raise(QStringLiteral("변경할 신청이 없습니다. 다시 조회하십시오."));
    } else {
        call.raise(QStringLiteral("편집상태를 확인하십시오."));
    }
    call.out(QStringLiteral("AACCEPT_NO"), QString::number(acceptNo));
}

void wishSave(db::ProcCall &call)
{
    const qint64 lot = roundNo(call);
    holdOpenRound(call, lot, TransferredIntake);
    const QString status = call.in(QStringLiteral("AEDITSTATUS"));
    const qint64 acceptNo = call.in(QStringLiteral("AACCEPT_NO")).trimmed().toLongLong();
    const int wish = number(call, QStringLiteral("AWISH_CNT"), QStringLiteral("희망차수"));
    const QList<std::pair<QString, QVariant>> key = {{QStringLiteral("A"), acceptNo}, {QStringLiteral("W"), wish}};
    if (status == QLatin1String("3")) {
        for (const LotteryQuota *t : {&HotelQuota, &VillageQuota})
            giveBackLotteryNights(call, lot, *t, QStringLiteral("ACCEPT_NO = :A AND WISH_CNT = :W"), key, QuotaChanged);
        runSql(call, QStringLiteral("DELETE FROM CF020DT WHERE LOT_CNT = :L AND ACCEPT_NO = :A AND WISH_CNT = :W"), lot,
               key);
        return;
    }
    // The round's rules hold on the server too, whatever the client checked.
    db::Query round = call.query(QStringLiteral("SELECT CHECK_DATE_FROM, CHECK_DATE_TO, LIMIT_NIGHTS, WISH_CNT, "
                                                "(SELECT COUNT(*) FROM CF020MS WHERE LOT_CNT = :L AND ACCEPT_NO = :A) "
                                                "AS FOUND FROM CF010MS WHERE LOT_CNT = :L"));
    round.setParam(QStringLiteral("L"), lot);
    round.setParam(QStringLiteral("A"), acceptNo);
    round.open();
    const QString from = round.asString(QStringLiteral("CHECK_DATE_FROM"));
    const QString to = round.asString(QStringLiteral("CHECK_DATE_TO"));
    const qint64 limitNights = round.asInt(QStringLiteral("LIMIT_NIGHTS"));
    const qint64 maxWishes = round.asInt(QStringLiteral("WISH_CNT"));
    const bool found = round.asInt(QStringLiteral("FOUND")) > 0;
    round.close();
    if (!found) call.raise(QStringLiteral("신청 자료가 없습니다. 신청을 먼저 저장하십시오."));
    if (wish < 1 || wish > maxWishes)
        call.raise(QStringLiteral("최대 희망차수(%1)를 초과할 수 없습니다.").arg(maxWishes));
    const QString upjang = call.in(QStringLiteral("AUPJANG_CODE")).trimmed();
    const QString roomType = call.in(QStringLiteral("AROOM_TYPE")).trimmed();
    const QString checkin = digitsIn(call, QStringLiteral("ACHECKIN_DATE"));
    const int nights = number(call, QStringLiteral("ANIGHTS"), QStringLiteral("박수"));
    if (upjang.isEmpty()) call.raise(QStringLiteral("호텔구분을(를) 정확히 입력하십시오."));
    if (roomType.isEmpty()) call.raise(QStringLiteral("객실유형을(를) 정확히 입력하십시오."));
    if (!isDate8(checkin)) call.raise(QStringLiteral("입실일자을(를) 정확히 입력하십시오."));
    if (checkin < from || checkin > to) call.raise(QStringLiteral("입실일자는 투숙기간내에 있어야 합니다."));
    if (nights > limitNights) call.raise(QStringLiteral("최대 박수를 초과 할 수 없습니다."));
    if (nights < 1) call.raise(QStringLiteral("박수을(를) 정확히 입력하십시오."));
    const QString checkout =
        QDate::fromString(checkin, QStringLiteral("yyyyMMdd")).addDays(nights).toString(QStringLiteral("yyyyMMdd"));
    const QString dayAfterStay =
        QDate::fromString(to, QStringLiteral("yyyyMMdd")).addDays(1).toString(QStringLiteral("yyyyMMdd"));
    if (checkout > dayAfterStay) call.raise(QStringLiteral("퇴실일자는 투숙기간내에 있어야 합니다."));

    QList<std::pair<QString, QVariant>> values = key;
    values += {{QStringLiteral("U"), upjang},
               {QStringLiteral("RT"), roomType},
               {QStringLiteral("CT"), call.in(QStringLiteral("ACOMMODITY_TYPE")).trimmed()},
               {QStringLiteral("CI"), checkin},
               {QStringLiteral("N"), nights},
               {QStringLiteral("CO"), checkout},
               {QStringLiteral("RAO"), lotteryYn(call.in(QStringLiteral("ARAO_ACCEPT_YN")))},
               {QStringLiteral("REM"), lotteryYn(call.in(QStringLiteral("AREMODEL_YN")))}};
    if (status == QLatin1String("2")) {
        runSql(call,
               QStringLiteral("INSERT INTO CF020DT (LOT_CNT, ACCEPT_NO, WISH_CNT, UPJANG_CODE, ROOM_TYPE, "
                              "COMMODITY_TYPE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, RAO_ACCEPT_YN, REMODEL_YN, "
                              "U_EMP_NO, U_DATE, U_IP) VALUES (:L, :A, :W, :U, :RT, :CT, :CI, :N, :CO, :RAO, :REM, "
                              ":EMP, :NOW, :IP)"),
               lot, values);
    } else if (status == QLatin1String("1")) {
        if (runSql(call,
                   QStringLiteral("UPDATE CF020DT SET UPJANG_CODE = :U, ROOM_TYPE = :RT, COMMODITY_TYPE = :CT, "
                                  "CHECKIN_DATE = :CI, NIGHTS = :N, CHECKOUT_DATE = :CO, RAO_ACCEPT_YN = :RAO, "
                                  "REMODEL_YN = :REM, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP WHERE LOT_CNT = :L "
                                  "AND ACCEPT_NO = :A AND WISH_CNT = :W"),
                   lot, values) != 1)
            call.raise(QStringLiteral("변경할 희망차수가 없습니다. 다시 조회하십시오."));
    } else {
        call.raise(QStringLiteral("편집상태를 확인하십시오."));
    }
}

// ---- quotas ----------------------------------------------------------------

void quotaSave(db::ProcCall &call, const LotteryQuota &t)
{
    const int rooms = number(call, QStringLiteral("AUSE_CNT"), QStringLiteral("추첨객실수"));
    db::Query q = call.query(
        QStringLiteral("UPDATE %1 SET USE_CNT = :N, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP WHERE USE_DATE = :D AND "
                       "UPJANG_CODE = :U AND ROOM_TYPE = :RT%2 AND WIN_CNT <= :N")
            .arg(t.table, t.product ? QStringLiteral(" AND COMMODITY_TYPE = :CT") : QString()));
    q.setParam(QStringLiteral("N"), rooms);
    q.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
    q.setParam(QStringLiteral("NOW"), call.db().serverNow());
    q.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
    q.setParam(QStringLiteral("D"), call.in(QStringLiteral("AUSE_DATE")).trimmed());
    q.setParam(QStringLiteral("U"), call.in(QStringLiteral("AUPJANG_CODE")).trimmed());
    q.setParam(QStringLiteral("RT"), call.in(QStringLiteral("AROOM_TYPE")).trimmed());
    if (t.product) q.setParam(QStringLiteral("CT"), call.in(QStringLiteral("ACOMMODITY_TYPE")).trimmed());
    if (q.execSql() != 1)
        call.raise(QStringLiteral("추첨객실수는 이미 당첨된 객실수보다 적을 수 없습니다. (%1 %2)")
                       .arg(shownDate8(digitsIn(call, QStringLiteral("AUSE_DATE"))),
                            call.in(QStringLiteral("AROOM_TYPE")).trimmed()));
}

// A round's quota rows for every night of its stay period and every product
// taking part, replacing those saved before. Quotas the confirmation already
// took from are kept: generating them again would sell their rooms twice.
void quotaGenerate(db::ProcCall &call, const LotteryQuota &t)
{
    const qint64 lot = roundNo(call);
    holdOpenRound(call, lot);
    const QString period = QStringLiteral("USE_DATE >= (SELECT CHECK_DATE_FROM FROM CF010MS WHERE LOT_CNT = :L) AND "
                                          "USE_DATE <= (SELECT CHECK_DATE_TO FROM CF010MS WHERE LOT_CNT = :L)");
    if (queryNumber(call, QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE WIN_CNT > 0 AND ").arg(t.table) + period,
                    {{QStringLiteral("L"), QString::number(lot)}}) > 0)
        call.raise(QStringLiteral("당첨 확정된 포캐스팅이 있어 다시 생성할 수 없습니다."));
    runSql(call, QStringLiteral("DELETE FROM %1 WHERE ").arg(t.table) + period, lot);
    const QString rooms = t.product ? QStringLiteral("SUM(B.ROOM_CNT)") : QStringLiteral("SUM(B.RAO_ROOM_CNT)");
    runSql(call,
           QStringLiteral("INSERT INTO %1 (%2, ROOM_CNT, USE_CNT, WIN_CNT, U_EMP_NO, U_DATE, U_IP) SELECT C.USE_DATE, "
                          "B.UPJANG_CODE, B.ROOM_TYPE%3, %4, %4, 0, :EMP, :NOW, :IP FROM CX011MS C JOIN BX030MS B ON "
                          "B.UPJANG_CODE = C.UPJANG_CODE AND B.USE_YN = 'Y' WHERE C.")
                   .arg(t.table, t.keyColumns(), t.product ? QStringLiteral(", B.COMMODITY_TYPE") : QString(), rooms) +
               period +
               QStringLiteral(" GROUP BY C.USE_DATE, B.UPJANG_CODE, B.ROOM_TYPE%1 HAVING %2 > 0")
                   .arg(t.product ? QStringLiteral(", B.COMMODITY_TYPE") : QString(), rooms),
           lot);
}

// ---- runs ----------------------------------------------------------------

void requireCriteria(const db::ProcCall &call, qint64 lot)
{
    if (queryNumber(call, QStringLiteral("SELECT COUNT(*) AS N FROM CF010DT WHERE LOT_CNT = :L"),
                    {{QStringLiteral("L"), QString::number(lot)}}) == 0)
        call.raise(QStringLiteral("추첨 기준이 등록되지 않은 회차입니다."));
}

// Scoring: a criterion scores for an application when its member has no
// hotel stay (a reservation not cancelled) checking in within the criterion's
// period; the application's score is the total of its criteria. A criterion
// naming an earlier round takes that round's stay as it is now: the dates
// copied when the criterion was saved go stale when that round is corrected.
void scoreRun(db::ProcCall &call)
{
    const qint64 lot = roundNo(call);
    takeRunTurn(call, QStringLiteral("score"), lot);
    requireCriteria(call, lot);
    runSql(call, QStringLiteral("DELETE FROM CF030MS WHERE LOT_CNT = :L"), lot);
    runSql(
        call,
        QStringLiteral("INSERT INTO CF030MS (LOT_CNT, ACCEPT_NO, KEY_SEQ, LOT_CODE, LOT_RANK, LOT_SCORE, U_EMP_NO, "
                       "U_DATE, U_IP) SELECT M.LOT_CNT, M.ACCEPT_NO, C.KEY_SEQ, C.LOT_CODE, C.LOT_RANK, C.LOT_SCORE, "
                       ":EMP, :NOW, :IP FROM CF020MS M JOIN (SELECT C1.KEY_SEQ, C1.LOT_CODE, C1.LOT_RANK, "
                       "C1.LOT_SCORE, COALESCE(P.CHECK_DATE_FROM, C1.LOT_BGN_DATE) AS BGN_DATE, "
                       "COALESCE(P.CHECK_DATE_TO, C1.LOT_END_DATE) AS END_DATE FROM CF010DT C1 LEFT JOIN CF010MS P ON "
                       "CAST(P.LOT_CNT AS VARCHAR(16)) = C1.PRI_LOT_CNT WHERE C1.LOT_CNT = :L) C ON 1 = 1 WHERE "
                       "M.LOT_CNT = :L AND NOT EXISTS (SELECT 1 FROM CA010MS R WHERE R.MEMBER_NO = M.MEMBER_NO AND "
                       "R.STATUS_CODE <> 'C' AND R.CHECKIN_DATE >= C.BGN_DATE AND R.CHECKIN_DATE <= C.END_DATE)"),
        lot);
    // One pass over the applications: each sums its own events through the
    // events' key, and the ranking of an earlier run is void.
    runSql(call,
           QStringLiteral("UPDATE CF020MS SET LOT_SCORE = COALESCE((SELECT SUM(E.LOT_SCORE) FROM CF030MS E WHERE "
                          "E.LOT_CNT = CF020MS.LOT_CNT AND E.ACCEPT_NO = CF020MS.ACCEPT_NO), 0), LOT_RANK = NULL, "
                          "LOT_SEQ = NULL WHERE LOT_CNT = :L"),
           lot);
    setStatus(call, lot, QStringLiteral("02"));
}

// The order keys of the tie-break codes ("C0202"); an unknown code adds none.
QString tieBreakKey(const QString &code)
{
    if (code == QLatin1String("01")) return QStringLiteral("M.ACCEPT_DATE");
    if (code == QLatin1String("02")) return QStringLiteral("COALESCE(W.WISHES, 0)");
    if (code == QLatin1String("03")) return QStringLiteral("M.ACCEPT_NO");
    return {};
}

// Ranking: an application's rank is the best (lowest) rank among the
// criteria that scored for it, else the round's last rank; the final order
// is rank, score descending, the round's tie-break rules, then a draw number
// computed from the round and the application number, so the same data
// always gives the same order.
void rankRun(db::ProcCall &call)
{
    const qint64 lot = roundNo(call);
    takeRunTurn(call, QStringLiteral("rank"), lot);
    requireCriteria(call, lot);
    const qint64 lastRank =
        queryNumber(call, QStringLiteral("SELECT MAX(LOT_RANK) AS N FROM CF010DT WHERE LOT_CNT = :L"),
                    {{QStringLiteral("L"), QString::number(lot)}});
    const QString rank = QStringLiteral("COALESCE(E.BEST, :LAST)");
    QStringList order = {rank, QStringLiteral("M.LOT_SCORE DESC")};
    db::Query codes = call.query(QStringLiteral("SELECT SAME_CODE1, SAME_CODE2, SAME_CODE3 FROM CF010MS "
                                                "WHERE LOT_CNT = :L"));
    codes.setParam(QStringLiteral("L"), lot);
    codes.open();
    for (const char *column : {"SAME_CODE1", "SAME_CODE2", "SAME_CODE3"}) {
        const QString key = tieBreakKey(codes.asString(QString::fromLatin1(column)).trimmed());
        if (!key.isEmpty() && !order.contains(key)) order << key;
    }
    codes.close();
    order << QStringLiteral("MOD(M.ACCEPT_NO * 7919 + M.LOT_CNT * 104729, 1000003)") << QStringLiteral("M.ACCEPT_NO");
    // Rank and order in one pass over the applications.
    runSql(call,
           QStringLiteral("UPDATE CF020MS SET LOT_RANK = O.RANK_NO, LOT_SEQ = O.SEQ FROM (SELECT M.ACCEPT_NO, ") +
               rank + QStringLiteral(" AS RANK_NO, ROW_NUMBER() OVER (ORDER BY ") + order.join(QStringLiteral(", ")) +
               QStringLiteral(") AS SEQ FROM CF020MS M LEFT JOIN (SELECT ACCEPT_NO, MIN(LOT_RANK) AS BEST FROM CF030MS "
                              "WHERE LOT_CNT = :L GROUP BY ACCEPT_NO) E ON E.ACCEPT_NO = M.ACCEPT_NO LEFT JOIN (SELECT "
                              "ACCEPT_NO, COUNT(*) AS WISHES FROM CF020DT WHERE LOT_CNT = :L GROUP BY ACCEPT_NO) W ON "
                              "W.ACCEPT_NO = M.ACCEPT_NO WHERE M.LOT_CNT = :L) O WHERE CF020MS.LOT_CNT = :L AND "
                              "CF020MS.ACCEPT_NO = O.ACCEPT_NO"),
           lot, {{QStringLiteral("LAST"), lastRank}});
    setStatus(call, lot, QStringLiteral("03"));
}

// One confirmation over a quota table. `flag` is the wish's column set to
// "Y" for a win; `candidates` limits the wishes taking part (column, value).
struct Confirmation {
    const LotteryQuota &quota;
    QString flag;
    QList<std::pair<QString, QString>> candidates;

    // The candidates' condition over the wishes, with their alias ("D.") or none.
    QString candidatesOf(const QString &prefix) const
    {
        QStringList parts;
        for (const auto &[column, value] : candidates)
            parts << QStringLiteral("%1%2 = '%3'").arg(prefix, column, value);
        return parts.join(QStringLiteral(" AND "));
    }
};

// What the round holds in a quota table is given back and its flags cleared:
// a repeated run starts afresh from what was really taken.
void giveBack(const db::ProcCall &call, qint64 lot, const LotteryQuota &t, const QString &flag)
{
    giveBackLotteryNights(call, lot, t, QStringLiteral("1 = 1"), {}, QuotaChanged);
    runSql(call, QStringLiteral("UPDATE CF020DT SET %1 = 'N' WHERE LOT_CNT = :L AND %1 = 'Y'").arg(flag), lot);
}

// In rank order, pass by pass over the wish numbers: in pass k every
// application that has not won yet offers its k-th wish. Only a wish that
// can be met takes its place: one with a night that has no room left (or no
// quota row) stands aside on all its nights. Among the others a wish wins
// when each of its nights still has a room after the better-ordered ones
// that need it; the winners take their nights and the rest are looked at
// again, until no more win. This gives the same winners as taking the wishes
// one by one in order, in a few statements a pass.
void confirm(const db::ProcCall &call, qint64 lot, const Confirmation &c, bool byWishNumber)
{
    const LotteryQuota &t = c.quota;

    const qint64 passes =
        byWishNumber
            ? queryNumber(call,
                          QStringLiteral("SELECT COALESCE(MAX(WISH_CNT), 0) AS N FROM CF020DT WHERE LOT_CNT = :L"),
                          {{QStringLiteral("L"), QString::number(lot)}})
            : 1;
    const QString pass = byWishNumber ? QStringLiteral(" AND D.WISH_CNT = :K") : QString();
    QStringList keys;
    for (const QString &k : t.keyColumns().split(QStringLiteral(", ")))
        keys << QStringLiteral("F.") + k;
    const QString open = QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM CF020DT V WHERE V.LOT_CNT = D.LOT_CNT AND "
                                        "V.ACCEPT_NO = D.ACCEPT_NO AND V.%1 = 'Y')")
                             .arg(c.flag);
    // Per night of each open wish: the rooms left, and over the whole wish
    // the nights found and the fewest rooms left; then the place among the
    // wishes that can be met.
    const QString winners =
        QStringLiteral("SELECT P.ACCEPT_NO * 100 + P.WISH_CNT FROM (SELECT F.ACCEPT_NO, F.WISH_CNT, F.LEFT_CNT, "
                       "ROW_NUMBER() OVER (PARTITION BY ") +
        keys.join(QStringLiteral(", ")) +
        QStringLiteral(" ORDER BY F.LOT_SEQ, F.WISH_CNT) AS POS FROM (SELECT D.ACCEPT_NO, D.WISH_CNT, D.NIGHTS, "
                       "M.LOT_SEQ, ") +
        lotteryQuotaColumns(t, QStringLiteral("Q")) +
        QStringLiteral(", Q.USE_CNT - Q.WIN_CNT AS LEFT_CNT, COUNT(*) OVER (PARTITION BY D.ACCEPT_NO, D.WISH_CNT) AS "
                       "NIGHTS_FOUND, MIN(Q.USE_CNT - Q.WIN_CNT) OVER (PARTITION BY D.ACCEPT_NO, D.WISH_CNT) AS FEWEST "
                       "FROM "
                       "CF020DT D JOIN CF020MS M ON M.LOT_CNT = D.LOT_CNT AND M.ACCEPT_NO = D.ACCEPT_NO JOIN %1 Q ON ")
            .arg(t.table) +
        lotteryQuotaJoin(t) + QStringLiteral(" WHERE D.LOT_CNT = :L") + pass + QStringLiteral(" AND ") +
        c.candidatesOf(QStringLiteral("D.")) + open +
        QStringLiteral(
            ") F WHERE F.NIGHTS_FOUND = F.NIGHTS AND F.FEWEST > 0) P GROUP BY P.ACCEPT_NO, P.WISH_CNT HAVING "
            "MIN(P.LEFT_CNT - P.POS) >= 0");
    // The winners of one marking are "T" (taking) until their nights are
    // taken, so the take needs no look at what is already held.
    const QString mark = QStringLiteral("UPDATE CF020DT SET %1 = 'T' WHERE LOT_CNT = :L").arg(c.flag) +
                         (byWishNumber ? QStringLiteral(" AND WISH_CNT = :K") : QString()) + QStringLiteral(" AND ") +
                         c.candidatesOf(QString()) + QStringLiteral(" AND ACCEPT_NO * 100 + WISH_CNT IN (") + winners +
                         u')';
    for (qint64 k = 1; k <= passes; ++k) {
        const LotteryParams params = byWishNumber ? LotteryParams{{QStringLiteral("K"), k}} : LotteryParams{};
        // Each marking wins at least the best-ordered wish that can be met,
        // so the loop ends when none is left.
        while (runSql(call, mark, lot, params) > 0) {
            takeLotteryNights(call, lot, t, QStringLiteral("D.%1 = 'T'").arg(c.flag) + pass, params, QuotaChanged);
            runSql(call, QStringLiteral("UPDATE CF020DT SET %1 = 'Y' WHERE LOT_CNT = :L AND %1 = 'T'").arg(c.flag),
                   lot);
        }
    }
}

void requireRanking(const db::ProcCall &call, qint64 lot)
{
    if (queryNumber(call, QStringLiteral("SELECT COUNT(*) AS N FROM CF020MS WHERE LOT_CNT = :L AND LOT_SEQ IS NULL"),
                    {{QStringLiteral("L"), QString::number(lot)}}) > 0)
        call.raise(QStringLiteral("순위가 발생되지 않은 신청이 있습니다. 점수산정과 순위발생을 먼저 실행하십시오."));
}

void confirmRun(db::ProcCall &call)
{
    const qint64 lot = roundNo(call);
    takeRunTurn(call, QStringLiteral("confirm"), lot);
    requireRanking(call, lot);
    // The village's flags hang on the wins: they are given back first.
    giveBack(call, lot, VillageQuota, QStringLiteral("RAO_YN"));
    giveBack(call, lot, HotelQuota, QStringLiteral("WIN_YN"));
    confirm(call, lot, {HotelQuota, QStringLiteral("WIN_YN"), {{QStringLiteral("WIN_YN"), QStringLiteral("N")}}}, true);
    setStatus(call, lot, QStringLiteral("05"));
}

void villageRun(db::ProcCall &call)
{
    const qint64 lot = roundNo(call);
    takeRunTurn(call, QStringLiteral("confirm"), lot);
    requireRanking(call, lot);
    giveBack(call, lot, VillageQuota, QStringLiteral("RAO_YN"));
    confirm(call, lot,
            {VillageQuota,
             QStringLiteral("RAO_YN"),
             {{QStringLiteral("WIN_YN"), QStringLiteral("Y")}, {QStringLiteral("RAO_ACCEPT_YN"), QStringLiteral("Y")}}},
            false);
}

// ---- transfer --------------------------------------------------------------

// The deposit of a won stay is asked within a week of the results.
constexpr int DepositDays = 7;

QString transferGuestType()
{
    return QStringLiteral("COALESCE(B.GUEST_TYPE, '201')");
}

// The won wishes (T, D, M, B) of the round :L.
QString transferWonWishes()
{
    return QStringLiteral(
        "FROM CF060TM T JOIN CF020DT D ON D.LOT_CNT = T.LOT_CNT AND D.ACCEPT_NO = T.ACCEPT_NO AND D.WISH_CNT = "
        "T.WISH_CNT JOIN CF020MS M ON M.LOT_CNT = D.LOT_CNT AND M.ACCEPT_NO = D.ACCEPT_NO LEFT JOIN BB010MS B ON "
        "B.MEMBER_NO = M.MEMBER_NO");
}

// Their nights' calendar rows (C).
QString transferCalendarNights()
{
    return QStringLiteral("JOIN CX011MS C ON C.UPJANG_CODE = D.UPJANG_CODE AND C.USE_DATE >= D.CHECKIN_DATE AND "
                          "C.USE_DATE < D.CHECKOUT_DATE");
}

// A night's rate (menu code :MENU).
QString transferNightRate()
{
    return hotelNightRateSql(QStringLiteral("D.UPJANG_CODE"), QStringLiteral(":MENU"), transferGuestType(),
                             QStringLiteral("D.ROOM_TYPE"), QStringLiteral("'1'"), QStringLiteral("C.USE_DATE"),
                             QStringLiteral("C.SEASON_CODE"));
}

// Every won wish of the round becomes a hotel reservation as the entry's save
// makes it: the member's guest type and rates, one row per night, the rooms
// taken from the inventory, a history version, and a deposit row of the
// first night's amount with its virtual account. The numbers come from the
// allocator as one block each. The round is then "04".
void transferRun(db::ProcCall &call)
{
    const qint64 lot = roundNo(call);
    if (!call.db().tryLockWork(QStringLiteral("transfer:") + QString::number(lot))) call.raise(Busy);
    holdOpenRound(call, lot, QStringLiteral("이미 예약으로 이관된 회차입니다."));
    const QString lotText = QString::number(lot);

    runSql(call, QStringLiteral("DELETE FROM CF060TM WHERE LOT_CNT = :L"), lot);
    runSql(call, QStringLiteral("DELETE FROM CF061TM WHERE LOT_CNT = :L"), lot);
    const int won = runSql(
        call,
        QStringLiteral("INSERT INTO CF060TM (LOT_CNT, ACCEPT_NO, WISH_CNT, SEQ) SELECT D.LOT_CNT, D.ACCEPT_NO, "
                       "D.WISH_CNT, ROW_NUMBER() OVER (ORDER BY M.LOT_SEQ, D.ACCEPT_NO, D.WISH_CNT) FROM CF020DT D "
                       "JOIN CF020MS M ON M.LOT_CNT = D.LOT_CNT AND M.ACCEPT_NO = D.ACCEPT_NO WHERE D.LOT_CNT = :L "
                       "AND D.WIN_YN = 'Y'"),
        lot);
    if (won == 0) call.raise(QStringLiteral("당첨 확정된 희망차수가 없습니다. 추첨 확정 처리를 먼저 실행하십시오."));
    // The work table is empty at rest, and so are its statistics: without
    // fresh ones the planner loops over the nights for every won wish.
    db::refreshStatistics(call.db(), {QStringLiteral("CF060TM")});

    // Each stay must have a calendar row and a rate for every night.
    const QString guestType = transferGuestType();
    const QString wonWishes = transferWonWishes();
    const QString calendarNights = transferCalendarNights();
    const QString ofRound = QStringLiteral(" WHERE T.LOT_CNT = :L");
    const QString rate = transferNightRate();
    const QList<std::pair<QString, QVariant>> menu = {{QStringLiteral("MENU"), roomMenuCode()}};
    // Names the first stay that lacks a calendar row or a rate for a night.
    const auto refuseGap = [&] {
        db::Query gap = call.query(
            QStringLiteral("SELECT D.ACCEPT_NO, D.WISH_CNT, D.CHECKIN_DATE, D.NIGHTS, COUNT(C.USE_DATE) AS DAYS, "
                           "COUNT(") +
            rate + QStringLiteral(") AS PRICED ") + wonWishes + QStringLiteral(" LEFT ") + calendarNights + ofRound +
            QStringLiteral(" GROUP BY D.ACCEPT_NO, D.WISH_CNT, D.CHECKIN_DATE, D.NIGHTS HAVING COUNT(C.USE_DATE) <> "
                           "D.NIGHTS OR COUNT(") +
            rate + QStringLiteral(") <> D.NIGHTS ORDER BY D.ACCEPT_NO"));
        gap.setParam(QStringLiteral("L"), lot);
        gap.setParam(QStringLiteral("MENU"), roomMenuCode());
        gap.open();
        if (!gap.eof())
            call.raise(QStringLiteral("접수번호 %1 의 %2희망 (%3, %4박) 에 호텔 달력 또는 객실요금이 없어 이관할 수 "
                                      "없습니다.")
                           .arg(gap.asString(QStringLiteral("ACCEPT_NO")), gap.asString(QStringLiteral("WISH_CNT")),
                                gap.asString(QStringLiteral("CHECKIN_DATE")), gap.asString(QStringLiteral("NIGHTS"))));
        gap.close();
    };

    // The rooms: per night and room type, the first inventory row (by view
    // and exclusive code, as the entry takes them) that has them all, taken
    // in one conditional statement.
    runSql(
        call,
        QStringLiteral(
            "INSERT INTO CF061TM (LOT_CNT, USE_DATE, UPJANG_CODE, ROOM_TYPE, DEMAND_CNT) SELECT CAST(:L AS INTEGER), "
            "C.USE_DATE, D.UPJANG_CODE, D.ROOM_TYPE, COUNT(*) FROM CF060TM T JOIN CF020DT D ON D.LOT_CNT = "
            "T.LOT_CNT AND D.ACCEPT_NO = T.ACCEPT_NO AND D.WISH_CNT = T.WISH_CNT JOIN CX011MS C ON C.UPJANG_CODE = "
            "D.UPJANG_CODE AND C.USE_DATE >= D.CHECKIN_DATE AND C.USE_DATE < D.CHECKOUT_DATE WHERE T.LOT_CNT = :L "
            "GROUP BY C.USE_DATE, D.UPJANG_CODE, D.ROOM_TYPE"),
        lot);
    // They are taken as every booking takes its rooms.
    bool taken = false;
    try {
        taken = takeInventoryDemand(
            call.db(),
            {QStringLiteral("CF061TM"), QStringLiteral("CF061TM.LOT_CNT = :L"), {{QStringLiteral("L"), lot}}});
    } catch (const Refusal &r) {
        call.raise(r.message);
    }
    if (!taken) call.raise(QStringLiteral("객실이 그 사이에 예약되어 이관하지 못했습니다. 다시 실행하십시오."));

    // Numbers: one block of reservation numbers and one of deposit keys. The
    // allocator's row stays locked by this transaction after the first
    // number, so nobody takes one inside the block.
    const auto block = [&](const QString &sequence, qint64 floor) {
        const qint64 first = server::nextNumber(call.db(), sequence, floor);
        if (won > 1 && server::nextNumber(call.db(), sequence, first + won - 2) != first + won - 1)
            call.raise(QStringLiteral("번호를 받지 못했습니다. 다시 실행하십시오."));
        return first;
    };
    // Past every number held, as the entry's own allocator takes them.
    const qint64 rsvFirst = block(QStringLiteral("RSV_NO"), server::highestReservationNo(call.db()));
    if (rsvFirst + won - 1 > 99999999) call.raise(QStringLiteral("예약번호가 모두 사용되었습니다."));
    const qint64 keyFirst =
        block(QStringLiteral("CB010MS"), queryNumber(call, QStringLiteral("SELECT COALESCE(MAX(KEY_SEQ), 0) AS N "
                                                                          "FROM CB010MS")));
    const QString number = QStringLiteral("CAST(:FIRST + SEQ - 1 AS VARCHAR(20))");
    // The key is cast: PostgreSQL would take it for the type of SEQ, and a
    // deposit key past 32 bits would stop the transfer.
    runSql(call,
           QStringLiteral("UPDATE CF060TM SET RSV_NO = '99' || SUBSTR('0000000' || %1, LENGTH(%1)), KEY_SEQ = "
                          "CAST(:KEY AS BIGINT) + SEQ - 1 WHERE LOT_CNT = :L")
               .arg(number),
           lot, {{QStringLiteral("FIRST"), rsvFirst}, {QStringLiteral("KEY"), keyFirst}});
    db::refreshStatistics(call.db(), {QStringLiteral("CF060TM")});

    // The nights, then the reservations from their nights.
    runSql(call, lotteryTransferNightsSql(), lot, menu);
    // The nights just written are most of what the next statements read.
    db::refreshStatistics(call.db(), {QStringLiteral("CA011DT")});
    // A stay is made only when every night has its calendar row and a rate;
    // one left out names the first such stay and the transfer stops.
    const int made = runSql(
        call,
        QStringLiteral(
            "INSERT INTO CA010MS (RSV_NO, STATUS_CODE, I_EMP_NO, I_DATE, I_IP, ACCEPT_NO, MEMBER_NO, USER_CODE, "
            "GUEST_TYPE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, "
            "ROOM_CNT, GUEST_NAME, GUEST_ID_NO, GUEST_TEL_NO, MOBILE_NO, VIP_YN, NATION_CODE, TAX_YN, ACCEPT_NAME, "
            "ACCEPT_TEL_NO, RSV_WAY, RSV_GUBUN, MARKET_SEGMENT, MARKET_SEGMENT_SE, RATE_TYPE, RSV_LIMIT, "
            "RATE_CHANGE_YN, REMARKS, AUTO_CANCEL_YN, MOM_OVER_YN, RAO_YN, USE_AMT, TOT_AMT, U_EMP_NO, U_DATE, U_IP) "
            "SELECT T.RSV_NO, 'R', :EMP, :NOW, :IP, NULL, M.MEMBER_NO, '1', ") +
            guestType +
            QStringLiteral(
                ", D.UPJANG_CODE, D.ROOM_TYPE, NULL, NULL, D.CHECKIN_DATE, D.NIGHTS, D.CHECKOUT_DATE, 1, "
                "SUBSTR(M.MEMBER_NAME, 1, 30), M.ID_NO, M.GUEST_TEL_NO, M.MOBILE_NO, 'N', NULL, 'N', M.ACCEPT_NAME, "
                "NULL, "
                "M.RSV_WAY, NULL, NULL, NULL, NULL, NULL, 'N', :REMARKS, 'N', F.MOM_OVER_YN, D.RAO_YN, F.USE_AMT, "
                "S.TOT_AMT, :EMP, :NOW, :IP FROM CF060TM T JOIN CF020DT D ON D.LOT_CNT = T.LOT_CNT AND "
                "D.ACCEPT_NO = T.ACCEPT_NO AND D.WISH_CNT = T.WISH_CNT JOIN CF020MS M ON M.LOT_CNT = D.LOT_CNT AND "
                "M.ACCEPT_NO = D.ACCEPT_NO LEFT JOIN BB010MS B ON B.MEMBER_NO = M.MEMBER_NO JOIN CA011DT F ON "
                "F.RSV_NO = T.RSV_NO AND F.USE_DATE = D.CHECKIN_DATE JOIN (SELECT RSV_NO, SUM(USE_AMT) AS TOT_AMT, "
                "COUNT(*) AS DAYS, COUNT(UNIT_AMT) AS PRICED FROM CA011DT WHERE RSV_NO IN (SELECT RSV_NO FROM CF060TM "
                "WHERE LOT_CNT = :L) GROUP BY RSV_NO) S ON S.RSV_NO = T.RSV_NO AND S.DAYS = D.NIGHTS AND S.PRICED = "
                "D.NIGHTS WHERE T.LOT_CNT = :L"),
        lot, {{QStringLiteral("REMARKS"), QStringLiteral("추첨 %1회차 당첨").arg(lot)}});
    if (made != won) {
        refuseGap();
        call.raise(QStringLiteral("예약을 만들지 못한 희망차수가 있어 이관할 수 없습니다."));
    }
    recordNewReservationsHistory(call.db(), QStringLiteral("SELECT RSV_NO FROM CF060TM WHERE LOT_CNT = :L"),
                                 {{QStringLiteral("L"), lot}});

    // The deposits: the first night's amount, due a week after the results,
    // into a virtual account of the reservation.
    db::Query pub = call.query(QStringLiteral("SELECT PUBLISH_DATE FROM CF010MS WHERE LOT_CNT = :L"));
    pub.setParam(QStringLiteral("L"), lot);
    pub.open();
    QDate due = QDate::fromString(pub.asString(QStringLiteral("PUBLISH_DATE")).trimmed(), QStringLiteral("yyyyMMdd"));
    pub.close();
    if (!due.isValid()) due = QDate::fromString(call.db().serverToday(), QStringLiteral("yyyyMMdd"));
    runSql(call,
           QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, IPGUM_NAME, RSV_AMT, IPGUM_YN, "
                          "USE_YN, EASY_YN, IPGUM_PHONE, ACCT_NO, I_EMP_NO, I_DATE, I_IP, U_EMP_NO, U_DATE, U_IP) "
                          "SELECT T.KEY_SEQ, T.RSV_NO, '115', :DUE, R.GUEST_NAME, R.USE_AMT, 'N', 'Y', 'N', "
                          "R.MOBILE_NO, '790' || T.RSV_NO || '001', :EMP, :NOW, :IP, :EMP, :NOW, :IP FROM CF060TM T "
                          "JOIN CA010MS R ON R.RSV_NO = T.RSV_NO WHERE T.LOT_CNT = :L"),
           lot, {{QStringLiteral("DUE"), due.addDays(DepositDays).toString(QStringLiteral("yyyyMMdd"))}});

    runSql(call,
           QStringLiteral("UPDATE CF020DT SET RSV_NO = T.RSV_NO, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP FROM "
                          "CF060TM T WHERE T.LOT_CNT = :L AND CF020DT.LOT_CNT = T.LOT_CNT AND CF020DT.ACCEPT_NO = "
                          "T.ACCEPT_NO AND CF020DT.WISH_CNT = T.WISH_CNT"),
           lot);
    runSql(call, QStringLiteral("DELETE FROM CF061TM WHERE LOT_CNT = :L"), lot);
    runSql(call, QStringLiteral("DELETE FROM CF060TM WHERE LOT_CNT = :L"), lot);
    setStatus(call, lot, LotteryTransferred);
}

QList<db::ProcParamDecl> runParams()
{
    return inParams({{QStringLiteral("ALOT_CNT"), 0}}) + auditInputs();
}

} // namespace

QString lotteryTransferNightsSql()
{
    const QString rate = transferNightRate();
    const QString amount =
        hotelNightAmountSql(rate, QStringLiteral("C.MOM_OVER_YN"), QStringLiteral("COALESCE(C.HALIN_RATE, 0)"));
    // The rooms' rows come last, by an outer join: they are written earlier in
    // the same transfer and have no statistics, and a plan that starts from
    // them with the calendar reads every won wish again for each night. Each
    // night has its row, counted from these same nights.
    return QStringLiteral("INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM3, SEASON_CODE, UNIT_AMT, HALIN_RATE, "
                          "USE_AMT, MOM_OVER_YN, TAKEN_VIEW, TAKEN_EXCLUSIVE, U_EMP_NO, U_DATE, U_IP) SELECT RSV_NO, "
                          "USE_DATE, ROOM_TYPE, SEASON_CODE, AMT, RATE, AMT, MOM, ROOM_VIEW, EXCLUSIVE_CODE, :EMP, "
                          ":NOW, :IP FROM (SELECT T.RSV_NO, C.USE_DATE, D.ROOM_TYPE, C.SEASON_CODE, ") +
           amount +
           QStringLiteral(" AS AMT, CASE WHEN C.MOM_OVER_YN = 'Y' THEN COALESCE(C.HALIN_RATE, 0) ELSE 0 END AS "
                          "RATE, CASE WHEN C.MOM_OVER_YN = 'Y' THEN 'Y' ELSE 'N' END AS MOM, K.ROOM_VIEW, "
                          "K.EXCLUSIVE_CODE ") +
           transferWonWishes() + u' ' + transferCalendarNights() +
           QStringLiteral(" LEFT JOIN CF061TM K ON K.LOT_CNT = T.LOT_CNT AND K.USE_DATE = C.USE_DATE AND "
                          "K.UPJANG_CODE = D.UPJANG_CODE AND K.ROOM_TYPE = D.ROOM_TYPE WHERE T.LOT_CNT = :L) N");
}

void registerLottery()
{
    // Dates and zip codes may come with their masks' dashes, which are not
    // stored, and personal columns hold the longer enciphered form: those
    // inputs keep the lengths a desk types.
    const QList<db::ProcParamDecl> round =
        inOutputs({QStringLiteral("ALOT_CNT")}) + inputs({QStringLiteral("ALOT_CNT_NAME")}) +
        inParams({{QStringLiteral("AACCEPT_DATE_FROM"), 10},
                  {QStringLiteral("AACCEPT_DATE_TO"), 10},
                  {QStringLiteral("ACHECK_DATE_FROM"), 10},
                  {QStringLiteral("ACHECK_DATE_TO"), 10}}) +
        inputs({QStringLiteral("ALIMIT_NIGHTS"), QStringLiteral("AWISH_CNT")}) +
        inParams({{QStringLiteral("APUBLISH_DATE"), 10}}) +
        inputs({QStringLiteral("ASAME_CODE1"), QStringLiteral("ASAME_CODE2"), QStringLiteral("ASAME_CODE3")}) +
        auditInputs() + editStatusInput();
    db::procedures::add({QStringLiteral("PR_CFI010_01"), round, &roundSave, {QStringLiteral("CF010MS")}});

    const QList<db::ProcParamDecl> criterion =
        inputs({QStringLiteral("ALOT_CNT")}) + inOutputs({QStringLiteral("AKEY_SEQ")}) +
        inputs({QStringLiteral("ALOT_CODE"), QStringLiteral("ALOT_RANK"), QStringLiteral("ALOT_SCORE"),
                QStringLiteral("APRI_LOT_CNT")}) +
        inParams({{QStringLiteral("ALOT_BGN_DATE"), 10}, {QStringLiteral("ALOT_END_DATE"), 10}}) +
        inputs({QStringLiteral("AREMARKS")}) + auditInputs() + editStatusInput();
    db::procedures::add({QStringLiteral("PR_CFI010_02"), criterion, &criterionSave, {QStringLiteral("CF010DT")}});
    // AUSE_YN only says whether the code is ticked.
    db::procedures::add({QStringLiteral("PR_CFI010_03"),
                         inputs({QStringLiteral("ALOT_CNT"), QStringLiteral("AKEY_SEQ")}) +
                             inParams({{QStringLiteral("AUSE_YN"), 1}}) +
                             inputs({QStringLiteral("ALOT_CODE"), QStringLiteral("ALOT_RANK"),
                                     QStringLiteral("ALOT_SCORE"), QStringLiteral("AREMARKS")}) +
                             auditInputs() + editStatusInput(),
                         &criterionPick,
                         {QStringLiteral("CF010DT")}});

    const QList<db::ProcParamDecl> application =
        inputs({QStringLiteral("ALOT_CNT")}) + inOutputs({QStringLiteral("AACCEPT_NO")}) +
        inputs({QStringLiteral("AMEMBER_NO"), QStringLiteral("AMEMBER_NAME")}) +
        inParams({{QStringLiteral("AID_NO"), 20},
                  {QStringLiteral("AGUEST_TEL_NO"), 20},
                  {QStringLiteral("AMOBILE_NO"), 20}}) +
        inputs({QStringLiteral("AFAX_NO")}) + inParams({{QStringLiteral("AE_MAIL"), 30}}) +
        inputs({QStringLiteral("AE_MAIL_YN")}) +
        inParams(
            {{QStringLiteral("AZIP_CODE"), 7}, {QStringLiteral("AADDRESS1"), 200}, {QStringLiteral("AADDRESS2"), 60}}) +
        inputs({QStringLiteral("ARSV_WAY")}) + inParams({{QStringLiteral("AACCEPT_DATE"), 10}}) +
        inputs({QStringLiteral("AACCEPT_NAME"), QStringLiteral("AREMARKS"), QStringLiteral("AMEMBER_INFO")}) +
        auditInputs() + editStatusInput();
    db::procedures::add(
        {QStringLiteral("PR_CFI020_01"), application, &lotteryApplicationSave, {QStringLiteral("CF020MS")}});
    // A wish's departure is worked out from its arrival and nights.
    db::procedures::add({QStringLiteral("PR_CFI020_02"),
                         inputs({QStringLiteral("ALOT_CNT"), QStringLiteral("AACCEPT_NO"), QStringLiteral("AWISH_CNT"),
                                 QStringLiteral("AUPJANG_CODE"), QStringLiteral("AROOM_TYPE")}) +
                             inParams({{QStringLiteral("ACHECKIN_DATE"), 10}}) + inputs({QStringLiteral("ANIGHTS")}) +
                             inParams({{QStringLiteral("ACHECKOUT_DATE"), 10}}) +
                             inputs({QStringLiteral("ACOMMODITY_TYPE"), QStringLiteral("ARAO_ACCEPT_YN"),
                                     QStringLiteral("AREMODEL_YN")}) +
                             auditInputs() + editStatusInput(),
                         &wishSave,
                         {QStringLiteral("CF020DT")}});

    // A quota row's keys name the row changed.
    db::procedures::add(
        {QStringLiteral("PR_CFI040_01"),
         inputs({QStringLiteral("AROOM_TYPE"), QStringLiteral("ACOMMODITY_TYPE"), QStringLiteral("AUSE_DATE"),
                 QStringLiteral("AUSE_CNT"), QStringLiteral("AUPJANG_CODE")}) +
             auditInputs() + editStatusInput(),
         [](db::ProcCall &call) { quotaSave(call, HotelQuota); },
         {HotelQuota.table}});
    db::procedures::add({QStringLiteral("PR_CFI041_01"),
                         inputs({QStringLiteral("AROOM_TYPE"), QStringLiteral("AUSE_DATE"), QStringLiteral("AUSE_CNT"),
                                 QStringLiteral("AUPJANG_CODE")}) +
                             auditInputs() + editStatusInput(),
                         [](db::ProcCall &call) { quotaSave(call, VillageQuota); },
                         {VillageQuota.table}});
    db::procedures::add(
        {QStringLiteral("PR_CFI040_02"), runParams(), [](db::ProcCall &call) { quotaGenerate(call, HotelQuota); }});
    db::procedures::add(
        {QStringLiteral("PR_CFI041_02"), runParams(), [](db::ProcCall &call) { quotaGenerate(call, VillageQuota); }});

    db::procedures::add({QStringLiteral("PR_CFI030_01"), runParams(), &scoreRun});
    db::procedures::add({QStringLiteral("PR_CFI030_02"), runParams(), &rankRun});
    db::procedures::add({QStringLiteral("PR_CFI050_03"), runParams(), &confirmRun});
    db::procedures::add({QStringLiteral("PR_CFI050_05"), runParams(), &villageRun});
    db::procedures::add({QStringLiteral("PR_CFI060_01"), runParams(), &transferRun});
}

} // namespace server::procedures
