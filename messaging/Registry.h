#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace messaging
{
// Hands each messaging screen's factory to the program's registry.
using AddScreen = std::function<void(const QString &programId, std::function<QWidget *()> factory)>;
void registerScreens(const AddScreen &add);
} // namespace messaging
