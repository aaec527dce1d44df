// The card-terminal program's reply, as it comes off the loopback socket, and
// the masking of requests and replies before they reach the card log.

#include "fuzz/FuzzKit.h"

#include "platform/card/VQCard.h"

namespace
{

int digitCount(const QString &text)
{
    int n = 0;
    for (const QChar c : text)
        if (c.isDigit()) ++n;
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray raw = fuzzkit::bytes(data, size);

    const card::Reply reply = card::ParseKSCatReply(raw);
    // A full card number never leaves the parser: six first and four last digits at most.
    FUZZ_CHECK(digitCount(reply.cardNo) <= 10);
    FUZZ_CHECK(reply.approved || !reply.responseCode.isEmpty() || reply.message.contains(u'\r'));
    // An approval always names its number: nothing else can be stored or cancelled.
    FUZZ_CHECK(!reply.approved || !reply.approvalNo.isEmpty());

    // The log keeps the layout: masking replaces, never shifts.
    const QByteArray maskedReply = card::MaskedReply(raw);
    FUZZ_CHECK(maskedReply.size() == raw.size());
    FUZZ_CHECK(maskedReply.left(336) == raw.left(336));
    FUZZ_CHECK(maskedReply.mid(366) == raw.mid(366));
    FUZZ_CHECK(digitCount(QString::fromLatin1(maskedReply.mid(336, 30))) <= 10);

    const QByteArray maskedRequest = card::MaskedRequest(raw);
    FUZZ_CHECK(maskedRequest.size() == raw.size());
    FUZZ_CHECK(maskedRequest.left(154) == raw.left(154));
    FUZZ_CHECK(maskedRequest.mid(191) == raw.mid(191));
    FUZZ_CHECK(digitCount(QString::fromLatin1(maskedRequest.mid(154, 37))) <= 10);

    const QString masked = card::MaskCardNo(QString::fromUtf8(raw));
    FUZZ_CHECK(digitCount(masked) <= 10);
    return 0;
}
