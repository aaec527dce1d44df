/*
 * Implements the master/detail grid screen, where rgrMaster and rgrDetail each keep their own
 * shadow grid and SaveMode decides how the master is handled. SaveMode 1 loads and saves only the
 * details; 2 keeps one master record in the panel controls mirrored into row 0 of rgrMaster; 3
 * lists master rows in rgrMaster. Hinted controls outside panSearch are hooked once, so each
 * change copies its value into the matching master column. Application-wide focus changes reach
 * GridEnter, which sets the ActiveGrid that 삭제 relies on. 저장 sends master then detail rows in one
 * gridsave::runSave, and saveKeyedMaster wraps it for screens whose master key comes from the
 * save.
 */
#include "framework/bases/CZI020.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

using namespace framework;

namespace
{

const QString NothingChanged = QStringLiteral("변경된 자료가 없습니다.");
const QString Saved = QStringLiteral("자료를 저장했습니다.");
const QString CancelQuestion = QStringLiteral("변경된 자료가 있습니다. 자료를 취소하시겠습니까?");

int indexOfName(const QStringList &names, const QString &name)
{
    // An empty hint never matches, so controls without a hint are never linked to a field.
    if (name.isEmpty()) return -1;
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool knownSaveMode(int mode)
{
    // Only modes 1 to 3 load or save anything; every other value is treated as unknown.
    return mode >= 1 && mode <= 3;
}

} // namespace

TfrmCZI020::TfrmCZI020(QWidget *parent)
    : GridInput(parent), qryMaster(screenDatabase()), qryDetail(screenDatabase()), prcMaster(screenDatabase()),
      prcDetail(screenDatabase())
{
    setObjectName(QStringLiteral("frmCZI020"));
    registerQuery(qryMaster);
    registerQuery(qryDetail);
    // The grids must exist before wireGrid and the footer signal connect to them.
    build();
    wireGrid(rgrMaster);
    wireGrid(rgrDetail);
    onSignal(rgrDetail, &widgets::Grid::footersCalculated, this, [this] { rgrDetailAfterCalcFooters(); });
    // The connection is kept so the destructor can end it early.
    m_focusConnection =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusChanged(now); });
    SetSearchMode(true);
}

TfrmCZI020::~TfrmCZI020()
{
    // QObject ends the connection only after QWidget has deleted the
    // children, and deleting the focused one moves the focus: by then this
    // screen is no longer one.
    disconnect(m_focusConnection);
}

void TfrmCZI020::build()
{
    auto *layout = new QVBoxLayout(panMain);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    panMaster = new QWidget(panMain);
    panMaster->setObjectName(QStringLiteral("panMaster"));
    panMaster->hide();
    layout->addWidget(panMaster);

    // Both grids share these settings and take an equal stretch in the layout.
    auto makeGrid = [&](const char *name) {
        auto *grid = new widgets::Grid(panMain);
        grid->setObjectName(QString::fromLatin1(name));
        grid->setEditable(true);
        grid->setEnterMovesToNextCell(true);
        grid->setInsertOnDown(true);
        layout->addWidget(grid, 1);
        return grid;
    };
    rgrMaster = makeGrid("rgrMaster");
    rgrMaster->setHeaderHeight(25);
    rgrMaster->setRowHeight(20);
    // rgrMaster starts hidden.
    rgrMaster->hide();
    rgrDetail = makeGrid("rgrDetail");
    rgrDetail->setHeaderHeight(30);
    rgrDetail->setRowHeight(25);

    panTemp = new QWidget(panMain);
    panTemp->setObjectName(QStringLiteral("panTemp"));
    panTemp->hide();
    layout->addWidget(panTemp);

    addEditButtons(true, true);
}

void TfrmCZI020::wireGrid(widgets::Grid *grid)
{
    wireGridHandlers(grid);
    // One lambda serves both grids and picks the handler by the grid it captured.
    onSignal(grid, &widgets::Grid::valueChanged, this, [this, grid] {
        if (grid == rgrMaster)
            rgrMasterValueChanged();
        else
            rgrDetailValueChanged();
    });
    // Read-only columns stay grey, inside the marked range too.
    grid->setCellColour([this, grid](int row, int column) {
        // Read-only columns are checked before the marked range, so they keep their grey and
        // default text colour.
        if (grid->column(column).readOnly) return QColor(colours::ReadOnlyColumn);
        return Marks.inRange(grid, row, column) ? colours::Highlight : QColor();
    });
    grid->setCellTextColour([this, grid](int row, int column) {
        if (grid->column(column).readOnly) return QColor();
        return Marks.inRange(grid, row, column) ? colours::HighlightText : QColor();
    });
}

