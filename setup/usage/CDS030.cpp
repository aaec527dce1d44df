/*
 * Builds the reservation-history-by-method report. It has a hotel code list with a name label
 * beside it and three radio buttons that choose a daily, monthly or hourly report file. The name
 * in the label, not the code, goes to the report after the two dates. reportPath reads the radios
 * only at search time, so switching the grouping needs no handler of its own.
 */
#include "setup/usage/CDS030.h"

#include "platform/widgets/Edits.h"
#include "platform/widgets/Scale.h"

#include <QLabel>
#include <QRadioButton>

TfrmCDS030::TfrmCDS030(QWidget *parent)
    : UsageReport(parent, QStringLiteral("CDS030"), QStringLiteral("예약히스토리예약방법별집계"))
{
    wcbUpjangCode = new widgets::CodeCombo(Panel1);
    wcbUpjangCode->setObjectName(QStringLiteral("wcbUpjangCode"));
    // The shown texts are the codes themselves; the empty first entry maps to 전체 in
    // wcbUpjangCodeChange.
    wcbUpjangCode->setItems({QString(), QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003")},
                            {QString(), QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003")});
    widgets::setDesignedWidth(wcbUpjangCode, 60);
    wlbUpjangName = new widgets::Label(Panel1);
    wlbUpjangName->setObjectName(QStringLiteral("wlbUpjangName"));
    wlbUpjangName->setMinimumWidth(80);
    rdbDay = new QRadioButton(QStringLiteral("일별"), Panel1);
    rdbDay->setObjectName(QStringLiteral("rdbDay"));
    rdbMonth = new QRadioButton(QStringLiteral("월별"), Panel1);
    rdbMonth->setObjectName(QStringLiteral("rdbMonth"));
    rdbHour = new QRadioButton(QStringLiteral("시간별"), Panel1);
    rdbHour->setObjectName(QStringLiteral("rdbHour"));
    // The daily report is the one used until the user checks another radio.
    rdbDay->setChecked(true);
    addCondition(new QLabel(QStringLiteral("호텔구분"), Panel1));
    addCondition(wcbUpjangCode);
    addCondition(wlbUpjangName);
    addCondition(rdbDay);
    addCondition(rdbMonth);
    addCondition(rdbHour);
    connect(wcbUpjangCode, &QComboBox::currentIndexChanged, this, &TfrmCDS030::wcbUpjangCodeChange);
    // This is called once by hand so the label matches the first selection before any index change
    // fires.
    wcbUpjangCodeChange();
}

void TfrmCDS030::wcbUpjangCodeChange()
{
    // Any code other than the four listed, including the empty first entry, leaves the label at
    // 전체.
    const QString code = wcbUpjangCode->code();
    QString name = QStringLiteral("전체");
    if (code == QLatin1String("1001"))
        name = QStringLiteral("Helvo호텔");
    else if (code == QLatin1String("1002"))
        name = QStringLiteral("가족호텔");
    else if (code == QLatin1String("1003"))
        name = QStringLiteral("국민호텔");
    else if (code == QLatin1String("1004"))
        name = QStringLiteral("유스호스텔");
    wlbUpjangName->setText(name);
}

// This clears the label itself when it reads 전체, so after a search the name stays blank until the
// next index change sets it again.
QStringList TfrmCDS030::moreValues()
{
    // "전체" goes to the report as no hotel at all.
    if (wlbUpjangName->text() == QStringLiteral("전체")) wlbUpjangName->clear();
    return {wlbUpjangName->text()};
}

// The month radio is checked before the hour radio, and the daily file is the fallback when
// neither is checked.
QString TfrmCDS030::reportPath() const
{
    if (rdbMonth->isChecked())
        return setup::usage::reservationReport(QStringLiteral("예약히스토리예약방법월별집계.mrd"));
    if (rdbHour->isChecked())
        return setup::usage::reservationReport(QStringLiteral("예약히스토리예약방법시간별집계.mrd"));
    return setup::usage::reservationReport(QStringLiteral("예약히스토리예약방법일별집계.mrd"));
}
