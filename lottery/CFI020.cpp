/*
 * Takes lottery applications for a round: the search panel resolves the round and an acceptance
 * number, the master group holds the applicant's contact details, and the detail grid holds
 * numbered wishes for hotel, room type, check-in and nights. Choosing a member fills the contact
 * fields, loads the hotels and room types of the member's product, pre-fills one row per allowed
 * wish, and counts the applications already filed under the same main member against AccountCode.
 * Round holds the resolved round and is read by the search, the wish checks and both procedures.
 * AcceptNo is empty for a new application and is set from ExecMaster's output. Cancel and add can
 * chain straight into a blank application for the next member.
 */
#include "lottery/CFI020.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Queries.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "framework/lookups/CodeLists.h"
#include "platform/db/DbError.h"
#include "platform/widgets/CodeList.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace framework;
using namespace Qt::StringLiterals;

namespace
{

// WISH_CNT, UPJANG_CODE and COMMODITY_TYPE are filled by fillWishRows. CHECKOUT_DATE is computed
// from CHECKIN_DATE and NIGHTS, so none of them can be typed. The two check columns start at N,
// and SPARE is selected as an empty literal.
const QList<widgets::GridColumn> CFI020WishColumns = {
    {.title = u"희망차수"_s, .fieldName = u"WISH_CNT"_s, .width = 55, .alignment = Qt::AlignCenter, .readOnly = true},
    {.title = u"호텔구분"_s, .fieldName = u"UPJANG_CODE"_s, .width = 75, .readOnly = true},
    {.title = u"객실유형"_s, .fieldName = u"ROOM_TYPE"_s, .width = 60, .maxLength = 4},
    {.title = u"입실일자"_s, .fieldName = u"CHECKIN_DATE"_s, .width = 80, .kind = widgets::CellKind::Date},
    {.title = u"박수"_s,
     .fieldName = u"NIGHTS"_s,
     .width = 40,
     .alignment = Qt::AlignRight | Qt::AlignVCenter,
     .maxLength = 2,
     .kind = widgets::CellKind::Number},
    {.title = u"퇴실일자"_s,
     .fieldName = u"CHECKOUT_DATE"_s,
     .width = 80,
     .displayFormat = u"####-##-##"_s,
     .readOnly = true},
    {.title = u"당첨결과"_s, .fieldName = u"WIN_YN"_s, .width = 55, .alignment = Qt::AlignCenter, .readOnly = true},
    {.title = u"라온채신청"_s, .fieldName = u"RAO_ACCEPT_YN"_s, .width = 65, .checkColumn = true},
    {.title = u"상품구분"_s, .fieldName = u"COMMODITY_TYPE"_s, .width = 55, .readOnly = true},
    {.title = u"리모델링객실신청여부"_s, .fieldName = u"REMODEL_YN"_s, .width = 120, .checkColumn = true},
    hiddenColumn("SPARE", "SPARE", true)};

qint64 keyNumber(const QString &text)
{
    // Trimmed before conversion, because the round and acceptance numbers come straight from typed
    // text and are bound as numbers.
    return SafeStrToInt64(text.trimmed());
}

// The lottery takes no room of the member's product: no wish can name a hotel or room type.
QString notInLotteryText(const QString &commodity)
{
    // An empty product code is shown as 없음 rather than as empty brackets. The \r breaks the
    // message box text into two lines.
    return u"회원의 상품("_s + (commodity.isEmpty() ? u"없음"_s : commodity) +
           u")은(는) 이번 추첨 대상 상품이 아닙니다.\r신청할 수 있는 호텔과 객실유형이 없습니다."_s;
}

} // namespace

