/*
 * Tests how a configured port value becomes a device path and a shown name, then drives a real
 * reader over a linked pty pair made by socat. The fixture starts socat, parses both pty paths
 * from its log, points the ini's RF15693/PORT at one end and writes card bytes into the other. The
 * burst tests check that only the active tab's screen is notified and that shared::RFCardCode
 * holds what was read. The last test rebuilds the main window for each port setting and counts the
 * error boxes it shows.
 */
#include "tests/app/AppFixture.h"

#include "app/RfReader.h"
#include "tests/support/ChildProcess.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

TEST(RfReaderPort, ConfiguredValueNamesTheDevice)
{
    // A bare number N maps to /dev/ttyS(N-1) and shows as COMN, as does COMN in either case;
    // spaces are trimmed, so " 3 " gives /dev/ttyS2 and COM3. Zero and negative numbers give no
    // device; paths and other names pass through unchanged.
    const struct {
        const char *configured, *device, *shown;
    } cases[] = {
        {"", "", ""},
        {"0", "", "COM0"},
        {"-2", "", "COM-2"},
        {"1", "/dev/ttyS0", "COM1"},
        {" 3 ", "/dev/ttyS2", "COM3"},
        {"COM4", "/dev/ttyS3", "COM4"},
        {"com2", "/dev/ttyS1", "COM2"},
        {"/dev/pts/7", "/dev/pts/7", "/dev/pts/7"},
        {"ttyUSB0", "ttyUSB0", "ttyUSB0"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(RfReader::deviceName(QString::fromUtf8(c.configured)), QString::fromUtf8(c.device)) << c.configured;
        // The shown name is compared only when a device results, so the COM0 and COM-2 texts
        // listed above are never checked.
        if (*c.device) {
            EXPECT_EQ(RfReader::displayName(QString::fromUtf8(c.configured)), QString::fromUtf8(c.shown));
        }
    }
}

// A serial line made of a pty pair: the reader opens one end, the test
// writes the card codes into the other.
class RfReaderTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_socat.setProgram(QStringLiteral("socat"));
        // With -d -d socat logs a "PTY is <path>" line on stderr for each end, which the loop
        // below parses; raw with echo off passes the card bytes unchanged and sends nothing back.
        m_socat.setArguments({"-d", "-d", "pty,raw,echo=0", "pty,raw,echo=0"});
        m_socat.start();
        ASSERT_TRUE(startsUp(m_socat));
        static const QRegularExpression ptyLine(QStringLiteral("PTY is (\\S+)"));
        QString log;
        QStringList ptys;
        // Up to 50 waits of 100 ms; the whole log is rescanned each time because a line may arrive
        // split across two reads.
        for (int i = 0; i < 50 && ptys.size() < 2; ++i) {
            m_socat.waitForReadyRead(100);
            log += QString::fromLocal8Bit(m_socat.readAllStandardError());
            ptys.clear();
            for (auto it = ptyLine.globalMatch(log); it.hasNext();)
                ptys << it.next().captured(1);
        }
        ASSERT_EQ(ptys.size(), 2) << log.toStdString();
        // The first end goes to the reader through the ini; the second is opened unbuffered so
        // each write reaches the line at once.
        m_readerEnd = ptys[0];
        m_cardEnd.setFileName(ptys[1]);
        ASSERT_TRUE(m_cardEnd.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        writeIni(QStringLiteral("nuve_c.ini"), QStringLiteral("RF15693/PORT"), m_readerEnd);
    }
    void TearDown() override
    {
        // The main window and its reader go first, so the reader's end is closed before socat is
        // killed.
        m_main.reset();
        m_cardEnd.close();
        m_socat.kill();
        runsToEnd(m_socat);
        MainWindowTest::TearDown();
    }
    void card(const QByteArray &bytes)
    {
        m_cardEnd.write(bytes);
        QTest::qWait(300); // one burst reaches the reader as one receive event
    }

    QProcess m_socat;
    QString m_readerEnd;
    QFile m_cardEnd;
};

TEST_P(RfReaderTest, TenCharactersOfOneBurstNotifyTheActiveScreen)
{
    ProbeScreens screens({"CAI010", "CAS010"});
    TfrmC0Main &w = mainWindow();
    EXPECT_TRUE(m_prompter.shown.empty()) << m_prompter.last().toStdString();
    w.OpenProgram(QStringLiteral("CAI010"), QStringLiteral("CAI010"));
    w.OpenProgram(QStringLiteral("CAS010"), QStringLiteral("CAS010"));
    // CAS010 was opened last, so its tab is the current one.
    ProbeScreen *active = screens.created[1];

    // Twelve characters in one burst: only the first ten become the code.
    card("0123456789AB");
    EXPECT_TRUE(QTest::qWaitFor([&] { return active->rfidNotices == 1; }, 3000));
    EXPECT_EQ(shared::RFCardCode, QStringLiteral("0123456789"));
    EXPECT_EQ(screens.created[0]->rfidNotices, 0);

    // Five and five in two receive events: nothing is collected across them.
    card("ABCDE");
    card("FGHIJ");
    // Each short burst still overwrites the code but notifies no screen.
    EXPECT_EQ(active->rfidNotices, 1);
    EXPECT_EQ(shared::RFCardCode, QStringLiteral("FGHIJ"));

    card("ZYXWVUTSRQ");
    EXPECT_TRUE(QTest::qWaitFor([&] { return active->rfidNotices == 2; }, 3000));
    EXPECT_EQ(shared::RFCardCode, QStringLiteral("ZYXWVUTSRQ"));
}

TEST_P(RfReaderTest, ACardReadWithNoTabOpenLeavesTheCodeEmpty)
{
    mainWindow();
    // Preset to a non-empty value so that clearing it is visible.
    shared::RFCardCode = QStringLiteral("old");
    card("0123456789");
    EXPECT_TRUE(QTest::qWaitFor([] { return shared::RFCardCode.isEmpty(); }, 3000));
}

TEST_P(RfReaderTest, PortThatCannotBeOpenedShowsTheBoxOnce)
{
    const struct {
        QVariant port;
        QStringList errors;
    } cases[] = {
        {QVariant(), {}},
        {0, {}},
        {99, {"RFID리더 포트(COM99)를 열 수 없습니다.\r해당 포트를 다른 장치나 프로그램에서 사용중일 수 있습니다."}},
        {"/dev/nuve-no-such-port",
         {"RFID리더 포트(/dev/nuve-no-such-port)를 열 수 없습니다.\r해당 포트를 다른 장치나 프로그램에서 사용중일 수 "
          "있습니다."}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.port.toString().toStdString());
        // Each case rewrites the port and builds a fresh main window, which then opens it. A
        // missing value or 0 shows no box; 99 is shown as COM99 and a path as it stands.
        QSettings ini(m_dir.filePath(QStringLiteral("nuve_c.ini")), QSettings::IniFormat);
        ini.remove(QStringLiteral("RF15693/PORT"));
        if (c.port.isValid()) ini.setValue(QStringLiteral("RF15693/PORT"), c.port);
        ini.sync();
        m_prompter.clear();
        m_main.reset();
        mainWindow();
        EXPECT_EQ(m_prompter.texts(QStringLiteral("error")), c.errors);
    }
}

NUVE_DB_TEST(RfReaderTest);
