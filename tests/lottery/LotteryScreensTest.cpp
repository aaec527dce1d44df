#include "tests/lottery/LotteryScreenFixture.h"

#include "common/Utils.h"
#include "lottery/CFH001.h"
#include "lottery/CFH004.h"
#include "lottery/CFI010.h"
#include "lottery/CFI020.h"
#include "lottery/CFI030.h"
#include "lottery/CFI032.h"
#include "lottery/CFI040.h"
#include "lottery/CFI041.h"
#include "lottery/CFI050.h"
#include "lottery/CFI051.h"
#include "lottery/CFI060.h"
#include "platform/db/DbError.h"
#include "platform/db/SavepointGuard.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/EditorWarnings.h"
#include "tests/support/GridColumn.h"
#include "tests/support/GridTyping.h"
#include "tests/support/HeldRow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QThread>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

class LotteryScreensTest : public LotteryScreenTest
{
protected:
    // F2 with "yes" to the question, nothing said before it kept.
    void saveAnew(QWidget *s)
    {
        prompter.clear();
        prompter.answers = {true};
        press(s, Qt::Key_F2);
    }
    // A new round typed into the register: 동계 추첨, intake days 0 to 5,
    // stay from day 10 to `checkTo`, published on day 6, 3 nights and 2 wishes.
    void typeNewRound(TfrmCFI010 &s, const QString &checkTo)
    {
        s.wedLotCntName->setText(u"동계 추첨"_s);
        s.wmeAcceptDateFrom->setText(date(0));
        s.wmeAcceptDateTo->setText(date(5));
        s.wmeCheckDateFrom->setText(date(10));
        s.wmeCheckDateTo->setText(checkTo);
        s.wmePublishDate->setText(date(6));
        s.wneNights->setText(u"3"_s);
        s.wneWishCnt->setText(u"2"_s);
    }
    // A criterion row added in the register's grid, applied over days 0 to 5; its row.
    int addCriterionRow(TfrmCFI010 &s, const QString &code, const QString &rank)
    {
        s.rgrDetail->setFocus();
        s.bbtAdd->click();
        const int row = s.rgrDetail->rowCount() - 1;
        s.rgrDetail->setValue(row, u"LOT_CODE"_s, code);
        s.rgrDetail->setValue(row, u"LOT_RANK"_s, rank);
        s.rgrDetail->setValue(row, u"LOT_BGN_DATE"_s, date(0));
        s.rgrDetail->setValue(row, u"LOT_END_DATE"_s, date(5));
        return row;
    }
    // The round `lot` of augustRound() searched in the register.
    void showAugustRound(TfrmCFI010 &s, const QString &lot)
    {
        s.wedLotCnt->setText(lot);
        press(&s, Qt::Key_F3);
        ASSERT_EQ(s.wlbLotCnt->text(), u"하계 추첨"_s);
    }
    // A round over next year's 08-01 to 08-10, at most 3 nights and 3 wishes.
    QString augustRound()
    {
        const int year = today.year() + 1;
        QHash<QString, QString> out;
        const QString error = call(u"PR_CFI010_01"_s,
                                   {{u"AEDITSTATUS"_s, u"2"_s},
                                    {u"ALOT_CNT_NAME"_s, u"하계 추첨"_s},
                                    {u"AACCEPT_DATE_FROM"_s, date(0)},
                                    {u"AACCEPT_DATE_TO"_s, date(5)},
                                    {u"ACHECK_DATE_FROM"_s, QString::number(year) + u"0801"_s},
                                    {u"ACHECK_DATE_TO"_s, QString::number(year) + u"0810"_s},
                                    {u"ALIMIT_NIGHTS"_s, u"3"_s},
                                    {u"AWISH_CNT"_s, u"3"_s},
                                    {u"APUBLISH_DATE"_s, date(6)},
                                    {u"ASAME_CODE1"_s, u"01"_s}},
                                   &out);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return out.value(u"ALOT_CNT"_s);
    }
};

