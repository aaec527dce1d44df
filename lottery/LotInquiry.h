#pragma once

#include "framework/bases/CZS010.h"
#include "lottery/LotRound.h"
#include "platform/widgets/Edits.h"

#include <QString>

class QToolButton;

namespace framework
{
class FormBuilder;
}
namespace lottery
{

// A from ~ to pair of lookup fields (applications or members) with their
// buttons and name labels.
struct RangeLookup {
    enum class Kind { Applicant, Member };
    Kind kind = Kind::Applicant;
    widgets::Edit *from = nullptr;
    widgets::Edit *to = nullptr;
    QToolButton *sbtFrom = nullptr;
    QToolButton *sbtTo = nullptr;
    widgets::Label *wlbFrom = nullptr;
    widgets::Label *wlbTo = nullptr;
    // Members: six or eight characters typed into the start are completed.
    bool completeShort = false;
    // Members: the end is looked up at every change of its text.
    bool lookupEndOnChange = false;

    bool owns(const QWidget *w) const { return w == from || w == to; }
};

// Personal columns of the applications (C1) are stored enciphered: screens
// and prints read them deciphered (a print then masks the phones).
QString personalColumn(const char *column);

// What the lottery inquiries share: the round field with its labels, the
// application and member ranges, the hotel, product and room-type combos, and
// the print seam.
class LotInquiry : public TfrmCZS010
{
    Q_OBJECT
public:
    void bbtPrintClick() override;
    void bbtPreviewClick() override;
    void edtChange(QWidget *control) override;
    void edtExit(QWidget *control) override;
    void sbtLotCntClick();
    void wcbUpjangCodeChange();
    void wcbCommodityTypeChange();

    widgets::Edit *wedLotCnt = nullptr;
    QToolButton *sbtLotCnt = nullptr;
    widgets::Label *wlbLotCnt = nullptr;
    widgets::Label *wlbStatusCode = nullptr;
    widgets::CodeCombo *wcbUpjangCode = nullptr;
    widgets::CodeCombo *wcbCommodityType = nullptr;
    widgets::CodeCombo *wcbRoomType = nullptr;
    lottery::HeldRound Round;
    // The labels of the detail panel (panInfo2), filled from the current
    // application by hint.
    QList<widgets::Label *> DetailLabels;
    // Where the print goes instead of the printer (tests, PDF export); empty prints.
    QString PdfPath;

protected:
    LotInquiry(QWidget *parent, const QString &objectName, const QString &caption);
    void FormShow() override;

    // A label of the detail panel, at least 80 wide.
    widgets::Label *detailLabel(const char *name, const char *hint);
    // The two address lines of the detail panel, each on a row of its own
    // under the zip code, two columns wide.
    void addAddressLines(framework::FormBuilder &detail);
    void clearDetailLabels();

    // The round row of the search panel.
    void addRoundField(framework::FormBuilder &form, const QString &caption);
    // The hotel combo always; the product and room-type combos when asked.
    void makeCombos(bool product, bool roomType);
    lottery::RangeLookup makeRange(lottery::RangeLookup::Kind kind, const char *from, const char *to,
                                   const char *sbtFrom, const char *sbtTo, const char *wlbFrom, const char *wlbTo,
                                   int maxLength);
    // Lays the range out and hooks it; the range lives as long as the screen.
    void addRange(framework::FormBuilder &form, const QString &caption, lottery::RangeLookup &range);
    QList<lottery::RangeLookup *> m_ranges;

    // Looks the round field up (on leaving it when no name is shown, or forced).
    void lookUpRoundField(bool force);
    // Reads the round shown again: its status moves on while the screen stays
    // open (the transfer runs on a screen of its own).
    void refreshRound();
    // The round has just been set from a lookup.
    virtual void roundShown() {}
    virtual void printList(bool preview) = 0;

    // Shows the message, focuses the control and stops the action.
    [[noreturn]] void fail(const QString &message, QWidget *control);
    // The range's checks: a filled field without a name, then a reversed range.
    void checkRange(const lottery::RangeLookup &range, const QString &notFound);
    // The range's bounds as bound: members keep their text, applications are numbers.
    static QString rangeText(const lottery::RangeLookup &range, bool to);
    void lookUpRange(lottery::RangeLookup &range, bool fromStart, bool force);
    // The list's statement as a derived table, so that the order line (the
    // list's own order or a column title's) names its fields unambiguously.
    static QString wrapped(const QString &sql)
    {
        return QStringLiteral("SELECT * FROM (\n") + sql + QStringLiteral(") X\n");
    }
    // "전 체", "a ~ b", "a 이후", "b 이전".
    static QString rangeCondition(const lottery::RangeLookup &range);

private:
    bool m_settingRange = false;
};

} // namespace lottery
