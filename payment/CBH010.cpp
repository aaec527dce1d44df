/*
 * Imports a travel agency's virtual-card spreadsheet into a grid and, on save, writes a note into
 * the remarks of each matching hotel reservation and deposit. The load copies the first sheet's
 * rows into a 13-column grid whose hidden column 0 stays empty, so sheet column i lands in grid
 * column i+1. The save turns grid rows with a numeric amount into SheetRow values. Then, in one
 * transaction, it runs noteRow over every reservation first and over every deposit after, so a
 * failure anywhere rolls back both passes. noteRow chooses versioned writing and history recording
 * by whether its query returns CHANGE_SEQ.
 */
#include "payment/CBH010.h"

#include "common/Globals.h"
#include "common/Messages.h"
#include "common/SheetDialog.h"
#include "framework/bases/ZZI000.h"
#include "framework/kit/Actions.h"
#include "framework/kit/SaveRun.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SavepointGuard.h"
#include "platform/sheets/Sheets.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Scale.h"
#include "server/ReservationHistory.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// A hotel reservation still booked whose nightly amounts add up to the sheet's amount.
const QString ReservationRows = QStringLiteral(
    "SELECT RSV_NO, REMARKS, CHANGE_SEQ FROM CA010MS WHERE RSV_NO = :RSV_NO AND STATUS_CODE IN ('R', 'U')\n"
    "   AND (SELECT COALESCE(SUM(USE_AMT), 0) FROM CA011DT WHERE RSV_NO = :RSV_NO) = :RSV_AMT");
// Written at the version its remarks were read at, and counted as a change,
// so that a desk holding an older read of the booking cannot save over the note.
const QString ReservationUpdate =
    QStringLiteral("UPDATE CA010MS SET REMARKS = :REMARKS, U_EMP_NO = :U_EMP_NO, U_DATE = :NOW, U_IP = :U_IP,\n"
                   "       CHANGE_SEQ = CHANGE_SEQ + 1\n"
                   "WHERE RSV_NO = :RSV_NO AND CHANGE_SEQ = :CHANGE_SEQ");

// The deposits of the amount on such a reservation.
const QString DepositRows =
    QStringLiteral("SELECT KEY_SEQ, REMARKS FROM CB010MS WHERE RSV_NO = :RSV_NO AND RSV_AMT = :RSV_AMT\n"
                   "   AND EXISTS (SELECT 1 FROM CA010MS a WHERE a.RSV_NO = :RSV_NO AND a.STATUS_CODE IN ('R', 'U'))");
// Keyed by KEY_SEQ alone, with no U_IP or CHANGE_SEQ; noteRow finds no CHANGE_SEQ in DepositRows
// and so binds neither.
const QString DepositUpdate =
    QStringLiteral("UPDATE CB010MS SET REMARKS = :REMARKS, CARD_NO = FN_ENCIPHER_PERSONAL(:VCN_CARDNO),\n"
                   "       VALID_THRU = FN_ENCIPHER_PERSONAL(:VCN_YEAR), U_EMP_NO = :U_EMP_NO, U_DATE = :NOW\n"
                   "WHERE KEY_SEQ = :KEY_SEQ");

// One usable sheet row; rsvNo already carries the "990" prefix that RSV_NO is compared with.
struct SheetRow {
    int line = 0; // 1-based, as the sheet counts
    QString rsvNo;
    QString cardNo;
    QString validYear;
    qint64 amount = 0;
};

// The rows that can match a reservation: a heading or a row whose amount is
// not a number matches none and is passed over.
QList<SheetRow> sheetRows(const widgets::TypedGrid<TfrmCBH010::Col> &grid)
{
    QList<SheetRow> rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
        // E.g. " 45,000 " trims and loses its comma to become "45000", which parses to 45000; a
        // heading or "1.5" fails toLongLong and the row is skipped.
        QString amountText = grid.text(r, TfrmCBH010::Col::Amount).trimmed();
        amountText.remove(u',');
        bool ok = false;
        const qint64 amount = amountText.toLongLong(&ok);
        if (!ok) continue;
        // Adds "990" in front of the agency reference to form the reservation number; bracketOf
        // drops those three characters again for the note.
        rows << SheetRow{r + 1, QStringLiteral("990") + grid.text(r, TfrmCBH010::Col::AgencyRsvNo).trimmed(),
                         grid.text(r, TfrmCBH010::Col::CardNo).trimmed(),
                         grid.text(r, TfrmCBH010::Col::ValidYear).trimmed(), amount};
    }
    return rows;
}

