/*
 * Builds the room-usage report for a hotel and a customer kind, each picked from a fixed list and
 * placed after the inherited date range. The shown text of each list goes to the report after the
 * two dates, hotel first.
 */
#include "setup/usage/CDS023.h"

#include <QComboBox>
#include <QLabel>

TfrmCDS023::TfrmCDS023(QWidget *parent)
    : UsageReport(parent, QStringLiteral("CDS023"), QStringLiteral("고객구분지역별객실사용실적"))
{
    wcbHotel = new QComboBox(Panel1);
    wcbHotel->setObjectName(QStringLiteral("wcbHotel"));
    wcbHotel->addItems({QStringLiteral("가족호텔"), QStringLiteral("국민호텔"), QStringLiteral("Helvo호텔")});
    wcbCustomer = new QComboBox(Panel1);
    wcbCustomer->setObjectName(QStringLiteral("wcbCustomer"));
    wcbCustomer->addItems({QStringLiteral("회원"), QStringLiteral("연회"), QStringLiteral("일반")});
    // Nothing chosen until the user chooses: an empty value goes to the report.
    for (QComboBox *list : {wcbHotel, wcbCustomer}) {
        list->setCurrentIndex(-1);
        list->setMinimumContentsLength(8);
    }
    addCondition(new QLabel(QStringLiteral("호텔구분"), Panel1));
    addCondition(wcbHotel);
    addCondition(new QLabel(QStringLiteral("고객구분"), Panel1));
    addCondition(wcbCustomer);
}

// The order here is the parameter order after the dates; a list still at index -1 sends an empty
// string.
QStringList TfrmCDS023::moreValues()
{
    return {wcbHotel->currentText(), wcbCustomer->currentText()};
}
