/*
 * Builds the fixed-layout credit-card request, sends it over one TCP connection to the terminal
 * program and turns the reply into approval fields or a failure code and message.
 * RequestCardApproval makes one TPOSCard per call; its constructor reads Main.ini and tries to
 * start the terminal program, keeping any start failure for the request to return. SendRequest
 * clears the public results, SendKSCat does the exchange and parsing, and only a success rewrites
 * the [Approval] section of CardDrv.ini. Card numbers pass through MaskCardNo before they reach a
 * log or the ini.
 */
#include "platform/card/VQCard.h"

#include "platform/card/KSCat.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QSettings>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTcpSocket>

namespace card
{
namespace
{

constexpr int ReceiveLimit = 1024; // the terminal library's buffer less its NUL

QString withSlash(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(u'/')) return folder;
    return folder + u'/';
}

// Card-network texts are CP949.
QByteArray toCp949(const QString &text)
{
    QStringEncoder encoder("windows-949");
    // Without a CP949 codec the local 8-bit encoding is used instead, so non-ASCII text may then
    // come out as different bytes.
    if (!encoder.isValid()) return text.toLocal8Bit();
    return encoder.encode(text);
}

QString fromCp949(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-949");
    if (!decoder.isValid()) return QString::fromLocal8Bit(bytes);
    return decoder.decode(bytes);
}

// Left-aligned, blank-padded, cut at width.
QByteArray leftField(const QByteArray &value, int width)
{
    // leftField("AB", 4) gives "AB  " and leftField("ABCDEF", 4) gives "ABCD", so a field always
    // takes exactly its width.
    return value.left(width).leftJustified(width, ' ');
}

QByteArray amount12(qint64 value)
{
    // amount12(1500) gives "000000001500".
    return QByteArray::number(value).rightJustified(12, '0');
}

// Positions count from 1, as in the card network's layout.
QString field(const QByteArray &reply, int from, int width)
{
    // Converts to a zero-based index: field(reply, 50, 6) reads indexes 49 to 54.
    return fromCp949(reply.mid(from - 1, width)).trimmed();
}

void replaceField(QByteArray &text, int from, int width, const QString &value)
{
    // A text shorter than the field start is left as it is; a text ending inside the field takes
    // only the part that fits, so the length of text never changes.
    if (text.size() < from - 1) return;
    const QByteArray masked = leftField(toCp949(value), width);
    const int take = int(qMin<qsizetype>(width, text.size() - (from - 1)));
    text.replace(from - 1, take, masked.left(take));
}

// "yyyy-mm-dd 오후 hh:nn": the locale's morning or afternoon word, 12-hour clock.
QString logTime(const QDateTime &now, bool seconds)
{
    const QLocale korean(QLocale::Korean);
    const QTime t = now.time();
    // 13:05 gives the pm word and 01:05, while 00:30 gives the am word and 12:30, since hour 0 and
    // hour 12 both show as 12.
    const QString ampm = t.hour() < 12 ? korean.amText() : korean.pmText();
    int hour = t.hour() % 12;
    if (hour == 0) hour = 12;
    QString text = now.toString(QStringLiteral("yyyy-MM-dd ")) + ampm + u' ' +
                   QStringLiteral("%1:%2").arg(hour, 2, 10, QChar(u'0')).arg(t.minute(), 2, 10, QChar(u'0'));
    if (seconds) text += QStringLiteral(":%1.%2").arg(t.second(), 2, 10, QChar(u'0')).arg(t.msec(), 3, 10, QChar(u'0'));
    return text;
}

void appendLines(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // An open failure is ignored: a log that cannot be written does not stop the caller.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    file.write(bytes);
}

bool debuggerAttached()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("TracerPid:")) return line.mid(10).trimmed() != "0";
    return false;
}

} // namespace

Settings readSettings(const QString &moduleFolder)
{
    Settings s;
    const QSettings ini(withSlash(moduleFolder) + QStringLiteral("Main.ini"), QSettings::IniFormat);
    bool ok = false;
    // A non-numeric or out-of-range PORT keeps the default 27016.
    const int port = ini.value(QStringLiteral("CARD/PORT")).toInt(&ok);
    if (ok && port > 0 && port < 65536) s.port = quint16(port);
    const int seconds = ini.value(QStringLiteral("CARD/TIMEOUT")).toInt(&ok);
    // TIMEOUT=30 gives 30000 ms; zero, negative or non-numeric keeps 90000.
    if (ok && seconds > 0) s.timeoutMs = seconds * 1000;
    s.trace = ini.value(QStringLiteral("CARD/TRACE")).toInt() == 1 || debuggerAttached();
    return s;
}

