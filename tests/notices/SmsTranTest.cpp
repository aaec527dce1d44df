/*
 * Checks the SMS notice helpers in two parts. The first part covers pure text rules: the name cut
 * for a message, byte counts, phone digits, fixed send hours, carrier result texts, and callback
 * numbers by facility and room type. The second part covers the SC_TRAN queue through the
 * MessagingTest fixture's sms() connection. The database tests write through InsertSmsTranRow or
 * SendSmsBatch and read back with rows(), so a vector index follows queue-number order. Every
 * queued row starts from row(), which fixes the callback, message and sender tag, so only phone,
 * name and schedule vary between rows.
 */
#include "notices/SmsTran.h"
#include "common/Globals.h"
#include "tests/support/MessagingFixture.h"
#include "tests/support/Tables.h"

#include <QDateTime>

#include <thread>

using namespace notices;

// A name of 10 bytes or fewer passes untouched, blanks included; from 11 bytes the blanks go first
// and only then is the rest cut to 10 bytes, a Hangul letter counting 2. Worked: "가나다 라마바" is 6 +
// 1 + 6 = 13 bytes, 12 without the blank, and the first 10 bytes are "가나다라마".
TEST(SmsRulesTest, NameInTextLosesBlanksAndIsCutFromElevenBytes)
{
    expectTexts(&NameForText, {
                                  {"홍길동", "홍길동"},
                                  {"홍 길동 ab", "홍 길동 ab"},     // exactly 10 bytes: unchanged, blank kept
                                  {"홍 길동 abc", "홍길동abc"},     // 11 bytes: blanks go
                                  {"Kim Hana Smith", "KimHanaSmi"}, // then the first 10 bytes
                                  {"가나다 라마바", "가나다라마"},
                                  {"abc가나다라마", "abc가나다"}, // a Hangul letter is never split
                                  {"", ""},
                              });
}

TEST(SmsRulesTest, BytesCountHangulTwiceAndLineBreaksTwice)
{
    EXPECT_EQ(SmsByteLength(QStringLiteral("abc")), 3);
    EXPECT_EQ(SmsByteLength(QStringLiteral("예약")), 4); // CP949, not UTF-8 (6)
    // A line break counts as 2 bytes whether written as "\n" or "\r\n", so both strings measure 1
    // + 2 + 1 = 4.
    EXPECT_EQ(SmsByteLength(QStringLiteral("a\nb")), 4);
    EXPECT_EQ(SmsByteLength(QStringLiteral("a\r\nb")), 4);
    // With a 5-byte limit, "가나" uses 4 bytes and "다" would bring it to 6, so the cut keeps two
    // letters.
    EXPECT_EQ(CutToBytes(QStringLiteral("가나다"), 5), QStringLiteral("가나"));
    // A pair after a lone high surrogate stays whole; broken surrogates (a
    // paste from a damaged text) never push the cut past its bytes.
    const QString pair = QString(QChar(0xD800)) + QChar(0xD83D) + QChar(0xDE00);
    // The string is a lone high surrogate followed by a valid pair; a cut of length 2 would keep
    // the pair's high half without its low half, so no limit from 0 to the full byte length may
    // give that length.
    for (int limit = 0; limit <= SmsByteLength(pair); ++limit)
        EXPECT_NE(CutToBytes(pair, limit).size(), 2) << limit;
    const QString broken = QString(QChar(0xD800)) + QChar(0xD8F0) + QChar(0x98) + QStringLiteral("a");
    // Whatever the malformed units count as, every cut must be a prefix of the input and must not
    // measure more than its limit.
    for (int limit = 0; limit <= SmsByteLength(broken); ++limit) {
        const QString cut = CutToBytes(broken, limit);
        EXPECT_TRUE(broken.startsWith(cut));
        EXPECT_LE(SmsByteLength(cut), limit) << limit;
    }
}

