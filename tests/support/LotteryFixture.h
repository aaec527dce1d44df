/*
 * Seeds a lottery round's world and drives the lottery procedures the way a screen calls them.
 * SetUp writes members, account rows, a rate, and a 35-day calendar and inventory counted from the
 * server's today. call runs one stored procedure in its own transaction and turns any exception
 * into its text; run, makeRound, addCriterion and apply all go through it. The helpers build on
 * one another: a round number from makeRound or roundWithQuotas feeds apply, and then
 * confirmRound.
 */
#pragma once

#include "common/Globals.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QDate>

#include <utility>

// A lottery round over the family hotel (1002, room type G, product E): a
// calendar with a rate of 100,000 a night for guest type 100 and 5 rooms a
// night in the inventory for the next five weeks, lottery quotas of 2 rooms a
// night (from the products seeded), and members in three memberships:
// "0020000100" (1 account, with "0020000101" under it), "0020000200" (9
// accounts) and "0020000300" (no account row).
class LotteryTest : public DbTest
{
protected:
    using Params = QList<std::pair<QString, QString>>;

    QStringList seeds() const override
    {
        return {QStringLiteral("framework"), QStringLiteral("members"), QStringLiteral("lookups"),
                QStringLiteral("lottery"), QStringLiteral("notices")};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        shared::EmpNo = QStringLiteral("D0001");
        shared::LocalIP = QStringLiteral("10.0.0.1");
        // Every date the fixture uses counts from this server day.
        today = QDate::fromString(db().serverToday(), QStringLiteral("yyyyMMdd"));
        // Each row holds the member number, the name and the main member; only "0020000101" points
        // at another member.
        const char *members[][3] = {{"0020000100", "가람", "0020000100"},
                                    {"0020000101", "가람둘", "0020000100"},
                                    {"0020000200", "나래", "0020000200"},
                                    {"0020000300", "다온", "0020000300"}};
        for (const auto &m : members) {
            // The two phone numbers go in through FN_ENCIPHER_PERSONAL on the server, not as plain
            // text.
            db::Query q(db(), QStringLiteral("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, "
                                             "COMMODITY_TYPE, GUEST_TYPE, HOME_TEL, MOBILE_TEL, USE_DATE_FROM, "
                                             "USE_DATE_TO) VALUES (:M, :N, :MAIN, 'E', '100', "
                                             "FN_ENCIPHER_PERSONAL('033-610-1234'), "
                                             "FN_ENCIPHER_PERSONAL('010-1234-5678'), '20200101', '20991231')"));
            q.setParam(QStringLiteral("M"), QString::fromLatin1(m[0]));
            q.setParam(QStringLiteral("N"), QString::fromUtf8(m[1]));
            q.setParam(QStringLiteral("MAIN"), QString::fromLatin1(m[2]));
            q.execSql();
        }
        // Account rows exist only for the first two memberships, with codes 1 and 9.
        exec("INSERT INTO AA010MS (MEMBER_NO, COMMODITY_TYPE, ACCOUNT_CODE) VALUES ('0020000100', 'E', '1')");
        exec("INSERT INTO AA010MS (MEMBER_NO, COMMODITY_TYPE, ACCOUNT_CODE) VALUES ('0020000200', 'E', '9')");
        exec("INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
             "MENU_ITEM5, UNIT_AMT) VALUES ('1002', 'D1001', '01', '100', 'G', '1', '1', 100000)");
        // Days 0 to 34; the window of roundWithQuotas, days 10 to 19, lies inside them.
        for (int d = 0; d < 35; ++d) {
            db::Query cal(db(), QStringLiteral("INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, SEASON_CODE, USE_CODE, "
                                               "MOM_OVER_YN, HALIN_RATE) VALUES (:D, '1002', '01', '01', 'N', 0)"));
            cal.setParam(QStringLiteral("D"), date(d));
            cal.execSql();
            db::Query inv(db(), QStringLiteral("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, "
                                               "EXCLUSIVE_CODE, USE_CNT) VALUES (:D, '1002', 'G', '00', '01', 5)"));
            inv.setParam(QStringLiteral("D"), date(d));
            inv.execSql();
        }
    }

