/*
 * A room-rate screen: the search panel's hotel, season, stay kind, room type and guest-type prefix
 * feed the Lines query. That query yields one grid line per active guest type and room type,
 * carrying the stored price or 0. The user types prices and the base saves through PR_CXH080_01.
 * Changing the hotel refills the room-type list, and the All Check box marks every line at once.
 */
#include "setup/rates/CXH080.h"

#include "common/Messages.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "framework/lookups/CodeLists.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Scale.h"
#include "setup/rates/RateKit.h"

#include <QCheckBox>

using namespace setup;

namespace
{

// Every guest type in use paired with every room type the hotel prices in
// that season and kind of stay; the price is the guest type's own, 0 without.
const QString Lines = QStringLiteral(
    "SELECT J.UPJANG_CODE, MAX(J.MENU_CODE) AS MENU_CODE, '객실료' AS MENU_NAME, MAX(J.MENU_ITEM1) AS MENU_ITEM1,\n"
    "       Z.DETAIL AS MENU_ITEM2, J.MENU_ITEM3, MAX(J.MENU_ITEM4) AS MENU_ITEM4, MAX(J.MENU_ITEM5) AS MENU_ITEM5,\n"
    "       COALESCE(MAX(CASE WHEN J.MENU_ITEM2 = Z.DETAIL THEN J.UNIT_AMT END), 0) AS UNIT_AMT, 'N' AS CHK_YN\n"
    "  FROM ZX010MS Z\n"
    "  JOIN JB010MS J ON J.UPJANG_CODE = :UPJANG AND J.MENU_ITEM1 = :SEASON AND J.MENU_ITEM4 = :RENT\n"
    "   AND (J.MENU_ITEM3 = :ROOM OR COALESCE(:ROOM, '') = '')\n"
    " WHERE Z.HEAD = 'Z0006' AND Z.ITEM1 = 'Y' AND TRIM(Z.DETAIL) <> '' AND Z.DETAIL LIKE :PREFIX\n"
    " GROUP BY J.UPJANG_CODE, Z.DETAIL, J.MENU_ITEM3\n"
    " ORDER BY Z.DETAIL, J.MENU_ITEM3");

} // namespace