QString bracketOf(const SheetRow &row)
{
    // E.g. card "1234-5678-9012-3456" with rsvNo "990ABC" gives "[인터파크 : ************3456/ABC]".
    return QStringLiteral("[인터파크 : ") + payment::MaskCardNumber(row.cardNo) + u'/' + row.rsvNo.mid(3) + u']';
}

// Notes one sheet row on the rows `select` finds; `update` writes each. A
// reservation's note is a change of the booking: recorded as its next version.
void noteRow(db::Database &database, const SheetRow &row, const QString &select, const QString &keyColumn,
             const QString &update, const QString &now)
{
    // All targets are read and the select closed before the first update runs.
    struct Target {
        QString key, remarks;
        qint64 version = 0;
    };
    QList<Target> targets;
    db::Query find(database, select);
    find.setParam(QStringLiteral("RSV_NO"), row.rsvNo);
    find.setParam(QStringLiteral("RSV_AMT"), row.amount);
    find.open();
    // Reservation rows carry CHANGE_SEQ and deposit rows do not; this one check selects the
    // versioned write and history below.
    const bool booking = find.hasField(QStringLiteral("CHANGE_SEQ"));
    for (; !find.eof(); find.next())
        targets << Target{find.asString(keyColumn), find.asString(QStringLiteral("REMARKS")),
                          booking ? find.asInt(QStringLiteral("CHANGE_SEQ")) : 0};
    find.close();
    db::Query write(database, update);
    for (const Target &t : targets) {
        write.setParam(keyColumn, t.key);
        // Rebuilt from the remarks as read: everything up to their first "]" is dropped, so a
        // bracket at their start from an earlier import is replaced rather than stacked.
        write.setParam(QStringLiteral("REMARKS"), payment::CardImportRemarks(bracketOf(row), t.remarks));
        write.setParam(QStringLiteral("U_EMP_NO"), shared::EmpNo);
        write.setParam(QStringLiteral("NOW"), now);
        // Only the deposit update names the card parameters; the reservation note gets just the
        // masked bracket.
        if (write.hasParam(QStringLiteral("VCN_CARDNO"))) {
            write.setParam(QStringLiteral("VCN_CARDNO"), row.cardNo);
            write.setParam(QStringLiteral("VCN_YEAR"), row.validYear);
        }
        if (!booking) {
            write.execSql();
            continue;
        }
        write.setParam(QStringLiteral("U_IP"), shared::LocalIP);
        write.setParam(QStringLiteral("CHANGE_SEQ"), t.version);
        // Zero rows updated means CHANGE_SEQ moved since the read. The thrown DbError ends the
        // whole transaction, and the caller names the sheet line.
        if (write.execSql() == 0)
            throw db::DbError(QStringLiteral("다른 단말기에서 변경된 예약입니다. 다시 저장하십시오: ") + t.key, t.key);
        // History is recorded for each reservation, and only after its versioned update succeeded.
        server::recordReservationHistory(database, t.key);
    }
}

} // namespace

namespace payment
{

QString CardImportRemarks(const QString &bracket, const QString &oldRemarks)
{
    // E.g. old remarks "[X] paid" with bracket "B" give "B  paid"; remarks without "]" are kept
    // whole, and the kept part is cut to 200 characters.
    const qsizetype close = oldRemarks.indexOf(u']');
    const QString rest = close < 0 ? oldRemarks : oldRemarks.mid(close + 1);
    return bracket + u' ' + rest.left(200);
}

QString MaskCardNumber(const QString &cardNo)
{
    QString digits;
    for (const QChar c : cardNo)
        if (c.isDigit()) digits += c;
    // Non-digits such as dashes are dropped first; "123" gives "***", and "1234-5678" gives
    // "****5678".
    if (digits.size() <= 4) return QString(digits.size(), u'*');
    return QString(digits.size() - 4, u'*') + digits.right(4);
}

} // namespace payment

