/*
 * Shared base for the consultation screens. It adds the member field and its lookup button, sets
 * the save procedure on show, opens a code lookup on F1 in the grid and writes the stored key back
 * into a newly saved row. memberFilter and bindMemberFilter are meant to be used as a pair on one
 * query.
 */
#include "inquiry/ConsultBase.h"

#include "framework/kit/Actions.h"
#include "framework/lookups/Lookups.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QToolButton>

namespace inquiry
{

ConsultBase::ConsultBase(QWidget *parent) : TfrmCZI010(parent)
{
    buildMemberField(panSearch);
    connect(sbtMember, &QToolButton::clicked, this, [this] { framework::runAction([this] { sbtMemberClick(); }); });
}

void ConsultBase::FormShow()
{
    TfrmCZI010::FormShow();
    prcProc.setProcName(QStringLiteral("PR_CAI040_01"));
}

void ConsultBase::edtExit(QWidget *control)
{
    TfrmCZI010::edtExit(control);
    memberFieldExit(control);
}

void ConsultBase::edtChange(QWidget *control)
{
    if (control == wedMember) return; // the name stays until a lookup replaces it
    TfrmCZI010::edtChange(control);
}

void ConsultBase::GridKeyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers)
{
    TfrmCZI010::GridKeyDown(grid, key, modifiers);
    const int row = grid->currentRow();
    // Only F1 on the code column of an existing row opens the lookup; any other key gets just the
    // base handling.
    if (key != Qt::Key_F1 || row < 0 || grid->currentColumn() != grid->columnIndex(ConsultCodeField)) return;
    QString code = grid->text(row, ConsultCodeField), name;
    // The cell changes only when a code is chosen in the lookup.
    if (SelectCode(QStringLiteral("C0016"), code, name, {QStringLiteral("Y")}))
        grid->setValue(row, ConsultCodeField, code);
}

void ConsultBase::ExecuteRow()
{
    TfrmCZI010::ExecuteRow();
    // A new entry carries the key it was stored under: a later change of it is sent with that key.
    const int row = framework::gridsave::rowOfRowId(rgrGrid, CurRowID);
    // row is negative when no grid row carries the current row id, and then nothing is written.
    if (row >= 0)
        framework::gridsave::setCellQuietly(rgrGrid, row, rgrGrid->columnIndex(QStringLiteral("KEY_SEQ")),
                                            prcProc.asString(QStringLiteral("AKEY_SEQ")));
}

QString ConsultBase::memberFilter(const QString &column) const
{
    if (wedMember->text().trimmed().isEmpty()) return QString();
    return QStringLiteral("\n  AND SUBSTR(%1, 1, 8) = :member8").arg(column);
}

void ConsultBase::bindMemberFilter(db::Query &query) const
{
    const QString member = wedMember->text().trimmed();
    // Both methods test the same trimmed text, so :member8 is bound exactly when the filter line
    // is added; a longer number binds its first eight, "1234567890" giving "12345678".
    if (!member.isEmpty()) query.setParam(QStringLiteral("member8"), member.left(8));
}

} // namespace inquiry
