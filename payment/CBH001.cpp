/*
 * Lets the user pick which occupied room of a reservation receives a deposit, then registers it
 * through a stored procedure. FormShow fills the room combo from one query. For each combo entry
 * it also keeps the room's upjang code and manage number in two parallel lists. The OK handler
 * reads those lists at the combo's current index and passes them, with the caller's key sequence
 * and reservation number, to the procedure inside a transaction. The dialog ends Accepted only
 * after the procedure succeeded, and Rejected when the user declines the question.
 */
#include "payment/CBH001.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "framework/bases/ZZI000.h"
#include "framework/kit/Actions.h"
#include "framework/kit/SaveRun.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SavepointGuard.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/GridColumn.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

// FormShow replaces the % with the reservation number as shown.
const QString GroupTitle = QStringLiteral("예약번호 % 메인 객실 선택");
const QString NoRoomInHouse = QStringLiteral("   재실 중인 객실이 없습니다. 예약번호 확인하십시오.");
const QString NoRoomToPick = QStringLiteral("선택할 객실이 없습니다.");

// Occupied rooms of the reservation, the main room first, each with what
// deposits (pay codes 210, 211) its folio already holds.
const QString RoomStatement = QStringLiteral(
    "SELECT a.UPJANG_CODE AS upjang_code, a.MANAGE_NO AS manage_no, a.ROOM_NO AS room_no, a.MAIN_YN AS main_yn,\n"
    "       (SELECT SUM(b.PAY_AMT) FROM DC030MS b WHERE b.UPJANG_CODE = a.UPJANG_CODE AND b.RSV_NO = a.RSV_NO\n"
    "           AND b.MANAGE_NO = a.MANAGE_NO AND b.PAY_CODE IN ('210', '211')) AS pay_amt\n"
    "FROM DA010MS a\n"
    "WHERE a.OUT_YN = 'N' AND a.RSV_NO = :rsv_no AND a.UPJANG_CODE > ' '\n"
    "ORDER BY a.MAIN_YN DESC, a.ROOM_NO");

} // namespace

TfrmCBH001::TfrmCBH001(QWidget *parent) : TfrmZZH000(parent)
{
    setObjectName(QStringLiteral("frmCBH001"));
    setWindowTitle(QStringLiteral("입실 예약번호 입금 등록"));
    auto *layout = new QVBoxLayout(panMain);
    GroupBox1 = new QGroupBox(GroupTitle, panMain);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *inner = new QVBoxLayout(GroupBox1);
    wcbUpjang = new QComboBox(GroupBox1);
    wcbUpjang->setObjectName(QStringLiteral("wcbUpjang"));
    wcbUpjang->hide();
    wcbRoomInfo = new QComboBox(GroupBox1);
    wcbRoomInfo->setObjectName(QStringLiteral("wcbRoomInfo"));
    wcbRoomInfo->setMinimumWidth(420);
    wcbRoomInfo->installEventFilter(this);
    lblStatus = new QLabel(QStringLiteral("   프론트 확인 후 메인 객실 번호를 선택하십시오."), GroupBox1);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    inner->addWidget(wcbUpjang);
    inner->addWidget(wcbRoomInfo);
    inner->addWidget(lblStatus);
    layout->addWidget(GroupBox1);
    lblWorking = new QLabel(QStringLiteral("*  입실 예약 번호의 예약금 확정 중..."), panMain);
    lblWorking->setObjectName(QStringLiteral("lblWorking"));
    layout->addWidget(lblWorking);
}

void TfrmCBH001::FormShow()
{
    TfrmZZH000::FormShow();
    readRooms();
    // Shows the stored number without its first two characters, at most 8 of them; e.g.
    // "9912345678" gives "12345678". replace edits the copy, so GroupTitle keeps its %.
    GroupBox1->setTitle(QString(GroupTitle).replace(u'%', RsvNo.mid(2, 8)));
    // An empty list, from no occupied room or a read that failed at once, turns the status red; OK
    // then refuses to go on.
    if (wcbRoomInfo->count() == 0) {
        lblStatus->setText(NoRoomInHouse);
        lblStatus->setStyleSheet(QStringLiteral("color: red"));
    }
    wcbRoomInfo->setFocus(Qt::OtherFocusReason);
}

