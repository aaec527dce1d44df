#include "inquiry/CAS110.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/inquiry/PenaltyFixture.h"

#include <QRegularExpression>

namespace
{

class CAS110Test : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        const QString later = daysFromToday(10);
        // event, start, confirmed, cancelled; block: reservation, status, nights
        addEvent(QStringLiteral("E1"), daysFromToday(-1), true, false, {}, QStringLiteral("Y"), 2);
        addEvent(QStringLiteral("E2"), later, false, false, {}, QStringLiteral("Y"), 2);
        addEvent(QStringLiteral("E3"), later, true, true, QStringLiteral("9900000031"), QStringLiteral("Y"), 2);
        addEvent(QStringLiteral("E4"), later, true, false, {}, QStringLiteral("Y"), 2);
        addEvent(QStringLiteral("E5"), later, true, false, QStringLiteral("9900000032"), QStringLiteral("Y"), 3);
        addEvent(QStringLiteral("E6"), later, true, false, QStringLiteral("9900000033"), QStringLiteral("N"), 2);
        addEvent(QStringLiteral("E7"), later, true, false, QStringLiteral("9900000034"), QStringLiteral("Y"), 2);
        for (const char *rsv : {"9900000031", "9900000032", "9900000033", "9900000034"}) {
            db::Query q(db(), QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, UPJANG_CODE, ROOM_TYPE, "
                                             "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT) VALUES (:R, 'RR', '1002', "
                                             "'H', :D, 2, :D, 5)"));
            q.setParam(QStringLiteral("R"), QString::fromLatin1(rsv));
            q.setParam(QStringLiteral("D"), later);
            q.execSql();
        }
        screen = new TfrmCAS110;
        screen->resize(1000, 600);
        ASSERT_TRUE(showActive(screen));
    }
    void TearDown() override
    {
        delete screen;
        DbTest::TearDown();
    }
    void addEvent(const QString &eventNo, const QString &from, bool confirmed, bool cancelled, const QString &rsvNo,
                  const QString &status, int nights)
    {
        db::Query e(db(), QStringLiteral("INSERT INTO FA010MS (EVENT_NO, EVENT_NAME, DATE_FROM, DATE_TO, CONFIRM_DATE, "
                                         "CANCEL_DATE) VALUES (:E, :N, :F, :F, :C, :X)"));
        e.setParam(QStringLiteral("E"), eventNo);
        e.setParam(QStringLiteral("N"), eventNo + QStringLiteral(" 연회"));
        e.setParam(QStringLiteral("F"), from);
        e.setParam(QStringLiteral("C"), confirmed ? daysFromToday(-5) : QString());
        e.setParam(QStringLiteral("X"), cancelled ? daysFromToday(-1) : QString());
        e.execSql();
        db::Query b(db(),
                    QStringLiteral("INSERT INTO FA011MS (EVENT_NO, KEY_SEQ, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, "
                                   "NIGHTS, ROOM_CNT, STATUS_CODE, RSV_NO) VALUES (:E, 1, '1002', 'H', :D, :N, 5, "
                                   ":S, :R)"));
        b.setParam(QStringLiteral("E"), eventNo);
        b.setParam(QStringLiteral("D"), daysFromToday(10));
        b.setParam(QStringLiteral("N"), nights);
        b.setParam(QStringLiteral("S"), status);
        b.setParam(QStringLiteral("R"), rsvNo.isEmpty() ? QVariant() : QVariant(rsvNo));
        b.execSql();
    }
    QStringList rows() const
    {
        QStringList out;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r)
            out << screen->rgrGrid->text(r, 1) + u':' + screen->rgrGrid->text(r, 0);
        return out;
    }

    ScriptedPrompter prompter;
    TfrmCAS110 *screen = nullptr;
};

TEST_P(CAS110Test, NoKindListsEveryKindOfConfirmedFutureEventsOnly)
{
    // The kind not chosen reads "전체", and a clerk can pick it again after a kind.
    EXPECT_EQ(screen->wcbEventStat->currentText(), QStringLiteral("전체"));
    press(screen, Qt::Key_F3);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // E1 started yesterday, E2 is not confirmed, E7's block equals its booking.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("E3:취소"), QStringLiteral("E4:신규"), QStringLiteral("E5:변경"),
                                   QStringLiteral("E6:변경")}));
    EXPECT_EQ(screen->rgrGrid->text(0, 10), QStringLiteral("00000031"));
    // Both check-in dates read as dates, not as eight bare digits.
    const QRegularExpression date(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    for (const char *field : {"CHECKIN_DATE", "RSV_CHECKIN_DATE"}) {
        const int column = screen->rgrGrid->columnIndex(QString::fromLatin1(field));
        EXPECT_TRUE(date.match(screen->rgrGrid->displayText(0, column)).hasMatch())
            << field << ": " << screen->rgrGrid->displayText(0, column).toStdString();
    }
    screen->wcbEventStat->setCode(QStringLiteral("N"));
    press(screen, Qt::Key_F3);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("E4:신규")});
    screen->wcbEventStat->setCode(QString());
    press(screen, Qt::Key_F3);
    EXPECT_EQ(rows().size(), 4);
}

NUVE_DB_TEST(CAS110Test);

} // namespace
