#pragma once

#include "common/Shell.h"
#include "platform/db/Aliases.h"
#include "platform/db/Query.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/TestDb.h"

#include <QWidget>

#include <memory>

// The main window's part for the messaging screens: the messaging connection
// (the SMS link's own database) and the second main connection.
class MessagingHost : public ProgramHost
{
public:
    explicit MessagingHost(const db::ConnectionSettings &main)
    {
        messaging.setSettings(db::aliases::messaging(main));
        messaging.open();
        query.setSettings(main);
        query.open();
        setProgramHost(this);
    }
    ~MessagingHost() override { setProgramHost(nullptr); }

    QWidget *hostWindow() override { return &window; }
    bool hasMenuProgram(const QString &) const override { return false; }
    void clickMenuProgram(const QString &) override {}
    void closeProgramTab(const QString &) override {}
    void refreshTabImages() override {}
    db::Database &messagingConnection() override { return messaging; }
    db::Database &queryConnection() override { return query; }

    db::Database messaging{QStringLiteral("test-messaging")};
    db::Database query{QStringLiteral("test-query")};
    QWidget window;
};

// A fresh database with the messaging seed, reached as the program reaches
// it, and a prompter that records every box.
class MessagingTest : public DbTest
{
protected:
    QStringList seeds() const override { return {QStringLiteral("framework"), QStringLiteral("messaging")}; }
    void SetUp() override
    {
        DbTest::SetUp();
        host = std::make_unique<MessagingHost>(testDb().settings());
        prompter = std::make_unique<ScriptedPrompter>();
    }
    void TearDown() override
    {
        prompter.reset();
        host.reset();
        DbTest::TearDown();
    }
    db::Database &sms() { return host->messaging; }
    // One value of a statement on the messaging connection, as text.
    QString smsScalar(const QString &sql)
    {
        db::Query q(sms(), sql);
        q.open();
        return q.asString(0);
    }
    QStringList smsColumn(const QString &sql)
    {
        QStringList out;
        db::Query q(sms(), sql);
        for (q.open(); !q.eof(); q.next())
            out << q.asString(0);
        return out;
    }

    std::unique_ptr<MessagingHost> host;
    std::unique_ptr<ScriptedPrompter> prompter;
};