    QString date(int days) const { return today.addDays(days).toString(QStringLiteral("yyyyMMdd")); }
    // The first column of every row, joined by ",".
    QString joined(const QString &sql)
    {
        QStringList out;
        db::Query q(db(), sql);
        // Only column 0 is read; no rows give an empty string.
        for (q.open(); !q.eof(); q.next())
            out << q.asString(0);
        return out.join(u',');
    }

    // One procedure call in its own transaction, as a screen makes it; the
    // error text, empty on success. Outputs land in `out`.
    QString call(const QString &name, const Params &params, QHash<QString, QString> *out = nullptr,
                 db::Database *on = nullptr)
    {
        db::Database &conn = on ? *on : db();
        try {
            // If execProc or an output read throws, commit is never reached and the exception's
            // text becomes the result.
            db::TransactionGuard tx(conn);
            db::StoredProc proc(conn, name);
            for (const auto &[param, value] : params)
                proc.setParam(param, value);
            proc.execProc();
            // Output names are upper-cased, so callers look up e.g. "ALOT_CNT" whatever case the
            // procedure reports.
            if (out)
                for (const QString &p : proc.paramNames())
                    out->insert(p.toUpper(), proc.asString(p));
            tx.commit();
            return {};
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    }
    QString run(const char *proc, const QString &lot, db::Database *on = nullptr)
    {
        return call(QString::fromLatin1(proc),
                    {{QStringLiteral("ALOT_CNT"), lot},
                     {QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001")},
                     {QStringLiteral("AU_IP"), QStringLiteral("10.0.0.1")}},
                    nullptr, on);
    }

    // A round over days `from` to `to`, its intake from today; its number.
    QString makeRound(int from, int to, int nights = 3, int wishes = 3)
    {
        QHash<QString, QString> out;
        // Intake runs from day 0 to day 5 and publication falls on day 6; the stay window is days
        // from to to.
        const QString error = call(QStringLiteral("PR_CFI010_01"),
                                   {{QStringLiteral("AEDITSTATUS"), QStringLiteral("2")},
                                    {QStringLiteral("ALOT_CNT_NAME"), QStringLiteral("여름 성수기")},
                                    {QStringLiteral("AACCEPT_DATE_FROM"), date(0)},
                                    {QStringLiteral("AACCEPT_DATE_TO"), date(5)},
                                    {QStringLiteral("ACHECK_DATE_FROM"), date(from)},
                                    {QStringLiteral("ACHECK_DATE_TO"), date(to)},
                                    {QStringLiteral("ALIMIT_NIGHTS"), QString::number(nights)},
                                    {QStringLiteral("AWISH_CNT"), QString::number(wishes)},
                                    {QStringLiteral("APUBLISH_DATE"), date(6)},
                                    {QStringLiteral("ASAME_CODE1"), QStringLiteral("01")},
                                    {QStringLiteral("ASAME_CODE2"), QStringLiteral("02")},
                                    {QStringLiteral("ASAME_CODE3"), QStringLiteral("03")}},
                                   &out);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        // The new round number, read back from ALOT_CNT; empty when the call failed before its
        // outputs were read.
        return out.value(QStringLiteral("ALOT_CNT"));
    }
    QString addCriterion(const QString &lot, const char *code, int rank, int score, const QString &bgn,
                         const QString &end)
    {
        return call(QStringLiteral("PR_CFI010_02"), {{QStringLiteral("ALOT_CNT"), lot},
                                                     {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")},
                                                     {QStringLiteral("ALOT_CODE"), QString::fromLatin1(code)},
                                                     {QStringLiteral("ALOT_RANK"), QString::number(rank)},
                                                     {QStringLiteral("ALOT_SCORE"), QString::number(score)},
                                                     {QStringLiteral("ALOT_BGN_DATE"), bgn},
                                                     {QStringLiteral("ALOT_END_DATE"), end}});
    }
    // A round over days 10 to 19 with its quotas generated (PR_CFI040_02) and
    // the criterion 01 that scores every application; its number in `lot`.
    void roundWithQuotas(QString &lot)
    {
        // A failed ASSERT here only leaves this helper, and lot may then be left incomplete; the
        // test goes on unless it checks for a fatal failure.
        lot = makeRound(10, 19);
        ASSERT_TRUE(run("PR_CFI040_02", lot).isEmpty());
        // Rank 1 and score 10 over intake days 0 to 5, which covers the accept date apply uses
        // (day 0).
        ASSERT_TRUE(addCriterion(lot, "01", 1, 10, date(0), date(5)).isEmpty());
    }
    // The round's applications scored, ranked and confirmed, then, when
    // asked, transferred into reservations; every step must pass.
    void confirmRound(const QString &lot, bool transfer = false)
    {
        // The three steps run in this order, and the first one that fails returns before the rest.
        for (const char *proc : {"PR_CFI030_01", "PR_CFI030_02", "PR_CFI050_03"})
            ASSERT_TRUE(run(proc, lot).isEmpty()) << proc;
        if (transfer) {
            // Transfer is reached only when all three steps passed.
            ASSERT_TRUE(run("PR_CFI060_01", lot).isEmpty()) << "PR_CFI060_01";
        }
    }

    struct Wish {
        int checkin; // day
        int nights;
    };
    // An application of `member` with its wishes; its number, or the error.
    QString apply(const QString &lot, const char *member, const QList<Wish> &wishes, QString *error = nullptr)
    {
        QHash<QString, QString> out;
        // The application goes first, because each wish needs its number, AACCEPT_NO.
        QString e = call(QStringLiteral("PR_CFI020_01"),
                         {{QStringLiteral("ALOT_CNT"), lot},
                          {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")},
                          {QStringLiteral("AMEMBER_NO"), QString::fromLatin1(member)},
                          {QStringLiteral("AMEMBER_NAME"), QStringLiteral("신청인")},
                          {QStringLiteral("AGUEST_TEL_NO"), QStringLiteral("033-1")},
                          {QStringLiteral("AMOBILE_NO"), QStringLiteral("010-1")},
                          {QStringLiteral("AACCEPT_DATE"), date(0)},
                          {QStringLiteral("AACCEPT_NAME"), QStringLiteral("신청인")}},
                         &out);
        const QString acceptNo = out.value(QStringLiteral("AACCEPT_NO"));
        // Wishes are numbered in list order and stop at the first error; e.g. two wishes become
        // AWISH_CNT 1 and 2.
        for (int i = 0; e.isEmpty() && i < wishes.size(); ++i)
            e = call(QStringLiteral("PR_CFI020_02"), {{QStringLiteral("ALOT_CNT"), lot},
                                                      {QStringLiteral("AACCEPT_NO"), acceptNo},
                                                      {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")},
                                                      {QStringLiteral("AWISH_CNT"), QString::number(i + 1)},
                                                      {QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002")},
                                                      {QStringLiteral("AROOM_TYPE"), QStringLiteral("G")},
                                                      {QStringLiteral("ACOMMODITY_TYPE"), QStringLiteral("E")},
                                                      {QStringLiteral("ACHECKIN_DATE"), date(wishes[i].checkin)},
                                                      {QStringLiteral("ANIGHTS"), QString::number(wishes[i].nights)}});
        if (error) *error = e;
        // Given an error pointer, the caller judges the failure itself; without one, any failure
        // fails the test here.
        EXPECT_TRUE(error || e.isEmpty()) << e.toStdString();
        // Returned even after an error; empty when the application itself failed before its
        // outputs were read.
        return acceptNo;
    }

    ScriptedPrompter prompter;
    QDate today;
};
