/*
 * Moves values between a screen's input controls and stored procedures or result rows.
 * setFromColumn and parameterValue pick a conversion by the control's Qt class, and isBound names
 * the classes that take part. panelControls and pageControls gather the controls under a panel or
 * page. The loaders fill those controls from a query row or from a grid's current row, while the
 * binders copy them into parameters named "A" plus the hint. pageControls keeps one static cache
 * of its walks, shared by every caller and checked through guarded pointers. onInputChanged ties
 * each hinted input's change signal to a callback.
 */
#include "framework/kit/HintBinding.h"

#include "common/Utils.h"
#include "framework/kit/Controls.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <algorithm>
#include <utility>

namespace framework::hints
{

namespace
{

// The memo kinds: both Qt text editors stand in for the platform's memo.
bool setMemo(QWidget *control, const QString &text)
{
    if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
        plain->setPlainText(text);
        return true;
    }
    if (auto *rich = qobject_cast<QTextEdit *>(control)) {
        rich->setPlainText(text);
        return true;
    }
    // Any other kind returns false, which setFromColumn hands back as its own result.
    return false;
}

} // namespace

bool isBound(const QWidget *control)
{
    // Number and masked edits pass through the QLineEdit test. Of the combo boxes, only a
    // CodeCombo counts; a plain QComboBox does not.
    return qobject_cast<const QLineEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control) ||
           qobject_cast<const QTextEdit *>(control) || qobject_cast<const QCheckBox *>(control) ||
           qobject_cast<const widgets::Label *>(control) || qobject_cast<const widgets::NumberLabel *>(control) ||
           qobject_cast<const widgets::CodeCombo *>(control);
}

bool setFromColumn(QWidget *control, const QString &text)
{
    // Number and masked edits are line edits too: they come first.
    if (auto *number = qobject_cast<widgets::NumberEdit *>(control)) {
        number->setValue(SafeStrToFloat(text));
    } else if (auto *numberLabel = qobject_cast<widgets::NumberLabel *>(control)) {
        numberLabel->setValue(SafeStrToFloat(text));
    } else if (auto *mask = qobject_cast<widgets::MaskEdit *>(control)) {
        mask->setText(text);
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(text);
    } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
        // Only the exact text "Y" ticks the box; "y", "N" and an empty text all untick it.
        check->setChecked(text == QLatin1String("Y"));
    } else if (auto *combo = qobject_cast<widgets::CodeCombo *>(control)) {
        combo->setCode(text);
    } else if (auto *label = qobject_cast<widgets::Label *>(control)) {
        label->setText(text);
    } else {
        // The memo kinds are tried last, so every earlier branch returns true.
        return setMemo(control, text);
    }
    return true;
}

QVariant parameterValue(const QWidget *control)
{
    if (auto *number = qobject_cast<const widgets::NumberEdit *>(control))
        return number->decimals() > 0 ? QVariant(number->valueDouble())
                                      : QVariant(number->value()); // exact to 18 digits
    // A number label always gives a floating-point value, whatever its decimals.
    if (auto *numberLabel = qobject_cast<const widgets::NumberLabel *>(control)) return numberLabel->valueDouble();
    if (auto *mask = qobject_cast<const widgets::MaskEdit *>(control)) return mask->unmaskedText();
    if (auto *edit = qobject_cast<const QLineEdit *>(control)) return edit->text();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(control)) return plain->toPlainText();
    if (auto *rich = qobject_cast<const QTextEdit *>(control)) return rich->toPlainText();
    // A tick box in its grey state says "not set": Qt counts it as checked.
    if (auto *check = qobject_cast<const QCheckBox *>(control))
        return check->checkState() == Qt::Checked ? QStringLiteral("Y") : QStringLiteral("N");
    if (auto *combo = qobject_cast<const widgets::CodeCombo *>(control)) {
        // A combo with a selected item gives that item's code. With nothing selected (index -1),
        // an editable combo gives its typed text and a fixed one gives an empty string.
        if (combo->currentIndex() >= 0) return combo->code();
        return combo->isEditable() ? combo->currentText() : QString();
    }
    if (auto *label = qobject_cast<const widgets::Label *>(control)) return label->text();
    // An invalid QVariant marks a control of no bound kind, such as a plain QComboBox.
    return QVariant();
}

QList<QWidget *> panelControls(QWidget *panel)
{
    QList<QWidget *> out;
    forEachControl(panel, [&](QWidget *c) {
        // The list keeps forEachControl's visiting order, which later decides which of two
        // same-hinted controls binds last.
        if (isWithin(c, panel, 6)) out << c;
    });
    return out;
}

void loadFromRow(QWidget *panel, const db::Query &query)
{
    // An inactive query, or one past its last record, leaves every control untouched.
    if (!query.isActive() || query.eof()) return;
    // Of two fields with one name, the first counts.
    QHash<QString, QString> values;
    const QStringList &names = query.fieldNames();
    for (int i = 0; i < names.size(); ++i) {
        // Keys are upper-cased so that the upper-cased hints below match whatever case the query
        // gives its fields.
        const QString key = names.at(i).toUpper();
        if (values.contains(key)) continue;
        const QString text = query.asString(i);
        // Empty texts are not stored, so their controls keep their present content.
        if (!text.isEmpty()) values.insert(key, text);
    }
    const QList<QWidget *> controls = panelControls(panel);
    for (QWidget *c : controls) {
        if (!isBound(c)) continue;
        // A control whose hint names no stored field keeps its present content.
        const auto found = values.constFind(widgets::hintOf(c).toUpper());
        if (found != values.cend()) setFromColumn(c, *found);
    }
}

