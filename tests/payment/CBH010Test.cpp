/*
 * Tests TfrmCBH010, the popup that loads a card sheet into its grid and, on save, notes the
 * matching deposits and reservations. The note put in REMARKS is a masked card number and the
 * reservation tail. The card number is stored only enciphered, and the CVC is stored nowhere.
 * SetUp gives reservation 9900000123 remarks that begin with an earlier bracket and shows a fresh
 * popup. load() writes a sheet into a temporary folder, queues its path as the prompter's file
 * choice and clicks the load button. save() clears recorded texts and clicks save. The file also
 * checks the popup's geometry, the card column's width, and the helpers CardImportRemarks and
 * MaskCardNumber.
 */
#include "payment/CBH010.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Scale.h"
#include "tests/payment/DepositFixture.h"
#include "tests/support/MakeSheet.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>

namespace
{

const QString Card = QStringLiteral("4111222233334444");

// A sheet row: columns A to E the agency's own, then card, year, CVC, amount, reservation.
QStringList sheetRow(const QString &card, const QString &year, const QString &cvc, const QString &amount,
                     const QString &rsvTail)
{
    // Text cells carry the "s:" prefix for makeSheet and blank cells are empty strings; the amount
    // goes in as given, so callers supply "n:" for a number.
    return {"s:OTA",    "s:B-77", "s:김호텔",     "", "",      "s:" + card, "s:" + year,
            "s:" + cvc, amount,   "s:" + rsvTail, "", "s:비고"};
}

class CBH010Test : public DepositTest
{
protected:
    void SetUp() override
    {
        DepositTest::SetUp();
        exec(QStringLiteral("UPDATE CA010MS SET REMARKS = '[이전 카드]조식 포함' WHERE RSV_NO = '9900000123'"));
        popup = std::make_unique<TfrmCBH010>();
        popup->show();
    }
    // Loads the sheet through the popup's own button.
    void load(const QList<QStringList> &rows, const QString &name = QStringLiteral("vcn.xls"))
    {
        const QString path = dir.filePath(name);
        // makeSheet returns an empty string on success and its error text otherwise; the path is
        // queued as the prompter's file answer before the click asks for a file.
        ASSERT_EQ(makeSheet(path, rows), QString());
        prompter->fileNames = {path};
        popup->btnLoad->click();
    }
    void save()
    {
        // Recorded texts are cleared first, so each save's messages are read alone.
        prompter->clear();
        popup->btnSave->click();
    }
    QString remarks(const QString &table, const QString &key)
    {
        return scalar(QStringLiteral("SELECT REMARKS FROM ") + table + QStringLiteral(" WHERE ") + key);
    }

