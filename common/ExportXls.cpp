#include "common/ExportXls.h"
#include "common/Progress.h"

#include "common/Messages.h"
#include "platform/db/Query.h"

#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QStringEncoder>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace
{

const QString SaveCaption = QStringLiteral("다른 이름으로 저장");
// Qt's form of the filter "Excel 파일(*.xls)|*.xls".
const QString XlsFilter = QStringLiteral("Excel 파일(*.xls)");
const QString NoFileName = QStringLiteral("저장할 파일 이름을 지정하지 않았습니다.");
const QString CannotSave = QStringLiteral("Excel 파일로 저장할 수 없습니다.");

constexpr quint16 RecBof = 0x0809;
constexpr quint16 RecCodePage = 0x0042;
constexpr quint16 RecLabel = 0x0204;
constexpr quint16 RecNumber = 0x0203;
constexpr quint16 RecEof = 0x000A;
constexpr quint16 KoreanCodePage = 949;
// Largest record body readers of this format accept.
constexpr int MaxRecordData = 2080;
constexpr int MaxLabelBytes = MaxRecordData - 8;
// Large writes: the kernel takes a file's pages in larger pieces, and each
// write costs a good deal more than its copy below a megabyte or so.
constexpr qsizetype WriteBlock = 1 << 20;

void put16(char *at, quint16 value)
{
    qToLittleEndian(value, at);
}

// Digits only, with at most a leading "-", or empty: the texts the grid
// writer may turn into numbers.
bool isDigitText(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'-' && i == 0) continue;
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

// The number a cell holds; an empty cell is 0.
bool cellNumber(const QVariant &value, double &number)
{
    if (!value.isValid() || value.isNull()) {
        number = 0;
        return true;
    }
    const QString text = db::variantText(value).trimmed();
    if (text.isEmpty()) {
        number = 0;
        return true;
    }
    bool ok = false;
    number = text.toDouble(&ok);
    return ok;
}

// CP949 bytes per UTF-16 unit, looked up in the real code page 949 table
// once per character: a converter per cell costs more than the whole record.
// Several threads encode at once: an entry is one atomic word, filled once
// under the converter's lock.
class Cp949Table
{
public:
    static Cp949Table &instance()
    {
        static Cp949Table table;
        return table;
    }

    // Writes the text's bytes at out, which has room for two per character
    // (a spare byte past the last may be written); their count, or -1 for
    // texts with surrogates, which go through the converter whole.
    qsizetype encode(QStringView text, char *out)
    {
        char *at = out;
        const std::atomic<quint32> *entries = m_entries.get();
        for (QChar c : text) {
            quint32 entry = entries[c.unicode()].load(std::memory_order_relaxed);
            // One test for the rare cases: not looked up yet, a surrogate, or
            // a character the converter drops.
            if (quint32(entry - OneByte) >= 2 * OneByte) {
                if (entry == Surrogate) return -1;
                if (entry == 0) entry = lookup(c.unicode());
                if (entry == Dropped) continue;
            }
            // Both bytes always: the length decides how far the next one goes.
            qToLittleEndian(quint16(entry), at);
            at += entry >> 16;
        }
        return at - out;
    }

private:
    // An entry: the byte count in the top half, the bytes in the low half;
    // 0 until looked up.
    static constexpr quint32 OneByte = 1u << 16;
    static constexpr quint32 Surrogate = 0xFFFFFFFFu;
    // Writes nothing, as the converter does for an invisible variation selector.
    static constexpr quint32 Dropped = 0xFFFFFFFEu;

    Cp949Table()
    {
        for (char16_t u = 0; u < 0x80; ++u)
            m_entries[u].store(OneByte | u, std::memory_order_relaxed);
        for (char16_t u = 0xD800; u < 0xE000; ++u)
            m_entries[u].store(Surrogate, std::memory_order_relaxed);
    }

    Q_DECL_COLD_FUNCTION quint32 lookup(char16_t u)
    {
        const std::lock_guard lock(m_encoderLock);
        const QChar c(u);
        const QByteArray bytes = m_encoder.encode(QStringView(&c, 1));
        m_encoder.resetState();
        const quint32 entry = bytes.isEmpty()     ? Dropped
                              : bytes.size() == 2 ? 2 * OneByte | quint8(bytes[0]) | (quint32(quint8(bytes[1])) << 8)
                                                  : OneByte | quint8(bytes.at(0));
        m_entries[u].store(entry, std::memory_order_relaxed);
        return entry;
    }

    std::mutex m_encoderLock;
    // ICU's "CP949" is an IBM table that garbles Hangul; "windows-949" is the real one.
    QStringEncoder m_encoder{"windows-949"};
    // Value-initialised: 0, not looked up yet.
    std::unique_ptr<std::atomic<quint32>[]> m_entries = std::make_unique<std::atomic<quint32>[]>(0x10000);
};

} // namespace

