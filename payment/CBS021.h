#pragma once

#include "framework/bases/CZS010.h"

#include <QHash>
#include <QVariant>

class QRadioButton;

namespace widgets
{
class CodeCombo;
class Edit;
class Label;
class MaskEdit;
} // namespace widgets

// "환불 내역 조회/출력": penalty and refund records with many filters, their
// sums in the footer, the printed list and the jump to the register.
class TfrmCBS021 : public TfrmCZS010
{
    Q_OBJECT
public:
    explicit TfrmCBS021(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtPrintClick() override;
    void bbtPreviewClick() override;
    void edtChange(QWidget *control) override;
    void rgrGridDblClick();
    void rgrGridColumnTitleClick(int column) override;

    widgets::MaskEdit *wmeAcceptDateFrom = nullptr, *wmeAcceptDateTo = nullptr;
    widgets::Label *wlbAcceptDateFrom = nullptr, *wlbAcceptDateTo = nullptr;
    widgets::CodeCombo *wcbAcceptYn = nullptr;
    widgets::MaskEdit *wmeRefundDateFrom = nullptr, *wmeRefundDateTo = nullptr;
    widgets::Label *wlbRefundDateFrom = nullptr, *wlbRefundDateTo = nullptr;
    widgets::CodeCombo *wcbRefundYn = nullptr;
    widgets::Edit *wedRsvNoS = nullptr, *wedGuestNameS = nullptr, *wedDepositor = nullptr;
    widgets::CodeCombo *wcbAmtGubun = nullptr, *wcbPenaltyGubun = nullptr, *wcbUpjangGubun = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;

protected:
    void FormShow() override;

private:
    // The conditions that are set: lines and their bound values.
    struct Filter {
        QStringList lines;
        QHash<QString, QVariant> params;
        void add(const QString &line, const QString &name, const QVariant &value);
    };
    Filter currentFilter() const;
    QString statement(bool forPrint, const Filter &filter) const;
    QString source(const Filter &filter) const;
    void bindAll(db::Query &query, const Filter &filter) const;

    bool m_previewing = false;
};
