/*
 * Implements the golf waiting-list entry screen on top of WaitEntryScreen. The constructor hands
 * the base its procedure, sequence field and search settings, and the overrides then supply the
 * panel fields, the list SQL, the code lists and the transfer of values between the entry panel
 * and the current grid row. Charge and discount codes are typed as two-character codes whose names
 * are looked up into labels, and a blank label is what makes checkOwnFields reject a code. The
 * copy action duplicates the visible cells of the current row into a freshly added row.
 */
#include "waitlist/CCI020.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Queries.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/lookups/CodeLists.h"
#include "framework/lookups/Lookups.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "waitlist/WaitKit.h"

#include <QAction>
#include <QPushButton>
#include <QToolButton>

using framework::make;

namespace
{

// Twenty list columns. The last three (wait date, sequence and guest type) pass false as their
// final argument, unlike the first seventeen, which are the same fields, in the same order, that
// CopiedFields lists.
const QList<widgets::GridColumn> CCI020Columns{
    waitlist::listColumn(QStringLiteral("상태"), QStringLiteral("STATUS_CODE_NAME"), 50),
    waitlist::listColumn(QStringLiteral("내장일자"), QStringLiteral("COME_DATE"), 75, QStringLiteral("####-##-##")),
    waitlist::listColumn(QStringLiteral("시간"), QStringLiteral("COME_TIME"), 45, QStringLiteral("##:##")),
    waitlist::listColumn(QStringLiteral("코스"), QStringLiteral("COURSE_CODE"), 35),
    waitlist::listColumn(QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 75),
    waitlist::listColumn(QStringLiteral("회원명"), QStringLiteral("MEMBER_NAME"), 60),
    waitlist::listColumn(QStringLiteral("요금구분"), QStringLiteral("CHARGE_GUBUN"), 55),
    waitlist::listColumn(QStringLiteral("할인구분"), QStringLiteral("RATE_GUBUN"), 55),
    waitlist::listColumn(QStringLiteral("인원"), QStringLiteral("PERSON_CNT"), 35),
    waitlist::listColumn(QStringLiteral("내장객"), QStringLiteral("GUEST_NAME"), 60),
    waitlist::listColumn(QStringLiteral("주민번호"), QStringLiteral("GUEST_ID_NO"), 90),
    waitlist::listColumn(QStringLiteral("전화번호"), QStringLiteral("GUEST_TEL_NO"), 90),
    waitlist::listColumn(QStringLiteral("휴대폰"), QStringLiteral("MOBILE_NO"), 90),
    waitlist::listColumn(QStringLiteral("신청자"), QStringLiteral("ACCEPT_NAME"), 60),
    waitlist::listColumn(QStringLiteral("전화번호"), QStringLiteral("ACCEPT_TEL_NO"), 90),
    waitlist::listColumn(QStringLiteral("예약방법"), QStringLiteral("RSV_WAY"), 55),
    waitlist::listColumn(QStringLiteral("참고사항"), QStringLiteral("REMARKS"), 200),
    waitlist::listColumn(QStringLiteral("대기접수일자"), QStringLiteral("WAIT_DATE"), 75, QString(), false),
    waitlist::listColumn(QStringLiteral("순번"), QStringLiteral("WAIT_SEQ"), 40, QString(), false),
    waitlist::listColumn(QString(), QStringLiteral("GUEST_TYPE"), 40, QString(), false),
};

// The cells 0 to 16 that a copy carries.
const QStringList CopiedFields{
    QStringLiteral("STATUS_CODE_NAME"), QStringLiteral("COME_DATE"),   QStringLiteral("COME_TIME"),
    QStringLiteral("COURSE_CODE"),      QStringLiteral("MEMBER_NO"),   QStringLiteral("MEMBER_NAME"),
    QStringLiteral("CHARGE_GUBUN"),     QStringLiteral("RATE_GUBUN"),  QStringLiteral("PERSON_CNT"),
    QStringLiteral("GUEST_NAME"),       QStringLiteral("GUEST_ID_NO"), QStringLiteral("GUEST_TEL_NO"),
    QStringLiteral("MOBILE_NO"),        QStringLiteral("ACCEPT_NAME"), QStringLiteral("ACCEPT_TEL_NO"),
    QStringLiteral("RSV_WAY"),          QStringLiteral("REMARKS")};

} // namespace