TfrmCFI020::TfrmCFI020(QWidget *parent) : TfrmCZI020(parent)
{
    setObjectName(u"frmCFI020"_s);
    setWindowTitle(u"추첨 신청 접수"_s);
    SaveMode = 2;
    prcMaster.setProcName(u"PR_CFI020_01"_s);
    prcDetail.setProcName(u"PR_CFI020_02"_s);

    wedLotCnt = make<widgets::Edit>(panSearch, "wedLotCnt");
    sbtLotCnt = lottery::lookupPushButton(panSearch, "sbtLotCnt", this, [this] { sbtLotCntClick(); });
    wlbLotCnt = make<widgets::Label>(panSearch, "wlbLotCnt");
    wlbLotCntInfo = make<widgets::Label>(panSearch, "wlbLotCntInfo");
    wlbStatusCode = make<widgets::Label>(panSearch, "wlbStatusCode");
    wlbStatusCode->hide();
    wedAcceptNo = make<widgets::Edit>(panSearch, "wedAcceptNo");
    sbtAcceptNo = lottery::lookupPushButton(panSearch, "sbtAcceptNo", this, [this] { sbtAcceptNoClick(); });
    wlbAcceptNo = make<widgets::Label>(panSearch, "wlbAcceptNo");
    wedLotCnt->setMaximumWidth(70);
    wedAcceptNo->setMaximumWidth(90);
    // Both search edits send typing to edtChange, which blanks their resolved labels.
    for (QLineEdit *e : {wedLotCnt, wedAcceptNo})
        lottery::hookEdtChange(*this, e);
    wlbLotCnt->setMinimumWidth(150);
    wlbLotCntInfo->setMinimumWidth(330);
    wlbAcceptNo->setMinimumWidth(100);
    FormBuilder(searchFields)
        .field(u"* 추첨회차"_s, wedLotCnt)
        .add(sbtLotCnt)
        .add(wlbLotCnt)
        .add(wlbLotCntInfo)
        .add(wlbStatusCode)
        .row()
        .field(u"접수번호/명"_s, wedAcceptNo)
        .add(sbtAcceptNo)
        .add(wlbAcceptNo)
        .stretch();

    QGroupBox *group = lottery::masterGroup(panMaster, u"접수자 기본 내역"_s);
    wedMemberNo = make<widgets::Edit>(group, "wedMemberNo", "member_no");
    sbtMemberNo = lottery::lookupPushButton(group, "sbtMemberNo", this, [this] { sbtMemberNoClick(); });
    wlbMemberNo = make<widgets::Label>(group, "wlbMemberNo", "member_name");
    wlbIdNo = make<widgets::Label>(group, "wlbIdNo", "id_no");
    wedGuestTelNo = make<widgets::Edit>(group, "wedGuestTelNo", "guest_tel_no");
    wmeMobileNo = make<widgets::MaskEdit>(group, "wmeMobileNo", "mobile_no");
    wmeMobileNo->setMask(u"999-9999-9999"_s);
    wedFaxNo = make<widgets::Edit>(group, "wedFaxNo", "fax_no");
    wedEMail = make<widgets::Edit>(group, "wedEMail", "e_mail");
    ckbEMailYn = make<widgets::CheckBox>(group, "ckbEMailYn", "e_mail_yn");
    ckbEMailYn->setText(u"E-Mail 발송"_s);
    // Hidden, yet it is still checked and unchecked from the e-mail text, and its value goes to
    // e_mail_yn.
    ckbEMailYn->hide();
    wmeZipCode = make<widgets::MaskEdit>(group, "wmeZipCode", "zip_code");
    wmeZipCode->setMask(u"999-999"_s);
    sbtZipCode = lottery::lookupPushButton(group, "sbtZipCode", this, [this] { sbtZipCodeClick(); });
    wedAddress1 = make<widgets::Edit>(group, "wedAddress1", "address1");
    // Read-only, so the first address line comes only from the postcode lookup or from a member's
    // stored record.
    wedAddress1->setReadOnly(true);
    wedAddress2 = make<widgets::Edit>(group, "wedAddress2", "address2");
    wcbRsvWay = make<widgets::CodeCombo>(group, "wcbRsvWay", "rsv_way");
    wmeAcceptDate = make<widgets::MaskEdit>(group, "wmeAcceptDate", "accept_date");
    wedAcceptName = make<widgets::Edit>(group, "wedAcceptName", "accept_name");
    wedRemarks = make<widgets::Edit>(group, "wedRemarks", "remarks");
    wlbMemberInfo = make<widgets::Label>(group, "wlbMemberInfo", "member_info");
    wnlLotRank = make<widgets::NumberLabel>(group, "wnlLotRank", "lot_rank");
    wnlLotScore = make<widgets::NumberLabel>(group, "wnlLotScore", "lot_score");
    memInfo = make<widgets::Memo>(group, "memInfo");
    memInfo->setReadOnly(true);
    memInfo->setFocusPolicy(Qt::NoFocus);
    memInfo->setMaximumHeight(70);
    wedGuestTelNo->setMaxLength(20);
    wedFaxNo->setMaxLength(20);
    wedEMail->setMaxLength(30);
    wedAddress2->setMaxLength(60);
    wedRemarks->setMaxLength(50);
    wedMemberNo->setMaximumWidth(100);
    wlbMemberNo->setMinimumWidth(100);
    wmeZipCode->setMaximumWidth(70);
    wmeAcceptDate->setMaximumWidth(90);
    wmeMobileNo->setMaximumWidth(120);
    FormBuilder form(group);
    form.field(u"* 회원번호/명"_s, wedMemberNo).add(sbtMemberNo).add(wlbMemberNo).add(wlbIdNo).row();
    form.field(u"* 자택전화"_s, wedGuestTelNo).field(u"휴 대 폰"_s, wmeMobileNo).field(u"Fax"_s, wedFaxNo).row();
    form.field(u"E-mail"_s, wedEMail).add(ckbEMailYn).row();
    form.field(u"주  소"_s, wmeZipCode).add(sbtZipCode).add(wedAddress1, 2).add(wedAddress2, 2).row();
    form.field(u"예약방법"_s, wcbRsvWay)
        .field(u"* 접수일자"_s, wmeAcceptDate)
        .field(u"* 접수자명"_s, wedAcceptName)
        .row();
    form.field(u"비  고"_s, wedRemarks, 3).row();
    form.field(u"회원기본정보"_s, wlbMemberInfo, 3).row();
    form.field(u"등     수"_s, wnlLotRank).field(u"점수누계"_s, wnlLotScore).row();
    form.add(memInfo, 8).row();
    form.stretch();

    rgrDetail->setColumns(CFI020WishColumns);
    // Moving down past the last wish does not add a row, which leaves new wishes to the add action
    // and its GridBeforeInsert limit.
    rgrDetail->setInsertOnDown(false);
    // Keeps the cell the user entered and its text at that moment. rgrDetailValueChanged uses this
    // to restore the cell when it refuses an edit.
    connect(rgrDetail, &widgets::Grid::currentCellChanged, this, [this](int row, int column) {
        m_cellRow = row;
        m_cellColumn = column;
        m_cellBefore = row >= 0 && column >= 0 ? rgrDetail->text(row, column) : QString();
    });

    lblRemarks = new QLabel(u"예약으로 이관된 회차입니다. 입력/변경/삭제가 불가능합니다..."_s, panButtons);
    lblRemarks->setObjectName(u"lblRemarks"_s);
    lblRemarks->setStyleSheet(u"color: red;"_s);
    lblRemarks->hide();
    // The remark goes into the button panel only if that panel already has a layout. Otherwise it
    // stays parented there without a place in a layout.
    if (panButtons->layout()) panButtons->layout()->addWidget(lblRemarks);
}

