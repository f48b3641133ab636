// An inventory of the XML import: the book stock read once through NalKumData, the differences
// valued at the book price (or a price the user gives) and written through the inventory's
// views, a shortage from the difference account and a surplus to it.
#include "exchange/xmlimport/XmlInventoryImport.h"

#include <cmath>
#include <optional>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "platform/core/Amount.h"
#include "platform/core/Currency.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/NumberAsks.h"
#include "reporting/StepDialog.h"
#include "warehouse/posting/InventoryPosting.h"
#include "warehouse/posting/InventoryRowViews.h"

namespace exchange {

namespace {

namespace opis = warehouse::inventory_rows;

// Turns one counted inventory into a stored document that holds only the differences from the
// books. ImportXmlInventory settles the number, warehouse, stock kind and difference account, then
// starts the record set, writes the header and loads the book stock. CountArticle compares each
// row with that stock and adds a line where the quantities differ. The first row that fails ends
// the document before Save, so no partial inventory is stored. The context carries the run, the
// document and the stock between these steps.
struct StockKind {
    const char* Code;
    const char* Caption;
};
// Indexed by header item 3, so the order is part of the file format: 0 is M, 1 is S, 2 is GP, 3 is
// NZP. The code is also the subject of the stock query.
const StockKind kStockKinds[] = {
    {"M", "Материали"}, {"S", "Стоки"}, {"GP", "Готова продукция"}, {"NZP", "Незав. производство"}};

// What one inventory needs besides its items.
struct InventoryContext {
    // Run and Doc are references, so the context must not outlive the import call that makes it.
    XmlDocumentRun& Run;
    const XmlTabularDocument& Doc;
    int Kind = 0;
    std::string DiffAccount;
    XmlBookStock Stock;
};

std::string InventoryOpening(const XmlTabularDocument& doc) {
    return "Грешка при имортиране на документ инв.опис номер: " + doc.Item(1) + " от дата " +
           doc.Item(0) + " за склад:" + doc.Item(2);
}

// Ask for the caption only after ImportXmlInventory has set it for this document; before that it
// still names the previous inventory's stock kind.
void RejectInventory(XmlDocumentRun& run, const XmlTabularDocument& doc, int code,
                     const std::string& reason, bool withCaption = false) {
    const std::string opening =
        InventoryOpening(doc) + (withCaption ? "(" + run.Caption + ")" : std::string());
    run.Reject(doc, code, DocumentMessage(opening, reason), reason);
}

core::DateTime InventoryDate(const XmlTabularDocument& doc) {
    const auto date = core::TryStrToDate(core::Trim(doc.Item(0)));
    if (!date)
        throw core::Error("Невалидна дата " + doc.Item(0) + " на инв.опис номер " + doc.Number +
                          ": очаква се дд.ММ.гггг.");
    return *date;
}

// The number's stored inventory: not stored, rejected, or reversed when the document reverses
// it. False when the document is not to be built.
bool TakeUpNumber(XmlDocumentRun& run, const XmlTabularDocument& doc) {
    std::string found;
    const bool exists = run.Lookup("DBSys", "MOpis", "NoIsk,Sar1,Sar2", doc.Item(1), found);
    // Storno "9" with a stored number reverses the old inventory, and on success the document is
    // then built anew under that number. A stored number without "9" is a duplicate, and "9"
    // without a stored number has nothing to reverse.
    if (exists && doc.Storno == "9") {
        // Token 0 is NoIsk, so the archive numbers are tokens 1 and 2.
        const auto sar1 = core::TryStrToInt64(common::LookupToken(found, 1));
        const auto sar2 = core::TryStrToInt64(common::LookupToken(found, 2));
        return run.Reverse(doc, warehouse::kInventoryNed, sar1.value_or(0), sar2.value_or(0),
                           core::DateToStr(InventoryDate(doc)));
    }
    if (exists) {
        RejectInventory(run, doc, 100, "(Документ с този номер вече съществува!)");
        return false;
    }
    if (doc.Storno == "9") {
        RejectInventory(run, doc, 200, "(СТОРНО!Не е открит оригинала за сторниране!)");
        return false;
    }
    return true;
}

// The unit price of an article the books do not hold, asked until it is above 0; none when the
// user declines.
std::optional<double> AskUnitPrice(const XmlTabularDocument& doc, const std::string& article) {
    // This dialog does not go through Show, so it appears in quiet mode too: the answer is needed
    // to go on.
    if (ui::ShowMessageDialog("Системата не може да определи счетоводна стоиност!\r\nЗа мат. "
                              "ресурс: " +
                                  article + " в документ: " + doc.Item(1) + " от дата " +
                                  doc.Item(0) +
                                  "\r\nЖелаете ли да посочите ед.цена на завеждане в склада ?",
                              ui::mtConfirmation, "", {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return std::nullopt;
    // Leaving the offered 0.00 or typing something that is not a number brings the prompt back;
    // cancelling it gives no price.
    for (;;) {
        // No register to look the price up in: the prompt checks nothing on leaving the field.
        std::string text = "0.00";
        if (reporting::AskDocumentNumberStep("", "Ед.цена на намерения мат. ресурс!", text, true,
                                             false, " Ед.цена", false) != reporting::kStepOk)
            return std::nullopt;
        const double price = core::ParseAmount(core::Trim(text));
        if (price != core::kNotANumber && price > 0)
            return price;
    }
}

void AppendInventoryHeader(data::MemTable& records, const XmlTabularDocument& doc,
                           const std::string& warehouseName) {
    opis::HeaderWriter h;
    h.SetDataSch(doc.Item(0)).SetNomDoc(doc.Item(1)).SetDataDoc(doc.Item(0));
    h.SetSkl(doc.Item(2)).SetSklName(warehouseName).SetMatOrStok(doc.Item(3));
    // The header takes record number 1, and lines are numbered from 2.
    records.AppendRecord({std::int64_t{1}, h.TipRec(), h.Sud()});
}

// The line of a counted article whose count differs from the books.
opis::LineWriter InventoryLine(const InventoryContext& c, const std::vector<std::string>& row,
                               const std::string& account, double counted, double book,
                               double price, core::Currency bookValue) {
    const auto& s = common::CurrentSession();
    const std::string& warehouse = c.Doc.Item(2);
    const std::string& article = RowItem(row, 0);
    const std::string& unit = c.Run.UnitName(RowItem(row, 2));
    // Book 10, counted 7 at 2.50 is a shortage: Smetka is the difference account, Smetka60 the
    // article's, the value 7.50 and ProdSum 3. Counted 12 is a surplus: the accounts swap, the
    // value is 5.00 and ProdSum is -2.
    const bool shortage = book > counted;
    opis::LineWriter w;
    w.SetMatNo(article).SetMatDesc(RowItem(row, 1));
    // An unknown unit keeps the code from the file in place of a name.
    w.SetMesure(unit.empty() ? RowItem(row, 2) : unit);
    // In this view Price carries the counted quantity and Amount the book quantity; the money is
    // in Stoinost and Price2.
    w.SetPrice(counted).SetAmount(book);
    w.SetSmetka(shortage ? c.DiffAccount : account).SetSmetka60(shortage ? account : c.DiffAccount);
    w.SetAN1(warehouse).SetAN2(article).SetAN1_60(warehouse).SetAN2_60(article);
    // The absolute difference keeps the value positive both ways; the direction shows in the
    // accounts, the sign of ProdSum and MinusRow.
    const core::Currency value = core::Currency::FromDouble(
        common::RoundUpByMask(s.AmountMask, std::fabs(book - counted) * price));
    w.SetStoinost(value.ToDouble()).SetPrice2(bookValue.ToDouble()).SetIsPrice2("False");
    w.SetProdSum(common::RoundUpByMask(s.QuantityMask, book - counted));
    w.SetMej_smetka("0").SetMejAn1("0").SetMejAn2("0").SetMejAn3("0").SetMejAn4("0");
    w.SetMejAn5("0").SetCashStat("False").SetMej_smetka60("0").SetMejAn1_60("0");
    w.SetMejAn2_60("0").SetMejAn3_60("0").SetMejAn4_60("0").SetMejAn5_60("0");
    w.SetMinusRow(shortage ? "True" : "False");
    return w;
}

// One counted article: false when it ends the document (reported).
bool CountArticle(InventoryContext& c, data::MemTable& records, std::size_t i) {
    const auto& s = common::CurrentSession();
    const std::vector<std::string>& row = c.Doc.Rows[i];
    const std::string& article = RowItem(row, 0);
    // The same number as the line's record: the first row is 2, after the header.
    const std::string line = std::to_string(i + 2);
    const auto card = c.Run.Article(article);
    if (!card) {
        c.Run.Show("Грешка ! Несъществуващ код в картотеката!");
        // The short text was just shown, so the empty message avoids a second box while the log
        // still gets the row and the code.
        c.Run.Reject(c.Doc, 550, "", "(Ред " + line + ": несъществуващ код " + article + ")");
        return false;
    }
    // The card holds three accounts, so the check keeps the index in range; kind 3 gets no account
    // and is rejected below.
    const std::string account = c.Kind < 3 ? core::Trim(card->Accounts[c.Kind]) : std::string();
    if (account.empty()) {
        RejectInventory(c.Run, c.Doc, 510, "(Липсваща счет. сметка за арт.:" + article + ")", true);
        return false;
    }
    const std::string& countedText = RowItem(row, 3);
    const double counted = core::ParseAmount(core::Trim(countedText));
    if (counted == core::kNotANumber) {
        RejectInventory(c.Run, c.Doc, 0,
                        "(Ред " + line + ": невалидно количество \"" + countedText + "\")", true);
        return false;
    }
    double book = 0, price = 0;
    core::Currency bookValue;
    if (const XmlBook* it = FindXmlBook(c.Stock, account, c.Doc.Item(2), article)) {
        book = it->Quantity;
        bookValue = it->Value;
        // The unit price is the book value over the book quantity: 25.00 for 10 gives 2.50. With a
        // zero quantity the division is skipped and the price stays 0.
        if (book != 0)
            price = common::RoundUpByMask(s.PriceMask, bookValue.ToDouble() / book);
    } else {
        const auto given = AskUnitPrice(c.Doc, article);
        if (!given) {
            c.Run.Show("Документа няма да бъде импортиран!");
            c.Run.Reject(c.Doc, 520, "", "(Няма ед.цена за арт.:" + article + ")");
            return false;
        }
        // The book quantity stays 0 here, so the whole count is a surplus: 4 counted at 1.50 give
        // a value of 6.00.
        price = common::RoundUpByMask(s.PriceMask, *given);
        bookValue =
            core::Currency::FromDouble(common::RoundUpByMask(s.AmountMask, price * counted));
    }
    // Both quantities are rounded by the same mask first, so a difference too small for it makes
    // no line. True means go on with the next article.
    if (common::FloatEquals(common::RoundUpByMask(s.QuantityMask, book),
                            common::RoundUpByMask(s.QuantityMask, counted)))
        return true;
    const auto w = InventoryLine(c, row, account, counted, book, price, bookValue);
    // Numbers follow the file row, so matching articles leave gaps: differences in the first and
    // third rows become records 2 and 4.
    records.AppendRecord({static_cast<std::int64_t>(i) + 2, w.TipRec(), w.Sud()});
    return true;
}

// The stock kind of header item 3; none (reported) outside 0-3.
std::optional<int> TakeStockKind(XmlDocumentRun& run, const XmlTabularDocument& doc) {
    const auto kind = core::TryStrToInt64(core::Trim(doc.Item(3)));
    // The result indexes kStockKinds, so a value outside its four entries must not pass.
    if (!kind || *kind < 0 || *kind > 3) {
        RejectInventory(run, doc, 500, "(Невалиден вид наличност: " + doc.Item(3) + ")");
        return std::nullopt;
    }
    return static_cast<int>(*kind);
}

} // namespace

void ImportXmlInventory(XmlDocumentRun& run, const XmlTabularDocument& doc) {
    if (!TakeUpNumber(run, doc))
        return;
    std::string warehouseName;
    if (!run.Lookup("FBDATA", "Skld", "Text_Text", doc.Item(2), warehouseName)) {
        RejectInventory(run, doc, 500, "(Невалиден номер на склад!)");
        return;
    }
    const auto kind = TakeStockKind(run, doc);
    if (!kind)
        return;
    // Set before the checks below, because their rejections add the caption to the message.
    run.Caption = kStockKinds[*kind].Caption;
    if (doc.Rows.empty()) {
        RejectInventory(run, doc, 300, "(Документа е празен - не съдържа редове)", true);
        return;
    }
    // Trimmed so that a setting of blanks counts as missing. Stock starts empty and is filled once
    // the header is written.
    InventoryContext c{run, doc, *kind, core::Trim(common::GetNastr(4, 702, 800, 4)), {}};
    if (c.DiffAccount.empty()) {
        RejectInventory(run, doc, 510,
                        "(Липсва сметка за разликите при инвентаризация: настройка 4/702/800)",
                        true);
        return;
    }
    data::MemTable& records = run.Begin();
    AppendInventoryHeader(records, doc, warehouseName);
    // Must come before the loop: CountArticle takes an article missing from this stock as unknown
    // to the books and asks the user for a price.
    AddXmlBookStock(kStockKinds[*kind].Code, doc.Item(2), InventoryDate(doc), c.Stock);
    for (std::size_t i = 0; i < doc.Rows.size(); ++i)
        if (!CountArticle(c, records, i))
            return;
    // When every count matches, the record set holds just the header and is saved all the same.
    // Save logs its own outcome, so the result is not used.
    run.Save(doc, warehouse::kInventoryNed);
}

} // namespace exchange
