/*
 * Holds the shared pieces of the lottery screens: the trimmed round record and its lookups, the
 * hotel, product and room-type list fillers, small widget helpers, and LotRun, a screen that runs
 * one stored procedure on a chosen round. LotRun keeps its round field, labels, Round and save
 * button in step. A text change clears everything and unlocks saving. Leaving the field or
 * pressing the lookup button fills everything through showRound, and a transferred round disables
 * saving. Saving calls the setup's procedure inside a transaction with the round, the employee
 * number and the local address.
 */
#include "lottery/LotRound.h"

#include "common/ExportXls.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Queries.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/SaveRun.h"
#include "framework/lookups/CodeLists.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace framework;

namespace lottery
{

// Codes and dates are trimmed so they compare and parse as plain values. Display names are kept as
// given, and for the tie rules only the names are copied, not the codes.
void HeldRound::take(const LotRound &r)
{
    LotCnt = r.LotCnt.trimmed();
    LotCntName = r.LotCntName;
    StatusCode = r.StatusCode.trimmed();
    StatusCodeName = r.StatusCodeName;
    AcceptDateFrom = r.AcceptDateFrom.trimmed();
    AcceptDateTo = r.AcceptDateTo.trimmed();
    CheckDateFrom = r.CheckDateFrom.trimmed();
    CheckDateTo = r.CheckDateTo.trimmed();
    LimitNights = r.LimitNights.trimmed();
    WishCnt = r.WishCnt.trimmed();
    PublishDate = r.PublishDate.trimmed();
    SameCodeName1 = r.SameCodeName1;
    SameCodeName2 = r.SameCodeName2;
    SameCodeName3 = r.SameCodeName3;
}

HeldRound lookUpRound(const QString &typed, bool force)
{
    HeldRound held;
    // Nothing found without a popup leaves held empty, which is how callers see that no round is
    // named.
    if (const auto r = LookupLotRound(typed.trimmed(), force)) held.take(*r);
    return held;
}

HeldRound storedRound(const HeldRound &held)
{
    if (!held.valid()) return held;
    // Reads the same round again without a popup. If the round can no longer be found, the old
    // copy is returned rather than an empty one.
    const HeldRound now = lookUpRound(held.LotCnt, false);
    return now.valid() ? now : held;
}

bool isRedWeekday(const QString &day)
{
    const QString t = day.trimmed();
    // Sunday counts as red, and so does any text whose encoded form is longer than two bytes.
    return t == u"일" || xls::encodeText(t).size() > 2;
}

void fillHotels(widgets::CodeCombo *combo)
{
    framework::fillHotels(combo, {.set = framework::HotelSet::Lottery, .failureText = ListReadFailedText});
}

void fillProducts(widgets::CodeCombo *combo, const QString &upjangCode, const QString &roomType)
{
    // An empty roomType passes the COALESCE test, so every product of the hotel is listed. The
    // test COMMODITY_TYPE > ' ' drops blank products, and GROUP BY lists each product once.
    framework::fillList(combo,
                        QStringLiteral("SELECT COMMODITY_TYPE AS CODE, COMMODITY_TYPE AS NAME FROM BX030MS\n"
                                       " WHERE UPJANG_CODE = :UPJANG AND COMMODITY_TYPE > ' '\n"
                                       "   AND (ROOM_TYPE = :ROOM_TYPE OR COALESCE(:ROOM_TYPE, '') = '')\n"
                                       " GROUP BY COMMODITY_TYPE ORDER BY COMMODITY_TYPE"),
                        {{QStringLiteral("UPJANG"), upjangCode}, {QStringLiteral("ROOM_TYPE"), roomType}},
                        {.withAll = true, .showCodes = true, .failureText = ListReadFailedText});
}

void fillRoomTypes(widgets::CodeCombo *combo, const QString &upjangCode, const QString &product, bool names)
{
    framework::fillRoomTypes(combo, {.upjangCode = upjangCode,
                                     .set = framework::RoomTypeSet::Lottery,
                                     .product = product,
                                     .withAll = true,
                                     .showNames = names,
                                     .failureText = ListReadFailedText});
}

void typeLastRound(widgets::Edit *edit)
{
    QString last;
    GetLastLotRound(last);
    edit->setText(last);
}

void hookEdtChange(TfrmZZI000 &screen, QLineEdit *edit)
{
    // The screen is captured by reference and is also the connection's context, so the connection
    // ends when the screen is destroyed.
    QObject::connect(edit, &QLineEdit::textChanged, &screen,
                     [&screen, edit] { framework::runAction([&] { screen.edtChange(edit); }); });
}

QPushButton *lookupPushButton(QWidget *panel, const char *name, QObject *context, const std::function<void()> &click)
{
    auto *b = make<QPushButton>(panel, name);
    b->setText(QStringLiteral("..."));
    b->setMaximumWidth(28);
    // The click is copied into the lambda, so the caller's function object may go away after this
    // returns.
    QObject::connect(b, &QPushButton::clicked, context, [click] { framework::runAction(click); });
    return b;
}

QGroupBox *masterGroup(QWidget *panMaster, const QString &title)
{
    panMaster->show();
    auto *group = new QGroupBox(title, panMaster);
    // The layout belongs to panMaster and holds only the group, with no margins, so the group
    // fills the panel.
    auto *layout = new QVBoxLayout(panMaster);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    return group;
}

} // namespace lottery