// The base receives its settings through designated initializers, and the body then wires up the
// controls that only this screen has.
TfrmCCI020::TfrmCCI020(QWidget *parent)
    : WaitEntryScreen(parent, {.objectName = QStringLiteral("frmCCI020"),
                               .title = QStringLiteral("골프 대기자 등록"),
                               .procedure = QStringLiteral("PR_CCI020_01"),
                               .seqField = QStringLiteral("WAIT_SEQ"),
                               .seqOutParam = QStringLiteral("AWAIT_SEQ_OUT"),
                               .search = waitlist::GolfSearch,
                               .reloadAfterSave = false})
{
    wmeFrom->setObjectName(QStringLiteral("wmeBgnDate"));
    wmeTo->setObjectName(QStringLiteral("wmeEndDate"));
    rgrGrid->setColumns(CCI020Columns);
    buildPanel();
    // Registers both code edits with changeOnTyping. edtChange below clears their labels and looks
    // the code up once two characters are in.
    changeOnTyping(wedChargeGubun);
    changeOnTyping(wedRateGubun);
    // The button and the F6 hot key both run bbtCopyClick, and the button is handed to addHotKey
    // along with the key.
    bbtCopy = addButton(QStringLiteral("bbtCopy"), QStringLiteral("복사(F6)"), [this] { bbtCopyClick(); });
    addHotKey(
        QStringLiteral("복사"), QKeySequence(Qt::Key_F6), [this] { bbtCopyClick(); }, bbtCopy);
    // sbtChargeGubun and sbtRateGubun are created only in buildOwnFields, so these connect calls
    // need them to exist already. Each click runs through framework::runAction.
    connect(sbtChargeGubun, &QToolButton::clicked, this,
            [this] { framework::runAction([this] { sbtChargeGubunClick(); }); });
    connect(sbtRateGubun, &QToolButton::clicked, this,
            [this] { framework::runAction([this] { sbtRateGubunClick(); }); });
}

void TfrmCCI020::buildOwnFields(QGridLayout *grid)
{
    wmeComeDate = make<widgets::MaskEdit>(panEntry, "wmeComeDate");
    // The time edit is built with a 99:99 mask, which matches the ##:## display mask the grid uses
    // for COME_TIME.
    wmeComeTime = new widgets::MaskEdit(QStringLiteral("99:99"), panEntry);
    wmeComeTime->setObjectName(QStringLiteral("wmeComeTime"));
    wedCourseCode = make<widgets::Edit>(panEntry, "wedCourseCode");
    // Course codes are at most two characters. checkOwnFields compares them, upper-cased, against
    // CourseCodes.
    wedCourseCode->setMaxLength(2);
    wedPersonCnt = make<widgets::DigitEdit>(panEntry, "wedPersonCnt");
    // Up to three characters. checkOwnFields refuses the value unless IsAllDigits holds.
    wedPersonCnt->setMaxLength(3);
    // Builds one code edit, its name label and its '...' button, and returns each through the
    // reference parameters so the member pointers are set. The edit's two-character limit is the
    // length edtChange waits for before it looks the code up.
    const auto code = [this](const char *edit, const char *label, const char *button, widgets::Edit *&e,
                             widgets::Label *&l, QToolButton *&b) {
        e = make<widgets::Edit>(panEntry, edit);
        e->setMaxLength(2);
        l = make<widgets::Label>(panEntry, label);
        l->setMinimumWidth(80);
        b = make<QToolButton>(panEntry, button);
        b->setText(QStringLiteral("..."));
    };
    code("wedChargeGubun", "wlbChargeGubun", "sbtChargeGubun", wedChargeGubun, wlbChargeGubun, sbtChargeGubun);
    code("wedRateGubun", "wlbRateGubun", "sbtRateGubun", wedRateGubun, wlbRateGubun, sbtRateGubun);
    // Starred captions mark the fields checkOwnFields insists on. Course is unstarred, and an
    // empty course passes the check. Each picker button and name label is placed right after its
    // code edit.
    framework::FormBuilder(grid)
        .field(QStringLiteral("* 내장일자"), wmeComeDate)
        .field(QStringLiteral("시간"), wmeComeTime)
        .field(QStringLiteral("코스"), wedCourseCode)
        .field(QStringLiteral("* 인원"), wedPersonCnt)
        .field(QStringLiteral("* 요금구분"), wedChargeGubun)
        .add(sbtChargeGubun)
        .add(wlbChargeGubun)
        .field(QStringLiteral("* 할인구분"), wedRateGubun)
        .add(sbtRateGubun)
        .add(wlbRateGubun);
}

