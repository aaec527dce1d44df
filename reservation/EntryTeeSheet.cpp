// The tee sheet of one day on the golf page: slots coloured by state,
// member kind and charge kind, the day's counts, a slot picked, its popup
// menu and the day-by-day arrows.
#include "reservation/EntryTeeSheet.h"

#include "reservation/EntryLayout.h"
#include "reservation/EntryRead.h"
#include "reservation/EntryState.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "framework/lookups/CodeLists.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

using framework::onSignal;
using widgets::GridColumn;

namespace reservation
{

namespace
{

// The six blocks of a tee line, in column order: part and course.
const std::pair<const char *, const char *> Blocks[] = {{"1", "IC"}, {"1", "OC"}, {"2", "IC"},
                                                        {"2", "OC"}, {"3", "IC"}, {"3", "OC"}};

// A tee line's guest columns are the slots; each names its block ("B1IC_"),
// and the block's other fields are found by that name.
bool isSlotColumn(const widgets::Grid *grid, int col)
{
    // Only each block's GUEST_NAME column counts as a slot. The TEE_TIME beside it is painted on
    // its own, and the other fields are hidden.
    return framework::isGroupField(*grid, col, "GUEST_NAME");
}

bool isTimeColumn(const widgets::Grid *grid, int col)
{
    return framework::isGroupField(*grid, col, "TEE_TIME");
}

// A field of the block the column `col` belongs to, on the row.
QString slotField(const widgets::Grid *grid, int row, int col, const char *field)
{
    // For example, with col on B2OC_GUEST_NAME and field "RSV_NO", this reads B2OC_RSV_NO on the
    // same row. The value is trimmed, so a blank cell reads as empty.
    return framework::groupFieldText(*grid, row, col, field).trimmed();
}

// A colour constant in the system's $00BBGGRR order.
QColor bgr(uint v)
{
    // The low three bytes are taken as red, green and blue in that order: 0x00112233 gives red
    // 0x33, green 0x22 and blue 0x11. The top byte is ignored.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// Colours by status for one member rule: PO, PI, and RR/RU.
struct ColourSet {
    uint po, pi, rr;
};

// A row of a part is one tee time: both courses' slots of that time share
// it, a course blank where it has no such time.
QString teeSheetSql()
{
    // Each of these seven fields is pivoted into one column per block, so the SELECT carries 6 × 7
    // = 42 block columns after USE_DATE. Their names, such as B1IC_TEE_TIME, are the field names
    // buildTeeSheet gives the grid's columns.
    static const char *const fields[] = {"COURSE",    "TEE_TIME", "GUEST_NAME",  "STATUS_CODE",
                                         "MEMBER_NO", "RSV_NO",   "CHARGE_GUBUN"};
    QString cols;
    for (const auto &[bu, course] : Blocks)
        for (const char *f : fields)
            cols += QStringLiteral(",\n       MAX(CASE WHEN S.BU_CODE = '%1' AND S.COURSE_CODE = '%2' THEN S.%3 END) "
                                   "AS B%1%2_%3")
                        .arg(QLatin1String(bu), QLatin1String(course), QLatin1String(f));
    // DENSE_RANK numbers the distinct tee times within each part of the day, and grouping by that
    // number places the nth time of every part and course on row n; MAX takes the single value
    // each block has there. The LEFT JOIN keeps free slots, whose reservation fields stay null.
    return QStringLiteral("SELECT S.USE_DATE") + cols +
           QStringLiteral("\n  FROM (SELECT C1.USE_DATE, C1.COURSE_CODE, C1.COURSE_CODE AS COURSE, C1.BU_CODE, "
                          "C1.TEE_TIME, C1.STATUS_CODE,\n"
                          "               R.MEMBER_NO, R.RSV_NO, R.GUEST_NAME, R.CHARGE_GUBUN,\n"
                          "               DENSE_RANK() OVER (PARTITION BY C1.USE_DATE, C1.BU_CODE "
                          "ORDER BY C1.TEE_TIME) AS SEQ\n"
                          "          FROM CX032MS C1\n"
                          "          LEFT JOIN CA020MS R ON R.COME_DATE = C1.USE_DATE AND R.COURSE_CODE = "
                          "C1.COURSE_CODE\n"
                          "                             AND R.COME_TIME = C1.TEE_TIME\n"
                          "                             AND R.STATUS_CODE IN ('RR', 'RU', 'PI', 'PO', 'NS')\n"
                          "         WHERE C1.USE_DATE = :USE_DATE) S\n"
                          " GROUP BY S.USE_DATE, S.SEQ\n"
                          " ORDER BY S.SEQ");
}

QString teeCountSql()
{
    // For each part the query sums its slot count (B1TC, and so on) and, per course, its reserved
    // slots (B1IcRC, and so on). fillControlsFromQuery upper-cases both these aliases and the
    // labels' hints, so "b1IcRC" meets B1ICRC.
    QString parts;
    for (const char *bu : {"1", "2", "3"}) {
        parts += QStringLiteral(",\n       SUM(CASE WHEN S.BU_CODE = '%1' THEN 1 ELSE 0 END) AS B%1TC")
                     .arg(QLatin1String(bu));
        for (const auto &[course, name] : {std::pair{"IC", "Ic"}, std::pair{"OC", "Oc"}})
            parts += QStringLiteral(",\n       SUM(CASE WHEN S.BU_CODE = '%1' AND S.COURSE_CODE = '%2' AND R.RSV_NO IS "
                                    "NOT NULL THEN 1 ELSE 0 END) AS B%1%3RC")
                         .arg(QLatin1String(bu), QLatin1String(course), QLatin1String(name));
    }
    // TOTC counts every slot row of the day, while RSVC counts only rows with a joined
    // reservation. The one date parameter is used twice by name.
    return QStringLiteral("SELECT COUNT(*) AS TOTC, COUNT(R.RSV_NO) AS RSVC") + parts +
           QStringLiteral("\n  FROM CX032MS S\n"
                          "  LEFT JOIN CA020MS R ON R.COME_DATE = :USE_DATE AND R.COURSE_CODE = S.COURSE_CODE\n"
                          "                     AND R.COME_TIME = S.TEE_TIME\n"
                          "                     AND R.STATUS_CODE IN ('RR', 'RU', 'PI', 'PO', 'WI')\n"
                          " WHERE S.USE_DATE = :USE_DATE");
}

} // namespace

// One query object serves every load and lookup of the sheet, and each sets its own SQL before
// use. The entry state is held by reference and only read here, for its status colours.
TeeSheet::TeeSheet(QObject *owner, db::Database &db, const EntryState &entryState)
    : QObject(owner), qryQuery(db), state(entryState)
{
    setObjectName(QStringLiteral("teeSheet"));
}

void TeeSheet::buildPage(QTabWidget *pages)
{
    tstTeeOff = page(pages, "tstTeeOff", QStringLiteral("&Tee Off"));
    wmeTeeOffDate = framework::make<widgets::MaskEdit>(tstTeeOff, "wmeTeeOffDate");
    bbtTeeOffLeft = button(tstTeeOff, "bbtTeeOffLeft", QStringLiteral("◀"));
    bbtTeeOffRight = button(tstTeeOff, "bbtTeeOffRight", QStringLiteral("▶"));
    rgrTeeOff = grid(tstTeeOff, "rgrTeeOff");
    // The page's vertical layout takes the date bar, then the grid with all spare height.
    // buildTeeSheet later inserts the count line at index 1, between them, so buildPage has to run
    // first.
    auto *tee = new QVBoxLayout(tstTeeOff);
    auto *teeBar = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{bbtTeeOffLeft, wmeTeeOffDate, bbtTeeOffRight})
        teeBar->addWidget(w);
    teeBar->addStretch(1);
    tee->addLayout(teeBar);
    tee->addWidget(rgrTeeOff, 1);
}

void TeeSheet::buildTeeSheet()
{
    // USE_DATE is kept as a hidden column so the query's leading field has a place in the grid.
    QList<GridColumn> cols = {
        {.title = QStringLiteral("일자"), .fieldName = QStringLiteral("USE_DATE"), .visible = false}};
    for (const auto &[bu, course] : Blocks) {
        const QString group = QLatin1String(bu) + QStringLiteral(" 부");
        const QString prefix = QStringLiteral("B") + QLatin1String(bu) + QLatin1String(course) + u'_';
        // Hidden columns carry a block's other fields so slotField can read them from the row.
        // Each is titled with its raw field name.
        const auto hidden = [&](const char *f) {
            return GridColumn{.title = QString::fromLatin1(f),
                              .fieldName = prefix + QLatin1String(f),
                              .visible = false,
                              .groupTitle = group};
        };
        // Each block adds seven columns in the query's field order; only the time and the guest
        // name show, grouped under the part's title.
        cols << hidden("COURSE")
             << GridColumn{.title = QStringLiteral("시간"),
                           .fieldName = prefix + QStringLiteral("TEE_TIME"),
                           .width = 45,
                           .alignment = Qt::AlignCenter,
                           .displayFormat = QStringLiteral("##:##"),
                           .groupTitle = group}
             << GridColumn{.title = QLatin1String(course),
                           .fieldName = prefix + QStringLiteral("GUEST_NAME"),
                           .width = 70,
                           .groupTitle = group}
             << hidden("STATUS_CODE") << hidden("MEMBER_NO") << hidden("RSV_NO") << hidden("CHARGE_GUBUN");
    }
    // Cell colours come from TeeSlotColour each time the grid asks. repaintSlots therefore shows
    // changed colour tables without a reload.
    rgrTeeOff->setColumns(cols);
    // Cell selection keeps a current column, which every handler below reads to find the slot.
    rgrTeeOff->setRowSelect(false);
    rgrTeeOff->setCellColour([this](int row, int col) { return TeeSlotColour(row, col); });

    // The day's counts, bound by hint.
    const struct {
        // This is a reference to the member pointer, so the loop below stores each label it
        // creates in that field.
        widgets::NumberLabel *&label;
        const char *name, *hint, *caption;
    } counts[] = {{wnlTeeTot, "wnlTeeTot", "TotC", "전체"}, {wnlRsvTot, "wnlRsvTot", "RsvC", "예약"},
                  {wnlBu1, "wnlBu1", "b1TC", "1부"},        {wnlBu1Ic, "wnlBu1Ic", "b1IcRC", "IC"},
                  {wnlBu1Oc, "wnlBu1Oc", "b1OcRC", "OC"},   {wnlBu2, "wnlBu2", "b2TC", "2부"},
                  {wnlBu2Ic, "wnlBu2Ic", "b2IcRC", "IC"},   {wnlBu2Oc, "wnlBu2Oc", "b2OcRC", "OC"},
                  {wnlBu3, "wnlBu3", "b3TC", "3부"},        {wnlBu3Ic, "wnlBu3Ic", "b3IcRC", "IC"},
                  {wnlBu3Oc, "wnlBu3Oc", "b3OcRC", "OC"}};
    // Each caption beside its number in a sunken box; the day's totals and
    // each part (its count, then IC and OC) stand apart as groups.
    auto *bar = new QWidget(tstTeeOff);
    bar->setObjectName(QStringLiteral("panTeeCounts"));
    auto *h = new QHBoxLayout(bar);
    h->setContentsMargins(2, 2, 2, 2);
    h->setSpacing(3);
    // A narrow window cuts the line at its end rather than widening the page.
    bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    for (const auto &c : counts) {
        const QString caption = QString::fromUtf8(c.caption);
        // A 12-pixel gap goes before every caption except IC and OC, and before none while the
        // layout is still empty. So 전체, 예약, 1부, IC, OC get gaps before 예약 and 1부 only.
        if (caption != QLatin1String("IC") && caption != QLatin1String("OC") && h->count() > 0) h->addSpacing(12);
        c.label = new widgets::NumberLabel(bar);
        c.label->setObjectName(QString::fromLatin1(c.name));
        // The hint is the key fillControlsFromQuery matches against the count query's aliases.
        c.label->setHint(QString::fromLatin1(c.hint));
        c.label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        c.label->setMargin(1);
        // Wide enough for three digits, plus room for the frame and margin.
        c.label->setMinimumWidth(c.label->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 8);
        h->addWidget(new QLabel(caption, bar));
        h->addWidget(c.label);
        h->addSpacing(4);
    }
    h->addStretch(1);
    // The count line is placed only when the page's layout is a box layout; otherwise it is
    // created but never added.
    if (auto *box = qobject_cast<QBoxLayout *>(tstTeeOff->layout())) box->insertWidget(1, bar);

    popTeeOff = new QMenu(rgrTeeOff);
    popTeeOff->setObjectName(QStringLiteral("popTeeOff"));
    popTeeOffKeyUpdate = popTeeOff->addAction(QStringLiteral("선택번호 변경(&U)"));
    popTeeOffKeyUpdate->setObjectName(QStringLiteral("popTeeOffKeyUpdate"));
    popTeeOffKeyCanCel = popTeeOff->addAction(QStringLiteral("선택번호 취소(&D)"));
    popTeeOffKeyCanCel->setObjectName(QStringLiteral("popTeeOffKeyCanCel"));
    popTeeOffKeyCopy = popTeeOff->addAction(QStringLiteral("선택번호 복사(&C)"));
    popTeeOffKeyCopy->setObjectName(QStringLiteral("popTeeOffKeyCopy"));
    popTeeOffKeyCopy->setVisible(false);
    rgrTeeOff->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(rgrTeeOff, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // The pressed cell becomes current first, so the menu acts on it.
        const QModelIndex at = rgrTeeOff->indexAt(pos);
        if (at.isValid()) rgrTeeOff->setCurrentCell(at.row(), at.column());
        // The menu's entries are adjusted to the current cell before it opens.
        framework::runAction([this] { popTeeOffPopup(); });
        // exec waits for the clerk; a dismissed menu returns null and nothing more runs.
        if (QAction *chosen = popTeeOff->exec(rgrTeeOff->viewport()->mapToGlobal(pos)))
            framework::runAction([this, chosen] { popTeeOffClick(chosen); });
    });
    onSignal(rgrTeeOff, &QAbstractItemView::doubleClicked, this, [this] { rgrTeeOffDblClick(); });
    onSignal(rgrTeeOff, &widgets::Grid::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        // Space opens the current slot just as a double-click does.
        if (key == Qt::Key_Space) rgrTeeOffDblClick();
    });
}

