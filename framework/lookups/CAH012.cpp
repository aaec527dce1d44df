/*
 * Lists the guest types a hotel shows for booking and returns the chosen one along with its market
 * segment, rate type and reservation kind. The caller sets UpjangCode and, if it wants, GuestType.
 * FormShow fills the hotel combo, selects that hotel and searches at once. BuildGuestTypeQuery
 * holds the statement so that other code can list the same rows in another order.
 */
#include "framework/lookups/CAH012.h"

#include "common/Messages.h"
#include "framework/kit/Actions.h"
#include "framework/lookups/CodeLists.h"
#include "platform/widgets/Edits.h"

#include <QPushButton>

using namespace framework;
using namespace Qt::StringLiterals;

void BuildGuestTypeQuery(db::Query &q, const QString &upjangCode, const QString &guestType, const QString &orderBy)
{
    // Z2 is ZX010MS under head 'Z0006', joined on the guest type. It supplies the name and the
    // four extra items, and only types marked DISPLAY_YN = 'Y' for the hotel are returned.
    // `orderBy` is appended to the statement as raw SQL text.
    q.setSql(QStringLiteral("SELECT Z1.GUEST_TYPE, Z2.DETAIL_NAME AS GUEST_TYPE_NAME,\n"
                            "       Z2.ITEM13 AS MARKET_SEGMENT, Z2.ITEM11 AS MARKET_SEGMENT_SE,\n"
                            "       Z2.ITEM14 AS RATE_TYPE, Z2.ITEM15 AS RSV_GUBUN\n"
                            "  FROM CZ020MS Z1\n"
                            "  JOIN ZX010MS Z2 ON Z2.HEAD = 'Z0006' AND Z2.DETAIL = Z1.GUEST_TYPE\n"
                            " WHERE Z1.UPJANG_CODE = :UPJANG_CODE\n"
                            "   AND Z1.DISPLAY_YN = 'Y'\n"
                            "   AND (Z1.GUEST_TYPE = :GUEST_TYPE OR :GUEST_TYPE IS NULL)\n"
                            " ORDER BY ") +
             orderBy);
    q.setParam(QStringLiteral("UPJANG_CODE"), upjangCode);
    // An empty guest type lists them all.
    q.setParam(QStringLiteral("GUEST_TYPE"),
               guestType.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(guestType));
}

TfrmCAH012::TfrmCAH012(QWidget *parent) : TfrmCZH010(parent)
{
    setObjectName(QStringLiteral("frmCAH012"));
    setWindowTitle(QStringLiteral("우대구분"));
    wcbUpjangCode = new widgets::CodeCombo(panSearch);
    wcbUpjangCode->setObjectName(QStringLiteral("wcbUpjangCode"));
    wcbUpjangCode->setHint(QStringLiteral("Upjang_Code"));
    addSearchField(QStringLiteral("호텔구분(&H)"), wcbUpjangCode);
    setGridColumns({{.title = u"코드"_s, .fieldName = u"GUEST_TYPE"_s, .width = 75, .alignment = Qt::AlignCenter},
                    {.title = u"코드명"_s, .fieldName = u"GUEST_TYPE_NAME"_s, .width = 243}});
    resize(420, 420);
}

void TfrmCAH012::fillPlaces()
{
    framework::fillHotels(wcbUpjangCode, {});
}

void TfrmCAH012::FormShow()
{
    TfrmCZH010::FormShow();
    // The combo is filled before setCode, so the caller's hotel is already among its codes when it
    // is selected.
    fillPlaces();
    wcbUpjangCode->setCode(UpjangCode);
    bbtSearch->click();
}

void TfrmCAH012::bbtSearchClick()
{
    qryQuery.close();
    qryQuery.clearParams();
    // GuestType limits the list. Once a row is confirmed, GuestType holds the chosen type, so
    // later searches show only that type.
    BuildGuestTypeQuery(qryQuery, wcbUpjangCode->code(), GuestType, QStringLiteral("Z1.GUEST_TYPE, Z1.DISPLAY_SEQ"));
    TfrmCZH010::bbtSearchClick();
}

void TfrmCAH012::bbtOKClick()
{
    // All six results are copied from the current row before the base OK runs.
    GuestType = rowText(QStringLiteral("GUEST_TYPE"));
    GuestTypeName = rowText(QStringLiteral("GUEST_TYPE_NAME"));
    MarketSegment = rowText(QStringLiteral("MARKET_SEGMENT"));
    MarketSegmentSe = rowText(QStringLiteral("MARKET_SEGMENT_SE"));
    RateType = rowText(QStringLiteral("RATE_TYPE"));
    RsvGubun = rowText(QStringLiteral("RSV_GUBUN"));
    TfrmCZH010::bbtOKClick();
}
