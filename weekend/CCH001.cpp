/*
 * Runs the weekend (holiday) booking application as a hosted popup. One application of a round
 * holds its applicant and guest, up to four golf wishes, three hotel wishes and three companions.
 * FormShow fills the code lists, fixes field widths and loads the application named by WaitDate
 * and WaitSeq as one row from loadSql; the fields' hint properties echo that row's column names
 * apart from letter case. Saving validates, then runs PR_CCI030_01 in a transaction with status RW
 * for a new application, RU for a change or RC for 대기취소, reads back the key and closes the popup.
 * m_loading keeps loads and reformatting out of IsChanged.
 */
#include "weekend/CCH001.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Queries.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/HintBinding.h"
#include "framework/kit/HostedPopup.h"
#include "framework/kit/SaveRun.h"
#include "framework/lookups/CodeLists.h"
#include "framework/lookups/Lookups.h"
#include "platform/db/DbError.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using framework::make;

namespace
{

// Appends the index to a name: n("ckbGolfYn", 2) gives "ckbGolfYn2".
QString n(const char *name, int i)
{
    return QString::fromLatin1(name) + QString::number(i);
}

// Creates a W under `parent` with the object name, and sets the "hint" property only when one is
// given.
template <class W> W *made(QWidget *parent, const QString &name, const QString &hint = QString())
{
    auto *w = new W(parent);
    w->setObjectName(name);
    if (!hint.isEmpty()) w->setProperty("hint", hint);
    return w;
}

// The application in one row: the header, then companions, hotel and golf wishes by their number.
QString loadSql()
{
    // The application's own columns from CC030MS, aliased M.
    QString select = u"SELECT M.LOT_CNT, M.MEMBER_NO, B.MEMBER_NAME, M.GUEST_TYPE, M.CHARGE_GUBUN, M.RATE_GUBUN,\n"
                     "       M.PERSON_CNT, M.RSV_WAY, M.GUEST_NAME, FN_ZA010MS_04(COALESCE(M.GUEST_ID_NO, ' ')) AS "
                     "GUEST_ID_NO,\n"
                     "       FN_ZA010MS_04(M.GUEST_TEL_NO) AS GUEST_TEL_NO, FN_ZA010MS_04(M.MOBILE_NO) AS MOBILE_NO,\n"
                     "       M.FAX_NO, FN_ZA010MS_04(M.E_MAIL) AS E_MAIL, M.REMARKS, M.ACCEPT_NAME,\n"
                     "       FN_ZA010MS_04(M.ACCEPT_TEL_NO) AS ACCEPT_TEL_NO"_s;
    // The applicant's name comes from BB010MS; a member number with no match leaves it null.
    QString from = u"\n  FROM CC030MS M\n  LEFT JOIN BB010MS B ON B.MEMBER_NO = M.MEMBER_NO"_s;
    // Left-joins one detail row by the application's key and KEY_SEQ = i, so wish i is the detail
    // with KEY_SEQ i, and a missing one only yields nulls.
    const auto join = [&](const QString &table, const QString &alias, int i) {
        from += u"\n  LEFT JOIN %1 %2 ON %2.WAIT_DATE = M.WAIT_DATE AND %2.WAIT_SEQ = M.WAIT_SEQ AND %2.KEY_SEQ = %3"_s
                    .arg(table, alias)
                    .arg(i);
    };
    // Three companions come from CC030DT and three hotel wishes from CC031DT. For i = 2 this joins
    // "CC031DT H2 … AND H2.KEY_SEQ = 2" and adds columns such as NIGHTS2, with HOTEL_YN2 'Y' when
    // that detail exists and 'N' otherwise.
    for (int i = 1; i <= 3; ++i) {
        const QString c = u"C%1"_s.arg(i), h = u"H%1"_s.arg(i);
        join(u"CC030DT"_s, c, i);
        join(u"CC031DT"_s, h, i);
        select +=
            u",\n       %1.MEMBER_NO AS MEMBER_NO%2, %1.GUEST_NAME AS GUEST_NAME%2, %1.TEL_NO AS TEL_NO%2"_s.arg(c).arg(
                i);
        select += u",\n       CASE WHEN %1.KEY_SEQ IS NULL THEN 'N' ELSE 'Y' END AS HOTEL_YN%2, %1.UPJANG_CODE AS "
                  "UPJANG_CODE%2,\n       %1.ROOM_TYPE AS ROOM_TYPE%2, %1.CHECKIN_DATE AS CHECKIN_DATE%2, %1.NIGHTS AS "
                  "NIGHTS%2,\n       %1.ROOM_CNT AS ROOM_CNT%2, %1.REMARKS AS HOTEL_REMARKS%2"_s.arg(h)
                      .arg(i);
    }
    // Four golf wishes come from CC032DT as G1 to G4, with GOLF_YN1 to GOLF_YN4 marking which
    // exist.
    for (int i = 1; i <= 4; ++i) {
        const QString g = u"G%1"_s.arg(i);
        join(u"CC032DT"_s, g, i);
        select += u",\n       CASE WHEN %1.KEY_SEQ IS NULL THEN 'N' ELSE 'Y' END AS GOLF_YN%2, %1.COME_DATE AS "
                  "COME_DATE%2,\n       %1.COME_TIME AS COME_TIME%2, %1.COURSE_CODE AS COURSE_CODE%2, %1.REMARKS AS "
                  "GOLF_REMARKS%2"_s.arg(g)
                      .arg(i);
    }
    // Filters to the application with the bound WAIT_DATE and WAIT_SEQ.
    return select + from + u"\n WHERE M.WAIT_DATE = :WAIT_DATE AND M.WAIT_SEQ = :WAIT_SEQ"_s;
}

// Every field keeps the width it was laid out with, whatever it holds, and a
// label that shows a value (a weekday, a name) keeps a room of its own: the
// rows line up at every opening and stay put while the clerk types.
void keepWidths(QWidget *panel)
{
    // Walks every child of the panel once. Labels keep the larger of their minimum and preferred
    // widths, and the date labels also fit the widest of WeekdayNames plus margins. Edits with a
    // maximum width are fixed at it, and combos at their current size hint.
    for (QWidget *w : panel->findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<widgets::Label *>(w)) {
            int width = std::max(label->minimumWidth(), label->sizeHint().width());
            if (label->objectName().startsWith(QLatin1String("wlbComeDate")) ||
                label->objectName().startsWith(QLatin1String("wlbCheckInDate"))) {
                for (const QString &day : WeekdayNames)
                    width = std::max(width, label->fontMetrics().horizontalAdvance(day) + 2 * label->margin() +
                                                label->contentsMargins().left() + label->contentsMargins().right());
            }
            label->setFixedWidth(width);
        } else if (auto *edit = qobject_cast<QLineEdit *>(w); edit && edit->maximumWidth() < QWIDGETSIZE_MAX) {
            edit->setFixedWidth(edit->maximumWidth());
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            combo->setFixedWidth(combo->sizeHint().width());
        }
    }
}

} // namespace

