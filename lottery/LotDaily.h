#pragma once

#include "lottery/LotInquiry.h"

#include <QColor>

namespace lottery
{

// What the two daily status inquiries share: the round with its stay
// period, the hotel, product and room-type combos, the night rows and the
// red Sunday.
class LotDailyStatus : public lottery::LotInquiry
{
    Q_OBJECT
public:
    void bbtSearchClick() override;
    // The 요일 cell's text colour: red for Sunday (and any longer day name).
    QColor yoilColour(int row) const;

    widgets::Label *wlbCheckDateFrom = nullptr;
    widgets::Label *wlbCheckYoilFrom = nullptr;
    widgets::Label *wlbCheckDateTo = nullptr;
    widgets::Label *wlbCheckYoilTo = nullptr;

protected:
    // won: the result status (won nights and their rate) instead of the requests.
    LotDailyStatus(QWidget *parent, const QString &objectName, const QString &caption, bool won);
    void edtChange(QWidget *control) override;
    void roundShown() override;
    void printList(bool preview) override;

private:
    QString statement() const;
    bool m_won;
};

} // namespace lottery
