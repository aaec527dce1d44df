/*
 * Shows one play date's tee sheet and lets the user pick a slot. Each sheet line holds six slot
 * groups, and each group has a course, a time, a status and a text. Only the text column of a
 * group is treated as a pickable cell, and it is coloured by the group's status code. The arrow
 * buttons move the date by one day and search again. A double click or Space on a slot whose
 * status is "RP" or "RI" fills UseDate, CourseCode and ComeTime and accepts the popup. ShowModal
 * hosts the widget in a temporary QDialog, and choose and bbtCloseClick end that dialog with a
 * result.
 */
#include "framework/lookups/CAH014.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/GridColumns.h"
#include "framework/lookups/CodeLists.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Grid.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using widgets::GridColumn;

namespace
{

// Slot groups of a tee line, part 1 In and Out, then parts 2 and 3: course,
// time, status, text, each group's fields named after it ("IC1_TIME").
constexpr int Groups = 6;

// Only a group's TEXT column counts as a slot cell. The group's other fields are read through it.
bool isSlotColumn(const widgets::Grid &grid, int col)
{
    return framework::isGroupField(grid, col, "TEXT");
}

// A field of the slot group of column `col`, on the row.
QString slotField(const widgets::Grid &grid, int row, int col, const char *field)
{
    return framework::groupFieldText(grid, row, col, field).trimmed();
}

QList<GridColumn> teeColumns()
{
    QList<GridColumn> cols = {
        {.title = QStringLiteral("일자"), .fieldName = QStringLiteral("USE_DATE"), .visible = false}};
    // The group prefixes come out as IC1_, OC1_, IC2_, OC2_, IC3_, OC3_. For example, g = 3 is an
    // Out group with g / 2 + 1 = 2, which gives "OC2_". With four columns per group, the grid has
    // 1 + 24 + 2 = 27 columns.
    for (int g = 0; g < Groups; ++g) {
        const bool in = g % 2 == 0;
        const bool timeShown = in; // the first, third and fifth group show their time
        const QString group = (in ? QStringLiteral("IC") : QStringLiteral("OC")) + QString::number(g / 2 + 1) + u'_';
        cols << GridColumn{.title = in ? QStringLiteral("In코스") : QStringLiteral("Out코스"),
                           .fieldName = group + QStringLiteral("COURSE"),
                           .visible = false}
             << GridColumn{.title = QStringLiteral("시간"),
                           .fieldName = group + QStringLiteral("TIME"),
                           .width = 45,
                           .alignment = Qt::AlignCenter,
                           .displayFormat = QStringLiteral("##:##"),
                           .visible = timeShown,
                           .readOnly = true}
             << GridColumn{.title = in ? QStringLiteral("In_S") : QStringLiteral("Out_S"),
                           .fieldName = group + QStringLiteral("STATUS"),
                           .visible = false}
             << GridColumn{.title = in ? QStringLiteral("In") : QStringLiteral("Out"),
                           .fieldName = group + QStringLiteral("TEXT"),
                           .width = 70};
    }
    cols << framework::hiddenColumn("LINE_SEQ", "LINE_SEQ") << framework::hiddenColumn("RSV_CNT", "RSV_CNT");
    return cols;
}

QToolButton *speedButton(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TfrmCAH014::TfrmCAH014(QWidget *parent) : TfrmCZS010(parent)
{
    setObjectName(QStringLiteral("frmCAH014"));
    setWindowTitle(QStringLiteral("Tee Off"));
    wmeUseDate = new widgets::MaskEdit(panSearch);
    wmeUseDate->setObjectName(QStringLiteral("wmeUseDate"));
    wlbUseDate = new widgets::Label(panSearch);
    wlbUseDate->setObjectName(QStringLiteral("wlbUseDate"));
    wlbUseDate->setMinimumWidth(40);
    bbtTeeOffLeft = speedButton(panSearch, "bbtTeeOffLeft", QStringLiteral("◀"));
    bbtTeeOffRight = speedButton(panSearch, "bbtTeeOffRight", QStringLiteral("▶"));
    auto *cap = new QLabel(QStringLiteral("* 내장일자(&S)"), panSearch);
    cap->setBuddy(wmeUseDate);
    const int row = searchFields->rowCount();
    int col = 0;
    // All five widgets go on one new row below the existing search fields, left to right in this
    // order.
    for (QWidget *w : std::initializer_list<QWidget *>{cap, wmeUseDate, wlbUseDate, bbtTeeOffLeft, bbtTeeOffRight})
        searchFields->addWidget(w, row, col++);
    for (QToolButton *b : {bbtTeeOffLeft, bbtTeeOffRight})
        connect(b, &QToolButton::clicked, this, [this, b] { framework::runAction([this, b] { bbtClick(b); }); });

    for (QWidget *w : std::initializer_list<QWidget *>{bbtPrint, bbtPreview, bbtExcel})
        if (w) w->hide();
    rgrGrid->setColumns(teeColumns());
    // Row selection is off, so the current column identifies which slot group the user is on.
    rgrGrid->setRowSelect(false);
    rgrGrid->setCellColour([this](int r, int c) { return rgrGridDrawCell(r, c); });
    connect(rgrGrid, &QAbstractItemView::doubleClicked, this,
            [this] { framework::runAction([this] { rgrGridDblClick(); }); });
    // Space picks the current slot, the same as a double click.
    connect(rgrGrid, &widgets::Grid::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Space) framework::runAction([this] { rgrGridDblClick(); });
    });
}