namespace xls
{

// A sheet's cells straight into the writer's block, without the checks each
// public write makes: the sheet's rows and columns are checked once, and
// ok() after each row.
struct SheetCells {
    // True when written; false (nothing written) for texts too long or
    // holding surrogates.
    static bool tryLabel(BiffWriter &writer, int row, int column, const QString &text)
    {
        if (text.size() * 2 > MaxLabelBytes) return false;
        if (writer.m_used >= writer.m_limit) writer.makeRoom();
        // The record's length is known once the text is encoded in place.
        char *at = writer.m_block + writer.m_used;
        const qsizetype length = Cp949Table::instance().encode(text, at + 12);
        if (length < 0) return false;
        put16(at, RecLabel);
        put16(at + 2, quint16(8 + length));
        put16(at + 4, quint16(row));
        put16(at + 6, quint16(column));
        put16(at + 8, 0);
        put16(at + 10, quint16(length));
        writer.m_used += 12 + length;
        return true;
    }

    static void label(BiffWriter &writer, int row, int column, const QString &text)
    {
        if (!tryLabel(writer, row, column, text)) writer.writeLabel(row, column, text);
    }

    static void number(BiffWriter &writer, int row, int column, double value)
    {
        if (writer.m_used >= writer.m_limit) writer.makeRoom();
        char *at = writer.m_block + writer.m_used;
        put16(at, RecNumber);
        put16(at + 2, 14);
        put16(at + 4, quint16(row));
        put16(at + 6, quint16(column));
        put16(at + 8, 0);
        quint64 bits;
        static_assert(sizeof bits == sizeof value);
        std::memcpy(&bits, &value, sizeof bits);
        qToLittleEndian(bits, at + 10);
        writer.m_used += 18;
    }

    // A writer that keeps its records in memory, for a part of a sheet.
    static std::unique_ptr<BiffWriter> inMemory() { return std::unique_ptr<BiffWriter>(new BiffWriter); }
    static void clear(BiffWriter &part) { part.m_used = 0; }

    // The part's records after what the writer holds, straight to its device.
    static void append(BiffWriter &writer, const BiffWriter &part)
    {
        writer.flush();
        if (writer.m_ok && writer.m_out->write(part.m_block, part.m_used) != part.m_used) writer.m_ok = false;
    }
};

} // namespace xls

