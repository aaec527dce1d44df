// The rounds of the "demo" set, run through the stand-ins as a clerk would
// run them: a weekend golf round scored and allocated, and lottery rounds
// applied, run, confirmed and transferred.
#include "platform/db/Query.h"
#include "server/Numbers.h"
#include "server/procedures/Members.h"
#include "server/seed/Bookings.h"
#include "server/seed/Demo.h"

#include <QDate>

namespace server::seeds
{

// ---- weekend golf -----------------------------------------------------------

// A round over the weekends of the coming month: score codes, the members'
// scoring events, applications, the scoring run and the allocation of the
// best-scored applications to tee slots (which books them).
void demoWeekend(db::Database &db, const QDate &today, const QString &now, const QList<DemoPerson> &people)
{
    // The golf memberships that weekend scores are kept for.
    demoExec(db,
             QStringLiteral("UPDATE AA010MS SET HOTEL_CODE = 'C' WHERE MEMBER_NO LIKE '01%' AND HOTEL_CODE IS NULL"));
    // The round assigns play days from a week ahead to 37 days ahead, a 31-day window with both
    // ends included; for example, if today is the 1st, the window runs from the 8th to the 38th
    // day on.
    const QDate assignFrom = today.addDays(7);
    const QDate assignTo = today.addDays(37);
    // The round number comes from server::nextNumber for CC040MS, which is given the table's
    // current highest LOT_CNT, or 0 when the table has no rows.
    const qint64 lot = server::nextNumber(
        db, QStringLiteral("CC040MS"),
        demoColumn(db, QStringLiteral("SELECT COALESCE(MAX(LOT_CNT), 0) FROM CC040MS")).value(0).toLongLong());
    // The scoring period is the 180 days up to yesterday. Intake ran from a week ago to two days
    // ago and opened at 09:00. Results are published in two days at 14:00. CALC_YN starts at 'N'
    // because the scoring run comes later in this function, and the round's name carries the month
    // of the first play day.
    demoExec(db,
             QStringLiteral("INSERT INTO CC040MS (LOT_CNT, LOT_NAME, ASSIGN_BGN_DATE, ASSIGN_END_DATE, CALC_BGN_DATE, "
                            "CALC_END_DATE, CALC_YN, ACCEPT_BGN_DATE, ACCEPT_END_DATE, ACCEPT_TIME, PUBLISH_DATE, "
                            "PUBLISH_TIME, U_EMP_NO, U_DATE, U_IP) VALUES (:L, :NAME, :AF, :AT, :CF, :CT, 'N', :XF, "
                            ":XT, '0900', :PUB, '1400', :EMP, :NOW, :IP)"),
             {{QStringLiteral("L"), lot},
              {QStringLiteral("NAME"), QStringLiteral("%1월 주말").arg(assignFrom.month())},
              {QStringLiteral("AF"), demoD8(assignFrom)},
              {QStringLiteral("AT"), demoD8(assignTo)},
              {QStringLiteral("CF"), demoD8(today.addDays(-180))},
              {QStringLiteral("CT"), demoD8(today.addDays(-1))},
              {QStringLiteral("XF"), demoD8(today.addDays(-7))},
              {QStringLiteral("XT"), demoD8(today.addDays(-2))},
              {QStringLiteral("PUB"), demoD8(today.addDays(2))},
              {QStringLiteral("EMP"), DemoEmp},
              {QStringLiteral("NOW"), now},
              {QStringLiteral("IP"), DemoIp}});
    // Score codes 01, 02 and 03 are worth 10, 5 and 7. The scoring events written below use only
    // these three codes.
    const char *codes[][2] = {{"01", "10"}, {"02", "5"}, {"03", "7"}};
    // Each code is saved through PR_CCI031_01 under key 1, 2 or 3 of the round. demoCall stops the
    // seed if the procedure refuses.
    for (int k = 0; k < 3; ++k)
        demoCall(db, QStringLiteral("PR_CCI031_01"),
                 {{QStringLiteral("ALOT_CNT"), QString::number(lot)},
                  {QStringLiteral("AKEY_SEQ"), QString::number(k + 1)},
                  {QStringLiteral("AUSE_YN"), QStringLiteral("Y")},
                  {QStringLiteral("ALOT_CODE"), QString::fromLatin1(codes[k][0])},
                  {QStringLiteral("ALOT_SCORE"), QString::fromLatin1(codes[k][1])},
                  {QStringLiteral("AREMARKS"), QString()},
                  {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")}});

    // The weekend days of the round, the first one's morning slots.
    QList<QDate> weekends;
    // Steps day by day through the window. dayOfWeek() of Saturday or more keeps Saturdays (6) and
    // Sundays (7).
    for (QDate d = assignFrom; d <= assignTo; d = d.addDays(1))
        if (d.dayOfWeek() >= Qt::Saturday) weekends << d;
    // The wishes below index weekends modulo its size, so an empty list would make that a division
    // by zero.
    if (weekends.isEmpty()) return;
    // One prepared insert is reused for every scoring event, with its parameters reset on each
    // pass.
    db::Query event(db, QStringLiteral("INSERT INTO CC050MS (MEMBER_NO, KEY_SEQ, APP_DATE, LOT_CODE, U_EMP_NO, U_DATE, "
                                       "U_IP) VALUES (:M, :K, :D, :C, :EMP, :NOW, :IP)"));
    // At most twelve applicants. With fewer people, each person is taken once over, and with none
    // the loop does not run.
    const int applicants = std::min<int>(12, int(people.size()));
    for (int i = 0; i < applicants; ++i) {
        // People are taken three apart. With 10 people, i = 0..9 picks indices 0, 3, 6, 9, 2, 5,
        // 8, 1, 4, 7. With a count divisible by three, such as 12, picks repeat (0, 3, 6, 9, 0,
        // ...).
        const DemoPerson &p = people[(i * 3) % people.size()];
        // Applicant i gets i % 3 scoring events: none, one or two, so the applicants end up with
        // different scores.
        for (int e = 0; e < i % 3; ++e) {
            event.setParam(QStringLiteral("M"), p.no);
            // KEY_SEQ is the next key among the rows of this member only, which keeps a person who
            // is picked twice from colliding.
            event.setParam(QStringLiteral("K"), server::nextKey(db, {QStringLiteral("CC050MS"),
                                                                     QStringLiteral("KEY_SEQ"),
                                                                     {{QStringLiteral("MEMBER_NO"), p.no}}}));
            // Events fall 20 + 30e + i days ago. The farthest is i = 11, e = 1, which gives 61
            // days, well inside the 180-day scoring period.
            event.setParam(QStringLiteral("D"), demoD8(today.addDays(-20 - 30 * e - i)));
            // The code cycles through 01 to 03. For example, i = 5 and e = 1 give 1 + 6 % 3 = 1,
            // which is "01".
            event.setParam(QStringLiteral("C"), QStringLiteral("0%1").arg(1 + (i + e) % 3));
            event.setParam(QStringLiteral("EMP"), DemoEmp);
            event.setParam(QStringLiteral("NOW"), now);
            event.setParam(QStringLiteral("IP"), DemoIp);
            event.execSql();
        }
        // Empty wait date and sequence let PR_CCI030_01 number the application and hand both back
        // in its output. An empty guest type falls back to "201". The phone numbers differ by
        // applicant, for example 010-5105-7788 for i = 5.
        DemoParams app = {{QStringLiteral("AWAIT_DATE"), QString()},
                          {QStringLiteral("AWAIT_SEQ"), QString()},
                          {QStringLiteral("ASTATUS_CODE"), QStringLiteral("RW")},
                          {QStringLiteral("ALOT_CNT"), QString::number(lot)},
                          {QStringLiteral("AMEMBER_NO"), p.no},
                          {QStringLiteral("AGUEST_TYPE"), p.guestType.isEmpty() ? QStringLiteral("201") : p.guestType},
                          {QStringLiteral("ACHARGE_GUBUN"), QStringLiteral("10")},
                          {QStringLiteral("ARATE_GUBUN"), QStringLiteral("00")},
                          {QStringLiteral("APERSON_CNT"), QStringLiteral("4")},
                          {QStringLiteral("ARSV_WAY"), QStringLiteral("0%1").arg(1 + i % 3)},
                          {QStringLiteral("AGUEST_NAME"), p.name},
                          {QStringLiteral("AMOBILE_NO"), QStringLiteral("010-5%1-7788").arg(100 + i)},
                          {QStringLiteral("AACCEPT_NAME"), p.name},
                          {QStringLiteral("AACCEPT_TEL_NO"), QStringLiteral("010-5%1-7788").arg(100 + i)}};
        // Two golf wishes on consecutive weekend days of the list, starting at position i. For
        // example, i = 3 wishes for the fourth and the fifth weekend day, at 07:00 and 11:40. Odd
        // applicants wish for course OC and even ones for IC.
        for (int w = 1; w <= 2; ++w) {
            const QDate play = weekends[(i + w - 1) % weekends.size()];
            app += {{QStringLiteral("AGOLF_YN%1").arg(w), QStringLiteral("Y")},
                    {QStringLiteral("ACOME_DATE%1").arg(w), demoD8(play)},
                    {QStringLiteral("ACOME_TIME%1").arg(w), w == 1 ? QStringLiteral("0700") : QStringLiteral("1140")},
                    {QStringLiteral("ACOURSE_CODE%1").arg(w), i % 2 ? QStringLiteral("OC") : QStringLiteral("IC")}};
        }
        // Applicants 0, 4 and 8 also ask for one room of type G for one night, checking in the day
        // before the first weekend day.
        if (i % 4 == 0)
            app += {{QStringLiteral("AHOTEL_YN1"), QStringLiteral("Y")},
                    {QStringLiteral("AUPJANG_CODE1"), QStringLiteral("1002")},
                    {QStringLiteral("ACHECKIN_DATE1"), demoD8(weekends.first().addDays(-1))},
                    {QStringLiteral("ANIGHTS1"), QStringLiteral("1")},
                    {QStringLiteral("AROOM_TYPE1"), QStringLiteral("G")},
                    {QStringLiteral("AROOM_CNT1"), QStringLiteral("1")}};
        // The output map holds the AWAIT_DATE and AWAIT_SEQ the procedure gave the application,
        // and these are used to move it below.
        const auto out = demoCall(db, QStringLiteral("PR_CCI030_01"), app);
        // Filed on a day of the intake, which closed before the scoring ran.
        const QDate filed = today.addDays(-7 + i % 6);
        // The header and its four detail tables are moved together from the given wait date to the
        // filed day. The filed day runs from today−7 (i % 6 = 0) to today−2 (i % 6 = 5), exactly
        // the intake window stored on the round.
        for (const char *table : {"CC030MS", "CC030DT", "CC031DT", "CC032DT", "CC033DT"})
            demoExec(db,
                     QStringLiteral("UPDATE %1 SET WAIT_DATE = :D WHERE WAIT_DATE = :WD AND WAIT_SEQ = :WS")
                         .arg(QLatin1String(table)),
                     {{QStringLiteral("D"), demoD8(filed)},
                      {QStringLiteral("WD"), out.value(QStringLiteral("AWAIT_DATE"))},
                      {QStringLiteral("WS"), out.value(QStringLiteral("AWAIT_SEQ"))}});
        // The match is on the filed day, not the returned date, because the rows were just moved;
        // run before that move, this update would find nothing. The time is 9*60+30+11i minutes,
        // so 09:30 for i = 0 and 11:31 for i = 11.
        demoExec(
            db, QStringLiteral("UPDATE CC030MS SET I_DATE = :AT, U_DATE = :AT WHERE WAIT_DATE = :D AND WAIT_SEQ = :WS"),
            {{QStringLiteral("AT"), storyStamp(filed, 9 * 60 + 30 + i * 11, now)},
             {QStringLiteral("D"), demoD8(filed)},
             {QStringLiteral("WS"), out.value(QStringLiteral("AWAIT_SEQ"))}});
    }
    // Scoring runs only after every event and application is in place, over the same 180 days
    // stored on the round.
    demoCall(db, QStringLiteral("PR_CCI031_02"),
             {{QStringLiteral("ALOT_CNT"), QString::number(lot)},
              {QStringLiteral("ACALC_BGN_DATE"), demoD8(today.addDays(-180))},
              {QStringLiteral("ACALC_END_DATE"), demoD8(today.addDays(-1))}});
    // The best-scored applications get their first wish's slot.
    db::Query best(db, QStringLiteral("SELECT A.WAIT_DATE, A.WAIT_SEQ, W.KEY_SEQ, W.COME_DATE, W.COURSE_CODE "
                                      "FROM CC030MS A JOIN CC032DT W ON W.WAIT_DATE = A.WAIT_DATE "
                                      "AND W.WAIT_SEQ = A.WAIT_SEQ AND W.KEY_SEQ = 1 WHERE A.LOT_CNT = :L "
                                      "ORDER BY A.LOT_SCORE DESC, A.WAIT_SEQ"));
    // Only each application's first wish (KEY_SEQ = 1) is read. Applications are ordered by score,
    // highest first, and ties go by wait sequence.
    best.setParam(QStringLiteral("L"), lot);
    // Copied out as strings so the procedure calls below get them in the form they take
    // parameters.
    struct Wish {
        QString date, seq, key, play, course;
    };
    QList<Wish> wishes;
    // At most four applications are allocated. They are read in full, and the query is closed
    // before any procedure call.
    for (best.open(); !best.eof() && wishes.size() < 4; best.next())
        wishes << Wish{best.asString(0), best.asString(1), best.asString(2), best.asString(3), best.asString(4)};
    best.close();
    for (const Wish &w : wishes) {
        // The earliest tee time on the wished day and course whose BU_CODE is '1' and STATUS_CODE
        // is 'RP'. An empty result gives an empty string.
        const QString slot = demoColumn(db,
                                        QStringLiteral("SELECT MIN(TEE_TIME) FROM CX032MS WHERE USE_DATE = :D "
                                                       "AND COURSE_CODE = :C AND BU_CODE = '1' AND STATUS_CODE = 'RP'"),
                                        {{QStringLiteral("D"), w.play}, {QStringLiteral("C"), w.course}})
                                 .value(0);
        // With no such slot, the application is left without an allocation and the next one is
        // tried.
        if (slot.isEmpty()) continue;
        // Allocates the first wish to that slot with ARSV_YN = 'Y' and no reservation number,
        // which books it, as the function's comment says.
        demoCall(db, QStringLiteral("PR_CCI032_03"),
                 {{QStringLiteral("AWAIT_DATE"), w.date},
                  {QStringLiteral("AWAIT_SEQ"), w.seq},
                  {QStringLiteral("AKEY_SEQ"), w.key},
                  {QStringLiteral("ARSV_YN"), QStringLiteral("Y")},
                  {QStringLiteral("ARSV_NO"), QString()},
                  {QStringLiteral("ACOME_DATE"), w.play},
                  {QStringLiteral("ACOME_TIME"), slot},
                  {QStringLiteral("ACOURSE_CODE"), w.course},
                  {QStringLiteral("AREMARKS"), QString()},
                  {QStringLiteral("AEDITSTATUS"), QStringLiteral("1")}});
        // Records the allocation notice for the same application. It is not tied to a wish, so
        // AKEY_SEQ is left empty.
        demoCall(db, QStringLiteral("PR_CCI032_04"),
                 {{QStringLiteral("AWAIT_DATE"), w.date},
                  {QStringLiteral("AWAIT_SEQ"), w.seq},
                  {QStringLiteral("AKEY_SEQ"), QString()},
                  {QStringLiteral("ACONFIRM_NAME"), QStringLiteral("본인")},
                  {QStringLiteral("ATEL_NO"), QStringLiteral("010-5000-7788")},
                  {QStringLiteral("AREMARKS"), QStringLiteral("배정 결과 안내")},
                  {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")}});
    }
}

namespace
{

// ---- lottery ----------------------------------------------------------------

QString demoLotteryRound(db::Database &db, const QDate &today, const QString &name, int acceptFrom, int stayFrom,
                         int stayTo)
{
    // An empty ALOT_CNT lets PR_CFI010_01 number the new round. Intake covers acceptFrom to
    // acceptFrom+10, publication falls at acceptFrom+12, and stays run from stayFrom to stayTo
    // with at most three nights and three wishes. For the spring round, intake is −3 to +7,
    // publication +9 and stays +90 to +100.
    const auto out = demoCall(db, QStringLiteral("PR_CFI010_01"),
                              {{QStringLiteral("ALOT_CNT"), QString()},
                               {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")},
                               {QStringLiteral("ALOT_CNT_NAME"), name},
                               {QStringLiteral("AACCEPT_DATE_FROM"), demoD8(today.addDays(acceptFrom))},
                               {QStringLiteral("AACCEPT_DATE_TO"), demoD8(today.addDays(acceptFrom + 10))},
                               {QStringLiteral("ACHECK_DATE_FROM"), demoD8(today.addDays(stayFrom))},
                               {QStringLiteral("ACHECK_DATE_TO"), demoD8(today.addDays(stayTo))},
                               {QStringLiteral("ALIMIT_NIGHTS"), QStringLiteral("3")},
                               {QStringLiteral("AWISH_CNT"), QStringLiteral("3")},
                               {QStringLiteral("APUBLISH_DATE"), demoD8(today.addDays(acceptFrom + 12))},
                               {QStringLiteral("ASAME_CODE1"), QStringLiteral("01")},
                               {QStringLiteral("ASAME_CODE2"), QStringLiteral("02")},
                               {QStringLiteral("ASAME_CODE3"), QStringLiteral("03")}});
    // The number the procedure assigned, which every later call for this round passes.
    const QString lot = out.value(QStringLiteral("ALOT_CNT"));
    // Three criteria, ranked 1 to 3 and worth 30, 20 and 10. Each looks back over the year ending
    // today.
    const char *criteria[][2] = {{"01", "30"}, {"02", "20"}, {"03", "10"}};
    for (int k = 0; k < 3; ++k)
        demoCall(db, QStringLiteral("PR_CFI010_02"),
                 {{QStringLiteral("ALOT_CNT"), lot},
                  {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")},
                  {QStringLiteral("ALOT_CODE"), QString::fromLatin1(criteria[k][0])},
                  {QStringLiteral("ALOT_RANK"), QString::number(k + 1)},
                  {QStringLiteral("ALOT_SCORE"), QString::fromLatin1(criteria[k][1])},
                  {QStringLiteral("ALOT_BGN_DATE"), demoD8(today.addDays(-365))},
                  {QStringLiteral("ALOT_END_DATE"), demoD8(today)}});
    // The caller uses this number both to apply and to run the round.
    return lot;
}

// Files one application for each member given, each with one to three room wishes within the stay
// range.
void demoLotteryApply(db::Database &db, const QDate &today, const QString &lot, const QList<DemoPerson> &mains,
                      int stayFrom, int acceptDay)
{
    // i drives every varied field: the phone numbers, acceptance day, channel, room kind and
    // number of wishes.
    for (int i = 0; i < mains.size(); ++i) {
        const DemoPerson &p = mains[i];
        const auto out =
            demoCall(db, QStringLiteral("PR_CFI020_01"),
                     {{QStringLiteral("ALOT_CNT"), lot},
                      {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")},
                      {QStringLiteral("AMEMBER_NO"), p.no},
                      {QStringLiteral("AMEMBER_NAME"), p.name},
                      {QStringLiteral("AGUEST_TEL_NO"), QStringLiteral("033-610-%1").arg(2000 + i)},
                      {QStringLiteral("AMOBILE_NO"), QStringLiteral("010-8%1-4455").arg(100 + i)},
                      {QStringLiteral("AACCEPT_DATE"), demoD8(today.addDays(std::min(0, acceptDay + i % 5)))},
                      {QStringLiteral("AACCEPT_NAME"), p.name},
                      {QStringLiteral("ARSV_WAY"), QStringLiteral("0%1").arg(1 + i / 2 % 2)}});
        // The acceptance date never lies in the future: today + min(0, acceptDay + i % 5). With
        // acceptDay −3 and i = 4, that gives min(0, 1) = 0, which is today. The channel is 01 for
        // i = 0, 1 and 02 for i = 2, 3.
        const QString acceptNo = out.value(QStringLiteral("AACCEPT_NO"));
        // The rooms the member's product has most of (two kinds); every wish
        // of an application names the same one, as the intake has it.
        db::Query rooms(db, QStringLiteral("SELECT X.UPJANG_CODE, X.ROOM_TYPE, X.COMMODITY_TYPE FROM BX030MS X JOIN "
                                           "BB010MS B ON B.COMMODITY_TYPE = X.COMMODITY_TYPE WHERE B.MEMBER_NO = :M "
                                           "ORDER BY X.ROOM_CNT DESC, X.UPJANG_CODE, X.ROOM_TYPE"));
        // Rooms of the member's product, largest room count first, with ties ordered by hotel code
        // and room type.
        rooms.setParam(QStringLiteral("M"), p.no);
        QList<QStringList> offered;
        for (rooms.open(); !rooms.eof(); rooms.next())
            offered << QStringList{rooms.asString(0), rooms.asString(1), rooms.asString(2)};
        rooms.close();
        // A member whose product has no rooms keeps the application but gets no wishes.
        if (offered.isEmpty()) continue;
        // With two or more kinds, even i takes the first and odd i the second. The application
        // makes 1 + i % 3 wishes. The first two check in at offsets i % 6 and (i+3) % 6, three
        // apart and at most two nights each. The third starts at 8 or 9, past both. For example, i
        // = 2 from day 20 gives 22 for one night, 25 for two, and 28 for one.
        const QStringList &room = offered[i % std::min<qsizetype>(2, offered.size())];
        // No two wishes of an application share a night: the third comes after both others.
        for (int w = 0; w < 1 + i % 3; ++w)
            demoCall(db, QStringLiteral("PR_CFI020_02"),
                     {{QStringLiteral("ALOT_CNT"), lot},
                      {QStringLiteral("AACCEPT_NO"), acceptNo},
                      {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")},
                      {QStringLiteral("AWISH_CNT"), QString::number(w + 1)},
                      {QStringLiteral("AUPJANG_CODE"), room[0]},
                      {QStringLiteral("AROOM_TYPE"), room[1]},
                      {QStringLiteral("ACOMMODITY_TYPE"), room[2]},
                      {QStringLiteral("ACHECKIN_DATE"),
                       demoD8(today.addDays(stayFrom + (w < 2 ? (i + w * 3) % 6 : 8 + i % 2)))},
                      {QStringLiteral("ANIGHTS"), QString::number(1 + (i + w) % 2)}});
    }
}

} // namespace

// The lottery's side of the membership: the family hotel's memberships of
// product E (some bought by companies for their staff), the hotel each
// membership belongs to, the condo village rooms of the first hotel, the
// national hotel's lottery rooms, and the holders the notices and the
// corporate allowance read.
void demoLotteryMembers(db::Database &db, const QDate &today, const QString &now)
{
    // Eight members. The entries of the three tables at the same index belong to one member.
    static const char *const names[] = {"노가람", "유다솜", "도하늘", "석보람", "봉나래", "변이슬", "구한결", "제누리"};
    static const char *const hotelCodes[] = {"F", "N", "F", "1001", "F", "N", "1001", "F"};
    static const char buying[] = "CPCCPPCP"; // half bought by companies for their staff
    // Memberships are in use from 1 January two years ago to 31 December eight years ahead.
    const QString useFrom = QString::number(today.year() - 2) + QStringLiteral("0101");
    const QString useTo = QString::number(today.year() + 8) + QStringLiteral("1231");
    // Each member gets a BB010MS row and an AA010MS row with the same number.
    for (int k = 0; k < 8; ++k) {
        // The number is "0030", then 100 + 11k padded to four digits, then "00". For example, k =
        // 3 gives 0030013300.
        const QString no = QStringLiteral("0030%1").arg(100 + k * 11, 4, 10, QChar(u'0')) + QStringLiteral("00");
        const QString name = QString::fromUtf8(names[k]);
        // For example, k = 2 gives 010-3214-4126.
        const QString mobile = QStringLiteral("010-3%1-%2").arg(200 + k * 7).arg(4100 + k * 13);
        // Each member is its own main member and CAP member, of product E and guest type 100. Home
        // phone, mobile and address pass through encipherPersonal before storage.
        demoExec(db,
                 QStringLiteral("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, CAP_MEMBER_NO, "
                                "MEMBER_GROUP_CODE, COMMODITY_TYPE, GUEST_TYPE, GOLF_CODE, GOLF_RATE_CODE, HOME_TEL, "
                                "MOBILE_TEL, ZIP_CODE, ADDRESS, USE_DATE_FROM, USE_DATE_TO) VALUES (:M, :NAME, :M, :M, "
                                "'01', 'E', '100', '20', '00', :HOME, :MOB, '232950', :ADDR, :F, :T)"),
                 {{QStringLiteral("M"), no},
                  {QStringLiteral("NAME"), name},
                  {QStringLiteral("HOME"), server::encipherPersonal(db, QStringLiteral("033-33%1-1200").arg(k))},
                  {QStringLiteral("MOB"), server::encipherPersonal(db, mobile)},
                  {QStringLiteral("ADDR"),
                   server::encipherPersonal(db, QStringLiteral("강원도 평창군 대관령면 솔봉로 %1").arg(20 + k))},
                  {QStringLiteral("F"), useFrom},
                  {QStringLiteral("T"), useTo}});
        // BUY takes the member's letter from buying, and H takes its code from hotelCodes.
        demoExec(db,
                 QStringLiteral("INSERT INTO AA010MS (MEMBER_NO, SALEINLOT_CNT, COMMODITY_TYPE, BUYING_CODE, "
                                "EXCLUSIVE_GUBUN, EXCLUSIVE_CODE, ACCOUNT_CODE, CONTRACT_TERM, ENTRY_CODE, BOND_CODE, "
                                "FULL_PAYMENT_CODE, CONTRACT_DATE, HOTEL_CODE) VALUES (:M, '01', 'E', :BUY, 'I', "
                                "'I', '01', '20', '01', '04', 'Y', :F, :H)"),
                 {{QStringLiteral("M"), no},
                  {QStringLiteral("BUY"), QString(QLatin1Char(buying[k]))},
                  {QStringLiteral("F"), useFrom},
                  {QStringLiteral("H"), QString::fromLatin1(hotelCodes[k])}});
    }
    // The condominium belongs to the first hotel, the golf memberships keep
    // their own code.
    demoExec(db, QStringLiteral("UPDATE AA010MS SET HOTEL_CODE = '1001' WHERE MEMBER_NO LIKE '00%' "
                                "AND HOTEL_CODE IS NULL"));
    // ON CONFLICT leaves an existing HEAD/DETAIL pair untouched, so the statement can run again.
    demoExec(db,
             QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('A0003', 'F', "
                            "'가족호텔', 'Y'), ('A0003', 'N', '국민호텔', 'Y') ON CONFLICT (HEAD, DETAIL) DO NOTHING"));
    // Product E's rooms make up the family hotel's first room group.
    demoExec(db, QStringLiteral("UPDATE ZX010MS SET ITEM7 = '1' WHERE HEAD = 'A0004' AND DETAIL = 'E' "
                                "AND ITEM7 IS NULL"));
    // Any room row of hotel 1001 whose RAO_ROOM_CNT is 0 is raised to 1. Rows already above 0 keep
    // their count.
    demoExec(db, QStringLiteral("UPDATE BX030MS SET RAO_ROOM_CNT = 1 WHERE UPJANG_CODE = '1001' "
                                "AND RAO_ROOM_CNT = 0"));
    // Adds two rooms of type NA for product E at hotel 1003, unless that combination already
    // exists.
    demoExec(db,
             QStringLiteral("INSERT INTO BX030MS (UPJANG_CODE, ROOM_TYPE, COMMODITY_TYPE, ROOM_CNT, RAO_ROOM_CNT, "
                            "U_EMP_NO, U_DATE) VALUES ('1003', 'NA', 'E', 2, 0, :EMP, :NOW) "
                            "ON CONFLICT (UPJANG_CODE, ROOM_TYPE, COMMODITY_TYPE) DO NOTHING"),
             {{QStringLiteral("EMP"), DemoEmp}, {QStringLiteral("NOW"), now}});
    // The holders of the family hotel's memberships and the corporation,
    // each with its room allowance there.
    demoExec(db, QStringLiteral("INSERT INTO BA010MS (MEMBER_NO, MEMBER_NAME, MOBILE_TEL) SELECT B.MEMBER_NO, "
                                "B.MEMBER_NAME, B.MOBILE_TEL FROM BB010MS B WHERE B.MEMBER_NO = B.MAIN_MEMBER_NO "
                                "AND (B.COMMODITY_TYPE = 'E' OR B.MEMBER_GROUP_CODE = '26') "
                                "AND NOT EXISTS (SELECT 1 FROM BA010MS X WHERE X.MEMBER_NO = B.MEMBER_NO)"));
    // This has to follow the BA010MS insert above, because it reads the holders written there.
    // Group 26 gets an allowance of 40 with 6 used, and everyone else 12 with 2 used. Holders that
    // already have an annual '34', use '04' row are skipped.
    demoExec(db,
             QStringLiteral("INSERT INTO CD010MS (MEMBER_NO, ANNUAL, USE_CODE, HANDO_CNT, USE_CNT, U_EMP_NO, U_DATE) "
                            "SELECT B.MEMBER_NO, '34', '04', CASE WHEN B.MEMBER_GROUP_CODE = '26' THEN 40 ELSE 12 END, "
                            "CASE WHEN B.MEMBER_GROUP_CODE = '26' THEN 6 ELSE 2 END, :EMP, :NOW FROM BA010MS X "
                            "JOIN BB010MS B ON B.MEMBER_NO = X.MEMBER_NO "
                            "WHERE NOT EXISTS (SELECT 1 FROM CD010MS Q WHERE Q.MEMBER_NO = B.MEMBER_NO "
                            "AND Q.ANNUAL = '34' AND Q.USE_CODE = '04')"),
             {{QStringLiteral("EMP"), DemoEmp}, {QStringLiteral("NOW"), now}});
}

// A round taking applications, and a winter round run to its end (applied,
// scored, ranked, confirmed and transferred into reservations).
void demoLottery(db::Database &db, const QDate &today)
{
    // Main members who are not cancelled, are still in use today, and whose product has at least
    // one room kind.
    QList<DemoPerson> mains;
    {
        // Ordered by member number, so the halves and the every-fifth skip below pick the same
        // members on each run over the same data.
        db::Query q(db, QStringLiteral("SELECT B.MEMBER_NO, B.MEMBER_NAME, B.GUEST_TYPE FROM BB010MS B "
                                       "JOIN AA010MS A ON A.MEMBER_NO = B.MEMBER_NO "
                                       "WHERE B.MEMBER_NO = B.MAIN_MEMBER_NO AND A.CANCEL_DATE IS NULL "
                                       "AND B.USE_DATE_TO >= :D AND EXISTS (SELECT 1 FROM BX030MS X WHERE "
                                       "X.COMMODITY_TYPE = B.COMMODITY_TYPE) ORDER BY B.MEMBER_NO"));
        // Members whose use ends before today are left out.
        q.setParam(QStringLiteral("D"), demoD8(today));
        for (q.open(); !q.eof(); q.next())
            mains << DemoPerson{q.asString(0), q.asString(1), q.asString(2)};
    }
    // Without such members neither round is created.
    if (mains.isEmpty()) return;
    // The screens open on the last round: the one run to its end.
    const QString open = demoLotteryRound(db, today, QStringLiteral("봄 성수기"), -3, 90, 100);
    // Only the first half applies, using integer division; 7 members give 3. Their acceptance days
    // run from −3 to today, with the rest clamped to today.
    demoLotteryApply(db, today, open, mains.mid(0, mains.size() / 2), 90, -3);
    // The winter round's intake closed 20 days ago, and its stays fall 20 to 30 days out.
    const QString run = demoLotteryRound(db, today, QStringLiteral("겨울 성수기"), -30, 20, 30);
    // The spring round was set up first, but its stays follow the winter's:
    // "not drawn last round" looks at the winter round's winners.
    demoCall(db, QStringLiteral("PR_CFI010_02"),
             {{QStringLiteral("ALOT_CNT"), open},
              {QStringLiteral("AEDITSTATUS"), QStringLiteral("1")},
              {QStringLiteral("AKEY_SEQ"), QStringLiteral("2")},
              {QStringLiteral("ALOT_CODE"), QStringLiteral("02")},
              {QStringLiteral("ALOT_RANK"), QStringLiteral("2")},
              {QStringLiteral("ALOT_SCORE"), QStringLiteral("20")},
              {QStringLiteral("APRI_LOT_CNT"), run},
              {QStringLiteral("ALOT_BGN_DATE"), demoD8(today.addDays(-365))},
              {QStringLiteral("ALOT_END_DATE"), demoD8(today)}});
    // Every fifth member let the round pass: the notices' non-applicants.
    QList<DemoPerson> applied;
    // Indices 4, 9, 14 and so on are skipped; with 10 members, 8 apply.
    for (int i = 0; i < mains.size(); ++i)
        if (i % 5 != 4) applied << mains[i];
    // Acceptance days run from −30 to −26, and check-ins from day 20 to day 29.
    demoLotteryApply(db, today, run, applied, 20, -30);
    // These six procedures run in the listed order, each given only the winter round's number. A
    // refusal from any of them stops the seed.
    for (const char *proc :
         {"PR_CFI040_02", "PR_CFI041_02", "PR_CFI030_01", "PR_CFI030_02", "PR_CFI050_03", "PR_CFI060_01"})
        demoCall(db, QString::fromLatin1(proc), {{QStringLiteral("ALOT_CNT"), run}});
}

} // namespace server::seeds
