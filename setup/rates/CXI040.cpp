/*
 * A reservation-rights screen: the search panel takes a user number, a lookup button and a rights
 * filter, and the detail grid lists active users with their right and check flag. The rights list
 * is read on show and feeds both the filter combo, with an all entry, and the grid's right column.
 * The name label is cleared when the number is typed and refilled from the lookup or on leaving
 * the edit.
 */
#include "setup/rates/CXI040.h"

#include "common/Messages.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/CodeColumns.h"
#include "framework/lookups/CodeLists.h"
#include "framework/lookups/Pickers.h"
#include "platform/db/DbError.h"
#include "platform/widgets/CodeList.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QAction>
#include <QPushButton>
#include <QToolButton>

using namespace setup;

namespace
{

} // namespace

TfrmCXI040::TfrmCXI040(QWidget *parent) : TfrmCZI020(parent)
{
    using framework::make;
    setObjectName(QStringLiteral("frmCXI040"));
    setWindowTitle(QStringLiteral("사용자 예약 권한"));
    wedEmp = make<widgets::Edit>(panSearch, "wedEmp");
    wedEmp->setMaxLength(10);
    sptEmp = make<QToolButton>(panSearch, "sptEmp");
    sptEmp->setText(QStringLiteral("..."));
    wlbEmp = make<widgets::Label>(panSearch, "wlbEmp");
    wlbEmp->setMinimumWidth(90);
    wcbRsvLimit = make<widgets::CodeCombo>(panSearch, "wcbRsvLimit");
    framework::FormBuilder(searchFields)
        .field(QStringLiteral("사용자"), wedEmp)
        .add(sptEmp)
        .add(wlbEmp)
        .field(QStringLiteral("* 예약권한"), wcbRsvLimit)
        .stretch();
    rgrDetail->setColumns({
        {.title = QStringLiteral("사용자Id"), .fieldName = QStringLiteral("EMP_NO"), .width = 80, .readOnly = true},
        {.title = QStringLiteral("사용자명"), .fieldName = QStringLiteral("EMP_NAME"), .width = 100, .readOnly = true},
        framework::commonCodeColumn(QStringLiteral("예약권한"), QStringLiteral("RSV_LIMIT"), 120, 0, "C0002"),
        {.title = QStringLiteral("Check"),
         .fieldName = QStringLiteral("ADMIN_YN"),
         .width = 50,
         .checkColumn = true,
         .defaultValue = QStringLiteral("N")},
    });
    // With add and delete hidden and their hotkeys disabled, rows can only be edited, never added
    // or removed.
    rgrDetail->setInsertOnDown(false);
    bbtAdd->hide();
    bbtDelete->hide();
    if (popHotkeyAdd) popHotkeyAdd->setEnabled(false);
    if (popHotkeyDelete) popHotkeyDelete->setEnabled(false);
    connect(sptEmp, &QToolButton::clicked, this, [this] { framework::runAction([this] { sptEmpClick(); }); });
    // An empty label is what tells edtExit to look the name up again.
    connect(wedEmp, &QLineEdit::textEdited, this, [this] { wlbEmp->clear(); });
}

void TfrmCXI040::FormShow()
{
    TfrmCZI020::FormShow();
    prcDetail.setProcName(QStringLiteral("PR_CXI040_01"));
    m_rights = framework::readCodes({.head = QStringLiteral("C0002"), .inUse = 1});
    framework::setList(wcbRsvLimit, m_rights.withAll());
    // The right column lists the same rights; a new row takes the first.
    const int column = rgrDetail->columnIndex(QStringLiteral("RSV_LIMIT"));
    QList<widgets::GridColumn> columns;
    // The columns are rebuilt from copies with one default changed, then set back.
    for (int c = 0; c < rgrDetail->columnCount(); ++c)
        columns << rgrDetail->column(c);
    // value(0) leaves the default empty when the code list is empty.
    columns[column].defaultValue = m_rights.codes.value(0);
    rgrDetail->setColumns(columns);
    widgets::setCodeList(rgrDetail, column, m_rights.names, m_rights.codes);
}

void TfrmCXI040::bbtSearchClick()
{
    qryDetail.close();
    // An empty EMP or RIGHT disables that filter. A user with no right is compared as 'XX', so
    // such a user appears only when no right is chosen; a null ADMIN_YN shows as N.
    qryDetail.setSql(QStringLiteral("SELECT EMP_NO, EMP_NAME, RSV_LIMIT, COALESCE(ADMIN_YN, 'N') AS ADMIN_YN\n"
                                    "  FROM ZA010MS\n"
                                    " WHERE USE_YN = 'Y'\n"
                                    "   AND (EMP_NO = :EMP OR COALESCE(:EMP, '') = '')\n"
                                    "   AND (COALESCE(RSV_LIMIT, 'XX') = :RIGHT OR COALESCE(:RIGHT, '') = '')\n"
                                    " ORDER BY EMP_NO"));
    qryDetail.setParam(QStringLiteral("EMP"), wedEmp->text().trimmed());
    qryDetail.setParam(QStringLiteral("RIGHT"), wcbRsvLimit->code());
    TfrmCZI020::bbtSearchClick();
}

void TfrmCXI040::sptEmpClick()
{
    QString name, no;
    SelectEmployee(name, no);
    // An empty number means nothing was picked: both fields are cleared and focus returns to the
    // edit.
    if (no.isEmpty()) {
        wedEmp->clear();
        wlbEmp->clear();
        wedEmp->setFocus();
        return;
    }
    wedEmp->setText(no);
    wlbEmp->setText(name);
    // A picked user is searched at once.
    bbtSearchClick();
}

void TfrmCXI040::edtExit(QWidget *control)
{
    TfrmCZI020::edtExit(control);
    if (control != wedEmp && control != wcbRsvLimit) return;
    const QString no = wedEmp->text().trimmed();
    // Skipped when no number is typed or a name is already shown, so the name is fetched once per
    // typed number.
    if (no.isEmpty() || !wlbEmp->text().isEmpty()) return;
    QString name;
    GetEmployeeName(no, name);
    wlbEmp->setText(name);
}