// The wish rules of the intake screen, on a round over 08-01..08-10 with at
// most 3 nights and 3 wishes.
TEST_P(LotteryScreensTest, IntakeKeepsWishesInsideTheRoundsRules)
{
    const QString lot = augustRound();
    const QString year = QString::number(today.year() + 1);
    auto s = open<TfrmCFI020>();
    EXPECT_EQ(s->wedLotCnt->text(), lot);
    EXPECT_EQ(s->wlbLotCnt->text(), u"하계 추첨"_s);
    EXPECT_TRUE(s->wlbLotCntInfo->text().contains(u"투숙 : %1-08-01 ~ %1-08-10"_s.arg(year)))
        << s->wlbLotCntInfo->text().toStdString();
    press(s.get(), Qt::Key_F3);
    leave(s->wedMemberNo, u"0020000200"_s);
    ASSERT_EQ(s->wlbMemberNo->text(), u"나래"_s);
    EXPECT_EQ(s->wedAcceptName->text(), u"나래"_s);
    ASSERT_EQ(s->rgrDetail->rowCount(), 3);
    EXPECT_EQ(s->rgrDetail->text(2, u"WISH_CNT"_s), u"3"_s);
    // The first product row gives the defaults.
    EXPECT_EQ(s->rgrDetail->text(0, u"UPJANG_CODE"_s) + s->rgrDetail->text(0, u"ROOM_TYPE"_s), u"1001DX"_s);
    EXPECT_EQ(s->rgrDetail->text(2, u"COMMODITY_TYPE"_s), u"E"_s);

    // A fourth wish is refused.
    s->rgrDetail->setFocus();
    prompter.clear();
    s->bbtAdd->click();
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{u"최대 희망차수(3)를 초과할 수 없습니다."_s});
    EXPECT_EQ(s->rgrDetail->rowCount(), 3);

    const struct {
        const char *checkin, *nights, *message;
    } cases[] = {
        {"0810", "1", nullptr},
        {"0810", "2", "퇴실일자는 투숙기간내에 있어야 합니다."},
        {"0801", "4", "최대 박수를 초과 할 수 없습니다."},
        {"0731", "1", "입실일자는 투숙기간내에 있어야 합니다."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.checkin);
        prompter.clear();
        s->rgrDetail->setCurrentCell(0, s->rgrDetail->columnIndex(u"CHECKIN_DATE"_s));
        s->rgrDetail->setValue(0, u"CHECKIN_DATE"_s, year + QString::fromLatin1(c.checkin));
        s->rgrDetail->setCurrentCell(0, s->rgrDetail->columnIndex(u"NIGHTS"_s));
        s->rgrDetail->setValue(0, u"NIGHTS"_s, QString::fromLatin1(c.nights));
        s->rgrDetail->post();
        if (c.message)
            EXPECT_EQ(prompter.texts(u"error"_s), QStringList{QString::fromUtf8(c.message)});
        else
            EXPECT_TRUE(prompter.texts(u"error"_s).isEmpty()) << prompter.last().toStdString();
    }
    // The last case left 07-31 for 1 night: its check-out follows.
    EXPECT_EQ(s->rgrDetail->text(0, u"CHECKOUT_DATE"_s), year + u"0801"_s);

    // Wish 3 before wish 2: the wish above comes first.
    prompter.clear();
    s->rgrDetail->setCurrentCell(2, s->rgrDetail->columnIndex(u"NIGHTS"_s));
    s->rgrDetail->setValue(2, u"NIGHTS"_s, u"1"_s);
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{u"상위차수을(를) 먼저 입력하십시오."_s});
    EXPECT_EQ(s->rgrDetail->currentRow(), 1);
    EXPECT_TRUE(s->rgrDetail->text(2, u"NIGHTS"_s).isEmpty());

    // Only the last wish may be deleted.
    prompter.clear();
    s->rgrDetail->setFocus();
    s->rgrDetail->setCurrentCell(0, 0);
    s->bbtDelete->click();
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{u"하위차수를 먼저 삭제 하십시오."_s});

    // A valid first wish saves the application with that wish only.
    s->rgrDetail->setCurrentCell(0, s->rgrDetail->columnIndex(u"CHECKIN_DATE"_s));
    s->rgrDetail->setValue(0, u"CHECKIN_DATE"_s, year + u"0805"_s);
    s->rgrDetail->setValue(0, u"NIGHTS"_s, u"2"_s);
    s->wedGuestTelNo->setText(u"033-610-9999"_s);
    saveAnew(s.get());
    ASSERT_TRUE(prompter.texts(u"error"_s).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(s->wedAcceptNo->text(), u"1"_s);
    EXPECT_EQ(s->wlbAcceptNo->text(), u"나래"_s);
    EXPECT_EQ(scalar(u"SELECT MEMBER_NO || '/' || FN_ZA010MS_04(GUEST_TEL_NO) || '/' || ACCEPT_DATE FROM CF020MS"_s),
              u"0020000200/033-610-9999/%1"_s.arg(date(0)));
    EXPECT_EQ(joined(u"SELECT WISH_CNT || ':' || CHECKIN_DATE || ':' || NIGHTS || ':' || CHECKOUT_DATE FROM CF020DT"_s),
              u"1:%1:2:%2"_s.arg(year + u"0805"_s, year + u"0807"_s));
}

// A member whose membership has used its accounts cannot apply: the memo
// says why and 저장 is off; a transferred round opens read-only.
TEST_P(LotteryScreensTest, IntakeIsClosedByTheAccountsAndByATransferredRound)
{
    const QString lot = makeRound(10, 19);
    const QString filed = apply(lot, "0020000100", {{12, 1}});
    auto s = open<TfrmCFI020>();
    press(s.get(), Qt::Key_F3);
    leave(s->wedMemberNo, u"0020000101"_s);
    ASSERT_EQ(s->wlbMemberNo->text(), u"가람둘"_s) << prompter.texts().join(u'|').toStdString();
    EXPECT_EQ(s->memInfo->toPlainText(),
              u"접수# %1  회원# 0020000100로 접수\n접수 회수 초과...\n추첨 접수를 할 수 없습니다."_s.arg(filed));
    EXPECT_FALSE(s->bbtSave->isEnabled());
    EXPECT_FALSE(s->bbtAdd->isEnabled());

    exec("UPDATE CF010MS SET STATUS_CODE = '04'");
    auto t = open<TfrmCFI020>();
    leave(t->wedAcceptNo, filed);
    EXPECT_FALSE(t->wlbAcceptNo->text().isEmpty());
    press(t.get(), Qt::Key_F3);
    EXPECT_EQ(t->wedMemberNo->text(), u"0020000100"_s);
    EXPECT_FALSE(t->wedMemberNo->isEnabled());
    EXPECT_EQ(t->rgrDetail->rowCount(), 1);
    for (QPushButton *b : {t->bbtAdd, t->bbtDelete, t->bbtSave})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(t->lblRemarks->isVisible());
}

// A round chosen in the popup shows both its periods, as a typed one does;
// the wishes name their hotel and room type.
TEST_P(LotteryScreensTest, IntakeShowsThePoppedRoundsPeriodsAndTheWishesNames)
{
    const QString lot = augustRound();
    const QString year = QString::number(today.year() + 1);
    auto s = open<TfrmCFI020>();
    s->wedLotCnt->setText(lot);
    prompter.onModal = [](QDialog &d) {
        auto &popup = dynamic_cast<TfrmCFH001 &>(d);
        EXPECT_TRUE(showActive(&d));
        popup.bbtOKClick();
        return int(QDialog::Accepted);
    };
    s->sbtLotCnt->click();
    EXPECT_EQ(s->wlbLotCnt->text(), u"하계 추첨"_s);
    EXPECT_EQ(s->wlbLotCntInfo->text(),
              u"접수 : %1 ~ %2  투숙 : %3-08-01 ~ %3-08-10"_s.arg(FormatDate8(date(0)), FormatDate8(date(5)), year));

    ASSERT_TRUE(showActive(s.get()));
    press(s.get(), Qt::Key_F3);
    leave(s->wedMemberNo, u"0020000200"_s);
    ASSERT_EQ(s->rgrDetail->rowCount(), 3);
    // Product E: Helvo호텔's DX first, then 가족호텔's G and S.
    EXPECT_EQ(shownColumn(*s->rgrDetail, u"UPJANG_CODE"_s), QStringList(3, u"Helvo호텔"_s));
    EXPECT_EQ(shownColumn(*s->rgrDetail, u"ROOM_TYPE"_s), QStringList(3, u"디럭스"_s));
    EXPECT_EQ(s->rgrDetail->text(0, u"UPJANG_CODE"_s) + s->rgrDetail->text(0, u"ROOM_TYPE"_s), u"1001DX"_s)
        << "the codes are kept";
}

