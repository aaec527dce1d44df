#include "server/procedures/LotteryNotices.h"

#include "platform/db/Database.h"
#include "platform/db/StoredProc.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

#include <QDate>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace server::lottery
{

namespace
{

// Products E and H of a personal membership, or everything else.
QString productFilter(const QString &product, const QString &buying, bool personalOnly)
{
    return personalOnly
               ? u"%1 IN ('E', 'H') AND %2 = 'P'"_s.arg(product, buying)
               : u"((%1 IN ('E', 'H') AND COALESCE(%2, ' ') <> 'P') OR COALESCE(%1, ' ') NOT IN ('E', 'H'))"_s.arg(
                     product, buying);
}

} // namespace

QString nonApplicantSql(Exclusion exclusion, bool personalOnly, bool mobileOnly)
{
    const QString channel =
        exclusion == Exclusion::NotInternet ? u"   AND COALESCE(C.RSV_WAY, ' ') <> '02'\n"_s : QString();
    // A main member without a cap member is its own: members without one
    // are not ranked against each other.
    return u"SELECT 'N' AS SMS, V.MEMBER_NO AS MEMBER_NO, V.MEMBER_NAME AS MEMBER_NAME, V.COMMODITY_TYPE AS "
           u"COMMODITY_TYPE,\n"
           "       V.GUEST_TEL_NO AS GUEST_TEL_NO, V.MOBILE_NO AS MOBILE_NO,\n"
           "       SUBSTR(V.ZIP_CODE, 1, 3) || '-' || SUBSTR(V.ZIP_CODE, 4, 3) || ' ' || COALESCE(V.ADDRESS1, '') || ' "
           "' "
           "|| COALESCE(V.ADDRESS2, '') AS ADDRESS\n"
           "  FROM (SELECT M.MAIN_MEMBER_NO,\n"
           "               ROW_NUMBER() OVER (PARTITION BY COALESCE(B.CAP_MEMBER_NO, B.MEMBER_NO)\n"
           "                                  ORDER BY M.MAIN_MEMBER_NO) AS RN\n"
           "          FROM (SELECT DISTINCT MAIN_MEMBER_NO FROM CF003VE\n"
           "                 WHERE CANCEL_DATE IS NULL AND MAIN_MEMBER_NO > ' ') M\n"
           "          JOIN BB010MS B ON B.MEMBER_NO = M.MAIN_MEMBER_NO\n"
           "         WHERE NOT EXISTS (SELECT 1 FROM CF020MS C JOIN BB010MS B1 ON B1.MEMBER_NO = C.MEMBER_NO\n"
           "                            WHERE C.LOT_CNT = :Lot_Cnt AND B1.MAIN_MEMBER_NO = M.MAIN_MEMBER_NO\n"_s +
           channel +
           u"                          )\n"
           "           AND NOT EXISTS (SELECT 1 FROM ZX010MS Z\n"
           "                            WHERE Z.HEAD = 'B0026' AND Z.DETAIL > ' ' AND B.CAP_MEMBER_NO = '00' || "
           "Z.ITEM1)) "
           "R\n"
           "  JOIN (SELECT MEMBER_NO, MEMBER_NAME, COMMODITY_TYPE, UPJANG_CODE, ZIP_CODE,\n"
           "               FN_ZA010MS_04(GUEST_TEL_NO) AS GUEST_TEL_NO, FN_ZA010MS_04(MOBILE_NO) AS MOBILE_NO,\n"
           "               FN_ZA010MS_04(ADDRESS1) AS ADDRESS1, FN_ZA010MS_04(ADDRESS2) AS ADDRESS2\n"
           "          FROM CF003VE) V ON V.MEMBER_NO = R.MAIN_MEMBER_NO AND V.UPJANG_CODE = :Upjang_Code\n"
           "  LEFT JOIN AA010MS A ON A.MEMBER_NO = R.MAIN_MEMBER_NO\n"
           " WHERE R.RN <= 2\n"
           "   AND "_s +
           productFilter(u"V.COMMODITY_TYPE"_s, u"A.BUYING_CODE"_s, personalOnly) +
           (mobileOnly ? u"\n   AND V.MOBILE_NO LIKE '01%' AND LENGTH(V.MOBILE_NO) > 9"_s : QString()) + u"\n"_s;
}

QString internetApplicantSql(bool personalOnly)
{
    return u"SELECT C.MEMBER_NO AS MEMBER_NO, B.MEMBER_NAME AS MEMBER_NAME, D.COMMODITY_TYPE AS COMMODITY_TYPE,\n"
           "       FN_ZA010MS_04(C.GUEST_TEL_NO) AS GUEST_TEL_NO,\n"
           "       FN_ZA010MS_04(C.MOBILE_NO) AS MOBILE_NO,\n"
           "       SUBSTR(C.ZIP_CODE, 1, 3) || '-' || SUBSTR(C.ZIP_CODE, 4) || ' ' || "
           "TRIM(COALESCE(FN_ZA010MS_04(C.ADDRESS1), '')) || ' ' || TRIM(COALESCE(FN_ZA010MS_04(C.ADDRESS2), '')) AS "
           "ADDRESS,\n"
           "       C.ACCEPT_NO AS ACCEPT_NO, Z.DETAIL_NAME AS RSV_WAY_NAME\n"
           "  FROM CF020MS C\n"
           "  JOIN CF020DT D ON D.LOT_CNT = C.LOT_CNT AND D.ACCEPT_NO = C.ACCEPT_NO AND D.WISH_CNT = 1\n"
           "                AND D.UPJANG_CODE = :Upjang_Code\n"
           "  LEFT JOIN BB010MS B ON B.MEMBER_NO = C.MEMBER_NO\n"
           "  LEFT JOIN AA010MS A ON A.MEMBER_NO = B.MAIN_MEMBER_NO\n"
           "  LEFT JOIN ZX010MS Z ON Z.HEAD = 'C0017' AND Z.DETAIL = C.RSV_WAY\n"
           " WHERE C.LOT_CNT = :Lot_Cnt AND C.RSV_WAY = '02'\n"
           "   AND "_s +
           productFilter(u"D.COMMODITY_TYPE"_s, u"A.BUYING_CODE"_s, personalOnly) + u"\n"_s;
}

} // namespace server::lottery

