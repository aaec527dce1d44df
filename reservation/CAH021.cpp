/*
 * Shows and saves the VIP details of one hotel reservation. On show, the caller's reservation
 * number and dates are normalised, the caller's values are shown, and readDetails replaces them
 * with the newest uncancelled row in CA060MS if one exists. EditStatus becomes "1" when that row
 * is found and stays "2" otherwise. OK asks first, then runs PR_CAI010_31 and a re-read of
 * CHANGE_SEQ in one transaction. Only after that does it let the base OK go ahead.
 */
#include "reservation/CAH021.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "framework/bases/ZZI000.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/SaveRun.h"
#include "platform/db/DbError.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"

#include <QPushButton>

using namespace framework;

namespace
{

// Dates may come shown (yyyy-mm-dd); the procedure keeps them as yyyymmdd.
QString cah021Date8(const QString &s)
{
    return UnformatDate10(s.trimmed());
}

} // namespace

TfrmCAH021::TfrmCAH021(QWidget *parent) : TfrmCZH004(parent)
{
    setObjectName(QStringLiteral("frmCAH021"));
    setWindowTitle(QStringLiteral("VIP 등록"));

    // Every single-line field takes at most 30 characters. The remarks memo has no limit set here.
    auto edit = [this](const char *name) {
        auto *e = make<widgets::Edit>(panMain, name);
        e->setMaxLength(30);
        return e;
    };
    // The sunken labels show values the clerk cannot edit.
    auto label = [this](const char *name) {
        auto *l = make<widgets::Label>(panMain, name);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        return l;
    };
    lblRsvNo = label("lblRsvNo");
    lblStayDate = label("lblStayDate");
    lblRoomType = label("lblRoomType");
    lblRoomNo = label("lblRoomNo");
    edtGreeting = edit("edtGreeting");
    edtVipName = edit("edtVipName");
    edtPAX = edit("edtPAX");
    edtCompany = edit("edtCompany");
    edtTitle = edit("edtTitle");
    edtTreatment = edit("edtTreatment");
    edtRemarks = make<widgets::Memo>(panMain, "edtRemarks");

    FormBuilder(panMain)
        .field(QStringLiteral("예약번호"), lblRsvNo)
        .field(QStringLiteral("투숙일자"), lblStayDate)
        .row()
        .field(QStringLiteral("객실타입"), lblRoomType)
        .field(QStringLiteral("객실번호"), lblRoomNo)
        .row()
        .field(QStringLiteral("접대자"), edtGreeting)
        .field(QStringLiteral("VIP 성명"), edtVipName)
        .row()
        .field(QStringLiteral("인원"), edtPAX)
        .field(QStringLiteral("COMPANY"), edtCompany)
        .row()
        .field(QStringLiteral("직책"), edtTitle)
        .field(QStringLiteral("객실 요구사항"), edtTreatment)
        .row()
        .field(QStringLiteral("Remarks"), edtRemarks, 3);
    resize(560, 330);
}

void TfrmCAH021::FormShow()
{
    TfrmCZH004::FormShow();
    // Normalised before anything is shown, so the save sends the full number and yyyymmdd dates.
    RsvNo = ExpandRsvNo(RsvNo.trimmed());
    CheckInDate = cah021Date8(CheckInDate);
    CheckOutDate = cah021Date8(CheckOutDate);
    lblRsvNo->setText(ShortRsvNo(RsvNo));
    lblStayDate->setText(FormatDate8(CheckInDate) + QStringLiteral(" ~ ") + FormatDate8(CheckOutDate));
    lblRoomType->setText(RoomType);
    lblRoomNo->setText(RoomNo);
    // These are the caller's values, which readDetails replaces when the register has a row.
    edtGreeting->setText(GreetingName);
    edtVipName->setText(VipName);
    readDetails();
    edtGreeting->setFocus(Qt::OtherFocusReason);
}

