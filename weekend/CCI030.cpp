/*
 * Lists the weekend applications found by the shared search fields. For the row the cursor is on,
 * it fills three read-only detail grids with the hotel wishes, the golf wishes and, when the 동반자
 * box is ticked, the companions. The main grid is read-only and save and delete are hidden.
 * Adding, double-clicking any grid or pressing F1 opens the application form, and an accepted form
 * leads to a new search. Every cursor move refills the details, so the detail grids belong to the
 * current application or are empty.
 */
#include "weekend/CCI030.h"

#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "weekend/CCH001.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace
{

// Only the four listed status codes are shown. The status and reservation-way names come through
// inner joins on ZX010MS, so an application whose code has no entry under its head is left out.
// The member name uses a left join and stays empty for non-members.
const QString CCI030Select =
    u"SELECT M.WAIT_DATE, M.WAIT_SEQ, S.DETAIL_NAME AS STATUS_NAME, M.MEMBER_NO, B.MEMBER_NAME, M.GUEST_TYPE,\n"
    "       M.CHARGE_GUBUN, M.RATE_GUBUN, M.GUEST_NAME, FN_ZA010MS_04(COALESCE(M.GUEST_ID_NO, ' ')) AS GUEST_ID_NO,\n"
    "       FN_ZA010MS_04(M.GUEST_TEL_NO) AS GUEST_TEL_NO, FN_ZA010MS_04(M.MOBILE_NO) AS MOBILE_NO, M.PERSON_CNT,\n"
    "       M.LOT_CNT, W.DETAIL_NAME AS RSV_WAY_NAME, M.REMARKS, Z.EMP_NAME AS EMP_K_NAME, M.U_DATE\n"
    "  FROM CC030MS M\n"
    "  LEFT JOIN BB010MS B ON B.MEMBER_NO = M.MEMBER_NO\n"
    "  JOIN ZX010MS S ON S.HEAD = 'C0103' AND S.DETAIL = M.STATUS_CODE\n"
    "  JOIN ZX010MS W ON W.HEAD = 'C0017' AND W.DETAIL = M.RSV_WAY\n"
    "  LEFT JOIN ZA010MS Z ON Z.EMP_NO = M.U_EMP_NO\n"
    " WHERE M.STATUS_CODE IN ('RS', 'RW', 'RU', 'RC')"_s;

// Shared by the hotel and golf detail queries; both bind the current application's date and
// sequence.
const QString CCI030KeyFilter = u" WHERE WAIT_DATE = :WAIT_DATE AND WAIT_SEQ = :WAIT_SEQ"_s;

// A number that names a round: looking it up opens no popup.
bool isRound(db::Database &database, const QString &lotCnt)
{
    // Empty or non-digit text is no round and costs no query.
    if (lotCnt.isEmpty() || !IsAllDigits(lotCnt)) return false;
    db::Query q(database, u"SELECT COUNT(*) AS N FROM CC040MS WHERE LOT_CNT = :LOT_CNT"_s);
    q.setParam(u"LOT_CNT"_s, lotCnt.toLongLong());
    q.open();
    // Exactly one matching row is required; zero means the number is unknown.
    return q.asInt(u"N"_s) == 1;
}

} // namespace

