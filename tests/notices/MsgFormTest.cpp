/*
 * Tests the message dialog Tfm_MsgForm on the messaging connection: the callback number preset for
 * each facility, the caller's text and its byte counter, confirming through
 * notices::ConfirmSmsMessage, and the template box read from MSG_BOX by type. SetUp gives each
 * test the same caller text and facility through globals the form reads when it is built, so tests
 * that change them do so before constructing a form. addTemplates inserts bodies of one type with
 * ids counting up from 101. The template tests depend on the order of clicks: a type radio button,
 * then CheckBox1 to list that type, then Button4 to step, Button1 to use, SpeedButton1 to keep and
 * Button5 to delete.
 */
#include "notices/MsgForm.h"
#include "common/Globals.h"
#include "notices/SmsTran.h"
#include "platform/widgets/Edits.h"
#include "tests/support/MessagingFixture.h"

#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

class MsgFormTest : public MessagingTest
{
protected:
    void SetUp() override
    {
        MessagingTest::SetUp();
        shared::SmsMessageText = QStringLiteral("김하늘님 3월 5일 골드 객실 예약되었습니다.");
        shared::SmsFacilityName = notices::FacilityFamilyHotel;
    }
    void addTemplates(const QString &type, const QStringList &bodies)
    {
        for (const QString &body : bodies) {
            db::Query q(sms(), QStringLiteral("INSERT INTO MSG_BOX (MSG_ID, MSG_TYPE, MSG_BODY) VALUES (:ID, :T, :B)"));
            // The pre-increment makes the first id 101; lastId belongs to the fixture instance, so
            // each test starts again from 100.
            q.setParam(QStringLiteral("ID"), ++lastId);
            q.setParam(QStringLiteral("T"), type);
            q.setParam(QStringLiteral("B"), body);
            q.execSql();
        }
    }
    int lastId = 100;
};
NUVE_DB_TEST(MsgFormTest);

TEST_P(MsgFormTest, PresetsTheFacilitysCallbackAndTheCallersText)
{
    struct Case {
        QString facility;
        QString setting;
    };
    // The three facilities map to their own settings, and an empty facility name falls back to
    // CallbackMain, the same as the national hotel.
    for (const Case &c : std::vector<Case>{{notices::FacilityNamedHotel, QStringLiteral("CallbackNamedHotel")},
                                           {notices::FacilityGolf, QStringLiteral("CallbackGolf")},
                                           {notices::FacilityNationalHotel, QStringLiteral("CallbackMain")},
                                           {QString(), QStringLiteral("CallbackMain")}}) {
        shared::SmsFacilityName = c.facility;
        Tfm_MsgForm form(sms());
        form.show();
        EXPECT_EQ(form.windowTitle(), QStringLiteral("메시지창"));
        EXPECT_EQ(form.ed_cbNo->text(), notices::CallbackSetting(c.setting)) << c.facility.toStdString();
        EXPECT_EQ(form.mm_msg->toPlainText(), shared::SmsMessageText);
        // 41 characters, 30 of them Hangul: the counter shows CP949 bytes.
        EXPECT_EQ(form.Label2->text(), QString::number(notices::SmsByteLength(shared::SmsMessageText)));
    }
}

TEST_P(MsgFormTest, ConfirmReturnsTheEditedValuesOnlyOnOk)
{
    // onModal stands in for the user: it edits and clicks inside the modal run, and the dialog
    // result it returns is what ConfirmSmsMessage sees.
    prompter->onModal = [](QDialog &dialog) {
        auto &form = static_cast<Tfm_MsgForm &>(dialog);
        form.show();
        form.ed_cbNo->setText(QStringLiteral("0331234567"));
        form.mm_msg->setPlainText(QStringLiteral("바뀐 문구"));
        form.bbt1->click();
        return form.result();
    };
    QString callback, text;
    // On OK both out parameters receive the edited values.
    EXPECT_TRUE(notices::ConfirmSmsMessage(nullptr, callback, text));
    EXPECT_EQ(callback, QStringLiteral("0331234567"));
    EXPECT_EQ(text, QStringLiteral("바뀐 문구"));

    prompter->onModal = [](QDialog &dialog) {
        auto &form = static_cast<Tfm_MsgForm &>(dialog);
        form.show();
        EXPECT_FALSE(form.bbtOK->isVisible()); // 확인 of the base is not used
        EXPECT_EQ(form.bbtClose->text(), QStringLiteral("취소"));
        form.bbtClose->click();
        return form.result();
    };
    // Cleared so the check below shows that cancelling writes nothing into the out parameter.
    callback.clear();
    EXPECT_FALSE(notices::ConfirmSmsMessage(nullptr, callback, text));
    EXPECT_TRUE(callback.isEmpty());
}

