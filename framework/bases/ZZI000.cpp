#include "framework/bases/ZZI000.h"

#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Shell.h"
#include "common/Utils.h"
#include "common/WindowMessages.h"
#include "common/ZZD000.h"
#include "framework/kit/Actions.h"
#include "framework/kit/KeyHandling.h"
#include "framework/kit/RestPanel.h"
#include "platform/widgets/Edits.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QSettings>

namespace framework
{

db::Database &screenDatabase()
{
    // Never freed: freed at exit, it could outlive Qt SQL's connection registry and crash.
    static auto *unconnected = new db::Database(QStringLiteral("screen-unconnected"));
    return frmZZD000 ? frmZZD000->dbsDB : *unconnected;
}

} // namespace framework

using namespace framework;

namespace
{

// Whether the control sits in the layout or in one nested in it.
bool holds(QLayout *layout, const QWidget *control)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == control || (item->layout() && holds(item->layout(), control))) return true;
    }
    return false;
}

// The widgets before a control on its row of its layout, nearest first; a
// control in a nested layout has those of that layout.
QList<QWidget *> widgetsBefore(QLayout *layout, const QWidget *control)
{
    QList<QWidget *> before;
    if (!layout) return before;
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        const int at = grid->indexOf(control);
        if (at >= 0) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(at, &row, &column, &rows, &columns);
            for (int c = column - 1; c >= 0; --c)
                if (QLayoutItem *item = grid->itemAtPosition(row, c); item && item->widget())
                    if (before.isEmpty() || before.last() != item->widget()) before << item->widget();
            return before;
        }
    }
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == control) return before;
        if (item->layout() && holds(item->layout(), control)) return widgetsBefore(item->layout(), control);
        if (item->widget()) before.prepend(item->widget());
    }
    return {};
}

QList<QWidget *> widgetsBefore(const QWidget *control)
{
    return control->parentWidget() ? widgetsBefore(control->parentWidget()->layout(), control) : QList<QWidget *>{};
}

// What names the control beside it: a caption label (a "wlb" label shows a
// value, such as a weekday) or a check box that switches the field on.
QString captionText(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->objectName().startsWith(QLatin1String("wlb")) ? QString() : label->text();
    if (const auto *box = qobject_cast<const QCheckBox *>(w)) return box->text();
    return {};
}

// The caption widget of a control: the label that is its buddy, else the
// nearest caption before it.
const QWidget *captionOf(const QWidget *control)
{
    for (const QLabel *label : control->window()->findChildren<QLabel *>())
        if (label->buddy() == control && !captionText(label).isEmpty()) return label;
    for (const QWidget *w : widgetsBefore(control))
        if (!captionText(w).isEmpty()) return w;
    return nullptr;
}

// The "~" between a period's two dates (some screens draw it as "∼" or "～").
bool isPeriodSeparator(const QString &caption)
{
    return caption == u"~" || caption == u"\u223C" || caption == u"\uFF5E";
}

// The name a message gives the field: its caption's text. The end of a
// period stands after "~": the period is named by its start's caption.
QString fieldCaption(const QWidget *control, int depth = 0)
{
    const QWidget *captionWidget = captionOf(control);
    QString caption = captionWidget ? captionText(captionWidget) : QString();
    // "* 조회일자:" (a field that must be filled) names 조회일자.
    caption.remove(QLatin1Char('&'));
    caption.remove(QLatin1Char(':'));
    caption.remove(QLatin1Char('*'));
    caption = caption.trimmed();
    if (isPeriodSeparator(caption) && depth < 4)
        for (const QWidget *w : widgetsBefore(captionWidget))
            if (const auto *start = qobject_cast<const widgets::MaskEdit *>(w); start && start->places() == 8)
                return fieldCaption(start, depth + 1);
    return caption.isEmpty() || isPeriodSeparator(caption) ? QStringLiteral("일자") : caption;
}

// A screen the system opens modally sits in a dialog of its own.
QDialog *hostDialog(const QWidget *screen)
{
    return screen->isWindow() ? nullptr : qobject_cast<QDialog *>(screen->window());
}

} // namespace

// Window-wide: the keys of the screen of the current tab answer wherever the
// focus is (a panel just disabled, the tab bar, nowhere after a modal box).
// A screen in a hidden tab is not visible, so its keys never compete.
TfrmZZI000::TfrmZZI000(QWidget *parent)
    : QWidget(parent), FormFrame(this, Qt::WindowShortcut), qryQuery(screenDatabase())
{
    setObjectName(QStringLiteral("frmZZI000"));
    setAttribute(Qt::WA_DeleteOnClose);
    registerQuery(qryQuery);

    createButtonBar();
    bbtClose = addCloseButton([this] { bbtCloseClick(); });
    createMainPanel();

    stbMessage = new StatusBar(4, this);
    stbMessage->setObjectName(QStringLiteral("stbMessage"));
    stbMessage->setAlignment(0, Qt::AlignHCenter);
    stbMessage->setAlignment(2, Qt::AlignHCenter);
    stbMessage->setAlignment(3, Qt::AlignHCenter);
    stbMessage->setPanelWidth(0, 120);
    makeRestPanel(stbMessage, 1);
    stbMessage->setPanelWidth(2, 120);
    stbMessage->setPanelWidth(3, 500);
    addStatusBar(stbMessage);

    createHotKeyMenu();
    // A free window closes with F12 itself; in a tab F12 belongs to the main
    // window's close command, which sends the screen its close.
    m_closeKey = addHotKey(
        QStringLiteral("종료"), QKeySequence(Qt::Key_F12), [this] { bbtCloseClick(); }, bbtClose);
    placeCloseKey();

    connect(this, &QObject::objectNameChanged, this, [this] {
        stbMessage->setText(0, programId());
        FormResize();
    });
    FormCreate();
}

