/*
 * Base behaviour of the lookup popups built on TfrmZZH020: the search-strip layout, a read-only
 * grid over cdsQuery, an information panel filled from the current row, and key handling. A
 * descendant's search sets the statement, then calls the base search here, which reopens cdsQuery.
 * On the first successful search the field names are taken and the grid's columns are bound. Each
 * row change after that copies matching fields into hinted controls and refreshes the footer. F1
 * on a hooked control clicks a button named after it. Enter moves focus on, and runs the search
 * when focus reaches the 조회 button.
 */
#include "framework/lookups/CZH010.h"

#include "common/Messages.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Controls.h"
#include "framework/kit/DataGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <optional>

using namespace framework;

namespace
{

// Sets a control from the text of a field by the control's kind.
void putText(QWidget *c, const QString &text)
{
    // The casts are tried in order and the first match wins. Number controls get 0 when the text
    // does not parse, and a check box is checked only by exactly "Y".
    if (auto *n = qobject_cast<widgets::NumberEdit *>(c)) {
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok);
        n->setValue(ok ? v : 0.0);
    } else if (auto *nl = qobject_cast<widgets::NumberLabel *>(c)) {
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok);
        nl->setValue(ok ? v : 0.0);
    } else if (auto *combo = qobject_cast<widgets::CodeCombo *>(c)) {
        combo->setCode(text);
    } else if (auto *check = qobject_cast<QCheckBox *>(c)) {
        check->setChecked(text == QLatin1String("Y"));
    } else if (auto *label = qobject_cast<QLabel *>(c)) {
        label->setText(text);
    } else if (auto *edit = qobject_cast<QLineEdit *>(c)) {
        edit->setText(text);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(c)) {
        memo->setPlainText(text);
    } else if (auto *rich = qobject_cast<QTextEdit *>(c)) {
        rich->setPlainText(text);
    }
}

} // namespace