namespace
{

using xls::SheetCells;

class WaitCursor
{
public:
    WaitCursor()
    {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            m_set = true;
        }
    }
    ~WaitCursor()
    {
        if (m_set) QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    bool m_set = false;
};

// How a column's cells are written.
enum class CellRule {
    Text,               // always a label
    RightAlignedDigits, // a number when its text is digits
    Numeric,            // a number when the value reads as one
};

// The whole number a value holds, read in place (no conversion on the way).
bool wholeValue(const QVariant &value, int type, qint64 &whole)
{
    switch (type) {
    case QMetaType::Int:
        whole = *static_cast<const int *>(value.constData());
        return true;
    case QMetaType::UInt:
        whole = *static_cast<const uint *>(value.constData());
        return true;
    case QMetaType::LongLong:
        whole = *static_cast<const qlonglong *>(value.constData());
        return true;
    default:
        return false;
    }
}

// Any cell, through its text where it has to.
Q_NEVER_INLINE void writeAnyCell(xls::BiffWriter &writer, int row, int column, const QVariant &value, CellRule rule)
{
    const int type = value.typeId();
    qint64 whole = 0;
    if (wholeValue(value, type, whole) && !value.isNull()) {
        if (rule == CellRule::Text)
            writer.writeLabel(row, column, whole);
        else
            writer.writeNumber(row, column, double(whole));
        return;
    }
    if (rule == CellRule::Text) {
        if (type == QMetaType::QString)
            writer.writeLabel(row, column, *static_cast<const QString *>(value.constData()));
        else
            writer.writeLabel(row, column, db::variantText(value));
        return;
    }
    double number = 0;
    if (rule == CellRule::Numeric) {
        if (cellNumber(value, number))
            writer.writeNumber(row, column, number);
        else
            writer.writeLabel(row, column, db::variantText(value));
        return;
    }
    const QString text = db::variantText(value);
    if (isDigitText(text) && cellNumber(value, number))
        writer.writeNumber(row, column, number);
    else
        writer.writeLabel(row, column, text);
}

// One cell of a sheet whose rows and columns fit the grid, as its rule makes
// it. Nearly every cell of a list is a string, a whole number or empty: those
// are written from the value in place, with the records writeAnyCell makes of
// them. The type is read from the variant's own data, as QVariant::typeId()
// would, without a call per cell.
inline void writeCell(xls::BiffWriter &writer, int row, int column, const QVariant &value, CellRule rule)
{
    const QVariant::Private &d = value.data_ptr();
    switch (d.type().id()) {
    case QMetaType::UnknownType:
        if (rule == CellRule::Text)
            SheetCells::label(writer, row, column, QString());
        else
            SheetCells::number(writer, row, column, 0);
        return;
    case QMetaType::QString:
        if (rule != CellRule::Text) break;
        SheetCells::label(writer, row, column, *static_cast<const QString *>(d.storage()));
        return;
    case QMetaType::Int:
        if (d.is_null) break;
        if (rule == CellRule::Text)
            writer.writeLabel(row, column, qint64(*static_cast<const int *>(d.storage())));
        else
            SheetCells::number(writer, row, column, double(*static_cast<const int *>(d.storage())));
        return;
    case QMetaType::LongLong:
        if (d.is_null) break;
        if (rule == CellRule::Text)
            writer.writeLabel(row, column, qint64(*static_cast<const qlonglong *>(d.storage())));
        else
            SheetCells::number(writer, row, column, double(*static_cast<const qlonglong *>(d.storage())));
        return;
    default:
        break;
    }
    writeAnyCell(writer, row, column, value, rule);
}

// A list's values and texts lie all over the heap: asking for the next rows'
// memory ahead keeps the writer from waiting on every cell.
void prefetch([[maybe_unused]] const void *at)
{
#if defined(__GNUC__)
    __builtin_prefetch(at);
#endif
}

void prefetchValues(const QVariantList &row)
{
    const char *values = reinterpret_cast<const char *>(row.constData());
    const qsizetype bytes = row.size() * qsizetype(sizeof(QVariant));
    for (qsizetype at = 0; at < bytes; at += 64)
        prefetch(values + at);
}

void prefetchTexts(const QVariantList &row)
{
    for (const QVariant &value : row) {
        const QVariant::Private &d = value.data_ptr();
        if (d.type().id() == QMetaType::QString) prefetch(static_cast<const QString *>(d.storage())->constData());
    }
}

// The sheet's data rows as the writers read them.
struct SheetRows {
    const ExportTable &table;
    const int *columnOf;
    const CellRule *ruleOf;
    qsizetype count; // columns written
    int rows;
};

// Rows [begin, end) of the sheet, its data starting at row 3.
void writeRows(xls::BiffWriter &writer, const SheetRows &sheet, int begin, int end)
{
    static const QVariant none;
    const ExportTable &table = sheet.table;
    const qsizetype count = sheet.count;
    // About 80 cells ahead for the values, 40 for their texts.
    const int valuesAhead = std::max(2, 80 / int(std::max<qsizetype>(count, 1)));
    const int textsAhead = std::max(1, valuesAhead / 2);
    for (int r = begin; r < end && writer.ok(); ++r) {
        if ((r & 1023) == 0) LongWork::step(r);
        if (const QVariantList *stored = table.storedRow(r)) {
            if (r + valuesAhead < end) prefetchValues(*table.storedRow(r + valuesAhead));
            if (r + textsAhead < end) prefetchTexts(*table.storedRow(r + textsAhead));
            const QVariant *values = stored->constData();
            const qsizetype size = stored->size();
            for (qsizetype i = 0; i < count; ++i) {
                const int c = sheet.columnOf[i];
                writeCell(writer, r + 3, int(i), c < size ? values[c] : none, sheet.ruleOf[i]);
            }
        } else {
            for (qsizetype i = 0; i < count; ++i)
                writeCell(writer, r + 3, int(i), table.value(r, sheet.columnOf[i]), sheet.ruleOf[i]);
        }
    }
}

// Below this many rows a list is written on the calling thread: starting
// threads would cost more than they save.
constexpr int ParallelRowsFrom = 4096;
// Chunks encoded ahead of the file, about a block each. Emptying an old file
// of the same name waits on the disk for about as long as writing the new
// one: that is the time the ring lets the workers get ahead.
constexpr int RingChunks = 16;

// Reading a large list's values is most of an export's time: worker threads
// encode it a chunk of rows at a time into a ring of buffers, and the caller
// writes the chunks in order as they are done, so the file is written while
// the rest is encoded and no more than the ring is held.
class ParallelRows
{
public:
    ParallelRows(const SheetRows &sheet, int chunkRows, int threads)
        : m_sheet(sheet), m_chunkRows(chunkRows), m_chunks((sheet.rows + chunkRows - 1) / chunkRows), m_threads(threads)
    {
        for (int i = 0; i < std::min(m_chunks, RingChunks); ++i)
            m_slots.push_back(Slot{SheetCells::inMemory(), false});
    }