TfrmZZI000::~TfrmZZI000() = default;

QString TfrmZZI000::programId() const
{
    return objectName().mid(3);
}

void TfrmZZI000::FormCreate()
{
    stbMessage->setText(0, programId());
    stbMessage->setText(2, QStringLiteral("사용자 : ") + shared::UserName);
    readRole();
    FormResize();
}

void TfrmZZI000::readRole()
{
    QSettings ini(ProgramIniPath(), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Role"));
    const int type = ini.value(QStringLiteral("Type"), 0).toInt();
    const QString code = ini.value(QStringLiteral("Code")).toString();
    const QString name = ini.value(QStringLiteral("Name")).toString();
    QString prefix;
    switch (type) {
    case 1:
        shared::RolePlaceCode = code;
        shared::RolePlaceName = name;
        prefix = QStringLiteral("사업장 - ");
        break;
    case 2:
        shared::RoleTeamCode = code;
        shared::RoleTeamName = name;
        prefix = QStringLiteral("팀 - ");
        break;
    case 3:
        shared::RoleOutletCode = code;
        shared::RoleOutletName = name;
        prefix = QStringLiteral("영업장 - ");
        break;
    default:
        return;
    }
    if (!name.isEmpty()) stbMessage->setText(3, prefix + name);
}

void TfrmZZI000::FormResize()
{
    const QFontMetrics fm(font());
    const int w0 = fm.horizontalAdvance(stbMessage->text(0)) + 20;
    const int w2 = fm.horizontalAdvance(stbMessage->text(2)) + 20;
    const QString role = stbMessage->text(3);
    const int w3 = role.isEmpty() ? 0 : fm.horizontalAdvance(role) + 20;
    stbMessage->setPanelWidth(0, w0);
    stbMessage->setPanelWidth(2, w2);
    stbMessage->setPanelWidth(3, w3);
    // The message panel (the rest panel) takes what is left through the
    // layout's stretch: a width computed here from the screen's own would feed
    // the screen's minimum width and widen it on every layout pass.
}

void TfrmZZI000::bbtCloseClick()
{
    close();
}

void TfrmZZI000::closeEvent(QCloseEvent *event)
{
    for (db::Query *q : std::as_const(m_queries))
        q->close();
    if (isWindow()) {
        event->accept();
        return;
    }
    // Shown as a modal popup: its dialog ends, and the caller frees the screen.
    if (QDialog *host = hostDialog(this)) {
        event->ignore();
        host->done(QDialog::Rejected);
        return;
    }
    // Embedded: the main window drops the tab, and the screen with it.
    event->ignore();
    requestCloseTab(this);
}

bool TfrmZZI000::event(QEvent *event)
{
    if (event->type() == wm::eventType(wm::WM_SCREEN_RESIZE_REQUEST)) {
        auto *m = static_cast<wm::MessageEvent *>(event);
        resize(int(m->wParam()), int(m->lParam()));
        return true;
    }
    return QWidget::event(event);
}

void TfrmZZI000::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TfrmZZI000::searchButtonLast()
{
    // The base makes 조회 before the descendant adds its fields: put it after them
    // in the tab order, so that the first field is the first stop of the panel.
    auto *panel = findChild<QWidget *>(QStringLiteral("panSearch"));
    auto *search = panel ? panel->findChild<QWidget *>(QStringLiteral("bbtSearch")) : nullptr;
    if (!search) return;
    // A screen that ordered its panel itself keeps its order.
    QWidget *first = nullptr;
    QWidget *last = nullptr;
    QWidget *w = panel;
    for (int guard = 0; guard < 10000; ++guard) {
        w = w->nextInFocusChain();
        if (!w || w == panel) break;
        if (!panel->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (!first) first = w;
        if (w != search) last = w;
    }
    if (first == search && last) setTabOrder(last, search);
}

void TfrmZZI000::placeCloseKey()
{
    if (isWindow())
        addAction(m_closeKey);
    else
        removeAction(m_closeKey);
}

void TfrmZZI000::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ParentChange && m_closeKey) placeCloseKey();
}

void TfrmZZI000::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeCloseKey();
    if (!m_shown) {
        m_shown = true;
        attachEdits(this);
        pressButtonsOnEnter();
        searchButtonLast();
        runAction([this] { FormShow(); });
    }
}

