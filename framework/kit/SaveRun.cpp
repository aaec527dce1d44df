/*
 * Runs saves in a transaction and can put the screen back when one is undone. SaveSnapshot gathers
 * restore closures: plain values by copy, and grids cell by cell. saveInTransaction hands the work
 * to db::runTransaction with restore() as its undo step. It turns any failure into one shown
 * message and a rethrown ShownDbError.
 */
#include "framework/kit/SaveRun.h"

#include "common/Messages.h"
#include "framework/kit/Actions.h"
#include "framework/kit/GridSave.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/SavepointGuard.h"
#include "platform/widgets/Grid.h"

#include <QPointer>

namespace framework
{

QString saveFailedText(const QString &reason)
{
    return QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + reason;
}

void SaveSnapshot::keep(widgets::Grid *grid)
{
    if (!grid) return;
    struct Row {
        int at, key;
        widgets::RowState state;
        QVariantList values;
    };
    std::vector<Row> rows;
    const widgets::GridModel *now = grid->gridModel();
    rows.reserve(now->rowCount());
    for (int row = 0; row < now->rowCount(); ++row)
        rows.push_back({row, now->rowKey(row), now->rowState(row), now->rowValues(row)});
    // QPointer lets the restore skip a grid that was destroyed before it ran.
    m_restore.push_back([grid = QPointer<widgets::Grid>(grid), rows = std::move(rows)] {
        if (!grid) return;
        widgets::GridModel *model = grid->gridModel();
        for (const Row &kept : rows) {
            // Rows keep their places through a save: look further only when moved.
            const bool inPlace = kept.at < model->rowCount() && model->rowKey(kept.at) == kept.key;
            const int row = inPlace ? kept.at : model->rowOfKey(kept.key);
            if (row < 0) continue;
            for (int column = 0; column < kept.values.size() && column < model->columnCount(); ++column)
                if (model->value(row, column) != kept.values.at(column))
                    gridsave::setCellQuietly(grid, row, column, kept.values.at(column));
            if (model->rowState(row) != kept.state) model->setRowState(row, kept.state);
        }
    });
}

void SaveSnapshot::restore() const
{
    // Latest first, so a value kept twice ends as it was first.
    for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it)
        (*it)();
}

void saveInTransaction(db::Database &database, const std::function<void()> &work, const SaveSnapshot &kept)
{
    try {
        // The connection is opened only when it is closed.
        if (!database.isOpen()) database.open();
        db::runTransaction(database, work, [&kept] { kept.restore(); });
    } catch (const ShownDbError &) {
        throw; // a save inside this one has told it
    } catch (const db::DbError &e) {
        ShowErrorBox(saveFailedText(e.text()));
        throw ShownDbError(e);
    } catch (const std::exception &e) {
        ShowErrorBox(saveFailedText(QString::fromUtf8(e.what())));
        // Non-database exceptions are wrapped too, so callers only ever see a ShownDbError.
        throw ShownDbError(db::DbError(QString::fromUtf8(e.what())));
    }
}

} // namespace framework
