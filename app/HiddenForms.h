#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// The forms the start-up creates once, hidden, after the main window: only
// their creation handlers run; they are never shown and nothing refers to
// them afterwards. A form is created when its class is registered here, or
// when its program id ("Tfrm" + id) has a screen in the registry.

const QStringList &hiddenFormClasses(); // in the order of creation

void registerHiddenForm(const QString &className, std::function<QWidget *()> factory);

// Runs `work` once `window` has painted for the first time (never, if the
// window goes first): start-up work the window need not wait for.
void runOncePainted(QWidget &window, std::function<void()> work);

using HiddenForms = std::vector<std::unique_ptr<QWidget>>;
HiddenForms createHiddenForms();
// The same into `forms` once `window` has painted for the first time, so the
// window shows without waiting for them.
void createHiddenFormsOnceShown(QWidget &window, HiddenForms &forms);
