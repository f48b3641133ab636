// The layout choice, the readings of the header values and the amount in words of the head of
// sales documents.
#include "printing/SalesPrintCommon.h"

#include <cstdio>
#include <exception>

#include "common/AmountInWords.h"
#include "common/ClientSession.h"
#include "common/Tokens.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "printing/LayoutBuild.h"

namespace printing {

// Makes the decisions on a sales document that need only its header values and the settings: which
// layout prints it, which class name stands for that layout, and what single items of the header
// text mean. Missing or unreadable items come back as an empty string or 0 instead of an
// exception. FillAmountInWords is the one step that changes data; it takes the currency's names
// from CurrencyNamesOrSaid, which warns about an unknown currency but still returns, so the
// document prints without the currency name.
common::CurrencyNames CurrencyNamesOrSaid(const std::string& currency) {
    common::CurrencyNames names = common::CurrencyNamesOf(currency);
    if (!names.Name.empty())
        return names;
    ui::ShowMessageDialog("Валутата \"" + core::Trim(currency) +
                              "\" липсва в номенклатурата на валутите: сумата словом ще се "
                              "отпечата без име на валута.",
                          ui::mtWarning, "PELVA '98", {ui::mbOK});
    return names;
}

// The server sends the total without its words: they are written here, in the document's
// currency.
void FillAmountInWords(data::MemTable& head, const std::string& currency,
                       const std::string& prefix) {
    data::Field* words = head.FindField("Slovom");
    data::Field* all = head.FindField("All");
    // Needs both fields and at least one record; otherwise the head is left as it is.
    if (!words || !all || head.RecordCount() == 0)
        return;
    head.First();
    // Words already present are kept, and a zero total gets none.
    if (!core::Trim(words->AsString()).empty() || all->AsFloat() == 0)
        return;
    // A document without a currency is in the firm's own.
    std::string code = core::Trim(currency);
    if (code.empty())
        code = core::Trim(common::CurrentSession().Nastr_4_802_700_5);
    // The last resort when neither the document nor the firm's settings name a currency.
    if (code.empty())
        code = "1";
    std::string text;
    const common::CurrencyNames names = CurrencyNamesOrSaid(code);
    try {
        char buf[64];
        // The amount is passed on as text with two decimals: 1234.5 becomes "1234.50".
        std::snprintf(buf, sizeof buf, "%.2f", all->AsFloat());
        common::AmountInWords(buf, names, text);
    } catch (const std::exception&) {
        return;
    }
    // Editing starts only after the conversion has succeeded, so a failure above cannot leave the
    // record in edit mode.
    head.Edit();
    words->SetAsString(prefix + core::Trim(text));
    head.Post();
}

SalesLayout ChooseSalesLayout(const SalesPrintHeader& h, int prnKnd) {
    const int ned = h.NoEkrD;
    // Setting 933 switches the order layout off for both kinds, which then fall through to the
    // tests below. An offer 609 also needs setting 801.
    if ((ned == 610 || (ned == 609 && Flag(1, 703, 610, 801))) && !Flag(1, 703, 789, 933))
        return SalesLayout::Order;
    if (ned == 615)
        return SalesLayout::PackList;
    if (ned == 787)
        return SalesLayout::Excise;
    // The variant is tested before the date and the kind, so 2 or 3 decides for every document
    // that gets this far, old ones included.
    const std::string variant = FirmSettingText(1, 703, 789, 555);
    if (variant == "2")
        return FirmSettingText(1, 703, 789, 5551) == "1" ? SalesLayout::OtsFaktLogo
                                                         : SalesLayout::OtsFakt;
    if (variant == "3")
        return SalesLayout::Nusk;
    // 31.12.2006 is day 39082 of the platform's calendar.
    const auto sdata = core::TryStrToDate(core::Trim(h.SData));
    // A date that cannot be read counts as old. The limit itself is included: day 39082 is old,
    // day 39083 is not.
    const bool old = !sdata || *sdata <= core::DateTime(39082.0);
    if (old || ned != 789 || (h.DocCounter == "1" && !Flag(1, 703, 789, 724)))
        return prnKnd >= 1 ? SalesLayout::SingleRowBar : SalesLayout::SingleRow;
    return h.DDSRejim == "2" ? SalesLayout::Row2014 : SalesLayout::Row2007;
}

std::string SalesLayoutClass(SalesLayout layout) {
    switch (layout) {
    case SalesLayout::Order:
        return Flag(1, 703, 610, 800) ? "TSabreluZaiavka" : "TZUQZaiavka";
    case SalesLayout::PackList:
        return "TPrn_PackList";
    case SalesLayout::Excise:
        return "TFmPrnFaktAkciz";
    case SalesLayout::OtsFakt:
        return "TPrintOtsFakt";
    case SalesLayout::OtsFaktLogo:
        return "TPrintOtsFakt_WithLogo";
    case SalesLayout::Nusk:
        return "TNuskFaktFm";
    case SalesLayout::SingleRow:
        return "TPrintOtsFaktSRow";
    case SalesLayout::SingleRowBar:
        return "TPrintOtsFaktSRow_BARCODE";
    case SalesLayout::Row2007:
        return "TPrintOtsFaktSRow_2007";
    case SalesLayout::Row2014:
        return "TPrintOtsFaktSRow_2014";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

std::string HeaderItem(const std::string& hold, int index) {
    // Items count from zero: in "a@@b" index 1 gives "b", while index 2 or -1 gives an empty
    // string.
    if (index < 0 || index >= common::SplitItemCount(hold, "@@"))
        return {};
    return common::SplitItem(hold, index, "@@");
}

int FiscalKindOf(const std::string& holdHeadSt) {
    // Item 69 exists only when the list has at least 70 items.
    if (common::SplitItemCount(holdHeadSt, "@@") <= 69)
        return 0;
    const std::string item = core::Trim(HeaderItem(holdHeadSt, 69));
    try {
        std::size_t used = 0;
        const int v = std::stoi(item, &used);
        // The whole item must be a number: "12" gives 12, but "12x" gives 0 because only two of
        // its three characters were used. Empty or oversized numbers throw and also give 0.
        return used == item.size() ? v : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

bool HasCreditReference(const std::string& poFakt) {
    const std::string t = core::Trim(poFakt);
    return !t.empty() && t != "#";
}

std::string SafeBaseName(const std::string& name) {
    // Separators become "_", so the setting's prefix and the subject both stay in the name.
    std::string base;
    for (char c : name) {
        if (c == '/' || c == '\\')
            base += '_';
        else if (static_cast<unsigned char>(c) >= 0x20)
            base += c;
    }
    // Repeats until no pair of dots is left: "../../a" is ".._.._a" by now and ends as "__a".
    for (std::size_t at; (at = base.find("..")) != std::string::npos;)
        base.erase(at, 2);
    base = core::Trim(base);
    // The result may be empty, which a caller has to expect.
    return base == "." ? std::string() : base;
}

} // namespace printing
