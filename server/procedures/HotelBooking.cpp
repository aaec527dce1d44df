// The hotel reservation save of the reservation entry: a new reservation, a
// change and a cancel, each all or nothing. Rooms are sold by one
// conditional UPDATE per night, so two workstations can never both take the
// last room; a refusal undoes everything the call did and answers with
// AMSGCODE / AMSG.
#include "server/procedures/HotelBooking.h"
#include "platform/db/RowLocks.h"
#include "platform/db/StoredProc.h"
#include "server/Memberships.h"
#include "server/Numbers.h"
#include "server/ReservationHistory.h"
#include "server/procedures/Pricing.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"
#include "server/procedures/Usage.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace server::procedures
{
namespace
{

using db::ParamDir;

// Inputs in declaration order. addHotelSave declares them in this order, and the reduced call
// drops the last three (APOINT, AMOMGUEST_TYPE, ARAO_Y), so those three must stay at the end.
const char *const HotelBookingInputNames[] = {
    "ASTATUS_CODE",    "AACCEPT_NO",         "AMEMBER_NO",      "AUSER_CODE",     "AGUEST_TYPE",     "AUPJANG_CODE",
    "AROOM_TYPE",      "AROOM_VIEW",         "AEXCLUSIVE_CODE", "ACHECKIN_DATE",  "ANIGHTS",         "ACHECKOUT_DATE",
    "AROOM_CNT",       "AGUEST_NAME",        "AGUEST_ID_NO",    "AGUEST_TEL_NO",  "AVIP_YN",         "ANATION_CODE",
    "ATAX_YN",         "AMOBILE_NO",         "AACCEPT_NAME",    "AACCEPT_TEL_NO", "ARSV_WAY",        "ARSV_GUBUN",
    "AMARKET_SEGMENT", "AMARKET_SEGMENT_SE", "ARATE_TYPE",      "ARSV_LIMIT",     "ARATE_CHANGE_YN", "AREMARKS",
    "AAUTO_CANCEL_YN", "AU_EMP_NO",          "AU_IP",           "AEDITSTATUS",    "APAYMENT_TYPE",   "AIPGUM",
    "APOINT",          "AMOMGUEST_TYPE",     "ARAO_Y"};

// "Rooms left" of an inventory row, as the availability check counts it.
const QString LeftRooms =
    QStringLiteral("(USE_CNT + OUT_TYPE_PLAN_CNT) - (DEFECT_CNT + INVENTORY_CNT + RINVENTORY_CNT + "
                   "STAY_CNT + STAY_TYPE_PLAN_CNT + IN_TYPE_PLAN_CNT)");

// Only an exact "Y" stores "Y". Lowercase "y", an empty value or any other text stores "N".
QString hotelBookingYn(const QString &s)
{
    return s == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N");
}

// A count typed on the screen: whole, 1 to 99; 0 for anything else.
int hotelBookingCount(const QString &s)
{
    bool ok = false;
    // toInt fails on text such as "1.5" or "abc", which then yields 0. " 3 " trims to 3, and 100
    // is out of range and also yields 0. readStay refuses any 0.
    const int n = s.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 99 ? n : 0;
}

// The rooms of nights already taken, given back when the stay cannot be had
// whole. The rows stay locked by this transaction since their take.
void giveBackTakenRooms(db::Database &db, const RoomsWanted &want, const QStringList &dates,
                        const QList<TakenRow> &rows)
{
    // Pairs rows[i] with dates[i]. Callers pass dates in the same order as the taken rows, so only
    // the first rows.size() dates are read even when more are passed.
    db::Query back(db, QStringLiteral("UPDATE CX020MS SET INVENTORY_CNT = INVENTORY_CNT - :N WHERE USE_DATE = :D "
                                      "AND UPJANG_CODE = :U AND ROOM_TYPE = :RT AND ROOM_VIEW = :RV AND "
                                      "EXCLUSIVE_CODE = :EX"));
    // Each taken row loses exactly want.rooms. No floor is needed here, because this transaction
    // added those rooms itself moments before.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        back.setParam(QStringLiteral("N"), want.rooms);
        back.setParam(QStringLiteral("D"), dates[i]);
        back.setParam(QStringLiteral("U"), want.upjang);
        back.setParam(QStringLiteral("RT"), want.roomType);
        back.setParam(QStringLiteral("RV"), rows[i].view);
        back.setParam(QStringLiteral("EX"), rows[i].exclusive);
        back.execSql();
    }
}

// left < 0: not counted.
[[noreturn]] void refuseShortOfRooms(const QString &roomType, const QString &date, qint64 rooms, qint64 left = -1)
{
    // The stored yyyyMMdd day is shown in the message as yyyy-MM-dd.
    const QString day = QDate::fromString(date, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("yyyy-MM-dd"));
    // A negative left is used by the demand path, which never counts, so the message gives only
    // the rooms asked.
    if (left < 0)
        refuse(QStringLiteral("2005"),
               QStringLiteral("%1 일자 %2 객실이 부족합니다. (요청 %3실)").arg(day, roomType).arg(rooms));
    // With a count, the message gives both the rooms left and the rooms asked.
    refuse(
        QStringLiteral("2005"),
        QStringLiteral("%1 일자 %2 객실이 부족합니다. (잔여 %3실, 요청 %4실)").arg(day, roomType).arg(left).arg(rooms));
}

// Told as the check tells it, with the rooms left: the most one row of the
// night still has, since a night's rooms come from one row.
[[noreturn]] void refuseShortOfRooms(db::Database &db, const RoomsWanted &want, const QString &date)
{
    // Takes the MAX over every row of the night that fits the request. An empty view or stock
    // matches any row. COALESCE answers 0 when no row matches at all.
    db::Query left(db, QStringLiteral("SELECT COALESCE(MAX(") + inventoryLeftRoomsSql(QStringLiteral("CX020MS")) +
                           QStringLiteral("), 0) AS N FROM CX020MS WHERE USE_DATE = :D AND UPJANG_CODE = :U AND "
                                          "ROOM_TYPE = :RT AND (ROOM_VIEW = :RV OR COALESCE(:RV, '') = '') AND "
                                          "(EXCLUSIVE_CODE = :EX OR COALESCE(:EX, '') = '')"));
    left.setParam(QStringLiteral("D"), date);
    left.setParam(QStringLiteral("U"), want.upjang);
    left.setParam(QStringLiteral("RT"), want.roomType);
    left.setParam(QStringLiteral("RV"), want.view);
    left.setParam(QStringLiteral("EX"), want.exclusive);
    left.open();
    // Clamped at zero so that the counted message is always chosen here and never shows a negative
    // count.
    const qint64 rooms = left.eof() ? 0 : qMax<qint64>(left.asInt(QStringLiteral("N")), 0);
    left.close();
    refuseShortOfRooms(want.roomType, date, want.rooms, rooms);
}

// The order in which a night's inventory rows offer their rooms.
const QString OfferOrder = QStringLiteral("ROOM_VIEW, EXCLUSIVE_CODE");

// The members' stock, which every guest may buy at the entry; the owners'
// ("02") is sold to owners only, and only by name.
const QString MembersStock = QStringLiteral("01");

// Takes :N rooms of one inventory row only while it still has them. Its key
// columns are named by `key` (the columns' own names, or a work row's).
QString takeRoomsSql(const QString &rooms, const QString &key)
{
    // Builds one conditional UPDATE: the row gains :N (or a work-table column) only if its rooms
    // left are at least that many. For example, with 2 left and 3 asked, no row changes. Because
    // the check and the add are one statement on a locked row, two takers cannot both get the last
    // rooms. `key` is appended as is, so it must start with WHERE or FROM … WHERE.
    return QStringLiteral("UPDATE CX020MS SET INVENTORY_CNT = CX020MS.INVENTORY_CNT + ") + rooms + u' ' + key +
           QStringLiteral(" AND ") + inventoryLeftRoomsSql(QStringLiteral("CX020MS")) + QStringLiteral(" >= ") + rooms;
}

// The named view and exclusive code: every night taken in one statement,
// each row only when it still has the rooms.
QList<TakenRow> takeNamedInventoryRows(db::Database &db, const RoomsWanted &want, const QStringList &dates)
{
    // One UPDATE covers every night of the stay. RETURNING lists the dates whose row still had the
    // rooms; a short night simply returns no date.
    db::Query take(db,
                   takeRoomsSql(QStringLiteral(":N"),
                                QStringLiteral("WHERE USE_DATE >= :F AND USE_DATE <= :T AND UPJANG_CODE = :U "
                                               "AND ROOM_TYPE = :RT AND ROOM_VIEW = :RV AND EXCLUSIVE_CODE = :EX")) +
                       QStringLiteral(" RETURNING USE_DATE"));
    take.setParam(QStringLiteral("N"), want.rooms);
    // The first and last dates bound the range, which relies on the dates being the consecutive
    // nights of the stay in ascending order.
    take.setParam(QStringLiteral("F"), dates.first());
    take.setParam(QStringLiteral("T"), dates.last());
    take.setParam(QStringLiteral("U"), want.upjang);
    take.setParam(QStringLiteral("RT"), want.roomType);
    take.setParam(QStringLiteral("RV"), want.view);
    take.setParam(QStringLiteral("EX"), want.exclusive);
    QSet<QString> taken;
    for (take.open(); !take.eof(); take.next())
        taken.insert(take.asString(QStringLiteral("USE_DATE")));
    take.close();
    QStringList tookDates;
    QList<TakenRow> took;
    // tookDates and took are built in stay order, so giveBackTakenRooms pairs each date with its
    // own row.
    for (const QString &date : dates)
        if (taken.contains(date)) {
            tookDates << date;
            took << TakenRow{want.view, want.exclusive};
        }
    // The first night not taken gives back every night that was taken and refuses. Since the
    // refusal does not return, later short nights are never reported.
    for (const QString &date : dates)
        if (!taken.contains(date)) {
            giveBackTakenRooms(db, want, tookDates, took);
            refuseShortOfRooms(db, want, date);
        }
    return took;
}

} // namespace

