/*
 * Builds and runs the lottery result list screen that LotResult's Setup configures. The
 * constructor lays out the search panel and wires each edit, lookup button and combo to its
 * handler, and FormShow fills the hotels and resolves a starting round. The name labels beside the
 * round and member edits double as markers: an empty label means the typed value has not been
 * looked up, and every text change empties it again. bbtSearchClick checks those markers, joins
 * ListStatement with an optional ORDER BY line, binds the parameters and leaves the run to the
 * base class, whose query the title sort, win adjustment and preview reuse.
 */
#include "lottery/ResultList.h"

#include "common/Messages.h"
#include "common/Queries.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/Controls.h"
#include "framework/lookups/Lookups.h"
#include "lottery/CFH005.h"
#include "lottery/LotLookups.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Scale.h"
#include "server/Memberships.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace framework;

namespace
{

// Error texts of bbtSearchClick: a member number typed but not resolved to a name, and a member
// range whose end lies below its start.
const QString NoMember = QStringLiteral("회원번호을(를) 정확히 입력하십시오.");
const QString BadRange = QStringLiteral("조회 범위를 정확히 입력하십시오.");

// "MM/DD n박 Y" of each wish 1 to 9 of an application in the hotel, joined by
// ",  ". Each wish brings its own separator, so a wish of another hotel
// leaves no empty entry; the first separator is cut off.
QString wishSummary()
{
    QStringList pieces;
    // Nine fixed wish slots: a WISH_CNT above 9 never shows in the summary, and the slots come out
    // in wish order whatever order the detail rows arrive in.
    for (int n = 1; n <= 9; ++n)
        pieces << QStringLiteral("COALESCE(MAX(CASE WHEN d.WISH_CNT = %1 THEN ',  ' || SUBSTR(d.CHECKIN_DATE, 5, 2) "
                                 "|| '/' || SUBSTR(d.CHECKIN_DATE, 7, 2) || ' ' || CAST(d.NIGHTS AS VARCHAR(5)) || "
                                 "'박 ' || d.WIN_YN END), '')")
                      .arg(n);
    // Position 4 skips the comma and two spaces of the first present wish. Example: wishes 1 and 3
    // present with 2 and 1 nights and flags Y and N give ',  07/15 2박 Y,  07/20 1박 N' before the
    // cut and '07/15 2박 Y,  07/20 1박 N' after it.
    return QStringLiteral("SUBSTR(") + pieces.join(QStringLiteral(" || ")) + QStringLiteral(", 4)");
}

// The memberships of a buying code.
QString buying(char code)
{
    // True when a row that server::membershipMatch pairs with the application's member number
    // carries the given one-character buying code, which is written into the statement as a
    // literal.
    return QStringLiteral("EXISTS (SELECT 1 FROM AA010MS m WHERE ") +
           server::membershipMatch(QStringLiteral("m.MEMBER_NO"), QStringLiteral("a.MEMBER_NO")) +
           QStringLiteral(" AND m.BUYING_CODE = '%1')").arg(QLatin1Char(code));
}

} // namespace