    ~ParallelRows() { stop(); }

    ParallelRows(const ParallelRows &) = delete;
    ParallelRows &operator=(const ParallelRows &) = delete;

    // False when no thread could be started: the rows are then the caller's.
    bool start()
    {
        for (int i = 0; i < m_threads; ++i) {
            try {
                m_workers.emplace_back([this] { work(); });
            } catch (const std::system_error &) {
                break; // those started take every chunk in turn
            }
        }
        return !m_workers.empty();
    }

    // Every row after what the writer holds; stops at its first failed
    // write. A worker's exception comes out here once all have stopped.
    void writeTo(xls::BiffWriter &writer)
    {
        for (int chunk = 0; chunk < m_chunks && writer.ok(); ++chunk) {
            Slot &slot = slotOf(chunk);
            {
                std::unique_lock lock(m_lock);
                m_changed.wait(lock, [&] { return slot.ready || m_stopped; });
                if (!slot.ready) break;
            }
            SheetCells::append(writer, *slot.part);
            {
                const std::lock_guard lock(m_lock);
                slot.ready = false;
                m_written = chunk + 1;
            }
            m_changed.notify_all();
            LongWork::step(std::min(qint64(m_written) * m_chunkRows, qint64(m_sheet.rows)));
        }
        stop();
        if (m_failure) std::rethrow_exception(m_failure);
    }

private:
    struct Slot {
        std::unique_ptr<xls::BiffWriter> part;
        bool ready; // holds its chunk's records, not written yet
    };

    // A chunk's slot: the one the chunk a ring before it had.
    Slot &slotOf(int chunk) { return m_slots[size_t(chunk) % m_slots.size()]; }

