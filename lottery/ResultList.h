#pragma once

#include "framework/bases/CZS010.h"
#include "lottery/LotRound.h"
#include "lottery/ResultLetter.h"

#include <QList>

#include <functional>
#include <memory>

class QAction;
class QRadioButton;
class QToolButton;

namespace widgets
{
class CodeCombo;
class Edit;
class Label;
struct GridColumn;
} // namespace widgets

namespace lottery
{

// The lottery's result lists: the applications of a round in one hotel with
// a summary of their wishes, the win adjustment of the current row, and the
// round's result letters. The screens differ in the intake channel they
// list, their columns, their order and their letter.
class LotResult : public TfrmCZS010
{
    Q_OBJECT
public:
    struct Setup {
        QString name, caption;
        QString radio1, radio2;
        LotLetter::Channel channel = LotLetter::Channel::Any;
        bool sms = false;         // the SMS column and the mobile-number condition
        bool channelName = false; // the 예약방법 column
        bool ordered1 = false;    // by application, radio 1
        bool ordered2 = false;    // by application, radio 2
        QString channelLabel;     // shown in the search panel
        std::function<std::unique_ptr<LotLetter>()> letter;
    };

    void bbtSearchClick() override;
    void bbtPreviewClick() override;
    void bbtChangeClick();
    void rgrGridColumnTitleClick(int column) override;
    void edtExit(QWidget *control) override;
    void sbtLotCntClick();
    void sbtMemberFromClick();
    void sbtMemberToClick();
    void wcbUpjangCodeChange();

    // The statement of the variant the radio buttons select, without its order.
    QString ListStatement(bool variant1) const;

    widgets::Edit *wedLotCnt = nullptr;
    QToolButton *sbtLotCnt = nullptr;
    widgets::Label *wlbLotCnt = nullptr;
    widgets::Label *wlbStatusCode = nullptr;
    widgets::Edit *wedMemberFrom = nullptr;
    QToolButton *sbtMemberFrom = nullptr;
    widgets::Label *wlbMemberFrom = nullptr;
    widgets::Edit *wedMemberTo = nullptr;
    QToolButton *sbtMemberTo = nullptr;
    widgets::Label *wlbMemberTo = nullptr;
    widgets::CodeCombo *wcbUpjangCode = nullptr;
    widgets::CodeCombo *wcbCommodityType = nullptr;
    QRadioButton *rbt_Con1 = nullptr;
    QRadioButton *rbt_Con2 = nullptr;
    QPushButton *bbtChange = nullptr;
    QAction *mnuChange = nullptr;

    lottery::HeldRound Round;
    // The round of the list shown, as the last search read it.
    QString SearchedLotCnt, SearchedLotName;

protected:
    LotResult(QWidget *parent, const Setup &setup, const QList<widgets::GridColumn> &columns);
    void FormShow() override;
    // Looks the round up as leaving its field does; false without a round.
    bool lookUpTypedRound();
    QString currentValue(const QString &field) const;

    Setup m_setup;

private:
    void fillHotels();
    void showRound(const lottery::HeldRound &round);
    void lookUpMember(bool fromSide, const QString &search, bool force);
    QString orderLine(bool variant1) const;
};

} // namespace lottery