// The body runs from STX to CR and sums to 452 bytes in both branches below; the result prefixes
// its length as four digits, giving the 456-byte request.
QByteArray BuildKSCatRequest(const RequestFields &f, const QDateTime &now)
{
    QByteArray body;
    body += '\x02';
    body += "IC";
    body += "01";
    body += f.approve ? "0200" : "0420";
    body += 'N';
    body += leftField(toCp949(f.terminalId), 10);
    body += QByteArray(4, ' ');
    body +=
        now.toString(QStringLiteral("MMddhhmmss")).toLatin1() + now.toString(QStringLiteral("zzz")).left(2).toLatin1();
    body += f.keyed ? 'K' : ' ';
    body += QByteArray(40 + 1 + 72, ' ');
    // With the 4-byte length prefix this field lands at positions 155 to 191 of the full request,
    // the span MaskedRequest rewrites.
    body += leftField(toCp949(f.cardData), 37);
    body += '\x1c';
    // Below 2 is sent as "00"; otherwise the last two digits, so 3 gives "03" and 12 gives "12".
    body += QByteArray::number(f.installments < 2 ? 0 : f.installments).rightJustified(2, '0').right(2);
    body += amount12(f.total);
    body += amount12(f.amount2);
    body += amount12(f.vat);
    body += QByteArray(12, '0');
    body += QByteArray(12, '0');
    body += QByteArray(18, ' ');
    // Both branches add 18 bytes: blanks for an approval, the original approval number (12) and
    // date (6) for a cancellation.
    if (f.approve) {
        body += QByteArray(18, ' ');
    } else {
        body += leftField(f.orgApprovalNo.toLatin1(), 12);
        // A yyyymmdd date keeps its yymmdd part (characters 3 to 8), blank-padded when shorter.
        body += f.orgApprovalDate.mid(2, 6).toLatin1().leftJustified(6, ' ');
    }
    body += QByteArray(163, ' ');
    // Amounts above 50000 carry 'F', others 'X'; SendKSCat uses the same threshold when it looks
    // for a signature file.
    body += f.total > 50000 ? 'F' : 'X';
    body += '\x03';
    body += '\r';
    return QByteArray::number(body.size()).rightJustified(4, '0') + body;
}

Reply ParseKSCatReply(const QByteArray &raw)
{
    // Everything from the first NUL on is ignored.
    const QByteArray reply = raw.left(raw.indexOf('\0') < 0 ? raw.size() : raw.indexOf('\0'));
    Reply r;
    // Approval needs 'O' at position 41 (index 40) and a reply long enough to hold the card number
    // field at positions 337 to 366.
    if (reply.size() > 367 && reply.at(40) == 'O') {
        r.approved = true;
        // The reply gives yymmdd; the "20" prefix makes it yyyymmdd.
        r.approvalDate = QStringLiteral("20") + field(reply, 50, 6);
        r.approvalTime = field(reply, 56, 6);
        r.message = field(reply, 63, 16);
        r.approvalNo = field(reply, 95, 12);
        r.joinNo = field(reply, 127, 15);
        r.issueCode = field(reply, 142, 2);
        r.issueName = field(reply, 144, 16);
        r.companyCode = field(reply, 160, 2);
        r.companyName = field(reply, 162, 16);
        r.cardNo = MaskCardNo(field(reply, 337, 30));
        // An "O" naming no approval approves nothing that could be stored or cancelled.
        if (r.approvalNo.isEmpty()) {
            // Every parsed field is reset so no partial approval data reaches the caller, and
            // approved goes back to false.
            r = {};
            r.responseCode = NoApprovalNoCode;
            r.message = NoApprovalNoMessage;
        }
    } else if (reply.size() <= 95) {
        r.responseCode = QStringLiteral("eCAN");
        r.message = CancelledMessage;
    } else {
        // Otherwise a refusal: the code at positions 42 to 45 and the two 16-byte message lines
        // joined by CR.
        r.responseCode = field(reply, 42, 4);
        r.message = field(reply, 63, 16) + u'\r' + field(reply, 79, 16);
    }
    return r;
}

