#include "inquiry/CAS051.h"
#include "common/Globals.h"
#include "inquiry/CAS032.h"
#include "platform/viewer/ReportViewer.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/inquiry/PenaltyFixture.h"
#include "tests/peers/ReportServerPeer.h"
#include "tests/support/GridColumn.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{

// Logged changes of one group member's blocks in two hotels: one starting
// exactly on the period's first day, one inside it, one at the other hotel,
// one of another group, and the header row (KEY_SEQ 0).
class GroupHistoryTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Hotels run here: those with a business date; the golf course is no hotel.
        db().exec(QStringLiteral("INSERT INTO DZ010MS (UPJANG_CODE) VALUES ('1002'), ('1003'), ('2001')"));
        db().exec(QStringLiteral("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, USE_DATE_TO) VALUES "
                                 "('3012345600', '한빛단체', '3012345600', '99991231')"));
        from = daysFromToday(1);
        add(QStringLiteral("3012345600"), 0, QStringLiteral("1002"), 3);
        add(QStringLiteral("3012345600"), 1, QStringLiteral("1002"), 1); // starts on the first day
        add(QStringLiteral("3012345600"), 2, QStringLiteral("1002"), 3);
        add(QStringLiteral("3012345600"), 3, QStringLiteral("1003"), 3);
        add(QStringLiteral("3099999900"), 1, QStringLiteral("1002"), 3);
        screen = std::make_unique<TfrmCAS051>();
        screen->resize(1000, 600);
        ASSERT_TRUE(showActive(screen.get()));
        screen->wmeFrom->setText(from);
        screen->wmeTo->setText(daysFromToday(20));
    }
    void add(const QString &eventNo, int keySeq, const QString &hotel, int startDays)
    {
        db::Query q(db(), QStringLiteral("INSERT INTO CA080MH (EVENT_NO, SEQ_NO, KEY_SEQ, STATUS_CODE, EVENT_NAME, "
                                         "UPJANG_CODE, DATE_FROM, DATE_TO, ROOM_TYPE, APP_DATE, SALE_AMT_TOT, REMARKS, "
                                         "U_EMP_NO, U_DATE) VALUES (:E, 1, :K, 'R', '송년회', :U, :F, :T, 'H', :F, "
                                         "1500000, :REM, 'R1001', '2026-12-01 10:00:00')"));
        q.setParam(QStringLiteral("E"), eventNo);
        q.setParam(QStringLiteral("K"), keySeq);
        q.setParam(QStringLiteral("U"), hotel);
        q.setParam(QStringLiteral("F"), daysFromToday(startDays));
        q.setParam(QStringLiteral("T"), daysFromToday(startDays + 2));
        q.setParam(QStringLiteral("REM"), QStringLiteral("1차\r\n확정"));
        q.execSql();
    }
    void chooseMember()
    {
        screen->wedMember->setFocus();
        screen->wedMember->setText(QStringLiteral("3012345600"));
        screen->wmeFrom->setFocus(); // leaving the field looks the member up
    }
    QStringList keySeqs() const { return sortedGridColumn(*screen->rgrGrid, QStringLiteral("KEY_SEQ")); }

    ScriptedPrompter prompter;
    std::unique_ptr<TfrmCAS051> screen;
    QString from;
};

TEST_P(GroupHistoryTest, ListsTheMembersChangesStartingAfterTheFirstDay)
{
    EXPECT_EQ(screen->wcbUpjang->names(),
              (QStringList{QStringLiteral("전체"), QStringLiteral("가족호텔"), QStringLiteral("국민호텔")}));
    chooseMember();
    ASSERT_EQ(screen->wlbMember->text(), QStringLiteral("한빛단체"));
    press(screen.get(), Qt::Key_F3);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(keySeqs(), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(screen->rgrGrid->text(0, 0), QStringLiteral("12345600"));
    EXPECT_EQ(screen->rgrGrid->text(0, screen->rgrGrid->columnIndex(QStringLiteral("REMARKS"))),
              QStringLiteral("1차 확정"));

    screen->wcbUpjang->setCode(QStringLiteral("1003"));
    press(screen.get(), Qt::Key_F3);
    EXPECT_EQ(keySeqs(), QStringList{QStringLiteral("3")});
}

TEST_P(GroupHistoryTest, ChecksRefuseInOrderAndAMemberIsNeeded)
{
    struct Case {
        QString from, to, member, rsvNo, message;
    };
    const QString memberMessage = QStringLiteral("회원번호을(를) 정확히 입력하십시오.");
    const QList<Case> cases{
        {QStringLiteral("2026"), from, QString(), QString(), QStringLiteral("입실일자을(를) 정확히 입력하십시오.")},
        {from, QStringLiteral("20261232"), QString(), QString(), QStringLiteral("입실일자을(를) 정확히 입력하십시오.")},
        {daysFromToday(9), from, QString(), QString(), QStringLiteral("일자 기간을 정확히 입력하십시오.")},
        {from, from, QStringLiteral("9999"), QString(), memberMessage},
        {from, from, QString(), QStringLiteral("12a"), QStringLiteral("예약번호을(를) 정확히 입력하십시오.")},
        {from, from, QString(), QString(), memberMessage},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        prompter.clear();
        screen->wmeFrom->setText(c.from);
        screen->wmeTo->setText(c.to);
        screen->wedMember->setText(c.member);
        screen->wedRsvNo->setText(c.rsvNo);
        press(screen.get(), Qt::Key_F3);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{c.message});
    }
}

NUVE_DB_TEST(GroupHistoryTest);

// The report screen sends the period, whatever hotel is chosen.
class GroupReportTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        m_exePath = shared::ExePath;
        shared::ExePath = m_dir.path() + QLatin1Char('/');
        QFile ini(shared::ExePath + QStringLiteral("Main.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[REPORT]\nSERVER=" + peer.base().toUtf8() + "\n");
    }
    void TearDown() override
    {
        shared::ExePath = m_exePath;
        DbTest::TearDown();
    }

    ReportServerPeer peer;
    ScriptedPrompter prompter;

private:
    QTemporaryDir m_dir;
    QString m_exePath;
};

TEST_P(GroupReportTest, SearchOpensTheBlockReportForThePeriod)
{
    const QString path = QStringLiteral("/REPORT/예약관리/단체예약블럭현황.mrd");
    peer.servePdf(path, QStringLiteral("블럭"), 1);
    TfrmCAS032 screen;
    screen.show();
    EXPECT_EQ(screen.wmeFrom->unmaskedText(), daysFromToday(0));
    EXPECT_EQ(screen.wmeTo->unmaskedText(), daysFromToday(30));
    screen.wmeFrom->setText(QStringLiteral("20270101"));
    screen.wmeTo->setText(QStringLiteral("20270131"));
    QTest::keyClick(screen.wmeTo, Qt::Key_F3);
    auto *viewer = screen.findChild<viewer::ReportViewer *>(QStringLiteral("Rdviewer401"));
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer->status() != viewer::ReportViewer::Status::Loading; }, 10000));
    ASSERT_EQ(peer.requests.size(), 1u);
    EXPECT_EQ(peer.requests[0].path, path);
    EXPECT_EQ(peer.requests[0].params, QStringLiteral("/rp [20270101][20270131]"));
    EXPECT_TRUE(prompter.shown.empty());
}

NUVE_DB_TEST(GroupReportTest);

} // namespace
