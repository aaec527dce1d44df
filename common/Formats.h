#pragma once

#include "platform/widgets/EditColours.h"

#include "common/Utils.h"

#include <QColor>
#include <QString>

class QWidget;

// How numbers, codes, times and periods are written and normalised. Pure
// routines: none touches the database, keeps state or raises.

// Reservation numbers are stored as "99" + eight digits and typed as the eight.
QString ExpandRsvNo(const QString &s);
QString ShortRsvNo(const QString &s);
// Six or eight typed digits to the ten-digit member number.
QString ExpandMemberNo(const QString &s);
QString FormatMemberNo(const QString &s);
QString FormatZipCode(const QString &s);
QString PadDigits5(const QString &s);
QString PadCode5OrEmpty(const QString &s);
QString PadLeft(const QString &s, int length, QChar fill);
QString FormatMobileNo(const QString &s);
QString FormatTelNo(const QString &s);
// The whole number of s with the locale's group separator; "0" when it does not read.
QString FormatThousands(const QString &s);
QString FormatHHMM(const QString &s);
QString FormatDatePeriod(const QString &dateFrom, const QString &dateTo);
QString FormatPeriod(const QString &from, const QString &to);

// Exactly four digits, hours 00-23 and minutes 00-59.
bool IsValidHHMM(const QString &s);
bool IsEmailAddress(const QString &s);

// Search patterns of the lookups.
QString LikePattern(const QString &s);
QString DigitsLikePattern(const QString &s);
QString ReplaceAll(const QString &s, const QString &oldText, const QString &newText);
QString FirstNonEmpty(const QString &a, const QString &b);
QString BoolToYN(bool flag);

// date8 shifted by days, as "yyyymmdd"; empty when date8 is no date.
QString AddDaysToDate(const QString &date8, int days);

// Focus colour of edit-like controls (line, combo, text and spin edits and
// their subclasses); other widgets are left alone.
inline const QColor &FocusColour = widgets::FocusedEditColour;
void HighlightEdit(QWidget *control);
void UnhighlightEdit(QWidget *control);

// Kind 1: the amount after Rate percent off; Kind 2: the discount percent that
// Part of Amount gives. Both rounded to one decimal, halves to even; 0 for
// any other kind or when the arithmetic fails.
double CalcDiscount(double amount, double part, double rate, double kind);

// The AEDITSTATUS text of a grid row's edit state 0-3; empty for any other.
QString EditStatusText(int state);
