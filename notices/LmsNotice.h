#pragma once

#include <QList>
#include <QString>

namespace db
{
class Database;
}

namespace notices
{

// One LMS text for PR_CAH001_01. keySeq and acctNo only from the deposit popup.
struct LmsText {
    QString phone;
    QString text;
    QString rsvNo; // stored form, "99" + eight digits
    QString keySeq;
    QString acctNo;
    QString receiver; // empty: the server names the reservation's guest
};

// The one call of the server's LMS procedure, for every sender: one text in
// empNo's name, inside the caller's transaction.
void CallLmsProcedure(db::Database &database, const LmsText &text, const QString &empNo);

// Hands the texts to the server's LMS procedure in one transaction (joining
// an active one), each call with every parameter set afresh. All or nothing:
// an error rolls every text back, shows "자료를 저장하지 못했습니다.\r\r에러내용:\r"
// with the error text and is raised again.
void SendLmsByProcedure(db::Database &database, const QList<LmsText> &texts);

// A memo's text as the procedure takes it: lines joined by CR LF, with a CR LF after the last.
QString LmsMemoText(const QString &plain);

} // namespace notices
