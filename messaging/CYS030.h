#pragma once

#include "framework/bases/ZZI000.h"
#include "platform/widgets/TypedGrid.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QRadioButton;

namespace widgets
{
class Edit;
class Grid;
} // namespace widgets

// 문자 전송 결과: what became of one employee's SMS rows over a period (counts,
// cost, rows with their results), the rows still waiting for their send
// time (which can be withdrawn), and the totals of a group of staff.
class TfrmCYS030 : public TfrmZZI000
{
    Q_OBJECT
public:
    explicit TfrmCYS030(QWidget *parent = nullptr);

    void cb_usrNoSelect();
    void btn_rsltClick();
    void Button2Click();
    void Button4Click();
    void Button5Click();
    void CheckBox1Click();
    void ed_sumsmsKeyPress();
    void bbtExcelClick();

    // Columns of RealGrid1.
    enum class Column { ColTick, ColName, ColPhone, ColSent, ColMessage, ColResult, ColSender, ColTranNo };

    QComboBox *cb_usrNo = nullptr;
    widgets::Edit *ed_usrName = nullptr;
    QRadioButton *rbtn_between = nullptr;
    QRadioButton *rbtn_today = nullptr;
    QRadioButton *rbtn_1month = nullptr;
    QRadioButton *rbtn_3month = nullptr;
    QRadioButton *rbtn_6month = nullptr;
    QDateEdit *dtp_from = nullptr;
    QDateEdit *dtp_to = nullptr;
    QRadioButton *rbtn_sms = nullptr;
    QRadioButton *rbtn_fax = nullptr;
    QRadioButton *rbtn_tms = nullptr;
    widgets::Edit *ed_totalcnt = nullptr;
    widgets::Edit *ed_delaycnt = nullptr;
    widgets::Edit *ed_waitcnt = nullptr;
    widgets::Edit *ed_revcnt = nullptr;
    widgets::Edit *ed_sumsms = nullptr;
    widgets::Grid *RealGrid1 = nullptr;
    widgets::TypedGrid<Column> RealGrid1Cols;
    QPushButton *btn_rslt = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *bbtExcel = nullptr;
    QPushButton *Button5 = nullptr;
    QCheckBox *CheckBox1 = nullptr;

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Filter;
    void fillTotals(const Filter &filter);
    void fillList(const Filter &filter, int messageChars, bool withSender, bool withResult, bool withNumber);
    Filter employeeFilter(bool waitingOnly);
    void periodOf(QString &from, QString &to) const;
};