TEST_P(MsgFormTest, NextTemplateCyclesThroughTheTypesListAndRereadsIt)
{
    addTemplates(QStringLiteral("C05"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    Tfm_MsgForm form(sms());
    form.show();
    form.rbtn_05->click();
    form.CheckBox1->click();
    EXPECT_EQ(form.mm_msgbox->toPlainText(), QStringLiteral("A"));
    QStringList shown;
    for (int i = 0; i < 5; ++i) {
        form.Button4->click();
        shown << form.mm_msgbox->toPlainText();
    }
    // Starting from A, five clicks give B, C, C, A, B: the last template is shown a second time
    // before the box wraps round to the first.
    EXPECT_EQ(shown, (QStringList{"B", "C", "C", "A", "B"}));

    // A template added meanwhile shows up once the list is read again.
    addTemplates(QStringLiteral("C05"), {QStringLiteral("D")});
    shown.clear();
    for (int i = 0; i < 4; ++i) {
        form.Button4->click();
        shown << form.mm_msgbox->toPlainText();
    }
    EXPECT_EQ(shown, (QStringList{"C", "C", "A", "B"}));

    // Another type while the box is ticked lists that type's templates.
    form.rbtn_04->click();
    // Changing the type while the box is ticked lists the new type at once, showing its first
    // template.
    EXPECT_EQ(form.mm_msgbox->toPlainText(), QStringLiteral("내일 호텔 투숙을 안내드립니다.")); // the seeded C04
    form.CheckBox1->click();
    // Unticking empties the box.
    EXPECT_TRUE(form.mm_msgbox->toPlainText().isEmpty());
}

TEST_P(MsgFormTest, UseKeepAndDeleteTemplates)
{
    Tfm_MsgForm form(sms());
    form.show();
    // A type without templates shows an empty box; using it empties the message.
    form.rbtn_05->click();
    form.CheckBox1->click();
    EXPECT_TRUE(form.mm_msgbox->toPlainText().isEmpty());
    // Using an empty box copies nothing, so the message and its byte counter both go to empty and
    // 0.
    form.Button1->click();
    EXPECT_TRUE(form.mm_msg->toPlainText().isEmpty());
    EXPECT_EQ(form.Label2->text(), QStringLiteral("0"));

    // Keep: the message becomes a template of the checked type, numbered past the highest.
    form.mm_msg->setPlainText(QStringLiteral("골프 예정 안내"));
    form.SpeedButton1->click();
    form.mm_msg->setPlainText(QStringLiteral("두 번째 안내"));
    form.SpeedButton1->click();
    EXPECT_EQ(smsColumn(QStringLiteral("SELECT MSG_BODY FROM MSG_BOX WHERE MSG_TYPE = 'C05' ORDER BY MSG_ID")),
              (QStringList{QStringLiteral("골프 예정 안내"), QStringLiteral("두 번째 안내")}));
    // New ids are taken past the highest existing id, so they are all above the seeded ones.
    EXPECT_GT(smsScalar(QStringLiteral("SELECT MIN(MSG_ID) FROM MSG_BOX WHERE MSG_TYPE = 'C05'")).toInt(), 6);

    // Delete: the shown template goes, the box moves on over the list as read,
    // and the user's edits of number and message stay.
    form.CheckBox1->click();
    // Unticking and ticking again rereads the list, so both kept templates are listed and the
    // first is shown.
    form.CheckBox1->click();
    ASSERT_EQ(form.mm_msgbox->toPlainText(), QStringLiteral("골프 예정 안내"));
    form.ed_cbNo->setText(QStringLiteral("0319998888"));
    form.mm_msg->setPlainText(QStringLiteral("고친 문구"));
    // Deleting removes only the shown template and moves the box to the next one; the callback and
    // message fields are left as the user edited them.
    form.Button5->click();
    EXPECT_EQ(prompter->last(), QStringLiteral("삭제되었습니다"));
    EXPECT_EQ(form.mm_msgbox->toPlainText(), QStringLiteral("두 번째 안내"));
    EXPECT_EQ(smsColumn(QStringLiteral("SELECT MSG_BODY FROM MSG_BOX WHERE MSG_TYPE = 'C05'")),
              QStringList{QStringLiteral("두 번째 안내")});
    EXPECT_EQ(form.ed_cbNo->text(), QStringLiteral("0319998888"));
    EXPECT_EQ(form.mm_msg->toPlainText(), QStringLiteral("고친 문구"));

    // Nothing listed: nothing is deleted, and the user is told.
    form.CheckBox1->click();
    // Cleared so that only this delete's message is counted.
    prompter->clear();
    form.Button5->click();
    EXPECT_EQ(prompter->texts(), QStringList{QStringLiteral("삭제할 메시지가 없습니다.")});
    EXPECT_EQ(smsScalar(QStringLiteral("SELECT COUNT(*) FROM MSG_BOX WHERE MSG_TYPE = 'C05'")), QStringLiteral("1"));
}

TEST_P(MsgFormTest, TypingStopsAtOneHundredBytesButTheCallersTextStaysWhole)
{
    // The 100-byte limit applies only to typing; a longer caller text is shown and counted in
    // full.
    shared::SmsMessageText = QString(60, u'가'); // 120 bytes, shown and returned in full
    Tfm_MsgForm form(sms());
    form.show();
    EXPECT_EQ(form.Label2->text(), QStringLiteral("120"));
    form.mm_msg->clear();
    form.mm_msg->setFocus();
    // 97 ASCII characters count as 97 bytes.
    QTest::keyClicks(form.mm_msg, QString(97, u'a'));
    // Hangul is committed as an input-method string; each syllable counts as two bytes.
    QInputMethodEvent hangul;
    hangul.setCommitString(QStringLiteral("가"));
    QCoreApplication::sendEvent(form.mm_msg, &hangul);   // 99 bytes
    QCoreApplication::sendEvent(form.mm_msg, &hangul);   // would be 101: refused
    QTest::keyClicks(form.mm_msg, QStringLiteral("bc")); // b fits, c does not
    EXPECT_EQ(form.mm_msg->toPlainText(), QString(97, u'a') + QStringLiteral("가b"));
    EXPECT_EQ(form.Label2->text(), QStringLiteral("100"));
}
