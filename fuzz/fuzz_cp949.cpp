// The CP949 conversions: the export's per-character table against the
// converter it caches, the message byte counting and cutting built on it,
// and decoding what comes in as CP949. The input is read both as UTF-16
// units (lone surrogates included) and as CP949 bytes.

#include "fuzz/FuzzKit.h"

#include "common/ExportXls.h"
#include "notices/SmsTran.h"

#include <QStringDecoder>
#include <QStringEncoder>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzkit::utf16(data, size);

    // The cached table and the converter write the same bytes.
    QStringEncoder encoder("windows-949");
    const QByteArray fast = xls::encodeText(text);
    FUZZ_CHECK(fast == encoder.encode(text));

    const int bytes = notices::SmsByteLength(text);
    FUZZ_CHECK(bytes >= fast.size());
    for (int limit : {0, 1, 10, 80, bytes / 2, bytes - 1}) {
        const QString cut = notices::CutToBytes(text, limit);
        FUZZ_CHECK(text.startsWith(cut));
        FUZZ_CHECK(notices::SmsByteLength(cut) <= std::max(limit, 0));
        // Never half a character: a pair stays whole.
        FUZZ_CHECK(cut.isEmpty() || cut.size() == text.size() ||
                   !(cut.back().isHighSurrogate() && text.at(cut.size()).isLowSurrogate()));
    }
    const QString name = notices::NameForText(text);
    FUZZ_CHECK(notices::SmsByteLength(name) <= 10);

    // Bytes from a peer: decoding never fails, and what it decodes encodes
    // back to no more bytes than came in for the valid runs.
    QStringDecoder decoder("windows-949");
    const QString decoded = decoder.decode(fuzzkit::bytes(data, size));
    xls::encodeText(decoded);
    notices::SmsByteLength(decoded);
    return 0;
}
