/*
 * Reads the first worksheet of an .xlsx or .xls file into rows of cell texts. For .xlsx the file's
 * bytes are unzipped from memory: the shared strings are read first, the workbook and its
 * relations lead to the first sheet's part, and that part's cells are streamed into a sparse
 * row-to-column map. For .xls, FreeXL runs in a forked child, which sends its rows back through a
 * pipe as a QDataStream. Both readers end in squared, which pads the sparse map into rows of one
 * width. Every failure throws SheetError with the file path.
 */
#include "platform/sheets/Sheets.h"

#include <QBuffer>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include <freexl.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <functional>
#include <map>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sheets
{
namespace
{

// Every reading error ends here, so what() always reads "reason: path".
[[noreturn]] void fail(const QString &what, const QString &path)
{
    throw SheetError((what + QStringLiteral(": ") + path).toStdString());
}

// The largest sheet the format allows.
constexpr int MaxRows = 1048576;
// parseCellRef refuses column letters past this count, so a reference can never name column 16384
// or beyond.
constexpr int MaxColumns = 16384;
// Far above any import, far below what one stray cell in a far corner of a
// sheet would make the padded rows take.
constexpr qint64 MaxCells = 5000000;

// Pads every row to the widest row so callers can index columns freely.
Rows squared(std::map<int, std::map<int, QString>> &cells, const QString &path, int minimumWidth = 0)
{
    // The sparse map holds only non-empty cells. Example: {0:{2:"x"}, 3:{0:"y"}} with minimumWidth
    // 0 gives width 3 and height 4: four rows of three texts, and rows 1 and 2 are all empty.
    Rows out;
    // A sheet without a single text gives no rows at all, even when minimumWidth is set.
    if (cells.empty()) return out;
    int width = minimumWidth;
    for (const auto &[r, row] : cells)
        if (!row.empty()) width = std::max(width, row.rbegin()->first + 1);
    // Rows before the first used row are emitted too, so a row's index in the result equals its
    // row in the sheet.
    const int height = cells.rbegin()->first + 1;
    // The product is taken in qint64, so a huge width times a huge height cannot overflow before
    // it is compared.
    if (qint64(width) * height > MaxCells) fail(QStringLiteral("Sheet too large"), path);
    for (int r = 0; r < height; ++r) {
        QStringList row(width);
        const auto it = cells.find(r);
        if (it != cells.end())
            for (const auto &[c, text] : it->second)
                row[c] = text;
        out << row;
    }
    return out;
}

// The zip reader works on the file's bytes in memory: offsets a damaged
// directory states past the end then fail at once, where reading the file
// would seek and allocate its way through them.
struct ZipFile {
    // If the file cannot be opened, bytes stays empty and the caller's zip.open fails on it.
    explicit ZipFile(const QString &path)
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
        buffer.setBuffer(&bytes);
    }
    // The declaration order matters: zip is built on buffer, and buffer points at bytes, so they
    // are destroyed in the order zip, buffer, bytes.
    QByteArray bytes;
    QBuffer buffer;
    QuaZip zip{&buffer};
};

// A missing optional part and an empty part both give empty bytes. A missing required part throws.
QByteArray readEntry(QuaZip &zip, const QString &name, bool required, const QString &path)
{
    if (!zip.setCurrentFile(name)) {
        if (required) fail(QStringLiteral("Missing part ") + name, path);
        return {};
    }
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly)) fail(QStringLiteral("Unreadable part ") + name, path);
    return file.readAll();
}

// The text of an <si> or <is> element: every <t> below it, rich runs joined,
// phonetic runs (<rPh>) left out.
QString readStringItem(QXmlStreamReader &xml)
{
    // The element's own name is remembered so the loop stops at its matching end tag. The phonetic
    // counter keeps any <t> nested at any depth inside <rPh> out of the text.
    const QString end = xml.name().toString();
    QString text;
    int phonetic = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0)
                text += xml.readElementText();
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
            else if (xml.name() == end)
                break;
        }
    }
    return text;
}

// Each <si> adds exactly one entry, so a list position equals the index that t="s" cells give in
// their <v>.
QStringList sharedStrings(QuaZip &zip, const QString &path)
{
    QStringList out;
    const QByteArray part = readEntry(zip, QStringLiteral("xl/sharedStrings.xml"), false, path);
    if (part.isEmpty()) return out; // a workbook without texts has no such part
    QXmlStreamReader xml(part);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si")) out << readStringItem(xml);
    }
    if (xml.hasError()) fail(QStringLiteral("Damaged shared strings"), path);
    return out;
}