// Between applications the clerk stays on the keys: after a save, 신규(F4)
// from the full wish grid and 취소(F8) both open the round's next application
// with the keyboard in 회원번호, where a typed member number lands; 취소 on a
// new application that holds nothing goes back to 추첨회차.
TEST_P(LotteryScreensTest, IntakeGoesOnToTheNextApplicationFromTheKeys)
{
    const QString lot = augustRound();
    const QString year = QString::number(today.year() + 1);
    auto s = open<TfrmCFI020>();
    const auto typeMember = [&](const QString &member) {
        QWidget *typing = QApplication::focusWidget();
        QTest::keyClicks(typing, member);
        QTest::keyClick(typing, Qt::Key_Tab);
    };
    const auto fileOne = [&](const QString &member, const QString &checkin) {
        ASSERT_EQ(QApplication::focusWidget(), s->wedMemberNo);
        typeMember(member);
        ASSERT_FALSE(s->wlbMemberNo->text().isEmpty()) << prompter.texts().join(u'|').toStdString();
        s->rgrDetail->setFocus();
        s->rgrDetail->setCurrentCell(0, s->rgrDetail->columnIndex(u"CHECKIN_DATE"_s));
        s->rgrDetail->setValue(0, u"CHECKIN_DATE"_s, year + checkin);
        s->rgrDetail->setValue(0, u"NIGHTS"_s, u"1"_s);
        prompter.answers = {true};
        press(s.get(), Qt::Key_F2);
        ASSERT_TRUE(prompter.texts(u"error"_s).isEmpty()) << prompter.last().toStdString();
        ASSERT_FALSE(s->wedAcceptNo->text().isEmpty());
        s->rgrDetail->setFocus(); // the keys are in the wish grid, all of whose 3 wishes are there
        ASSERT_EQ(s->rgrDetail->rowCount(), 3);
    };

    press(s.get(), Qt::Key_F3);
    const struct {
        const char *member, *checkin;
        Qt::Key next;
    } flows[] = {{"0020000200", "0802", Qt::Key_F4}, {"0020000100", "0803", Qt::Key_F8}};
    for (const auto &f : flows) {
        SCOPED_TRACE(f.member);
        fileOne(QString::fromLatin1(f.member), QString::fromLatin1(f.checkin));
        prompter.clear();
        press(s.get(), f.next);
        EXPECT_TRUE(prompter.shown.empty()) << prompter.last().toStdString();
        EXPECT_EQ(s->wedLotCnt->text(), lot);
        EXPECT_TRUE(s->wedAcceptNo->text().isEmpty());
        EXPECT_TRUE(s->wedMemberNo->text().isEmpty());
        EXPECT_TRUE(s->wedMemberNo->isEnabled());
        EXPECT_EQ(s->rgrDetail->rowCount(), 0);
    }
    // The next member typed after F8 is the one of a new application.
    fileOne(u"0020000200"_s, u"0804"_s);
    EXPECT_EQ(joined(u"SELECT MEMBER_NO FROM CF020MS ORDER BY ACCEPT_NO"_s), u"0020000200,0020000100,0020000200"_s);
    EXPECT_EQ(joined(u"SELECT COUNT(*) FROM CF020DT"_s), u"3"_s);

    // A new application not yet given its member: F8 goes back to the search fields.
    press(s.get(), Qt::Key_F8);
    ASSERT_EQ(QApplication::focusWidget(), s->wedMemberNo);
    prompter.clear();
    press(s.get(), Qt::Key_F8);
    EXPECT_TRUE(prompter.shown.empty()) << prompter.last().toStdString();
    EXPECT_TRUE(s->inSearchMode());
    EXPECT_EQ(QApplication::focusWidget(), s->wedLotCnt);

    // A member typed but not saved: F8 asks first, and a No keeps the application.
    press(s.get(), Qt::Key_F3);
    typeMember(u"0020000200"_s);
    ASSERT_EQ(s->wlbMemberNo->text(), u"나래"_s);
    prompter.clear();
    prompter.answers = {false};
    press(s.get(), Qt::Key_F8);
    EXPECT_EQ(prompter.texts(u"question"_s).size(), 1);
    EXPECT_EQ(s->wedMemberNo->text(), u"0020000200"_s);
    EXPECT_EQ(s->rgrDetail->rowCount(), 3);
    // Its full wish grid still refuses a fourth wish: nothing of it is stored yet.
    s->rgrDetail->setFocus();
    prompter.clear();
    press(s.get(), Qt::Key_F4);
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{u"최대 희망차수(3)를 초과할 수 없습니다."_s});
}

