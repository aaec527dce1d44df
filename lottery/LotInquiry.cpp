/*
 * Provides what the lottery inquiry forms share. This covers a round field with its lookup button
 * and labels, optional hotel, product and room-type combos filled in a chain, and range fields
 * whose from and to edits look up applicants or members. Edits report to edtChange and edtExit,
 * which clear stale names, complete short member numbers and start lookups. m_settingRange stops
 * the form's own setText calls from counting as typing. Subclasses lay out fields with
 * addRoundField and addRange, react in roundShown and printList, and validate with checkRange and
 * fail.
 */
#include "lottery/LotInquiry.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Queries.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/lookups/Lookups.h"
#include "lottery/LotLookups.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Scale.h"

#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;
using framework::make;
using lottery::RangeLookup;

namespace
{

QToolButton *lookupButton(QWidget *panel, const char *name)
{
    auto *b = make<QToolButton>(panel, name);
    b->setText(u"..."_s);
    return b;
}

widgets::Label *nameLabel(QWidget *panel, const char *name, int width)
{
    auto *l = make<widgets::Label>(panel, name);
    l->setMinimumWidth(width);
    return l;
}

// A member number typed short: six characters are the main member's eight
// without the leading "00", eight are the membership without its suffix.
QString completedMemberNo(const QString &text)
{
    // For example, 123456 becomes 0012345600 and 12345678 becomes 1234567800. Any other length is
    // returned as typed.
    if (text.size() == 6) return u"00"_s + text + u"00"_s;
    if (text.size() == 8) return text + u"00"_s;
    return text;
}

} // namespace

