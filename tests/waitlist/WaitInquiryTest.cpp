#include "tests/support/PdfText.h"
#include "tests/waitlist/WaitFixture.h"
#include "waitlist/CCS010.h"
#include "waitlist/CCS020.h"

namespace
{

class WaitInquiryTest : public WaitListTest
{
protected:
    template <class Screen> std::unique_ptr<Screen> openInquiry()
    {
        auto s = std::make_unique<Screen>();
        s->resize(1400, 900);
        EXPECT_TRUE(showActive(s.get()));
        return s;
    }
};

TEST_P(WaitInquiryTest, TheHotelListShowsCancelledEntriesAndPrintsPhonesMasked)
{
    addHotelEntry(QStringLiteral("갑손님"), 5);
    addHotelEntry(QStringLiteral("을손님"), 8);
    exec("UPDATE CC010MS SET STATUS_CODE = 'C' WHERE KEY_SEQ = 2");
    auto s = openInquiry<TfrmCCS010>();
    s->bbtSearch->click();
    ASSERT_EQ(s->rgrGrid->rowCount(), 2);
    int cancelled = -1;
    for (int r = 0; r < 2; ++r)
        if (s->rgrGrid->text(r, QStringLiteral("GUEST_NAME")) == QStringLiteral("을손님")) cancelled = r;
    ASSERT_GE(cancelled, 0);
    EXPECT_EQ(s->rgrGrid->text(cancelled, QStringLiteral("STATUS_CODE_NAME")), QStringLiteral("취소"));
    EXPECT_EQ(s->rgrGrid->text(cancelled, QStringLiteral("GUEST_TEL_NO")), QStringLiteral("033-610-1234"));

    const QString text = printedText([&](const QString &path) {
        s->PdfPath = path;
        s->bbtPrint->click();
    });
    EXPECT_TRUE(text.contains(QStringLiteral("호텔 대기자"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("033********"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("610-1234"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Id : D0001"))) << text.toStdString();

    // Clearing both dates passes the checks and finds nothing.
    s->wmeFrom->clear();
    s->wmeTo->clear();
    prompter.clear();
    s->bbtSearch->click();
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty());
    EXPECT_EQ(s->rgrGrid->rowCount(), 0);
}

TEST_P(WaitInquiryTest, TheGolfPrintMasksTheIdNumber)
{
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
    EXPECT_EQ(s->rgrGrid->text(0, QStringLiteral("COME_TIME_VIEW")), QStringLiteral("07:30"));
    EXPECT_EQ(s->rgrGrid->text(0, QStringLiteral("GUEST_ID_NO")), QStringLiteral("8001011234560"));
    const QString text = printedText([&](const QString &path) {
        s->PdfPath = path;
        s->bbtPrint->click();
    });
    EXPECT_TRUE(text.contains(QStringLiteral("골프 대기자"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("8001011234560"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("800********"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("010********"))) << text.toStdString();
}

NUVE_DB_TEST(WaitInquiryTest);

} // namespace
