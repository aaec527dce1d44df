#pragma once

#include "framework/bases/CZS010.h"
#include "platform/widgets/Edits.h"

#include <QColor>
#include <QHash>

class QDialog;
class QToolButton;

// "Tee Off": picks a free tee-off slot of one play date from the day's tee
// sheet. The caller sets UseDate, calls ShowModal and, on OK, reads UseDate,
// ComeTime and CourseCode.
class TfrmCAH014 : public TfrmCZS010
{
    Q_OBJECT
public:
    explicit TfrmCAH014(QWidget *parent = nullptr);

    QString UseDate;    // in: the date shown first; out: the date of the chosen slot
    QString ComeTime;   // out: hhmm
    QString CourseCode; // out

    widgets::MaskEdit *wmeUseDate = nullptr;
    widgets::Label *wlbUseDate = nullptr;
    QToolButton *bbtTeeOffLeft = nullptr, *bbtTeeOffRight = nullptr;
    // Status code to colour, rebuilt on every show.
    QHash<QString, QColor> StatusColours;

    // Shows the popup modally through the message seam; QDialog::Accepted
    // when a slot was chosen.
    int ShowModal();

    void bbtSearchClick() override;
    void bbtCloseClick() override;
    void bbtClick(QToolButton *sender);
    void rgrGridDblClick();
    QColor rgrGridDrawCell(int row, int col) const;

protected:
    void FormShow() override;

private:
    void loadStatusColours();
    void choose(int result);

    QDialog *m_host = nullptr;
    int m_result = 0;
};