    QTemporaryDir dir;
    std::unique_ptr<TfrmCBH010> popup;
};

TEST_P(CBH010Test, TheSheetIsLoadedRowByRowWithItsHeadingAndCounted)
{
    load({{"s:구분", "s:번호", "s:고객", "", "", "s:VCN", "s:유효년", "s:CVC", "s:금액", "s:예약번호"},
          sheetRow(Card, "2029", "123", "n:200000", "0000123")},
         QStringLiteral("인터파크 VCN.xls"));
    // The heading row is not skipped: it is loaded and counted like any other row.
    ASSERT_EQ(popup->rgrGrid->rowCount(), 2);
    EXPECT_EQ(popup->rgrGridCols.text(0, TfrmCBH010::Col::CardNo), QStringLiteral("VCN"));
    EXPECT_EQ(popup->rgrGridCols.text(1, TfrmCBH010::Col::CardNo), Card);
    EXPECT_EQ(popup->rgrGridCols.text(1, TfrmCBH010::Col::Amount), QStringLiteral("200000"));
    // Grid column 0 is hidden and sheet columns follow it, so the sheet's twelfth cell, at index
    // 11, shows in grid column 12.
    EXPECT_EQ(popup->rgrGrid->text(1, 12), QStringLiteral("비고"));
    EXPECT_FALSE(popup->rgrGrid->isColumnVisible(0));
    EXPECT_FALSE(popup->bbtOK->isVisible());
    EXPECT_EQ(popup->lblCount->text(), QStringLiteral("인터파크 VCN.xls을 읽어들였습니다 2 Line"));
}

TEST_P(CBH010Test, MatchingRowsGetAMaskedCardAndTheReferenceButNeverTheCvcOrFullNumber)
{
    load({{"s:구분", "s:번호", "s:고객", "", "", "s:VCN", "s:유효년", "s:CVC", "s:금액", "s:예약번호"},
          sheetRow(Card, "2029", "987", "n:50000", "0000123")});
    save();
    EXPECT_EQ(prompter->texts(QStringLiteral("info")), QStringList{QStringLiteral("저장이 완료되었습니다.")});
    // 50000 is the deposit, not the stay's 200000: the reservation is left alone.
    EXPECT_EQ(remarks(QStringLiteral("CA010MS"), QStringLiteral("RSV_NO = '9900000123'")),
              QStringLiteral("[이전 카드]조식 포함"));
    // The deposit's remarks were empty, so its note is the bracket and one blank: a fixed label,
    // twelve stars, the card's last four digits, then the reservation tail from the sheet.
    const QString noted = remarks(QStringLiteral("CB010MS"), QStringLiteral("KEY_SEQ = 1"));
    EXPECT_EQ(noted, QStringLiteral("[인터파크 : ************4444/0000123] "));
    EXPECT_FALSE(noted.contains(Card));
    EXPECT_FALSE(noted.contains(QStringLiteral("987")));
    // The card itself only enciphered, where the deposit keeps card data.
    const QString stored = scalar(QStringLiteral("SELECT CARD_NO || '|' || VALID_THRU FROM CB010MS WHERE KEY_SEQ = 1"));
    EXPECT_FALSE(stored.contains(Card));
    // FN_ZA010MS_04 turns the stored value back into the card number, so the database can still
    // read the card it hides.
    EXPECT_EQ(scalar(QStringLiteral("SELECT FN_ZA010MS_04(CARD_NO) FROM CB010MS WHERE KEY_SEQ = 1")), Card);
    // Every remark and card column of both tables is searched for the CVC.
    db::Query all(db(), QStringLiteral("SELECT COALESCE(REMARKS, '') || COALESCE(CARD_NO, '') || "
                                       "COALESCE(VALID_THRU, '') AS V FROM CB010MS UNION ALL SELECT "
                                       "COALESCE(REMARKS, '') FROM CA010MS"));
    for (all.open(); !all.eof(); all.next())
        EXPECT_FALSE(all.asString(QStringLiteral("V")).contains(QStringLiteral("987")));
}

TEST_P(CBH010Test, TheStaysTotalNotesTheReservationAndASecondImportReplacesTheBracket)
{
    load({sheetRow(Card, "2029", "111", "n:200000", "0000123")});
    save();
    // 200000 equals the stay's total, so the reservation is noted: the old bracket goes and the
    // text after its first ']' is kept.
    EXPECT_EQ(remarks(QStringLiteral("CA010MS"), QStringLiteral("RSV_NO = '9900000123'")),
              QStringLiteral("[인터파크 : ************4444/0000123] 조식 포함"));
    load({sheetRow(QStringLiteral("5500666677778888"), "2030", "222", "n:200000", "0000123")});
    save();
    // The second import keeps everything after the first ']' of the previous note, which begins
    // with a blank, and adds its own blank after the new bracket, hence two blanks.
    EXPECT_EQ(remarks(QStringLiteral("CA010MS"), QStringLiteral("RSV_NO = '9900000123'")),
              QStringLiteral("[인터파크 : ************8888/0000123]  조식 포함"));
    // A cancelled reservation is not noted.
    load({sheetRow(Card, "2029", "111", "n:70000", "0000300")});
    save();
    // Reservation 0000300 is cancelled, so its deposit's remarks stay empty.
    EXPECT_EQ(remarks(QStringLiteral("CB010MS"), QStringLiteral("KEY_SEQ = 3")), QString());
}

// The note is a change of the booking: its version moves and is recorded, so
// a desk that read the booking before the import and cancels it with the
// remarks it read is refused, and the note stays.
TEST_P(CBH010Test, TheNoteIsAVersionOfTheBookingThatAnOlderReadCannotSaveOver)
{
    exec(QStringLiteral("UPDATE CA010MS SET CHECKIN_YN = 'N' WHERE RSV_NO = '9900000123'")); // still to arrive
    // The version read here is the one a desk would hold from before the import.
    const QString read = scalar(QStringLiteral("SELECT CHANGE_SEQ FROM CA010MS WHERE RSV_NO = '9900000123'"));
    load({sheetRow(Card, "2029", "111", "n:200000", "0000123")});
    save();
    const QString noted = QStringLiteral("[인터파크 : ************4444/0000123] 조식 포함");
    // The note raises CHANGE_SEQ by one and adds a history row to CA010MH holding the new remarks.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CHANGE_SEQ FROM CA010MS WHERE RSV_NO = '9900000123'")),
              QString::number(read.toInt() + 1));
    EXPECT_EQ(scalar(QStringLiteral("SELECT REMARKS FROM CA010MH WHERE RSV_NO = '9900000123' AND KEY_SEQ = "
                                    "(SELECT MAX(KEY_SEQ) FROM CA010MH WHERE RSV_NO = '9900000123')")),
              noted);

