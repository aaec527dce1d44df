/*
 * Lets the user pick a hotel package for a stay and computes its amounts for the caller. The
 * caller fills the input strings and FormShow copies them into the panel. Search then lists every
 * package matching each night's season, the room type, guest type and discount code, for nights
 * from check-in up to check-in plus the night count, not before today. Confirming checks that the
 * chosen row's master package covers every night in order, then fills the amount labels and output
 * fields and marks the showing confirmed, which exec() returns as Accepted on close.
 * masterPackageCount reuses the same Matches conditions through bindConditions.
 */
#include "reservation/CAH024.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "framework/bases/ZZI000.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/lookups/CodeLists.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "reservation/CAH023.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

using namespace framework;
using namespace Qt::StringLiterals;

namespace
{

const QString TooLong = QStringLiteral("패키지 박수는 10박까지 가능합니다.");
const QString MissingNight = QStringLiteral("패키지 사용이 불가한 날짜가 존재합니다. 확인바랍니다.");

} // namespace

// One entry per grid column, in the constructor's order, eleven in all; rgrDetailCols reads cells
// by these names.
enum class TfrmCAH024::Col {
    MasterNo,
    PackageNoCol,
    PackageName,
    UseDate,
    Season,
    RoomTypeCol,
    GuestTypeCol,
    SaleAmt,
    Rooms,
    Total,
    Party
};

namespace
{

// The packages of each night of the stay: the hotel's calendar gives the
// night's season; an empty or blank discount code counts as '0'.
const QString Matches = QStringLiteral("  FROM CX011MS C\n"
                                       "  JOIN JI010MS J ON J.SEASON_CODE = C.SEASON_CODE\n"
                                       " WHERE C.UPJANG_CODE = :UPJANG_CODE\n"
                                       "   AND C.USE_DATE >= :USE_DATE AND C.USE_DATE < :END_DATE\n"
                                       "   AND J.USE_DATE_FROM <= :USE_DATE AND J.USE_DATE_TO >= :USE_DATE\n"
                                       "   AND J.ROOM_TYPE = :ROOM_CODE AND J.GUEST_TYPE = :GUEST_TYPE\n"
                                       "   AND COALESCE(NULLIF(TRIM(J.DC_CODE), ''), '0') = :DC_CODE\n");

} // namespace