// The three detail queries open on the same database as the main query.
TfrmCCI030::TfrmCCI030(QWidget *parent)
    : TfrmCZI050(parent), Search(panSearch, "wedGuestName"), qryHotel(qryQuery.database()),
      qryGolf(qryQuery.database()), qryCompany(qryQuery.database())
{
    setObjectName(u"frmCCI030"_s);
    setWindowTitle(u"주말(공휴일) 신청 접수"_s);
    framework::FormBuilder form(searchFields);
    Search.layout(form, u"투숙/신청자명"_s);
    form.stretch();
    // Save and Delete are hidden and disabled, so applications change through the form opened from
    // this screen.
    bbtSave->hide();
    bbtSave->setEnabled(false);
    bbtDelete->hide();
    bbtDelete->setEnabled(false);

    rgrGrid->setColumns(weekend::applicationColumns() +
                        QList<widgets::GridColumn>{
                            {.title = u"투숙자"_s, .fieldName = u"GUEST_NAME"_s, .width = 70, .readOnly = true},
                            {.title = u"주민번호"_s, .fieldName = u"GUEST_ID_NO"_s, .width = 100, .readOnly = true},
                            {.title = u"전화번호"_s, .fieldName = u"GUEST_TEL_NO"_s, .width = 100, .readOnly = true},
                            {.title = u"핸드폰"_s, .fieldName = u"MOBILE_NO"_s, .width = 100, .readOnly = true},
                            {.title = u"인원"_s, .fieldName = u"PERSON_CNT"_s, .width = 35, .readOnly = true},
                            {.title = u"회차"_s, .fieldName = u"LOT_CNT"_s, .width = 35, .readOnly = true},
                            {.title = u"예약방법"_s, .fieldName = u"RSV_WAY_NAME"_s, .width = 60, .readOnly = true},
                            {.title = u"참고사항"_s, .fieldName = u"REMARKS"_s, .width = 160, .readOnly = true},
                            {.title = u"최종수정자명"_s, .fieldName = u"EMP_K_NAME"_s, .width = 70, .readOnly = true},
                            {.title = u"최종수정일자"_s, .fieldName = u"U_DATE"_s, .width = 120, .readOnly = true},
                        });
    // The dataset is read-only, so typing in the list cannot create pending edits.
    cdsGrid->setReadOnly(true);

    const weekend::WishPanel details = weekend::addWishPanel(
        panPanel, u"* 그리드를 더블클릭하시면 해당 접수자를 수정하실수 있습니다."_s, "ckbCompanyYn", u"동반자"_s);
    ckbCompanyYn = details.box;
    // Builds one detail grid with read-only cells, whole-row selection and the F1 filter. Its
    // double-click opens the form for the main grid's current application, not for the detail row
    // clicked.
    const auto grid = [&](const char *name, const QList<widgets::GridColumn> &columns) {
        auto *g = framework::make<widgets::Grid>(details.panel, name);
        g->setColumns(columns);
        g->setEditable(false);
        g->setRowSelect(true);
        g->installEventFilter(this);
        details.grids->addWidget(g);
        connect(g, &QAbstractItemView::doubleClicked, this,
                [this] { framework::runAction([this] { rgrGridDblClick(); }); });
        return g;
    };
    rgrHotel = grid("rgrHotel", {{.title = u"입실일자"_s,
                                  .fieldName = u"CHECKIN_DATE"_s,
                                  .width = 75,
                                  .displayFormat = u"####-##-##"_s,
                                  .readOnly = true},
                                 {.title = u"박수"_s, .fieldName = u"NIGHTS"_s, .width = 35, .readOnly = true},
                                 {.title = u"객실수"_s, .fieldName = u"ROOM_CNT"_s, .width = 40, .readOnly = true},
                                 {.title = u"유형"_s, .fieldName = u"ROOM_TYPE"_s, .width = 40, .readOnly = true},
                                 {.title = u"참고사항"_s, .fieldName = u"REMARKS"_s, .width = 120, .readOnly = true}});
    rgrGolf = grid(
        "rgrGolf",
        {{.title = u"내장일자"_s,
          .fieldName = u"COME_DATE"_s,
          .width = 75,
          .displayFormat = u"####-##-##"_s,
          .readOnly = true},
         {.title = u"시간"_s, .fieldName = u"COME_TIME"_s, .width = 45, .displayFormat = u"##:##"_s, .readOnly = true},
         {.title = u"코스"_s, .fieldName = u"COURSE_CODE"_s, .width = 35, .readOnly = true},
         {.title = u"참고사항"_s, .fieldName = u"REMARKS"_s, .width = 120, .readOnly = true}});
    rgrCompany =
        grid("rgrCompany", {{.title = u"회원번호"_s, .fieldName = u"MEMBER_NO"_s, .width = 80, .readOnly = true},
                            {.title = u"동반자"_s, .fieldName = u"GUEST_NAME"_s, .width = 70, .readOnly = true},
                            {.title = u"전화번호"_s, .fieldName = u"TEL_NO"_s, .width = 100, .readOnly = true}});
    // Stays hidden until the 동반자 box is ticked.
    rgrCompany->hide();
    rgrGrid->installEventFilter(this);

    qryHotel.setSql(u"SELECT CHECKIN_DATE, NIGHTS, ROOM_CNT, ROOM_TYPE, REMARKS FROM CC031DT"_s + CCI030KeyFilter +
                    u" ORDER BY KEY_SEQ"_s);
    qryGolf.setSql(u"SELECT COME_DATE, COME_TIME, COURSE_CODE, REMARKS FROM CC032DT"_s + CCI030KeyFilter +
                   u" ORDER BY KEY_SEQ"_s);
    // Only companions written by a registered user.
    qryCompany.setSql(u"SELECT C.MEMBER_NO, C.GUEST_NAME, C.TEL_NO FROM CC030DT C\n"
                      "  JOIN ZA010MS E ON E.EMP_NO = C.U_EMP_NO\n"
                      " WHERE C.WAIT_DATE = :WAIT_DATE AND C.WAIT_SEQ = :WAIT_SEQ ORDER BY C.KEY_SEQ"_s);
    for (db::Query *q : {&qryHotel, &qryGolf, &qryCompany})
        registerQuery(*q);
    // Each cursor move in the main list re-queries the details, wrapped in runAction like the
    // other handlers.
    connect(cdsGrid, &data::ClientDataSet::currentRowChanged, this,
            [this] { framework::runAction([this] { refillDetails(); }); });
    // Ticking shows the companion grid and refills, so its query runs. Unticking hides the grid,
    // and refillDetails then leaves it out.
    connect(ckbCompanyYn, &QCheckBox::toggled, this, [this](bool on) {
        rgrCompany->setVisible(on);
        framework::runAction([this] { refillDetails(); });
    });
    connect(rgrGrid, &QAbstractItemView::doubleClicked, this,
            [this] { framework::runAction([this] { rgrGridDblClick(); }); });
}

