#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

// The clerk types a word into the field as it stands, through the input
// method, as Hangul is typed (key clicks cannot carry it).
inline void typeWord(QLineEdit *field, const QString &word)
{
    QInputMethodEvent commit;
    commit.setCommitString(word);
    QCoreApplication::sendEvent(field, &commit);
}

// The same after a click into the field.
inline void clickAndType(QLineEdit *field, const QString &word)
{
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    QCoreApplication::processEvents();
    typeWord(field, word);
}
