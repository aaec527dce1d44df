#pragma once

#include <QMainWindow>

// The module's main window. (The tabbed shell is built on this.)
class TfrmC0Main : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmC0Main(QWidget *parent = nullptr);
    // False when the database is not connected: the application ends.
    bool connected() const { return m_connected; }

private:
    bool m_connected = false;
};
