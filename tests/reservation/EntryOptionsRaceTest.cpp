#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "tests/support/TestDb.h"
#include "tests/support/Workstations.h"

namespace
{

constexpr int Workstations = 8;

// Each workstation's body in its own transaction; the errors seen.
QStringList runTogether(const db::ConnectionSettings &settings, const std::function<void(db::Database &, int)> &body)
{
    return runWorkstations(settings, Workstations, [&body](db::Database &db, int w) {
        db::TransactionGuard tx(db);
        body(db, w);
        tx.commit();
    });
}

class EntryOptionsRaceTest : public DbTest
{
};

// Every workstation saves the same reservation's VIP details as new at once:
// one set of details and one register row come of it, whoever wins.
TEST_P(EntryOptionsRaceTest, VipDetailsSavedAtOnceGiveOneRegisterRow)
{
    const QStringList errors = runTogether(testDb().settings(), [](db::Database &db, int w) {
        db::StoredProc proc(db, QStringLiteral("PR_CAI010_31"));
        proc.setParam(QStringLiteral("ARSV_NO"), QStringLiteral("9900001234"));
        proc.setParam(QStringLiteral("AGREETING"), QStringLiteral("접대%1").arg(w));
        proc.setParam(QStringLiteral("ACHECKIN_DATE"), QStringLiteral("20261220"));
        proc.setParam(QStringLiteral("AU_EMP_NO"), QStringLiteral("D%1").arg(w));
        proc.setParam(QStringLiteral("AEDITSTATUS"), QStringLiteral("2"));
        proc.execProc();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CA050MS")), QStringLiteral("1"));
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CA060MS")), QStringLiteral("1"));
}

// Every employee has the same round in a work list and bundles it at once:
// the round ends in exactly one bundle, the others are refused.
TEST_P(EntryOptionsRaceTest, OneReservationEndsInOneBundle)
{
    for (int w = 0; w < Workstations; ++w) {
        db::Query q(db(), QStringLiteral("INSERT INTO CA022TM (SEQ_NO, U_EMP_NO, TM_GUBUN, RSV_NO, UPJANG_CODE) "
                                         "VALUES (:S, :E, 'M', '9900004101', '2001')"));
        q.setParam(QStringLiteral("S"), w + 1);
        q.setParam(QStringLiteral("E"), QStringLiteral("E%1").arg(w));
        q.execSql();
    }
    const QStringList errors = runTogether(testDb().settings(), [](db::Database &db, int w) {
        db::StoredProc proc(db, QStringLiteral("PR_CAH042_02"));
        proc.setParam(QStringLiteral("AU_EMP_NO"), QStringLiteral("E%1").arg(w));
        proc.execProc();
    });
    EXPECT_EQ(errors.size(), Workstations - 1) << errors.join(u'\n').toStdString();
    for (const QString &e : errors)
        EXPECT_TRUE(e.contains(QStringLiteral("이미 골프PKG로 묶인 예약이 있습니다."))) << e.toStdString();
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CA022MS")), QStringLiteral("1"));
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CA022TM")), QString::number(Workstations - 1))
        << "a refused bundle keeps its work list";
}

NUVE_DB_TEST(EntryOptionsRaceTest);

} // namespace
