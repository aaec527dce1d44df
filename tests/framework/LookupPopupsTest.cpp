/*
 * Drives the lookup popups against a seeded test database. Each test builds a popup, shows it with
 * showActive, types into its search edits and clicks its buttons. It then reads the grid, the info
 * panel, the popup's result fields and the messages the fixture's ScriptedPrompter collected.
 * ProbePopup subclasses the TfrmCZH010 base so a test can choose the statement a search runs. That
 * exposes the base's own behaviour: the empty-result status, error messages, filling the info
 * panel by hint, clearing it before a search, and F1 forwarding to a lookup button.
 */
#include "common/ZZD000.h"
#include "framework/kit/Controls.h"
#include "framework/lookups/CAH009.h"
#include "framework/lookups/CAH010.h"
#include "framework/lookups/CAH011.h"
#include "framework/lookups/CAH012.h"
#include "framework/lookups/CAH013.h"
#include "framework/lookups/CAH017.h"
#include "framework/lookups/CAH032.h"
#include "framework/lookups/CZH002.h"
#include "framework/lookups/CZH003.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridColumn.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace
{

// A lookup popup over a statement the test chooses, with a member edit and
// optionally its lookup button.
class ProbePopup : public TfrmCZH010
{
public:
    // The member edit joins the search area under a caption through addSearchField. With
    // withButton, a lookup button goes into searchFields at row 0, column 9 and counts its clicks
    // in memberPresses. The panel label's hint is lower case, while query columns are upper case,
    // so it exercises the case-insensitive hint match.
    explicit ProbePopup(bool withButton)
    {
        setObjectName(QStringLiteral("frmProbe"));
        wedMember = new widgets::Edit(panSearch);
        wedMember->setObjectName(QStringLiteral("wedMember"));
        addSearchField(QStringLiteral("회원"), wedMember);
        if (withButton) {
            bbtMember = new QPushButton(QStringLiteral("..."), panSearch);
            bbtMember->setObjectName(QStringLiteral("bbtMember"));
            searchFields->addWidget(bbtMember, 0, 9);
            connect(bbtMember, &QPushButton::clicked, this, [this] { ++memberPresses; });
        }
        // The info panel is shown so labels added to it are visible and fillable.
        panInfo->show();
        wlbName = new widgets::Label(panInfo);
        wlbName->setObjectName(QStringLiteral("wlbName"));
        wlbName->setHint(QStringLiteral("member_name"));
        panInfo->layout()->addWidget(wlbName);
    }
    // Copies sql into qryQuery on every click, before the base search runs. A test can therefore
    // change sql between clicks, and each click runs the latest text.
    void bbtSearchClick() override
    {
        qryQuery.setSql(sql);
        TfrmCZH010::bbtSearchClick();
    }

    // Empty until a test assigns it; tests set it before the search click they care about.
    QString sql;
    widgets::Edit *wedMember = nullptr;
    QPushButton *bbtMember = nullptr;
    widgets::Label *wlbName = nullptr;
    // Read by the F1 test to tell whether the key pressed the button.
    int memberPresses = 0;
};

class LookupPopupsTest : public DbTest
{
protected:
    QStringList seeds() const override
    {
        return {QStringLiteral("framework"), QStringLiteral("members"), QStringLiteral("lookups")};
    }
    // flushDeletes runs before the base TearDown, while the base fixture is still in place.
    void TearDown() override
    {
        flushDeletes();
        DbTest::TearDown();
    }
    // Text of one grid column, top to bottom, via the gridColumn test helper.
    QStringList column(TfrmCZH010 &p, int col) { return gridColumn(*p.rgrGrid, col); }

    // Shared by every popup in a test, so looping tests clear it before each popup to keep earlier
    // messages out of their checks.
    ScriptedPrompter prompter;
};

TEST_P(LookupPopupsTest, MemberSearchesRefuseABlankText)
{
    // The member popup and the group popup are expected to refuse a blank search in the same way.
    const std::function<std::unique_ptr<TfrmCZH010>()> makers[] = {
        [] { return std::make_unique<TfrmCAH009>(); },
        [] { return std::make_unique<TfrmCAH010>(); },
    };
    for (const auto &make : makers) {
        prompter.clear();
        auto popup = make();
        auto *edit = popup->findChild<widgets::Edit *>(QStringLiteral("wedMember"));
        ASSERT_TRUE(showActive(popup.get()));
        // A blank seed on show must neither search nor prompt.
        EXPECT_TRUE(prompter.shown.empty()) << "a blank seed does not search on show";
        // Spaces alone count as blank, so the search is refused with exactly one error message.
        edit->setText(QStringLiteral("   "));
        popup->bbtSearch->click();
        EXPECT_EQ(prompter.texts(QStringLiteral("error")),
                  QStringList{QStringLiteral("조회 할 내용을(를) 정확히 입력하십시오.")})
            << qPrintable(popup->objectName());
        EXPECT_FALSE(popup->cdsQuery->isActive());
        // After refusing, no query is opened and focus is put back in the edit for retyping.
        EXPECT_EQ(QApplication::focusWidget(), edit);
    }
}

TEST_P(LookupPopupsTest, MemberPopupSearchesTheSeedAtOnceAndFillsItsInfoPanel)
{
    TfrmCAH009 popup;
    // A seed set before showing makes the popup search at once on show.
    popup.wedMember->setText(QStringLiteral("0010010000"));
    ASSERT_TRUE(showActive(&popup));
    ASSERT_EQ(popup.rgrGrid->rowCount(), 1);
    EXPECT_EQ(popup.rgrGrid->text(0, 0), QStringLiteral("0010010000"));
    // The grid holds 10 columns, but only some show; column 7 is hidden.
    EXPECT_EQ(popup.rgrGrid->columnCount(), 10) << "the rest of the fields in hidden columns";
    EXPECT_FALSE(popup.rgrGrid->isColumnVisible(7));
    // Personal columns reach the panel deciphered.
    EXPECT_EQ(popup.wlbTel->text(), QStringLiteral("02-500-3000"));
    EXPECT_TRUE(popup.wlbAddress->text().startsWith(QStringLiteral("강원도 평창군")));

    // Enter in the edit moves on to 조회 and presses it; a cyber member is listed
    // without a validity condition, under its own group name.
    popup.wedMember->setFocus();
    popup.wedMember->setText(QStringLiteral("300000"));
    // Return in the edit runs the search, so the grid now lists the new member. The telephone
    // label is blank for this row.
    QTest::keyClick(popup.wedMember, Qt::Key_Return);
    ASSERT_EQ(popup.rgrGrid->rowCount(), 1);
    EXPECT_EQ(popup.rgrGrid->text(0, 2), QStringLiteral("사이버회원"));
    EXPECT_TRUE(popup.wlbTel->text().trimmed().isEmpty());

    popup.bbtOK->click();
    EXPECT_EQ(popup.result(), QDialog::Accepted);
    // OK copies the current row's member number, and the main member name comes back empty for
    // this row.
    EXPECT_EQ(popup.MemberNo, QStringLiteral("3000004512"));
    EXPECT_EQ(popup.MainMemberName, QString());
}

TEST_P(LookupPopupsTest, ZipPopupSearchesByItsZipCodeWhateverIsTyped)
{
    struct Case {
        const char *zip, *place;
        QStringList zips;
    };
    // A zip code set before show decides the list: both 121840 rows. With no zip, the typed place
    // filters, and " 경포 " still finds one row despite its spaces. Both blank lists all seven.
    const Case cases[] = {
        {"121840", "은하", {QStringLiteral("121840"), QStringLiteral("121840")}},
        {"", "은하", {QStringLiteral("121840"), QStringLiteral("463810")}},
        {"", " 경포 ", {QStringLiteral("210310")}},
        {"",
         "",
         {QStringLiteral("121840"), QStringLiteral("121840"), QStringLiteral("210310"), QStringLiteral("232950"),
          QStringLiteral("305340"), QStringLiteral("463810"), QStringLiteral("612020")}},
    };
    for (const Case &c : cases) {
        TfrmCZH003 popup;
        popup.ZipCode = QString::fromLatin1(c.zip);
        ASSERT_TRUE(showActive(&popup));
        popup.wedAddress3->setText(QString::fromUtf8(c.place));
        popup.bbtSearch->click();
        EXPECT_EQ(column(popup, 0), c.zips) << c.zip << " " << c.place;
    }

    // OK without a row empties both results.
    TfrmCZH003 popup;
    // A zip that matches nothing shows the empty-result status on show. OK without a row then
    // clears ZipCode and Address, including the stale value put there.
    popup.ZipCode = QStringLiteral("000000");
    popup.Address = QStringLiteral("stale");
    ASSERT_TRUE(showActive(&popup));
    EXPECT_EQ(popup.statusMessage(), QStringLiteral("조회할 내용이 없습니다."));
    popup.bbtOK->click();
    EXPECT_TRUE(popup.ZipCode.isEmpty());
    EXPECT_TRUE(popup.Address.isEmpty());
}

TEST_P(LookupPopupsTest, GuestTypePopupOffersTheHotelsOfThisSystem)
{
    TfrmCAH012 popup;
    // The preset code selects its hotel in the combo, which lists only 1001 to 1003.
    popup.UpjangCode = QStringLiteral("1003");
    ASSERT_TRUE(showActive(&popup));
    // Hotels with a row in DZ010MS, by name; 1004 is not run here.
    EXPECT_EQ(popup.wcbUpjangCode->codes(),
              QStringList({QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003")}));
    EXPECT_EQ(popup.wcbUpjangCode->code(), QStringLiteral("1003"));
    EXPECT_EQ(popup.rgrGrid->rowCount(), 8);
    EXPECT_FALSE(popup.rgrGrid->isColumnVisible(2));
    // Row 7 is chosen, and OK copies six fields from it, including some the grid does not show.
    popup.rgrGrid->setCurrentRow(7);
    popup.bbtOK->click();
    EXPECT_EQ(QStringList({popup.GuestType, popup.GuestTypeName, popup.MarketSegment, popup.MarketSegmentSe,
                           popup.RateType, popup.RsvGubun}),
              QStringList({QStringLiteral("900"), QStringLiteral("COMP"), QStringLiteral("CRP"), QStringLiteral("COR"),
                           QStringLiteral("COR"), QStringLiteral("03")}));
}

TEST_P(LookupPopupsTest, GuestTypePopupStaysUsableWhenItsPlacesCannotBeRead)
{
    // Dropping the table makes reading the codes fail on show. Exactly one error appears, starting
    // with a fixed prefix before the error text.
    db().exec(QStringLiteral("DROP TABLE DZ010MS"));
    TfrmCAH012 popup;
    popup.UpjangCode = QStringLiteral("1001");
    popup.GuestType = QStringLiteral("100");
    ASSERT_TRUE(showActive(&popup));
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error"))
                    .at(0)
                    .startsWith(QStringLiteral("공통코드를 읽지 못했습니다.\r\r에러내용:\r")));
    EXPECT_EQ(popup.rgrGrid->rowCount(), 0);
    popup.bbtOK->click();
    EXPECT_EQ(popup.result(), QDialog::Accepted);
    // The popup still opens with an empty grid. OK accepts and clears GuestType, which was set to
    // 100 before showing.
    EXPECT_TRUE(popup.GuestType.isEmpty()) << "OK without a row empties the results";
}

TEST_P(LookupPopupsTest, SmallCodePopupsListWhatIsInUse)
{
    TfrmCAH013 charges;
    ASSERT_TRUE(showActive(&charges));
    // Charges list four codes and compensations list two names with the hotel combo hidden.
    // Dealers list the two valid ones before any text is typed.
    EXPECT_EQ(column(charges, 0),
              QStringList({QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("99")}));
    TfrmCAH032 comps;
    ASSERT_TRUE(showActive(&comps));
    EXPECT_EQ(column(comps, 1), QStringList({QStringLiteral("객실무료"), QStringLiteral("조식무료")}));
    EXPECT_FALSE(comps.wcbUpjangCode->isVisible());

    // Dealers: valid ones only, by the name as typed.
    TfrmCAH017 dealers;
    ASSERT_TRUE(showActive(&dealers));
    EXPECT_EQ(column(dealers, 0), QStringList({QStringLiteral("2300000100"), QStringLiteral("2300000200")}));
    dealers.wedMember->setText(QStringLiteral("은하투어"));
    dealers.bbtSearch->click();
    EXPECT_EQ(column(dealers, 1), QStringList{QStringLiteral("은하투어")});
    dealers.wedMember->setText(QStringLiteral("가온%"));
    dealers.bbtSearch->click();
    // A name ending in % finds no row here.
    EXPECT_EQ(dealers.rgrGrid->rowCount(), 0);
}

TEST_P(LookupPopupsTest, EventPopupListsTheWholeGroupForABlankText)
{
    TfrmCAH011 popup;
    ASSERT_TRUE(showActive(&popup));
    // A blank text raises no message and lists the group's single event.
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(column(popup, 0), QStringList{QStringLiteral("4100230000")});
}

// The three member popups stand on one frame: the member edit under each one's
// caption, the same six columns, the telephone/address panel.
TEST_P(LookupPopupsTest, MemberPopupsShareTheMemberFrame)
{
    struct Case {
        std::function<std::unique_ptr<TfrmMemberLookup>()> make;
        QString name, title, caption;
    };
    // CAH011's window title is its object name, unlike the other two.
    const Case cases[] = {
        {[] { return std::make_unique<TfrmCAH009>(); }, QStringLiteral("frmCAH009"), QStringLiteral("회원조회"),
         QStringLiteral("회원번호/명")},
        {[] { return std::make_unique<TfrmCAH010>(); }, QStringLiteral("frmCAH010"), QStringLiteral("회원 Help"),
         QStringLiteral("단체명/No")},
        {[] { return std::make_unique<TfrmCAH011>(); }, QStringLiteral("frmCAH011"), QStringLiteral("frmCAH011"),
         QStringLiteral("연회명/No")},
    };
    const QStringList titles = {QStringLiteral("회원번호"),   QStringLiteral("회원명"),   QStringLiteral("회원구분"),
                                QStringLiteral("주회원번호"), QStringLiteral("주회원명"), QStringLiteral("취소일자")};
    const QList<int> widths = {80, 120, 130, 80, 120, 75};
    for (const Case &c : cases) {
        auto popup = c.make();
        SCOPED_TRACE(qPrintable(c.name));
        EXPECT_EQ(popup->objectName(), c.name);
        EXPECT_EQ(popup->windowTitle(), c.title);
        ASSERT_EQ(popup->findChild<widgets::Edit *>(QStringLiteral("wedMember")), popup->wedMember);
        QString caption;
        // The caption is the search-panel label whose buddy is the member edit.
        for (auto *label : popup->panSearch->findChildren<QLabel *>())
            if (label->buddy() == popup->wedMember) caption = label->text();
        EXPECT_EQ(caption, c.caption);

        ASSERT_EQ(popup->rgrGrid->columnCount(), 6);
        for (int col = 0; col < 6; ++col) {
            EXPECT_EQ(popup->rgrGrid->column(col).title, titles.at(col));
            EXPECT_EQ(popup->rgrGrid->column(col).width, widths.at(col));
            // Only the first and last columns (member number and cancel date) are centred
            // horizontally.
            EXPECT_EQ(bool(popup->rgrGrid->column(col).alignment & Qt::AlignHCenter), col == 0 || col == 5) << col;
        }

        EXPECT_FALSE(popup->panInfo->isHidden());
        ASSERT_EQ(popup->panInfo->findChild<widgets::Label *>(QStringLiteral("wlbTel")), popup->wlbTel);
        ASSERT_EQ(popup->panInfo->findChild<widgets::Label *>(QStringLiteral("wlbAddress")), popup->wlbAddress);
        EXPECT_EQ(popup->wlbTel->hint(), QStringLiteral("Tel"));
        EXPECT_EQ(popup->wlbAddress->hint(), QStringLiteral("Address"));
        // All three popups share the same fixed size.
        EXPECT_EQ(popup->size(), QSize(680, 460));
    }
}

// The group popup searches a seed at once and its OK copies the current
// member, main member included; a blank seed waits.
TEST_P(LookupPopupsTest, GroupPopupOkTakesTheCurrentMember)
{
    {
        // Scoped, so this popup is destroyed before the second one is built.
        TfrmCAH010 popup;
        popup.wedMember->setText(QStringLiteral("   "));
        ASSERT_TRUE(showActive(&popup));
        EXPECT_TRUE(prompter.shown.empty());
        // A whitespace-only seed leaves the query closed and focus in the edit.
        EXPECT_FALSE(popup.cdsQuery->isActive()) << "a blank seed does not search on show";
        EXPECT_EQ(QApplication::focusWidget(), popup.wedMember);
    }

    TfrmCAH010 popup;
    // The stale value shows that OK overwrites MainMemberNo, not just fills it when empty.
    popup.MainMemberNo = QStringLiteral("stale");
    popup.wedMember->setText(QStringLiteral("40001"));
    ASSERT_TRUE(showActive(&popup));
    ASSERT_GE(popup.rgrGrid->rowCount(), 1);
    // The last row is chosen, so OK must read the current row rather than the first.
    const int last = popup.rgrGrid->rowCount() - 1;
    popup.rgrGrid->setCurrentRow(last);
    popup.bbtOK->click();
    EXPECT_EQ(popup.result(), QDialog::Accepted);
    EXPECT_EQ(popup.MemberNo, popup.rgrGrid->text(last, 0));
    EXPECT_TRUE(popup.MemberNo.startsWith(QStringLiteral("40001")));
    EXPECT_EQ(popup.MemberName, popup.rgrGrid->text(last, 1).trimmed());
    // The main member fields come from hidden grid columns, looked up by field name.
    EXPECT_EQ(popup.MainMemberNo, popup.rgrGrid->text(last, QStringLiteral("MAIN_MEMBER_NO")).trimmed());
    EXPECT_EQ(popup.MainMemberName, popup.rgrGrid->text(last, QStringLiteral("MAIN_MEMBER_NAME")).trimmed());
}

TEST_P(LookupPopupsTest, CodePopupNeedsAHead)
{
    TfrmCZH002 popup;
    ASSERT_TRUE(showActive(&popup));
    // With no head, showing does not search. Clicking search shows an info message, not an error,
    // and opens no query.
    EXPECT_TRUE(prompter.shown.empty()) << "no head: no search on show";
    popup.bbtSearch->click();
    // The message names the field even without a head name to put in front.
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("분류을(를) 정확히 입력하십시오.")});
    EXPECT_FALSE(popup.cdsQuery->isActive());
    popup.bbtOK->click();
    // OK with nothing searched leaves Detail empty.
    EXPECT_TRUE(popup.Detail.isEmpty());
}

TEST_P(LookupPopupsTest, BaseSearchShowsEmptyResultsAndErrorsItsOwnWay)
{
    ProbePopup popup(false);
    ASSERT_TRUE(showActive(&popup));
    // A statement that returns no rows sets the empty-result status. The grid still gets both
    // fields as columns because this popup defines none.
    popup.sql = QStringLiteral("SELECT MEMBER_NO, MEMBER_NAME FROM BB010MS WHERE MEMBER_NO = 'none'");
    popup.bbtSearch->click();
    EXPECT_EQ(popup.statusMessage(), QStringLiteral("조회할 내용이 없습니다."));
    EXPECT_EQ(popup.rgrGrid->columnCount(), 2) << "a grid without columns shows every field";

    popup.sql = QStringLiteral("SELECT MEMBER_NO, MEMBER_NAME FROM BB010MS WHERE MEMBER_NO LIKE '0010010%' "
                               "ORDER BY MEMBER_NO");
    // A search with rows clears the status message again.
    popup.bbtSearch->click();
    EXPECT_TRUE(popup.statusMessage().isEmpty());
    ASSERT_EQ(popup.rgrGrid->rowCount(), 2);
    // The info panel follows the current row by hint, case ignored.
    const QString second = popup.rgrGrid->text(1, 1);
    // Moving to row 1 copies its MEMBER_NAME into the label hinted member_name.
    popup.rgrGrid->setCurrentRow(1);
    EXPECT_EQ(popup.wlbName->text(), second);

    // A bad column fails the query. The error starts with a fixed prefix, and the popup stays
    // open. The label is blank because the panel was emptied before the search ran.
    popup.sql = QStringLiteral("SELECT NO_SUCH_COLUMN FROM BB010MS");
    popup.bbtSearch->click();
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(
        prompter.texts(QStringLiteral("error")).at(0).startsWith(QStringLiteral("자료를 조회하지 못했습니다.\r\r")));
    EXPECT_TRUE(popup.isVisible()) << "the popup stays open";
    EXPECT_TRUE(popup.wlbName->text().isEmpty()) << "the info panel is emptied before a search";
}

// The info panel takes each field by the kind of its control, and a search
// empties every control of the panel, nested ones included, first.
TEST_P(LookupPopupsTest, InfoPanelFillsEachKindOfControlAndASearchEmptiesThem)
{
    ProbePopup popup(false);
    // The controls sit in a nested widget, so filling and clearing must reach controls that are
    // not direct children of the panel.
    auto *nested = new QWidget(popup.panInfo);
    auto *nestedLayout = new QVBoxLayout(nested);
    auto *ckbUse = new widgets::CheckBox(nested);
    ckbUse->setHint(QStringLiteral("USE_YN"));
    auto *wneAmt = new widgets::NumberEdit(nested);
    // "Amt" against the AMT column checks again that hints ignore case.
    wneAmt->setHint(QStringLiteral("Amt"));
    auto *wnlCnt = new widgets::NumberLabel(nested);
    wnlCnt->setHint(QStringLiteral("CNT"));
    auto *wcbKind = new widgets::CodeCombo(nested);
    wcbKind->setHint(QStringLiteral("KIND"));
    wcbKind->setItems({QStringLiteral("가"), QStringLiteral("나"), QStringLiteral("다")},
                      {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    for (QWidget *w : std::initializer_list<QWidget *>{ckbUse, wneAmt, wnlCnt, wcbKind})
        nestedLayout->addWidget(w);
    popup.panInfo->layout()->addWidget(nested);
    ASSERT_TRUE(showActive(&popup));

    // Row 2 has texts that are no numbers ('abc', 'x') and a code the combo lacks ('Z').
    popup.sql = QStringLiteral("SELECT '1' AS K, 'Y' AS USE_YN, '1500' AS AMT, '7' AS CNT, 'C' AS KIND, "
                               "'하나' AS MEMBER_NAME\n"
                               "UNION ALL SELECT '2', 'N', 'abc', 'x', 'Z', '둘' ORDER BY 1");
    popup.bbtSearch->click();
    ASSERT_EQ(popup.rgrGrid->rowCount(), 2);
    struct Case {
        int row;
        bool use;
        qint64 amt, cnt;
        QString kind, name;
    };
    // A text that is no number counts 0; an unknown code selects the first item.
    const Case cases[] = {
        {0, true, 1500, 7, "C", "하나"}, {1, false, 0, 0, "A", "둘"}, {0, true, 1500, 7, "C", "하나"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        popup.rgrGrid->setCurrentRow(c.row);
        EXPECT_EQ(ckbUse->isChecked(), c.use);
        EXPECT_EQ(wneAmt->value(), c.amt);
        EXPECT_EQ(wnlCnt->value(), c.cnt);
        EXPECT_EQ(wcbKind->code(), c.kind);
        EXPECT_EQ(popup.wlbName->text(), c.name);
    }

    // WHERE 1 = 0 returns no rows. Every control is reset: unchecked, zero, the first combo code
    // and an empty name.
    popup.sql = QStringLiteral("SELECT '1' AS K, 'Y' AS USE_YN, '1' AS AMT, '1' AS CNT, 'B' AS KIND, "
                               "'x' AS MEMBER_NAME WHERE 1 = 0");
    popup.bbtSearch->click();
    EXPECT_EQ(popup.statusMessage(), QStringLiteral("조회할 내용이 없습니다."));
    EXPECT_FALSE(ckbUse->isChecked());
    EXPECT_EQ(wneAmt->value(), 0);
    EXPECT_EQ(wnlCnt->value(), 0);
    EXPECT_EQ(wcbKind->code(), QStringLiteral("A"));
    EXPECT_TRUE(popup.wlbName->text().isEmpty());
    // The number edit is disabled, since the panel only displays values.
    EXPECT_FALSE(wneAmt->isEnabled()) << "the panel is for reading only";
}

TEST_P(LookupPopupsTest, F1InAnEditPressesItsLookupButtonWhenThereIsOne)
{
    // F1 presses the lookup button once when there is one, and does nothing otherwise. In both
    // cases no message appears and the popup stays open.
    for (const bool withButton : {true, false}) {
        ProbePopup popup(withButton);
        popup.sql = QStringLiteral("SELECT MEMBER_NO FROM BB010MS");
        ASSERT_TRUE(showActive(&popup));
        popup.wedMember->setFocus();
        QTest::keyClick(popup.wedMember, Qt::Key_F1);
        EXPECT_EQ(popup.memberPresses, withButton ? 1 : 0);
        // A focused search edit is pale yellow, the window colour again when left.
        EXPECT_EQ(framework::backgroundColour(popup.wedMember), framework::colours::EditFocus);
        popup.rgrGrid->setFocus();
        EXPECT_EQ(framework::backgroundColour(popup.wedMember), framework::colours::Window);
        EXPECT_TRUE(popup.isVisible());
        EXPECT_TRUE(prompter.shown.empty());
    }
}

TEST_P(LookupPopupsTest, CloseCancelsAndClosesTheResult)
{
    TfrmCAH013 popup;
    // The preset code survives Close: Close rejects the dialog, leaves the query closed and does
    // not touch ChargeGubun.
    popup.ChargeGubun = QStringLiteral("20");
    ASSERT_TRUE(showActive(&popup));
    popup.bbtClose->click();
    EXPECT_EQ(popup.result(), QDialog::Rejected);
    EXPECT_FALSE(popup.cdsQuery->isActive());
    EXPECT_EQ(popup.ChargeGubun, QStringLiteral("20"));
}

NUVE_DB_TEST(LookupPopupsTest);

} // namespace
