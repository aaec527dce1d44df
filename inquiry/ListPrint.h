#pragma once

#include "platform/print/ReportBases.h"

#include <QList>
#include <QString>

#include <functional>

// The printed reservation lists: a heading over each column and the field
// beneath it, laid out left to right from a table.
namespace inquiry
{

struct PrintColumn {
    QString title{};
    QString field{};
    double width = 20; // millimetres
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString displayFormat{};
    std::function<QString(const report::ReportRecord &)> formatter{};
    // 1: a second detail line, its title printed before the value.
    int line = 0;
};

// Builds the heading band and the detail band of a list form.
void LayoutColumns(TfrmCZP002 &form, const QList<PrintColumn> &columns);

// A phone number masked as every printed list shows it.
std::function<QString(const report::ReportRecord &)> MaskedPhoneOf(const QString &field);
// "yyyymmdd" shown as "yyyy-mm-dd".
std::function<QString(const report::ReportRecord &)> DateOf(const QString &field);

// Gives the form the screen's statement and values, reads the rows, and
// prints, previews or (pdfPath set: tests, export) writes a PDF.
void RunListPrint(TfrmZZP010 &form, const db::Query &query, const QString &pdfPath, bool preview);

// "Tot : " and the totals, in the summary band.
void AddSummary(TfrmCZP002 &form, const QString &text);

} // namespace inquiry
