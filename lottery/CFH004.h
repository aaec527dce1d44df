#pragma once

#include <QDialog>

class TfrmCZI010;
class QLabel;

// "추첨 기준 코드 등록": every lottery criterion code, ticked where the round
// uses it, saved row by row through PR_CFI010_03. A modal popup around the
// editable grid screen.
class TfrmCFH004 : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCFH004(QWidget *parent = nullptr);
    ~TfrmCFH004() override;

    QString LotCnt;     // in: the round
    QString StatusCode; // in: its status

    TfrmCZI010 *frmGrid = nullptr; // the grid screen inside: rgrGrid, bbtSave, bbtClose
    QLabel *lblRemarks = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_shown = false;
};
