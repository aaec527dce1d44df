#include "platform/sheets/Sheets.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include <freexl.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <cmath>
#include <map>

namespace sheets
{
namespace
{

[[noreturn]] void fail(const QString &what, const QString &path)
{
    throw SheetError((what + QStringLiteral(": ") + path).toStdString());
}

// Pads every row to the widest row so callers can index columns freely.
Rows squared(std::map<int, std::map<int, QString>> &cells)
{
    Rows out;
    if (cells.empty()) return out;
    int width = 0;
    for (const auto &[r, row] : cells)
        if (!row.empty()) width = std::max(width, row.rbegin()->first + 1);
    const int height = cells.rbegin()->first + 1;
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
    fail(QStringLiteral("No worksheet"), path);
}

} // namespace

QString numberText(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

bool parseCellRef(const QString &ref, int &row, int &column)
{
    int i = 0;
    int col = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        ++i;
    }
    if (i == 0 || i == ref.size()) return false;
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    if (!ok || r < 1) return false;
    row = r - 1;
    column = col - 1;
    return true;
}

Rows readXls(const QString &path)
{
    const void *handle = nullptr;
    const QByteArray native = QFile::encodeName(path);
    if (freexl_open(native.constData(), &handle) != FREEXL_OK) {
        if (handle) freexl_close(handle);
        fail(QStringLiteral("Cannot read the .xls file"), path);
    }
    struct Closer {
        const void *h;
        ~Closer() { freexl_close(h); }
    } closer{handle};
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        fail(QStringLiteral("No worksheet"), path);
    std::map<int, std::map<int, QString>> cells;
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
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
            default:
                break;
            }
            cells[int(r)][c] = text;
        }
    }
    // Keep the used rows only: trailing empty rows are not data.
    while (!cells.empty()) {
        const auto &last = cells.rbegin()->second;
        bool empty = true;
        for (const auto &[c, t] : last)
            empty = empty && t.isEmpty();
        if (!empty) break;
        cells.erase(std::prev(cells.end()));
    }
    return squared(cells);
}

Rows readXlsx(const QString &path)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip)) fail(QStringLiteral("Cannot read the .xlsx file"), path);
    const QStringList strings = sharedStrings(zip, path);
    const QString part = firstSheetPart(zip, path);
    QXmlStreamReader xml(readEntry(zip, part, true, path));

    std::map<int, std::map<int, QString>> cells;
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
                row = ok ? r - 1 : nextRow;
                nextRow = row + 1;
                column = -1;
            } else if (name == QLatin1String("c")) {
                int r = row, c = column + 1;
                const QString ref = xml.attributes().value(QLatin1String("r")).toString();
                if (!ref.isEmpty() && !parseCellRef(ref, r, c)) fail(QStringLiteral("Bad cell reference ") + ref, path);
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
                if (!ok || index < 0 || index >= strings.size()) fail(QStringLiteral("Bad shared string"), path);
                text = strings.at(index);
            } else if (type == QLatin1String("b")) {
                text = value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            } else if (type.isEmpty() || type == QLatin1String("n")) {
                bool ok = false;
                const double d = value.toDouble(&ok);
                text = ok ? numberText(d) : value;
            } else {
                text = value; // str, inlineStr, e
            }
            if (!text.isEmpty()) cells[row][column] = text;
        }
    }
    if (xml.hasError()) fail(QStringLiteral("Damaged worksheet"), path);
    return squared(cells);
}

Rows readFirstSheet(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xlsx")) return readXlsx(path);
    if (suffix == QLatin1String("xls")) return readXls(path);
    fail(QStringLiteral("Not a spreadsheet"), path);
}

QString firstSheetName(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xlsx")) {
        QuaZip zip(path);
        if (!zip.open(QuaZip::mdUnzip)) fail(QStringLiteral("Cannot read the .xlsx file"), path);
        QXmlStreamReader xml(readEntry(zip, QStringLiteral("xl/workbook.xml"), true, path));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("sheet"))
                return xml.attributes().value(QLatin1String("name")).toString();
        }
        fail(QStringLiteral("No worksheet"), path);
    }
    if (suffix == QLatin1String("xls")) {
        const void *handle = nullptr;
        const QByteArray native = QFile::encodeName(path);
        if (freexl_open_info(native.constData(), &handle) != FREEXL_OK) {
            if (handle) freexl_close(handle);
            fail(QStringLiteral("Cannot read the .xls file"), path);
        }
        const char *name = nullptr;
        const bool named = freexl_get_worksheet_name(handle, 0, &name) == FREEXL_OK && name;
        QString text = named ? QString::fromUtf8(name) : QString();
        freexl_close(handle);
        if (!named) fail(QStringLiteral("No worksheet"), path);
        return text;
    }
    fail(QStringLiteral("Not a spreadsheet"), path);
}

} // namespace sheets
