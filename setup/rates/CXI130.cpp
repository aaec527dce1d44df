/*
 * Maintains package prices with one row per hotel, season, package, discount, room type and head
 * count; these six fields form the row's key. bbtSearchClick and bbtSaveClick both end by
 * recording, for each grid row id, the key that the row holds in the database. SaveChanges
 * rewrites the shadow rows before passing them to SaveGridRows. A deletion is sent with its stored
 * key, and an edit that changed the key becomes a delete of the old key plus an insert of the new
 * one, so the procedure is asked to update only rows whose key stayed the same.
 */
#include "setup/rates/CXI130.h"

#include "common/Messages.h"
#include "framework/kit/Builders.h"
#include "framework/kit/CodeColumns.h"
#include "framework/lookups/CodeLists.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "setup/rates/RateKit.h"

using namespace setup;

namespace
{

// The key columns; keyOf and withKey both index them in this order.
const char *const KeyFields[] = {"UPJANG_CODE", "SEASON_CODE", "PKG_CODE", "DC_CODE", "ROOM_CODE", "INWON"};

} // namespace

TfrmCXI130::TfrmCXI130(QWidget *parent) : TfrmCZI010(parent)
{
    using framework::make;
    setObjectName(QStringLiteral("frmCXI130"));
    setWindowTitle(QStringLiteral("패키지 요금"));
    wcbUpjangCode = make<widgets::CodeCombo>(panSearch, "wcbUpjangCode");
    wcbseason = make<widgets::CodeCombo>(panSearch, "wcbseason");
    wcbpkgGubun = make<widgets::CodeCombo>(panSearch, "wcbpkgGubun");
    framework::FormBuilder(searchFields)
        .field(QStringLiteral("호텔구분"), wcbUpjangCode)
        .field(QStringLiteral("시즌구분"), wcbseason)
        .field(QStringLiteral("패키지구분"), wcbpkgGubun)
        .stretch();
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    rgrGrid->setColumns({
        {.title = QStringLiteral("호텔구분"),
         .fieldName = QStringLiteral("UPJANG_CODE"),
         .width = 60,
         .maxLength = 4,
         .kind = widgets::CellKind::Key,
         .lookup = QStringLiteral("SELECT UPJANG_CODE FROM JA010MS WHERE UPJANG_CODE = :key")},
        framework::commonCodeColumn(QStringLiteral("시즌구분"), QStringLiteral("SEASON_CODE"), 60, 2, "C0012"),
        framework::commonCodeColumn(QStringLiteral("패키지구분"), QStringLiteral("PKG_CODE"), 70, 4, "C0901"),
        {.title = QStringLiteral("할인구분"), .fieldName = QStringLiteral("DC_CODE"), .width = 60, .maxLength = 3},
        framework::commonCodeColumn(QStringLiteral("객실형구분"), QStringLiteral("ROOM_CODE"), 70, 4, "DA009"),
        {.title = QStringLiteral("인원"),
         .fieldName = QStringLiteral("INWON"),
         .width = 40,
         .alignment = right,
         .type = widgets::ColumnType::Integer,
         .maxLength = 3,
         .kind = widgets::CellKind::Number},
        {.title = QStringLiteral("패키지금액"),
         .fieldName = QStringLiteral("PKG_AMT"),
         .width = 90,
         .alignment = right,
         .displayFormat = QStringLiteral("#,##0"),
         .type = widgets::ColumnType::Integer,
         .maxLength = 10,
         .kind = widgets::CellKind::Number},
    });
}

void TfrmCXI130::FormShow()
{
    TfrmCZI010::FormShow();
    // The procedure name and the combo lists are set each time the screen is shown, after the base
    // FormShow.
    prcProc.setProcName(QStringLiteral("PR_CZI040_01"));
    framework::fillHotels(wcbUpjangCode, {.withAll = true});
    wcbUpjangCode->setCode(QStringLiteral("1002"));
    framework::fillCodes(wcbseason, {.head = QStringLiteral("C0012"), .inUse = 1, .withAll = true});
    framework::fillCodes(wcbpkgGubun, {.head = QStringLiteral("C0901"), .inUse = 1, .withAll = true});
    // The first season and the first package rather than "전체".
    if (wcbseason->count() > 1) wcbseason->setCurrentIndex(1);
    if (wcbpkgGubun->count() > 1) wcbpkgGubun->setCurrentIndex(1);
}

