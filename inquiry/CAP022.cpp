/*
 * Prints a golf tee sheet for a date range, with one line per date, part and tee time, and the IC
 * and OC courses side by side. The constructor adds the count bands, then places header labels and
 * detail fields at fixed horizontal positions. OpenPeriod reads every tee slot in the range
 * together with any active reservation and groups the rows in an ordered map. It counts reserved
 * slots per date, part and course through TeeCounts, and builds one record per line with
 * lineHead's values followed by the two course halves before handing them to SetRows. The appended
 * values are positional and must follow LineFields.
 */
#include "inquiry/CAP022.h"

#include "common/Utils.h"
#include "inquiry/TeeSheetPrint.h"
#include "platform/db/Query.h"
#include "platform/print/Report.h"

#include <QMap>

using report::ReportField;
using report::ReportLabel;

namespace
{

// The fields of one printed line.
const QStringList LineFields{
    QStringLiteral("USE_DATE"),    QStringLiteral("USE_DATE_NAME"), QStringLiteral("TOT_CNT"),
    QStringLiteral("RSV_CNT"),     QStringLiteral("PART_KEY"),      QStringLiteral("BU_CODE"),
    QStringLiteral("IC_TOT_CNT"),  QStringLiteral("IC_RSV_CNT"),    QStringLiteral("OUT_TOT_CNT"),
    QStringLiteral("OUT_RSV_CNT"), QStringLiteral("IC_TEE"),        QStringLiteral("IC_MEMBER"),
    QStringLiteral("IC_NAME"),     QStringLiteral("IC_RSV"),        QStringLiteral("IC_CHARGE"),
    QStringLiteral("IC_REMARK"),   QStringLiteral("OC_MEMBER"),     QStringLiteral("OC_NAME"),
    QStringLiteral("OC_RSV"),      QStringLiteral("OC_CHARGE"),     QStringLiteral("OC_REMARK"),
};

// A default slot has empty text and reserved set to false. value() returns that for a course
// absent from a line, so that half prints blank.
struct CAP022Slot {
    QString member, name, rsv, charge, remark;
    bool reserved = false;
};

} // namespace

TfrmCAP022::TfrmCAP022(const QString &empNo, db::Database &database, QObject *parent)
    : TeeSheetPrint(empNo, database, parent)
{
    setObjectName(QStringLiteral("frmCAP022"));
    qrlTitle->caption = QStringLiteral("골프 예약자 리스트");
    // The positions from 145 onward repeat the left pair of totals in the right half, where the OC
    // columns start.
    addBands(QStringLiteral("Rsv"), QStringLiteral("예약 :"), QStringLiteral("RSV_CNT"), 10,
             {{QStringLiteral("총 :"), 10},
              {QStringLiteral("IC_TOT_CNT"), 20},
              {QStringLiteral("예약 :"), 35},
              {QStringLiteral("IC_RSV_CNT"), 47},
              {QStringLiteral("총 :"), 145},
              {QStringLiteral("OUT_TOT_CNT"), 155},
              {QStringLiteral("예약 :"), 170},
              {QStringLiteral("OUT_RSV_CNT"), 182}});
    // Left half "IC" with the tee time, right half "OC" without it.
    struct Head {
        const char *caption;
        double left, width;
    };
    // The IC half spans 0 to 131 (91 + 40), and the OC half spans 135 to 274 (214 + 60). Only the
    // IC half has a 시간 column, at 10, so the two halves have different columns.
    const QList<Head> heads{{"I/C", 0, 10},        {"시간", 10, 12},     {"회원번호", 22, 20},  {"회원명", 42, 16},
                            {"예약번호", 58, 17},  {"요금구분", 75, 16}, {"비고", 91, 40},      {"O/C", 135, 10},
                            {"회원번호", 145, 20}, {"회원명", 165, 16},  {"예약번호", 181, 17}, {"요금구분", 198, 16},
                            {"비고", 214, 60}};
    // Labels are named qrlHead0 to qrlHead12 by index. fromUtf8 is needed because the captions are
    // Korean.
    for (int i = 0; i < heads.size(); ++i)
        qrbPart->add<ReportLabel>(QStringLiteral("qrlHead%1").arg(i), QRectF(heads[i].left, 1, heads[i].width, 5),
                                  QString::fromUtf8(heads[i].caption));

    struct Cell {
        const char *field;
        double left, width;
    };
    // Each cell starts at the same left position as its heading, minus the I/C and O/C caption
    // columns. Each is drawn one unit narrower and half a unit down, so IC_REMARK covers 91 to
    // 130.
    const QList<Cell> cells{{"IC_TEE", 10, 12},    {"IC_MEMBER", 22, 20},  {"IC_NAME", 42, 16},    {"IC_RSV", 58, 17},
                            {"IC_CHARGE", 75, 16}, {"IC_REMARK", 91, 40},  {"OC_MEMBER", 145, 20}, {"OC_NAME", 165, 16},
                            {"OC_RSV", 181, 17},   {"OC_CHARGE", 198, 16}, {"OC_REMARK", 214, 60}};
    // Fields are named qrdLine0 to qrdLine10. Latin-1 is enough because the field names are ASCII.
    for (int i = 0; i < cells.size(); ++i)
        qrbDetail->add<ReportField>(QStringLiteral("qrdLine%1").arg(i),
                                    QRectF(cells[i].left, 0.5, cells[i].width - 1, 5),
                                    QString::fromLatin1(cells[i].field));
}

