/*
 * Keyboard and display helpers for input screens. They filter keys for masked edits, limit edits
 * to digits, enable and recolour panels, sort a grid by its titles, format footers with thousands
 * separators and move between rows. colourKind sorts controls into colour rules, so controlColour,
 * setControlColour and EnablePanel agree on the palette role each kind paints with. FillDown keeps
 * its marked row, column range and target row between calls. A Ctrl+Down or Ctrl+Right press
 * marks; keyUp fills on the Ctrl+Down release or sets the last column on Ctrl+Right; releasing
 * Ctrl clears the marks; inRange reports the marked block for painting.
 */
#include "framework/kit/InputAids.h"

#include "common/Utils.h"
#include "framework/kit/Controls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTextEdit>

#include <algorithm>

namespace framework::aids
{

bool maskedEditAccepts(const QKeyEvent &event)
{
    // Ctrl+A brings "a" or a control character, as the keyboard gives it.
    if (widgets::MaskEdit::keepsKey(event)) return true;
    const QString text = event.text();
    // Keys without a character (arrows, Delete, function keys) are no input.
    if (text.isEmpty()) return true;
    const QChar c = text.at(0);
    // Only ASCII digits pass; digits of other scripts are refused.
    if (c.isDigit() && c.unicode() < 128) return true;
    if (c == u'-' || c == u'.') return true;
    // Backspace, tab, both line ends and Esc reach the edit.
    if (c == u'\b' || c == u'\t' || c == u'\r' || c == u'\n' || c == QChar(0x1B)) return true;
    // Control characters of shortcuts (copy, paste) are not typed text.
    return !c.isPrint();
}

void digitsOnly(QLineEdit *edit)
{
    // The validator anchors the pattern, so "12a" is rejected while an empty text is still
    // allowed. The edit owns the validator as its parent.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

namespace
{

enum class Kind { Other, Edit, CheckBox, Label };

// Which colour rule a control follows when a panel is recoloured.
Kind colourKind(const QWidget *c)
{
    if (qobject_cast<const QCheckBox *>(c)) return Kind::CheckBox;
    // A number label takes the edit colour rule, not the label rule, and is tested before
    // widgets::Label.
    if (qobject_cast<const widgets::NumberLabel *>(c)) return Kind::Edit;
    if (qobject_cast<const widgets::Label *>(c)) return Kind::Label;
    if (qobject_cast<const QLineEdit *>(c) || qobject_cast<const QPlainTextEdit *>(c) ||
        qobject_cast<const QTextEdit *>(c) || qobject_cast<const QAbstractSpinBox *>(c) ||
        qobject_cast<const QComboBox *>(c) || qobject_cast<const widgets::Grid *>(c) ||
        qobject_cast<const QRadioButton *>(c) || qobject_cast<const QGroupBox *>(c))
        return Kind::Edit;
    return Kind::Other;
}

} // namespace

QColor controlColour(const QWidget *control)
{
    // Labels and check boxes paint their background with the Window role; every other kind uses
    // Base.
    if (colourKind(control) == Kind::Label || colourKind(control) == Kind::CheckBox)
        return control->palette().color(QPalette::Window);
    return control->palette().color(QPalette::Base);
}

void setControlColour(QWidget *control, const QColor &colour)
{
    QPalette p = control->palette();
    // When both roles already hold the colour, the palette is not set again.
    if (p.color(QPalette::Base) == colour && p.color(QPalette::Window) == colour) return;
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Window, colour);
    control->setPalette(p);
    const Kind kind = colourKind(control);
    // A label or check box draws its Window colour only when it fills its background.
    if (kind == Kind::Label || kind == Kind::CheckBox) control->setAutoFillBackground(true);
}

void EnablePanel(QWidget *control, const PanelFlags &flags)
{
    if (!control) return;
    const bool enabled = flags.enabled;
    auto apply = [&](QWidget *c) {
        // Captions are drawn, not controls.
        const bool staying = flags.labelsStay ? qobject_cast<QLabel *>(c) != nullptr
                                              : qobject_cast<QLabel *>(c) && !qobject_cast<widgets::Label *>(c) &&
                                                    !qobject_cast<widgets::NumberLabel *>(c);
        if (!staying) c->setEnabled(enabled);
        // Clearing does not depend on recolouring.
        if (flags.clear) ClearControl(c);
        if (!flags.recolour) return;
        switch (colourKind(c)) {
        case Kind::Edit:
            // Edits show Window when enabled and BtnFace when disabled. Labels and check boxes
            // always get BtnFace.
            setControlColour(c, enabled ? colours::Window : colours::BtnFace);
            break;
        case Kind::CheckBox:
        case Kind::Label:
            setControlColour(c, colours::BtnFace);
            break;
        case Kind::Other:
            break;
        }
    };
    // The control itself is treated only with includeSelf; its descendants within six levels are
    // always treated.
    if (flags.includeSelf) apply(control);
    forEachControl(control, [&](QWidget *c) {
        if (isWithin(c, control, 6)) apply(c);
    });
}

void sortByTitle(widgets::Grid *grid, int column)
{
    if (!grid || column < 0 || column >= grid->columnCount()) return;
    // Each click toggles the order. A column marked Ascending sorts descending; a column marked
    // Descending or not marked sorts ascending.
    const bool descending = grid->sortMark(column) == widgets::SortMark::Ascending;
    grid->clearSortMarks(column);
    grid->sortByColumn(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    grid->setSortMark(column, descending ? widgets::SortMark::Descending : widgets::SortMark::Ascending);
}

QString footerThousands(const QString &text)
{
    QString digits = text;
    // Commas are stripped first, so an already formatted "1,234,567" is parsed and formatted
    // again.
    digits.remove(u',');
    return widgets::formatThousands(SafeStrToInt64(digits));
}

void formatFooters(widgets::Grid *grid)
{
    if (!grid || !grid->isFooterVisible()) return;
    for (int c = 0; c < grid->columnCount(); ++c) {
        // Hidden columns and columns with no footer kind keep their text.
        if (!grid->isColumnVisible(c) || grid->column(c).footer == widgets::FooterKind::None) continue;
        grid->setFooterText(c, footerThousands(grid->footerText(c)));
    }
}

bool downAppendsRow(const widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers)
{
    // Ctrl does not block the append; only Shift or Alt do. With 5 rows and row 4 current in an
    // editable grid, Down appends.
    return grid && key == Qt::Key_Down && !(modifiers & (Qt::ShiftModifier | Qt::AltModifier)) && grid->isEditable() &&
           grid->currentRow() == grid->rowCount() - 1;
}

void moveRow(widgets::Grid *grid, Move move)
{
    if (!grid || grid->rowCount() == 0) return;
    // The current row's pending edit is posted before the move.
    grid->post();
    const int current = grid->currentRow();
    int row = 0;
    switch (move) {
    case Move::First:
        row = 0;
        break;
    case Move::Prior:
        row = current - 1;
        break;
    case Move::Next:
        row = current + 1;
        break;
    case Move::Last:
        row = grid->rowCount() - 1;
        break;
    }
    // Moves past either end stop there: Prior from row 0 computes -1 and stays at 0.
    grid->setCurrentRow(std::clamp(row, 0, grid->rowCount() - 1));
}

namespace
{

bool onlyCtrl(Qt::KeyboardModifiers modifiers)
{
    // Ctrl must be the only one of Shift, Ctrl and Alt held; Meta is not considered.
    return (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
}

} // namespace

void FillDown::keyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers,
                       const std::function<void()> &clearStatus)
{
    // Any Down key clears the status, even without Ctrl or rows.
    if (key == Qt::Key_Down && clearStatus) clearStatus();
    if (!grid || grid->rowCount() == 0 || !onlyCtrl(modifiers)) return;
    // Only the first Ctrl+Down marks the row and a single column, so auto-repeated presses keep
    // the first mark.
    if (key == Qt::Key_Down && markedRow < 0) {
        markedRow = grid->currentRow();
        firstColumn = lastColumn = grid->currentColumn();
    } else if (key == Qt::Key_Right && firstColumn < 0) {
        markedRow = grid->currentRow();
        firstColumn = grid->currentColumn();
    }
}

void FillDown::keyUp(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers, int rowIdColumn,
                     const std::function<void(int row)> &filled)
{
    // Releasing Ctrl clears the marks and repaints the grid, so the highlighted block disappears.
    if (key == Qt::Key_Control) {
        reset();
        if (grid) grid->repaintCells();
        return;
    }
    if (!grid || grid->rowCount() == 0 || !onlyCtrl(modifiers)) return;
    if (key == Qt::Key_Right) {
        lastColumn = grid->currentColumn();
        grid->repaintCells();
        return;
    }
    if (key != Qt::Key_Down) return;
    targetRow = grid->currentRow();
    // A target row without a row id text is neither filled nor marked as changed.
    if (targetRow < 0 || rowIdColumn < 0 || grid->text(targetRow, rowIdColumn).isEmpty()) return;
    if (markedRow >= 0 && markedRow < grid->rowCount() && targetRow != markedRow) {
        // The fill stops at the first column past the range or the grid. When firstColumn is below
        // 0, nothing is copied; read-only columns are skipped.
        for (int c = firstColumn; c >= 0 && c <= lastColumn && c < grid->columnCount(); ++c) {
            if (grid->column(c).readOnly) continue;
            grid->setValue(targetRow, c, grid->text(markedRow, c));
        }
    }
    // An inserted row stays inserted. Any other target becomes Changed, even when the target is
    // the marked row and nothing was copied.
    if (grid->rowState(targetRow) != widgets::RowState::Inserted)
        grid->setRowState(targetRow, widgets::RowState::Changed);
    grid->repaintCells();
    if (filled) filled(targetRow);
}

bool FillDown::inRange(const widgets::Grid *grid, int row, int column) const
{
    if (!isMarked() || !grid) return false;
    const int first = firstColumn;
    // Open ends reach the grid's edges, so the block shows while the key is held. With marked row
    // 3 and target 1, top is above bottom and no cell is in range.
    const int last = lastColumn >= 0 ? lastColumn : grid->columnCount() - 1;
    const int top = markedRow;
    const int bottom = targetRow >= 0 ? targetRow : grid->rowCount() - 1;
    return column >= first && column <= last && row >= top && row <= bottom;
}

} // namespace framework::aids