    // The cancel carries the stale version and the old remarks; it is refused by its AMSG text,
    // the status stays R and the note survives.
    db::StoredProc cancel(db(), QStringLiteral("PR_CAI010_01"));
    const std::pair<const char *, QString> params[] = {{"AEDITSTATUS", QStringLiteral("3")},
                                                       {"ARSV_NO", QStringLiteral("9900000123")},
                                                       {"AREMARKS", QStringLiteral("[이전 카드]조식 포함")},
                                                       {"AU_EMP_NO", QStringLiteral("D0002")},
                                                       {"ACHANGE_SEQ", read}};
    for (const auto &[name, value] : params)
        cancel.setParam(QString::fromLatin1(name), value);
    cancel.execProc();
    EXPECT_EQ(cancel.asString(QStringLiteral("AMSG")),
              QStringLiteral("다른 단말기에서 변경된 예약입니다. 다시 조회하십시오."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE || ' ' || REMARKS FROM CA010MS WHERE RSV_NO = '9900000123'")),
              QStringLiteral("R ") + noted);
}

TEST_P(CBH010Test, AFailingRowIsNamedAndNothingIsKept)
{
    // The first row alone would note the reservation because 200000 matches; the NUL in the second
    // row's card makes the database refuse that row.
    load({sheetRow(Card, "2029", "111", "n:200000", "0000123"), sheetRow(Card, "2029", "111", "n:50000", "0000123")});
    // A cell the database cannot take, in the second sheet row.
    popup->rgrGridCols.setValue(1, TfrmCBH010::Col::CardNo,
                                QStringLiteral("41112222") + QChar(0) + QStringLiteral("4444"));
    save();
    ASSERT_EQ(prompter->texts(QStringLiteral("error")).size(), 1);
    // The error names the failing sheet row and no info follows; the reservation keeps its old
    // remarks, so the first row's note was rolled back too.
    EXPECT_TRUE(prompter->texts(QStringLiteral("error"))
                    .first()
                    .startsWith(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r2행: ")));
    EXPECT_TRUE(prompter->texts(QStringLiteral("info")).isEmpty());
    EXPECT_EQ(remarks(QStringLiteral("CA010MS"), QStringLiteral("RSV_NO = '9900000123'")),
              QStringLiteral("[이전 카드]조식 포함"));
}

// Its grid's columns widen the popup once it shows: placed at its designed
// width against the screen's right edge, it stays on the screen whole,
// 종료(F12) with it.
TEST_P(CBH010Test, ThePopupFitsTheScreenWithItsCloseButton)
{
    TfrmCBH010 shown;
    const QRect area = shown.screen()->availableGeometry();
    // Placed so its right frame edge meets the screen's right edge at the width it has before
    // showing, but never left of the area's left edge.
    shown.move(std::max(area.left(), area.right() + 1 - shown.frameGeometry().width()), area.top());
    shown.show();
    // Processing events lets the grid's columns widen the popup before its frame is measured.
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(shown.frameGeometry()))
        << shown.frameGeometry().x() << ',' << shown.frameGeometry().width();
    const QRect close(shown.bbtClose->mapToGlobal(QPoint(0, 0)), shown.bbtClose->size());
    EXPECT_TRUE(area.contains(close)) << close.x() << ',' << close.width();
}

// In the font in use, with the widths scaled to it as the program does,
// the card-number column shows a card number whole, with or without dashes.
TEST_P(CBH010Test, TheCardNumberColumnShowsACardNumberWhole)
{
    const widgets::WidthScale was = widgets::widthScale();
    // Widths are scaled to the current font as the program does. The guard restores the previous
    // scale even when an assertion ends the test early. The popup is rebuilt after the change, so
    // its columns take the new scale.
    widgets::setWidthScale(widgets::widthScaleFor(QApplication::font()));
    const auto restore = qScopeGuard([was] { widgets::setWidthScale(was); });
    popup = std::make_unique<TfrmCBH010>();
    popup->show();
    load({sheetRow(Card, "2029", "111", "n:200000", "0000123"),
          sheetRow(QStringLiteral("5500-6666-7777-8888"), "2029", "111", "n:200000", "0000123")});
    const widgets::Grid &grid = *popup->rgrGrid;
    const int column = popup->rgrGridCols.index(TfrmCBH010::Col::CardNo);
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QString text = grid.displayText(row, column);
        // Each card text, plain or with dashes, must fit in the column with 6 pixels to spare.
        EXPECT_GE(grid.columnWidth(column), grid.fontMetrics().horizontalAdvance(text) + 6) << text.toStdString();
    }
}

TEST(CardImportRemarks, KeepsAtMost200CharactersAfterTheFirstBracket)
{
    const QString bracket = QStringLiteral("[X]");
    // Empty remarks give the bracket and one blank.
    EXPECT_EQ(payment::CardImportRemarks(bracket, QString()), QStringLiteral("[X] "));
    EXPECT_EQ(payment::CardImportRemarks(bracket, QStringLiteral("메모")), QStringLiteral("[X] 메모"));
    // Only the text after the first ']' of the old remarks is kept, so "앞]뒤]끝" keeps "뒤]끝".
    EXPECT_EQ(payment::CardImportRemarks(bracket, QStringLiteral("앞]뒤]끝")), QStringLiteral("[X] 뒤]끝"));
    // 300 letters keep 200: 3 for the bracket, 1 blank and 200 letters make 204.
    EXPECT_EQ(payment::CardImportRemarks(bracket, QString(300, u'가')).size(), 204);
    // Dashes are dropped and all but the last four digits become stars; a three-character number
    // is masked whole.
    EXPECT_EQ(payment::MaskCardNumber(QStringLiteral("4111-2222-3333-4444")), QStringLiteral("************4444"));
    EXPECT_EQ(payment::MaskCardNumber(QStringLiteral("123")), QStringLiteral("***"));
}

NUVE_DB_TEST(CBH010Test);

} // namespace