// What the register holds for the reservation (its row not cancelled), so
// that a save sends back every value the clerk did not change; the room the
// caller does not name is the register's.
void TfrmCAH021::readDetails()
{
    // Stays "2" when no row is found or the read fails, so the save then counts as new.
    EditStatus = QStringLiteral("2");
    try {
        db::Query q(screenDatabase(),
                    QStringLiteral("SELECT GREETING, VIP_NAME, VIP_PAX, COMPANY, TITLE, ROOM_TREATMENT, REMARKS, "
                                   "ROOM_TYPE, ROOM_NO FROM CA060MS WHERE RSV_NO = :RSV_NO AND "
                                   "COALESCE(CANCEL_YN, 'N') <> 'Y' ORDER BY SEQ_NO DESC"));
        q.setParam(QStringLiteral("RSV_NO"), RsvNo);
        // Of several uncancelled rows, only the first is read, which is the one with the highest
        // SEQ_NO.
        q.open();
        if (q.eof()) return;
        const std::pair<QLineEdit *, const char *> fields[] = {
            {edtGreeting, "GREETING"}, {edtVipName, "VIP_NAME"}, {edtPAX, "VIP_PAX"},
            {edtCompany, "COMPANY"},   {edtTitle, "TITLE"},      {edtTreatment, "ROOM_TREATMENT"}};
        for (const auto &[edit, field] : fields)
            edit->setText(q.asString(QString::fromLatin1(field)));
        edtRemarks->setPlainText(q.asString(QStringLiteral("REMARKS")));
        // A room the caller named wins over the register's.
        if (RoomType.trimmed().isEmpty()) RoomType = q.asString(QStringLiteral("ROOM_TYPE")).trimmed();
        if (RoomNo.trimmed().isEmpty()) RoomNo = q.asString(QStringLiteral("ROOM_NO")).trimmed();
        lblRoomType->setText(RoomType);
        lblRoomNo->setText(RoomNo);
        // Set only after every field has been filled from the row.
        EditStatus = QStringLiteral("1");
    } catch (const db::DbError &e) {
        // The error is shown and the popup stays open with whatever was filled so far.
        ShowErrorBox(CodesReadFailedText + e.text());
    }
}

void TfrmCAH021::bbtOKClick()
{
    // Answering No closes the popup as Rejected without saving.
    if (!AskYesNo(QStringLiteral("저장 하시겠습니까?"))) {
        done(QDialog::Rejected);
        return;
    }
    // Details saved without their reservation could never be found again.
    if (RsvNo.isEmpty()) {
        ShowErrorBox(QStringLiteral("선택된 예약번호가 없습니다."));
        // Abort() is outside the try, so it is not caught by the save's handler.
        Abort();
    }
    // Holds the wait cursor until the end of this method.
    WaitCursor wait;
    try {
        // The procedure call and the CHANGE_SEQ re-read run as one transaction.
        saveInTransaction(screenDatabase(), [this] {
            db::StoredProc proc(screenDatabase(), QStringLiteral("PR_CAI010_31"));
            // Unchanged fields go back with the values readDetails loaded. EditStatus tells the
            // procedure whether this is a change or a new row.
            const std::pair<const char *, QString> params[] = {{"ARSV_NO", RsvNo},
                                                               {"AGREETING", edtGreeting->text()},
                                                               {"AVIP_NAME", edtVipName->text()},
                                                               {"AVIP_PAX", edtPAX->text()},
                                                               {"ACOMPANY", edtCompany->text()},
                                                               {"ATITLE", edtTitle->text()},
                                                               {"ACHECKIN_DATE", CheckInDate},
                                                               {"ACHECKOUT_DATE", CheckOutDate},
                                                               {"AROOM_NO", RoomNo},
                                                               {"AROOM_TYPE", RoomType},
                                                               {"AROOM_TREATMENT", edtTreatment->text()},
                                                               {"AREMARKS", edtRemarks->toPlainText()},
                                                               {"AU_EMP_NO", shared::EmpNo},
                                                               {"AU_IP", shared::LocalIP},
                                                               {"AEDITSTATUS", EditStatus},
                                                               {"ACHANGE_SEQ", Version}};
            for (const auto &[name, value] : params)
                proc.setParam(QString::fromLatin1(name), value);
            proc.execProc();
            // Read under the save's own hold of the reservation: this desk's version.
            db::Query q(screenDatabase(), QStringLiteral("SELECT CHANGE_SEQ FROM CA010MS WHERE RSV_NO = :RSV_NO"));
            q.setParam(QStringLiteral("RSV_NO"), RsvNo);
            q.open();
            // Without a reservation row, the version the caller gave is kept.
            if (!q.eof()) Version = q.asString(QStringLiteral("CHANGE_SEQ"));
        });
    } catch (const std::exception &) {
        // Rolled back and shown: the popup stays open with what was typed.
        Abort();
    }
    // Any later save from this popup counts as a change.
    EditStatus = QStringLiteral("1");
    // Reached only after a save that did not throw.
    TfrmCZH004::bbtOKClick();
}
