#pragma once

#include "app/ZZMain.h"
#include "platform/db/Database.h"

#include <thread>

// The module's main window: the tabbed shell plus the screen registry, the two
// further connections the messaging screens use, and the start-up duties
// (card-terminal program, the current period and golf round).
class TfrmC0Main : public TfrmZZMain
{
    Q_OBJECT
public:
    explicit TfrmC0Main(QWidget *parent = nullptr);
    ~TfrmC0Main() override;

    // The messaging database of the SMS agent, and the main database under its
    // own user. Both are configured at creation and opened by their first query.
    db::Database VOVUROROvuz{QStringLiteral("VOVUROROvuz")};
    db::Database ORAQDConn{QStringLiteral("ORAQDConn")};

    db::Database &messagingConnection() override;
    db::Database &queryConnection() override;

    // Where a further connection goes: "Main.ini" [section] ALIAS, USER and
    // PASSWORD (plain or enciphered); each defaults to the main connection's.
    // Throws db::DbError naming the section for a value that is not one text.
    static db::ConnectionSettings extraConnectionSettings(const QString &section);

protected:
    QWidget *CreateProgramForm(const QString &programId) override;
    void showEvent(QShowEvent *e) override;

private:
    void FormShow();
    void configureConnections();

    bool m_shown = false;
    std::thread m_cardStart;
    QString m_messagingError, m_queryError; // why a connection has no settings
};
