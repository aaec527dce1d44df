#pragma once

#include "platform/widgets/Grid.h"
#include "platform/widgets/Scale.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QStringList>
#include <QStyle>

// A font as the program's interface font, with the width scale it sets, for
// the life of the object.
class InterfaceLook
{
public:
    explicit InterfaceLook(const QFont &font) : m_font(QApplication::font()), m_scale(widgets::widthScale())
    {
        QApplication::setFont(font);
        widgets::setWidthScale(widgets::widthScaleFor(font));
    }
    ~InterfaceLook()
    {
        QApplication::setFont(m_font);
        widgets::setWidthScale(m_scale);
    }
    InterfaceLook(const InterfaceLook &) = delete;
    InterfaceLook &operator=(const InterfaceLook &) = delete;

private:
    QFont m_font;
    widgets::WidthScale m_scale;
};

// Texts of a grid that its column shows cut: titles, then cells, as "FIELD: text".
inline QStringList cutTexts(const widgets::Grid &grid, const QStringList &freeText = {})
{
    const int styleMargin = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    const int margin = grid.cellTextMargin() > 0 ? grid.cellTextMargin() : styleMargin;
    QStringList cut;
    for (int c : grid.visibleColumnsInOrder()) {
        const QString field = grid.column(c).fieldName;
        if (grid.horizontalHeader()->sectionSizeHint(c) > grid.columnWidth(c))
            cut << field + QStringLiteral(": ") + grid.column(c).title;
        if (freeText.contains(field)) continue;
        for (int r = 0; r < grid.rowCount(); ++r) {
            const QString text = grid.displayText(r, c);
            if (grid.fontMetrics().horizontalAdvance(text) + margin > grid.columnWidth(c))
                cut << field + QStringLiteral(": ") + text;
        }
    }
    return cut;
}
