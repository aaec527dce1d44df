#pragma once

#include "platform/viewer/ReportPrinter.h"
#include "platform/viewer/ReportViewer.h"

#include <QPdfDocument>
#include <QString>
#include <QTest>

#include <utility>
#include <vector>

// Whether the viewer has done loading (a report shown, or why not) within ten seconds.
inline bool settled(const viewer::ReportViewer &viewer)
{
    return QTest::qWaitFor([&] { return viewer.status() != viewer::ReportViewer::Status::Loading; }, 10000);
}

inline bool settled(const viewer::ReportViewer *viewer)
{
    return settled(*viewer);
}

// Records what would have gone to the printer, for its life: each report's
// title and page count.
class RecordingPrinter : public viewer::ReportPrinter
{
public:
    RecordingPrinter() : m_previous(viewer::setReportPrinter(this)) {}
    ~RecordingPrinter() override { viewer::setReportPrinter(m_previous); }
    bool print(QPdfDocument &document, const QString &title) override
    {
        printed.push_back({title, document.pageCount()});
        return true;
    }
    std::vector<std::pair<QString, int>> printed;

private:
    viewer::ReportPrinter *m_previous;
};