// prcProc is built on qryQuery's database, so the load and the save use the same database.
TfrmCCH001::TfrmCCH001(QWidget *parent) : TfrmCZI000(parent), prcProc(qryQuery.database())
{
    setObjectName(u"frmCCH001"_s);
    setWindowTitle(u"Nuve Country Club 주말(공휴일) 예약 신청서"_s);
    // No search panel and no 취소 button: the popup shows a single application.
    panSearch->hide();
    bbtCancel->hide();
    bbtCancel->setEnabled(false);

    auto *main = new QVBoxLayout(panMain);
    // Each section is a group box stacked in panMain's vertical layout.
    const auto section = [&](const QString &title) {
        auto *box = new QGroupBox(title, panMain);
        main->addWidget(box);
        return box;
    };

    QGroupBox *applicant = section(u"신청 회원"_s);
    // RoundField owns the round's edit, button and label; the pointers are aliases used by the
    // rest of the screen.
    m_round = std::make_unique<weekend::RoundField>(applicant, "wedLotCnt", "sbtLotCnt", "wlbLotCnt");
    wedLotCnt = m_round->edit;
    sbtLotCnt = m_round->button;
    wlbLotCnt = m_round->label;
    lblInfo = make<QLabel>(applicant, "lblInfo");
    lblInfo->setStyleSheet(u"color: red"_s);
    // The note keeps its room while hidden: the fields beside and below it
    // keep their widths whether a round shows it or not.
    lblInfo->setText(u"점수 산정된 회차 입니다. 확인하십시오."_s);
    QSizePolicy keep = lblInfo->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    lblInfo->setSizePolicy(keep);
    lblInfo->hide();
    // Makes an edit, a "..." button and a name label named wed, sbt and wlb plus `name`:
    // "GuestType" gives wedGuestType, sbtGuestType and wlbGuestType, with the edit carrying
    // `hint`.
    const auto lookupTrio = [&](widgets::Edit *&edit, QToolButton *&button, widgets::Label *&label, const char *name,
                                const char *hint, int length) {
        edit = made<widgets::Edit>(applicant, u"wed"_s + QLatin1String(name), QString::fromLatin1(hint));
        edit->setMaxLength(length);
        button = made<QToolButton>(applicant, u"sbt"_s + QLatin1String(name));
        button->setText(u"..."_s);
        label = made<widgets::Label>(applicant, u"wlb"_s + QLatin1String(name));
        label->setMinimumWidth(80);
    };
    // A copy of the weekend member style, with the number limited to 10 characters.
    framework::MemberFieldStyle member = weekend::WeekendMember;
    member.maxLength = 10;
    buildMemberField(applicant, member);
    // Hints for the applicant's number and name.
    wedMember->setProperty("hint", u"MEMBER_NO"_s);
    wlbMember->setProperty("hint", u"Member_Name"_s);
    lookupTrio(wedGuestType, sbtGuestType, wlbGuestType, "GuestType", "Guest_Type", 3);
    lookupTrio(wedChargeGubun, sbtChargeGubun, wlbChargeGubun, "ChargeGubun", "Charge_Gubun", 3);
    lookupTrio(wedRateGubun, sbtRateGubun, wlbRateGubun, "RateGubun", "Rate_Gubun", 3);
    wedPersonCnt = make<widgets::Edit>(applicant, "wedPersonCnt", "person_cnt");
    wedPersonCnt->setMaxLength(3);
    wcbRsvWay = make<widgets::CodeCombo>(applicant, "wcbRsvWay", "Rsv_Way");
    framework::FormBuilder(applicant)
        .field(u"* 회차"_s, wedLotCnt)
        .add(sbtLotCnt)
        .add(wlbLotCnt)
        .add(lblInfo, 3)
        .row()
        .field(u"* 회원명/No"_s, wedMember)
        .add(sbtMember)
        .add(wlbMember)
        .field(u"* 우대구분"_s, wedGuestType)
        .add(sbtGuestType)
        .add(wlbGuestType)
        .row()
        .field(u"* 요금구분"_s, wedChargeGubun)
        .add(sbtChargeGubun)
        .add(wlbChargeGubun)
        .field(u"* 할인구분"_s, wedRateGubun)
        .add(sbtRateGubun)
        .add(wlbRateGubun)
        .row()
        .field(u"* 내장인원"_s, wedPersonCnt)
        .field(u"예약방법"_s, wcbRsvWay)
        .stretch();

    QGroupBox *guest = section(u"투숙(내장)객"_s);
    const auto edit = [&](QWidget *box, const char *name, const char *hint, int length) {
        auto *e = make<widgets::Edit>(box, name, hint);
        e->setMaxLength(length);
        return e;
    };
    wedGuestName = edit(guest, "wedGuestName", "GUEST_NAME", 30);
    wedGuestIdNo = edit(guest, "wedGuestIdNo", "Guest_Id_No", 14);
    wmeMobileNo = edit(guest, "wmeMobileNo", "Mobile_No", 20);
    wmeGuestTelNo = edit(guest, "wmeGuestTelNo", "Guest_Tel_No", 20);
    wmeFaxNo = edit(guest, "wmeFaxNo", "Fax_No", 20);
    wedEMail = edit(guest, "wedEMail", "E_Mail", 30);
    memRemarks = make<widgets::Memo>(guest, "memRemarks", "Remarks");
    memRemarks->setFixedHeight(44);
    wedAcceptName = edit(guest, "wedAcceptName", "Accept_Name", 30);
    wmeAcceptTelNo = edit(guest, "wmeAcceptTelNo", "Accept_Tel_No", 20);
    framework::FormBuilder(guest)
        .field(u"* 투숙객명"_s, wedGuestName)
        .field(u"주민번호"_s, wedGuestIdNo)
        .field(u"휴대폰"_s, wmeMobileNo)
        .row()
        .field(u"* 연락처"_s, wmeGuestTelNo)
        .field(u"팩스번호"_s, wmeFaxNo)
        .field(u"E-Mail"_s, wedEMail)
        .row()
        .field(u"* 신청자명"_s, wedAcceptName)
        .field(u"* 신청자 연락처"_s, wmeAcceptTelNo)
        .row()
        .field(u"참고사항"_s, memRemarks, 5)
        .stretch();
    // An address is shown whole, as long as it may be: wider than the
    // telephones the column otherwise holds.
    wedEMail->setFixedWidth(wedEMail->sizeHint().width() - wedEMail->fontMetrics().horizontalAdvance(u'x') * 17 +
                            wedEMail->fontMetrics().horizontalAdvance(u'0') * wedEMail->maxLength());

    QGroupBox *golf = section(u"골프 희망"_s);
    framework::FormBuilder golfForm(golf);
    // One row per golf wish. Golf[i - 1] holds wish i, and its widgets carry the suffix i,
    // matching loadSql's columns.
    for (int i = 1; i <= 4; ++i) {
        GolfWish &w = Golf[i - 1];
        w.ckbGolfYn = made<widgets::CheckBox>(golf, n("ckbGolfYn", i), n("Golf_Yn", i));
        w.ckbGolfYn->setText(u"제%1희망"_s.arg(i));
        w.wmeComeDate = made<widgets::MaskEdit>(golf, n("wmeComeDate", i), n("Come_Date", i));
        w.wlbComeDate = made<widgets::Label>(golf, n("wlbComeDate", i));
        w.wmeComeTime = made<widgets::MaskEdit>(golf, n("wmeComeTime", i), n("Come_Time", i));
        // The time is typed as four digits around a fixed colon.
        w.wmeComeTime->setMask(u"99:99"_s);
        w.wedCourseCode = made<widgets::Edit>(golf, n("wedCourseCode", i), n("Course_Code", i));
        w.wedCourseCode->setMaxLength(2);
        w.wedGolfRemarks = made<widgets::Edit>(golf, n("wedGolfRemarks", i), n("Golf_Remarks", i));
        w.wedGolfRemarks->setMaxLength(200);
        golfForm.add(w.ckbGolfYn)
            .field(u"내장일자"_s, w.wmeComeDate)
            .add(w.wlbComeDate)
            .field(u"시간"_s, w.wmeComeTime)
            .field(u"코스"_s, w.wedCourseCode)
            .field(u"참고"_s, w.wedGolfRemarks)
            .row();
        // Ticking or unticking fills or clears the wish (golfTicked).
        connect(w.ckbGolfYn, &QCheckBox::clicked, this,
                [this, i] { framework::runAction([=, this] { golfTicked(i); }); });
        // The course code is upper-cased as typed. The edit is the connection's context, so the
        // handler lives as long as the edit.
        connect(w.wedCourseCode, &QLineEdit::textEdited, w.wedCourseCode,
                [e = w.wedCourseCode](const QString &t) { e->setText(t.toUpper()); });
    }
    golfForm.stretch();

    QGroupBox *hotel = section(u"호텔 희망"_s);
    framework::FormBuilder hotelForm(hotel);
    // One row per hotel wish; changing the hotel combo reloads that row's room types.
    for (int i = 1; i <= 3; ++i) {
        HotelWish &w = Hotel[i - 1];
        w.ckbHotelYn = made<widgets::CheckBox>(hotel, n("ckbHotelYn", i), n("Hotel_Yn", i));
        w.ckbHotelYn->setText(u"호텔구분"_s);
        w.wcbUpjangCode = made<widgets::CodeCombo>(hotel, n("wcbUpjangCode", i), n("Upjang_Code", i));
        w.wmeCheckInDate = made<widgets::MaskEdit>(hotel, n("wmeCheckInDate", i), n("CheckIn_Date", i));
        w.wlbCheckInDate = made<widgets::Label>(hotel, n("wlbCheckInDate", i));
        w.wedNights = made<widgets::Edit>(hotel, n("wedNights", i), n("Nights", i));
        w.wedNights->setMaxLength(3);
        w.wcbRoomType = made<widgets::CodeCombo>(hotel, n("wcbRoomType", i), n("Room_Type", i));
        w.wedRoomCnt = made<widgets::Edit>(hotel, n("wedRoomCnt", i), n("Room_Cnt", i));
        w.wedRoomCnt->setMaxLength(3);
        w.wedHotelRemarks = made<widgets::Edit>(hotel, n("wedHotelRemarks", i), n("Hotel_Remarks", i));
        w.wedHotelRemarks->setMaxLength(200);
        hotelForm.add(w.ckbHotelYn)
            .add(w.wcbUpjangCode)
            .field(u"입실일자"_s, w.wmeCheckInDate)
            .add(w.wlbCheckInDate)
            .field(u"박"_s, w.wedNights)
            .add(w.wcbRoomType)
            .field(u"실"_s, w.wedRoomCnt)
            .field(u"참고"_s, w.wedHotelRemarks)
            .row();
        connect(w.ckbHotelYn, &QCheckBox::clicked, this,
                [this, i] { framework::runAction([=, this] { hotelTicked(i); }); });
        connect(w.wcbUpjangCode, &QComboBox::currentIndexChanged, this,
                [this, i] { framework::runAction([=, this] { loadRoomTypes(i); }); });
    }
    hotelForm.stretch();

    QGroupBox *company = section(u"동반자"_s);
    framework::FormBuilder companyForm(company);
    // One row per companion, with member number, name and telephone.
    for (int i = 1; i <= 3; ++i) {
        Companion &c = Companions[i - 1];
        c.wedMember = made<widgets::Edit>(company, n("wedMember", i), n("MEMBER_NO", i));
        c.wedMember->setMaxLength(10);
        c.sbtMember = made<QToolButton>(company, n("sbtMember", i));
        c.sbtMember->setText(u"..."_s);
        c.wedGuestName = made<widgets::Edit>(company, n("wedGuestName", i), n("GUEST_NAME", i));
        c.wedGuestName->setMaxLength(30);
        c.wmeTelNo = made<widgets::Edit>(company, n("wmeTelNo", i), n("Tel_No", i));
        c.wmeTelNo->setMaxLength(20);
        companyForm.field(u"회원명/No"_s, c.wedMember)
            .add(c.sbtMember)
            .field(u"동반인"_s, c.wedGuestName)
            .field(u"연락처"_s, c.wmeTelNo)
            .row();
        // Editing the number clears the companion's name and telephone, so leaving the field looks
        // the member up again (edtExit checks for an empty name). The reference to c stays valid
        // because Companions is a member array.
        connect(c.wedMember, &QLineEdit::textEdited, this, [&c] {
            c.wedGuestName->clear();
            c.wmeTelNo->clear();
        });
        connect(c.sbtMember, &QToolButton::clicked, this,
                [this, i] { framework::runAction([=, this] { lookupCompanion(i, true); }); });
    }
    companyForm.stretch();
    main->addWidget(new QLabel(u"* 동반자등록시 정회원이 아닐경우 플러스 점수에"_s, panMain));
    main->addWidget(new QLabel(u"   반영되지 않습니다."_s, panMain));
    main->addStretch();

    // 대기취소 and its F9 key both run bbtDeleteClick, which checks the button itself.
    bbtDelete = addButton(u"bbtDelete"_s, u"대기취소(F9)"_s, [this] { bbtDeleteClick(); });
    addHotKey(
        u"대기취소"_s, QKeySequence(Qt::Key_F9), [this] { bbtDeleteClick(); }, bbtDelete);

    connect(sbtLotCnt, &QToolButton::clicked, this, [this] { framework::runAction([this] { lookupRound(true); }); });
    connect(sbtMember, &QToolButton::clicked, this,
            [this] { framework::runAction([this] { lookupApplicant(true); }); });
    connect(sbtGuestType, &QToolButton::clicked, this,
            [this] { framework::runAction([this] { lookupGuestType(true); }); });
    connect(sbtChargeGubun, &QToolButton::clicked, this,
            [this] { framework::runAction([this] { lookupChargeGubun(true); }); });
    connect(sbtRateGubun, &QToolButton::clicked, this,
            [this] { framework::runAction([this] { lookupRateGubun(true); }); });
    // Typing clears the shown name and looks the code up once it reaches full length: 3 characters
    // for the guest type, 2 for charge and rate.
    connect(wedGuestType, &QLineEdit::textEdited, this, [this](const QString &t) {
        wlbGuestType->clear();
        if (t.size() == 3) framework::runAction([this] { lookupGuestType(false); });
    });
    connect(wedChargeGubun, &QLineEdit::textEdited, this, [this](const QString &t) {
        wlbChargeGubun->clear();
        if (t.size() == 2) framework::runAction([this] { lookupChargeGubun(false); });
    });
    connect(wedRateGubun, &QLineEdit::textEdited, this, [this](const QString &t) {
        wlbRateGubun->clear();
        if (t.size() == 2) framework::runAction([this] { lookupRateGubun(false); });
    });
    // Any input change in panMain marks the application changed, except while m_loading is raised.
    framework::hints::onInputChanged(panMain, this, [this](QWidget *) {
        if (!m_loading) IsChanged = true;
    });
}

