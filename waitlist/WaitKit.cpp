#include "waitlist/WaitKit.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Shell.h"
#include "framework/bases/ZZI000.h"
#include "framework/kit/GridSave.h"
#include "framework/lookups/Lookups.h"
#include "notices/MsgForm.h"
#include "notices/SmsTran.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"

namespace waitlist
{

void fillCombo(widgets::CodeCombo *combo, const QString &sql, bool withAll)
{
    combo->clear();
    if (withAll) combo->addItem(QStringLiteral("전체"), QString());
    try {
        db::Query q(framework::screenDatabase(), sql);
        for (q.open(); !q.eof(); q.next())
            combo->addItem(q.asString(QStringLiteral("NAME")), q.asString(QStringLiteral("CODE")).trimmed());
        q.close();
    } catch (const db::DbError &e) {
        ShowErrorBox(CodeReadError + e.text());
    }
    combo->selectFirst();
}

void fillHotels(widgets::CodeCombo *combo, bool withAll)
{
    fillCombo(combo,
              QStringLiteral("SELECT J.UPJANG_CODE AS CODE, J.UPJANG_NAME AS NAME FROM JA010MS J "
                             "WHERE J.UPJANG_TYPE IN ('10') ORDER BY J.UPJANG_NAME"),
              withAll);
}

void fillRoomTypes(widgets::CodeCombo *combo, const QString &upjangCode, bool withAll)
{
    combo->clear();
    if (withAll) combo->addItem(QStringLiteral("전체"), QString());
    try {
        db::Query q(framework::screenDatabase(),
                    QStringLiteral("SELECT D.UPJANG_CODE, D.ROOM_TYPE, MIN(Z.ITEM7) AS SEQ FROM DZ022MS D "
                                   "JOIN ZX010MS Z ON Z.HEAD = 'DA009' AND Z.DETAIL = D.ROOM_TYPE "
                                   "WHERE D.UPJANG_CODE = :U OR COALESCE(:U, '') = '' "
                                   "GROUP BY D.UPJANG_CODE, D.ROOM_TYPE ORDER BY D.UPJANG_CODE, SEQ, D.ROOM_TYPE"));
        q.setParam(QStringLiteral("U"), upjangCode);
        for (q.open(); !q.eof(); q.next()) {
            const QString code = q.asString(QStringLiteral("ROOM_TYPE")).trimmed();
            combo->addItem(code, code);
        }
        q.close();
    } catch (const db::DbError &e) {
        ShowErrorBox(CodeReadError + e.text());
    }
    combo->selectFirst();
}

QStringList codesOf(const QString &head)
{
    QStringList codes;
    db::Query q(framework::screenDatabase(),
                QStringLiteral("SELECT DETAIL FROM ZX010MS WHERE HEAD = :H AND ITEM1 = 'Y' ORDER BY DETAIL"));
    q.setParam(QStringLiteral("H"), head);
    for (q.open(); !q.eof(); q.next())
        codes << q.asString(QStringLiteral("DETAIL")).trimmed();
    q.close();
    return codes;
}

QHash<QString, QString> roomTypeHotels()
{
    QHash<QString, QString> hotels;
    db::Query q(framework::screenDatabase(),
                QStringLiteral("SELECT DETAIL, ITEM9 FROM ZX010MS WHERE HEAD = 'DA009' AND ITEM1 = 'Y'"));
    for (q.open(); !q.eof(); q.next())
        hotels.insert(q.asString(QStringLiteral("DETAIL")).trimmed(), q.asString(QStringLiteral("ITEM9")).trimmed());
    q.close();
    return hotels;
}

bool confirmAndQueue(QWidget *owner, const QString &text, const QString &facility, const QString &phone,
                     const QString &name, const QString &sender, const std::optional<QDate> &scheduledDay,
                     const QString &sendHour)
{
    shared::SmsMessageText = text;
    shared::SmsFacilityName = facility;
    notices::TSmsTranRow row;
    if (!notices::ConfirmSmsMessage(owner, row.callback, row.message)) return false;
    // The memo's lines, each ending with a line break.
    QString lines = row.message;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    row.message = lines.split(u'\n').join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    row.numbering = notices::Numbering::Sequence;
    if (scheduledDay) row.scheduledDay = scheduledDay->toString(QStringLiteral("yyyyMMdd"));
    row.sendHour = sendHour;
    row.phone = phone;
    row.senderTag = sender;
    row.receiverName = name;
    try {
        notices::InsertSmsTranRow(MessagingConnection(), row);
    } catch (const db::DbError &e) {
        ShowErrorBox(e.text());
        return false;
    }
    return true;
}

void MemberFilter::changed() const
{
    name->clear();
    mainMemberNo->clear();
}

void MemberFilter::left() const
{
    if (!edit->text().trimmed().isEmpty() && name->text().isEmpty()) lookup(false);
}

void MemberFilter::lookup(bool force) const
{
    edit->setText(ExpandMemberNo(edit->text().trimmed()));
    const MemberChoice found = LookupMember(edit->text(), force);
    if (found.MemberName.isEmpty()) return;
    edit->setText(found.MemberNo);
    name->setText(found.MemberName);
    *mainMemberNo = found.MainMemberNo;
}

void saveThenReload(const std::function<void()> &save, const std::function<void()> &reload)
{
    try {
        save();
    } catch (const framework::gridsave::SaveDeclined &) {
    }
    reload();
}

} // namespace waitlist
