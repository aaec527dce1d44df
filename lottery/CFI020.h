#pragma once

#include "framework/bases/CZI020.h"
#include "framework/lookups/Lookups.h"
#include "lottery/LotLookups.h"
#include "lottery/LotRound.h"

class QLabel;

namespace widgets
{
class CheckBox;
class CodeCombo;
class Edit;
class Label;
class MaskEdit;
class Memo;
class NumberLabel;
} // namespace widgets

// Lottery application intake: one application of a member with its wishes,
// kept to the round's stay period, maximum nights and maximum wishes, and to
// the membership's number of accounts.
class TfrmCFI020 : public TfrmCZI020
{
    Q_OBJECT
public:
    explicit TfrmCFI020(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void bbtAddClick() override;
    void bbtDeleteClick() override;
    void GridBeforeInsert(widgets::Grid *grid) override;
    void GridAfterPost(widgets::Grid *grid, int row) override;
    void rgrDetailValueChanged() override;
    void ExecMaster() override;
    void ExecDetail() override;
    void edtChange(QWidget *control) override;
    void edtExit(QWidget *control) override;
    void sbtLotCntClick();
    void sbtAcceptNoClick();
    void sbtMemberNoClick();
    void sbtZipCodeClick();

    // Search panel.
    widgets::Edit *wedLotCnt = nullptr;
    QPushButton *sbtLotCnt = nullptr;
    widgets::Label *wlbLotCnt = nullptr;
    widgets::Label *wlbLotCntInfo = nullptr;
    widgets::Label *wlbStatusCode = nullptr;
    widgets::Edit *wedAcceptNo = nullptr;
    QPushButton *sbtAcceptNo = nullptr;
    widgets::Label *wlbAcceptNo = nullptr;
    // "접수자 기본 내역".
    widgets::Edit *wedMemberNo = nullptr;
    QPushButton *sbtMemberNo = nullptr;
    widgets::Label *wlbMemberNo = nullptr;
    widgets::Label *wlbIdNo = nullptr;
    widgets::Edit *wedGuestTelNo = nullptr;
    widgets::MaskEdit *wmeMobileNo = nullptr;
    widgets::Edit *wedFaxNo = nullptr;
    widgets::Edit *wedEMail = nullptr;
    widgets::CheckBox *ckbEMailYn = nullptr;
    widgets::MaskEdit *wmeZipCode = nullptr;
    QPushButton *sbtZipCode = nullptr;
    widgets::Edit *wedAddress1 = nullptr;
    widgets::Edit *wedAddress2 = nullptr;
    widgets::CodeCombo *wcbRsvWay = nullptr;
    widgets::MaskEdit *wmeAcceptDate = nullptr;
    widgets::Edit *wedAcceptName = nullptr;
    widgets::Edit *wedRemarks = nullptr;
    widgets::Label *wlbMemberInfo = nullptr;
    widgets::NumberLabel *wnlLotRank = nullptr;
    widgets::NumberLabel *wnlLotScore = nullptr;
    widgets::Memo *memInfo = nullptr;
    QLabel *lblRemarks = nullptr;

    lottery::HeldRound Round;
    QString AcceptNo;      // the application being edited; empty for a new one
    QString MainMemberNo;  // of the chosen member
    QString CommodityType; // the member's product
    QString AccountCode;   // accounts of the membership

protected:
    void FormShow() override;

private:
    void showRound(const lottery::HeldRound &round, bool forced);
    void selectMember(const lottery::LotMember &m);
    void clearMember();
    void loadProductLists(const QString &commodity);
    void showListNames(const QStringList &hotelNames, const QStringList &typeNames);
    void fillWishRows();
    void checkMembership();
    void checkWishRow(int row);
    void setCell(int row, const QString &field, const QString &value);
    QString cell(int row, const QString &field) const;
    void enableEntry(bool on);
    void pushToMaster(widgets::Label *label);
    // The inherited cancel and the screen's own fields: back to the search fields.
    void clearApplication();
    // A new application of the round held, the keyboard in 회원번호.
    void startNextApplication();

    QStringList m_hotels, m_roomTypes; // the product rows: hotel and room type, in order
    QString m_cellBefore;              // the current cell's text before its edit
    int m_cellRow = -1, m_cellColumn = -1;
    bool m_adjusting = false;
};
