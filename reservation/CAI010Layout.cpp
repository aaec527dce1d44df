// The screen's own controls around the pages (search panel, bottom panels,
// button bar) and the event and waiting sub-pages both pages build.
#include "reservation/CAI010.h"
#include "reservation/EntryGolf.h"
#include "reservation/EntryHotel.h"

#include "framework/kit/Builders.h"
#include "reservation/EntryLayout.h"
#include "reservation/EntryMember.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using framework::FormBuilder;
using framework::make;
using widgets::CodeCombo;
using widgets::Edit;
using widgets::Label;
using widgets::MaskEdit;

using namespace reservation;

// Builds the widget tree around the hotel and golf pages: the search row above the main panel, the
// member strip and tab control inside it, the address and consultation panels below it, and the
// screen's buttons inside the base's button bar. buildLayout is the single entry point and fixes
// the order. pgcMain is created before the pages are built, buildBottom creates panCst before the
// bottom row adds it, and setupGrids runs last because it needs every grid. These helpers only
// create and place widgets. Signals are connected in buildEventsAndOptions.
void TfrmCAI010::buildLayout()
{
    buildSearchPanel();
    // panMain stacks three things from top to bottom: the member strip, the tab control with
    // stretch 1 so it takes the spare height, and the address/consultation row.
    auto *mainLayout = new QVBoxLayout(panMain);
    mainLayout->setContentsMargins(2, 2, 2, 2);
    mainLayout->setSpacing(2);
    memberInfo->buildMemberStrip(panMain);
    mainLayout->addWidget(memberInfo->strip());
    // The tab control exists before the hotel and golf pages are built, and it is added to the
    // layout only after both pages have been built.
    pgcMain = tabs(panMain, "pgcMain");
    hotel->buildHotelPage();
    golf->buildGolfPage();
    mainLayout->addWidget(pgcMain, 1);
    // Must come before the bottom row below, which adds memberInfo's address panel and panCst;
    // both are created here.
    buildBottom();
    auto *bottom = new QHBoxLayout;
    // The address panel and panCst share the row equally, each with stretch 1.
    bottom->addWidget(memberInfo->addressPanel(), 1);
    bottom->addWidget(panCst, 1);
    mainLayout->addLayout(bottom);
    buildButtons();
    // Called last because it configures rgrConsult and the grids of both pages.
    setupGrids();
    // A date must show whole in the Hangul font.
    for (MaskEdit *date : findChildren<MaskEdit *>())
        if (date->mask() == QLatin1String("9999-99-99")) date->setMinimumWidth(92);
}

// Lays out one row: search kind, accept number with its lookup and name label, the four kind
// radios, the dealer number with its lookup, the search button, and finally the message label.
// insertAboveMain places the whole panel above panMain.
void TfrmCAI010::buildSearchPanel()
{
    panSearch = panel(this, "panSearch");
    auto *row = new QHBoxLayout(panSearch);
    row->setContentsMargins(6, 4, 6, 4);
    wcbSearch = make<CodeCombo>(panSearch, "wcbSearch");
    // Codes and captions are the same three strings, so code() and the shown text always agree for
    // this combo.
    wcbSearch->setItems({QStringLiteral("회원명/No"), QStringLiteral("투숙객/예약No"), QStringLiteral("전용객실No")},
                        {QStringLiteral("회원명/No"), QStringLiteral("투숙객/예약No"), QStringLiteral("전용객실No")});
    wedAccept = sized(make<Edit>(panSearch, "wedAccept", "ACCEPT_NO"), 30);
    wedAccept->setMinimumWidth(130);
    bbtAccept = lookupButton(panSearch, "bbtAccept");
    wlbAccept = valueLabel(panSearch, "wlbAccept", 110);
    // The four radios have GroupBox1 as their parent, which makes them one exclusive group in Qt;
    // rbtMember starts checked.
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
    // The dealer edit is disabled, so its value is set through bbtdillerClick's lookup rather than
    // typed.
    edtdiller = sized(make<Edit>(panSearch, "edtdiller"), 3);
    edtdiller->setFixedWidth(50);
    edtdiller->setEnabled(false);
    bbtdiller = lookupButton(panSearch, "bbtdiller");
    wlbdiller = valueLabel(panSearch, "wlbdiller", 90);
    bbtSearch = button(panSearch, "bbtSearch", QStringLiteral("조회(F3)"));
    // The message label is bold at 15 px and at least 320 px wide. It is added last with stretch
    // 1, so it takes the row's spare width.
    wlbMsg = make<Label>(panSearch, "wlbMsg");
    QFont bold = wlbMsg->font();
    bold.setBold(true);
    bold.setPixelSize(15);
    wlbMsg->setFont(bold);
    wlbMsg->setMinimumWidth(320);

    for (QWidget *w : std::initializer_list<QWidget *>{wcbSearch, wedAccept, bbtAccept, wlbAccept, GroupBox1})
        row->addWidget(w);
    auto *dealer = new QLabel(QStringLiteral("딜러번호"), panSearch);
    // The buddy ties the caption to the disabled dealer edit for focus and accessibility.
    dealer->setBuddy(edtdiller);
    row->addWidget(dealer);
    for (QWidget *w : std::initializer_list<QWidget *>{edtdiller, bbtdiller, wlbdiller, bbtSearch})
        row->addWidget(w);
    row->addWidget(wlbMsg, 1);
    insertAboveMain(panSearch);
}

// memberInfo builds its address panel into panMain first. panCst then holds only rgrConsult,
// capped at 90 px.
void TfrmCAI010::buildBottom()
{
    memberInfo->buildAddress(panMain);
    panCst = panel(panMain, "panCst");
    rgrConsult = grid(panCst, "rgrConsult");
    rgrConsult->setMaximumHeight(90);
    // rgrReason is created as a child of panCst but is hidden and never added to the layout, so it
    // takes no space.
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
    // panCommBtn holds panHotelBtn followed by the deposit and cancel buttons. panGolfBtn is a
    // separate sibling that holds bbtPerson and starts hidden.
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
    // Assign and charge start disabled, and the VIP, Comp and village buttons start hidden; other
    // code must enable or show them.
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
    // The golf package button sits directly in panButtons, outside both page groups, so hiding
    // either group leaves it visible.
    bbt_GolfPkg = button(panButtons, "bbt_GolfPkg", QStringLiteral("골프PKG G"));
    // Indexes 1 to 3 put the three items right after the bar's first item, ahead of the base's own
    // buttons. If the base's second layout item is not a QHBoxLayout, bar is null at this point.
    bar->insertWidget(1, panCommBtn);
    bar->insertWidget(2, panGolfBtn);
    bar->insertWidget(3, bbt_GolfPkg);
}
