/*
 * Builds golf package bundles for a reservation. The upper grid lists candidate hotel stays and
 * golf rounds linked to it. The lower grid holds the employee's work rows, followed by the bundles
 * that already contain the reservation. The move and delete buttons and confirm each call a stored
 * procedure inside a transaction, and the lists are then reloaded from the database. Closing calls
 * the procedure once more with 'TD' before finishing. Search first settles RsvNo and, when either
 * is too short, the guest's name and mobile, since the candidate query matches on them.
 */
#include "reservation/CAH042.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/bases/ZZI000.h"
#include "framework/kit/Actions.h"
#include "framework/kit/SaveRun.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Grid.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace framework;
using namespace Qt::StringLiterals;

namespace
{

const QString Saved = QStringLiteral("자료를 저장했습니다.");

} // namespace

// Column positions of the two grids in the constructor's order; the typed grids read cells by
// these names.
enum class TfrmCAH042::Candidate { RsvNoCol, Upjang, Charge, ComeDate, ComeTime, Name, Tel, Chosen, PkgCheck };
enum class TfrmCAH042::Work { SeqNo, PkgRsvNo, WorkRsvNo, WorkCharge, WorkDate, WorkTime, WorkName, WorkTel, RoomCnt };

namespace
{

// A mobile number as the lists compare it.
QString plainTel(const QString &s)
{
    // Trims the ends and removes every '-' and '.', as PlainMobile does in SQL, so '12-34.56'
    // compares as '123456'.
    QString out = s.trimmed();
    out.remove(u'-');
    out.remove(u'.');
    return out;
}

// Length in the bytes of the code page the names were typed in.
int cp949Bytes(const QString &s)
{
    // Counts one byte for a character below 0x80 and two otherwise, so two Hangul syllables give 4
    // and 'AB' gives 2.
    int n = 0;
    for (const QChar c : s)
        n += c.unicode() < 0x80 ? 1 : 2;
    return n;
}

// %1 takes a column expression; the result is trimmed and stripped the same way plainTel strips on
// the client.
const QString PlainMobile = QStringLiteral("REPLACE(REPLACE(TRIM(FN_ZA010MS_04(%1)), '-', ''), '.', '')");

// Hotel stays of a golf package guest type checking in that day and golf
// rounds that day or the next, of this reservation or of the guest with the
// same name start and mobile number, not yet in the work list or a bundle
// of the reservation.
const QString CandidateSql =
    QStringLiteral(
        "SELECT X.RSV_NO, X.UPJANG_CODE, X.CHARGE_GUBUN, X.COME_DATE, X.COME_TIME, X.GUEST_NAME,\n"
        "       X.TEL_NO, 'N' AS CHK_YN,\n"
        "       CASE WHEN X.PKG_KIND = 'PKG' THEN 'PKG' ELSE 'CHECK' END AS PKG_CHECK\n"
        "  FROM (SELECT A.RSV_NO, A.UPJANG_CODE, A.GUEST_TYPE AS CHARGE_GUBUN, A.CHECKIN_DATE AS COME_DATE,\n"
        "               A.ROOM_TYPE AS COME_TIME, A.GUEST_NAME, ") +
    PlainMobile.arg(QStringLiteral("A.MOBILE_NO")) +
    QStringLiteral(" AS TEL_NO,\n"
                   "               SUBSTR(Z.ITEM5, 2, 3) AS PKG_KIND\n"
                   "          FROM CA010MS A\n"
                   "          JOIN ZX010MS Z ON Z.HEAD = 'Z0006' AND Z.DETAIL = A.GUEST_TYPE AND Z.ITEM5 = 'GPKG'\n"
                   "         WHERE A.CHECKIN_DATE = :CHECKIN_DATE AND A.STATUS_CODE IN ('R', 'U')\n"
                   "        UNION ALL\n"
                   "        SELECT G.RSV_NO, '2001', G.CHARGE_GUBUN, G.COME_DATE, G.COME_TIME, G.GUEST_NAME, ") +
    PlainMobile.arg(QStringLiteral("G.MOBILE_NO")) +
    QStringLiteral(",\n"
                   "               SUBSTR(B.ITEM9, 2, 3)\n"
                   "          FROM CA020MS G\n"
                   "          LEFT JOIN ZX010MS B ON B.HEAD = 'B0003' AND B.DETAIL = G.CHARGE_GUBUN\n"
                   "         WHERE G.COME_DATE >= :CHECKIN_DATE AND G.COME_DATE <= :NEXT_DATE\n"
                   "           AND G.STATUS_CODE <> 'RC') X\n"
                   " WHERE (X.RSV_NO = :RSV_NO\n"
                   "        OR (:GUEST_TEL <> '' AND SUBSTR(X.GUEST_NAME, 1, 3) = SUBSTR(:GUEST_NAME, 1, 3)\n"
                   "            AND X.TEL_NO = :GUEST_TEL))\n"
                   "   AND NOT EXISTS (SELECT 1 FROM CA022TM T WHERE T.U_EMP_NO = :EMP_NO AND T.RSV_NO = X.RSV_NO)\n"
                   "   AND NOT EXISTS (SELECT 1 FROM CA022MS M JOIN CA022MS M2 ON M2.PKG_RSV_NO = M.PKG_RSV_NO\n"
                   "                    WHERE M2.RSV_NO = :RSV_NO AND M.RSV_NO = X.RSV_NO)\n"
                   " ORDER BY X.COME_DATE, X.UPJANG_CODE, X.RSV_NO");

// The employee's work rows, then every bundle that holds the reservation.
const QString WorkSql =
    QStringLiteral("SELECT T.SEQ_NO, T.TM_GUBUN AS PKG_RSV_NO, T.RSV_NO, T.CHARGE_GUBUN, T.COME_DATE, T.COME_TIME,\n"
                   "       T.GUEST_NAME, T.TEL_NO, 1 AS ORD\n"
                   "  FROM CA022TM T\n"
                   " WHERE T.U_EMP_NO = :EMP_NO\n"
                   "UNION ALL\n"
                   "SELECT NULL, M.PKG_RSV_NO, M.RSV_NO, COALESCE(H.GUEST_TYPE, G.CHARGE_GUBUN),\n"
                   "       COALESCE(H.CHECKIN_DATE, G.COME_DATE), COALESCE(H.ROOM_TYPE, G.COME_TIME),\n"
                   "       COALESCE(H.GUEST_NAME, G.GUEST_NAME), ") +
    PlainMobile.arg(QStringLiteral("COALESCE(H.MOBILE_NO, G.MOBILE_NO)")) +
    QStringLiteral(", 2\n"
                   "  FROM CA022MS M\n"
                   "  LEFT JOIN CA010MS H ON H.RSV_NO = M.RSV_NO\n"
                   "  LEFT JOIN CA020MS G ON G.RSV_NO = M.RSV_NO\n"
                   " WHERE M.PKG_RSV_NO IN (SELECT M2.PKG_RSV_NO FROM CA022MS M2 WHERE M2.RSV_NO = :RSV_NO)\n"
                   " ORDER BY 9, 2, 1, 3");

// Every call binds all thirteen of these parameters; a key missing from the call's map gets the
// default value of Params::value.
const QStringList BundleParams = {
    u"ASEQ_NO"_s,    u"AUPJANG_CODE"_s, u"AGUBUN"_s,  u"ATM_GUBUN"_s, u"ARSV_NO"_s, u"ACHARGE_GUBUN"_s, u"ACOME_DATE"_s,
    u"ACOME_TIME"_s, u"AGUEST_NAME"_s,  u"ATEL_NO"_s, u"AU_EMP_NO"_s, u"AU_DATE"_s, u"AU_IP"_s};

} // namespace

