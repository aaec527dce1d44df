/*
 * Sends notice texts through a stored procedure, one call per text inside a single
 * saveInTransaction run. Also formats a memo's text into the CRLF lines those calls carry.
 */
#include "payment/LmsNotice.h"

#include "common/Globals.h"
#include "framework/kit/SaveRun.h"
#include "platform/db/StoredProc.h"

#include <QApplication>

void SendLmsByProcedure(db::Database &database, const QList<LmsText> &texts)
{
    // CursorBack's destructor undoes the wait cursor, so it is restored on a normal return and
    // also when the save throws.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct CursorBack {
        ~CursorBack() { QApplication::restoreOverrideCursor(); }
    } cursorBack;
    framework::saveInTransaction(database, [&] {
        // One procedure object serves every text; an empty list makes no call.
        db::StoredProc prc_SmsReSend(database, QStringLiteral("PR_CAH001_01"));
        for (const LmsText &t : texts) {
            // No value of a previous call may travel into this one.
            prc_SmsReSend.clearParams();
            prc_SmsReSend.setParam(QStringLiteral("AKEY_SEQ"), t.keySeq);
            prc_SmsReSend.setParam(QStringLiteral("AU_EMP_NO"), shared::EmpNo);
            prc_SmsReSend.setParam(QStringLiteral("AIPGUM_PHONE"), t.phone);
            prc_SmsReSend.setParam(QStringLiteral("AACCT_NO"), t.acctNo);
            prc_SmsReSend.setParam(QStringLiteral("ARSV_NO"), t.rsvNo);
            prc_SmsReSend.setParam(QStringLiteral("AMSG_TXT"), t.text);
            // AAPP_ETC2 is always sent empty.
            prc_SmsReSend.setParam(QStringLiteral("AAPP_ETC2"), QString());
            prc_SmsReSend.execProc();
        }
    });
}

QString LmsMemoText(const QString &plain)
{
    QString text = plain;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // CRLF is first folded to LF so it is not doubled, then every line ends in CRLF. Example:
    // a\r\nb becomes a\r\nb\r\n, and an empty text becomes a single CRLF.
    return text.split(u'\n').join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
