/*
 * Provides a generic code help popup plus two small query helpers. The caller sets HelpTitle,
 * HelpSql and HelpParam; FormShow puts the title on the label and searches at once. Each search
 * resets the grid, binds the parameters, and reads the whole result into memory. The first row
 * becomes the column titles and the remaining rows become the grid body, with every column given
 * one width derived from the longest value. OK copies columns 0 and 1 of the current row into
 * HelpCode and HelpName. Enter in the edit searches and then confirms, while Enter or a double
 * click on the grid confirms.
 */
#include "framework/popups/SAH090.h"

#include "common/ExportXls.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "common/ZZD000.h"
#include "framework/kit/Actions.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Scale.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace framework;

namespace
{
// Every cell is painted in this one colour, whatever its row or column.
const QColor HelpCellColour(186, 235, 171);

// The grid field of the statement's field `c`: the first is the code taken,
// the second its name.
QString helpField(int c)
{
    // For example, column 0 is "F0" and column 1 is "F1"; bbtOKClick reads the result back by
    // these names.
    return QStringLiteral("F%1").arg(c);
}
} // namespace

TfrmSAH090::TfrmSAH090(QWidget *parent) : TfrmZZH010(parent)
{
    setObjectName(QStringLiteral("frmSAH090"));
    setWindowTitle(QStringLiteral("기본 Help"));
    // OK is kept from being the default button, so Enter reaches eventFilter rather than pressing
    // OK directly.
    bbtOK->setDefault(false);
    bbtOK->setAutoDefault(false);

    lbl_Help_Form = new QLabel(panSearch);
    lbl_Help_Form->setObjectName(QStringLiteral("lbl_Help_Form"));
    edtR_Help_Form = new widgets::Edit(panSearch);
    edtR_Help_Form->setObjectName(QStringLiteral("edtR_Help_Form"));
    searchFields->addWidget(lbl_Help_Form, 0, 0);
    searchFields->addWidget(edtR_Help_Form, 0, 1);
    edtR_Help_Form->installEventFilter(this);

    auto *layout = new QVBoxLayout(panMain);
    layout->setContentsMargins(0, 0, 0, 0);
    grdR_Help = new widgets::Grid(panMain);
    grdR_Help->setObjectName(QStringLiteral("grdR_Help"));
    grdR_Help->setRowSelect(true);
    grdR_Help->setEditable(false);
    grdR_Help->setCellColour([](int, int) { return HelpCellColour; });
    layout->addWidget(grdR_Help);
    grdR_Help->installEventFilter(this);
    // A double click confirms the row that was clicked, since it becomes the current row.
    connect(grdR_Help, &QAbstractItemView::doubleClicked, this, [this] { bbtOK->click(); });

    // The F8 hotkey (N1) clicks this same button, so both paths end in bbtCancelClick.
    bbtCancel = addButton(QStringLiteral("bbtCancel"), QStringLiteral("취소(F8)"), [this] { bbtCancelClick(); });
    addHotKey(QStringLiteral("취소"), QKeySequence(Qt::Key_F8), [this] {
        N1Click();
    })->setObjectName(QStringLiteral("N1"));
}

void TfrmSAH090::FormShow()
{
    TfrmZZH010::FormShow();
    lbl_Help_Form->setText(HelpTitle);
    edtR_Help_Form->setFocus();
    bbtSearch->click();
}

void TfrmSAH090::bbtCancelClick()
{
    // Returns the screen to its searchable state: the search panel and close button are enabled,
    // the grid loses its rows and columns, and focus goes back to the text.
    panSearch->setEnabled(true);
    bbtClose->setEnabled(true);
    grdR_Help->clear();
    grdR_Help->setColumns({});
    edtR_Help_Form->setFocus();
}

void TfrmSAH090::N1Click()
{
    bbtCancel->click();
}