TfrmCAH042::TfrmCAH042(QWidget *parent) : TfrmCZI010(parent)
{
    setObjectName(QStringLiteral("frmCAH042"));
    setWindowTitle(QStringLiteral("frmCAH042"));
    // Add, delete and record navigation are hidden; rows change only through the action buttons.
    for (QWidget *w :
         {static_cast<QWidget *>(bbtAdd), static_cast<QWidget *>(bbtDelete), static_cast<QWidget *>(sbtFirst),
          static_cast<QWidget *>(sbtPrior), static_cast<QWidget *>(sbtNext), static_cast<QWidget *>(sbtLast)})
        w->hide();
    for (QAction *a : {popHotkeyAdd, popHotkeyDelete})
        if (a) a->setEnabled(false);

    const auto col = [](const QString &title, const QString &field, int width) {
        return widgets::GridColumn{.title = title, .fieldName = field, .width = width, .readOnly = true};
    };
    // CHK_YN arrives as 'N' from the query and is toggled by rgrGridClick rather than edited.
    rgrGrid->setColumns(
        {col(u"예약번호"_s, u"RSV_NO"_s, 85),
         col(u"업장코드"_s, u"UPJANG_CODE"_s, 64),
         col(u"우대 및 요금구분"_s, u"CHARGE_GUBUN"_s, 58),
         col(u"이용일자"_s, u"COME_DATE"_s, 73),
         col(u"객실형 및 TeeTime"_s, u"COME_TIME"_s, 59),
         col(u"고객명"_s, u"GUEST_NAME"_s, 64),
         col(u"연락처"_s, u"TEL_NO"_s, 104),
         {.title = u"선택"_s, .fieldName = u"CHK_YN"_s, .width = 30, .readOnly = true, .checkColumn = true},
         col(u"요금구분Check"_s, u"PKG_CHECK"_s, 56)});
    rgrGrid->setHeaderHeight(40);
    rgrGrid->setInsertOnDown(false);
    qryQuery.setSql(CandidateSql);
    // A single click on a row toggles its choice.
    connect(rgrGrid, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { runAction([&] { rgrGridClick(index.row()); }); });

    panAction = new QWidget(panMain);
    panAction->setObjectName(QStringLiteral("panAction"));
    auto *actions = new QHBoxLayout(panAction);
    // Each button goes into the action row and calls sbtListS2DClick with itself as sender, which
    // picks the action by comparing pointers.
    const auto speed = [this, actions](QToolButton *&button, const char *name, const QString &caption) {
        button = new QToolButton(panAction);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(caption);
        actions->addWidget(button);
        onClick(button, [this, button] { sbtListS2DClick(button); });
    };
    speed(sbtMoveSelected, "sbtMoveSelected", QStringLiteral("선택 이동"));
    speed(sbtMoveAll, "sbtMoveAll", QStringLiteral("전체 이동"));
    speed(sbtDeleteOne, "sbtDeleteOne", QStringLiteral("건별 삭제"));
    speed(sbtDeleteBundle, "sbtDeleteBundle", QStringLiteral("묶음 삭제"));
    actions->addStretch(1);
    mainLayout()->addWidget(panAction);

    rgrPkg = new widgets::Grid(panMain);
    rgrPkgCols = widgets::TypedGrid<Work>(rgrPkg);
    rgrPkg->setObjectName(QStringLiteral("rgrPkg"));
    rgrPkg->setHeaderHeight(37);
    rgrPkg->setColumns({col(u"SEQ_NO"_s, u"SEQ_NO"_s, 64), col(u"PKG예약번호"_s, u"PKG_RSV_NO"_s, 81),
                        col(u"예약번호"_s, u"RSV_NO"_s, 80), col(u"요금구분"_s, u"CHARGE_GUBUN"_s, 64),
                        col(u"이용일자"_s, u"COME_DATE"_s, 73), col(u"객실형/시간"_s, u"COME_TIME"_s, 42),
                        col(u"고객명"_s, u"GUEST_NAME"_s, 68), col(u"연락처"_s, u"TEL_NO"_s, 109),
                        col(u"객실수량"_s, u"ROOM_CNT"_s, 37)});
    rgrPkg->setEditable(false);
    mainLayout()->addWidget(rgrPkg, 1);
    resize(760, 560);
}

