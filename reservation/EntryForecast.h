#pragma once

#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QColor>
#include <QHash>
#include <QObject>

#include <functional>

namespace db
{
class Database;
}

namespace reservation
{

// The hotel entry's fields the forecast reads: the place, the room type and the stay.
struct StayFields {
    widgets::CodeCombo *place = nullptr, *exclusive = nullptr, *roomType = nullptr;
    widgets::MaskEdit *checkIn = nullptr;
    widgets::Label *checkOut = nullptr;
};

// The rooms left per day and room type of the chosen place (the forecast)
// and the rooms the corporate contracts may still take (the allotments),
// with the planned stay marked on both. The screen owns it and picks a day
// and room type from it on a double click or the space key.
class Forecast : public QObject
{
public:
    // Reads from `db`; `pick` is the handler of a picked cell.
    Forecast(QObject *owner, db::Database &db, const StayFields &stay, std::function<void()> pick);

    widgets::Grid *rgrFct = nullptr;
    QWidget *Panel10 = nullptr;
    widgets::Grid *rgrNoRoom = nullptr;
    // pan_S_TOT .. pan_G_15, in the field order of the allotment query.
    QList<widgets::Label *> allotmentPanels;
    QHash<QString, QColor> SeasonColours;

    // The forecast grid on its page, and the allotment panel beside the pages.
    void buildForecastGrid(QWidget *page);
    void buildAllotments(QWidget *parent);
    // The room desk's forecast: no YA, YB or YC, the member type 100's rate,
    // and a type shown in brackets only at exactly no rooms.
    void useDeskRoomTypes();

    void LoadForecast();
    void LoadAllotments();
    // The per-date allotment statement (values :TODAY and :LAST), for its plan.
    static QString allotmentSql();
    void ShowRateHint();
    // The room type of a forecast column ("R_DX" is DX); titles show the type's name.
    QString forecastRoomType(int col) const;
    // The check-in day scrolls to the fourth visible row of both grids.
    void scrollToDay(const QString &day);
    void repaint();

private:
    void connectGrids();
    QString today() const;

    db::Database &m_db;
    StayFields m_stay;
    std::function<void()> m_pick;
    bool m_desk = false;
};

} // namespace reservation
