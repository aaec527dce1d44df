// The standard dialogs speak Korean, and a question's Enter answers 예.
#include "common/Messages.h"
#include "platform/widgets/ShellStyle.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

// Removes every & so that a mnemonic marker in a translated caption does not affect the
// comparison.
QString withoutMnemonic(QString caption)
{
    caption.remove(u'&');
    return caption;
}

} // namespace

// Each source string is looked up in its Qt context and only has to come back changed. That shows
// a translation was loaded without tying the test to its wording.
TEST(StandardDialogs, QtsOwnTextsAreKorean)
{
    ASSERT_TRUE(widgets::installQtTranslations());
    struct Case {
        const char *context;
        const char *source;
    };
    // Message boxes, the print dialog and an edit's context menu.
    const std::vector<Case> cases{
        {"QPlatformTheme", "&Yes"}, {"QPlatformTheme", "Cancel"}, {"QPrintDialog", "Print"}, {"QLineEdit", "&Copy"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.context) + " " + c.source);
        const QString text = QCoreApplication::translate(c.context, c.source);
        EXPECT_NE(text, QString::fromLatin1(c.source));
    }

    // The non-native dialog is used so its labels are Qt widgets that findChildren can read.
    QFileDialog files(nullptr, QStringLiteral("열기"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    QStringList labels;
    for (const QLabel *label : files.findChildren<QLabel *>())
        labels << withoutMnemonic(label->text());
    EXPECT_TRUE(labels.join(u'|').contains(QStringLiteral("파일 이름"))) << labels.join(u'|').toStdString();
}

// The same question is asked three times, once per key: Return and Enter must answer Yes, and
// Escape must answer No.
TEST(StandardDialogs, AQuestionShowsYesAndNoInKoreanAndEnterAnswersYes)
{
    ASSERT_TRUE(widgets::installQtTranslations());
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Escape)}) {
        SCOPED_TRACE(key);
        const auto box = newQuestionBox(QStringLiteral("저장 하시겠습니까?\r확인"));
        // The \r in the text given to newQuestionBox comes back as \n.
        EXPECT_EQ(box->text(), QStringLiteral("저장 하시겠습니까?\n확인"));
        ASSERT_NE(box->button(QMessageBox::Yes), nullptr);
        ASSERT_NE(box->button(QMessageBox::No), nullptr);
        EXPECT_TRUE(withoutMnemonic(box->button(QMessageBox::Yes)->text()).startsWith(QStringLiteral("예")));
        EXPECT_TRUE(withoutMnemonic(box->button(QMessageBox::No)->text()).startsWith(QStringLiteral("아니요")));
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));

        int answer = -1;
        // The zero timer fires only once exec has started the box's event loop, so the key reaches
        // a running dialog. The key goes to the focused widget, or to the box when nothing has
        // focus.
        QTimer::singleShot(0, box.get(), [&box, key] {
            QWidget *focus = box->focusWidget() ? box->focusWidget() : box.get();
            QTest::keyClick(focus, Qt::Key(key));
        });
        answer = box->exec();
        EXPECT_EQ(answer, key == Qt::Key_Escape ? QMessageBox::No : QMessageBox::Yes);
    }
}