void TfrmCAH042::FormShow()
{
    TfrmCZI010::FormShow();
    bbtSearch->click();
}

void TfrmCAH042::bbtSearchClick()
{
    rgrPkg->clear();
    // A reservation number not exactly ten characters long is replaced by GolfRsvNo.
    if (RsvNo.size() != 10) RsvNo = GolfRsvNo;
    // A name or mobile shorter than four code-page bytes, such as one Hangul syllable or three
    // digits, is reread from the hotel reservation. When none is found both become empty, and an
    // empty mobile turns off the name-and-phone match, so only RsvNo itself matches.
    if (cp949Bytes(GuestName) < 4 || cp949Bytes(GuestTel) < 4) {
        db::Query q(qryTemp.database(), QStringLiteral("SELECT GUEST_NAME, ") + PlainMobile.arg(u"MOBILE_NO"_s) +
                                            QStringLiteral(" AS TEL_NO FROM CA010MS WHERE RSV_NO = :RSV_NO"));
        q.setParam(QStringLiteral("RSV_NO"), RsvNo);
        q.open();
        GuestName = q.eof() ? QString() : q.asString(QStringLiteral("GUEST_NAME"));
        GuestTel = q.eof() ? QString() : q.asString(QStringLiteral("TEL_NO"));
    }
    // Both lists read the same RsvNo and employee number.
    searchCandidates();
    loadWorkList();
    for (QWidget *w : {panAction, static_cast<QWidget *>(rgrPkg)})
        w->setEnabled(true);
}

