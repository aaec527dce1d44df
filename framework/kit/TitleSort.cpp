/*
 * Keeps the last line of a list query's SQL as a replaceable ORDER BY slot, builds order terms and
 * clauses, and runs the column-title sort popup. OrderSlot remembers the SQL text as it last left
 * it. If the screen has set new SQL since then, the slot is added again on a new line instead of
 * overwriting the screen's own last line. chooseColumnSort edits a screen's three parallel lists,
 * and orderClause turns the field list into the text that goes into the slot.
 */
#include "framework/kit/TitleSort.h"

#include "common/Messages.h"
#include "framework/popups/CZH001.h"
#include "platform/db/Query.h"
#include "platform/widgets/Grid.h"

#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>

namespace framework
{

namespace
{

// Replaces everything after the last newline. For example, "select a\nfrom t\nX" with line "Y"
// gives "select a\nfrom t\nY". SQL with no newline is replaced entirely by the line.
QString withLastLine(const QString &sql, const QString &line)
{
    const qsizetype cut = sql.lastIndexOf(u'\n');
    return cut < 0 ? line : sql.left(cut + 1) + line;
}

// The popup allows no more sorted columns than this.
constexpr int MaxSortColumns = 3;

} // namespace

OrderSlot::OrderSlot(db::Query &query, QString blank) : m_query(query), m_blank(std::move(blank)) {}

void OrderSlot::prepare()
{
    // The last line belongs to the slot only while the SQL still equals what the slot wrote, and
    // only then is it reset to the blank. On the first call, or after the screen has set new SQL,
    // the blank is appended as a new line.
    if (!m_sqlWithSlot.isEmpty() && m_query.sql() == m_sqlWithSlot)
        m_query.setSql(withLastLine(m_query.sql(), m_blank));
    else
        m_query.addLine(m_blank);
    // This remembered text is the test both methods use to decide whether the last line is still
    // the slot's.
    m_sqlWithSlot = m_query.sql();
}

void OrderSlot::set(const QString &text)
{
    // If the screen has replaced the SQL, prepare appends a slot line first, so set never
    // overwrites a line the screen wrote.
    if (m_query.sql() != m_sqlWithSlot) prepare();
    m_query.setSql(withLastLine(m_query.sql(), text.isEmpty() ? m_blank : text));
    m_sqlWithSlot = m_query.sql();
}

QString orderTerm(const QString &field, int position, int column)
{
    // Order terms are field names from the dataset, never typed text. The
    // whole name must match: "$" alone would let a trailing newline through.
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*")));
    // The anchored pattern must match the whole field. "CUST_NAME" is returned as it is, while
    // "A.NAME" or "NAME\n" fall through to a number.
    if (plain.match(field).hasMatch()) return field;
    // For example, position 2 gives "3", and position -1 with column 4 gives "5".
    return QString::number((position >= 0 ? position : column) + 1);
}

QString orderClause(const QStringList &sortFields)
{
    // For example, ["NAME Asc ", "2 Desc "] gives " order by NAME Asc ,2 Desc ".
    return sortFields.isEmpty() ? QString() : QStringLiteral(" order by ") + sortFields.join(u',');
}

bool chooseColumnSort(widgets::Grid &grid, int column, const SortLists &lists, TurnedTitle turned,
                      const std::function<QString()> &term)
{
    // A column outside the grid returns false without opening the popup.
    if (column < 0 || column >= grid.columnCount()) return false;
    int marked = 0;
    for (int c = 0; c < grid.columnCount(); ++c)
        if (grid.sortMark(c) != widgets::SortMark::None) ++marked;
    const widgets::SortMark current = grid.sortMark(column);
    // The limit applies only to an unmarked column, so a column that is already marked can still
    // be turned or cleared when three are marked.
    if (marked >= MaxSortColumns && current == widgets::SortMark::None) {
        ShowInfoBox(QStringLiteral("정렬선택은 ") + QString::number(MaxSortColumns) +
                    QStringLiteral("개까지 가능합니다."));
        return false;
    }

    TfrmCZH001 dialog;
    dialog.lblSort->setText(lists.titles.join(u','));
    // An unmarked column has nothing to clear, so "none" is disabled. A marked column opens with
    // its current direction checked.
    if (current == widgets::SortMark::None)
        dialog.rdbNONE->setEnabled(false);
    else if (current == widgets::SortMark::Ascending)
        dialog.rdbASC->setChecked(true);
    else
        dialog.rdbDESC->setChecked(true);
    const bool cancelled = ExecModal(dialog) == QDialog::Rejected;

    // The choice counts even when cancelled; only the refetch waits.
    QString suffix;
    widgets::SortMark mark = widgets::SortMark::None;
    // If neither direction is checked, the mark becomes None and the suffix stays empty, which
    // makes the list update below a removal.
    if (dialog.rdbASC->isChecked()) {
        mark = widgets::SortMark::Ascending;
        suffix = QStringLiteral(" Asc ");
    } else if (dialog.rdbDESC->isChecked()) {
        mark = widgets::SortMark::Descending;
        suffix = QStringLiteral(" Desc ");
    }
    grid.setSortMark(column, mark);

    const QString key = QString::number(column);
    const QString title = grid.column(column).title;
    // Columns are keyed by their index as text, and the same position indexes all three lists.
    const qsizetype at = lists.columns.indexOf(key);
    if (at < 0) {
        // A new column chosen with no direction leaves all three lists untouched.
        if (!suffix.isEmpty()) {
            lists.fields << term() + suffix;
            lists.titles << title + suffix;
            lists.columns << key;
        }
    } else if (!suffix.isEmpty()) {
        lists.fields[at] = term() + suffix;
        // With Kept, the shown item keeps its earlier direction text while the order item takes
        // the new one.
        if (turned == TurnedTitle::Replaced) lists.titles[at] = title + suffix;
    } else {
        // All three lists lose the same position, so they stay parallel.
        lists.fields.removeAt(at);
        lists.titles.removeAt(at);
        lists.columns.removeAt(at);
    }
    return !cancelled;
}

} // namespace framework
