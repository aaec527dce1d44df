// The golf lists: each screen's search as a clerk runs it (a day for the day
// lists and the arrivals, a month for the history and the whole inquiry),
// with its grid, against its own statement read to the end on the bare
// connection. On its own month of 3,000 reservations, or with
// NUVE_BENCH_SCALE on the resort-scale database's 300,000 (searched in
// 2024, the year with tee sheets). Target: every screen within 1.5x.
// NUVE_BENCH_SCREEN=CAS040 runs the screens whose name holds it.
#include "BenchKit.h"
#include "ScreenBench.h"
#include "common/Globals.h"
#include "common/ZZD000.h"
#include "framework/kit/Actions.h"
#include "inquiry/CAS020.h"
#include "inquiry/CAS021.h"
#include "inquiry/CAS022.h"
#include "inquiry/CAS024.h"
#include "inquiry/CAS026.h"
#include "inquiry/CAS028.h"
#include "inquiry/CAS040.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "server/Schema.h"

#include <QApplication>
#include <QDate>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// The own data: June 2030, two courses of 40 tees a day.
const QDate First(2030, 6, 1);
constexpr int Days = 30;
constexpr int Tees = 40;
constexpr int Reservations = 3000;

QString day8(const QDate &d)
{
    return d.toString(u"yyyyMMdd"_s);
}

QString teeTime(int n)
{
    const int minutes = 6 * 60 + n * 7;
    return u"%1%2"_s.arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
}

// The codes the lists join that the seeds leave out: the charge kinds.
void addCodes(db::Database &db)
{
    db.exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM2) VALUES ('B0003', 'G1', '회원', 'Y'), "
            "('B0003', 'G2', '비회원', 'Y')"_s);
}