void TfrmCAH042::searchCandidates()
{
    qryQuery.close();
    qryQuery.setParam(QStringLiteral("CHECKIN_DATE"), CheckInDate);
    // NEXT_DATE lets golf rounds of the day after check-in qualify.
    qryQuery.setParam(QStringLiteral("NEXT_DATE"), AddDaysToDate(CheckInDate, 1));
    qryQuery.setParam(QStringLiteral("RSV_NO"), RsvNo);
    qryQuery.setParam(QStringLiteral("GUEST_NAME"), GuestName.trimmed());
    qryQuery.setParam(QStringLiteral("GUEST_TEL"), plainTel(GuestTel));
    qryQuery.setParam(QStringLiteral("EMP_NO"), shared::EmpNo);
    // Opens qryQuery into the upper grid through the inherited search.
    TfrmCZI010::bbtSearchClick();
}

void TfrmCAH042::loadWorkList()
{
    // The union puts the employee's work rows (ORD 1) before the bundle rows (ORD 2).
    db::Query q(qryTemp.database(), WorkSql);
    q.setParam(QStringLiteral("EMP_NO"), shared::EmpNo);
    q.setParam(QStringLiteral("RSV_NO"), RsvNo);
    q.open();
    // The stay's room count beside the hotel rows (three-character guest types).
    db::Query rooms(qryTemp.database(), QStringLiteral("SELECT ROOM_CNT FROM CA010MS WHERE RSV_NO = :RSV_NO"));
    rooms.setParam(QStringLiteral("RSV_NO"), RsvNo);
    rooms.open();
    // Empty when RsvNo is not a stored hotel stay.
    const QString roomCnt = rooms.eof() ? QString() : rooms.asString(QStringLiteral("ROOM_CNT"));
    QList<QVariantList> rows;
    for (; !q.eof(); q.next()) {
        QVariantList row;
        // The statement selects the columns up to the telephone in the grid's order.
        for (int c = rgrPkgCols.index(Work::SeqNo); c <= rgrPkgCols.index(Work::WorkTel); ++c)
            row << q.asString(c);
        // A row counts as a hotel row when its charge column is three characters long; golf rows
        // get an empty room count. Every hotel row shows the room count of RsvNo's stay.
        row << (q.asString(rgrPkgCols.index(Work::WorkCharge)).size() == 3 ? roomCnt : QString());
        rows << row;
    }
    rgrPkg->setRows(rows);
}

void TfrmCAH042::rgrGridClick(int row)
{
    // Rows outside the grid are ignored.
    if (row < 0 || row >= rgrGrid->rowCount()) return;
    const bool ticked = rgrGridCols.text(row, Candidate::Chosen) == QLatin1String("Y");
    // Flips 'Y' to 'N' and any other value to 'Y'.
    gridsave::setCellQuietly(rgrGridCols, row, Candidate::Chosen, ticked ? QStringLiteral("N") : QStringLiteral("Y"));
}

void TfrmCAH042::callBundleProc(const QString &name, const Params &given)
{
    db::StoredProc proc(qryTemp.database(), name);
    // The caller's map is copied, and the audit values are added over any the caller gave.
    Params values = given;
    values.insert(QStringLiteral("AU_EMP_NO"), shared::EmpNo);
    values.insert(QStringLiteral("AU_IP"), shared::LocalIP);
    // The audit time is the server's, not the client's.
    values.insert(QStringLiteral("AU_DATE"), qryTemp.database().serverNow());
    for (const QString &param : BundleParams)
        proc.setParam(param, values.value(param));
    proc.execProc();
}

int TfrmCAH042::currentWorkRow(const QString &emptyMessage)
{
    // With no work rows the message is shown and Abort is called. With rows, no current row (-1)
    // falls back to row 0.
    if (rgrPkg->rowCount() == 0) {
        ShowErrorBox(emptyMessage);
        Abort();
    }
    return std::max(0, rgrPkg->currentRow());
}

