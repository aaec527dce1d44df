#pragma once

#include "framework/bases/CZS010.h"
#include "framework/kit/PeriodField.h"

namespace setup::status
{

// Booked rooms per day (or month) and guest group, by room type of the
// three hotels, with a subtotal per day and a total: the base of CXS021
// and CXS022.
class BookingStatus : public TfrmCZS010, public framework::PeriodField
{
    Q_OBJECT
public:
    void bbtSearchClick() override;
    void rgrGridColumnTitleClick(int column) override;

    // The statement of a range ("yyyymmdd" days, or months as their first
    // and last day); public for the benchmark, which runs it raw.
    static QString statement(bool monthly);

protected:
    BookingStatus(QWidget *parent, bool monthly);
    void FormShow() override;
    // The first and last day the search reads; aborts on a bad range.
    virtual std::pair<QString, QString> range() = 0;

private:
    bool m_monthly;
    QString m_statement;
};

} // namespace setup::status