void TfrmCZI020::FormShow()
{
    // Hooks the controls after the base show step; 조회 hooks again, for controls that were added
    // later.
    TfrmZZI010::FormShow();
    attachMasterControls();
}

void TfrmCZI020::attachMasterControls()
{
    forEachControl(this, [this](QWidget *c) {
        // The property marks a hooked control, so repeated calls never connect it twice.
        if (widgets::hintOf(c).isEmpty() || c->property("nuveMasterHooked").toBool()) return;
        // A search input names the record to look for, not a value of the loaded
        // master: typing the next key must not rewrite the pending master row.
        if (panSearch && panSearch->isAncestorOf(c)) return;
        c->setProperty("nuveMasterHooked", true);
        // Every kind of control sends its change through runAction into edtChange.
        auto change = [this, c] { runAction([&] { edtChange(c); }); };
        if (auto *line = qobject_cast<QLineEdit *>(c)) {
            // The screen base already sends a date edit's change here.
            if (c->objectName().startsWith(QLatin1String("wme")))
                attachEdit(c);
            else
                connect(line, &QLineEdit::textChanged, this, change);
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(c)) {
            connect(memo, &QPlainTextEdit::textChanged, this, change);
        } else if (auto *check = qobject_cast<QCheckBox *>(c)) {
            connect(check, &QCheckBox::toggled, this, change);
        } else if (auto *combo = qobject_cast<QComboBox *>(c)) {
            connect(combo, &QComboBox::currentIndexChanged, this, change);
        }
    });
}

void TfrmCZI020::focusChanged(QWidget *now)
{
    // Focus that is lost, or that moves outside this screen, changes nothing.
    if (!now || !isAncestorOf(now)) return;
    // Focus in a grid's child, such as its cell editor, counts as the grid; the panel controls
    // count as the master.
    if (now == rgrMaster || rgrMaster->isAncestorOf(now))
        runAction([&] { GridEnter(rgrMaster); });
    else if (panMaster->isAncestorOf(now))
        runAction([&] { GridEnter(panMaster); });
    else if (now == rgrDetail || rgrDetail->isAncestorOf(now))
        runAction([&] { GridEnter(rgrDetail); });
}

void TfrmCZI020::GridEnter(QWidget *control)
{
    if (control == rgrMaster || control == panMaster) {
        // ActiveGrid is 1 for the master grid or its panel and 2 for the detail; the active one
        // gets the window colour, the other the button face.
        ActiveGrid = 1;
        aids::setControlColour(rgrMaster, colours::Window);
        aids::setControlColour(rgrDetail, colours::BtnFace);
    } else if (control == rgrDetail) {
        ActiveGrid = 2;
        aids::setControlColour(rgrMaster, colours::BtnFace);
        aids::setControlColour(rgrDetail, colours::Window);
    }
}

widgets::Grid *TfrmCZI020::activeGrid() const
{
    // Any other ActiveGrid value means no grid is active.
    return ActiveGrid == 1 ? rgrMaster : ActiveGrid == 2 ? rgrDetail : nullptr;
}

ShadowGrid &TfrmCZI020::shadowOf(const widgets::Grid *grid)
{
    // Every grid other than rgrMaster gets the detail shadow.
    return grid == rgrMaster ? grdMasterShadow : grdDetailShadow;
}

void TfrmCZI020::bbtSearchClick()
{
    TfrmZZI010::bbtSearchClick();
    // Hooks controls again before loading, so changes made by the load also reach the master row.
    attachMasterControls();
    WaitCursor wait;
    // The last step runs whatever happened above it.
    const auto finally = qScopeGuard([this] {
        rgrDetail->setFocus(Qt::OtherFocusReason);
        rgrMaster->recalcFooters();
        rgrDetail->recalcFooters();
        if (RowCounter == 0) ShowStatusMessage(NoRowsText);
        MasterDeleted = false;
        IsModified = false;
    });

    // With an unknown SaveMode nothing is loaded, but the scope guard still focuses the detail and
    // resets the flags.
    if (knownSaveMode(SaveMode)) loadDetail();
    if (SaveMode == 2) loadMasterRecord();
    if (SaveMode == 3) loadMasterRows();
}

