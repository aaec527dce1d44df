#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace inquiry
{

// Hands every list screen of this folder to the registry.
void registerScreens(const std::function<void(const QString &programId, std::function<QWidget *()> factory)> &add);

} // namespace inquiry