void TfrmCAP022::OpenPeriod(const QString &dateFrom, const QString &dateTo)
{
    // The LEFT JOIN keeps every tee slot in the range, and a slot with no reservation in one of
    // the five listed statuses returns a null RSV_NO. The name falls back to GUEST_NAME when there
    // is no member row, and the charge name comes from the code table entries under head B0003. If
    // more than one qualifying reservation matches a slot, each one comes back as a row, and the
    // later row replaces the earlier one at 745.
    db::Query q(
        m_database,
        QStringLiteral("SELECT t.USE_DATE, t.BU_CODE, t.COURSE_CODE, t.TEE_TIME, r.RSV_NO, r.MEMBER_NO,\n"
                       "       COALESCE(b.MEMBER_NAME, r.GUEST_NAME) AS SHOWN_NAME, g.DETAIL_NAME AS CHARGE_NAME,\n"
                       "       REPLACE(r.REMARKS, :crlf, ' ') AS REMARKS\n"
                       "FROM CX032MS t\n"
                       "LEFT JOIN CA020MS r ON r.COME_DATE = t.USE_DATE AND r.COURSE_CODE = t.COURSE_CODE\n"
                       "     AND r.COME_TIME = t.TEE_TIME AND r.STATUS_CODE IN ('RR', 'RU', 'PI', 'PO', 'WI')\n"
                       "LEFT JOIN BB010MS b ON b.MEMBER_NO = r.MEMBER_NO\n"
                       "LEFT JOIN ZX010MS g ON g.HEAD = 'B0003' AND g.DETAIL = r.CHARGE_GUBUN\n"
                       "WHERE t.USE_DATE >= :date_from AND t.USE_DATE <= :date_to\n"
                       "ORDER BY t.USE_DATE, t.BU_CODE, t.TEE_TIME, t.COURSE_CODE"));
    // Binding CR LF as a parameter lets REPLACE flatten multi-line remarks onto one printed line.
    q.setParam(QStringLiteral("crlf"), QStringLiteral("\r\n"));
    q.setParam(QStringLiteral("date_from"), dateFrom);
    q.setParam(QStringLiteral("date_to"), dateTo);

    // One line per date, part and tee time: equal "IC" and "OC" times share it.
    using LineKey = std::tuple<QString, QString, QString>;
    // The tuple keys sort by date, then part, then tee time as strings. Lines therefore come out
    // in that order whatever the order of the query's rows.
    QMap<LineKey, QMap<QString, CAP022Slot>> lines;
    inquiry::TeeCounts counts;
    for (q.open(); !q.eof(); q.next()) {
        const QString date = q.asString(QStringLiteral("USE_DATE")), part = q.asString(QStringLiteral("BU_CODE"));
        const QString course = q.asString(QStringLiteral("COURSE_CODE"));
        CAP022Slot slot;
        // A slot counts as reserved only if it has a non-empty RSV_NO. Unreserved slots keep empty
        // text but are still stored and counted.
        slot.reserved = !q.asString(QStringLiteral("RSV_NO")).isEmpty();
        if (slot.reserved) {
            slot.member = q.asString(QStringLiteral("MEMBER_NO"));
            // The name is cut to 6 characters and the remark to 15. The reservation number loses
            // its first two characters, so "AB12345" prints as "12345".
            slot.name = q.asString(QStringLiteral("SHOWN_NAME")).left(6);
            slot.rsv = q.asString(QStringLiteral("RSV_NO")).mid(2);
            slot.charge = q.asString(QStringLiteral("CHARGE_NAME"));
            slot.remark = q.asString(QStringLiteral("REMARKS")).left(15);
        }
        lines[{date, part, q.asString(QStringLiteral("TEE_TIME"))}][course] = slot;
        // Every slot is counted, reserved or not, so the totals include free tee times.
        counts.add(date, part, course, slot.reserved);
    }
    // All rows have been consumed by this point, so the query can be closed before the report data
    // is built.
    q.close();

    report::ReportData data(LineFields, {});
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        const auto &[date, part, tee] = it.key();
        // Missing courses yield default slots, so a line holding only OC prints an empty IC half.
        const CAP022Slot ic = it.value().value(inquiry::IC), oc = it.value().value(inquiry::OC);
        // The tee time appears only when the IC slot exists, and it is split after two characters,
        // so "0730" prints as "07:30". The eleven values after lineHead match LineFields from
        // IC_TEE on.
        data.append(counts.lineHead(date, part)
                    << (it.value().contains(inquiry::IC) ? tee.left(2) + u':' + tee.mid(2) : QString()) << ic.member
                    << ic.name << ic.rsv << ic.charge << ic.remark << oc.member << oc.name << oc.rsv << oc.charge
                    << oc.remark);
    }
    // SetRows receives the lines in key order, with one record per date, part and tee time.
    SetRows(data);
}