void TfrmCZI020::loadDetail()
{
    gridsave::searchGrid(qryDetail, QStringLiteral("qryDetail"), DetailFieldNames, grdDetailShadow, rgrDetail,
                         RowCounter, widgets::RowState::Unchanged);
    // The detail query is closed once its rows are in the grid.
    qryDetail.close();
}

void TfrmCZI020::loadMasterRows()
{
    gridsave::searchGrid(qryMaster, QStringLiteral("qryMaster"), MasterFieldNames, grdMasterShadow, rgrMaster,
                         RowCounter, widgets::RowState::Unchanged);
    qryMaster.close();
}

void TfrmCZI020::loadMasterRecord()
{
    gridsave::reopenQuery(qryMaster, QStringLiteral("qryMaster"));
    rgrMaster->clear();
    // While MasterFieldNames is empty, one column per query field is made (title and fieldName the
    // field's name, maxLength 250) and the shadow is prepared from them.
    if (MasterFieldNames.isEmpty()) {
        QList<widgets::GridColumn> columns;
        for (const QString &field : qryMaster.fieldNames()) {
            widgets::GridColumn column;
            column.title = field;
            column.fieldName = field;
            column.maxLength = 250;
            columns << column;
        }
        rgrMaster->setColumns(columns);
        gridsave::prepareShadowGrid(MasterFieldNames, qryMaster, grdMasterShadow, rgrMaster);
    }
    // With no record found the row is still added, with empty values.
    const bool found = !qryMaster.eof();
    // Every field, not only those shown in a control, so an update sends the record whole.
    QVariantList values;
    for (int k = 0; k < rgrMaster->columnCount(); ++k)
        values << (found && k < qryMaster.fieldCount() ? QVariant(db::variantText(qryMaster.value(k))) : QVariant());
    // The row id column takes the next counter: from RowCounter 0 the record gets id 1.
    values[gridsave::rowIdColumn(rgrMaster)] = ++RowCounter;
    const int row = rgrMaster->gridModel()->appendRow(values);
    rgrMaster->setCurrentCell(row, 0);
    // Filling the controls fires their change handlers, which write into row 0.
    LoadMasterPanel(MasterFieldNames, qryMaster, rgrMaster);
    // What the loading recorded through the change handlers is not a change.
    grdMasterShadow.clear();
    // A search that finds nothing leaves row 0 Inserted, so a save creates the master.
    rgrMaster->setRowState(0, found ? widgets::RowState::Unchanged : widgets::RowState::Inserted);
    qryMaster.close();
}

void TfrmCZI020::LoadMasterPanel(const QStringList &fieldNames, db::Query &query, widgets::Grid *masterGrid)
{
    // A closed query or one past its last row fills every linked control with empty text.
    const bool onRecord = query.isActive() && !query.eof();
    forEachControl(this, [&](QWidget *c) {
        const int at = indexOfName(fieldNames, widgets::hintOf(c));
        if (at < 0) return;
        // A field position past the query's field count also gives empty text.
        QString text = onRecord && at < query.fieldCount() ? db::variantText(query.value(at)) : QString();
        if (auto *number = qobject_cast<widgets::NumberEdit *>(c)) {
            // Number controls take the text through SafeStrToFloat.
            number->setValue(SafeStrToFloat(text));
        } else if (auto *numberLabel = qobject_cast<widgets::NumberLabel *>(c)) {
            numberLabel->setValue(SafeStrToFloat(text));
        } else if (auto *line = qobject_cast<QLineEdit *>(c)) {
            line->setText(text);
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(c)) {
            memo->setPlainText(text);
        } else if (auto *label = qobject_cast<widgets::Label *>(c)) {
            label->setText(text);
        } else if (auto *check = qobject_cast<QCheckBox *>(c)) {
            // A check box is set through IsYes on the field's text.
            check->setChecked(IsYes(text));
        } else if (auto *combo = qobject_cast<widgets::CodeCombo *>(c)) {
            combo->setCode(text);
            // The combo's own code is read back, so the grid holds what the combo accepted.
            text = combo->code();
        } else {
            // Control types not listed are skipped and the grid is not written.
            return;
        }
        // The cell is written quietly, and only when row 0 exists and the column is in range.
        if (masterGrid && masterGrid->rowCount() > 0 && at < masterGrid->columnCount())
            gridsave::setCellQuietly(masterGrid, 0, at, text);
    });
}