    void work()
    {
        for (;;) {
            int chunk = 0;
            {
                std::unique_lock lock(m_lock);
                if (m_stopped || m_next >= m_chunks) return;
                chunk = m_next++;
                m_changed.wait(lock, [&] { return m_stopped || chunk - m_written < int(m_slots.size()); });
                if (m_stopped) return;
            }
            Slot &slot = slotOf(chunk);
            try {
                SheetCells::clear(*slot.part);
                const int begin = chunk * m_chunkRows;
                writeRows(*slot.part, m_sheet, begin, std::min(m_sheet.rows, begin + m_chunkRows));
            } catch (...) {
                const std::lock_guard lock(m_lock);
                if (!m_failure) m_failure = std::current_exception();
                m_stopped = true;
                m_changed.notify_all();
                return;
            }
            {
                const std::lock_guard lock(m_lock);
                slot.ready = true;
            }
            m_changed.notify_all();
        }
    }

    void stop()
    {
        {
            const std::lock_guard lock(m_lock);
            m_stopped = true;
        }
        m_changed.notify_all();
        for (std::thread &worker : m_workers)
            worker.join();
        m_workers.clear();
    }

    const SheetRows &m_sheet;
    const int m_chunkRows;
    const int m_chunks;
    const int m_threads;
    std::vector<Slot> m_slots;
    std::vector<std::thread> m_workers;
    std::mutex m_lock;
    std::condition_variable m_changed;
    int m_next = 0;    // the next chunk a worker takes
    int m_written = 0; // chunks written, in order
    bool m_stopped = false;
    std::exception_ptr m_failure;
};

// Rows to a chunk for about a block of records each, judged by the cells of
// rows spread over the list: a list of long texts gets short chunks, so the
// ring holds about as many bytes whatever the list.
int chunkRowsOf(const SheetRows &sheet)
{
    constexpr int Samples = 16;
    qsizetype bytes = 0;
    for (int i = 0; i < Samples; ++i) {
        const int row = int(qint64(sheet.rows) * i / Samples);
        for (qsizetype c = 0; c < sheet.count; ++c) {
            const QVariant value = sheet.table.value(row, sheet.columnOf[c]);
            if (value.typeId() != QMetaType::QString) {
                bytes += 18; // a number, or the short text of one
                continue;
            }
            qsizetype length = 0;
            for (const QChar ch : *static_cast<const QString *>(value.constData()))
                length += ch.unicode() < 0x80 ? 1 : 2;
            bytes += 12 + std::min<qsizetype>(length, MaxLabelBytes);
        }
    }
    const qsizetype perRow = std::max<qsizetype>(1, bytes / Samples);
    return int(std::clamp<qsizetype>(WriteBlock / perRow, 16, xls::MaxRecords));
}

// Writes the whole file; false on any write error.
bool writeSheet(const QString &fileName, const QString &title, const ExportTable &table, const QList<int> &columns,
                const QList<CellRule> &rules)
{
    const SheetRows sheet{table, columns.constData(), rules.constData(), columns.size(), table.rowCount()};
    // The cells are written unchecked: the last row and column must fit.
    const bool fits = sheet.rows <= xls::MaxRecords && sheet.count <= 0x10000;
    const int threads = std::min(QThread::idealThreadCount(), 4);
    std::optional<ParallelRows> parallel;
    if (fits && threads > 1 && sheet.rows >= ParallelRowsFrom && table.readsFromThreads()) {
        // Encoding starts while the file is opened: emptying an old one of
        // the same name takes about as long as writing it.
        if (const int chunkRows = chunkRowsOf(sheet); sheet.rows > chunkRows) {
            parallel.emplace(sheet, chunkRows, threads);
            if (!parallel->start()) parallel.reset();
        }
    }
    QFile file(fileName);
    // The writer hands over whole blocks: a second buffer would only copy them.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return false;
    bool ok = false;
    {
        xls::BiffWriter writer(file);
        writer.writeBof();
        if (!title.isEmpty()) writer.writeLabel(0, 0, title);
        for (int i = 0; i < columns.size(); ++i)
            writer.writeLabel(2, i, table.column(columns.at(i)).title);
        if (!fits) return false;
        if (parallel)
            parallel->writeTo(writer);
        else
            writeRows(writer, sheet, 0, sheet.rows);
        writer.writeEof();
        ok = writer.ok();
    }
    file.close();
    return ok && file.error() == QFileDevice::NoError;
}

} // namespace

