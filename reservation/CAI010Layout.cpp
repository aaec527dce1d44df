// The controls of the reservation entry, panel by panel, in tab order.
#include "reservation/CAI010.h"
#include "reservation/EntryGolf.h"
#include "reservation/EntryOptions.h"

#include "framework/kit/Builders.h"
#include "reservation/EntryForecast.h"
#include "reservation/EntryLayout.h"
#include "reservation/EntryMember.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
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

using namespace entry::layout;

namespace
{

// Palettes, not style sheets: a style sheet repolishes everything below it.
void redBold(QLabel *label)
{
    setTextColour(label, QColor(0xFF, 0, 0));
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
}

} // namespace

void entry::layout::buildListPages(QTabWidget *book, const ListPageNames &names, const ListPageControls &out)
{
    out.eventPage = page(book, names.eventPage, QStringLiteral("&Event"));
    out.eventButton = button(out.eventPage, names.eventButton, QStringLiteral("행사조회"));
    out.eventGrid = grid(out.eventPage, names.eventGrid);
    auto *ev = new QVBoxLayout(out.eventPage);
    ev->addWidget(out.eventButton, 0, Qt::AlignLeft);
    ev->addWidget(out.eventGrid, 1);

    QWidget *wait = out.waitPage = page(book, names.waitPage, QStringLiteral("&Wait"));
    const auto edit = [&](const char *base, const char *hint, int maxLength) {
        const QByteArray name = QByteArray(base) + names.waitSuffix;
        return sized(make<Edit>(wait, name.constData(), hint), maxLength);
    };
    out.guestName = edit("wedGuestName", "Guest_Name", 50);
    out.mobileNo = edit("wmeMobileNo", "Mobile_No", 20);
    out.guestTelNo = edit("wmeGuestTelNo", "Guest_Tel_No", 20);
    out.acceptName = edit("wedAcceptName", "Accept_Name", 50);
    out.acceptTelNo = edit("wmeAcceptTelNo", "Accept_Tel_No", 20);
    out.waitSave = button(wait, names.waitSave, QStringLiteral("대기등록(F2)"));
    FormBuilder(wait)
        .field(names.guestCaption, out.guestName)
        .row()
        .field(QStringLiteral("휴대폰"), out.mobileNo)
        .field(QStringLiteral("연락처"), out.guestTelNo)
        .row()
        .field(QStringLiteral("신청자명"), out.acceptName)
        .field(QStringLiteral("연락처"), out.acceptTelNo)
        .row()
        .add(out.waitSave);
    book->setTabEnabled(book->indexOf(wait), false);
}

void TfrmCAI010::buildLayout()
{
    buildSearchPanel();
    auto *mainLayout = new QVBoxLayout(panMain);
    mainLayout->setContentsMargins(2, 2, 2, 2);
    mainLayout->setSpacing(2);
    memberInfo = new entry::MemberInfo(this, qryQuery, state, wlbGuestType);
    memberInfo->buildMemberStrip(panMain);
    mainLayout->addWidget(memberInfo->panMemerInfo);
    pgcMain = tabs(panMain, "pgcMain");
    buildHotelPage();
    golf->buildGolfPage();
    mainLayout->addWidget(pgcMain, 1);
    buildBottom();
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(memberInfo->panAddress, 1);
    bottom->addWidget(panCst, 1);
    mainLayout->addLayout(bottom);
    buildButtons();
    setupGrids();
    // A date must show whole in the Hangul font.
    for (MaskEdit *date : findChildren<MaskEdit *>())
        if (date->mask() == QLatin1String("9999-99-99")) date->setMinimumWidth(92);
}

