/*
 * Tests the hotel (TfrmCCS010) and golf (TfrmCCS020) waiting-list inquiry screens against the test
 * database. Entries are added through their procedures or by direct updates, the screen is opened
 * and searched, and grid cells are checked as stored. Each print is written to a PDF whose text is
 * read back to check the title, the clerk id and that phone and id numbers appear masked. The
 * member-field test types three forms of one member and leaves the field to trigger the lookup.
 */
#include "tests/support/PdfText.h"
#include "tests/waitlist/WaitFixture.h"
#include "tests/waitlist/WaitScreens.h"
#include "waitlist/CCS010.h"
#include "waitlist/CCS020.h"

namespace
{

class WaitInquiryTest : public WaitListTest
{
protected:
    // openWaitScreen stops at a failed show but has already built the screen, so the caller still
    // gets it along with the recorded failure.
    template <class Screen> std::unique_ptr<Screen> openInquiry()
    {
        std::unique_ptr<Screen> s;
        openWaitScreen(s);
        return s;
    }
};

TEST_P(WaitInquiryTest, TheHotelListShowsCancelledEntriesAndPrintsPhonesMasked)
{
    addHotelEntry(QStringLiteral("갑손님"), 5);
    addHotelEntry(QStringLiteral("을손님"), 8);
    // Targets key 2 as the second entry added; the later check that 을손님 shows 취소 bears this out.
    exec("UPDATE CC010MS SET STATUS_CODE = 'C' WHERE KEY_SEQ = 2");
    auto s = openInquiry<TfrmCCS010>();
    s->bbtSearch->click();
    ASSERT_EQ(s->rgrGrid->rowCount(), 2);
    // Row order is not assumed; the cancelled row is found by guest name.
    int cancelled = -1;
    for (int r = 0; r < 2; ++r)
        if (s->rgrGrid->text(r, QStringLiteral("GUEST_NAME")) == QStringLiteral("을손님")) cancelled = r;
    ASSERT_GE(cancelled, 0);
    EXPECT_EQ(s->rgrGrid->text(cancelled, QStringLiteral("STATUS_CODE_NAME")), QStringLiteral("취소"));
    // The grid shows the phone whole; only the print masks it.
    EXPECT_EQ(s->rgrGrid->text(cancelled, QStringLiteral("GUEST_TEL_NO")), QStringLiteral("033-610-1234"));

    // printedText supplies a path, the click writes the PDF there, and the PDF's text comes back.
    const QString text = printedText([&](const QString &path) {
        s->PdfPath = path;
        s->bbtPrint->click();
    });
    EXPECT_TRUE(text.contains(QStringLiteral("호텔 대기자"))) << text.toStdString();
    // The masked phone keeps its first three characters followed by stars, and the remainder must
    // not appear.
    EXPECT_TRUE(text.contains(QStringLiteral("033********"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("610-1234"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Id : D0001"))) << text.toStdString();

    // Clearing both dates passes the checks and finds nothing.
    s->wmeFrom->clear();
    s->wmeTo->clear();
    // Cleared so only this search's errors are counted.
    prompter.clear();
    s->bbtSearch->click();
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty());
    EXPECT_EQ(s->rgrGrid->rowCount(), 0);
}

// The member field of the lists: a number typed short or whole, or a name,
// is looked up on leaving the field and narrows the list to the membership;
// a changed text forgets the member, and one no member answers is refused.
TEST_P(WaitInquiryTest, ATypedMemberIsFoundOnLeavingTheFieldAndNarrowsTheList)
{
    // A second member with its own main member number, so the list can be narrowed away from the
    // fixture's member.
    exec("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, USE_DATE_TO) VALUES ('0099990000', "
         "'타회원', '0099990000', '99991231')");
    addHotelEntry(QStringLiteral("갑손님"), 5);
    addHotelEntry(QStringLiteral("을손님"), 8);
    // Moves the second entry to the other member, so narrowing to 0012345600 leaves only 갑손님.
    exec("UPDATE CC010MS SET MEMBER_NO = '0099990000' WHERE KEY_SEQ = 2");
    // A short number, the whole number and the member's name must each resolve to the same member.
    for (const QString &typed : {QStringLiteral("123456"), QStringLiteral("0012345600"), QStringLiteral("나누리")}) {
        auto s = openInquiry<TfrmCCS010>();
        s->wedMember->setFocus();
        s->wedMember->setText(typed);
        // Moving focus away is what triggers the lookup.
        s->wedName->setFocus();
        EXPECT_EQ(s->wedMember->text(), QStringLiteral("0012345600")) << typed.toStdString();
        EXPECT_EQ(s->wlbMember->text(), QStringLiteral("나누리")) << typed.toStdString();
        prompter.clear();
        s->bbtSearch->click();
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{}) << typed.toStdString();
        ASSERT_EQ(s->rgrGrid->rowCount(), 1) << typed.toStdString();
        EXPECT_EQ(s->rgrGrid->text(0, QStringLiteral("GUEST_NAME")), QStringLiteral("갑손님"));
    }

    auto s = openInquiry<TfrmCCS010>();
    s->wedMember->setFocus();
    s->wedMember->setText(QStringLiteral("0099990000"));
    s->wedName->setFocus();
    ASSERT_EQ(s->wlbMember->text(), QStringLiteral("타회원"));
    // Editing the text after a lookup forgets the member: both the label and MainMemberNo are
    // emptied.
    s->wedMember->setText(QStringLiteral("009999"));
    EXPECT_TRUE(s->wlbMember->text().isEmpty());
    EXPECT_TRUE(s->MainMemberNo.isEmpty());
    // A text no member answers is refused at search with a single error.
    s->wedMember->setText(QStringLiteral("없는회원"));
    prompter.clear();
    s->bbtSearch->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("회원번호을(를) 정확히 입력하십시오.")});
    // An empty member field narrows nothing, so both entries return.
    s->wedMember->clear();
    prompter.clear();
    s->bbtSearch->click();
    EXPECT_EQ(s->rgrGrid->rowCount(), 2);
}

TEST_P(WaitInquiryTest, TheGolfPrintMasksTheIdNumber)
{
    // The golf entry is added through its own procedure; its return code is not checked here.
    db::StoredProc p(db(), QStringLiteral("PR_CCI020_01"));
    const std::pair<const char *, QString> params[] = {{"ACOME_DATE", date(3)},
                                                       {"ACOME_TIME", QStringLiteral("0730")},
                                                       {"AGUEST_NAME", QStringLiteral("박골프")},
                                                       {"AGUEST_ID_NO", QStringLiteral("8001011234560")},
                                                       {"AGUEST_TEL_NO", QStringLiteral("010-5555-6666")},
                                                       {"AMOBILE_NO", QStringLiteral("010-7777-8888")},
                                                       {"APERSON_CNT", QStringLiteral("4")},
                                                       {"AU_EMP_NO", QStringLiteral("D0001")},
                                                       {"AEDITSTATUS", QStringLiteral("2")}};
    for (const auto &[name, value] : params)
        p.setParam(QString::fromLatin1(name), value);
    p.execProc();
    auto s = openInquiry<TfrmCCS020>();
    s->bbtSearch->click();
    ASSERT_EQ(s->rgrGrid->rowCount(), 1);
    // The stored time 0730 is shown as 07:30.
    EXPECT_EQ(s->rgrGrid->text(0, QStringLiteral("COME_TIME_VIEW")), QStringLiteral("07:30"));
    // The grid keeps the whole id number; the print below must not.
    EXPECT_EQ(s->rgrGrid->text(0, QStringLiteral("GUEST_ID_NO")), QStringLiteral("8001011234560"));
    const QString text = printedText([&](const QString &path) {
        s->PdfPath = path;
        s->bbtPrint->click();
    });
    EXPECT_TRUE(text.contains(QStringLiteral("골프 대기자"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("8001011234560"))) << text.toStdString();
    // The id number and the phone both print as their first three characters followed by stars.
    EXPECT_TRUE(text.contains(QStringLiteral("800********"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("010********"))) << text.toStdString();
}

// Registers the parameterised suite for the database runs.
NUVE_DB_TEST(WaitInquiryTest);

} // namespace
