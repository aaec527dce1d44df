#pragma once

#include "framework/bases/CZI000.h"
#include "platform/db/StoredProc.h"

class QGroupBox;

namespace widgets
{
class CheckBox;
class Label;
class MaskEdit;
} // namespace widgets

// 월력 생성: the next span of the hotel day calendars, the room inventory and
// the golf days, each from the day after the last one its table holds, in
// one transaction.
class TfrmCXI070 : public TfrmCZI000
{
    Q_OBJECT
public:
    explicit TfrmCXI070(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void ckbClick(widgets::CheckBox *box);

    QGroupBox *grpSelect = nullptr;
    widgets::CheckBox *ckbSeason = nullptr;
    widgets::MaskEdit *wmeSeasonFrom = nullptr;
    widgets::MaskEdit *wmeSeasonTo = nullptr;
    widgets::CheckBox *ckbForeCast = nullptr;
    widgets::MaskEdit *wmeForeCastFrom = nullptr;
    widgets::MaskEdit *wmeForeCastTo = nullptr;
    widgets::CheckBox *ckbTeeOff = nullptr;
    widgets::MaskEdit *wmeTeeOffFrom = nullptr;
    widgets::MaskEdit *wmeTeeOffTo = nullptr;
    widgets::Label *wlbMsg = nullptr;
    db::StoredProc prcSeason;
    db::StoredProc prcForeCast;
    db::StoredProc prcTeeOff;

private:
    struct Range {
        widgets::CheckBox *box;
        widgets::MaskEdit *from, *to;
        const char *table;
    };
    QList<Range> ranges() const;
    void showProgress(const QString &text);
    // Every ticked range holds two real dates in order, after the last day
    // its table holds; the first that does not is refused on its field.
    void checkRanges();
};
