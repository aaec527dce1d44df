/*
 * Recounts the used days of one membership period for a range of main member numbers through one
 * stored-procedure run. The constructor lays out the period combo, a member-group combo and two
 * member fields, each driven by its own MemberField helper. FormShow loads the periods and, for
 * each member group, the lowest and highest membership number with their names. Choosing a group
 * copies those ends into the range, the search shows the period's days read-only, and save checks
 * the range before handing the period and both ends to the base class's run.
 */
#include "setup/usage/CDI011.h"

#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Scale.h"
#include "server/Memberships.h"

#include <QGroupBox>
#include <QToolButton>
#include <QVBoxLayout>

using framework::make;

TfrmCDI011::TfrmCDI011(QWidget *parent) : TfrmCZI090(parent)
{
    setObjectName(QStringLiteral("frmCDI011"));
    setWindowTitle(QStringLiteral("사용일수 재집계"));
    wcbAnnual = make<widgets::CodeCombo>(panSearch, "wcbAnnual");
    widgets::setDesignedWidth(wcbAnnual, 110);
    framework::FormBuilder(searchFields).field(QStringLiteral("* 기수"), wcbAnnual).stretch();

    grpRun = make<QGroupBox>(panMain, "grpRun");
    grpRun->setTitle(QStringLiteral("사용일수 재집계"));
    wcbMemberCode = make<widgets::CodeCombo>(grpRun, "wcbMemberCode");
    widgets::setDesignedWidth(wcbMemberCode, 110);
    // Each end of the range gets its own MemberField helper, so each keeps its own looked-up
    // member; the form's widget pointers are then copied from the helpers so the layout and the
    // checks below can use them directly.
    m_from.buildMemberField(grpRun, setup::usage::usageMember(true, "wedMemberFrom", "wlbMemberFrom", "sbtMemberFrom"));
    m_to.buildMemberField(grpRun, setup::usage::usageMember(true, "wedMemberTo", "wlbMemberTo", "sbtMemberTo"));
    wedMemberFrom = m_from.wedMember;
    sbtMemberFrom = m_from.sbtMember;
    wlbMemberFrom = m_from.wlbMember;
    wedMemberTo = m_to.wedMember;
    sbtMemberTo = m_to.sbtMember;
    wlbMemberTo = m_to.wlbMember;
    // Both ends take at most eight characters, the length of the membership numbers the group
    // presets hold.
    for (widgets::Edit *edit : {wedMemberFrom, wedMemberTo}) {
        edit->setMaxLength(8);
        widgets::setDesignedWidth(edit, 70);
    }
    wmeDateFrom = make<widgets::MaskEdit>(grpRun, "wmeDateFrom");
    wmeDateTo = make<widgets::MaskEdit>(grpRun, "wmeDateTo");
    framework::FormBuilder(grpRun)
        .field(QStringLiteral("* 회원구분"), wcbMemberCode)
        .row()
        .field(QStringLiteral("* 주회원번호"), wedMemberFrom)
        .add(sbtMemberFrom)
        .add(wlbMemberFrom)
        .field(QStringLiteral("~"), wedMemberTo)
        .add(sbtMemberTo)
        .add(wlbMemberTo)
        .row()
        .field(QStringLiteral("* 재집계일자"), wmeDateFrom)
        .field(QStringLiteral("~"), wmeDateTo)
        .stretch();
    auto *layout = new QVBoxLayout(panMain);
    layout->addWidget(grpRun, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch();

    // Each lookup button asks its own helper, so a pick fills only that end of the range.
    framework::onSignal(sbtMemberFrom, &QToolButton::clicked, this, [this] { m_from.lookupRememberedMember(); });
    framework::onSignal(sbtMemberTo, &QToolButton::clicked, this, [this] { m_to.lookupRememberedMember(); });
    framework::onSignal(wcbMemberCode, &QComboBox::currentIndexChanged, this, [this] { wcbMemberCodeChange(); });
}

void TfrmCDI011::FormShow()
{
    TfrmCZI090::FormShow();
    prcProc.setProcName(QStringLiteral("PR_CDI011_01"));
    Periods = setup::usage::loadPeriods(QStringLiteral("C0018"), wcbAnnual, shared::CurrentAnnual);
    // The presets of the range: each member group's smallest and largest main member.
    QStringList names, codes;
    m_groups.clear();
    try {
        // The range takes the memberships' eight digits, whichever form the
        // members' numbers have; each end is named by its membership's member.
        const auto nameOf = [](const char *key) {
            return QStringLiteral("(SELECT b.MEMBER_NAME FROM BB010MS b WHERE ") +
                   server::membershipMatch(QStringLiteral("b.MEMBER_NO"), QString::fromLatin1(key)) +
                   QStringLiteral(" ORDER BY b.MEMBER_NO LIMIT 1)");
        };
        // For each group, member numbers of eight or ten characters are cut to their first eight
        // and the minimum and maximum taken; a group with no such member still appears through the
        // left join, with empty ends and names.
        qryTemp.setSql(QStringLiteral("SELECT z.DETAIL, z.DETAIL_NAME, m.LO, m.HI, ") + nameOf("m.LO") +
                       QStringLiteral(" AS LO_NAME, ") + nameOf("m.HI") +
                       QStringLiteral(" AS HI_NAME\n"
                                      "  FROM ZX010MS z\n"
                                      "  LEFT JOIN (SELECT MEMBER_GROUP_CODE, MIN(SUBSTR(MEMBER_NO, 1, 8)) AS LO,\n"
                                      "                    MAX(SUBSTR(MEMBER_NO, 1, 8)) AS HI FROM BB010MS\n"
                                      "              WHERE LENGTH(MEMBER_NO) IN (8, 10) GROUP BY MEMBER_GROUP_CODE) m\n"
                                      "    ON m.MEMBER_GROUP_CODE = z.DETAIL\n"
                                      " WHERE z.HEAD = 'B0001' AND z.DETAIL IN ('01', '02')\n"
                                      " ORDER BY z.DETAIL"));
        qryTemp.open();
        // Codes, names and m_groups are appended in the same order, so a combo index also indexes
        // m_groups in wcbMemberCodeChange.
        for (; !qryTemp.eof(); qryTemp.next()) {
            codes << qryTemp.asString(QStringLiteral("DETAIL"));
            names << qryTemp.asString(QStringLiteral("DETAIL_NAME"));
            m_groups.push_back({qryTemp.asString(QStringLiteral("LO")), qryTemp.asString(QStringLiteral("LO_NAME")),
                                qryTemp.asString(QStringLiteral("HI")), qryTemp.asString(QStringLiteral("HI_NAME"))});
        }
        qryTemp.close();
    } catch (const db::DbError &e) {
        // The query is closed on failure too; the combo is then filled with whatever rows were
        // read before the error.
        qryTemp.close();
        ShowErrorBox(CodesReadFailedText + e.text());
    }
    {
        // Signals are held while the items are set, so the group change runs once, explicitly,
        // after the fill rather than part-way through it.
        const QSignalBlocker quiet(wcbMemberCode);
        wcbMemberCode->setItems(names, codes);
        wcbMemberCode->selectFirst();
    }
    wcbMemberCodeChange();
}

void TfrmCDI011::wcbMemberCodeChange()
{
    const int i = wcbMemberCode->currentIndex();
    // An empty combo gives index -1, and a combo longer than m_groups would run past it, so both
    // cases leave the range untouched.
    if (i < 0 || i >= m_groups.size()) return;
    const Group &g = m_groups[i];
    // Blocking the ends' signals means setting their text fires none of their handlers; the names
    // shown come from the preset, not from a lookup.
    const QSignalBlocker quietFrom(wedMemberFrom);
    const QSignalBlocker quietTo(wedMemberTo);
    wedMemberFrom->setText(g.from);
    wlbMemberFrom->setText(g.fromName);
    wedMemberTo->setText(g.to);
    wlbMemberTo->setText(g.toName);
}

void TfrmCDI011::edtExit(QWidget *control)
{
    TfrmCZI090::edtExit(control);
    m_from.memberFieldExit(control);
    m_to.memberFieldExit(control);
}

void TfrmCDI011::bbtSearchClick()
{
    TfrmCZI090::bbtSearchClick();
    wmeDateFrom->setText(Periods.firstOf(wcbAnnual->code()));
    // The period's first and last days are shown disabled; no step of this form reads them back.
    wmeDateTo->setText(Periods.lastOf(wcbAnnual->code()));
    wmeDateFrom->setEnabled(false);
    wmeDateTo->setEnabled(false);
}

void TfrmCDI011::bbtSaveClick()
{
    const QString missing = QStringLiteral("회원번호을(를) 정확히 입력하십시오.");
    // A number typed and not left yet is looked up in its own field first.
    m_from.memberFieldExit(wedMemberFrom);
    m_to.memberFieldExit(wedMemberTo);
    // An empty name label means no member was found for that end.
    if (wlbMemberFrom->text().isEmpty()) {
        ShowErrorBox(missing);
        ErrFocus(wedMemberFrom);
    }
    if (wlbMemberTo->text().isEmpty()) {
        ShowErrorBox(missing);
        ErrFocus(wedMemberTo);
    }
    // The ends compare as numbers, not text: with from "00000120" and to "00000100" the first is
    // larger and the range is rejected.
    if (SafeStrToInt64(wedMemberFrom->text()) > SafeStrToInt64(wedMemberTo->text())) {
        ShowErrorBox(QStringLiteral("조회 범위를 정확히 입력하십시오."));
        ErrFocus(wedMemberFrom);
    }
    // Only the period code and the two ends go to the procedure; the dates on screen are not
    // passed.
    prcProc.setParam(QStringLiteral("aannual"), wcbAnnual->code());
    prcProc.setParam(QStringLiteral("afrom_member_no"), wedMemberFrom->text());
    prcProc.setParam(QStringLiteral("ato_member_no"), wedMemberTo->text());
    TfrmCZI090::bbtSaveClick();
    // The completion notice appears only when IsSaved is set after the base run.
    if (IsSaved) ShowInfoBox(QStringLiteral("재집계가 완료되었습니다..."));
}