void TfrmSAH090::bbtSearchClick()
{
    // Every search starts from an empty grid; MaxTextLen then starts again at 19 as the narrowest
    // width basis.
    bbtCancelClick();
    TfrmZZH010::bbtSearchClick();
    MaxTextLen = 19;

    qryQuery.close();
    qryQuery.setSql(HelpSql);
    // Values are bound, never put into the statement.
    if (qryQuery.hasParam(QStringLiteral("param"))) qryQuery.setParam(QStringLiteral("param"), HelpParam);
    if (qryQuery.hasParam(QStringLiteral("aParam")))
        qryQuery.setParam(QStringLiteral("aParam"), QStringLiteral("%") + edtR_Help_Form->text() + QStringLiteral("%"));
    qryQuery.open();
    QList<QStringList> rows;
    while (!qryQuery.eof()) {
        QStringList texts;
        for (int c = 0; c < qryQuery.fieldCount(); ++c)
            texts << qryQuery.asString(c);
        rows << texts;
        qryQuery.next();
    }
    // The field count is read before close, because it is needed after the query is closed.
    const int columnCount = qryQuery.fieldCount();
    qryQuery.close();

    // Only a first data row with a code can be confirmed.
    bbtOK->setEnabled(rows.size() > 1 && !rows.at(1).value(0).isEmpty());

    QList<widgets::GridColumn> columns;
    for (int c = 0; c < columnCount; ++c) {
        widgets::GridColumn column;
        // When nothing comes back, the grid still gets one untitled column for each field of the
        // statement.
        column.title = rows.isEmpty() ? QString() : rows.at(0).value(c);
        column.fieldName = helpField(c);
        column.width = 120;
        column.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        columns << column;
    }
    grdR_Help->setColumns(columns);
    QList<QVariantList> body;
    // Starting at 1 skips the title row, which therefore never widens the columns.
    for (int r = 1; r < rows.size(); ++r) {
        QVariantList cells;
        for (const QString &text : rows.at(r)) {
            cells << text;
            // Widths follow the longest value in bytes, as the workstation's code page counts them.
            MaxTextLen = qMax(MaxTextLen, int(xls::encodeText(text).size()));
        }
        body << cells;
    }
    grdR_Help->setRows(body);

    // For example, a longest value of 24 bytes gives 24 × 6.25 = 150, and the floor of 19 gives
    // 118 after truncation; all columns share this width.
    const int width = int(std::trunc(MaxTextLen * 6.25));
    // The model keeps the unscaled width, while the view is given the scaled one.
    const int shownWidth = widgets::scaledWidth(width);
    for (int c = 0; c < columnCount; ++c) {
        widgets::GridColumn column = grdR_Help->column(c);
        column.width = width;
        grdR_Help->gridModel()->setColumn(c, column);
        grdR_Help->setColumnWidth(c, shownWidth);
    }
    // For example, two columns shown 150 wide each make the window 2 × 150 + 50 = 350 wide.
    resize(shownWidth * columnCount + 50, height());
}

void TfrmSAH090::bbtOKClick()
{
    // With an empty grid, HelpCode and HelpName keep whatever values they had.
    if (grdR_Help->rowCount() > 0) {
        // When no row is current (-1), the first row is taken.
        const int row = qMax(0, grdR_Help->currentRow());
        HelpCode = grdR_Help->text(row, helpField(0));
        // A statement with a single column leaves the name empty.
        HelpName = grdR_Help->columnCount() > 1 ? grdR_Help->text(row, helpField(1)) : QString();
    }
    TfrmZZH010::bbtOKClick();
}

bool TfrmSAH090::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == edtR_Help_Form) {
                // Enter searches and takes the first row found.
                bbtSearch->click();
                // When the search found no data row, OK is disabled, so this click does nothing.
                bbtOK->click();
                return true;
            }
            if (watched == grdR_Help) {
                bbtOK->click();
                return true;
            }
        }
    }
    return TfrmZZH010::eventFilter(watched, event);
}

void ShowBasicHelp(const QString &title, const QString &sql, QString &code, QString &name, const QString &paramValue)
{
    TfrmSAH090 popup;
    popup.HelpTitle = title;
    popup.HelpSql = sql;
    popup.HelpParam = paramValue;
    // Clearing the edit means the search run on show binds :aParam as "%%".
    popup.edtR_Help_Form->clear();
    if (ExecModal(popup) == QDialog::Accepted) code = popup.HelpCode;
    name = popup.HelpName;
}

void ShowLookupName(QLabel *target, const QString &sql, const QString &paramValue)
{
    // Opens the shared connection only when it is not open yet.
    if (!frmZZD000->dbsDB.isOpen()) frmZZD000->dbsDB.open();
    db::Query &query = frmZZD000->qryQuery;
    query.close();
    query.setSql(sql);
    // A statement without :param runs with nothing bound to it.
    if (query.hasParam(QStringLiteral("param"))) query.setParam(QStringLiteral("param"), paramValue);
    query.open();
    // When there is no row or no "name" field, the label is cleared.
    const QString text =
        query.eof() || !query.hasField(QStringLiteral("name")) ? QString() : query.asString(QStringLiteral("name"));
    if (target) target->setText(text);
}

QString GetWeekdayText(const QString &date8)
{
    // This simply hands the date on to GetWeekdayName.
    return GetWeekdayName(date8);
}
