// What the booking saves hold to: a change keeps the booking's own member; of
// two desks on one booking, a change or cancel saved from a read older than
// the other desk's change is refused and stores nothing, and a booking opened
// for change shows what is stored, not what the desk's list read before; the
// clerk's reservation right is held; a nightly rate changed is a version.
#include "reservation/EntryGolf.h"
#include "reservation/EntryHotel.h"
#include "reservation/EntryListMenu.h"
#include "tests/support/GolfFixture.h"
#include "tests/support/HotelBookingFixture.h"
#include "tests/support/NamedControl.h"
#include "tests/support/Workstations.h"

#include "platform/db/DbError.h"
#include "platform/db/StoredProc.h"

#include <QAction>

#include <functional>
#include <mutex>

namespace
{

const QString ChangedElsewhere = QStringLiteral("다른 단말기에서 변경된 예약입니다. 다시 조회하십시오.");

// A family member of "0012345600": "0012345601" (박지민), of the same main member.
void insertFamilyMember(db::Database &on)
{
    db::Query(on, QStringLiteral(
                      "INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, CAP_MEMBER_NO, MEMBER_GROUP_CODE, "
                      "COMMODITY_TYPE, GUEST_TYPE, GOLF_CODE, GOLF_RATE_CODE, USE_DATE_FROM, USE_DATE_TO) VALUES "
                      "('0012345601', '박지민', '0012345600', '0012345600', '01', 'E', '100', '10', '00', '20200101', "
                      "'20991231')"))
        .execSql();
}

struct Answer {
    QString code, message, version;
};

Answer run(db::StoredProc &p)
{
    p.execProc();
    return {p.asString(QStringLiteral("AMSGCODE")), p.asString(QStringLiteral("AMSG")),
            p.asString(QStringLiteral("ACHANGE_SEQ"))};
}

class HotelSaveRulesTest : public HotelBookingTest
{
protected:
    // A new stay of two nights, one room, saved by the stand-in; its number.
    QString bookStay()
    {
        db::StoredProc p(db(), QStringLiteral("PR_CAI010_01"));
        setStay(p, QStringLiteral("1"), QStringLiteral("한손님"));
        const Answer a = run(p);
        EXPECT_EQ(a.code, QStringLiteral("0000")) << a.message.toStdString();
        EXPECT_EQ(a.version, QStringLiteral("0"));
        return p.asString(QStringLiteral("ARSV_NO"));
    }

    // A change ("1") or cancel ("3") of the stay on `on`, read at `version`
    // (empty: a road that names none), with `rooms` rooms.
    Answer send(db::Database &on, const QString &rsvNo, const QString &status, const QString &version,
                const QString &rooms = QStringLiteral("1"))
    {
        db::StoredProc p(on, QStringLiteral("PR_CAI010_01"));
        setStay(p, rooms, QStringLiteral("한손님"));
        p.setParam(QStringLiteral("ARSV_NO"), rsvNo);
        p.setParam(QStringLiteral("AEDITSTATUS"), status);
        p.setParam(QStringLiteral("ACHANGE_SEQ"), version);
        p.setParam(QStringLiteral("AACCEPT_NAME"), QStringLiteral("취소자"));
        return run(p);
    }

    QString stored(const QString &rsvNo)
    {
        return scalar(QStringLiteral("SELECT STATUS_CODE || '/' || ROOM_CNT || '/' || CHANGE_SEQ FROM CA010MS WHERE "
                                     "RSV_NO = '%1'")
                          .arg(rsvNo));
    }

    void addFamilyMember() { insertFamilyMember(db()); }

    QString history(const QString &rsvNo)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MH WHERE RSV_NO = '%1'").arg(rsvNo));
    }

    void openForChange(TfrmCAI010 &s, const QString &rsvNo)
    {
        selectRow(s, rsvNo);
        s.hotel->rgrPreRsvDblClick();
        ASSERT_EQ(s.state.HotelEditStatus, reservation::EditStatus::Change);
    }
};

