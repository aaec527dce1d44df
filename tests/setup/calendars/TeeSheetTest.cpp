/*
 * Checks how tee times are laid out and written into a sheet. server::parseGaps reads a comma list
 * of whole-minute gaps, and server::layoutTimes turns a first time, a last time and those gaps
 * into HHMM strings. ts::generatePair writes such a list into one course-and-part pair's columns
 * of a sheet, keeping booked slots in place and returning their times. ts::sheetOf builds a sheet
 * from slot records, byTime lays a sheet out again by time, and pairs() fixes each pair's column
 * block. The generation tests start from filledSheet, so their expected rows follow from its
 * 06:00-plus-row-minute times.
 */
#include "setup/calendars/TeeSheet.h"
#include "server/TeeSlots.h"

#include <gtest/gtest.h>

namespace ts = setup::calendars;

namespace
{

// Space-joins a layout so a whole case compares as one string, e.g. {"0600", "0610"} becomes "0600
// 0610"; an empty layout matches the case whose expected times are blank.
QString joined(const QStringList &list)
{
    return list.join(u' ');
}

TEST(TeeLayout, TimesFromFirstWhileNotAfterLastWithTheGapsInTurn)
{
    struct Case {
        const char *first, *last, *gaps, *times;
    } cases[] = {
        {"0600", "0700", "7,8", "0600 0607 0615 0622 0630 0637 0645 0652 0700"},
        {"0600", "0655", "10", "0600 0610 0620 0630 0640 0650"},
        {"0600", "0600", "10", "0600"},
        {"0700", "0600", "10", ""},
        {"2330", "2359", "15", "2330 2345"}, // no wrap past midnight
        {"0600", "0640", " 10 , 20 ", "0600 0610 0630 0640"},
    };
    // Gaps are used in turn and repeat: for "7,8" from 0600 the steps are +7, +8, +7 and so on,
    // giving 0607, 0615 and 0622, and 0700 is still laid because a time equal to the last one is
    // kept. After 2345 the next time would pass 2359, so that layout stops at two times.
    for (const Case &c : cases) {
        const auto gaps = server::parseGaps(QString::fromLatin1(c.gaps));
        // Every gaps text in the table is valid, including the padded " 10 , 20 ", so spaces
        // around each number are accepted.
        ASSERT_TRUE(gaps) << c.gaps;
        EXPECT_EQ(joined(server::layoutTimes(QString::fromLatin1(c.first), QString::fromLatin1(c.last), *gaps)),
                  QString::fromLatin1(c.times))
            << c.first << "-" << c.last << " by " << c.gaps;
    }
}

TEST(TeeLayout, GapsMustBeWholeMinutesAboveZero)
{
    // These are refused: a zero anywhere in the list, a sign, a fraction, an empty text, letters,
    // and an empty item at either end of the list. In each case parseGaps returns a value that
    // tests false.
    for (const char *bad : {"0", "10,0", "-5", "7.5", "", "a", "10,", ",10"})
        EXPECT_FALSE(server::parseGaps(QString::fromLatin1(bad))) << '"' << bad << '"';
}

// A sheet of `rows` rows with (IC,1) and (OC,2) filled from 06:00 every minute
// and every internet flag "Y".
ts::Sheet filledSheet(int rows)
{
    ts::Sheet sheet;
    for (int r = 0; r < rows; ++r) {
        ts::Row row;
        for (int c = 0; c < ts::Columns; ++c)
            row << (c % 3 == 2 ? QStringLiteral("Y") : QString());
        // Row r's time is "06" followed by r in two digits, so row 5 holds "0605"; callers stay at
        // or below 40 rows, which keeps every time between 0600 and 0639.
        const QString time = QStringLiteral("06%1").arg(r, 2, 10, QLatin1Char('0'));
        for (const ts::Pair &p : {*ts::pairOf(QStringLiteral("IC"), QStringLiteral("1")),
                                  *ts::pairOf(QStringLiteral("OC"), QStringLiteral("2"))}) {
            row[p.timeColumn()] = time;
            // RB is not treated as booked by generatePair: these slots are overwritten when IC1 is
            // regenerated, and no kept time is reported for them.
            row[p.statusColumn()] = QStringLiteral("RB");
        }
        sheet << row;
    }
    return sheet;
}

TEST(TeeSheetGeneration, AShrinkingPairLeavesItsLaterRowsEmptyAndTheOtherPairsAlone)
{
    ts::Sheet sheet = filledSheet(40);
    const ts::Sheet before = sheet;
    const ts::Pair ic1 = *ts::pairOf(QStringLiteral("IC"), QStringLiteral("1"));
    const auto gaps = server::parseGaps(QStringLiteral("2"));
    // Running from 0700 to 0758 in 2-minute steps gives 58 / 2 + 1 = 30 times, fewer than the 40
    // filled rows, so rows 30 to 39 must be emptied for IC1.
    const QStringList times = server::layoutTimes(QStringLiteral("0700"), QStringLiteral("0758"), *gaps);
    ASSERT_EQ(times.size(), 30);
    // Every IC1 slot is RB, so nothing counts as booked and the kept list comes back empty.
    EXPECT_TRUE(ts::generatePair(sheet, ic1, times).isEmpty());

    ASSERT_EQ(sheet.size(), 40) << "rows are only appended, never removed";
    for (int r = 0; r < 40; ++r) {
        for (int c = 0; c < ts::Columns; ++c) {
            // Only IC1's time and status cells may change; its flag column and all OC1 cells must
            // equal the snapshot.
            if (c == ic1.timeColumn() || c == ic1.statusColumn()) continue;
            EXPECT_EQ(sheet[r][c], before[r][c]) << "row " << r << " column " << c;
        }
        if (r < 30) {
            EXPECT_EQ(sheet[r][ic1.timeColumn()], times[r]);
            // A newly laid slot gets status RP in place of the row's RB.
            EXPECT_EQ(sheet[r][ic1.statusColumn()], QStringLiteral("RP"));
        } else {
            EXPECT_TRUE(sheet[r][ic1.timeColumn()].isEmpty()) << "row " << r;
            EXPECT_TRUE(sheet[r][ic1.statusColumn()].isEmpty()) << "row " << r;
        }
    }
}

TEST(TeeSheetGeneration, AGrowingPairAppendsRows)
{
    ts::Sheet sheet = filledSheet(2);
    const ts::Pair oc3 = *ts::pairOf(QStringLiteral("OC"), QStringLiteral("3"));
    // Three times for a two-row sheet: the third time needs a new row, and that row's cells
    // outside OC3 stay empty instead of copying filledSheet's contents.
    ts::generatePair(sheet, oc3, {QStringLiteral("1500"), QStringLiteral("1510"), QStringLiteral("1520")});
    ASSERT_EQ(sheet.size(), 3);
    EXPECT_EQ(sheet[2][oc3.timeColumn()], QStringLiteral("1520"));
    EXPECT_TRUE(sheet[2][ts::pairOf(QStringLiteral("IC"), QStringLiteral("1"))->timeColumn()].isEmpty());
}

TEST(TeeSheetGeneration, BookedSlotsKeepTheirStatusAndPlaceAndAreReported)
{
    ts::Sheet sheet = filledSheet(3); // IC1 at 06:00, 06:01, 06:02
    const ts::Pair ic1 = *ts::pairOf(QStringLiteral("IC"), QStringLiteral("1"));
    sheet[0][ic1.statusColumn()] = QStringLiteral("RR"); // 06:00 is on the new layout
    sheet[1][ic1.statusColumn()] = QStringLiteral("RR"); // 06:01 is not
    // 0600 matches booked row 0 and stays there. The booked 0601 is not on the new layout but
    // still keeps row 1, so 0610 goes to row 2. Both booked times come back written with a colon.
    const QStringList kept = ts::generatePair(sheet, ic1, {QStringLiteral("0600"), QStringLiteral("0610")});
    EXPECT_EQ(kept, (QStringList{QStringLiteral("06:00"), QStringLiteral("06:01")}));
    ASSERT_EQ(sheet.size(), 3);
    const auto cell = [&](int r) { return sheet[r][ic1.timeColumn()] + u'/' + sheet[r][ic1.statusColumn()]; };
    EXPECT_EQ(cell(0), QStringLiteral("0600/RR"));
    EXPECT_EQ(cell(1), QStringLiteral("0601/RR"));
    EXPECT_EQ(cell(2), QStringLiteral("0610/RP"));
}

// Each part's rows are its tee times, both courses together: a slot stands
// on the row of its own time, a course blank where it has no such time.
TEST(TeeSheetGeneration, TheSheetOfADayPutsEachSlotOnItsOwnTimesRow)
{
    // XX is not a course among the pairs, so its slot appears nowhere. Each part is sorted on its
    // own: part 1 spreads 0700, 0705, 0710 and 0725 over IC and OC, while part 2's lone 1100 sits
    // on row 0. The sheet has four rows, the count of the longer part.
    const ts::Sheet sheet = ts::sheetOf({{"OC", "1", "0705", "RP", "N"},
                                         {"IC", "1", "0710", "RB", "Y"},
                                         {"IC", "1", "0700", "RP", "Y"},
                                         {"OC", "1", "0710", "RR", "N"},
                                         {"OC", "1", "0725", "RP", "N"},
                                         {"IC", "2", "1100", "RP", "N"},
                                         {"XX", "1", "0700", "RP", "N"}});
    const ts::Pair ic1 = *ts::pairOf(QStringLiteral("IC"), QStringLiteral("1"));
    const ts::Pair oc1 = *ts::pairOf(QStringLiteral("OC"), QStringLiteral("1"));
    const ts::Pair ic2 = *ts::pairOf(QStringLiteral("IC"), QStringLiteral("2"));
    QStringList rows;
    for (const ts::Row &row : sheet)
        rows << row[ic1.timeColumn()] + u'/' + row[ic1.statusColumn()] + u' ' + row[oc1.timeColumn()] + u'/' +
                    row[oc1.statusColumn()] + u' ' + row[ic2.timeColumn()];
    EXPECT_EQ(rows, (QStringList{"0700/RP / 1100", "/ 0705/RP ", "0710/RB 0710/RR ", "/ 0725/RP "}));
    EXPECT_EQ(sheet[2][ic1.flagColumn()], QStringLiteral("Y"));
    EXPECT_EQ(ts::byTime(sheet), sheet) << "laid again, the same sheet";
}

// A slot booked since the sheet was read is kept with its status, and named.
TEST(TeeSheetGeneration, BookedSlotsAreTakenFromWhatTheDatabaseHolds)
{
    ts::Sheet sheet = filledSheet(3); // IC1 at 06:00, 06:01, 06:02, all open on the sheet
    const ts::Pair ic1 = *ts::pairOf(QStringLiteral("IC"), QStringLiteral("1"));
    const QList<ts::Slot> stored = {{"IC", "1", "0601", "RR", "N"},
                                    {"IC", "1", "0610", "RR", "N"},
                                    {"OC", "1", "0605", "RR", "N"},
                                    {"IC", "1", "0600", "RP", "N"}};
    // The stored slots override the sheet: IC1 0601 and 0610 are RR there, though the sheet shows
    // RB, so both are kept and named. OC1's slot belongs to another pair, and IC1 0600 is RP, so
    // neither of them counts as booked.
    const QStringList kept = ts::generatePair(sheet, ic1, {QStringLiteral("0600"), QStringLiteral("0610")}, stored);
    EXPECT_EQ(kept, (QStringList{QStringLiteral("06:01"), QStringLiteral("06:10")}));
    QStringList cells;
    for (const ts::Row &row : sheet)
        cells << row[ic1.timeColumn()] + u'/' + row[ic1.statusColumn()];
    // 0610 is both booked and on the layout, so it is laid once, with its stored RR, on row 2 in
    // place of that row's old 0602.
    EXPECT_EQ(cells, (QStringList{"0600/RP", "0601/RR", "0610/RR"}));
}

TEST(TeeSheetGeneration, PairsComeInTheOrderTheSaveWritesThem)
{
    QStringList order;
    for (const ts::Pair &p : ts::pairs())
        order << p.course + p.part + u'@' + QString::number(p.timeColumn());
    // Each pair owns a block of three columns starting at 0 and stepping by 3, and within each
    // part IC comes before OC.
    EXPECT_EQ(order.join(u' '), QStringLiteral("IC1@0 OC1@3 IC2@6 OC2@9 IC3@12 OC3@15"));
}

} // namespace
