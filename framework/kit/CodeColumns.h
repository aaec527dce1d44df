#pragma once

#include "platform/widgets/GridColumn.h"

#include <QString>
#include <QStringList>

// Grid columns whose cells hold a code: one of the common codes, or one of a
// few fixed codes.
namespace framework
{

// An editable column of the common codes (ZX010MS) of head, checked against
// them as it is typed; filter narrows the codes ("ITEM1 = 'Y'").
inline widgets::GridColumn commonCodeColumn(const QString &title, const QString &field, int width, int maxLength,
                                            const char *head, const char *filter = nullptr)
{
    QString lookup =
        QStringLiteral("SELECT DETAIL FROM ZX010MS WHERE HEAD = '%1' AND DETAIL = :key").arg(QLatin1String(head));
    if (filter) lookup += QStringLiteral(" AND ") + QLatin1String(filter);
    return {.title = title,
            .fieldName = field,
            .width = width,
            .maxLength = maxLength,
            .kind = widgets::CellKind::Code,
            .lookup = lookup};
}

// An editable column that takes one of codes ("Y", "N").
inline widgets::GridColumn fixedCodeColumn(const QString &title, const QString &field, int width, int maxLength,
                                           const QStringList &codes)
{
    return {.title = title,
            .fieldName = field,
            .width = width,
            .maxLength = maxLength,
            .kind = widgets::CellKind::Code,
            .codes = codes};
}

} // namespace framework