void TfrmCAH042::sbtListS2DClick(QToolButton *sender)
{
    QList<Params> calls;
    // Moving builds one call per ticked row, or per row for move-all, with AGUBUN and ATM_GUBUN
    // both 'M' or 'MA'. With nothing ticked there are no calls, yet the transaction, reload and
    // saved message still run.
    if (sender == sbtMoveSelected || sender == sbtMoveAll) {
        const bool all = sender == sbtMoveAll;
        const QString action = all ? QStringLiteral("MA") : QStringLiteral("M");
        for (int row = 0; row < rgrGrid->rowCount(); ++row) {
            if (!all && rgrGridCols.text(row, Candidate::Chosen) != QLatin1String("Y")) continue;
            calls << Params{{u"AGUBUN"_s, action},
                            {u"ATM_GUBUN"_s, action},
                            {u"AUPJANG_CODE"_s, rgrGridCols.text(row, Candidate::Upjang)},
                            {u"ARSV_NO"_s, rgrGridCols.text(row, Candidate::RsvNoCol)},
                            {u"ACHARGE_GUBUN"_s, rgrGridCols.text(row, Candidate::Charge)},
                            {u"ACOME_DATE"_s, rgrGridCols.text(row, Candidate::ComeDate)},
                            {u"ACOME_TIME"_s, rgrGridCols.text(row, Candidate::ComeTime)},
                            {u"AGUEST_NAME"_s, rgrGridCols.text(row, Candidate::Name)},
                            {u"ATEL_NO"_s, rgrGridCols.text(row, Candidate::Tel)}};
        }
    } else if (sender == sbtDeleteOne) {
        // Deleting one row sends only its SEQ_NO, which bundle rows hold as NULL.
        const int row = currentWorkRow(QStringLiteral("삭제할 자료가 없습니다."));
        calls << Params{{u"AGUBUN"_s, u"D"_s}, {u"ASEQ_NO"_s, rgrPkgCols.text(row, Work::SeqNo)}};
    } else if (sender == sbtDeleteBundle) {
        const int row = currentWorkRow(QStringLiteral("삭제할 자료가 없습니다."));
        // Deleting a bundle sends the row's PKG_RSV_NO in ATM_GUBUN.
        calls << Params{{u"AGUBUN"_s, u"DA"_s}, {u"ATM_GUBUN"_s, rgrPkgCols.text(row, Work::PkgRsvNo)}};
    } else {
        return;
    }
    {
        WaitCursor wait;
        try {
            // All calls share one transaction, so they take effect together or not at all.
            saveInTransaction(qryTemp.database(), [&] {
                for (const Params &call : std::as_const(calls))
                    callBundleProc(QStringLiteral("PR_CAH042_01"), call);
            });
        } catch (const std::exception &) {
            Abort(); // rolled back and shown; the lists keep what they showed
        }
    }
    // The work list is reloaded first, then the candidates, since the candidate query leaves out
    // reservations now in the work list or in a bundle of RsvNo.
    loadWorkList();
    searchCandidates();
    ShowStatusMessage(Saved);
}

void TfrmCAH042::bbtSaveClick()
{
    // Only the current work row's name and telephone go to PR_CAH042_02; which row is used matters
    // only for those two values.
    const int row = currentWorkRow(QStringLiteral("묶을 자료가 없습니다."));
    {
        WaitCursor wait;
        try {
            saveInTransaction(qryTemp.database(), [&] {
                callBundleProc(QStringLiteral("PR_CAH042_02"),
                               {{u"AGUEST_NAME"_s, rgrPkgCols.text(row, Work::WorkName)},
                                {u"ATEL_NO"_s, rgrPkgCols.text(row, Work::WorkTel)}});
            });
        } catch (const std::exception &) {
            Abort();
        }
    }
    ShowStatusMessage(Saved);
    ShowInfoBox(QStringLiteral("골프PKG 묶음이 완료되었습니다."));
    // Only the work list is reloaded; the candidate grid keeps its rows.
    loadWorkList();
}

void TfrmCAH042::bbtCancelClick()
{
    TfrmCZI010::bbtCancelClick();
    // Clears the lower grid as well; the next search reloads it.
    rgrPkg->clear();
}

void TfrmCAH042::bbtCloseClick()
{
    try {
        saveInTransaction(qryTemp.database(), [&] {
            // Runs on every close, with AGUBUN 'TD' and only the audit values filled.
            callBundleProc(QStringLiteral("PR_CAH042_01"), {{u"AGUBUN"_s, u"TD"_s}});
        });
    } catch (const std::exception &) {
        Abort(); // the popup stays open with its work list
    }
    ShowStatusMessage(Saved);
    // Always Rejected: the bundles live in the database through the procedures and are not handed
    // back to the caller.
    m_modal.finish(QDialog::Rejected);
}