// Builds the list query for statuses RW, RU and RC. filters is pasted between the base WHERE and
// the ORDER BY, so it must be empty or begin with its own AND. :AFROM and :ATO are left for the
// caller to bind.
QString TfrmCCI020::searchStatement(const QString &filters) const
{
    const QString sql = QStringLiteral(
        "SELECT Z1.DETAIL_NAME AS STATUS_CODE_NAME, C1.COME_DATE, C1.COME_TIME, C1.COURSE_CODE, C1.MEMBER_NO,\n"
        "       B1.MEMBER_NAME, C1.CHARGE_GUBUN, C1.RATE_GUBUN, C1.PERSON_CNT, C1.GUEST_NAME,\n"
        "       FN_ZA010MS_04(C1.GUEST_ID_NO) AS GUEST_ID_NO, FN_ZA010MS_04(C1.GUEST_TEL_NO) AS GUEST_TEL_NO,\n"
        "       FN_ZA010MS_04(C1.MOBILE_NO) AS MOBILE_NO, C1.ACCEPT_NAME,\n"
        "       FN_ZA010MS_04(C1.ACCEPT_TEL_NO) AS ACCEPT_TEL_NO, C1.RSV_WAY, C1.REMARKS,\n"
        "       C1.WAIT_DATE, C1.WAIT_SEQ, C1.GUEST_TYPE\n"
        "  FROM CC020MS C1\n"
        "  LEFT JOIN BB010MS B1 ON B1.MEMBER_NO = C1.MEMBER_NO\n"
        "  LEFT JOIN ZX010MS Z1 ON Z1.HEAD = 'C0103' AND Z1.DETAIL = C1.STATUS_CODE\n"
        " WHERE C1.COME_DATE BETWEEN :AFROM AND :ATO\n"
        "   AND C1.STATUS_CODE IN ('RW', 'RU', 'RC')\n");
    // Rows come back by play date, then member number.
    return sql + filters + QStringLiteral(" ORDER BY C1.COME_DATE, C1.MEMBER_NO");
}

void TfrmCCI020::fillValueLists()
{
    // Only in-use codes are read. checkOwnFields uses this list to check a typed course.
    CourseCodes = framework::readCodes({.head = QStringLiteral("C0101"), .inUse = 1}).codes;
    const framework::CodeList channels = framework::readCodes({.head = QStringLiteral("C0017"), .inUse = 1});
    // The same C0017 channel list turns RSV_WAY codes into names in the grid and fills the
    // wcbRsvWay combo.
    framework::showNames(rgrGrid, QStringLiteral("RSV_WAY"), channels);
    framework::setList(wcbRsvWay, channels);
}

