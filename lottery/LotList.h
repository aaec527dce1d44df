#pragma once

#include "framework/bases/CZS010.h"
#include "lottery/LotRound.h"

class QToolButton;

namespace widgets
{
class CodeCombo;
class Edit;
class Label;
} // namespace widgets

namespace lottery
{

// The lottery's list screens: the round field "* 추첨회차" with its lookup
// button and labels at the head of the search panel, and the hotel lists
// they share.
class LotList : public TfrmCZS010
{
    Q_OBJECT
public:
    // How the round field behaves.
    enum class RoundField {
        // a change clears the labels, leaving it looks it up, the button forces the popup
        LookedUp,
        // no handlers: only the button looks it up
        ButtonOnly,
    };

    void edtExit(QWidget *control) override;
    void sbtLotCntClick();

    widgets::Edit *wedLotCnt = nullptr;
    QToolButton *sbtLotCnt = nullptr;
    widgets::Label *wlbLotCnt = nullptr;
    widgets::Label *wlbStatusCode = nullptr;
    // The stay period, on the screens that show it.
    widgets::Label *wlbCheckDateFrom = nullptr;
    widgets::Label *wlbCheckYoilFrom = nullptr;
    widgets::Label *wlbCheckDateTo = nullptr;
    widgets::Label *wlbCheckYoilTo = nullptr;

    lottery::HeldRound Round;

protected:
    LotList(QWidget *parent, RoundField mode, bool period = false);
    void FormShow() override;

    // Looks the field up as leaving it does, and stops the search with the
    // round message when no round is named.
    void checkRound();

private:
    void showRound(const lottery::HeldRound &round);
    void clearLabels();
    RoundField m_mode;
};

// The weekday of a yyyymmdd date in Korean ("월" .. "일"), empty for no date.
QString LotYoil(const QString &date8);

} // namespace lottery
