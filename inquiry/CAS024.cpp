/*
 * Shows the TfrmCAS020 reservation list in every status, and swaps the mobile column for the guest
 * telephone in both the grid and the select list.
 */
#include "inquiry/CAS024.h"

#include "platform/widgets/Grid.h"

namespace
{

const QString MobileColumn = QStringLiteral("FN_ZA010MS_04(c1.MOBILE_NO) AS MOBILE_NO");
const QString PhoneColumn = QStringLiteral("FN_ZA010MS_04(c1.GUEST_TEL_NO) AS GUEST_TEL_NO");

} // namespace

TfrmCAS024::TfrmCAS024(QWidget *parent)
    : TfrmCAS020(parent, QStringLiteral("frmCAS024"), QStringLiteral("골프 예약 전체 조회"))
{
    QList<widgets::GridColumn> columns = listColumns();
    for (widgets::GridColumn &c : columns) {
        if (c.fieldName != QLatin1String("MOBILE_NO")) continue;
        c.title = QStringLiteral("전화번호");
        c.fieldName = QStringLiteral("GUEST_TEL_NO");
    }
    rgrGrid->setColumns(columns);
}

QString TfrmCAS024::selectPart() const
{
    QString sql = TfrmCAS020::selectPart();
    // MobileColumn must match TfrmCAS020's select text exactly; otherwise replace changes nothing
    // and GUEST_TEL_NO has no source.
    return sql.replace(MobileColumn, PhoneColumn);
}
