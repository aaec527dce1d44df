#pragma once

#include "framework/bases/CZS010.h"

namespace inquiry
{

// A list with a print of its own: 출력 prints it, 미리보기 previews it.
class PrintedList : public TfrmCZS010
{
    Q_OBJECT
public:
    explicit PrintedList(QWidget *parent = nullptr) : TfrmCZS010(parent) {}

    void bbtPrintClick() override { printList(false); }
    void bbtPreviewClick() override { printList(true); }

    // Where the print goes instead of the printer (tests, PDF export); empty prints.
    QString PdfPath;

protected:
    virtual void printList(bool preview) = 0;
};

} // namespace inquiry