namespace
{
const QString RemarkText = QStringLiteral("예약으로 이관된 회차입니다...");
} // namespace

namespace lottery
{

LotRun::LotRun(QWidget *parent, const Setup &setup) : TfrmCZI000(parent), prcProc(screenDatabase()), m_setup(setup)
{
    setObjectName(setup.name);
    setWindowTitle(setup.caption);
    // The run needs no search, cancel or delete: 저장 starts it.
    panSearch->hide();
    bbtCancel->hide();
    bbtCancel->setEnabled(false);

    auto *layout = new QVBoxLayout(panMain);
    grpRound = new QGroupBox(setup.group, panMain);
    layout->addWidget(grpRound);
    layout->addStretch(1);
    auto label = [this](const char *name, int width) {
        auto *l = make<widgets::Label>(grpRound, name);
        l->setMinimumWidth(width);
        return l;
    };
    wedLotCnt = make<widgets::Edit>(grpRound, "wedLotCnt");
    wedLotCnt->setMaxLength(30);
    wedLotCnt->setMaximumWidth(80);
    hookEdtChange(*this, wedLotCnt);
    bbtLotCnt = lookupPushButton(grpRound, "bbtLotCnt", this, [this] { bbtLotCntClick(); });
    wlbLotCnt = label("wlbLotCnt", 180);
    wlbStatusCode = label("wlbStatusCode", 80);
    wlbAcceptDateFrom = label("wlbAcceptDateFrom", 80);
    wlbAcceptYoilFrom = label("wlbAcceptYoilFrom", 50);
    wlbAcceptDateTo = label("wlbAcceptDateTo", 80);
    wlbAcceptYoilTo = label("wlbAcceptYoilTo", 50);
    wlbCheckDateFrom = label("wlbCheckDateFrom", 80);
    wlbCheckYoilFrom = label("wlbCheckYoilFrom", 50);
    wlbCheckDateTo = label("wlbCheckDateTo", 80);
    wlbCheckYoilTo = label("wlbCheckYoilTo", 50);
    wlbSameCodeName1 = label("wlbSameCodeName1", 120);
    wlbSameCodeName2 = label("wlbSameCodeName2", 120);
    wlbSameCodeName3 = label("wlbSameCodeName3", 120);
    lblRemarks = make<QLabel>(grpRound, "lblRemarks");
    lblRemarks->setText(RemarkText);
    lblRemarks->setStyleSheet(QStringLiteral("color: red;"));
    lblRemarks->hide(); // until a transferred round shows
    lblWarning = make<QLabel>(grpRound, "lblWarning");
    lblWarning->setText(setup.warning);
    lblWarning->setStyleSheet(QStringLiteral("color: blue;"));
    lblWarning->setVisible(!setup.warning.isEmpty());

    FormBuilder form(grpRound);
    form.field(QStringLiteral("* 추첨회차"), wedLotCnt).add(bbtLotCnt).add(wlbLotCnt, 3).add(wlbStatusCode).row();
    form.field(QStringLiteral("접수기간"), wlbAcceptDateFrom)
        .add(wlbAcceptYoilFrom)
        .add(new QLabel(QStringLiteral("~"), grpRound))
        .add(wlbAcceptDateTo)
        .add(wlbAcceptYoilTo)
        .row();
    form.field(QStringLiteral("투숙기간"), wlbCheckDateFrom)
        .add(wlbCheckYoilFrom)
        .add(new QLabel(QStringLiteral("~"), grpRound))
        .add(wlbCheckDateTo)
        .add(wlbCheckYoilTo)
        .row();
    form.field(QStringLiteral("동점기준"), wlbSameCodeName1, 2).add(wlbSameCodeName2, 2).add(wlbSameCodeName3, 2).row();
    form.add(lblWarning, 8).row();
    form.add(lblRemarks, 8).row();
    form.stretch();
}

void LotRun::FormShow()
{
    TfrmCZI000::FormShow();
    // The procedure name is set here except on frmCFI050 and frmCFI051, which get it only when
    // saving. The save also sets it whenever it is still empty.
    if (!m_setup.procedure.isEmpty() && m_setup.name != QLatin1String("frmCFI050") &&
        m_setup.name != QLatin1String("frmCFI051"))
        prcProc.setProcName(m_setup.procedure);
    EnterEditMode();
    // Typing the last round fires the textChanged hook, which clears the labels. The edtExit that
    // follows then looks the round up, because no name is shown yet.
    typeLastRound(wedLotCnt);
    runAction([this] { edtExit(wedLotCnt); });
    wedLotCnt->setFocus();
}

void LotRun::clearLabels()
{
    for (widgets::Label *l : {wlbLotCnt, wlbStatusCode, wlbAcceptDateFrom, wlbAcceptYoilFrom, wlbAcceptDateTo,
                              wlbAcceptYoilTo, wlbCheckDateFrom, wlbCheckYoilFrom, wlbCheckDateTo, wlbCheckYoilTo,
                              wlbSameCodeName1, wlbSameCodeName2, wlbSameCodeName3})
        l->clear();
    // Clearing also unlocks saving and hides the transfer remark, so new text is never left locked
    // by the previous round.
    showTransferred(false);
    Round.clear();
}

void LotRun::showTransferred(bool transferred)
{
    bbtSave->setEnabled(!transferred);
    lblRemarks->setVisible(transferred);
}

void LotRun::edtChange(QWidget *control)
{
    TfrmCZI000::edtChange(control);
    if (control == wedLotCnt) clearLabels();
}

void LotRun::edtExit(QWidget *control)
{
    TfrmCZI000::edtExit(control);
    // The query runs only when no name is shown and the field holds text, so leaving the field
    // again after a lookup does not repeat it.
    if (control != wedLotCnt || !wlbLotCnt->text().isEmpty() || wedLotCnt->text().trimmed().isEmpty()) return;
    showRound(lottery::lookUpRound(wedLotCnt->text(), false));
}

void LotRun::bbtLotCntClick()
{
    const lottery::HeldRound round = lottery::lookUpRound(wedLotCnt->text(), true);
    {
        // The blocker keeps edtChange from clearing the labels and Round while the field takes the
        // returned number. A popup closed without a round sets the field empty.
        const QSignalBlocker quiet(wedLotCnt);
        wedLotCnt->setText(round.LotCnt);
    }
    showRound(round);
    wedLotCnt->setFocus();
}

void LotRun::showRound(const lottery::HeldRound &round)
{
    Round = round;
    wlbLotCnt->setText(round.LotCntName);
    wlbStatusCode->setText(round.StatusCodeName);
    const auto date = [](widgets::Label *day, widgets::Label *weekday, const QString &d) {
        day->setText(FormatDate8(d));
        weekday->setText(GetWeekdayName(d));
    };
    date(wlbAcceptDateFrom, wlbAcceptYoilFrom, round.AcceptDateFrom);
    date(wlbAcceptDateTo, wlbAcceptYoilTo, round.AcceptDateTo);
    date(wlbCheckDateFrom, wlbCheckYoilFrom, round.CheckDateFrom);
    date(wlbCheckDateTo, wlbCheckYoilTo, round.CheckDateTo);
    wlbSameCodeName1->setText(round.SameCodeName1);
    wlbSameCodeName2->setText(round.SameCodeName2);
    wlbSameCodeName3->setText(round.SameCodeName3);
    // No round shown is no transferred round: nothing to warn of or lock.
    showTransferred(round.valid() && round.transferred());
}

void LotRun::bbtSaveClick()
{
    ShowStatusMessage(QString());
    // A hidden or disabled save button, as a transferred round leaves it, stops the action before
    // any check.
    if (!bbtSave->isVisible() || !bbtSave->isEnabled()) Abort();
    if (wlbLotCnt->text().isEmpty()) {
        ShowErrorBox(lottery::NoRoundText);
        ErrFocus(wedLotCnt);
    }
    if (!AskYesNo(QStringLiteral("저장 하시겠습니까?"))) return;
    WaitCursor wait;
    saveInTransaction(prcProc.database(), [this] {
        if (prcProc.procName().isEmpty() || m_setup.name == QLatin1String("frmCFI050") ||
            m_setup.name == QLatin1String("frmCFI051"))
            prcProc.setProcName(m_setup.procedure);
        prcProc.clearParams();
        // The round is passed as typed in the field, untrimmed, together with the employee number
        // and local address from the shared globals.
        prcProc.setParam(QStringLiteral("ALot_Cnt"), wedLotCnt->text());
        prcProc.setParam(QStringLiteral("AU_Emp_No"), shared::EmpNo);
        prcProc.setParam(QStringLiteral("AU_Ip"), shared::LocalIP);
        prcProc.execProc();
    });
    ShowStatusMessage(QStringLiteral("자료를 저장했습니다."));
    ShowInfoBox(m_setup.done);
}

} // namespace lottery