int TfrmCCH001::exec()
{
    // The popup's result is kept in ModalResult and returned.
    ModalResult = framework::execHosted(*this, windowTitle(), QSize(1000, 820));
    return ModalResult;
}

void TfrmCCH001::FormShow()
{
    TfrmCZI000::FormShow();
    // The save procedure is named here, before any load or save.
    prcProc.setProcName(u"PR_CCI030_01"_s);
    // The lists come first so the load can select codes in the combos; widths are fixed next, from
    // the lists' layout and before any loaded text.
    loadLists();
    keepWidths(panMain);
    bbtSearchClick();
    {
        // The round's name belongs to what was loaded, not to the clerk's changes.
        const QScopedValueRollback loading(m_loading, true);
        // Shows the round's name and whether it is scored, and sets the date that ticked wishes
        // start from.
        lookupRound(false);
    }
    // The hotel names arrive after the first layout: the popup grows to hold
    // them in the font in use.
    resize(size().expandedTo(sizeHint()));
}

// Every hotel combo gets all hotels, with 1001 preselected and that hotel's room types loaded. The
// course codes are kept for validate, and the reservation ways come from code head C0017.
void TfrmCCH001::loadLists()
{
    const framework::CodeList hotels = framework::readHotels({.set = framework::HotelSet::AllHotels});
    for (int i = 1; i <= 3; ++i) {
        framework::setList(Hotel[i - 1].wcbUpjangCode, hotels);
        Hotel[i - 1].wcbUpjangCode->setCode(u"1001"_s);
        loadRoomTypes(i);
    }
    m_courses = framework::readCodes({.head = u"C0101"_s, .inUse = 1}).codes;
    framework::fillCodes(wcbRsvWay, {.head = u"C0017"_s, .inUse = 1});
}

