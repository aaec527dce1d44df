/*
 * Builds a printed sheet of played rounds with one line per date, part and tee time. The IC slot
 * fills the left half of the line and the OC slot the right half; each half holds up to four
 * players, a reservation number and a charge kind. The constructor lays out both halves' head
 * labels and detail fields. OpenPeriod reads every slot of the period joined to its round records
 * and groups the rows into per-slot player lists. It feeds played and unplayed counts to
 * TeeCounts, then hands SetRows one row per tee time whose values follow lineFields' order.
 */
#include "inquiry/CAP028.h"

#include "common/Utils.h"
#include "inquiry/TeeSheetPrint.h"
#include "platform/db/Query.h"
#include "platform/print/Report.h"

#include <QMap>

#include <array>

using report::ReportField;
using report::ReportLabel;

namespace
{

// Sizes the slot struct, the field list and the row builder, so these three change together.
constexpr int Players = 4;

// Names the report's fields in the exact order OpenPeriod appends a row's values. That order is
// the line head with its counts, the two shown tee times, then for each course four member/name
// pairs followed by reservation and charge. Each course adds 2*4+2 = 10 fields, so there are 12 +
// 20 = 32 in all.
QStringList lineFields()
{
    QStringList fields{QStringLiteral("USE_DATE"),    QStringLiteral("USE_DATE_NAME"), QStringLiteral("TOT_CNT"),
                       QStringLiteral("USE_CNT"),     QStringLiteral("PART_KEY"),      QStringLiteral("BU_CODE"),
                       QStringLiteral("IC_TOT_CNT"),  QStringLiteral("IC_USE_CNT"),    QStringLiteral("OUT_TOT_CNT"),
                       QStringLiteral("OUT_USE_CNT"), QStringLiteral("IC_TEE"),        QStringLiteral("OC_TEE")};
    for (const QString &course : {inquiry::IC, inquiry::OC}) {
        for (int p = 1; p <= Players; ++p)
            fields << course + QStringLiteral("_MEMBER%1").arg(p) << course + QStringLiteral("_NAME%1").arg(p);
        fields << course + QStringLiteral("_RSV") << course + QStringLiteral("_CHARGE");
    }
    return fields;
}

// One tee slot: its players in COME_SEQ order, the fifth and later dropped.
struct CAP028Slot {
    // Filled from index 0 in the order rows arrive; entries past players stay empty and print
    // blank.
    std::array<QString, Players> member{}, name{};
    // Counts every played row, including any beyond the fourth, so a value above zero marks the
    // slot as played.
    int players = 0;
    // Taken from the slot's first played row only; later rows of the same slot leave them as they
    // are.
    QString rsv, charge;
};

} // namespace

TfrmCAP028::TfrmCAP028(const QString &empNo, db::Database &database, QObject *parent)
    : TeeSheetPrint(empNo, database, parent)
{
    setObjectName(QStringLiteral("frmCAP028"));
    qrlTitle->caption = QStringLiteral("Nuve컨트리클럽 라운딩 결과 리스트");
    // Each half: course mark, time (IC only), member, name, three companions, reservation, charge kind.
    constexpr double Half = 139;
    // The OC half's count labels use the IC half's offsets shifted right by Half.
    addBands(QStringLiteral("Use"), QStringLiteral("내장 :"), QStringLiteral("USE_CNT"), 9,
             {{QStringLiteral("총 : "), 9},
              {QStringLiteral("IC_TOT_CNT"), 20},
              {QStringLiteral("내장 :"), 35},
              {QStringLiteral("IC_USE_CNT"), 47},
              {QStringLiteral("총 :"), Half + 9},
              {QStringLiteral("OUT_TOT_CNT"), Half + 20},
              {QStringLiteral("내장 :"), Half + 35},
              {QStringLiteral("OUT_USE_CNT"), Half + 47}});
    const QStringList captions{QStringLiteral("시간"),     QStringLiteral("회원번호"), QStringLiteral("회원명"),
                               QStringLiteral("동반자1"),  QStringLiteral("동반자2"),  QStringLiteral("동반자3"),
                               QStringLiteral("예약번호"), QStringLiteral("요금구분")};
    // lefts and widths index the same columns as captions and fields; index 0 is the time column,
    // which only the IC half uses.
    const QList<double> lefts{9, 20, 38, 53, 67, 81, 95, 112}, widths{11, 18, 15, 14, 14, 14, 17, 20};
    // n is shared by labels and fields across both halves, so every created object gets a distinct
    // name. The IC half makes qrlHead0..8 and qrdLine9..16, and the OC half makes qrlHead17..24
    // and qrdLine25..31.
    int n = 0;
    for (int half = 0; half < 2; ++half) {
        const double base = half * Half;
        qrbPart->add<ReportLabel>(QStringLiteral("qrlHead%1").arg(n++), QRectF(base, 1, 9, 5),
                                  half == 0 ? QStringLiteral("I/C") : QStringLiteral("O/C"));
        for (int i = half; i < captions.size(); ++i) // the "OC" half has no time
            qrbPart->add<ReportLabel>(QStringLiteral("qrlHead%1").arg(n++), QRectF(base + lefts[i], 1, widths[i], 5),
                                      captions[i]);
        const QString course = half == 0 ? inquiry::IC : inquiry::OC;
        const QStringList fields{course + QStringLiteral("_TEE"),   course + QStringLiteral("_MEMBER1"),
                                 course + QStringLiteral("_NAME1"), course + QStringLiteral("_NAME2"),
                                 course + QStringLiteral("_NAME3"), course + QStringLiteral("_NAME4"),
                                 course + QStringLiteral("_RSV"),   course + QStringLiteral("_CHARGE")};
        // Starting at half skips OC_TEE on the right, matching the missing time caption. Each
        // field is one unit narrower than its caption, which leaves a gap before the next column.
        for (int i = half; i < fields.size(); ++i)
            qrbDetail->add<ReportField>(QStringLiteral("qrdLine%1").arg(n++),
                                        QRectF(base + lefts[i], 0.5, widths[i] - 1, 5), fields[i]);
    }
}