void TfrmCAI010::buildSearchPanel()
{
    panSearch = panel(this, "panSearch");
    auto *row = new QHBoxLayout(panSearch);
    row->setContentsMargins(6, 4, 6, 4);
    wcbSearch = make<CodeCombo>(panSearch, "wcbSearch");
    wcbSearch->setItems({QStringLiteral("회원명/No"), QStringLiteral("투숙객/예약No"), QStringLiteral("전용객실No")},
                        {QStringLiteral("회원명/No"), QStringLiteral("투숙객/예약No"), QStringLiteral("전용객실No")});
    wedAccept = sized(make<Edit>(panSearch, "wedAccept", "ACCEPT_NO"), 30);
    wedAccept->setMinimumWidth(130);
    bbtAccept = lookupButton(panSearch, "bbtAccept");
    wlbAccept = valueLabel(panSearch, "wlbAccept", 110);
    GroupBox1 = new QGroupBox(panSearch);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *radios = new QHBoxLayout(GroupBox1);
    radios->setContentsMargins(4, 0, 4, 0);
    rbtMember = new QRadioButton(QStringLiteral("회원"), GroupBox1);
    rbtMember->setObjectName(QStringLiteral("rbtMember"));
    rbtEmployee = new QRadioButton(QStringLiteral("직원"), GroupBox1);
    rbtEmployee->setObjectName(QStringLiteral("rbtEmployee"));
    rbtBanquet = new QRadioButton(QStringLiteral("연회"), GroupBox1);
    rbtBanquet->setObjectName(QStringLiteral("rbtBanquet"));
    rbtAll = new QRadioButton(QStringLiteral("전체"), GroupBox1);
    rbtAll->setObjectName(QStringLiteral("rbtAll"));
    for (QRadioButton *r : {rbtMember, rbtEmployee, rbtBanquet, rbtAll})
        radios->addWidget(r);
    rbtMember->setChecked(true);
    edtdiller = sized(make<Edit>(panSearch, "edtdiller"), 3);
    edtdiller->setFixedWidth(50);
    edtdiller->setEnabled(false);
    bbtdiller = lookupButton(panSearch, "bbtdiller");
    wlbdiller = valueLabel(panSearch, "wlbdiller", 90);
    bbtSearch = button(panSearch, "bbtSearch", QStringLiteral("조회(F3)"));
    wlbMsg = make<Label>(panSearch, "wlbMsg");
    QFont bold = wlbMsg->font();
    bold.setBold(true);
    bold.setPixelSize(15);
    wlbMsg->setFont(bold);
    wlbMsg->setMinimumWidth(320);

    for (QWidget *w : std::initializer_list<QWidget *>{wcbSearch, wedAccept, bbtAccept, wlbAccept, GroupBox1})
        row->addWidget(w);
    auto *dealer = new QLabel(QStringLiteral("딜러번호"), panSearch);
    dealer->setBuddy(edtdiller);
    row->addWidget(dealer);
    for (QWidget *w : std::initializer_list<QWidget *>{edtdiller, bbtdiller, wlbdiller, bbtSearch})
        row->addWidget(w);
    row->addWidget(wlbMsg, 1);
    insertAboveMain(panSearch);
}

