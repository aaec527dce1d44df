#pragma once

#include "platform/db/RowLocks.h"
#include "platform/db/SavepointGuard.h"
#include "platform/db/StoredProc.h"
#include "platform/db/TextOrNull.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

// Small pieces the stand-ins share.
namespace server::procedures
{

// Declarations. A stand-in declares its parameters in the server's order by
// joining these with +; an input declared without a length takes the length of
// its column from the procedure's tables (db::ProcDef::tables).

// Inputs written to no column: dates compared, counts, flags, values a grid
// sends back unchanged, and values stored in another form than typed
// (enciphered, or without a mask's dashes), each with its own length (0: not
// limited, unless a column of the procedure's tables has its name). An input
// written to a column takes that column's length: declare it with inputs().
inline QList<db::ProcParamDecl> inParams(const QList<std::pair<QString, int>> &inputs)
{
    QList<db::ProcParamDecl> out;
    for (const auto &[name, length] : inputs)
        out.push_back({name, db::ParamDir::In, length});
    return out;
}

// Inputs whose lengths come from the procedure's tables.
inline QList<db::ProcParamDecl> inputs(const QStringList &names)
{
    QList<db::ProcParamDecl> out;
    for (const QString &name : names)
        out.push_back({name, db::ParamDir::In});
    return out;
}

inline QList<db::ProcParamDecl> inOutputs(const QStringList &names)
{
    QList<db::ProcParamDecl> out;
    for (const QString &name : names)
        out.push_back({name, db::ParamDir::InOut});
    return out;
}

inline QList<db::ProcParamDecl> outputs(const QStringList &names)
{
    QList<db::ProcParamDecl> out;
    for (const QString &name : names)
        out.push_back({name, db::ParamDir::Out});
    return out;
}

// The clerk and the workstation every save records (U_EMP_NO and U_IP of
// every table).
inline const QString AuditEmp = QStringLiteral("AU_EMP_NO");
inline const QString AuditIp = QStringLiteral("AU_IP");
inline QList<db::ProcParamDecl> auditInputs()
{
    return {{AuditEmp, db::ParamDir::In, 10}, {AuditIp, db::ParamDir::In, 15}};
}

// A grid save's edit status: "2" adds, "1" changes, "3" deletes.
inline const QString EditStatus = QStringLiteral("AEDITSTATUS");
inline QList<db::ProcParamDecl> editStatusInput()
{
    return {{EditStatus, db::ParamDir::In, 1}};
}

// The answer of a save that reports in AMSGCODE/AMSG (ProcCall::result)
// instead of raising.
inline QList<db::ProcParamDecl> answerOutputs()
{
    return outputs({QStringLiteral("AMSGCODE"), QStringLiteral("AMSG")});
}

// Refusals. A stand-in refuses by raising: ProcCall::raise, as the server's
// application error, or refuse() in a save that answers in AMSGCODE/AMSG (or
// in an output of its own), where answering() or the save's own catch turns
// the Refusal into the answer.
struct Refusal {
    QString code, message;
};
[[noreturn]] inline void refuse(const QString &code, const QString &message)
{
    throw Refusal{code, message};
}

// Runs a save's body under a savepoint of its own: a refusal undoes what the
// body wrote before it, whoever commits the transaction around the call, and
// is then handed to answer.
inline void undoingRefusal(db::ProcCall &call, const std::function<void()> &body,
                           const std::function<void(const Refusal &)> &answer)
{
    std::optional<Refusal> refused;
    const bool stays = db::runTransactionIf(call.db(), [&] {
        try {
            body();
            return true;
        } catch (const Refusal &r) {
            refused = r;
            return false;
        }
    });
    if (!stays) answer(*refused);
}

// The body of a save that answers in AMSGCODE/AMSG: a refusal it raises is
// the answer, as a result the body set itself would be, and nothing the body
// wrote before it stays.
inline db::ProcBody answering(db::ProcBody body)
{
    return [body = std::move(body)](db::ProcCall &call) {
        undoingRefusal(
            call, [&] { body(call); }, [&call](const Refusal &refused) { call.result(refused.code, refused.message); });
    };
}

// A real calendar day written yyyymmdd.
inline bool isDate8(const QString &text)
{
    return text.size() == 8 && QDate::fromString(text, QStringLiteral("yyyyMMdd")).isValid();
}

// A yyyymmdd date as the screens show it (yyyy-mm-dd); other text as it is.
inline QString shownDate8(const QString &yyyymmdd)
{
    return isDate8(yyyymmdd)
               ? QDate::fromString(yyyymmdd, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("yyyy-MM-dd"))
               : yyyymmdd;
}

// A stored value and the one a screen sends back for it are the same:
// counts compare as numbers, codes and text without regard to case.
inline bool sameStoredValue(const QString &held, const QString &sent)
{
    bool a = false, b = false;
    const qint64 x = held.toLongLong(&a), y = sent.toLongLong(&b);
    return a && b ? x == y : held.compare(sent, Qt::CaseInsensitive) == 0;
}

// The number a statement reads as its column N (a count, or the highest key
// already written, which key allocation takes as its floor).
inline qint64 queryNumber(const db::ProcCall &call, const QString &sql,
                          const QList<std::pair<QString, QString>> &params = {})
{
    db::Query q = call.query(sql);
    for (const auto &[name, value] : params)
        q.setParam(name, value);
    q.open();
    const qint64 n = q.asInt(QStringLiteral("N"));
    q.close();
    return n;
}

using db::textOrNull;

// A tee slot another booking holds: the refusal of every golf booking.
inline const QString GolfSlotTaken = QStringLiteral("이미 예약된 시간입니다. 다른 시간을 선택하십시오.");

// The version a change or cancel read its booking at: the booking's count of
// changes (CHANGE_SEQ), handed back once saved. A desk that names one is
// refused when another desk changed the booking since; a road that names none
// is not checked.
inline const QString ChangeSeq = QStringLiteral("ACHANGE_SEQ");
inline const QString ChangedElsewhere = QStringLiteral("다른 단말기에서 변경된 예약입니다. 다시 조회하십시오.");
inline bool changedSince(const db::ProcCall &call, qint64 stored)
{
    const QString read = call.in(ChangeSeq).trimmed();
    return !read.isEmpty() && read.toLongLong() != stored;
}
inline void refuseChangedSince(const db::ProcCall &call, qint64 stored)
{
    if (changedSince(call, stored)) refuse(QStringLiteral("2006"), ChangedElsewhere);
}

// The clerk's reservation right (ZA010MS.RSV_LIMIT, a detail of C0002): 일반예약
// and 전체예약 save bookings, 조회전용 saves none; a right the code table does
// not name is refused by its code. A clerk given no right is not checked.
inline void refuseWithoutBookingRight(const db::ProcCall &call)
{
    db::Query q = call.query(QStringLiteral("SELECT E.RSV_LIMIT, Z.DETAIL_NAME FROM ZA010MS E LEFT JOIN ZX010MS Z "
                                            "ON Z.HEAD = 'C0002' AND Z.DETAIL = E.RSV_LIMIT WHERE E.EMP_NO = :EMP"));
    q.setParam(QStringLiteral("EMP"), call.in(AuditEmp).trimmed());
    q.open();
    const QString right = q.eof() ? QString() : q.asString(QStringLiteral("RSV_LIMIT")).trimmed();
    const QString name = q.eof() ? QString() : q.asString(QStringLiteral("DETAIL_NAME")).trimmed();
    q.close();
    if (right.isEmpty() || right == QLatin1String("10") || right == QLatin1String("20")) return;
    if (name.isEmpty()) refuse(QStringLiteral("2007"), QStringLiteral("예약권한(%1)을 확인하십시오.").arg(right));
    refuse(QStringLiteral("2007"), QStringLiteral("예약권한이 %1인 사용자는 예약을 저장할 수 없습니다.").arg(name));
}

// A hotel or golf reservation of that stored number.
inline bool reservationExists(const db::ProcCall &call, const QString &rsvNo)
{
    return queryNumber(call,
                       QStringLiteral("SELECT COUNT(*) AS N FROM (SELECT RSV_NO FROM CA010MS WHERE RSV_NO = :RSV_NO "
                                      "UNION ALL SELECT RSV_NO FROM CA020MS WHERE RSV_NO = :RSV_NO) R"),
                       {{QStringLiteral("RSV_NO"), rsvNo}}) > 0;
}

// A hotel booking is a VIP while the VIP register holds a row of it that is not cancelled.
inline bool vipRegistered(const db::ProcCall &call, const QString &rsvNo)
{
    return queryNumber(call,
                       QStringLiteral("SELECT COUNT(*) AS N FROM CA060MS WHERE RSV_NO = :RSV_NO AND "
                                      "COALESCE(CANCEL_YN, 'N') <> 'Y'"),
                       {{QStringLiteral("RSV_NO"), rsvNo}}) > 0;
}

// Locks the booking of that stored number (hotel or golf; the booking first,
// as every writer takes it) and tells whether it is cancelled or a no-show:
// what is saved onto it then waits for a cancel under way, or the cancel for
// it. A number of no booking is not.
inline bool bookingCancelled(const db::ProcCall &call, const QString &rsvNo)
{
    if (rsvNo.isEmpty()) return false;
    for (const char *sql : {"SELECT RSV_NO, STATUS_CODE FROM CA010MS WHERE RSV_NO = :R ORDER BY RSV_NO",
                            "SELECT RSV_NO, STATUS_CODE FROM CA020MS WHERE RSV_NO = :R ORDER BY RSV_NO"}) {
        db::Query q = call.query(QString::fromLatin1(sql));
        q.setParam(QStringLiteral("R"), rsvNo);
        db::lockRowsInOrder(q);
        q.open();
        if (q.eof()) continue;
        const QString status = q.asString(QStringLiteral("STATUS_CODE")).trimmed();
        q.close();
        return status == QLatin1String("C") || status == QLatin1String("N") || status == QLatin1String("RC") ||
               status == QLatin1String("NS");
    }
    return false;
}
inline const QString BookingCancelled = QStringLiteral("취소된 예약입니다.");

// The answer of a waiting-list save whose conditional change or cancel wrote
// nothing: the entry was confirmed into a reservation meanwhile (the desk
// must see why), or it is not there. Table and columns come from the caller.
[[noreturn]] inline void refuseWaitEntry(db::ProcCall &call, const QString &table, const QString &seqColumn,
                                         const QString &confirmedStatus, const QString &waitDate, qint64 seq)
{
    db::Query q =
        call.query(QStringLiteral("SELECT COUNT(*) AS N FROM ") + table + QStringLiteral(" WHERE WAIT_DATE = :W AND ") +
                   seqColumn + QStringLiteral(" = :K AND STATUS_CODE = :S"));
    q.setParam(QStringLiteral("W"), waitDate);
    q.setParam(QStringLiteral("K"), seq);
    q.setParam(QStringLiteral("S"), confirmedStatus);
    q.open();
    const bool confirmed = q.asInt(QStringLiteral("N")) > 0;
    q.close();
    if (confirmed) refuse(QStringLiteral("2005"), QStringLiteral("이미 예약 확정된 대기자입니다."));
    refuse(QStringLiteral("2001"), QStringLiteral("대기 자료가 없습니다."));
}

} // namespace server::procedures
