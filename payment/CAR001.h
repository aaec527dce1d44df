#pragma once

#include <QStringList>
#include <QWidget>

namespace viewer
{
class ReportViewer;
}

// The card receipt: a plain window with the report viewer, opened modeless
// (each press another window) and freed when closed.
class TfrmCAR001 : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmCAR001(QWidget *parent = nullptr);

    // Reservation number as shown, card number, deposit date, net, VAT, total,
    // approval number, installments.
    QStringList Values;
    QString params() const;

    viewer::ReportViewer *Rdviewer401 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_opened = false;
};

// Opens a new receipt window for the values.
TfrmCAR001 *OpenCardReceipt(const QStringList &values);