TEST(SmsRulesTest, PhoneKeepsDigitsOnlyAndSendTimesAreFixedHours)
{
    // Everything but digits is dropped, blanks and brackets included; a number made only of dashes
    // becomes empty.
    expectTexts(&PhoneDigits, {{"010-1234.5678", "01012345678"}, {" 02)555 0101 ", "025550101"}, {"---", ""}});
    // The day is given as yyyyMMdd and the hour by the facility constant; the result is the
    // "yyyy-MM-dd HH:00:00" text stored as the send date, 14 for hotels and 10 for golf.
    EXPECT_EQ(ScheduledSendTime(QStringLiteral("20240305"), HotelSendHour), QStringLiteral("2024-03-05 14:00:00"));
    EXPECT_EQ(ScheduledSendTime(QStringLiteral("20240305"), GolfSendHour), QStringLiteral("2024-03-05 10:00:00"));
    // An impossible date and a seven-digit day both give an empty string instead of a time.
    EXPECT_EQ(ScheduledSendTime(QStringLiteral("20240230"), HotelSendHour), QString());
    EXPECT_EQ(ScheduledSendTime(QStringLiteral("2024035"), HotelSendHour), QString());
}

TEST(SmsRulesTest, ResultTextsFollowTheCarrierTable)
{
    // A leading zero does not change the result, so "6" and "06" give the same text; a code
    // missing from the table, an empty code and a non-numeric one all give an empty string.
    expectTexts(&SendResultText, {{"6", "전송성공"},
                                  {"06", "전송성공"},
                                  {"0", "수신대기"},
                                  {"14", "(타임아웃등 11: 이통사, 14: 무선망)"},
                                  {"85", "전송실패(기타에러)"},
                                  {"12", ""},
                                  {"", ""},
                                  {"x", ""}});
}

TEST(SmsRulesTest, CallbackByFacilityAndRoomType)
{
    // The three settings are read first and asserted distinct, so each equality below can pass
    // only through the intended branch.
    const QString main = CallbackSetting(QStringLiteral("CallbackMain"));
    const QString named = CallbackSetting(QStringLiteral("CallbackNamedHotel"));
    const QString golf = CallbackSetting(QStringLiteral("CallbackGolf"));
    EXPECT_NE(main, named);
    EXPECT_NE(main, golf);
    EXPECT_EQ(CallbackForFacility(FacilityNamedHotel), named);
    EXPECT_EQ(CallbackForFacility(FacilityGolf), golf);
    // Every facility other than the named hotel and golf, an empty one included, falls back to the
    // main callback.
    for (const QString &other : {FacilityFamilyHotel, FacilityNationalHotel, FacilityYouthHostel, QString()})
        EXPECT_EQ(CallbackForFacility(other), main) << other.toStdString();

    struct Case {
        const char *code;
        RoomTypeReader reader;
        const char *room, *facility;
        QString callback;
    };
    // Each case gives a code, the reader it is looked up for, and the expected room name, facility
    // and callback; "NB" appears twice because the same code resolves to a different facility for
    // the deposit reader than for the inquiry reader.
    for (const Case &c : std::vector<Case>{{"P", RoomTypeReader::Inquiry, "팬트하우스", "가족호텔", main},
                                           {"NB", RoomTypeReader::Deposit, "NB", "국민호텔", main},
                                           {"NB", RoomTypeReader::Inquiry, "NB", "가족호텔", main},
                                           {"YC", RoomTypeReader::Deposit, "YC", "유스호스텔", main},
                                           {"DX", RoomTypeReader::Deposit, "디럭스", "Helvo호텔", named},
                                           {"OC", RoomTypeReader::Inquiry, "골프", "골프", golf}}) {
        SmsRoomType out;
        ASSERT_TRUE(LookupSmsRoomType(QString::fromUtf8(c.code), c.reader, out)) << c.code;
        EXPECT_EQ(out.roomName, QString::fromUtf8(c.room)) << c.code;
        EXPECT_EQ(out.facility, QString::fromUtf8(c.facility)) << c.code;
        EXPECT_EQ(out.callback, c.callback) << c.code;
    }
    // A code outside the table leaves the previous row's values.
    SmsRoomType previous{QStringLiteral("골드"), FacilityFamilyHotel, main};
    // Only the return value signals the miss, so a caller must check it: out still holds a
    // valid-looking earlier row.
    EXPECT_FALSE(LookupSmsRoomType(QStringLiteral("ZZ"), RoomTypeReader::Inquiry, previous));
    EXPECT_EQ(previous.roomName, QStringLiteral("골드"));
}

