/*
 * Registers the stored procedure PR_CY090MS_01, which saves one named recipient query of the bulk
 * sender in CY090MS. The edit status picks delete, update or insert. Each path binds the code and
 * the audit columns (employee, server time, IP) through the two lambdas, and every refusal goes
 * through call.raise.
 */
#include "platform/db/StoredProc.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

namespace server::procedures
{
namespace
{

// Saved recipient query of the bulk sender: "2" adds (listed at once, USE_YN
// 'Y'), "1" changes, "3" deletes. A refusal raises, as the grid screens
// treat only an error as failure.
void savedQuerySave(db::ProcCall &call)
{
    // Any status other than "1" or "3" falls to the insert branch, including an empty one.
    const QString status = call.in(QStringLiteral("AEDITSTATUS"));
    const QString code = call.in(QStringLiteral("AQ_CODE")).trimmed();
    if (code.isEmpty()) call.raise(QStringLiteral("코드를 입력하십시오."));
    // Taken from the database server, so the U_DATE of every save follows the server's clock and
    // not the desk's.
    const QString now = call.db().serverNow();
    // stamp binds what every statement needs; values adds the three editable fields on top of it,
    // so insert and update bind the same names.
    auto stamp = [&](db::Query &q) {
        q.setParam(QStringLiteral("CODE"), code);
        q.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
        q.setParam(QStringLiteral("NOW"), now);
        q.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
    };
    auto values = [&](db::Query &q) {
        stamp(q);
        q.setParam(QStringLiteral("NAME"), call.in(QStringLiteral("ACODE_NAME")));
        q.setParam(QStringLiteral("QRY"), call.in(QStringLiteral("AQRY")));
        q.setParam(QStringLiteral("REMARKS"), call.in(QStringLiteral("AREMARKS")));
    };
    // Deleting a code that is not there affects no rows and is not refused, unlike an update.
    if (status == QLatin1String("3")) {
        db::Query del = call.query(QStringLiteral("DELETE FROM CY090MS WHERE Q_CODE = :CODE"));
        del.setParam(QStringLiteral("CODE"), code);
        del.execSql();
    } else if (status == QLatin1String("1")) {
        db::Query upd =
            call.query(QStringLiteral("UPDATE CY090MS SET CODE_NAME = :NAME, QRY = :QRY, REMARKS = :REMARKS, "
                                      "U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP WHERE Q_CODE = :CODE"));
        values(upd);
        // Zero rows updated means the code is absent; raising makes the grid see a failure instead
        // of a silent no-op.
        if (upd.execSql() == 0) call.raise(QStringLiteral("변경할 조회문이 없습니다: ") + code);
    } else {
        // The count comes before the insert, so a duplicate code is refused with the code named in
        // the message.
        db::Query exists = call.query(QStringLiteral("SELECT COUNT(*) AS N FROM CY090MS WHERE Q_CODE = :CODE"));
        exists.setParam(QStringLiteral("CODE"), code);
        exists.open();
        if (exists.asInt(QStringLiteral("N")) > 0) call.raise(QStringLiteral("이미 있는 코드입니다: ") + code);
        exists.close();
        db::Query add = call.query(
            QStringLiteral("INSERT INTO CY090MS (Q_CODE, CODE_NAME, QRY, REMARKS, USE_YN, U_EMP_NO, U_DATE, U_IP) "
                           "VALUES (:CODE, :NAME, :QRY, :REMARKS, 'Y', :EMP, :NOW, :IP)"));
        values(add);
        add.execSql();
    }
}

} // namespace

void registerMessaging()
{
    // The parameters are the four query fields, the audit fields and the edit status; CY090MS is
    // the only table the body touches.
    db::procedures::add({QStringLiteral("PR_CY090MS_01"),
                         inputs({QStringLiteral("AQ_CODE"), QStringLiteral("ACODE_NAME"), QStringLiteral("AQRY"),
                                 QStringLiteral("AREMARKS")}) +
                             auditInputs() + editStatusInput(),
                         &savedQuerySave,
                         {QStringLiteral("CY090MS")}});
}

} // namespace server::procedures
