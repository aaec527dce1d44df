#pragma once

#include <QLabel>
#include <QObject>
#include <QString>
#include <QWidget>

#include <stdexcept>

// A control of a screen found by the name it carries, as the screen review
// finds it: a name that no control, or more than one, carries fails the test.
template <class T = QWidget> T *named(const QObject &screen, const char *name)
{
    const QList<T *> found = screen.findChildren<T *>(QString::fromLatin1(name));
    if (found.size() != 1)
        throw std::runtime_error(std::string(name) + " names " + std::to_string(found.size()) + " controls");
    return found.first();
}

// The caption a named control carries (the label whose buddy it is).
inline QLabel *captionOf(const QObject &screen, const char *name)
{
    QWidget *control = named(screen, name);
    for (QLabel *label : screen.findChildren<QLabel *>())
        if (label->buddy() == control) return label;
    throw std::runtime_error(std::string(name) + " has no caption");
}
