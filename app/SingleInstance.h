#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// One instance per login: the first start listens on a local socket;
// a later start asks it to raise its main window and ends.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &name, QObject *parent = nullptr);

    // The name of the running client for this user on this display: the
    // socket lives in a folder every user shares, so a bare name would let one
    // user's client turn away another's (or another display's).
    static QString perLogin(const QString &base);
    ~SingleInstance() override;

    // True when another instance answered (it has been asked to raise itself).
    bool notifyRunning();
    // Starts listening; false when the name cannot be taken.
    bool listen();
    // Stops answering: a start from now on runs as the only instance. Called
    // when the message loop has ended, before the forms are destroyed.
    void release();

signals:
    void raiseRequested();

private:
    QString m_name;
    QLocalServer *m_server = nullptr;
};
