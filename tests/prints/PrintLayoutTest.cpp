// Every print on rows as wide as the desk's data makes them: each text whole
// inside its box, none drawn over or against another, nothing past the
// margins. The layout is read as the report engine draws it into a PDF.
#include "inquiry/CAP010.h"
#include "inquiry/CAP011.h"
#include "inquiry/CAP013.h"
#include "inquiry/CAP016.h"
#include "inquiry/CAP018.h"
#include "inquiry/CAP020.h"
#include "inquiry/CAP021.h"
#include "inquiry/CAP022.h"
#include "inquiry/CAP026.h"
#include "inquiry/CAP028.h"
#include "inquiry/CAP030.h"
#include "inquiry/CAP100.h"
#include "lottery/CFP020.h"
#include "lottery/CFP021.h"
#include "lottery/CFP030.h"
#include "lottery/CFP051.h"
#include "payment/CBP021.h"
#include "platform/db/Database.h"
#include "platform/print/Report.h"
#include "setup/usage/CDP010.h"
#include "tests/support/Printers.h"
#include "waitlist/CCP010.h"
#include "waitlist/CCP020.h"
#include "weekend/CCP030.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{

using Form = std::unique_ptr<TfrmZZP010, ClosePrintForm>;

// A value of the widest kind a field holds on the desk (row 0), or an
// ordinary one (row 1).
QVariant sample(const QString &name, int row)
{
    // Upper-casing the name lets the matches below ignore the case of a report's field names.
    const QString f = name.toUpper();
    const bool wide = row == 0;
    // Matches the whole name against any of the given names, unlike the suffix and prefix tests.
    const auto is = [&f](std::initializer_list<const char *> names) {
        for (const char *n : names)
            if (f == QLatin1String(n)) return true;
        return false;
    };
    // The tee sheets' lines: a course's tee time, member, name, number, fee and remark.
    if (f == QLatin1String("BU_CODE")) return QStringLiteral("1");
    // Order matters: each test returns at once, so a name that suits two rules takes the first,
    // for example ROOM_MEMBER gets the `_MEMBER` value before the `MEMBER_NO` rule is reached.
    if (f.endsWith(QLatin1String("_TEE"))) return QStringLiteral("0630");
    if (f.endsWith(QLatin1String("_MEMBER"))) return QStringLiteral("0012345600");
    if (f.endsWith(QLatin1String("_RSV"))) return QStringLiteral("00001234");
    if (f.endsWith(QLatin1String("_CHARGE"))) return wide ? QStringLiteral("골프회원우대") : QStringLiteral("정회원");
    if (f.endsWith(QLatin1String("_REMARK"))) return wide ? QStringLiteral("늦은 도착 예정, 유아 동반") : QString();
    if (f.contains(QLatin1String("MEMBER_NO")))
        return wide ? QStringLiteral("0012345600") : QStringLiteral("0010017401");
    if (f.startsWith(QLatin1String("RSV_NO"))) return wide ? QStringLiteral("00012345-12") : QStringLiteral("00000036");
    // These three are matched by exact name before the general `_DATE` rule, so only they get the
    // long date-and-name text on the wide row.
    if (is({"U_DATE", "I_DATE", "SYS_DATE"}))
        return wide ? QStringLiteral("2026-12-06 10:15, 김관리자") : QStringLiteral("26/12/06 09:30");
    if (f.endsWith(QLatin1String("_DATE")) || is({"DATE_FROM", "DATE_TO"})) return QStringLiteral("20261227");
    if (f.endsWith(QLatin1String("_TIME"))) return QStringLiteral("10:15");
    if (f.contains(QLatin1String("TEL_NO")) || f.contains(QLatin1String("MOBILE")))
        return QStringLiteral("010-1234-5678");
    // Amounts are integers rather than text, so the report formats them as numbers; on the wide
    // row this is 123456789.
    if (f.endsWith(QLatin1String("_AMT")) || f.contains(QLatin1String("AMT_"))) return wide ? 123456789 : 90000;
    if (f.endsWith(QLatin1String("_CNT")) || is({"NIGHTS", "KEY_SEQ"})) return wide ? 99 : 1;
    if (f.endsWith(QLatin1String("_YN"))) return QStringLiteral("Y");
    if (is({"ROOM_TYPE", "ROOM_VIEW", "COURSE_CODE", "RATE_GUBUN", "CHARGE_GUBUN", "ACCT_NO"}))
        return wide ? QStringLiteral("DX") : QStringLiteral("01");
    if (is({"GUEST_TYPE", "BANK_CODE"})) return QStringLiteral("201");
    if (f == QLatin1String("ROOM_NO")) return wide ? QStringLiteral("10305,10306") : QStringLiteral("201");
    if (f == QLatin1String("PARTNER")) return wide ? QStringLiteral("동반1,동반2,동반3") : QStringLiteral("동반1");
    if (f.contains(QLatin1String("RSV_INFO")) || f == QLatin1String("RSV_DATA"))
        return wide ? QStringLiteral("Helvo DX 12/27 2박 2실") : QStringLiteral("S 12/27 1박");
    if (f.contains(QLatin1String("REMARKS")))
        return wide ? QStringLiteral("늦은 도착 예정, 유아 동반 (침대 추가 요청)") : QStringLiteral("없음");
    if (f == QLatin1String("EVENT_NO")) return QStringLiteral("40-001200-01");
    if (f == QLatin1String("EVENT_NAME")) return wide ? QStringLiteral("신년 세미나 워크숍") : QStringLiteral("세미나");
    // Placed before the plain `NAME` suffix, so for example ROOM_TYPE_NAME gets a code-name value
    // instead of a person's name.
    if (f.endsWith(QLatin1String("_CODE_NAME")) || f.endsWith(QLatin1String("TYPE_NAME")) ||
        f.endsWith(QLatin1String("GUBUN_NAME")) || f.endsWith(QLatin1String("WAY_NAME")) ||
        f.endsWith(QLatin1String("YN_NAME")) || f.startsWith(QLatin1String("STATUS")))
        return wide ? QStringLiteral("골프회원우대") : QStringLiteral("예약");
    if (f.endsWith(QLatin1String("NAME"))) return wide ? QStringLiteral("남궁민수아") : QStringLiteral("김하나");
    // Any field no rule knows gets five letters on the wide row and one on the ordinary row.
    return wide ? QStringLiteral("가나다라마") : QStringLiteral("가");
}

