#pragma once

#include <QFrame>
#include <QList>

class QLabel;

namespace framework
{

// A status bar of fixed panels side by side, each with its own width and
// alignment (the screens' program id, message, user and role).
class StatusBar : public QFrame
{
    Q_OBJECT
public:
    explicit StatusBar(int panelCount, QWidget *parent = nullptr);

    int panelCount() const { return int(m_panels.size()); }
    QString text(int panel) const;
    // Repaints only when the text changes.
    void setText(int panel, const QString &text);
    int panelWidth(int panel) const;
    void setPanelWidth(int panel, int width);
    void setAlignment(int panel, Qt::Alignment alignment);
    QLabel *panel(int index) const { return m_panels.at(index); }

private:
    QList<QLabel *> m_panels;
};

} // namespace framework