// Refills wish i's room types for the hotel its combo shows.
void TfrmCCH001::loadRoomTypes(int i)
{
    HotelWish &w = Hotel[i - 1];
    framework::fillRoomTypes(w.wcbRoomType, {.upjangCode = w.wcbUpjangCode->code()});
}

// Resets the form and loads the application. m_loading stays raised throughout, so nothing here
// counts as a change. Guest type 402, one person and the round LotCnt are set before the load, so
// a new application keeps them and a loaded one replaces them. An empty WaitSeq binds -1.
void TfrmCCH001::bbtSearchClick()
{
    m_loading = true;
    TfrmCZI000::bbtSearchClick();
    wedGuestType->setText(u"402"_s);
    wedPersonCnt->setText(u"1"_s);
    wedLotCnt->setText(LotCnt);
    qryQuery.close();
    qryQuery.setSql(loadSql());
    qryQuery.setParam(u"WAIT_DATE"_s, WaitDate);
    qryQuery.setParam(u"WAIT_SEQ"_s, WaitSeq.isEmpty() ? -1 : WaitSeq.toLongLong());
    LoadPanelFromQuery(qryQuery, panMain);
    qryQuery.close();
    // Names of what was loaded; a room type of a hotel other than the first keeps its stored code.
    for (int i = 1; i <= 3; ++i) {
        const QString stored = Hotel[i - 1].wcbRoomType->code();
        loadRoomTypes(i);
        // The stored code is put back only when one was loaded; an empty one keeps the refilled
        // list's selection.
        if (!stored.isEmpty()) Hotel[i - 1].wcbRoomType->setCode(stored);
    }
    // Code names are looked up only for a loaded application, one with WaitDate set.
    if (!WaitDate.isEmpty()) {
        if (!wedGuestType->text().isEmpty()) lookupGuestType(false);
        if (!wedChargeGubun->text().isEmpty()) lookupChargeGubun(false);
        if (!wedRateGubun->text().isEmpty()) lookupRateGubun(false);
    }
    wedLotCnt->setFocus(Qt::OtherFocusReason);
    m_loading = false;
    // IsChanged is cleared last, after every write of the load.
    IsChanged = false;
}