// Wishes typed with the keys and the mouse: a refused edit that goes back to
// the wish above, and a room type copied to every wish, close the cell's
// editor once, without Qt's warning, and keep what the rules leave.
TEST_P(LotteryScreensTest, IntakeEditsEndedByKeysOrARefusalCloseTheirEditorOnce)
{
    QString lot;
    ASSERT_NO_FATAL_FAILURE(roundWithQuotas(lot));
    auto s = open<TfrmCFI020>();
    ASSERT_TRUE(showActive(s.get()));
    press(s.get(), Qt::Key_F3);
    leave(s->wedMemberNo, u"0020000200"_s);
    widgets::Grid &g = *s->rgrDetail;
    ASSERT_EQ(g.rowCount(), 3);
    const int in = g.columnIndex(u"CHECKIN_DATE"_s), nights = g.columnIndex(u"NIGHTS"_s),
              room = g.columnIndex(u"ROOM_TYPE"_s);
    EditorWarnings warnings;
    typeIntoCell(g, 0, in, date(12));
    pressKey(Qt::Key_Tab);
    typeIntoCell(g, 0, nights, u"1"_s);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(g.text(0, u"CHECKOUT_DATE"_s), date(13));

    prompter.clear();
    typeIntoCell(g, 2, nights, u"1"_s);
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{u"상위차수을(를) 먼저 입력하십시오."_s});
    EXPECT_EQ(g.currentRow(), 1);
    EXPECT_TRUE(g.text(2, u"NIGHTS"_s).isEmpty());

    const QString first = g.text(0, u"ROOM_TYPE"_s);
    typeIntoCell(g, 1, room, QString());
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(gridColumn(g, u"ROOM_TYPE"_s), QStringList(3, first)) << "every wish keeps wish 1's room type";
    EXPECT_TRUE(warnings.seen().isEmpty()) << warnings.seen().join(u'|').toStdString();
}

// A member whose product takes no part in the lottery is told so at once;
// no wish rows without a hotel or room type are offered.
TEST_P(LotteryScreensTest, IntakeSaysWhenTheMembersProductIsNotInTheLottery)
{
    augustRound();
    exec("UPDATE BB010MS SET COMMODITY_TYPE = 'K' WHERE MEMBER_NO = '0020000200'");
    auto s = open<TfrmCFI020>();
    press(s.get(), Qt::Key_F3);
    prompter.clear();
    leave(s->wedMemberNo, u"0020000200"_s);
    EXPECT_EQ(s->wlbMemberNo->text(), u"나래"_s);
    EXPECT_EQ(
        prompter.texts(u"error"_s),
        QStringList{
            u"회원의 상품(K)은(는) 이번 추첨 대상 상품이 아닙니다.\r신청할 수 있는 호텔과 객실유형이 없습니다."_s});
    EXPECT_EQ(s->rgrDetail->rowCount(), 0);
    EXPECT_FALSE(s->bbtSave->isEnabled());
    EXPECT_FALSE(s->bbtAdd->isEnabled());
}

// Only a Sunday's 요일 is red, on the hotels' and the condo village's quotas.
TEST_P(LotteryScreensTest, QuotaWeekdaysAreRedOnSundayOnly)
{
    const QString lot = makeRound(10, 23);
    for (const char *proc : {"PR_CFI040_02", "PR_CFI041_02"})
        ASSERT_TRUE(run(proc, lot).isEmpty()) << proc;
    const auto check = [&](TfrmCFI040 &s) {
        s.wcbUpjangCode->setCode(u"1002"_s);
        s.wcbUpjangCodeChange();
        press(&s, Qt::Key_F3);
        ASSERT_GT(s.rgrDetail->rowCount(), 13);
        int sundays = 0;
        for (int r = 0; r < s.rgrDetail->rowCount(); ++r) {
            const bool sunday =
                QDate::fromString(s.rgrDetail->text(r, u"USE_DATE"_s), u"yyyyMMdd"_s).dayOfWeek() == Qt::Sunday;
            sundays += sunday;
            EXPECT_EQ(s.yoilColour(r) == QColor(Qt::red), sunday)
                << s.rgrDetail->text(r, u"USE_DATE"_s).toStdString() << " "
                << s.rgrDetail->text(r, u"YOIL_NAME"_s).toStdString();
        }
        EXPECT_GT(sundays, 0);
    };
    check(*open<TfrmCFI040>());
    check(*open<TfrmCFI041>());
}

// The round register: a new round gets its number and "접수"; a transferred
// round shows why nothing can change, in the screen and in the criteria popup.
TEST_P(LotteryScreensTest, RoundRegisterSavesANewRoundAndLocksATransferredOne)
{
    auto s = open<TfrmCFI010>();
    s->wedLotCnt->clear();
    press(s.get(), Qt::Key_F3);
    typeNewRound(*s, date(5));
    prompter.answers = {true};
    press(s.get(), Qt::Key_F2);
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{u"일자 기간을 정확히 입력하십시오."_s});
    s->wmeCheckDateTo->setText(date(19));
    // A criterion row in the same save takes the new round's number.
    ASSERT_EQ(addCriterionRow(*s, u"01"_s, u"1"_s), 0);
    saveAnew(s.get());
    ASSERT_TRUE(prompter.texts(u"error"_s).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(s->wedLotCnt->text(), u"1"_s);
    EXPECT_EQ(s->wlbStatusCode->text(), u"접수"_s);
    EXPECT_EQ(scalar(u"SELECT LOT_CNT_NAME || '/' || CHECK_DATE_TO || '/' || LIMIT_NIGHTS || '/' || WISH_CNT || '/' "
                     "|| SAME_CODE1 FROM CF010MS"_s),
              u"동계 추첨/%1/3/2/01"_s.arg(date(19)));
    EXPECT_EQ(scalar(u"SELECT LOT_CNT || '/' || LOT_CODE || '/' || KEY_SEQ FROM CF010DT"_s), u"1/01/1"_s);
    EXPECT_EQ(s->rgrDetail->text(0, u"KEY_SEQ"_s), u"1"_s);

    exec("UPDATE CF010MS SET STATUS_CODE = '04'");
    auto t = open<TfrmCFI010>();
    press(t.get(), Qt::Key_F3);
    EXPECT_EQ(t->lblRemarks->text(), u"예약으로 이관된 회차입니다. 변경/삭제가 불가능합니다."_s);
    EXPECT_TRUE(t->lblRemarks->isVisible());
    for (QPushButton *b : {t->bbtAdd, t->bbtDelete, t->bbtSave})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    bool popupSaveOff = false;
    prompter.onModal = [&](QDialog &d) {
        auto &popup = dynamic_cast<TfrmCFH004 &>(d);
        d.show();
        popupSaveOff = !popup.frmGrid->findChild<QPushButton *>(u"bbtSave"_s)->isEnabled() &&
                       popup.lblRemarks->isVisibleTo(&popup);
        return int(QDialog::Rejected);
    };
    t->rgrDetailDblClick();
    EXPECT_TRUE(popupSaveOff);
}

