/*
 * Provides the fixture for the waiting-list tests on top of the hotel booking fixture. SetUp runs
 * the base setup, opens a messaging host on the test database's settings, empties the shared
 * pending values, sets the local address and adds lookup, guest-type and room-view rows for upjang
 * 1002. Tests then add hotel entries through PR_CCI010_01, answer message dialogs through the
 * prompter and read sent messages back from SC_TRAN through the host. TearDown drops the host
 * before the base teardown runs.
 */
#pragma once

#include "common/Globals.h"
#include "notices/MsgForm.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/HotelBookingFixture.h"
#include "tests/support/MessagingFixture.h"

#include <QPushButton>

// The family hotel of the booking tests (room type G priced for guest type
// 100, five rooms a night for three weeks) with the guest types offered
// there, the messaging database, and waiting entries added through the
// entry's own procedure.
class WaitListTest : public HotelBookingTest
{
protected:
    // The seed sets this fixture names for its database, messaging among them.
    QStringList seeds() const override
    {
        return {QStringLiteral("framework"), QStringLiteral("members"), QStringLiteral("lookups"),
                QStringLiteral("messaging")};
    }

    void SetUp() override
    {
        HotelBookingTest::SetUp();
        host = std::make_unique<MessagingHost>(testDb().settings());
        // The shared pending values outlive a test, so clearing them keeps one test's leftovers
        // from reaching the next screen opened.
        shared::PendingWaitDate.clear();
        shared::PendingKeySeq.clear();
        shared::PendingDateFrom.clear();
        shared::PendingDateTo.clear();
        shared::LocalIP = QStringLiteral("10.0.0.9");
        // ON CONFLICT DO NOTHING keeps each insert harmless when a seed already holds the row, so
        // SetUp can run before every test.
        exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('Z0006', '201', '우대회원', 'Y') "
             "ON CONFLICT (HEAD, DETAIL) DO NOTHING");
        // Offers guest types 100 and 201 at upjang 1002, in display order 1 then 2.
        exec("INSERT INTO CZ020MS (UPJANG_CODE, GUEST_TYPE, DISPLAY_YN, DISPLAY_SEQ) VALUES ('1002', '100', 'Y', 1), "
             "('1002', '201', 'Y', 2) ON CONFLICT DO NOTHING");
        exec("INSERT INTO DZ022MS (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) VALUES ('1002', 'S', '00') ON CONFLICT DO "
             "NOTHING");
    }

    void TearDown() override
    {
        // The host goes first, while the base fixture's database is still set up.
        host.reset();
        HotelBookingTest::TearDown();
    }

    // A hotel waiting entry added as the reservation entry adds one; its key.
    QString addHotelEntry(const QString &guest, int checkinDay, const QString &nights = QStringLiteral("3"),
                          const QString &roomType = QStringLiteral("G"))
    {
        // Only guest, check-in day, nights and room type vary; member, guest type 100, one room,
        // the phones and the employee D0001 are fixed for every entry.
        db::StoredProc p(db(), QStringLiteral("PR_CCI010_01"));
        const std::pair<const char *, QString> params[] = {{"AMEMBER_NO", QStringLiteral("0012345600")},
                                                           {"AGUEST_TYPE", QStringLiteral("100")},
                                                           {"AUPJANG_CODE", QStringLiteral("1002")},
                                                           {"AROOM_TYPE", roomType},
                                                           {"ACHECKIN_DATE", date(checkinDay)},
                                                           {"ANIGHTS", nights},
                                                           {"AROOM_CNT", QStringLiteral("1")},
                                                           {"AGUEST_NAME", guest},
                                                           {"AGUEST_TEL_NO", QStringLiteral("033-610-1234")},
                                                           {"AMOBILE_NO", QStringLiteral("010-1234-5678")},
                                                           {"AACCEPT_NAME", QStringLiteral("김신청")},
                                                           {"AACCEPT_TEL_NO", QStringLiteral("010-9876-5432")},
                                                           {"ARSV_WAY", QStringLiteral("01")},
                                                           {"AU_EMP_NO", QStringLiteral("D0001")},
                                                           {"AEDITSTATUS", QStringLiteral("2")}};
        for (const auto &[name, value] : params)
            p.setParam(QString::fromLatin1(name), value);
        p.execProc();
        // A non-fatal check, so a refused add still returns whatever AKEY_SEQ_OUT holds and the
        // test goes on; the failure message carries AMSG.
        EXPECT_EQ(p.asString(QStringLiteral("AMSGCODE")), QStringLiteral("0000"))
            << p.asString(QStringLiteral("AMSG")).toStdString();
        return p.asString(QStringLiteral("AKEY_SEQ_OUT"));
    }

    // Today as the database server reports it, not the test machine's clock.
    QString waitDate() { return db().serverToday(); }

    // Confirms every message dialog as shown.
    void confirmDialogs()
    {
        // Treats every modal dialog as a Tfm_MsgForm, clicks its bbt1 and hands back the form's
        // result as the dialog's answer.
        prompter.onModal = [](QDialog &dialog) {
            auto &form = static_cast<Tfm_MsgForm &>(dialog);
            form.show();
            form.bbt1->click();
            return form.result();
        };
    }

    // The column name is pasted into the SQL text, so it must be a column or expression; rows come
    // back in TR_NUM order.
    QStringList smsColumn(const QString &column)
    {
        QStringList out;
        db::Query q(host->messaging,
                    QStringLiteral("SELECT ") + column + QStringLiteral(" FROM SC_TRAN ORDER BY TR_NUM"));
        for (q.open(); !q.eof(); q.next())
            out << q.asString(0);
        return out;
    }

    // Created in SetUp and reset in TearDown.
    std::unique_ptr<MessagingHost> host;
};
