/*
 * Lists scored weekend applications and lets staff confirm each one's hotel and golf wishes into
 * bookings, with an optional log of confirmation calls. Moving to an application reloads its two
 * wish grids through qryHotel and qryGolf, keyed on WAIT_DATE and WAIT_SEQ. The flag m_refilling
 * makes mainRowChanged ignore row moves that the form causes itself. Saving runs PR_CCI032_01, _02
 * and _03 over the change logs of the main, hotel and golf sets in one transaction. It then
 * refreshes the main set and returns to the same application.
 */
#include "weekend/CCI032.h"

#include "common/Globals.h"
#include "common/Messages.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "framework/kit/GridSave.h"
#include "framework/kit/SaveRun.h"
#include "framework/lookups/CAH014.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "weekend/CCH005.h"
#include "weekend/CCH007.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{

// Shows only applications in the three listed status codes. Status and booking-way names come from
// ZX010MS under their heads, and the inner joins drop any application whose code has no entry
// there. The LEFT JOIN keeps an application that has no BB010MS member row.
const QString CCI032Select =
    u"SELECT M.WAIT_DATE, M.WAIT_SEQ, S.DETAIL_NAME AS STATUS_NAME, M.MEMBER_NO, B.MEMBER_NAME, M.GUEST_TYPE,\n"
    "       M.CHARGE_GUBUN, M.RATE_GUBUN, M.GUEST_NAME, FN_ZA010MS_04(COALESCE(M.GUEST_ID_NO, ' ')) AS GUEST_ID_NO,\n"
    "       FN_ZA010MS_04(M.GUEST_TEL_NO) AS GUEST_TEL_NO, FN_ZA010MS_04(M.MOBILE_NO) AS MOBILE_NO,\n"
    "       CAST(M.PERSON_CNT AS VARCHAR(3)) AS PERSON_CNT, M.LOT_SCORE, M.LOT_CNT, W.DETAIL_NAME AS RSV_WAY_NAME,\n"
    "       M.REMARKS\n"
    "  FROM CC030MS M\n"
    "  LEFT JOIN BB010MS B ON B.MEMBER_NO = M.MEMBER_NO\n"
    "  JOIN ZX010MS S ON S.HEAD = 'C0103' AND S.DETAIL = M.STATUS_CODE\n"
    "  JOIN ZX010MS W ON W.HEAD = 'C0017' AND W.DETAIL = M.RSV_WAY\n"
    " WHERE M.STATUS_CODE IN ('RF', 'RW', 'RU')"_s;

// This is a shared tail appended straight after each wish query's FROM. It limits the rows to one
// application and orders them by KEY_SEQ.
const QString CCI032KeyFilter = u"\n WHERE WAIT_DATE = :WAIT_DATE AND WAIT_SEQ = :WAIT_SEQ ORDER BY KEY_SEQ"_s;

// Builds a centred check column headed 확정, and new rows start unticked as N.
widgets::GridColumn tick(const QString &field)
{
    return {.title = u"확정"_s,
            .fieldName = field,
            .width = 35,
            .alignment = Qt::AlignCenter,
            .checkColumn = true,
            .defaultValue = u"N"_s};
}

// Maps a change-log status to the AEDITSTATUS code the procedures receive: modified is 1, inserted
// is 2, deleted is 3. Any other status gives an empty string.
QString editStatus(data::UpdateStatus status)
{
    switch (status) {
    case data::UpdateStatus::Modified:
        return u"1"_s;
    case data::UpdateStatus::Inserted:
        return u"2"_s;
    case data::UpdateStatus::Deleted:
        return u"3"_s;
    default:
        return QString();
    }
}

} // namespace