class SmsTranTest : public MessagingTest
{
protected:
    struct Row {
        QString num, sendDate, id, stat, msgType, phone, callback, msg, etc1, etc2;
    };
    // Reads every queued row back as text in TR_NUM order; the pointer array lists the fields in
    // the SELECT's column order, and the loop's count of 10 must match both.
    std::vector<Row> rows()
    {
        std::vector<Row> out;
        db::Query q(sms(), QStringLiteral("SELECT TR_NUM, TR_SENDDATE, TR_ID, TR_SENDSTAT, TR_MSGTYPE, TR_PHONE, "
                                          "TR_CALLBACK, TR_MSG, TR_ETC1, TR_ETC2 FROM SC_TRAN ORDER BY TR_NUM"));
        for (q.open(); !q.eof(); q.next()) {
            Row r;
            QString *fields[] = {&r.num,   &r.sendDate, &r.id,  &r.stat, &r.msgType,
                                 &r.phone, &r.callback, &r.msg, &r.etc1, &r.etc2};
            for (int i = 0; i < 10; ++i)
                *fields[i] = q.asString(i);
            out.push_back(r);
        }
        return out;
    }
    // An empty day means no schedule, so the row is sent at the server's current time; the hour is
    // used only with a day and defaults to the hotel send hour.
    static TSmsTranRow row(const QString &phone, const QString &name, const QString &day = QString(),
                           const QString &hour = HotelSendHour)
    {
        TSmsTranRow r;
        r.scheduledDay = day;
        r.sendHour = hour;
        r.phone = phone;
        r.callback = QStringLiteral("0336102000");
        r.message = QStringLiteral("예약 안내");
        r.senderTag = QStringLiteral("CAS013");
        r.receiverName = name;
        return r;
    }
};
NUVE_DB_TEST(SmsTranTest);

TEST_P(SmsTranTest, RowsCarryTheScheduledHourTheSenderAndTheWholeName)
{
    // The signed-in employee number is global state written into TR_ID, so it is set here and set
    // to D0001 again once the rows are checked.
    shared::EmpNo = QStringLiteral("R1001");
    InsertSmsTranRow(sms(),
                     row(QStringLiteral("010-1234.5678"), QStringLiteral(" 김 하늘 "), QStringLiteral("20240305")));
    TSmsTranRow golf =
        row(QStringLiteral("01098765432"), QStringLiteral("이서윤"), QStringLiteral("20240305"), GolfSendHour);
    // The golf row uses sequence numbering, yet it still sits between the two default rows in
    // TR_NUM order, so both modes draw from one ordering.
    golf.numbering = Numbering::Sequence;
    InsertSmsTranRow(sms(), golf);
    // The unscheduled row is bracketed by two server timestamps and compared with its send date as
    // text, which orders correctly only while serverNow uses the same fixed-width layout as
    // TR_SENDDATE.
    const QString before = sms().serverNow();
    InsertSmsTranRow(sms(), row(QStringLiteral("0101111 2222"), QStringLiteral("박")));
    const QString after = sms().serverNow();

    const auto r = rows();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].sendDate, QStringLiteral("2024-03-05 14:00:00"));
    EXPECT_EQ(r[1].sendDate, QStringLiteral("2024-03-05 10:00:00"));
    EXPECT_GE(r[2].sendDate, before);
    EXPECT_LE(r[2].sendDate, after);
    EXPECT_EQ(r[0].phone, QStringLiteral("01012345678"));
    EXPECT_EQ(r[2].phone, QStringLiteral("01011112222"));
    // TR_ETC2 keeps the receiver's name exactly as given, outer blanks too, unlike the cut
    // NameForText makes for message text.
    EXPECT_EQ(r[0].etc2, QStringLiteral(" 김 하늘 "));
    EXPECT_EQ(r[0].id, QStringLiteral("R1001"));
    EXPECT_EQ(r[0].stat + r[0].msgType, QStringLiteral("00"));
    EXPECT_EQ(r[0].etc1, QStringLiteral("CAS013"));
    EXPECT_EQ(r[0].msg, QStringLiteral("예약 안내"));
    EXPECT_EQ(r[0].callback, QStringLiteral("0336102000"));
    shared::EmpNo = QStringLiteral("D0001");

    // A phone with no digits left is refused by the database with DbError, not queued empty.
    EXPECT_THROW(InsertSmsTranRow(sms(), row(QStringLiteral("--"), QStringLiteral("김"))), db::DbError);
    // Any other writer of the queue is held to digits (and the dots a typed
    // number keeps) too.
    for (const char *phone : {"010-1234-5678", "010 1234", "...", ""}) {
        // These inserts bypass InsertSmsTranRow, so the refusal must come from a rule on SC_TRAN
        // itself.
        db::Query other(sms(), QStringLiteral("INSERT INTO SC_TRAN (TR_NUM, TR_PHONE) VALUES (900, :P)"));
        other.setParam(QStringLiteral("P"), QString::fromLatin1(phone));
        EXPECT_THROW(other.execSql(), db::DbError) << phone;
    }
    // A month of 13 makes the scheduled day invalid, and the insert fails instead of queuing an
    // unscheduled row.
    EXPECT_THROW(InsertSmsTranRow(sms(), row(QStringLiteral("0101"), QStringLiteral("김"), QStringLiteral("20241301"))),
                 db::DbError);
    EXPECT_EQ(rows().size(), 3u);
}

