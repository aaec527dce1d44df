/*
 * Tests the report screens derived from TfrmCZS020. On search, each screen asks a report host for
 * an .mrd file under Folder, sending "/rp" followed by bracketed values. Two ReportServerPeer
 * instances stand in for the hosts. SetUp points shared::ExePath at a temporary directory and
 * writes a Main.ini there naming main as SERVER and second as SERVER2; TearDown restores ExePath.
 * search clicks 조회 and waits until the viewer is no longer loading. Every test expects prompter to
 * have shown nothing.
 */
#include "common/Globals.h"
#include "common/Utils.h"
#include "platform/viewer/ReportViewer.h"
#include "platform/widgets/Edits.h"
#include "setup/usage/CDS020.h"
#include "setup/usage/CDS021.h"
#include "setup/usage/CDS022.h"
#include "setup/usage/CDS023.h"
#include "setup/usage/CDS030.h"
#include "setup/usage/CDS040.h"
#include "setup/usage/CDS060.h"
#include "setup/usage/CXI060.h"
#include "setup/usage/CXI061.h"
#include "setup/usage/CXI065.h"
#include "tests/peers/ReportServerPeer.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using viewer::ReportViewer;

namespace
{

// Two report hosts on the loopback, named in "Main.ini" beside the program.
class UsageReportsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // shared::ExePath is a global, so it is kept here and restored in TearDown.
        m_exePath = shared::ExePath;
        shared::ExePath = m_dir.path() + QLatin1Char('/');
        QFile ini(shared::ExePath + QStringLiteral("Main.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // SERVER2 is written with a trailing slash, yet the requested path must still equal Folder
        // + file.
        ini.write("[REPORT]\nSERVER=" + main.base().toUtf8() + "\nSERVER2=" + second.base().toUtf8() + "/\n");
    }
    void TearDown() override { shared::ExePath = m_exePath; }

    // Presses 조회 and waits for the viewer to settle.
    void search(TfrmCZS020 &screen)
    {
        screen.bbSearch->click();
        // Waits up to 10000 ms for the status to leave Loading; a timeout fails the test.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return screen.Rdviewer401->status() != ReportViewer::Status::Loading; }, 10000));
    }

    ReportServerPeer main, second;
    ScriptedPrompter prompter;

private:
    QTemporaryDir m_dir;
    QString m_exePath;
};

const QString Folder = QStringLiteral("/REPORT/예약관리/");

// Each case names a screen, its report file, the host it must use, the exact parameters it must
// send, an optional fill step for its own inputs, and the viewer's expected auto-adjust mode
// (AdjustNone unless given).
TEST_F(UsageReportsTest, EachScreenOpensItsReportOnItsHostWithTheRangeAndItsValues)
{
    struct Case {
        const char *name;
        std::function<TfrmCZS020 *()> make;
        QString file;
        bool secondHost;
        QString params; // with the range 20240101 to 20240131
        std::function<void(TfrmCZS020 &)> fill = nullptr;
        int autoAdjust = ReportViewer::AdjustNone;
    };
    const QString range = QStringLiteral("/rp [20240101][20240131]");
    const std::vector<Case> cases{
        {"CDS020", [] { return new TfrmCDS020; }, QStringLiteral("회원종류별방문횟수집계.mrd"), false, range},
        // Written with backslashes around REPORT once: the viewer gets a real URL.
        {"CDS021", [] { return new TfrmCDS021; }, QStringLiteral("회원종류별객실사용실적.mrd"), false, range},
        {"CDS022", [] { return new TfrmCDS022; }, QStringLiteral("회원지역별객실사용실적.mrd"), false, range},
        {"CDS023 nothing chosen", [] { return new TfrmCDS023; }, QStringLiteral("고객구분지역별객실사용실적.mrd"),
         false, range + QStringLiteral("[][]")},
        {"CDS023 chosen", [] { return new TfrmCDS023; }, QStringLiteral("고객구분지역별객실사용실적.mrd"), false,
         range + QStringLiteral("[Helvo호텔][연회]"),
         [](TfrmCZS020 &s) {
             // Index 2 of the hotel box is sent as Helvo호텔, and index 1 of the customer box as 연회.
             auto &r = static_cast<TfrmCDS023 &>(s);
             r.wcbHotel->setCurrentIndex(2);
             r.wcbCustomer->setCurrentIndex(1);
         }},
        {"CDS030 all hotels by day", [] { return new TfrmCDS030; }, QStringLiteral("예약히스토리예약방법일별집계.mrd"),
         false, range + QStringLiteral("[]")},
        {"CDS030 one hotel by month", [] { return new TfrmCDS030; }, QStringLiteral("예약히스토리예약방법월별집계.mrd"),
         false, range + QStringLiteral("[가족호텔]"),
         [](TfrmCZS020 &s) {
             // Hotel code 1002 with monthly grouping picks the monthly file and sends 가족호텔.
             auto &r = static_cast<TfrmCDS030 &>(s);
             r.wcbUpjangCode->setCode(QStringLiteral("1002"));
             r.rdbMonth->setChecked(true);
         }},
        {"CDS030 by hour", [] { return new TfrmCDS030; }, QStringLiteral("예약히스토리예약방법시간별집계.mrd"), false,
         range + QStringLiteral("[Helvo호텔]"),
         [](TfrmCZS020 &s) {
             auto &r = static_cast<TfrmCDS030 &>(s);
             r.wcbUpjangCode->setCode(QStringLiteral("1001"));
             r.rdbHour->setChecked(true);
         }},
        {"CDS040 nobody", [] { return new TfrmCDS040; }, QStringLiteral("직원포인트 사용현황.mrd"), true,
         range + QStringLiteral("[]")},
        // Typed brackets cannot close the value and add a parameter.
        {"CDS040 typed", [] { return new TfrmCDS040; }, QStringLiteral("직원포인트 사용현황.mrd"), true,
         range + QStringLiteral("[123456]"),
         [](TfrmCZS020 &s) { static_cast<TfrmCDS040 &>(s).wedMember->setText(QStringLiteral("12][34567890")); }},
        {"CDS060", [] { return new TfrmCDS060; }, QStringLiteral("직원객실신청현황.mrd"), true,
         range + QStringLiteral("[12345678]"),
         [](TfrmCZS020 &s) { static_cast<TfrmCDS060 &>(s).wedMember->setText(QStringLiteral("1234567800")); },
         ReportViewer::AdjustPage},
        {"CXI060", [] { return new TfrmCXI060; }, QStringLiteral("OneMonthForecast.mrd"), false,
         range + QStringLiteral("[20240115]"),
         [](TfrmCZS020 &s) { static_cast<TfrmCXI060 &>(s).edt_Task_Date->setText(QStringLiteral("20240115")); },
         ReportViewer::AdjustPage},
        {"CXI061", [] { return new TfrmCXI061; }, QStringLiteral("OneMonthForecast_2.mrd"), false, range, nullptr,
         ReportViewer::AdjustPage},
        {"CXI065", [] { return new TfrmCXI065; }, QStringLiteral("NuveKorvel리조트예약현황(월별).mrd"), false, range,
         nullptr, ReportViewer::AdjustPage},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        main.requests.clear();
        second.requests.clear();
        (c.secondHost ? second : main).servePdf(Folder + c.file, QStringLiteral("report"));
        std::unique_ptr<TfrmCZS020> screen(c.make());
        screen->show();
        // The date edits are found by object name, because the screen is held only as the base
        // type.
        auto *from = screen->findChild<widgets::MaskEdit *>(QStringLiteral("edt_Sale_Date_From"));
        auto *to = screen->findChild<widgets::MaskEdit *>(QStringLiteral("edt_Sale_Date_To"));
        ASSERT_TRUE(from && to);
        from->setText(QStringLiteral("20240101"));
        to->setText(QStringLiteral("20240131"));
        if (c.fill) c.fill(*screen);
        search(*screen);
        const auto &got = c.secondHost ? second.requests : main.requests;
        // Exactly one request goes to the expected host, and none to the other.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ((c.secondHost ? main : second).requests.size(), 0u);
        EXPECT_EQ(got[0].path, Folder + c.file);
        EXPECT_EQ(got[0].params, c.params);
        EXPECT_FALSE(screen->Rdviewer401->address().contains(u'\\'));
        EXPECT_EQ(screen->Rdviewer401->status(), ReportViewer::Status::Ready)
            << screen->Rdviewer401->message().toStdString();
        // Every screen opens its viewer at a 90 percent zoom.
        EXPECT_EQ(screen->Rdviewer401->ZoomRatio(), 90);
        EXPECT_EQ(screen->Rdviewer401->AutoAdjust(), c.autoAdjust);
        EXPECT_TRUE(prompter.shown.empty());
    }
}

// The staff reports read their host from SERVER2: when it does not answer,
// the message names that key, not the main host's.
TEST_F(UsageReportsTest, AnUnansweringSecondHostIsNamedByTheKeyTheScreenReads)
{
    {
        QFile ini(shared::ExePath + QStringLiteral("Main.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[REPORT]\nSERVER=" + main.base().toUtf8() + "\nSERVER2=http://127.0.0.1:1\n");
    }
    // These are the two screens that read SERVER2.
    const std::function<TfrmCZS020 *()> screens[] = {[] { return new TfrmCDS040; }, [] { return new TfrmCDS060; }};
    for (const auto &make : screens) {
        std::unique_ptr<TfrmCZS020> screen(make());
        SCOPED_TRACE(screen->objectName().toStdString());
        screen->show();
        search(*screen);
        EXPECT_EQ(screen->Rdviewer401->status(), ReportViewer::Status::Failed);
        // The failure message must name the SERVER2 key, and main must get no request: there is no
        // fallback to the main host.
        EXPECT_TRUE(screen->Rdviewer401->message().contains(QStringLiteral("Main.ini의 [REPORT] SERVER2에 적힌")))
            << screen->Rdviewer401->message().toStdString();
        EXPECT_TRUE(main.requests.empty());
    }
}

TEST_F(UsageReportsTest, DatesArePresetToTodayAndSentAsTyped)
{
    const QString folder = Folder;
    main.servePdf(folder + QStringLiteral("OneMonthForecast_2.mrd"), QStringLiteral("r"));
    TfrmCXI061 screen;
    screen.show();
    // TfrmCXI061 presets both the "from" date and the hidden task date to today.
    const QString today = GetToday();
    EXPECT_EQ(screen.edt_Sale_Date_From->unmaskedText(), today);
    EXPECT_EQ(screen.edt_Task_Date->unmaskedText(), today);
    EXPECT_FALSE(screen.edt_Task_Date->isVisible());
    EXPECT_FALSE(screen.wedMember->isVisible());
    // Half typed and reversed: no check, the report gets what stands there.
    screen.edt_Sale_Date_From->setText(QStringLiteral("2024"));
    screen.edt_Sale_Date_To->setText(QStringLiteral("20231231"));
    search(screen);
    ASSERT_EQ(main.requests.size(), 1u);
    // A half-typed, reversed period is sent unchanged, with no check.
    EXPECT_EQ(main.requests[0].params, QStringLiteral("/rp [2024][20231231]"));
}

TEST_F(UsageReportsTest, EnterInADateMovesOnWithoutSearching)
{
    TfrmCDS020 screen;
    ASSERT_TRUE(showActive(&screen));
    screen.edt_Sale_Date_From->setFocus();
    // Return in the "from" date moves the focus to the "to" date and sends no request.
    QTest::keyClick(screen.edt_Sale_Date_From, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), screen.edt_Sale_Date_To);
    EXPECT_TRUE(main.requests.empty());
}

TEST_F(UsageReportsTest, HotelListOfCDS030ShowsTheNameAndAllIsSentEmpty)
{
    TfrmCDS030 screen;
    struct Case {
        QString code, name;
    };
    for (const Case &c :
         {Case{QStringLiteral("1001"), QStringLiteral("Helvo호텔")},
          Case{QStringLiteral("1002"), QStringLiteral("가족호텔")},
          Case{QStringLiteral("1003"), QStringLiteral("국민호텔")}, Case{QString(), QStringLiteral("전체")}}) {
        // Each hotel code shows its name, and an empty code shows 전체.
        screen.wcbUpjangCode->setCode(c.code);
        EXPECT_EQ(screen.wlbUpjangName->text(), c.name) << c.code.toStdString();
    }
    EXPECT_TRUE(screen.rdbDay->isChecked());
    main.servePdf(Folder + QStringLiteral("예약히스토리예약방법일별집계.mrd"), QStringLiteral("r"));
    search(screen);
    // After searching with 전체, the name label is empty. This matches the all-hotels case of the
    // first test, which sends [].
    EXPECT_TRUE(screen.wlbUpjangName->text().isEmpty());
}

} // namespace