// A screen left open while the round is transferred on another tab: 취소 and
// 조회 show the round as stored now, closed to every change.
TEST_P(LotteryScreensTest, RoundScreensShowATransferOfAnotherTabOnTheirNextSearch)
{
    makeRound(10, 19);
    const auto transferredElsewhere = [&](QWidget *s, const char *name) {
        exec("UPDATE CF010MS SET STATUS_CODE = '01'");
        press(s, Qt::Key_F3);
        exec("UPDATE CF010MS SET STATUS_CODE = '04'");
        prompter.answers = {true};
        press(s, Qt::Key_F8);
        press(s, Qt::Key_F3);
        EXPECT_TRUE(s->findChild<QLabel *>(u"lblRemarks"_s)->isVisible()) << name;
        EXPECT_FALSE(s->findChild<QPushButton *>(u"bbtSave"_s)->isEnabled()) << name;
    };
    auto cfi010 = open<TfrmCFI010>();
    transferredElsewhere(cfi010.get(), "CFI010");
    EXPECT_EQ(cfi010->wlbStatusCode->text(), scalar(u"SELECT STATUS_CODE_NAME FROM CF001VE"_s));
    EXPECT_NE(cfi010->wlbStatusCode->text(), u"접수"_s);
    for (QPushButton *b : {cfi010->bbtAdd, cfi010->bbtDelete})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();

    auto cfi020 = open<TfrmCFI020>();
    transferredElsewhere(cfi020.get(), "CFI020");
    EXPECT_FALSE(cfi020->bbtAdd->isEnabled());

    auto cfi040 = open<TfrmCFI040>();
    cfi040->wcbUpjangCode->setCode(u"1002"_s);
    transferredElsewhere(cfi040.get(), "CFI040");
    EXPECT_FALSE(cfi040->bbtSet->isEnabled());
}