void TeeSheet::LoadTeeSheet()
{
    // The marked-member table is read once and kept for later loads, each code mapped to its first
    // requested item. If the code list comes back empty, it is read again on the next load.
    if (MarkedMembers.isEmpty()) {
        const framework::CodeList marked =
            framework::readCodes({.head = QStringLiteral("C0120"), .inUse = 1, .items = {2}});
        for (int i = 0; i < marked.size(); ++i)
            MarkedMembers.insert(marked.codes.at(i), marked.items.at(i).value(0));
    }
    qryQuery.setSql(teeSheetSql());
    qryQuery.setParam(QStringLiteral("USE_DATE"), wmeTeeOffDate->unmaskedText());
    fillGridFromQuery(rgrTeeOff, qryQuery);
}

void TeeSheet::LoadTeeSheetCounts()
{
    // An invalid date leaves the labels showing the previous counts instead of querying.
    if (!wmeTeeOffDate->isValidDate()) return;
    qryQuery.setSql(teeCountSql());
    qryQuery.setParam(QStringLiteral("USE_DATE"), wmeTeeOffDate->unmaskedText());
    fillControlsFromQuery(qryQuery, tstTeeOff);
}

void TeeSheet::Reload()
{
    LoadTeeSheet();
    // The sheet loads first and the counts second; both read the date box.
    LoadTeeSheetCounts();
}

