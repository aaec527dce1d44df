#pragma once

#include "inquiry/CAS020.h"
#include "platform/widgets/TypedGrid.h"

class QCheckBox;

// 골프 도착 예정자 조회: the golf arrivals of a period, with an LMS confirmation
// to each ticked guest.
class TfrmCAS022 : public TfrmCAS020
{
    Q_OBJECT
public:
    explicit TfrmCAS022(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtLmsClick();
    void chkAllClick(bool checked);

    widgets::CodeCombo *wcbArrival = nullptr;
    QCheckBox *chkAll = nullptr;
    QPushButton *bbtLms = nullptr;

protected:
    // The tee sheet of the period, not the list.
    void printList(bool preview) override;
    void FormShow() override;
    QString selectPart() const override;
    QString statusFilter() const override { return QStringLiteral("('RR', 'RU', 'PI', 'PO')"); }
    void addFilters(QString &sql) const override;
    void bindFilters(db::Query &query) const override;

private:
    enum class CAS022Col;
    widgets::TypedGrid<CAS022Col> rgrGridCols{rgrGrid};
};