TEST_P(SmsTranTest, NumbersFollowTheHighestQueuedRowWhoeverWroteIt)
{
    EXPECT_EQ(InsertSmsTranRow(sms(), row(QStringLiteral("0101"), QStringLiteral("가"))), 1);
    // A row the agent's other clients queued with their own number.
    db().exec(QStringLiteral("INSERT INTO SMS.SC_TRAN (TR_NUM, TR_PHONE) VALUES (500, '0102')"));
    TSmsTranRow bySequence = row(QStringLiteral("0103"), QStringLiteral("나"));
    bySequence.numbering = Numbering::Sequence;
    EXPECT_EQ(InsertSmsTranRow(sms(), bySequence), 501);
    EXPECT_EQ(InsertSmsTranRow(sms(), row(QStringLiteral("0104"), QStringLiteral("다"))), 502);
}

// A failing insert (a text too long for the column, refused by PostgreSQL)
// leaves no row and no open transaction behind; the next row goes in.
TEST_P(SmsTranTest, AFailedInsertLeavesNoRow)
{
    TSmsTranRow tooLong = row(QStringLiteral("0101"), QStringLiteral("가"));
    // Only PostgreSQL is asserted to refuse 500 Hangul letters; on the other engine only the
    // recovery below is checked.
    tooLong.message = QString(500, u'가');
    if (db().engine() == db::Engine::Postgres) {
        EXPECT_THROW(InsertSmsTranRow(sms(), tooLong), db::DbError);
        EXPECT_TRUE(rows().empty());
    }
    EXPECT_GT(InsertSmsTranRow(sms(), row(QStringLiteral("0102"), QStringLiteral("나"))), 0);
    EXPECT_EQ(rows().size(), 1u);
    // A transaction left open by the failed insert would show here.
    EXPECT_FALSE(sms().inTransaction());
}