namespace server::procedures
{

namespace
{

using server::lottery::Exclusion;

enum class DmList { NonApplicants, Internet, NonApplicantsNotInternet };

// Registers the screen's list for a DM mailing. A 회차 given again replaces
// the members registered under it before. 회차 "3" registers the personal
// E/H memberships ("EX,H 개인 출력"), any other 회차 the rest.
void registerDmList(db::ProcCall &call, DmList list)
{
    static const QRegularExpression fiveDigits(QStringLiteral("^[0-9]{5}$"));
    const QString cnt = call.in(u"ADM_SEND_CNT"_s).trimmed();
    const QString seq = call.in(u"ADM_SEND_SEQ"_s).trimmed();
    bool ok = false;
    const qint64 lot = call.in(u"ALOT_CNT"_s).trimmed().toLongLong(&ok);
    if (!ok || lot <= 0) call.raise(u"추첨 회차을(를) 정확히 입력하십시오."_s);
    if (!fiveDigits.match(cnt).hasMatch()) call.raise(u"* 차수을(를) 정확히 입력하십시오."_s);
    if (seq.size() != 1) call.raise(u"회차을(를) 정확히 입력하십시오."_s);
    const bool personal = seq == QLatin1String("3");
    QString members;
    switch (list) {
    case DmList::NonApplicants:
        members = server::lottery::nonApplicantSql(Exclusion::AnyApplication, personal, true);
        break;
    case DmList::Internet:
        members = server::lottery::internetApplicantSql(personal);
        break;
    case DmList::NonApplicantsNotInternet:
        members = server::lottery::nonApplicantSql(Exclusion::NotInternet, personal, false);
        break;
    }
    db::Query del = call.query(u"DELETE FROM CF070DT WHERE DM_SEND_CNT = :CNT AND DM_SEND_SEQ = :SEQ"_s);
    del.setParam(u"CNT"_s, cnt);
    del.setParam(u"SEQ"_s, seq);
    del.execSql();
    db::Query ins = call.query(
        u"INSERT INTO CF070DT (DM_SEND_CNT, DM_SEND_SEQ, MEMBER_NO, MEMBER_NAME, LOT_CNT, UPJANG_CODE, U_EMP_NO, "
        "U_DATE, U_IP)\n"
        "SELECT :CNT, :SEQ, L.MEMBER_NO, MAX(L.MEMBER_NAME), CAST(:LOT AS INTEGER), :Upjang_Code, :EMP, :NOW, :IP\n"
        "  FROM ("_s +
        members + u") L\n GROUP BY L.MEMBER_NO"_s);
    ins.setParam(u"CNT"_s, cnt);
    ins.setParam(u"SEQ"_s, seq);
    ins.setParam(u"Lot_Cnt"_s, lot);
    ins.setParam(u"LOT"_s, lot);
    ins.setParam(u"Upjang_Code"_s, call.in(u"AUPJANG_CODE"_s).trimmed());
    ins.setParam(u"EMP"_s, call.in(u"AU_EMP_NO"_s));
    ins.setParam(u"NOW"_s, call.db().serverNow());
    ins.setParam(u"IP"_s, call.in(u"AU_IP"_s));
    ins.execSql();
}

QVariant lotYoil(const QVariantList &args)
{
    const QString d = args.value(0).toString();
    const QDate date = QDate::fromString(d, QStringLiteral("yyyyMMdd"));
    if (d.size() != 8 || !date.isValid()) return {};
    static const QStringList names = QStringLiteral("월 화 수 목 금 토 일").split(u' ');
    return names.at(date.dayOfWeek() - 1);
}

} // namespace

void registerLotteryNotices()
{
    const auto params = inParams({{u"ALOT_CNT"_s, 0},
                                  {u"ADM_SEND_CNT"_s, 5},
                                  {u"ADM_SEND_SEQ"_s, 1},
                                  {u"AUPJANG_CODE"_s, 4},
                                  {u"AU_EMP_NO"_s, 10},
                                  {u"AU_IP"_s, 15}});
    db::procedures::add({u"PR_CFI060_02"_s, params, [](db::ProcCall &c) { registerDmList(c, DmList::NonApplicants); }});
    db::procedures::add({u"PR_CFI060_32"_s, params, [](db::ProcCall &c) { registerDmList(c, DmList::Internet); }});
    db::procedures::add(
        {u"PR_CFI060_42"_s, params, [](db::ProcCall &c) { registerDmList(c, DmList::NonApplicantsNotInternet); }});
    db::registerSqlFunction({u"FN_LOT_YOIL"_s, 1, &lotYoil});
}

} // namespace server::procedures
