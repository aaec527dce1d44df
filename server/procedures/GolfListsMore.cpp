/*
 * Registers the stored procedure PR_CAI080_11, whose body blockCancelDate sets the
 * automatic-cancellation date on one CA080MS group block row. It then copies that row, as it now
 * stands, into CA080MH under a new KEY_SEQ for its event and sequence number. The UPDATE must run
 * before the INSERT … SELECT, so that the history copy carries the new date, employee and time.
 */
#include "platform/db/StoredProc.h"
#include "server/Numbers.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

#include <QDate>

namespace server::procedures
{
namespace
{

// Changes the automatic-cancellation date of one group block and logs the
// block as it now stands in CA080MH. Rows are only changed here.
void blockCancelDate(db::ProcCall &call)
{
    // Only edit status "1" does anything. Any other status returns without touching a row and
    // without raising.
    if (call.in(QStringLiteral("AEDITSTATUS")) != QLatin1String("1")) return;
    QString appDate = call.in(QStringLiteral("AAPP_DATE"));
    // Separators are stripped so that a date typed with dashes or spaces becomes the eight digits
    // that yyyyMMdd expects. An empty entry stays empty.
    appDate.remove(u'-').remove(u' ');
    // An empty date passes and later clears the column. A non-empty one that is not a real
    // calendar day in yyyyMMdd is refused before any row changes.
    if (!appDate.isEmpty() && !QDate::fromString(appDate, QStringLiteral("yyyyMMdd")).isValid())
        call.raise(QStringLiteral("자동취소일자를 정확히 입력하십시오."));
    const QString eventNo = call.in(QStringLiteral("AEVENT_NO"));
    const qint64 seqNo = call.inInt(QStringLiteral("ASEQ_NO"));
    const QString now = call.db().serverNow();

    db::Query update =
        call.query(QStringLiteral("UPDATE CA080MS SET APP_DATE = :APP_DATE, U_EMP_NO = :EMP, U_DATE = :NOW "
                                  "WHERE EVENT_NO = :EVENT_NO AND SEQ_NO = :SEQ_NO"));
    // An empty date binds a null QVariant, so the block's cancellation date becomes NULL rather
    // than an empty string.
    update.setParam(QStringLiteral("APP_DATE"), appDate.isEmpty() ? QVariant() : QVariant(appDate));
    update.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
    update.setParam(QStringLiteral("NOW"), now);
    update.setParam(QStringLiteral("EVENT_NO"), eventNo);
    update.setParam(QStringLiteral("SEQ_NO"), seqNo);
    // execSql gives the affected row count. Zero means no block has this EVENT_NO and SEQ_NO, and
    // the call is refused before any history row is written.
    if (update.execSql() == 0) call.raise(QStringLiteral("단체예약블럭 자료가 없습니다."));

    // The history key is drawn within the EVENT_NO and SEQ_NO pair passed to nextKey, so each
    // block keeps its own KEY_SEQ series.
    const qint64 keySeq =
        nextKey(call.db(), {QStringLiteral("CA080MH"),
                            QStringLiteral("KEY_SEQ"),
                            {{QStringLiteral("EVENT_NO"), eventNo}, {QStringLiteral("SEQ_NO"), seqNo}}});

    // Reads the CA080MS row after the update, so the copy holds the new APP_DATE, U_EMP_NO and
    // U_DATE.
    db::Query log = call.query(QStringLiteral(
        "INSERT INTO CA080MH (EVENT_NO, SEQ_NO, KEY_SEQ, STATUS_CODE, CONFIRM_YN, EVENT_NAME, UPJANG_CODE, DATE_FROM, "
        "DATE_TO, ROOM_TYPE, NIGHTS, ROOM_CNT, TASK_DATE, APP_DATE, CANCEL_DATE, CANCEL_YN, SALE_AMT_WEEKDAYS, "
        "SALE_AMT_WEEKEND, SALE_AMT_TOT, RSV_NO, REMARKS, U_EMP_NO, U_DATE) "
        "SELECT EVENT_NO, SEQ_NO, :KEY_SEQ, STATUS_CODE, CONFIRM_YN, EVENT_NAME, UPJANG_CODE, DATE_FROM, DATE_TO, "
        "ROOM_TYPE, NIGHTS, ROOM_CNT, TASK_DATE, APP_DATE, CANCEL_DATE, CANCEL_YN, SALE_AMT_WEEKDAYS, "
        "SALE_AMT_WEEKEND, "
        "SALE_AMT_TOT, RSV_NO, REMARKS, U_EMP_NO, U_DATE FROM CA080MS WHERE EVENT_NO = :EVENT_NO AND SEQ_NO = "
        ":SEQ_NO"));
    log.setParam(QStringLiteral("KEY_SEQ"), keySeq);
    log.setParam(QStringLiteral("EVENT_NO"), eventNo);
    log.setParam(QStringLiteral("SEQ_NO"), seqNo);
    log.execSql();
}

} // namespace

void registerGolfListsMore()
{
    // Inputs are the block key and the date, plus the shared audit and edit-status inputs. The
    // last list names CA080MS and CA080MH, the two tables the body writes.
    db::procedures::add({QStringLiteral("PR_CAI080_11"),
                         inputs({QStringLiteral("AEVENT_NO"), QStringLiteral("ASEQ_NO"), QStringLiteral("AAPP_DATE")}) +
                             auditInputs() + editStatusInput(),
                         &blockCancelDate,
                         {QStringLiteral("CA080MS"), QStringLiteral("CA080MH")}});
}

} // namespace server::procedures
