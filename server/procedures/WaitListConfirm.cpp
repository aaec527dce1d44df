// Confirmation of waiting-list entries into reservations. A ticked entry
// without a number is claimed in one conditional UPDATE (of two workstations
// confirming it at once, the second finds it taken), then booked by the
// reservation saves themselves, so a confirmed stay is exactly what the
// entry screen would have booked. Every refusal is a database error: the
// screens read no AMSGCODE, and the whole save must roll back.
#include "platform/db/StoredProc.h"
#include "server/AccountNights.h"
#include "server/procedures/GolfBooking.h"
#include "server/procedures/HotelBooking.h"
#include "server/procedures/Pricing.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

#include <QDate>

namespace server::procedures
{
namespace
{

using db::ParamDir;

// Refusal texts passed to call.raise: entry already confirmed, entry cancelled, entry not found,
// and an attempt to untick a confirmed entry.
const QString AlreadyConfirmed = QStringLiteral("이미 예약 확정된 대기자입니다.");
const QString Cancelled = QStringLiteral("이미 취소된 대기자입니다.");
const QString NoEntry = QStringLiteral("대기 자료가 없습니다.");
const QString ConfirmKept = QStringLiteral("예약 확정된 대기자는 확정을 해제할 수 없습니다.");

// Every input read through this helper is trimmed. Where the exact text matters, as with AREMARKS,
// the code calls call.in directly instead.
QString in(const db::ProcCall &call, const char *name)
{
    return call.in(QString::fromLatin1(name)).trimmed();
}

// The entry's columns the grid does not carry, and its state.
struct Entry {
    // Stays false when the key has no row, and the text fields then stay empty. The hotel query
    // aliases MEMBER_NO AS ACCEPT_NO and ROOM_CNT AS PERSON_CNT so both tables fill this one
    // struct.
    bool found = false;
    QString status, rsvNo, remarks, memberNo, idNo, rsvWay, acceptNo, acceptName, acceptTel, persons;
};

// Binds W from AWAIT_DATE and K from the caller's key, then reads only the first row. REMARKS is
// kept untrimmed so keepConfirmedEntry can compare it exactly with the untrimmed input.
Entry readEntry(const db::ProcCall &call, const QString &sql, qint64 key)
{
    db::Query q = call.query(sql);
    q.setParam(QStringLiteral("W"), in(call, "AWAIT_DATE"));
    q.setParam(QStringLiteral("K"), key);
    q.open();
    Entry e;
    if (!q.eof()) {
        e.found = true;
        const auto text = [&q](const char *column) { return q.asString(QString::fromLatin1(column)).trimmed(); };
        e.status = text("STATUS_CODE");
        e.rsvNo = text("RSV_NO");
        e.remarks = q.asString(QStringLiteral("REMARKS"));
        e.memberNo = text("MEMBER_NO");
        e.idNo = text("GUEST_ID_NO");
        e.rsvWay = text("RSV_WAY");
        e.acceptNo = text("ACCEPT_NO");
        e.acceptName = text("ACCEPT_NAME");
        e.acceptTel = text("ACCEPT_TEL_NO");
        e.persons = text("PERSON_CNT");
    }
    q.close();
    return e;
}

// The shown form of a stored reservation number ("99" + 8 digits).
QString shownRsvNo(const QString &stored)
{
    // A value such as "9912345678" (10 characters, leading "99") becomes "12345678". Any other
    // value, including an empty one, passes through unchanged. The result fits the 8-character
    // ARSV_NO parameter.
    return stored.size() == 10 && stored.startsWith(QLatin1String("99")) ? stored.mid(2) : stored;
}

// A refusal of one row of a save of many names the guest it stops at.
[[noreturn]] void refuseForGuest(const db::ProcCall &call, const QString &message)
{
    // The message is prefixed with the trimmed AGUEST_NAME and " : ".
    call.raise(in(call, "AGUEST_NAME") + QStringLiteral(" : ") + message);
}

// A confirmed entry stays confirmed: its tick cannot be taken back here.
void keepConfirmed(const db::ProcCall &call, bool confirm)
{
    // Ticked with no number on an entry already confirmed: the row would be confirmed twice.
    if (confirm) call.raise(AlreadyConfirmed);
    // Tick removed: refused. A ticked row that carries its number passes through as a plain edit.
    if (in(call, "ARSV_YN") != QLatin1String("Y")) call.raise(ConfirmKept);
}

void answer(db::ProcCall &call, const QString &rsvNo, const QString &remarks)
{
    // Both parameters are InOut, so the grid reads back the shown reservation number and the
    // remark.
    call.out(QStringLiteral("ARSV_NO"), shownRsvNo(rsvNo));
    call.out(QStringLiteral("AREMARKS"), remarks);
}

// The view and exclusive code the entry screen proposes for the stay: the
// first view of the room type and the member's stock.
void addEntryDefaults(const db::ProcCall &call, QHash<QString, QString> &inputs)
{
    const QString view = firstRoomView(call.db(), in(call, "AUPJANG_CODE"), in(call, "AROOM_TYPE"));
    // The view key is added only when a view was found, so with no view the reservation save does
    // not see AROOM_VIEW at all. The exclusive code is always added.
    if (!view.isEmpty()) inputs.insert(QStringLiteral("AROOM_VIEW"), view);
    inputs.insert(QStringLiteral("AEXCLUSIVE_CODE"), memberStockCode(call.db(), in(call, "AMEMBER_NO")));
}

// A conditional change of an entry wrote nothing: say what became of it
// meanwhile (another desk confirmed or cancelled it), read after the change
// waited for that desk.
[[noreturn]] void refuseChanged(const db::ProcCall &call, const QString &table, const QString &seqColumn, qint64 key,
                                const QString &confirmed, const QString &cancelled)
{
    // The status is read after the failed UPDATE. No row gives an empty status.
    db::Query q = call.query(QStringLiteral("SELECT STATUS_CODE FROM ") + table +
                             QStringLiteral(" WHERE WAIT_DATE = :W AND ") + seqColumn + QStringLiteral(" = :K"));
    q.setParam(QStringLiteral("W"), in(call, "AWAIT_DATE"));
    q.setParam(QStringLiteral("K"), key);
    q.open();
    const QString status = q.eof() ? QString() : q.asString(QStringLiteral("STATUS_CODE")).trimmed();
    q.close();
    // Only the confirmed and cancelled states get their own message. A missing row, or one in any
    // other state, is reported as NoEntry.
    if (status == confirmed) call.raise(AlreadyConfirmed);
    if (status == cancelled) call.raise(Cancelled);
    call.raise(NoEntry);
}

void setStamp(db::Query &q, const db::ProcCall &call, const QString &now)
{
    // Binds the audit stamp and W. K is bound by each caller, because the hotel and golf keys come
    // from different inputs.
    q.setParam(QStringLiteral("EMP"), in(call, "AU_EMP_NO"));
    q.setParam(QStringLiteral("NOW"), now);
    q.setParam(QStringLiteral("IP"), in(call, "AU_IP"));
    q.setParam(QStringLiteral("W"), in(call, "AWAIT_DATE"));
}

// A column a waiting entry's change writes: the stored value as the list
// reads it, the parameter the list sends for it and its title there.
struct EntryColumn {
    // value may be an SQL expression, such as FN_ZA010MS_04(...), and is pasted as-is into the
    // SELECT list.
    const char *value, *param, *title;
};

// Where an entry lives: its table, its sequence column, its confirmed state.
struct EntryTable {
    const char *table, *seqColumn, *confirmed;
    // Columns are compared in list order, so the first one that differs is the one named in the
    // refusal.
    QList<EntryColumn> columns;
};

// A confirmed entry is what its reservation was booked with: a change of
// any of its columns would be stored nowhere, so it is refused by the
// column's title. Its remark is the entry's own and is kept; the remark the
// list shows afterwards.
QString keepConfirmedEntry(const db::ProcCall &call, const EntryTable &t, qint64 key, const Entry &entry)
{
    // Each column is aliased by its position. For HotelEntries this builds "UPJANG_CODE AS V0,
    // ROOM_TYPE AS V1, …".
    QStringList values;
    for (const EntryColumn &c : t.columns)
        values << QString::fromLatin1(c.value) + QStringLiteral(" AS V") + QString::number(values.size());
    // STATUS_CODE = :S limits both the read and the remark write to the entry while it is still in
    // its confirmed state.
    const QString where = QStringLiteral(" WHERE WAIT_DATE = :W AND ") + QString::fromLatin1(t.seqColumn) +
                          QStringLiteral(" = :K AND STATUS_CODE = :S");
    const auto bindEntry = [&](db::Query &q) {
        q.setParam(QStringLiteral("W"), in(call, "AWAIT_DATE"));
        q.setParam(QStringLiteral("K"), key);
        q.setParam(QStringLiteral("S"), QString::fromLatin1(t.confirmed));
    };
    db::Query q = call.query(QStringLiteral("SELECT ") + values.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                             QString::fromLatin1(t.table) + where);
    bindEntry(q);
    q.open();
    // When no confirmed row comes back (eof), nothing is compared and no refusal is raised.
    for (int i = 0; !q.eof() && i < t.columns.size(); ++i)
        if (!sameStoredValue(q.asString(QStringLiteral("V") + QString::number(i)).trimmed(),
                             in(call, t.columns.at(i).param)))
            call.raise(QStringLiteral("예약 확정된 대기자는 %1을(를) 변경할 수 없습니다.")
                           .arg(QString::fromUtf8(t.columns.at(i).title)));
    q.close();

    // Untrimmed on both sides. An identical remark writes nothing and is returned as-is.
    QString remarks = call.in(QStringLiteral("AREMARKS"));
    if (remarks == entry.remarks) return remarks;
    db::Query upd =
        call.query(QStringLiteral("UPDATE ") + QString::fromLatin1(t.table) +
                   QStringLiteral(" SET REMARKS = :REMARKS, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP") + where);
    // The remark is passed through textOrNull, and this write gets its own server time.
    upd.setParam(QStringLiteral("REMARKS"), textOrNull(remarks));
    setStamp(upd, call, call.db().serverNow());
    bindEntry(upd);
    upd.execSql();
    return remarks;
}

// Hotel entries are confirmed in state "R" and keyed by KEY_SEQ.
const EntryTable HotelEntries{"CC010MS",
                              "KEY_SEQ",
                              "R",
                              {{"UPJANG_CODE", "AUPJANG_CODE", "객실유형"},
                               {"ROOM_TYPE", "AROOM_TYPE", "객실유형"},
                               {"CHECKIN_DATE", "ACHECKIN_DATE", "입실일자"},
                               {"NIGHTS", "ANIGHTS", "박수"},
                               {"ROOM_CNT", "AROOM_CNT", "객실수"},
                               {"GUEST_TYPE", "AGUEST_TYPE", "우대"},
                               {"GUEST_NAME", "AGUEST_NAME", "투숙자"},
                               {"FN_ZA010MS_04(GUEST_TEL_NO)", "AGUEST_TEL_NO", "투숙객 전화번호"},
                               {"FN_ZA010MS_04(MOBILE_NO)", "AMOBILE_NO", "투숙객 휴대폰"},
                               {"ACCEPT_NAME", "AACCEPT_NAME", "신청자"},
                               {"FN_ZA010MS_04(ACCEPT_TEL_NO)", "AACCEPT_TEL_NO", "신청자 전화번호"}}};

// Golf entries are confirmed in state "RR" and keyed by WAIT_SEQ.
const EntryTable GolfEntries{"CC020MS",
                             "WAIT_SEQ",
                             "RR",
                             {{"COME_DATE", "ACOME_DATE", "내장일자"},
                              {"COME_TIME", "ACOME_TIME", "시간"},
                              {"COURSE_CODE", "ACOURSE_CODE", "코스"},
                              {"MEMBER_NO", "AMEMBER_NO", "회원번호"},
                              {"GUEST_NAME", "AGUEST_NAME", "내장객"},
                              {"FN_ZA010MS_04(GUEST_TEL_NO)", "AGUEST_TEL_NO", "전화번호"},
                              {"FN_ZA010MS_04(MOBILE_NO)", "AMOBILE_NO", "휴대폰"}}};

// Hotel: a changed row updates its entry; ticked without a number it also
// becomes a reservation and the entry takes "R" and the number.
void hotelConfirm(db::ProcCall &call)
{
    // The hotel procedure accepts only "1", so it has no cancel path.
    if (in(call, "AEDITSTATUS") != QLatin1String("1")) call.raise(QStringLiteral("처리구분을 확인하십시오."));
    // A confirmation means ticked and no number yet. A ticked row that already has its number is
    // treated as a change.
    const bool confirm = in(call, "ARSV_YN") == QLatin1String("Y") && in(call, "ARSV_NO").isEmpty();
    const QString now = call.db().serverNow();
    const Entry entry = readEntry(
        call,
        QStringLiteral("SELECT STATUS_CODE, RSV_NO, REMARKS, MEMBER_NO, FN_ZA010MS_04(GUEST_ID_NO) AS "
                       "GUEST_ID_NO, RSV_WAY, MEMBER_NO AS ACCEPT_NO, ACCEPT_NAME, FN_ZA010MS_04(ACCEPT_TEL_NO) AS "
                       "ACCEPT_TEL_NO, ROOM_CNT AS "
                       "PERSON_CNT FROM CC010MS WHERE WAIT_DATE = :W AND KEY_SEQ = :K"),
        call.inInt(QStringLiteral("AKEY_SEQ")));
    if (!entry.found) call.raise(NoEntry);
    // Confirmed rows take the keepConfirmed checks, then at most a remark update, and answer with
    // the stored number.
    if (entry.status == QLatin1String("R")) {
        keepConfirmed(call, confirm);
        return answer(call, entry.rsvNo,
                      keepConfirmedEntry(call, HotelEntries, call.inInt(QStringLiteral("AKEY_SEQ")), entry));
    }

    const QString checkin = in(call, "ACHECKIN_DATE");
    const qint64 nights = call.inInt(QStringLiteral("ANIGHTS"));
    const qint64 rooms = call.inInt(QStringLiteral("AROOM_CNT"));
    if (!isDate8(checkin)) call.raise(QStringLiteral("입실일자를 확인하십시오."));
    // Here each count must lie between 1 and 99. The list's own save accepts up to 999.
    if (nights < 1 || nights > 99 || rooms < 1 || rooms > 99)
        call.raise(QStringLiteral("박수와 객실수를 확인하십시오."));
    const QString checkout =
        QDate::fromString(checkin, QStringLiteral("yyyyMMdd")).addDays(nights).toString(QStringLiteral("yyyyMMdd"));

    // The claim: only an entry still waiting changes, so a second confirmation finds nothing.
    db::Query upd = call.query(QStringLiteral(
        "UPDATE CC010MS SET UPJANG_CODE = :U, ROOM_TYPE = :RT, CHECKIN_DATE = :CI, CHECKOUT_DATE = :CO, NIGHTS = :N, "
        "ROOM_CNT = :RC, GUEST_TYPE = :GT, GUEST_NAME = :NAME, GUEST_TEL_NO = FN_ENCIPHER_PERSONAL(:TEL), "
        "MOBILE_NO = FN_ENCIPHER_PERSONAL(:MOBILE), ACCEPT_NAME = :ACCEPT_NAME, "
        "ACCEPT_TEL_NO = FN_ENCIPHER_PERSONAL(:ACCEPT_TEL), REMARKS = :REMARKS, STATUS_CODE = CASE WHEN "
        ":CONFIRM = 'Y' THEN 'R' ELSE STATUS_CODE END, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP "
        "WHERE WAIT_DATE = :W AND KEY_SEQ = :K AND STATUS_CODE IN ('W', 'U')"));
    setStamp(upd, call, now);
    upd.setParam(QStringLiteral("K"), call.inInt(QStringLiteral("AKEY_SEQ")));
    upd.setParam(QStringLiteral("U"), in(call, "AUPJANG_CODE"));
    upd.setParam(QStringLiteral("RT"), in(call, "AROOM_TYPE"));
    upd.setParam(QStringLiteral("CI"), checkin);
    upd.setParam(QStringLiteral("CO"), checkout);
    upd.setParam(QStringLiteral("N"), nights);
    upd.setParam(QStringLiteral("RC"), rooms);
    upd.setParam(QStringLiteral("GT"), in(call, "AGUEST_TYPE"));
    upd.setParam(QStringLiteral("NAME"), in(call, "AGUEST_NAME"));
    upd.setParam(QStringLiteral("TEL"), in(call, "AGUEST_TEL_NO"));
    upd.setParam(QStringLiteral("MOBILE"), in(call, "AMOBILE_NO"));
    upd.setParam(QStringLiteral("ACCEPT_NAME"), in(call, "AACCEPT_NAME"));
    upd.setParam(QStringLiteral("ACCEPT_TEL"), in(call, "AACCEPT_TEL_NO"));
    upd.setParam(QStringLiteral("REMARKS"), call.in(QStringLiteral("AREMARKS")));
    upd.setParam(QStringLiteral("CONFIRM"), confirm ? QStringLiteral("Y") : QStringLiteral("N"));
    // Anything other than exactly one row means the entry is no longer waiting. refuseChanged then
    // reports its current state.
    if (upd.execSql() != 1)
        refuseChanged(call, QStringLiteral("CC010MS"), QStringLiteral("KEY_SEQ"),
                      call.inInt(QStringLiteral("AKEY_SEQ")), QStringLiteral("R"), QStringLiteral("C"));
    // An unconfirmed edit ends here, after the entry update, without creating a reservation.
    if (!confirm) return answer(call, QString(), call.in(QStringLiteral("AREMARKS")));

    // These inputs feed the reservation save, trimmed as sent. The accepting member is taken to be
    // the guest's member, and the ID and reservation way come from the stored entry because the
    // grid does not carry them.
    QHash<QString, QString> inputs;
    for (const char *name :
         {"AMEMBER_NO", "AGUEST_TYPE", "AUPJANG_CODE", "AROOM_TYPE", "ACHECKIN_DATE", "ANIGHTS", "AROOM_CNT",
          "AGUEST_NAME", "AGUEST_TEL_NO", "AMOBILE_NO", "AACCEPT_NAME", "AACCEPT_TEL_NO", "AU_EMP_NO", "AU_IP"})
        inputs.insert(QString::fromLatin1(name), in(call, name));
    inputs.insert(QStringLiteral("AACCEPT_NO"), in(call, "AMEMBER_NO"));
    inputs.insert(QStringLiteral("AGUEST_ID_NO"), entry.idNo);
    inputs.insert(QStringLiteral("ARSV_WAY"), entry.rsvWay);
    inputs.insert(QStringLiteral("AREMARKS"), call.in(QStringLiteral("AREMARKS")));
    addEntryDefaults(call, inputs);
    // If the member's account already holds nights for this stay, the save is refused before any
    // booking is attempted.
    if (server::accountHoldsNights(call.db(), in(call, "AMEMBER_NO"), checkin, nights))
        refuseForGuest(call, server::accountNightsTakenText());
    // A refusal from the booking is raised with the guest's name, and the claim made above rolls
    // back with it.
    const BookingAnswer booked = createHotelReservation(call.db(), inputs);
    if (!booked.accepted()) refuseForGuest(call, booked.message);

    // The full number from the booking is stored. The answer shows its short form.
    db::Query done = call.query(QStringLiteral("UPDATE CC010MS SET RSV_NO = :R WHERE WAIT_DATE = :W AND KEY_SEQ = :K"));
    done.setParam(QStringLiteral("R"), booked.rsvNo);
    done.setParam(QStringLiteral("W"), in(call, "AWAIT_DATE"));
    done.setParam(QStringLiteral("K"), call.inInt(QStringLiteral("AKEY_SEQ")));
    done.execSql();
    answer(call, booked.rsvNo, call.in(QStringLiteral("AREMARKS")));
}

// The golf page's check (PR_DC_MAIN) of the round: a member whose
// membership ended or a time the tee sheet does not have is refused for
// what it is, as at the entry.
void checkGolfAsTheEntry(const db::ProcCall &call, const QString &acceptNo)
{
    // The round's course, date, time, charge, rate and guest type are checked, along with the
    // accepting member passed in.
    const DiscountAnswer answer = checkDiscount(call.db(), {{QStringLiteral("aupjang_code"), QStringLiteral("2001")},
                                                            {QStringLiteral("aupjang_seq"), QStringLiteral("99")},
                                                            {QStringLiteral("aaccept_no"), acceptNo},
                                                            {QStringLiteral("agubun_code1"), in(call, "ACOURSE_CODE")},
                                                            {QStringLiteral("agubun_code4"), in(call, "ACOME_DATE")},
                                                            {QStringLiteral("agubun_code5"), in(call, "ACOME_TIME")},
                                                            {QStringLiteral("agubun_code6"), in(call, "ACHARGE_GUBUN")},
                                                            {QStringLiteral("agubun_code7"), in(call, "ARATE_GUBUN")},
                                                            {QStringLiteral("agubun_code8"), in(call, "AGUEST_TYPE")},
                                                            {QStringLiteral("atemp_in1"), in(call, "AU_EMP_NO")}});
    if (!answer.accepted()) refuseForGuest(call, answer.message());
}

[[noreturn]] void refuseGolf(const db::ProcCall &call)
{
    // Golf uses the states "RR" (confirmed) and "RC" (cancelled), with the key from AWAIT_SEQ.
    refuseChanged(call, QStringLiteral("CC020MS"), QStringLiteral("WAIT_SEQ"), call.inInt(QStringLiteral("AWAIT_SEQ")),
                  QStringLiteral("RR"), QStringLiteral("RC"));
}

// Golf: as the hotel, with "RR" for a confirmed entry; "3" cancels a waiting entry.
void golfConfirm(db::ProcCall &call)
{
    const QString status = in(call, "AEDITSTATUS");
    const bool confirm = in(call, "ARSV_YN") == QLatin1String("Y") && in(call, "ARSV_NO").isEmpty();
    const QString now = call.db().serverNow();
    const Entry entry =
        readEntry(call,
                  QStringLiteral("SELECT STATUS_CODE, RSV_NO, REMARKS, MEMBER_NO, FN_ZA010MS_04(GUEST_ID_NO) AS "
                                 "GUEST_ID_NO, RSV_WAY, ACCEPT_NO, ACCEPT_NAME, FN_ZA010MS_04(ACCEPT_TEL_NO) AS "
                                 "ACCEPT_TEL_NO, PERSON_CNT FROM CC020MS "
                                 "WHERE WAIT_DATE = :W AND WAIT_SEQ = :K"),
                  call.inInt(QStringLiteral("AWAIT_SEQ")));
    if (!entry.found) call.raise(NoEntry);

    // A cancel refuses confirmed entries and changes only 'RW'/'RU' rows to 'RC'. The answer
    // echoes the stored remark, not the input.
    if (status == QLatin1String("3")) {
        if (entry.status == QLatin1String("RR")) call.raise(QStringLiteral("예약 확정된 대기자는 삭제할 수 없습니다."));
        db::Query q = call.query(
            QStringLiteral("UPDATE CC020MS SET STATUS_CODE = 'RC', U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP "
                           "WHERE WAIT_DATE = :W AND WAIT_SEQ = :K AND STATUS_CODE IN ('RW', 'RU')"));
        setStamp(q, call, now);
        q.setParam(QStringLiteral("K"), call.inInt(QStringLiteral("AWAIT_SEQ")));
        if (q.execSql() != 1) refuseGolf(call);
        return answer(call, QString(), entry.remarks);
    }
    // Any status other than "3" or "1" is refused.
    if (status != QLatin1String("1")) call.raise(QStringLiteral("처리구분을 확인하십시오."));
    if (entry.status == QLatin1String("RR")) {
        keepConfirmed(call, confirm);
        return answer(call, entry.rsvNo,
                      keepConfirmedEntry(call, GolfEntries, call.inInt(QStringLiteral("AWAIT_SEQ")), entry));
    }
    // Only the playing date is checked here. Everything else is checked by checkGolfAsTheEntry and
    // the reservation save.
    if (!isDate8(in(call, "ACOME_DATE"))) call.raise(QStringLiteral("내장일자를 확인하십시오."));

    // As in the hotel claim: only 'RW' or 'RU' rows change, and CONFIRM turns the row into 'RR' in
    // the same statement.
    db::Query upd = call.query(QStringLiteral(
        "UPDATE CC020MS SET COME_DATE = :D, COME_TIME = :T, COURSE_CODE = :C, GUEST_NAME = :NAME, GUEST_TEL_NO = "
        "FN_ENCIPHER_PERSONAL(:TEL), MOBILE_NO = FN_ENCIPHER_PERSONAL(:MOBILE), REMARKS = :REMARKS, STATUS_CODE = CASE "
        "WHEN :CONFIRM = 'Y' THEN 'RR' ELSE "
        "STATUS_CODE END, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP "
        "WHERE WAIT_DATE = :W AND WAIT_SEQ = :K AND STATUS_CODE IN ('RW', 'RU')"));
    setStamp(upd, call, now);
    upd.setParam(QStringLiteral("K"), call.inInt(QStringLiteral("AWAIT_SEQ")));
    upd.setParam(QStringLiteral("D"), in(call, "ACOME_DATE"));
    upd.setParam(QStringLiteral("T"), in(call, "ACOME_TIME"));
    upd.setParam(QStringLiteral("C"), in(call, "ACOURSE_CODE"));
    upd.setParam(QStringLiteral("NAME"), in(call, "AGUEST_NAME"));
    upd.setParam(QStringLiteral("TEL"), in(call, "AGUEST_TEL_NO"));
    upd.setParam(QStringLiteral("MOBILE"), in(call, "AMOBILE_NO"));
    upd.setParam(QStringLiteral("REMARKS"), call.in(QStringLiteral("AREMARKS")));
    upd.setParam(QStringLiteral("CONFIRM"), confirm ? QStringLiteral("Y") : QStringLiteral("N"));
    if (upd.execSql() != 1) refuseGolf(call);
    // An unconfirmed edit ends here, after the entry update, without creating a reservation.
    if (!confirm) return answer(call, QString(), call.in(QStringLiteral("AREMARKS")));

    QHash<QString, QString> inputs;
    for (const char *name : {"AMEMBER_NO", "AGUEST_TYPE", "ACHARGE_GUBUN", "ARATE_GUBUN", "ACOME_DATE", "ACOME_TIME",
                             "ACOURSE_CODE", "AGUEST_NAME", "AGUEST_TEL_NO", "AMOBILE_NO", "AU_EMP_NO", "AU_IP"})
        inputs.insert(QString::fromLatin1(name), in(call, name));
    // The entry's own accepting member wins. Only when it is empty does the guest's member stand
    // in.
    inputs.insert(QStringLiteral("AACCEPT_NO"), entry.acceptNo.isEmpty() ? in(call, "AMEMBER_NO") : entry.acceptNo);
    inputs.insert(QStringLiteral("AGUEST_ID_NO"), entry.idNo);
    inputs.insert(QStringLiteral("APERSON_CNT"), entry.persons);
    inputs.insert(QStringLiteral("AACCEPT_NAME"), entry.acceptName);
    inputs.insert(QStringLiteral("AACCEPT_TEL_NO"), entry.acceptTel);
    inputs.insert(QStringLiteral("ARSV_WAY"), entry.rsvWay);
    inputs.insert(QStringLiteral("AREMARKS"), call.in(QStringLiteral("AREMARKS")));
    checkGolfAsTheEntry(call, in(call, "AMEMBER_NO"));
    // Declared after the discount check, so that check runs without it. It stays alive through the
    // reservation save until the function returns.
    const ScheduleWaived waitingListsOwn;
    const BookingAnswer booked = createGolfReservation(call.db(), inputs);
    if (!booked.accepted()) refuseForGuest(call, booked.message);

    db::Query done =
        call.query(QStringLiteral("UPDATE CC020MS SET RSV_NO = :R WHERE WAIT_DATE = :W AND WAIT_SEQ = :K"));
    done.setParam(QStringLiteral("R"), booked.rsvNo);
    done.setParam(QStringLiteral("W"), in(call, "AWAIT_DATE"));
    done.setParam(QStringLiteral("K"), call.inInt(QStringLiteral("AWAIT_SEQ")));
    done.execSql();
    answer(call, booked.rsvNo, call.in(QStringLiteral("AREMARKS")));
}

void addConfirm(const QString &name, const QList<std::pair<QString, int>> &inputs, const db::ProcBody &body)
{
    // The two InOut parameters are declared first. ARSV_NO is 8 characters, the size of the short
    // number from shownRsvNo.
    QList<db::ProcParamDecl> params{{QStringLiteral("ARSV_NO"), ParamDir::InOut, 8},
                                    {QStringLiteral("AREMARKS"), ParamDir::InOut, 200}};
    params += inParams(inputs) + auditInputs() + editStatusInput();
    db::procedures::add({name, params, body});
}

} // namespace

// Registers two procedures: the hotel one keyed by AKEY_SEQ and the golf one keyed by AWAIT_SEQ.
// Both share AWAIT_DATE and the InOut answer parameters.
void registerWaitListConfirm()
{
    addConfirm(QStringLiteral("PR_CCI011_01"),
               {{"ARSV_YN", 1},
                {"AUPJANG_CODE", 4},
                {"AROOM_TYPE", 4},
                {"ACHECKIN_DATE", 8},
                {"ANIGHTS", 0},
                {"AROOM_CNT", 0},
                {"AMEMBER_NO", 10},
                {"AGUEST_TYPE", 3},
                {"AGUEST_NAME", 30},
                {"AGUEST_TEL_NO", 20},
                {"AMOBILE_NO", 20},
                {"AACCEPT_NAME", 30},
                {"AACCEPT_TEL_NO", 20},
                {"AWAIT_DATE", 8},
                {"AKEY_SEQ", 0}},
               &hotelConfirm);
    addConfirm(QStringLiteral("PR_CCI021_01"),
               {{"ARSV_YN", 1},
                {"ACOME_DATE", 8},
                {"ACOME_TIME", 4},
                {"ACOURSE_CODE", 2},
                {"AMEMBER_NO", 10},
                {"AGUEST_TYPE", 3},
                {"ACHARGE_GUBUN", 3},
                {"ARATE_GUBUN", 3},
                {"AGUEST_NAME", 30},
                {"AGUEST_TEL_NO", 20},
                {"AMOBILE_NO", 20},
                {"AWAIT_DATE", 8},
                {"AWAIT_SEQ", 0}},
               &golfConfirm);
}

} // namespace server::procedures