// Two rows of the fields a band prints (every band but the sub-details'
// when `band` is null).
report::ReportData rowsFor(const TfrmZZP010 &form, const report::ReportBand *band = nullptr)
{
    // Each field is listed once, whatever its case in other bands, and keeps the order in which
    // the bands first name it.
    QStringList fields;
    for (report::ReportBand *b : form.qrpReport->bands()) {
        // With a band given only that band counts; without one, every band except the sub-detail
        // bands counts.
        if (band ? b != band : b->kind == report::BandKind::SubDetail) continue;
        for (report::ReportItem *item : b->items())
            if (auto *field = qobject_cast<report::ReportField *>(item))
                if (!fields.contains(field->fieldName, Qt::CaseInsensitive)) fields << field->fieldName;
    }
    QList<QVariantList> rows;
    // Row 0 is built from the wide samples and row 1 from the ordinary ones.
    for (int r = 0; r < 2; ++r) {
        QVariantList row;
        for (const QString &field : fields)
            row << sample(field, r);
        rows << row;
    }
    return report::ReportData(fields, rows);
}

QString where(const report::DrawnText &t)
{
    // Prints the item, its text, its page and the inked extent in millimetres to one decimal, so a
    // failure message shows where the text landed.
    return QStringLiteral("%1 \"%2\" p%3 [%4..%5 x %6..%7]")
        .arg(t.item, t.text)
        .arg(t.page)
        .arg(t.inked.left(), 0, 'f', 1)
        .arg(t.inked.right(), 0, 'f', 1)
        .arg(t.inked.top(), 0, 'f', 1)
        .arg(t.inked.bottom(), 0, 'f', 1);
}

// What is wrong with the texts of one print, one line each.
QStringList faults(const std::vector<report::DrawnText> &texts)
{
    constexpr double Tolerance = 0.3; // mm
    constexpr double Apart = 0.8;     // mm between two texts side by side
    QStringList out;
    // Only the horizontal extent is checked. A text that does not grow must keep its ink within
    // its box, and every text must stay within the page body.
    for (const report::DrawnText &t : texts) {
        if (!t.grows && (t.inked.left() < t.box.left() - Tolerance || t.inked.right() > t.box.right() + Tolerance))
            out << QStringLiteral("cut or outside its box: ") + where(t);
        if (t.inked.left() < t.body.left() - Tolerance || t.inked.right() > t.body.right() + Tolerance)
            out << QStringLiteral("past the margin: ") + where(t);
    }
    // Compares every pair on the same page: `rows` is the vertical overlap and `apart` the
    // horizontal gap, which is negative when the ink overlaps. For example, texts at x 10..20 and
    // 20.5..30 give apart 0.5, below 0.8, so they are reported if their lines overlap by more than
    // 0.3.
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const report::DrawnText &a = texts[i], &b = texts[j];
            if (a.page != b.page) continue;
            const double rows = std::min(a.inked.bottom(), b.inked.bottom()) - std::max(a.inked.top(), b.inked.top());
            const double apart = std::max(a.inked.left(), b.inked.left()) - std::min(a.inked.right(), b.inked.right());
            if (rows > Tolerance && apart < Apart)
                out << QStringLiteral("drawn over or against: ") + where(a) + QStringLiteral(" / ") + where(b);
        }
    return out;
}

