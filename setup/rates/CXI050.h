#pragma once

#include "framework/bases/SZI040.h"
#include "setup/rates/PackageImport.h"

class QLabel;
class QProgressBar;

// 패키지 등록: packages loaded from a package sheet into JI010MS_3. The sheet
// is read into the grid by Search(F3) and inserted by " 업데이트".
class TfrmCXI050 : public TfrmSZI040
{
    Q_OBJECT
public:
    explicit TfrmCXI050(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtCancelClick() override;
    void btnSave1Click();

    QLabel *panName = nullptr; // the sheet read
    QLabel *panCnt = nullptr;  // rows read
    QPushButton *btnSave1 = nullptr;
    QProgressBar *Gauge = nullptr;

protected:
    TfrmCXI050(QWidget *parent, const QString &objectName, const QString &title, const setup::rates::Target &target);

private:
    void clearLoad();

    setup::rates::Target m_target;
    bool m_loaded = false;
};
