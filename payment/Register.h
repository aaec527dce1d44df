#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// The screens of the deposit area, handed to the screen registry by
// app/Registry.cpp (which includes no screen header).
namespace payment
{
using AddScreen = std::function<void(const QString &programId, std::function<QWidget *()> factory)>;
void registerScreens(const AddScreen &add);
// The popups the program creates hidden at start-up, by class name.
void registerHiddenForms(const AddScreen &add);
} // namespace payment
