/*
 * Lays out a row of sunken, fixed-height labels ("panels") that callers address by index to set
 * their text, width and alignment. A trailing stretch keeps the fixed panels packed to the left.
 * makeRestPanel removes that stretch and lets one chosen panel take all the spare width.
 */
#include "framework/kit/StatusBar.h"

#include "framework/kit/RestPanel.h"

#include <QHBoxLayout>
#include <QLabel>

namespace framework
{

// Panels are named panel0, panel1, … and added in index order before the stretch, so a panel's
// index is also its layout index; makeRestPanel depends on this when it sets the stretch by panel
// index.
StatusBar::StatusBar(int panelCount, QWidget *parent) : QFrame(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (int i = 0; i < panelCount; ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("panel%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setFixedHeight(19);
        layout->addWidget(label);
        m_panels << label;
    }
    layout->addStretch(1);
}

QString StatusBar::text(int panel) const
{
    return m_panels.at(panel)->text();
}

void StatusBar::setText(int panel, const QString &text)
{
    QLabel *label = m_panels.at(panel);
    if (label->text() == text) return;
    label->setText(text);
    // repaint() paints the label at once instead of waiting for the event loop, so a new message
    // shows even while the caller is still busy.
    label->repaint();
}

int StatusBar::panelWidth(int panel) const
{
    // A hidden panel reports width 0, which matches setPanelWidth treating any width of 0 or less
    // as hidden.
    return m_panels.at(panel)->isHidden() ? 0 : m_panels.at(panel)->width();
}

void StatusBar::setPanelWidth(int panel, int width)
{
    QLabel *label = m_panels.at(panel);
    // A width of 0 or less hides the panel and fixes its width at 0; for example, -5 hides it and
    // stores width 0.
    label->setVisible(width > 0);
    label->setFixedWidth(qMax(width, 0));
}

void makeRestPanel(StatusBar *bar, int panel)
{
    auto *box = static_cast<QHBoxLayout *>(bar->layout());
    // The trailing stretch that ends a bar of fixed panels goes: the rest panel ends it now.
    if (QLayoutItem *last = box->itemAt(box->count() - 1); last && last->spacerItem())
        delete box->takeAt(box->count() - 1);
    QLabel *label = bar->panel(panel);
    label->setVisible(true);
    label->setMinimumWidth(0);
    label->setMaximumWidth(QWIDGETSIZE_MAX);
    // An Ignored horizontal policy lets the layout shrink the label below its text's size hint, so
    // long text cannot widen the bar.
    label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
    // The other panels have stretch 0, so this panel takes all the width the fixed panels leave.
    box->setStretch(panel, 1);
}

void StatusBar::setAlignment(int panel, Qt::Alignment alignment)
{
    // AlignVCenter is always added, so callers choose only the horizontal alignment.
    m_panels.at(panel)->setAlignment(alignment | Qt::AlignVCenter);
}

} // namespace framework
