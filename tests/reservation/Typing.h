#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

// The clerk clicks into a field and types a word through the input method,
// as Hangul is typed (key clicks cannot carry it).
inline void clickAndType(QLineEdit *field, const QString &word)
{
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    QCoreApplication::processEvents();
    QInputMethodEvent commit;
    commit.setCommitString(word);
    QCoreApplication::sendEvent(field, &commit);
}
