/*
 * A spreadsheet import screen: search asks for a file, reads its first sheet into a read-only
 * grid, and shows the sheet name and row count. Update then writes the grid's rows into m_target
 * through rates::insertRows under one server time stamp, and reports the result. m_loaded links
 * the two steps: it is set only after a full read, and cleared by cancel, a failed read, a new
 * file and each update. The gauge shows progress in both steps.
 */
#include "setup/rates/CXI050.h"

#include "common/Messages.h"
#include "common/SheetDialog.h"
#include "framework/bases/ZZI000.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "platform/sheets/Sheets.h"
#include "platform/widgets/Grid.h"
#include "setup/rates/RateKit.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using namespace setup;

namespace
{

// One width per sheet column; the array size is fixed by SheetColumns, so extra entries fail to
// compile and missing ones are 0.
const int Widths[rates::SheetColumns] = {80, 180, 90, 60, 60, 60, 50, 80, 80, 90};

QLabel *panel(QWidget *parent, const char *name, int width)
{
    auto *label = framework::make<QLabel>(parent, name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(width);
    return label;
}

} // namespace

// The package import uses this constructor; other targets go through the second constructor with
// their own name, title and target.
TfrmCXI050::TfrmCXI050(QWidget *parent)
    : TfrmCXI050(parent, QStringLiteral("frmCXI050"), QStringLiteral("패키지 엑셀 가져오기"), rates::packageTarget())
{
}

TfrmCXI050::TfrmCXI050(QWidget *parent, const QString &objectName, const QString &title, const rates::Target &target)
    : TfrmSZI040(parent), m_target(target)
{
    setObjectName(objectName);
    setWindowTitle(title);
    panName = panel(panSearch, "panName", 160);
    framework::FormBuilder(searchFields).field(QStringLiteral("[테이블명]"), panName).stretch();

    auto *countCaption = new QLabel(QStringLiteral("[입력건수]"), panButtons);
    countCaption->setObjectName(QStringLiteral("lblCnt"));
    panCnt = panel(panButtons, "panCnt", 60);
    panCnt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panCnt->setText(QStringLiteral("0"));
    addToButtonBar(countCaption);
    addToButtonBar(panCnt);
    btnSave1 = addButton(QStringLiteral("btnSave1"), QStringLiteral(" 업데이트"), [this] { btnSave1Click(); });

    QList<widgets::GridColumn> columns;
    for (int c = 0; c < rates::SheetColumns; ++c)
        columns.push_back({.title = rates::sheetTitle(c), .width = Widths[c], .readOnly = true});
    // The last column, the price, is right-aligned.
    columns.last().alignment = Qt::AlignRight | Qt::AlignVCenter;
    rgrGrid->setColumns(columns);
    rgrGrid->setInsertOnDown(false);
    // The price column takes what the others leave.
    rgrGrid->horizontalHeader()->setStretchLastSection(true);

    Gauge = new QProgressBar(panMain);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    Gauge->setTextVisible(false);
    Gauge->hide();
    mainLayout()->addWidget(Gauge);
}

void TfrmCXI050::clearLoad()
{
    rgrGrid->clear();
    panName->clear();
    panCnt->setText(QStringLiteral("0"));
    m_loaded = false;
}

void TfrmCXI050::bbtSearchClick()
{
    const QString file = AskSheetFileName();
    if (!file.isEmpty()) {
        clearLoad();
        try {
            framework::WaitCursor wait;
            const sheets::Rows rows = sheets::readFirstSheet(file);
            panName->setText(sheets::firstSheetName(file));
            // Range 0..rows-1, clamped so an empty sheet gives 0..0.
            Gauge->setRange(0, std::max<int>(0, int(rows.size()) - 1));
            Gauge->setValue(0);
            Gauge->show();
            rgrGrid->setRows(rows.size(), [&rows](qsizetype r) {
                QVariantList cells;
                for (int c = 0; c < rates::SheetColumns; ++c)
                    cells << rows.at(r).value(c);
                return cells;
            });
            Gauge->setValue(Gauge->maximum());
            panCnt->setText(QString::number(rows.size()));
            m_loaded = true;
        } catch (const sheets::SheetError &e) {
            // A partial load is discarded before the error is shown.
            clearLoad();
            ShowErrorBox(sheets::unreadableText(file, e));
        }
        // The gauge is hidden whether the read succeeded or failed.
        Gauge->hide();
    }
    // Runs even when no file was chosen, as long as the search button is usable.
    if (bbtSearch->isEnabled() && bbtSearch->isVisible()) EnterEditMode();
}

void TfrmCXI050::bbtCancelClick()
{
    TfrmSZI040::bbtCancelClick();
    clearLoad();
}

void TfrmCXI050::btnSave1Click()
{
    // Does nothing until a sheet has been loaded.
    if (!m_loaded) return;
    ShowStatusMessage(QStringLiteral("영업장 목표 정보를 업데이트 합니다."));
    const int count = rgrGrid->rowCount();
    Gauge->setRange(0, count);
    Gauge->setValue(0);
    Gauge->show();
    // The grid text is copied out before the wait cursor and the insert.
    QList<QStringList> rows;
    for (int r = 0; r < count; ++r) {
        QStringList cells;
        for (int c = 0; c < rates::SheetColumns; ++c)
            cells << rgrGrid->text(r, c);
        rows << cells;
    }
    db::Database &db = framework::screenDatabase();
    rates::Result result;
    {
        framework::WaitCursor wait;
        // One time for the whole import, so its rows can be found together.
        const QString stamp = db.serverNow();
        // The callback moves the gauge to the number of rows done, within 0..count.
        result = rates::insertRows(db, m_target, rows, stamp, [this](int done) { Gauge->setValue(done); });
    }
    // The sheet is in: a second press must not offer the same rows again.
    m_loaded = false;
    Gauge->hide();
    ShowStatusMessage(QString());
    // The result appears as information only when no row failed; otherwise it appears as an error.
    if (result.failures.isEmpty())
        ShowInfoBox(rates::resultText(result));
    else
        ShowErrorBox(rates::resultText(result));
}