// Two connections read the same stay; the first changes it, and the second's
// change and cancel from the older read are refused with nothing stored,
// rooms included. A read of the new version saves; a road naming no version
// is not checked.
TEST_P(HotelSaveRulesTest, AChangeOrCancelFromAnOlderReadIsRefused)
{
    const QString no = bookStay();
    auto first = testDb().openSecond(QStringLiteral("desk-1"));
    auto second = testDb().openSecond(QStringLiteral("desk-2"));

    const Answer saved = send(*first, no, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("2"));
    ASSERT_EQ(saved.code, QStringLiteral("0000")) << saved.message.toStdString();
    EXPECT_EQ(saved.version, QStringLiteral("1"));
    EXPECT_EQ(booked(10), 2);
    for (const char *status : {"1", "3"}) {
        SCOPED_TRACE(status);
        const Answer refused = send(*second, no, QString::fromLatin1(status), QStringLiteral("0"));
        EXPECT_EQ(refused.code, QStringLiteral("2006"));
        EXPECT_EQ(refused.message, ChangedElsewhere);
        EXPECT_EQ(stored(no), QStringLiteral("R/2/1"));
        EXPECT_EQ(booked(10), 2) << "the rooms stay as the first desk left them";
        EXPECT_EQ(history(no), QStringLiteral("2"));
    }
    const Answer again = send(*second, no, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("3"));
    EXPECT_EQ(again.code, QStringLiteral("0000")) << again.message.toStdString();
    EXPECT_EQ(stored(no), QStringLiteral("R/3/2"));
    const Answer unchecked = send(*first, no, QStringLiteral("3"), QString());
    EXPECT_EQ(unchecked.code, QStringLiteral("0000")) << unchecked.message.toStdString();
    EXPECT_EQ(stored(no), QStringLiteral("C/3/3"));
}

// Two desks change the stay at the same moment from the same read: one is
// saved, the other refused, never both.
TEST_P(HotelSaveRulesTest, OfTwoDesksChangingAtOnceOneIsRefused)
{
    const QString no = bookStay();
    std::mutex guard;
    QStringList codes;
    const QStringList errors =
        runWorkstationsReadied(db().settings(), 2, [&](db::Database &conn, int w, const std::function<void()> &go) {
            go();
            const Answer a = send(conn, no, QStringLiteral("1"), QStringLiteral("0"), QString::number(w + 2));
            std::lock_guard lock(guard);
            codes << a.code;
        });
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    codes.sort();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("0000"), QStringLiteral("2006")}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT CHANGE_SEQ FROM CA010MS WHERE RSV_NO = '%1'").arg(no)),
              QStringLiteral("1"));
    EXPECT_EQ(booked(10), scalar(QStringLiteral("SELECT ROOM_CNT FROM CA010MS WHERE RSV_NO = '%1'").arg(no)).toInt());
}

// Two desks open the same stay from their lists; the first saves 2 nights,
// the second's save of 2 rooms is refused by its message and stores nothing.
// Opened again from its own, older list, the stay shows the 2 nights stored,
// and the change then saves over them.
TEST_P(HotelSaveRulesTest, TheSecondDeskIsRefusedAndReopensWhatIsStored)
{
    auto s1 = open();
    auto s2 = open();
    searchMember(*s1);
    searchMember(*s2);
    const QString no = book(*s1);
    ASSERT_FALSE(no.isEmpty()) << prompter.last().toStdString();
    openForChange(*s1, no);
    openForChange(*s2, no);

    named<widgets::Edit>(*s1, "wedNights")->setText(QStringLiteral("2"));
    key(*s1, Qt::Key_F4);
    prompter.clear();
    save(*s1);
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();

    named<widgets::Edit>(*s2, "wedRoomCnt")->setText(QStringLiteral("2"));
    key(*s2, Qt::Key_F4);
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    save(*s2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{ChangedElsewhere});
    const QString nightsAndRooms =
        QStringLiteral("SELECT NIGHTS || '/' || ROOM_CNT FROM CA010MS WHERE RSV_NO = '%1'").arg(no);
    EXPECT_EQ(scalar(nightsAndRooms), QStringLiteral("2/1"));
    EXPECT_EQ(booked(12), 0);

    // The second desk's list still holds the row it read before.
    auto *list = named<widgets::Grid>(*s2, "rgrPreRsv");
    ASSERT_EQ(list->text(list->currentRow(), QStringLiteral("NIGHTS")), QStringLiteral("3"));
    s2->hotel->rgrPreRsvDblClick();
    EXPECT_EQ(named<widgets::Edit>(*s2, "wedNights")->text(), QStringLiteral("2"));
    EXPECT_EQ(list->text(list->currentRow(), QStringLiteral("NIGHTS")), QStringLiteral("2"));
    named<widgets::Edit>(*s2, "wedRoomCnt")->setText(QStringLiteral("2"));
    prompter.clear();
    key(*s2, Qt::Key_F4);
    save(*s2);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(scalar(nightsAndRooms), QStringLiteral("2/2"));
}