namespace lottery
{

LotResult::LotResult(QWidget *parent, const Setup &setup, const QList<widgets::GridColumn> &columns)
    : TfrmCZS010(parent), m_setup(setup)
{
    setObjectName(setup.name);
    setWindowTitle(setup.caption);

    const auto edit = [this](const char *name, int width) {
        auto *e = make<widgets::Edit>(panSearch, name);
        e->setMaxLength(15);
        widgets::setDesignedWidth(e, width);
        return e;
    };
    const auto button = [this](const char *name) {
        auto *b = make<QToolButton>(panSearch, name);
        b->setText(QStringLiteral("..."));
        return b;
    };
    const auto label = [this](const char *name, int width) {
        auto *l = make<widgets::Label>(panSearch, name);
        l->setMinimumWidth(width);
        return l;
    };
    wedLotCnt = edit("wedLotCnt", 60);
    sbtLotCnt = button("sbtLotCnt");
    wlbLotCnt = label("wlbLotCnt", 160);
    wlbStatusCode = label("wlbStatusCode", 70);
    wedMemberFrom = edit("wedMemberFrom", 90);
    sbtMemberFrom = button("sbtMemberFrom");
    wlbMemberFrom = label("wlbMemberFrom", 90);
    wedMemberTo = edit("wedMemberTo", 90);
    sbtMemberTo = button("sbtMemberTo");
    wlbMemberTo = label("wlbMemberTo", 90);
    wcbUpjangCode = make<widgets::CodeCombo>(panSearch, "wcbUpjangCode");
    wcbCommodityType = make<widgets::CodeCombo>(panSearch, "wcbCommodityType");
    rbt_Con1 = make<QRadioButton>(panSearch, "rbt_Con1");
    rbt_Con1->setText(setup.radio1);
    // Radio 1 starts checked, so the first search runs variant 1 of ListStatement.
    rbt_Con1->setChecked(true);
    rbt_Con2 = make<QRadioButton>(panSearch, "rbt_Con2");
    rbt_Con2->setText(setup.radio2);
    // The two radios share one container so the form builder can place them as a single field
    // spanning four cells.
    auto *radios = new QWidget(panSearch);
    auto *radioRow = new QHBoxLayout(radios);
    radioRow->setContentsMargins(0, 0, 0, 0);
    radioRow->addWidget(rbt_Con1);
    radioRow->addWidget(rbt_Con2);

    FormBuilder form(searchFields);
    form.field(QStringLiteral("* 추첨회차"), wedLotCnt).add(sbtLotCnt).add(wlbLotCnt, 2).add(wlbStatusCode);
    // The blue channel label appears only for setups that give one, on the round row after the
    // status label.
    if (!setup.channelLabel.isEmpty()) {
        auto *channel = new QLabel(setup.channelLabel, panSearch);
        channel->setObjectName(QStringLiteral("lblChannel"));
        channel->setStyleSheet(QStringLiteral("color: blue;"));
        form.add(channel, 2);
    }
    form.row();
    form.field(QStringLiteral("회원번호/명"), wedMemberFrom)
        .add(sbtMemberFrom)
        .add(wlbMemberFrom)
        .add(new QLabel(QStringLiteral("~"), panSearch))
        .add(wedMemberTo)
        .add(sbtMemberTo)
        .add(wlbMemberTo)
        .row();
    form.field(QStringLiteral("호텔구분"), wcbUpjangCode)
        .field(QStringLiteral("상품구분"), wcbCommodityType)
        .field(QStringLiteral("[출력조건]"), radios, 4);
    form.stretch();

    // A search field's change is no master column: hooked here.
    connect(wedLotCnt, &QLineEdit::textChanged, this, [this] {
        // Dropping both labels and the stored Round marks the round as unresolved, so leaving the
        // field or searching looks it up again.
        wlbLotCnt->clear();
        wlbStatusCode->clear();
        Round.clear();
    });
    // Editing a member number blanks its name label, which edtExit and bbtSearchClick read as not
    // yet looked up.
    connect(wedMemberFrom, &QLineEdit::textChanged, wlbMemberFrom, &QLabel::clear);
    connect(wedMemberTo, &QLineEdit::textChanged, wlbMemberTo, &QLabel::clear);
    connect(sbtLotCnt, &QToolButton::clicked, this, [this] { runAction([this] { sbtLotCntClick(); }); });
    connect(sbtMemberFrom, &QToolButton::clicked, this, [this] { runAction([this] { sbtMemberFromClick(); }); });
    connect(sbtMemberTo, &QToolButton::clicked, this, [this] { runAction([this] { sbtMemberToClick(); }); });
    connect(wcbUpjangCode, &QComboBox::activated, this, [this] { runAction([this] { wcbUpjangCodeChange(); }); });

    bbtPrint->hide();
    bbtPrint->setEnabled(false);
    // The button, the F10 hot key and a double-click on a grid row all reach bbtChangeClick.
    bbtChange =
        addButton(QStringLiteral("bbtChange"), QStringLiteral("당첨여부조정(F10)"), [this] { bbtChangeClick(); });
    mnuChange = addHotKey(
        QStringLiteral("당첨여부조정"), QKeySequence(Qt::Key_F10), [this] { bbtChangeClick(); }, bbtChange);
    connect(rgrGrid, &QAbstractItemView::doubleClicked, this, [this] { runAction([this] { bbtChangeClick(); }); });

    rgrGrid->setColumns(columns);
    FixedColumns = true;
}

void LotResult::FormShow()
{
    // Hotels are filled before the round, and fillHotels also loads the products of the hotel then
    // current.
    TfrmCZS010::FormShow();
    fillHotels();
    // Whatever lottery::typeLastRound leaves in the round field is then resolved as a typed round
    // would be, filling the name and status labels.
    lottery::typeLastRound(wedLotCnt);
    lookUpTypedRound();
}

void LotResult::fillHotels()
{
    lottery::fillHotels(wcbUpjangCode);
    wcbUpjangCodeChange();
}

void LotResult::wcbUpjangCodeChange()
{
    lottery::fillProducts(wcbCommodityType, wcbUpjangCode->code());
}

void LotResult::showRound(const lottery::HeldRound &round)
{
    // Only a valid round rewrites the field, and under a QSignalBlocker: otherwise the textChanged
    // hook would clear the labels and Round that the next lines set. An invalid round leaves the
    // typed text as it was.
    if (round.valid()) {
        const QSignalBlocker quiet(wedLotCnt);
        wedLotCnt->setText(round.LotCnt);
    }
    Round = round;
    wlbLotCnt->setText(round.LotCntName);
    wlbStatusCode->setText(round.StatusCodeName);
}

bool LotResult::lookUpTypedRound()
{
    // Looks up only when the name label is empty and the field holds more than blanks. Example: '
    // 12 ' is rewritten as '12' and looked up with false as the second argument; a field whose
    // label already shows a name costs no query and returns true.
    if (wlbLotCnt->text().isEmpty() && !wedLotCnt->text().trimmed().isEmpty()) {
        wedLotCnt->setText(wedLotCnt->text().trimmed());
        showRound(lottery::lookUpRound(wedLotCnt->text(), false));
    }
    // The label, not Round, is the result: a non-empty name means the round is resolved.
    return !wlbLotCnt->text().isEmpty();
}

void LotResult::sbtLotCntClick()
{
    const lottery::HeldRound round = lottery::lookUpRound(wedLotCnt->text(), true);
    // A round already shown stays when the popup chose none.
    if (!round.valid() && Round.valid()) return;
    // Reached also with an invalid result when no valid round was shown; the labels then take that
    // result's names.
    showRound(round);
    wedLotCnt->setFocus();
}

void LotResult::lookUpMember(bool fromSide, const QString &search, bool force)
{
    // The search text is trimmed first; a miss, or a hit without a name, changes nothing, so the
    // edit keeps its text and its label stays empty.
    const auto found = LookupLotMember(search.trimmed(), force);
    if (!found || found->MemberName.isEmpty()) return;
    const auto set = [&](widgets::Edit *edit, widgets::Label *label) {
        edit->setText(found->MemberNo);
        label->setText(found->MemberName);
    };
    // A member chosen on the from side fills both ends, making the range that one member; a member
    // chosen on the to side sets only the to end.
    if (fromSide) set(wedMemberFrom, wlbMemberFrom);
    set(wedMemberTo, wlbMemberTo);
}

void LotResult::sbtMemberFromClick()
{
    lookUpMember(true, wedMemberFrom->text(), true);
    wedMemberFrom->setFocus();
}

void LotResult::sbtMemberToClick()
{
    lookUpMember(false, wedMemberTo->text(), true);
    wedMemberTo->setFocus();
}

void LotResult::edtExit(QWidget *control)
{
    TfrmCZS010::edtExit(control);
    if (control == wedLotCnt) {
        lookUpTypedRound();
    } else if (control == wedMemberFrom || control == wedMemberTo) {
        auto *edit = static_cast<widgets::Edit *>(control);
        const widgets::Label *label = control == wedMemberFrom ? wlbMemberFrom : wlbMemberTo;
        // Leaving a field whose name is already shown, or that holds only blanks, runs no lookup;
        // the lookup here is the unforced one, unlike the buttons'.
        if (label->text().isEmpty() && !edit->text().trimmed().isEmpty())
            lookUpMember(control == wedMemberFrom, edit->text(), false);
    }
}

QString LotResult::ListStatement(bool variant1) const
{
    QString select = QStringLiteral("SELECT ");
    // For sms setups a constant 'N' SMS column leads, and the address and mobile number follow,
    // passed through FN_ZA010MS_04.
    if (m_setup.sms) select += QStringLiteral("'N' AS SMS, ");
    select += QStringLiteral("a.MEMBER_NO, COALESCE(b.MEMBER_NAME, a.MEMBER_NAME) AS MEMBER_NAME, w.COMMODITY_TYPE,\n"
                             "       w.WISH_INFO, a.ACCEPT_NO");
    if (m_setup.sms)
        select +=
            QStringLiteral(",\n       COALESCE(FN_ZA010MS_04(a.ADDRESS1), '') || COALESCE(FN_ZA010MS_04(a.ADDRESS2), "
                           "'') AS ADDRESS,\n       FN_ZA010MS_04(a.MOBILE_NO) AS MOBILE_NO");
    if (m_setup.channelName) select += QStringLiteral(", z.DETAIL_NAME AS RSV_WAY");

    // w groups CF020DT per application for the round and hotel; the inner join drops applications
    // with no wish in that hotel. The name prefers BB010MS and falls back to the application's
    // own.
    QString from =
        QStringLiteral("\n  FROM CF020MS a\n  JOIN (SELECT d.ACCEPT_NO, MAX(d.COMMODITY_TYPE) AS COMMODITY_TYPE,\n"
                       "               ") +
        wishSummary() +
        QStringLiteral(" AS WISH_INFO\n          FROM CF020DT d\n"
                       "         WHERE d.LOT_CNT = :Lot_Cnt AND d.UPJANG_CODE = :Upjang_Code\n"
                       "         GROUP BY d.LOT_CNT, d.ACCEPT_NO, d.UPJANG_CODE) w ON w.ACCEPT_NO = "
                       "a.ACCEPT_NO\n"
                       "  LEFT JOIN BB010MS b ON b.MEMBER_NO = a.MEMBER_NO\n");
    // The channel's name comes from ZX010MS rows of head 'C0017'; the left join keeps applications
    // whose channel has no entry there.
    if (m_setup.channelName)
        from += QStringLiteral("  LEFT JOIN ZX010MS z ON z.HEAD = 'C0017' AND z.DETAIL = a.RSV_WAY\n");

    // An empty or NULL bound switches its condition off through COALESCE, so an empty range lists
    // every member of the round.
    QString where = QStringLiteral(" WHERE a.LOT_CNT = :Lot_Cnt\n"
                                   "   AND (COALESCE(:Member_No_From, '') = '' OR a.MEMBER_NO >= :Member_No_From)\n"
                                   "   AND (COALESCE(:Member_No_To, '') = '' OR a.MEMBER_NO <= :Member_No_To)\n");
    // The two parts of the first variant in one condition: an application
    // is listed once either way.
    if (variant1) {
        // The mobile-number condition applies only to sms setups, and only inside the 'E'/'H'
        // branch.
        const QString mobile = m_setup.sms ? QStringLiteral(" AND FN_ZA010MS_04(a.MOBILE_NO) LIKE '01%'") : QString();
        where += QStringLiteral("   AND ((w.COMMODITY_TYPE IN ('E', 'H') AND ") + buying('C') + mobile +
                 QStringLiteral(")\n        OR w.COMMODITY_TYPE NOT IN ('E', 'H'))\n");
    } else {
        where += QStringLiteral("   AND w.COMMODITY_TYPE IN ('E', 'H') AND ") + buying('P') + u'\n';
    }
    // Any adds no channel condition; NotInternet also keeps rows whose RSV_WAY is NULL, which a
    // plain <> test would drop.
    if (m_setup.channel == LotLetter::Channel::Internet)
        where += QStringLiteral("   AND a.RSV_WAY = '02'\n");
    else if (m_setup.channel == LotLetter::Channel::NotInternet)
        where += QStringLiteral("   AND COALESCE(a.RSV_WAY, '') <> '02'\n");
    // Wrapped, so that an order names result columns only.
    return QStringLiteral("SELECT * FROM (\n") + select + from + where + QStringLiteral(") x\n");
}

QString LotResult::orderLine(bool variant1) const
{
    // Empty when the variant has no order. bbtSearchClick appends this text and
    // rgrGridColumnTitleClick searches for it, so both build it here.
    return (variant1 ? m_setup.ordered1 : m_setup.ordered2) ? QStringLiteral(" ORDER BY ACCEPT_NO") : QString();
}

void LotResult::bbtSearchClick()
{
    ShowStatusMessage(QString());
    if (!lookUpTypedRound()) {
        ShowErrorBox(lottery::NoRoundText);
        ErrFocus(wedLotCnt);
    }
    // Each end with a typed number that was not resolved to a name is refused.
    for (auto [edit, label] : {std::pair{wedMemberFrom, wlbMemberFrom}, std::pair{wedMemberTo, wlbMemberTo}})
        if (!edit->text().trimmed().isEmpty() && label->text().isEmpty()) {
            ShowErrorBox(NoMember);
            ErrFocus(edit);
        }
    const QString from = wedMemberFrom->text().trimmed(), to = wedMemberTo->text().trimmed();
    // Compared as numbers, and only when both ends are given. Example: from '900' to '1000'
    // passes, though as text '1000' sorts below '900'.
    if (!from.isEmpty() && !to.isEmpty() && to.toLongLong() < from.toLongLong()) {
        ShowErrorBox(BadRange);
        ErrFocus(wedMemberFrom);
    }

    const bool variant1 = rbt_Con1->isChecked();
    // The order, when the variant has one, is the statement's last line,
    // which a title sort replaces.
    const QString order = orderLine(variant1);
    qryQuery.setSql(ListStatement(variant1) + (order.isEmpty() ? QString() : order + u'\n'));
    // The round is bound as a number; the member bounds as trimmed text, where an empty bound
    // disables its condition.
    qryQuery.setParam(QStringLiteral("Lot_Cnt"), wedLotCnt->text().trimmed().toLongLong());
    qryQuery.setParam(QStringLiteral("Member_No_From"), from);
    qryQuery.setParam(QStringLiteral("Member_No_To"), to);
    qryQuery.setParam(QStringLiteral("Upjang_Code"), wcbUpjangCode->code());
    // Taken from the fields before the run, so later edits to the fields do not change what the
    // shown list is said to cover.
    SearchedLotCnt = wedLotCnt->text().trimmed();
    SearchedLotName = wlbLotCnt->text();
    TfrmCZS010::bbtSearchClick();
}

void LotResult::rgrGridColumnTitleClick(int column)
{
    // The statement's own order makes way for the one chosen: two ORDER BY
    // clauses would fail the search.
    const QString order = orderLine(rbt_Con1->isChecked());
    // Strips only when the current statement still holds the line; after the first title click it
    // is gone and nothing more is replaced.
    if (!order.isEmpty() && qryQuery.sql().contains(order)) {
        QString sql = qryQuery.sql();
        sql.replace(order, QString());
        qryQuery.setSql(sql);
    }
    TfrmCZS010::rgrGridColumnTitleClick(column);
}

QString LotResult::currentValue(const QString &field) const
{
    // No row to read, whether inactive, empty or before the first record, gives an empty string,
    // as does a field the dataset lacks.
    if (!cdsQuery->isActive() || cdsQuery->isEmpty() || cdsQuery->recNo() == 0) return {};
    const data::Field f = cdsQuery->findField(field);
    return f.isValid() ? f.asString() : QString();
}

void LotResult::bbtChangeClick()
{
    // Abort is called when the button may not be pressed or when no current row carries an
    // application number.
    if (!canPress(bbtChange)) Abort();
    if (currentValue(QStringLiteral("ACCEPT_NO")).isEmpty()) Abort();
    // The popup gets the round from the field and the application and member from the current row.
    TfrmCFH005 popup;
    popup.LotCnt = wedLotCnt->text().trimmed();
    popup.AcceptNo = currentValue(QStringLiteral("ACCEPT_NO"));
    popup.MemberNo = currentValue(QStringLiteral("MEMBER_NO"));
    popup.MemberName = currentValue(QStringLiteral("MEMBER_NAME"));
    // Only an accepted popup re-runs the search, so the list shows the changed result.
    if (popup.exec() == QDialog::Accepted) bbtSearchClick();
}

void LotResult::bbtPreviewClick()
{
    TfrmZZS010::bbtPreviewClick();
    // A setup without a letter factory ends after the base preview.
    if (!m_setup.letter) return;
    const std::unique_ptr<LotLetter> letter = m_setup.letter();
    // The letter's search comes from the fields as they stand, untrimmed, not from SearchedLotCnt;
    // the wait cursor covers only its opening.
    LetterSearch search;
    search.upjangCode = wcbUpjangCode->code();
    search.commodityType = wcbCommodityType->code();
    search.lotCnt = wedLotCnt->text();
    search.memberNoFrom = wedMemberFrom->text();
    search.memberNoTo = wedMemberTo->text();
    search.variant1 = rbt_Con1->isChecked();
    {
        WaitCursor wait;
        letter->Open(qryQuery.database(), search);
    }
    letter->Preview();
}

} // namespace lottery
