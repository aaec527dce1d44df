#pragma once

#include <QString>

class QPushButton;
class QTabWidget;
class QWidget;

namespace widgets
{
class Edit;
class Label;
class MaskEdit;
class NumberEdit;
} // namespace widgets

namespace payment
{

class DepositDesk;

// The deposit popup's EasyCheck tab "이지체크": an approval taken on the
// separate EasyCheck terminal and keyed in by hand (pay code "120", EASY_YN
// "Y"); its cancellation is a new row with a negative amount and the
// cancelled approval's number.
class EasyTab
{
public:
    explicit EasyTab(DepositDesk &desk);

    void build(QTabWidget *pages);

    // An EasyCheck row shown: date, payer, card, validity, installments,
    // amount, approval and the approval it cancels.
    void fill();
    // A new row: `date`, the guest as payer, the proposed amount.
    void newRowDefaults(const QString &date);

    void bbtEasySaveClick();

    QWidget *tabEasy = nullptr;
    widgets::Edit *wedEasyCardNo = nullptr;
    widgets::MaskEdit *wmeEasyValidThru = nullptr;
    widgets::Edit *wedEasyHalbu = nullptr;
    widgets::NumberEdit *wneEasyAmt = nullptr;
    widgets::Edit *wedEasyAgreeNo = nullptr;
    widgets::Edit *wedEasyOrgAgreeNo = nullptr;
    widgets::MaskEdit *wmeEasyAgreeDate = nullptr;
    widgets::Label *wlbEasyAgreeDate = nullptr;
    widgets::MaskEdit *wmeEasyDate = nullptr;
    widgets::Label *wlbEasyDate = nullptr;
    widgets::Edit *wedEasyName = nullptr;
    QPushButton *bbtEasySave = nullptr;

private:
    DepositDesk &m_desk;
};

} // namespace payment