void TfrmCZI020::edtChange(QWidget *control)
{
    // The base handler runs first.
    TfrmZZI010::edtChange(control);
    const int at = indexOfName(MasterFieldNames, widgets::hintOf(control));
    // Controls whose hint is not a master field, or a grid with no row or too few columns, leave
    // the master alone.
    if (at < 0 || rgrMaster->rowCount() == 0 || at >= rgrMaster->columnCount()) return;
    QVariant value;
    // The value is taken by control type; numbers go through db::variantText and a check box
    // becomes BoolToYN.
    if (auto *number = qobject_cast<widgets::NumberEdit *>(control))
        value = db::variantText(number->valueDouble());
    else if (auto *numberLabel = qobject_cast<widgets::NumberLabel *>(control))
        value = db::variantText(numberLabel->valueDouble());
    else if (auto *line = qobject_cast<QLineEdit *>(control))
        value = line->text();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        value = memo->toPlainText();
    else if (auto *label = qobject_cast<widgets::Label *>(control))
        value = label->text();
    else if (auto *check = qobject_cast<QCheckBox *>(control))
        value = BoolToYN(check->isChecked());
    else if (auto *combo = qobject_cast<widgets::CodeCombo *>(control))
        value = combo->code();
    // An unlisted control type writes no cell, but the row is still marked changed.
    if (value.isValid()) gridsave::setCellQuietly(rgrMaster, 0, at, value);
    // An Inserted row stays Inserted, so a new master is still inserted by the save.
    if (rgrMaster->rowState(0) != widgets::RowState::Inserted) rgrMaster->setRowState(0, widgets::RowState::Changed);
    // Row 0 then goes through GridAfterPost, as after a post in the grid.
    GridAfterPost(rgrMaster, 0);
    IsModified = true;
}

void TfrmCZI020::GridBeforeDelete(widgets::Grid *grid, int row)
{
    if (!grid || row < 0 || row >= grid->rowCount()) return;
    // Either grid's deletion goes into its own shadow.
    ShadowGrid &shadow = shadowOf(grid);
    if (gridsave::forgetNewRow(grid, row, shadow)) return;
    const int rowId = gridsave::rowIdOf(grid, row);
    // Unlike the single-grid base, a row id of 0 is still recorded as a deletion.
    shadow.rows.append(ShadowRow{gridsave::rowTexts(grid, row), widgets::RowState::Deleted, rowId});
    IsModified = true;
}

void TfrmCZI020::bbtDeleteClick()
{
    // The master branch needs ActiveGrid 1 and at least one master row.
    if (ActiveGrid == 1 && rgrMaster->rowCount() > 0) {
        if (!AskYesNo(QStringLiteral("현재 자료 및 관련된 자료를 모두 삭제하시겠습니까?"))) return;
        // The master procedure removes the details: they are never sent as
        // deletions, and changes pending on them would update rows it removed.
        MasterDeleted = true;
        rgrDetail->clear();
        grdDetailShadow.clear();
        // SaveMode 2 deletes the single record and disables and clears its panel; 저장 later sends
        // the deletion.
        if (SaveMode == 2) {
            rgrMaster->setCurrentRow(0);
            GridBeforeDelete(rgrMaster, 0);
            rgrMaster->deleteRow(0);
            EnablePanel(panMaster, {.enabled = false, .clear = true});
        } else if (SaveMode == 3) {
            const int row = std::max(0, rgrMaster->currentRow());
            GridBeforeDelete(rgrMaster, row);
            rgrMaster->deleteRow(row);
            // With SaveMode 1 this branch only clears the details and sets MasterDeleted.
            bbtSave->click();
        }
        return;
    }
    // The detail branch needs ActiveGrid 2 and at least one detail row.
    if (ActiveGrid == 2 && rgrDetail->rowCount() > 0) {
        if (!AskYesNo(QStringLiteral("자료를 삭제하시겠습니까?"))) return;
        rgrDetail->setFocus(Qt::OtherFocusReason);
        // With no current row (-1) the first detail row is deleted.
        const int row = std::max(0, rgrDetail->currentRow());
        GridBeforeDelete(rgrDetail, row);
        rgrDetail->deleteRow(row);
    }
}

