/*
 * Popup that lists the details of one common-code head from ZX010MS, narrowed by optional ITEM
 * filters. The caller puts the head into the disabled edit wedHead before showing. On show, the
 * head's name fills the label and a search runs at once. The search builds the statement on the
 * base's query, binds the head and each non-empty filter, then hands over to the base search. OK
 * copies the current row's DETAIL and DETAIL_NAME into Detail and DetailName before the base OK
 * runs.
 */
#include "framework/lookups/CZH002.h"

#include "common/Messages.h"
#include "common/Queries.h"
#include "framework/kit/Actions.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QPushButton>

using namespace framework;
using namespace Qt::StringLiterals;

TfrmCZH002::TfrmCZH002(QWidget *parent) : TfrmCZH010(parent)
{
    setObjectName(QStringLiteral("frmCZH002"));
    setWindowTitle(QStringLiteral("공통코드"));
    wedHead = new widgets::Edit(panSearch);
    wedHead->setObjectName(QStringLiteral("wedHead"));
    // The clerk cannot type a head here; it comes only from the caller.
    wedHead->setEnabled(false);
    wlbHeadName = new widgets::Label(panSearch);
    wlbHeadName->setObjectName(QStringLiteral("wlbHeadName"));
    // The name label takes the "분류" caption, and the head code follows it in the next columns
    // under an empty caption.
    addSearchField(QStringLiteral("분  류 "), wlbHeadName);
    addSearchField(QString(), wedHead);
    setGridColumns({{.title = u"코드"_s, .fieldName = u"DETAIL"_s, .width = 75},
                    {.title = u"코드명"_s, .fieldName = u"DETAIL_NAME"_s, .width = 312}});
    resize(460, 420);
}

void TfrmCZH002::FormShow()
{
    TfrmCZH010::FormShow();
    // Without a head there is nothing to name or search, so the popup opens on an empty grid.
    if (wedHead->text().isEmpty()) return;
    ShowLookupName();
    // Clicking the button runs bbtSearchClick through the same path a clerk's click takes.
    bbtSearch->click();
}

void TfrmCZH002::ShowLookupName()
{
    QString name;
    // GetCodeName closes the shared query in every case.
    GetCodeName(wedHead->text(), QStringLiteral(" "), name);
    wlbHeadName->setText(name);
}

void TfrmCZH002::bbtSearchClick()
{
    if (wedHead->text().trimmed().isEmpty()) {
        // Without a head there is no head name either: the caption names the field.
        const QString name = wlbHeadName->text().trimmed();
        ShowInfoBox((name.isEmpty() ? QStringLiteral("분류") : name) + QStringLiteral("을(를) 정확히 입력하십시오."));
        // Abort ends the action here, so no statement is built or run for a missing head.
        Abort();
    }
    qryQuery.close();
    qryQuery.clearParams();
    qryQuery.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME\n"
                                   "  FROM ZX010MS\n"
                                   " WHERE HEAD = :HEAD"));
    // Filter values are bound, never written into the statement.
    QList<int> filtered;
    // The bound stops at whichever is smaller, 15 or the list's length. For example, Items with
    // only index 2 set adds just "AND ITEM3 = :ITEM3".
    for (int n = 1; n <= 15 && n <= Items.size(); ++n) {
        if (Items.at(n - 1).isEmpty()) continue;
        qryQuery.addLine(QStringLiteral("   AND ITEM%1 = :ITEM%1").arg(n));
        filtered << n;
    }
    qryQuery.addLine(QStringLiteral(" ORDER BY DETAIL, DETAIL_NAME"));
    qryQuery.setParam(QStringLiteral("HEAD"), wedHead->text());
    // Each parameter is named after its item number and bound to the entry at index n - 1, the
    // same entry that added its line.
    for (int n : filtered)
        qryQuery.setParam(QStringLiteral("ITEM%1").arg(n), Items.at(n - 1));
    TfrmCZH010::bbtSearchClick();
}

void TfrmCZH002::bbtOKClick()
{
    // rowText gives empty text when there is no current row, so OK on an empty grid returns empty
    // results.
    Detail = rowText(QStringLiteral("DETAIL"));
    DetailName = rowText(QStringLiteral("DETAIL_NAME"));
    TfrmCZH010::bbtOKClick();
}
