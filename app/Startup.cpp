#include "app/Startup.h"

#include "app/C0Main.h"
#include "app/HiddenForms.h"
#include "app/SingleInstance.h"
#include "common/Globals.h"
#include "common/ZZD000.h"
#include "server/Schema.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QProxyStyle>

namespace
{

class ShellStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton) return chevron(false);
        if (icon == SP_ToolBarVerticalExtensionButton) return chevron(true);
        return QProxyStyle::standardIcon(icon, option, widget);
    }

private:
    static QIcon chevron(bool down)
    {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
        for (const qreal at : {4.0, 9.0}) {
            const QPolygonF arrow =
                down ? QPolygonF({{4, at}, {8, at + 3}, {12, at}}) : QPolygonF({{at, 4}, {at + 3, 8}, {at, 12}});
            painter.drawPolyline(arrow);
        }
        return QIcon(pixmap);
    }
};

} // namespace

void applyApplicationLook()
{
    QFont font = QApplication::font();
    // NanumBarunGothic, not NanumGothic: the latter's spaces do not survive
    // into PDF text.
    font.setFamilies({QStringLiteral("NanumBarunGothic"), font.family()});
    QApplication::setFont(font);
    QApplication::setStyle(new ShellStyle);
}

int runClient(int argc, char **argv)
{
    QApplication app(argc, argv);
    SingleInstance instance(QStringLiteral("Nuve_C"));
    if (instance.notifyRunning()) return 0; // the first instance raises itself
    instance.listen();

    // No display name: Qt would append it to the main window's caption, which
    // already begins with the title.
    QApplication::setApplicationName(AppTitle);
    applyApplicationLook();
    server::install();

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    TfrmZZD000 dataModule(arguments);
    if (dataModule.refused()) return 0;

    TfrmC0Main mainWindow;
    if (!mainWindow.connected()) return 0;
    // Created after the main window and destroyed before it.
    const HiddenForms hiddenForms = createHiddenForms();
    QObject::connect(&instance, &SingleInstance::raiseRequested, &mainWindow, [&mainWindow] {
        mainWindow.setWindowState((mainWindow.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        mainWindow.show();
        mainWindow.raise();
        mainWindow.activateWindow();
    });
    mainWindow.showMaximized();
    const int result = QApplication::exec();
    instance.release();
    return result;
}