void TfrmCAI010::buildHotelPage()
{
    tstHotel = page(pgcMain, "tstHotel", QStringLiteral(" &Hotel"));
    auto *split = new QHBoxLayout(tstHotel);
    split->setContentsMargins(2, 2, 2, 2);
    panRsvInfoBack = new QWidget(tstHotel);
    panRsvInfoBack->setObjectName(QStringLiteral("panRsvInfoBack"));
    auto *left = new QVBoxLayout(panRsvInfoBack);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(2);

    panUpjang = panel(panRsvInfoBack, "panUpjang");
    wcbUpjangCode = make<CodeCombo>(panUpjang, "wcbUpjangCode", "Upjang_Code");
    wcbRoomType = make<CodeCombo>(panUpjang, "wcbRoomType", "Room_Type");
    wcbRoomType->setMaxVisibleItems(15);
    wcbExclusiveCode = make<CodeCombo>(panUpjang, "wcbExclusiveCode", "Exclusive_Code");
    wcbRoomView = make<CodeCombo>(panUpjang, "wcbRoomView", "Room_View");
    wmeCheckInDate = make<MaskEdit>(panUpjang, "wmeCheckInDate", "CheckIn_Date");
    wlbCheckInDate = valueLabel(panUpjang, "wlbCheckInDate", 50);
    wedNights = sized(make<Edit>(panUpjang, "wedNights", "Nights"), 3);
    wlbCheckOutDate = valueLabel(panUpjang, "wlbCheckOutDate", 80);
    wlbCheckOutYoil = valueLabel(panUpjang, "wlbCheckOutYoil", 50);
    wedRoomCnt = sized(make<Edit>(panUpjang, "wedRoomCnt", "Room_Cnt"), 3);
    wcbUserCode = make<CodeCombo>(panUpjang, "wcbUserCode", "User_Code");
    wedGuestType = sized(make<Edit>(panUpjang, "wedGuestType", "Guest_Type"), 3);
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
    chkPKG = new CheckBox(QStringLiteral("PKG선택"), panUpjang);
    chkPKG->setObjectName(QStringLiteral("chkPKG"));
    chkRaben = new CheckBox(QStringLiteral("라벤 휴"), panUpjang);
    chkRaben->setObjectName(QStringLiteral("chkRaben"));
    chkcoupon = new CheckBox(QStringLiteral("쿠폰"), panUpjang);
    chkcoupon->setObjectName(QStringLiteral("chkcoupon"));
    chkcoupon->hide();
    bbtCheck = button(panUpjang, "bbtCheck", QStringLiteral("확인(F4)"));
    Memo2 = make<widgets::Memo>(panUpjang, "Memo2");
    Memo2->setReadOnly(true);
    Memo2->setMaximumHeight(56);
    for (QWidget *w : std::initializer_list<QWidget *>{wedNights, wedRoomCnt, wedGuestType, wedCompType, wedPasswordNo})
        w->setMaximumWidth(48);
    FormBuilder up(panUpjang);
    up.field(QStringLiteral("호텔구분"), wcbUpjangCode)
        .field(QStringLiteral("객실유형"), wcbRoomType)
        .field(QStringLiteral("전용"), wcbExclusiveCode);
    lblExclusiveCode = up.lastCaption();
    // The view combo's own caption shares the cell of 전용's: never both are shown.
    auto *viewCaption = new QLabel(QStringLiteral("전망"), panUpjang);
    viewCaption->setObjectName(QStringLiteral("lblRoomView"));
    viewCaption->setBuddy(wcbRoomView);
    viewCaption->hide();
    {
        int row = 0, column = 0, rows = 0, columns = 0;
        up.layout()->getItemPosition(up.layout()->indexOf(lblExclusiveCode), &row, &column, &rows, &columns);
        up.layout()->addWidget(viewCaption, row, column, Qt::AlignRight | Qt::AlignVCenter);
    }
    up.add(wcbRoomView)
        .row()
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
        .field(QStringLiteral("/"), wlb500USE)
        .add(chkPKG)
        .add(chkRaben)
        .add(chkcoupon)
        .add(bbtCheck)
        .row()
        .add(Memo2, 8);
    left->addWidget(panUpjang);

    panAmt = panel(panRsvInfoBack, "panAmt");
    wnlUseAmt = make<widgets::NumberLabel>(panAmt, "wnlUseAmt", "Use_Amt");
    wnlTotAmt = make<widgets::NumberLabel>(panAmt, "wnlTotAmt", "Tot_Amt");
    wlbRsvAmt = valueLabel(panAmt, "wlbRsvAmt", 80);
    redBold(wlbRsvAmt);
    wLabRao_YN = make<Label>(panAmt, "wLabRao_YN");
    ckbRateChangeYn = make<CheckBox>(panAmt, "ckbRateChangeYn", "Rate_Change_YN");
    ckbRateChangeYn->setTristate(true);
    ckbRateChangeYn->setCheckState(Qt::PartiallyChecked);
    ckbRateChangeYn->hide();
    FormBuilder(panAmt)
        .field(QStringLiteral("입실일요금"), wnlUseAmt)
        .field(QStringLiteral("총요금"), wnlTotAmt)
        .field(QStringLiteral("예약금"), wlbRsvAmt)
        .add(wLabRao_YN)
        .add(ckbRateChangeYn);
    left->addWidget(panAmt);

    panGuest = panel(panRsvInfoBack, "panGuest");
    wedGuestName = sized(make<Edit>(panGuest, "wedGuestName", "Guest_Name"), 50);
    wcbNationCode = make<CodeCombo>(panGuest, "wcbNationCode", "Nation_Code");
    wedGuestIdNo = sized(make<Edit>(panGuest, "wedGuestIdNo", "Guest_Id_No"), 14);
    ckbTaxYn = make<CheckBox>(panGuest, "ckbTaxYn", "Tax_Yn");
    ckbTaxYn->setText(QStringLiteral("Tax"));
    ckbTaxYn->setChecked(true);
    wmeMobileNo = sized(make<Edit>(panGuest, "wmeMobileNo", "Mobile_No"), 20);
    wmeGuestTelNo = sized(make<Edit>(panGuest, "wmeGuestTelNo", "Guest_Tel_No"), 20);
    ckbVipYn = make<CheckBox>(panGuest, "ckbVipYn", "Vip_Yn");
    ckbVipYn->setText(QStringLiteral("Vip 여부"));
    ckbRaoYn = make<CheckBox>(panGuest, "ckbRaoYn", "Rao_Yn");
    ckbRaoYn->setText(QStringLiteral("라온채"));
    FormBuilder(panGuest)
        .field(QStringLiteral("* 투숙객명"), wedGuestName)
        .field(QStringLiteral("국 적"), wcbNationCode)
        .row()
        .field(QStringLiteral("주민번호"), wedGuestIdNo)
        .add(ckbTaxYn)
        .row()
        .field(QStringLiteral("* 휴 대 폰"), wmeMobileNo)
        .field(QStringLiteral("연 락 처"), wmeGuestTelNo)
        .row()
        .add(ckbVipYn)
        .add(ckbRaoYn);
    left->addWidget(panGuest);

    panAccept = panel(panRsvInfoBack, "panAccept");
    wedAcceptName = sized(make<Edit>(panAccept, "wedAcceptName", "Accept_Name"), 50);
    wedAcceptTelNo = sized(make<Edit>(panAccept, "wedAcceptTelNo", "Accept_Tel_No"), 20);
    memRemarks = make<widgets::Memo>(panAccept, "memRemarks", "Remarks");
    memRemarks->setMaximumHeight(44);
    ckbAutoCanCelYn = make<CheckBox>(panAccept, "ckbAutoCanCelYn", "Auto_CanCel_Yn");
    ckbAutoCanCelYn->setText(QStringLiteral("자동취소"));
    ckbApply = make<CheckBox>(panAccept, "ckbApply");
    ckbApply->setText(QStringLiteral("골프 적용"));
    ckpApply = make<CheckBox>(panAccept, "ckpApply");
    ckpApply->setText(QStringLiteral("포인트적용"));
    ckpApply->hide();
    ckpNoTax = make<CheckBox>(panAccept, "ckpNoTax");
    ckpNoTax->setText(QStringLiteral("영세 적용"));
    Label67 = new QLabel(QStringLiteral("P"), panAccept);
    Label67->setObjectName(QStringLiteral("Label67"));
    Label67->hide();
    Label74 = new QLabel(QStringLiteral("F"), panAccept);
    Label74->setObjectName(QStringLiteral("Label74"));
    for (QLabel *l : {Label67, Label74})
        redBold(l);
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
        .add(ckbApply)
        .add(ckpApply)
        .add(ckpNoTax)
        .add(Label67)
        .add(Label74)
        .add(bbtSave);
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

    panPreRsvBack = new QWidget(panRsvInfoBack);
    panPreRsvBack->setObjectName(QStringLiteral("panPreRsvBack"));
    auto *pre = new QVBoxLayout(panPreRsvBack);
    pre->setContentsMargins(0, 0, 0, 0);
    rgrPreRsv = grid(panPreRsvBack, "rgrPreRsv");
    pre->addWidget(rgrPreRsv);
    left->addWidget(panPreRsvBack, 1);

    split->addWidget(panRsvInfoBack, 5);
    auto *right = new QWidget(tstHotel);
    right->setObjectName(QStringLiteral("panHotelLists"));
    // The lists give way on a narrow display, so that the entry fields and the
    // button bar stay whole: their grids scroll, their short bars are cut.
    right->setSizePolicy(QSizePolicy::Ignored, right->sizePolicy().verticalPolicy());
    right->setMinimumWidth(420);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    buildHotelSubPages(right);
    rightLayout->addWidget(pgcHotel, 3);
    rightLayout->addWidget(forecast->Panel10, 2);
    split->addWidget(right, 6);
}