QString MaskCardNo(const QString &cardNo)
{
    // Only the part before the first "=" is kept; a value without "=" is taken whole.
    const QString number = cardNo.section(u'=', 0, 0);
    int digits = 0;
    for (const QChar c : number)
        if (c.isDigit() || c == u'*') ++digits;
    QString out;
    int seen = 0;
    for (const QChar c : number) {
        if (c.isDigit() || c == u'*') {
            ++seen;
            // For 16 digits the first six and last four stay: 1234567890123456 gives
            // 123456******3456; separators such as "-" are copied and not counted.
            out += (seen <= 6 || seen > digits - 4) ? c : QChar(u'*');
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray MaskedRequest(const QByteArray &request)
{
    QByteArray out = request;
    // Reads the 37 card bytes at positions 155 to 191 and writes the masked text back into the
    // same span, keeping the request length.
    replaceField(out, 155, 37, MaskCardNo(fromCp949(request.mid(154, 37)).trimmed()));
    return out;
}

QByteArray MaskedReply(const QByteArray &reply)
{
    QByteArray out = reply;
    // A reply too short to reach position 337 is logged as it came.
    if (out.size() > 336) replaceField(out, 337, 30, MaskCardNo(fromCp949(reply.mid(336, 30)).trimmed()));
    return out;
}

void WriteCardDayLog(const QString &folder, const QString &title, const QString &text)
{
    // An empty text writes nothing, not even the heading.
    if (text.isEmpty()) return;
    const QDateTime now = QDateTime::currentDateTime();
    const QString dir = withSlash(folder) + QStringLiteral("Log");
    QDir().mkpath(dir); // a missing folder must not stop a payment
    appendLines(dir + u'/' + now.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log"),
                QStringLiteral("[%1 %2]\n%3\n\n").arg(logTime(now, false), title, text).toUtf8());
}

} // namespace card

TPOSCard::TPOSCard(const QString &moduleFolder, const QString &terminalId, const QString &businessDate,
                   const QString &businessPlace, const QString &posNo)
    : m_folder(card::withSlash(moduleFolder)), m_terminalId(terminalId), m_businessDate(businessDate),
      m_businessPlace(businessPlace), m_posNo(posNo), m_settings(card::readSettings(moduleFolder))
{
    // An empty business date becomes today as yyyyMMdd; it names the card log file and is the
    // default original date of a cancellation.
    if (m_businessDate.isEmpty()) m_businessDate = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // A start failure is only stored here; SendRequest returns it as the request's failure without
    // contacting the terminal.
    card::EnsureKSCatRunning(m_folder, m_startCode, m_startMessage);
}

bool TPOSCard::RequestCreditCard(bool approve, const QString &cardData, bool keyed, qint64 total, qint64 amount2,
                                 qint64 vat, int installments, const QString &orgApprovalDate,
                                 const QString &orgApprovalNo)
{
    m_fields = {};
    m_fields.approve = approve;
    m_fields.terminalId = m_terminalId;
    m_fields.cardData = cardData;
    m_fields.keyed = keyed;
    m_fields.total = total;
    m_fields.amount2 = amount2;
    m_fields.vat = vat;
    m_fields.installments = installments < 2 ? 0 : installments;
    if (!approve) {
        // A cancellation without its original date uses the business date.
        m_fields.orgApprovalDate = orgApprovalDate.isEmpty() ? m_businessDate : orgApprovalDate;
        m_fields.orgApprovalNo = orgApprovalNo;
    }
    return SendRequest();
}

void TPOSCard::fail(const QString &code, const QString &message)
{
    ResponseCode = code;
    Message = message;
}

bool TPOSCard::SendRequest()
{
    // The request fails with the stored start code and message before any exchange or result
    // clearing.
    if (!m_startCode.isEmpty()) {
        fail(m_startCode, m_startMessage);
        return false;
    }
    // Results from an earlier request on this object are cleared, so after a failure only
    // ResponseCode and Message, set by fail, hold anything.
    ResponseCode.clear();
    Message.clear();
    ApprovalNo.clear();
    ApprovalDate.clear();
    ApprovalTime.clear();
    CompanyCode.clear();
    CompanyName.clear();
    IssueCode.clear();
    IssueName.clear();
    JoinNo.clear();
    CardNo.clear();
    SignFileName.clear();
    Amount = 0;
    if (!SendKSCat()) return false;
    // CardDrv.ini is rewritten only after an approved exchange.
    WriteCardDrvIni();
    return true;
}

bool TPOSCard::SendKSCat()
{
    const QString signFile = m_folder + QStringLiteral("sign.bmp");
    // The old signature image is removed first, so a file found after the exchange belongs to this
    // request.
    QFile::remove(signFile);
    const QByteArray request = card::BuildKSCatRequest(m_fields, QDateTime::currentDateTime());
    if (m_settings.trace) WriteCardLog(true, request);

    // One connection per request; the whole exchange shares one deadline so a
    // silent terminal program cannot hold the screen for ever.
    QDeadlineTimer deadline(m_settings.timeoutMs);
    QTcpSocket socket;
    socket.connectToHost(m_settings.host, m_settings.port);
    // The wait is kept at least 1 ms. A connect that fails after the deadline passed is a timeout;
    // an earlier failure means nothing accepted the connection on the port.
    if (!socket.waitForConnected(int(qMax<qint64>(1, deadline.remainingTime())))) {
        if (deadline.hasExpired()) {
            fail(card::TimeoutCode, card::TimeoutMessage.arg(m_settings.timeoutMs / 1000));
        } else {
            fail(QStringLiteral("-1"), card::NotRunningMessage);
        }
        return false;
    }
    socket.write(request);
    QByteArray reply;
    bool timedOut = false;
    // Reads until a NUL arrives, ReceiveLimit bytes are held or a wait fails; each read asks for
    // no more than the room left.
    while (reply.size() < card::ReceiveLimit && !reply.contains('\0')) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
            // A failed wait while still connected is the deadline passing; a peer that closed ends
            // the loop with what arrived, which the parser then judges.
            if (socket.state() == QAbstractSocket::ConnectedState) timedOut = true;
            break;
        }
        reply += socket.read(card::ReceiveLimit - reply.size());
    }
    // Closes at once, dropping anything unread.
    socket.abort();
    // An empty reply is logged as a fixed error line so the card log still shows how the exchange
    // ended.
    if (m_settings.trace) WriteCardLog(false, reply.trimmed().isEmpty() ? QByteArray("응답 에러 : 0") : reply);
    if (timedOut) {
        fail(card::TimeoutCode, card::TimeoutMessage.arg(m_settings.timeoutMs / 1000));
        return false;
    }
    const card::Reply parsed = card::ParseKSCatReply(reply);
    if (!parsed.approved) {
        fail(parsed.responseCode, parsed.message);
        return false;
    }
    ApprovalNo = parsed.approvalNo;
    ApprovalDate = parsed.approvalDate;
    ApprovalTime = parsed.approvalTime;
    CompanyCode = parsed.companyCode;
    CompanyName = parsed.companyName;
    IssueCode = parsed.issueCode;
    IssueName = parsed.issueName;
    JoinNo = parsed.joinNo;
    CardNo = parsed.cardNo;
    Message = parsed.message;
    Amount = m_fields.total;
    // The signature file is named only for amounts above 50000, matching the 'F' flag in the
    // request.
    if (m_fields.total > 50000 && QFile::exists(signFile)) SignFileName = QStringLiteral("sign.bmp");
    return true;
}

