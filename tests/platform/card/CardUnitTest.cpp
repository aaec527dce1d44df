/*
 * Checks RequestCardApproval against a CardTerminalPeer on the loopback. Each test gets a
 * temporary module folder holding a stub KSCAT.exe shell script that exits at once and a Main.ini
 * naming the peer's port, a timeout and a trace switch. A test sets what the peer will answer,
 * makes an approval or a cancellation, and then checks three things: the fixed-width request the
 * peer received, the fields parsed into CardApprovalResult, and the files the call leaves in the
 * folder. The card process scope is set to that folder in SetUp and cleared in TearDown.
 */
#include "platform/card/KSCat.h"
#include "platform/card/VQCard.h"
#include "tests/peers/CardTerminalPeer.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace
{

// Takes 1-based positions as the request layout counts them, so at(r, 41, 1) is the byte at index
// 40.
QByteArray at(const QByteArray &text, int from, int width)
{
    return text.mid(from - 1, width);
}

void writeFile(const QString &path, const QByteArray &bytes, bool executable = false)
{
    QFile f(path);
    // ASSERT_TRUE in a void helper leaves only this function on failure, so the calling test
    // carries on without the file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    // Adds owner execute so the stub script can be started as the terminal program.
    if (executable) f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A missing file reads as empty, which the tests compare against directly.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A module folder with a card-terminal program that starts and ends at once,
// and Main.ini pointing the unit at the peer.
class CardUnit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The trailing slash lets file names be appended as is; the same string is the folder
        // passed to RequestCardApproval.
        folder = dir.path() + u'/';
        // Another run of the suite starts a program of the same name.
        card::setProcessScope(dir.path());
        writeFile(folder + QStringLiteral("KSCAT.exe"), "#!/bin/sh\nexit 0\n", true);
        setIni(peer.port(), 5);
    }
    void TearDown() override { card::setProcessScope({}); }
    void setIni(int port, int timeoutSeconds, bool trace = false)
    {
        // For port 40000 and a 5 second timeout this writes
        // "[CARD]\nPORT=40000\nTIMEOUT=5\nTRACE=0\n".
        writeFile(folder + QStringLiteral("Main.ini"), QStringLiteral("[CARD]\nPORT=%1\nTIMEOUT=%2\nTRACE=%3\n")
                                                           .arg(port)
                                                           .arg(timeoutSeconds)
                                                           .arg(trace ? 1 : 0)
                                                           .toUtf8());
    }
    bool approve(qint64 total, qint64 vat, int installments, bool keyed = true)
    {
        // The first argument true asks for an approval; the amounts go in as total, 0, vat, and
        // the reply is written into result.
        return RequestCardApproval(true, QString(), QStringLiteral("1001"), QStringLiteral("01"), QString(), keyed,
                                   total, 0, vat, installments, QString(), QString(), QStringLiteral("TERM000001"),
                                   folder, result);
    }
    bool cancel(const QString &no, const QString &date)
    {
        // The false first argument makes it a cancellation: the original date goes in both the
        // second and the eleventh argument, and the approval number to cancel goes in the twelfth.
        return RequestCardApproval(false, date, QStringLiteral("1001"), QStringLiteral("01"), QString(), true, 100000,
                                   0, 9090, 0, date, no, QStringLiteral("TERM000001"), folder, result);
    }
    QByteArray lastRequest() const
    {
        const auto all = peer.requests();
        // The newest request, or empty when the peer has received none.
        return all.empty() ? QByteArray() : all.back();
    }

    QTemporaryDir dir;
    QString folder;
    CardTerminalPeer peer;
    CardApprovalResult result;
};

