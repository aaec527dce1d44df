// The member strip, the address panel and the usage grids of the reservation entry.
#include "reservation/EntryMember.h"

#include "common/Formats.h"
#include "common/Member.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Alignments.h"
#include "framework/kit/Builders.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "reservation/EntryLayout.h"
#include "reservation/EntryRead.h"
#include "server/Memberships.h"

#include <QDate>
#include <QPalette>
#include <QVBoxLayout>

using framework::FormBuilder;
using widgets::GridColumn;
namespace reservation
{

namespace
{

using framework::align::Right;

// Both usage grids share these fields. The giwon variant differs only in putting the summer and
// winter titles in parentheses.
QList<GridColumn> usageColumns(bool giwon)
{
    return {
        {.title = QStringLiteral("구분"), .fieldName = QStringLiteral("GUBUN"), .width = 70},
        {.title = QStringLiteral("계"), .fieldName = QStringLiteral("TOT"), .width = 40, .alignment = Right},
        {.title = QStringLiteral("주중"), .fieldName = QStringLiteral("WEEK"), .width = 40, .alignment = Right},
        {.title = QStringLiteral("주말"), .fieldName = QStringLiteral("WEEKEND"), .width = 40, .alignment = Right},
        {.title = giwon ? QStringLiteral("(하계)") : QStringLiteral("하계"),
         .fieldName = QStringLiteral("SUMMER"),
         .width = 40,
         .alignment = Right},
        {.title = giwon ? QStringLiteral("(동계)") : QStringLiteral("동계"),
         .fieldName = QStringLiteral("WINTER"),
         .width = 40,
         .alignment = Right},
    };
}

// The fields and their order match the six values built by the row lambda in LoadGolfHotelUse. The
// group titles head three membership-rate columns and two free-use columns.
const QList<GridColumn> GolfHotelUseColumns = {
    {.title = QStringLiteral("구분"), .fieldName = QStringLiteral("GUBUN"), .width = 70},
    {.title = QStringLiteral("합계"),
     .fieldName = QStringLiteral("TOT"),
     .width = 44,
     .alignment = Right,
     .groupTitle = QStringLiteral("회원요금")},
    {.title = QStringLiteral("동계제외"),
     .fieldName = QStringLiteral("NON_WINTER"),
     .width = 56,
     .alignment = Right,
     .groupTitle = QStringLiteral("회원요금")},
    {.title = QStringLiteral("동계"),
     .fieldName = QStringLiteral("WINTER"),
     .width = 44,
     .alignment = Right,
     .groupTitle = QStringLiteral("회원요금")},
    {.title = QStringLiteral("Helvo"),
     .fieldName = QStringLiteral("HELVO"),
     .width = 44,
     .alignment = Right,
     .groupTitle = QStringLiteral("무료이용")},
    {.title = QStringLiteral("가족"),
     .fieldName = QStringLiteral("FAMILY"),
     .width = 44,
     .alignment = Right,
     .groupTitle = QStringLiteral("무료이용")},
};

} // namespace

// One query object serves every load, and each load opens and closes it in turn, so the loads must
// not nest. The state is held by const reference, yet the loads write member fields through its
// Member pointer.
MemberInfo::MemberInfo(QObject *owner, db::Database &db, const EntryState &state)
    : QObject(owner), qryQuery(db), m_state(state)
{
    setObjectName(QStringLiteral("memberInfo"));
}

QString MemberInfo::today() const
{
    return reservation::today(qryQuery.database());
}

void MemberInfo::buildMemberStrip(QWidget *parent)
{
    panMemerInfo = panel(parent, "panMemerInfo");
    wlbMainMemberNo = valueLabel(panMemerInfo, "wlbMainMemberNo", 90);
    wlbMainMemberName = valueLabel(panMemerInfo, "wlbMainMemberName", 70);
    wlbMemberInfo = valueLabel(panMemerInfo, "wlbMemberInfo", 260);
    wlbGuestTypeName = valueLabel(panMemerInfo, "wlbGuestTypeName", 70);
    wlbCompanyName = valueLabel(panMemerInfo, "wlbCompanyName", 90);
    wlbGon_Use_date = valueLabel(panMemerInfo, "wlbGon_Use_date", 80);
    wlbGon_FROM_TIME = valueLabel(panMemerInfo, "wlbGon_FROM_TIME", 40);
    wlbGon_SALE_QTY = valueLabel(panMemerInfo, "wlbGon_SALE_QTY", 30);
    wlbGon_Rsv_no = valueLabel(panMemerInfo, "wlbGon_Rsv_no", 80);
    FormBuilder(panMemerInfo)
        .field(QStringLiteral("주회원번호"), wlbMainMemberNo)
        .add(wlbMainMemberName)
        .add(wlbMemberInfo, 2)
        .field(QStringLiteral("우대"), wlbGuestTypeName)
        .field(QStringLiteral("상호명"), wlbCompanyName)
        .field(QStringLiteral("곤도라"), wlbGon_Use_date)
        .add(wlbGon_FROM_TIME)
        .add(wlbGon_SALE_QTY)
        .add(wlbGon_Rsv_no);
}

void MemberInfo::buildAddress(QWidget *parent)
{
    panAddress = panel(parent, "panAddress");
    wlbTel = valueLabel(panAddress, "wlbTel", 110);
    wlbZipCode = valueLabel(panAddress, "wlbZipCode", 60);
    wlbEMail = valueLabel(panAddress, "wlbEMail", 160);
    wlbAddress = valueLabel(panAddress, "wlbAddress", 300);
    FormBuilder(panAddress)
        .field(QStringLiteral("전화번호"), wlbTel)
        .add(wlbEMail)
        .row()
        .field(QStringLiteral("우편번호"), wlbZipCode)
        .add(wlbAddress);
}

void MemberInfo::buildUsageGrids(QWidget *page)
{
    rgrUseDay = grid(page, "rgrUseDay");
    rgrGiwonHotelUse = grid(page, "rgrGiwonHotelUse");
    rgrGolfHotelUse = grid(page, "rgrGolfHotelUse");
    rgrUseDay->setColumns(usageColumns(false));
    rgrGiwonHotelUse->setColumns(usageColumns(true));
    rgrGolfHotelUse->setColumns(GolfHotelUseColumns);
    // The fourth row of the usage grids stands out: bold on the button face.
    for (widgets::Grid *g : {rgrUseDay, rgrGiwonHotelUse}) {
        // The row index is zero-based, so row 3 is the fourth row. Its colour is taken from the
        // grid's palette each time the callback runs; other rows return a default QColor. The golf
        // grid is left out.
        g->setCellColour([g](int row, int) { return row == 3 ? g->palette().color(QPalette::Button) : QColor(); });
        g->setCellBold([](int row, int) { return row == 3; });
    }
    // The grids start hidden; the usage loads set their visibility later.
    hideUsage();
}

void MemberInfo::reduceEntry()
{
    // Besides hiding and disabling these controls, dropControls also hides the captions that name
    // them. The guest-type caption stays and is renamed instead.
    dropControls({rgrGiwonHotelUse, rgrGolfHotelUse, wlbCompanyName, wlbGon_Use_date, wlbGon_FROM_TIME, wlbGon_SALE_QTY,
                  wlbGon_Rsv_no});
    for (QLabel *caption : panMemerInfo->findChildren<QLabel *>())
        if (caption->buddy() == wlbGuestTypeName) caption->setText(QStringLiteral("우대구분"));
}

void MemberInfo::placeUsageGrids(QBoxLayout *layout)
{
    for (widgets::Grid *g : {rgrUseDay, rgrGiwonHotelUse, rgrGolfHotelUse}) {
        g->setMaximumHeight(150);
        layout->addWidget(g);
    }
}

bool MemberInfo::useDaysBlank() const
{
    // The grid counts as blank when it has no rows or when the first row's GUBUN cell is blank.
    return rgrUseDay->rowCount() == 0 || rgrUseDay->text(0, QStringLiteral("GUBUN")).trimmed().isEmpty();
}

void MemberInfo::hideUsage()
{
    for (widgets::Grid *g : {rgrUseDay, rgrGolfHotelUse, rgrGiwonHotelUse})
        g->hide();
}

void MemberInfo::showGiwonHotelUse(bool show)
{
    rgrGiwonHotelUse->setVisible(show);
}

void MemberInfo::showGolfHotelUse(bool show)
{
    rgrGolfHotelUse->setVisible(show);
}

void MemberInfo::showGondola(const GondolaBooking &booking)
{
    wlbGon_Use_date->setText(FormatDate8(booking.useDate));
    wlbGon_FROM_TIME->setText(FormatHHMM(booking.fromTime));
    wlbGon_SALE_QTY->setText(booking.quantity);
    wlbGon_Rsv_no->setText(ShortRsvNo(booking.rsvNo));
}

void MemberInfo::LoadMemberInfo()
{
    // Without a member number none of the queries below run, and the else branch fills non-member
    // defaults instead.
    if (!m_state.Member->MemberNo.isEmpty()) {
        const QString sql = QStringLiteral(
            "SELECT B1.MEMBER_NO, B2.MEMBER_NAME AS MAIN_MEMBER_NAME, B1.GUEST_TYPE,\n"
            "       COALESCE(ZG.DETAIL_NAME, '') AS GUEST_TYPE_NAME,\n"
            "       COALESCE(Z2.DETAIL_NAME, 'XX') AS SALE_NAME, COALESCE(Z4.DETAIL_NAME, 'XX') AS COMMODITY_NAME,\n"
            "       COALESCE(Z5.DETAIL_NAME, 'P') AS BUYING_NAME, COALESCE(Z6.DETAIL_NAME, 'I') AS EXCLUSIVE_NAME,\n"
            "       COALESCE(Z7.DETAIL_NAME, 'XX') AS ACCOUNT_NAME, COALESCE(Z8.DETAIL_NAME, 'XX') AS TERM_NAME,\n"
            "       COALESCE(Z9.DETAIL_NAME, 'XX') AS ENTRY_NAME, COALESCE(Z10.DETAIL_NAME, '00') AS BOND_NAME,\n"
            "       A1.EXCLUSIVE_ROOM_NO, A1.RECOMMENDER_MEMBER_NO, Z4.ITEM4 AS COMMODITY_ROOM_TYPE,\n"
            "       R.ROOM_TYPE AS EXCLUSIVE_ROOM_TYPE\n"
            "  FROM BB010MS B1\n"
            "  LEFT JOIN BB010MS B2 ON B2.MEMBER_NO = B1.MAIN_MEMBER_NO\n"
            "  LEFT JOIN AA010MS A1 ON %1\n"
            "  LEFT JOIN ZX010MS Z2 ON Z2.HEAD = 'A0002' AND Z2.DETAIL = A1.SALEINLOT_CNT\n"
            "  LEFT JOIN ZX010MS Z4 ON Z4.HEAD = 'A0004' AND Z4.DETAIL = A1.COMMODITY_TYPE\n"
            "  LEFT JOIN ZX010MS Z5 ON Z5.HEAD = 'A0005' AND Z5.DETAIL = A1.BUYING_CODE\n"
            "  LEFT JOIN ZX010MS Z6 ON Z6.HEAD = 'A0006' AND Z6.DETAIL = A1.EXCLUSIVE_GUBUN\n"
            "  LEFT JOIN ZX010MS Z7 ON Z7.HEAD = 'A0007' AND Z7.DETAIL = A1.ACCOUNT_CODE\n"
            "  LEFT JOIN ZX010MS Z8 ON Z8.HEAD = 'A0008' AND Z8.DETAIL = A1.CONTRACT_TERM\n"
            "  LEFT JOIN ZX010MS Z9 ON Z9.HEAD = 'A0009' AND Z9.DETAIL = A1.ENTRY_CODE\n"
            "  LEFT JOIN ZX010MS Z10 ON Z10.HEAD = 'A0010' AND Z10.DETAIL = A1.BOND_CODE\n"
            "  LEFT JOIN ZX010MS ZG ON ZG.HEAD = 'Z0006' AND ZG.DETAIL = COALESCE(B1.GUEST_TYPE, '201')\n"
            "  LEFT JOIN DZ020MS R ON R.ROOM_NO = A1.RECOMMENDER_MEMBER_NO\n"
            " WHERE B1.MEMBER_NO = :M");
        // %1 is replaced by the membership match between A1.MEMBER_NO and B1.MAIN_MEMBER_NO. The
        // member number itself is bound as the parameter :M.
        qryQuery.setSql(
            sql.arg(server::membershipMatch(QStringLiteral("A1.MEMBER_NO"), QStringLiteral("B1.MAIN_MEMBER_NO"))));
        qryQuery.setParam(QStringLiteral("M"), m_state.Member->MemberNo);
        qryQuery.open();
        if (!qryQuery.eof()) {
            QStringList parts;
            for (const char *f : {"SALE_NAME", "COMMODITY_NAME", "BUYING_NAME", "EXCLUSIVE_NAME", "ACCOUNT_NAME",
                                  "TERM_NAME", "ENTRY_NAME", "BOND_NAME", "EXCLUSIVE_ROOM_NO"})
                parts << qryQuery.asString(QString::fromLatin1(f)).trimmed();
            QString info = parts.join(QStringLiteral(", "));
            // Only trailing blank parts are trimmed. Parts "A", "", "" join to "A, , ", the first
            // chop gives "A, " and the second gives "A". A blank in the middle stays as ", , ".
            while (info.endsWith(QLatin1String(", ")))
                info.chop(2);
            wlbMainMemberName->setText(qryQuery.asString(QStringLiteral("MAIN_MEMBER_NAME")));
            wlbMemberInfo->setText(info);
            wlbGuestTypeName->setText(qryQuery.asString(QStringLiteral("GUEST_TYPE_NAME")));
            // This room type is read first so that the product's room type can be used instead
            // when it is blank or on the room desk.
            const QString roomType = qryQuery.asString(QStringLiteral("EXCLUSIVE_ROOM_TYPE")).trimmed();
            m_state.Member->GuestType =
                FirstNonEmpty(qryQuery.asString(QStringLiteral("GUEST_TYPE")).trimmed(), QStringLiteral("201"));
            // The room desk takes the membership product's room type, whatever room the membership records.
            m_state.Member->DefaultRoomType = roomType.isEmpty() || m_state.ReducedEntry
                                                  ? qryQuery.asString(QStringLiteral("COMMODITY_ROOM_TYPE")).trimmed()
                                                  : roomType;
        }
        // The query must be closed before it is reused for the place lookup.
        qryQuery.close();
        // The default place comes from the DA009 code row whose DETAIL is the default room type.
        // It is looked up only when a room type is known.
        if (!m_state.Member->DefaultRoomType.isEmpty()) {
            // The default place is the one that offers the default room type (DA009 ITEM9).
            qryQuery.setSql(QStringLiteral("SELECT ITEM9 FROM ZX010MS WHERE HEAD = 'DA009' AND DETAIL = :T"));
            qryQuery.setParam(QStringLiteral("T"), m_state.Member->DefaultRoomType);
            qryQuery.open();
            if (!qryQuery.eof())
                m_state.Member->DefaultUpjangCode = qryQuery.asString(QStringLiteral("ITEM9")).trimmed();
            qryQuery.close();
        }
        // The main member number is shown whether or not the member query found a row.
        wlbMainMemberNo->setText(m_state.Member->MainMemberNo);
        // A room recorded on the member runs after the product lookups, so it overrides both
        // defaults, but each one only with a non-empty value.
        if (!m_state.Member->RoomNo.trimmed().isEmpty()) {
            qryQuery.setSql(QStringLiteral("SELECT UPJANG_CODE, ROOM_TYPE FROM DZ020MS WHERE ROOM_NO = :R"));
            qryQuery.setParam(QStringLiteral("R"), m_state.Member->RoomNo.trimmed());
            qryQuery.open();
            if (!qryQuery.eof()) {
                const QString place = qryQuery.asString(QStringLiteral("UPJANG_CODE")).trimmed();
                const QString type = qryQuery.asString(QStringLiteral("ROOM_TYPE")).trimmed();
                if (!place.isEmpty()) m_state.Member->DefaultUpjangCode = place;
                if (!type.isEmpty()) m_state.Member->DefaultRoomType = type;
            }
            qryQuery.close();
        }
    } else {
        // These defaults mark a non-member for LoadMemberUsage, which treats member code 99 as no
        // member. No default place is set.
        m_state.Member->MemberCode = QStringLiteral("99");
        m_state.Member->GuestType = QStringLiteral("201");
        m_state.Member->DefaultRoomType = QStringLiteral("S");
    }
    // On the room desk the company label is dropped, so the query is skipped.
    if (m_state.ReducedEntry) return; // no company name on the room desk
    qryQuery.setSql(QStringLiteral("SELECT COMPANY_NAME FROM BA020MS WHERE MEMBER_NO = :M AND JOB_CODE = '44'"));
    // The key is the main member number with "00" appended: main member "12345678" is looked up as
    // "1234567800".
    qryQuery.setParam(QStringLiteral("M"), m_state.Member->MainMemberNo + QStringLiteral("00"));
    qryQuery.open();
    // When no row is found the label is emptied, so a previous member's company does not linger.
    wlbCompanyName->setText(qryQuery.eof() ? QString() : qryQuery.asString(QStringLiteral("COMPANY_NAME")));
    qryQuery.close();
}

void MemberInfo::runUsageProc(const QString &proc, widgets::Grid *grid)
{
    db::StoredProc prc(qryQuery.database(), proc);
    prc.setParam(QStringLiteral("amember_no"), m_state.Member->MemberNo);
    prc.execProc();
    // The grid is shown only when the procedure's first row has a non-blank GUBUN.
    grid->setRows(prc.asTable(6, 6));
    grid->setVisible(!grid->text(0, QStringLiteral("GUBUN")).trimmed().isEmpty());
}

void MemberInfo::LoadMemberUsage()
{
    const QString guestType = m_state.Member->GuestType;
    // Relies on the member code set by LoadMemberInfo, so LoadMemberInfo must run first.
    const bool member = m_state.Member->MemberCode != QLatin1String("99");
    if (m_state.ReducedEntry) {
        // The room desk reads the usage days alone.
        if (member) LoadUsageDays();
    } else if (member) {
        // Guest type 100 shows the PR_CAI010_40 table instead of the usage days.
        if (guestType != QLatin1String("100")) {
            LoadUsageDays();
            showGolfHotelUse(false);
            showGiwonHotelUse(false);
        } else {
            LoadGiwonUse40();
            showUseDays(false);
            showGolfHotelUse(false);
        }
    }
    // This check runs for every member status and on the room desk too. It comes after the
    // branches above, so for a type 209 member the usage days are loaded and then hidden again,
    // while the giwon grid takes the 50 table.
    if (guestType == QLatin1String("209") || guestType == QLatin1String("210")) {
        guestType == QLatin1String("209") ? LoadGiwonUse50() : LoadGiwonUse51();
        showUseDays(false);
        showGolfHotelUse(false);
    }
}

void MemberInfo::LoadUsageDays()
{
    runUsageProc(QStringLiteral("PR_CAI010_20"), rgrUseDay);
}

void MemberInfo::LoadGiwonUse40()
{
    runUsageProc(QStringLiteral("PR_CAI010_40"), rgrGiwonHotelUse);
}

void MemberInfo::LoadGiwonUse50()
{
    runUsageProc(QStringLiteral("PR_CAI010_50"), rgrGiwonHotelUse);
}

void MemberInfo::LoadGiwonUse51()
{
    runUsageProc(QStringLiteral("PR_CAI010_51"), rgrGiwonHotelUse);
}

void MemberInfo::LoadGolfHotelUse()
{
    // Both the CD020MS row and the detail counts are keyed by the first eight characters of the
    // member number.
    const QString member8 = m_state.Member->MemberNo.left(8);
    const QDate now = QDate::fromString(today(), QStringLiteral("yyyyMMdd"));
    qryQuery.setSql(QStringLiteral("SELECT WEEK_CNT, WEEKEND_CNT, SUMMER_CNT, WINTER_CNT, FREE_HELVO_CNT, "
                                   "FREE_FAMILY_CNT, FREE_FROM_DATE, FREE_TO_DATE FROM CD020MS WHERE MEMBER_NO = :M"));
    qryQuery.setParam(QStringLiteral("M"), member8);
    qryQuery.open();
    // With no allowance row the grid is cleared and hidden, and no counts are queried.
    if (qryQuery.eof()) {
        qryQuery.close();
        rgrGolfHotelUse->clear();
        rgrGolfHotelUse->hide();
        return;
    }
    const qint64 week = qryQuery.asInt(QStringLiteral("WEEK_CNT")),
                 weekend = qryQuery.asInt(QStringLiteral("WEEKEND_CNT")),
                 summer = qryQuery.asInt(QStringLiteral("SUMMER_CNT")),
                 winter = qryQuery.asInt(QStringLiteral("WINTER_CNT")),
                 helvo = qryQuery.asInt(QStringLiteral("FREE_HELVO_CNT"));
    const QDate freeFrom =
        QDate::fromString(qryQuery.asString(QStringLiteral("FREE_FROM_DATE")), QStringLiteral("yyyyMMdd"));
    const QString freeTo = qryQuery.asString(QStringLiteral("FREE_TO_DATE")).trimmed();
    // The comparison is between yyyymmdd strings, so it is lexicographic. The family allowance
    // counts only once today is past FREE_TO_DATE, and a blank FREE_TO_DATE is always passed.
    const qint64 family = today() > freeTo ? qryQuery.asInt(QStringLiteral("FREE_FAMILY_CNT")) : 0;
    qryQuery.close();

    // The free-use year: the first, then years five to thirteen of the membership.
    QString freeBgn, freeEnd;
    if (freeFrom.isValid()) {
        // n is the number of whole 365-day spans since the free-use start, after subtracting one
        // day. At 365 days, 364/365 gives 0, still the first year. At 366 days, 365/365 gives 1.
        const int n = int((freeFrom.daysTo(now) - 1) / 365);
        // With n = 5, the window runs from 60 months after the start to the day before the start
        // plus 72 months. Any other n leaves both ends empty.
        if (n == 0 || (n >= 5 && n <= 13)) {
            freeBgn = freeFrom.addMonths(12 * n).toString(QStringLiteral("yyyyMMdd"));
            freeEnd = freeFrom.addDays(-1).addMonths(12 * (n + 1)).toString(QStringLiteral("yyyyMMdd"));
        }
    }
    // The membership-rate counts use the calendar year of today.
    const QString year = today().left(4);
    auto counts = [&](const QString &status, const QString &freeFromDate) {
        qryQuery.setSql(
            QStringLiteral("SELECT SUM(CASE WHEN FREE_CODE = 'M' AND USE_DATE BETWEEN :Y1 AND :Y2 AND SEASON_CODE IN "
                           "('01','02','03') THEN 1 ELSE 0 END) AS NON_WINTER,\n"
                           "       SUM(CASE WHEN FREE_CODE = 'M' AND USE_DATE BETWEEN :Y1 AND :Y2 AND SEASON_CODE = "
                           "'04' THEN 1 ELSE 0 END) AS WINTER,\n"
                           "       SUM(CASE WHEN FREE_CODE = 'F' AND UPJANG_CODE = '1001' AND USE_DATE BETWEEN :F1 AND "
                           ":F2 THEN 1 ELSE 0 END) AS HELVO,\n"
                           "       SUM(CASE WHEN FREE_CODE = 'F' AND UPJANG_CODE = '1002' AND USE_DATE BETWEEN :F1 AND "
                           ":F2 THEN 1 ELSE 0 END) AS FAMILY\n"
                           "  FROM CD020DT WHERE MEMBER_NO = :M AND RSV_STAT = :ST AND IN_GUEST_TYPE LIKE '03%'"));
        qryQuery.setParam(QStringLiteral("Y1"), year + QStringLiteral("0101"));
        qryQuery.setParam(QStringLiteral("Y2"), year + QStringLiteral("1231"));
        // With no free-use window, F1 is a value above any yyyymmdd date and F2 is empty, so
        // BETWEEN matches nothing and both free columns count zero.
        qryQuery.setParam(QStringLiteral("F1"), freeBgn.isEmpty() ? QStringLiteral("99999999") : freeFromDate);
        qryQuery.setParam(QStringLiteral("F2"), freeEnd);
        qryQuery.setParam(QStringLiteral("M"), member8);
        qryQuery.setParam(QStringLiteral("ST"), status);
        qryQuery.open();
        QList<qint64> out;
        for (const char *f : {"NON_WINTER", "WINTER", "HELVO", "FAMILY"})
            out << qryQuery.asInt(QString::fromLatin1(f));
        qryQuery.close();
        return out;
    };
    const QList<qint64> used = counts(QStringLiteral("I"), freeBgn);
    // Bookings are counted from the later of the window start and today. As yyyymmdd strings, qMax
    // picks the later date.
    const QList<qint64> booked = counts(QStringLiteral("R"), qMax(freeBgn, today()));
    // The membership-rate allowance puts weekday, weekend and summer together against winter. This
    // matches the NON_WINTER and WINTER split of the counts.
    const QList<qint64> rule = {week + weekend + summer, winter, helvo, family};
    // TOT adds only the two membership-rate values, so the free-use columns never enter the total.
    auto row = [](const QString &name, const QList<qint64> &v) {
        return QVariantList{name,
                            QString::number(v[0] + v[1]),
                            QString::number(v[0]),
                            QString::number(v[1]),
                            QString::number(v[2]),
                            QString::number(v[3])};
    };
    QList<qint64> left;
    // Remaining days are the allowance minus used and booked days. They go below zero when the
    // counts exceed the allowance.
    for (int i = 0; i < 4; ++i)
        left << rule[i] - used[i] - booked[i];
    rgrGolfHotelUse->setRows({row(QStringLiteral("규정일수"), rule), row(QStringLiteral("사용일수"), used),
                              row(QStringLiteral("예약일수"), booked), row(QStringLiteral("잔여일수"), left)});
    rgrGolfHotelUse->setVisible(!rgrGolfHotelUse->text(0, QStringLiteral("TOT")).isEmpty());
}

void MemberInfo::LoadMemberAddress()
{
    // Only this load catches DbError. It closes the query before showing the message, so the query
    // can be reused.
    try {
        qryQuery.setSql(QStringLiteral("SELECT FN_ZA010MS_04(TEL) AS TEL, FN_ZA010MS_04(E_MAIL) AS E_MAIL, "
                                       "ZIP_CODE AS POST, FN_ZA010MS_04(ADDRESS) AS ADDRESS FROM CA004VE "
                                       "WHERE MEMBER_NO = :M"));
        qryQuery.setParam(QStringLiteral("M"), m_state.Member->MemberNo);
        qryQuery.open();
        // When no row is found, the address labels keep whatever they showed before.
        if (!qryQuery.eof()) {
            const QString post = qryQuery.asString(QStringLiteral("POST")).trimmed();
            wlbTel->setText(qryQuery.asString(QStringLiteral("TEL")));
            wlbEMail->setText(qryQuery.asString(QStringLiteral("E_MAIL")));
            // The postal code is split three and three: "123456" shows as "123-456".
            wlbZipCode->setText(post.left(3) + u'-' + post.mid(3, 3));
            const bool unknown = wlbZipCode->text() == QLatin1String("000-000");
            wlbAddress->setText(unknown ? QStringLiteral("주소불명") : qryQuery.asString(QStringLiteral("ADDRESS")));
            // The colour is set in both cases, so a previous member's red text does not carry
            // over.
            setTextColour(wlbAddress, unknown ? QColor(0xFF, 0, 0) : QColor(0, 0, 0));
        }
        qryQuery.close();
    } catch (const db::DbError &e) {
        qryQuery.close();
        ShowErrorBox(QStringLiteral("자료를 조회하지 못했습니다.\r\r에러내용:\r") + e.text());
    }
}

} // namespace reservation