TfrmCCI032::TfrmCCI032(QWidget *parent)
    : TfrmCZI050(parent), Search(panSearch, "wedGuestName"), qryHotel(qryQuery.database()),
      qryGolf(qryQuery.database()), qryConfirm(qryQuery.database()), prcProc(qryQuery.database()),
      prcHotel(qryQuery.database()), prcGolf(qryQuery.database())
{
    setObjectName(u"frmCCI032"_s);
    setWindowTitle(u"골프 주말(공휴일) 예약 신청 확정"_s);
    framework::FormBuilder form(searchFields);
    Search.layout(form, u"내장/신청자명"_s);
    form.stretch();
    // Applications can be edited and scored here, but not created or removed, so both buttons are
    // hidden and disabled.
    for (QPushButton *b : {bbtAdd, bbtDelete}) {
        b->hide();
        b->setEnabled(false);
    }
    rgrGrid->setColumns(
        weekend::applicationColumns() +
        QList<widgets::GridColumn>{
            {.title = u"투숙/내장"_s, .fieldName = u"GUEST_NAME"_s, .width = 70},
            framework::hiddenColumn("주민번호", "GUEST_ID_NO", false, 100),
            {.title = u"전화번호"_s, .fieldName = u"GUEST_TEL_NO"_s, .width = 100},
            {.title = u"핸드폰"_s, .fieldName = u"MOBILE_NO"_s, .width = 100},
            {.title = u"인원"_s, .fieldName = u"PERSON_CNT"_s, .width = 35, .kind = widgets::CellKind::Number},
            {.title = u"점수"_s,
             .fieldName = u"LOT_SCORE"_s,
             .width = 50,
             .alignment = Qt::AlignRight | Qt::AlignVCenter},
            {.title = u"회차"_s, .fieldName = u"LOT_CNT"_s, .width = 35, .readOnly = true},
            {.title = u"예약방법"_s, .fieldName = u"RSV_WAY_NAME"_s, .width = 60, .readOnly = true},
            {.title = u"참고사항"_s, .fieldName = u"REMARKS"_s, .width = 160},
        });

    const weekend::WishPanel details = weekend::addWishPanel(
        panPanel, u"* 결과 확인 그리드를 더블클릭하시면 내용을 입력하실수 있습니다."_s, "ckbConfirmYn", u"통보 확인"_s);
    ckbConfirmYn = details.box;
    // Each detail grid gets this form as its event filter, so that F1 pressed in it reaches
    // eventFilter.
    const auto grid = [&](const char *name, const QList<widgets::GridColumn> &columns) {
        auto *g = framework::make<widgets::Grid>(details.panel, name);
        g->setColumns(columns);
        g->installEventFilter(this);
        details.grids->addWidget(g);
        return g;
    };
    // Both wish lists lead with the wish's key, the tick and the booking made.
    const QList<widgets::GridColumn> wishLead = {
        framework::hiddenColumn("대기신청일자", "WAIT_DATE", true, 60),
        framework::hiddenColumn("대기순번", "WAIT_SEQ", true, 30),
        framework::hiddenColumn("순번", "KEY_SEQ", true, 30),
        tick(u"RSV_YN"_s),
        {.title = u"예약번호"_s, .fieldName = u"RSV_NO"_s, .width = 70, .readOnly = true}};
    rgrHotel =
        grid("rgrHotel",
             wishLead +
                 QList<widgets::GridColumn>{
                     {.title = u"입실일자"_s,
                      .fieldName = u"CHECKIN_DATE"_s,
                      .width = 75,
                      .displayFormat = u"####-##-##"_s,
                      .kind = widgets::CellKind::Date},
                     {.title = u"박수"_s, .fieldName = u"NIGHTS"_s, .width = 35, .kind = widgets::CellKind::Number},
                     {.title = u"객실수"_s, .fieldName = u"ROOM_CNT"_s, .width = 40, .kind = widgets::CellKind::Number},
                     framework::hiddenColumn("업장구분", "UPJANG_CODE", true, 40),
                     {.title = u"유형"_s, .fieldName = u"ROOM_TYPE"_s, .width = 40},
                     {.title = u"참고사항"_s, .fieldName = u"REMARKS"_s, .width = 120}});
    rgrGolf =
        grid("rgrGolf",
             wishLead + QList<widgets::GridColumn>{{.title = u"내장일자"_s,
                                                    .fieldName = u"COME_DATE"_s,
                                                    .width = 75,
                                                    .displayFormat = u"####-##-##"_s,
                                                    .kind = widgets::CellKind::Date},
                                                   {.title = u"시간"_s,
                                                    .fieldName = u"COME_TIME"_s,
                                                    .width = 45,
                                                    .displayFormat = u"##:##"_s,
                                                    .kind = widgets::CellKind::Time},
                                                   {.title = u"코스"_s, .fieldName = u"COURSE_CODE"_s, .width = 35},
                                                   {.title = u"참고사항"_s, .fieldName = u"REMARKS"_s, .width = 120}});
    rgrConfirm =
        grid("rgrConfirm", {{.title = u"확인자명"_s, .fieldName = u"CONFIRM_NAME"_s, .width = 70, .readOnly = true},
                            {.title = u"전화번호"_s, .fieldName = u"TEL_NO"_s, .width = 90, .readOnly = true},
                            {.title = u"참고사항"_s, .fieldName = u"REMARKS"_s, .width = 120, .readOnly = true},
                            {.title = u"입력일"_s, .fieldName = u"U_DATE"_s, .width = 130, .readOnly = true}});
    // The call log is read-only and stays hidden until the 통보 확인 box is ticked.
    rgrConfirm->setEditable(false);
    rgrConfirm->setRowSelect(true);
    rgrConfirm->hide();

    cdsHotel = new data::ClientDataSet(this);
    cdsHotel->setObjectName(u"cdsHotel"_s);
    cdsGolf = new data::ClientDataSet(this);
    cdsGolf->setObjectName(u"cdsGolf"_s);
    // SUBSTR(RSV_NO, 3, 8) shows characters 3 to 10 of the booking number. RSV_YN is derived as Y
    // exactly when a booking number exists.
    qryHotel.setSql(
        u"SELECT WAIT_DATE, WAIT_SEQ, KEY_SEQ, CASE WHEN RSV_NO IS NULL THEN 'N' ELSE 'Y' END AS RSV_YN,\n"
        "       SUBSTR(RSV_NO, 3, 8) AS RSV_NO, CHECKIN_DATE, CAST(NIGHTS AS VARCHAR(3)) AS NIGHTS,\n"
        "       CAST(ROOM_CNT AS VARCHAR(3)) AS ROOM_CNT, UPJANG_CODE, UPPER(ROOM_TYPE) AS ROOM_TYPE, REMARKS\n"
        "  FROM CC031DT"_s +
        CCI032KeyFilter);
    qryGolf.setSql(u"SELECT WAIT_DATE, WAIT_SEQ, KEY_SEQ, CASE WHEN RSV_NO IS NULL THEN 'N' ELSE 'Y' END AS RSV_YN,\n"
                   "       SUBSTR(RSV_NO, 3, 8) AS RSV_NO, COME_DATE, COME_TIME, UPPER(COURSE_CODE) AS COURSE_CODE,\n"
                   "       REMARKS\n"
                   "  FROM CC032DT"_s +
                   CCI032KeyFilter);
    // Only calls logged by a registered user.
    qryConfirm.setSql(
        u"SELECT C.CONFIRM_NAME, C.TEL_NO, C.REMARKS,\n"
        "       SUBSTR(C.U_DATE, 6, 2) || '/' || SUBSTR(C.U_DATE, 9, 2) || ',' || SUBSTR(C.U_DATE, 12, 5)\n"
        "       || ',' || E.EMP_NAME AS U_DATE\n"
        "  FROM CC033DT C JOIN ZA010MS E ON E.EMP_NO = C.U_EMP_NO\n"
        " WHERE C.WAIT_DATE = :WAIT_DATE AND C.WAIT_SEQ = :WAIT_SEQ ORDER BY C.KEY_SEQ"_s);
    // Registers the three detail queries beside qryQuery.
    for (db::Query *q : {&qryHotel, &qryGolf, &qryConfirm})
        registerQuery(*q);

    bbtBuCnt = addButton(u"bbtBuCnt"_s, u"신청수(F6)"_s, [this] { bbtBuCntClick(); });
    // F6 and the button both go through bbtBuCntClick, which does nothing while the button is
    // hidden or disabled.
    addHotKey(
        u"신청수"_s, QKeySequence(Qt::Key_F6), [this] { bbtBuCntClick(); }, bbtBuCnt);

    // Main row changes are wrapped in runAction. Wish row changes are not, because they only
    // toggle grid editing.
    connect(cdsGrid, &data::ClientDataSet::currentRowChanged, this,
            [this] { framework::runAction([this] { mainRowChanged(); }); });
    connect(cdsHotel, &data::ClientDataSet::currentRowChanged, this, [this] { wishRowChanged(rgrHotel, cdsHotel); });
    connect(cdsGolf, &data::ClientDataSet::currentRowChanged, this, [this] { wishRowChanged(rgrGolf, cdsGolf); });
    // Ticking the box also loads the log; unticking it clears the log through refillConfirm.
    connect(ckbConfirmYn, &QCheckBox::toggled, this, [this](bool on) {
        rgrConfirm->setVisible(on);
        framework::runAction([this] { refillConfirm(); });
    });
    connect(rgrConfirm, &QAbstractItemView::doubleClicked, this,
            [this] { framework::runAction([this] { rgrConfirmDblClick(); }); });
}