void TfrmCCI030::FormShow()
{
    TfrmCZI050::FormShow();
    // The search runs on show only when the search fields report one pending.
    if (Search.openPending()) framework::runAction([this] { bbtSearchClick(); });
}

void TfrmCCI030::edtExit(QWidget *control)
{
    TfrmCZI050::edtExit(control);
    // Leaving a search field lets the search fields resolve or check what was typed.
    Search.exit(control);
}

void TfrmCCI030::bbtSearchClick()
{
    // 조회 pressed in 회차 takes the round typed there, as leaving the field
    // would; a number that is no round's is still refused below.
    if (Search.round.unresolved() && isRound(qryQuery.database(), Search.round.edit->text().trimmed()))
        Search.lookupRound(false);
    // check reports each problem through this callback, which shows the message and moves focus to
    // the offending field.
    Search.check(true, [this](QWidget *control, const QString &message) {
        ShowErrorBox(message);
        ErrFocus(control);
    });
    // The last line is the slot of the column-title sort.
    qryQuery.setSql(CCI030Select + Search.filters(true) + u"\n"_s);
    // The 투숙/신청자명 text is passed to bind separately from the filters written above.
    Search.bind(qryQuery, true, Search.wedGuestName->text());
    TfrmCZI050::bbtSearchClick();
    // The details are refilled explicitly after the search, so they match the row the cursor ends
    // on.
    refillDetails();
}

void TfrmCCI030::refillDetails()
{
    const bool hasRow = cdsGrid->isActive() && !cdsGrid->isEmpty() && cdsGrid->currentRow() >= 0;
    const QString date = hasRow ? cdsGrid->findField(u"WAIT_DATE"_s).asString() : QString();
    // With no current row, seq is -1, but then every grid is cleared and no query runs.
    const qint64 seq = hasRow ? cdsGrid->findField(u"WAIT_SEQ"_s).asInteger() : -1;
    QList<std::pair<db::Query *, widgets::Grid *>> pairs{{&qryHotel, rgrHotel}, {&qryGolf, rgrGolf}};
    // The companion query runs only while its box is ticked; an unticked box leaves the hidden
    // grid as it was.
    if (ckbCompanyYn->isChecked()) pairs.append({&qryCompany, rgrCompany});
    for (const auto &[query, grid] : pairs) {
        if (!hasRow) {
            grid->clear();
            continue;
        }
        query->setParam(u"WAIT_DATE"_s, date);
        query->setParam(u"WAIT_SEQ"_s, seq);
        // The parameters are rebound on every call because the current application changes between
        // calls.
        FillGridFromQuery(*query, *grid);
    }
}

void TfrmCCI030::bbtCancelClick()
{
    TfrmCZI050::bbtCancelClick();
    // The detail grids are emptied as well, so none keeps showing an application that is no longer
    // current.
    for (widgets::Grid *g : {rgrHotel, rgrGolf, rgrCompany})
        g->clear();
}

bool TfrmCCI030::eventFilter(QObject *watched, QEvent *event)
{
    // F1 in the list or in any detail grid opens the current application, like a double-click.
    // Returning true stops the key here.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1 &&
        (watched == rgrGrid || watched == rgrHotel || watched == rgrGolf || watched == rgrCompany)) {
        framework::runAction([this] { rgrGridDblClick(); });
        return true;
    }
    return TfrmCZI050::eventFilter(watched, event);
}

void TfrmCCI030::openForm(bool isNew)
{
    const bool hasRow = cdsGrid->isActive() && !cdsGrid->isEmpty() && cdsGrid->currentRow() >= 0;
    // Editing needs a current row; a new application can be started with none.
    if (!isNew && !hasRow) return;
    TfrmCCH001 form;
    // The round typed in the search is passed, so a new application starts in that round.
    form.LotCnt = Search.round.edit->text().trimmed();
    if (!isNew) {
        form.WaitDate = cdsGrid->findField(u"WAIT_DATE"_s).asString().trimmed();
        form.WaitSeq = cdsGrid->findField(u"WAIT_SEQ"_s).asString().trimmed();
    }
    // Anything but Accepted leaves the list untouched. After an accepted form, the pending state
    // is cancelled and the list is searched again, so the form's changes appear.
    if (form.exec() != QDialog::Accepted) return;
    bbtCancelClick();
    bbtSearchClick();
}