TfrmCAH024::TfrmCAH024(QWidget *parent) : TfrmCZI020(parent)
{
    setObjectName(QStringLiteral("frmCAH024"));
    setWindowTitle(QStringLiteral("frmCAH024"));
    // The save button is relabelled as the confirm button; it only computes and sets fields.
    bbtSave->setText(QStringLiteral("확인(F2)"));
    for (QPushButton *b : {bbtAdd, bbtDelete})
        b->hide();
    for (QAction *a : {popHotkeyAdd, popHotkeyDelete})
        if (a) a->setEnabled(false);

    wcbUpjangCode = make<widgets::CodeCombo>(panSearch, "wcbUpjangCode");
    wcbRoomType = make<widgets::CodeCombo>(panSearch, "wcbRoomType");
    wedGuestType = make<widgets::Edit>(panSearch, "wedGuestType");
    wedGuestType->setMaxLength(3);
    bbtGuestType = make<QPushButton>(panSearch, "bbtGuestType");
    bbtGuestType->setText(QStringLiteral("..."));
    bbtGuestType->setAutoDefault(false);
    wlbGuestType = make<widgets::Label>(panSearch, "wlbGuestType");
    wmeCheckInDate = make<widgets::MaskEdit>(panSearch, "wmeCheckInDate");
    wedNights = make<widgets::DigitEdit>(panSearch, "wedNights");
    wedRoomCnt = make<widgets::DigitEdit>(panSearch, "wedRoomCnt");
    edt_DcRate = make<widgets::DigitEdit>(panSearch, "edt_DcRate");
    edt_DcRate->setMaxLength(3);
    FormBuilder(searchFields)
        .field(QStringLiteral("호텔구분"), wcbUpjangCode)
        .field(QStringLiteral("객실유형"), wcbRoomType)
        .field(QStringLiteral("우대구분"), wedGuestType)
        .add(bbtGuestType)
        .add(wlbGuestType)
        .row()
        .field(QStringLiteral("숙박일자"), wmeCheckInDate)
        .add(wedNights)
        .add(new QLabel(QStringLiteral("박"), panSearch))
        .field(QStringLiteral("객실수"), wedRoomCnt)
        .field(QStringLiteral("할인율"), edt_DcRate)
        .stretch();
    onClick(bbtGuestType, [this] { bbtGuestTypeClick(); });

    const auto amount = [](const QString &title, const QString &field, int width) {
        return widgets::GridColumn{.title = title,
                                   .fieldName = field,
                                   .width = width,
                                   .alignment = Qt::AlignRight | Qt::AlignVCenter,
                                   .displayFormat = u"#,0"_s,
                                   .readOnly = true};
    };
    // Field names must equal the names qryDetail selects, including PAKAGE_NO and PAKAGE_NAME as
    // spelled there. INWON_CNT is hidden but still read as the party size.
    rgrDetail->setColumns({
        {.title = u"마스터패키지번호"_s, .fieldName = u"PKG_MASTER_NO"_s, .width = 104, .readOnly = true},
        {.title = u"패키지번호"_s, .fieldName = u"PAKAGE_NO"_s, .width = 68, .readOnly = true},
        {.title = u"패키지명"_s, .fieldName = u"PAKAGE_NAME"_s, .width = 107, .readOnly = true},
        {.title = u"사용일자"_s, .fieldName = u"USE_DATE"_s, .width = 55, .readOnly = true},
        {.title = u"시즌코드"_s, .fieldName = u"SEASON_CODE"_s, .width = 31, .readOnly = true},
        {.title = u"객실형"_s, .fieldName = u"ROOM_TYPE"_s, .width = 40, .readOnly = true},
        {.title = u"우대구분"_s, .fieldName = u"GUEST_TYPE"_s, .width = 31, .readOnly = true},
        amount(u"판매금액"_s, u"PKG_AMT"_s, 70),
        amount(u"객실수"_s, u"ROOM_CNT"_s, 40),
        amount(u"합계금액"_s, u"TOT_AMT"_s, 80),
        {.title = u"인원"_s, .fieldName = u"INWON_CNT"_s, .visible = false, .readOnly = true},
        {.title = u"할인율"_s,
         .fieldName = u"DC_CODE"_s,
         .width = 40,
         .alignment = Qt::AlignRight | Qt::AlignVCenter,
         .readOnly = true},
    });
    // The amounts come from the package table: they are chosen, not typed.
    rgrDetail->setEditable(false);
    rgrDetail->setInsertOnDown(false);
    // A double click confirms and then closes through rgrDetailDblClick.
    connect(rgrDetail, &QAbstractItemView::doubleClicked, this, [this] { runAction([this] { rgrDetailDblClick(); }); });
    // ROOM_CNT is cast to BIGINT so the product with SALE_AMT is a 64-bit value. The TODAY filter
    // drops nights already past, so a stay starting before today lacks rows and later fails the
    // coverage check on confirm.
    qryDetail.setSql(QStringLiteral("SELECT J.PKG_MASTER_NO, J.PAKAGE_NO, J.PAKAGE_NAME, C.USE_DATE, C.SEASON_CODE,\n"
                                    "       J.ROOM_TYPE, J.GUEST_TYPE, J.SALE_AMT AS PKG_AMT,\n"
                                    "       CAST(:ROOM_CNT AS BIGINT) AS ROOM_CNT,\n"
                                    "       J.SALE_AMT * CAST(:ROOM_CNT AS BIGINT) AS TOT_AMT, J.INWON_CNT,\n"
                                    "       J.DC_CODE\n") +
                     Matches + QStringLiteral("   AND C.USE_DATE >= :TODAY\n ORDER BY C.USE_DATE, J.PAKAGE_NO"));

    auto *results = new QWidget(this);
    wlb_pkg_amt = make<widgets::Label>(results, "wlb_pkg_amt");
    lbldetailamt = make<widgets::Label>(results, "lbldetailamt");
    FormBuilder(results)
        .field(QStringLiteral("[PKG 합계급액]"), wlb_pkg_amt)
        .field(QStringLiteral("패키지 세부금액"), lbldetailamt)
        .stretch();
    // The two result labels sit below the grid and stay empty until a confirm.
    addBelowMain(results);
    resize(820, 420);
}

int TfrmCAH024::exec()
{
    // Reset on each exec so a confirm from an earlier showing cannot make this one Accepted.
    m_confirmed = false;
    return m_modal.exec();
}

void TfrmCAH024::FormShow()
{
    TfrmCZI020::FormShow();
    // Hotels are filled and the first one chosen before its room types are read.
    loadHotels();
    wcbUpjangCode->selectFirst();
    loadRoomTypes();
    // The change signal is connected only after the first fill. Setting the caller's UpjangCode
    // just below therefore reloads the room types for that hotel before RoomType is applied.
    connect(wcbUpjangCode, &QComboBox::currentIndexChanged, this,
            [this] { runAction([this] { wcbUpjangCodeValueChange(); }); });
    wcbUpjangCode->setCode(UpjangCode);
    wmeCheckInDate->setText(CheckInDate);
    wedNights->setText(Nights);
    wedGuestType->setText(GuestType);
    wcbRoomType->setCode(RoomType);
    wedRoomCnt->setText(RoomCount);
}

