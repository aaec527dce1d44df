#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

// The screen registry: the program ids of the menu, each with the factory of
// its screen. Ids are compared exactly (case-sensitive); an id whose screen is
// not built yet has no factory and opens nothing, like an unknown id.
using ScreenFactory = std::function<QWidget *()>;

// The fixed ids, in the system's order of comparison.
const QStringList &registeredProgramIds();
bool isRegisteredProgramId(const QString &programId);

// Sets (or, with an empty factory, removes) the factory of a registered id;
// throws std::invalid_argument for an id outside the fixed list.
void registerScreen(const QString &programId, ScreenFactory factory);
bool hasScreen(const QString &programId);

// A new screen without owner, or nullptr when the id has no factory. What the
// factory throws is passed on.
QWidget *createScreen(const QString &programId);

// Registers every screen the program has; the one place each screen library
// adds its line. Idempotent.
void registerAllScreens();
