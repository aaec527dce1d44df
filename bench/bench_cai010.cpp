// Opening the reservation entry and searching a member with 50 reservations,
// on the demo data grown to 100,000 reservations (with their nights).
// Target: median under 100 ms on each engine, and the time outside the
// database at most the time inside it. The run prints the database's share.
// With --screenshot FILE it also writes the screen with a demo member loaded.
#include "BenchKit.h"
#include "common/Globals.h"
#include "common/Progress.h"
#include "common/ZZD000.h"
#include "platform/db/DbClock.h"
#include "platform/db/Query.h"
#include "reservation/CAI010.h"
#include "reservation/EntryForecast.h"
#include "reservation/EntryHotel.h"
#include "reservation/EntryMember.h"
#include "server/Schema.h"
#include "server/procedures/Members.h"
#include "server/seed/Calendar.h"
#include "tests/support/NamedControl.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QPushButton>
#include <QTimer>
#include <cstring>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <unistd.h>

namespace
{

constexpr int Reservations = 100000;
constexpr int PerMember = 50;
constexpr int Rounds = 15;
const QString Searched = QStringLiteral("7700000000");
constexpr int SettleMs = 60;

QString memberNo(int m)
{
    return QStringLiteral("77%1").arg(m, 6, 10, QChar(u'0')) + QStringLiteral("00");
}

void grow(db::Database &db)
{
    db::TransactionGuard tx(db);
    const QDate today = QDate::fromString(db.serverToday(), QStringLiteral("yyyyMMdd"));
    server::seeds::BulkInsert members(db, QStringLiteral("BB010MS"),
                                      {QStringLiteral("MEMBER_NO"), QStringLiteral("MEMBER_NAME"),
                                       QStringLiteral("MAIN_MEMBER_NO"), QStringLiteral("CAP_MEMBER_NO"),
                                       QStringLiteral("MEMBER_GROUP_CODE"), QStringLiteral("GUEST_TYPE"),
                                       QStringLiteral("USE_DATE_FROM"), QStringLiteral("USE_DATE_TO")});
    for (int m = 0; m < Reservations / PerMember; ++m)
        members.add({memberNo(m), QStringLiteral("벤치회원%1").arg(m), memberNo(m), memberNo(m), QStringLiteral("01"),
                     QStringLiteral("001"), QStringLiteral("20200101"), QStringLiteral("20991231")});
    members.flush();
    server::seeds::BulkInsert head(
        db, QStringLiteral("CA010MS"),
        {QStringLiteral("RSV_NO"), QStringLiteral("STATUS_CODE"), QStringLiteral("MEMBER_NO"),
         QStringLiteral("GUEST_TYPE"), QStringLiteral("UPJANG_CODE"), QStringLiteral("ROOM_TYPE"),
         QStringLiteral("EXCLUSIVE_CODE"), QStringLiteral("CHECKIN_DATE"), QStringLiteral("NIGHTS"),
         QStringLiteral("CHECKOUT_DATE"), QStringLiteral("ROOM_CNT"), QStringLiteral("GUEST_NAME"),
         QStringLiteral("CHECKIN_YN"), QStringLiteral("U_EMP_NO"), QStringLiteral("U_DATE")});
    server::seeds::BulkInsert nights(db, QStringLiteral("CA011DT"),
                                     {QStringLiteral("RSV_NO"), QStringLiteral("USE_DATE"), QStringLiteral("USE_AMT")});
    static const char *const places[] = {"1001", "1002", "1003", "1004"};
    static const char *const types[] = {"DX", "G", "NA", "YA"};
    const QString now = db.serverNow();
    for (int i = 0; i < Reservations; ++i) {
        const QString no = QStringLiteral("98%1").arg(i, 8, 10, QChar(u'0'));
        const QDate in = today.addDays(-700 + (i * 7919) % 1000);
        const int n = 1 + i % 3;
        head.add({no, i % 9 == 0 ? QStringLiteral("C") : QStringLiteral("R"), memberNo(i / PerMember),
                  QStringLiteral("001"), QString::fromLatin1(places[i % 4]), QString::fromLatin1(types[i % 4]),
                  QStringLiteral("01"), in.toString(QStringLiteral("yyyyMMdd")), n,
                  in.addDays(n).toString(QStringLiteral("yyyyMMdd")), 1, QStringLiteral("벤치"),
                  in < today ? QStringLiteral("Y") : QStringLiteral("N"), QStringLiteral("R1001"), now});
        for (int k = 0; k < n; ++k)
            nights.add({no, in.addDays(k).toString(QStringLiteral("yyyyMMdd")), 100000});
    }
    head.flush();
    nights.flush();
    tx.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Round {
    double total = 0;       // open + search, ms
    double inside = 0;      // of which in the database (driver and SQL), ms
    double paint = 0;       // the new screen's first paint (processor time), ms, not counted
    double paintInside = 0; // database time while it paints (none expected)
};

// Opens the screen (creation and its first show, which reads the codes) and
// searches. Painting is left to the event loop and not counted: the loop
// paints the new screen before anyone can press 조회, so it runs (timed on
// its own) between the open and the search, not inside the search.
[[gnu::noinline]] Round openAndSearch(const QString &member, int *rows = nullptr)
{
    Round round;
    db::DbClock::reset();
    QElapsedTimer t;
    t.start();
    auto *screen = new TfrmCAI010;
    screen->resize(1600, 1000);
    screen->show();
    const qint64 opened = t.nsecsElapsed();
    const qint64 openedInside = db::DbClock::elapsedNs();
    {
        // Repaints wait for the window's next frame: the loop runs a while.
        const double cpu = bench::cpuNow();
        QEventLoop settle;
        QTimer::singleShot(SettleMs, &settle, &QEventLoop::quit);
        settle.exec();
        round.paint = (bench::cpuNow() - cpu) * 1000.0;
        round.paintInside = (db::DbClock::elapsedNs() - openedInside) / 1e6;
    }
    db::DbClock::reset();
    t.restart();
    screen->wedAccept->setText(member);
    screen->bbtSearch->click();
    round.total = (opened + t.nsecsElapsed()) / 1e6;
    round.inside = (openedInside + db::DbClock::elapsedNs()) / 1e6;
    if (rows) *rows = named<widgets::Grid>(*screen, "rgrPreRsv")->rowCount();
    delete screen;
    return round;
}

// The demo data the benchmark grows. The demo's bookings are made for every
// member the database holds: on a copy of the resort-scale database the
// resort's members are set aside meanwhile, or the demo would book them all.
void seedDemo(db::Database &db)
{
    const bool held = bench::scale::wanted();
    if (held) {
        db.exec(QStringLiteral("CREATE TABLE ZZ_BENCH_HELD AS SELECT * FROM BB010MS"));
        db.exec(QStringLiteral("DELETE FROM BB010MS"));
    }
    server::seed(db, server::seedNames());
    if (held) {
        db.exec(QStringLiteral("INSERT INTO BB010MS SELECT * FROM ZZ_BENCH_HELD"));
        db.exec(QStringLiteral("DROP TABLE ZZ_BENCH_HELD"));
    }
}

bool runBench(const db::ConnectionSettings &settings, const char *engine, const QString &screenshot)
{
    TfrmZZD000 module(settings);
    db::Database &db = module.dbsDB;
    server::ensureSchema(db);
    seedDemo(db);
    if (!screenshot.isEmpty()) {
        auto *screen = new TfrmCAI010;
        screen->resize(1680, 1000);
        screen->show();
        screen->activateWindow();
        QApplication::setActiveWindow(screen);
        QCoreApplication::processEvents();
        screen->wedAccept->setText(QStringLiteral("0010010000"));
        screen->bbtSearch->click();
        QApplication::setActiveWindow(screen);
        named<widgets::Edit>(*screen, "wedRoomCnt")->setFocus(); // entering a control counts the ticket quotas
        QCoreApplication::processEvents();
        const bool saved = screen->grab().save(screenshot);
        std::printf("screenshot %s: %s\n", qPrintable(screenshot), saved ? "written" : "FAILED");
        delete screen;
    }
    grow(db);
    // The entry's allotment forecast must start from the corporate accounts.
    const QDate today = QDate::fromString(db.serverToday(), QStringLiteral("yyyyMMdd"));
    bench::printPlan(db, "allotment forecast", reservation::Forecast::allotmentSql(),
                     {{QStringLiteral("TODAY"), today.toString(QStringLiteral("yyyyMMdd"))},
                      {QStringLiteral("LAST"), today.addDays(100).toString(QStringLiteral("yyyyMMdd"))}});
    // The grown database goes to disk now, not as writeback inside the rounds.
    ::sync();

    std::vector<double> totals, insides, outsides, paints;
    double paintInside = 0;
    int rows = 0;
    for (int r = 0; r <= Rounds; ++r) {
        const Round round = openAndSearch(Searched, &rows);
        if (r == 0) continue; // the first round warms caches and statements
        totals.push_back(round.total);
        insides.push_back(round.inside);
        outsides.push_back(round.total - round.inside);
        paints.push_back(round.paint);
        paintInside = std::max(paintInside, round.paintInside);
    }
    // NUVE_BENCH_DETAIL=1 breaks the time down by step.
    if (qEnvironmentVariableIsSet("NUVE_BENCH_DETAIL")) {
        auto *screen = new TfrmCAI010;
        screen->show();
        screen->wedAccept->setText(Searched);
        screen->bbtSearch->click();
        auto time = [](const char *what, const std::function<void()> &fn) {
            db::DbClock::reset();
            QElapsedTimer t;
            t.start();
            fn();
            std::printf("  %-20s %.1f ms (db %.1f)\n", what, t.nsecsElapsed() / 1e6, db::DbClock::elapsedNs() / 1e6);
        };
        time("create+show", [] {
            auto *s = new TfrmCAI010;
            s->show();
            delete s;
        });
        time("create", [] {
            auto *s = new TfrmCAI010;
            delete s;
        });
        time("create+show+paint", [] {
            auto *s = new TfrmCAI010;
            s->resize(1600, 1000);
            s->show();
            QCoreApplication::processEvents();
            delete s;
        });
        time("progress", [] {
            ShowProgressBox(QStringLiteral("회원 기본 내역을 조회 중입니다..."), true);
            ShowProgressBox(QString(), false);
        });
        time("search", [&] {
            screen->bbtCancel->click();
            screen->wedAccept->setText(Searched);
            screen->bbtSearch->click();
        });
        time("paint", [&] { screen->repaint(); });
        time("forecast", [&] { screen->hotel->forecast->LoadForecast(); });
        time("allotments", [&] { screen->hotel->forecast->LoadAllotments(); });
        time("list", [&] { screen->hotel->LoadHotelRsvList(); });
        time("quotas", [&] { screen->hotel->LoadGuestTypeQuotas(); });
        time("memberinfo", [&] { screen->memberInfo->LoadMemberInfo(); });
        time("usage", [&] { screen->memberInfo->LoadMemberUsage(); });
        time("refill", [&] {
            screen->hotel->RefillDependentCombo(named<widgets::CodeCombo>(*screen, "wcbUpjangCode"));
            screen->hotel->RefillDependentCombo(named<widgets::CodeCombo>(*screen, "wcbRoomType"));
        });
        delete screen;
    }
    const double total = median(totals), inside = median(insides), outside = median(outsides);
    const bool fast = total < 100.0, balanced = outside <= inside;
    std::printf("%-10s open + search of a member with %d reservations (%d listed) among %d: median %.1f ms "
                "(target < 100%s), database %.1f ms = %.0f%% (target >= 50%%%s), outside %.1f ms; "
                "first paint %.1f ms (not counted; database %.1f ms in it)\n",
                engine, PerMember, rows, Reservations, total, fast ? "" : ", OVER TARGET", inside,
                100.0 * inside / total, balanced ? "" : ", UNDER", outside, median(paints), paintInside);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("NanumBarunGothic"), font.family()});
    QApplication::setFont(font);
    server::install();
    server::setPersonalKeyText(QStringLiteral("bench installation key"));
    shared::EmpNo = QStringLiteral("D0001");
    shared::UserName = QStringLiteral("데모사원");
    const QStringList args = app.arguments();
    const int at = int(args.indexOf(QStringLiteral("--screenshot")));
    const QString screenshot = at >= 0 ? args.value(at + 1) : QString();

    const bool ok =
        bench::onFreshDatabases(QStringLiteral("cai010"), [&](const db::ConnectionSettings &s, const char *engine) {
            // The picture is taken once, on the first engine.
            return runBench(s, engine, std::strcmp(engine, "SQLite") == 0 ? screenshot : QString());
        });
    return ok ? 0 : 1;
}
