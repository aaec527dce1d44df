/*
 * Helpers shared by the rate screens, which share no state. They read grid price cells as whole
 * won and split a tax-inclusive room charge into net, service charge and tax. They derive the
 * shorter rounds' green fees from an 18-hole fee and send one menu price row to PR_JBI000_ALL. The
 * menu price row carries the employee and workstation stamps from the globals.
 */
#include "setup/rates/RateKit.h"

#include "common/Globals.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Grid.h"

#include <cmath>

namespace setup::rates
{

qint64 cellAmount(const widgets::Grid *grid, int row, int column)
{
    bool ok = false;
    // Thousands separators are removed first, so "12,000" reads as 12000. Fractions are rounded
    // with llround, halves away from zero, and an infinite or NaN value gives 0.
    const double value = grid->text(row, column).remove(u',').trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::llround(value) : 0;
}

RoomChargeSplit splitRoomCharge(qint64 price)
{
    const double p = double(price);
    // For a price of 12100: net is 12100*10/11*10/11 = 10000, vat is 12100/11 = 1100, and tip is
    // 12100*10/11/11 = 1000. The three together give the price back.
    return {.net = p * 10 / 11 * 10 / 11, .vat = p / 11, .tip = p * 10 / 11 / 11};
}

bool deriveGreenFees(qint64 fee18, bool pricedInHundreds, GreenFees &fees)
{
    // A shorter round's fee is a share of the 18-hole fee above the lowest
    // fee plus this share of the lowest fee, for 17 holes down to one.
    static constexpr std::array<double, 17> Base{18133, 17067, 16000, 14933, 13867, 12800, 11733, 10667, 9600,
                                                 8533,  7467,  6400,  5333,  4267,  3200,  2133,  1067};
    // A negative fee is refused, and so is any fee strictly between 0 and the lowest fee.
    if (fee18 < 0 || (fee18 > 0 && fee18 < LowestGreenFee)) return false;
    // A fee of 0, or exactly the lowest fee, puts that same value in all 18 entries.
    if (fee18 == 0 || fee18 == LowestGreenFee) {
        fees.fill(double(fee18));
        return true;
    }
    const double f = double(fee18);
    // Halves go to the even neighbour (the default rounding mode).
    const double d = std::nearbyint((f - LowestGreenFee) / 18);
    for (int i = 0; i < 17; ++i) {
        const int holes = 17 - i;
        // Index i is for 17 - i holes. With a fee of 30120 and 17 holes, the hundreds form gives
        // 30120/18*17 = 28446.67, which becomes 28400. The other form gives 500*17 + 18133 =
        // 26633.
        fees[i] = pricedInHundreds ? std::nearbyint(f / 18 * holes / 100) * 100 : d * holes + Base[i];
    }
    // The second 9-hole price: of a fee in hundreds the 9-hole fee, else the
    // unrounded share.
    fees[17] = pricedInHundreds ? fees[8] : (f - LowestGreenFee) / 18 * 9 + LowestGreenFee;
    return true;
}

void saveMenuPrice(db::StoredProc &proc, const MenuPrice &price)
{
    // Besides the row's own fields, the validity range, tax, discount, display time and flag
    // parameters are fixed texts. The unused amounts are sent as 0.0 and the unused texts as empty
    // strings.
    const QList<std::pair<const char *, QVariant>> values = {
        {"pGUBUN", price.gubun},
        {"pUPJANG_CODE", price.upjang},
        {"pMENU_CODE", price.menuCode},
        {"pMENU_ITEM1", price.item1},
        {"pMENU_ITEM2", price.item2},
        {"pMENU_ITEM3", price.item3},
        {"pMENU_ITEM4", price.item4},
        {"pMENU_ITEM5", price.item5},
        {"pDATE_FROM", QStringLiteral("11111111")},
        {"pDATE_TO", QStringLiteral("99991231")},
        {"pMENU_NAME", price.name},
        {"pMENU_SHORT_NAME", price.shortName},
        {"pMENU_ENG_NAME", price.engName},
        {"pMENU_GUBUN_CODE", price.gubunCode},
        {"pTAX_YN", QStringLiteral("Y")},
        {"pTAX_CALCU_CODE", QStringLiteral("1")},
        {"pUNIT_AMT", price.unit},
        {"pNET_AMT", price.net},
        {"pVAT_AMT", price.vat},
        {"pTIP_AMT", price.tip},
        {"pEXCISE_AMT", price.excise},
        {"pEDU_AMT", price.edu},
        {"pVILLAGE_AMT", price.village},
        {"pSPORTS_AMT", 0.0},
        {"pTOUR_AMT", 0.0},
        {"pASSOC_AMT", 0.0},
        {"pETC1_AMT", 0.0},
        {"pETC2_AMT", 0.0},
        {"pTYPE_CODE_1", price.typeCode1},
        {"pTYPE_CODE_2", QString()},
        {"pTYPE_CODE_3", QString()},
        {"pTICKET_KIND", QStringLiteral("00")},
        {"pDAESO_CODE", QStringLiteral("Z")},
        {"pDISP_TIME_FROM", QStringLiteral("0000")},
        {"pDISP_TIME_TO", QStringLiteral("2359")},
        {"pDC_YN", QStringLiteral("N")},
        {"pDC_CALCU_CODE", QStringLiteral("11")},
        {"pOPEN_CODE_YN", QStringLiteral("N")},
        {"pKITCHEN_PRT_YN", QStringLiteral("N")},
        {"pTICKET_TYPE", QString()},
        {"pCOOK_METHOD", QString()},
        {"pSET_MENU1", QStringLiteral("N")},
        {"pSET_MENU2", QString()},
        {"pSET_MENU3", QString()},
        {"pSET_MENU4", QString()},
        {"pSET_MENU5", QString()},
        {"pJAJAE_CODE", QString()},
        {"pUSE_YN", QStringLiteral("Y")},
    };
    // Parameters are set in the order of this list.
    for (const auto &[name, value] : values)
        proc.setParam(QString::fromLatin1(name), value);
    // The employee number and IP come from the shared globals and are set last, just before the
    // procedure runs.
    proc.setParam(QStringLiteral("pU_EMP_NO"), shared::EmpNo);
    proc.setParam(QStringLiteral("pU_IP"), shared::LocalIP);
    proc.execProc();
}

} // namespace setup::rates
