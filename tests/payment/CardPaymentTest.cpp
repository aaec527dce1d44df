/*
 * Drives payment::ApproveCardPayment against the CardTerminalPeer that CardFolder sets up. It then
 * reads the request the peer got by 1-based byte position through at(), and checks the fields
 * copied back into CardPaymentResult. Each test answers the peer before the call, so the reply is
 * waiting when the request arrives. The refusal and missing-terminal-id tests check what stays out
 * of the result and off the wire.
 */
#include "payment/CardPayment.h"
#include "tests/payment/CardFolder.h"

#include <gtest/gtest.h>

namespace
{

TEST(ApproveCardPayment, ApprovalOfOneHundredThousandKeyedInOneInstalment)
{
    CardFolder folder;
    folder.peer.answer(CardTerminalPeer::approval(QStringLiteral("30001234"), QStringLiteral("261214"),
                                                  QStringLiteral("9410-12**-****-3456")));
    payment::CardPaymentResult r;
    // The two empty strings sit where the cancellation test passes the cancelled approval and its
    // date; here there is one instalment on a total of 100000.
    ASSERT_TRUE(payment::ApproveCardPayment(QStringLiteral("1002"), QString(), QString(), 1, 100000, true, true, r));
    const QByteArray request = folder.lastRequest();
    EXPECT_TRUE(folder.peer.framingErrors().isEmpty());
    // 456 bytes in all: the leading 0452 counts the 452 bytes that follow those four.
    EXPECT_EQ(request.size(), 456);
    EXPECT_EQ(at(request, 1, 4), "0452");
    EXPECT_EQ(at(request, 15, 10), "TERM000001");
    EXPECT_EQ(at(request, 41, 1), "K");
    // One instalment is sent as 00, not 01.
    EXPECT_EQ(at(request, 193, 2), "00");
    EXPECT_EQ(at(request, 195, 12), "000000100000");
    // VAT is 100000 / 11 = 9090.9, with its fraction cut to 9090.
    EXPECT_EQ(at(request, 219, 12), "000000009090");
    EXPECT_EQ(at(request, 454, 1), "F");
    EXPECT_EQ(shared::CardTerminalId, QStringLiteral("TERM000001"));
    EXPECT_EQ(r.ApprovalNo, QStringLiteral("30001234"));
    // The terminal's six-digit date 261214 comes back with 20 put in front.
    EXPECT_EQ(r.ApprovalDate, QStringLiteral("20261214"));
    EXPECT_EQ(r.Amount, 100000);
    EXPECT_EQ(r.CardNo, QStringLiteral("9410-12**-****-3456"));
}

TEST(ApproveCardPayment, VatIsTheVatInclusivePartWithItsFractionCut)
{
    CardFolder folder;
    folder.peer.answer(CardTerminalPeer::approval(QStringLiteral("1"), QStringLiteral("261214"), QString()));
    // Worked: 55000 / 11 = 5000 exactly; 50000 / 11 = 4545.45, cut to 4545; 10000.7 loses its
    // fraction to 10000, and 10000 / 11 = 909.09 is cut to 909. The byte at 454 is pinned per
    // case.
    struct Case {
        double total;
        const char *amount, *vat, *sign;
    } cases[] = {{55000, "000000055000", "000000005000", "F"},
                 {50000, "000000050000", "000000004545", "X"},
                 {10000.7, "000000010000", "000000000909", "X"}};
    for (const Case &c : cases) {
        payment::CardPaymentResult r;
        ASSERT_TRUE(
            payment::ApproveCardPayment(QStringLiteral("1002"), QString(), QString(), 3, c.total, true, true, r));
        const QByteArray request = folder.lastRequest();
        EXPECT_EQ(at(request, 195, 12), c.amount) << c.total;
        EXPECT_EQ(at(request, 219, 12), c.vat) << c.total;
        EXPECT_EQ(at(request, 454, 1), c.sign) << c.total;
        // Three instalments go as 03.
        EXPECT_EQ(at(request, 193, 2), "03") << c.total;
    }
}

TEST(ApproveCardPayment, CancellationCarriesTheCancelledApprovalAndItsDate)
{
    CardFolder folder;
    folder.peer.answer(CardTerminalPeer::approval(QStringLiteral("30009999"), QStringLiteral("261214"), QString()));
    payment::CardPaymentResult r;
    // A cancellation: the approve flag is false, and the call names the cancelled approval
    // 12345678 and its eight-digit date.
    ASSERT_TRUE(payment::ApproveCardPayment(QStringLiteral("1002"), QStringLiteral("12345678"),
                                            QStringLiteral("20240105"), 0, 100000, false, true, r));
    const QByteArray request = folder.lastRequest();
    EXPECT_EQ(at(request, 10, 4), "0420");
    // The approval number is padded with blanks to twelve bytes, and 20240105 is sent as the six
    // digits 240105.
    EXPECT_EQ(at(request, 273, 12), "12345678    ");
    EXPECT_EQ(at(request, 285, 6), "240105");
}

TEST(ApproveCardPayment, RefusalGivesOnlyCodeAndMessage)
{
    CardFolder folder;
    folder.peer.answer(CardTerminalPeer::refusal(QStringLiteral("8037"), QStringLiteral("한도초과"), QString()));
    payment::CardPaymentResult r;
    r.ApprovalNo = QStringLiteral("untouched");
    EXPECT_FALSE(payment::ApproveCardPayment(QStringLiteral("1002"), QString(), QString(), 0, 1000, true, true, r));
    EXPECT_EQ(r.ResponseCode, QStringLiteral("8037"));
    // The terminal's texts are joined by a carriage return, so an empty second text still leaves
    // the trailing \r.
    EXPECT_EQ(r.Message, QStringLiteral("한도초과\r"));
    EXPECT_EQ(r.ApprovalNo, QStringLiteral("untouched"));
}

TEST(ApproveCardPayment, NoTerminalIdIsRefusedBeforeAnythingIsSent)
{
    // An empty TERMINAL_ID is written to Main.ini.
    CardFolder folder(5, QString());
    payment::CardPaymentResult r;
    EXPECT_FALSE(payment::ApproveCardPayment(QStringLiteral("1002"), QString(), QString(), 0, 1000, true, true, r));
    EXPECT_FALSE(r.Message.isEmpty());
    EXPECT_TRUE(folder.peer.requests().empty());
}

} // namespace