QList<TakenRow> takeInventoryRooms(db::Database &db, const RoomsWanted &want, const QStringList &dates)
{
    // No dates means nothing to take, and the result is an empty list.
    if (dates.isEmpty()) return {};
    // The one-statement path needs both the view and the stock named. A change that holds rows
    // goes night by night instead, so each night first tries the row it already had.
    const bool named = !want.view.isEmpty() && !want.exclusive.isEmpty();
    if (named && want.held.isEmpty()) return takeNamedInventoryRows(db, want, dates);
    // No stock named sells the members', never the owners' or another one.
    const QString stock = want.exclusive.isEmpty() ? MembersStock : want.exclusive;
    // The night's rows of the chosen stock, in any view when none is named, offered in ROOM_VIEW
    // then EXCLUSIVE_CODE order.
    db::Query rows(db, QStringLiteral("SELECT ROOM_VIEW, EXCLUSIVE_CODE FROM CX020MS WHERE USE_DATE = :D "
                                      "AND UPJANG_CODE = :U AND ROOM_TYPE = :RT AND (ROOM_VIEW = :RV OR "
                                      "COALESCE(:RV, '') = '') AND EXCLUSIVE_CODE = :EX ORDER BY ") +
                           OfferOrder);
    db::Query take(db, takeRoomsSql(QStringLiteral(":N"),
                                    QStringLiteral("WHERE USE_DATE = :D AND UPJANG_CODE = :U AND ROOM_TYPE = :RT AND "
                                                   "ROOM_VIEW = :RV AND EXCLUSIVE_CODE = :EX")));
    QList<TakenRow> took;
    for (const QString &date : dates) {
        QList<TakenRow> candidates;
        // A held row is tried before the others. If it also appears among the queried rows, that
        // second try only happens when the first one failed.
        if (want.held.contains(date)) candidates << want.held.value(date);
        rows.setParam(QStringLiteral("D"), date);
        rows.setParam(QStringLiteral("U"), want.upjang);
        rows.setParam(QStringLiteral("RT"), want.roomType);
        rows.setParam(QStringLiteral("RV"), want.view);
        rows.setParam(QStringLiteral("EX"), stock);
        rows.open();
        for (; !rows.eof(); rows.next())
            candidates << TakenRow{rows.asString(QStringLiteral("ROOM_VIEW")),
                                   rows.asString(QStringLiteral("EXCLUSIVE_CODE"))};
        rows.close();
        bool taken = false;
        for (const TakenRow &row : candidates) {
            take.setParam(QStringLiteral("N"), want.rooms);
            take.setParam(QStringLiteral("D"), date);
            take.setParam(QStringLiteral("U"), want.upjang);
            take.setParam(QStringLiteral("RT"), want.roomType);
            take.setParam(QStringLiteral("RV"), row.view);
            take.setParam(QStringLiteral("EX"), row.exclusive);
            // One affected row means this row had the rooms and now counts them. Zero rows moves
            // on to the next candidate.
            if (take.execSql() == 1) {
                took << row;
                taken = true;
                break;
            }
        }
        if (!taken) {
            // took holds only the nights before this one, and giveBackTakenRooms reads just
            // took.size() dates, so each earlier night is returned to its own row.
            giveBackTakenRooms(db, want, dates, took);
            refuseShortOfRooms(db, want, date);
        }
    }
    // One TakenRow per date, in date order. takeRooms indexes it against its nights on that basis.
    return took;
}

namespace
{
QString viewsLeftKey(const QString &date, const QString &upjang, const QString &roomType)
{
    // Joins the three parts with '|'. For example, date D, place U and type T give "D|U|T", the
    // key of one night's views.
    return date + u'|' + upjang + u'|' + roomType;
}
} // namespace

