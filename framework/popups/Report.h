#pragma once

#include <QString>
#include <QStringList>

namespace viewer
{
class ReportViewer;
}

// The report server's address up to and including its port: "Main.ini"
// [REPORT] SERVER beside the program, "http://localhost:8080" when unset.
// A trailing "/" is dropped, since every report path starts with one.
QString ReportServerBase();

// A value as it may stand between the brackets of a report parameter:
// "[" and "]" are removed, so typed text can neither close its own
// parameter nor open another one.
QString ReportParamValue(const QString &value);

// "/rp " followed by each value in brackets: "/rp [v1][v2]". The values go
// through ReportParamValue. A few callers put one blank between the
// bracketed values: pass it as the separator.
QString ReportParamString(const QStringList &values, const QString &separator = QString());

// Has the viewer load the report at the address (ReportServerBase() + the
// report's path) with the parameter string and show it, keeping its window
// as keepReportWindow does.
void OpenReport(viewer::ReportViewer *viewer, const QString &address, const QString &params);

namespace framework
{
// Whenever the widget holding the viewer is a window of its own (a report
// window, or a report screen shown outside a tab), Escape and F12 close it
// whatever the report server answered, it takes the keyboard when it opens
// and gives it back to the window it was opened from when it closes, and
// the window the clerk goes on to comes in front of it. Embedded in a tab it
// does nothing. Once per holder; OpenReport calls it too.
void keepReportWindow(viewer::ReportViewer *viewer);
} // namespace framework
