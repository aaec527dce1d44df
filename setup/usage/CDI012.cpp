/*
 * Creates the usage-day rows of one membership period for every member through a single
 * stored-procedure run. FormShow names the procedure and loads the periods into the combo. The
 * search only shows the chosen period's first and last day, disabled, and save passes the period
 * code with the signed-in employee number and local IP to the base class's run, then reports
 * completion when IsSaved is set.
 */
#include "setup/usage/CDI012.h"

#include "common/Globals.h"
#include "common/Messages.h"
#include "framework/kit/Builders.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Scale.h"

#include <QGroupBox>
#include <QVBoxLayout>

using framework::make;

TfrmCDI012::TfrmCDI012(QWidget *parent) : TfrmCZI090(parent)
{
    setObjectName(QStringLiteral("frmCDI012"));
    setWindowTitle(QStringLiteral("사용일수 생성"));
    wcbAnnual = make<widgets::CodeCombo>(panSearch, "wcbAnnual");
    widgets::setDesignedWidth(wcbAnnual, 110);
    framework::FormBuilder(searchFields).field(QStringLiteral("* 기수"), wcbAnnual).stretch();

    grpRun = make<QGroupBox>(panMain, "grpRun");
    grpRun->setTitle(QStringLiteral("사용일수 생성"));
    wmeDateFrom = make<widgets::MaskEdit>(grpRun, "wmeDateFrom");
    wmeDateTo = make<widgets::MaskEdit>(grpRun, "wmeDateTo");
    framework::FormBuilder(grpRun)
        .field(QStringLiteral("* 기수기간"), wmeDateFrom)
        .field(QStringLiteral("~"), wmeDateTo)
        .stretch();
    auto *layout = new QVBoxLayout(panMain);
    layout->addWidget(grpRun, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch();
}

void TfrmCDI012::FormShow()
{
    TfrmCZI090::FormShow();
    prcProc.setProcName(QStringLiteral("PR_CDI013_01"));
    // The period combo starts on shared::CurrentAnnual; Periods keeps each period's days for the
    // search to show.
    Periods = setup::usage::loadPeriods(QStringLiteral("C0018"), wcbAnnual, shared::CurrentAnnual);
}

void TfrmCDI012::bbtSearchClick()
{
    TfrmCZI090::bbtSearchClick();
    // Shown for information only: the run takes the period's own days.
    wmeDateFrom->setText(Periods.firstOf(wcbAnnual->code()));
    wmeDateTo->setText(Periods.lastOf(wcbAnnual->code()));
    wmeDateFrom->setEnabled(false);
    wmeDateTo->setEnabled(false);
}

void TfrmCDI012::bbtSaveClick()
{
    // Only the period code chooses what is created; the dates on screen are never sent.
    prcProc.setParam(QStringLiteral("aannual"), wcbAnnual->code());
    prcProc.setParam(QStringLiteral("au_emp_no"), shared::EmpNo);
    prcProc.setParam(QStringLiteral("au_ip"), shared::LocalIP);
    TfrmCZI090::bbtSaveClick();
    if (IsSaved) ShowInfoBox(QStringLiteral("사용일수 생성이 완료되었습니다..."));
}