void TfrmCFI020::FormShow()
{
    TfrmCZI020::FormShow();
    const framework::CodeList codes = framework::readCodes({.head = u"C0017"_s, .inUse = 1});
    // The booking-method combo gets the in-use C0017 codes.
    framework::setList(wcbRsvWay, codes);
    lottery::typeLastRound(wedLotCnt);
    // The last round is typed in and resolved as if the field had just been left.
    runAction([this] { edtExit(wedLotCnt); });
}

// ---- search fields ---------------------------------------------------------

void TfrmCFI020::showRound(const lottery::HeldRound &round, bool forced)
{
    // Stored even when invalid, so a failed lookup also clears Round and stops later checks from
    // using an old round.
    Round = round;
    {
        const QSignalBlocker quiet(wedLotCnt);
        // An unknown number that was typed is left in the field for correction, unless the caller
        // forces the text.
        if (forced || round.valid()) wedLotCnt->setText(round.LotCnt);
    }
    wlbLotCnt->setText(round.LotCntName);
    wlbStatusCode->setText(round.StatusCodeName);
    // A round from the popup shows its periods as a typed one does: the intake
    // start alone left the stay period unseen.
    if (!round.valid())
        wlbLotCntInfo->clear();
    else
        wlbLotCntInfo->setText(u"접수 : "_s + FormatDate8(round.AcceptDateFrom) + u" ~ "_s +
                               FormatDate8(round.AcceptDateTo) + u"  "_s + u"투숙 : "_s +
                               FormatDate8(round.CheckDateFrom) + u" ~ "_s + FormatDate8(round.CheckDateTo));
}

// A cancelled or empty pick changes nothing.
void TfrmCFI020::sbtLotCntClick()
{
    const lottery::HeldRound round = lottery::lookUpRound(wedLotCnt->text(), true);
    if (round.valid()) showRound(round, true);
}

void TfrmCFI020::sbtAcceptNoClick()
{
    QString acceptNo, acceptName, memberNo;
    // The applicant lookup is scoped to Round.LotCnt, so it needs a resolved round to find
    // anything for it.
    lottery::LookupLotApplicant(Round.LotCnt, wedAcceptNo->text(), acceptNo, acceptName, memberNo, true);
    const QSignalBlocker quiet(wedAcceptNo);
    wedAcceptNo->setText(acceptNo);
    wlbAcceptNo->setText(acceptName);
}

void TfrmCFI020::sbtMemberNoClick()
{
    // A member is taken only when the lookup returns one with a non-empty number.
    if (const auto m = lottery::LookupLotMember(wedMemberNo->text(), true); m && !m->MemberNo.isEmpty())
        selectMember(*m);
}

void TfrmCFI020::sbtZipCodeClick()
{
    QString zip = wmeZipCode->unmaskedText(), address;
    LookupZipCode(zip, true, address);
    // LookupZipCode rewrites zip. An empty result means nothing was chosen, and the fields keep
    // their values.
    if (zip.isEmpty()) return;
    const QSignalBlocker quiet(wmeZipCode);
    wmeZipCode->setText(zip);
    wedAddress1->setText(address);
}

void TfrmCFI020::edtChange(QWidget *control)
{
    TfrmCZI020::edtChange(control);
    if (control == wedLotCnt) {
        wlbLotCnt->clear();
        wlbLotCntInfo->clear();
        wlbStatusCode->clear();
        Round.clear();
    } else if (control == wedAcceptNo) {
        wlbAcceptNo->clear();
    } else if (control == wedMemberNo && wedMemberNo->hasFocus()) {
        clearMember();
    } else if (control == wmeZipCode && wmeZipCode->hasFocus()) {
        wedAddress1->clear();
        wedAddress2->clear();
    } else if (control == wedEMail && wedEMail->hasFocus()) {
        ckbEMailYn->setChecked(false);
    }
}