// `rows` is SQL text over alias S, starting with its WHERE, and `params` binds it. The stock
// condition is appended with AND. The constructor fills m_left with, for each date, place and
// type, each view's rooms left. Date, place and type are trimmed before keying; the view is stored
// as read.
ViewsLeft::ViewsLeft(db::Database &db, const QString &rows, const QList<std::pair<QString, QVariant>> &params,
                     const QString &stock)
{
    db::Query q(db, QStringLiteral("SELECT S.USE_DATE, S.UPJANG_CODE, S.ROOM_TYPE, S.ROOM_VIEW, ") +
                        inventoryLeftRoomsSql(QStringLiteral("S")) + QStringLiteral(" AS N FROM CX020MS S ") + rows +
                        QStringLiteral(" AND S.EXCLUSIVE_CODE = :VIEWS_STOCK"));
    for (const auto &[name, value] : params)
        q.setParam(name, value);
    // An empty stock counts the members' stock.
    q.setParam(QStringLiteral("VIEWS_STOCK"), stock.isEmpty() ? MembersStock : stock);
    for (q.open(); !q.eof(); q.next())
        m_left[viewsLeftKey(q.asString(QStringLiteral("USE_DATE")).trimmed(),
                            q.asString(QStringLiteral("UPJANG_CODE")).trimmed(),
                            q.asString(QStringLiteral("ROOM_TYPE")).trimmed())]
            .insert(q.asString(QStringLiteral("ROOM_VIEW")), q.asInt(QStringLiteral("N")));
    q.close();
}

// Tries the views of the first night in the order its map yields them, and returns the first view
// that has at least each night's rooms on every night. A view absent on some night counts as -1
// there and fails. For example, if view A has 3 then 1 left and view B has 2 then 2, a request for
// 2 rooms on both nights gives B. The result is empty when no view fits or there are no nights.
QString ViewsLeft::wholeView(const QList<NightRooms> &nights) const
{
    if (nights.isEmpty()) return {};
    const NightRooms &any = nights.first();
    for (const QString &view : m_left.value(viewsLeftKey(any.date, any.upjang, any.roomType)).keys()) {
        bool whole = true;
        for (const NightRooms &n : nights)
            whole = whole && m_left.value(viewsLeftKey(n.date, n.upjang, n.roomType)).value(view, -1) >= n.rooms;
        if (whole) return view;
    }
    return {};
}

// `demand.table` is a work table whose rows each ask DEMAND_CNT rooms for a date, place and type,
// and `demand.where` selects them. Each row is given the view and stock of an inventory row that
// can serve it. If any row gets none, the call refuses. Otherwise the picked rows are locked in
// key order and taken in one UPDATE. The result is true only when as many inventory rows took
// their rooms as there are demand rows.
bool takeInventoryDemand(db::Database &db, const RoomsDemand &demand)
{
    const auto bind = [&](db::Query &q) {
        for (const auto &[name, value] : demand.params)
            q.setParam(name, value);
    };
    const QString &t = demand.table;
    // Each demand row's first inventory row of the stock that has all it
    // asks: of the rows preferred first, then of all for the rows left.
    const auto pickRows = [&](const QString &preferred, const QString &rows) {
        // %1 is filled with ROOM_VIEW and then EXCLUSIVE_CODE. Both subqueries share the same
        // filter and ordering in one UPDATE, so both columns come from the same inventory row.
        // When no row has enough rooms, both become NULL.
        const QString firstRow =
            QStringLiteral("(SELECT S.%1 FROM CX020MS S WHERE S.USE_DATE = ") + t +
            QStringLiteral(".USE_DATE AND S.UPJANG_CODE = ") + t + QStringLiteral(".UPJANG_CODE AND S.ROOM_TYPE = ") +
            t + QStringLiteral(".ROOM_TYPE AND ") + inventoryLeftRoomsSql(QStringLiteral("S")) +
            QStringLiteral(" >= ") + t + QStringLiteral(".DEMAND_CNT AND S.EXCLUSIVE_CODE = :DEMAND_STOCK") +
            preferred + QStringLiteral(" ORDER BY S.ROOM_VIEW, S.EXCLUSIVE_CODE LIMIT 1)");
        db::Query pick(db, QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ROOM_VIEW = ") +
                               firstRow.arg(QStringLiteral("ROOM_VIEW")) + QStringLiteral(", EXCLUSIVE_CODE = ") +
                               firstRow.arg(QStringLiteral("EXCLUSIVE_CODE")) + QStringLiteral(" WHERE ") + rows);
        bind(pick);
        pick.setParam(QStringLiteral("DEMAND_STOCK"), demand.exclusive.isEmpty() ? MembersStock : demand.exclusive);
        pick.execSql();
    };
    // Without a preference, one pass picks for every demand row.
    if (demand.preferred.isEmpty()) {
        pickRows(QString(), demand.where);
    } else {
        // The preferred pass runs first. The second pass only touches rows still without a view,
        // that is, those no preferred row could serve.
        pickRows(QStringLiteral(" AND (") + demand.preferred + u')', demand.where);
        pickRows(QString(), u'(' + demand.where + QStringLiteral(") AND ") + t + QStringLiteral(".ROOM_VIEW IS NULL"));
    }
    {
        // The first unserved row, by date then type, is refused with the uncounted message.
        db::Query shortRow(db, QStringLiteral("SELECT USE_DATE, ROOM_TYPE, DEMAND_CNT FROM ") + t +
                                   QStringLiteral(" WHERE ") + demand.where +
                                   QStringLiteral(" AND ROOM_VIEW IS NULL ORDER BY USE_DATE, ROOM_TYPE"));
        bind(shortRow);
        shortRow.open();
        if (!shortRow.eof())
            refuseShortOfRooms(shortRow.asString(QStringLiteral("ROOM_TYPE")).trimmed(),
                               shortRow.asString(QStringLiteral("USE_DATE")).trimmed(),
                               shortRow.asInt(QStringLiteral("DEMAND_CNT")));
        shortRow.close();
    }
    db::Query count(db, QStringLiteral("SELECT COUNT(*) AS N FROM ") + t + QStringLiteral(" WHERE ") + demand.where);
    bind(count);
    count.open();
    // The number of demand rows is the count the final take must reach.
    const qint64 rows = count.asInt(QStringLiteral("N"));
    count.close();
    // The rows it takes, locked in key order before one of them changes.
    const QString ofDemand = QStringLiteral(" AND ") + t + QStringLiteral(".USE_DATE = CX020MS.USE_DATE AND ") + t +
                             QStringLiteral(".UPJANG_CODE = CX020MS.UPJANG_CODE AND ") + t +
                             QStringLiteral(".ROOM_TYPE = CX020MS.ROOM_TYPE AND ") + t +
                             QStringLiteral(".ROOM_VIEW = CX020MS.ROOM_VIEW AND ") + t +
                             QStringLiteral(".EXCLUSIVE_CODE = CX020MS.EXCLUSIVE_CODE");
    // Locks every inventory row some demand row picked, in the same key order that lockRows uses.
    // Other writers taking rows in one order cannot each hold a row the other waits for.
    db::Query lock(db, QStringLiteral("SELECT USE_DATE FROM CX020MS WHERE EXISTS (SELECT 1 FROM ") + t +
                           QStringLiteral(" WHERE ") + demand.where + ofDemand +
                           QStringLiteral(") ORDER BY USE_DATE, UPJANG_CODE, ROOM_TYPE, ") + OfferOrder);
    bind(lock);
    db::lockRowsInOrder(lock);
    // Joins each demand row to its picked inventory row and adds DEMAND_CNT only where the rooms
    // left still cover it, so the affected count falls short whenever one row no longer has them.
    db::Query take(db, takeRoomsSql(t + QStringLiteral(".DEMAND_CNT"),
                                    QStringLiteral("FROM ") + t + QStringLiteral(" WHERE ") + demand.where + ofDemand));
    bind(take);
    return take.execSql() == rows;
}

