#pragma once

#include "setup/usage/UsageReport.h"

class QRadioButton;

namespace widgets
{
class CodeCombo;
class Label;
} // namespace widgets

// 예약히스토리 예약방법별 집계: the reservation history by reservation
// method per day, month or hour, for one hotel or all.
class TfrmCDS030 : public setup::usage::UsageReport
{
    Q_OBJECT
public:
    explicit TfrmCDS030(QWidget *parent = nullptr);

    void wcbUpjangCodeChange();

    widgets::CodeCombo *wcbUpjangCode = nullptr;
    widgets::Label *wlbUpjangName = nullptr;
    QRadioButton *rdbDay = nullptr;
    QRadioButton *rdbMonth = nullptr;
    QRadioButton *rdbHour = nullptr;

protected:
    QStringList moreValues() override;
    QString reportPath() const override;
};
