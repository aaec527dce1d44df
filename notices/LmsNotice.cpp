/*
 * Passes LMS texts to the server's LMS stored procedure, one call per text. SendLmsByProcedure
 * shows a wait cursor and runs the calls for all texts inside saveInTransaction, under the
 * signed-in employee number. LmsMemoText prepares a memo's line breaks for the procedure.
 */
#include "notices/LmsNotice.h"

#include "common/Globals.h"
#include "framework/kit/SaveRun.h"
#include "platform/db/StoredProc.h"

#include <QApplication>

namespace notices
{

void CallLmsProcedure(db::Database &database, const LmsText &t, const QString &empNo)
{
    // Every parameter is set on each call: no value of another text travels in.
    db::StoredProc proc(database, QStringLiteral("PR_CAH001_01"));
    proc.setParam(QStringLiteral("AKEY_SEQ"), t.keySeq);
    proc.setParam(QStringLiteral("AU_EMP_NO"), empNo);
    proc.setParam(QStringLiteral("AIPGUM_PHONE"), t.phone);
    proc.setParam(QStringLiteral("AACCT_NO"), t.acctNo);
    proc.setParam(QStringLiteral("ARSV_NO"), t.rsvNo);
    proc.setParam(QStringLiteral("AMSG_TXT"), t.text);
    proc.setParam(QStringLiteral("AAPP_ETC2"), t.receiver);
    proc.execProc();
}

void SendLmsByProcedure(db::Database &database, const QList<LmsText> &texts)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard's destructor restores the cursor even when the transaction throws.
    struct CursorBack {
        ~CursorBack() { QApplication::restoreOverrideCursor(); }
    } cursorBack;
    framework::saveInTransaction(database, [&] {
        for (const LmsText &t : texts)
            CallLmsProcedure(database, t, shared::EmpNo);
    });
}

QString LmsMemoText(const QString &plain)
{
    QString text = plain;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Example: "a\nb" and "a\r\nb" both give "a\r\nb\r\n".
    return text.split(u'\n').join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace notices
