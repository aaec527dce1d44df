#pragma once

#include "common/Messages.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace widgets
{
class CodeCombo;
class Grid;
} // namespace widgets

// The value lists of combos and grid columns: the details of a common-code
// head (ZX010MS), the hotels and the room types of a hotel. A read that
// fails shows its failure text with the error and keeps what it had read,
// so the screen opens with what there is.
namespace framework
{

// The codes of a list and the names shown for them, in order.
struct CodeList {
    QStringList codes;
    QStringList names;
    // The ITEM columns a code read asked for, one list a row.
    QList<QStringList> items;

    int size() const { return codes.size(); }
    // The same list after "전체" with the empty code.
    CodeList withAll() const;
};

// How a list is shown, and what its failure says.
struct ListStyle {
    bool withAll = false;   // "전체" with the empty code first
    bool showCodes = false; // the codes shown in place of the names
    QString failureText = CodesReadFailedText;
};

// Details of a common-code head, never its title row (the blank detail).
struct CodeRead {
    QString head;
    int inUse = 0;            // only the details whose ITEM<inUse> is 'Y'; 0 every detail
    bool withAll = false;     // see ListStyle
    bool showCodes = false;   // see ListStyle
    bool newestFirst = false; // by detail descending (periods), else ascending
    int orderItem = 0;        // by ITEM<orderItem> first (a list kept in its own order); 0 by detail only
    QList<int> items;         // ITEM columns read beside the name, into CodeList::items
    QString failureText = CodesReadFailedText;
};

CodeList readCodes(const CodeRead &read);
void fillCodes(widgets::CodeCombo *combo, const CodeRead &read);

// A colour as the code table stores it: "$00BBGGRR" in hexadecimal, or the
// same number in decimal; invalid when the text reads as neither.
QColor codeColour(const QString &text);
// Each code's colour from the first ITEM column the list was read with.
QHash<QString, QColor> codeColours(const CodeList &list);
// The colours of a head's details in use (ITEM1 'Y'), from ITEM<item>.
QHash<QString, QColor> readCodeColours(const QString &head, int item);

// The rows of a statement of CODE and NAME columns, its parameters bound.
using ListParams = QList<std::pair<QString, QString>>;
CodeList readList(const QString &sql, const ListParams &params = {}, const ListStyle &style = {});
void fillList(widgets::CodeCombo *combo, const QString &sql, const ListParams &params = {},
              const ListStyle &style = {});

// A combo's items, set without change signals (a fill is not the clerk's
// choice); the first selected.
void setList(widgets::CodeCombo *combo, const CodeList &list);
// A grid column that keeps codes shows the list's names for them (a code
// the list lacks shows as it is); a cell edited picks from the names.
void showNames(widgets::Grid *grid, const QString &field, const CodeList &list);

// Which business places a hotel combo lists.
enum class HotelSet {
    WithRooms, // places of type '10' that have rooms (DZ010MS)
    AllHotels, // every place of type '10'
    Lottery,   // the places of the lottery's blocks (BX030MS), always by code
};
struct HotelRead {
    HotelSet set = HotelSet::WithRooms;
    bool withAll = false;
    bool byCode = false; // by code, else by name
    QString failureText = CodesReadFailedText;
};
CodeList readHotels(const HotelRead &read);
void fillHotels(widgets::CodeCombo *combo, const HotelRead &read);

// Where a hotel's room types come from.
enum class RoomTypeSet {
    Rooms,   // the types of the hotel's rooms (DZ022MS) that are details of head DA009
    Codes,   // the details of DA009 in use whose ITEM9 names the hotel
    Defined, // every detail of DA009 whose ITEM9 names the hotel, by code
    Hotel,   // the same in the types' display order
    Lottery, // the types of the lottery's blocks (BX030MS) of the hotel
};
struct RoomTypeRead {
    QString upjangCode; // empty: every hotel's, hotel by hotel
    RoomTypeSet set = RoomTypeSet::Rooms;
    QString product; // Lottery: only the blocks of this product when given
    bool withAll = false;
    bool showNames = false; // the types' names, else their codes
    QString failureText = CodesReadFailedText;
};
// In the types' display order (ITEM7 of DA009), then by code; Defined by code only.
CodeList readRoomTypes(const RoomTypeRead &read);
void fillRoomTypes(widgets::CodeCombo *combo, const RoomTypeRead &read);

} // namespace framework