void TfrmCAI010::buildHotelSubPages(QWidget *parent)
{
    pgcHotel = tabs(parent, "pgcHotel");
    tstForeCast = page(pgcHotel, "tstForeCast", QStringLiteral("&ForeCast"));
    memberInfo->buildUsageGrids(tstForeCast);
    forecast = new entry::Forecast(this, qryQuery,
                                   {.place = wcbUpjangCode,
                                    .exclusive = wcbExclusiveCode,
                                    .roomType = wcbRoomType,
                                    .checkIn = wmeCheckInDate,
                                    .checkOut = wlbCheckOutDate},
                                   [this] { options->rgrFctDblClick(); });
    forecast->buildForecastGrid(tstForeCast);
    auto *fc = new QVBoxLayout(tstForeCast);
    fc->setContentsMargins(2, 2, 2, 2);
    for (Grid *g : {memberInfo->rgrUseDay, memberInfo->rgrGiwonHotelUse, memberInfo->rgrGolfHotelUse}) {
        g->setMaximumHeight(150);
        fc->addWidget(g);
    }
    fc->addWidget(forecast->rgrFct, 1);

    tstUse = page(pgcHotel, "tstUse", QStringLiteral("&Use"));
    wcbAnnual = make<CodeCombo>(tstUse, "wcbAnnual");
    wmeUseBgnDate = make<MaskEdit>(tstUse, "wmeUseBgnDate");
    wlbUseBgnDate = valueLabel(tstUse, "wlbUseBgnDate", 50);
    wmeUseEndDate = make<MaskEdit>(tstUse, "wmeUseEndDate");
    wlbUseEndDate = valueLabel(tstUse, "wlbUseEndDate", 50);
    bbtUse = button(tstUse, "bbtUse", QStringLiteral("조회"));
    rgrUse = grid(tstUse, "rgrUse");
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

    buildListPages(pgcHotel,
                   {"tstEvent", "bbtEvent", "rgrEvent", "tstWait", "W", QStringLiteral("투숙객명"), "bbtWSave"},
                   {tstEvent, bbtEvent, rgrEvent, tstWait, wedGuestNameW, wmeMobileNoW, wmeGuestTelNoW, wedAcceptNameW,
                    wmeAcceptTelNoW, bbtWSave});

    tstInventory = page(pgcHotel, "tstInventory", QStringLiteral("Inventory"));
    rgrInventory = grid(tstInventory, "rgrInventory");
    (new QVBoxLayout(tstInventory))->addWidget(rgrInventory);

    forecast->buildAllotments(parent);
}