// The part of the workbook's first sheet, through the workbook's relations.
QString firstSheetPart(QuaZip &zip, const QString &path)
{
    // name() is the local name, so the namespaced r:id attribute of the first <sheet> matches
    // "id". The loop stops at the first sheet that has one.
    QString relId;
    {
        QXmlStreamReader xml(readEntry(zip, QStringLiteral("xl/workbook.xml"), true, path));
        while (!xml.atEnd() && relId.isEmpty()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("sheet"))
                for (const QXmlStreamAttribute &a : xml.attributes())
                    if (a.name() == QLatin1String("id")) relId = a.value().toString();
        }
    }
    if (relId.isEmpty()) fail(QStringLiteral("No worksheet"), path);
    // The target is resolved through the relationship whose Id matches. An absolute
    // "/xl/worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml", and a relative
    // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
    QXmlStreamReader xml(readEntry(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), true, path));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("Relationship") &&
            xml.attributes().value(QLatin1String("Id")) == relId) {
            QString target = xml.attributes().value(QLatin1String("Target")).toString();
            if (target.startsWith(u'/')) return target.mid(1);
            return QStringLiteral("xl/") + target;
        }
    }
    // Reached when no relationship carries the sheet's id.
    fail(QStringLiteral("No worksheet"), path);
}

} // namespace

// Examples: 3.0 gives "3", 2.5 gives "2.5", and 0.1+0.2 gives "0.3" at 15 significant digits.
// Values at or beyond 1e15, NaN and infinities take the 'g' form. The bound keeps the qint64 cast
// in range.
QString numberText(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

bool parseCellRef(const QString &ref, int &row, int &column)
{
    // Letters form a base-26 number with A as 1. For "AB12", A gives 1, then B gives 1*26+2 = 28,
    // which is column 27 once made 0-based.
    int i = 0;
    int col = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        // Checked after every letter, so a long run of letters stops before col can overflow.
        if (col > MaxColumns) return false;
        ++i;
    }
    // i == 0 means no letters, as in "12" or "$A1". i == size means no digits, as in "AB".
    if (i == 0 || i == ref.size()) return false;
    bool ok = false;
    // toInt fails on trailing junk such as "12x", and the ok check then refuses the reference.
    const int r = ref.mid(i).toInt(&ok);
    if (!ok || r < 1 || r > MaxRows) return false;
    row = r - 1;
    column = col - 1;
    return true;
}

namespace
{

// FreeXL, in this process. Only ever called in the child of readXls.
Rows readXlsHere(const QString &path)
{
    // freexl_open may leave a handle even when it fails, so it is closed before throwing.
    const void *handle = nullptr;
    const QByteArray native = QFile::encodeName(path);
    if (freexl_open(native.constData(), &handle) != FREEXL_OK) {
        if (handle) freexl_close(handle);
        fail(QStringLiteral("Cannot read the .xls file"), path);
    }
    // Closer closes the handle on every later exit, including the fail() throws below.
    struct Closer {
        const void *h;
        ~Closer() { freexl_close(h); }
    } closer{handle};
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        fail(QStringLiteral("No worksheet"), path);
    // The dimensions are the file's word: more than the .xls format holds
    // (a row index past int, billions of empty cells to walk) is a damaged file.
    if (rows > 65536 || columns > 256) fail(QStringLiteral("Sheet too large"), path);
    // Row keys fit in int because rows was capped at 65536 above.
    std::map<int, std::map<int, QString>> cells;
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            // A cell FreeXL cannot read is skipped and ends up as an empty text after padding.
            if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK) continue;
            QString text;
            switch (cell.type) {
            case FREEXL_CELL_INT:
                text = QString::number(cell.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                text = numberText(cell.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                text = QString::fromUtf8(cell.value.text_value);
                break;
            // Other cell types, such as empty cells, give no text.
            default:
                break;
            }
            // Empty cells are left to the padding: a sheet may state far more
            // rows and columns than it fills.
            if (!text.isEmpty()) cells[int(r)][c] = text;
        }
    }
    // Trailing empty rows are not data; the rows kept are as wide as the sheet's used range.
    return squared(cells, path, columns);
}

