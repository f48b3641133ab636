// The breakdowns of the XML import: the number without blanks checked in MRazpad, the article's
// book quantity and value at the date, both warehouses, then the lines valued in proportion.
#include "exchange/xmlimport/XmlBreakdownImport.h"

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Currency.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "warehouse/posting/BreakdownPosting.h"
#include "warehouse/posting/BreakdownRowViews.h"

namespace exchange {

namespace {

namespace brw = warehouse::breakdown_rows;

std::string NoBlanks(const std::string& text) {
    std::string out;
    // Spaces and tabs go wherever they stand, not just at the ends, so "12 34" becomes "1234";
    // other characters, line breaks included, stay.
    for (const char c : text)
        if (c != ' ' && c != '\t')
            out += c;
    return out;
}

// One document on its way through the checks. The run is shared by reference and must outlive this
// object. The fields are filled by position in the entry points, so their order matters there.
struct Breakdown {
    XmlDocumentRun& Run;
    // Held by value, so the entry points can put the cleaned number into it without touching the
    // caller's document.
    XmlTabularDocument Doc;
    // Switches on the storno handling in TakeUpBreakdown and reverses which Flag makes the lines
    // choose their own account in AppendParts.
    bool SecondFile = false;
    std::string Flag, Number, S12, S611;
    core::DateTime Date;