// A family member's stay changed at the desk of the member searched keeps
// its own member, in the booking and in its new version.
TEST_P(HotelSaveRulesTest, AChangeKeepsTheBookingsOwnMember)
{
    addFamilyMember();
    db::StoredProc p(db(), QStringLiteral("PR_CAI010_01"));
    setStay(p, QStringLiteral("1"), QStringLiteral("박지민"));
    p.setParam(QStringLiteral("AMEMBER_NO"), QStringLiteral("0012345601"));
    ASSERT_EQ(run(p).code, QStringLiteral("0000"));
    const QString no = p.asString(QStringLiteral("ARSV_NO"));
    const Answer changed = send(db(), no, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("2"));
    ASSERT_EQ(changed.code, QStringLiteral("0000")) << changed.message.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT MEMBER_NO || '/' || ROOM_CNT FROM CA010MS WHERE RSV_NO = '%1'").arg(no)),
              QStringLiteral("0012345601/2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT MEMBER_NO FROM CA010MH WHERE RSV_NO = '%1' AND KEY_SEQ = 2").arg(no)),
              QStringLiteral("0012345601"));
}

// The clerk's reservation right, each the code table names: 일반예약 and
// 전체예약 save, 조회전용 is refused by its name, a right the table does not
// name by its code; hotel and golf, new and changed, nothing stored.
TEST_P(HotelSaveRulesTest, TheClerksReservationRightIsHeldByEverySave)
{
    exec({"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0002', '10', '일반예약', 'Y') "
          "ON CONFLICT (HEAD, DETAIL) DO NOTHING",
          "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0002', '20', '전체예약', 'Y') "
          "ON CONFLICT (HEAD, DETAIL) DO NOTHING",
          "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0002', '30', '조회전용', 'Y') "
          "ON CONFLICT (HEAD, DETAIL) DO NOTHING"});
    const QString no = bookStay();
    const struct {
        const char *right, *refusal;
    } rights[] = {{"10", nullptr},
                  {"20", nullptr},
                  {"30", "예약권한이 조회전용인 사용자는 예약을 저장할 수 없습니다."},
                  {"99", "예약권한(99)을 확인하십시오."}};
    int version = 0;
    for (const auto &r : rights) {
        SCOPED_TRACE(r.right);
        db::Query set(db(), QStringLiteral("UPDATE ZA010MS SET RSV_LIMIT = :R WHERE EMP_NO = 'D0001'"));
        set.setParam(QStringLiteral("R"), QString::fromLatin1(r.right));
        ASSERT_EQ(set.execSql(), 1);
        const QString before = scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS"));
        db::StoredProc made(db(), QStringLiteral("PR_CAI010_01"));
        setStay(made, QStringLiteral("1"), QStringLiteral("새손님"));
        const Answer answers[] = {run(made), send(db(), no, QStringLiteral("1"), QString::number(version))};
        db::StoredProc golf(db(), QStringLiteral("PR_CAI020_01"));
        for (const auto &[name, value] : {std::pair{"AEDITSTATUS", QStringLiteral("2")},
                                          {"AU_EMP_NO", QStringLiteral("D0001")},
                                          {"ACOME_DATE", date(30)}})
            golf.setParam(QString::fromLatin1(name), value);
        const Answer golfAnswer = run(golf);
        for (const Answer &a : answers)
            if (r.refusal)
                EXPECT_EQ(a.message, QString::fromUtf8(r.refusal));
            else
                EXPECT_EQ(a.code, QStringLiteral("0000")) << a.message.toStdString();
        if (r.refusal) {
            EXPECT_EQ(golfAnswer.message, QString::fromUtf8(r.refusal));
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), before);
            EXPECT_EQ(scalar(QStringLiteral("SELECT CHANGE_SEQ FROM CA010MS WHERE RSV_NO = '%1'").arg(no)),
                      QString::number(version));
        } else {
            ++version;
        }
    }
}