namespace
{

// One night of the stay. Its date comes from readStay; season, amount, discount rate and over-mark
// come from priceStay; view and stock come from takeRooms. writeNights stores it in CA011DT.
struct Night {
    QString date;
    QString season;
    qint64 amount = 0;
    double halinRate = 0;
    QString momOver = QStringLiteral("N");
    QString view, exclusive; // the inventory row it was taken from
};

// Runs one save call. run picks create, change or cancel from the edit status, and each step reads
// or fills the shared members in the order those three methods fix. A refusal anywhere undoes the
// whole call and is answered with its code and message.
class HotelSave
{
public:
    // `options` is true for the full input list; the reduced call lacks the last three inputs.
    HotelSave(db::ProcCall &call, bool options) : m_call(call), m_db(call.db()), m_options(options) {}

    void run()
    {
        const QString status = in("AEDITSTATUS");
        m_rsvNo = in("ARSV_NO");
        m_now = m_db.serverNow();
        // On success, the outputs are written only after history and usage have been brought up to
        // date. On a refusal, the second lambda answers with its code and message.
        undoingRefusal(
            m_call,
            [&] {
                // Checked first, before any row is read, locked or changed.
                refuseWithoutBookingRight(m_call);
                if (status == QLatin1String("2"))
                    create();
                else if (status == QLatin1String("1"))
                    change();
                else if (status == QLatin1String("3"))
                    cancel();
                else
                    refuse(QStringLiteral("2001"), QStringLiteral("편집상태를 확인하십시오."));
                // Runs for every status after CA010MS and CA011DT are final, so a cancel is
                // recorded with STATUS_CODE 'C'.
                recordReservationHistory(m_db, m_rsvNo);
                syncUsageNights(m_db, m_rsvNo);
                m_call.out(QStringLiteral("ARSV_NO"), m_rsvNo);
                // create never sets m_version, so a new booking answers 0. A change or cancel
                // answers the CHANGE_SEQ it just incremented.
                m_call.out(ChangeSeq, QString::number(m_version));
                m_call.result(QStringLiteral("0000"));
            },
            [this](const Refusal &r) { m_call.result(r.code, r.message); });
    }

private:
    // Trims every input. AREMARKS is read untrimmed through m_call.in elsewhere, so remarks keep
    // their spaces.
    QString in(const char *name) const { return m_call.in(QString::fromLatin1(name)).trimmed(); }
    // A parameter of the option-bearing call only; empty for the reduced one.
    QString option(const char *name) const { return m_options ? in(name) : QString(); }
    // The parameter of a column: "A" + its name.
    QString field(const char *column) const { return m_call.in(QStringLiteral("A") + QLatin1String(column)).trimmed(); }

    // The stay as entered; a malformed one is refused before anything is read.
    void readStay()
    {
        // The reads come first, so every field is set even when a later check refuses.
        m_upjang = in("AUPJANG_CODE");
        m_roomType = in("AROOM_TYPE");
        m_view = in("AROOM_VIEW");
        m_exclusive = in("AEXCLUSIVE_CODE");
        m_checkin = in("ACHECKIN_DATE");
        m_nights = hotelBookingCount(in("ANIGHTS"));
        m_rooms = hotelBookingCount(in("AROOM_CNT"));
        const QDate first = QDate::fromString(m_checkin, QStringLiteral("yyyyMMdd"));
        const auto refuseStay = [](const char *text) { refuse(QStringLiteral("2001"), QString::fromUtf8(text)); };
        if (m_upjang.isEmpty()) refuseStay("업장코드를 확인하십시오.");
        if (m_roomType.isEmpty()) refuseStay("객실유형을 확인하십시오.");
        // The length check refuses a date that QDate would still read, such as one missing a
        // digit.
        if (m_checkin.size() != 8 || !first.isValid()) refuseStay("입실일자를 확인하십시오.");
        if (m_nights == 0) refuseStay("박수를 확인하십시오.");
        if (m_rooms == 0) refuseStay("객실수를 확인하십시오.");
        // Checkout is the day after the last night, for example checkin plus 3 for three nights.
        m_checkout = first.addDays(m_nights).toString(QStringLiteral("yyyyMMdd"));
        // One Night per night with only its date set; its price and its row are filled in by later
        // steps.
        m_stay.clear();
        for (int i = 0; i < m_nights; ++i) {
            Night n;
            n.date = first.addDays(i).toString(QStringLiteral("yyyyMMdd"));
            m_stay << n;
        }
    }

    // The stay priced as PR_DC_MAIN prices it, which also refuses a stay that
    // cannot be sold. A rate changed by hand keeps the amounts of the nights it had.
    void priceStay(const QString &acceptor, const QHash<QString, qint64> &kept)
    {
        // Keys are those the discount check reads. The place sequence is fixed at "99", and the
        // acceptor is the member number on a create and the reservation number on a change.
        const QHash<QString, QString> inputs = {{QStringLiteral("aupjang_code"), m_upjang},
                                                {QStringLiteral("aupjang_seq"), QStringLiteral("99")},
                                                {QStringLiteral("aaccept_no"), acceptor},
                                                {QStringLiteral("agubun_code1"), m_roomType},
                                                {QStringLiteral("agubun_code2"), m_view},
                                                {QStringLiteral("agubun_code3"), m_exclusive},
                                                {QStringLiteral("agubun_code4"), m_checkin},
                                                {QStringLiteral("agubun_code5"), QString::number(m_nights)},
                                                {QStringLiteral("agubun_code6"), QString::number(m_rooms)},
                                                {QStringLiteral("agubun_code7"), in("AUSER_CODE")},
                                                {QStringLiteral("agubun_code8"), in("AGUEST_TYPE")},
                                                {QStringLiteral("atemp_in1"), in("AU_EMP_NO")}};
        const DiscountAnswer answer = checkDiscount(m_db, inputs);
        if (!answer.accepted()) refuse(answer.code(), answer.message());
        // Only a hotel place prices its nights; anything else cannot be a stay.
        if (answer.nights.size() != m_stay.size())
            refuse(QStringLiteral("2001"), QStringLiteral("업장코드를 확인하십시오."));
        for (qsizetype i = 0; i < m_stay.size(); ++i) {
            Night &n = m_stay[i];
            const PricedNight &p = answer.nights[i];
            n.season = p.season;
            // A kept amount replaces the priced one for its date. A night the old stay did not
            // have gets the priced amount.
            n.amount = kept.value(n.date, p.amount);
            refuseNegativeNight(n.date, n.amount);
            // The answer's rate is divided by 100, so 1250 is stored as 12.5.
            n.halinRate = p.rateCents / 100.0;
            n.momOver = p.momOver ? QStringLiteral("Y") : QStringLiteral("N");
        }
    }

