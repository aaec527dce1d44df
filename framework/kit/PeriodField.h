#pragma once

#include <QString>

class QWidget;

namespace widgets
{
class Label;
class MaskEdit;
} // namespace widgets

namespace framework
{

class FormBuilder;

// Refuses an invalid start or end with its message, then a start after the
// end; the refused edit gets the focus and the action is aborted.
void checkPeriod(widgets::MaskEdit *from, widgets::MaskEdit *to, const QString &startMessage,
                 const QString &endMessage);

// From now on a start that makes a valid date is copied into the end as it is
// typed (or set). Merely leaving the start keeps the end as it is.
void carryStartToEnd(widgets::MaskEdit *from, widgets::MaskEdit *to);

// A search panel's date period: the start and end edits, each followed by its
// weekday label.
class PeriodField
{
public:
    widgets::MaskEdit *wmeFrom = nullptr;
    widgets::Label *wlbFrom = nullptr;
    widgets::MaskEdit *wmeTo = nullptr;
    widgets::Label *wlbTo = nullptr;

protected:
    // Creates the four controls in tab order: start, its label, end, its label.
    void buildPeriodField(QWidget *panel);
    // caption start label "~" end label, on the builder's current row.
    FormBuilder &addPeriodField(FormBuilder &form, const QString &caption);
    // Today, and today plus days.
    void setPeriodDays(int days);
    // The start carried into the end as it is typed, as carryStartToEnd; for
    // the screens whose period does so. Call after buildPeriodField.
    void carryStartToEnd();
    // The period checked as framework::checkPeriod does.
    void checkPeriod(const QString &startMessage, const QString &endMessage);
};

} // namespace framework
