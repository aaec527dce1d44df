#pragma once

#include <QString>

#include <functional>

namespace db
{
class Database;
}

namespace notices
{

// One LMS text for one receiver.
struct LmsNotice {
    QString phone; // digits only
    QString text;
    QString rsvNo;    // 10 characters
    QString empNo;    // the sender
    QString receiver; // the guest's name
};

// Where the golf arrival notices go: by default a row of the LMS agent's log.
using LmsSender = std::function<void(db::Database &, const LmsNotice &)>;
void setGolfLmsSender(LmsSender sender); // an empty sender restores the default
void sendGolfLms(db::Database &db, const LmsNotice &notice);

// "<name>님 MM월DD일 hh시mi분 골프예약 확정[NuveKorvelCC]": a name over ten
// CP949 bytes loses its blanks and is cut to ten bytes.
QString golfArrivalText(const QString &name, const QString &date8, const QString &hhmm);

} // namespace notices
