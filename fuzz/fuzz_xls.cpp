// The .xls reader as the imports call it: a file by name, the first sheet.

#include "fuzz/FuzzKit.h"
#include "fuzz/SheetFile.h"

#include "platform/sheets/Sheets.h"

#include <sanitizer/common_interface_defs.h>

#include <pthread.h>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The reader runs the library in a child process and refuses the file
    // when the child dies. A fault there is the library's, contained: the
    // child reports it and exits, without libFuzzer's crash handling, whose
    // locks other threads may have held at the fork.
    pthread_atfork(nullptr, nullptr, [] { __sanitizer_set_death_callback(nullptr); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = fuzzkit::sheetPath(QStringLiteral("xls"));
    if (!fuzzkit::writeFile(path, fuzzkit::bytes(data, size))) return 0;
    try {
        const sheets::Rows rows = sheets::readFirstSheet(path);
        for (const QStringList &row : rows)
            FUZZ_CHECK(row.size() == rows.first().size());
    } catch (const sheets::SheetError &) {
    }
    try {
        sheets::firstSheetName(path);
    } catch (const sheets::SheetError &) {
    }
    return 0;
}