void TfrmCFI020::edtExit(QWidget *control)
{
    TfrmCZI020::edtExit(control);
    // Each branch looks up only when its label or address is still empty and its text is
    // non-blank, so leaving a resolved field sends no query.
    if (control == wedLotCnt && wlbLotCnt->text().isEmpty() && !wedLotCnt->text().trimmed().isEmpty()) {
        showRound(lottery::lookUpRound(wedLotCnt->text(), false), false);
    } else if (control == wedAcceptNo && wlbAcceptNo->text().isEmpty() && !wedAcceptNo->text().trimmed().isEmpty()) {
        QString acceptNo, acceptName, memberNo;
        lottery::LookupLotApplicant(Round.LotCnt, wedAcceptNo->text().trimmed(), acceptNo, acceptName, memberNo, false);
        // An applicant that is not found leaves the typed number and an empty label.
        if (acceptName.isEmpty()) return;
        const QSignalBlocker quiet(wedAcceptNo);
        wedAcceptNo->setText(acceptNo);
        wlbAcceptNo->setText(acceptName);
    } else if (control == wedMemberNo && wlbMemberNo->text().isEmpty() && !wedMemberNo->text().trimmed().isEmpty()) {
        if (const auto m = lottery::LookupLotMember(wedMemberNo->text(), false); m && !m->MemberNo.isEmpty())
            selectMember(*m);
    } else if (control == wmeZipCode && wedAddress1->text().isEmpty() && wedAddress2->text().isEmpty() &&
               !wmeZipCode->unmaskedText().isEmpty()) {
        // The postcode is looked up only while both address lines are empty, and the second line
        // is cleared for the new address.
        QString zip = wmeZipCode->unmaskedText().trimmed(), address;
        LookupZipCode(zip, false, address);
        wedAddress1->setText(address);
        wedAddress2->clear();
    } else if (control == wedEMail) {
        ckbEMailYn->setChecked(IsEmailAddress(wedEMail->text()));
    }
}

// ---- the member and its wishes ---------------------------------------------

void TfrmCFI020::clearMember()
{
    // The casts put the edits and masked edits into one initializer list of a common base type.
    for (QLineEdit *e :
         {static_cast<QLineEdit *>(wedGuestTelNo), static_cast<QLineEdit *>(wmeMobileNo),
          static_cast<QLineEdit *>(wedFaxNo), static_cast<QLineEdit *>(wedEMail), static_cast<QLineEdit *>(wmeZipCode),
          static_cast<QLineEdit *>(wedAddress1), static_cast<QLineEdit *>(wedAddress2),
          static_cast<QLineEdit *>(wedAcceptName), static_cast<QLineEdit *>(wmeAcceptDate)})
        e->clear();
    for (QLabel *l :
         {static_cast<QLabel *>(wlbMemberNo), static_cast<QLabel *>(wlbIdNo), static_cast<QLabel *>(wlbMemberInfo)})
        l->clear();
    ckbEMailYn->setChecked(false);
    // The wishes and the product lists follow the member, so the grid and its shadow are cleared
    // together with the member-derived values used by the wish checks and the save.
    rgrDetail->clear();
    grdDetailShadow.clear();
    memInfo->clear();
    MainMemberNo.clear();
    CommodityType.clear();
    AccountCode.clear();
}

void TfrmCFI020::selectMember(const lottery::LotMember &m)
{
    {
        // Blocked so the number does not go through edtChange as typing. The explicit edtChange
        // call that follows runs the member-change handling once.
        const QSignalBlocker quiet(wedMemberNo);
        wedMemberNo->setText(m.MemberNo);
    }
    edtChange(wedMemberNo);
    wlbMemberNo->setText(m.MemberName);
    wlbIdNo->setText(m.IdNo);
    wedGuestTelNo->setText(m.GuestTelNo);
    wedFaxNo->setText(m.FaxNo);
    wmeMobileNo->setText(m.MobileNo);
    wedEMail->setText(m.EMail);
    wmeZipCode->setText(m.ZipCode);
    wedAddress1->setText(m.Address1);
    wedAddress2->setText(m.Address2);
    wlbMemberInfo->setText(m.MemberInfo);
    wedAcceptName->setText(m.MemberName);
    // Every newly chosen member gets today as the acceptance date and their own name as the
    // applicant.
    wmeAcceptDate->setText(GetToday());
    ckbEMailYn->setChecked(IsEmailAddress(m.EMail));
    // Labels hold master columns too; the base's change handling would
    // blank a label named after an edit, so they are written directly.
    for (widgets::Label *l : {wlbMemberNo, wlbIdNo, wlbMemberInfo})
        pushToMaster(l);
    MainMemberNo = m.MainMemberNo;
    CommodityType = m.CommodityType;
    AccountCode = m.AccountCode;
    // The product lists must be loaded before fillWishRows, because that method returns early when
    // m_roomTypes is empty and takes the first hotel and room type as row defaults.
    loadProductLists(CommodityType);
    fillWishRows();
    // Runs after wedMemberNo holds the new number, which is what its query binds.
    checkMembership();
    if (m_roomTypes.isEmpty()) {
        // Said once here, rather than as a room type to enter on every wish.
        ShowErrorBox(notInLotteryText(CommodityType));
        // With no room types for the product, add, delete and save are disabled for this member.
        enableEntry(false);
    }
}

void TfrmCFI020::loadProductLists(const QString &commodity)
{
    // m_hotels and m_roomTypes are parallel, with one entry per BX030MS row of the product, so a
    // hotel offering two room types appears twice.
    m_hotels.clear();
    m_roomTypes.clear();
    db::Query q(screenDatabase(),
                u"SELECT b1.upjang_code, j1.upjang_name, b1.room_type, z1.detail_name AS room_type_name\n"
                "  FROM BX030MS b1\n"
                "  JOIN JA010MS j1 ON j1.upjang_code = b1.upjang_code\n"
                "  LEFT JOIN ZX010MS z1 ON z1.head = :room_type AND z1.detail = b1.room_type\n"
                " WHERE b1.commodity_type = :comodity_type"_s);
    // Room type names come from code head DA009. The LEFT JOIN keeps rows that have no name, and
    // those rows show their code instead.
    q.setParam(u"room_type"_s, u"DA009"_s);
    q.setParam(u"comodity_type"_s, commodity);
    QStringList hotelNames, typeNames;
    for (q.open(); !q.eof(); q.next()) {
        m_hotels << q.asString(u"UPJANG_CODE"_s).trimmed();
        hotelNames << q.asString(u"UPJANG_NAME"_s).trimmed();
        m_roomTypes << q.asString(u"ROOM_TYPE"_s).trimmed();
        const QString typeName = q.asString(u"ROOM_TYPE_NAME"_s).trimmed();
        typeNames << (typeName.isEmpty() ? m_roomTypes.last() : typeName);
    }
    showListNames(hotelNames, typeNames);
}

