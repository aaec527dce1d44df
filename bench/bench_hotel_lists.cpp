// The hotel lists a front office opens all day: the reservation history, the
// arrivals, the day's reservations, the stays, the deposit register and the
// day's deposits. Each screen's search, its conditions filled by control name
// as a clerk fills them, against the statements it runs read to the end on the
// bare connection. Its own data: 3,000 reservations over two months of 2024;
// with NUVE_BENCH_SCALE, among the resort's. Target: every screen within 1.5x.
#include "BenchKit.h"
#include "ScaleHotel.h"
#include "ScreenBench.h"
#include "common/Globals.h"
#include "common/ZZD000.h"
#include "framework/kit/Actions.h"
#include "inquiry/CAS011.h"
#include "inquiry/CAS013.h"
#include "inquiry/CAS016.h"
#include "inquiry/CAS018.h"
#include "payment/CBI010.h"
#include "payment/CBS010.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "server/Schema.h"

#include <QApplication>
#include <QDate>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

constexpr int Reservations = 3000;
constexpr int Members = 1000;
constexpr int Rows = 100; // value groups per insert
const QDate First(2024, 7, 1);
constexpr int Days = 61; // prime to the other spreads, so a day holds every kind
// The searches: a day and a month inside the benchmark's own two months (and the resort's years).
const QString Day = u"20240715"_s;
const QString MonthFrom = u"20240701"_s, MonthTo = u"20240731"_s;

QString number(int i)
{
    return u"98%1"_s.arg(i, 8, 10, QChar(u'0'));
}

void batch(db::Database &db, const QString &head, const QString &group, int count,
           const std::function<void(db::Query &, int slot, int i)> &bind)
{
    const auto statement = [&](int groups) {
        QString sql = head;
        for (int r = 0; r < groups; ++r)
            sql += (r ? u", "_s : QString()) + QString(group).replace(u"#"_s, QString::number(r));
        return sql;
    };
    db::Query q(db, statement(Rows));
    for (int base = 0; base < count; base += Rows) {
        const int groups = std::min(Rows, count - base);
        db::Query tail(db, groups < Rows ? statement(groups) : u"SELECT 1"_s);
        db::Query &into = groups < Rows ? tail : q;
        for (int r = 0; r < groups; ++r)
            bind(into, r, base + r);
        into.execSql();
    }
}

// Check-in day and nights of reservation i, spread apart from its hotel and
// whether it is a member's (so a day holds every kind).
int nightsOf(int i)
{
    return 1 + i / 5 % 3;
}

QDate checkinOf(int i)
{
    return First.addDays(i % Days);
}

