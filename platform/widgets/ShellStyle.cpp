#include "platform/widgets/ShellStyle.h"

#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>
#include <qdrawutil.h>

namespace widgets
{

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

    // A label in a panel frame shows a value the clerk reads (a name, a
    // weekday, a count): a flat sunken box, never raised like a button.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_Frame && qobject_cast<const QLabel *>(widget)) {
            qDrawShadePanel(painter, option->rect, option->palette, true, 1);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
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

bool installQtTranslations()
{
    static QTranslator *installed = nullptr;
    if (installed) return true;
    auto *translator = new QTranslator(QCoreApplication::instance());
    // The desks are Korean whatever the workstation's locale says.
    if (!translator->load(QLocale(QLocale::Korean, QLocale::SouthKorea), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}

void applyShellStyle()
{
    installQtTranslations();
    auto *style = new ShellStyle;
    QApplication::setStyle(style);
    // The style's own colours, not a desktop theme's: every workstation, the
    // screen review and the tests see the screens alike.
    QApplication::setPalette(style->standardPalette());
}

} // namespace widgets
