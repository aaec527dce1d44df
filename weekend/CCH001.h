/*
 * Declares the dialog for one member's weekend application. A caller fills LotCnt, or WaitDate and
 * WaitSeq, then calls exec and reads back ModalResult and the key fields. Besides the applicant's
 * contact and intake widgets, the form holds fixed rows of widgets: four golf wishes, three hotel
 * wishes and three companions. Private lookups cover the round, the applicant, each companion and
 * the three code fields, each taking a force flag. save takes a status string, and prcProc is the
 * stored procedure member kept with the form.
 */
#pragma once

#include "common/Member.h"
#include "framework/bases/CZI000.h"
#include "framework/lookups/MemberField.h"
#include "platform/db/StoredProc.h"
#include "weekend/WeekendFields.h"

#include <array>
#include <memory>

class QLabel;
class QToolButton;

namespace widgets
{
class CheckBox;
class CodeCombo;
class Edit;
class Label;
class MaskEdit;
class Memo;
} // namespace widgets

// Nuve Country Club 주말(공휴일) 예약 신청서: one member's weekend golf
// application with its golf and hotel wishes and companions, saved in one
// call. Opened modally by the intake list; Accepted after a save.
class TfrmCCH001 : public TfrmCZI000, public framework::MemberField
{
    Q_OBJECT
public:
    explicit TfrmCCH001(QWidget *parent = nullptr);

    int exec();
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtDeleteClick();
    void bbtCloseClick() override;
    void edtExit(QWidget *control) override;

    // In: the round of a new application; in/out: the application's key (empty for a new one).
    QString LotCnt, WaitDate, WaitSeq;
    int ModalResult = 0;
    TMemberClass Member;

    widgets::Edit *wedLotCnt = nullptr;
    QToolButton *sbtLotCnt = nullptr;
    widgets::Label *wlbLotCnt = nullptr;
    QLabel *lblInfo = nullptr;
    widgets::Edit *wedGuestType = nullptr;
    QToolButton *sbtGuestType = nullptr;
    widgets::Label *wlbGuestType = nullptr;
    widgets::Edit *wedChargeGubun = nullptr;
    QToolButton *sbtChargeGubun = nullptr;
    widgets::Label *wlbChargeGubun = nullptr;
    widgets::Edit *wedRateGubun = nullptr;
    QToolButton *sbtRateGubun = nullptr;
    widgets::Label *wlbRateGubun = nullptr;
    widgets::Edit *wedPersonCnt = nullptr;
    widgets::CodeCombo *wcbRsvWay = nullptr;
    widgets::Edit *wedGuestName = nullptr;
    widgets::Edit *wedGuestIdNo = nullptr;
    widgets::Edit *wmeMobileNo = nullptr;
    widgets::Edit *wmeGuestTelNo = nullptr;
    widgets::Edit *wmeFaxNo = nullptr;
    widgets::Edit *wedEMail = nullptr;
    widgets::Memo *memRemarks = nullptr;
    widgets::Edit *wedAcceptName = nullptr;
    widgets::Edit *wmeAcceptTelNo = nullptr;

    // Widgets of one golf wish row. The rows live together in Golf, so one index picks every
    // control of a wish at once.
    struct GolfWish {
        widgets::CheckBox *ckbGolfYn;
        widgets::MaskEdit *wmeComeDate;
        widgets::Label *wlbComeDate;
        widgets::MaskEdit *wmeComeTime;
        widgets::Edit *wedCourseCode;
        widgets::Edit *wedGolfRemarks;
    };
    // Widgets of one hotel wish row, indexed the same way through Hotel.
    struct HotelWish {
        widgets::CheckBox *ckbHotelYn;
        widgets::CodeCombo *wcbUpjangCode;
        widgets::MaskEdit *wmeCheckInDate;
        widgets::Label *wlbCheckInDate;
        widgets::Edit *wedNights;
        widgets::CodeCombo *wcbRoomType;
        widgets::Edit *wedRoomCnt;
        widgets::Edit *wedHotelRemarks;
    };
    // One companion row: a member field with its lookup button plus free guest name and phone,
    // indexed through Companions.
    struct Companion {
        widgets::Edit *wedMember;
        QToolButton *sbtMember;
        widgets::Edit *wedGuestName;
        widgets::Edit *wmeTelNo;
    };
    // The array sizes fix how many wishes and companions the form can hold. The empty braces
    // value-initialise every widget pointer to null until the rows are built.
    std::array<GolfWish, 4> Golf{};
    std::array<HotelWish, 3> Hotel{};
    std::array<Companion, 3> Companions{};
    QPushButton *bbtDelete = nullptr;
    db::StoredProc prcProc;

protected:
    void FormShow() override;

private:
    void loadLists();
    // Takes an index like lookupCompanion, so each hotel row can carry its own room type list.
    void loadRoomTypes(int n);
    void lookupRound(bool force);
    void lookupApplicant(bool force);
    void lookupCompanion(int n, bool force);
    void lookupGuestType(bool force);
    void lookupChargeGubun(bool force);
    void lookupRateGubun(bool force);
    void golfTicked(int n);
    void hotelTicked(int n);
    void normaliseIdNo();
    void validate();
    void save(const QString &status);

    QString m_assignBgnDate;
    QStringList m_courses;
    bool m_loading = false;
    // Owned by the form through unique_ptr and destroyed with it.
    std::unique_ptr<weekend::RoundField> m_round;
};