TfrmCXH080::TfrmCXH080(QWidget *parent) : TfrmCZI010(parent)
{
    using framework::make;
    setObjectName(QStringLiteral("frmCXH080"));
    setWindowTitle(QStringLiteral("객실요금 등록"));
    wcbhotel = make<widgets::CodeCombo>(panSearch, "wcbhotel");
    wcbseason = make<widgets::CodeCombo>(panSearch, "wcbseason");
    wcbrent = make<widgets::CodeCombo>(panSearch, "wcbrent");
    wcbRoomType = make<widgets::CodeCombo>(panSearch, "wcbRoomType");
    wedGuestType = make<widgets::Edit>(panSearch, "wedGuestType");
    // Three characters at most; the search uses the text as a LIKE prefix on the guest type.
    wedGuestType->setMaxLength(3);
    widgets::setDesignedWidth(wedGuestType, 40);
    // On the button bar: it works on the lines of a search, when the search panel is closed.
    chkAll = make<QCheckBox>(panButtons, "chkAll");
    chkAll->setText(QStringLiteral("All Check"));
    addToButtonBar(chkAll);
    framework::FormBuilder(searchFields)
        .field(QStringLiteral("호텔구분"), wcbhotel)
        .field(QStringLiteral("시즌구분"), wcbseason)
        .field(QStringLiteral("본인/대여"), wcbrent)
        .field(QStringLiteral("객실유형"), wcbRoomType)
        .field(QStringLiteral("우대구분"), wedGuestType)
        .stretch();

    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    rgrGrid->setColumns({
        {.title = QStringLiteral("호텔종류"),
         .fieldName = QStringLiteral("UPJANG_CODE"),
         .width = 60,
         .readOnly = true},
        {.title = QStringLiteral("메뉴코드"), .fieldName = QStringLiteral("MENU_CODE"), .width = 80, .readOnly = true},
        {.title = QStringLiteral("메뉴명"), .fieldName = QStringLiteral("MENU_NAME"), .width = 70, .readOnly = true},
        {.title = QStringLiteral("시즌코드"), .fieldName = QStringLiteral("MENU_ITEM1"), .width = 60, .readOnly = true},
        {.title = QStringLiteral("우대구분"), .fieldName = QStringLiteral("MENU_ITEM2"), .width = 60, .readOnly = true},
        {.title = QStringLiteral("객실형"), .fieldName = QStringLiteral("MENU_ITEM3"), .width = 50, .readOnly = true},
        {.title = QStringLiteral("본인/대여"),
         .fieldName = QStringLiteral("MENU_ITEM4"),
         .width = 60,
         .readOnly = true},
        framework::hiddenColumn("MENU_ITEM5", "MENU_ITEM5", true, 40),
        {.title = QStringLiteral("객실요금"),
         .fieldName = QStringLiteral("UNIT_AMT"),
         .width = 80,
         .alignment = right,
         .displayFormat = QStringLiteral("0,"),
         .type = widgets::ColumnType::Integer,
         .maxLength = 9,
         .kind = widgets::CellKind::Number},
        {.title = QStringLiteral("Chk_YN"),
         .fieldName = QStringLiteral("CHK_YN"),
         .width = 50,
         .readOnly = true,
         .checkColumn = true},
    });
    // With bbtAdd hidden and the add hotkey disabled as well, rows enter the grid only through the
    // search.
    rgrGrid->setInsertOnDown(false);
    bbtAdd->hide(); // lines come from the search
    if (popHotkeyAdd) popHotkeyAdd->setEnabled(false);

    // Names and codes are paired by position, so the first item shown carries 1002, not 1001.
    wcbhotel->setItems({QStringLiteral("가족호텔"), QStringLiteral("국민호텔"), QStringLiteral("Helvo호텔")},
                       {QStringLiteral("1002"), QStringLiteral("1003"), QStringLiteral("1001")});
    wcbrent->setItems({QStringLiteral("본인"), QStringLiteral("대여")}, {QStringLiteral("1"), QStringLiteral("2")});
    wcbhotel->selectFirst();
    wcbrent->selectFirst();
    // Season codes are head C0012, in-use entries only.
    framework::fillCodes(wcbseason, {.head = QStringLiteral("C0012"), .inUse = 1});
    // Called directly because the signal is connected only afterwards; this way the room-type list
    // already matches the first hotel.
    wcbhotelChange();
    connect(wcbhotel, &QComboBox::currentIndexChanged, this,
            [this] { framework::runAction([this] { wcbhotelChange(); }); });
    connect(chkAll, &QCheckBox::clicked, this, [this] { framework::runAction([this] { chkAllClick(); }); });
    prcProc.setProcName(QStringLiteral("PR_CXH080_01"));
    resize(820, 560);
}

void TfrmCXH080::wcbhotelChange()
{
    framework::fillRoomTypes(
        wcbRoomType,
        {.upjangCode = wcbhotel->code(), .set = framework::RoomTypeSet::Defined, .withAll = true, .showNames = true});
}

void TfrmCXH080::bbtSearchClick()
{
    // Closed before the SQL and params are replaced.
    qryQuery.close();
    qryQuery.setSql(Lines);
    qryQuery.setParam(QStringLiteral("UPJANG"), wcbhotel->code());
    qryQuery.setParam(QStringLiteral("SEASON"), wcbseason->code());
    qryQuery.setParam(QStringLiteral("RENT"), wcbrent->code());
    // An empty room code satisfies the query's COALESCE(:ROOM, '') = '' arm, letting every room
    // type through.
    qryQuery.setParam(QStringLiteral("ROOM"), wcbRoomType->code());
    // Worked example: "A1" becomes "A1%"; an empty edit gives "%", which matches every guest type.
    qryQuery.setParam(QStringLiteral("PREFIX"), wedGuestType->text().trimmed() + u'%');
    TfrmCZI010::bbtSearchClick();
}

void TfrmCXH080::chkAllClick()
{
    // Commits any cell being edited before the loop overwrites every row's mark.
    rgrGrid->post();
    const int column = rgrGrid->columnIndex(QStringLiteral("CHK_YN"));
    const QString mark = chkAll->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    // Every line is put into editing, so the next save sends every line.
    for (int row = 0; row < rgrGrid->rowCount(); ++row) {
        rgrGrid->setValue(row, column, mark);
        GridAfterPost(rgrGrid, row);
    }
    // An empty grid leaves the screen unmodified.
    if (rgrGrid->rowCount() > 0) IsModified = true;
}
