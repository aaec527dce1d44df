#pragma once

#include "framework/kit/PeriodField.h"
#include "inquiry/PrintedList.h"

class QToolButton;

namespace widgets
{
class Edit;
class Label;
} // namespace widgets

// 단체 예약 현황: the room blocks of the group events overlapping a period.
class TfrmCAS100 : public inquiry::PrintedList, public framework::PeriodField
{
    Q_OBJECT
public:
    explicit TfrmCAS100(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void edtExit(QWidget *control) override;
    void sbtGroupClick();
    void sbtEventClick();

    widgets::Edit *wedGroup = nullptr;
    QToolButton *sbtGroup = nullptr;
    widgets::Label *wlbGroup = nullptr;
    widgets::Edit *wedEvent = nullptr;
    QToolButton *sbtEvent = nullptr;
    widgets::Label *wlbEvent = nullptr;

protected:
    void FormShow() override;

private:
    void printList(bool preview) override;
    // Group "40" for the group field, "41" for the event field; the popup only from the button.
    void lookup(widgets::Edit *field, widgets::Label *name, const QString &group, bool force);
};