void TfrmCAI010::buildBottom()
{
    memberInfo->buildAddress(panMain);
    panCst = panel(panMain, "panCst");
    rgrConsult = grid(panCst, "rgrConsult");
    rgrConsult->setMaximumHeight(90);
    rgrReason = grid(panCst, "rgrReason");
    rgrReason->hide();
    auto *cst = new QVBoxLayout(panCst);
    cst->setContentsMargins(0, 0, 0, 0);
    cst->addWidget(rgrConsult);
}

void TfrmCAI010::buildButtons()
{
    // The screen's own buttons sit in the bar, left of the base's 종료.
    auto *bar = qobject_cast<QHBoxLayout *>(panButtons->layout()->itemAt(1)->layout());
    panCommBtn = new QWidget(panButtons);
    panCommBtn->setObjectName(QStringLiteral("panCommBtn"));
    auto *comm = new QHBoxLayout(panCommBtn);
    comm->setContentsMargins(0, 0, 0, 0);
    panHotelBtn = new QWidget(panCommBtn);
    panHotelBtn->setObjectName(QStringLiteral("panHotelBtn"));
    auto *hotelRow = new QHBoxLayout(panHotelBtn);
    hotelRow->setContentsMargins(0, 0, 0, 0);
    bbtAssign = button(panHotelBtn, "bbtAssign", QStringLiteral("룸지정"));
    bbtCharge = button(panHotelBtn, "bbtCharge", QStringLiteral("요금변경"));
    bbtVIP = button(panHotelBtn, "bbtVIP", QStringLiteral("VIP등록"));
    sbtn_special = button(panHotelBtn, "sbtn_special", QStringLiteral("회원Comp"));
    bbtRAO_YN = button(panHotelBtn, "bbtRAO_YN", QStringLiteral("라온동등록"));
    for (QPushButton *b : {bbtAssign, bbtCharge, bbtVIP, sbtn_special, bbtRAO_YN})
        hotelRow->addWidget(b);
    bbtAssign->setEnabled(false);
    bbtCharge->setEnabled(false);
    for (QPushButton *b : {bbtVIP, sbtn_special, bbtRAO_YN})
        b->hide();
    bbtRsvAmt = button(panCommBtn, "bbtRsvAmt", QStringLiteral("예약금(F7)"));
    bbtCancel = button(panCommBtn, "bbtCancel", QStringLiteral("취소(F8)"));
    comm->addWidget(panHotelBtn);
    comm->addWidget(bbtRsvAmt);
    comm->addWidget(bbtCancel);
    panGolfBtn = new QWidget(panButtons);
    panGolfBtn->setObjectName(QStringLiteral("panGolfBtn"));
    auto *golfBar = new QHBoxLayout(panGolfBtn);
    golfBar->setContentsMargins(0, 0, 0, 0);
    bbtPerson = button(panGolfBtn, "bbtPerson", QStringLiteral("동반자"));
    golfBar->addWidget(bbtPerson);
    panGolfBtn->hide();
    bbt_GolfPkg = button(panButtons, "bbt_GolfPkg", QStringLiteral("골프PKG G"));
    bar->insertWidget(1, panCommBtn);
    bar->insertWidget(2, panGolfBtn);
    bar->insertWidget(3, bbt_GolfPkg);
}