void bindToProc(QWidget *panel, db::StoredProc &proc)
{
    bindControlsToProc(panelControls(panel), proc);
}

QString captionOf(const QWidget *control)
{
    if (!control) return {};
    // The dynamic "caption" property wins over any buddy label.
    const QString given = control->property("caption").toString();
    if (!given.isEmpty()) return given;
    const QWidget *parent = control->parentWidget();
    if (!parent) return {};
    // Only the control's siblings are searched. A label's mnemonic marker is removed and the text
    // trimmed, so "&Name " gives "Name".
    for (const QObject *o : parent->children())
        if (const auto *label = qobject_cast<const QLabel *>(o); label && label->buddy() == control)
            return label->text().remove(u'&').trimmed();
    return {};
}

void bindControlsToProc(const QList<QWidget *> &controls, db::StoredProc &proc)
{
    for (QWidget *c : controls) {
        const QString hint = widgets::hintOf(c);
        // Controls without a hint, or of no bound kind, set no parameter.
        if (hint.isEmpty() || !isBound(c)) continue;
        // A hint "CUST_NO" targets the parameter "ACUST_NO".
        const QString name = QStringLiteral("A") + hint;
        // A parameter the procedure does not declare is skipped.
        if (!proc.hasParam(name)) continue;
        // Later controls in the list overwrite earlier ones with the same hint.
        proc.setParam(name, parameterValue(c));
        if (const QString caption = captionOf(c); !caption.isEmpty()) proc.setParamLabel(name, caption);
    }
}

void onInputChanged(QWidget *panel, QObject *context, const std::function<void(QWidget *)> &changed)
{
    const QList<QWidget *> controls = panelControls(panel);
    for (QWidget *c : controls) {
        // Controls without a hint are never watched, whatever their kind.
        if (widgets::hintOf(c).isEmpty()) continue;
        // The lambda copies both the callback and the control, so it outlives this call. Because
        // context receives the connection, Qt drops it when context is destroyed.
        const auto call = [changed, c] { changed(c); };
        // Number and masked edits are caught here as line edits. Labels get no connection, and a
        // combo reports only a change of its current index.
        if (auto *line = qobject_cast<QLineEdit *>(c))
            QObject::connect(line, &QLineEdit::textChanged, context, call);
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(c))
            QObject::connect(plain, &QPlainTextEdit::textChanged, context, call);
        else if (auto *rich = qobject_cast<QTextEdit *>(c))
            QObject::connect(rich, &QTextEdit::textChanged, context, call);
        else if (auto *check = qobject_cast<QCheckBox *>(c))
            QObject::connect(check, &QCheckBox::toggled, context, call);
        else if (auto *combo = qobject_cast<QComboBox *>(c))
            QObject::connect(combo, &QComboBox::currentIndexChanged, context, call);
    }
}

QList<QWidget *> pageControls(QWidget *page, int depth)
{
    // Walking a page's whole tree on every save was a good part of a save's time.
    struct Walked {
        QPointer<QWidget> page;
        QList<QPointer<QWidget>> controls;
    };
    // The cache is static and lives as long as the program. It is keyed by the page's address and
    // the depth, and every page of every screen shares it.
    static QHash<std::pair<const QWidget *, int>, Walked> walked;
    const std::pair<const QWidget *, int> key{page, depth};
    auto it = walked.constFind(key);
    // The walk is redone when there is no entry and when the guarded page pointer no longer equals
    // page, which happens once the page is gone and its address reused. It is also redone when any
    // cached control has been destroyed.
    if (it == walked.cend() || it->page != page ||
        std::any_of(it->controls.cbegin(), it->controls.cend(), [](const auto &c) { return c.isNull(); })) {
        // Entries of destroyed pages are dropped before the new one goes in, so dead pages do not
        // pile up.
        walked.removeIf([](const auto &entry) { return entry.value().page.isNull(); });
        Walked fresh{page, {}};
        forEachControl(page, [&](QWidget *c) {
            // The cache holds the bound controls under the page, but not the page itself.
            if (c != page && isWithin(c, page, depth) && isBound(c)) fresh.controls << c;
        });
        it = walked.insert(key, fresh);
    }
    QList<QWidget *> out;
    // The hint test runs on every call rather than during the walk, so a hint set after the walk
    // still counts.
    for (const QPointer<QWidget> &c : it->controls)
        if (!widgets::hintOf(c).isEmpty()) out << c;
    return out;
}

void bindPageToProc(QWidget *page, int depth, db::StoredProc &proc)
{
    bindControlsToProc(pageControls(page, depth), proc);
}

void loadPageFromRow(QWidget *page, int depth, const widgets::Grid &grid, const QStringList &fields)
{
    // With no current row (-1), nothing is loaded.
    const int row = grid.currentRow();
    if (row < 0) return;
    for (QWidget *c : pageControls(page, depth)) {
        const QString hint = widgets::hintOf(c);
        // The first entry of fields matching the hint, case ignored, is used; the break stops the
        // search there.
        for (const QString &field : fields)
            if (field.compare(hint, Qt::CaseInsensitive) == 0) {
                const QString cell = grid.text(row, grid.columnIndex(field));
                // When the combo has no item for the cell's code, it shows its first item, or none
                // when it has no items.
                if (auto *combo = qobject_cast<widgets::CodeCombo *>(c); combo && combo->indexOfCode(cell) < 0)
                    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
                else
                    setFromColumn(c, cell);
                break;
            }
    }
}

} // namespace framework::hints
