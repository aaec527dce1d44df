/*
 * Supplies a lookup base that runs a name-prefix statement and returns a code and a name, along
 * with the employee picker built on it. The statement and columns come in through the constructor.
 * Enter in the edit starts the search, and a found list moves focus to the grid. bbtOKClick checks
 * the current row, then passes its first two fields to the subclass's takeResult.
 */
#include "framework/lookups/CXH001.h"

#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace framework;
using namespace Qt::StringLiterals;

namespace
{

// Every employee matching the prefix is listed. Stopped ones are marked '사용중지' in USE_YN, and the
// rest get NULL there.
const QString EmployeeSql =
    QStringLiteral("SELECT   EMP_NO,         EMP_NAME,         CASE WHEN USE_YN = 'N' THEN '사용중지' END USE_YN "
                   "FROM     ZA010MS WHERE    EMP_NAME LIKE :P0 || '%' ORDER BY EMP_NO");

} // namespace

TfrmCodeNamePicker::TfrmCodeNamePicker(const QString &sql, QList<widgets::GridColumn> columns, QWidget *parent)
    : TfrmZZH020(parent), m_sql(sql)
{
    setWindowTitle(QStringLiteral("사용자 Help"));
    resize(420, 420);

    wedUser = make<widgets::Edit>(panSearch, "wedUser");
    wedUser->setMaxLength(30);
    FormBuilder(searchFields).field(QStringLiteral("사용자"), wedUser).stretch();
    // The filter sends Enter in the edit to the search, see eventFilter.
    wedUser->installEventFilter(this);

    // Each column is forced read-only whatever the caller passed.
    for (widgets::GridColumn &column : columns)
        column.readOnly = true;
    rgrGrid->setColumns(columns);
}

void TfrmCodeNamePicker::FormShow()
{
    TfrmZZH020::FormShow();
    wedUser->setFocus();
}

void TfrmCodeNamePicker::bbtSearchClick()
{
    TfrmZZH020::bbtSearchClick();
    cdsQuery->close();
    qryQuery.setSql(m_sql);
    // An empty prefix lists every row; a null value would list none.
    const QString prefix = wedUser->text();
    qryQuery.setParam(QStringLiteral("P0"), prefix.isNull() ? QStringLiteral("") : prefix);
    cdsQuery->open();
    // When nothing is found, only a status message is shown and focus stays in the edit.
    if (cdsQuery->isEmpty()) {
        ShowStatusMessage(QStringLiteral("조회할 내용이 없습니다."));
        return;
    }
    rgrGrid->setFocus();
}

void TfrmCodeNamePicker::bbtOKClick()
{
    // No active result, no rows, fewer than two fields, or a blank code leaves the popup open with
    // nothing taken.
    if (!cdsQuery->isActive() || cdsQuery->isEmpty() || cdsQuery->fieldCount() < 2) return;
    // Field 0 is the code and field 1 is the name. Both are read before the base OK runs.
    const QString code = cdsQuery->field(0).asString();
    if (code.isEmpty()) return;
    const QString name = cdsQuery->field(1).asString();
    TfrmZZH020::bbtOKClick();
    takeResult(code, name);
}

bool TfrmCodeNamePicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == wedUser && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return and Enter are consumed here so the edit does no more with them. Other keys and
        // events go to the base filter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            runAction([this] { bbtSearch->click(); });
            return true;
        }
    }
    return TfrmZZH020::eventFilter(watched, event);
}

TfrmCXH001::TfrmCXH001(QWidget *parent)
    : TfrmCodeNamePicker(EmployeeSql,
                         {{.title = u"사용자 번호"_s, .fieldName = u"EMP_NO"_s, .width = 90},
                          {.title = u"사용자 명"_s, .fieldName = u"EMP_NAME"_s, .width = 160},
                          {.title = u"사용여부"_s, .fieldName = u"USE_YN"_s, .width = 80}},
                         parent)
{
    setObjectName(QStringLiteral("frmCXH001"));
}

void TfrmCXH001::takeResult(const QString &code, const QString &name)
{
    EmpNo = code;
    EmpName = name;
}