void TfrmCCI032::FormShow()
{
    TfrmCZI050::FormShow();
    // The procedure names are set when the form is shown, not in the constructor.
    prcProc.setProcName(u"PR_CCI032_01"_s);
    prcHotel.setProcName(u"PR_CCI032_02"_s);
    prcGolf.setProcName(u"PR_CCI032_03"_s);
    // Searches at once when the search panel reports a pending open.
    if (Search.openPending()) framework::runAction([this] { bbtSearchClick(); });
}

void TfrmCCI032::edtExit(QWidget *control)
{
    TfrmCZI050::edtExit(control);
    Search.exit(control);
}

bool TfrmCCI032::hasRow() const
{
    // Requires an open, non-empty main set that is standing on a row. Every use of WAIT_DATE and
    // WAIT_SEQ from cdsGrid below is guarded by this check or by hasRow.
    return cdsGrid->isActive() && !cdsGrid->isEmpty() && cdsGrid->currentRow() >= 0;
}

void TfrmCCI032::bbtSearchClick()
{
    // The callback shows each refused search value and puts focus on its control.
    Search.check(false, [this](QWidget *control, const QString &message) {
        ShowErrorBox(message);
        ErrFocus(control);
    });
    // Highest score first; the last line is the slot of the column-title sort.
    qryQuery.setSql(CCI032Select + Search.filters(true) + u"\n ORDER BY "_s + weekend::ScoreOrder + u"\n"_s);
    const QString name = Search.wedGuestName->text();
    // A typed name is matched as a prefix, so "AB" is bound as "AB%". A blank name is passed
    // through unchanged.
    Search.bind(qryQuery, true, name.trimmed().isEmpty() ? name : name + u'%');
    m_refilling = true;
    // Closing the wish sets discards their unsaved edits. Once they are inactive, mainRowChanged
    // finds nothing pending and asks nothing while the search moves the main row.
    cdsHotel->close();
    cdsGolf->close();
    m_refilling = false;
    TfrmCZI050::bbtSearchClick();
    // The search may leave the main set on a new application, so its wishes are loaded here.
    refillWishes();
}