    // Takes the rooms of every night, noting the inventory row each came from.
    void takeRooms()
    {
        QStringList dates;
        for (const Night &n : m_stay)
            dates << n.date;
        // A call that names no stock sells the one its guest buys at the entry.
        if (m_exclusive.isEmpty()) m_exclusive = memberStockCode(m_db, memberNo());
        // m_held is passed so that, on a change, each night first tries the row it held before.
        const QList<TakenRow> taken =
            takeInventoryRooms(m_db, {m_upjang, m_roomType, m_view, m_exclusive, m_rooms, m_held}, dates);
        // takeInventoryRooms either refuses or returns one row per date in order, so the indexes
        // line up with m_stay.
        for (qsizetype i = 0; i < m_stay.size(); ++i) {
            m_stay[i].view = taken[i].view;
            m_stay[i].exclusive = taken[i].exclusive;
        }
        // A call that named no stock leaves on the row the one its first
        // night came from, so a copy or a change sells from that stock too.
        if (m_view.isEmpty() || m_exclusive.isEmpty()) {
            m_view = taken.first().view;
            m_exclusive = taken.first().exclusive;
        }
    }

    // Gives back what the reservation holds; never below zero. While the
    // stay still names the place, type, view and stock it was booked with,
    // each night it held is taken again from its own row first.
    void giveBackRooms()
    {
        // Each night's own TAKEN_VIEW and TAKEN_EXCLUSIVE are used, falling back to the booking's
        // view and stock for a night stored without them.
        db::Query held(m_db, QStringLiteral("SELECT D.USE_DATE, COALESCE(D.TAKEN_VIEW, M.ROOM_VIEW) AS V, "
                                            "COALESCE(D.TAKEN_EXCLUSIVE, M.EXCLUSIVE_CODE) AS EX, M.ROOM_CNT, "
                                            "M.UPJANG_CODE, M.ROOM_TYPE, M.ROOM_VIEW AS NAMED_VIEW, "
                                            "M.EXCLUSIVE_CODE AS NAMED_STOCK FROM CA011DT D JOIN CA010MS M ON "
                                            "M.RSV_NO = D.RSV_NO WHERE D.RSV_NO = :R ORDER BY D.USE_DATE"));
        held.setParam(QStringLiteral("R"), m_rsvNo);
        held.open();
        struct Held {
            QString date, view, exclusive, upjang, roomType;
            qint64 rooms;
        };
        QList<Held> nights;
        // Rebuilt on every call. A night is held only when the stored place, type, view and stock,
        // trimmed, equal the ones now entered, so changing any of them re-takes every night from
        // scratch.
        m_held.clear();
        for (; !held.eof(); held.next()) {
            nights << Held{held.asString(QStringLiteral("USE_DATE")),  held.asString(QStringLiteral("V")),
                           held.asString(QStringLiteral("EX")),        held.asString(QStringLiteral("UPJANG_CODE")),
                           held.asString(QStringLiteral("ROOM_TYPE")), held.asInt(QStringLiteral("ROOM_CNT"))};
            const Held &h = nights.last();
            if (h.upjang.trimmed() == m_upjang && h.roomType.trimmed() == m_roomType &&
                held.asString(QStringLiteral("NAMED_VIEW")).trimmed() == m_view &&
                held.asString(QStringLiteral("NAMED_STOCK")).trimmed() == m_exclusive)
                m_held.insert(h.date, TakenRow{h.view, h.exclusive});
        }
        held.close();
        // Gives back the booking's stored ROOM_CNT, not the new count. A row with fewer than that
        // counted, for example INVENTORY_CNT 1 when giving back 2, is left unchanged, so no count
        // goes below zero.
        db::Query back(m_db, QStringLiteral("UPDATE CX020MS SET INVENTORY_CNT = INVENTORY_CNT - :N WHERE USE_DATE = :D "
                                            "AND UPJANG_CODE = :U AND ROOM_TYPE = :RT AND ROOM_VIEW = :RV AND "
                                            "EXCLUSIVE_CODE = :EX AND INVENTORY_CNT >= :N"));
        for (const Held &h : nights) {
            back.setParam(QStringLiteral("N"), h.rooms);
            back.setParam(QStringLiteral("D"), h.date);
            back.setParam(QStringLiteral("U"), h.upjang);
            back.setParam(QStringLiteral("RT"), h.roomType);
            back.setParam(QStringLiteral("RV"), h.view);
            back.setParam(QStringLiteral("EX"), h.exclusive);
            back.execSql();
        }
    }

    // Holds the reservation's row for the rest of the save, counting the
    // change; refuses one that is no longer open, or that another desk
    // changed since the version the call read (when it names one).
    QString lockOpenReservation()
    {
        // Locks the row and counts the change in one statement, and only for a booking in status R
        // or U that has not checked in. RETURNING gives the new CHANGE_SEQ.
        db::Query lock(m_db, QStringLiteral("UPDATE CA010MS SET U_DATE = :NOW, CHANGE_SEQ = CHANGE_SEQ + 1 WHERE "
                                            "RSV_NO = :R AND STATUS_CODE IN ('R', 'U') AND CHECKIN_YN = 'N' "
                                            "RETURNING CHANGE_SEQ"));
        lock.setParam(QStringLiteral("NOW"), m_now);
        lock.setParam(QStringLiteral("R"), m_rsvNo);
        // With no reservation number the query is never opened and the call is refused.
        if (!m_rsvNo.isEmpty()) lock.open();
        if (m_rsvNo.isEmpty() || lock.eof())
            refuse(QStringLiteral("2002"), QStringLiteral("변경 또는 취소할 수 있는 예약이 아닙니다."));
        m_version = lock.asInt(QStringLiteral("CHANGE_SEQ"));
        lock.close();
        // Compares the version before this save with the one the call read. For example, if the
        // stored 4 became 5, 4 is checked.
        refuseChangedSince(m_call, m_version - 1);
        db::Query q(m_db, QStringLiteral("SELECT RATE_CHANGE_YN FROM CA010MS WHERE RSV_NO = :R"));
        q.setParam(QStringLiteral("R"), m_rsvNo);
        q.open();
        const QString rateChanged = q.asString(QStringLiteral("RATE_CHANGE_YN")).trimmed();
        q.close();
        return rateChanged;
    }

    QString memberNo() const { return in("AMEMBER_NO"); }

