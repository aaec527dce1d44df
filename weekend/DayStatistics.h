#pragma once

#include "framework/bases/CZS010.h"
#include "framework/kit/PeriodField.h"

namespace weekend
{

// A statistics list per day of a period (* 내장일자, today .. today + 30):
// a valid start is carried into the end while it is typed, and a search
// refuses a bad start, a bad end or an end before the start.
class DayStatistics : public TfrmCZS010, public framework::PeriodField
{
    Q_OBJECT
public:
    void bbtSearchClick() override;

protected:
    DayStatistics(QWidget *parent, const QString &objectName, const QString &title, int headerHeight);
    void FormShow() override;
    // The statement, its last line the ORDER BY slot; BGN_DATE and END_DATE are bound.
    virtual QString statement() const = 0;
    virtual void bindOwn() {}

private:
    int m_headerHeight;
};

// The weekday name of USE_DATE (head "Z0011" of the calendar's YOIL_CODE).
QString weekdayNameSql(const QString &dateColumn);
// yyyymmdd shown as yyyy-mm-dd; other text (the total row's "계") as it is.
QString dayTextSql(const QString &dateColumn);
} // namespace weekend
