#pragma once

#include "framework/bases/ZZH000.h"
#include "notices/Templates.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace widgets
{
class Edit;
class Memo;
} // namespace widgets

namespace notices
{
// The modal result of 확인 in the message dialog.
constexpr int mrYes = 6;
} // namespace notices

// "메시지창": shows one composed SMS before it is queued; the user can change
// the callback number and the text, use or keep a template, or stop the
// batch. The sender sets shared::SmsMessageText and shared::SmsFacilityName
// first (see ConfirmSmsMessage).
class Tfm_MsgForm : public TfrmZZH000
{
    Q_OBJECT
public:
    explicit Tfm_MsgForm(db::Database &messagingDb, QWidget *owner = nullptr);
    ~Tfm_MsgForm() override;

    // The template type of the checked radio button ("C01" .. "C05").
    QString templateType() const;

    void FormActivate();
    void mm_msgChange();
    void CheckBox1Click();
    void rbtn_01Click();
    void Button4Click();
    void Button1Click();
    void SpeedButton1Click();
    void Button5Click();
    void bbt1Click();

    widgets::Edit *ed_cbNo = nullptr;
    widgets::Memo *mm_msg = nullptr;
    QLabel *Label2 = nullptr;
    QRadioButton *rbtn_01 = nullptr;
    QRadioButton *rbtn_02 = nullptr;
    QRadioButton *rbtn_03 = nullptr;
    QRadioButton *rbtn_04 = nullptr;
    QRadioButton *rbtn_05 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    widgets::Memo *mm_msgbox = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button5 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QPushButton *bbt1 = nullptr;
    notices::TemplateBox msgBox; // the template list msgQry and its controls

protected:
    void FormShow() override;
};

namespace notices
{
// Shows the dialog for shared::SmsMessageText and shared::SmsFacilityName;
// on 확인 fills callback and text and returns true. Any other close returns
// false: the sender ends its batch.
bool ConfirmSmsMessage(QWidget *owner, QString &callback, QString &text);
} // namespace notices
