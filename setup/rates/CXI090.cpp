/*
 * Shows, for each guest type, five attribute codes and their names as grouped column pairs, read
 * from the guest-type code rows themselves. The search adds one code column and one name subquery
 * for each entry of Attributes, and each code cell checks a typed code against that attribute's
 * head. ExecuteRow throws unconditionally, so edits are not stored here. A double click opens the
 * attribute popup modally, and the grid is searched again after the popup is accepted.
 */
#include "setup/rates/CXI090.h"

#include "common/Messages.h"
#include "framework/kit/Actions.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Grid.h"
#include "setup/rates/CXH090.h"

#include <QAction>
#include <QPushButton>

namespace
{

// The five attributes: group title, item of the guest type, head of its code.
struct Attribute {
    const char *title;
    const char *item;
    const char *head;
};
// Each entry yields a code column named by item and a name column named item_NAME; the search
// query uses the same names.
const Attribute Attributes[] = {
    {"예약방법", "ITEM12", "C0017"}, {"예약구분", "ITEM15", "C0006"}, {"Market Segment", "ITEM11", "Z0030"},
    {"판매유형", "ITEM13", "DA007"}, {"요금유형", "ITEM14", "DA008"},
};

} // namespace

TfrmCXI090::TfrmCXI090(QWidget *parent) : TfrmCZI040(parent)
{
    setObjectName(QStringLiteral("frmCXI090"));
    setWindowTitle(QStringLiteral("우대구분 속성"));
    QList<widgets::GridColumn> columns{
        {.title = QStringLiteral("우대코드"), .fieldName = QStringLiteral("DETAIL"), .width = 60, .readOnly = true},
        {.title = QStringLiteral("우대구분"),
         .fieldName = QStringLiteral("DETAIL_NAME"),
         .width = 120,
         .readOnly = true},
    };
    for (const Attribute &a : Attributes) {
        const QString item = QString::fromLatin1(a.item), group = QString::fromUtf8(a.title);
        // The lookup accepts a typed code only if a row with it exists under this attribute's
        // head.
        columns.push_back({.title = QStringLiteral("코드"),
                           .fieldName = item,
                           .width = 50,
                           .groupTitle = group,
                           .maxLength = 10,
                           .kind = widgets::CellKind::Code,
                           .lookup = QStringLiteral("SELECT DETAIL FROM ZX010MS WHERE HEAD = '%1' AND DETAIL = :key")
                                         .arg(QString::fromLatin1(a.head))});
        columns.push_back({.title = QStringLiteral("코드명"),
                           .fieldName = item + QStringLiteral("_NAME"),
                           .width = 90,
                           .readOnly = true,
                           .groupTitle = group});
    }
    rgrGrid->setColumns(columns);
    rgrGrid->setHeaderHeight(42);
    rgrGrid->setInsertOnDown(false);
    bbtExcel->hide();
    withoutAddAndDelete();
    connect(rgrGrid, &QAbstractItemView::doubleClicked, this,
            [this] { framework::runAction([this] { rgrGridDblClick(); }); });
}

void TfrmCXI090::bbtSearchClick()
{
    QString sql = QStringLiteral("SELECT Z.DETAIL, Z.DETAIL_NAME");
    for (const Attribute &a : Attributes) {
        const QString item = QString::fromLatin1(a.item);
        // The scalar subquery with MAX returns one name, or NULL when the code has no row, so the
        // name lookup never duplicates a guest type.
        sql += QStringLiteral(",\n       Z.%1, (SELECT MAX(C.DETAIL_NAME) FROM ZX010MS C WHERE C.HEAD = '%2' "
                              "AND C.DETAIL = Z.%1) AS %1_NAME")
                   .arg(item, QString::fromLatin1(a.head));
    }
    // Guest-type rows whose detail is a single blank are left out.
    sql += QStringLiteral("\n  FROM ZX010MS Z\n WHERE Z.HEAD = 'Z0006' AND Z.DETAIL <> ' '\n ORDER BY Z.DETAIL");
    qryQuery.close();
    qryQuery.setSql(sql);
    TfrmCZI040::bbtSearchClick();
}

void TfrmCXI090::ExecuteRow()
{
    // The message tells the user to undo the edited code with cancel (F8); the second argument
    // names the guest-type head.
    throw db::DbError(QStringLiteral("우대구분 속성은 이 화면에서 저장하지 않습니다.\r"
                                     "고친 코드는 취소(F8)로 되돌리십시오."),
                      QStringLiteral("Z0006"));
}

void TfrmCXI090::rgrGridDblClick()
{
    // The popup lives on the stack for the modal run, and only an accepted dialog triggers a new
    // search.
    TfrmCXH090 popup;
    if (ExecModal(popup) == QDialog::Accepted) bbtSearchClick();
}
