#pragma once

#include <QColor>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace widgets
{
class Grid;
}

// The keyboard aids the editable grid screens share: the masked-edit key
// filter, enabling and clearing a panel with its colours, the fill-down of a
// marked range, the title sort, footer totals and record navigation. Enter,
// F1 and the weekday labels come from the screen base.
namespace framework::aids
{

// A masked edit takes only digits, '-', '.' and the editing keys (Backspace,
// Tab, Enter, Esc) and the keys it always keeps (Ctrl+A); any other
// character is refused without a word.
bool maskedEditAccepts(const QKeyEvent &event);

// A field that holds a count takes digits only, as the amount fields do:
// a key or a paste that would bring anything else leaves the field as it was.
void digitsOnly(QLineEdit *edit);

// What EnablePanel does, by name: EnablePanel(panMain, {.enabled = false, .clear = true}).
struct PanelFlags {
    bool enabled = true;     // enable, or disable
    bool recolour = false;   // edits white when enabled, button face otherwise; labels and ticks button face
    bool clear = false;      // empty every value
    bool includeSelf = true; // the control itself too, not only what lies below it
    bool labelsStay = false; // no label changes state, data labels included (else only captions stay)
};
// Enables or disables the control and every control up to six levels below
// it, as the flags say.
void EnablePanel(QWidget *control, const PanelFlags &flags);

// The colour of a control as EnablePanel and the grid bases set it.
QColor controlColour(const QWidget *control);
void setControlColour(QWidget *control, const QColor &colour);

// Sorts by the clicked title: descending when it was ascending, ascending
// otherwise; the other titles lose their marks.
void sortByTitle(widgets::Grid *grid, int column);

// Footer totals as whole numbers with thousands separators; a footer that is
// no whole number shows "0".
void formatFooters(widgets::Grid *grid);
// The footer text read as a whole number (separators allowed) and written "#,##0".
QString footerThousands(const QString &text);

// True when the key makes the editable grid append a row at its end (Down on
// its last row, as the editable grid screens set their grids up), so the
// screen's before-insert hook runs for that row too.
bool downAppendsRow(const widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers);

enum class Move { First, Prior, Next, Last };
// Moves the current row, posting a pending edit first.
void moveRow(widgets::Grid *grid, Move move);

// Ctrl+Right marks a column range of a row, Ctrl+Down copies the marked range
// into the row below, one row per press while Ctrl is held; releasing Ctrl
// drops the marks. The marks belong to the screen, not to one grid.
class FillDown
{
public:
    int markedRow = -1;
    int firstColumn = -1;
    int lastColumn = -1;
    int targetRow = -1;

    bool isMarked() const { return markedRow >= 0 || firstColumn >= 0; }
    void reset() { markedRow = firstColumn = lastColumn = targetRow = -1; }

    // Before the grid moves: Down clears the status; Ctrl+Down and Ctrl+Right mark.
    void keyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers,
                 const std::function<void()> &clearStatus);
    // After the grid moved. Ctrl+Down copies into the target row when it has
    // a row id and calls filled(target); releasing Ctrl drops the marks.
    void keyUp(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers, int rowIdColumn,
               const std::function<void(int row)> &filled);
    // The cells painted in the range colours (Highlight on HighlightText);
    // an end not yet set counts as the grid's last column or row.
    bool inRange(const widgets::Grid *grid, int row, int column) const;
};

} // namespace framework::aids