QString TeeSheet::FirstTeeTime() const
{
    // Returns the first row's part-1 IC time. It is empty when the sheet has no rows or that block
    // is blank on row one.
    return rgrTeeOff->rowCount() > 0 ? rgrTeeOff->text(0, QStringLiteral("B1IC_TEE_TIME")).trimmed() : QString();
}

QColor TeeSheet::TeeSlotColour(int row, int col) const
{
    // Time cells share one fixed shade. Other non-slot columns, and slots with no tee time, get an
    // invalid QColor.
    if (isTimeColumn(rgrTeeOff, col)) return bgr(0x00ECECEC);
    if (!isSlotColumn(rgrTeeOff, col) || slotField(rgrTeeOff, row, col, "TEE_TIME").isEmpty()) return {};
    const QString status = slotField(rgrTeeOff, row, col, "STATUS_CODE");
    static const QStringList booked = {QStringLiteral("RR"), QStringLiteral("RU"), QStringLiteral("PI"),
                                       QStringLiteral("PO")};
    // A slot with any status other than the four booked ones takes its colour from
    // GolfStatusColours, or white when that table has none for it.
    if (!booked.contains(status)) {
        const QColor c = state.GolfStatusColours.value(status);
        return c.isValid() ? c : QColor(Qt::white);
    }
    const QString m = slotField(rgrTeeOff, row, col, "MEMBER_NO");
    const QString k = slotField(rgrTeeOff, row, col, "CHARGE_GUBUN");
    const QString marked = MarkedMembers.value(m);
    std::optional<ColourSet> set;
    // Rules are tried in order and the first match wins. Member-number prefixes come first, with
    // the charge kind refining "00", then the member's mark, then an empty member number, then
    // charge kind 02 alone. So a "00" member with charge "03" gets the second set even if also
    // marked.
    if (m.startsWith(QLatin1String("00")) && k == QLatin1String("04"))
        set = ColourSet{0x001E82FF, 0x0028A0FF, 0x0096C7ED};
    else if (m.startsWith(QLatin1String("00")) && k == QLatin1String("03"))
        set = ColourSet{0x0033FFCC, 0x0066FFCC, 0x0099FFCC};
    else if (m.startsWith(QLatin1String("00")) && k == QLatin1String("02"))
        set = ColourSet{0x00FFFF33, 0x00FFCC33, 0x00FF9933};
    else if (m.startsWith(QLatin1String("00")))
        set = ColourSet{0x0043D163, 0x007BDF92, 0x00ABEBBA};
    else if (m.startsWith(QLatin1String("41")))
        set = ColourSet{0x00BC55EF, 0x00E27DFB, 0x00FF9DFF};
    else if (m.startsWith(QLatin1String("18")))
        set = ColourSet{0x0053D163, 0x007BDF92, 0x00ABEBBA};
    else if (marked == QLatin1String("A"))
        set = ColourSet{0x000099CC, 0x003399CC, 0x006699CC};
    else if (marked == QLatin1String("B"))
        set = ColourSet{0x009225FF, 0x009B37FF, 0x00A54BFF};
    else if (marked == QLatin1String("C"))
        set = ColourSet{0x00FF9933, 0x00FFCC33, 0x00FFFF33};
    else if (m.isEmpty() && k == QLatin1String("02"))
        set = ColourSet{0x008E8EFF, 0x008E8EFF, 0x008E8EFF};
    else if (m.isEmpty())
        set = ColourSet{0x0047FCFC, 0x0086FDFD, 0x00B1FEFE};
    else if (k == QLatin1String("02"))
        set = ColourSet{0x00FFFF33, 0x00FFCC33, 0x00FF9933};
    QColor colour;
    // The status picks a shade from the set: PO and PI each have their own, and RR and RU share
    // the third. A booked slot that matches no rule keeps an invalid colour.
    if (set) colour = bgr(status == QLatin1String("PO") ? set->po : status == QLatin1String("PI") ? set->pi : set->rr);
    static const QStringList cyan = QStringLiteral("20 21 22 23 24 25 26 27 28 29 40 42").split(u' ');
    // For booked slots, these charge kinds override every rule above with a single colour.
    if (cyan.contains(k)) colour = bgr(0x00FFFF00);
    return colour;
}

