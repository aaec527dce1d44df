/*
 * Plays the SMS agent's side of SC_TRAN over its own database connection, each instance under a
 * connection name of its own. pickUp marks due queued rows '1', and report then gives every '1'
 * row state '2' and the carrier's result inside one transaction. runOnce calls them in that order,
 * so a row due at `now` goes from '0' to '2' in a single call.
 */
#include "tests/peers/sms/SmsAgentPeer.h"

#include "platform/db/Query.h"

#include <QAtomicInt>

#include <utility>

namespace
{
// Numbers the connection names ("sms-agent-0", "sms-agent-1", …); fetchAndAddRelaxed keeps two
// peers from getting the same name even when they are made at the same moment.
QAtomicInt instances;
}

SmsAgentPeer::SmsAgentPeer(const db::ConnectionSettings &messaging, Carrier carrier)
    : m_db(QStringLiteral("sms-agent-%1").arg(instances.fetchAndAddRelaxed(1))), m_carrier(std::move(carrier))
{
    if (!m_carrier)
        m_carrier = [](const QString &phone) {
            // With no carrier given, "0101230000" answers "7" and "0101234567" answers "6".
            return phone.endsWith(QLatin1String("0000")) ? QStringLiteral("7") : QStringLiteral("6");
        };
    m_db.setSettings(messaging);
    m_db.open();
}

int SmsAgentPeer::pickUp(const QString &now)
{
    // TR_SENDDATE is compared with `now` as text, so both must use the same "yyyy-mm-dd hh:mm:ss"
    // form for <= to order them by time.
    db::Query q(m_db, QStringLiteral("UPDATE SC_TRAN SET TR_SENDSTAT = '1', TR_MODIFIED = :NOW "
                                     "WHERE TR_SENDSTAT = '0' AND TR_SENDDATE <= :NOW"));
    q.setParam(QStringLiteral("NOW"), now);
    return q.execSql();
}

int SmsAgentPeer::report(const QString &now)
{
    db::TransactionGuard tx(m_db);
    // Rows are collected first, and the reading query lives in its own scope, so it is gone before
    // the updates to the same table run.
    QList<std::pair<qint64, QString>> handed;
    {
        db::Query rows(m_db,
                       QStringLiteral("SELECT TR_NUM, TR_PHONE FROM SC_TRAN WHERE TR_SENDSTAT = '1' ORDER BY TR_NUM"));
        for (rows.open(); !rows.eof(); rows.next())
            handed.push_back({rows.asInt(QStringLiteral("TR_NUM")), rows.asString(QStringLiteral("TR_PHONE"))});
    }
    db::Query done(m_db,
                   QStringLiteral("UPDATE SC_TRAN SET TR_SENDSTAT = '2', TR_RSLTSTAT = :RESULT, TR_RSLTDATE = :NOW, "
                                  "TR_MODIFIED = :NOW WHERE TR_NUM = :NUM"));
    for (const auto &[number, phone] : handed) {
        done.setParam(QStringLiteral("RESULT"), m_carrier(phone));
        done.setParam(QStringLiteral("NOW"), now);
        done.setParam(QStringLiteral("NUM"), number);
        done.execSql();
    }
    tx.commit();
    // Counts the rows read in state '1', not the rows the updates changed.
    return int(handed.size());
}

int SmsAgentPeer::runOnce(const QString &now)
{
    pickUp(now);
    return report(now);
}
