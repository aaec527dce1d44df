#pragma once

#include "framework/bases/CZS010.h"
#include "framework/kit/PeriodField.h"

class QToolButton;

namespace widgets
{
class Edit;
class Label;
} // namespace widgets

// 단체 예약 현황: the room blocks of the group events overlapping a period.
class TfrmCAS100 : public TfrmCZS010, public framework::PeriodField
{
    Q_OBJECT
public:
    explicit TfrmCAS100(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtPrintClick() override { printList(false); }
    void bbtPreviewClick() override { printList(true); }
    void edtExit(QWidget *control) override;
    void sbtGroupClick();
    void sbtEventClick();

    // Where the print goes instead of the printer (tests, PDF export); empty prints.
    QString PdfPath;

    widgets::Edit *wedGroup = nullptr;
    QToolButton *sbtGroup = nullptr;
    widgets::Label *wlbGroup = nullptr;
    widgets::Edit *wedEvent = nullptr;
    QToolButton *sbtEvent = nullptr;
    widgets::Label *wlbEvent = nullptr;

protected:
    void FormShow() override;

private:
    void printList(bool preview);
    // Group "40" for the group field, "41" for the event field; the popup only from the button.
    void lookup(widgets::Edit *field, widgets::Label *name, const QString &group, bool force);
};