void TeeSheet::rgrTeeOffDblClick()
{
    const int row = rgrTeeOff->currentRow();
    const int col = rgrTeeOff->currentColumn();
    // A pick counts only when the grid has rows, a row is current and the current column is a
    // guest column. Otherwise slotPicked is told with null.
    const bool onSlot = rgrTeeOff->rowCount() != 0 && row >= 0 && isSlotColumn(rgrTeeOff, col);
    TeeSlot slot;
    if (onSlot)
        slot = {.date = wmeTeeOffDate->unmaskedText(),
                .course = slotField(rgrTeeOff, row, col, "COURSE"),
                .time = slotField(rgrTeeOff, row, col, "TEE_TIME"),
                .rsvNo = slotField(rgrTeeOff, row, col, "RSV_NO")};
    // The slot pointer refers to a local and is valid only during the callback. If slotPicked is
    // unset, the pick is dropped, but the block lookup below still runs.
    if (slotPicked) slotPicked(onSlot ? &slot : nullptr);
    if (!onSlot) return;

    // Who blocked the slot, and when.
    qryQuery.setSql(QStringLiteral("SELECT E.EMP_NAME AS U_EMP_NO, A.U_DATE FROM CX032MS A "
                                   "LEFT JOIN ZA010MS E ON E.EMP_NO = A.U_EMP_NO "
                                   "WHERE A.USE_DATE = :AUSE_DATE AND A.TEE_TIME = :ATEE_TIME "
                                   "AND A.COURSE_CODE = :ACOURSE_CODE AND A.STATUS_CODE = 'RB'"));
    qryQuery.setParam(QStringLiteral("AUSE_DATE"), wmeTeeOffDate->unmaskedText());
    qryQuery.setParam(QStringLiteral("ATEE_TIME"), slotField(rgrTeeOff, row, col, "TEE_TIME"));
    qryQuery.setParam(QStringLiteral("ACOURSE_CODE"), slotField(rgrTeeOff, row, col, "COURSE"));
    qryQuery.open();
    const QString name = qryQuery.eof() ? QString() : qryQuery.asString(QStringLiteral("U_EMP_NO")).trimmed();
    const QString when = qryQuery.eof() ? QString() : qryQuery.asString(QStringLiteral("U_DATE")).trimmed();
    qryQuery.close();
    // Only a blocked slot whose employee is known shows a box; every other slot ends silently.
    if (!name.isEmpty()) ShowInfoBox(QStringLiteral("블럭 입력 : ") + name + QStringLiteral(" (") + when + u')');
}