TEST_F(CardUnit, ApprovalRequestCarriesItsFieldsAtTheirPositions)
{
    peer.answer(CardTerminalPeer::approval(QStringLiteral("30001234"), QStringLiteral("261214"),
                                           QStringLiteral("9410-12**-****-3456")));
    ASSERT_TRUE(approve(100000, 9090, 1)) << result.Message.toStdString();
    const QByteArray r = lastRequest();
    EXPECT_TRUE(peer.framingErrors().isEmpty()) << peer.framingErrors().join(u';').toStdString();
    // The request is a fixed 456 bytes whatever the amounts.
    ASSERT_EQ(r.size(), 456);
    EXPECT_EQ(at(r, 1, 4), "0452");
    EXPECT_EQ(at(r, 6, 8), "IC010200");
    EXPECT_EQ(at(r, 15, 10), "TERM000001");
    EXPECT_EQ(at(r, 41, 1), "K");
    EXPECT_EQ(at(r, 155, 37), QByteArray(37, ' '));
    EXPECT_EQ(at(r, 193, 2), "00");
    // Amounts are zero-padded to 12 digits: 100000 becomes "000000100000", and the vat 9090 below
    // becomes "000000009090".
    EXPECT_EQ(at(r, 195, 12), "000000100000");
    EXPECT_EQ(at(r, 207, 12), "000000000000");
    EXPECT_EQ(at(r, 219, 12), "000000009090");
    EXPECT_EQ(at(r, 273, 18), QByteArray(18, ' '));
    // With 100000 this flag is "F"; the cases in the next test show 50000 giving "X" and 50001
    // giving "F".
    EXPECT_EQ(at(r, 454, 1), "F");

    EXPECT_EQ(result.ApprovalNo, QStringLiteral("30001234"));
    // The six-digit reply date "261214" comes back as "20261214".
    EXPECT_EQ(result.ApprovalDate, QStringLiteral("20261214"));
    // Company, issuer and JoinNo are not arguments of the call, so they come from the peer's
    // canned approval reply.
    EXPECT_EQ(result.CompanyName, QStringLiteral("삼성카드사"));
    EXPECT_EQ(result.IssueName, QStringLiteral("삼성카드"));
    EXPECT_EQ(result.JoinNo, QStringLiteral("00112233"));
    EXPECT_EQ(result.CardNo, QStringLiteral("9410-12**-****-3456"));
    EXPECT_EQ(result.Amount, 100000);
}

TEST_F(CardUnit, AmountInstalmentAndKeyedFlags)
{
    peer.answer(CardTerminalPeer::approval(QStringLiteral("1"), QStringLiteral("261214"), QString()));
    struct Case {
        qint64 total;
        int installments;
        bool keyed;
        const char *months, *keyFlag, *signFlag;
    } cases[] = {
        {50000, 0, true, "00", "K", "X"}, {50001, 3, true, "03", "K", "F"}, {120000, 12, false, "12", " ", "F"}};
    for (const Case &c : cases) {
        ASSERT_TRUE(approve(c.total, c.total / 11, c.installments, c.keyed));
        const QByteArray r = lastRequest();
        EXPECT_EQ(at(r, 193, 2), c.months) << c.total;
        EXPECT_EQ(at(r, 41, 1), c.keyFlag) << c.total;
        EXPECT_EQ(at(r, 454, 1), c.signFlag) << c.total;
    }
}

TEST_F(CardUnit, CancellationSendsTheCancelledApprovalAndItsDate)
{
    peer.answer(CardTerminalPeer::approval(QStringLiteral("30009999"), QStringLiteral("261214"), QString()));
    ASSERT_TRUE(cancel(QStringLiteral("12345678"), QStringLiteral("20240105")));
    const QByteArray r = lastRequest();
    EXPECT_TRUE(peer.framingErrors().isEmpty());
    EXPECT_EQ(at(r, 10, 4), "0420");
    // The cancelled approval number is left-aligned and space-padded to 12 bytes, and the original
    // date "20240105" is sent as its last six digits "240105".
    EXPECT_EQ(at(r, 273, 12), "12345678    ");
    EXPECT_EQ(at(r, 285, 6), "240105");
}

