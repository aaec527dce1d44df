/*
 * Builds the Event and Wait sub-pages that the hotel and golf pages share, and supplies small
 * helpers for the room desk's reduced entry and for moving a guest between pages. buildListPages
 * makes each control and stores it in the caller's members through the reference members of
 * ListPageControls. The Wait tab starts disabled, so some other code has to enable it.
 * GuestFields::read produces the HotelGuest that other parts see, and fillEmpty copies another
 * page's guest only into fields the clerk left empty.
 */
#include "reservation/EntryLayout.h"

#include "reservation/EntryHotelSeam.h"

#include "common/Formats.h"
#include "platform/widgets/SelectOnEntry.h"

#include <QVBoxLayout>

#include <algorithm>

using framework::FormBuilder;
using framework::make;
using widgets::Edit;

namespace reservation
{

void buildListPages(QTabWidget *book, const ListPageNames &names, const ListPageControls &out)
{
    out.eventPage = page(book, names.eventPage, QStringLiteral("&Event"));
    out.eventButton = button(out.eventPage, names.eventButton, QStringLiteral("행사조회"));
    out.eventGrid = grid(out.eventPage, names.eventGrid);
    auto *ev = new QVBoxLayout(out.eventPage);
    ev->addWidget(out.eventButton, 0, Qt::AlignLeft);
    ev->addWidget(out.eventGrid, 1);

    QWidget *wait = out.waitPage = page(book, names.waitPage, QStringLiteral("&Wait"));
    const auto edit = [&](const char *base, const char *hint, int maxLength) {
        // Each Wait edit's object name is its base plus the page's suffix: base "wedGuestName"
        // with suffix "W" gives "wedGuestNameW". This keeps the names distinct from the page's own
        // guest fields.
        const QByteArray name = QByteArray(base) + names.waitSuffix;
        return sized(make<Edit>(wait, name.constData(), hint), maxLength);
    };
    out.guestName = edit("wedGuestName", "Guest_Name", 50);
    out.mobileNo = edit("wmeMobileNo", "Mobile_No", 20);
    out.guestTelNo = edit("wmeGuestTelNo", "Guest_Tel_No", 20);
    out.acceptName = edit("wedAcceptName", "Accept_Name", 50);
    out.acceptTelNo = edit("wmeAcceptTelNo", "Accept_Tel_No", 20);
    out.waitSave = button(wait, names.waitSave, QStringLiteral("대기등록(F2)"));
    // The applicant fills itself from the guest.
    widgets::selectWholeOnEntry(out.acceptName);
    widgets::selectWholeOnEntry(out.acceptTelNo);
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
    // The Wait tab is disabled as soon as it is built and stays disabled until other code enables
    // it.
    book->setTabEnabled(book->indexOf(wait), false);
}

void fillIfEmpty(QLineEdit *field, const QString &text)
{
    // Only a truly empty text is replaced. A field holding spaces counts as filled.
    if (field->text().isEmpty()) field->setText(text);
}

void dropControls(std::initializer_list<QWidget *> controls)
{
    for (QWidget *w : controls) {
        w->hide();
        w->setEnabled(false);
    }
    // With no controls there is no first control whose window could be searched for captions, so
    // the function stops after the loop.
    if (controls.size() == 0) return;
    // Captions are looked for only in the first control's window. A caption is hidden when its
    // buddy is one of the dropped controls.
    for (QLabel *caption : (*controls.begin())->window()->findChildren<QLabel *>())
        if (caption->buddy() && std::find(controls.begin(), controls.end(), caption->buddy()) != controls.end())
            caption->hide();
}

void markTelephoneRequired(QWidget *panel)
{
    // Only exact caption texts are swapped, spacing included. This moves the required mark "*"
    // from the mobile caption to the telephone caption.
    for (QLabel *label : panel->findChildren<QLabel *>())
        if (label->text() == QStringLiteral("* 휴 대 폰"))
            label->setText(QStringLiteral("  휴 대 폰"));
        else if (label->text() == QStringLiteral("연 락 처"))
            label->setText(QStringLiteral("* 연 락 처"));
}

void telephoneLeft(widgets::Edit *tel, widgets::Edit *accept)
{
    tel->setText(FormatTelNo(tel->text()));
    // The number is formatted first, so an empty applicant telephone receives the formatted
    // number. An applicant telephone that is already filled is kept.
    accept->setText(FirstNonEmpty(accept->text(), tel->text()));
}

HotelGuest GuestFields::read() const
{
    return {.name = name->text(),
            .idNo = idNo->text(),
            .mobile = mobile->text(),
            .tel = tel->text(),
            .acceptName = acceptName->text(),
            .acceptTel = acceptTel->text()};
}

void GuestFields::fillEmpty(const HotelGuest &from) const
{
    const std::pair<QLineEdit *, QString> fields[] = {{name, from.name},
                                                      {idNo, from.idNo},
                                                      {mobile, from.mobile},
                                                      {tel, from.tel},
                                                      {acceptName, from.acceptName},
                                                      {acceptTel, from.acceptTel}};
    // Each field is checked on its own. A field that is already filled keeps its text, and an
    // empty source leaves its field empty.
    for (const auto &[to, text] : fields)
        if (to->text().isEmpty()) to->setText(text);
}

} // namespace reservation
