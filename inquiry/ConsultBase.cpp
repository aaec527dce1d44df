#include "inquiry/ConsultBase.h"

#include "framework/kit/Actions.h"
#include "framework/lookups/Lookups.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QToolButton>

TfrmConsultBase::TfrmConsultBase(QWidget *parent) : TfrmCZI010(parent)
{
    buildMemberField(panSearch);
    connect(sbtMember, &QToolButton::clicked, this, [this] { framework::runAction([this] { sbtMemberClick(); }); });
}

void TfrmConsultBase::FormShow()
{
    TfrmCZI010::FormShow();
    prcProc.setProcName(QStringLiteral("PR_CAI040_01"));
}

void TfrmConsultBase::edtExit(QWidget *control)
{
    TfrmCZI010::edtExit(control);
    memberFieldExit(control);
}

void TfrmConsultBase::edtChange(QWidget *control)
{
    if (control == wedMember) return; // the name stays until a lookup replaces it
    TfrmCZI010::edtChange(control);
}

void TfrmConsultBase::GridKeyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers)
{
    TfrmCZI010::GridKeyDown(grid, key, modifiers);
    const int row = grid->currentRow();
    if (key != Qt::Key_F1 || row < 0 || grid->currentColumn() != consultCodeColumn()) return;
    QString code = grid->text(row, consultCodeColumn()), name;
    if (SelectCode(QStringLiteral("C0016"), code, name, {QStringLiteral("Y")}))
        grid->setValue(row, consultCodeColumn(), code);
}

QString TfrmConsultBase::memberFilter(const QString &column) const
{
    if (wedMember->text().trimmed().isEmpty()) return QString();
    return QStringLiteral("\n  AND SUBSTR(%1, 1, 8) = :member8").arg(column);
}

void TfrmConsultBase::bindMemberFilter(db::Query &query) const
{
    const QString member = wedMember->text().trimmed();
    if (!member.isEmpty()) query.setParam(QStringLiteral("member8"), member.left(8));
}
