/*
 * Shows the stored reservation's fields beside the values the caller handed in, and lets the user
 * choose Y or N for the flag. The constructor builds six rows of paired edits: the left edits are
 * filled from CA010MS on show and disabled, the right ones from the caller's fields and read-only.
 * FormShow also sets EditStatus to '1' when the reservation is found and '2' otherwise. Confirming
 * copies the chosen code into both shared globals before the inherited confirm.
 */
#include "reservation/CAH041.h"

#include "common/Globals.h"
#include "common/Messages.h"
#include "framework/bases/ZZI000.h"
#include "framework/kit/Builders.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"

#include <QGridLayout>
#include <QLabel>

using namespace framework;

TfrmCAH041::TfrmCAH041(QWidget *parent) : TfrmCZH004(parent)
{
    setObjectName(QStringLiteral("frmCAH041"));
    setWindowTitle(QStringLiteral("라온채 지정유무"));

    auto edit = [this](const char *name) {
        auto *e = make<widgets::Edit>(panMain, name);
        e->setMaxLength(30);
        return e;
    };
    // These four arrays run in parallel: index i gives a caption, the before and after field
    // pointers, and their object names. An entry added to one must be added to all of them and to
    // the loop bound of 6.
    const char *const captions[] = {"예약번호",   "예약자명",     "객실타입",
                                    "체크인날짜", "체크아웃일자", "라온채 지정여부"};
    widgets::Edit **before[] = {&edtRsv_no,       &edtGuset_Name,    &edtRoom_Type,
                                &edtCheckin_Date, &edtCheckOut_Date, &edtRao_Yn};
    widgets::Edit **after[] = {&edtRsv_no1,       &edtGuset_Name1,    &edtRoom_Type1,
                               &edtCheckin_Date1, &edtCheckOut_Date1, &edtRao_Yn1};
    const char *const beforeNames[] = {"edtRsv_no",       "edtGuset_Name",    "edtRoom_Type",
                                       "edtCheckin_Date", "edtCheckOut_Date", "edtRao_Yn"};
    const char *const afterNames[] = {"edtRsv_no1",       "edtGuset_Name1",    "edtRoom_Type1",
                                      "edtCheckin_Date1", "edtCheckOut_Date1", "edtRao_Yn1"};
    FormBuilder form(panMain);
    // An empty label heads the caption column so the two headings sit above the before and after
    // edits.
    form.add(new QLabel(QString(), panMain))
        .add(new QLabel(QStringLiteral("변경전"), panMain))
        .add(new QLabel(QStringLiteral("변경후"), panMain))
        .row();
    for (int i = 0; i < 6; ++i) {
        *before[i] = edit(beforeNames[i]);
        *after[i] = edit(afterNames[i]);
        (*after[i])->setReadOnly(true);
        form.field(QString::fromUtf8(captions[i]), *before[i]).add(*after[i]).row();
    }
    wcbRao_Yn = make<widgets::CodeCombo>(panMain, "wcbRao_Yn");
    // Offers N then Y, with codes equal to the shown text; FormShow resets it to N on each
    // showing.
    wcbRao_Yn->setItems({QStringLiteral("N"), QStringLiteral("Y")}, {QStringLiteral("N"), QStringLiteral("Y")});
    form.field(QStringLiteral("라온채 확정"), wcbRao_Yn);
    resize(460, 300);
}

void TfrmCAH041::FormShow()
{
    TfrmCZH004::FormShow();
    wcbRao_Yn->setCode(QStringLiteral("N"));
    edtRsv_no1->setText(RsvNo);
    edtGuset_Name1->setText(GuestName);
    edtRoom_Type1->setText(RoomType);
    edtCheckin_Date1->setText(CheckInDate);
    edtCheckOut_Date1->setText(CheckOutDate);
    // The left flag edit gets the caller's flag first and is overwritten by the stored RAO_YN when
    // the reservation is found.
    edtRao_Yn->setText(CurrentRaoYn);
    for (QWidget *w : {edtRsv_no, edtGuset_Name, edtRoom_Type, edtCheckin_Date, edtCheckOut_Date, edtRao_Yn})
        w->setEnabled(false);

    // Starts as not found until a row is read; a database error leaves '2' and only shows the
    // message.
    EditStatus = QStringLiteral("2");
    try {
        db::Query q(screenDatabase(), QStringLiteral("SELECT RSV_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE, "
                                                     "CHECKOUT_DATE, RAO_YN FROM CA010MS WHERE RSV_NO = :RSV_NO"));
        q.setParam(QStringLiteral("RSV_NO"), RsvNo);
        q.open();
        if (!q.eof()) {
            edtRsv_no->setText(q.asString(QStringLiteral("RSV_NO")));
            edtGuset_Name->setText(q.asString(QStringLiteral("GUEST_NAME")));
            edtRoom_Type->setText(q.asString(QStringLiteral("ROOM_TYPE")));
            edtCheckin_Date->setText(q.asString(QStringLiteral("CHECKIN_DATE")));
            edtCheckOut_Date->setText(q.asString(QStringLiteral("CHECKOUT_DATE")));
            edtRao_Yn->setText(q.asString(QStringLiteral("RAO_YN")));
            EditStatus = QStringLiteral("1");
        }
    } catch (const db::DbError &e) {
        ShowErrorBox(CodesReadFailedText + e.text());
    }
    wcbRao_Yn->setFocus(Qt::OtherFocusReason);
}

void TfrmCAH041::bbtOKClick()
{
    // Both globals receive the same code.
    shared::RaoYnChoice = wcbRao_Yn->code();
    shared::RaoYn = wcbRao_Yn->code();
    TfrmCZH004::bbtOKClick();
}
