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
    void bbtPrintClick() override { printTeeSheet(false); }
    void bbtPreviewClick() override { printTeeSheet(true); }

    widgets::CodeCombo *wcbArrival = nullptr;
    QCheckBox *chkAll = nullptr;
    QPushButton *bbtLms = nullptr;

protected:
    void printTeeSheet(bool preview);
    void FormShow() override;
    QString selectPart() const override;
    QString statusFilter() const override { return QStringLiteral("('RR', 'RU', 'PI', 'PO')"); }
    void addFilters(QString &sql) const override;
    void bindFilters(db::Query &query) const override;

private:
    enum class CAS022Col;
    widgets::TypedGrid<CAS022Col> rgrGridCols{rgrGrid};
};