// Leaving the round, member or guest-type field with a typed code and an empty name runs the
// matching lookup without forcing a list. Leaving the ID number rewrites it as digits, and a
// companion number without a name is looked up.
void TfrmCCH001::edtExit(QWidget *control)
{
    TfrmCZI000::edtExit(control);
    if (control == wedLotCnt) {
        if (!wedLotCnt->text().trimmed().isEmpty() && wlbLotCnt->text().isEmpty()) lookupRound(false);
    } else if (control == wedMember) {
        if (!wedMember->text().trimmed().isEmpty() && wlbMember->text().isEmpty()) lookupApplicant(false);
    } else if (control == wedGuestType) {
        if (!wedGuestType->text().trimmed().isEmpty() && wlbGuestType->text().isEmpty()) lookupGuestType(false);
    } else if (control == wedGuestIdNo) {
        normaliseIdNo();
    } else {
        for (int i = 1; i <= 3; ++i) {
            Companion &c = Companions[i - 1];
            if (control == c.wedMember && !c.wedMember->text().trimmed().isEmpty() && c.wedGuestName->text().isEmpty())
                lookupCompanion(i, false);
        }
    }
}

// Looks up the round. The found round's AssignBgnDate becomes the default date of newly ticked
// wishes, and is cleared when nothing is found. The note shows only when the round's CalcYn is Y.
void TfrmCCH001::lookupRound(bool force)
{
    const bool found = m_round->lookup(force);
    m_assignBgnDate = found ? m_round->Round.AssignBgnDate : QString();
    const bool scored = found && m_round->Round.CalcYn == QLatin1String("Y");
    lblInfo->setVisible(scored);
}

