#pragma once

#include <QString>

#include <ostream>

// A failed expectation shows a QString as its text in quotes.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
