#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace inquiry
{
// Registers the golf lists, penalty, consultation and room-block screens
// through `add` (the registry's registerScreen), so this library needs no app.
void registerGolfScreens(const std::function<void(const QString &programId, std::function<QWidget *()> factory)> &add);
} // namespace inquiry
