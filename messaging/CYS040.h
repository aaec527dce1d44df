#pragma once

#include "framework/bases/ZZI000.h"
#include "notices/Templates.h"

#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace widgets
{
class Edit;
class Grid;
class Memo;
} // namespace widgets

// SMS 대량 발송: one text to many recipients, typed in, loaded from a
// spreadsheet or produced by a saved recipient query; one SMS agent row per
// ticked recipient, at once or at 14:00 of a chosen day.
class TfrmCYS040 : public TfrmZZI000
{
    Q_OBJECT
public:
    explicit TfrmCYS040(QWidget *parent = nullptr);
    ~TfrmCYS040() override;

    void SpeedButton1Click();
    void rgrSMSDblClick();
    void Button2Click();
    void bbtExcelClick();
    void Button4Click();
    void Button5Click();
    void mm_msgChange();
    void ck_rsvClick();
    void CheckBox1Click();
    void SpeedButton3Click();
    // The template box, as in the message dialog, with the types Q05 to Q08.
    QString templateType() const;
    void CheckBox2Click();
    void rbtn_01Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void Button3Click();
    void SpeedButton2Click();

    widgets::Grid *RealGrid1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    widgets::Memo *mm_msg = nullptr;
    QLabel *Label8 = nullptr;
    widgets::Edit *ed_cbNo = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QCheckBox *ck_rsv = nullptr;
    QDateEdit *dtp_rsv = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    widgets::Edit *ed_pname = nullptr;
    widgets::Edit *ed_pphone = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button5 = nullptr;
    QPushButton *Button2 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *bbtExcel = nullptr;
    QPushButton *SpeedButton3 = nullptr;
    widgets::Grid *rgrSMS = nullptr;
    QRadioButton *rbtn_01 = nullptr;
    QRadioButton *rbtn_02 = nullptr;
    QRadioButton *rbtn_03 = nullptr;
    QRadioButton *rbtn_04 = nullptr;
    widgets::Memo *mm_msgbox = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QToolButton *SpeedButton5 = nullptr;
    QToolButton *SpeedButton6 = nullptr;
    QPushButton *Button3 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    db::Query qrySMS;

protected:
    void FormShow() override;

private:
    bool gridIsEditing() const;
    std::unique_ptr<notices::TemplateBox> m_templates;
};
