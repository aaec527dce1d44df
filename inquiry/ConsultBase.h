#pragma once

#include "framework/bases/CZI010.h"
#include "framework/lookups/MemberField.h"

namespace inquiry
{

// What the consultation log and the member notes share: the member field,
// the save procedure, the member filter and the code lookup in the grid.
class ConsultBase : public TfrmCZI010, public framework::MemberField
{
    Q_OBJECT
public:
    explicit ConsultBase(QWidget *parent = nullptr);

    void edtExit(QWidget *control) override;
    void edtChange(QWidget *control) override;
    void GridKeyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers) override;
    void sbtMemberClick() { lookupRememberedMember(); }
    void ExecuteRow() override;

protected:
    void FormShow() override;
    // The filter line on the member's first eight digits, when the field has any.
    QString memberFilter(const QString &column) const;
    void bindMemberFilter(db::Query &query) const;
    // The grid field of the consultation code.
    static inline const QString ConsultCodeField = QStringLiteral("CONSULT_CODE");
};

} // namespace inquiry
