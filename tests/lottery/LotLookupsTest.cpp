/*
 * Tests the lottery lookup routines for rounds, applicants and lottery members. Each test replaces
 * the seeded views with plain tables where it needs freely shaped rows, calls a routine, and
 * scripts any popup it opens through the prompter's onModal hook. One matching row fills the
 * outputs directly, several open the popup, and force opens the popup at once. The texts helpers
 * flatten a returned struct into a list in output order, so a whole result compares as one value.
 */
#include "lottery/LotLookups.h"
#include "common/ZZD000.h"
#include "lottery/CFH001.h"
#include "lottery/CFH002.h"
#include "lottery/CFH003.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/TestDb.h"

#include <QDialog>
#include <QMap>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace
{

// A result's fields in their declared order, to compare as one list.
QStringList texts(const lottery::LotRound &r)
{
    // The order follows the round routine's outputs, 17 entries; the tests index it as 0 number, 1
    // name, 4 accept start and 9 wish count.
    return {r.LotCnt,        r.LotCntName,  r.StatusCode,    r.StatusCodeName, r.AcceptDateFrom, r.AcceptDateTo,
            r.CheckDateFrom, r.CheckDateTo, r.LimitNights,   r.WishCnt,        r.PublishDate,    r.SameCode1,
            r.SameCodeName1, r.SameCode2,   r.SameCodeName2, r.SameCode3,      r.SameCodeName3};
}
// Fourteen member fields in the order the member tests compare them, number first and name second.
QStringList texts(const lottery::LotMember &m)
{
    return {m.MemberNo, m.MemberName, m.IdNo,     m.MainMemberNo, m.GuestTelNo, m.FaxNo,         m.MobileNo,
            m.EMail,    m.ZipCode,    m.Address1, m.Address2,     m.MemberInfo, m.CommodityType, m.AccountCode};
}

class LotLookupsTest : public DbTest
{
protected:
    // Names the seed sets this fixture asks to have loaded.
    QStringList seeds() const override
    {
        return {QStringLiteral("framework"), QStringLiteral("members"), QStringLiteral("lookups")};
    }

    // Stands in for every modal dialog the lookups open; each test sets onModal to inspect and
    // fill the dialog and to pick its result.
    ScriptedPrompter prompter;
};

TEST_P(LotLookupsTest, LotRoundReadsEveryRoundWhenNoneIsTyped)
{
    // A table of the view's columns in place of the lottery's view, to shape its rows freely.
    db().exec(QStringLiteral("DROP VIEW CF001VE"));
    // The table has the view's 17 columns, so the lookup reads a row as before, while rows can be
    // inserted with only some columns set.
    db().exec(QStringLiteral("CREATE TABLE CF001VE (LOT_CNT VARCHAR(4), LOT_CNT_NAME VARCHAR(50), "
                             "STATUS_CODE VARCHAR(2), STATUS_CODE_NAME VARCHAR(20), ACCEPT_DATE_FROM VARCHAR(8), "
                             "ACCEPT_DATE_TO VARCHAR(8), CHECK_DATE_FROM VARCHAR(8), CHECK_DATE_TO VARCHAR(8), "
                             "LIMIT_NIGHTS VARCHAR(2), WISH_CNT VARCHAR(2), PUBLISH_DATE VARCHAR(8), "
                             "SAME_CODE1 VARCHAR(2), SAME_CODE_NAME1 VARCHAR(20), SAME_CODE2 VARCHAR(2), "
                             "SAME_CODE_NAME2 VARCHAR(20), SAME_CODE3 VARCHAR(2), SAME_CODE_NAME3 VARCHAR(20))"));
    // Only one round exists, so a lookup with no number typed takes it without a popup.
    exec("INSERT INTO CF001VE (LOT_CNT, LOT_CNT_NAME, STATUS_CODE, WISH_CNT) VALUES ('0011', '여름 추첨', '10', '3')");
    QStringList out(17);
    // out[0] is passed as the typed number. All 17 entries are replaced only when the lookup
    // returns a round; otherwise they keep their values.
    auto lookup = [&](bool force) {
        if (const auto round = lottery::LookupLotRound(out[0], force)) out = texts(*round);
    };
    lookup(false);
    EXPECT_EQ(out[0], QStringLiteral("0011"));
    EXPECT_EQ(out[1], QStringLiteral("여름 추첨"));
    EXPECT_EQ(out[9], QStringLiteral("3"));
    // A column left unset in the row comes back as an empty string, here the accept start.
    EXPECT_TRUE(out[4].isEmpty());

    // A row that cannot be read empties every output.
    db().exec(QStringLiteral("ALTER TABLE CF001VE DROP COLUMN SAME_CODE_NAME3"));
    // out[1] still holds the first round's name, so finding it empty below shows the lookup
    // returned a round with every field blank, not nothing.
    out[0].clear();
    lookup(false);
    EXPECT_TRUE(out[0].isEmpty());
    EXPECT_TRUE(out[1].isEmpty());

    // A second row makes the lookup ambiguous, so it opens the round popup instead.
    exec("INSERT INTO CF001VE (LOT_CNT, LOT_CNT_NAME, STATUS_CODE, WISH_CNT) VALUES ('0012', '겨울 추첨', '10', '2')");
    int opened = 0;
    // Rejecting the popup still hands its fields back: the name set here reaches out[1], while the
    // number, left unset, comes back empty.
    prompter.onModal = [&](QDialog &d) {
        ++opened;
        dynamic_cast<TfrmCFH001 &>(d).LotCntName = QStringLiteral("골랐음");
        return int(QDialog::Rejected);
    };
    out[0].clear();
    lookup(false);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(out[0].isEmpty());
    EXPECT_EQ(out[1], QStringLiteral("골랐음"));
}

// Each popup hands every result field back, whatever its modal result.
TEST_P(LotLookupsTest, PopupsHandEveryResultBack)
{
    // fill writes into the popup, run calls the routine with force set so the popup opens even
    // where one row would match, and expected holds the marked values in output order.
    struct Case {
        const char *popup;
        std::function<void(QDialog &)> fill; // every result field set to its name and "!"
        QStringList expected;                // in the order of the routine's outputs
        std::function<void(QStringList &)> run;
    };
    // Builds name plus "!" for each name, the same value fill writes into that field, so a field
    // handed to the wrong output shows by its mark.
    const auto marked = [](std::initializer_list<const char *> names) {
        QStringList out;
        for (const char *n : names)
            out << QString::fromLatin1(n) + u'!';
        return out;
    };
    const std::vector<Case> cases = {
        {"TfrmCFH001",
         [](QDialog &d) {
             auto &p = dynamic_cast<TfrmCFH001 &>(d);
             for (auto [field, name] :
                  std::initializer_list<std::pair<QString *, const char *>>{{&p.LotCnt, "LotCnt"},
                                                                            {&p.LotCntName, "LotCntName"},
                                                                            {&p.StatusCode, "StatusCode"},
                                                                            {&p.StatusCodeName, "StatusCodeName"},
                                                                            {&p.AcceptDateFrom, "AcceptDateFrom"},
                                                                            {&p.AcceptDateTo, "AcceptDateTo"},
                                                                            {&p.CheckDateFrom, "CheckDateFrom"},
                                                                            {&p.CheckDateTo, "CheckDateTo"},
                                                                            {&p.LimitNights, "LimitNights"},
                                                                            {&p.WishCnt, "WishCnt"},
                                                                            {&p.PublishDate, "PublishDate"},
                                                                            {&p.SameCode1, "SameCode1"},
                                                                            {&p.SameCodeName1, "SameCodeName1"},
                                                                            {&p.SameCode2, "SameCode2"},
                                                                            {&p.SameCodeName2, "SameCodeName2"},
                                                                            {&p.SameCode3, "SameCode3"},
                                                                            {&p.SameCodeName3, "SameCodeName3"}})
                 *field = QString::fromLatin1(name) + u'!';
         },
         marked({"LotCnt", "LotCntName", "StatusCode", "StatusCodeName", "AcceptDateFrom", "AcceptDateTo",
                 "CheckDateFrom", "CheckDateTo", "LimitNights", "WishCnt", "PublishDate", "SameCode1", "SameCodeName1",
                 "SameCode2", "SameCodeName2", "SameCode3", "SameCodeName3"}),
         [](QStringList &o) {
             // With force the popup opens at once, and its fields become the round returned.
             if (const auto round = lottery::LookupLotRound(o[0], true)) o = texts(*round);
         }},
        {"TfrmCFH002",
         [](QDialog &d) {
             auto &p = dynamic_cast<TfrmCFH002 &>(d);
             p.AcceptNo = QStringLiteral("AcceptNo!");
             p.AcceptName = QStringLiteral("AcceptName!");
             p.MemberNo = QStringLiteral("MemberNo!");
         },
         marked({"AcceptNo", "AcceptName", "MemberNo"}),
         [](QStringList &o) {
             // The round and the number only seed the popup; its three fields come back through
             // the reference outputs.
             lottery::LookupLotApplicant(QStringLiteral("0011"), QStringLiteral("12"), o[0], o[1], o[2], true);
         }},
        {"TfrmCFH003",
         [](QDialog &d) {
             auto &p = dynamic_cast<TfrmCFH003 &>(d);
             for (auto [field, name] :
                  std::initializer_list<std::pair<QString *, const char *>>{{&p.MemberNo, "MemberNo"},
                                                                            {&p.MemberName, "MemberName"},
                                                                            {&p.IdNo, "IdNo"},
                                                                            {&p.MainMemberNo, "MainMemberNo"},
                                                                            {&p.GuestTelNo, "GuestTelNo"},
                                                                            {&p.FaxNo, "FaxNo"},
                                                                            {&p.MobileNo, "MobileNo"},
                                                                            {&p.EMail, "EMail"},
                                                                            {&p.ZipCode, "ZipCode"},
                                                                            {&p.Address1, "Address1"},
                                                                            {&p.Address2, "Address2"},
                                                                            {&p.MemberInfo, "MemberInfo"},
                                                                            {&p.CommodityType, "CommodityType"},
                                                                            {&p.AccountCode, "AccountCode"}})
                 *field = QString::fromLatin1(name) + u'!';
         },
         marked({"MemberNo", "MemberName", "IdNo", "MainMemberNo", "GuestTelNo", "FaxNo", "MobileNo", "EMail",
                 "ZipCode", "Address1", "Address2", "MemberInfo", "CommodityType", "AccountCode"}),
         [](QStringList &o) {
             // The search text only seeds the popup; the member returned carries the popup's 14
             // fields.
             if (const auto member = lottery::LookupLotMember(QStringLiteral("가온"), true)) o = texts(*member);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.popup);
        // The class name check shows each routine opens its own popup, and returning Rejected
        // shows the results come back whatever the modal result.
        prompter.onModal = [&c](QDialog &d) {
            EXPECT_EQ(d.metaObject()->className(), QByteArray(c.popup));
            c.fill(d);
            return int(QDialog::Rejected);
        };
        QStringList out(c.expected.size());
        c.run(out);
        // Joined into one std::string so that a mismatch prints both lists in full.
        EXPECT_EQ(out.join(u'|').toStdString(), c.expected.join(u'|').toStdString());
    }
}

// The lottery lookups without force: an applicant by its exact number within
// the round or by a name prefix; a lottery member by number or by the
// upper-cased name prefix, the personal columns deciphered.
TEST_P(LotLookupsTest, LotApplicantAndLotMemberResolveOneRowAndAskThePopupForSeveral)
{
    // Builds the stored form of a personal column, the prefix ENC: followed by the hex of the
    // plain bytes; the member lookup is expected to give back the plain text.
    const auto enc = [](const char *plain) {
        return QStringLiteral("ENC:") + QString::fromLatin1(QByteArray(plain).toHex());
    };
    db().exec(QStringLiteral("DROP VIEW CF002VE"));
    db().exec(QStringLiteral("DROP VIEW CF003VE"));
    db().exec(QStringLiteral("CREATE TABLE CF002VE (LOT_CNT VARCHAR(4), ACCEPT_NO VARCHAR(6), "
                             "ACCEPT_NAME VARCHAR(40), MEMBER_NO VARCHAR(10))"));
    // Round 0011 holds numbers 12 and 120, so a match on 12 must be exact, not a prefix; round
    // 0012 also has a 12, which shows the round filters the rows.
    exec("INSERT INTO CF002VE VALUES ('0011', '12', '홍길동', '0010010000')");
    exec("INSERT INTO CF002VE VALUES ('0011', '120', '홍길순', '0010010001')");
    exec("INSERT INTO CF002VE VALUES ('0012', '12', '다른회차', '0010010002')");
    db().exec(QStringLiteral(
        "CREATE TABLE CF003VE (MEMBER_NO VARCHAR(10), MEMBER_NAME VARCHAR(40), ID_NO VARCHAR(80), "
        "MAIN_MEMBER_NO VARCHAR(10), GUEST_TEL_NO VARCHAR(80), FAX_NO VARCHAR(20), MOBILE_NO VARCHAR(80), "
        "E_MAIL VARCHAR(120), ZIP_CODE VARCHAR(6), ADDRESS1 VARCHAR(200), ADDRESS2 VARCHAR(200), "
        "MEMBER_INFO VARCHAR(100), COMMODITY_TYPE VARCHAR(2), ACCOUNT_CODE VARCHAR(2))"));
    // The identity number, phones, e-mail and address are stored enciphered, and the rest plain,
    // as the expected row below shows.
    exec(QStringLiteral("INSERT INTO CF003VE VALUES ('0010010000', 'KIMSU', '%1', '0010010000', '%2', '02-1', '%3', "
                        "'%4', '232950', '%5', '%6', '1차, 골드', '01', 'A1')")
             .arg(enc("600101-1000000"), enc("02-500-3000"), enc("010-5000-1000"), enc("kim@example.com"),
                  enc("강원도"), enc("대관령면")));
    // KIMHO shares the prefix KIM with KIMSU, so that search finds two rows; LEE matches none of
    // the searches.
    exec("INSERT INTO CF003VE (MEMBER_NO, MEMBER_NAME) VALUES ('0010010001', 'KIMHO')");
    exec("INSERT INTO CF003VE (MEMBER_NO, MEMBER_NAME) VALUES ('1010010000', 'LEE')");

    QMap<QString, QString> seed;
    int opened = 0;
    // Counts the popups opened and records what each was seeded with, then sets only MemberNo, so
    // the other outputs come back empty.
    prompter.onModal = [&](QDialog &d) {
        ++opened;
        if (auto *p = dynamic_cast<TfrmCFH002 *>(&d)) {
            seed = {{QStringLiteral("LotCnt"), p->LotCnt}, {QStringLiteral("wedAcceptNo"), p->wedAcceptNo->text()}};
            p->MemberNo = QStringLiteral("chosen");
        }
        if (auto *p = dynamic_cast<TfrmCFH003 *>(&d)) {
            seed = {{QStringLiteral("wedMember"), p->wedMember->text()}};
            p->MemberNo = QStringLiteral("chosen");
        }
        return int(QDialog::Rejected);
    };

    struct ApplicantCase {
        const char *round, *search;
        QStringList expected; // AcceptNo, AcceptName, MemberNo
        bool popup;
    };
    // A padded number is trimmed (" 120 " finds 120). A name prefix matching two rows opens the
    // popup. In round 0012 no name starts that way, which opens nothing and leaves the outputs as
    // they were.
    const ApplicantCase applicants[] = {
        {"0011", "12", {"12", "홍길동", "0010010000"}, false}, // exact number, within the round
        {"0011", " 120 ", {"120", "홍길순", "0010010001"}, false},
        {"0011", "홍길동", {"12", "홍길동", "0010010000"}, false},
        {"0011", "홍길", {"", "", "chosen"}, true}, // two names begin so
        {"0012", "홍", {"stale", "stale", "stale"}, false},
    };
    for (const ApplicantCase &c : applicants) {
        SCOPED_TRACE(c.search);
        opened = 0;
        seed.clear();
        // Outputs start as "stale" so that a lookup which writes nothing is visible.
        QStringList out(3, QStringLiteral("stale"));
        lottery::LookupLotApplicant(QString::fromLatin1(c.round), QString::fromUtf8(c.search), out[0], out[1], out[2],
                                    false);
        EXPECT_EQ(out, c.expected);
        EXPECT_EQ(opened, c.popup ? 1 : 0);
        if (c.popup) {
            // The popup is seeded with the round and the search exactly as typed.
            EXPECT_EQ(seed.value(QStringLiteral("LotCnt")), QString::fromLatin1(c.round));
            EXPECT_EQ(seed.value(QStringLiteral("wedAcceptNo")), QString::fromUtf8(c.search));
        }
        // Each lookup must close the shared query it runs on.
        EXPECT_FALSE(frmZZD000->qryQuery.isActive());
    }

    const auto member = [](const QString &search, QStringList &o) {
        if (const auto found = lottery::LookupLotMember(search, false)) o = texts(*found);
    };
    QStringList out(14);
    opened = 0;
    // An exact number gives the full row, with the enciphered columns read back as plain text.
    member(QStringLiteral("0010010000"), out);
    EXPECT_EQ(out.join(u'|'), QStringLiteral("0010010000|KIMSU|600101-1000000|0010010000|02-500-3000|02-1|"
                                             "010-5000-1000|kim@example.com|232950|강원도|대관령면|1차, 골드|01|A1"));
    // A number is matched whole, never as a prefix.
    out = QStringList(14, QStringLiteral("stale"));
    member(QStringLiteral("00100100"), out);
    EXPECT_EQ(out.first(), QStringLiteral("stale"));
    // A name is matched upper-cased as a prefix: one row fills, two ask the popup.
    out = QStringList(14);
    // Upper-cased to KIMS, the prefix matches KIMSU only, so the row fills without a popup.
    member(QStringLiteral("kims"), out);
    EXPECT_EQ(out.mid(0, 2), QStringList({"0010010000", "KIMSU"}));
    EXPECT_EQ(opened, 0);
    // KIM matches both KIMSU and KIMHO, so the popup opens, seeded with the text as typed, in
    // lower case.
    member(QStringLiteral("kim"), out);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(seed.value(QStringLiteral("wedMember")), QStringLiteral("kim"));
    EXPECT_EQ(out.first(), QStringLiteral("chosen"));
    EXPECT_TRUE(out.at(1).isEmpty()) << "the popup's results replace the first row's";
    // A blank search does nothing.
    out = QStringList(14, QStringLiteral("stale"));
    // Only spaces: no result and no popup, so the counter stays at 1 and every entry stays stale.
    member(QStringLiteral("  "), out);
    EXPECT_EQ(out, QStringList(14, QStringLiteral("stale")));
    EXPECT_EQ(opened, 1);
}

NUVE_DB_TEST(LotLookupsTest);

} // namespace
