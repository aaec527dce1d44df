// The .xlsx reader as the imports call it. An input starting "PK" is the file
// itself; any other is split at NUL bytes into the workbook, its relations,
// the shared strings and the first sheet, zipped here, so the mutations reach
// the XML instead of dying in the zip's checksums.

#include "fuzz/FuzzKit.h"
#include "fuzz/SheetFile.h"

#include "platform/sheets/Sheets.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace
{

bool writeWorkbook(const QString &path, const QList<QByteArray> &parts)
{
    static const char *const names[] = {"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/sharedStrings.xml",
                                        "xl/worksheets/sheet1.xml"};
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate)) return false;
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        QuaZipFile file(&zip);
        // Stored, not deflated: the run spends its time in the reader.
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromLatin1(names[i])), nullptr, 0, 0)) return false;
        file.write(parts[i]);
        file.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = fuzzkit::sheetPath(QStringLiteral("xlsx"));
    const QByteArray input = fuzzkit::bytes(data, size);
    const bool written =
        input.startsWith("PK") ? fuzzkit::writeFile(path, input) : writeWorkbook(path, input.split('\0'));
    if (!written) return 0;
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
