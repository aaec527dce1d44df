#pragma once

#include <QString>

#include <array>

namespace data
{
class ClientDataSet;
}
namespace widgets
{
class Grid;
}

// Small conversions and checks every screen calls. None of them raises:
// conversions fall back to 0 or "0", date routines hand their input back.

// Sunday first, as QDate::dayOfWeek() % 7 indexes them.
extern const std::array<QString, 7> WeekdayNames;

qint64 ZeroIfNegative(qint64 value);
bool IsYes(const QString &s);
// Not blank, and every character of s itself a digit: " 12" is false.
bool IsAllDigits(const QString &s);

QString SafeInt64ToStr(qint64 value);
// Leading blanks are accepted, trailing ones make the text invalid (0).
qint64 SafeStrToInt64(const QString &s);
double SafeStrToFloat(const QString &s);

// The digits of s in order; a "-" survives only as the first character.
QString KeepDigits(const QString &s);

// "yyyymmdd" (separators allowed) to "yyyy-mm-dd"; anything else unchanged.
QString FormatDate8(const QString &s);
// "yyyy-mm-dd" to "yyyymmdd"; anything else unchanged.
QString UnformatDate10(const QString &s);
bool IsValidDate8(const QString &s);
bool IsValidDate(const QString &s);
// Empty unless date8 is exactly eight characters naming a real day.
QString GetWeekdayName(const QString &date8);

// Resident (13 digits) or business (10 digits) registration number.
// An empty number passes only when it is optional.
bool CheckRegistrationNo(const QString &s, bool required);
// A registration number as the system keeps and checks it: digits only, the
// dashes and blanks it is written with dropped. Text with anything else is
// returned trimmed, for the check to refuse. Every place that fills or takes
// such a number goes through it, so what the system fills in passes its check.
QString idNoDigits(const QString &s);

// Today of the workstation clock as "yyyymmdd".
QString GetToday();

// The ticked rows of a list before a batch. CountCheckedRows reads the
// check cells of column 0 of an in-memory grid. The other two walk the
// dataset behind a data-bound grid from its first record, reading the field
// shown in the grid's column 0, and leave it at its end; the dataset is
// opened first when closed.
int CountCheckedRows(const widgets::Grid &grid);
int CountYesRecords(data::ClientDataSet &dataSet, const widgets::Grid &grid);
// Sets that field to "N" wherever it reads "Y".
void ClearYesRecords(data::ClientDataSet &dataSet, const widgets::Grid &grid);