// Picking the applicant fills the guest fields. The member's guest type, charge and rate codes are
// then copied in and their names looked up. Fax and e-mail come from CA004VE; a database error
// there is reported but does not undo the pick.
void TfrmCCH001::lookupApplicant(bool force)
{
    const framework::GuestFields guest{wedGuestName,  wedAcceptName,  wedGuestIdNo,
                                       wmeGuestTelNo, wmeAcceptTelNo, wmeMobileNo};
    if (!pickGuestMember(Member, guest, force)) return;
    wedGuestType->setText(Member.GuestType);
    wedChargeGubun->setText(Member.ChargeGubun);
    wedRateGubun->setText(Member.RateGubun);
    lookupGuestType(false);
    lookupChargeGubun(false);
    lookupRateGubun(false);
    try {
        db::Query q(qryQuery.database(),
                    u"SELECT FAX_NO, FN_ZA010MS_04(E_MAIL) AS E_MAIL FROM CA004VE WHERE MEMBER_NO = :MEMBER_NO"_s);
        q.setParam(u"MEMBER_NO"_s, Member.MemberNo);
        q.open();
        // Without a row, fax and e-mail stay as they were.
        if (!q.eof()) {
            wmeFaxNo->setText(q.asString(u"FAX_NO"_s).trimmed());
            wedEMail->setText(q.asString(u"E_MAIL"_s).trimmed());
        }
        q.close();
    } catch (const db::DbError &e) {
        ShowErrorBox(u"자료를 조회하지 못했습니다.\r\r에러내용:\r"_s + e.text());
    }
}