void TfrmCXI130::bbtSearchClick()
{
    qryQuery.close();
    // An empty or null parameter turns its filter off through the COALESCE branch.
    qryQuery.setSql(QStringLiteral("SELECT UPJANG_CODE, SEASON_CODE, PKG_CODE, DC_CODE, ROOM_CODE, INWON, PKG_AMT\n"
                                   "  FROM CZ040MS\n"
                                   " WHERE (UPJANG_CODE = :UPJANG OR COALESCE(:UPJANG, '') = '')\n"
                                   "   AND (SEASON_CODE = :SEASON OR COALESCE(:SEASON, '') = '')\n"
                                   "   AND (PKG_CODE = :PKG OR COALESCE(:PKG, '') = '')\n"
                                   " ORDER BY UPJANG_CODE, SEASON_CODE, PKG_CODE, DC_CODE, ROOM_CODE, INWON"));
    qryQuery.setParam(QStringLiteral("UPJANG"), wcbUpjangCode->code());
    qryQuery.setParam(QStringLiteral("SEASON"), wcbseason->code());
    qryQuery.setParam(QStringLiteral("PKG"), wcbpkgGubun->code());
    TfrmCZI010::bbtSearchClick();
    // The keys just read are the stored ones that later saves compare against.
    rememberStoredKeys();
}

void TfrmCXI130::bbtSaveClick()
{
    TfrmCZI010::bbtSaveClick();
    // Saved: the keys in the grid are now the stored ones.
    rememberStoredKeys();
}

QStringList TfrmCXI130::keyOf(const QStringList &cells) const
{
    // Picks the six key cells out of a row's texts by column index; an index outside the list
    // yields an empty string through value().
    QStringList key;
    for (const char *field : KeyFields)
        key << cells.value(rgrGrid->columnIndex(QString::fromLatin1(field))).trimmed();
    return key;
}

void TfrmCXI130::rememberStoredKeys()
{
    m_storedKeys.clear();
    // Only rows with a nonzero row id get a stored key.
    for (int row = 0; row < rgrGrid->rowCount(); ++row)
        if (const int id = framework::gridsave::rowIdOf(rgrGrid, row); id != 0)
            m_storedKeys.insert(id, keyOf(framework::gridsave::rowTexts(rgrGrid, row)));
}

void TfrmCXI130::SaveChanges()
{
    // Copies the header parts with an empty row list, which the loop below fills.
    framework::ShadowGrid sent;
    sent.titles = grdShadow.titles;
    sent.captions = grdShadow.captions;
    // Works on a copy, so each row sees the keys that earlier rows in this pass left: a deletion
    // frees a key, and an edit or insert records its new one.
    QHash<int, QStringList> stored = m_storedKeys;
    // Takes the row by value and overwrites its key cells, so the shadow row itself stays
    // unchanged.
    auto withKey = [this](framework::ShadowRow row, const QStringList &key, widgets::RowState state) {
        for (int k = 0; k < key.size(); ++k)
            row.cells[rgrGrid->columnIndex(QString::fromLatin1(KeyFields[k]))] = key.at(k);
        row.state = state;
        return row;
    };
    for (const framework::ShadowRow &row : grdShadow.rows) {
        const QStringList key = keyOf(row.cells);
        const bool wasStored = stored.contains(row.rowId);
        switch (row.state) {
        case widgets::RowState::Deleted:
            // The row as the database holds it, whatever its cells show now.
            sent.rows << (wasStored ? withKey(row, stored.value(row.rowId), widgets::RowState::Deleted) : row);
            // The stored key is dropped, so a later row in the same pass does not see it.
            stored.remove(row.rowId);
            break;
        case widgets::RowState::Changed:
            // If the stored key ends with head count 2 and the edit sets 3, the procedure gets a
            // delete of the row with 2 followed by an insert with 3.
            if (wasStored && stored.value(row.rowId) != key) {
                sent.rows << withKey(row, stored.value(row.rowId), widgets::RowState::Deleted);
                sent.rows << withKey(row, key, widgets::RowState::Inserted);
            } else {
                // An unchanged key, or a row with no stored key, is sent as it is.
                sent.rows << row;
            }
            stored.insert(row.rowId, key);
            break;
        // Inserted and other states pass through unchanged, and their key becomes the one later
        // rows compare against.
        default:
            sent.rows << row;
            stored.insert(row.rowId, key);
            break;
        }
    }
    // The rewritten rows, not grdShadow, are what reach the procedure.
    SaveGridRows(rgrGrid, sent, prcProc);
}
