/*
 * An application-wide event filter watches every Show event. For each QPrintDialog it points the
 * print-to-file name at the user folder, and it remembers the folder of the file the user accepts.
 */
#include "platform/print/PrintFileFolder.h"

#include "platform/widgets/UserFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

namespace report
{

namespace
{

// A dynamic property marks a dialog whose accepted signal is already connected, so a dialog shown
// again is not hooked twice.
constexpr const char *Hooked = "nuvePrintFileFolder";

void startInUserFolder(QPrintDialog &dialog)
{
    QPrinter *printer = dialog.printer();
    // A file chosen earlier on this printer is the user's own choice: keep it.
    if (!printer || !printer->outputFileName().isEmpty()) return;
    // The file name edit is found by its object name among the dialog's own widgets; without it
    // nothing changes.
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!edit) return;
    QString name = QFileInfo(edit->text()).fileName();
    if (name.isEmpty())
        name = printer->docName().isEmpty() ? QStringLiteral("print.pdf") : printer->docName() + QStringLiteral(".pdf");
    edit->setText(QDir(widgets::userFolder()).filePath(name));
    if (dialog.property(Hooked).toBool()) return;
    dialog.setProperty(Hooked, true);
    QObject::connect(&dialog, &QDialog::accepted, &dialog,
                     [printer] { widgets::rememberFolderOf(printer->outputFileName()); });
}

class Filter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *dialog = qobject_cast<QPrintDialog *>(watched)) startInUserFolder(*dialog);
        // Returning false lets the Show event go on to the dialog.
        return false;
    }
};

} // namespace

void installPrintFileFolder(QCoreApplication &app)
{
    app.installEventFilter(new Filter(&app));
}

} // namespace report
