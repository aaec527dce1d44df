/*
 * Builds and fills the boxes of a daily sheet. BuildDayBox lays out a box's totals line and
 * read-only grid. LoadDayBox runs the box's statement for one day and recomputes the totals from
 * the grid. DayColumns turns short column entries into grid columns with amount and date formats.
 * DaySheet ties these together by loading every box in Boxes with the searched day on each 조회.
 */
#include "payment/DayBoxes.h"

#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Builders.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace payment
{

void BuildDayBox(QWidget *parent, DayBox &box, const QString &caption, const char *gridName,
                 const QList<widgets::GridColumn> &columns)
{
    box.box = new QGroupBox(caption, parent);
    auto *layout = new QVBoxLayout(box.box);
    auto *line = new QHBoxLayout;
    // The totals must already be in box.totals at this point: each gets its caption and a number
    // label starting at 0, and LoadDayBox later writes into those labels.
    for (DayTotal &total : box.totals) {
        line->addWidget(new QLabel(total.caption, box.box));
        total.label = framework::make<widgets::NumberLabel>(box.box, total.labelName);
        total.label->setValue(0);
        line->addWidget(total.label);
    }
    line->addStretch();
    layout->addLayout(line);
    box.grid = framework::make<widgets::Grid>(box.box, gridName);
    box.grid->setColumns(columns);
    box.grid->setEditable(false);
    box.grid->setRowSelect(true);
    box.grid->setFooterVisible(false);
    layout->addWidget(box.grid, 1);
}

void LoadDayBox(db::Database &db, DayBox &box, const QString &day)
{
    db::Query q(db, box.sql);
    if (box.bindsDay) q.setParam(QStringLiteral("SEARCH_DATE"), day);
    q.open();
    // Result columns map to grid columns by position. With 5 grid columns and 3 fields, grid
    // columns 3 and 4 get empty values; with 3 grid columns and 5 fields, the last two fields are
    // dropped.
    const int columns = std::min<int>(box.grid->columnCount(), int(q.fieldNames().size()));
    // Read first, shown at once: one reset of the grid, not one insert a row.
    QList<QVariantList> rows;
    for (; !q.eof(); q.next()) {
        QVariantList values;
        values.reserve(box.grid->columnCount());
        for (int c = 0; c < box.grid->columnCount(); ++c)
            values << (c < columns ? q.value(c) : QVariant());
        rows << std::move(values);
    }
    // Closed, the statement goes back to the connection's kept ones: the next
    // search runs it again without preparing it anew.
    q.close();
    box.grid->setRows(rows);
    for (DayTotal &total : box.totals) {
        const int column = box.grid->columnIndex(total.column);
        const int useColumn = box.grid->columnIndex(QStringLiteral("USE_YN"));
        qint64 sum = 0;
        for (int row = 0; row < box.grid->rowCount(); ++row) {
            // A used-only total counts a row only when a USE_YN column exists and reads "Y";
            // without that column the total stays 0.
            if (total.usedOnly && (useColumn < 0 || box.grid->text(row, useColumn) != QLatin1String("Y"))) continue;
            // Totals are summed from the grid's text after setRows, so they match what the grid
            // shows.
            sum += SafeStrToInt64(box.grid->text(row, column));
        }
        total.label->setValue(sum);
    }
}

QList<widgets::GridColumn> DayColumns(const QList<DayColumn> &columns)
{
    static const QStringList amounts = {QStringLiteral("RSV_AMT"), QStringLiteral("PENALTY_AMT"),
                                        QStringLiteral("REFUND_AMT")};
    QList<widgets::GridColumn> out;
    for (const DayColumn &c : columns) {
        widgets::GridColumn column{.title = c.title, .fieldName = c.field, .width = c.width, .visible = c.visible};
        // The three amount fields are checked first, so a field in that list never gets the date
        // format; other fields ending in DATE are centred and shown as ####-##-##.
        if (amounts.contains(c.field)) {
            column.alignment = Qt::AlignRight | Qt::AlignVCenter;
            column.displayFormat = QStringLiteral("#,##0");
        } else if (c.field.endsWith(QLatin1String("DATE"))) {
            column.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
            column.displayFormat = QStringLiteral("####-##-##");
        }
        out << column;
    }
    return out;
}

DaySheet::DaySheet(QWidget *parent, const QString &objectName, const QString &title) : TfrmZZS010(parent)
{
    setObjectName(objectName);
    setWindowTitle(title);
    bbtPrint->hide();
    bbtPreview->hide();
    wmeSearchDate = framework::make<widgets::MaskEdit>(panSearch, "wmeSearchDate");
    wlbSearchDate = framework::make<widgets::Label>(panSearch, "wlbSearchDate");
    framework::FormBuilder(searchFields)
        .field(QStringLiteral("* 조회일자"), wmeSearchDate)
        .add(wlbSearchDate)
        .stretch();
}

void DaySheet::FormShow()
{
    TfrmZZS010::FormShow();
    // This is set after the base FormShow, so today is what shows when the sheet opens.
    wmeSearchDate->setText(GetToday());
}

void DaySheet::bbtSearchClick()
{
    TfrmZZS010::bbtSearchClick();
    if (!wmeSearchDate->isValidDate()) {
        ShowErrorBox(QStringLiteral("조회일자을(를) 정확히 입력하십시오."));
        ErrFocus(wmeSearchDate);
    }
    const QString day = wmeSearchDate->unmaskedText();
    // Boxes load one after another on qryQuery's connection, in the order they were added to
    // Boxes.
    for (DayBox *box : std::as_const(Boxes))
        LoadDayBox(qryQuery.database(), *box, day);
}

} // namespace payment