    // Every inventory row the save may give back or take (the stay it
    // leaves, when it changes one, and the stay it takes, every view), locked
    // in key order before any is changed, as every writer of them does.
    void lockRows()
    {
        // Defaults to the new stay, so a create, which has no reservation number, locks only the
        // rows it will take.
        QString oldUpjang = m_upjang, oldType = m_roomType, oldIn = m_checkin, oldOut = m_checkout;
        if (!m_rsvNo.isEmpty()) {
            db::Query held(m_db, QStringLiteral("SELECT UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, CHECKOUT_DATE FROM "
                                                "CA010MS WHERE RSV_NO = :R"));
            held.setParam(QStringLiteral("R"), m_rsvNo);
            held.open();
            if (!held.eof()) {
                oldUpjang = held.asString(QStringLiteral("UPJANG_CODE")).trimmed();
                oldType = held.asString(QStringLiteral("ROOM_TYPE")).trimmed();
                oldIn = held.asString(QStringLiteral("CHECKIN_DATE")).trimmed();
                oldOut = held.asString(QStringLiteral("CHECKOUT_DATE")).trimmed();
            }
            held.close();
        }
        // A cancel takes nothing: the stay it leaves stands for both.
        const bool takes = !m_checkin.isEmpty();
        // One ordered SELECT covers both stays. LO and HI bound the union, and each half keeps its
        // own place, type and dates. For example, an old stay on nights 1–3 and a new one on
        // nights 2–5 lock rows from night 1 up to checkout after night 5.
        db::Query q(m_db, QStringLiteral("SELECT USE_DATE FROM CX020MS WHERE USE_DATE >= :LO AND USE_DATE < :HI AND "
                                         "((UPJANG_CODE = :U AND ROOM_TYPE = :RT AND USE_DATE >= :F AND USE_DATE < "
                                         ":T) OR (UPJANG_CODE = :OU AND ROOM_TYPE = :ORT AND USE_DATE >= :OF AND "
                                         "USE_DATE < :OT)) ORDER BY USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, "
                                         "EXCLUSIVE_CODE"));
        // A cancel never calls readStay, so m_checkin is empty and the old stay fills both halves.
        q.setParam(QStringLiteral("LO"), takes ? qMin(m_checkin, oldIn) : oldIn);
        q.setParam(QStringLiteral("HI"), takes ? qMax(m_checkout, oldOut) : oldOut);
        q.setParam(QStringLiteral("U"), takes ? m_upjang : oldUpjang);
        q.setParam(QStringLiteral("RT"), takes ? m_roomType : oldType);
        q.setParam(QStringLiteral("F"), takes ? m_checkin : oldIn);
        q.setParam(QStringLiteral("T"), takes ? m_checkout : oldOut);
        q.setParam(QStringLiteral("OU"), oldUpjang);
        q.setParam(QStringLiteral("ORT"), oldType);
        q.setParam(QStringLiteral("OF"), oldIn);
        q.setParam(QStringLiteral("OT"), oldOut);
        db::lockRowsInOrder(q);
    }

    void create()
    {
        // readStay and priceStay can refuse before any inventory row is locked. The reservation
        // number is drawn only after the rooms are taken.
        readStay();
        priceStay(memberNo(), {});
        lockRows();
        takeRooms();
        m_rsvNo = server::nextReservationNo(m_db);
        writeReservation(true);
        writeNights();
    }

    void change()
    {
        // Locks the booking and checks its version before the stay is read, so a stale screen is
        // refused before any pricing or rooms.
        lockOpenReservation();
        readStay();
        QHash<QString, qint64> kept;
        // The flag comes from this call, not from the stored row. When it is set, each old night's
        // amount is kept by date.
        if (in("ARATE_CHANGE_YN") == QLatin1String("Y")) {
            db::Query q(m_db, QStringLiteral("SELECT USE_DATE, USE_AMT FROM CA011DT WHERE RSV_NO = :R"));
            q.setParam(QStringLiteral("R"), m_rsvNo);
            q.open();
            for (; !q.eof(); q.next())
                kept.insert(q.asString(QStringLiteral("USE_DATE")), q.asInt(QStringLiteral("USE_AMT")));
            q.close();
        }
        priceStay(m_rsvNo, kept);
        lockRows();
        // Rooms are given back before they are taken, inside the rows lockRows holds, so the new
        // stay can reuse rooms the old one just freed.
        giveBackRooms();
        takeRooms();
        writeReservation(false);
        // All nights are deleted and rewritten, because the new stay may have other dates, another
        // row per night or other amounts.
        db::Query drop(m_db, QStringLiteral("DELETE FROM CA011DT WHERE RSV_NO = :R"));
        drop.setParam(QStringLiteral("R"), m_rsvNo);
        drop.execSql();
        writeNights();
        // Rooms assigned for nights the stay no longer has, or in another
        // hotel, go back to be assigned to other stays.
        db::Query rooms(m_db, QStringLiteral("DELETE FROM DA100MS WHERE RSV_NO = :R AND (USE_DATE < :IN OR USE_DATE "
                                             ">= :OUT OR UPJANG_CODE <> :U)"));
        rooms.setParam(QStringLiteral("R"), m_rsvNo);
        rooms.setParam(QStringLiteral("IN"), m_checkin);
        rooms.setParam(QStringLiteral("OUT"), m_checkout);
        rooms.setParam(QStringLiteral("U"), m_upjang);
        rooms.execSql();
    }

    // The canceller becomes the applicant; the nights stay for the lists,
    // the assigned rooms go back to be assigned to other stays.
    void cancel()
    {
        // No readStay here: the stay is left as stored and only its rooms go back.
        lockOpenReservation();
        lockRows();
        giveBackRooms();
        db::Query rooms(m_db, QStringLiteral("DELETE FROM DA100MS WHERE RSV_NO = :R"));
        rooms.setParam(QStringLiteral("R"), m_rsvNo);
        rooms.execSql();
        // A room block's booking gives its block row back to the group.
        db::Query block(m_db, QStringLiteral("UPDATE FA011MS SET RSV_NO = NULL WHERE RSV_NO = :R"));
        block.setParam(QStringLiteral("R"), m_rsvNo);
        block.execSql();
        // The booking is marked 'C'. REMARKS keeps the stored text whenever the bound value is
        // null.
        db::Query q(
            m_db,
            QStringLiteral(
                "UPDATE CA010MS SET STATUS_CODE = 'C', ACCEPT_NAME = :NAME, ACCEPT_TEL_NO = "
                "FN_ENCIPHER_PERSONAL(:TEL), REMARKS = COALESCE(:REMARKS, REMARKS), U_EMP_NO = :EMP, U_DATE = :NOW, "
                "U_IP = :IP WHERE RSV_NO = :R"));
        q.setParam(QStringLiteral("NAME"), textOrNull(in("AACCEPT_NAME")));
        q.setParam(QStringLiteral("TEL"), textOrNull(in("AACCEPT_TEL_NO")));
        q.setParam(QStringLiteral("REMARKS"), textOrNull(m_call.in(QStringLiteral("AREMARKS"))));
        q.setParam(QStringLiteral("EMP"), in("AU_EMP_NO"));
        q.setParam(QStringLiteral("NOW"), m_now);
        q.setParam(QStringLiteral("IP"), in("AU_IP"));
        q.setParam(QStringLiteral("R"), m_rsvNo);
        q.execSql();
    }

    // The entry's booking is a VIP through its register alone, whatever box
    // the desk left ticked (the register's save moves the mark); the room
    // desk, which has no register, stores its box.
    QString vipMark(bool insert) const
    {
        // The reduced call stores its own box. The full call stores "N" on a create, and on a
        // change "Y" only when vipRegistered says so.
        if (!m_options) return hotelBookingYn(field("VIP_YN"));
        return !insert && vipRegistered(m_call, m_rsvNo) ? QStringLiteral("Y") : QStringLiteral("N");
    }