// Whether a reply counts depends on its length. An approval reply of 367 bytes is not taken as
// approved and leaves code "0000" with a trailing "\r", while 368 bytes is. A refusal of 95 bytes,
// like an empty reply, falls back to the generic "eCAN" message, while 96 bytes yields the
// carrier's code and both message lines joined by "\r".
TEST_F(CardUnit, ReplyLengthsDecideApprovalRefusalAndCancel)
{
    const QByteArray approved367 =
        CardTerminalPeer::approval(QStringLiteral("77"), QStringLiteral("261214"), QString(), 367);
    struct Case {
        QByteArray reply;
        bool approved;
        QString code, message;
    } cases[] = {
        {approved367, false, QStringLiteral("0000"), QStringLiteral("정상승인\r")},
        {CardTerminalPeer::approval(QStringLiteral("77"), QStringLiteral("261214"), QString(), 368), true, QString(),
         QStringLiteral("정상승인")},
        // "O" without an approval number approves nothing.
        {CardTerminalPeer::approval(QString(), QStringLiteral("261214"), QStringLiteral("9410-12**-****-3456"), 368),
         false, card::NoApprovalNoCode, card::NoApprovalNoMessage},
        {CardTerminalPeer::refusal(QStringLiteral("8037"), QStringLiteral("한도초과"), QStringLiteral("거래불가"), 95),
         false, QStringLiteral("eCAN"), QStringLiteral("기타 오류(사용자 취소 또는 KSNET 거절 등)")},
        {CardTerminalPeer::refusal(QStringLiteral("8037"), QStringLiteral("한도초과"), QStringLiteral("거래불가"), 96),
         false, QStringLiteral("8037"), QStringLiteral("한도초과\r거래불가")},
        {QByteArray(), false, QStringLiteral("eCAN"), QStringLiteral("기타 오류(사용자 취소 또는 KSNET 거절 등)")},
    };
    for (const Case &c : cases) {
        peer.answer(c.reply);
        // Cleared for each case so a field left over from the previous reply cannot pass the
        // checks.
        result = {};
        EXPECT_EQ(approve(1000, 90, 0), c.approved) << c.reply.size();
        EXPECT_EQ(result.ResponseCode, c.code) << c.reply.size();
        EXPECT_EQ(result.Message, c.message) << c.reply.size();
    }
}

