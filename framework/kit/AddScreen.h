#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace framework
{
// How a folder hands a screen (by program id) or a hidden form (by class
// name) to the program's registry without the registry including its headers.
using AddScreen = std::function<void(const QString &programId, std::function<QWidget *()> factory)>;
} // namespace framework