// Fills the panel from a grid row. Both labels are cleared first because lookupChargeKind(false)
// skips the lookup whenever its label already holds a name.
void TfrmCCI020::showOwnFields(int row)
{
    wmeComeDate->setText(cell(row, QStringLiteral("COME_DATE")));
    wmeComeTime->setText(cell(row, QStringLiteral("COME_TIME")));
    wedCourseCode->setText(cell(row, QStringLiteral("COURSE_CODE")));
    wedPersonCnt->setText(cell(row, QStringLiteral("PERSON_CNT")));
    wedChargeGubun->setText(cell(row, QStringLiteral("CHARGE_GUBUN")));
    wedRateGubun->setText(cell(row, QStringLiteral("RATE_GUBUN")));
    wlbChargeGubun->clear();
    wlbRateGubun->clear();
    lookupChargeKind(false);
    // When lookupChargeKind finds a charge name, it resets the rate edit to the member's rate or
    // 00. The row's own RATE_GUBUN is therefore put back before its name is looked up.
    wedRateGubun->setText(cell(row, QStringLiteral("RATE_GUBUN")));
    lookupRateKind();
}

// Writes the panel back to the row: date and time without mask characters, the course upper-cased,
// and the count and codes trimmed. The looked-up names are not stored.
void TfrmCCI020::writeOwnFields(int row)
{
    setCell(row, QStringLiteral("COME_DATE"), wmeComeDate->unmaskedText());
    setCell(row, QStringLiteral("COME_TIME"), wmeComeTime->unmaskedText());
    setCell(row, QStringLiteral("COURSE_CODE"), wedCourseCode->text().trimmed().toUpper());
    setCell(row, QStringLiteral("PERSON_CNT"), wedPersonCnt->text().trimmed());
    setCell(row, QStringLiteral("CHARGE_GUBUN"), wedChargeGubun->text().trimmed());
    setCell(row, QStringLiteral("RATE_GUBUN"), wedRateGubun->text().trimmed());
}

// A new entry starts with today's date, one person, charge code 99 and rate code 00. Each label is
// cleared and refilled by lookup, and a successful charge lookup sets the rate again, to 00 or to
// the member's rate.
void TfrmCCI020::setOwnDefaults()
{
    wmeComeDate->setText(GetToday());
    wmeComeTime->clear();
    wedCourseCode->clear();
    wedPersonCnt->setText(QStringLiteral("1"));
    wedChargeGubun->setText(QStringLiteral("99"));
    wlbChargeGubun->clear();
    lookupChargeKind(false);
    wedRateGubun->setText(QStringLiteral("00"));
    wlbRateGubun->clear();
    lookupRateKind();
}

// A date that is valid but earlier than GetToday() is rejected with its own message. The course is
// checked only when one is typed. The two code checks come after checkCommonFields and rely on the
// labels being blank when the last lookup found no name.
void TfrmCCI020::checkOwnFields()
{
    const QString comeDate = wmeComeDate->unmaskedText();
    if (!IsValidDate8(comeDate)) refuse(QStringLiteral("내장일자"), wmeComeDate);
    if (comeDate < GetToday()) fail(QStringLiteral("이전 일자는 입력할 수 없습니다."), wmeComeDate);
    if (!IsAllDigits(wedPersonCnt->text())) refuse(QStringLiteral("인원"), wedPersonCnt);
    const QString course = wedCourseCode->text().trimmed().toUpper();
    if (!course.isEmpty() && !CourseCodes.contains(course)) refuse(QStringLiteral("코스구분"), wedCourseCode);
    checkCommonFields();
    if (wlbChargeGubun->text().isEmpty()) refuse(QStringLiteral("요금구분"), wedChargeGubun);
    if (wlbRateGubun->text().isEmpty()) refuse(QStringLiteral("할인구분"), wedRateGubun);
}

// Applies the chosen member's charge and rate codes. The rate is set after the charge lookup
// because that lookup replaces it with 00 when the member has no number or the code comes back
// different.
void TfrmCCI020::takeMember()
{
    wedChargeGubun->setText(Member.ChargeGubun);
    wlbChargeGubun->clear();
    lookupChargeKind(false);
    wedRateGubun->setText(Member.RateGubun);
    wlbRateGubun->clear();
    lookupRateKind();
}

QWidget *TfrmCCI020::firstField() const
{
    return wmeComeDate;
}