namespace lottery
{

LotInquiry::LotInquiry(QWidget *parent, const QString &objectName, const QString &caption) : TfrmCZS010(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    wedLotCnt = make<widgets::Edit>(panSearch, "wedLotCnt");
    wedLotCnt->setMaxLength(15);
    widgets::setDesignedWidth(wedLotCnt, 60);
    sbtLotCnt = lookupButton(panSearch, "sbtLotCnt");
    wlbLotCnt = nameLabel(panSearch, "wlbLotCnt", 160);
    wlbStatusCode = nameLabel(panSearch, "wlbStatusCode", 70);
    connect(sbtLotCnt, &QToolButton::clicked, this, [this] { framework::runAction([this] { sbtLotCntClick(); }); });
    // The base hooks only the date edits' changes; a lookup field's change
    // clears what was looked up for it.
    hookEdtChange(*this, wedLotCnt);
}

void LotInquiry::bbtPrintClick()
{
    // The base handler runs first, then the subclass's printList without preview.
    TfrmZZS010::bbtPrintClick();
    printList(false);
}

void LotInquiry::bbtPreviewClick()
{
    TfrmZZS010::bbtPreviewClick();
    printList(true);
}

void LotInquiry::FormShow()
{
    TfrmCZS010::FormShow();
    // wcbUpjangCode stays null unless makeCombos ran, so forms without combos skip this. The
    // explicit change call fills the products and room types for the first hotel, because
    // activated fires only on a user's choice.
    if (wcbUpjangCode) {
        lottery::fillHotels(wcbUpjangCode);
        wcbUpjangCodeChange();
    }
    // typeLastRound fills the round edit. The non-forced lookup then names that round, and does
    // nothing if the edit stays empty.
    typeLastRound(wedLotCnt);
    framework::runAction([this] { lookUpRoundField(false); });
}

widgets::Label *LotInquiry::detailLabel(const char *name, const char *hint)
{
    auto *l = make<widgets::Label>(panInfo2, name, hint);
    l->setMinimumWidth(80);
    // Collected so that clearDetailLabels can empty every detail label at once.
    DetailLabels << l;
    return l;
}

void LotInquiry::addAddressLines(framework::FormBuilder &detail)
{
    // An empty label fills the caption column, so each address line spans two columns under the
    // detail values.
    detail.add(new QLabel(panInfo2)).add(detailLabel("wlbAddress1", "ADDRESS1"), 2).row();
    detail.add(new QLabel(panInfo2)).add(detailLabel("wlbAddress2", "ADDRESS2"), 2).row();
}

void LotInquiry::clearDetailLabels()
{
    for (widgets::Label *l : std::as_const(DetailLabels))
        l->clear();
}

void LotInquiry::addRoundField(framework::FormBuilder &form, const QString &caption)
{
    form.field(caption, wedLotCnt).add(sbtLotCnt).add(wlbLotCnt, 2).add(wlbStatusCode);
}

void LotInquiry::makeCombos(bool product, bool roomType)
{
    wcbUpjangCode = make<widgets::CodeCombo>(panSearch, "wcbUpjangCode");
    // activated fires only on a user's choice, so refilling a combo in code does not restart the
    // chain.
    connect(wcbUpjangCode, &QComboBox::activated, this,
            [this] { framework::runAction([this] { wcbUpjangCodeChange(); }); });
    if (product) {
        wcbCommodityType = make<widgets::CodeCombo>(panSearch, "wcbCommodityType");
        connect(wcbCommodityType, &QComboBox::activated, this,
                [this] { framework::runAction([this] { wcbCommodityTypeChange(); }); });
    }
    if (roomType) wcbRoomType = make<widgets::CodeCombo>(panSearch, "wcbRoomType");
}

void LotInquiry::wcbUpjangCodeChange()
{
    // A hotel change refills the products for the new hotel and then always moves on to room
    // types, so the room list follows even without a product combo.
    if (wcbCommodityType) lottery::fillProducts(wcbCommodityType, wcbUpjangCode->code());
    wcbCommodityTypeChange();
}

void LotInquiry::wcbCommodityTypeChange()
{
    if (!wcbRoomType) return;
    // Without a product combo, room types are filled for an empty product code.
    lottery::fillRoomTypes(wcbRoomType, wcbUpjangCode->code(), wcbCommodityType ? wcbCommodityType->code() : QString());
}

RangeLookup LotInquiry::makeRange(RangeLookup::Kind kind, const char *from, const char *to, const char *sbtFrom,
                                  const char *sbtTo, const char *wlbFrom, const char *wlbTo, int maxLength)
{
    RangeLookup r;
    r.kind = kind;
    r.from = make<widgets::Edit>(panSearch, from);
    r.to = make<widgets::Edit>(panSearch, to);
    for (widgets::Edit *e : {r.from, r.to}) {
        hookEdtChange(*this, e);
        e->setMaxLength(maxLength);
        widgets::setDesignedWidth(e, 80);
    }
    r.sbtFrom = lookupButton(panSearch, sbtFrom);
    r.sbtTo = lookupButton(panSearch, sbtTo);
    r.wlbFrom = nameLabel(panSearch, wlbFrom, 80);
    r.wlbTo = nameLabel(panSearch, wlbTo, 80);
    return r;
}

void LotInquiry::addRange(framework::FormBuilder &form, const QString &caption, RangeLookup &range)
{
    form.field(caption, range.from)
        .add(range.sbtFrom)
        .add(range.wlbFrom)
        .add(new QLabel(u"~"_s, panSearch))
        .add(range.to)
        .add(range.sbtTo)
        .add(range.wlbTo);
    // The buttons force the popup on their field's text.
    m_ranges << &range;
    // r points at the caller's RangeLookup, which m_ranges also keeps. It must outlive the form's
    // connections, for example as a member, and must never be a temporary.
    RangeLookup *r = &range;
    // A choice from the start button fills both ends with the same code, giving a one-item range.
    // The end button sets only the end.
    connect(range.sbtFrom, &QToolButton::clicked, this,
            [this, r] { framework::runAction([this, r] { lookUpRange(*r, true, true); }); });
    connect(range.sbtTo, &QToolButton::clicked, this,
            [this, r] { framework::runAction([this, r] { lookUpRange(*r, false, true); }); });
}

void LotInquiry::lookUpRoundField(bool force)
{
    // Without force, the lookup runs only when the edit has text and no name yet, so later exits
    // and searches after a success do nothing.
    if (!force && (!wlbLotCnt->text().isEmpty() || wedLotCnt->text().trimmed().isEmpty())) return;
    const lottery::HeldRound found = lottery::lookUpRound(wedLotCnt->text(), force);
    // Closing the forced popup without a choice keeps the round shown.
    if (!found.valid() && force && Round.valid() && !wlbLotCnt->text().isEmpty()) return;
    // Otherwise the result replaces Round even when it is invalid, and the labels below are
    // cleared with it.
    Round = found;
    // Guards the setText so that edtChange does not clear the Round that was just stored.
    m_settingRange = true;
    if (found.valid()) wedLotCnt->setText(found.LotCnt);
    m_settingRange = false;
    wlbLotCnt->setText(found.LotCntName);
    wlbStatusCode->setText(found.StatusCodeName);
    if (found.valid()) roundShown();
}

void LotInquiry::refreshRound()
{
    // Re-reads the named round without a popup to refresh its name and status. A round no longer
    // found leaves everything as it was.
    if (!Round.valid() || wlbLotCnt->text().isEmpty()) return;
    const lottery::HeldRound now = lottery::lookUpRound(Round.LotCnt, false);
    if (!now.valid()) return;
    Round = now;
    wlbLotCnt->setText(now.LotCntName);
    wlbStatusCode->setText(now.StatusCodeName);
}

void LotInquiry::sbtLotCntClick()
{
    lookUpRoundField(true);
}

void LotInquiry::lookUpRange(RangeLookup &range, bool fromStart, bool force)
{
    widgets::Edit *field = fromStart ? range.from : range.to;
    QString code, name;
    if (range.kind == RangeLookup::Kind::Applicant) {
        QString memberNo;
        // The applicant lookup is limited to the typed round, and its member number is not used
        // here.
        LookupLotApplicant(wedLotCnt->text().trimmed(), field->text(), code, name, memberNo, force);
    } else if (const auto m = LookupLotMember(field->text(), force)) {
        code = m->MemberNo;
        name = m->MemberName;
    }
    // An empty name means nothing was chosen or found, so both fields stay as typed.
    if (name.isEmpty()) return;
    m_settingRange = true;
    if (fromStart) {
        range.from->setText(code.trimmed());
        range.wlbFrom->setText(name);
    }
    range.to->setText(code.trimmed());
    range.wlbTo->setText(name);
    m_settingRange = false;
}

void LotInquiry::edtChange(QWidget *control)
{
    TfrmCZS010::edtChange(control);
    // Text set by the form itself is ignored, so filling a field does not clear the name just
    // shown.
    if (m_settingRange) return;
    if (control == wedLotCnt) {
        wlbLotCnt->clear();
        wlbStatusCode->clear();
        Round.clear();
        return;
    }
    // Only the range that owns the edit reacts, and it clears that end's name because the name no
    // longer matches the text.
    for (RangeLookup *r : m_ranges) {
        if (!r->owns(control)) continue;
        (control == r->from ? r->wlbFrom : r->wlbTo)->clear();
        // A whole member number names its member at once; a name waits for
        // the field to be left, so that typing does not open a popup per key.
        if (control == r->to && r->lookupEndOnChange && r->to->text().size() == 10 && IsAllDigits(r->to->text()))
            lookUpRange(*r, false, false);
    }
}

void LotInquiry::edtExit(QWidget *control)
{
    TfrmCZS010::edtExit(control);
    if (control == wedLotCnt) {
        lookUpRoundField(false);
        return;
    }
    for (RangeLookup *r : m_ranges) {
        if (!r->owns(control)) continue;
        const bool start = control == r->from;
        widgets::Edit *field = start ? r->from : r->to;
        // Only start fields of ranges with completeShort are completed. This setText passes
        // through edtChange and clears the start name, which the lookup below then fills.
        if (start && r->completeShort) {
            const QString done = completedMemberNo(field->text().trimmed());
            if (done != field->text().trimmed()) field->setText(done);
        }
        // A field with text but no name is looked up without force. An empty field, or one already
        // named, is left alone.
        if ((start ? r->wlbFrom : r->wlbTo)->text().isEmpty() && !field->text().trimmed().isEmpty())
            lookUpRange(*r, start, false);
    }
}

void LotInquiry::fail(const QString &message, QWidget *control)
{
    ShowErrorBox(message);
    ErrFocus(control);
}

QString LotInquiry::rangeText(const RangeLookup &range, bool to)
{
    return (to ? range.to : range.from)->text().trimmed();
}

void LotInquiry::checkRange(const RangeLookup &range, const QString &notFound)
{
    const QString from = rangeText(range, false), to = rangeText(range, true);
    // Typed text with no name means that end's lookup failed.
    if (!from.isEmpty() && range.wlbFrom->text().isEmpty()) fail(notFound, range.from);
    if (!to.isEmpty() && range.wlbTo->text().isEmpty()) fail(notFound, range.to);
    if (from.isEmpty() || to.isEmpty()) return;
    // Applicant numbers compare as integers, so 9 comes before 10. Member numbers compare as
    // strings, where "9" sorts after "10", which is right only for numbers of equal length.
    const bool reversed =
        range.kind == RangeLookup::Kind::Applicant ? SafeStrToInt64(from) > SafeStrToInt64(to) : from > to;
    if (reversed) fail(u"조회 범위를 정확히 입력하십시오."_s, range.from);
}

QString LotInquiry::rangeCondition(const RangeLookup &range)
{
    return FormatPeriod(rangeText(range, false), rangeText(range, true));
}

} // namespace lottery

QString lottery::personalColumn(const char *column)
{
    // For example, personalColumn("TEL_NO") gives FN_ZA010MS_04(C1.TEL_NO) AS TEL_NO, so the query
    // must name its source table C1.
    return QStringLiteral("FN_ZA010MS_04(C1.%1) AS %1").arg(QLatin1String(column));
}