void TfrmCAH024::loadHotels()
{
    framework::fillHotels(wcbUpjangCode, {});
}

void TfrmCAH024::loadRoomTypes()
{
    // Codes serve as both values and shown text. Index 1 is selected when there are at least two
    // entries, else index 0.
    const framework::CodeList types = framework::readRoomTypes(
        {.upjangCode = wcbUpjangCode->code(), .set = framework::RoomTypeSet::Hotel, .showNames = false});
    wcbRoomType->setItems(types.codes, types.codes);
    wcbRoomType->setCurrentIndex(types.size() > 1 ? 1 : 0);
}

void TfrmCAH024::wcbUpjangCodeValueChange()
{
    loadRoomTypes();
}

void TfrmCAH024::bbtGuestTypeClick()
{
    // The lookup is a fresh object, so leaving it without confirming hands back empty strings and
    // clears both the code and the name here.
    TfrmCAH023 help(this);
    ExecModal(help);
    wedGuestType->setText(help.GuestType);
    wlbGuestType->setText(help.GuestTypeName);
}

int TfrmCAH024::panelNights()
{
    const QString text = wedNights->text().trimmed();
    // Anything not all digits reads as 0 and gets the same message as an empty entry; '3' gives 3,
    // '3a' gives 0.
    const int nights = IsAllDigits(text) ? text.toInt() : 0;
    if (nights < 1) {
        ShowErrorBox(QStringLiteral("박수을(를) 정확히 입력하십시오."));
        ErrFocus(wedNights);
    }
    // The per-night amounts and the entry's own limit stop at ten nights.
    if (nights > MaxNights) {
        ShowErrorBox(TooLong);
        ErrFocus(wedNights);
    }
    return nights;
}

int TfrmCAH024::panelRooms()
{
    const QString text = wedRoomCnt->text().trimmed();
    // At most four digits are accepted, so '9999' is the largest count and '12345' reads as 0.
    const int rooms = IsAllDigits(text) && text.size() < 5 ? text.toInt() : 0;
    if (rooms < 1) {
        ShowErrorBox(QStringLiteral("객실수을(를) 정확히 입력하십시오."));
        ErrFocus(wedRoomCnt);
    }
    return rooms;
}

void TfrmCAH024::bindConditions(db::Query &query, int nights)
{
    const QString checkIn = wmeCheckInDate->unmaskedText();
    query.setParam(QStringLiteral("UPJANG_CODE"), wcbUpjangCode->code());
    query.setParam(QStringLiteral("GUEST_TYPE"), wedGuestType->text().trimmed());
    query.setParam(QStringLiteral("ROOM_CODE"), wcbRoomType->code());
    query.setParam(QStringLiteral("USE_DATE"), checkIn);
    // END_DATE is exclusive: check-in day D with 3 nights binds D+3, so the nights of D, D+1 and
    // D+2 match.
    query.setParam(QStringLiteral("END_DATE"), AddDaysToDate(checkIn, nights));
    const QString dcCode = edt_DcRate->text().trimmed();
    // An empty rate binds '0', the same value Matches gives a blank or empty DC_CODE.
    query.setParam(QStringLiteral("DC_CODE"), dcCode.isEmpty() ? QStringLiteral("0") : dcCode);
}

void TfrmCAH024::bbtSearchClick()
{
    if (!IsValidDate8(wmeCheckInDate->unmaskedText())) {
        ShowErrorBox(QStringLiteral("숙박일자을(를) 정확히 입력하십시오."));
        ErrFocus(wmeCheckInDate);
    }
    const int nights = panelNights();
    const int rooms = panelRooms();
    // An empty rate is written back as 0 so the panel shows what bindConditions binds.
    if (edt_DcRate->text().trimmed().isEmpty()) edt_DcRate->setText(QStringLiteral("0"));
    qryDetail.close();
    bindConditions(qryDetail, nights);
    qryDetail.setParam(QStringLiteral("ROOM_CNT"), rooms);
    qryDetail.setParam(QStringLiteral("TODAY"), screenDatabase().serverToday());
    // The inherited search opens qryDetail into the grid.
    TfrmCZI020::bbtSearchClick();
}