void TPOSCard::WriteCardLog(bool request, const QByteArray &text)
{
    const QString dir = m_folder + QStringLiteral("CardLog");
    QDir().mkpath(dir);
    const QString head = QStringLiteral("\n[%1 - %2 %3 %4 : %5]\n")
                             .arg(QStringLiteral("KSNET"), QStringLiteral("신용카드"),
                                  m_fields.approve ? QStringLiteral("승인") : QStringLiteral("취소"),
                                  request ? QStringLiteral("요청") : QStringLiteral("응답"),
                                  card::logTime(QDateTime::currentDateTime(), true));
    // Never the card data itself: the numbers are masked as the reply gives them.
    const QByteArray body = request ? card::MaskedRequest(text) : card::MaskedReply(text);
    // One card log file per business date under CardLog, appended to.
    card::appendLines(dir + u'/' + m_businessDate + QStringLiteral(".log"), head.toUtf8() + body + '\n');
}

void TPOSCard::WriteCardDrvIni()
{
    // Written by hand to keep the keys in their order; other sections stay.
    const QString path = m_folder + QStringLiteral("CardDrv.ini");
    // Keeps every non-blank line outside any [Approval] section, in order; all [Approval] sections
    // are dropped and one new section is appended at the end.
    QStringList kept;
    {
        QFile old(path);
        if (old.open(QIODevice::ReadOnly | QIODevice::Text)) {
            bool inApproval = false;
            for (const QString &line : QString::fromUtf8(old.readAll()).split(u'\n')) {
                const QString t = line.trimmed();
                if (t.startsWith(u'[')) inApproval = t.compare(QStringLiteral("[Approval]"), Qt::CaseInsensitive) == 0;
                // The section header itself matches inApproval, so it is dropped with its keys;
                // blank lines go everywhere.
                if (!inApproval && !t.isEmpty()) kept << line;
            }
        }
    }
    const QList<std::pair<QString, QString>> keys = {
        {QStringLiteral("LastTime"), QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"))},
        {QStringLiteral("Approval"), m_fields.approve ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("Type"), QStringLiteral("1")},
        {QStringLiteral("CardNo"), card::MaskCardNo(m_fields.cardData)},
        {QStringLiteral("Upjang"), m_businessPlace},
        {QStringLiteral("PosNo"), m_posNo},
        {QStringLiteral("Amt"), QString::number(m_fields.total)},
        {QStringLiteral("CompanyCode"), CompanyCode},
        {QStringLiteral("CompanyName"), CompanyName},
        {QStringLiteral("IssueCode"), IssueCode},
        {QStringLiteral("IssueName"), IssueName},
        {QStringLiteral("ApprovalNo"), ApprovalNo},
        {QStringLiteral("JoinNo"), JoinNo},
        {QStringLiteral("ApprovalDate"), ApprovalDate},
        {QStringLiteral("ApprovalTime"), ApprovalTime},
        {QStringLiteral("SignFileName"), SignFileName}};
    QString text = kept.join(u'\n');
    if (!text.isEmpty()) text += u'\n';
    text += QStringLiteral("[Approval]\n");
    for (const auto &[key, value] : keys)
        text += key + u'=' + value + u'\n';
    // QSaveFile writes a temporary file and replaces CardDrv.ini only on commit, so a failed write
    // leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return; // the request still counts
    file.write(text.toUtf8());
    file.commit();
}

bool RequestCardApproval(bool approve, const QString &businessDate, const QString &businessPlace, const QString &posNo,
                         const QString &cardData, bool keyed, qint64 total, qint64 amount2, qint64 vat,
                         int installments, const QString &orgApprovalDate, const QString &orgApprovalNo,
                         const QString &terminalId, const QString &moduleFolder, CardApprovalResult &result)
{
    // The constructor already tries to start the terminal program; a failure there comes back from
    // the request below.
    TPOSCard pos(moduleFolder, terminalId, businessDate, businessPlace, posNo);
    card::WriteCardDayLog(moduleFolder, QStringLiteral("카드 1"), QStringLiteral("승인 요청 전"));
    const bool ok = pos.RequestCreditCard(approve, cardData, keyed, total, amount2, vat, installments, orgApprovalDate,
                                          orgApprovalNo);
    if (!ok) {
        card::WriteCardDayLog(moduleFolder, QStringLiteral("카드 2"), QStringLiteral("승인 거절"));
        // On failure only the code and message are copied; the other outputs keep whatever the
        // caller had in them.
        result.ResponseCode = pos.ResponseCode;
        result.Message = pos.Message;
        return false;
    }
    card::WriteCardDayLog(moduleFolder, QStringLiteral("카드 2"), QStringLiteral("승인 성공"));
    result.ApprovalDate = pos.ApprovalDate;
    result.ApprovalNo = pos.ApprovalNo;
    result.CompanyCode = pos.CompanyCode;
    result.CompanyName = pos.CompanyName;
    result.IssueCode = pos.IssueCode;
    result.IssueName = pos.IssueName;
    result.Amount = pos.Amount;
    result.JoinNo = pos.JoinNo;
    result.ResponseCode = pos.ResponseCode;
    result.Message = pos.Message;
    result.SignFileName = pos.SignFileName;
    result.CardNo = pos.CardNo;
    return true;
}
