#include "platform/db/Database.h"
#include "platform/db/StoredProc.h"
#include "tests/payment/DepositFixture.h"

#include <utility>

// The money the deposit saves take, called as the popup (PR_CAI010_05) and
// the register (PR_CBI010_01) call them, on the register's deposits.
namespace
{

using Params = QList<std::pair<QString, QString>>;

const QString Popup = QStringLiteral("PR_CAI010_05");
const QString Register = QStringLiteral("PR_CBI010_01");

class DepositMoney : public DepositTest
{
protected:
    // One save; the refusal's text, empty when stored.
    QString save(const QString &proc, const Params &params)
    {
        db::StoredProc p(db(), proc);
        p.setParam(QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001"));
        // A row as read carries columns only one road declares.
        for (const auto &[name, value] : params)
            if (p.hasParam(name)) p.setParam(name, value);
        try {
            db::TransactionGuard tx(db());
            p.execProc();
            tx.commit();
            return {};
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    }
    // Deposit `key` as the register reads it, ready to be changed.
    Params asRead(int key)
    {
        db::Query q(db(), QStringLiteral("SELECT APP_DATE, PAY_CODE, IPGUM_NAME, FN_ZA010MS_04(IPGUM_PHONE) AS PHONE, "
                                         "IPGUM_YN, COALESCE(IPGUM_EMP_NO, '') AS EMP, RSV_AMT, RSV_NO, CHANGE_SEQ "
                                         "FROM CB010MS WHERE KEY_SEQ = :K"));
        q.setParam(QStringLiteral("K"), key);
        q.open();
        Params p{{"AKEY_SEQ", QString::number(key)},
                 {"AAPP_DATE", q.asString(QStringLiteral("APP_DATE"))},
                 {"APAY_CODE", q.asString(QStringLiteral("PAY_CODE"))},
                 {"AIPGUM_NAME", q.asString(QStringLiteral("IPGUM_NAME"))},
                 {"AIPGUM_PHONE", q.asString(QStringLiteral("PHONE"))},
                 {"AIPGUM_YN", q.asString(QStringLiteral("IPGUM_YN"))},
                 {"AIPGUM_EMP_NO", q.asString(QStringLiteral("EMP"))},
                 {"ARSV_AMT", q.asString(QStringLiteral("RSV_AMT"))},
                 {"ARSV_NO", q.asString(QStringLiteral("RSV_NO"))},
                 {"ACHANGE_SEQ", q.asString(QStringLiteral("CHANGE_SEQ"))},
                 {"AEDITSTATUS", QStringLiteral("1")}};
        return p;
    }
    static Params with(Params p, const Params &changes)
    {
        for (const auto &[name, value] : changes) {
            bool found = false;
            for (auto &[n, v] : p)
                if (n == name) {
                    v = value;
                    found = true;
                }
            if (!found) p.append({name, value});
        }
        return p;
    }
    // A new row of either road.
    static Params fresh(const QString &rsvNo, const QString &amount, const Params &more = {})
    {
        return with({{"AKEY_SEQ", QString()},
                     {"AAPP_DATE", dayFromToday(0)},
                     {"APAY_CODE", QStringLiteral("115")},
                     {"AIPGUM_NAME", QStringLiteral("새입금")},
                     {"AIPGUM_PHONE", QStringLiteral("010-2222-3333")},
                     {"AIPGUM_YN", QStringLiteral("N")},
                     {"ARSV_AMT", amount},
                     {"ARSV_NO", rsvNo},
                     {"AEDITSTATUS", QStringLiteral("2")}},
                    more);
    }
    QString deposits()
    {
        db::Query q(db(), QStringLiteral("SELECT KEY_SEQ || '|' || RSV_NO || '|' || RSV_AMT || '|' || IPGUM_YN || '|' "
                                         "|| IPGUM_NAME || '|' || APP_DATE || '|' || COALESCE(IPGUM_EMP_NO, '') || "
                                         "'|' || COALESCE(REMARKS, '') AS V FROM CB010MS ORDER BY KEY_SEQ"));
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.asString(QStringLiteral("V"));
        return out.join(u'\n');
    }
};

// A received deposit keeps its amount, payer and date; its tick stays once a
// refund counts on it; a remark is still added, and no edit but the tick
// itself names the confirming clerk.
TEST_P(DepositMoney, AReceivedDepositKeepsItsMoneyAndItsConfirmingClerk)
{
    exec(QStringLiteral("INSERT INTO CB020MS (KEY_SEQ, RSV_NO, APP_DATE, RSV_AMT, REFUND_AMT, REFUND_YN) VALUES (1, "
                        "'9900000300', '") +
         dayFromToday(-1) + QStringLiteral("', 70000, 70000, 'Y')"));
    const QString locked = QStringLiteral("입금확인된 자료는 변경하실수 없습니다.");
    struct Case {
        const char *name;
        int key;
        Params change;
        QString refusal;
    };
    const Case cases[] = {
        {"amount", 1, {{"ARSV_AMT", "10000"}}, locked},
        {"payer", 1, {{"AIPGUM_NAME", "딴사람"}}, locked},
        {"date", 1, {{"AAPP_DATE", dayFromToday(-5)}}, locked},
        {"booking", 1, {{"ARSV_NO", "9900000200"}}, locked},
        {"untick of a refunded deposit",
         3,
         {{"AIPGUM_YN", "N"}},
         QStringLiteral("환불 자료가 있는 예약금은 입금취소할 수 없습니다.")},
    };
    const QString before = deposits();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString refusal = save(Register, with(asRead(c.key), c.change));
        EXPECT_TRUE(refusal.contains(c.refusal)) << refusal.toStdString();
        EXPECT_EQ(deposits(), before);
    }

    // A remark alone: the deposit confirmed with no clerk on record keeps none.
    EXPECT_EQ(save(Register, with(asRead(1), {{"AREMARKS", "영수증 발행"}, {"AIPGUM_EMP_NO", "D0001"}})), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COALESCE(IPGUM_EMP_NO, '') || '|' || REMARKS FROM CB010MS WHERE "
                                    "KEY_SEQ = 1")),
              QStringLiteral("|영수증 발행"));
    // Unticked (no refund on it) and ticked again: the clerk of the tick, whatever the row said.
    EXPECT_EQ(save(Register, with(asRead(1), {{"AIPGUM_YN", "N"}})), QString());
    EXPECT_EQ(save(Register, with(asRead(1), {{"AIPGUM_YN", "Y"}, {"AIPGUM_EMP_NO", "D0777"}})), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT IPGUM_YN || IPGUM_EMP_NO FROM CB010MS WHERE KEY_SEQ = 1")),
              QStringLiteral("YD0001"));
}