// Reservations of 1-3 nights, a tenth cancelled, six in ten a member's, nine
// in ten of the rest checked in; the rest of what the lists read is made
// from them as the resort-scale database makes it.
void fill(db::Database &db)
{
    db::TransactionGuard tx(db);
    // The stays' and members' codes no seed set of the lists holds.
    const QList<QStringList> codes{{u"DA000"_s, u"N"_s, u"재실"_s},
                                   {u"DA000"_s, u"Y"_s, u"퇴실"_s},
                                   {u"B0001"_s, u"01"_s, u"정회원"_s},
                                   {u"B0001"_s, u"02"_s, u"가족회원"_s},
                                   {u"B0001"_s, u"99"_s, u"비회원"_s}};
    for (const QStringList &code : codes) {
        db::Query q(db, u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) SELECT CAST(:H AS VARCHAR(10)), CAST(:D AS "
                        u"VARCHAR(20)), :N WHERE NOT EXISTS "
                        "(SELECT 1 FROM ZX010MS WHERE HEAD = :H AND DETAIL = :D)"_s);
        q.setParam(u"H"_s, code[0]);
        q.setParam(u"D"_s, code[1]);
        q.setParam(u"N"_s, code[2]);
        q.execSql();
    }
    batch(db, u"INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, MEMBER_GROUP_CODE) VALUES "_s,
          u"(:M#, :N#, :MM#, :G#)"_s, Members, [](db::Query &q, int r, int i) {
              q.setParam(u"M%1"_s.arg(r), number(i));
              q.setParam(u"N%1"_s.arg(r), u"회원%1"_s.arg(i));
              q.setParam(u"MM%1"_s.arg(r), number(i % 4 == 3 ? i - 1 : i));
              q.setParam(u"G%1"_s.arg(r), i % 4 == 3 ? u"02"_s : u"01"_s);
          });
    batch(db,
          u"INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, ROOM_TYPE, EXCLUSIVE_CODE, "
          "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, MOBILE_NO, ACCEPT_NAME, RSV_WAY, CHECKIN_YN, "
          "USE_AMT, I_EMP_NO, I_DATE) VALUES "_s,
          u"(:R#, :S#, :M#, :G#, :U#, :T#, '01', :I#, :N#, :O#, 1, :GN#, '010-1234-5678', :GN#, '01', :Y#, :A#, "
          "'R1001', '2024-05-01 10:00:00')"_s,
          Reservations, [](db::Query &q, int r, int i) {
              const int nights = nightsOf(i);
              const QDate in = checkinOf(i);
              const bool member = i % 10 < 6;
              q.setParam(u"R%1"_s.arg(r), number(i));
              q.setParam(u"S%1"_s.arg(r), i % 10 == 9 ? u"C"_s : u"R"_s);
              q.setParam(u"M%1"_s.arg(r), member ? number(i * 13 % Members) : QVariant(QMetaType::fromType<QString>()));
              q.setParam(u"G%1"_s.arg(r), member ? u"001"_s : u"100"_s);
              q.setParam(u"U%1"_s.arg(r), i / 7 % 3 == 0 ? u"1001"_s : i / 7 % 3 == 1 ? u"1002"_s : u"1003"_s);
              q.setParam(u"T%1"_s.arg(r), i % 2 ? u"DX"_s : u"S"_s);
              q.setParam(u"I%1"_s.arg(r), in.toString(u"yyyyMMdd"_s));
              q.setParam(u"N%1"_s.arg(r), nights);
              q.setParam(u"O%1"_s.arg(r), in.addDays(nights).toString(u"yyyyMMdd"_s));
              q.setParam(u"GN%1"_s.arg(r), u"투숙객%1"_s.arg(i));
              q.setParam(u"Y%1"_s.arg(r), i % 10 == 9 || i % 20 == 3 ? u"N"_s : u"Y"_s);
              q.setParam(u"A%1"_s.arg(r), 90000 * nights);
          });
    // One row per night of each.
    std::vector<std::pair<int, int>> nights;
    for (int i = 0; i < Reservations; ++i)
        for (int night = 0; night < nightsOf(i); ++night)
            nights.emplace_back(i, night);
    batch(db, u"INSERT INTO CA011DT (RSV_NO, USE_DATE, UNIT_AMT, USE_AMT) VALUES "_s, u"(:R#, :D#, 90000, 90000)"_s,
          int(nights.size()), [&nights](db::Query &q, int r, int k) {
              const auto [i, night] = nights[size_t(k)];
              q.setParam(u"R%1"_s.arg(r), number(i));
              q.setParam(u"D%1"_s.arg(r), checkinOf(i).addDays(night).toString(u"yyyyMMdd"_s));
          });
    bench::hotel::addHotelRows(db, {number(0), number(Reservations - 1), 9000000000, u"20240815"_s, false});
    tx.commit();
    db.exec(u"ANALYZE"_s);
}

template <typename T> T *child(QWidget &screen, const char *name)
{
    T *control = screen.findChild<T *>(QLatin1String(name));
    if (!control) std::printf("no control %s on %s\n", name, qPrintable(screen.objectName()));
    return control;
}

void type(QWidget &screen, const char *name, const QString &text)
{
    if (auto *edit = child<widgets::MaskEdit>(screen, name)) edit->setText(text);
}

void choose(QWidget &screen, const char *name, const QString &code)
{
    if (auto *combo = child<widgets::CodeCombo>(screen, name)) combo->setCode(code);
}

// The screen's search against its statements run raw; the rows listed must be
// the rows the raw list statement returned, and some.
bool benchScreen(const char *name, const char *engine, const std::function<void()> &search,
                 const std::function<int()> &raw, const std::function<int()> &listed)
{
    const double first = bench::seconds([&] { framework::runAction(search); });
    int rows = 0, rawRows = 0;
    const bench::Figures f = bench::timeBoth([&] { rawRows = raw(); },
                                             [&] {
                                                 framework::runAction(search);
                                                 rows = listed();
                                             },
                                             bench::runsFor(first, 7));
    bench::report(qPrintable(u"%1 (%2 rows)"_s.arg(QLatin1String(name)).arg(rows)), engine, f, 1.5);
    if (rows != rawRows) std::printf("%s: the screen listed %d rows, the raw statement %d\n", name, rows, rawRows);
    return f.ratio() <= 1.5 && rows == rawRows && rows > 0;
}

