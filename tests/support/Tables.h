/*
 * Runs a routine over a table of cases and checks each result. A failure names its input, and the
 * loop keeps going, so one run reports every failing case.
 */
#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Tables of cases for routines over texts; a failure names its input.
struct TextCase {
    const char *in;
    const char *out;
};

struct FlagCase {
    const char *in;
    bool out;
};

inline void expectTexts(QString (*routine)(const QString &), const std::vector<TextCase> &cases)
{
    // Inputs are read as UTF-8, so cases may hold non-ASCII text.
    for (const TextCase &c : cases)
        EXPECT_EQ(routine(QString::fromUtf8(c.in)).toStdString(), std::string(c.out)) << "input \"" << c.in << '"';
}

inline void expectFlags(bool (*routine)(const QString &), const std::vector<FlagCase> &cases)
{
    for (const FlagCase &c : cases)
        EXPECT_EQ(routine(QString::fromUtf8(c.in)), c.out) << "input \"" << c.in << '"';
}
