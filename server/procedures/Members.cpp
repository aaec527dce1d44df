#include "server/procedures/Members.h"

#include "platform/db/StoredProc.h"
#include "server/procedures/Procedures.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace server
{

namespace
{
const QString Prefix = QStringLiteral("ENC:");
} // namespace

QString encipherPersonal(const QString &plain)
{
    if (plain.isEmpty()) return QString(); // stored as NULL, as the shared server stores an empty text
    return Prefix + QString::fromLatin1(plain.toUtf8().toHex());
}

QVariant decipherPersonal(const QVariant &stored)
{
    if (stored.isNull() || stored.typeId() != QMetaType::QString) return stored;
    static const QRegularExpression shape(QStringLiteral("^ENC:([0-9A-Fa-f]{2})*$"));
    const QString text = stored.toString();
    if (!shape.match(text).hasMatch()) return stored;
    const QByteArray bytes = QByteArray::fromHex(text.mid(Prefix.size()).toLatin1());
    // PostgreSQL refuses NUL and invalid UTF-8; give back the stored text as it does.
    if (bytes.contains('\0')) return stored;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString plain = decoder.decode(bytes);
    if (decoder.hasError()) return stored;
    return plain;
}

namespace procedures
{
namespace
{

using db::ParamDir;

// Card company and issuer of a card number: the longest registered prefix wins.
void cardCompany(db::ProcCall &call)
{
    QString digits;
    for (const QChar c : call.in(QStringLiteral("ACard_No")))
        if (c.isDigit()) digits += c;
    if (digits.size() < 6) {
        call.out(QStringLiteral("AError_Msg"), QStringLiteral("카드번호를 정확히 입력하십시오."));
        return;
    }
    db::Query q = call.query(QStringLiteral(
        "SELECT CARD_COMPANY_CODE, CARD_COMPANY_NAME, ISSUE_COMPANY_CODE, ISSUE_COMPANY_NAME, CARD_JOIN_NO "
        "FROM DZ092MS WHERE USE_YN = 'Y' AND :CARD_NO LIKE BIN_PREFIX || '%' "
        "ORDER BY LENGTH(BIN_PREFIX) DESC, BIN_PREFIX"));
    q.setParam(QStringLiteral("CARD_NO"), digits);
    q.open();
    if (q.eof()) {
        call.out(QStringLiteral("AError_Msg"), QStringLiteral("등록되지 않은 카드번호입니다."));
        return;
    }
    call.out(QStringLiteral("ACard_Company_Code"), q.asString(QStringLiteral("CARD_COMPANY_CODE")));
    call.out(QStringLiteral("ACard_Company_Name"), q.asString(QStringLiteral("CARD_COMPANY_NAME")));
    call.out(QStringLiteral("AIssue_Company_Code"), q.asString(QStringLiteral("ISSUE_COMPANY_CODE")));
    call.out(QStringLiteral("AIssue_Company_Name"), q.asString(QStringLiteral("ISSUE_COMPANY_NAME")));
    call.out(QStringLiteral("ACard_Join_No"), q.asString(QStringLiteral("CARD_JOIN_NO")));
    call.out(QStringLiteral("AError_Msg"), QString());
}

// The member's password is compared here so that it never reaches a workstation.
// No password on record (or no such member) matches only an empty entry.
void passwordCheck(db::ProcCall &call)
{
    db::Query q = call.query(QStringLiteral("SELECT PASSWORD_NO FROM BB010MS WHERE MEMBER_NO = :MEMBER_NO"));
    q.setParam(QStringLiteral("MEMBER_NO"), call.in(QStringLiteral("AMEMBER_NO")).trimmed());
    q.open();
    const QString stored = q.eof() ? QString() : q.asString(QStringLiteral("PASSWORD_NO"));
    const QString typed = call.in(QStringLiteral("APASSWORD"));
    call.out(QStringLiteral("AMATCH_YN"), stored == typed ? QStringLiteral("Y") : QStringLiteral("N"));
}

} // namespace

void registerMembers()
{
    db::registerSqlFunction(
        {QStringLiteral("FN_ZA010MS_04"), 1, [](const QVariantList &args) { return decipherPersonal(args.value(0)); }});

    db::procedures::add({QStringLiteral("PR_DZM000_92"),
                         {{QStringLiteral("ACard_No"), ParamDir::In},
                          {QStringLiteral("ACard_Company_Code"), ParamDir::Out},
                          {QStringLiteral("ACard_Company_Name"), ParamDir::Out},
                          {QStringLiteral("AIssue_Company_Code"), ParamDir::Out},
                          {QStringLiteral("AIssue_Company_Name"), ParamDir::Out},
                          {QStringLiteral("ACard_Join_No"), ParamDir::Out},
                          {QStringLiteral("AError_Msg"), ParamDir::Out}},
                         &cardCompany});

    db::procedures::add({QStringLiteral("PR_MEMBER_PWD_CHECK"),
                         {{QStringLiteral("AMEMBER_NO"), ParamDir::In},
                          {QStringLiteral("APASSWORD"), ParamDir::In},
                          {QStringLiteral("AMATCH_YN"), ParamDir::Out}},
                         &passwordCheck});
}

} // namespace procedures
} // namespace server