void TfrmCAP028::OpenPeriod(const QString &dateFrom, const QString &dateTo)
{
    // Every slot of the period with the round records played on it, players in COME_SEQ order.
    db::Query q(
        m_database,
        QStringLiteral("SELECT t.USE_DATE, t.BU_CODE, t.COURSE_CODE, t.TEE_TIME, h.LOCKER_NO, h.RSV_NO, h.MEMBER_NO,\n"
                       "       COALESCE(b.MEMBER_NAME, h.COME_NAME) AS SHOWN_NAME, g.DETAIL_NAME AS CHARGE_NAME\n"
                       "FROM CX032MS t\n"
                       "LEFT JOIN HA010MS h ON h.SALE_DATE = t.USE_DATE AND h.COME_COURSE = t.COURSE_CODE\n"
                       "     AND h.COME_TIME = t.TEE_TIME\n"
                       "LEFT JOIN BB010MS b ON b.MEMBER_NO = h.MEMBER_NO\n"
                       "LEFT JOIN ZX010MS g ON g.HEAD = 'B0003' AND g.DETAIL = h.CHARGE_GUBUN\n"
                       "WHERE t.USE_DATE >= :date_from AND t.USE_DATE <= :date_to AND t.TEE_TIME > ' '\n"
                       "ORDER BY t.USE_DATE, t.BU_CODE, t.TEE_TIME, t.COURSE_CODE, h.COME_SEQ, h.LOCKER_NO"));
    q.setParam(QStringLiteral("date_from"), dateFrom);
    q.setParam(QStringLiteral("date_to"), dateTo);

    using SlotKey = std::tuple<QString, QString, QString>; // date, part, tee time
    // The outer key orders lines by date, then part, then tee time through the tuple's comparison.
    // The inner map keeps at most one slot per course code for that tee time.
    QMap<SlotKey, QMap<QString, CAP028Slot>> lines;
    for (q.open(); !q.eof(); q.next()) {
        const SlotKey key{q.asString(QStringLiteral("USE_DATE")), q.asString(QStringLiteral("BU_CODE")),
                          q.asString(QStringLiteral("TEE_TIME"))};
        // operator[] creates the slot before the played check. A tee time with no round record
        // therefore still yields a line and an unplayed slot in the counts.
        CAP028Slot &slot = lines[key][q.asString(QStringLiteral("COURSE_CODE"))];
        if (q.isNull(QStringLiteral("LOCKER_NO"))) continue; // not played
        if (slot.players == 0) {
            // mid(2) drops the first two characters, so a reservation number AB123456 prints as
            // 123456.
            slot.rsv = q.asString(QStringLiteral("RSV_NO")).mid(2);
            slot.charge = q.asString(QStringLiteral("CHARGE_NAME"));
        }
        // Rows from the fifth onward only raise the count. For example, six rows leave players at
        // 6 with the first four shown.
        if (slot.players < Players) {
            slot.member[slot.players] = q.asString(QStringLiteral("MEMBER_NO"));
            slot.name[slot.players] = q.asString(QStringLiteral("SHOWN_NAME"));
        }
        ++slot.players;
    }
    q.close();

    inquiry::TeeCounts counts;
    // Every slot is added before the first lineHead call, so each row's head reads counts that
    // cover the whole period.
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        const auto &[date, part, tee] = it.key();
        for (auto s = it.value().cbegin(); s != it.value().cend(); ++s)
            counts.add(date, part, s.key(), s.value().players > 0);
    }

    report::ReportData data(lineFields(), {});
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        const auto &[date, part, tee] = it.key();
        // Expects a four-character HHMM tee time, so 0730 becomes 07:30.
        const QString shownTee = tee.left(2) + u':' + tee.mid(2);
        QVariantList row = counts.lineHead(date, part);
        // A course's time column is filled only when that course has a slot at this tee time.
        row << (it.value().contains(inquiry::IC) ? shownTee : QString())
            << (it.value().contains(inquiry::OC) ? shownTee : QString());
        for (const QString &course : {inquiry::IC, inquiry::OC}) {
            // value() gives a default slot for an absent course, so that course's member, name,
            // reservation and charge columns come out empty.
            const CAP028Slot slot = it.value().value(course);
            for (int p = 0; p < Players; ++p)
                row << slot.member[p] << slot.name[p];
            row << slot.rsv << slot.charge;
        }
        data.append(row);
    }
    SetRows(data);
}