// No road stores an amount above the card tab's eight digits, a negative
// amount that cancels no approval of this booking or more than is left of
// it, or an unpaid request on a cancelled booking; money arriving after a
// cancel is taken, and so are the sound cancellations.
TEST_P(DepositMoney, AbsurdAmountsUnapprovedCancellationsAndRequestsOnACancelledBookingAreRefused)
{
    const QString ceiling = QStringLiteral("예약금은 99,999,999원을 넘을 수 없습니다.");
    const QString cancelled = QStringLiteral("취소된 예약입니다.");
    const Params card{{"APAY_CODE", "120"}, {"AAGREE_YN", "Y"}, {"AAGREE_NO", "777"}};
    // An approval of 40,000 on the cancelled stay: a card payment that came after the cancel.
    ASSERT_EQ(save(Popup, fresh(QStringLiteral("9900000300"), QStringLiteral("40000"), card)), QString());
    const int approval = scalar(QStringLiteral("SELECT KEY_SEQ FROM CB010MS WHERE AGREE_NO = '777'")).toInt();
    const QString cardKept = QStringLiteral("카드 승인 또는 취소 자료는 변경하실수 없습니다.");

    struct Case {
        const char *name;
        QString proc;
        Params params;
        QString refusal;
    };
    const Case cases[] = {
        {"popup: a transfer request", Popup, fresh("9900000123", "100000000"), ceiling},
        {"popup: a card approval", Popup, fresh("9900000123", "999999999999", card), ceiling},
        {"popup: a change", Popup, with(asRead(2), {{"ARSV_AMT", "99999999999999"}}), ceiling},
        {"popup: a cancellation", Popup,
         fresh("9900000300", "-100000000", {{"APAY_CODE", "120"}, {"AORG_AGREE_NO", "777"}}), ceiling},
        {"register: received on a cancelled stay", Register, fresh("9900000300", "999999999999", {{"AIPGUM_YN", "Y"}}),
         ceiling},
        {"register: a change", Register, with(asRead(2), {{"ARSV_AMT", "100000000"}}), ceiling},
        {"popup: a cancellation naming no approval", Popup,
         fresh("9900000123", "-1000", {{"APAY_CODE", "120"}, {"AEASY_YN", "Y"}}),
         QStringLiteral("취소할 승인의 원승인번호를 입력하십시오.")},
        {"popup: an approval that exists nowhere", Popup,
         fresh("9900000123", "-1000000", {{"APAY_CODE", "120"}, {"AEASY_YN", "Y"}, {"AORG_AGREE_NO", "12345678"}}),
         QStringLiteral("이 예약에 원승인번호 12345678의 승인이 없습니다.")},
        {"popup: another booking's approval", Popup,
         fresh("9900000123", "-1000", {{"APAY_CODE", "120"}, {"AORG_AGREE_NO", "777"}}),
         QStringLiteral("이 예약에 원승인번호 777의 승인이 없습니다.")},
        {"popup: more than was approved", Popup,
         fresh("9900000300", "-40001", {{"APAY_CODE", "120"}, {"AORG_AGREE_NO", "777"}}),
         QStringLiteral("승인 40,000원 중 0원이 이미 취소되어 40,001원은 취소할 수 없습니다.")},
        {"register: a negative amount", Register, fresh("9900000123", "-1000"),
         QStringLiteral("취소(마이너스) 금액은")},
        {"popup: a stored approval written over", Popup, with(asRead(approval), card), cardKept},
        {"popup: a stored approval made a transfer", Popup,
         with(asRead(approval), {{"APAY_CODE", "115"}, {"ARSV_AMT", "30000"}}), cardKept},
        {"popup: a request on a cancelled stay", Popup, fresh("9900000300", "50000"), cancelled},
        {"register: a request on a cancelled stay", Register, fresh("9900000300", "50000"), cancelled},
        {"register: an open deposit put on a cancelled stay", Register, with(asRead(5), {{"ARSV_NO", "9900000300"}}),
         cancelled},
    };
    const QString before = deposits();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString refusal = save(c.proc, c.params);
        EXPECT_TRUE(refusal.contains(c.refusal)) << refusal.toStdString();
        EXPECT_EQ(deposits(), before);
    }

    // The sound ones: the ceiling itself, money received after the cancel,
    // and cancellations up to the approval, however split.
    EXPECT_EQ(save(Popup, fresh(QStringLiteral("9900000123"), QStringLiteral("99999999"))), QString());
    EXPECT_EQ(save(Register, fresh(QStringLiteral("9900000300"), QStringLiteral("80000"), {{"AIPGUM_YN", "Y"}})),
              QString());
    // A penalty is asked of just such a booking.
    EXPECT_EQ(save(Register, fresh(QStringLiteral("9900000300"), QStringLiteral("15000"), {{"APAY_CODE", "213"}})),
              QString());
    const Params cancelling{{"APAY_CODE", "120"}, {"AAGREE_YN", "N"}, {"AORG_AGREE_NO", "777"}};
    EXPECT_EQ(save(Popup, fresh(QStringLiteral("9900000300"), QStringLiteral("-30000"), cancelling)), QString());
    EXPECT_TRUE(
        save(Popup, fresh(QStringLiteral("9900000300"), QStringLiteral("-20000"), cancelling))
            .contains(QStringLiteral("승인 40,000원 중 30,000원이 이미 취소되어 20,000원은 취소할 수 없습니다.")));
    EXPECT_EQ(save(Popup, fresh(QStringLiteral("9900000300"), QStringLiteral("-10000"), cancelling)), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(RSV_AMT) FROM CB010MS WHERE RSV_NO = '9900000300' AND KEY_SEQ > 5 "
                                    "AND PAY_CODE <> '213'")),
              QStringLiteral("80000"));
}