// Loops over partial writes and retries on EINTR. A zero or failed write gives false.
bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// Everything the child writes, until it closes its end; false when it takes
// longer than a sheet ever takes.
bool readAll(int fd, QByteArray &out)
{
    // One deadline covers the whole read. Each poll waits only for the time left, not a fresh 60
    // seconds.
    const QDeadlineTimer deadline(std::chrono::seconds(60));
    char buffer[65536];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(std::max<qint64>(0, deadline.remainingTime())));
        if (ready < 0 && errno == EINTR) continue;
        // A poll that times out (0) or fails gives false.
        if (ready <= 0) return false;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        // End of file: the child closed its end or exited.
        if (n == 0) return true;
        out.append(buffer, n);
    }
}

// FreeXL trusts the lengths a file states and reads past its buffers on a
// damaged one. It only ever runs in a child process: a bad file is then
// refused instead of taking the program, and the clerk's work, down with it.
// The child hands back what `work` returns, or the reason it refused.
QByteArray isolated(const QString &path, const std::function<QByteArray()> &work)
{
    // Protocol: the child writes a bool, then a QByteArray. It sends true and work's result, or
    // false and a SheetError's text. On any other exception or a failed write it exits with status
    // 2. _exit leaves the parent's copied state alone, without running its destructors or atexit
    // handlers.
    int fds[2];
    if (::pipe(fds) != 0) fail(QStringLiteral("Cannot read the .xls file"), path);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        fail(QStringLiteral("Cannot read the .xls file"), path);
    }
    if (child == 0) {
        ::close(fds[0]);
        QByteArray out;
        QDataStream stream(&out, QIODevice::WriteOnly);
        try {
            stream << true << work();
        } catch (const SheetError &e) {
            stream << false << QByteArray(e.what());
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(writeAll(fds[1], out) ? 0 : 2);
    }
    ::close(fds[1]);
    QByteArray in;
    const bool complete = readAll(fds[0], in);
    ::close(fds[0]);
    // On timeout the child is killed first, so the blocking waitpid below does not wait on a hung
    // child.
    if (!complete) ::kill(child, SIGKILL);
    int status = 0;
    // The child is always reaped, retrying on EINTR. Killed or failing children end in the same
    // refusal.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(QStringLiteral("Cannot read the .xls file"), path);
    QDataStream stream(in);
    bool ok = false;
    QByteArray payload;
    stream >> ok >> payload;
    if (stream.status() != QDataStream::Ok) fail(QStringLiteral("Cannot read the .xls file"), path);
    // A SheetError raised in the child is rethrown here with its text unchanged.
    if (!ok) throw SheetError(payload.toStdString());
    return payload;
}

// Runs only in the child of firstSheetName. freexl_open_info is used here instead of freexl_open.
// The name is copied into a QString before the handle is closed.
QString xlsSheetNameHere(const QString &path)
{
    const void *handle = nullptr;
    const QByteArray native = QFile::encodeName(path);
    if (freexl_open_info(native.constData(), &handle) != FREEXL_OK) {
        if (handle) freexl_close(handle);
        fail(QStringLiteral("Cannot read the .xls file"), path);
    }
    const char *name = nullptr;
    const bool named = freexl_get_worksheet_name(handle, 0, &name) == FREEXL_OK && name;
    const QString text = named ? QString::fromUtf8(name) : QString();
    freexl_close(handle);
    if (!named) fail(QStringLiteral("No worksheet"), path);
    return text;
}

} // namespace

// Two layers of streaming: the rows are serialized into an inner QByteArray, which isolated wraps
// after its success flag. A payload that does not decode as Rows is refused.
Rows readXls(const QString &path)
{
    const QByteArray payload = isolated(path, [&path] {
        QByteArray out;
        QDataStream stream(&out, QIODevice::WriteOnly);
        stream << readXlsHere(path);
        return out;
    });
    Rows rows;
    QDataStream stream(payload);
    stream >> rows;
    if (stream.status() != QDataStream::Ok) fail(QStringLiteral("Cannot read the .xls file"), path);
    return rows;
}