void TfrmCBH001::readRooms()
{
    // The combo and both lists are cleared together, so index i means the same room in all three.
    wcbRoomInfo->clear();
    m_upjangCodes.clear();
    m_manageNos.clear();
    try {
        db::Query rooms(framework::screenDatabase(), RoomStatement);
        rooms.setParam(QStringLiteral("rsv_no"), ExpandRsvNo(RsvNo));
        rooms.open();
        for (; !rooms.eof(); rooms.next()) {
            // A room with no earlier deposit sums to NULL and shows no amount, rather than 0.
            const QString amount = rooms.isNull(QStringLiteral("pay_amt"))
                                       ? QString()
                                       : widgets::formatThousands(rooms.asInt(QStringLiteral("pay_amt")));
            const QString text = QStringLiteral("객실번호 : ") + rooms.asString(QStringLiteral("room_no")) +
                                 QStringLiteral(" 메인객실 : ") + rooms.asString(QStringLiteral("main_yn")) +
                                 QStringLiteral("  기존금액") + amount;
            // The text doubles as item data; the codes the save needs come from the parallel
            // lists, which are appended in the same pass.
            wcbRoomInfo->addItem(text, text);
            m_upjangCodes << rooms.asString(QStringLiteral("upjang_code"));
            m_manageNos << rooms.asString(QStringLiteral("manage_no"));
        }
    } catch (const db::DbError &e) {
        // What was read so far stays listed.
        ShowErrorBox(CodesReadFailedText + e.text());
    }
    // Preselects the first entry, which the query's MAIN_YN DESC ordering makes the main room when
    // there is one.
    if (wcbRoomInfo->count() > 0) wcbRoomInfo->setCurrentIndex(0);
}

void TfrmCBH001::bbtOKClick()
{
    const int chosen = wcbRoomInfo->currentIndex();
    // currentIndex is -1 when nothing is selected, so both checks guard the list lookups below.
    if (wcbRoomInfo->count() == 0 || chosen < 0) {
        ShowErrorBox(NoRoomToPick);
        return;
    }
    if (!AskYesNo(QStringLiteral("예약금을 등록하시겠습니까?"))) {
        // Declining closes the dialog as Rejected, so the caller sees no move.
        done(QDialog::Rejected);
        return;
    }
    db::Database &database = framework::screenDatabase();
    framework::WaitCursor wait;
    try {
        db::runTransaction(database, [&] {
            db::StoredProc proc(database, QStringLiteral("PR_CBI010_02"));
            proc.setParam(QStringLiteral("akey_seq"), KeySeq);
            proc.setParam(QStringLiteral("arsv_no"), RsvNo);
            // QStringList::value gives an empty string for an index past the end instead of
            // failing, but the check above already keeps chosen inside the lists.
            proc.setParam(QStringLiteral("aupjang_code"), m_upjangCodes.value(chosen));
            proc.setParam(QStringLiteral("amanage_no"), m_manageNos.value(chosen));
            proc.setParam(QStringLiteral("au_emp_no"), shared::EmpNo);
            proc.setParam(QStringLiteral("au_ip"), shared::LocalIP);
            proc.execProc();
        });
    } catch (const db::DbError &e) {
        // Rolled back by the guard; the popup stays open without a result.
        ShowErrorBox(framework::saveFailedText(e.text()));
        return;
    }
    done(QDialog::Accepted);
}

bool TfrmCBH001::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the room list moves on, as Tab does.
    if (watched == wcbRoomInfo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Returning true consumes the key, so the combo does not also handle Enter.
            focusNextChild();
            return true;
        }
    }
    return TfrmZZH000::eventFilter(watched, event);
}
