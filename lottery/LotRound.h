#pragma once

#include "framework/bases/CZI000.h"
#include "framework/lookups/Lookups.h"
#include "lottery/LotLookups.h"
#include "platform/db/StoredProc.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace lottery
{
inline const QString NoRoundText = QStringLiteral("추첨 회차을(를) 정확히 입력하십시오.");
} // namespace lottery

class QGroupBox;
class QLabel;
class QLineEdit;

namespace widgets
{
class CodeCombo;
class Edit;
class Label;
} // namespace widgets

namespace lottery
{

// The round a lottery screen works on, as the round lookup returns it; an
// empty name means no valid round.
struct HeldRound {
    QString LotCnt, LotCntName, StatusCode, StatusCodeName;
    QString AcceptDateFrom, AcceptDateTo, CheckDateFrom, CheckDateTo;
    QString LimitNights, WishCnt, PublishDate;
    QString SameCodeName1, SameCodeName2, SameCodeName3;

    bool valid() const { return !LotCntName.isEmpty(); }
    bool transferred() const { return StatusCode == QLatin1String("04"); }
    void take(const LotRound &r);
    void clear() { *this = HeldRound{}; }
};

// The round lookup as the lottery screens run it: on leaving the field only
// when no round is shown yet and the field is not empty; forced from the
// companion button. Empty when nothing was found or the popup was closed.
HeldRound lookUpRound(const QString &typed, bool force);
// The round as the database holds it now, for a search: another tab may have
// run or transferred it since it was looked up. `held` when it is gone.
HeldRound storedRound(const HeldRound &held);

// What the lottery's lists say when they cannot be read, before the error.
inline const QString ListReadFailedText = QStringLiteral("공통코드를 읽지 못했습니다.\r\r");

// The lists' 요일 cell is drawn red for Sunday, and for a day name longer than
// the two bytes an abbreviation takes in the system's code page (a byte count
// of the text as held here would make every Hangul day red).
bool isRedWeekday(const QString &day);

// The hotels of the lottery's blocks, by code; the first selected.
void fillHotels(widgets::CodeCombo *combo);
// "전체" and the products of the hotel's blocks (of one room type when given), codes shown.
void fillProducts(widgets::CodeCombo *combo, const QString &upjangCode, const QString &roomType = {});
// "전체" and the room types of the hotel's blocks (of one product when given)
// in their display order, codes shown unless names.
void fillRoomTypes(widgets::CodeCombo *combo, const QString &upjangCode, const QString &product, bool names = false);

// The number of the last round, the round field's opening value.
void typeLastRound(widgets::Edit *edit);

// A field that is no column of the screen's grids: its changes reach the
// screen's edtChange through this hook.
void hookEdtChange(TfrmZZI000 &screen, QLineEdit *edit);

// The "..." button of a lookup field, 28 wide; a click runs click as an action.
QPushButton *lookupPushButton(QWidget *panel, const char *name, QObject *context, const std::function<void()> &click);

// The master panel of an entry screen shown, filled by one group box.
QGroupBox *masterGroup(QWidget *panMaster, const QString &title = {});

// The run screens of the lottery (scoring, ranking, confirmations, the
// transfer): a round display, and 저장 that asks, calls the screen's
// procedure with the round in a transaction of its own, and reports.
class LotRun : public TfrmCZI000
{
    Q_OBJECT
public:
    struct Setup {
        QString name;      // "frmCFI032"
        QString caption;   // window caption
        QString group;     // group box caption
        QString procedure; // the server run
        QString done;      // the completion message
        QString warning;   // a warning line above the round, or empty
    };

    void bbtSaveClick() override;
    void edtChange(QWidget *control) override;
    void edtExit(QWidget *control) override;
    void bbtLotCntClick();

    widgets::Edit *wedLotCnt = nullptr;
    QPushButton *bbtLotCnt = nullptr;
    widgets::Label *wlbLotCnt = nullptr;
    widgets::Label *wlbStatusCode = nullptr;
    widgets::Label *wlbAcceptDateFrom = nullptr;
    widgets::Label *wlbAcceptYoilFrom = nullptr;
    widgets::Label *wlbAcceptDateTo = nullptr;
    widgets::Label *wlbAcceptYoilTo = nullptr;
    widgets::Label *wlbCheckDateFrom = nullptr;
    widgets::Label *wlbCheckYoilFrom = nullptr;
    widgets::Label *wlbCheckDateTo = nullptr;
    widgets::Label *wlbCheckYoilTo = nullptr;
    widgets::Label *wlbSameCodeName1 = nullptr;
    widgets::Label *wlbSameCodeName2 = nullptr;
    widgets::Label *wlbSameCodeName3 = nullptr;
    QLabel *lblRemarks = nullptr;
    QLabel *lblWarning = nullptr;
    QGroupBox *grpRound = nullptr;
    db::StoredProc prcProc;

    lottery::HeldRound Round;

protected:
    LotRun(QWidget *parent, const Setup &setup);
    void FormShow() override;

private:
    void showRound(const lottery::HeldRound &round);
    void clearLabels();
    // 저장 off and the remark on for a transferred round only.
    void showTransferred(bool transferred);
    Setup m_setup;
};

} // namespace lottery