    void writeReservation(bool insert)
    {
        // Total is each night's amount times the rooms. For example, nights of 100 and 120 with 2
        // rooms give 440.
        qint64 total = 0;
        for (const Night &n : m_stay)
            total += n.amount * m_rooms;
        // A point payment marks "P". Otherwise the first night's over-mark stands for the booking.
        const QString momOver = option("APOINT") == QLatin1String("P") ? QStringLiteral("P") : m_stay.first().momOver;
        // One column list serves both the INSERT and the UPDATE, and each column binds a parameter
        // of its own name.
        const QString columns = QStringLiteral(
            "ACCEPT_NO, MEMBER_NO, USER_CODE, GUEST_TYPE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, "
            "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, GUEST_ID_NO, GUEST_TEL_NO, MOBILE_NO, VIP_YN, "
            "NATION_CODE, TAX_YN, ACCEPT_NAME, ACCEPT_TEL_NO, RSV_WAY, RSV_GUBUN, MARKET_SEGMENT, MARKET_SEGMENT_SE, "
            "RATE_TYPE, RSV_LIMIT, RATE_CHANGE_YN, REMARKS, AUTO_CANCEL_YN, MOM_OVER_YN, RAO_YN, USE_AMT, TOT_AMT, "
            "U_EMP_NO, U_DATE, U_IP");
        QString sql;
        if (insert) {
            // Prefixing ":" and replacing ", " with ", :" turns "ACCEPT_NO, MEMBER_NO" into
            // ":ACCEPT_NO, :MEMBER_NO".
            QString values = QStringLiteral(":") + columns;
            values.replace(QStringLiteral(", "), QStringLiteral(", :"));
            // The insert columns I_EMP_NO, I_DATE and I_IP reuse the U_ parameters, so a new row's
            // insert and update stamps match.
            sql = QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, I_EMP_NO, I_DATE, I_IP, ") + columns +
                  QStringLiteral(") VALUES (:RSV_NO, 'R', :U_EMP_NO, :U_DATE, :U_IP, ") + values + u')';
        } else {
            QStringList sets;
            // MEMBER_NO is left out of the UPDATE, so a change never rebinds it.
            for (const QString &c : columns.split(QStringLiteral(", ")))
                if (c != QLatin1String("MEMBER_NO")) sets << c + QStringLiteral(" = :") + c;
            sql = QStringLiteral("UPDATE CA010MS SET ") + sets.join(QStringLiteral(", ")) +
                  QStringLiteral(" WHERE RSV_NO = :RSV_NO");
        }
        // Personal columns are enciphered by the server as they are written.
        for (const char *name : {"GUEST_ID_NO", "GUEST_TEL_NO", "MOBILE_NO", "ACCEPT_TEL_NO"}) {
            const QString param = QStringLiteral(":") + QLatin1String(name);
            // The replace matches the parameter followed by a comma. Each of these four columns
            // has a comma after it in both statements; placed last in the column list, one would
            // stay unwrapped.
            sql.replace(param + u',', QStringLiteral("FN_ENCIPHER_PERSONAL(") + param + QStringLiteral("),"));
        }
        db::Query q(m_db, sql);
        q.setParam(QStringLiteral("RSV_NO"), m_rsvNo);
        for (const char *name :
             {"ACCEPT_NO", "USER_CODE", "GUEST_TYPE", "NATION_CODE", "ACCEPT_NAME", "ACCEPT_TEL_NO", "RSV_WAY",
              "RSV_GUBUN", "MARKET_SEGMENT", "MARKET_SEGMENT_SE", "RATE_TYPE", "RSV_LIMIT", "GUEST_NAME"})
            q.setParam(QString::fromLatin1(name), textOrNull(field(name)));
        // A change keeps the booking's own member: the desk's is whoever it searched.
        if (insert) q.setParam(QStringLiteral("MEMBER_NO"), textOrNull(memberNo()));
        q.setParam(QStringLiteral("UPJANG_CODE"), m_upjang);
        q.setParam(QStringLiteral("ROOM_TYPE"), m_roomType);
        q.setParam(QStringLiteral("ROOM_VIEW"), textOrNull(m_view));
        q.setParam(QStringLiteral("EXCLUSIVE_CODE"), textOrNull(m_exclusive));
        q.setParam(QStringLiteral("CHECKIN_DATE"), m_checkin);
        q.setParam(QStringLiteral("NIGHTS"), m_nights);
        q.setParam(QStringLiteral("CHECKOUT_DATE"), m_checkout);
        q.setParam(QStringLiteral("ROOM_CNT"), m_rooms);
        for (const char *name : {"GUEST_ID_NO", "GUEST_TEL_NO", "MOBILE_NO"})
            q.setParam(QString::fromLatin1(name), textOrNull(field(name)));
        for (const char *name : {"TAX_YN", "RATE_CHANGE_YN", "AUTO_CANCEL_YN"})
            q.setParam(QString::fromLatin1(name), hotelBookingYn(field(name)));
        q.setParam(QStringLiteral("VIP_YN"), vipMark(insert));
        q.setParam(QStringLiteral("REMARKS"), textOrNull(m_call.in(QStringLiteral("AREMARKS"))));
        q.setParam(QStringLiteral("MOM_OVER_YN"), momOver);
        q.setParam(QStringLiteral("RAO_YN"), hotelBookingYn(option("ARAO_Y")));
        // USE_AMT is the first night's amount only; TOT_AMT holds the whole stay.
        q.setParam(QStringLiteral("USE_AMT"), m_stay.first().amount);
        q.setParam(QStringLiteral("TOT_AMT"), total);
        q.setParam(QStringLiteral("U_EMP_NO"), in("AU_EMP_NO"));
        q.setParam(QStringLiteral("U_DATE"), m_now);
        q.setParam(QStringLiteral("U_IP"), in("AU_IP"));
        q.execSql();
    }

    // Many nights go in one statement, in slices that stay well inside the
    // engines' limit on bound values.
    void writeNights()
    {
        // Each night binds seven values and each statement shares five, so 31 nights bind 222
        // values. For example, a 40-night stay is written as 31 nights and then 9.
        constexpr qsizetype Slice = 31;
        for (qsizetype first = 0; first < m_stay.size(); first += Slice) {
            const qsizetype n = qMin(Slice, m_stay.size() - first);
            QString sql = QStringLiteral("INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM3, SEASON_CODE, UNIT_AMT, "
                                         "HALIN_RATE, USE_AMT, MOM_OVER_YN, TAKEN_VIEW, TAKEN_EXCLUSIVE, U_EMP_NO, "
                                         "U_DATE, U_IP) VALUES ");
            // Placeholders restart at 0 in each slice, so in the second slice :D0 is the 32nd
            // night. :AMT feeds both UNIT_AMT and USE_AMT.
            for (qsizetype i = 0; i < n; ++i)
                sql +=
                    QStringLiteral("%1(:R, :D%2, :RT, :SEASON%2, :AMT%2, :RATE%2, :AMT%2, :MOM%2, :V%2, :EX%2, :EMP, "
                                   ":NOW, :IP)")
                        .arg(i ? QStringLiteral(", ") : QString())
                        .arg(i);
            db::Query q(m_db, sql);
            q.setParam(QStringLiteral("R"), m_rsvNo);
            q.setParam(QStringLiteral("RT"), m_roomType);
            q.setParam(QStringLiteral("EMP"), in("AU_EMP_NO"));
            q.setParam(QStringLiteral("NOW"), m_now);
            q.setParam(QStringLiteral("IP"), in("AU_IP"));
            for (qsizetype i = 0; i < n; ++i) {
                const Night &night = m_stay[first + i];
                const QString k = QString::number(i);
                q.setParam(QStringLiteral("D") + k, night.date);
                q.setParam(QStringLiteral("SEASON") + k, textOrNull(night.season));
                q.setParam(QStringLiteral("AMT") + k, night.amount);
                q.setParam(QStringLiteral("RATE") + k, night.halinRate);
                q.setParam(QStringLiteral("MOM") + k, night.momOver);
                q.setParam(QStringLiteral("V") + k, night.view);
                q.setParam(QStringLiteral("EX") + k, night.exclusive);
            }
            q.execSql();
        }
    }