// The number is expanded first, then a booking member is picked. The picked number replaces the
// typed one, and the name and telephone come from the member.
void TfrmCCH001::lookupCompanion(int i, bool force)
{
    Companion &c = Companions[i - 1];
    c.wedMember->setText(ExpandMemberNo(c.wedMember->text()));
    TMemberClass found;
    if (!framework::pickBookingMember(c.wedMember->text(), found, force)) return;
    c.wedMember->setText(found.MemberNo);
    framework::GuestFields{.guestName = c.wedGuestName, .telNo = c.wmeTelNo}.take(found);
}

void TfrmCCH001::lookupGuestType(bool force)
{
    // The guest type is looked up for the hotel of the first hotel wish. No result, or an empty
    // name, clears the label, which validate then refuses.
    const auto found = LookupGuestType(Hotel[0].wcbUpjangCode->code(), wedGuestType->text().trimmed(), force);
    if (!found || found->GuestTypeName.isEmpty()) {
        wlbGuestType->clear();
        return;
    }
    wedGuestType->setText(found->GuestType);
    wlbGuestType->setText(found->GuestTypeName);
}

void TfrmCCH001::lookupChargeGubun(bool force)
{
    QString code = wedChargeGubun->text().trimmed(), name;
    // The code goes in and comes back in the same variable.
    LookupGolfChargeKind(code, code, name, force);
    if (name.isEmpty()) {
        wlbChargeGubun->clear();
        return;
    }
    wedChargeGubun->setText(code);
    wlbChargeGubun->setText(name);
}

void TfrmCCH001::lookupRateGubun(bool force)
{
    QString code = wedRateGubun->text().trimmed(), name;
    // When forced, a pick list of head B0021 is shown, and when SelectCode returns false both
    // fields stay as they were. Otherwise the name is read for the typed code, and code and name
    // are written even when the name comes back empty.
    if (force) {
        if (!SelectCode(u"B0021"_s, code, name, {u"Y"_s})) return;
    } else {
        GetCodeName(u"B0021"_s, code, {u"Y"_s}, name);
    }
    wedRateGubun->setText(code);
    wlbRateGubun->setText(name);
}

// When ticked, the wish starts on the round's assign begin date with no time and course IC; when
// unticked, all three are cleared. Focus goes to the date either way.
void TfrmCCH001::golfTicked(int i)
{
    GolfWish &w = Golf[i - 1];
    if (w.ckbGolfYn->isChecked()) {
        w.wmeComeDate->setText(m_assignBgnDate);
        w.wmeComeTime->clear();
        w.wedCourseCode->setText(u"IC"_s);
    } else {
        w.wmeComeDate->clear();
        w.wmeComeTime->clear();
        w.wedCourseCode->clear();
    }
    w.wmeComeDate->setFocus(Qt::OtherFocusReason);
}

// The hotel goes back to 1001 either way. When ticked, the check-in date is the round's assign
// begin date, with 1 night and 1 room; when unticked, these are cleared. Remarks are always
// cleared.
void TfrmCCH001::hotelTicked(int i)
{
    HotelWish &w = Hotel[i - 1];
    w.wcbUpjangCode->setCode(u"1001"_s);
    const bool on = w.ckbHotelYn->isChecked();
    w.wmeCheckInDate->setText(on ? m_assignBgnDate : QString());
    w.wedNights->setText(on ? u"1"_s : QString());
    w.wedRoomCnt->setText(on ? u"1"_s : QString());
    w.wedHotelRemarks->clear();
    w.wcbUpjangCode->setFocus(Qt::OtherFocusReason);
}

void TfrmCCH001::normaliseIdNo()
{
    // Only the way the number is written changes: no change of the application.
    const QScopedValueRollback loading(m_loading, true);
    wedGuestIdNo->setText(idNoDigits(wedGuestIdNo->text()));
}