void TeeSheet::popTeeOffPopup()
{
    // With no rows, the entries keep whatever visibility the previous popup left them.
    if (rgrTeeOff->rowCount() == 0) return;
    const int col = rgrTeeOff->currentColumn();
    const int row = rgrTeeOff->currentRow();
    // Change and cancel are offered only on a slot that holds a reservation number.
    const bool reserved =
        row >= 0 && isSlotColumn(rgrTeeOff, col) && !slotField(rgrTeeOff, row, col, "RSV_NO").isEmpty();
    popTeeOffKeyUpdate->setVisible(reserved);
    popTeeOffKeyCanCel->setVisible(reserved);
}

void TeeSheet::popTeeOffClick(QAction *item)
{
    const int col = rgrTeeOff->currentColumn();
    const int row = rgrTeeOff->currentRow();
    if (row < 0 || !isSlotColumn(rgrTeeOff, col)) return;
    // bookingOpened receives the slot's reservation number, with true when the cancel entry was
    // chosen and false otherwise.
    if (bookingOpened) bookingOpened(slotField(rgrTeeOff, row, col, "RSV_NO"), item == popTeeOffKeyCanCel);
}

void TeeSheet::showDate(const QString &date)
{
    // Only the text is set; the sheet is not reloaded here.
    wmeTeeOffDate->setText(date);
}

bool TeeSheet::dateValid() const
{
    return wmeTeeOffDate->isValidDate();
}

void TeeSheet::repaintSlots()
{
    rgrTeeOff->repaintCells();
}

void TeeSheet::wireArrows(const std::function<void(QAbstractButton *, std::function<void()>)> &press)
{
    // The caller's press function does the wiring. Each callback captures its button so SetTeeOff
    // can tell the direction.
    for (QPushButton *b : {bbtTeeOffLeft, bbtTeeOffRight})
        press(b, [this, b] { SetTeeOff(b); });
}

void TeeSheet::SetTeeOff(QWidget *sender)
{
    // The left arrow steps one day back, and any other sender steps one day on. The shifted date
    // replaces the box's text.
    const int days = sender == bbtTeeOffLeft ? -1 : 1;
    wmeTeeOffDate->setText(AddDaysToDate(wmeTeeOffDate->unmaskedText(), days));
}

} // namespace reservation