// A refusal leaves an existing CardDrv.ini byte for byte. A success keeps the other sections but
// replaces [Approval], starting it with LastTime, and stores only the masked number
// 941012******3456, with the first six and last four digits kept. Nothing of the "=2812" that
// follows the card number in the track data is ever written.
TEST_F(CardUnit, OnlyASuccessWritesCardDrvIniAndNeverAFullCardNumber)
{
    const QString ini = folder + QStringLiteral("CardDrv.ini");
    writeFile(ini, "[Approval]\nApprovalNo=OLD\n[Other]\nKeep=1\n");
    peer.answer(CardTerminalPeer::refusal(QStringLiteral("8037"), QStringLiteral("거절"), QString()));
    EXPECT_FALSE(approve(100000, 9090, 0));
    EXPECT_EQ(readFile(ini), "[Approval]\nApprovalNo=OLD\n[Other]\nKeep=1\n");

    peer.answer(CardTerminalPeer::approval(QStringLiteral("30001234"), QStringLiteral("261214"),
                                           QStringLiteral("9410123456783456")));
    ASSERT_TRUE(RequestCardApproval(true, QString(), QStringLiteral("1001"), QStringLiteral("01"),
                                    QStringLiteral("9410123456783456=2812"), true, 100000, 0, 9090, 0, QString(),
                                    QString(), QStringLiteral("TERM000001"), folder, result));
    EXPECT_EQ(result.CardNo, QStringLiteral("941012******3456"));
    const QString text = QString::fromUtf8(readFile(ini));
    EXPECT_TRUE(text.contains(QStringLiteral("[Other]\nKeep=1\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("[Approval]\nLastTime=")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nApprovalNo=30001234\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nCardNo=941012******3456\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("ApprovalNo=OLD")));
    EXPECT_FALSE(text.contains(QStringLiteral("9410123456783456")));
    EXPECT_FALSE(text.contains(QStringLiteral("2812")));
}

TEST_F(CardUnit, LogsAreWrittenIntoFoldersMadeOnDemandWithMaskedCardData)
{
    // The third argument turns TRACE on; without it no log folders are expected.
    setIni(peer.port(), 5, true);
    ASSERT_FALSE(QDir(folder + QStringLiteral("Log")).exists());
    peer.answer(CardTerminalPeer::approval(QStringLiteral("30001234"), QStringLiteral("261214"),
                                           QStringLiteral("9410123456783456")));
    ASSERT_TRUE(RequestCardApproval(true, QStringLiteral("20261214"), QStringLiteral("1001"), QStringLiteral("01"),
                                    QStringLiteral("9410123456783456=2812"), true, 100000, 0, 9090, 0, QString(),
                                    QString(), QStringLiteral("TERM000001"), folder, result));
    // The day log is named after today's date, while the card log below is named after the date
    // passed to the call, 20261214.
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString dayLog = QString::fromUtf8(readFile(folder + QStringLiteral("Log/") + day + QStringLiteral(".log")));
    EXPECT_TRUE(dayLog.contains(QStringLiteral("카드 1]\n승인 요청 전\n\n"))) << dayLog.toStdString();
    EXPECT_TRUE(dayLog.contains(QStringLiteral("카드 2]\n승인 성공\n\n")));
    const QByteArray cardLog = readFile(folder + QStringLiteral("CardLog/20261214.log"));
    EXPECT_TRUE(cardLog.contains(QStringLiteral("[KSNET - 신용카드 승인 요청 : ").toUtf8()));
    EXPECT_TRUE(cardLog.contains(QStringLiteral("[KSNET - 신용카드 승인 응답 : ").toUtf8()));
    EXPECT_TRUE(cardLog.contains("941012******3456"));
    EXPECT_FALSE(cardLog.contains("9410123456783456"));
    EXPECT_FALSE(cardLog.contains("2812"));
}

TEST_F(CardUnit, ASilentTerminalEndsInTheTimeoutMessage)
{
    setIni(peer.port(), 1);
    peer.stayQuiet();
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(approve(100000, 9090, 0));
    // With a 1 second timeout the call must give up well before 4 seconds; TimeoutMessage takes
    // the number of seconds.
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_EQ(result.ResponseCode, card::TimeoutCode);
    EXPECT_EQ(result.Message, card::TimeoutMessage.arg(1));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("CardDrv.ini")));
}

TEST_F(CardUnit, NoTerminalProgramOrNoFileFailsWithoutSending)
{
    // KSCAT.exe still exists here, so the stub is started, but with nothing to connect to the call
    // ends in NotRunningMessage.
    setIni(1, 5); // nothing listens on port 1
    EXPECT_FALSE(approve(1000, 90, 0));
    EXPECT_EQ(result.Message, card::NotRunningMessage);

    setIni(peer.port(), 5);
    QFile::remove(folder + QStringLiteral("KSCAT.exe"));
    // The program the first request started may still be ending.
    QElapsedTimer clock;
    clock.start();
    // Polls every 20 ms for up to 3 seconds, so the missing-file check is not hidden by a stub
    // that is still running.
    while (card::isProcessRunning(QStringLiteral("KSCAT.exe")) && clock.elapsed() < 3000)
        QThread::msleep(20);
    EXPECT_FALSE(approve(1000, 90, 0));
    EXPECT_EQ(result.ResponseCode, QStringLiteral("eFIL"));
    EXPECT_EQ(result.Message, QStringLiteral("KSCAT.exe 파일이 없습니다."));
    // Neither failed call reached the peer.
    EXPECT_TRUE(peer.requests().empty());
}

} // namespace