// The hotel and room type of a wish show the names of the product's rows; the
// room type's list offers each type once.
void TfrmCFI020::showListNames(const QStringList &hotelNames, const QStringList &typeNames)
{
    QStringList types, names;
    for (qsizetype i = 0; i < m_roomTypes.size(); ++i) {
        // Duplicate room types are dropped, and the first name seen is kept. For example, rows
        // (H1,A), (H2,A) and (H2,B) give types A and B, while the hotel list keeps all three
        // entries.
        if (types.contains(m_roomTypes.at(i))) continue;
        types << m_roomTypes.at(i);
        names << typeNames.value(i);
    }
    widgets::setCodeList(rgrDetail, rgrDetail->columnIndex(u"UPJANG_CODE"_s), hotelNames, m_hotels);
    widgets::setCodeList(rgrDetail, rgrDetail->columnIndex(u"ROOM_TYPE"_s), names, types);
}

// As many new rows as the round allows, numbered, with the product's defaults.
void TfrmCFI020::fillWishRows()
{
    // Any existing wishes are discarded first. With no product rows the grid is left empty.
    rgrDetail->clear();
    grdDetailShadow.clear();
    if (m_roomTypes.isEmpty()) return; // nothing of the product to wish for
    // A WishCnt of 3 gives rows numbered 1 to 3, each starting with the first hotel, the first
    // room type and N in both check columns.
    const int wishes = int(SafeStrToInt64(Round.WishCnt));
    for (int i = 1; i <= wishes; ++i) {
        const int row = rgrDetail->appendRow();
        setCell(row, u"WISH_CNT"_s, QString::number(i));
        setCell(row, u"UPJANG_CODE"_s, m_hotels.value(0));
        setCell(row, u"ROOM_TYPE"_s, m_roomTypes.value(0));
        setCell(row, u"COMMODITY_TYPE"_s, CommodityType);
        setCell(row, u"WIN_YN"_s, QString());
        setCell(row, u"RAO_ACCEPT_YN"_s, u"N"_s);
        setCell(row, u"REMODEL_YN"_s, u"N"_s);
    }
    // The first row's check-in cell is selected, because that is the first value the clerk has to
    // type.
    if (rgrDetail->rowCount() > 0) rgrDetail->setCurrentCell(0, rgrDetail->columnIndex(u"CHECKIN_DATE"_s));
}

// The applications already filed under the same main member; as many as
// the membership has accounts close the intake for this member.
void TfrmCFI020::checkMembership()
{
    memInfo->clear();
    // Applications in this round are matched through main_member_no, so applications filed under
    // other members of the same membership are counted too.
    db::Query q(screenDatabase(), u"SELECT v1.accept_no, v1.member_no, v1.main_member_no\n"
                                  "  FROM CF002VE v1\n"
                                  "  JOIN BB010MS b1 ON b1.main_member_no = v1.main_member_no\n"
                                  " WHERE v1.lot_cnt = :lot_cnt\n"
                                  "   AND b1.member_no = :member_no\n"
                                  " ORDER BY v1.accept_no"_s);
    q.setParam(u"lot_cnt"_s, keyNumber(Round.LotCnt));
    q.setParam(u"member_no"_s, wedMemberNo->text().trimmed());
    QStringList lines;
    for (q.open(); !q.eof(); q.next())
        lines << u"접수# "_s + q.asString(u"ACCEPT_NO"_s) + u"  회원# "_s + q.asString(u"MEMBER_NO"_s) + u"로 접수"_s;
    q.close();
    const qint64 accounts = SafeStrToInt64(AccountCode.trimmed());
    // The limit is the numeric AccountCode. For example, with AccountCode 2 and two listed
    // applications, 2 >= 2 adds the over-limit lines and disables entry.
    if (lines.size() >= accounts) {
        lines << u"접수 회수 초과..."_s << u"추첨 접수를 할 수 없습니다."_s;
        enableEntry(false);
    }
    memInfo->setPlainText(lines.join(u'\n'));
}

void TfrmCFI020::enableEntry(bool on)
{
    for (QPushButton *b : {bbtAdd, bbtDelete, bbtSave})
        b->setEnabled(on);
    popHotkeyAdd->setEnabled(on);
    popHotkeyDelete->setEnabled(on);
}

// Finds the master column whose name matches the label's hint, ignoring case. When several match,
// the last one wins.
void TfrmCFI020::pushToMaster(widgets::Label *label)
{
    const QString hint = widgets::hintOf(label);
    int at = -1;
    for (int i = 0; i < MasterFieldNames.size(); ++i)
        if (MasterFieldNames.at(i).compare(hint, Qt::CaseInsensitive) == 0) at = i;
    // Nothing is written when no column matches or when the master grid has no row.
    if (at < 0 || rgrMaster->rowCount() == 0) return;
    gridsave::setCellQuietly(rgrMaster, 0, at, label->text());
    // An inserted row keeps its Inserted state, so a new application is still stored as new. Any
    // other row is marked Changed.
    if (rgrMaster->rowState(0) != widgets::RowState::Inserted) rgrMaster->setRowState(0, widgets::RowState::Changed);
    // Runs the same post handling as a typed master value and marks the form modified.
    GridAfterPost(rgrMaster, 0);
    IsModified = true;
}

