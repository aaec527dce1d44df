#pragma once

#include "framework/bases/CZS020.h"
#include "lottery/LotRound.h"

class QToolButton;

namespace widgets
{
class CodeCombo;
class Edit;
class Label;
} // namespace widgets

namespace lottery
{

// The lottery reports of the report server: the round, a second condition,
// and the report opened with both.
class LotReport : public TfrmCZS020
{
    Q_OBJECT
public:
    void bbSearchClick() override;
    void sbtLotCntClick();

    widgets::Edit *wedLotCnt = nullptr;
    QToolButton *sbtLotCnt = nullptr;
    widgets::Label *wlbLotCnt = nullptr;
    widgets::Label *wlbStatusCode = nullptr;
    lottery::HeldRound Round;

protected:
    LotReport(QWidget *parent, const char *name, const char *title, QString report);
    // The second value of the report's parameters.
    virtual QString secondValue() const = 0;

private:
    QString m_report;
};

} // namespace lottery

// 희망차수별확정율현황.
class TfrmCFS071 : public lottery::LotReport
{
    Q_OBJECT
public:
    explicit TfrmCFS071(QWidget *parent = nullptr);
    void wcbUpjangCodeChange();

    widgets::CodeCombo *wcbUpjangCode = nullptr;
    widgets::Label *wlbUpjangName = nullptr;

protected:
    QString secondValue() const override;
};

// 특별회원추첨현황.
class TfrmCFS081 : public lottery::LotReport
{
    Q_OBJECT
public:
    explicit TfrmCFS081(QWidget *parent = nullptr);
    void bbSearchClick() override;

    widgets::Edit *wcbUpjangCode = nullptr;

protected:
    QString secondValue() const override;
    void showEvent(QShowEvent *event) override;

private:
    bool m_shown = false;
};
