// The masked and number edits as typing and code fill them, and the text to
// number and date conversions the screens read them through. The input is
// UTF-16: the first unit picks the number edit's decimals, then a mask and
// the text, split at the first NUL.

#include "fuzz/FuzzKit.h"

#include "common/Formats.h"
#include "common/Utils.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/GridColumn.h"

#include <QApplication>
#include <QValidator>

#include <cmath>
#include <cstdlib>

namespace
{

bool onlyDigitsAndLeadingMinus(const QString &s)
{
    for (qsizetype i = 0; i < s.size(); ++i)
        if (!(s[i] >= u'0' && s[i] <= u'9') && !(i == 0 && s[i] == u'-')) return false;
    return true;
}

void maskEdit(const QString &mask, const QString &text)
{
    static widgets::MaskEdit *edit = new widgets::MaskEdit;
    edit->setMask(mask);
    edit->setText(text);
    const QString shown = edit->text();
    FUZZ_CHECK(shown.size() <= mask.size());
    FUZZ_CHECK(edit->unmaskedText().size() <= edit->places());
    for (const QChar c : edit->unmaskedText())
        FUZZ_CHECK(c >= u'0' && c <= u'9');
    FUZZ_CHECK(edit->applyMask(edit->unmaskedText()) == shown);
    edit->isValidDate();

    // What a keystroke or a paste goes through.
    QString typed = text;
    for (int pos : {0, int(text.size() / 2), int(text.size())}) {
        typed = text;
        int cursor = pos;
        if (edit->validator()->validate(typed, cursor) == QValidator::Acceptable) {
            FUZZ_CHECK(cursor >= 0 && cursor <= typed.size());
            FUZZ_CHECK(typed.size() <= mask.size());
        }
    }
}

void numberEdit(int decimals, const QString &text)
{
    static widgets::NumberEdit *edit = new widgets::NumberEdit;
    edit->setDecimals(decimals);
    edit->setText(text); // code's text is grouped at once
    edit->value();
    const double shown = edit->valueDouble();
    edit->setValue(shown);
    edit->setValue(edit->value());
}

void conversions(const QString &text)
{
    const qint64 whole = SafeStrToInt64(text);
    // Grouping and reading back lands on the same number.
    QString grouped = widgets::formatThousands(whole);
    grouped.remove(u',');
    FUZZ_CHECK(SafeStrToInt64(grouped) == whole);
    FormatThousands(text);

    const double real = SafeStrToFloat(text);
    FUZZ_CHECK(std::isfinite(real));
    for (const char *format : {"#,##0", "#,##0.00", "0.0"})
        widgets::formatCell(QVariant(text), QString::fromLatin1(format));
    widgets::formatCell(QVariant(real), QStringLiteral("#,##0.0"));

    FUZZ_CHECK(onlyDigitsAndLeadingMinus(KeepDigits(text)));
    const QString date = FormatDate8(text);
    FUZZ_CHECK(date == text || (date.size() == 10 && IsValidDate8(date)));
    const QString unformatted = UnformatDate10(text);
    FUZZ_CHECK(unformatted == text || (unformatted.size() == 8 && IsValidDate8(unformatted)));
    GetWeekdayName(text);
    widgets::weekdayName(text);
    CheckRegistrationNo(text, true);
    const QString shifted = AddDaysToDate(text, int(whole % 4000000));
    FUZZ_CHECK(shifted.isEmpty() || (shifted.size() == 8 && IsValidDate8(shifted)));

    ExpandRsvNo(text);
    ShortRsvNo(text);
    ExpandMemberNo(text);
    FormatMemberNo(text);
    FormatZipCode(text);
    FormatMobileNo(text);
    FormatTelNo(text);
    FormatHHMM(text);
    FUZZ_CHECK(!IsValidHHMM(text) || text.size() == 4);
    IsEmailAddress(text);
    LikePattern(text);
    DigitsLikePattern(text);
    PadDigits5(text);
    PadCode5OrEmpty(text);
    const double discount = CalcDiscount(double(whole), real, real, double(whole % 3));
    FUZZ_CHECK(std::isfinite(discount));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = fuzzkit::utf16(data, size);
    if (input.isEmpty()) return 0;
    const int decimals = input[0].unicode() % 5;
    const QString rest = input.mid(1);
    const qsizetype split = rest.indexOf(QChar(0));
    // Masks come from the screens' code: places and non-digit literals.
    QString mask = split < 0 ? QStringLiteral("9999-99-99") : rest.left(split);
    mask.removeIf([](QChar c) { return c.isDigit() && c != u'9' && c != u'0'; });
    const QString text = split < 0 ? rest : rest.mid(split + 1);

    maskEdit(mask, text);
    numberEdit(decimals, text);
    conversions(text);
    return 0;
}