void TfrmCCI032::mainRowChanged()
{
    // Row moves made during a reload, a cancel or a save's refresh return here without prompting.
    if (m_refilling) return;
    // Wish edits of the application just left are not dropped unasked.
    const bool pending =
        (cdsHotel->isActive() && cdsHotel->changeCount() > 0) || (cdsGolf->isActive() && cdsGolf->changeCount() > 0);
    // If the user answers yes, the wish edits are saved. The key is remembered first, because
    // bbtSaveClick refreshes the main set and this puts it back on the same application. If the
    // user answers no, the edits are dropped when refillWishes reopens the sets.
    if (pending && AskYesNo(u"변경된 자료가 있습니다. 저장 하시겠습니까?"_s)) {
        const QString date = cdsGrid->findField(u"WAIT_DATE"_s).asString();
        const QString seq = cdsGrid->findField(u"WAIT_SEQ"_s).asString();
        bbtSaveClick();
        if (cdsGrid->isActive()) cdsGrid->locate({u"WAIT_DATE"_s, u"WAIT_SEQ"_s}, {date, seq});
    }
    refillWishes();
}

void TfrmCCI032::refillWishes()
{
    // The flag is restored on every exit, including the early return.
    const QScopedValueRollback guard(m_refilling, true);
    if (!hasRow()) {
        cdsHotel->close();
        cdsGolf->close();
        rgrHotel->clear();
        rgrGolf->clear();
        rgrConfirm->clear();
        return;
    }
    const QString date = cdsGrid->findField(u"WAIT_DATE"_s).asString();
    // WAIT_SEQ is bound as an integer here and in refillConfirm, but it is read as text where rows
    // are relocated.
    const qint64 seq = cdsGrid->findField(u"WAIT_SEQ"_s).asInteger();
    for (db::Query *q : {&qryHotel, &qryGolf}) {
        q->setParam(u"WAIT_DATE"_s, date);
        q->setParam(u"WAIT_SEQ"_s, seq);
    }
    OpenGridQuery(qryHotel, *cdsHotel, *rgrHotel);
    OpenGridQuery(qryGolf, *cdsGolf, *rgrGolf);
    // After loading, each grid's editability is set from the wish it stands on, because opening
    // may not raise the row signal.
    wishRowChanged(rgrHotel, cdsHotel);
    wishRowChanged(rgrGolf, cdsGolf);
    refillConfirm();
}