// A nightly rate changed in the rate popup is a change of the booking: its
// next version records the new rate, and one read before it is refused.
TEST_P(HotelSaveRulesTest, ANightlyRateChangedIsAVersionAndHoldsTheRead)
{
    const QString no = bookStay();
    const auto rate = [&](const QString &version, const QString &amount) {
        db::StoredProc p(db(), QStringLiteral("PR_CAI010_08"));
        for (const auto &[name, value] : {std::pair{"ARSV_NO", no},
                                          {"AUSE_DATE", date(11)},
                                          {"AUSE_AMT", amount},
                                          {"AHALIN_RATE", QStringLiteral("0")},
                                          {"AU_EMP_NO", QStringLiteral("D0001")},
                                          {"ACHANGE_SEQ", version},
                                          {"AEDITSTATUS", QStringLiteral("1")}})
            p.setParam(QString::fromLatin1(name), value);
        p.execProc();
        return p.asString(QStringLiteral("ACHANGE_SEQ"));
    };
    EXPECT_EQ(rate(QStringLiteral("0"), QStringLiteral("80000")), QStringLiteral("1"));
    EXPECT_EQ(history(no), QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT USE_AMT FROM CA011DH WHERE RSV_NO = '%1' AND KEY_SEQ = 2 AND USE_DATE = "
                                    "'%2'")
                         .arg(no, date(11))),
              QStringLiteral("80000"));
    try {
        rate(QStringLiteral("0"), QStringLiteral("70000"));
        ADD_FAILURE() << "a rate from an older read was saved";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.text(), ChangedElsewhere);
    }
    EXPECT_EQ(history(no), QStringLiteral("2"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT USE_AMT FROM CA011DT WHERE RSV_NO = '%1' AND USE_DATE = '%2'").arg(no, date(11))),
        QStringLiteral("80000"));
    // A caller naming no version (the arrivals list's popup reads its own) is not held.
    EXPECT_EQ(rate(QString(), QStringLiteral("70000")), QStringLiteral("2"));
}

NUVE_DB_TEST(HotelSaveRulesTest);

class GolfSaveRulesTest : public GolfFixture
{
protected:
    Answer send(db::Database &on, const QString &rsvNo, const QString &status, const QString &version,
                const QString &persons)
    {
        db::StoredProc p(on, QStringLiteral("PR_CAI020_01"));
        for (const auto &[name, value] : {std::pair{"ARSV_NO", rsvNo},
                                          {"ACOME_DATE", date(5)},
                                          {"ACOME_TIME", QStringLiteral("0600")},
                                          {"ACOURSE_CODE", QStringLiteral("IC")},
                                          {"AMEMBER_NO", QStringLiteral("0012345600")},
                                          {"APERSON_CNT", persons},
                                          {"AGUEST_NAME", QStringLiteral("한가람")},
                                          {"AU_EMP_NO", QStringLiteral("D0001")},
                                          {"ACHANGE_SEQ", version},
                                          {"AEDITSTATUS", status}})
            p.setParam(QString::fromLatin1(name), value);
        return run(p);
    }

    QString stored(const QString &rsvNo)
    {
        return scalar(QStringLiteral("SELECT STATUS_CODE || '/' || PERSON_CNT || '/' || CHANGE_SEQ FROM CA020MS WHERE "
                                     "RSV_NO = '%1'")
                          .arg(rsvNo));
    }

    void addFamilyMember() { insertFamilyMember(db()); }

    void openForChange(TfrmCAI010 &s, const QString &rsvNo)
    {
        s.golf->LoadGolfRsvList();
        widgets::Grid *list = named<widgets::Grid>(s, "rgrPreRsvG");
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->text(r, QStringLiteral("RSV_NO")) == rsvNo) list->setCurrentRow(r);
        ASSERT_EQ(list->text(list->currentRow(), QStringLiteral("RSV_NO")), rsvNo);
        s.listMenu->popPreRsvClick(s.listMenu->popPreRsvKeyUpdate);
        ASSERT_EQ(s.state.GolfEditStatus, reservation::EditStatus::Change);
    }

    ScriptedPrompter prompter;
};

