#pragma once

#include "framework/bases/CZI050.h"
#include "platform/db/StoredProc.h"
#include "weekend/WeekendFields.h"

#include <memory>

class QLabel;

namespace widgets
{
class Grid;
}

// 주말신청 회차 등록: the weekend application rounds, the score codes each
// counts, and the scoring run.
class TfrmCCI031 : public TfrmCZI050
{
    Q_OBJECT
public:
    explicit TfrmCCI031(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtAddClick() override;
    void bbtCancelClick() override;
    void bbtDeleteClick() override;
    void bbtSaveClick() override;
    void cdsGridBeforePost(data::ClientDataSet &dataSet) override;
    void BeforeApplyUpdates() override;
    void edtExit(QWidget *control) override;
    void rgrSubDblClick();
    void bbtCalcClick();
    void sbtLotCntClick() { m_round->lookup(true); }

    widgets::Edit *wedLotCnt = nullptr;
    QToolButton *sbtLotCnt = nullptr;
    widgets::Label *wlbLotCnt = nullptr;
    widgets::Grid *rgrSub = nullptr;
    QPushButton *bbtCalc = nullptr;
    QAction *popHotkeyCalc = nullptr;
    db::Query qrySub;
    db::StoredProc prcCalc;

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refillCodes();
    QString currentText(const QString &field) const;
    void standOn(const QString &lot);

    std::unique_ptr<weekend::RoundField> m_round;
    // The round the grid stood on when it was saved, numbered.
    QString m_savedLot;
};