void TfrmCCI032::refillConfirm()
{
    // The log is loaded only while its box is ticked and an application is current; otherwise it
    // is emptied.
    if (!ckbConfirmYn->isChecked() || !hasRow()) {
        rgrConfirm->clear();
        return;
    }
    qryConfirm.setParam(u"WAIT_DATE"_s, cdsGrid->findField(u"WAIT_DATE"_s).asString());
    qryConfirm.setParam(u"WAIT_SEQ"_s, cdsGrid->findField(u"WAIT_SEQ"_s).asInteger());
    FillGridFromQuery(qryConfirm, *rgrConfirm);
}

void TfrmCCI032::wishRowChanged(widgets::Grid *grid, data::ClientDataSet *dataSet)
{
    // A booked wish is shown, not edited.
    const bool booked = dataSet->isActive() && !dataSet->isEmpty() && dataSet->currentRow() >= 0 &&
                        !dataSet->findField(u"RSV_NO"_s).asString().trimmed().isEmpty();
    grid->setEditable(!booked);
    grid->setRowSelect(booked);
}

void TfrmCCI032::rgrGolfPickSlot()
{
    // Nothing happens unless the golf set stands on a row, the cursor is on COME_DATE, COME_TIME
    // or COURSE_CODE, and the wish has no booking number.
    if (!cdsGolf->isActive() || cdsGolf->isEmpty() || cdsGolf->currentRow() < 0) return;
    const QString field = rgrGolf->column(rgrGolf->currentColumn()).fieldName.toUpper();
    if (field != QLatin1String("COME_DATE") && field != QLatin1String("COME_TIME") &&
        field != QLatin1String("COURSE_CODE"))
        return;
    if (!cdsGolf->findField(u"RSV_NO"_s).asString().trimmed().isEmpty()) return;
    TfrmCAH014 picker;
    // The picker opens on the wish's current date. If it is cancelled or returns no time, the row
    // is left untouched.
    picker.UseDate = cdsGolf->findField(u"COME_DATE"_s).asString().trimmed();
    if (picker.ShowModal() != QDialog::Accepted || picker.ComeTime.isEmpty()) return;
    cdsGolf->edit();
    // Ticking RSV_YN together with the chosen date, time and course marks the wish for
    // confirmation when the golf changes are saved.
    cdsGolf->fieldByName(u"RSV_YN"_s).setValue(u"Y"_s);
    cdsGolf->fieldByName(u"COME_DATE"_s).setValue(picker.UseDate);
    cdsGolf->fieldByName(u"COME_TIME"_s).setValue(picker.ComeTime);
    cdsGolf->fieldByName(u"COURSE_CODE"_s).setValue(picker.CourseCode);
    cdsGolf->post();
}

void TfrmCCI032::cdsGridAfterPost(data::ClientDataSet &dataSet)
{
    TfrmCZI050::cdsGridAfterPost(dataSet);
    // The save posts edited rows itself through postAndCheck. m_saving stops those posts from
    // queuing another save.
    if (m_saving) return;
    // The save runs once the post has finished, not inside it.
    QTimer::singleShot(0, this, [this] {
        framework::runAction([this] {
            ShowInfoBox(u"변경된 자료가 있습니다."_s);
            bbtSaveClick();
        });
    });
}

void TfrmCCI032::saveChanges(data::ClientDataSet &dataSet, const widgets::Grid &grid, db::StoredProc &proc)
{
    // A set that was never opened, or was closed, has nothing to save.
    if (!dataSet.isActive()) return;
    dataSet.checkBrowseMode();
    const QList<data::FieldDef> &fields = dataSet.fieldDefs();
    // A refused value is named by the title of its column.
    for (const data::FieldDef &field : fields) {
        const QString param = u"A"_s + field.name;
        if (const int column = grid.columnIndex(field.name); column >= 0 && proc.hasParam(param))
            proc.setParamLabel(param, grid.column(column).title);
    }
    // The procedure runs once per logged change, and its parameters are cleared between changes.
    // Values are matched to fields by position, up to the shorter of the two lists, and fields
    // with no A-prefixed parameter are skipped.
    for (const data::ChangeEntry &change : dataSet.changes()) {
        proc.clearParams();
        for (int f = 0; f < fields.size() && f < change.values.size(); ++f) {
            const QString param = u"A"_s + fields.at(f).name;
            if (proc.hasParam(param)) proc.setParam(param, db::variantText(change.values.at(f)).trimmed());
        }
        proc.setParam(u"AU_EMP_NO"_s, shared::EmpNo);
        proc.setParam(u"AU_IP"_s, shared::LocalIP);
        proc.setParam(u"AEDITSTATUS"_s, editStatus(change.status));
        proc.execProc();
    }
}

