/*
 * Builds the CXI050 import screen with its own form name, title and the JI110MS sale-amount
 * target.
 */
#include "setup/rates/CXI150.h"

TfrmCXI150::TfrmCXI150(QWidget *parent)
    : TfrmCXI050(parent, QStringLiteral("frmCXI150"), QStringLiteral("패키지 판매금액 엑셀 가져오기"),
                 setup::rates::saleAmountTarget())
{
}
