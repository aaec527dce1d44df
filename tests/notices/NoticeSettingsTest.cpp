#include "notices/NoticeSettings.h"
#include "common/Globals.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Main.ini beside the program, written for one test and taken away after.
class NoticeSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_exePath = shared::ExePath;
        shared::ExePath = m_dir.path() + u'/';
    }
    void TearDown() override { shared::ExePath = m_exePath; }
    void writeIni(const QByteArray &text)
    {
        QFile ini(shared::ExePath + u"Main.ini"_s);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(text);
    }

private:
    QTemporaryDir m_dir;
    QString m_exePath;
};

TEST_F(NoticeSettingsTest, WithoutTheFileTheLotteryNoticesKeepTheirDefaults)
{
    const notices::NoticeSettings::Lottery lot = notices::ReadNoticeSettings().lottery;
    EXPECT_EQ(lot.seasonTitle, QString());
    EXPECT_EQ(lot.dueTime, u"17:00"_s);
    EXPECT_EQ(lot.rsvTel, u"1588-0000"_s);
    EXPECT_EQ(lot.homepage, u"www.nuvekorvel.co.kr"_s);
    EXPECT_EQ(lot.optOutTel, u"080-000-0000"_s);
    EXPECT_EQ(lot.optOutTel2, u"080-000-0001"_s);
    EXPECT_EQ(lot.bulkRsvNo, u"9900000000"_s);
    EXPECT_EQ(lot.extraDays, (QList<int>{1, 2, 3}));
    EXPECT_EQ(lot.peakNote, u"극성수기 제외"_s);
}

TEST_F(NoticeSettingsTest, TheSiteValuesAreReadFromBothSections)
{
    writeIni("[NOTICE]\nBANK_NAME=Bank\nRSV_TEL=02-111-1111\n"
             "[LOTTERY]\nSEASON_TITLE=\"  Summer  \"\nDEPOSIT_DUE_TIME=16:00\nRSV_TEL=1577-1111\n"
             "HOMEPAGE=example.test\nOPT_OUT_TEL=080-1\nOPT_OUT_TEL2=080-2\nBULK_RSV_NO=9912345678\n"
             "EXTRA_DAYS=\"2, 4,,7\"\nPEAK_NOTE=none\n");
    const notices::NoticeSettings s = notices::ReadNoticeSettings();
    EXPECT_EQ(s.bankName, u"Bank"_s);
    EXPECT_EQ(s.rsvTel, u"02-111-1111"_s) << "the lottery's number is its own";
    EXPECT_EQ(s.lottery.seasonTitle, u"Summer"_s);
    EXPECT_EQ(s.lottery.dueTime, u"16:00"_s);
    EXPECT_EQ(s.lottery.rsvTel, u"1577-1111"_s);
    EXPECT_EQ(s.lottery.homepage, u"example.test"_s);
    EXPECT_EQ(s.lottery.optOutTel, u"080-1"_s);
    EXPECT_EQ(s.lottery.optOutTel2, u"080-2"_s);
    EXPECT_EQ(s.lottery.bulkRsvNo, u"9912345678"_s);
    EXPECT_EQ(s.lottery.extraDays, (QList<int>{2, 4, 7}));
    EXPECT_EQ(s.lottery.peakNote, u"none"_s);
}

TEST_F(NoticeSettingsTest, EmptyBulkValuesKeepTheDefaultsButAnEmptyDueTimeIsKept)
{
    writeIni("[LOTTERY]\nRSV_TEL=\nEXTRA_DAYS=\nBULK_RSV_NO=\nDEPOSIT_DUE_TIME=\n");
    const notices::NoticeSettings::Lottery lot = notices::ReadNoticeSettings().lottery;
    EXPECT_EQ(lot.rsvTel, u"1588-0000"_s);
    EXPECT_EQ(lot.extraDays, (QList<int>{1, 2, 3}));
    EXPECT_EQ(lot.bulkRsvNo, u"9900000000"_s);
    EXPECT_EQ(lot.dueTime, QString()) << "the notice then shows the deadline's day alone";
}

} // namespace