// The other desk changes a deposit within the second of this desk's read,
// so its last change's time is the one read: the change count still tells,
// and neither road puts the old amount back.
TEST_P(DepositMoney, AChangeWithinTheSecondOfTheReadIsRefusedOnBothRoads)
{
    const Params read = asRead(2);
    const QString readAt = scalar(QStringLiteral("SELECT COALESCE(U_DATE, '') FROM CB010MS WHERE KEY_SEQ = 2"));
    ASSERT_EQ(save(Popup, with(read, {{"ARSV_AMT", "70000"}})), QString());
    exec(QStringLiteral("UPDATE CB010MS SET U_DATE = ") +
         (readAt.isEmpty() ? QStringLiteral("NULL") : u'\'' + readAt + u'\'') + QStringLiteral(" WHERE KEY_SEQ = 2"));
    for (const QString &proc : {Register, Popup}) {
        SCOPED_TRACE(proc.toStdString());
        const QString refusal = save(proc, with(read, {{"AIPGUM_YN", proc == Register ? "Y" : "N"},
                                                       {"ARSV_AMT", proc == Register ? "30000" : "35000"}}));
        EXPECT_TRUE(refusal.contains(QStringLiteral("다른 단말기에서 변경된 자료입니다."))) << refusal.toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT RSV_AMT || IPGUM_YN FROM CB010MS WHERE KEY_SEQ = 2")),
                  QStringLiteral("70000N"));
    }
}

NUVE_DB_TEST(DepositMoney);

} // namespace
