#pragma once

#include "framework/bases/CZI010.h"
#include "framework/kit/PeriodField.h"

namespace widgets
{
struct GridColumn;
class Edit;
} // namespace widgets

namespace inquiry
{
// A block list column the user cannot type in, and one holding a date.
widgets::GridColumn shown(const QString &title, const QString &field, int width, const QString &format = QString());
widgets::GridColumn shownDate(const QString &title, const QString &field, int width);
} // namespace inquiry

// 단체예약블럭 관리: the group room blocks of a period; only their automatic
// cancellation date is changed here.
class TfrmCAI050 : public TfrmCZI010, public framework::PeriodField
{
    Q_OBJECT
public:
    explicit TfrmCAI050(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void edtExit(QWidget *control) override;
    void GridAfterPost(widgets::Grid *grid, int row) override;

    widgets::Edit *wedEventNo = nullptr;

protected:
    TfrmCAI050(QWidget *parent, const QString &objectName, const QString &title);
    void FormShow() override;
    // The statement up to its period and event filters, and its order.
    virtual QString selectPart() const;
    virtual QString orderPart() const { return QStringLiteral("ORDER BY m.EVENT_NO, m.SEQ_NO"); }
};