    db::ProcCall &m_call;
    db::Database &m_db;
    // True when the call carries the option inputs.
    bool m_options = true;
    // m_rsvNo is read from ARSV_NO and set by create. m_now is the server time read once per call
    // and stamped on every row the call writes.
    QString m_rsvNo, m_now;
    qint64 m_version = 0; // the booking's count of changes once saved
    QString m_upjang, m_roomType, m_view, m_exclusive, m_checkin, m_checkout;
    // Both are 1 to 99 once readStay has passed.
    int m_nights = 0, m_rooms = 0;
    QList<Night> m_stay;
    QHash<QString, TakenRow> m_held; // the rows a change's nights were taken from
};

} // namespace

// Declares ARSV_NO as in/out first, then the inputs, the change count as in/out, and the answer
// outputs. Each call builds its own HotelSave.
void addHotelSave(const QString &name, bool options)
{
    // The reduced call lacks the last three inputs (point, guest type over, condo village).
    const int inputs = int(std::size(HotelBookingInputNames)) - (options ? 0 : 3);
    QList<db::ProcParamDecl> params{{QStringLiteral("ARSV_NO"), ParamDir::InOut}};
    // The booker's telephone is stored enciphered in a wider column; its input stays as long as typed.
    for (int i = 0; i < inputs; ++i)
        params.push_back({QString::fromLatin1(HotelBookingInputNames[i]), ParamDir::In,
                          qstrcmp(HotelBookingInputNames[i], "AACCEPT_TEL_NO") == 0 ? 20 : 0});
    params += inOutputs({ChangeSeq});
    params += answerOutputs();
    // The list names CA010MS and CA011DT, the booking and night tables the body writes.
    db::procedures::add({name,
                         params,
                         [options](db::ProcCall &call) { HotelSave(call, options).run(); },
                         {QStringLiteral("CA010MS"), QStringLiteral("CA011DT")}});
}

namespace
{

// Runs a registered procedure by name through StoredProc. The edit status is set after the inputs,
// so it overrides any AEDITSTATUS in them.
BookingAnswer runReservationSave(db::Database &db, const QString &procName, const QString &editStatus,
                                 const QHash<QString, QString> &inputs)
{
    db::StoredProc proc(db, procName);
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
        proc.setParam(it.key(), it.value());
    proc.setParam(QStringLiteral("AEDITSTATUS"), editStatus);
    proc.execProc();
    // The answer is the procedure's code, message and reservation number as the procedure left
    // them.
    return {proc.asString(QStringLiteral("AMSGCODE")), proc.asString(QStringLiteral("AMSG")),
            proc.asString(QStringLiteral("ARSV_NO"))};
}

} // namespace

BookingAnswer createHotelReservation(db::Database &db, const QHash<QString, QString> &inputs)
{
    // Status "2" creates.
    return runReservationSave(db, QStringLiteral("PR_CAI010_01"), QStringLiteral("2"), inputs);
}

BookingAnswer createGolfReservation(db::Database &db, const QHash<QString, QString> &inputs)
{
    return runReservationSave(db, QStringLiteral("PR_CAI020_01"), QStringLiteral("2"), inputs);
}

BookingAnswer cancelHotelReservation(db::Database &db, const QHash<QString, QString> &inputs)
{
    // Status "3" cancels.
    return runReservationSave(db, QStringLiteral("PR_CAI010_01"), QStringLiteral("3"), inputs);
}

BookingAnswer cancelGolfReservation(db::Database &db, const QHash<QString, QString> &inputs)
{
    return runReservationSave(db, QStringLiteral("PR_CAI020_01"), QStringLiteral("3"), inputs);
}

// Returns "03" when any matching row under the member's main membership, with the listed codes and
// no cancel date, exists, and "01" otherwise; it never returns empty.
QString memberStockCode(db::Database &db, const QString &memberNo)
{
    db::Query q(db, QStringLiteral("SELECT COUNT(*) AS N FROM AA010MS A JOIN BB010MS B ON ") +
                        server::membershipMatch(QStringLiteral("A.MEMBER_NO"), QStringLiteral("B.MAIN_MEMBER_NO")) +
                        QStringLiteral(" WHERE B.MEMBER_NO = :M AND A.BOND_CODE = '04' AND A.BUYING_CODE = 'C' AND "
                                       "A.EXCLUSIVE_GUBUN IN ('F', 'M') AND A.CANCEL_DATE IS NULL"));
    q.setParam(QStringLiteral("M"), memberNo);
    q.open();
    const qint64 corporate = q.asInt(QStringLiteral("N"));
    q.close();
    return corporate == 0 ? QStringLiteral("01") : QStringLiteral("03");
}

QString firstRoomView(db::Database &db, const QString &upjang, const QString &roomType)
{
    // The view of the place and type with the lowest ITEM3 in code table DA004, or empty when the
    // type has no view.
    db::Query q(db, QStringLiteral("SELECT D.ROOM_VIEW FROM DZ022MS D JOIN ZX010MS Z ON Z.HEAD = 'DA004' AND "
                                   "Z.DETAIL = D.ROOM_VIEW WHERE D.UPJANG_CODE = :U AND D.ROOM_TYPE = :T GROUP BY "
                                   "D.ROOM_VIEW, Z.ITEM3 ORDER BY Z.ITEM3"));
    q.setParam(QStringLiteral("U"), upjang);
    q.setParam(QStringLiteral("T"), roomType);
    q.open();
    const QString view = q.eof() ? QString() : q.asString(QStringLiteral("ROOM_VIEW")).trimmed();
    q.close();
    return view;
}

QString inventoryLeftRoomsSql(const QString &alias)
{
    // Prefixes each column with the alias. The \b boundaries keep INVENTORY_CNT from matching
    // inside RINVENTORY_CNT, since R is a word character. Alias "S" gives "(S.USE_CNT +
    // S.OUT_TYPE_PLAN_CNT) - (…)".
    QString sql = LeftRooms;
    for (const char *column : {"USE_CNT", "OUT_TYPE_PLAN_CNT", "DEFECT_CNT", "INVENTORY_CNT", "RINVENTORY_CNT",
                               "STAY_CNT", "STAY_TYPE_PLAN_CNT", "IN_TYPE_PLAN_CNT"})
        sql.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(column))),
                    alias + u'.' + QLatin1String(column));
    return sql;
}

void registerHotelBooking()
{
    // Registers only the full-option call under PR_CAI010_01.
    addHotelSave(QStringLiteral("PR_CAI010_01"), true);
}

} // namespace server::procedures
