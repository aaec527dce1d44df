#include "reservation/EntryLayout.h"

#include <QTimer>
#include <QVBoxLayout>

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

void fillIfEmpty(QLineEdit *field, const QString &text)
{
    if (!field->text().isEmpty()) return;
    field->setText(text);
    field->selectAll();
    // A click that brought the focus places the caret after this: select again once it has.
    QTimer::singleShot(0, field, [field] {
        if (field->hasFocus()) field->selectAll();
    });
}

} // namespace reservation