TEST_P(SmsTranTest, TwoWorkstationsQueueingAtOnceNeverShareANumber)
{
    // Two threads, each on its own named connection, queue 500 rows each; the phone is workstation
    // id × 10000 + i, so rows never repeat a number's content, and failures is atomic because both
    // threads add to it.
    constexpr int PerWorkstation = 500;
    std::atomic<int> failures{0};
    auto workstation = [&](int id) {
        db::Database connection(QStringLiteral("race-%1").arg(id));
        connection.setSettings(db::aliases::messaging(testDb().settings()));
        connection.open();
        for (int i = 0; i < PerWorkstation; ++i) {
            try {
                InsertSmsTranRow(connection, row(QStringLiteral("010%1").arg(id * 10000 + i), QStringLiteral("동시")));
            } catch (const db::DbError &) {
                ++failures;
            }
        }
    };
    std::thread first(workstation, 1), second(workstation, 2);
    first.join();
    second.join();
    // 1000 rows with 1000 distinct numbers and a maximum of 1000 means the numbers are exactly 1
    // to 1000, with no repeat and no gap.
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(smsScalar(QStringLiteral("SELECT COUNT(*) FROM SC_TRAN")), QStringLiteral("1000"));
    EXPECT_EQ(smsScalar(QStringLiteral("SELECT COUNT(DISTINCT TR_NUM) FROM SC_TRAN")), QStringLiteral("1000"));
    EXPECT_EQ(smsScalar(QStringLiteral("SELECT MAX(TR_NUM) FROM SC_TRAN")), QStringLiteral("1000"));
}

TEST_P(SmsTranTest, BatchStopsAtTheFirstBlankPhoneKeepingEarlierRows)
{
    SmsBatch batch;
    batch.question = QStringLiteral(" 건을 발송하시겠습니까?");
    batch.checkMessage = QStringLiteral("성명과 전화번호를 확인해주세요");
    batch.summary = QStringLiteral(" 건 발송되었습니다");
    batch.base = row(QString(), QString());
    // The composer builds each message from the recipient, cutting the name with NameForText;
    // returning true lets the row be queued.
    batch.compose = [](const SmsRecipient &r, TSmsTranRow &out) {
        out.message = NameForText(r.name) + QStringLiteral("님 예약 안내");
        return true;
    };
    // Each entry holds a marked flag, a name and a phone. Four are marked, hence "4" in the first
    // prompt. The unmarked second entry is skipped. The fourth has only blanks as its phone, so
    // the first and third are queued, the check message is shown and the fifth is never reached.
    const QList<SmsRecipient> list = {{true, QStringLiteral("김하늘"), QStringLiteral("010-1")},
                                      {false, QString(), QString()},
                                      {true, QStringLiteral("Kim Hana Smith"), QStringLiteral("010-2")},
                                      {true, QStringLiteral("박"), QStringLiteral("  ")},
                                      {true, QStringLiteral("최"), QStringLiteral("010-4")}};
    prompter->answers = {true};
    EXPECT_EQ(SendSmsBatch(sms(), list, batch), 2);
    EXPECT_EQ(prompter->texts(), (QStringList{QStringLiteral("4 건을 발송하시겠습니까?"),
                                              QStringLiteral("성명과 전화번호를 확인해주세요")}));
    const auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    // The queued message uses the name cut to 10 bytes, while TR_ETC2 keeps it whole.
    EXPECT_EQ(r[1].msg, QStringLiteral("KimHanaSmi님 예약 안내"));
    EXPECT_EQ(r[1].etc2, QStringLiteral("Kim Hana Smith"));

    // No: nothing is queued and nothing more is said.
    prompter->clear();
    prompter->answers = {false};
    // Answering no returns -1, which a caller can tell apart from 0 rows queued.
    EXPECT_EQ(SendSmsBatch(sms(), list, batch), -1);
    EXPECT_EQ(prompter->texts().size(), 1);
    // A composer that stops (the dialog's 취소) ends the batch without a summary.
    prompter->clear();
    prompter->answers = {true};
    batch.compose = [](const SmsRecipient &, TSmsTranRow &) { return false; };
    // A composer returning false ends the batch at its first row with 0 queued and no summary; the
    // count still at 2 shows nothing was added.
    EXPECT_EQ(SendSmsBatch(sms(), list, batch), 0);
    EXPECT_EQ(prompter->texts().size(), 1);
    EXPECT_EQ(rows().size(), 2u);
}