namespace xls
{

QString tooManyRecordsMessage(int records)
{
    if (records <= MaxRecords) return QString();
    const QLocale locale(QLocale::Korean);
    return QStringLiteral("Excel 파일에는 %1건까지만 저장할 수 있습니다.\r조회된 자료는 %2건입니다.")
        .arg(locale.toString(MaxRecords), locale.toString(records));
}

QByteArray encodeText(const QString &text)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    const qsizetype length = Cp949Table::instance().encode(text, bytes.data());
    if (length >= 0) {
        bytes.truncate(length);
        return bytes;
    }
    QStringEncoder encoder("windows-949");
    return encoder.encode(text);
}

BiffWriter::BiffWriter(QIODevice &out)
    : m_out(&out), m_buffer(WriteBlock + MaxRecordData + 4, Qt::Uninitialized), m_block(m_buffer.data()),
      m_limit(WriteBlock)
{
}

BiffWriter::BiffWriter()
    : m_out(nullptr), m_buffer(WriteBlock + MaxRecordData + 4, Qt::Uninitialized), m_block(m_buffer.data()),
      m_limit(WriteBlock)
{
}

BiffWriter::~BiffWriter()
{
    flush();
}

void BiffWriter::flush()
{
    if (m_used == 0 || !m_out) return;
    if (m_ok && m_out->write(m_block, m_used) != m_used) m_ok = false;
    m_used = 0;
}

void BiffWriter::makeRoom()
{
    if (m_out) {
        flush();
        return;
    }
    m_limit += WriteBlock;
    m_buffer.resize(m_limit + MaxRecordData + 4);
    m_block = m_buffer.data();
}

char *BiffWriter::record(quint16 type, int length)
{
    if (m_used >= m_limit) makeRoom();
    char *at = m_block + m_used;
    put16(at, type);
    put16(at + 2, quint16(length));
    m_used += 4 + length;
    return at + 4;
}

bool BiffWriter::inRange(int row, int column)
{
    if (row < 0 || row > 0xFFFF || column < 0 || column > 0xFFFF) {
        m_ok = false;
        return false;
    }
    return true;
}

void BiffWriter::writeBof()
{
    if (!m_ok) return;
    char *bof = record(RecBof, 8);
    put16(bof, 0);
    put16(bof + 2, 0x0010);
    put16(bof + 4, 0);
    put16(bof + 6, 0);
    put16(record(RecCodePage, 2), KoreanCodePage);
}

void BiffWriter::writeLabelBytes(int row, int column, const char *bytes, int length)
{
    if (!m_ok || !inRange(row, column)) return;
    char *data = record(RecLabel, 8 + length);
    put16(data, quint16(row));
    put16(data + 2, quint16(column));
    put16(data + 4, 0);
    put16(data + 6, quint16(length));
    std::memcpy(data + 8, bytes, size_t(length));
}

void BiffWriter::writeLabel(int row, int column, const QString &text)
{
    if (!m_ok || !inRange(row, column)) return;
    if (SheetCells::tryLabel(*this, row, column, text)) return;
    QByteArray bytes = encodeText(text);
    if (bytes.size() > MaxLabelBytes) {
        // Cut on a character boundary so the record stays readable.
        QString cut = text;
        while (!cut.isEmpty() && bytes.size() > MaxLabelBytes) {
            cut.chop(1);
            bytes = encodeText(cut);
        }
    }
    writeLabelBytes(row, column, bytes.constData(), int(bytes.size()));
}

void BiffWriter::writeLabel(int row, int column, qint64 number)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    writeLabelBytes(row, column, digits, int(end - digits));
}

void BiffWriter::writeNumber(int row, int column, double value)
{
    if (!m_ok || !inRange(row, column)) return;
    SheetCells::number(*this, row, column, value);
}

void BiffWriter::writeEof()
{
    if (m_ok) record(RecEof, 0);
    flush();
}

