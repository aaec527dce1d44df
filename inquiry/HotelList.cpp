/*
 * Builds the shared search panel of the hotel reservation lists row by row through m_form, keeps
 * the hotel and room-type combos in step, checks the period, member and reservation number, and
 * turns a Filter into the list query and an optional totals query. Each add builder creates its
 * widgets on panSearch and places them on the current form row, and nextSearchRow starts the next
 * row. Fields stay null until their builder runs, so FillRoomTypes and CheckMemberAndRsvNo test
 * the pointers they may lack. Printing hands qryQuery, as SetListQuery left it, to the print form.
 */
#include "inquiry/HotelList.h"

#include "common/Formats.h"
#include "common/Jumps.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/ListPrint.h"
#include "framework/kit/PeriodField.h"
#include "framework/lookups/CodeLists.h"
#include "framework/lookups/Lookups.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/print/ReportBases.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QToolButton>

using framework::make;

namespace inquiry
{

HotelList::HotelList(QWidget *parent) : TfrmCZS010(parent), m_form(searchFields)
{
    // Grid double clicks go through framework::runAction and then to the virtual rgrGridDblClick,
    // so a list can change what opens.
    connect(rgrGrid, &QAbstractItemView::doubleClicked, this,
            [this] { framework::runAction([this] { rgrGridDblClick(); }); });
}

void HotelList::addHotel(const QString &caption)
{
    wcbUpjangCode = make<widgets::CodeCombo>(panSearch, "wcbUpjangCode", "UPJANG_CODE");
    wcbRoomType = make<widgets::CodeCombo>(panSearch, "wcbRoomType", "ROOM_TYPE");
    // Hotel and room type share one captioned field; a hotel change runs edtChange, which refills
    // the room types.
    m_form.field(caption, wcbUpjangCode).add(wcbRoomType);
    connect(wcbUpjangCode, &QComboBox::currentIndexChanged, this,
            [this] { framework::runAction([this] { edtChange(wcbUpjangCode); }); });
}

void HotelList::addMember(const QString &caption)
{
    // Creates wedMember, sbtMember and wlbMember with a name width of 90.
    buildMemberField(panSearch, {.nameWidth = 90});
    m_form.field(caption, wedMember).add(sbtMember).add(wlbMember);
    connect(sbtMember, &QToolButton::clicked, this, [this] { framework::runAction([this] { sbtMemberClick(); }); });
}

void HotelList::addGuestName(const QString &caption, int maxLength)
{
    wedGuestName = make<widgets::Edit>(panSearch, "wedGuestName");
    wedGuestName->setMaxLength(maxLength);
    m_form.field(caption, wedGuestName);
}

void HotelList::addPeriod(const QString &caption)
{
    wmeCheckDateFrom = make<widgets::MaskEdit>(panSearch, "wmeCheckDateFrom");
    wlbCheckDateFrom = make<widgets::Label>(panSearch, "wlbCheckDateFrom");
    wmeCheckDateTo = make<widgets::MaskEdit>(panSearch, "wmeCheckDateTo");
    wlbCheckDateTo = make<widgets::Label>(panSearch, "wlbCheckDateTo");
    // The from and to edits are linked by framework::carryStartToEnd, and the second half of the
    // row is captioned "~".
    framework::carryStartToEnd(wmeCheckDateFrom, wmeCheckDateTo);
    m_form.field(caption, wmeCheckDateFrom)
        .add(wlbCheckDateFrom)
        .field(QStringLiteral("~"), wmeCheckDateTo)
        .add(wlbCheckDateTo);
}

void HotelList::addRsvNo(const QString &caption, int maxLength)
{
    wedRsvNo = make<widgets::Edit>(panSearch, "wedRsvNo");
    wedRsvNo->setMaxLength(maxLength);
    m_form.field(caption, wedRsvNo);
}

void HotelList::nextSearchRow()
{
    m_form.row();
}

void HotelList::FillHotels(const QString &preselect)
{
    framework::fillHotels(wcbUpjangCode, {.withAll = true});
    if (preselect.isNull()) {
        const QSignalBlocker quiet(wcbUpjangCode);
        // Signals are blocked so this selection does not run edtChange, and FillRoomTypes below
        // runs once. When the combo holds only the all entry, index 0 is kept.
        wcbUpjangCode->setCurrentIndex(wcbUpjangCode->count() > 1 ? 1 : 0); // the first hotel after "전체"
    } else {
        const QSignalBlocker quiet(wcbUpjangCode);
        wcbUpjangCode->setCode(preselect);
    }
    FillRoomTypes();
}

void HotelList::FillRoomTypes()
{
    // Skipped when the list built no room-type combo; the room types are those of the current
    // hotel code, with an all entry.
    if (wcbRoomType)
        framework::fillRoomTypes(
            wcbRoomType, {.upjangCode = wcbUpjangCode->code(), .set = framework::RoomTypeSet::Codes, .withAll = true});
}

void HotelList::edtChange(QWidget *control)
{
    TfrmCZS010::edtChange(control);
    // Base handling runs first; only a change of the hotel combo refills the room types.
    if (control == wcbUpjangCode) FillRoomTypes();
}

void HotelList::edtExit(QWidget *control)
{
    TfrmCZS010::edtExit(control);
    // The member field's exit rule is tried first; otherwise the reservation number edit is
    // rewritten to its short form by ShortRsvNo.
    if (!memberFieldExit(control) && control == wedRsvNo) wedRsvNo->setText(ShortRsvNo(wedRsvNo->text()));
}

void HotelList::sbtMemberClick()
{
    // Looks up whatever the edit holds now, with the popup forced, rather than the text remembered
    // on exit.
    lookupMember(wedMember->text(), true);
}

void HotelList::SetPeriodDays(int days)
{
    const QString today = GetToday();
    wmeCheckDateFrom->setText(today);
    // Zero puts today in both edits; otherwise the end is today moved by days, so 7 gives a week
    // from today.
    wmeCheckDateTo->setText(days == 0 ? today : AddDaysToDate(today, days));
}

void HotelList::CheckPeriod(const QString &fieldName)
{
    // Each failed check shows its message and calls ErrFocus on its edit. The order check compares
    // the unmasked digits as numbers, so a yyyymmdd start later than the end is larger and fails.
    const QString message = fieldName + QStringLiteral("을(를) 정확히 입력하십시오.");
    if (!wmeCheckDateFrom->isValidDate()) {
        ShowErrorBox(message);
        ErrFocus(wmeCheckDateFrom);
    }
    if (!wmeCheckDateTo->isValidDate()) {
        ShowErrorBox(message);
        ErrFocus(wmeCheckDateTo);
    }
    if (SafeStrToInt64(wmeCheckDateFrom->unmaskedText()) > SafeStrToInt64(wmeCheckDateTo->unmaskedText())) {
        ShowErrorBox(QStringLiteral("일자 기간을 정확히 입력하십시오."));
        ErrFocus(wmeCheckDateFrom);
    }
}

void HotelList::CheckMemberAndRsvNo()
{
    // Text typed while no member name is shown means the lookup found nobody.
    if (wedMember && !wedMember->text().trimmed().isEmpty() && wlbMember->text().isEmpty()) {
        ShowErrorBox(QStringLiteral("회원번호을(를) 정확히 입력하십시오."));
        ErrFocus(wedMember);
    }
    // An empty number passes; any non-digit in it fails.
    if (wedRsvNo && !wedRsvNo->text().isEmpty() && !IsAllDigits(wedRsvNo->text())) {
        ShowErrorBox(QStringLiteral("예약번호을(를) 정확히 입력하십시오."));
        ErrFocus(wedRsvNo);
    }
    // MainMemberNo keeps a value only while a member name is shown.
    if (!wlbMember || wlbMember->text().isEmpty()) MainMemberNo.clear();
}

void HotelList::Filter::add(const QString &line, const QString &name, const QVariant &value)
{
    lines << line;
    // QHash::insert replaces an earlier value of the same name, so a repeated name binds its last
    // value while both lines stay.
    params.insert(name, value);
}

void HotelList::Filter::addIf(const QString &value, const QString &line, const QString &name)
{
    // An empty value adds neither the line nor its parameter.
    if (!value.isEmpty()) add(line, name, value);
}

void HotelList::SetListQuery(const QString &sql, const Filter &filter)
{
    // The trailing newline leaves the spare last line the sort fills; an empty filter still adds a
    // blank line. ListSql and ListParams keep the full text and every value for the print form.
    ListSql = sql + u'\n' + filter.where() + u'\n';
    ListParams = filter.params;
    // Closing and clearing first keeps the previous search's values from staying bound; only names
    // the new statement uses are set, so extra filter values are skipped.
    qryQuery.close();
    qryQuery.clearParams();
    qryQuery.setSql(ListSql);
    for (auto it = filter.params.cbegin(); it != filter.params.cend(); ++it)
        if (qryQuery.hasParam(it.key())) qryQuery.setParam(it.key(), it.value());
}

QHash<QString, QVariant> HotelList::Totals(const QString &sql, const Filter &filter)
{
    TotalsSql = sql + u'\n' + filter.where();
    // A separate query on the list's database, so the open list stays as it is; unlike the list
    // statement it gets no trailing sort line.
    db::Query q(qryQuery.database(), TotalsSql);
    for (auto it = filter.params.cbegin(); it != filter.params.cend(); ++it)
        if (q.hasParam(it.key())) q.setParam(it.key(), it.value());
    q.open();
    QHash<QString, QVariant> out;
    // Keys are upper-cased, so a column aliased total_amt is read back as TOTAL_AMT.
    for (const QString &name : q.fieldNames())
        out.insert(name.toUpper(), q.value(name));
    return out;
}

QString HotelList::CurrentRsvNo() const
{
    // Empty when the dataset is closed, has no rows, or has no RSV_NO column; otherwise the
    // current row's number in short form.
    if (!cdsQuery->isActive() || cdsQuery->isEmpty()) return QString();
    const int field = cdsQuery->fieldIndex(QStringLiteral("RSV_NO"));
    return field < 0 ? QString() : ShortRsvNo(cdsQuery->value(cdsQuery->currentRow(), field).toString());
}

void HotelList::rgrGridDblClick()
{
    OpenRsvEntry(CurrentRsvNo());
}

void HotelList::bbtPreviewClick()
{
    m_previewing = true;
    // The destructor clears the flag on every exit from this function, including an exception, so
    // a later plain print does not preview.
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_previewing};
    bbtPrintClick();
}

void HotelList::PrintList(TfrmZZP010 &form)
{
    // With an empty PDF path the print routine prints or previews according to m_previewing.
    framework::listprint::runListPrint(form, qryQuery, QString(), m_previewing);
}

QString HotelList::PeriodCondition(const QString &caption) const
{
    // Uses the unmasked digits, so the dates appear without mask separators.
    return caption + QStringLiteral(" : ") + wmeCheckDateFrom->unmaskedText() + QStringLiteral(" ~ ") +
           wmeCheckDateTo->unmaskedText();
}

QString HotelList::comboText(const widgets::CodeCombo *combo) const
{
    // A list that never built the combo gets an empty string.
    return combo ? combo->currentText() : QString();
}

} // namespace inquiry