// A month of golf: calendar, tee sheets, reservations (one in ten
// cancelled), a history row for half of them and the round records of the rest.
void fill(db::Database &db)
{
    db::TransactionGuard tx(db);
    db::Query cal(db, u"INSERT INTO CX030MS (USE_DATE, BUSI_CODE, USE_CODE) VALUES (:D, :B, '01')"_s);
    db::Query slot(db, u"INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE, U_EMP_NO, "
                       "U_DATE) VALUES (:D, :C, :B, :T, 'RR', 'R1001', '2030-05-01 09:00:00')"_s);
    for (int d = 0; d < Days; ++d) {
        const QDate date = First.addDays(d);
        cal.setParam(u"D"_s, day8(date));
        cal.setParam(u"B"_s, date.dayOfWeek() >= 6 ? u"02"_s : u"01"_s);
        cal.execSql();
        for (const QString &course : {u"01"_s, u"02"_s})
            for (int n = 0; n < Tees; ++n) {
                slot.setParam(u"D"_s, day8(date));
                slot.setParam(u"C"_s, course);
                slot.setParam(u"B"_s, n < Tees / 2 ? u"1"_s : u"2"_s);
                slot.setParam(u"T"_s, teeTime(n));
                slot.execSql();
            }
    }
    db::Query rsv(db, u"INSERT INTO CA020MS (RSV_NO, STATUS_CODE, MEMBER_NO, CHARGE_GUBUN, RATE_GUBUN, COME_DATE, "
                      "COME_TIME, COURSE_CODE, GUEST_NAME, ACCEPT_NAME, MOBILE_NO, GUEST_TEL_NO, RSV_WAY, REMARKS, "
                      "U_EMP_NO, U_DATE) VALUES (:R, :S, :M, :G, '01', :D, :T, :C, '내장객', '신청자', "
                      "'010-1234-5678', '033-610-1234', '01', :REM, 'R1001', :U)"_s);
    db::Query history(db, u"INSERT INTO CA020MH (RSV_NO, KEY_SEQ, STATUS_CODE, MEMBER_NO, CHARGE_GUBUN, COME_DATE, "
                          "COME_TIME, COURSE_CODE, GUEST_NAME, ACCEPT_NAME, RSV_WAY, U_EMP_NO, U_DATE) VALUES "
                          "(:R, 1, 'RR', :M, :G, :D, :T, :C, '내장객', '신청자', '01', 'R1001', :U)"_s);
    db::Query round(db, u"INSERT INTO HA010MS (SALE_DATE, LOCKER_NO, LOCKER_SEQ, MEMBER_NO, COME_NAME, RSV_NO, "
                        "COME_TIME, COME_COURSE, COME_SEQ, CHARGE_GUBUN, RATE_GUBUN, ROUND_GUBUN, GREEN_FEE, "
                        "CHECKOUT_TIME, U_EMP_NO, U_DATE) VALUES (:D, :L, :P, :M, '내장객', :R, :T, :C, :N, :G, "
                        "'01', '18', 180000, '1530', 'R1001', :U)"_s);
    for (int i = 0; i < Reservations; ++i) {
        const QDate date = First.addDays(i % Days);
        const int tee = (i / Days) % (2 * Tees);
        const QString no = u"99%1"_s.arg(i + 1, 8, 10, QChar(u'0'));
        const bool member = i % 10 < 6;
        const QVariant memberNo = member ? QVariant(u"%1"_s.arg(5100000000LL + qint64(i) * 100)) : QVariant();
        const QString stamp = date.addDays(-(i % 7)).toString(u"yyyy-MM-dd"_s) +
                              u" %1:%2:00"_s.arg(8 + i % 11, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0'));
        const QString course = tee < Tees ? u"01"_s : u"02"_s;
        rsv.setParam(u"R"_s, no);
        rsv.setParam(u"S"_s, i % 10 == 0 ? u"RC"_s : i % 10 == 5 ? u"RU"_s : u"RR"_s);
        rsv.setParam(u"M"_s, memberNo);
        rsv.setParam(u"G"_s, member ? u"G1"_s : u"G2"_s);
        rsv.setParam(u"D"_s, day8(date));
        rsv.setParam(u"T"_s, teeTime(tee % Tees));
        rsv.setParam(u"C"_s, course);
        rsv.setParam(u"REM"_s, i % 7 ? QVariant() : QVariant(u"카트\r\n요청"_s));
        rsv.setParam(u"U"_s, stamp);
        rsv.execSql();
        if (i % 2 == 0) {
            history.setParam(u"R"_s, no);
            history.setParam(u"M"_s, memberNo);
            history.setParam(u"G"_s, member ? u"G1"_s : u"G2"_s);
            history.setParam(u"D"_s, day8(date));
            history.setParam(u"T"_s, teeTime(tee % Tees));
            history.setParam(u"C"_s, course);
            history.setParam(u"U"_s, stamp);
            history.execSql();
        }
        if (i % 10 == 0) continue;
        for (int p = 1; p <= 4; ++p) {
            round.setParam(u"D"_s, day8(date));
            round.setParam(u"L"_s, no.right(6));
            round.setParam(u"P"_s, QString::number(p));
            round.setParam(u"N"_s, p);
            round.setParam(u"M"_s, p == 1 ? memberNo : QVariant());
            round.setParam(u"R"_s, no);
            round.setParam(u"T"_s, teeTime(tee % Tees));
            round.setParam(u"C"_s, course);
            round.setParam(u"G"_s, member && p == 1 ? u"G1"_s : u"G2"_s);
            round.setParam(u"U"_s, date.toString(u"yyyy-MM-dd"_s) + u" 15:30:00"_s);
            round.execSql();
        }
    }
    tx.commit();
    db.exec(u"ANALYZE"_s);
}

struct Search {
    QString from, to; // yyyymmdd
};

template <class Screen> std::unique_ptr<TfrmCZS010> make()
{
    return std::make_unique<Screen>();
}

// plan: print the plan of the screen's statement before timing it.
bool benchScreen(const char *name, const char *engine, TfrmCZS010 &screen, const Search &search, bool plan)
{
    screen.resize(1400, 900);
    screen.show();
    // The conditions as a clerk types them; the rest stay as the screen opens.
    for (const auto &[control, value] : {std::pair{u"wmeFrom"_s, search.from}, std::pair{u"wmeTo"_s, search.to}})
        if (auto *edit = screen.findChild<widgets::MaskEdit *>(control)) edit->setText(value);
    const double first = bench::seconds([&] { framework::runAction([&] { screen.bbtSearchClick(); }); });
    if (plan) {
        QHash<QString, QVariant> params;
        for (const QString &p : db::parseSql(screen.qryQuery.sql()).names)
            params.insert(p, screen.qryQuery.param(p));
        bench::printPlan(screen.qryQuery.database(), name, screen.qryQuery.sql(), params);
    }
    int listed = 0, raw = 0;
    const bench::Figures f = bench::timeBoth([&] { raw = bench::runRaw(screen.qryQuery.database(), screen.qryQuery); },
                                             [&] {
                                                 framework::runAction([&] { screen.bbtSearchClick(); });
                                                 listed = screen.rgrGrid->rowCount();
                                             },
                                             bench::runsFor(first));
    bench::report(qPrintable(u"%1 (%2 rows)"_s.arg(QLatin1String(name)).arg(listed)), engine, f, 1.5);
    if (listed != raw || listed == 0)
        std::printf("%-44s %-10s listed %d rows, its statement %d\n", name, engine, listed, raw);
    return f.ratio() <= 1.5 && listed == raw && listed > 0;
}

bool runBench(const db::ConnectionSettings &settings, const char *engine)
{
    TfrmZZD000 module(settings);
    db::Database &db = module.dbsDB;
    server::ensureSchema(db);
    server::seed(db, {u"framework"_s, u"lookups"_s});
    addCodes(db);
    const bool atScale = bench::scale::wanted();
    if (!atScale) fill(db);
    // A weekday of June and the month: in the scale data's year with tee sheets, or the own month.
    const QDate day = atScale ? QDate(2024, 6, 12) : First.addDays(11);
    const Search oneDay{day8(day), day8(day)};
    const Search month{day8(QDate(day.year(), day.month(), 1)),
                       day8(QDate(day.year(), day.month(), day.daysInMonth()))};
    // plan: the list rests on an index of its own, whose use the plan shows.
    const struct {
        const char *name;
        std::unique_ptr<TfrmCZS010> (*make)();
        Search search;
        bool plan;
    } screens[] = {
        {"CAS020 golf reservations, a day", &make<TfrmCAS020>, oneDay, false},
        {"CAS021 golf history, a month", &make<TfrmCAS021>, month, false},
        {"CAS022 golf arrivals, a day", &make<TfrmCAS022>, oneDay, false},
        {"CAS024 golf inquiry, a month", &make<TfrmCAS024>, month, false},
        {"CAS026 golf entered in a day", &make<TfrmCAS026>, oneDay, true},
        {"CAS028 round results, a day", &make<TfrmCAS028>, oneDay, false},
        {"CAS040 tee-off status, a day", &make<TfrmCAS040>, oneDay, false},
    };
    const QString only = qEnvironmentVariable("NUVE_BENCH_SCREEN");
    bool ok = true;
    for (const auto &s : screens) {
        if (!only.isEmpty() && !QLatin1String(s.name).contains(only)) continue;
        const std::unique_ptr<TfrmCZS010> screen = s.make();
        ok = benchScreen(s.name, engine, *screen, s.search, s.plan) && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::screensMain(argc, argv, QStringLiteral("golf_lists"), runBench);
}