void TfrmCZI020::bbtSaveClick()
{
    TfrmZZI010::bbtSaveClick();
    if (!knownSaveMode(SaveMode)) {
        // Nothing would be sent: a save that reports success would lose the changes.
        ShowErrorBox(QStringLiteral("저장 방식(SaveMode = %1)을 알 수 없어 저장하지 않았습니다.").arg(SaveMode));
        Abort();
    }
    // Both grids are posted, so cell edits still open in either are included.
    postForSave(rgrMaster);
    postForSave(rgrDetail);
    gridsave::runSave(*this, {prcDetail.database(),
                              IsModified,
                              IsSaved,
                              CurRowID,
                              NothingChanged,
                              Saved,
                              [this] {
                                  // The master rows are sent before the detail rows; SaveMode 1
                                  // sends only the details.
                                  if (SaveMode == 2 || SaveMode == 3) SaveMaster();
                                  SaveDetail();
                              },
                              [this] {
                                  // After the commit both grids accept their rows and both shadows
                                  // are emptied.
                                  gridsave::acceptSaved(rgrMaster);
                                  gridsave::acceptSaved(rgrDetail);
                                  grdMasterShadow.clear();
                                  grdDetailShadow.clear();
                              },
                              [this](SaveSnapshot &kept) {
                                  kept.keep(rgrMaster);
                                  kept.keep(rgrDetail);
                                  kept.keep(prcMaster);
                                  kept.keep(prcDetail);
                                  // During saveKeyedMaster the key value is kept as well, so a
                                  // failed save does not leave it holding a key the server gave.
                                  if (m_savingKey) kept.keep(*m_savingKey);
                              },
                              {{rgrMaster, &grdMasterShadow}, {rgrDetail, &grdDetailShadow}}});
    // The deletion flag covers only this save.
    MasterDeleted = false;
}

void TfrmCZI020::SaveGridRows(widgets::Grid *grid, ShadowGrid &shadow, db::StoredProc &proc)
{
    // Each recorded row is executed through ExecMaster or ExecDetail, chosen by the grid it came
    // from.
    gridsave::sendRows(shadow, proc, CurRowID, [&] {
        if (grid == rgrMaster)
            ExecMaster();
        else if (grid == rgrDetail)
            ExecDetail();
    });
}

void TfrmCZI020::bbtCancelClick()
{
    // Declining stops the cancel before anything is cleared.
    if (IsModified && !AskYesNo(CancelQuestion)) Abort();
    TfrmZZI010::bbtCancelClick();
    rgrMaster->clearSortMarks();
    rgrDetail->clearSortMarks();
    // Clearing the master's controls is no change of the user's.
    const bool modified = IsModified;
    EnablePanel(panMain, {.enabled = false, .clear = true});
    IsModified = modified;
    // Both shadows are emptied, so no change is sent after the cancel.
    grdMasterShadow.clear();
    grdDetailShadow.clear();
    rgrMaster->recalcFooters();
    rgrDetail->recalcFooters();
    // The next search starts its row ids from zero again.
    RowCounter = 0;
}

void TfrmCZI020::saveKeyedMaster(const MasterKey &key, const std::function<void()> &deleted,
                                 const std::function<void()> &created)
{
    // Captured before the save, because bbtSaveClick clears MasterDeleted.
    const bool deleting = MasterDeleted;
    // An empty key value marks a master that the save is about to create.
    const bool wasNew = key.value.isEmpty();
    // The key the server gives during the save is the screen's only once it is stored.
    m_savingKey = &key.value;
    // The pointer is cleared on every way out of this method, an Abort included.
    const auto forget = qScopeGuard([this] { m_savingKey = nullptr; });
    // Qualified, so this base's save runs even when a descendant overrides bbtSaveClick.
    TfrmCZI020::bbtSaveClick();
    // A failed save leaves the key, its edit and label as they were.
    if (!IsSaved) return;
    if (deleting) {
        // After a deletion the key, its edit and label are emptied; the edit's signals are blocked
        // so no change handler runs.
        key.value.clear();
        {
            const QSignalBlocker quiet(key.edit);
            key.edit->clear();
        }
        key.label->clear();
        if (deleted) deleted();
        // Clearing IsModified keeps the cancel that follows from asking its question.
        IsModified = false;
        bbtCancelClick();
    } else if (wasNew) {
        {
            const QSignalBlocker quiet(key.edit);
            // A new master's edit shows the key stored by the save, with signals blocked, and the
            // label copies the name.
            key.edit->setText(key.value);
        }
        key.label->setText(key.name->text());
        if (created) created();
    }
}