QString TfrmCFI020::cell(int row, const QString &field) const
{
    return rgrDetail->text(row, field).trimmed();
}

void TfrmCFI020::setCell(int row, const QString &field, const QString &value)
{
    gridsave::setCellQuietly(rgrDetail, row, rgrDetail->columnIndex(field), value);
}

// ---- the wish grid -----------------------------------------------------------

void TfrmCFI020::GridBeforeInsert(widgets::Grid *grid)
{
    if (grid != rgrDetail) return;
    // Adding is refused once the rows reach WishCnt. For example, with WishCnt 3 and three rows,
    // Abort stops the insert.
    if (rgrDetail->rowCount() >= SafeStrToInt64(Round.WishCnt)) {
        ShowErrorBox(u"최대 희망차수("_s + Round.WishCnt + u")를 초과할 수 없습니다."_s);
        Abort();
    }
}

void TfrmCFI020::bbtDeleteClick()
{
    // With ActiveGrid at 2 and a current row other than the last, the delete is refused, so only
    // the last wish can be removed.
    if (ActiveGrid == 2 && rgrDetail->rowCount() > 0 && rgrDetail->currentRow() != rgrDetail->rowCount() - 1) {
        ShowErrorBox(u"하위차수를 먼저 삭제 하십시오."_s);
        Abort();
    }
    TfrmCZI020::bbtDeleteClick();
}

void TfrmCFI020::rgrDetailValueChanged()
{
    TfrmCZI020::rgrDetailValueChanged();
    // The m_adjusting guard stops the setValue and setCurrentCell calls below from running this
    // handling again. The base handler above still runs for them.
    if (m_adjusting) return;
    const int row = rgrDetail->currentRow();
    const int column = rgrDetail->currentIndex().column();
    if (row < 0 || column < 0) return;
    const QString field = rgrDetail->column(column).fieldName;
    // A wish can be edited only when the row above already has both a check-in date and nights.
    if (row > 0 && (cell(row - 1, u"CHECKIN_DATE"_s).isEmpty() || cell(row - 1, u"NIGHTS"_s).isEmpty())) {
        // The edit is undone and the wish above is to be filled first.
        gridsave::setCellQuietly(rgrDetail, row, column,
                                 row == m_cellRow && column == m_cellColumn ? m_cellBefore : QString());
        ShowErrorBox(u"상위차수을(를) 먼저 입력하십시오."_s);
        rgrDetail->setCurrentCell(row - 1, column);
        Abort();
    }
    m_adjusting = true;
    // The scope guard clears m_adjusting on every way out, including an Abort raised further down.
    const auto done = qScopeGuard([this] { m_adjusting = false; });
    if (field.compare(u"ROOM_TYPE"_s, Qt::CaseInsensitive) == 0) {
        // Every wish carries wish 1's room type; each row goes through its checks.
        const QString first = cell(0, u"ROOM_TYPE"_s);
        for (int r = 0; r < rgrDetail->rowCount(); ++r) {
            if (cell(r, u"ROOM_TYPE"_s) != first) rgrDetail->setValue(r, u"ROOM_TYPE"_s, first);
            rgrDetail->setCurrentCell(r, column);
        }
        rgrDetail->setCurrentCell(0, column);
    } else if (field.compare(u"CHECKIN_DATE"_s, Qt::CaseInsensitive) == 0 ||
               field.compare(u"NIGHTS"_s, Qt::CaseInsensitive) == 0) {
        const QString checkin = cell(row, u"CHECKIN_DATE"_s);
        const QString nights = cell(row, u"NIGHTS"_s);
        // The check-out date is computed only when the check-in date is valid and nights is
        // filled. For example, nights 2 gives AddDaysToDate(checkin, 2).
        if (IsValidDate8(checkin) && !nights.isEmpty())
            setCell(row, u"CHECKOUT_DATE"_s, AddDaysToDate(checkin, int(SafeStrToInt64(nights))));
    }
}

