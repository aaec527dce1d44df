/*
 * Puts the lottery round field at the head of a list screen's search panel and keeps it in step
 * with its name and status labels, the optional stay-period labels and the held Round. Every path
 * that finds a round ends in showRound, which fills Round and the labels together, and clearLabels
 * empties them together. The RoundField mode decides the rest. With LookedUp, typing clears the
 * labels and leaving the field looks the round up; with ButtonOnly, only the button looks it up.
 */
#include "lottery/LotList.h"

#include "common/Messages.h"
#include "common/Queries.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"

#include <QDate>
#include <QToolButton>

using namespace Qt::StringLiterals;
using framework::make;

namespace
{

// Formats an eight-character date for display: "20200701" becomes "2020-07-01". Text of any other
// length is returned unchanged, so an empty date stays empty.
QString dashed(const QString &date8)
{
    return date8.size() == 8 ? date8.left(4) + u'-' + date8.mid(4, 2) + u'-' + date8.mid(6, 2) : date8;
}
} // namespace

namespace lottery
{

QString LotYoil(const QString &date8)
{
    const QDate d = QDate::fromString(date8, u"yyyyMMdd"_s);
    if (!d.isValid()) return {};
    static const QStringList names = u"월 화 수 목 금 토 일"_s.split(u' ');
    // QDate numbers Monday as 1 through Sunday as 7, so the list starts at Monday. An unparsable
    // or empty date has already returned empty before this index.
    return names.at(d.dayOfWeek() - 1);
}

LotList::LotList(QWidget *parent, RoundField mode, bool period) : TfrmCZS010(parent), m_mode(mode)
{
    wedLotCnt = make<widgets::Edit>(panSearch, "wedLotCnt");
    wedLotCnt->setMaxLength(15);
    wedLotCnt->setMaximumWidth(70);
    sbtLotCnt = make<QToolButton>(panSearch, "sbtLotCnt");
    sbtLotCnt->setText(u"..."_s);
    wlbLotCnt = make<widgets::Label>(panSearch, "wlbLotCnt");
    wlbLotCnt->setMinimumWidth(140);
    wlbStatusCode = make<widgets::Label>(panSearch, "wlbStatusCode");
    wlbStatusCode->setMinimumWidth(70);
    framework::FormBuilder form(searchFields);
    form.field(u"* 추첨회차"_s, wedLotCnt).add(sbtLotCnt).add(wlbLotCnt).add(wlbStatusCode);
    // The four period labels exist only on screens built with period, which is why showRound and
    // clearLabels test them for null.
    if (period) {
        wlbCheckDateFrom = make<widgets::Label>(panSearch, "wlbCheckDateFrom");
        wlbCheckYoilFrom = make<widgets::Label>(panSearch, "wlbCheckYoilFrom");
        wlbCheckDateTo = make<widgets::Label>(panSearch, "wlbCheckDateTo");
        wlbCheckYoilTo = make<widgets::Label>(panSearch, "wlbCheckYoilTo");
        for (widgets::Label *l : {wlbCheckDateFrom, wlbCheckDateTo})
            l->setMinimumWidth(75);
        form.field(u"투숙기간"_s, wlbCheckDateFrom)
            .add(wlbCheckYoilFrom)
            .add(new QLabel(u"∼"_s, panSearch))
            .add(wlbCheckDateTo)
            .add(wlbCheckYoilTo);
    }
    form.stretch();
    connect(sbtLotCnt, &QToolButton::clicked, this, [this] { framework::runAction([this] { sbtLotCntClick(); }); });
    // ButtonOnly screens hook nothing here, so their labels keep the last round until the button
    // is used again.
    if (mode == RoundField::LookedUp) connect(wedLotCnt, &QLineEdit::textChanged, this, [this] { clearLabels(); });
}

void LotList::FormShow()
{
    TfrmCZS010::FormShow();
    typeLastRound(wedLotCnt);
}

void LotList::edtExit(QWidget *control)
{
    TfrmCZS010::edtExit(control);
    if (control != wedLotCnt || m_mode != RoundField::LookedUp) return;
    // A shown name means the round is already looked up, and a blank field has nothing to look up;
    // both cases skip the query.
    if (!wlbLotCnt->text().isEmpty() || wedLotCnt->text().trimmed().isEmpty()) return;
    showRound(lottery::lookUpRound(wedLotCnt->text(), false));
}

void LotList::sbtLotCntClick()
{
    const lottery::HeldRound found = lottery::lookUpRound(wedLotCnt->text(), true);
    // A popup closed without a round leaves the round shown as it was.
    if (!found.valid() && Round.valid()) return;
    showRound(found);
}

void LotList::checkRound()
{
    edtExit(wedLotCnt);
    if (wlbLotCnt->text().isEmpty()) {
        ShowErrorBox(lottery::NoRoundText);
        ErrFocus(wedLotCnt);
    }
}

void LotList::showRound(const lottery::HeldRound &round)
{
    Round = round;
    {
        const QSignalBlocker quiet(wedLotCnt);
        // The blocker keeps the textChanged hook from running clearLabels, which would wipe the
        // Round just stored. An invalid round leaves the typed text as it was.
        if (round.valid()) wedLotCnt->setText(round.LotCnt);
    }
    wlbLotCnt->setText(round.LotCntName);
    wlbStatusCode->setText(round.StatusCodeName);
    if (wlbCheckDateFrom) {
        wlbCheckDateFrom->setText(dashed(round.CheckDateFrom));
        wlbCheckYoilFrom->setText(LotYoil(round.CheckDateFrom));
        wlbCheckDateTo->setText(dashed(round.CheckDateTo));
        wlbCheckYoilTo->setText(LotYoil(round.CheckDateTo));
    }
}

void LotList::clearLabels()
{
    Round.clear();
    for (widgets::Label *l :
         {wlbLotCnt, wlbStatusCode, wlbCheckDateFrom, wlbCheckYoilFrom, wlbCheckDateTo, wlbCheckYoilTo})
        if (l) l->clear();
}

} // namespace lottery