int TfrmCAH014::ShowModal()
{
    // The widget is moved into a margin-free dialog for the modal run and put back under its old
    // parent afterwards.
    QDialog host(parentWidget());
    host.setWindowTitle(windowTitle());
    auto *layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget *oldParent = parentWidget();
    layout->addWidget(this);
    m_host = &host;
    // m_result starts as Rejected, so closing the dialog any other way counts as no choice.
    m_result = QDialog::Rejected;
    const int shown = ExecModal(host);
    m_host = nullptr;
    layout->removeWidget(this);
    setParent(oldParent);
    // If the dialog itself reports Accepted, that wins. Otherwise the result stored by choose is
    // returned.
    return shown == QDialog::Accepted ? int(QDialog::Accepted) : m_result;
}

void TfrmCAH014::FormShow()
{
    TfrmCZS010::FormShow();
    // The outputs are cleared on each show, so a popup closed without a pick leaves them empty.
    // UseDate keeps the caller's value.
    ComeTime.clear();
    CourseCode.clear();
    wmeUseDate->setText(UseDate);
    loadStatusColours();
    bbtSearch->click();
}

void TfrmCAH014::loadStatusColours()
{
    StatusColours = framework::readCodeColours(QStringLiteral("C0103"), 3);
}

void TfrmCAH014::bbtSearchClick()
{
    if (!IsValidDate8(wmeUseDate->unmaskedText())) {
        ShowErrorBox(QStringLiteral("관리일자을(를) 정확히 입력하십시오."));
        ErrFocus(wmeUseDate);
    }
    qryQuery.setSql(QStringLiteral("select * from ca020ve where use_date = :use_date\n"
                                   "order by line_seq"));
    qryQuery.setParam(QStringLiteral("Use_Date"), wmeUseDate->unmaskedText());
    TfrmCZS010::bbtSearchClick();
}

void TfrmCAH014::bbtClick(QToolButton *sender)
{
    // The left arrow goes back one day and the right arrow goes forward one day. The sheet is then
    // searched again for the new date.
    const int days = sender == bbtTeeOffLeft ? -1 : 1;
    wmeUseDate->setText(AddDaysToDate(wmeUseDate->unmaskedText(), days));
    bbtSearch->click();
}

void TfrmCAH014::rgrGridDblClick()
{
    const QString date = wmeUseDate->unmaskedText();
    if (date < GetToday()) {
        ShowErrorBox(QStringLiteral("이전 일자는 입력할 수 없습니다."));
        ErrFocus(wmeUseDate);
    }
    const int row = rgrGrid->currentRow();
    const int col = rgrGrid->currentColumn();
    // Nothing happens on an empty grid, with no current row, or when the cell is not a slot text
    // column.
    if (rgrGrid->rowCount() == 0 || row < 0 || !isSlotColumn(*rgrGrid, col)) return;
    const QString status = slotField(*rgrGrid, row, col, "STATUS");
    // Only slots with status "RP" or "RI" can be picked. Any other status is ignored without a
    // message.
    if (status != QLatin1String("RP") && status != QLatin1String("RI")) return;
    UseDate = date;
    CourseCode = slotField(*rgrGrid, row, col, "COURSE");
    ComeTime = slotField(*rgrGrid, row, col, "TIME");
    choose(QDialog::Accepted);
}

QColor TfrmCAH014::rgrGridDrawCell(int row, int col) const
{
    // An invalid colour leaves non-slot cells to the grid's default drawing.
    if (!isSlotColumn(*rgrGrid, col)) return {};
    // A status without a colour is drawn white.
    const QColor colour = StatusColours.value(slotField(*rgrGrid, row, col, "STATUS"));
    return colour.isValid() ? colour : QColor(Qt::white);
}

void TfrmCAH014::bbtCloseClick()
{
    // While hosted, closing ends the dialog as Rejected, so ShowModal returns. Otherwise the base
    // close applies.
    if (m_host)
        choose(QDialog::Rejected);
    else
        TfrmCZS010::bbtCloseClick();
}

void TfrmCAH014::choose(int result)
{
    // The result is stored before done(), so ShowModal can return it even when the dialog reports
    // something other than Accepted.
    m_result = result;
    if (m_host) m_host->done(result);
}
