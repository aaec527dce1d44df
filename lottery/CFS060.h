#pragma once

#include "lottery/ResultList.h"

class QCheckBox;
class QPlainTextEdit;

// 추첨 결과 조회 및 LMS 발송: the result list with the LMS result notice to ticked rows.
class TfrmCFS060 : public lottery::LotResult
{
    Q_OBJECT
public:
    explicit TfrmCFS060(QWidget *parent = nullptr);

    void SpeedButton2Click();
    void CheckBox1Click();

    QToolButton *SpeedButton2 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QPlainTextEdit *lms_text = nullptr;
};

// The variants by intake channel, without the notice.
class TfrmCFS160 : public lottery::LotResult
{
    Q_OBJECT
public:
    explicit TfrmCFS160(QWidget *parent = nullptr);
    QCheckBox *ckbInternet = nullptr; // fixes the channel; never offered
};

class TfrmCFS170 : public lottery::LotResult
{
    Q_OBJECT
public:
    explicit TfrmCFS170(QWidget *parent = nullptr);
    QCheckBox *ckbInternet = nullptr;
};

class TfrmCFS260 : public lottery::LotResult
{
    Q_OBJECT
public:
    explicit TfrmCFS260(QWidget *parent = nullptr);
};