// Stops at the first refused field: ErrFocus does not return, since WaitEntryScreen::fail, which
// ends with it, is declared [[noreturn]]. Lookup fields are checked by their name labels, so a
// code that never resolved is refused.
void TfrmCCH001::validate()
{
    const auto fail = [this](QWidget *control, const QString &what) {
        ShowErrorBox(what + u"을(를) 정확히 입력하십시오."_s);
        ErrFocus(control);
    };
    if (wlbLotCnt->text().isEmpty()) fail(wedLotCnt, u"회차"_s);
    if (wlbMember->text().isEmpty()) fail(wedMember, u"회원명"_s);
    if (wlbGuestType->text().isEmpty()) fail(wedGuestType, u"우대구분"_s);
    if (wlbChargeGubun->text().isEmpty()) fail(wedChargeGubun, u"요금구분"_s);
    if (wlbRateGubun->text().isEmpty()) fail(wedRateGubun, u"할인구분"_s);
    // The person count must be all digits.
    if (!IsAllDigits(wedPersonCnt->text().trimmed())) fail(wedPersonCnt, u"인원"_s);
    if (wedGuestName->text().trimmed().isEmpty()) fail(wedGuestName, u"투숙객명"_s);
    // The ID number is reduced to digits before it is checked, without marking a change.
    normaliseIdNo();
    if (!wedGuestIdNo->text().isEmpty() && !CheckRegistrationNo(wedGuestIdNo->text(), false))
        fail(wedGuestIdNo, u"주민번호"_s);
    if (wmeGuestTelNo->text().trimmed().isEmpty()) fail(wmeGuestTelNo, u"투숙객연락처"_s);
    if (wedAcceptName->text().trimmed().isEmpty()) fail(wedAcceptName, u"신청자"_s);
    if (wmeAcceptTelNo->text().trimmed().isEmpty()) fail(wmeAcceptTelNo, u"신청자연락처"_s);
    // Only ticked hotel wishes are checked, and the check-in date is refused while the label
    // beside it is empty.
    for (HotelWish &w : Hotel) {
        if (!w.ckbHotelYn->isChecked()) continue;
        if (w.wlbCheckInDate->text().isEmpty()) fail(w.wmeCheckInDate, u"입실일자"_s);
        if (!IsAllDigits(w.wedNights->text().trimmed())) fail(w.wedNights, u"박수"_s);
        if (!IsAllDigits(w.wedRoomCnt->text().trimmed())) fail(w.wedRoomCnt, u"객실수"_s);
    }
    bool anyGolf = false;
    for (GolfWish &w : Golf) {
        if (!w.ckbGolfYn->isChecked()) continue;
        anyGolf = true;
        if (w.wlbComeDate->text().isEmpty()) fail(w.wmeComeDate, u"내장일자"_s);
        const QString time = w.wmeComeTime->unmaskedText();
        // The time is optional, but a typed one must be a valid HHMM.
        if (!time.isEmpty() && !IsValidHHMM(time)) fail(w.wmeComeTime, u"내장시간"_s);
        const QString course = w.wedCourseCode->text().trimmed();
        // The course is optional, but a typed one must be among the courses read by loadLists.
        if (!course.isEmpty() && !m_courses.contains(course)) fail(w.wedCourseCode, u"코스구분"_s);
    }
    // At least one golf wish must be ticked.
    if (!anyGolf) {
        ShowErrorBox(u"최소 1 지망은 선택 하십시오."_s);
        ErrFocus(Golf[0].ckbGolfYn);
    }
}

// After the base step and validate, an unchanged application is not saved: Abort leaves the click.
// A declined question returns without saving; otherwise the status is RW for an application
// without WaitDate and RU for one that has it.
void TfrmCCH001::bbtSaveClick()
{
    TfrmCZI000::bbtSaveClick();
    validate();
    ShowStatusMessage(QString());
    if (!IsChanged) {
        ShowErrorBox(u"변경된 데이타가 존재하지 않습니다."_s);
        framework::Abort();
    }
    if (!AskYesNo(u"저장 하시겠습니까?"_s)) return;
    save(WaitDate.isEmpty() ? u"RW"_s : u"RU"_s);
}

void TfrmCCH001::bbtDeleteClick()
{
    // Runs only when the button can be pressed, also when reached through F9. The application is
    // validated as for a save, then saved with status RC.
    if (!bbtDelete->isVisible() || !bbtDelete->isEnabled()) return;
    validate();
    ShowStatusMessage(QString());
    if (!AskYesNo(u"정말 취소하시겠습니까?"_s)) return;
    save(u"RC"_s);
}

// The wait cursor lasts for the whole call. All parameters are bound inside the transaction: first
// from the panel, then the key, applicant number, status, employee number and IP. IsSaved and the
// success messages follow only when saveInTransaction returns.
void TfrmCCH001::save(const QString &status)
{
    framework::WaitCursor wait;
    IsSaved = false;
    framework::saveInTransaction(qryQuery.database(), [&] {
        prcProc.clearParams();
        BindPanelToProc(panMain, prcProc);
        prcProc.setParam(u"AWait_Date"_s, WaitDate);
        prcProc.setParam(u"AWait_Seq"_s, WaitSeq);
        prcProc.setParam(u"AAccept_No"_s, wedMember->text().trimmed());
        prcProc.setParam(u"AStatus_Code"_s, status);
        prcProc.setParam(u"AU_EMP_NO"_s, shared::EmpNo);
        prcProc.setParam(u"AU_IP"_s, shared::LocalIP);
        prcProc.execProc();
    });
    IsSaved = true;
    ShowStatusMessage(u"자료를 저장했습니다."_s);
    ShowInfoBox(u"자료를 저장했습니다."_s);
    // The output key is read after the save, so a new application now has its WaitDate and
    // WaitSeq.
    WaitDate = prcProc.asString(u"AWait_Date"_s);
    WaitSeq = prcProc.asString(u"AWait_Seq"_s);
    // Closes the popup with Accepted.
    framework::finishHosted(*this, ModalResult, QDialog::Accepted);
}

void TfrmCCH001::bbtCloseClick()
{
    // Closes the popup with Rejected; nothing is saved.
    framework::finishHosted(*this, ModalResult, QDialog::Rejected);
}