// The checks of one wish; a failing row is not posted.
void TfrmCFI020::checkWishRow(int row)
{
    const auto refuse = [&](const QString &message, const QString &field) {
        ShowErrorBox(message);
        rgrDetail->setCurrentCell(row, rgrDetail->columnIndex(field));
        ErrFocus(rgrDetail, rgrDetail->columnIndex(field));
    };
    const QString roomType = cell(row, u"ROOM_TYPE"_s);
    // A blank room type for a product with no room types gets the not-in-lottery message rather
    // than a plain entry error.
    if (roomType.isEmpty() && m_roomTypes.isEmpty()) refuse(notInLotteryText(CommodityType), u"ROOM_TYPE"_s);
    // When the product has types, a room type outside that list is refused, as is a blank one.
    if (roomType.isEmpty() || (!m_roomTypes.isEmpty() && !m_roomTypes.contains(roomType)))
        refuse(u"객실유형"_s + EnterCorrectlyText, u"ROOM_TYPE"_s);
    const QString checkin = cell(row, u"CHECKIN_DATE"_s);
    if (!IsValidDate8(checkin)) refuse(u"입실일자"_s + EnterCorrectlyText, u"CHECKIN_DATE"_s);
    // Check-in must lie within the stay period, both ends included, compared as yyyymmdd numbers.
    if (SafeStrToInt64(checkin) < SafeStrToInt64(Round.CheckDateFrom) ||
        SafeStrToInt64(checkin) > SafeStrToInt64(Round.CheckDateTo))
        refuse(u"입실일자는 투숙기간내에 있어야 합니다."_s, u"CHECKIN_DATE"_s);
    const QString nights = cell(row, u"NIGHTS"_s);
    if (SafeStrToInt64(nights) > SafeStrToInt64(Round.LimitNights))
        refuse(u"최대 박수를 초과 할 수 없습니다."_s, u"NIGHTS"_s);
    if (nights.isEmpty()) refuse(u"박수"_s + EnterCorrectlyText, u"NIGHTS"_s);
    const QString checkout = AddDaysToDate(checkin, int(SafeStrToInt64(nights)));
    // Check-out may fall on the day after the stay period ends. Checking in on the last day for
    // one night passes, while two nights fails.
    if (SafeStrToInt64(checkout) > SafeStrToInt64(AddDaysToDate(Round.CheckDateTo, 1)))
        refuse(u"퇴실일자는 투숙기간내에 있어야 합니다."_s, u"CHECKIN_DATE"_s);
}

void TfrmCFI020::GridAfterPost(widgets::Grid *grid, int row)
{
    if (grid == rgrDetail) {
        // A pre-filled wish nobody gave a date or nights is no wish: it is
        // neither checked nor saved.
        if (rgrDetail->rowState(row) == widgets::RowState::Inserted && cell(row, u"CHECKIN_DATE"_s).isEmpty() &&
            cell(row, u"NIGHTS"_s).isEmpty())
            return;
        checkWishRow(row);
    }
    TfrmCZI020::GridAfterPost(grid, row);
}

// ---- search and save -----------------------------------------------------------

void TfrmCFI020::bbtSearchClick()
{
    // Without a resolved round the message is shown and focus goes back to the round field.
    if (wlbLotCnt->text().isEmpty()) {
        ShowErrorBox(lottery::NoRoundText);
        ErrFocus(wedLotCnt);
    }
    showRound(lottery::storedRound(Round), false);
    const qint64 lot = keyNumber(Round.LotCnt);
    const qint64 accept = keyNumber(wedAcceptNo->text());
    // AcceptNo is set only when the applicant label is resolved. Otherwise the search loads a new
    // application.
    AcceptNo = wlbAcceptNo->text().isEmpty() ? QString() : QString::number(accept);
    if (!AcceptNo.isEmpty()) {
        // The product of a stored application is taken from its first wish, and the lists are
        // loaded before the base search fills the grid with that product's hotels and room types.
        db::Query q(screenDatabase(), u"SELECT commodity_type FROM CF020DT WHERE lot_cnt = :lot_cnt AND accept_no = "
                                      ":accept_no ORDER BY wish_cnt"_s);
        q.setParam(u"lot_cnt"_s, lot);
        q.setParam(u"accept_no"_s, accept);
        q.open();
        CommodityType = q.eof() ? QString() : q.asString(u"COMMODITY_TYPE"_s).trimmed();
        q.close();
        loadProductLists(CommodityType);
    }
    qryMaster.close();
    qryMaster.clearParams();
    qryMaster.setSql(
        u"SELECT c1.member_no, c1.member_name, FN_ZA010MS_04(c1.id_no) AS id_no,\n"
        "       FN_ZA010MS_04(c1.guest_tel_no) AS guest_tel_no, FN_ZA010MS_04(c1.mobile_no) AS mobile_no,\n"
        "       c1.fax_no, FN_ZA010MS_04(c1.e_mail) AS e_mail, c1.e_mail_yn, c1.zip_code,\n"
        "       FN_ZA010MS_04(c1.address1) AS address1, FN_ZA010MS_04(c1.address2) AS address2,\n"
        "       c1.rsv_way, c1.accept_date, c1.accept_name, c1.lot_score, c1.lot_rank, c1.remarks,\n"
        "       v1.member_info\n"
        "  FROM CF020MS c1\n"
        "  JOIN BB010MS b1 ON b1.member_no = c1.member_no\n"
        "  LEFT JOIN CF003VE v1 ON v1.member_no = c1.member_no\n"
        " WHERE c1.accept_no = :accept_no AND c1.lot_cnt = :lot_cnt"_s);
    // A new application binds accept_no 0, and the base search runs with that value.
    qryMaster.setParam(u"accept_no"_s, AcceptNo.isEmpty() ? 0 : accept);
    qryMaster.setParam(u"lot_cnt"_s, lot);
    qryDetail.close();
    qryDetail.clearParams();
    qryDetail.setSql(u"SELECT wish_cnt, upjang_code, room_type, checkin_date, nights, checkout_date, win_yn,\n"
                     "       rao_accept_yn, commodity_type, remodel_yn, '' AS spare\n"
                     "  FROM CF020DT\n"
                     " WHERE lot_cnt = :lot_cnt AND accept_no = :accept_no\n"
                     " ORDER BY wish_cnt"_s);
    qryDetail.setParam(u"accept_no"_s, AcceptNo.isEmpty() ? 0 : accept);
    qryDetail.setParam(u"lot_cnt"_s, lot);
    // Cleared before the search, because only selecting a member fills this memo again.
    memInfo->clear();
    TfrmCZI020::bbtSearchClick();
    {
        const QSignalBlocker quiet(wedAcceptNo);
        wedAcceptNo->setText(AcceptNo);
    }
    // Once an application has a member, the member number and its lookup button are disabled.
    const bool existing = !wedMemberNo->text().trimmed().isEmpty();
    wedMemberNo->setEnabled(!existing);
    sbtMemberNo->setEnabled(!existing);
    (existing ? static_cast<QWidget *>(wedGuestTelNo) : wedMemberNo)->setFocus();
    // A transferred round disables add, delete and save and shows the remark. Any other round
    // enables them again.
    enableEntry(!Round.transferred());
    lblRemarks->setVisible(Round.transferred());
}