// Shared strings are read before the sheet because t="s" cells hold only indexes into them.
Rows readXlsx(const QString &path)
{
    ZipFile file(path);
    QuaZip &zip = file.zip;
    if (!zip.open(QuaZip::mdUnzip)) fail(QStringLiteral("Cannot read the .xlsx file"), path);
    const QStringList strings = sharedStrings(zip, path);
    const QString part = firstSheetPart(zip, path);
    QXmlStreamReader xml(readEntry(zip, part, true, path));

    std::map<int, std::map<int, QString>> cells;
    // row and column track the position of the last cell, so rows and cells without an r attribute
    // continue from there.
    int nextRow = 0;
    int row = -1, column = -1;
    QString type, value;
    bool inCell = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("row")) {
                bool ok = false;
                const int r = xml.attributes().value(QLatin1String("r")).toInt(&ok);
                // Checked before any arithmetic: the file may state any number.
                if (ok && (r < 1 || r > MaxRows)) fail(QStringLiteral("Bad row number"), path);
                // Example: <row r="5"> followed by a <row> without r gives rows 4 and 5 (0-based).
                row = ok ? r - 1 : nextRow;
                if (row >= MaxRows) fail(QStringLiteral("Bad row number"), path);
                nextRow = row + 1;
                column = -1;
            } else if (name == QLatin1String("c")) {
                // A cell without r takes the next column in the current row, or row 0 if no row
                // has been seen. After C3 (row 2, column 2) it becomes D3.
                int r = std::max(row, 0), c = column + 1;
                const QString ref = xml.attributes().value(QLatin1String("r")).toString();
                if (!ref.isEmpty() && !parseCellRef(ref, r, c)) fail(QStringLiteral("Bad cell reference ") + ref, path);
                // parseCellRef already bounds referenced columns. This check catches unreferenced
                // cells counted past the last column.
                if (c >= MaxColumns) fail(QStringLiteral("Bad cell reference ") + ref, path);
                // A cell's reference also moves the current row, and later cells follow it.
                row = r;
                column = c;
                type = xml.attributes().value(QLatin1String("t")).toString();
                value.clear();
                inCell = true;
            } else if (inCell && name == QLatin1String("v")) {
                value = xml.readElementText();
            } else if (inCell && name == QLatin1String("is")) {
                value = readStringItem(xml);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("c") && inCell) {
            inCell = false;
            QString text;
            if (type == QLatin1String("s")) {
                bool ok = false;
                const int index = value.toInt(&ok);
                // The index must be an integer within the shared string list. Anything else
                // throws.
                if (!ok || index < 0 || index >= strings.size()) fail(QStringLiteral("Bad shared string"), path);
                text = strings.at(index);
            } else if (type == QLatin1String("b")) {
                // Only "1" reads as TRUE. Any other value, including an empty one, reads as FALSE.
                text = value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            } else if (type.isEmpty() || type == QLatin1String("n")) {
                bool ok = false;
                const double d = value.toDouble(&ok);
                // A number that does not parse is kept as its raw text.
                text = ok ? numberText(d) : value;
            } else {
                text = value; // str, inlineStr, e
            }
            // Empty results are not stored. A repeated reference overwrites the earlier cell.
            if (!text.isEmpty()) cells[row][column] = text;
        }
    }
    if (xml.hasError()) fail(QStringLiteral("Damaged worksheet"), path);
    // Without a minimum width, the rows are as wide as the rightmost used column.
    return squared(cells, path);
}

Rows readFirstSheet(const QString &path)
{
    // The suffix is lowercased, so "Book.XLSX" reads as xlsx. Any other suffix throws.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xlsx")) return readXlsx(path);
    if (suffix == QLatin1String("xls")) return readXls(path);
    fail(QStringLiteral("Not a spreadsheet"), path);
}

QString firstSheetName(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xlsx")) {
        ZipFile file(path);
        QuaZip &zip = file.zip;
        if (!zip.open(QuaZip::mdUnzip)) fail(QStringLiteral("Cannot read the .xlsx file"), path);
        QXmlStreamReader xml(readEntry(zip, QStringLiteral("xl/workbook.xml"), true, path));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("sheet"))
                return xml.attributes().value(QLatin1String("name")).toString();
        }
        fail(QStringLiteral("No worksheet"), path);
    }
    if (suffix == QLatin1String("xls"))
        return QString::fromUtf8(isolated(path, [&path] { return xlsSheetNameHere(path).toUtf8(); }));
    fail(QStringLiteral("Not a spreadsheet"), path);
}

// The reason goes only to the log. The returned text is a Korean message joined to the bare file
// name by a carriage return.
QString unreadableText(const QString &path, const SheetError &error)
{
    qWarning().noquote() << "sheet unreadable:" << QString::fromUtf8(error.what());
    return QStringLiteral("파일을 읽을 수 없습니다.\r") + QFileInfo(path).fileName();
}

} // namespace sheets
