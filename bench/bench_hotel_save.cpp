// 1,000 hotel saves of a three-night stay in a row through the reservation
// entry's save path (the page bound to PR_CAI010_01 in its transaction),
// against the statements one save runs, prepared once and run on the bare
// connection: the member and prices read, the nights taken, the number, the
// reservation and its nights, the two history copies and the member's usage
// nights. Target: the save path within 2x.
#include "BenchKit.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/ZZD000.h"
#include "platform/db/Query.h"
#include "platform/db/SavepointGuard.h"
#include "reservation/CAI010.h"
#include "reservation/EntryHotel.h"
#include "server/Schema.h"
#include "server/procedures/Members.h"
#include "tests/support/NamedControl.h"

#include <QApplication>
#include <QDate>
#include <QDialog>

#include <cstdio>

namespace
{

// qEnvironmentVariableIntValue gives 0 when NUVE_BENCH_SAVES is unset or not a number, so either
// case falls back to 1000 saves per timed batch. Both the raw batch and the save-path batch use
// this count.
const int Saves =
    qEnvironmentVariableIntValue("NUVE_BENCH_SAVES") ? qEnvironmentVariableIntValue("NUVE_BENCH_SAVES") : 1000;
// Passed to bench::timeBoth as the number of timed runs of each side.
constexpr int Runs = 3;
// Used as the accept number on the screen, as MEMBER_NO and ACCEPT_NO in the raw statements, and
// as its own main and cap member in the row that prepare inserts.
const QString Member = QStringLiteral("0099999900");
// Must equal the first of Nights. Both sides bind it as the check-in and as the lower bound of the
// price read and the room take.
const QString CheckIn = QStringLiteral("20300301");
// Three consecutive nights, so the checkout the raw saves bind is 20300304, the day after the
// last. The price read runs up to Nights.last() inclusive, and the take stops before the checkout.
const QStringList Nights = {QStringLiteral("20300301"), QStringLiteral("20300302"), QStringLiteral("20300303")};

// Says yes to the save question and records nothing.
class Yes : public Prompter
{
public:
    void info(const QString &) override {}
    // Errors go to stderr, so a save that fails shows up in the benchmark's output without a
    // dialog stopping the run.
    void error(const QString &text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
    // Every yes/no question is answered yes, which lets the save confirmation go ahead on each of
    // the thousand saves.
    bool yesNo(const QString &) override { return true; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString openFileName(const QString &, const QString &) override { return {}; }
    bool openWithShell(const QString &) override { return false; }
    // Any modal dialog the save path opens is reported as rejected without being shown, so nothing
    // blocks the timing loop.
    int execModal(QDialog &) override { return QDialog::Rejected; }
};

// Runs one statement with no parameters and reads no result. The Query is a temporary, so it is
// released before the next call.
void exec(db::Database &db, const QString &sql)
{
    db::Query(db, sql).execSql();
}

void prepare(db::Database &db)
{
    // ON CONFLICT DO NOTHING lets this room type and view row already be present without failing
    // the insert.
    exec(db, QStringLiteral("INSERT INTO DZ022MS (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) VALUES ('1002', 'G', 'BV') "
                            "ON CONFLICT (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) DO NOTHING"));
    // The member's use window runs from 20200101 to 20991231, so it covers the 2030 stay.
    exec(db, QStringLiteral("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, CAP_MEMBER_NO, "
                            "MEMBER_GROUP_CODE, GUEST_TYPE, USE_DATE_FROM, USE_DATE_TO) VALUES ('0099999900', "
                            "'벤치회원', '0099999900', '0099999900', '01', '100', '20200101', '20991231')"));
    // The price row the price read matches: MENU_ITEM1 'B1' is the calendar's season code,
    // MENU_ITEM2 '100' the guest type and MENU_ITEM3 'G' the room type. Its 100000 per night times
    // three nights gives the TOT_AMT of 300000 that the raw head inserts.
    exec(db, QStringLiteral("INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, "
                            "MENU_ITEM4, MENU_ITEM5, UNIT_AMT) VALUES ('1002', 'D1001', 'B1', '100', 'G', '1', '1', "
                            "100000)"));
    for (const QString &d : Nights) {
        // One calendar row per night, all in season 'B1'. The raw usage insert takes its
        // SEASON_CODE from this row's USE_CODE '01' through a left join.
        db::Query cal(db, QStringLiteral("INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, SEASON_CODE, USE_CODE) "
                                         "VALUES (:D, '1002', 'B1', '01')"));
        cal.setParam(QStringLiteral("D"), d);
        cal.execSql();
        // Rooms for every save of both runs and the warm-ups.
        db::Query rooms(db, QStringLiteral("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, "
                                           "EXCLUSIVE_CODE, USE_CNT) VALUES (:D, '1002', 'G', 'BV', 'B1', 100000000)"));
        rooms.setParam(QStringLiteral("D"), d);
        rooms.execSql();
    }
}

// One save's own statements, bound and run as the driver takes them: the
// member and the prices read, the nights taken in one conditional update,
// the number taken past the highest written, the reservation with its
// personal columns enciphered, its nights in one insert, the two history
// copies, all inside a savepoint as the save runs them.
void rawSaves(db::Database &db, int base)
{
    // A fixed timestamp bound as :NOW, so every raw save writes the same I_DATE and U_DATE.
    const QString now = QStringLiteral("2026-12-14 10:00:00");
    // One round trip: the upjang type comes back as a scalar subquery beside the member's columns,
    // and ID_NO is passed through FN_ZA010MS_04.
    db::Query member(db, QStringLiteral("SELECT MEMBER_NO, MEMBER_NAME, GUEST_TYPE, FN_ZA010MS_04(ID_NO) AS ID_NO, "
                                        "USE_DATE_TO, CANCEL_DATE, (SELECT UPJANG_TYPE FROM JA010MS WHERE "
                                        "UPJANG_CODE = '1002') AS UPJANG_TYPE FROM BB010MS WHERE MEMBER_NO = :M"));
    // Gives one row per calendar night from IN to LAST inclusive. LEFT_CNT sums the free rooms of
    // that night's stock row, UNIT_AMT is the highest price row valid on that date for season,
    // guest type and room, and OWN_CNT is a constant 0.
    db::Query prices(
        db, QStringLiteral(
                "SELECT C.USE_DATE, C.SEASON_CODE, C.MOM_OVER_YN, C.HALIN_RATE, (SELECT COALESCE(SUM((S.USE_CNT + "
                "S.OUT_TYPE_PLAN_CNT) - (S.DEFECT_CNT + S.INVENTORY_CNT + S.RINVENTORY_CNT + S.STAY_CNT + "
                "S.STAY_TYPE_PLAN_CNT + S.IN_TYPE_PLAN_CNT)), 0) FROM CX020MS S WHERE S.USE_DATE = C.USE_DATE AND "
                "S.UPJANG_CODE = '1002' AND S.ROOM_TYPE = 'G' AND S.ROOM_VIEW = 'BV' AND S.EXCLUSIVE_CODE = 'B1') AS "
                "LEFT_CNT, 0 AS OWN_CNT, (SELECT MAX(P.UNIT_AMT) FROM JB010MS P WHERE P.UPJANG_CODE = '1002' AND "
                "P.MENU_CODE = 'D1001' AND P.MENU_ITEM1 = TRIM(C.SEASON_CODE) AND P.MENU_ITEM2 = '100' AND "
                "P.MENU_ITEM3 = 'G' AND P.MENU_ITEM4 = '1' AND P.MENU_ITEM5 = '1' AND COALESCE(P.USE_YN, 'Y') = 'Y' "
                "AND P.DATE_FROM <= C.USE_DATE AND P.DATE_TO >= C.USE_DATE) AS UNIT_AMT FROM CX011MS C WHERE "
                "C.UPJANG_CODE = '1002' AND C.USE_DATE >= :IN AND C.USE_DATE <= :LAST"));
    // Books every night in [IN, OUT) in one statement, but only nights that still have a free
    // room, and returns the dates it booked. The returned rows are read but not checked here.
    db::Query take(db, QStringLiteral("UPDATE CX020MS SET INVENTORY_CNT = INVENTORY_CNT + 1 WHERE USE_DATE >= :IN "
                                      "AND USE_DATE < :OUT AND UPJANG_CODE = '1002' AND ROOM_TYPE = 'G' AND "
                                      "ROOM_VIEW = 'BV' AND EXCLUSIVE_CODE = 'B1' AND (USE_CNT + OUT_TYPE_PLAN_CNT) - "
                                      "(DEFECT_CNT + INVENTORY_CNT + RINVENTORY_CNT + STAY_CNT + STAY_TYPE_PLAN_CNT + "
                                      "IN_TYPE_PLAN_CNT) >= 1 RETURNING USE_DATE"));
    // An UPDATE that changes nothing still locks the RAW_BENCH row until the transaction ends.
    // That holds the maximum reads and the increment below together for the length of the save.
    db::Query lock(db, QStringLiteral("UPDATE ZZ_SEQUENCE SET LAST_NO = LAST_NO WHERE SEQ_NAME = 'RAW_BENCH'"));
    // Reads the highest number already written in the 97 range of both tables, as the save does.
    // The results are read and discarded, because the floor bound below comes from the loop
    // counter.
    db::Query highest[] = {
        {db, QStringLiteral("SELECT MAX(RSV_NO) AS TOP FROM CA020MS WHERE RSV_NO >= '9700000000' AND RSV_NO <= "
                            "'9799999999'")},
        {db, QStringLiteral("SELECT MAX(RSV_NO) AS TOP FROM CA010MS WHERE RSV_NO >= '9700000000' AND RSV_NO <= "
                            "'9799999999'")}};
    // Sets LAST_NO to the larger of itself and FLOOR, plus one. For example, LAST_NO 0 with FLOOR
    // 0 gives 1, and the next save, with FLOOR 1, gives 2.
    db::Query seq(db, QStringLiteral("UPDATE ZZ_SEQUENCE SET LAST_NO = CASE WHEN LAST_NO >= :FLOOR THEN LAST_NO ELSE "
                                     ":FLOOR END + 1 WHERE SEQ_NAME = 'RAW_BENCH' RETURNING LAST_NO"));
    db::Query head(
        db, QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, ACCEPT_NO, MEMBER_NO, USER_CODE, GUEST_TYPE, "
                           "UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, "
                           "ROOM_CNT, GUEST_NAME, GUEST_ID_NO, GUEST_TEL_NO, MOBILE_NO, VIP_YN, TAX_YN, ACCEPT_NAME, "
                           "ACCEPT_TEL_NO, RATE_CHANGE_YN, AUTO_CANCEL_YN, MOM_OVER_YN, RAO_YN, USE_AMT, TOT_AMT, "
                           "I_EMP_NO, I_DATE, I_IP, U_EMP_NO, U_DATE, U_IP) VALUES (:R, 'R', :M, :M, '1', '100', "
                           "'1002', 'G', 'BV', 'B1', :IN, 3, :OUT, 1, '벤치손님', FN_ENCIPHER_PERSONAL(:ID), "
                           "FN_ENCIPHER_PERSONAL(:TEL), FN_ENCIPHER_PERSONAL(:MOBILE), 'N', 'Y', '벤치신청', "
                           "FN_ENCIPHER_PERSONAL('010-2222-3333'), 'N', 'N', 'N', 'N', 100000, 300000, 'B0001', "
                           ":NOW, '', 'B0001', :NOW, '')"));
    // Builds one VALUES tuple per night with placeholders :D0, :D1, :D2, so all three nights go in
    // with a single insert.
    QString rows;
    for (int n = 0; n < Nights.size(); ++n)
        rows += (n ? QStringLiteral(", ") : QString()) +
                QStringLiteral("(:R, :D%1, 'G', 'B1', 100000, 0, 100000, 'N', 'BV', 'B1', 'B0001', :NOW, '')").arg(n);
    db::Query nights(db, QStringLiteral("INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM3, SEASON_CODE, UNIT_AMT, "
                                        "HALIN_RATE, USE_AMT, MOM_OVER_YN, TAKEN_VIEW, TAKEN_EXCLUSIVE, U_EMP_NO, "
                                        "U_DATE, U_IP) VALUES ") +
                             rows);
    // Copies the reservation head into history with KEY_SEQ set one past the highest already there
    // for that number. That is 1 for a new reservation. RETURNING hands back the key, which
    // readAll reads.
    db::Query history(
        db, QStringLiteral("INSERT INTO CA010MH (RSV_NO, STATUS_CODE, ACCEPT_NO, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, "
                           "ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, "
                           "GUEST_NAME, GUEST_TEL_NO, MOBILE_NO, VIP_YN, TAX_YN, ACCEPT_NAME, ACCEPT_TEL_NO, RSV_WAY, "
                           "RSV_GUBUN, REMARKS, RAO_YN, CHECKIN_YN, USE_AMT, TOT_AMT, I_EMP_NO, I_DATE, U_EMP_NO, "
                           "U_DATE, U_IP, KEY_SEQ) SELECT RSV_NO, STATUS_CODE, ACCEPT_NO, MEMBER_NO, GUEST_TYPE, "
                           "UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, "
                           "ROOM_CNT, GUEST_NAME, GUEST_TEL_NO, MOBILE_NO, VIP_YN, TAX_YN, ACCEPT_NAME, ACCEPT_TEL_NO, "
                           "RSV_WAY, RSV_GUBUN, REMARKS, RAO_YN, CHECKIN_YN, USE_AMT, TOT_AMT, I_EMP_NO, I_DATE, "
                           "U_EMP_NO, U_DATE, U_IP, (SELECT COALESCE(MAX(H.KEY_SEQ), 0) + 1 FROM CA010MH H WHERE "
                           "H.RSV_NO = :R) FROM CA010MS WHERE RSV_NO = :R RETURNING KEY_SEQ"));
    // Copies each night joined with its head. KEY is bound to 1 below because every raw number is
    // new, which matches the first history KEY_SEQ.
    db::Query nightHistory(
        db, QStringLiteral("INSERT INTO CA011DH (RSV_NO, KEY_SEQ, USE_DATE, UPJANG_CODE, MENU_ITEM2, MENU_ITEM3, "
                           "SEASON_CODE, UNIT_AMT, HALIN_RATE, USE_AMT, U_EMP_NO, U_DATE) SELECT D.RSV_NO, :KEY, "
                           "D.USE_DATE, M.UPJANG_CODE, M.GUEST_TYPE, COALESCE(D.MENU_ITEM3, M.ROOM_TYPE), "
                           "D.SEASON_CODE, D.UNIT_AMT, D.HALIN_RATE, D.USE_AMT, D.U_EMP_NO, D.U_DATE FROM CA011DT D, "
                           "CA010MS M WHERE D.RSV_NO = :R AND M.RSV_NO = D.RSV_NO"));
    // Adds one usage row per night, keyed by the first eight characters of the member number. The
    // left join leaves SEASON_CODE null for a night with no calendar row.
    db::Query usage(db,
                    QStringLiteral("INSERT INTO CD020DT (MEMBER_NO, RSV_NO, USE_DATE, UPJANG_CODE, SEASON_CODE, "
                                   "FREE_CODE, RSV_STAT, IN_GUEST_TYPE) SELECT SUBSTR(M.MEMBER_NO, 1, 8), "
                                   "M.RSV_NO, D.USE_DATE, M.UPJANG_CODE, C.USE_CODE, 'M', 'R', M.GUEST_TYPE "
                                   "FROM CA010MS M JOIN CA011DT D ON D.RSV_NO = M.RSV_NO LEFT JOIN CX011MS C ON "
                                   "C.UPJANG_CODE = M.UPJANG_CODE AND C.USE_DATE = D.USE_DATE WHERE M.RSV_NO = :R"));
    // Steps to the end without reading any columns, so the timing includes fetching every returned
    // row. Closing the query frees it for the next setParam and open.
    const auto readAll = [](db::Query &q) {
        for (q.open(); !q.eof(); q.next()) {
        }
        q.close();
    };
    // Each save gets its own transaction with a savepoint inside. The savepoint is committed
    // before the transaction, inner scope first.
    for (int i = 0; i < Saves; ++i) {
        db::TransactionGuard tx(db);
        db::SavepointGuard sp(db);
        member.setParam(QStringLiteral("M"), Member);
        readAll(member);
        prices.setParam(QStringLiteral("IN"), CheckIn);
        prices.setParam(QStringLiteral("LAST"), Nights.last());
        readAll(prices);
        take.setParam(QStringLiteral("IN"), CheckIn);
        take.setParam(QStringLiteral("OUT"), QStringLiteral("20300304"));
        readAll(take);
        lock.execSql();
        for (db::Query &q : highest)
            readAll(q);
        // FLOOR is base + i, so the sequence result is base + i + 1, the same value that builds
        // the number below.
        seq.setParam(QStringLiteral("FLOOR"), base + i);
        readAll(seq);
        // "97" followed by base + i + 1 zero-padded to eight digits. For example, base 0 and i 0
        // give 9700000001, inside the range the maximum reads scan.
        const QString no = QStringLiteral("97%1").arg(base + i + 1, 8, 10, QChar(u'0'));
        head.setParam(QStringLiteral("R"), no);
        head.setParam(QStringLiteral("M"), Member);
        head.setParam(QStringLiteral("IN"), CheckIn);
        head.setParam(QStringLiteral("OUT"), QStringLiteral("20300304"));
        // A null QString variant, so FN_ENCIPHER_PERSONAL receives an SQL null for the guest ID.
        head.setParam(QStringLiteral("ID"), QVariant(QMetaType(QMetaType::QString)));
        head.setParam(QStringLiteral("TEL"), QStringLiteral("033-610-1234"));
        head.setParam(QStringLiteral("MOBILE"), QStringLiteral("010-1234-5678"));
        head.setParam(QStringLiteral("NOW"), now);
        head.execSql();
        nights.setParam(QStringLiteral("R"), no);
        for (int n = 0; n < Nights.size(); ++n)
            nights.setParam(QStringLiteral("D%1").arg(n), Nights[n]);
        nights.setParam(QStringLiteral("NOW"), now);
        nights.execSql();
        history.setParam(QStringLiteral("R"), no);
        readAll(history);
        nightHistory.setParam(QStringLiteral("KEY"), 1);
        nightHistory.setParam(QStringLiteral("R"), no);
        nightHistory.execSql();
        usage.setParam(QStringLiteral("R"), no);
        usage.execSql();
        sp.commit();
        tx.commit();
    }
}

// The screen after a check: the stay entered, the guest and applicant typed.
void fillScreen(TfrmCAI010 &s)
{
    // The accept number is searched first, so the member is loaded before the stay fields are set.
    s.wedAccept->setText(Member);
    s.bbtSearch->click();
    named<widgets::CodeCombo>(s, "wcbUpjangCode")->setCode(QStringLiteral("1002"));
    // The dependent combo is refilled from the upjang combo before the room type is set, so 'G' is
    // chosen from upjang 1002's list.
    s.hotel->RefillDependentCombo(named<widgets::CodeCombo>(s, "wcbUpjangCode"));
    named<widgets::CodeCombo>(s, "wcbRoomType")->setCode(QStringLiteral("G"));
    // The view and exclusive combos are each given a single item directly rather than filled by a
    // lookup.
    named<widgets::CodeCombo>(s, "wcbRoomView")->setItems({QStringLiteral("BV")}, {QStringLiteral("BV")});
    named<widgets::CodeCombo>(s, "wcbExclusiveCode")->setItems({QStringLiteral("B1")}, {QStringLiteral("B1")});
    named<widgets::MaskEdit>(s, "wmeCheckInDate")->setText(CheckIn);
    named<widgets::Edit>(s, "wedNights")->setText(QStringLiteral("3"));
    named<widgets::Edit>(s, "wedRoomCnt")->setText(QStringLiteral("1"));
    named<widgets::Edit>(s, "wedGuestType")->setText(QStringLiteral("100"));
    named<widgets::Edit>(s, "wedGuestName")->setText(QStringLiteral("벤치손님"));
    named<widgets::Edit>(s, "wmeGuestTelNo")->setText(QStringLiteral("033-610-1234"));
    named<widgets::Edit>(s, "wmeMobileNo")->setText(QStringLiteral("010-1234-5678"));
    named<widgets::Edit>(s, "wedAcceptName")->setText(QStringLiteral("벤치신청"));
    named<widgets::Edit>(s, "wedAcceptTelNo")->setText(QStringLiteral("010-2222-3333"));
}

bool runBench(const db::ConnectionSettings &settings, const char *engine)
{
    // The module owns the connection that both sides run on, so the raw saves and the screen's
    // saves share one database.
    TfrmZZD000 module(settings);
    db::Database &db = module.dbsDB;
    server::ensureSchema(db);
    server::seed(db, {QStringLiteral("framework"), QStringLiteral("members"), QStringLiteral("lookups")});
    prepare(db);
    // The sequence row must exist before the raw saves run. Otherwise the lock and the seq update
    // match no rows and seq returns nothing.
    exec(db, QStringLiteral("INSERT INTO ZZ_SEQUENCE (SEQ_NAME, LAST_NO) VALUES ('RAW_BENCH', 0)"));

    TfrmCAI010 screen;
    screen.show();
    fillScreen(screen);
    int failed = 0, rawBase = 0;
    // Before each save, the edit status is set back to New and the number is cleared, so every
    // call inserts a new reservation instead of updating the one before. Every refusal is counted,
    // but only the first is printed.
    const auto project = [&] {
        for (int i = 0; i < Saves; ++i) {
            screen.state.HotelEditStatus = reservation::EditStatus::New;
            screen.state.HotelRsvNo.clear();
            if (const auto refusal = screen.hotel->SendHotelSave(); refusal && ++failed == 1)
                std::fprintf(stderr, "refused: %s\n", qPrintable(*refusal));
        }
    };
    // rawBase moves on by Saves after each batch, so the next batch's numbers continue past the
    // earlier ones. With 1000 saves, the first batch writes 9700000001 to 9700001000 and the
    // second starts at 9700001001.
    const auto floor = [&] {
        rawSaves(db, rawBase);
        rawBase += Saves;
    };
    // The raw batch is the baseline and the save path is measured against it, with a target ratio
    // of 2.0 in the report.
    const bench::Figures f = bench::timeBoth(floor, project, Runs);
    bench::report("hotel save x1000 (3 nights)", engine, f, 2.0);
    // Counts the numbers starting with 99, which leaves out the raw batches' 97 numbers.
    db::Query count(db, QStringLiteral("SELECT COUNT(*) AS N FROM CA010MS WHERE RSV_NO LIKE '99%'"));
    count.open();
    const qint64 saved = count.asInt(QStringLiteral("N"));
    count.close();
    std::printf("  saved %lld reservations, %d refused\n", saved, failed);
    // Success depends only on no save being refused. The timing ratio is reported but not
    // returned.
    return failed == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    server::install();
    // The key text is set before any database is opened by onFreshDatabases below.
    server::setPersonalKeyText(QStringLiteral("bench installation key"));
    // Matches the 'B0001' employee number that the raw inserts write.
    shared::EmpNo = QStringLiteral("B0001");
    Yes yes;
    setPrompter(&yes);
    const bool ok = bench::onFreshDatabases(QStringLiteral("hotel_save"), runBench);
    // The prompter is cleared before yes goes out of scope at the end of main.
    setPrompter(nullptr);
    return ok ? 0 : 1;
}