TfrmCZH010::TfrmCZH010(QWidget *parent) : TfrmZZH020(parent)
{
    setObjectName(QStringLiteral("frmCZH010"));

    panInfo = new QWidget(this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    auto *infoLayout = new QVBoxLayout(panInfo);
    infoLayout->setContentsMargins(6, 2, 6, 2);
    // The panel stays hidden and disabled until a descendant shows it. rgrGridRowChange fills it
    // only while it is visible.
    panInfo->hide();
    panInfo->setEnabled(false);
    addBelowMain(panInfo);

    // Every change of cdsQuery's current row refreshes the panel and the footer.
    onSignal(cdsQuery, &data::ClientDataSet::currentRowChanged, this, [this] { rgrGridRowChange(); });
}

void TfrmCZH010::addSearchField(const QString &caption, QWidget *control)
{
    auto *label = new QLabel(caption, panSearch);
    label->setBuddy(control);
    // Each call takes the next two grid columns, or only one when control is null. Two calls with
    // controls fill columns 0 to 3.
    searchFields->addWidget(label, 0, m_searchColumn++);
    if (control) {
        searchFields->addWidget(control, 0, m_searchColumn++);
        // Enter in the last search field lands on 조회.
        QWidget::setTabOrder(control, bbtSearch);
    }
    // The column after the last field takes the spare width, so the fields pack to the left.
    searchFields->setColumnStretch(m_searchColumn, 1);
}

void TfrmCZH010::setGridColumns(QList<widgets::GridColumn> columns)
{
    // The list is taken by value, so forcing every column read-only leaves the caller's list
    // untouched.
    for (widgets::GridColumn &column : columns)
        column.readOnly = true;
    rgrGrid->setColumns(columns);
}

bool TfrmCZH010::hasRow() const
{
    // All three checks are needed: an open, non-empty set can still have no current row.
    return cdsQuery->isActive() && !cdsQuery->isEmpty() && cdsQuery->currentRow() >= 0;
}

QString TfrmCZH010::rowText(const QString &field) const
{
    if (!hasRow()) return QString();
    const int index = cdsQuery->fieldIndex(field);
    // A field the query lacks gives empty text rather than an error.
    if (index < 0) return QString();
    return db::variantText(cdsQuery->value(cdsQuery->currentRow(), index)).trimmed();
}

void TfrmCZH010::AbortIfNotFound(QWidget *control, int index)
{
    // Only -1 counts as not found; any other index, including other negatives, returns at once.
    if (index != -1) return;
    if (control) control->setFocus();
    Abort();
}

void TfrmCZH010::bindColumns()
{
    // A grid built without columns shows every field; otherwise a field no
    // column shows gets a hidden column, so a hint can still find it.
    const bool showAll = rgrGrid->columnCount() == 0;
    // bindColumns fits the set columns to the fields. Then, for example, with columns DETAIL and
    // DETAIL_NAME and a query of DETAIL, DETAIL_NAME and ITEM1, ITEM1 gets a hidden column.
    if (!showAll) boundgrid::bindColumns(FieldNames, *rgrGrid);
    for (const QString &field : std::as_const(FieldNames)) {
        if (rgrGrid->columnIndex(field) >= 0) continue;
        rgrGrid->addColumn({.title = field, .fieldName = field, .visible = showAll, .readOnly = true});
    }
    // Later searches keep these columns even if the statement changes.
    FirstSearch = false;
}

void TfrmCZH010::bbtSearchClick()
{
    TfrmZZH020::bbtSearchClick();
    // Before new rows arrive, controls the panel holds are cleared and all but labels disabled, so
    // no value from the last row stays shown.
    forEachControl(panInfo, [this](QWidget *c) {
        if (!isWithin(c, panInfo, 8)) return;
        ClearControl(c);
        if (!qobject_cast<QLabel *>(c)) c->setEnabled(false);
    });
    rgrGrid->setFooterTitle(QString());

    // The error text is carried out of the block so the box opens only after WaitCursor is gone.
    std::optional<QString> failure;
    {
        WaitCursor wait;
        // Closing first makes open run the descendant's current statement and parameters.
        cdsQuery->close();
        try {
            cdsQuery->open();
            if (FirstSearch) {
                // Field names come from the first open that succeeds; a failed first search leaves
                // FirstSearch set, so the next one tries again.
                FieldNames = cdsQuery->fieldNames();
                bindColumns();
            }
            dtsGrid->reload();
        } catch (const db::DbError &e) {
            failure = e.text();
        }
    }
    if (failure) {
        // The box shows the ordinary cursor.
        ShowErrorBox(QStringLiteral("자료를 조회하지 못했습니다.\r\r") + *failure);
        return;
    }
    if (cdsQuery->isEmpty()) {
        ShowStatusMessage(QStringLiteral("조회할 내용이 없습니다."));
        if (QWidget *first = firstFocusable(this)) first->setFocus();
    } else {
        rgrGrid->setFocus();
        // The row-change handler is called directly so the panel and footer show the first row
        // right after loading.
        rgrGridRowChange();
    }
}

void TfrmCZH010::bbtOKClick()
{
    TfrmZZH020::bbtOKClick();
}

void TfrmCZH010::bbtCloseClick()
{
    TfrmZZH020::bbtCloseClick();
    // The query is closed after the base close so a reused popup starts without the old rows.
    cdsQuery->close();
}

void TfrmCZH010::edtEnter(QWidget *control)
{
    TfrmZZH020::edtEnter(control);
    SetEditColor(control, colours::EditFocus);
}

void TfrmCZH010::edtExit(QWidget *control)
{
    TfrmZZH020::edtExit(control);
    SetEditColor(control, colours::Window);
    if (auto *combo = qobject_cast<widgets::CodeCombo *>(control))
        if (combo->currentIndex() < 0 && combo->count() > 0) combo->setCurrentIndex(0);
}

void TfrmCZH010::edtChange(QWidget *) {}

void TfrmCZH010::rgrGridRowChange()
{
    // The panel is filled only while it is visible and a row exists, but the footer is refreshed
    // in every case.
    if (panInfo->isVisibleTo(this) && hasRow()) {
        forEachControl(this, [this](QWidget *c) {
            const QString hint = widgets::hintOf(c);
            if (hint.isEmpty()) return;
            for (const QString &field : std::as_const(FieldNames)) {
                // A hint matches a field regardless of case, and the first matching field wins.
                if (field.compare(hint, Qt::CaseInsensitive) != 0) continue;
                const int column = rgrGrid->columnIndex(field);
                const QString text =
                    column >= 0 ? rgrGrid->displayText(cdsQuery->currentRow(), column) : rowText(field);
                putText(c, text);
                break;
            }
        });
    }
    showFooterPosition();
}

void TfrmCZH010::showFooterPosition()
{
    if (!rgrGrid->isFooterVisible()) return;
    if (hasRow()) {
        // With a row, the title shows its record number; without one, "Cnt: " and the record
        // count.
        rgrGrid->setFooterTitle(QString::number(cdsQuery->recNo()));
        rgrGrid->setFooterText(0, QString());
    } else {
        rgrGrid->setFooterTitle(QStringLiteral("Cnt: "));
        rgrGrid->setFooterText(0, QString::number(cdsQuery->recordCount()));
    }
}

void TfrmCZH010::edtKeyDown(QWidget *control, int key)
{
    if (key != Qt::Key_F1) return;
    // The control's name stem, prefixed first with "sbt" and then with "bbt", names the button
    // that F1 clicks.
    const QString stem = nameStem(control->objectName());
    if (stem.isEmpty()) return;
    auto *button = findChild<QAbstractButton *>(QStringLiteral("sbt") + stem);
    if (!button) button = findChild<QAbstractButton *>(QStringLiteral("bbt") + stem);
    if (button) button->click();
}

void TfrmCZH010::edtKeyPress(QWidget *control)
{
    QWidget *next = nextFocusable(control);
    if (!next) return;
    next->setFocus();
    // Enter reaching the search button runs the search, so typing a value and pressing Enter
    // searches.
    if (next == bbtSearch) bbtSearch->click();
}

bool TfrmCZH010::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = qobject_cast<QWidget *>(watched);
    // Only controls carrying the nuveHooked property are handled here; everything else goes to the
    // base filter.
    if (control && event->type() == QEvent::KeyPress && control->property("nuveHooked").toBool()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_F1) {
            runAction([&] { edtKeyDown(control, key); });
            // Returning true consumes F1, so it goes no further.
            return true;
        }
        // Enter is taken only on line-edit kinds; on any other control it passes to the base
        // filter.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && isLineEditKind(control)) {
            runAction([&] { edtKeyPress(control); });
            return true;
        }
    }
    return TfrmZZH020::eventFilter(watched, event);
}