TfrmCBH010::TfrmCBH010(QWidget *parent) : TfrmZZH000(parent)
{
    setObjectName(QStringLiteral("frmCBH010"));
    setWindowTitle(QStringLiteral("인터파크 VCN"));
    bbtOK->hide();
    auto *layout = new QVBoxLayout(panMain);
    auto *top = new QHBoxLayout;
    btnLoad = new QPushButton(QStringLiteral("Excel File Load"), panMain);
    btnLoad->setObjectName(QStringLiteral("btnLoad"));
    btnSave = new QPushButton(QStringLiteral("VCN번호 저장"), panMain);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    ProgressBar1 = new QProgressBar(panMain);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    lblCount = new QLabel(QStringLiteral("조회건수"), panMain);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    top->addWidget(btnLoad);
    top->addWidget(btnSave);
    top->addWidget(ProgressBar1, 1);
    top->addWidget(lblCount);
    layout->addLayout(top);
    rgrGrid = new widgets::Grid(panMain);
    rgrGrid->setObjectName(QStringLiteral("rgrGrid"));
    rgrGridCols = widgets::TypedGrid<Col>(rgrGrid);
    // A card number, written with its dashes, is the widest value a sheet brings.
    constexpr int CardNoWidth = int(19 * widgets::DesignedCharWidth) + 6;
    QList<widgets::GridColumn> columns;
    // Titles are generic ("Column0", "Column1", …); column 0 is hidden and every column is
    // read-only, so the grid only displays the sheet.
    for (int c = 0; c < Columns; ++c)
        columns << widgets::GridColumn{.title = QStringLiteral("Column") + QString::number(c),
                                       .width = c == rgrGridCols.index(Col::CardNo) ? CardNoWidth : 90,
                                       .visible = c != 0,
                                       .readOnly = true};
    rgrGrid->setColumns(columns);
    layout->addWidget(rgrGrid, 1);
    resize(1000, 600);
    onClick(btnLoad, [this] { btnLoadClick(); });
    onClick(btnSave, [this] { btnSaveClick(); });
}

void TfrmCBH010::btnLoadClick()
{
    const QString file = AskSheetFileName();
    if (file.isEmpty()) return;
    LoadGridFromExcel(file);
}

void TfrmCBH010::LoadGridFromExcel(const QString &fileName)
{
    sheets::Rows rows;
    try {
        rows = sheets::readFirstSheet(fileName);
    } catch (const sheets::SheetError &e) {
        ShowErrorBox(sheets::unreadableText(fileName, e));
        return;
    }
    rgrGrid->clear();
    // The bar counts sheet rows, one step per appended row.
    ProgressBar1->setMaximum(int(rows.size()));
    int line = 0;
    for (const QStringList &sheetRow : rows) {
        // The leading empty cell fills hidden column 0; value() gives an empty string where a
        // sheet row is shorter than 12 cells.
        QVariantList cells{QString()};
        for (int c = 0; c < Columns - 1; ++c)
            cells << sheetRow.value(c);
        rgrGrid->appendRow(cells);
        ProgressBar1->setValue(++line);
    }
    // Only the name: the folder may be a network path written either way.
    const QString name = QString(fileName).replace(u'\\', u'/').section(u'/', -1);
    lblCount->setText(name + QStringLiteral("을 읽어들였습니다 ") + QString::number(rows.size()) +
                      QStringLiteral(" Line"));
}

void TfrmCBH010::btnSaveClick()
{
    db::Database &database = framework::screenDatabase();
    framework::WaitCursor wait;
    // Rows are taken from the grid at the moment of the press; with none, the transaction runs and
    // reports success with nothing written.
    const QList<SheetRow> rows = sheetRows(rgrGridCols);
    // Set before each row, so the catch can name the 1-based sheet line being noted when the error
    // came.
    int failedLine = 0;
    try {
        db::runTransaction(database, [&] {
            // One server time is used for every update in this save.
            const QString now = database.serverNow();
            for (const SheetRow &row : rows) {
                failedLine = row.line;
                noteRow(database, row, ReservationRows, QStringLiteral("RSV_NO"), ReservationUpdate, now);
            }
            // Deposits are noted only after every reservation, so a stale reservation stops the
            // save before any card number is written.
            for (const SheetRow &row : rows) {
                failedLine = row.line;
                noteRow(database, row, DepositRows, QStringLiteral("KEY_SEQ"), DepositUpdate, now);
            }
        });
    } catch (const db::DbError &e) {
        // Both passes are rolled back; the row that failed is named.
        ShowErrorBox(framework::saveFailedText(QString::number(failedLine) + QStringLiteral("행: ") + e.text()));
        return;
    }
    ShowInfoBox(QStringLiteral("저장이 완료되었습니다."));
}
