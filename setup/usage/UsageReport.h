#pragma once

#include "framework/bases/CZS020.h"

#include <QStringList>

namespace widgets
{
class MaskEdit;
}

namespace setup::usage
{

// The second report host of two staff reports (REPORT/SERVER2 of "Main.ini"
// beside the program, given without port; "http://localhost" when unset).
QString ReportServer2Base();

// A report of the report server over a date range: the two date edits
// preset to today, Enter in a date edit moving on, and the report opened
// with the range and the screen's further values.
class UsageReport : public TfrmCZS020
{
    Q_OBJECT
public:
    void bbSearchClick() override;

    widgets::MaskEdit *edt_Sale_Date_From = nullptr;
    widgets::MaskEdit *edt_Sale_Date_To = nullptr;

protected:
    UsageReport(QWidget *parent, const QString &code, const QString &title);
    // The values after the two dates.
    virtual QStringList moreValues() { return {}; }
    // The report's path under the host, "/REPORT/예약관리/" and its file.
    virtual QString reportPath() const = 0;
    virtual bool onSecondHost() const { return false; }
    QString reportServerKey() const override;
    QString reportServer() const override;
    // After the report was asked for: CXI060 and its kin fit the page.
    virtual void afterOpen() {}
    // Enter in the control moves the focus on and is swallowed.
    void moveOnEnter(QWidget *control);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QWidget *> m_enterMoves;
};

// The report folder of the reservation reports.
inline QString reservationReport(const QString &file)
{
    return QStringLiteral("/REPORT/예약관리/") + file;
}

} // namespace setup::usage