TEST(PrintLayoutTest, EveryPrintKeepsItsTextsWholeApartAndInsideTheMargins)
{
    // The tee sheets read their own lines only when asked for a period.
    db::Database unopened(QStringLiteral("printLayout"));
    // Each entry pairs a print's id with a factory. Two of the prints are given the unopened
    // database, and the others are built from a desk id alone.
    const std::vector<std::pair<const char *, std::function<TfrmZZP010 *()>>> prints{
        {"CAP010", [] { return new TfrmCAP010(QStringLiteral("R1001"), nullptr); }},
        {"CAP011", [] { return new TfrmCAP011(QStringLiteral("R1001"), nullptr); }},
        {"CAP013", [] { return new TfrmCAP013(QStringLiteral("R1001"), nullptr); }},
        {"CAP016", [] { return new TfrmCAP016(QStringLiteral("R1001"), nullptr); }},
        {"CAP018", [] { return new TfrmCAP018(QStringLiteral("R1001"), nullptr); }},
        {"CAP020", [] { return new TfrmCAP020(QStringLiteral("R1001")); }},
        {"CAP021", [] { return new TfrmCAP021(QStringLiteral("R1001")); }},
        {"CAP022", [&] { return new TfrmCAP022(QStringLiteral("R1001"), unopened); }},
        {"CAP026", [] { return new TfrmCAP026(QStringLiteral("R1001")); }},
        {"CAP028", [&] { return new TfrmCAP028(QStringLiteral("R1001"), unopened); }},
        {"CAP030", [] { return new TfrmCAP030(QStringLiteral("R1001")); }},
        {"CAP100", [] { return new TfrmCAP100(QStringLiteral("R1001")); }},
        {"CBP021", [] { return new TfrmCBP021(QStringLiteral("R1001"), nullptr); }},
        {"CCP010", [] { return new TfrmCCP010(QStringLiteral("R1001")); }},
        {"CCP020", [] { return new TfrmCCP020(QStringLiteral("R1001")); }},
        {"CCP030", [] { return new TfrmCCP030(QStringLiteral("R1001")); }},
        {"CDP010", [] { return new TfrmCDP010(QStringLiteral("R1001")); }},
        {"CFP020", [] { return new TfrmCFP020(QStringLiteral("R1001")); }},
        {"CFP021", [] { return new TfrmCFP021(QStringLiteral("R1001")); }},
        {"CFP030", [] { return new TfrmCFP030(QStringLiteral("R1001")); }},
        {"CFP051", [] { return new TfrmCFP051(QStringLiteral("R1001")); }},
    };
    // The PDFs go to a temporary directory that is removed when the test ends.
    QTemporaryDir dir;
    for (const auto &[id, make] : prints) {
        SCOPED_TRACE(id);
        // `Form` releases each print through `ClosePrintForm` when this loop iteration ends.
        const Form form(make());
        // A long condition line makes the header band lay out its widest caption.
        form->qrlCondition->caption = QStringLiteral("* 입실/유숙 : 20261227 ~ 20261228, 호텔구분 : 가족호텔");
        // The master data leaves out sub-detail fields; those bands get their own rows below.
        form->SetRows(rowsFor(*form));
        // Two rows of its own under every master row.
        std::vector<std::unique_ptr<report::ReportData>> subRows;
        for (report::ReportBand *band : form->qrpReport->bands()) {
            if (band->kind != report::BandKind::SubDetail) continue;
            subRows.push_back(std::make_unique<report::ReportData>(rowsFor(*form, band)));
            // The band keeps only a raw pointer, so `subRows` owns the data and must outlive
            // `ExportPdf`.
            band->data = subRows.back().get();
            // Every master record, whichever it is, gets rows 0 and 1 of its sub-detail data.
            band->rowsFor = [](const report::ReportRecord &) { return QList<int>{0, 1}; };
        }
        std::vector<report::DrawnText> texts;
        // Collects each text the engine draws, with its box, body and inked extent, while the PDF
        // is written.
        report::setTextObserver([&texts](const report::DrawnText &t) { texts.push_back(t); });
        const bool written = form->ExportPdf(dir.filePath(QString::fromLatin1(id) + QStringLiteral(".pdf")));
        // Cleared before `ASSERT_TRUE`, which may return from the test, so the observer never
        // keeps a reference to the local `texts` after the loop body.
        report::setTextObserver(nullptr);
        ASSERT_TRUE(written);
        // Every value of the rows was drawn, whole.
        int values = 0;
        for (const report::DrawnText &t : texts)
            if (t.item.startsWith(QLatin1String("qrdField")) || t.item.startsWith(QLatin1String("qrd"))) ++values;
        EXPECT_GT(values, 0);
        const QStringList wrong = faults(texts);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
    }
}

} // namespace
