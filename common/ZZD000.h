#pragma once

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"

#include <QObject>
#include <QStringList>

// The data module: the user's one connection and the scratch query and
// procedure objects the common routines share.
class TfrmZZD000 : public QObject
{
    Q_OBJECT
public:
    // Reads the command line (arguments without the program name), fills the
    // shared values and connects; with other than four arguments it shows the
    // refusal and marks itself refused without trying the connection.
    explicit TfrmZZD000(const QStringList &arguments, QObject *parent = nullptr);
    // Connects to the given database directly (tests and tools); no command line.
    explicit TfrmZZD000(const db::ConnectionSettings &settings, QObject *parent = nullptr);
    ~TfrmZZD000() override;

    db::Database dbsDB{QStringLiteral("dbsDB")};
    db::Query qryQuery{dbsDB};
    db::Query qryQuery2{dbsDB};
    db::StoredProc prcProc{dbsDB};

    bool refused() const { return m_refused; }

    // Opens dbsDB when closed; false after a failure it has already reported.
    bool ConnectDatabase();
    void DisconnectDatabase();
    // Throws std::runtime_error when the settings cannot be taken.
    QString ReadDatabasePassword() const;
    // The key text for personal columns on SQLite: the installation's; the
    // demo database keeps one of its own, made on first use.
    static QString PersonalKeyText(const QString &alias);

    // The alias file beside the program (overridable for tests).
    static QString aliasFile();

private:
    void DataModuleCreate(const QStringList &arguments);

    QStringList m_arguments;
    bool m_refused = false;
};

// The one instance, created first at start-up.
extern TfrmZZD000 *frmZZD000;