    // Trimmed, so a header value of blanks compares as empty in the later checks.
    std::string Item(std::size_t i) const { return core::Trim(Doc.Item(i)); }
    std::string Values(std::size_t warehouse) const {
        return Number + " от дата " + Item(0) + " за склад:" + Item(warehouse);
    }
    // Only reports the refusal; it does not stop the import, so the caller must return afterwards.
    void Refuse(int code, const std::string& opening, const std::string& reason) const {
        Run.Reject(Doc, code, DocumentMessage(opening, reason), reason);
    }
    std::string Caption() const { return "(" + Run.Caption + ")"; }
};

// The account of a selector: 0 Smetka, 1 Smetka304, 2 Smetka303, 3 (when allowed) setting 611.
std::string SelectedAccount(const XmlArticleCard& card, const std::string& selector,
                            const std::string& third) {
    // The digit is the index into the card's accounts, so "2" reads Accounts[2]. An empty or other
    // selector, or an account that is blank on the card, gives an empty text, which the callers
    // refuse with code 510.
    if (selector == "0" || selector == "1" || selector == "2")
        return core::Trim(card.Accounts[selector[0] - '0']);
    return selector == "3" ? third : std::string();
}

struct Store {
    std::string Name, Mol, MolName;
};

// No value when the lookup fails. The tokens are read by position, so the column list and the
// token numbers must change together.
std::optional<Store> FindStore(XmlDocumentRun& run, const std::string& code) {
    std::string found;
    if (!run.Lookup("FBDATA", "Skld", "Text_Text,IdMol,Mol", code, found))
        return std::nullopt;
    return Store{common::LookupToken(found, 0), common::LookupToken(found, 1),
                 common::LookupToken(found, 2)};
}

// Decides whether the document goes on to be written. In the first file only a new number does. In
// the second file the number must be new and the storno flag "0"; every other case is reversed or
// refused here and gives false.
bool TakeUpBreakdown(const Breakdown& b) {
    const std::string opening = "Грешка при имортиране на док. Разпад номер: " + b.Values(2);
    std::string found;
    const bool exists = b.Run.Lookup("DBSys", "MRazpad", "Sar1,Sar2", b.Number, found);
    if (!b.SecondFile) {
        if (exists)
            b.Refuse(100, opening, "(Документ с този номер вече съществува!)");
        return !exists;
    }
    // Only the first character counts. An empty flag matches neither "9" nor "0", so under a new
    // number it ends in refusal 250.
    const std::string storno = core::Copy(core::Trim(b.Doc.Storno), 1, 1);
    // A storno of a known number reverses the stored document, identified by its Sar1 and Sar2.
    // The result is false because the document's own lines must not be posted as well.
    if (exists && storno == "9") {
        b.Run.Reverse(b.Doc, warehouse::kRecipeBreakdownNed,
                      core::TryStrToInt64(common::LookupToken(found, 0)).value_or(0),
                      core::TryStrToInt64(common::LookupToken(found, 1)).value_or(0),
                      core::DateToStr(b.Date));
        return false;
    }
    if (exists)
        b.Refuse(100, opening, "(Документ с този номер вече съществува!)");
    else if (storno == "9")
        b.Refuse(200, opening, "(СТОРНО!Не е открит оригинала за сторниране!)");
    else if (storno != "0")
        b.Refuse(250, opening, "(СТОРНО!Невалиден код сторно флаг (1)!)");
    return !exists && storno == "0";
}

// Appends record 1, the header; AppendParts numbers its lines from 2, so this must stay the only
// record before them.
void AppendBreakdownHeader(data::MemTable& records, const Breakdown& b, const Store& from,
                           const Store& to, double broken, core::Currency total) {
    brw::HeaderWriter h;
    h.SetSchData(b.Item(0)).SetNDoc(b.Number).SetDocData(b.Item(2));
    h.SetFromSkl(b.Item(3)).SetFromSklName(from.Name).SetFromMOL(from.Mol);
    h.SetFromMOLName(from.MolName).SetToSkl(b.Item(4)).SetToSklName(to.Name).SetToMol(to.Mol);
    h.SetToMolName(to.MolName).SetFromMat(b.Item(6)).SetFromMatName(b.Item(7));
    h.SetRCNum(b.Item(8)).SetRecName(b.Item(9)).SetRecKol(b.Item(10)).SetDisplay1(b.Item(11));
    // The quantity and the book value broken down, as numbers.
    h.SetDisplay2(b.Item(2)).SetKol(broken).SetSuma(total.ToDouble()).SetEDost(b.Item(14));
    records.AppendRecord({std::int64_t{1}, h.TipRec(), h.Sud()});
}

// The lines of the breakdown, each value its quantity's share of total, the last one the rest;
// false when a line refuses the document.
bool AppendParts(const Breakdown& b, data::MemTable& records, const std::string& account,
                 double broken, core::Currency total) {
    const auto& s = common::CurrentSession();
    // The sum of the quantities is needed before the first line can be valued, hence a separate
    // pass. A quantity that cannot be read counts as 0 here and again in the loop below.
    double all = 0;
    for (const auto& row : b.Doc.Rows)
        all += core::ParseAmountDef(core::Trim(RowItem(row, 5)), 0);
    core::Currency given;
    for (std::size_t i = 0; i < b.Doc.Rows.size(); ++i) {
        const auto& row = b.Doc.Rows[i];
        const std::string part = NoBlanks(RowItem(row, 1));
        const std::string opening = "Грешка при имортиране на документ Разпад номер: ";
        const auto card = b.Run.Article(part);
        if (!card) {
            const std::string why = "Липсващ арт. код:" + part + ")";
            b.Refuse(550,
                     "Грешка при имортиране на док. Разпад номер: " + b.Values(2) + b.Caption(),
                     why);
            return false;
        }
        // The flag works in opposite directions in the two files: "1" makes a line use its own
        // selector in the first file, "0" in the second. Otherwise the line takes setting 611.
        const bool bySelector = b.SecondFile ? b.Flag != "1" : b.Flag == "1";
        const std::string lineAccount =
            bySelector ? SelectedAccount(*card, core::Copy(core::Trim(RowItem(row, 0)), 1, 1), "")
                       : b.S611;
        if (lineAccount.empty()) {
            b.Refuse(510, opening + b.Values(3), "(Липсваща счет. сметка за арт.:" + part + ")");
            return false;
        }
        const double quantity = core::ParseAmountDef(core::Trim(RowItem(row, 5)), 0);
        // The remainder is the starting value and only the last line keeps it, which absorbs the
        // rounding. With a total of 100 and quantities 1 and 3, the first line gets 100 * 1 / 4 =
        // 25 and the last 100 - 25 = 75. A single line takes the whole total. When all quantities
        // are 0, the earlier lines get 0 and the last one everything.
        core::Currency value = total - given;
        if (i + 1 < b.Doc.Rows.size())
            value = core::Currency::FromDouble(common::RoundUpByMask(
                s.AmountMask, all == 0 ? 0 : total.ToDouble() * quantity / all));
        given += value;
        brw::ComponentWriter w(b.Flag == "1" ? brw::kProductionComponent : brw::kComponent);
        w.SetMat_USL(part).SetText(core::Trim(RowItem(row, 2))).SetMrka1(card->Unit);
        w.SetKol1Text(core::FloatToStr(quantity)).SetSumaText(core::FloatToStr(value.ToDouble()));
        // The unit price is derived from the rounded value; a line without quantity gets 0 instead
        // of a division by zero.
        w.SetEdCenaText(core::FloatToStr(quantity == 0 ? 0 : value.ToDouble() / quantity));
        w.SetSmetka(lineAccount).SetAN1(b.Item(4)).SetAN2(part);
        // These fields carry the article that is broken down, with its account and source
        // warehouse, while AN1 and AN2 above carry the target warehouse and the resulting article.
        w.SetNivaIZD(account).SetNivaAN1(b.Item(3)).SetNivaAN2(b.Item(6)).SetEmpty19("");
        w.SetSumaAgainText(core::FloatToStr(value.ToDouble()));
        // The quantity broken down stands on the first line only, so adding up the lines counts it
        // once.
        w.SetKolRazpadText(i == 0 ? core::FloatToStr(broken) : std::string("0"));
        w.SetProdSmetka(b.S12).SetFromMat(b.Item(6));
        records.AppendRecord({static_cast<std::int64_t>(i) + 2, w.TipRec(), w.Sud()});
    }
    return true;
}

void ImportBreakdown(Breakdown& b) {
    // Must be set before TakeUpBreakdown, which passes the date on to a reversal.
    b.Date = XmlImportDate(b.Item(0));
    if (!TakeUpBreakdown(b))
        return;
    // From here on the flag is exactly "0" or "1"; AppendParts relies on that when it tests only
    // for "1".
    if (b.Flag != "0" && b.Flag != "1") {
        b.Refuse(0, "Грешка при имортиране на док. Разпад номер: " + b.Values(2),
                 "(Невалиден вид документ: " + b.Flag + ")");
        return;
    }
    data::MemTable& records = b.Run.Begin();
    b.S12 = core::Trim(common::GetNastr(6, 30, 311, 12));
    // Serves twice: as the account for selector "3" of the main article and as the account of
    // lines that do not use their own selector.
    b.S611 = core::Trim(common::GetNastr(6, 30, 311, 611));
    const double broken = core::ParseAmountDef(b.Item(13), 0);
    const std::string opening = "Грешка при имортиране на документ Разпад номер: ";
    const auto card = b.Run.Article(b.Item(6));
    if (!card) {
        b.Refuse(550, opening + b.Number + " от дата " + b.Item(0) + b.Caption(),
                 "Липсващ арт. код:" + b.Item(6) + ")");
        return;
    }
    const std::string account = SelectedAccount(*card, core::Copy(b.Item(5), 1, 1), b.S611);
    if (account.empty()) {
        b.Refuse(510, opening + b.Values(3), "(Липсваща счет. сметка за арт.:" + b.Item(6) + ")");
        return;
    }
    const XmlBookPrice book = XmlBookAt(account, b.Item(3), b.Item(6), b.Date);
    const double bookQty = book.Quantity, bookValue = book.Value, price = book.Price;
    // An article with no positive book quantity is refused even when the quantity to break down is
    // 0. The 1e-9 lets floating-point noise pass: a stock lower than the request by 1e-10 is still
    // enough.
    if (bookQty <= 0 || bookQty + 1e-9 < broken) {
        b.Refuse(560, "Грешка при имортиране на док. Разпад номер: " + b.Values(2) + b.Caption(),
                 "Недостатъчна наличност за арт." + b.Item(6) + ")");
        return;
    }
    const auto from = FindStore(b.Run, b.Item(3));
    const auto to = FindStore(b.Run, b.Item(4));
    // Both warehouses must be found, since the header below dereferences them.
    if (!from || !to) {
        b.Refuse(500, opening + b.Values(3), "(Невалиден номер на склад!)");
        return;
    }
    // The whole stock broken down takes its whole book value.
    const auto& s = common::CurrentSession();
    // Taking the book value directly avoids leaving a rounding difference on an emptied stock. If
    // 3 units are worth 100 and the price is 33.33, breaking down all 3 gives 100, not 99.99.
    const core::Currency total = core::Currency::FromDouble(
        common::FloatEquals(broken, bookQty) ? bookValue
                                             : common::RoundUpByMask(s.AmountMask, broken * price));
    AppendBreakdownHeader(records, b, *from, *to, broken, total);
    if (b.Doc.Rows.empty()) {
        b.Refuse(300, opening + b.Values(2) + b.Caption(),
                 "(Документа е празен - не съдържа редове)");
        return;
    }
    // AppendParts has already reported the refusal, so nothing more is said here.
    if (!AppendParts(b, records, account, broken, total))
        return;
    b.Run.Save(b.Doc, warehouse::kRecipeBreakdownNed);
}

// The kind flag: "0" when blank.
std::string FlagOr0(const std::string& text) {
    const std::string t = core::Trim(text);
    return t.empty() ? std::string("0") : t;
}

} // namespace

void ImportXmlBreakdownA(XmlDocumentRun& run, const XmlTabularDocument& doc) {
    // The four empty braces stand for Number, S12, S611 and Date; a field added between them in
    // Breakdown would shift these values.
    Breakdown b{run, doc, false, FlagOr0(doc.Named("KIND_FLAG")), {}, {}, {}, {}};
    b.Number = NoBlanks(doc.Item(1));
    b.Doc.Number = b.Number;
    // The document id is the first header value; without a header it stays empty rather than
    // indexing an empty list.
    b.Doc.DocId = doc.Head.empty() ? std::string() : doc.Head[0];
    ImportBreakdown(b);
}

// Differs from the first file in where the flag is read and in SecondFile; the DocId of the given
// document is kept as it came.
void ImportXmlBreakdownB(XmlDocumentRun& run, const XmlTabularDocument& doc) {
    Breakdown b{run, doc, true, FlagOr0(doc.Named("VID_DOC")), {}, {}, {}, {}};
    b.Number = NoBlanks(doc.Item(1));
    b.Doc.Number = b.Number;
    ImportBreakdown(b);
}

} // namespace exchange
