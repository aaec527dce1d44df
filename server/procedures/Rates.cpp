/*
 * Handles five grid-save procedures that write price and user tables: menu prices, room charge
 * lines, package prices, user reservation rights and the module's user list. Small helpers read
 * trimmed text parameters and raise on missing or non-numeric values before any statement runs.
 * Both price handlers write through upsertPrice, which builds one INSERT … ON CONFLICT statement
 * from the PriceColumns table. registerRates uses the same table to declare the parameters of
 * PR_JBI000_ALL, so a column added there changes both the statement and the declared parameters.
 */
#include "platform/db/StoredProc.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

#include <cmath>

namespace server::procedures
{
namespace
{

// Edit-status codes compared against AEDITSTATUS. Any other value, including "2" or empty, takes
// the add path in packagePriceSave and moduleUserSave, and the upsert path in roomChargeLineSave.
const QString Deleted = QStringLiteral("3");
const QString Changed = QStringLiteral("1");

// An amount parameter: empty counts as 0, anything else must be a number.
double ratesAmount(const db::ProcCall &call, const QString &name)
{
    // Trimming first makes a blank or whitespace-only cell read as 0.
    const QString text = call.in(name).trimmed();
    if (text.isEmpty()) return 0;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        call.raise(QStringLiteral("숫자가 아닙니다. (항목: %1, 값: %2)").arg(call.label(name), text));
    return value;
}

// A whole number of won or persons; raises on anything else.
qint64 whole(const db::ProcCall &call, const QString &name, const QString &what)
{
    // "12" and "12.0" give 12, "12.5" raises because trunc gives 12, and an empty cell gives 0.
    const double value = ratesAmount(call, name);
    if (value != std::trunc(value)) call.raise(what + QStringLiteral("은(는) 정수로 입력하십시오: ") + call.in(name));
    return qint64(value);
}

// Returns the trimmed text, so a whitespace-only value counts as missing.
QString required(const db::ProcCall &call, const QString &name, const QString &what)
{
    const QString text = call.in(name).trimmed();
    if (text.isEmpty()) call.raise(what + QStringLiteral("을(를) 입력하십시오."));
    return text;
}

// ---- Menu prices ----------------------------------------------------------

const QStringList PriceKey = {QStringLiteral("UPJANG_CODE"), QStringLiteral("MENU_CODE"),  QStringLiteral("MENU_ITEM1"),
                              QStringLiteral("MENU_ITEM2"),  QStringLiteral("MENU_ITEM3"), QStringLiteral("MENU_ITEM4"),
                              QStringLiteral("MENU_ITEM5"),  QStringLiteral("DATE_FROM")};

// One written column of JB010MS. The eight PriceKey columns are the ON CONFLICT target, so JB010MS
// needs a matching unique constraint for the upsert to run.
struct PriceColumn {
    const char *column;
    // Declared parameter length in registerRates. The value builders find amount columns by the
    // "_AMT" suffix, not by this zero.
    int length; // 0: an amount
};

// Every column PR_JBI000_ALL writes, in its parameter order after pGUBUN.
const PriceColumn PriceColumns[] = {
    {"UPJANG_CODE", 4},      {"MENU_CODE", 10},     {"MENU_ITEM1", 4},      {"MENU_ITEM2", 4},   {"MENU_ITEM3", 4},
    {"MENU_ITEM4", 4},       {"MENU_ITEM5", 4},     {"DATE_FROM", 8},       {"DATE_TO", 8},      {"MENU_NAME", 50},
    {"MENU_SHORT_NAME", 30}, {"MENU_ENG_NAME", 50}, {"MENU_GUBUN_CODE", 2}, {"TAX_YN", 1},       {"TAX_CALCU_CODE", 1},
    {"UNIT_AMT", 0},         {"NET_AMT", 0},        {"VAT_AMT", 0},         {"TIP_AMT", 0},      {"EXCISE_AMT", 0},
    {"EDU_AMT", 0},          {"VILLAGE_AMT", 0},    {"SPORTS_AMT", 0},      {"TOUR_AMT", 0},     {"ASSOC_AMT", 0},
    {"ETC1_AMT", 0},         {"ETC2_AMT", 0},       {"TYPE_CODE_1", 4},     {"TYPE_CODE_2", 4},  {"TYPE_CODE_3", 4},
    {"TICKET_KIND", 2},      {"DAESO_CODE", 2},     {"DISP_TIME_FROM", 4},  {"DISP_TIME_TO", 4}, {"DC_YN", 1},
    {"DC_CALCU_CODE", 2},    {"OPEN_CODE_YN", 1},   {"KITCHEN_PRT_YN", 1},  {"TICKET_TYPE", 2},  {"COOK_METHOD", 2},
    {"SET_MENU1", 1},        {"SET_MENU2", 10},     {"SET_MENU3", 10},      {"SET_MENU4", 10},   {"SET_MENU5", 10},
    {"JAJAE_CODE", 10},      {"USE_YN", 1},
};

// Creates or replaces one price row with every value, in one statement so two
// workstations writing the same price at once both succeed, the later one last.
void upsertPrice(const db::ProcCall &call, const std::function<QVariant(const QString &column)> &valueOf,
                 const QString &emp, const QString &ip)
{
    // Builds three parallel lists in PriceColumns order. Key columns are left out of the update
    // list, so a conflict never rewrites the key and only replaces the other values.
    QStringList columns, values, updates;
    for (const PriceColumn &c : PriceColumns) {
        const QString column = QString::fromLatin1(c.column);
        columns << column;
        values << u':' + column;
        if (!PriceKey.contains(column)) updates << column + QStringLiteral(" = excluded.") + column;
    }
    // The audit stamp columns are appended after the table's columns and are always overwritten on
    // conflict, because they are bound from the caller below rather than through valueOf.
    for (const char *stamp : {"U_EMP_NO", "U_DATE", "U_IP"}) {
        const QString column = QString::fromLatin1(stamp);
        columns << column;
        values << u':' + column;
        updates << column + QStringLiteral(" = excluded.") + column;
    }
    // Produces, for example, INSERT INTO JB010MS (UPJANG_CODE, …, U_IP) VALUES (:UPJANG_CODE, …,
    // :U_IP) ON CONFLICT (UPJANG_CODE, …, DATE_FROM) DO UPDATE SET DATE_TO = excluded.DATE_TO, …,
    // U_IP = excluded.U_IP.
    db::Query q = call.query(QStringLiteral("INSERT INTO JB010MS (") + columns.join(QStringLiteral(", ")) +
                             QStringLiteral(") VALUES (") + values.join(QStringLiteral(", ")) +
                             QStringLiteral(") ON CONFLICT (") + PriceKey.join(QStringLiteral(", ")) +
                             QStringLiteral(") DO UPDATE SET ") + updates.join(QStringLiteral(", ")));
    // valueOf runs once per column before execution. A raise inside it, such as a bad amount,
    // stops the save before anything is written.
    for (const PriceColumn &c : PriceColumns) {
        const QString column = QString::fromLatin1(c.column);
        q.setParam(column, valueOf(column));
    }
    q.setParam(QStringLiteral("U_EMP_NO"), emp);
    // The update time comes from the database server's clock, not from the client.
    q.setParam(QStringLiteral("U_DATE"), call.db().serverNow());
    q.setParam(QStringLiteral("U_IP"), ip);
    q.execSql();
}

// Only five key parts are required. MENU_ITEM4 and MENU_ITEM5 may be empty. DATE_FROM is checked
// by menuPriceSave and is a constant in roomChargeLineSave. The message names the bare column.
void checkPriceKey(const db::ProcCall &call, const QString &prefix)
{
    for (const char *part : {"UPJANG_CODE", "MENU_CODE", "MENU_ITEM1", "MENU_ITEM2", "MENU_ITEM3"})
        required(call, prefix + QString::fromLatin1(part), QString::fromLatin1(part));
}

// Matches all eight key columns, with trimmed values just as the upsert binds them, so it finds
// rows those saves wrote. Deleting a row that is not there raises nothing.
void deletePrice(const db::ProcCall &call, const QString &prefix, const QString &dateFrom)
{
    db::Query del = call.query(QStringLiteral(
        "DELETE FROM JB010MS WHERE UPJANG_CODE = :U AND MENU_CODE = :M AND MENU_ITEM1 = :I1 AND MENU_ITEM2 = :I2 "
        "AND MENU_ITEM3 = :I3 AND MENU_ITEM4 = :I4 AND MENU_ITEM5 = :I5 AND DATE_FROM = :F"));
    del.setParam(QStringLiteral("U"), call.in(prefix + QStringLiteral("UPJANG_CODE")).trimmed());
    del.setParam(QStringLiteral("M"), call.in(prefix + QStringLiteral("MENU_CODE")).trimmed());
    for (int i = 1; i <= 5; ++i)
        del.setParam(QStringLiteral("I%1").arg(i), call.in(prefix + QStringLiteral("MENU_ITEM%1").arg(i)).trimmed());
    del.setParam(QStringLiteral("F"), dateFrom);
    del.execSql();
}

// PR_JBI000_ALL: "U" creates or replaces the price row with every value given,
// the amounts as given (not rounded); "D" deletes it.
void menuPriceSave(db::ProcCall &call)
{
    // Uppercasing also accepts "u" and "d". The key is checked before the action code, so a
    // missing key part is reported even when the code is invalid.
    const QString gubun = call.in(QStringLiteral("pGUBUN")).trimmed().toUpper();
    checkPriceKey(call, QStringLiteral("p"));
    const QString dateFrom = call.in(QStringLiteral("pDATE_FROM")).trimmed();
    if (dateFrom.isEmpty()) call.raise(QStringLiteral("적용시작일을 입력하십시오."));
    if (gubun == QLatin1String("D")) {
        deletePrice(call, QStringLiteral("p"), dateFrom);
        return;
    }
    // An empty or unknown code raises here, after deletion has been ruled out.
    if (gubun != QLatin1String("U")) call.raise(QStringLiteral("작업구분이 올바르지 않습니다: ") + gubun);
    // The price column holds whole won: a derived fee with a fraction (a
    // second 9-hole fee) is kept to the won, halves away from zero.
    const qint64 unit = std::llround(ratesAmount(call, QStringLiteral("pUNIT_AMT")));
    if (unit < 0) call.raise(QStringLiteral("단가는 0 이상이어야 합니다."));
    upsertPrice(
        call,
        [&](const QString &column) -> QVariant {
            // Each column reads the parameter with the "p" prefix, for example UNIT_AMT from
            // pUNIT_AMT.
            const QString param = u'p' + column;
            if (column == QLatin1String("UNIT_AMT")) return unit;
            if (column.endsWith(QLatin1String("_AMT"))) return ratesAmount(call, param);
            // USE_YN defaults to "Y" when blank. Any other text is stored as given.
            if (column == QLatin1String("USE_YN")) {
                const QString yn = call.in(param).trimmed();
                return yn.isEmpty() ? QStringLiteral("Y") : yn;
            }
            return call.in(param).trimmed();
        },
        call.in(QStringLiteral("pU_EMP_NO")), call.in(QStringLiteral("pU_IP")));
}

// PR_CXH080_01: one room charge of the list popup, its tax split from the price.
void roomChargeLineSave(db::ProcCall &call)
{
    // Key parts come from the "A"-prefixed parameters. DATE_FROM is a constant, so each key has
    // exactly one room-charge row, and every save replaces it.
    checkPriceKey(call, QStringLiteral("A"));
    const QString dateFrom = QStringLiteral("11111111");
    // This is an exact comparison on the untrimmed status.
    if (call.in(QStringLiteral("AEDITSTATUS")) == Deleted) {
        deletePrice(call, QStringLiteral("A"), dateFrom);
        return;
    }
    const qint64 unit = whole(call, QStringLiteral("AUNIT_AMT"), QStringLiteral("객실요금"));
    if (unit < 0) call.raise(QStringLiteral("객실요금은 0 이상이어야 합니다."));
    // Splits the price into shares of elevenths. For p = 11000, VAT_AMT is 1000, TIP_AMT is
    // 909.09…, and NET_AMT is 9090.90…. NET and TIP add to 10000, so the three parts sum back to
    // p. None of them is rounded.
    const double p = double(unit);
    // A blank name falls back to the default name in the table below.
    const QString name = call.in(QStringLiteral("AMENU_NAME")).trimmed();
    const QHash<QString, QVariant> fixed = {
        {QStringLiteral("DATE_FROM"), dateFrom},
        {QStringLiteral("DATE_TO"), QStringLiteral("99991231")},
        {QStringLiteral("MENU_NAME"), name.isEmpty() ? QStringLiteral("객실료") : name},
        {QStringLiteral("MENU_SHORT_NAME"), QStringLiteral("객실료")},
        {QStringLiteral("MENU_ENG_NAME"), QStringLiteral("Room Charge")},
        {QStringLiteral("MENU_GUBUN_CODE"), QStringLiteral("11")},
        {QStringLiteral("TAX_YN"), QStringLiteral("Y")},
        {QStringLiteral("TAX_CALCU_CODE"), QStringLiteral("1")},
        {QStringLiteral("UNIT_AMT"), unit},
        {QStringLiteral("NET_AMT"), p * 10 / 11 * 10 / 11},
        {QStringLiteral("VAT_AMT"), p / 11},
        {QStringLiteral("TIP_AMT"), p * 10 / 11 / 11},
        {QStringLiteral("TYPE_CODE_1"), QStringLiteral("D1")},
        {QStringLiteral("TICKET_KIND"), QStringLiteral("00")},
        {QStringLiteral("DAESO_CODE"), QStringLiteral("Z")},
        {QStringLiteral("DISP_TIME_FROM"), QStringLiteral("0000")},
        {QStringLiteral("DISP_TIME_TO"), QStringLiteral("2359")},
        {QStringLiteral("DC_YN"), QStringLiteral("N")},
        {QStringLiteral("DC_CALCU_CODE"), QStringLiteral("11")},
        {QStringLiteral("OPEN_CODE_YN"), QStringLiteral("N")},
        {QStringLiteral("KITCHEN_PRT_YN"), QStringLiteral("N")},
        {QStringLiteral("SET_MENU1"), QStringLiteral("N")},
        {QStringLiteral("USE_YN"), QStringLiteral("Y")},
    };
    upsertPrice(
        call,
        [&](const QString &column) -> QVariant {
            // Key columns come from the request, except DATE_FROM, which takes the constant from
            // fixed.
            if (PriceKey.contains(column) && column != QLatin1String("DATE_FROM"))
                return call.in(u'A' + column).trimmed();
            if (fixed.contains(column)) return fixed.value(column);
            // Columns in neither set are written as empty: amounts as 0.0 and text as an empty
            // string, for example SET_MENU2 or TYPE_CODE_2.
            return column.endsWith(QLatin1String("_AMT")) ? QVariant(0.0) : QVariant(QString());
        },
        call.in(QStringLiteral("AU_EMP_NO")), call.in(QStringLiteral("AU_IP")));
}

// ---- Package prices ---------------------------------------------------------

// PR_CZI040_01: "2" adds a package price, "1" changes the price of the row
// with that key, "3" deletes it. A key change arrives as a deletion of the
// old key and an addition of the new one.
void packagePriceSave(db::ProcCall &call)
{
    // The required fields raise in this order. ADC_CODE may be empty, but it is still part of the
    // six-column key.
    const QString status = call.in(QStringLiteral("AEDITSTATUS"));
    const QString upjang = required(call, QStringLiteral("AUPJANG_CODE"), QStringLiteral("호텔구분"));
    const QString season = required(call, QStringLiteral("ASEASON_CODE"), QStringLiteral("시즌구분"));
    const QString pkg = required(call, QStringLiteral("APKG_CODE"), QStringLiteral("패키지구분"));
    const QString dc = call.in(QStringLiteral("ADC_CODE")).trimmed();
    const QString room = required(call, QStringLiteral("AROOM_CODE"), QStringLiteral("객실형구분"));
    // The person count must be a positive whole number, for every status including deletion.
    const qint64 inwon = whole(call, QStringLiteral("AINWON"), QStringLiteral("인원"));
    if (inwon <= 0) call.raise(QStringLiteral("인원을(를) 정확히 입력하십시오."));
    // Binds the same six key values into each statement that uses the shared WHERE clause.
    auto key = [&](db::Query &q) {
        q.setParam(QStringLiteral("U"), upjang);
        q.setParam(QStringLiteral("S"), season);
        q.setParam(QStringLiteral("P"), pkg);
        q.setParam(QStringLiteral("D"), dc);
        q.setParam(QStringLiteral("R"), room);
        q.setParam(QStringLiteral("N"), inwon);
    };
    const QString where = QStringLiteral(" WHERE UPJANG_CODE = :U AND SEASON_CODE = :S AND PKG_CODE = :P "
                                         "AND DC_CODE = :D AND ROOM_CODE = :R AND INWON = :N");
    // Deletion skips the amount check, so a row can be removed whatever APKG_AMT holds. A missing
    // row raises nothing.
    if (status == Deleted) {
        db::Query del = call.query(QStringLiteral("DELETE FROM CZ040MS") + where);
        key(del);
        del.execSql();
        return;
    }
    const qint64 price = whole(call, QStringLiteral("APKG_AMT"), QStringLiteral("패키지금액"));
    if (price < 0) call.raise(QStringLiteral("패키지금액은 0 이상이어야 합니다."));
    auto stamp = [&](db::Query &q) {
        key(q);
        q.setParam(QStringLiteral("AMT"), price);
        q.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
        q.setParam(QStringLiteral("NOW"), call.db().serverNow());
        q.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
    };
    // A change rewrites only the amount and the audit stamps. Zero affected rows means no row has
    // that key, and that raises.
    if (status == Changed) {
        db::Query upd = call.query(
            QStringLiteral("UPDATE CZ040MS SET PKG_AMT = :AMT, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP") + where);
        stamp(upd);
        if (upd.execSql() == 0) call.raise(QStringLiteral("변경할 패키지 요금이 없습니다."));
        return;
    }
    // For an add, an existing row with the same key raises. The count query receives the person
    // count as decimal text.
    if (queryNumber(call, QStringLiteral("SELECT COUNT(*) AS N FROM CZ040MS") + where,
                    {{QStringLiteral("U"), upjang},
                     {QStringLiteral("S"), season},
                     {QStringLiteral("P"), pkg},
                     {QStringLiteral("D"), dc},
                     {QStringLiteral("R"), room},
                     {QStringLiteral("N"), QString::number(inwon)}}) > 0)
        call.raise(QStringLiteral("이미 등록된 패키지 요금입니다."));
    db::Query add = call.query(
        QStringLiteral("INSERT INTO CZ040MS (UPJANG_CODE, SEASON_CODE, PKG_CODE, DC_CODE, ROOM_CODE, INWON, PKG_AMT, "
                       "U_EMP_NO, U_DATE, U_IP) VALUES (:U, :S, :P, :D, :R, :N, :AMT, :EMP, :NOW, :IP)"));
    stamp(add);
    add.execSql();
}

// ---- Users ------------------------------------------------------------------

// PR_CXI040_01: the reservation right and administrator flag of one user.
void userRightSave(db::ProcCall &call)
{
    // The admin flag must be blank, "Y" or "N", and is not uppercased, so "y" raises. Blank is
    // stored as "N".
    const QString emp = required(call, QStringLiteral("AEMP_NO"), QStringLiteral("사용자Id"));
    const QString admin = call.in(QStringLiteral("AADMIN_YN")).trimmed();
    if (!admin.isEmpty() && admin != QLatin1String("Y") && admin != QLatin1String("N"))
        call.raise(QStringLiteral("관리자 여부는 Y 또는 N 입니다."));
    db::Query upd = call.query(
        QStringLiteral("UPDATE ZA010MS SET RSV_LIMIT = :LIMIT, ADMIN_YN = :ADMIN, U_EMP_NO = :EMP, U_DATE = :NOW, "
                       "U_IP = :IP WHERE EMP_NO = :NO"));
    // A blank limit is bound as a null QVariant. Any other text is passed through without a
    // numeric check.
    const QString limit = call.in(QStringLiteral("ARSV_LIMIT")).trimmed();
    upd.setParam(QStringLiteral("LIMIT"), limit.isEmpty() ? QVariant() : QVariant(limit));
    upd.setParam(QStringLiteral("ADMIN"), admin.isEmpty() ? QStringLiteral("N") : admin);
    upd.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
    upd.setParam(QStringLiteral("NOW"), call.db().serverNow());
    upd.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
    upd.setParam(QStringLiteral("NO"), emp);
    // Zero rows updated means no ZA010MS row has that EMP_NO. AEDITSTATUS is declared for this
    // procedure but never read.
    if (upd.execSql() == 0) call.raise(QStringLiteral("사용자가 없습니다: ") + emp);
}

// PR_CZI050_01: the reservation module's own user list.
void moduleUserSave(db::ProcCall &call)
{
    const QString status = call.in(QStringLiteral("AEDITSTATUS"));
    // The employee number is required for every status, deletion included. Deleting a missing row
    // raises nothing.
    const QString emp = required(call, QStringLiteral("AEMP_NO"), QStringLiteral("사번"));
    if (status == Deleted) {
        db::Query del = call.query(QStringLiteral("DELETE FROM CZ050MS WHERE EMP_NO = :NO"));
        del.setParam(QStringLiteral("NO"), emp);
        del.execSql();
        return;
    }
    // Uppercases each flag and turns blank into "N". Other values are not restricted to Y or N.
    auto yn = [&](const char *name) {
        const QString v = call.in(QString::fromLatin1(name)).trimmed().toUpper();
        return v.isEmpty() ? QStringLiteral("N") : v;
    };
    auto values = [&](db::Query &q) {
        q.setParam(QStringLiteral("NO"), emp);
        q.setParam(QStringLiteral("NAME"), call.in(QStringLiteral("AEMP_NAME")).trimmed());
        q.setParam(QStringLiteral("USE"), yn("AUSE_YN"));
        q.setParam(QStringLiteral("RSV"), yn("ARSV_YN"));
        q.setParam(QStringLiteral("CHK"), yn("ACHK_YN"));
        q.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
        q.setParam(QStringLiteral("NOW"), call.db().serverNow());
        q.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
    };
    // A change rewrites the name, flags and audit stamps. It raises when no row has that EMP_NO.
    if (status == Changed) {
        db::Query upd = call.query(
            QStringLiteral("UPDATE CZ050MS SET EMP_NAME = :NAME, USE_YN = :USE, RSV_YN = :RSV, CHK_YN = :CHK, "
                           "U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP WHERE EMP_NO = :NO"));
        values(upd);
        if (upd.execSql() == 0) call.raise(QStringLiteral("변경할 사용자가 없습니다: ") + emp);
        return;
    }
    // The duplicate check runs before the ZA010MS check, so a number already in the module list
    // reports as a duplicate first.
    if (queryNumber(call, QStringLiteral("SELECT COUNT(*) AS N FROM CZ050MS WHERE EMP_NO = :NO"),
                    {{QStringLiteral("NO"), emp}}) > 0)
        call.raise(QStringLiteral("이미 등록된 사번입니다: ") + emp);
    // Only the suite's own staff can be given the module.
    if (queryNumber(call, QStringLiteral("SELECT COUNT(*) AS N FROM ZA010MS WHERE EMP_NO = :NO"),
                    {{QStringLiteral("NO"), emp}}) == 0)
        call.raise(QStringLiteral("등록되지 않은 사번입니다: ") + emp);
    db::Query add = call.query(
        QStringLiteral("INSERT INTO CZ050MS (EMP_NO, EMP_NAME, USE_YN, RSV_YN, CHK_YN, U_EMP_NO, U_DATE, U_IP) "
                       "VALUES (:NO, :NAME, :USE, :RSV, :CHK, :EMP, :NOW, :IP)"));
    values(add);
    add.execSql();
}

} // namespace

// Declares the five procedures handled here and the parameters each one accepts.
void registerRates()
{
    // Parameter order is pGUBUN, then every PriceColumns entry with a "p" prefix and its declared
    // length, then the two audit parameters.
    QList<db::ProcParamDecl> menu{{QStringLiteral("pGUBUN"), db::ParamDir::In, 1}};
    for (const PriceColumn &c : PriceColumns)
        menu.push_back({u'p' + QString::fromLatin1(c.column), db::ParamDir::In, c.length});
    menu.push_back({QStringLiteral("pU_EMP_NO"), db::ParamDir::In, 10});
    menu.push_back({QStringLiteral("pU_IP"), db::ParamDir::In, 15});
    db::procedures::add({QStringLiteral("PR_JBI000_ALL"), menu, &menuPriceSave});

    // Only the key, the price and the name are inputs. roomChargeLineSave fills every other
    // JB010MS column itself.
    db::procedures::add(
        {QStringLiteral("PR_CXH080_01"),
         inputs({QStringLiteral("AUPJANG_CODE"), QStringLiteral("AMENU_CODE"), QStringLiteral("AMENU_ITEM1"),
                 QStringLiteral("AMENU_ITEM2"), QStringLiteral("AMENU_ITEM3"), QStringLiteral("AMENU_ITEM4"),
                 QStringLiteral("AMENU_ITEM5"), QStringLiteral("AUNIT_AMT"), QStringLiteral("AMENU_NAME")}) +
             auditInputs() + editStatusInput(),
         &roomChargeLineSave,
         {QStringLiteral("JB010MS")}});

    // The key, person count and amount, plus the audit and edit-status inputs that
    // packagePriceSave reads.
    db::procedures::add({QStringLiteral("PR_CZI040_01"),
                         inputs({QStringLiteral("AUPJANG_CODE"), QStringLiteral("ASEASON_CODE"),
                                 QStringLiteral("APKG_CODE"), QStringLiteral("ADC_CODE"), QStringLiteral("AROOM_CODE"),
                                 QStringLiteral("AINWON"), QStringLiteral("APKG_AMT")}) +
                             auditInputs() + editStatusInput(),
                         &packagePriceSave,
                         {QStringLiteral("CZ040MS")}});

    // The user's name comes back as the grid shows it; the save keeps only the right.
    db::procedures::add({QStringLiteral("PR_CXI040_01"),
                         inputs({QStringLiteral("AEMP_NO")}) + inParams({{QStringLiteral("AEMP_NAME"), 30}}) +
                             inputs({QStringLiteral("ARSV_LIMIT"), QStringLiteral("AADMIN_YN")}) + auditInputs() +
                             editStatusInput(),
                         &userRightSave,
                         {QStringLiteral("ZA010MS")}});

    // The employee number, name and three Y/N flags that moduleUserSave writes.
    db::procedures::add({QStringLiteral("PR_CZI050_01"),
                         inputs({QStringLiteral("AEMP_NO"), QStringLiteral("AEMP_NAME"), QStringLiteral("AUSE_YN"),
                                 QStringLiteral("ARSV_YN"), QStringLiteral("ACHK_YN")}) +
                             auditInputs() + editStatusInput(),
                         &moduleUserSave,
                         {QStringLiteral("CZ050MS")}});
}

} // namespace server::procedures