// A hotel list: its list statement and, if it has one, its totals statement.
bool benchHotelList(const char *name, const char *engine, inquiry::HotelList &screen)
{
    db::Database &db = screen.qryQuery.database();
    const auto search = [&] { screen.bbtSearchClick(); };
    framework::runAction(search);
    if (bench::scale::wanted()) bench::printPlan(db, name, screen.ListSql, screen.ListParams);
    return benchScreen(
        name, engine, search,
        [&] {
            const int rows = bench::runRaw(db, screen.ListSql, screen.ListParams);
            if (!screen.TotalsSql.isEmpty()) bench::runRaw(db, screen.TotalsSql, screen.ListParams);
            return rows;
        },
        [&] { return screen.rgrGrid->rowCount(); });
}

bool runBench(const db::ConnectionSettings &settings, const char *engine)
{
    TfrmZZD000 module(settings);
    db::Database &db = module.dbsDB;
    server::ensureSchema(db);
    server::seed(db, {u"framework"_s, u"lookups"_s, u"deposits"_s});
    fill(db);
    bool ok = true;
    const auto shown = [](QWidget &screen) {
        screen.resize(1400, 900);
        screen.show();
    };
    // Each hotel list with its period as a clerk types it, in the hotel that holds the rows.
    struct HotelCase {
        const char *name;
        std::function<std::unique_ptr<inquiry::HotelList>()> make;
        const char *fromEdit, *toEdit;
        QString from, to;
        bool stayingOn = false; // the stays list's own choice: the guests who stay on
    };
    const std::vector<HotelCase> lists{
        {"CAS011 history, a month", [] { return std::make_unique<TfrmCAS011>(); }, "wmeCheckDateFrom", "wmeCheckDateTo",
         MonthFrom, MonthTo},
        {"CAS013 arrivals, a day", [] { return std::make_unique<TfrmCAS013>(); }, "wmeCheckDateFrom", "wmeCheckDateTo",
         Day, Day},
        {"CAS016 the day's reservations", [] { return std::make_unique<TfrmCAS016>(); }, "wmeDateFrom", "wmeDateTo",
         Day, Day},
        {"CAS018 stays, a day", [] { return std::make_unique<TfrmCAS018>(); }, "wmeCheckDateFrom", "wmeCheckDateTo",
         Day, Day, true},
    };
    for (const HotelCase &c : lists) {
        const std::unique_ptr<inquiry::HotelList> screen = c.make();
        shown(*screen);
        type(*screen, c.fromEdit, c.from);
        type(*screen, c.toEdit, c.to);
        choose(*screen, "wcbUpjangCode", u"1002"_s);
        if (c.stayingOn) choose(*screen, "wcbOutYn", u"Y"_s);
        ok = benchHotelList(c.name, engine, *screen) && ok;
    }
    {
        TfrmCBI010 screen;
        shown(screen);
        type(screen, "wmeAppDateFrom", MonthFrom);
        type(screen, "wmeAppDateTo", MonthTo);
        const auto search = [&] { screen.bbtSearchClick(); };
        framework::runAction(search);
        if (bench::scale::wanted()) {
            QHash<QString, QVariant> params;
            for (const QString &p : db::parseSql(screen.qryQuery.sql()).names)
                params.insert(p, screen.qryQuery.param(p));
            bench::printPlan(db, "CBI010 deposit register", screen.qryQuery.sql(), params);
        }
        ok = benchScreen(
                 "CBI010 deposit register, a month", engine, search, [&] { return bench::runRaw(db, screen.qryQuery); },
                 [&] { return screen.rgrGrid->rowCount(); }) &&
             ok;
    }
    {
        TfrmCBS010 screen;
        shown(screen);
        type(screen, "wmeSearchDate", Day);
        const QList<payment::DayBox *> boxes{&screen.Plan, &screen.Confirm, &screen.Card, &screen.RsvNoNot};
        const auto params = [&](const payment::DayBox &box) {
            return box.bindsDay ? QHash<QString, QVariant>{{u"SEARCH_DATE"_s, Day}} : QHash<QString, QVariant>{};
        };
        if (bench::scale::wanted())
            for (const payment::DayBox *box : boxes)
                bench::printPlan(db, "CBS010 deposits of a day", box->sql, params(*box));
        ok = benchScreen(
                 "CBS010 deposits of a day", engine, [&] { screen.bbtSearchClick(); },
                 [&] {
                     int rows = 0;
                     for (const payment::DayBox *box : boxes)
                         rows += bench::runRaw(db, box->sql, params(*box));
                     return rows;
                 },
                 [&] {
                     int rows = 0;
                     for (const payment::DayBox *box : boxes)
                         rows += box->grid->rowCount();
                     return rows;
                 }) &&
             ok;
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::screensMain(argc, argv, QStringLiteral("hotel_lists"), runBench);
}