QWidget *TfrmZZI000::createSearchPanel(QPushButton *&search, QGridLayout *&fields, std::function<void()> handler)
{
    QWidget *panel = FormFrame::createSearchPanel(search, fields, std::move(handler));
    fields->setVerticalSpacing(4);
    return panel;
}

void TfrmZZI000::edtEnter(QWidget *control)
{
    SetEditColor(control, m_focusColour);
}

void TfrmZZI000::edtExit(QWidget *control)
{
    SetEditColor(control, m_leaveColour);
}

bool TfrmZZI000::edtKeyPress(QWidget *control)
{
    QWidget *next = nextFocusable(control);
    if (!next) return false;
    next->setFocus(Qt::TabFocusReason);
    // The field refused to be left and said why: no search on top of it.
    if (next->window()->focusWidget() != next) return true;
    if (m_enterPressesSearch && next->objectName() == QLatin1String("bbtSearch"))
        if (auto *button = qobject_cast<QAbstractButton *>(next)) button->click();
    return true;
}

bool TfrmZZI000::edtKeyDown(QWidget *control, int key)
{
    return pressLookupButton(this, control, key);
}

void TfrmZZI000::edtChange(QWidget *control)
{
    QWidget *label = findNamedAfter<QWidget>(this, control, QStringLiteral("wlb"));
    if (!label) return;
    QString weekday;
    if (control->objectName().startsWith(QLatin1String("wme")))
        if (auto *edit = qobject_cast<QLineEdit *>(control)) weekday = GetWeekdayName(KeepDigits(edit->text()));
    label->setProperty("text", weekday);
}

void TfrmZZI000::ErrFocus(QWidget *control, int column)
{
    focusAndAbort(control, column);
}

void TfrmZZI000::refuseNoRealDay(QWidget *control, Qt::FocusReason reason)
{
    auto *edit = qobject_cast<widgets::MaskEdit *>(control);
    if (!edit || !edit->holdsBadDate() || !isVisible()) return;
    // Another window or a menu took the keyboard: the field is left for now only.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return;
    // 종료 and 취소 let the field go.
    if (const QWidget *next = QApplication::focusWidget())
        if (next->objectName() == QLatin1String("bbtClose") || next->objectName() == QLatin1String("bbtCancel")) return;
    // Said once for a value: the field takes the focus back once, and the
    // next move away goes where the clerk moves (the checks of 확인 and 저장 remain).
    if (!edit->refuseOnce()) return;
    ShowErrorBox(fieldCaption(control) + EnterCorrectlyText);
    ErrFocus(control);
}

QWidget *TfrmZZI000::firstField()
{
    // In the order of the Tab key, the whole chain: a control made later
    // (a descendant's) may sit after the panel's first ones.
    const auto firstEditable = [this](const QWidget *panel) -> QWidget * {
        if (!panel) return nullptr;
        QWidget *w = this;
        for (int guard = 0; guard < 10000; ++guard) {
            w = w->nextInFocusChain();
            if (!w || w == this) break;
            if (panel->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus) &&
                !w->focusProxy() && isEditKind(w) && !isReadOnlyEdit(w))
                return w;
        }
        return nullptr;
    };
    if (QWidget *field = firstEditable(findChild<QWidget *>(QStringLiteral("panSearch")))) return field;
    return firstEditable(panMain);
}

void TfrmZZI000::focusFirstField()
{
    QWidget *field = firstField();
    if (!field) field = firstFocusable(findChild<QWidget *>(QStringLiteral("panSearch")));
    if (!field) field = firstFocusable(panMain);
    if (!field) field = firstFocusable(this);
    if (field) field->setFocus(Qt::TabFocusReason);
}

void TfrmZZI000::attachEdit(QWidget *control)
{
    if (!control || control->property("nuveHooked").toBool()) return;
    control->setProperty("nuveHooked", true);
    control->installEventFilter(this);
    if (auto *edit = qobject_cast<QLineEdit *>(control); edit && control->objectName().startsWith(QLatin1String("wme")))
        onSignal(edit, &QLineEdit::textChanged, this, [this, edit] { edtChange(edit); });
}

void TfrmZZI000::attachEdits(QWidget *root)
{
    forEachControl(root, [this](QWidget *c) {
        if (isEditKind(c)) attachEdit(c);
    });
}

bool TfrmZZI000::eventFilter(QObject *watched, QEvent *event)
{
    // Most events are none of these: spare them the property lookup.
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *control = qobject_cast<QWidget *>(watched);
    if (!control || !control->property("nuveHooked").toBool()) return QWidget::eventFilter(watched, event);
    switch (type) {
    case QEvent::FocusIn:
        runAction([&] { edtEnter(control); });
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        runAction([&] {
            refuseNoRealDay(control, reason);
            edtExit(control);
        });
        break;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        bool handled = false;
        if (isEnterInLineEdit(key, control))
            runAction([&] { handled = edtKeyPress(control); });
        else if (key->key() == Qt::Key_F1)
            runAction([&] { handled = edtKeyDown(control, key->key()); });
        if (handled) return true;
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
