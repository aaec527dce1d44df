#pragma once

#include <QStringList>

#include <gtest/gtest.h>

// No box may show what the driver said: the clerk gets the system's words.
inline void expectNoDriverText(const QStringList &texts)
{
    for (const QString &text : texts)
        for (const char *driver : {"terminating connection", "server closed", "no connection", "SSL", "FATAL"})
            EXPECT_FALSE(text.contains(QLatin1String(driver))) << text.toStdString();
}
