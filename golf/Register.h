#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// The screens of this area, handed to the screen registry by app/Registry.cpp.
namespace golf
{
using AddScreen = std::function<void(const QString &programId, std::function<QWidget *()> factory)>;
void registerScreens(const AddScreen &add);
// The forms the program creates hidden at start-up, by class name.
void registerHiddenForms(const AddScreen &add);

void registerWaitListScreens(const AddScreen &add);
void registerWaitListHiddenForms(const AddScreen &add);
void registerWeekendScreens(const AddScreen &add);
void registerWeekendHiddenForms(const AddScreen &add);
} // namespace golf
