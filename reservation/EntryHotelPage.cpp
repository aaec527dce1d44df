// The hotel page of the reservation entry: its controls, panel by panel in
// tab order, its sub-pages and the code lists of its combos.
#include "reservation/EntryHotelPage.h"

#include "reservation/EntryDesk.h"
#include "reservation/EntryEventsSeam.h"
#include "reservation/EntryForecast.h"
#include "reservation/EntryLayout.h"
#include "reservation/EntryMemberSeam.h"
#include "reservation/EntryRead.h"
#include "reservation/EntryState.h"

#include "common/Globals.h"
#include "common/Messages.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridRows.h"
#include "framework/kit/InputAids.h"
#include "framework/lookups/CodeLists.h"
#include "platform/db/DbError.h"
#include "platform/widgets/ScrollColumn.h"
#include "platform/widgets/SelectOnEntry.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using framework::FormBuilder;
using framework::make;
using widgets::CheckBox;
using widgets::CodeCombo;
using widgets::Edit;
using widgets::Grid;
using widgets::Label;
using widgets::MaskEdit;

namespace reservation
{

// The screen is the parent, so the page is deleted along with it. The query is bound to the desk's
// database and handed to the desk.
HotelPage::HotelPage(EntryDesk &desk, EntryState &entryState, MemberSeam &member, EventsSeam &events)
    : QObject(&desk.screen()), m_desk(desk), state(entryState), m_member(member), m_events(events),
      qryQuery(desk.database())
{
    // The page's query is registered with the desk through keepQuery.
    desk.keepQuery(qryQuery);
}

// Builds a left column of panels in tab order (place and dates, amounts, guest, applicant,
// reservation way), with the list grid under them. On the right it builds the sub-page tabs and
// the forecast panel. m_options must already be set, because every panel asks it for its boxes.
void HotelPage::buildHotelPage()
{
    // The tab is stored on the desk, since other code looks it up through m_desk.tstHotel.
    m_desk.tstHotel = page(m_desk.pgcMain, "tstHotel", QStringLiteral(" &Hotel"));
    auto *split = new QHBoxLayout(m_desk.tstHotel);
    split->setContentsMargins(2, 2, 2, 2);
    panRsvInfoBack = new QWidget;
    panRsvInfoBack->setObjectName(QStringLiteral("panRsvInfoBack"));
    auto *left = new QVBoxLayout(panRsvInfoBack);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(2);

    panUpjang = panel(panRsvInfoBack, "panUpjang");
    wcbUpjangCode = make<CodeCombo>(panUpjang, "wcbUpjangCode", "Upjang_Code");
    wcbRoomType = make<CodeCombo>(panUpjang, "wcbRoomType", "Room_Type");
    // Shows up to 15 room types before the drop-down scrolls.
    wcbRoomType->setMaxVisibleItems(15);
    wcbExclusiveCode = make<CodeCombo>(panUpjang, "wcbExclusiveCode", "Exclusive_Code");
    wcbRoomView = make<CodeCombo>(panUpjang, "wcbRoomView", "Room_View");
    wmeCheckInDate = make<MaskEdit>(panUpjang, "wmeCheckInDate", "CheckIn_Date");
    wlbCheckInDate = valueLabel(panUpjang, "wlbCheckInDate", 50);
    wedNights = sized(make<Edit>(panUpjang, "wedNights", "Nights"), 3);
    wlbCheckOutDate = valueLabel(panUpjang, "wlbCheckOutDate", 80);
    wlbCheckOutYoil = valueLabel(panUpjang, "wlbCheckOutYoil", 50);
    wedRoomCnt = sized(make<Edit>(panUpjang, "wedRoomCnt", "Room_Cnt"), 3);
    framework::aids::digitsOnly(wedNights);
    framework::aids::digitsOnly(wedRoomCnt);
    wcbUserCode = make<CodeCombo>(panUpjang, "wcbUserCode", "User_Code");
    wedGuestType = sized(make<Edit>(panUpjang, "wedGuestType", "Guest_Type"), 3);
    // The guest type cannot be typed: it is filled by the lookup button, the member or a list row.
    wedGuestType->setEnabled(false);
    bbtGuestType = lookupButton(panUpjang, "bbtGuestType");
    wlbGuestType = valueLabel(panUpjang, "wlbGuestType", 90);
    wedCompType = sized(make<Edit>(panUpjang, "wedCompType"), 2);
    bbtCompType = lookupButton(panUpjang, "bbtCompType");
    wlbCompType = valueLabel(panUpjang, "wlbCompType", 70);
    wlbComp = valueLabel(panUpjang, "wlbComp", 30);
    wedPasswordNo = sized(make<Edit>(panUpjang, "wedPasswordNo"), 4);
    wedPasswordNo->setEchoMode(QLineEdit::Password);
    wlb812TOT = valueLabel(panUpjang, "wlb812TOT", 28);
    wlb812USE = valueLabel(panUpjang, "wlb812USE", 28);
    wlb500TOT = valueLabel(panUpjang, "wlb500TOT", 28);
    wlb500USE = valueLabel(panUpjang, "wlb500USE", 28);
    // The boxes are built here and placed in the form at the matching placeBoxes call below. For
    // each row, buildBoxes comes before placeBoxes.
    m_options->buildBoxes(OptionsSeam::Row::Conditions, panUpjang);
    bbtCheck = button(panUpjang, "bbtCheck", QStringLiteral("확인(F4)"));
    Memo2 = make<widgets::Memo>(panUpjang, "Memo2");
    Memo2->setReadOnly(true);
    Memo2->setMaximumHeight(56);
    // Caps the short number and code edits at 48 pixels, so the form rows stay narrow.
    for (QWidget *w : std::initializer_list<QWidget *>{wedNights, wedRoomCnt, wedGuestType, wedCompType, wedPasswordNo})
        w->setMaximumWidth(48);
    FormBuilder up(panUpjang);
    up.field(QStringLiteral("호텔구분"), wcbUpjangCode)
        .field(QStringLiteral("객실유형"), wcbRoomType)
        .field(QStringLiteral("전용"), wcbExclusiveCode);
    // lastCaption is taken right after the field it names, because the next field would replace
    // it. LoadHotelRow hides and shows this caption together with its combo.
    lblExclusiveCode = up.lastCaption();
    // An owner is shown both: each caption has its own cell.
    up.field(QStringLiteral("전망"), wcbRoomView);
    lblRoomView = up.lastCaption();
    lblRoomView->setObjectName(QStringLiteral("lblRoomView"));
    // The view caption starts hidden.
    lblRoomView->hide();
    up.row()
        .field(QStringLiteral("입실일"), wmeCheckInDate)
        .add(wlbCheckInDate)
        .field(QStringLiteral("박"), wedNights)
        .field(QStringLiteral("~"), wlbCheckOutDate)
        .add(wlbCheckOutYoil)
        .row()
        .field(QStringLiteral("* 객실수"), wedRoomCnt)
        .field(QStringLiteral("본인여부"), wcbUserCode);
    wlbUserCode = up.lastCaption();
    wlbUserCode->setObjectName(QStringLiteral("wlbUserCode"));
    up.field(QStringLiteral("우대구분"), wedGuestType).add(bbtGuestType).add(wlbGuestType, 2).row();
    up.field(QStringLiteral("Comp구분"), wedCompType);
    Label73 = up.lastCaption();
    Label73->setObjectName(QStringLiteral("Label73"));
    up.add(bbtCompType).add(wlbCompType).add(wlbComp).field(QStringLiteral("비밀번호"), wedPasswordNo);
    lblPasswordNo = up.lastCaption();
    lblPasswordNo->setObjectName(QStringLiteral("lblPasswordNo"));
    up.row()
        .field(QStringLiteral("숙 박 권"), wlb812TOT)
        .field(QStringLiteral("/"), wlb812USE)
        .field(QStringLiteral("우대권 외"), wlb500TOT)
        .field(QStringLiteral("/"), wlb500USE);
    m_options->placeBoxes(OptionsSeam::Row::Conditions, up);
    // Memo2 spans eight cells on a row of its own, below the button.
    up.add(bbtCheck).row().add(Memo2, 8);
    left->addWidget(panUpjang);

    panAmt = panel(panRsvInfoBack, "panAmt");
    wnlUseAmt = make<widgets::NumberLabel>(panAmt, "wnlUseAmt", "Use_Amt");
    wnlTotAmt = make<widgets::NumberLabel>(panAmt, "wnlTotAmt", "Tot_Amt");
    wlbRsvAmt = valueLabel(panAmt, "wlbRsvAmt", 80);
    redBold(wlbRsvAmt);
    m_options->buildBoxes(OptionsSeam::Row::Amounts, panAmt);
    ckbRateChangeYn = make<CheckBox>(panAmt, "ckbRateChangeYn", "Rate_Change_YN");
    // Starts in the partial third state, so the box reads as neither checked nor unchecked until
    // something sets it.
    ckbRateChangeYn->setTristate(true);
    ckbRateChangeYn->setCheckState(Qt::PartiallyChecked);
    ckbRateChangeYn->hide();
    FormBuilder amt(panAmt);
    amt.field(QStringLiteral("입실일요금"), wnlUseAmt)
        .field(QStringLiteral("총요금"), wnlTotAmt)
        .field(QStringLiteral("예약금"), wlbRsvAmt);
    m_options->placeBoxes(OptionsSeam::Row::Amounts, amt);
    amt.add(ckbRateChangeYn);
    left->addWidget(panAmt);

    panGuest = panel(panRsvInfoBack, "panGuest");
    wedGuestName = sized(make<Edit>(panGuest, "wedGuestName", "Guest_Name"), 50);
    wcbNationCode = make<CodeCombo>(panGuest, "wcbNationCode", "Nation_Code");
    wedGuestIdNo = sized(make<Edit>(panGuest, "wedGuestIdNo", "Guest_Id_No"), 14);
    ckbTaxYn = make<CheckBox>(panGuest, "ckbTaxYn", "Tax_Yn");
    ckbTaxYn->setText(QStringLiteral("Tax"));
    // Tax is checked by default for a new guest.
    ckbTaxYn->setChecked(true);
    wmeMobileNo = sized(make<Edit>(panGuest, "wmeMobileNo", "Mobile_No"), 20);
    wmeGuestTelNo = sized(make<Edit>(panGuest, "wmeGuestTelNo", "Guest_Tel_No"), 20);
    m_options->buildBoxes(OptionsSeam::Row::Guest, panGuest);
    FormBuilder guest(panGuest);
    guest.field(QStringLiteral("* 투숙객명"), wedGuestName)
        .field(QStringLiteral("국 적"), wcbNationCode)
        .row()
        .field(QStringLiteral("주민번호"), wedGuestIdNo)
        .add(ckbTaxYn)
        .row()
        .field(QStringLiteral("* 휴 대 폰"), wmeMobileNo)
        .field(QStringLiteral("연 락 처"), wmeGuestTelNo)
        .row();
    m_options->placeBoxes(OptionsSeam::Row::Guest, guest);
    left->addWidget(panGuest);

    panAccept = panel(panRsvInfoBack, "panAccept");
    wedAcceptName = sized(make<Edit>(panAccept, "wedAcceptName", "Accept_Name"), 50);
    wedAcceptTelNo = sized(make<Edit>(panAccept, "wedAcceptTelNo", "Accept_Tel_No"), 20);
    // Both fill themselves (from the guest, a member picked, a list row).
    widgets::selectWholeOnEntry(wedAcceptName);
    widgets::selectWholeOnEntry(wedAcceptTelNo);
    memRemarks = make<widgets::Memo>(panAccept, "memRemarks", "Remarks");
    memRemarks->setMaximumHeight(44);
    ckbAutoCanCelYn = make<CheckBox>(panAccept, "ckbAutoCanCelYn", "Auto_CanCel_Yn");
    ckbAutoCanCelYn->setText(QStringLiteral("자동취소"));
    // This box has no field name, unlike the applicant fields beside it.
    ckbApply = make<CheckBox>(panAccept, "ckbApply");
    ckbApply->setText(QStringLiteral("골프 적용"));
    m_options->buildBoxes(OptionsSeam::Row::Applicant, panAccept);
    Label74 = new QLabel(QStringLiteral("F"), panAccept);
    Label74->setObjectName(QStringLiteral("Label74"));
    redBold(Label74);
    // The save button sits in the applicant panel, which stays enabled during a cancel.
    bbtSave = button(panAccept, "bbtSave", QStringLiteral("저장(F2)"));
    FormBuilder acc(panAccept);
    acc.field(QStringLiteral("* 신청자명"), wedAcceptName);
    wlbAcceptName = acc.lastCaption();
    wlbAcceptName->setObjectName(QStringLiteral("wlbAcceptName"));
    acc.field(QStringLiteral("* 연 락 처"), wedAcceptTelNo)
        .row()
        .field(QStringLiteral("예약참고"), memRemarks, 3)
        .row()
        .add(ckbAutoCanCelYn)
        .add(ckbApply);
    m_options->placeBoxes(OptionsSeam::Row::Applicant, acc);
    acc.add(Label74).add(bbtSave);
    left->addWidget(panAccept);

    panRsvWay = panel(panRsvInfoBack, "panRsvWay");
    wcbRsvWay = make<CodeCombo>(panRsvWay, "wcbRsvWay", "Rsv_Way");
    wcbRsvGubun = make<CodeCombo>(panRsvWay, "wcbRsvGubun", "Rsv_Gubun");
    wcbMarketSegment = make<CodeCombo>(panRsvWay, "wcbMarketSegment", "Market_Segment");
    wcbMarketSegmentSe = make<CodeCombo>(panRsvWay, "wcbMarketSegmentSe", "Market_Segment_Se");
    wcbRateType = make<CodeCombo>(panRsvWay, "wcbRateType", "Rate_Type");
    FormBuilder(panRsvWay)
        .field(QStringLiteral("예약방법"), wcbRsvWay)
        .field(QStringLiteral("예약구분"), wcbRsvGubun)
        .row()
        .field(QStringLiteral("Market Segment"), wcbMarketSegment)
        .add(wcbMarketSegmentSe)
        .row()
        .field(QStringLiteral("요금유형"), wcbRateType);
    left->addWidget(panRsvWay);

    // The list stands under the scrolling fields, not in them: a short
    // display scrolls the fields and still shows the list's first rows.
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    // The scroll column takes panRsvInfoBack, so only the entry panels scroll and the list below
    // them does not.
    column->addWidget(new widgets::ScrollColumn(panRsvInfoBack, m_desk.tstHotel));
    panPreRsvBack = new QWidget(m_desk.tstHotel);
    panPreRsvBack->setObjectName(QStringLiteral("panPreRsvBack"));
    auto *pre = new QVBoxLayout(panPreRsvBack);
    pre->setContentsMargins(0, 0, 0, 0);
    rgrPreRsv = grid(panPreRsvBack, "rgrPreRsv");
    // Keeps room for three rows in the list grid.
    framework::keepRows(rgrPreRsv, 3);
    pre->addWidget(rgrPreRsv);
    column->addWidget(panPreRsvBack, 1);
    // The left column takes 5 and the right side 6 of the spare width: out of 1100 extra pixels,
    // about 500 go left and 600 go right.
    split->addLayout(column, 5);
    auto *right = new QWidget(m_desk.tstHotel);
    right->setObjectName(QStringLiteral("panHotelLists"));
    // The lists give way on a narrow display, so that the entry fields and the
    // button bar stay whole: their grids scroll, their short bars are cut.
    right->setSizePolicy(QSizePolicy::Ignored, right->sizePolicy().verticalPolicy());
    // Even when its size policy is Ignored, the right side keeps at least 420 pixels.
    right->setMinimumWidth(420);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    // Creates pgcHotel and the forecast, so it must come before the two addWidget calls below.
    buildSubPages(right);
    rightLayout->addWidget(pgcHotel, 3);
    rightLayout->addWidget(forecast->Panel10, 2);
    split->addWidget(right, 6);
}

void HotelPage::buildSubPages(QWidget *parent)
{
    pgcHotel = tabs(parent, "pgcHotel");
    tstForeCast = page(pgcHotel, "tstForeCast", QStringLiteral("&ForeCast"));
    // The usage grids are built here and placed in the layout further down, above the forecast
    // grid.
    m_member.buildUsageGrids(tstForeCast);
    // The forecast reads the place, exclusive, room-type and date controls, so these must already
    // exist; buildHotelPage creates them before calling this. A pick in the forecast calls
    // takeForecastPick.
    forecast = new Forecast(this, qryQuery.database(),
                            {.place = wcbUpjangCode,
                             .exclusive = wcbExclusiveCode,
                             .roomType = wcbRoomType,
                             .checkIn = wmeCheckInDate,
                             .checkOut = wlbCheckOutDate},
                            [this] { takeForecastPick(); });
    // The forecast grid is built before the layout adds it, which gives it stretch 1.
    forecast->buildForecastGrid(tstForeCast);
    auto *fc = new QVBoxLayout(tstForeCast);
    fc->setContentsMargins(2, 2, 2, 2);
    m_member.placeUsageGrids(fc);
    fc->addWidget(forecast->rgrFct, 1);

    tstUse = page(pgcHotel, "tstUse", QStringLiteral("&Use"));
    wcbAnnual = make<CodeCombo>(tstUse, "wcbAnnual");
    wmeUseBgnDate = make<MaskEdit>(tstUse, "wmeUseBgnDate");
    wlbUseBgnDate = valueLabel(tstUse, "wlbUseBgnDate", 50);
    wmeUseEndDate = make<MaskEdit>(tstUse, "wmeUseEndDate");
    wlbUseEndDate = valueLabel(tstUse, "wlbUseEndDate", 50);
    bbtUse = button(tstUse, "bbtUse", QStringLiteral("조회"));
    rgrUse = grid(tstUse, "rgrUse");
    // Only the CHECKIN_VIEW column is coloured, using the colour of the row's trimmed USE_CODE.
    // Other columns get an invalid colour and keep the grid's default.
    rgrUse->setCellColour([this](int row, int col) -> QColor {
        if (rgrUse->column(col).fieldName != u"CHECKIN_VIEW") return {};
        const QColor c = state.UseColours.value(rgrUse->text(row, QStringLiteral("USE_CODE")).trimmed());
        return c.isValid() ? c : QColor(Qt::black); // a code without a colour paints colour value 0
    });
    auto *use = new QVBoxLayout(tstUse);
    use->setContentsMargins(2, 2, 2, 2);
    // The member periods' names are long: the list shows them whole, the box a part.
    wcbAnnual->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    wcbAnnual->setMinimumContentsLength(12);
    auto *useBar = new QWidget(tstUse);
    FormBuilder(useBar)
        .field(QStringLiteral("회원기간"), wcbAnnual)
        .field(QStringLiteral("기간"), wmeUseBgnDate)
        .add(wlbUseBgnDate)
        .field(QStringLiteral("~"), wmeUseEndDate)
        .add(wlbUseEndDate)
        .add(bbtUse)
        .stretch();
    use->addWidget(useBar);
    use->addWidget(rgrUse, 1);

    // Builds the event and wait pages and fills the widget members listed in the second brace.
    buildListPages(pgcHotel,
                   {"tstEvent", "bbtEvent", "rgrEvent", "tstWait", "W", QStringLiteral("투숙객명"), "bbtWSave"},
                   {tstEvent, bbtEvent, rgrEvent, tstWait, wedGuestNameW, wmeMobileNoW, wmeGuestTelNoW, wedAcceptNameW,
                    wmeAcceptTelNoW, bbtWSave});

    tstInventory = page(pgcHotel, "tstInventory", QStringLiteral("Inventory"));
    rgrInventory = grid(tstInventory, "rgrInventory");
    (new QVBoxLayout(tstInventory))->addWidget(rgrInventory);

    // The allotments are built on the right-hand parent rather than inside a tab.
    forecast->buildAllotments(parent);
}

void HotelPage::fillCodeLists()
{
    using framework::CodeRead;
    // A place's task date stands beside it, in the combo's order.
    const framework::CodeList places = framework::readHotels({});
    // Task dates are keyed by trimmed place code, so they can be matched to the combo's codes.
    QHash<QString, QString> taskDates;
    try {
        qryQuery.setSql(QStringLiteral("SELECT UPJANG_CODE, TASK_DATE FROM DZ010MS"));
        for (qryQuery.open(); !qryQuery.eof(); qryQuery.next())
            taskDates.insert(qryQuery.asString(QStringLiteral("UPJANG_CODE")).trimmed(),
                             qryQuery.asString(QStringLiteral("TASK_DATE")).trimmed());
    } catch (const db::DbError &e) {
        ShowErrorBox(CodesReadFailedText + e.text());
    }
    qryQuery.close();
    // PlaceTaskDates runs parallel to the place combo's codes, index for index. For example, with
    // places [A, B] and only A in the table, the list becomes [A's date, ""].
    state.PlaceTaskDates.clear();
    for (const QString &code : places.codes)
        state.PlaceTaskDates << taskDates.value(code);
    // The places are set before the room types are refilled from them, and the room views come
    // last.
    framework::setList(wcbUpjangCode, places);
    RefillDependentCombo(wcbUpjangCode);
    RefillDependentCombo(wcbRoomType);
    ShowRoomViews();

    const std::pair<CodeCombo *, CodeRead> combos[] = {
        {wcbExclusiveCode, {.head = QStringLiteral("C0014"), .inUse = 1}},
        {wcbUserCode, {.head = QStringLiteral("C0019"), .inUse = 1}},
        {wcbNationCode, {.head = QStringLiteral("Z0001"), .inUse = 1, .orderItem = 2}},
        {wcbMarketSegment, {.head = QStringLiteral("DA007"), .inUse = 1}},
        {wcbRateType, {.head = QStringLiteral("DA008"), .inUse = 1}},
        {wcbRsvWay, {.head = QStringLiteral("C0017"), .inUse = 1}},
        {wcbRsvGubun, {.head = QStringLiteral("C0006"), .inUse = 1}},
        {wcbMarketSegmentSe, {.head = QStringLiteral("Z0030")}}};
    // Every combo in the table is filled the same way; only the code head and read options differ.
    for (const auto &[combo, read] : combos)
        framework::fillCodes(combo, read);

    // The periods are read newest first, with items 1 and 2 as the start and end. AnnualFrom and
    // AnnualTo follow the combo's order, so a combo index selects the dates. A period missing an
    // item gets an empty string from value().
    const framework::CodeList annuals =
        framework::readCodes({.head = QStringLiteral("C0018"), .newestFirst = true, .items = {1, 2}});
    state.AnnualFrom.clear();
    state.AnnualTo.clear();
    for (const QStringList &period : annuals.items) {
        state.AnnualFrom << period.value(0);
        state.AnnualTo << period.value(1);
    }
    framework::setList(wcbAnnual, annuals);
    // The member period starts on the current one.
    wcbAnnual->setCode(shared::CurrentAnnual);
}

void HotelPage::pgcHotelChange()
{
    // Tab changes are ignored while the hotel page is inactive.
    if (!m_desk.hotelActive()) return;
    QWidget *page = pgcHotel->currentWidget();
    if (page == tstForeCast) {
        if (forecast->rgrFct->isEnabled()) forecast->rgrFct->setFocus();
    } else if (page == tstUse) {
        // Each list page loads only while its grid is empty, so going back to a tab keeps its rows
        // and does not query again.
        if (rgrUse->rowCount() == 0) {
            // The dates are filled from the current member period only when no start date was
            // typed. The index check skips this when the period is not in the combo, where
            // currentIndex is -1.
            if (wmeUseBgnDate->isEmpty()) {
                wcbAnnual->setCode(shared::CurrentAnnual);
                const int i = wcbAnnual->currentIndex();
                if (i >= 0 && i < state.AnnualFrom.size()) {
                    wmeUseBgnDate->setText(state.AnnualFrom[i]);
                    wmeUseEndDate->setText(state.AnnualTo[i]);
                }
            }
            LoadUsageHistory();
        }
        // Focus moves to the usage grid only when it is enabled.
        if (rgrUse->isEnabled()) rgrUse->setFocus();
    } else if (page == tstEvent) {
        // The events are opened only the first time, while the event grid is still empty.
        if (rgrEvent->rowCount() == 0) {
            m_events.openHotelEvents();
        }
        rgrEvent->setFocus();
    } else if (page == tstInventory) {
        // The inventory is read once, while its grid is empty.
        if (rgrInventory->rowCount() == 0) {
            m_events.openInventory();
        }
        rgrInventory->setFocus();
    }
}

} // namespace reservation
