#include "framework/popups/Report.h"

#include "common/Globals.h"
#include "common/Messages.h"
#include "platform/viewer/ReportPrinter.h"
#include "platform/viewer/ReportViewer.h"

#include <QSettings>

QString ReportServerBase()
{
    const QSettings ini(shared::ExePath + QStringLiteral("Main.ini"), QSettings::IniFormat);
    QString base = ini.value(QStringLiteral("REPORT/SERVER")).toString().trimmed();
    if (base.isEmpty()) base = QStringLiteral("http://localhost:8080");
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QString ReportParamValue(const QString &value)
{
    QString clean = value;
    clean.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    return clean;
}

QString ReportParamString(const QStringList &values, const QString &separator)
{
    QStringList bracketed;
    bracketed.reserve(values.size());
    for (const QString &value : values)
        bracketed << QLatin1Char('[') + ReportParamValue(value) + QLatin1Char(']');
    return QStringLiteral("/rp ") + bracketed.join(separator);
}

void OpenReport(viewer::ReportViewer *viewer, const QString &address, const QString &params)
{
    // A report can only be printed once it was opened: from here on the print
    // dialog goes through the program's modal seam like every other popup.
    viewer::setDialogRunner(&ExecModal);
    if (viewer) viewer->OpenReport(address, params);
}