void TfrmCAH024::bbtSaveClick()
{
    const int nights = panelNights();
    const int rooms = panelRooms();
    const QString checkIn = wmeCheckInDate->unmaskedText();
    // The nights of the chosen row's master package, one row each in night
    // order; with one package a night these are simply the rows.
    const int current = rgrDetail->currentRow() >= 0 ? rgrDetail->currentRow() : 0;
    const QString master = rgrDetailCols.text(current, Col::MasterNo);
    QList<int> nightRows;
    for (int row = 0; row < rgrDetail->rowCount(); ++row)
        if (rgrDetailCols.text(row, Col::MasterNo) == master) nightRows << row;
    // Coverage needs a non-empty grid, exactly one row per night for the master, and the i-th of
    // those rows dated check-in plus i days. Two nights from day D need rows dated D and D+1 in
    // that order, so a master with a gap or a past night fails.
    bool covered = rgrDetail->rowCount() > 0 && nightRows.size() == nights;
    for (int i = 0; covered && i < nights; ++i)
        covered = rgrDetailCols.text(nightRows.at(i), Col::UseDate) == AddDaysToDate(checkIn, i);
    if (!covered) {
        ShowErrorBox(MissingNight);
        Abort();
    }

    QList<qint64> amounts;
    qint64 nightSum = 0;
    qint64 packageTotal = 0;
    QStringList parts;
    // Sums each night's one-room sale amount, and separately the grid's TOT_AMT values, which
    // already include the room count bound at search time.
    for (const int row : std::as_const(nightRows)) {
        const qint64 amount = SafeStrToInt64(rgrDetailCols.text(row, Col::SaleAmt));
        amounts << amount;
        nightSum += amount;
        packageTotal += SafeStrToInt64(rgrDetailCols.text(row, Col::Total));
        parts << QString::number(amount);
    }
    // The party size is taken from the first night's row.
    const QString party = rgrDetailCols.text(nightRows.first(), Col::Party);
    // One night keeps its separators and the opening parenthesis of the
    // desk's own texts: "((120,000)".
    QString breakdown =
        nights == 1 ? QStringLiteral("(") + widgets::formatThousands(amounts.first()) : parts.join(u'+');
    breakdown = u'(' + breakdown + u')';
    // Per-night amounts times the panel's room count; it feeds both the detail text and
    // PkgTotalAmt.
    const qint64 sum = nightSum * rooms;
    const QString guestType = wedGuestType->text().trimmed();
    // Two nights of 100000 and 120000 with 2 rooms give '(100000+120000)*2실=440,000원'. The party
    // size is appended unless the guest type is '205' or '215'.
    QString detail = breakdown + u'*' + QString::number(rooms) + QStringLiteral("실=") + widgets::formatThousands(sum) +
                     QStringLiteral("원");
    if (guestType != QLatin1String("205") && guestType != QLatin1String("215"))
        detail += u' ' + party + QStringLiteral("인");

    // The PKG total label shows the summed TOT_AMT, while PkgTotalAmt carries nightSum times
    // rooms.
    wlb_pkg_amt->setText(widgets::formatThousands(packageTotal));
    lbldetailamt->setText(detail);
    NightAmts = amounts;
    FirstNightAmt = rgrDetailCols.text(nightRows.first(), Col::SaleAmt);
    PkgTotalAmt = QString::number(sum);
    PkgDetailText = detail;
    GuestType = guestType;
    CheckInDate = checkIn;
    Nights = QString::number(nights);
    RoomCount = QString::number(rooms);
    UpjangCode = wcbUpjangCode->code();
    RoomType = wcbRoomType->code();
    // PackageNo comes from the current row, not from each night's row.
    PackageNo = rgrDetailCols.text(current, Col::PackageNoCol);
    // Reached only after the coverage check; exec then returns Accepted when the screen closes.
    m_confirmed = true;
}

void TfrmCAH024::rgrDetailDblClick()
{
    // Confirms with the current row, then closes the screen.
    bbtSaveClick();
    bbtCloseClick();
}

int TfrmCAH024::masterPackageCount()
{
    const QString nightsText = wedNights->text().trimmed();
    // Unlike panelNights, this reads without messages: at most three digits, and a bad date or
    // night count gives 0 at once.
    const int nights = IsAllDigits(nightsText) && nightsText.size() < 4 ? nightsText.toInt() : 0;
    if (!IsValidDate8(wmeCheckInDate->unmaskedText()) || nights < 1) return 0;
    // Counts distinct master packages under the grid's conditions but without the TODAY limit.
    db::Query q(screenDatabase(), QStringLiteral("SELECT COUNT(DISTINCT J.PKG_MASTER_NO) AS N\n") + Matches);
    bindConditions(q, nights);
    q.open();
    return int(q.asInt(QStringLiteral("N")));
}

void TfrmCAH024::bbtCloseClick()
{
    // Unless exactly one master package matches, the inherited cancel runs before finishing. The
    // result is Accepted only after a confirm in this showing.
    if (masterPackageCount() != 1) TfrmCZI020::bbtCancelClick();
    m_modal.finish(m_confirmed ? QDialog::Accepted : QDialog::Rejected);
}
