// The member room lottery's procedures: rounds and criteria, applications
// and wishes, and the nightly quotas (the runs are in LotteryRuns.cpp, the
// transfer in LotteryTransfer.cpp). A round in status "04" refuses every
// change. The rules are written down in docs/lottery-runs.md.
#include "platform/db/StoredProc.h"
#include "server/Memberships.h"
#include "server/Numbers.h"
#include "server/procedures/LotteryQuotas.h"
#include "server/procedures/LotteryRound.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

#include <QDate>

namespace server::procedures
{
namespace
{

// Refusal text that the application and wish saves hand to holdOpenLotteryRound, so a round
// already moved to reservations is refused with this message instead of the default one.
const QString TransferredIntake = QStringLiteral("예약으로 이관된 회차입니다. 입력/변경/삭제가 불가능합니다...");

// Normalises a screen flag: only "Y" after trimming stays "Y"; lowercase, blank or any other text
// is stored as "N".
QString lotteryYn(const QString &s)
{
    return s.trimmed() == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N");
}

// A whole number typed on a screen; empty is 0, anything else is refused.
int number(const db::ProcCall &call, const QString &param, const QString &what)
{
    // Parsed as a double, so "12" and "12.0" both give 12, while "1.5" (a fraction), "-1" and
    // 1000000 fail the checks below and raise with the field's name; once accepted, the int cast
    // loses nothing.
    const QString text = call.in(param).trimmed();
    if (text.isEmpty()) return 0;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || value != qint64(value) || value < 0 || value > 999999)
        call.raise(what + QStringLiteral("을(를) 정확히 입력하십시오."));
    return int(value);
}

// ---- rounds and criteria -------------------------------------------------

// A date or zip field as a screen sends it: its mask's dashes are not data.
QString digitsIn(const db::ProcCall &call, const QString &param)
{
    // Only dashes are removed, so a masked yyyy-mm-dd becomes yyyymmdd; any other separator stays
    // and later fails isDate8.
    return call.in(param).trimmed().remove(u'-');
}

void checkDate(const db::ProcCall &call, const QString &param, const QString &what, bool required)
{
    const QString d = digitsIn(call, param);
    // A blank optional field passes; a required field, or any non-blank text, must be an
    // eight-digit date once its dashes are gone.
    if ((required || !d.isEmpty()) && !isDate8(d)) call.raise(what + QStringLiteral("을(를) 정확히 입력하십시오."));
}

// AEDITSTATUS picks the action. "3" deletes the round, "2" inserts a new one and "1" updates it;
// any other value is refused after validation. The round number goes back through ALOT_CNT.
void roundSave(db::ProcCall &call)
{
    const QString status = call.in(QStringLiteral("AEDITSTATUS"));
    const QString now = call.db().serverNow();
    // A blank or non-numeric ALOT_CNT reads as 0; for an insert it is replaced by a newly
    // allocated number further down.
    qint64 lot = call.in(QStringLiteral("ALOT_CNT")).trimmed().toLongLong();
    if (status == QLatin1String("3")) {
        holdOpenLotteryRound(call, lot);
        // A round that already has applications in CF020MS cannot be deleted; its criteria rows in
        // CF010DT are removed before the round row itself.
        if (queryNumber(call, QStringLiteral("SELECT COUNT(*) AS N FROM CF020MS WHERE LOT_CNT = :L"),
                        {{QStringLiteral("L"), QString::number(lot)}}) > 0)
            call.raise(QStringLiteral("접수된 신청이 있는 회차는 삭제할 수 없습니다."));
        runLotterySql(call, QStringLiteral("DELETE FROM CF010DT WHERE LOT_CNT = :L"), lot);
        runLotterySql(call, QStringLiteral("DELETE FROM CF010MS WHERE LOT_CNT = :L"), lot);
        // Cleared so the screen no longer holds the deleted round's number.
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
    // Plain string comparison is enough because the checks above made all four values eight-digit
    // yyyymmdd strings; a range that ends before it starts is refused.
    if (digitsIn(call, QStringLiteral("AACCEPT_DATE_TO")) < digitsIn(call, QStringLiteral("AACCEPT_DATE_FROM")) ||
        digitsIn(call, QStringLiteral("ACHECK_DATE_TO")) < digitsIn(call, QStringLiteral("ACHECK_DATE_FROM")))
        call.raise(QStringLiteral("일자 기간을 정확히 입력하십시오."));
    // Blank counts become 0, so a round can be saved with no night limit or wish count; wishSave
    // then refuses every wish filed against it.
    const int nights = number(call, QStringLiteral("ALIMIT_NIGHTS"), QStringLiteral("연박제한일수"));
    const int wishes = number(call, QStringLiteral("AWISH_CNT"), QStringLiteral("희망차수"));

    QString sql;
    if (status == QLatin1String("2")) {
        // A new round takes its number from the CF010MS allocator, which is given the table's
        // current highest LOT_CNT (0 when the table is empty), and it starts in status "01".
        lot =
            server::nextNumber(call.db(), QStringLiteral("CF010MS"),
                               queryNumber(call, QStringLiteral("SELECT COALESCE(MAX(LOT_CNT), 0) AS N FROM CF010MS")));
        sql = QStringLiteral(
            "INSERT INTO CF010MS (LOT_CNT, LOT_CNT_NAME, STATUS_CODE, ACCEPT_DATE_FROM, ACCEPT_DATE_TO, "
            "CHECK_DATE_FROM, CHECK_DATE_TO, LIMIT_NIGHTS, WISH_CNT, PUBLISH_DATE, SAME_CODE1, SAME_CODE2, SAME_CODE3, "
            "I_EMP_NO, I_DATE, I_IP, U_EMP_NO, U_DATE, U_IP) VALUES (:L, :NAME, '01', :AF, :AT, :CF, :CT, :NIGHTS, "
            ":WISHES, :PUB, :S1, :S2, :S3, :EMP, :NOW, :IP, :EMP, :NOW, :IP)");
    } else if (status == QLatin1String("1")) {
        // An update, like a delete, first goes through holdOpenLotteryRound; an insert has no
        // existing round to hold.
        holdOpenLotteryRound(call, lot);
        sql = QStringLiteral("UPDATE CF010MS SET LOT_CNT_NAME = :NAME, ACCEPT_DATE_FROM = :AF, ACCEPT_DATE_TO = :AT, "
                             "CHECK_DATE_FROM = :CF, CHECK_DATE_TO = :CT, LIMIT_NIGHTS = :NIGHTS, WISH_CNT = :WISHES, "
                             "PUBLISH_DATE = :PUB, SAME_CODE1 = :S1, SAME_CODE2 = :S2, SAME_CODE3 = :S3, U_EMP_NO = "
                             ":EMP, U_DATE = :NOW, U_IP = :IP WHERE LOT_CNT = :L");
    } else {
        call.raise(QStringLiteral("편집상태를 확인하십시오."));
    }
    // The INSERT and the UPDATE bind the same names, so one value list serves both; dates are
    // written without their dashes and the name is trimmed.
    runLotterySql(call, sql, lot,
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
    // Returned so the screen learns a newly allocated number; for an update it echoes the number
    // that was sent.
    call.out(QStringLiteral("ALOT_CNT"), QString::number(lot));
}

// One criterion of a round, from the round screen's grid or the code popup.
struct Criterion {
    // LOT_CNT of the round the criterion belongs to.
    qint64 lot = 0;
    // KEY_SEQ within the round; 0 marks a criterion that has not been stored yet, which
    // writeCriterion inserts whatever edit status was sent.
    qint64 key = 0;
    QString code, priLot, bgn, end, remarks;
    int rank = 0, score = 0;
};

// Status "3" deletes by key with no validation. Otherwise it needs a code, a positive rank and an
// ordered eight-digit date range, and neither the rank nor the code may repeat on another
// criterion of the same round.
void writeCriterion(db::ProcCall &call, const QString &status, Criterion c)
{
    const QString lot = QString::number(c.lot);
    if (status == QLatin1String("3")) {
        runLotterySql(call, QStringLiteral("DELETE FROM CF010DT WHERE LOT_CNT = :L AND KEY_SEQ = :K"), c.lot,
                      {{QStringLiteral("K"), c.key}});
        return;
    }
    if (c.code.isEmpty()) call.raise(QStringLiteral("기준코드을(를) 정확히 입력하십시오."));
    if (c.rank <= 0) call.raise(QStringLiteral("순위을(를) 정확히 입력하십시오."));
    if (!isDate8(c.bgn)) call.raise(QStringLiteral("적용시작일을(를) 정확히 입력하십시오."));
    if (!isDate8(c.end)) call.raise(QStringLiteral("적용종료일을(를) 정확히 입력하십시오."));
    if (c.end < c.bgn) call.raise(QStringLiteral("일자 기간을 정확히 입력하십시오."));
    const QString key = QString::number(c.key);
    // The row's own key is excluded from the count. Example: with rank 1 held by key 4, saving key
    // 7 at rank 1 counts one row and is refused, while saving key 4 at rank 1 counts none.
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
    // Bound values shared by the INSERT and the UPDATE; K must stay first because the insert
    // branch overwrites the first entry with the new key.
    const QList<std::pair<QString, QVariant>> values = {{QStringLiteral("K"), c.key},
                                                        {QStringLiteral("C"), c.code},
                                                        {QStringLiteral("R"), c.rank},
                                                        {QStringLiteral("SC"), c.score},
                                                        {QStringLiteral("P"), textOrNull(c.priLot)},
                                                        {QStringLiteral("B"), c.bgn},
                                                        {QStringLiteral("E"), c.end},
                                                        {QStringLiteral("RM"), textOrNull(c.remarks)}};
    // An update request for a row with no key also becomes an insert. Keys are allocated per round
    // under the allocator name "CF010DT:" plus the round number, starting from the round's highest
    // KEY_SEQ.
    if (status == QLatin1String("2") || c.key == 0) {
        c.key = server::nextNumber(call.db(), QStringLiteral("CF010DT:") + lot,
                                   queryNumber(call,
                                               QStringLiteral("SELECT COALESCE(MAX(KEY_SEQ), 0) AS N FROM CF010DT "
                                                              "WHERE LOT_CNT = :L"),
                                               {{QStringLiteral("L"), lot}}));
        QList<std::pair<QString, QVariant>> withKey = values;
        withKey[0].second = c.key;
        runLotterySql(
            call,
            QStringLiteral("INSERT INTO CF010DT (LOT_CNT, KEY_SEQ, LOT_CODE, LOT_RANK, LOT_SCORE, PRI_LOT_CNT, "
                           "LOT_BGN_DATE, LOT_END_DATE, REMARKS, U_EMP_NO, U_DATE, U_IP) VALUES (:L, :K, :C, :R, "
                           ":SC, :P, :B, :E, :RM, :EMP, :NOW, :IP)"),
            c.lot, withKey);
    } else {
        // Exactly one row must change; zero means the criterion was removed since the screen read
        // it, so the user is told to query again.
        if (runLotterySql(
                call,
                QStringLiteral("UPDATE CF010DT SET LOT_CODE = :C, LOT_RANK = :R, LOT_SCORE = :SC, PRI_LOT_CNT = :P, "
                               "LOT_BGN_DATE = :B, LOT_END_DATE = :E, REMARKS = :RM, U_EMP_NO = :EMP, U_DATE = "
                               ":NOW, U_IP = :IP WHERE LOT_CNT = :L AND KEY_SEQ = :K"),
                c.lot, values) != 1)
            call.raise(QStringLiteral("변경할 추첨 기준이 없습니다. 다시 조회하십시오."));
    }
    // The key goes back to the screen so the next save of the same row updates it rather than
    // inserting again.
    call.out(QStringLiteral("AKEY_SEQ"), QString::number(c.key));
}

// Saves one criterion from the round screen's grid: rank and score must be whole numbers, dates
// may carry dashes, and AEDITSTATUS decides between insert, update and delete.
void criterionSave(db::ProcCall &call)
{
    Criterion c;
    c.lot = lotteryRoundNo(call);
    holdOpenLotteryRound(call, c.lot);
    c.key = call.in(QStringLiteral("AKEY_SEQ")).trimmed().toLongLong();
    c.code = call.in(QStringLiteral("ALOT_CODE")).trimmed();
    c.rank = number(call, QStringLiteral("ALOT_RANK"), QStringLiteral("순위"));
    c.score = number(call, QStringLiteral("ALOT_SCORE"), QStringLiteral("점수"));
    c.priLot = call.in(QStringLiteral("APRI_LOT_CNT")).trimmed();
    // Kept as the round's number is written, so the scoring finds the round.
    bool numeric = false;
    // Example: "007" becomes "7"; text that is not a number, or a value of 0 or less, is stored as
    // typed.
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
    c.lot = lotteryRoundNo(call);
    holdOpenLotteryRound(call, c.lot);
    c.key = call.in(QStringLiteral("AKEY_SEQ")).trimmed().toLongLong();
    c.code = call.in(QStringLiteral("ALOT_CODE")).trimmed();
    // Only a trimmed "Y" counts as ticked.
    const bool used = lotteryYn(call.in(QStringLiteral("AUSE_YN"))) == QLatin1String("Y");
    if (!used) {
        // An unticked code with no key was never stored, so there is nothing to delete.
        if (c.key > 0) writeCriterion(call, QStringLiteral("3"), c);
        return;
    }
    c.rank = number(call, QStringLiteral("ALOT_RANK"), QStringLiteral("순위"));
    c.score = number(call, QStringLiteral("ALOT_SCORE"), QStringLiteral("점수"));
    c.remarks = call.in(QStringLiteral("AREMARKS")).trimmed();
    // A stored criterion keeps its own PRI_LOT_CNT and date range. A new one gets no prior round
    // and spans the round's CHECK_DATE_FROM..CHECK_DATE_TO.
    db::Query q = call.query(c.key > 0 ? QStringLiteral("SELECT PRI_LOT_CNT AS P, LOT_BGN_DATE AS B, LOT_END_DATE AS E "
                                                        "FROM CF010DT WHERE LOT_CNT = :L AND KEY_SEQ = :K")
                                       : QStringLiteral("SELECT NULL AS P, CHECK_DATE_FROM AS B, CHECK_DATE_TO AS E "
                                                        "FROM CF010MS WHERE LOT_CNT = :L"));
    q.setParam(QStringLiteral("L"), c.lot);
    if (c.key > 0) q.setParam(QStringLiteral("K"), c.key);
    q.open();
    // If no row is found the dates stay empty and writeCriterion refuses on the start date.
    if (!q.eof()) {
        c.priLot = q.asString(QStringLiteral("P")).trimmed();
        c.bgn = q.asString(QStringLiteral("B")).trimmed();
        c.end = q.asString(QStringLiteral("E")).trimmed();
    }
    q.close();
    // The edit status comes from whether a key exists, not from the AEDITSTATUS input.
    writeCriterion(call, c.key > 0 ? QStringLiteral("1") : QStringLiteral("2"), c);
}

// ---- applications and wishes ---------------------------------------------

void lotteryApplicationSave(db::ProcCall &call)
{
    const qint64 lot = lotteryRoundNo(call);
    // Applications are refused once the round has been moved to reservations, with
    // TransferredIntake as the message.
    holdOpenLotteryRound(call, lot, TransferredIntake);
    const QString status = call.in(QStringLiteral("AEDITSTATUS"));
    qint64 acceptNo = call.in(QStringLiteral("AACCEPT_NO")).trimmed().toLongLong();
    const QString lotText = QString::number(lot);
    // Status "3" deletes the application with everything under it and clears AACCEPT_NO on the
    // screen.
    if (status == QLatin1String("3")) {
        // What its wishes hold goes back to the quotas with them.
        for (const LotteryQuota *t : {&HotelQuota, &VillageQuota})
            giveBackLotteryNights(call, lot, *t, QStringLiteral("ACCEPT_NO = :A"), {{QStringLiteral("A"), acceptNo}},
                                  LotteryQuotaChanged);
        // Child rows go first: the wishes in CF020DT and the CF030MS rows, then the application
        // itself in CF020MS.
        for (const char *table : {"CF020DT", "CF030MS", "CF020MS"})
            runLotterySql(
                call, QStringLiteral("DELETE FROM %1 WHERE LOT_CNT = :L AND ACCEPT_NO = :A").arg(QLatin1String(table)),
                lot, {{QStringLiteral("A"), acceptNo}});
        call.out(QStringLiteral("AACCEPT_NO"), QString());
        return;
    }
    // Member number, telephone, applicant name and a valid application date are required for both
    // an insert and an update.
    const QString memberNo = call.in(QStringLiteral("AMEMBER_NO")).trimmed();
    if (memberNo.isEmpty()) call.raise(QStringLiteral("회원번호을(를) 정확히 입력하십시오."));
    if (call.in(QStringLiteral("AGUEST_TEL_NO")).trimmed().isEmpty())
        call.raise(QStringLiteral("전화번호을(를) 정확히 입력하십시오."));
    if (call.in(QStringLiteral("AACCEPT_NAME")).trimmed().isEmpty())
        call.raise(QStringLiteral("신청자을(를) 정확히 입력하십시오."));
    checkDate(call, QStringLiteral("AACCEPT_DATE"), QStringLiteral("신청일자"), true);

    // This column list drives both statements. Each column is bound from the parameter named "A"
    // plus the column name, in this order, with MEMBER_NO first.
    const QString columns = QStringLiteral("MEMBER_NO, MEMBER_NAME, ID_NO, GUEST_TEL_NO, MOBILE_NO, FAX_NO, E_MAIL, "
                                           "E_MAIL_YN, ZIP_CODE, ADDRESS1, ADDRESS2, RSV_WAY, ACCEPT_DATE, "
                                           "ACCEPT_NAME, REMARKS, MEMBER_INFO");
    QList<std::pair<QString, QVariant>> values;
    for (const QString &c : columns.split(QStringLiteral(", "))) {
        const QString param = QStringLiteral("A") + c;
        // E_MAIL_YN is reduced to "Y" or "N"; ACCEPT_DATE and ZIP_CODE lose their mask dashes.
        if (c == QLatin1String("E_MAIL_YN"))
            values.push_back({c, lotteryYn(call.in(param))});
        else if (c == QLatin1String("ACCEPT_DATE") || c == QLatin1String("ZIP_CODE"))
            values.push_back({c, textOrNull(digitsIn(call, param))});
        else
            values.push_back({c, textOrNull(call.in(param).trimmed())});
    }
    // Slot for ACCEPT_NO, appended last so values.back() can be filled once the number is known.
    values.push_back({QStringLiteral("A"), 0});
    // Personal columns are enciphered as they are written.
    const auto placeholder = [](const QString &c) {
        static const QStringList personal = {QStringLiteral("ID_NO"),     QStringLiteral("GUEST_TEL_NO"),
                                             QStringLiteral("MOBILE_NO"), QStringLiteral("E_MAIL"),
                                             QStringLiteral("ADDRESS1"),  QStringLiteral("ADDRESS2")};
        // Example: ID_NO becomes FN_ENCIPHER_PERSONAL(:ID_NO) while MEMBER_NAME stays
        // :MEMBER_NAME; either way the bound value is the trimmed input.
        return personal.contains(c) ? QStringLiteral("FN_ENCIPHER_PERSONAL(:%1)").arg(c) : u':' + c;
    };
    if (status == QLatin1String("2")) {
        // All members under one main member together file at most as many
        // applications as the membership has accounts; the round's row is
        // held, so two workstations cannot both file the last one.
        db::Query limit = call.query(
            QStringLiteral("SELECT (SELECT COUNT(*) FROM CF020MS C1 JOIN BB010MS B2 ON B2.MEMBER_NO = C1.MEMBER_NO "
                           "WHERE C1.LOT_CNT = :L AND B2.MAIN_MEMBER_NO = B1.MAIN_MEMBER_NO) AS FILED, A1.ACCOUNT_CODE "
                           "FROM BB010MS B1 LEFT JOIN AA010MS A1 ON ") +
            server::membershipMatch(QStringLiteral("A1.MEMBER_NO"), QStringLiteral("B1.MAIN_MEMBER_NO")) +
            QStringLiteral(" WHERE B1.MEMBER_NO = :M"));
        limit.setParam(QStringLiteral("L"), lot);
        limit.setParam(QStringLiteral("M"), memberNo);
        limit.open();
        // The member number has no BB010MS row.
        if (limit.eof()) call.raise(QStringLiteral("회원번호을(를) 정확히 입력하십시오."));
        // FILED counts this round's applications by every member sharing the applicant's
        // MAIN_MEMBER_NO. The allowance is ACCOUNT_CODE from the AA010MS row matched to that main
        // member.
        const qint64 filed = limit.asInt(QStringLiteral("FILED"));
        // With no matching AA010MS row (the join is LEFT), or a code that is not numeric, the
        // allowance reads as 0 and the applicant is refused.
        const qint64 accounts = limit.asString(QStringLiteral("ACCOUNT_CODE")).trimmed().toLongLong();
        limit.close();
        // Example: an allowance of 2 with 2 applications already filed refuses a third, while 1
        // filed lets the application go ahead.
        if (filed >= accounts) call.raise(QStringLiteral("접수 회수 초과...\r추첨 접수를 할 수 없습니다."));
        // Accept numbers are allocated per round under "CF020MS:" plus the round number, starting
        // from the round's highest ACCEPT_NO.
        acceptNo = server::nextNumber(call.db(), QStringLiteral("CF020MS:") + lotText,
                                      queryNumber(call,
                                                  QStringLiteral("SELECT COALESCE(MAX(ACCEPT_NO), 0) AS N FROM "
                                                                 "CF020MS WHERE LOT_CNT = :L"),
                                                  {{QStringLiteral("L"), lotText}}));
        values.back().second = acceptNo;
        QStringList holders;
        for (const QString &c : columns.split(QStringLiteral(", ")))
            holders << placeholder(c);
        // Placeholders are built from the same column list as the values, so both stay in step.
        runLotterySql(call,
                      QStringLiteral("INSERT INTO CF020MS (LOT_CNT, ACCEPT_NO, ") + columns +
                          QStringLiteral(", I_EMP_NO, I_DATE, I_IP, U_EMP_NO, U_DATE, U_IP) VALUES (:L, :A, ") +
                          holders.join(QStringLiteral(", ")) + QStringLiteral(", :EMP, :NOW, :IP, :EMP, :NOW, :IP)"),
                      lot, values);
    } else if (status == QLatin1String("1")) {
        values.back().second = acceptNo;
        // The SET list uses the same columns and the same encipherment wrapping but skips
        // MEMBER_NO. Removing the first entry of values keeps the bound list in step, since
        // MEMBER_NO comes first in columns.
        QStringList sets;
        for (const QString &c : columns.split(QStringLiteral(", ")))
            if (c != QLatin1String("MEMBER_NO")) sets << c + QStringLiteral(" = ") + placeholder(c);
        values.removeFirst(); // the member of an application does not change
        // Refused unless exactly one application row matched the round and accept number.
        if (runLotterySql(call,
                          QStringLiteral("UPDATE CF020MS SET ") + sets.join(QStringLiteral(", ")) +
                              QStringLiteral(", U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP WHERE LOT_CNT = :L AND "
                                             "ACCEPT_NO = :A"),
                          lot, values) != 1)
            call.raise(QStringLiteral("변경할 신청이 없습니다. 다시 조회하십시오."));
    } else {
        call.raise(QStringLiteral("편집상태를 확인하십시오."));
    }
    // After an insert this is the new accept number; after an update, the number that was sent.
    call.out(QStringLiteral("AACCEPT_NO"), QString::number(acceptNo));
}

// Saves or deletes one wish of an application, keyed by round, accept number and wish number. A
// save is checked against the round's stay period, night limit and wish count, and against the
// application's other wishes.
void wishSave(db::ProcCall &call)
{
    const qint64 lot = lotteryRoundNo(call);
    holdOpenLotteryRound(call, lot, TransferredIntake);
    const QString status = call.in(QStringLiteral("AEDITSTATUS"));
    const qint64 acceptNo = call.in(QStringLiteral("AACCEPT_NO")).trimmed().toLongLong();
    // Parsed with number(), so a blank wish number is 0; a save then refuses it, and a delete
    // matches no row.
    const int wish = number(call, QStringLiteral("AWISH_CNT"), QStringLiteral("희망차수"));
    const QList<std::pair<QString, QVariant>> key = {{QStringLiteral("A"), acceptNo}, {QStringLiteral("W"), wish}};
    // A deleted wish first hands its nights back to both quotas, and then its CF020DT row is
    // removed.
    if (status == QLatin1String("3")) {
        for (const LotteryQuota *t : {&HotelQuota, &VillageQuota})
            giveBackLotteryNights(call, lot, *t, QStringLiteral("ACCEPT_NO = :A AND WISH_CNT = :W"), key,
                                  LotteryQuotaChanged);
        runLotterySql(call,
                      QStringLiteral("DELETE FROM CF020DT WHERE LOT_CNT = :L AND ACCEPT_NO = :A AND WISH_CNT = :W"),
                      lot, key);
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
    // FOUND confirms the application exists in this round before a wish is attached to it.
    const bool found = round.asInt(QStringLiteral("FOUND")) > 0;
    round.close();
    if (!found) call.raise(QStringLiteral("신청 자료가 없습니다. 신청을 먼저 저장하십시오."));
    // Example: with WISH_CNT 3, wishes 1 to 3 are accepted and 4 is refused; with WISH_CNT 0 every
    // wish is refused.
    if (wish < 1 || wish > maxWishes)
        call.raise(QStringLiteral("최대 희망차수(%1)를 초과할 수 없습니다.").arg(maxWishes));
    const QString upjang = call.in(QStringLiteral("AUPJANG_CODE")).trimmed();
    const QString roomType = call.in(QStringLiteral("AROOM_TYPE")).trimmed();
    const QString checkin = digitsIn(call, QStringLiteral("ACHECKIN_DATE"));
    const int nights = number(call, QStringLiteral("ANIGHTS"), QStringLiteral("박수"));
    if (upjang.isEmpty()) call.raise(QStringLiteral("호텔구분을(를) 정확히 입력하십시오."));
    if (roomType.isEmpty()) call.raise(QStringLiteral("객실유형을(를) 정확히 입력하십시오."));
    if (!isDate8(checkin)) call.raise(QStringLiteral("입실일자을(를) 정확히 입력하십시오."));
    // yyyymmdd strings compare as dates here; the arrival must fall inside
    // CHECK_DATE_FROM..CHECK_DATE_TO.
    if (checkin < from || checkin > to) call.raise(QStringLiteral("입실일자는 투숙기간내에 있어야 합니다."));
    // The upper limit is checked first, so 0 nights passes here and is refused on the next line.
    if (nights > limitNights) call.raise(QStringLiteral("최대 박수를 초과 할 수 없습니다."));
    if (nights < 1) call.raise(QStringLiteral("박수을(를) 정확히 입력하십시오."));
    // The departure is always computed from arrival and nights, whatever ACHECKOUT_DATE the screen
    // sent. Example: arriving on the 30th of a 31-day month for 3 nights leaves on the 2nd of the
    // next month.
    const QString checkout =
        QDate::fromString(checkin, QStringLiteral("yyyyMMdd")).addDays(nights).toString(QStringLiteral("yyyyMMdd"));
    const QString dayAfterStay =
        QDate::fromString(to, QStringLiteral("yyyyMMdd")).addDays(1).toString(QStringLiteral("yyyyMMdd"));
    // Departure may fall on the day after the period ends, because that day is not a night stayed.
    // Example: with the period ending on the 10th, arriving on the 9th for 2 nights (leaving the
    // 11th) passes, while 3 nights (leaving the 12th) is refused.
    if (checkout > dayAfterStay) call.raise(QStringLiteral("퇴실일자는 투숙기간내에 있어야 합니다."));
    // The application holds one room a night at most, whichever wish wins.
    if (const QString other = lotteryWishOverlap(call, lot, acceptNo, wish, checkin, checkout, false); !other.isEmpty())
        call.raise(QStringLiteral("제%1희망의 숙박일이 %2과(와) 겹칩니다. 확인하십시오.").arg(wish).arg(other));

    // Starts from the key pair A and W so both statements can find the wish, then adds the stay's
    // columns.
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
        runLotterySql(
            call,
            QStringLiteral("INSERT INTO CF020DT (LOT_CNT, ACCEPT_NO, WISH_CNT, UPJANG_CODE, ROOM_TYPE, "
                           "COMMODITY_TYPE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, RAO_ACCEPT_YN, REMODEL_YN, "
                           "U_EMP_NO, U_DATE, U_IP) VALUES (:L, :A, :W, :U, :RT, :CT, :CI, :N, :CO, :RAO, :REM, "
                           ":EMP, :NOW, :IP)"),
            lot, values);
    } else if (status == QLatin1String("1")) {
        // Exactly one wish row must change; otherwise the wish is gone and the user must query
        // again.
        if (runLotterySql(
                call,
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
    // The new room count must be a whole number; blank means 0.
    const int rooms = number(call, QStringLiteral("AUSE_CNT"), QStringLiteral("추첨객실수"));
    // The WIN_CNT <= :N condition lets the update through only when the new quota still covers the
    // rooms already won. Product quotas also match on COMMODITY_TYPE.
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
    // No row changed means either the count is below the rooms won or no row has these keys; both
    // get the same refusal. Example: WIN_CNT 5 with AUSE_CNT 3 changes nothing and is refused,
    // while AUSE_CNT 5 passes.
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
    // Generation only goes ahead on a round that holdOpenLotteryRound accepts.
    const qint64 lot = lotteryRoundNo(call);
    holdOpenLotteryRound(call, lot);
    // Both bounds come from the round row by subquery. For a round with no CF010MS row they are
    // NULL, so no night matches and nothing is deleted or generated.
    const QString period = QStringLiteral("USE_DATE >= (SELECT CHECK_DATE_FROM FROM CF010MS WHERE LOT_CNT = :L) AND "
                                          "USE_DATE <= (SELECT CHECK_DATE_TO FROM CF010MS WHERE LOT_CNT = :L)");
    // Any quota row in the period with WIN_CNT above 0 stops the regeneration before anything is
    // deleted.
    if (queryNumber(call, QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE WIN_CNT > 0 AND ").arg(t.table) + period,
                    {{QStringLiteral("L"), QString::number(lot)}}) > 0)
        call.raise(QStringLiteral("당첨 확정된 포캐스팅이 있어 다시 생성할 수 없습니다."));
    runLotterySql(call, QStringLiteral("DELETE FROM %1 WHERE ").arg(t.table) + period, lot);
    // Product quotas sum each product's ROOM_CNT; the other kind sums RAO_ROOM_CNT and has no
    // COMMODITY_TYPE column.
    const QString rooms = t.product ? QStringLiteral("SUM(B.ROOM_CNT)") : QStringLiteral("SUM(B.RAO_ROOM_CNT)");
    // Writes one row per CX011MS night in the period and per hotel and room type (and product)
    // among BX030MS rows with USE_YN 'Y'. ROOM_CNT and USE_CNT both start at the summed rooms and
    // WIN_CNT at 0; groups summing to 0 are not written.
    runLotterySql(
        call,
        QStringLiteral("INSERT INTO %1 (%2, ROOM_CNT, USE_CNT, WIN_CNT, U_EMP_NO, U_DATE, U_IP) SELECT C.USE_DATE, "
                       "B.UPJANG_CODE, B.ROOM_TYPE%3, %4, %4, 0, :EMP, :NOW, :IP FROM CX011MS C JOIN BX030MS B ON "
                       "B.UPJANG_CODE = C.UPJANG_CODE AND B.USE_YN = 'Y' WHERE C.")
                .arg(t.table, t.keyColumns(), t.product ? QStringLiteral(", B.COMMODITY_TYPE") : QString(), rooms) +
            period +
            QStringLiteral(" GROUP BY C.USE_DATE, B.UPJANG_CODE, B.ROOM_TYPE%1 HAVING %2 > 0")
                .arg(t.product ? QStringLiteral(", B.COMMODITY_TYPE") : QString(), rooms),
        lot);
}

} // namespace

// Registers the round, criterion, application, wish and quota procedures under their PR_ names,
// each with the parameter list its handler reads.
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

    // ALOT_CNT is input only here, while AKEY_SEQ is in-out so a newly allocated key reaches the
    // screen.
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

    // AACCEPT_NO is in-out so the number allocated by an insert returns to the screen.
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
    // Unlike the hotel quota, this save takes no ACOMMODITY_TYPE input; quotaSave reads it only
    // when the quota's product flag is set.
    db::procedures::add({QStringLiteral("PR_CFI041_01"),
                         inputs({QStringLiteral("AROOM_TYPE"), QStringLiteral("AUSE_DATE"), QStringLiteral("AUSE_CNT"),
                                 QStringLiteral("AUPJANG_CODE")}) +
                             auditInputs() + editStatusInput(),
                         [](db::ProcCall &call) { quotaSave(call, VillageQuota); },
                         {VillageQuota.table}});
    // Regeneration is registered with the lottery run's parameters and, unlike the saves, with no
    // table list.
    db::procedures::add({QStringLiteral("PR_CFI040_02"), lotteryRunParams(),
                         [](db::ProcCall &call) { quotaGenerate(call, HotelQuota); }});
    db::procedures::add({QStringLiteral("PR_CFI041_02"), lotteryRunParams(),
                         [](db::ProcCall &call) { quotaGenerate(call, VillageQuota); }});
}

} // namespace server::procedures
