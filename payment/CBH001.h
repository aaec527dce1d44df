#pragma once

#include "framework/bases/ZZH000.h"

#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;

// 입실 예약번호 입금 등록: moves a paid deposit onto the folio of one of the
// rooms its reservation occupies. The caller sets RsvNo (stored form),
// KeySeq and RsvAmt; Accepted means the deposit was moved.
class TfrmCBH001 : public TfrmZZH000
{
    Q_OBJECT
public:
    explicit TfrmCBH001(QWidget *parent = nullptr);

    void bbtOKClick() override;

    QString RsvNo;
    QString KeySeq;
    QString RsvAmt; // handed over, not used here

    QGroupBox *GroupBox1 = nullptr;
    QComboBox *wcbRoomInfo = nullptr;
    QComboBox *wcbUpjang = nullptr; // on the form, never shown
    QLabel *lblStatus = nullptr;
    QLabel *lblWorking = nullptr;

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readRooms();

    // Beside the combo, entry by entry.
    QStringList m_upjangCodes;
    QStringList m_manageNos;
};