QString forceXlsExtension(const QString &fileName)
{
    const qsizetype slash = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot > slash) {
        if (fileName.mid(dot).toLower() == QStringLiteral(".xls")) return fileName;
        return fileName.left(dot) + QStringLiteral(".xls");
    }
    return fileName + QStringLiteral(".xls");
}

} // namespace xls

QString ExportTable::text(int row, int column) const
{
    return db::variantText(value(row, column));
}

QVariant ExportRows::value(int row, int column) const
{
    const QVariantList &values = rows.at(row);
    return column < values.size() ? values.at(column) : QVariant();
}

const QVariantList *ExportRows::storedRow(int row) const
{
    return &rows.at(row);
}

QString ExportGridToExcel(const ExportTable *table, const QString &caption, const QString &programId,
                          QString *statusMessage, NumberCells rule)
{
    auto status = [statusMessage](const QString &text) {
        if (statusMessage) *statusMessage = text;
    };
    status(QString());
    if (!table) {
        status(QStringLiteral("조회 결과가 없습니다. 조회를 먼저 하십시오."));
        return QString();
    }
    const QString refusal = xls::tooManyRecordsMessage(table->rowCount());
    if (!refusal.isEmpty()) {
        ShowErrorBox(refusal);
        return QString();
    }
    QString fileName = AskSaveFileName(SaveCaption, programId, XlsFilter);
    if (fileName.isEmpty()) {
        status(NoFileName);
        return QString();
    }
    fileName = xls::forceXlsExtension(fileName);
    if (QFileInfo::exists(fileName) && !AskYesNo(QStringLiteral("이미 존재하는 파일입니다.\r새 내용으로 덮어쓸까요?")))
        return QString();

    QList<int> columns;
    QList<CellRule> rules;
    for (int c = 0; c < table->columnCount(); ++c) {
        const ExportColumn column = table->column(c);
        if (!column.visible) continue;
        columns.append(c);
        if (rule == NumberCells::NumericColumns)
            rules.append(column.kind == ExportColumn::Kind::Integer || column.kind == ExportColumn::Kind::Float
                             ? CellRule::Numeric
                             : CellRule::Text);
        else
            rules.append((column.alignment & Qt::AlignRight) ? CellRule::RightAlignedDigits : CellRule::Text);
    }

    const WaitCursor wait;
    const bool written = writeSheet(fileName, caption, *table, columns, rules);
    if (!written) {
        ShowErrorBox(CannotSave);
        return QString();
    }
    return fileName;
}

void OfferToOpenExport(const QString &fileName)
{
    if (fileName.isEmpty()) return;
    // The file is written: its progress window does not wait behind the question.
    ShowProgressBox(QString(), false);
    if (AskYesNo(QStringLiteral("저장한 파일(") + QFileInfo(fileName).fileName() +
                 QStringLiteral(")을 Excel로 불러올까요?")))
        ShellOpen(fileName);
}

void ExportGridToXls(const ExportTable &table, const QString &title, bool askFileName, const QString &defaultFileName,
                     QString &result)
{
    const QString refusal = xls::tooManyRecordsMessage(table.rowCount());
    if (!refusal.isEmpty()) {
        result = QStringLiteral("^") + refusal;
        return;
    }
    QString name = defaultFileName;
    if (askFileName) {
        // A cancelled dialog writes nothing, even when a default name was given.
        name = AskSaveFileName(SaveCaption, defaultFileName, XlsFilter);
    }
    if (name.isEmpty()) {
        result = QStringLiteral("^") + NoFileName;
        return;
    }
    name = xls::forceXlsExtension(name);

    QList<int> columns;
    QList<CellRule> rules;
    for (int c = 0; c < table.columnCount(); ++c) {
        const ExportColumn column = table.column(c);
        columns.append(c);
        const bool numericKind = column.kind == ExportColumn::Kind::Integer || column.kind == ExportColumn::Kind::Float;
        rules.append(numericKind && !column.displayFormat.contains(u'-') ? CellRule::Numeric : CellRule::Text);
    }
    const WaitCursor wait;
    const bool written = writeSheet(name, title, table, columns, rules);
    result = written ? name : QStringLiteral("^") + CannotSave;
}
