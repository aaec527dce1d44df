#include "notices/NoticeSettings.h"
#include "framework/kit/Actions.h"
#include "server/Schema.h"
#include "tests/support/Prompter.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// The site's texts in the common codes: none on a new database, the demo's
// with its set.
class NoticeSettingsTest : public DbTest
{
protected:
    // The error a notice needing `keys` is refused with; empty when it may go.
    QString refusal(const QStringList &keys)
    {
        prompter.clear();
        const notices::NoticeSettings s = notices::ReadNoticeSettings(db());
        framework::runAction([&] { notices::RequireSiteTexts(s, keys); });
        return prompter.texts(u"error"_s).join(u'|');
    }

    ScriptedPrompter prompter;
};

// A new database has no site texts: a notice needing one is refused naming
// it, and the bulk notices' own values keep their defaults.
TEST_P(NoticeSettingsTest, WithoutTheSiteTextsANoticeIsRefusedNamingTheFirstMissing)
{
    const notices::NoticeSettings s = notices::ReadNoticeSettings(db());
    EXPECT_EQ(s.bankName, QString());
    EXPECT_EQ(s.lottery.optOutTel, QString()) << "no placeholder number stands in";
    EXPECT_EQ(s.lottery.dueTime, u"17:00"_s);
    EXPECT_EQ(s.lottery.bulkRsvNo, u"9900000000"_s);
    EXPECT_EQ(s.lottery.extraDays, (QList<int>{1, 2, 3}));
    EXPECT_EQ(refusal({u"BANK_NAME"_s, u"RSV_TEL"_s}),
              u"안내문 설정 '가상계좌 은행'(공통코드 Z0090 BANK_NAME)이(가) 비어 있어 보낼 수 없습니다. 설정한 뒤 다시 "
              u"하십시오."_s);
}

// The demo's texts are read from the one place; blanking one refuses the
// notices that carry it, by name, and no other.
TEST_P(NoticeSettingsTest, TheSiteTextsAreReadFromTheCommonCodesAndABlankOneIsRefused)
{
    server::seed(db(), {u"notices"_s});
    exec("UPDATE ZX010MS SET ITEM1 = ' ' WHERE HEAD = 'Z0090' AND DETAIL = 'OPT_OUT_TEL'");
    exec({"INSERT INTO ZX010MS (HEAD, DETAIL, ITEM1) VALUES ('Z0090', 'SEASON_TITLE', '  2027년 하계기간 ')",
          "INSERT INTO ZX010MS (HEAD, DETAIL, ITEM1) VALUES ('Z0090', 'DEPOSIT_DUE_TIME', '')",
          "INSERT INTO ZX010MS (HEAD, DETAIL, ITEM1) VALUES ('Z0090', 'EXTRA_DAYS', '2, 4,,7')"});
    const notices::NoticeSettings s = notices::ReadNoticeSettings(db());
    EXPECT_EQ(s.bankName, u"한빛은행"_s);
    EXPECT_EQ(s.rsvTel, u"033-610-2000"_s);
    EXPECT_EQ(s.lottery.homepage, u"www.nuvekorvel.co.kr"_s);
    EXPECT_EQ(s.lottery.optOutTel2, u"080-610-2001"_s);
    EXPECT_EQ(s.lottery.seasonTitle, u"2027년 하계기간"_s);
    EXPECT_EQ(s.lottery.dueTime, QString()) << "the notice then shows the deadline's day alone";
    EXPECT_EQ(s.lottery.extraDays, (QList<int>{2, 4, 7}));

    EXPECT_EQ(refusal({u"RSV_TEL"_s, u"HOMEPAGE"_s, u"OPT_OUT_TEL2"_s}), QString());
    EXPECT_EQ(
        refusal({u"RSV_TEL"_s, u"HOMEPAGE"_s, u"OPT_OUT_TEL"_s}),
        u"안내문 설정 '수신거부 전화번호'(공통코드 Z0090 OPT_OUT_TEL)이(가) 비어 있어 보낼 수 없습니다. 설정한 뒤 "
        u"다시 하십시오."_s);
    EXPECT_EQ(refusal(notices::HotelNoticeSiteTexts() + notices::GolfNoticeSiteTexts()), QString())
        << "the demo fills every text the reservation notices carry";
}

NUVE_DB_TEST(NoticeSettingsTest);

} // namespace