void TfrmCFI020::bbtSaveClick()
{
    if (!bbtSave->isVisible() || !bbtSave->isEnabled()) Abort();
    // Posting first runs the current wish through GridAfterPost and checkWishRow before the
    // application checks.
    postForSave(rgrDetail);
    if (!MasterDeleted) {
        const auto refuse = [this](const QString &message, QWidget *control, const QString &field = QString()) {
            ShowErrorBox(message);
            ErrFocus(control, field.isEmpty() ? -1 : rgrDetail->columnIndex(field));
        };
        if (wedMemberNo->text().trimmed().isEmpty()) refuse(u"회원번호"_s + EnterCorrectlyText, wedMemberNo);
        if (wedGuestTelNo->text().trimmed().isEmpty()) refuse(u"전화번호"_s + EnterCorrectlyText, wedGuestTelNo);
        if (wedAcceptName->text().trimmed().isEmpty()) refuse(u"신청자"_s + EnterCorrectlyText, wedAcceptName);
        if (!IsValidDate8(wmeAcceptDate->unmaskedText())) refuse(u"신청일자"_s + EnterCorrectlyText, wmeAcceptDate);
        // An application needs at least one wish.
        if (rgrDetail->rowCount() == 0) refuse(u"최소 1지망은 입력하십시오."_s, rgrDetail, u"CHECKIN_DATE"_s);
        // For product type E every wish must carry wish 1's room type.
        if (CommodityType == u"E"_s)
            for (int r = 1; r < rgrDetail->rowCount(); ++r)
                if (cell(r, u"ROOM_TYPE"_s) != cell(0, u"ROOM_TYPE"_s))
                    refuse(u"동일한 객실 유형을 선택하십시오."_s, rgrDetail, u"ROOM_TYPE"_s);
    }
    // The key tuple links AcceptNo to the acceptance search field and its label, with the
    // applicant name as the field to focus.
    saveKeyedMaster({AcceptNo, wedAcceptNo, wlbAcceptNo, wedAcceptName});
}

void TfrmCFI020::ExecMaster()
{
    prcMaster.setParam(u"ALot_Cnt"_s, Round.LotCnt);
    prcMaster.setParam(u"AAccept_No"_s, AcceptNo);
    prcMaster.execProc();
    // A new application gets its number from the procedure. ExecDetail then sends that number with
    // every wish.
    AcceptNo = prcMaster.asString(u"AAccept_No"_s).trimmed();
}

void TfrmCFI020::ExecDetail()
{
    prcDetail.setParam(u"ALot_Cnt"_s, Round.LotCnt);
    prcDetail.setParam(u"AAccept_No"_s, AcceptNo);
    prcDetail.execProc();
}

void TfrmCFI020::bbtCancelClick()
{
    // A new application that holds nothing yet goes back to the search
    // fields; any other leaves its application for the round's next one,
    // where the clerk types the next member.
    const bool untouched = AcceptNo.isEmpty() && wedMemberNo->text().trimmed().isEmpty();
    clearApplication();
    // A blank application, or one with no valid round, goes back to the search fields and waits
    // there.
    if (!untouched && Round.valid()) startNextApplication();
}

void TfrmCFI020::clearApplication()
{
    // The base cancel runs first. The product lists and the code lists built from them are then
    // emptied, so the next member starts with none.
    TfrmCZI020::bbtCancelClick();
    m_hotels.clear();
    m_roomTypes.clear();
    showListNames({}, {});
    {
        // Blocked so clearing the number does not go through edtChange.
        const QSignalBlocker quiet(wedAcceptNo);
        wedAcceptNo->clear();
    }
    wlbAcceptNo->clear();
    AcceptNo.clear();
    memInfo->clear();
    wedLotCnt->setFocus();
}

void TfrmCFI020::startNextApplication()
{
    // An empty 접수번호 searches a new application; the search focuses 회원번호.
    bbtSearchClick();
}

void TfrmCFI020::bbtAddClick()
{
    // An application stored as shown takes a further wish in the wish grid
    // while the round allows one; otherwise 신규 goes on to the next application.
    const bool stored = !AcceptNo.isEmpty() && !IsModified;
    // For example, with WishCnt 3 and three stored rows, add moves on to a blank application
    // instead of adding a fourth wish.
    if (stored && (ActiveGrid != 2 || rgrDetail->rowCount() >= SafeStrToInt64(Round.WishCnt))) {
        clearApplication();
        startNextApplication();
        return;
    }
    TfrmCZI020::bbtAddClick();
}