// force skips the early return and is passed on to LookupGolfChargeKind. Without force, the lookup
// runs only for a non-empty code whose label is still blank. When a name comes back, the edit
// takes the returned code. The rate becomes the member's own rate only if this is the member's
// charge code and a member number is set; otherwise it becomes 00. Example: a member with charge
// 10 and rate 05 gets rate 05 for code 10 and rate 00 for code 20.
void TfrmCCI020::lookupChargeKind(bool force)
{
    if (!force && (wedChargeGubun->text().trimmed().isEmpty() || !wlbChargeGubun->text().isEmpty())) return;
    QString code, name;
    LookupGolfChargeKind(wedChargeGubun->text().trimmed(), code, name, force);
    // With no name, the edit and label stay as they are, so the blank label later fails
    // checkOwnFields.
    if (name.isEmpty()) return;
    wedChargeGubun->setText(code);
    wlbChargeGubun->setText(name);
    wedRateGubun->setText(code == Member.ChargeGubun && !Member.MemberNo.isEmpty() ? Member.RateGubun
                                                                                   : QStringLiteral("00"));
    wlbRateGubun->clear();
    lookupRateKind();
}

// Looks the rate name up under head B0021 with the same {Y} argument the picker uses. name starts
// empty, so an unresolved code leaves the label blank.
void TfrmCCI020::lookupRateKind()
{
    QString name;
    GetCodeName(QStringLiteral("B0021"), wedRateGubun->text().trimmed(), {QStringLiteral("Y")}, name);
    wlbRateGubun->setText(name);
}

// The '...' button forces the lookup even when the label is already filled or the code is empty.
void TfrmCCI020::sbtChargeGubunClick()
{
    lookupChargeKind(true);
}

// Opens the B0021 picker seeded with the current code. If the picker returns false, both the edit
// and the label stay unchanged.
void TfrmCCI020::sbtRateGubunClick()
{
    QString code = wedRateGubun->text().trimmed(), name;
    if (!SelectCode(QStringLiteral("B0021"), code, name, {QStringLiteral("Y")})) return;
    wedRateGubun->setText(code);
    wlbRateGubun->setText(name);
}

// The base handler runs first. Editing the member number resets the charge code to 99, except
// while showingRow() is true. A code edit clears its label and looks the code up once it holds two
// characters; with fewer, the label stays blank.
void TfrmCCI020::edtChange(QWidget *control)
{
    WaitEntryScreen::edtChange(control);
    if (control == wedMemberNo && !showingRow()) wedChargeGubun->setText(QStringLiteral("99"));
    if (control == wedChargeGubun) {
        wlbChargeGubun->clear();
        if (wedChargeGubun->text().size() == 2) lookupChargeKind(false);
    } else if (control == wedRateGubun) {
        wlbRateGubun->clear();
        if (wedRateGubun->text().size() == 2) lookupRateKind();
    }
}

// Leaving a code edit repeats the lookup, so a code shorter than two characters is still tried
// once. The course is upper-cased on exit.
void TfrmCCI020::edtExit(QWidget *control)
{
    WaitEntryScreen::edtExit(control);
    if (control == wedChargeGubun) lookupChargeKind(false);
    if (control == wedRateGubun) lookupRateKind();
    if (control == wedCourseCode) wedCourseCode->setText(wedCourseCode->text().toUpper());
}

// Copies the seventeen CopiedFields cells of the current row, or of row 0 when currentRow() is
// negative, into the row bbtAddClick adds, taken to be the last row. Wait date, sequence and guest
// type are left as bbtAddClick set them. Focus moves to the grid before the add, and
// rgrGridRowChange afterwards shows the copied values in the panel.
void TfrmCCI020::bbtCopyClick()
{
    // An empty grid has nothing to copy.
    if (rgrGrid->rowCount() == 0) return;
    const int from = std::max(0, rgrGrid->currentRow());
    QStringList cells;
    for (const QString &field : CopiedFields)
        cells << cell(from, field);
    rgrGrid->setFocus(Qt::OtherFocusReason);
    bbtAddClick();
    const int row = rgrGrid->rowCount() - 1;
    for (int i = 0; i < CopiedFields.size(); ++i)
        setCell(row, CopiedFields.at(i), cells.at(i));
    rgrGridRowChange();
}