void TfrmCCI032::bbtSaveClick()
{
    ShowStatusMessage(QString());
    // Auto-saves from cdsGridAfterPost and prompts from mainRowChanged also stop here when saving
    // is unavailable.
    if (!bbtSave->isVisible() || !bbtSave->isEnabled()) return;
    const QScopedValueRollback saving(m_saving, true);
    // No application or wish is stored, nor the save asked for, until every
    // edited row holds what its columns allow.
    for (data::ClientDataSet *dataSet : {cdsGrid, cdsHotel, cdsGolf})
        postAndCheck(*dataSet);
    // If the user declines, the posted rows and their change logs remain for a later save.
    if (!AskYesNo(framework::gridsave::SaveQuestion)) return;
    framework::WaitCursor wait;
    // Every edited application and every edited wish go in one transaction.
    framework::saveInTransaction(qryQuery.database(), [this] {
        saveChanges(*cdsGrid, *rgrGrid, prcProc);
        saveChanges(*cdsHotel, *rgrHotel, prcHotel);
        saveChanges(*cdsGolf, *rgrGolf, prcGolf);
    });
    IsModified = false;
    // The current key is read before the refresh so the same application can be found again
    // afterwards. An empty date skips the locate.
    const QString date = hasRow() ? cdsGrid->findField(u"WAIT_DATE"_s).asString() : QString();
    const QString seq = hasRow() ? cdsGrid->findField(u"WAIT_SEQ"_s).asString() : QString();
    // m_refilling keeps the refresh and locate from reaching mainRowChanged.
    m_refilling = true;
    // The wish edits are already stored, so their logs are discarded, and refillWishes reloads the
    // stored rows below.
    cdsHotel->cancelUpdates();
    cdsGolf->cancelUpdates();
    // Merging the main log before refresh keeps the saved application edits from being sent again.
    cdsGrid->mergeChangeLog();
    cdsGrid->refresh();
    if (!date.isEmpty()) cdsGrid->locate({u"WAIT_DATE"_s, u"WAIT_SEQ"_s}, {date, seq});
    m_refilling = false;
    refillWishes();
    ShowStatusMessage(u"자료를 저장했습니다."_s);
}

void TfrmCCI032::bbtCancelClick()
{
    // After the base cancel, the wish sets are closed under the flag and all three detail grids
    // are emptied.
    TfrmCZI050::bbtCancelClick();
    m_refilling = true;
    cdsHotel->close();
    cdsGolf->close();
    m_refilling = false;
    for (widgets::Grid *g : {rgrHotel, rgrGolf, rgrConfirm})
        g->clear();
}

void TfrmCCI032::bbtBuCntClick()
{
    if (!bbtBuCnt->isVisible() || !bbtBuCnt->isEnabled()) return;
    TfrmCCH005 popup;
    // Passes the round and the unmasked search period to the count popup.
    popup.LotCnt = Search.round.edit->text().trimmed();
    popup.BgnDate = Search.wmeBgnDate->unmaskedText();
    popup.EndDate = Search.wmeEndDate->unmaskedText();
    ExecModal(popup);
}

void TfrmCCI032::rgrConfirmDblClick()
{
    if (!hasRow()) return;
    TfrmCCH007 popup;
    popup.WaitDate = cdsGrid->findField(u"WAIT_DATE"_s).asString().trimmed();
    popup.WaitSeq = cdsGrid->findField(u"WAIT_SEQ"_s).asString().trimmed();
    // The log is reloaded only when the entry dialog is accepted.
    if (popup.exec() == QDialog::Accepted) refillConfirm();
}

bool TfrmCCI032::eventFilter(QObject *watched, QEvent *event)
{
    // F1 in the golf grid picks a slot, and F1 in the log grid acts as a double-click. Both
    // consume the key. F1 in the hotel grid and all other events go to the base filter.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        if (watched == rgrGolf) {
            framework::runAction([this] { rgrGolfPickSlot(); });
            return true;
        }
        if (watched == rgrConfirm) {
            framework::runAction([this] { rgrConfirmDblClick(); });
            return true;
        }
    }
    return TfrmCZI050::eventFilter(watched, event);
}