// As the hotel's: the second connection's change and cancel from the older
// read are refused and store nothing, the slot included.
TEST_P(GolfSaveRulesTest, AChangeOrCancelFromAnOlderReadIsRefused)
{
    const QString no = book(db(), date(5), QStringLiteral("0600"), QStringLiteral("0012345600"));
    ASSERT_FALSE(no.isEmpty());
    EXPECT_EQ(stored(no), QStringLiteral("RR/4/0"));
    auto first = testDb().openSecond(QStringLiteral("desk-1"));
    auto second = testDb().openSecond(QStringLiteral("desk-2"));

    const Answer saved = send(*first, no, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"));
    ASSERT_EQ(saved.code, QStringLiteral("0000")) << saved.message.toStdString();
    EXPECT_EQ(saved.version, QStringLiteral("1"));
    for (const char *status : {"1", "3"}) {
        SCOPED_TRACE(status);
        const Answer refused = send(*second, no, QString::fromLatin1(status), QStringLiteral("0"), QStringLiteral("4"));
        EXPECT_EQ(refused.code, QStringLiteral("2006"));
        EXPECT_EQ(refused.message, ChangedElsewhere);
        EXPECT_EQ(stored(no), QStringLiteral("RR/1/1"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CX032MS WHERE USE_DATE = '%1' AND TEE_TIME = '0600' "
                                        "AND COURSE_CODE = 'IC'")
                             .arg(date(5))),
                  QStringLiteral("RR"));
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MH WHERE RSV_NO = '%1'").arg(no)), QStringLiteral("2"));
    const Answer again = send(*second, no, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("4"));
    EXPECT_EQ(again.code, QStringLiteral("0000")) << again.message.toStdString();
    EXPECT_EQ(stored(no), QStringLiteral("RR/4/2"));
}

// Two desks open the same golf booking; the first saves 1 player, the second's
// 3 players are refused; opened again from its older list it shows 1.
TEST_P(GolfSaveRulesTest, TheSecondDeskIsRefusedAndReopensWhatIsStored)
{
    const QString no = book(db(), date(5), QStringLiteral("0600"), QStringLiteral("0012345600"));
    ASSERT_FALSE(no.isEmpty());
    auto s1 = open();
    auto s2 = open();
    for (TfrmCAI010 *s : {s1.get(), s2.get()}) {
        searchMember(*s);
        openForChange(*s, no);
    }
    const auto change = [&](TfrmCAI010 &s, const QString &persons) {
        named<widgets::Edit>(s, "wedPersonCnt")->setText(persons);
        keyOn(named<widgets::MaskEdit>(s, "wmeComeDate"), Qt::Key_F4);
        named<widgets::Edit>(s, "wmeMobileNoG")->setText(QStringLiteral("010-1234-5678"));
        named<widgets::Edit>(s, "wedAcceptNameG")->setText(QStringLiteral("나누리"));
        named<widgets::Edit>(s, "wedAcceptTelNoG")->setText(QStringLiteral("010-1234-5678"));
        prompter.clear();
        prompter.answers = {true};
        keyOn(named<widgets::Edit>(s, "wedAcceptNameG"), Qt::Key_F2);
    };
    change(*s1, QStringLiteral("1"));
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    change(*s2, QStringLiteral("3"));
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{ChangedElsewhere});
    EXPECT_EQ(stored(no), QStringLiteral("RR/1/1"));

    s2->listMenu->popPreRsvClick(s2->listMenu->popPreRsvKeyUpdate);
    EXPECT_EQ(named<widgets::Edit>(*s2, "wedPersonCnt")->text(), QStringLiteral("1"));
    change(*s2, QStringLiteral("3"));
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(stored(no), QStringLiteral("RR/3/2"));
}

// As the hotel's: the golf booking of a family member keeps its member.
TEST_P(GolfSaveRulesTest, AChangeKeepsTheBookingsOwnMember)
{
    addFamilyMember();
    const QString no = book(db(), date(5), QStringLiteral("0600"), QStringLiteral("0012345601"));
    ASSERT_FALSE(no.isEmpty());
    const Answer changed = send(db(), no, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("2"));
    ASSERT_EQ(changed.code, QStringLiteral("0000")) << changed.message.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT MEMBER_NO || '/' || PERSON_CNT FROM CA020MS WHERE RSV_NO = '%1'").arg(no)),
              QStringLiteral("0012345601/2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT MEMBER_NO FROM CA020MH WHERE RSV_NO = '%1' AND KEY_SEQ = 2").arg(no)),
              QStringLiteral("0012345601"));
}

NUVE_DB_TEST(GolfSaveRulesTest);

} // namespace