// A new round with a criterion, saved while another desk holds the row the
// criterion's number is taken from (PostgreSQL: met after the round's own
// statements; SQLite: the file's write lock, met at the start). Let go in
// time, the retry stores exactly what an undisturbed save stores; held
// through every attempt, the save fails and leaves the screen as it was, so
// that saving again shows the round's number, name and status and the
// criterion's number.
TEST_P(LotteryScreensTest, RoundRegisterRetriesAfterAnotherDeskAndFailsWithoutAKey)
{
    struct Case {
        const char *name;
        bool held;
        int letGoAfter; // 0: held until the failed save is over
    };
    const Case cases[] = {{"undisturbed", false, 0}, {"let go in time", true, 1}, {"held through", true, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // PostgreSQL's lock limit waited out is not tried again: the clerk has waited it already.
        if (c.letGoAfter > 0 && db().engine() == db::Engine::Postgres) continue;
        for (const char *table : {"CF010DT", "CF010MS"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        exec("DELETE FROM ZZ_SEQUENCE WHERE SEQ_NAME LIKE 'CF010%'");
        auto s = open<TfrmCFI010>();
        s->wedLotCnt->clear();
        press(s.get(), Qt::Key_F3);
        typeNewRound(*s, date(19));
        ASSERT_EQ(addCriterionRow(*s, u"01"_s, u"1"_s), 0);
        prompter.clear();
        prompter.answers = {true};
        std::unique_ptr<HeldRow> other;
        if (c.held)
            other = std::make_unique<HeldRow>(
                db(), QStringList{u"INSERT INTO ZZ_SEQUENCE (SEQ_NAME, LAST_NO) VALUES ('CF010DT:1', 0)"_s},
                c.letGoAfter);
        press(s.get(), Qt::Key_F2);
        if (c.held && c.letGoAfter == 0) {
            EXPECT_EQ(prompter.texts(u"error"_s),
                      QStringList{u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + db::ConflictText});
            // On PostgreSQL the other desk sees the waits by looking at the server's locks
            // now and then: two waits close together may look like one to it.
            if (db().engine() == db::Engine::Postgres) {
                // The save waited once: give the other desk a moment to see that wait end.
                for (int i = 0; i < 200 && other->waitsGivenUp() < 1; ++i)
                    QThread::msleep(5);
                EXPECT_GE(other->waitsGivenUp(), 1);
            } else {
                EXPECT_EQ(other->waitsGivenUp(), 1 + db::ConflictRetries);
            }
            EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM CF010MS"_s), u"0"_s);
            // Nothing was stored: the screen shows no number and still has the new round to save.
            EXPECT_TRUE(s->EditLotCnt.isEmpty()) << s->EditLotCnt.toStdString();
            EXPECT_TRUE(s->wedLotCnt->text().isEmpty());
            EXPECT_TRUE(s->rgrDetail->text(0, u"KEY_SEQ"_s).isEmpty());
            EXPECT_TRUE(s->IsModified);
            other->release();
            saveAnew(s.get());
        }
        ASSERT_TRUE(prompter.texts(u"error"_s).isEmpty()) << prompter.last().toStdString();
        if (other) {
            other->release();
            EXPECT_TRUE(other->error().isEmpty()) << other->error().toStdString();
            if (c.letGoAfter > 0) {
                EXPECT_EQ(other->waitsGivenUp(), c.letGoAfter) << "the save was tried again";
            }
        }
        EXPECT_EQ(s->wedLotCnt->text(), u"1"_s);
        EXPECT_EQ(s->wlbLotCnt->text(), u"동계 추첨"_s);
        EXPECT_EQ(s->wlbStatusCode->text(), u"접수"_s);
        EXPECT_EQ(s->StatusCode, u"01"_s);
        EXPECT_EQ(s->rgrDetail->text(0, u"KEY_SEQ"_s), u"1"_s);
        EXPECT_FALSE(s->IsModified);
        EXPECT_EQ(joined(u"SELECT LOT_CNT || '/' || LOT_CNT_NAME || '/' || STATUS_CODE || '/' || CHECK_DATE_TO "
                         "FROM CF010MS"_s),
                  u"1/동계 추첨/01/%1"_s.arg(date(19)));
        EXPECT_EQ(joined(u"SELECT LOT_CNT || '/' || LOT_CODE || '/' || KEY_SEQ FROM CF010DT"_s), u"1/01/1"_s);
        EXPECT_EQ(joined(u"SELECT SEQ_NAME || '=' || LAST_NO FROM ZZ_SEQUENCE WHERE SEQ_NAME LIKE 'CF010%' "
                         "ORDER BY SEQ_NAME"_s),
                  u"CF010DT:1=1,CF010MS=1"_s);
    }
}

// Deleting the round shown saves at once and starts over: its number, name
// and status leave the screen with its rows.
TEST_P(LotteryScreensTest, RoundRegisterDeletesTheRoundAndStartsOver)
{
    const QString lotCnt = augustRound();
    auto s = open<TfrmCFI010>();
    ASSERT_NO_FATAL_FAILURE(showAugustRound(*s, lotCnt));
    ASSERT_FALSE(s->wlbStatusCode->text().isEmpty());
    s->wedLotCntName->setFocus();
    prompter.clear();
    prompter.answers = {true, true};
    s->bbtDelete->click();
    press(s.get(), Qt::Key_F2);
    ASSERT_TRUE(prompter.texts(u"error"_s).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM CF010MS"_s), u"0"_s);
    EXPECT_TRUE(s->wedLotCnt->text().isEmpty());
    EXPECT_TRUE(s->wlbLotCnt->text().isEmpty());
    EXPECT_TRUE(s->wlbStatusCode->text().isEmpty());
    EXPECT_FALSE(s->IsModified);
    EXPECT_EQ(s->rgrDetail->rowCount(), 0);
}

// A round's criteria hold a code of the criteria list, a rank, an earlier
// round that exists and real days: anything else is refused by the column's
// title before the round or any criterion is written.
TEST_P(LotteryScreensTest, RoundCriteriaRefuseWhatTheirColumnsCannotHold)
{
    const QString lotCnt = augustRound();
    struct Case {
        const char *field;
        const char *text;
        const char *title;
    };
    const Case cases[] = {
        {"LOT_CODE", "77", "기준코드"},
        {"LOT_CODE", "' ", "기준코드"},
        {"LOT_RANK", "1a", "순위"},
        {"LOT_RANK", "-1", "순위"},
        {"PRI_LOT_CNT", "-999999999", "이전회차"},
        {"PRI_LOT_CNT", "%_\\;", "이전회차"},
        {"LOT_END_DATE", "20260230", "적용종료일"},
    };
    const QString stored = u"SELECT COUNT(*) || MAX(LOT_CNT_NAME) FROM CF010MS"_s;
    const QString before = scalar(stored);
    auto s = open<TfrmCFI010>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_NO_FATAL_FAILURE(showAugustRound(*s, lotCnt));
        s->wedLotCntName->setText(u"바뀐 추첨"_s); // a good change of the round waits too
        const int row = addCriterionRow(*s, u"01"_s, u"1"_s);
        s->rgrDetail->setValue(row, QString::fromLatin1(c.field), QString::fromUtf8(c.text));
        saveAnew(s.get());
        EXPECT_EQ(prompter.texts(u"error"_s),
                  QStringList{QString::fromUtf8(c.title) + u"을(를) 정확히 입력하십시오."_s});
        EXPECT_EQ(scalar(stored), before);
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM CF010DT"_s), u"0"_s);
        prompter.answers = {true};
        press(s.get(), Qt::Key_F8);
    }

    // An earlier round that exists and a rank are stored as typed; the
    // earlier round brings its stay as the criterion's days.
    const QString earlier = augustRound();
    s->wedLotCnt->setText(lotCnt);
    press(s.get(), Qt::Key_F3);
    ASSERT_EQ(addCriterionRow(*s, u"02"_s, u"12"_s), 0);
    s->rgrDetail->setCurrentCell(0, s->rgrDetail->columnIndex(u"PRI_LOT_CNT"_s));
    s->rgrDetail->setValue(0, u"PRI_LOT_CNT"_s, earlier);
    saveAnew(s.get());
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{});
    EXPECT_EQ(scalar(u"SELECT LOT_CODE || '/' || LOT_RANK || '/' || PRI_LOT_CNT || '/' || LOT_BGN_DATE || '/' || "
                     "LOT_END_DATE FROM CF010DT"_s),
              u"02/12/%1/%2/%3"_s.arg(earlier, QString::number(today.year() + 1) + u"0801"_s,
                                      QString::number(today.year() + 1) + u"0810"_s));
}

// A criterion's 코드명 follows its code as it is entered: a code in use
// names itself, one out of use or unknown leaves the name empty.
TEST_P(LotteryScreensTest, RoundCriteriaNameTheirCodeAsItIsEntered)
{
    const QString lotCnt = augustRound();
    auto s = open<TfrmCFI010>();
    ASSERT_NO_FATAL_FAILURE(showAugustRound(*s, lotCnt));
    s->rgrDetail->setFocus();
    s->bbtAdd->click();
    ASSERT_EQ(s->rgrDetail->rowCount(), 1);
    s->rgrDetail->setCurrentCell(0, s->rgrDetail->columnIndex(u"LOT_CODE"_s));
    const struct {
        const char *code, *name;
    } cases[] = {{"02", "직전 회차 미당첨"}, {"09", ""}, {"77", ""}, {"01", "직전 성수기 미이용"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        s->rgrDetail->setValue(0, u"LOT_CODE"_s, QString::fromLatin1(c.code));
        EXPECT_EQ(s->rgrDetail->text(0, u"DETAIL_NAME"_s), QString::fromUtf8(c.name));
    }
}

// A criterion's rank in the code popup is a number: anything else is refused
// by the column's title and the popup stays open with nothing stored; a rank
// that is one closes it as a save does.
TEST_P(LotteryScreensTest, TheCriteriaPopupRefusesARankThatIsNoNumberAndStaysOpen)
{
    const QString lotCnt = augustRound();
    TfrmCFH004 popup;
    popup.LotCnt = lotCnt;
    popup.StatusCode = u"01"_s;
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    auto *grid = popup.frmGrid->findChild<widgets::Grid *>(u"rgrGrid"_s);
    ASSERT_TRUE(grid);
    ASSERT_GE(grid->rowCount(), 1);
    const int use = grid->columnIndex(u"USE_YN"_s), rank = grid->columnIndex(u"LOT_RANK"_s);
    for (const char *text : {"1a", "-1", "' ", "%_\\;"}) {
        SCOPED_TRACE(text);
        grid->setCurrentCell(0, rank);
        grid->setValue(0, use, u"Y"_s);
        grid->setValue(0, rank, QString::fromLatin1(text));
        prompter.clear();
        prompter.answers = {true};
        popup.frmGrid->findChild<QPushButton *>(u"bbtSave"_s)->click();
        EXPECT_EQ(prompter.texts(), QStringList{u"순위을(를) 정확히 입력하십시오."_s});
        EXPECT_EQ(popup.result(), int(QDialog::Rejected));
        EXPECT_TRUE(popup.isVisible());
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM CF010DT"_s), u"0"_s);
    }
    grid->setValue(0, rank, u"4"_s);
    prompter.clear();
    prompter.answers = {true};
    popup.frmGrid->findChild<QPushButton *>(u"bbtSave"_s)->click();
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{});
    EXPECT_EQ(popup.result(), int(QDialog::Accepted));
    EXPECT_EQ(scalar(u"SELECT LOT_CODE || '/' || LOT_RANK FROM CF010DT"_s), u"01/4"_s);
}

// The quota screen asks before it generates, then lists every night.
TEST_P(LotteryScreensTest, QuotaGenerationAsksAndListsTheRoundsNights)
{
    makeRound(10, 12);
    auto s = open<TfrmCFI040>();
    EXPECT_EQ(s->wlbLotCnt->text(), u"여름 성수기"_s);
    s->wcbUpjangCode->setCode(u"1002"_s);
    s->wcbUpjangCodeChange();
    press(s.get(), Qt::Key_F3);
    EXPECT_EQ(s->rgrDetail->rowCount(), 0);
    prompter.answers = {false};
    press(s.get(), Qt::Key_F10);
    EXPECT_EQ(prompter.texts(u"question"_s),
              QStringList{u"해당 회차의 포캐스팅을 생성 하시겠습니까 ?\r기 저장된 포캐스팅은 취소됩니다."_s});
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM CF040MS"_s), u"0"_s);
    prompter.clear();
    prompter.answers = {true};
    s->bbtSet->click();
    EXPECT_EQ(prompter.texts(u"info"_s), QStringList{u"포캐스팅 생성이 완료되었습니다..."_s});
    // 1002: G with products E and F, S with E, for days 10, 11 and 12.
    EXPECT_EQ(s->rgrDetail->rowCount(), 9);
    EXPECT_EQ(s->rgrDetail->text(0, u"USE_DATE"_s), date(10));
    EXPECT_EQ(s->rgrDetail->text(0, u"YOIL_NAME"_s), GetWeekdayName(date(10)).left(1));
    // Only the number of lottery rooms is sent back.
    s->rgrDetail->setCurrentCell(0, s->rgrDetail->columnIndex(u"USE_CNT"_s));
    s->rgrDetail->setValue(0, u"USE_CNT"_s, u"1"_s);
    prompter.answers = {true};
    press(s.get(), Qt::Key_F2);
    EXPECT_EQ(scalar(u"SELECT SUM(USE_CNT) || '/' || SUM(ROOM_CNT) FROM CF040MS"_s), u"11/12"_s);

    // A night already won cannot go below its wins; the refusal names the
    // night as the grid shows it.
    db::Query won(db(), u"UPDATE CF040MS SET WIN_CNT = 1 WHERE USE_DATE = :D AND ROOM_TYPE = 'G' AND "
                        "COMMODITY_TYPE = 'E'"_s);
    won.setParam(u"D"_s, date(10));
    won.execSql();
    prompter.clear();
    s->rgrDetail->setCurrentCell(0, s->rgrDetail->columnIndex(u"USE_CNT"_s));
    s->rgrDetail->setValue(0, u"USE_CNT"_s, u"0"_s);
    prompter.answers = {true};
    press(s.get(), Qt::Key_F2);
    EXPECT_TRUE(prompter.texts(u"error"_s)
                    .join(u'|')
                    .contains(u"추첨객실수는 이미 당첨된 객실수보다 적을 수 없습니다. (%1 G)"_s.arg(
                        today.addDays(10).toString(u"yyyy-MM-dd"_s))))
        << prompter.texts(u"error"_s).join(u'|').toStdString();
    EXPECT_EQ(scalar(u"SELECT SUM(USE_CNT) FROM CF040MS"_s), u"11"_s);
}

// The four run screens and the transfer: the round, the question, the call in
// a transaction of its own, and each screen's completion message.
TEST_P(LotteryScreensTest, RunScreensRunTheirStepAndReport)
{
    QString lot;
    ASSERT_NO_FATAL_FAILURE(roundWithQuotas(lot));
    apply(lot, "0020000100", {{12, 2}});
    const struct {
        std::function<lottery::LotRun *()> make;
        const char *done;
        const char *status;
    } steps[] = {
        {[] { return new TfrmCFI032; }, "점수 산정이 완료되었습니다...", "02"},
        {[] { return new TfrmCFI030; }, "점수 산정이 완료되었습니다...", "03"},
        {[] { return new TfrmCFI050; }, "추첨 확정처리가 완료되었습니다...", "05"},
        {[] { return new TfrmCFI060; }, "예약 이관이 정상적으로 처리되었습니다...", "04"},
    };
    for (const auto &step : steps) {
        std::unique_ptr<lottery::LotRun> s(step.make());
        SCOPED_TRACE(s->objectName().toStdString());
        s->resize(1200, 800);
        ASSERT_TRUE(showActive(s.get()));
        EXPECT_EQ(s->wlbLotCnt->text(), u"여름 성수기"_s);
        EXPECT_EQ(s->wlbCheckDateFrom->text(), FormatDate8(date(10)));
        EXPECT_EQ(s->wlbSameCodeName1->text(), u"접수일자 빠른 순"_s);
        prompter.clear();
        prompter.answers = {false};
        press(s.get(), Qt::Key_F2);
        EXPECT_EQ(prompter.texts(u"question"_s), QStringList{u"저장 하시겠습니까?"_s});
        prompter.answers = {true};
        press(s.get(), Qt::Key_F2);
        EXPECT_EQ(prompter.texts(u"info"_s), QStringList{QString::fromUtf8(step.done)})
            << prompter.texts().join(u'|').toStdString();
        EXPECT_EQ(s->statusMessage(), u"자료를 저장했습니다."_s);
        EXPECT_EQ(scalar(u"SELECT STATUS_CODE FROM CF010MS"_s), QString::fromLatin1(step.status));
    }
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM CA010MS"_s), u"1"_s);

    // A transferred round: 저장 off and the remark; an unknown round: refused.
    auto s = open<TfrmCFI060>();
    EXPECT_FALSE(s->bbtSave->isEnabled());
    EXPECT_TRUE(s->lblRemarks->isVisible());
    s->wedLotCnt->setFocus();
    s->wedLotCnt->setText(u"77"_s);
    QTest::keyClick(s->wedLotCnt, Qt::Key_Tab);
    EXPECT_TRUE(s->wlbLotCnt->text().isEmpty());
    s->bbtSave->setEnabled(true);
    prompter.clear();
    press(s.get(), Qt::Key_F2);
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{u"추첨 회차을(를) 정확히 입력하십시오."_s});
    EXPECT_TRUE(prompter.texts(u"question"_s).isEmpty());
}

// With no round chosen the quota and confirmation screens claim no transfer
// and lock nothing; a transferred round does both, and clearing it from the
// field undoes both.
TEST_P(LotteryScreensTest, NoRoundChosenClaimsNoTransferAndLocksNothing)
{
    struct Case {
        const char *name;
        std::function<lottery::LotRun *()> make; // null for the quota screens
        std::function<TfrmCFI040 *()> makeGrid;
    };
    const std::vector<Case> cases{
        {"CFI040", nullptr, [] { return new TfrmCFI040; }},
        {"CFI041", nullptr, [] { return new TfrmCFI041; }},
        {"CFI050", [] { return new TfrmCFI050; }, nullptr},
        {"CFI051", [] { return new TfrmCFI051; }, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.makeGrid) {
            std::unique_ptr<TfrmCFI040> s(c.makeGrid());
            s->resize(1200, 800);
            ASSERT_TRUE(showActive(s.get()));
            EXPECT_TRUE(s->wlbLotCnt->text().isEmpty());
            EXPECT_FALSE(s->lblRemarks->isVisible());
        } else {
            std::unique_ptr<lottery::LotRun> s(c.make());
            s->resize(1200, 800);
            ASSERT_TRUE(showActive(s.get()));
            EXPECT_TRUE(s->wlbLotCnt->text().isEmpty());
            EXPECT_FALSE(s->lblRemarks->isVisible());
            EXPECT_TRUE(s->bbtSave->isEnabled());
        }
    }

    const QString lot = makeRound(10, 12);
    exec("UPDATE CF010MS SET STATUS_CODE = '04'");
    for (const Case &c : cases) {
        if (c.makeGrid) continue;
        SCOPED_TRACE(std::string(c.name) + " transferred");
        std::unique_ptr<lottery::LotRun> s(c.make());
        s->resize(1200, 800);
        ASSERT_TRUE(showActive(s.get()));
        ASSERT_EQ(s->wedLotCnt->text(), lot);
        EXPECT_TRUE(s->lblRemarks->isVisible());
        EXPECT_FALSE(s->bbtSave->isEnabled());
        s->wedLotCnt->clear();
        EXPECT_FALSE(s->lblRemarks->isVisible());
        EXPECT_TRUE(s->bbtSave->isEnabled());
    }
    for (const Case &c : cases) {
        if (!c.makeGrid) continue;
        SCOPED_TRACE(std::string(c.name) + " transferred");
        std::unique_ptr<TfrmCFI040> s(c.makeGrid());
        s->resize(1200, 800);
        ASSERT_TRUE(showActive(s.get()));
        EXPECT_FALSE(s->lblRemarks->isVisible());
        press(s.get(), Qt::Key_F3);
        EXPECT_TRUE(s->lblRemarks->isVisible());
        EXPECT_FALSE(s->bbtSave->isEnabled());
    }
}

// A transfer never commits a transaction another screen left open: it runs
// under a savepoint and the owner decides.
TEST_P(LotteryScreensTest, TransferInsideAnotherScreensTransactionLeavesTheCommitToItsOwner)
{
    QString lot;
    ASSERT_NO_FATAL_FAILURE(roundWithQuotas(lot));
    apply(lot, "0020000100", {{12, 2}});
    ASSERT_NO_FATAL_FAILURE(confirmRound(lot));
    auto s = open<TfrmCFI060>();
    db().startTransaction();
    exec("UPDATE CF010MS SET LOT_CNT_NAME = '다른 화면의 변경'");
    prompter.answers = {true};
    press(s.get(), Qt::Key_F2);
    EXPECT_TRUE(db().inTransaction());
    db().rollback();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM CA010MS"_s), u"0"_s);
    EXPECT_EQ(scalar(u"SELECT LOT_CNT_NAME || '/' || STATUS_CODE FROM CF010MS"_s), u"여름 성수기/05"_s);
}

} // namespace

NUVE_DB_TEST(LotteryScreensTest);
