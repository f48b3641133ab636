// The reprints of posted documents by number, and the goods movement by supplier accounts.
#include "reports/stock/PostedDocumentReprints.h"

#include <exception>
#include <vector>

#include "common/ReportSteps.h"
#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "documents/DocumentKinds.h"
#include "documents/PostedDocuments.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/ui/MessageDialog.h"
#include "printing/AccountingAndCashPrints.h"
#include "printing/BillaPrints.h"
#include "printing/InventoryComparisonPrint.h"
#include "printing/IssueRequestPrints.h"
#include "printing/ShopAndWarrantyPrints.h"
#include "printing/TransferPrints.h"
#include "printing/WarehouseReceiptPrints.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/TFormSprCr.h"
#include "reports/stock/StockReportFrame.h"

namespace stock {

namespace posted_document_reprints {

// Prints posted documents again from their number. A table describes the register of each document
// kind: which number list to offer, which columns to read and what to say when the number is
// missing. The register row gives the year, month and archive numbers, and Print passes these to
// the printing function of that kind. Purchase protocols go their own way because they are found
// by supplier and number together. The last function collects the choices for the goods movement
// by supplier.
constexpr const char* kCaption = "PELVA '98";
constexpr const char* kBadNumber = "Невалиден номер на документ!";
// Document types by which the posted documents are looked up or built; the registers of these
// documents do not supply them.
constexpr int kBranchTransferNed = 305;
constexpr int kPurchaseNed = 9713;
constexpr int kBillaReceiptNed = 3039;

// One register: the number step over it, the fields of its row and the message for a number
// it lacks. Fields names the year, the month, the two archive numbers and then, where the
// register keeps them, its date and its document type, in that order.
struct ReprintRegister {
    ReprintKind Kind;
    const char* Label;
    const char* Table;
    const char* Key;
    const char* ListFields;
    // One title for the key column and then one for each of ListFields, separated by "@".
    const char* Titles;
    // Handed to the number step in the argument where purchase protocols pass their filter; empty
    // for most registers.
    const char* ListOrder;
    const char* Fields;
    // Tell ReadKeys what follows the four numbers. They must agree with Fields, or a value would
    // be read from the wrong position.
    bool HasDate, HasNed;
    const char* NotFound;
    // When set, the number is appended to NotFound, which is why those texts end in a space.
    bool NumberInMessage;
};

// A new kind needs a row here and a case in Print. Without the row, RegisterOf would answer with
// the first register and the number would be looked up among the issue requests.
constexpr ReprintRegister kRegisters[] = {
    {ReprintKind::IssueRequest, "Искане №", "MIsk", "NoIsk", "Year,Month", "Искане №@Година@Месец",
     "", "Year,Month,ArhNo1,ArhNo2", false, false, "Няма такъв номер искане", false},
    {ReprintKind::WarehouseReceipt, "Разписка №", "MSkr", "NoIsk", "Year,Month",
     "Разписка №@Година@Месец", "", "Year,Month,ArhNo1,ArhNo2", false, false,
     "Няма такъв номер разписка", false},
    {ReprintKind::WarehouseTransfer, "Протокол №", "Prem_Skl", "NoIsk", "Data,Otskl,ToSkl",
     "Протокол №#80@От Дата#65@От Склад#63@Към Склад#63", "#Data Desc,NoIsk Desc",
     "Year,Month,Sar1,Sar2,Data", true, false, "Не съществува документ с номер ", true},
    {ReprintKind::CodeTransfer, "Протокол №", "Prem_Code", "NoIsk", "Year,Month,Data",
     "Протокол №@Година@Месец@Дата", "", "Year,Month,ArhNo1,ArhNo2,Data", true, false,
     "Няма такъв номер протокол", false},
    {ReprintKind::BranchTransfer, "Протокол №", "MPreKlon", "NoIsk", "Year,Month",
     "Протокол №@Година@Месец", "", "Year,Month,ArhNo1,ArhNo2", false, false,
     "Няма такъв номер протокол", false},
    {ReprintKind::GoodsReceiptNote, "Стокова разписка №", "F_StokBilla", "NDoc", "Godina,Mesec",
     "Pазписка №@Година@Месец", "", "Godina,Mesec,Sar1,Sar2", false, false,
     "Не съществува документ с номер ", true},
    {ReprintKind::InventoryComparison, "Инвентаризационен опис №", "MOpis", "NoIsk", "Godina,Mesec",
     "Инвентаризационен опис №@Година@Месец", "", "Godina,Mesec,Sar1,Sar2", false, false,
     "Няма такъв номер Инв.  опис", false},
    {ReprintKind::AdvanceReport, "Авансов отчет №", "MAvOtchet", "NoIsk", "Godina,Mesec,Suma,Mol",
     "Отчет №@Година@Месец@Сума@МОЛ", "", "Godina,Mesec,Sar1,Sar2", false, false,
     "Не съществува документ с номер ", true},
    {ReprintKind::CurrencyAdvanceReport, "Валутен отчет №", "MValOtchet", "NoIsk",
     "Godina,Mesec,Suma,Mol", "Отчет №@Година@Месец@Сума@МОЛ", "", "Godina,Mesec,Sar1,Sar2", false,
     false, "Не съществува документ с номер ", true},
    {ReprintKind::WarrantyCard, "Карта №", "MGarKarti", "NoIsk", "Klient,NFakt,Year,Month",
     "Карта №@Клиент@фактура №@Година@Месец", "", "Year,Month,ArhNo1,ArhNo2,NED", false, true,
     "Не съществува документ с номер ", true},
};

// Falls back to the first row, so the reference is valid for any value of kind.
const ReprintRegister& RegisterOf(ReprintKind kind) {
    for (const ReprintRegister& s : kRegisters)
        if (s.Kind == kind)
            return s;
    return kRegisters[0];
}

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

// The register's values come as one string separated by zero characters. An index past the last
// value gives an empty string, which the callers then treat as unreadable.
std::string Part(const std::string& values, int i) {
    return common::TokenCount(values, U'\0') > i ? common::Qstr(values, i, U'\0') : std::string();
}

// A stored date ("dd.MM.yyyy" or ISO); none when it is neither.
std::optional<core::DateTime> DateOf(const std::string& text) {
    const std::string t = core::Trim(text);
    if (const auto d = core::FromIso(t))
        return d;
    return core::TryStrToDate(t);
}

// The register row's values read in the order of the reg's fields; none when a number is not
// one.
std::optional<ReprintKeys> ReadKeys(const std::string& res, bool hasDate, bool hasNed) {
    // A missing or empty value gives none here, just like text that is not a number, so a short
    // row is rejected by the test below.
    const auto whole = [&res](int i) { return core::TryStrToInt64(core::Trim(Part(res, i))); };
    const auto y = whole(0), m = whole(1), s1 = whole(2), s2 = whole(3);
    // All four numbers are required, with the year in 1 to 9999 and the month in 1 to 12; a row
    // with month 13 counts as not found.
    if (!y || !m || !s1 || !s2 || *y < 1 || *y > 9999 || *m < 1 || *m > 12)
        return std::nullopt;
    ReprintKeys k;
    k.Year = static_cast<int>(*y);
    k.Month = static_cast<int>(*m);
    k.Sar1 = *s1;
    k.Sar2 = *s2;
    // The optional values start at position 4. For the warranty card, which has a type but no
    // date, Ned is read from 4; with both it would be 5.
    int at = 4;
    if (hasDate) {
        // An unreadable date does not reject the row: DateText stays empty, and a caller that
        // depends on the date has to test it. The position moves on either way, so a type after
        // the date is still read from its own place.
        if (const auto d = DateOf(Part(res, at))) {
            k.Date = *d;
            k.DateText = core::DateToStr(*d);
        }
        ++at;
    }
    if (hasNed)
        k.Ned = static_cast<int>(whole(at).value_or(0));
    return k;
}

// The number step: false on Cancel; a number that is not a whole number is refused and asked
// again.
bool AskNumber(const char* label, const char* table, const char* key, const char* listFields,
               const char* titles, const std::string& filter, std::string& number) {
    // The number is cleared on each round, so a refused entry is not offered again. An empty
    // number is accepted and left to the caller: "12" and "" end the loop, "12a" shows the error
    // and asks again.
    for (;;) {
        number.clear();
        if (!reporting::AskCatalogCodeEx(number, label, "DBSys", table, key, key, listFields,
                                         titles, filter, 0, 0, 0))
            return false;
        number = core::Trim(number);
        if (number.empty() || core::TryStrToInt64(number))
            return true;
        ShowStockError(kBadNumber);
    }
}

void PrintIssueRequest(const ReprintKeys& k) {
    printing::PrintIssueRequest(k.Year, k.Month, 302, static_cast<std::int32_t>(k.Sar1),
                                static_cast<std::int32_t>(k.Sar2), "");
}

// The accounting date of the posted document of type ned that the register row names (the
// registers keep no date); none, with the message shown, when there is no such document.
std::optional<core::DateTime> PostedDate(int ned, const ReprintKeys& k, std::int64_t& sar1,
                                         std::int64_t& sar2) {
    std::string number, dataSch, masiv;
    // The register's archive numbers go in as the starting values, and the callers print with what
    // the lookup leaves in them, not with k.Sar1 and k.Sar2.
    sar1 = k.Sar1;
    sar2 = k.Sar2;
    bool found = false;
    try {
        found = documents::FindDoc(number, ned, k.Year, k.Month, sar1, sar2, dataSch, masiv);
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return std::nullopt;
    }
    // A document that is found but has no readable date is treated as missing, because both
    // callers print by that date. After an exception its own text has been shown, so this warning
    // is skipped.
    const auto date = found ? DateOf(dataSch) : std::nullopt;
    if (!date)
        Warn("Не съществува документ, извикан за отпечатване.");
    return date;
}

// The transfer between branches with the accounting date of its posted document.
bool PrintBranchTransfer(const ReprintKeys& k) {
    std::int64_t sar1 = 0, sar2 = 0;
    const auto date = PostedDate(kBranchTransferNed, k, sar1, sar2);
    if (!date)
        return false;
    printing::PrintWarehouseTransfer(static_cast<std::int32_t>(sar1),
                                     static_cast<std::int32_t>(sar2), true, *date, "");
    return true;
}

// The goods receipt, read by its posted document's accounting date.
bool PrintGoodsReceiptNote(const ReprintKeys& k) {
    std::int64_t sar1 = 0, sar2 = 0;
    const auto date = PostedDate(kBillaReceiptNed, k, sar1, sar2);
    if (!date)
        return false;
    printing::PrintBillaGoodsReceipt(sar1, sar2, false, *date, nullptr, kBillaReceiptNed);
    return true;
}

// "Вид разпечатка" and, without batches, "Вид сортиране"; Cancel on either prints nothing.
bool PrintInventoryComparison(const ReprintKeys& k) {
    int printKind = 0;
    if (!reporting::AskTwoOptions("Вид разпечатка", "Стандартна - по артикули", "Без партиди",
                                  printKind))
        return false;
    // Both answers are reduced to 1 or 2 before printing. The sorting is asked only without
    // batches; by article sortKind stays 0.
    printKind = printKind == 2 ? 2 : 1;
    int sortKind = 0;
    if (printKind == 2) {
        if (!reporting::AskTwoOptions("Вид сортиране", "Подробна разпечатка", "Обобщена", sortKind))
            return false;
        sortKind = sortKind == 2 ? 2 : 1;
    }
    printing::PrintInventoryComparisonSheet(k.Year, k.Month, static_cast<std::int32_t>(k.Sar1),
                                            static_cast<std::int32_t>(k.Sar2), printKind, sortKind);
    return true;
}

// Picks the printing function and the keys it needs; some kinds take the year and month, others
// the date. True means the print was called, and false that it was given up on the way, either by
// the user or for lack of a posted document.
bool Print(ReprintKind kind, const ReprintKeys& k) {
    const auto s1 = static_cast<std::int32_t>(k.Sar1);
    const auto s2 = static_cast<std::int32_t>(k.Sar2);
    switch (kind) {
    case ReprintKind::IssueRequest:
        PrintIssueRequest(k);
        return true;
    case ReprintKind::WarehouseReceipt:
        printing::PrintWarehouseReceipt(k.Year, k.Month, s1, s2);
        return true;
    case ReprintKind::WarehouseTransfer:
        printing::PrintWarehouseTransfer(s1, s2, false, k.Date, "");
        return true;
    case ReprintKind::CodeTransfer:
        printing::PrintCodeToCodeTransfer(k.Year, k.Month, s1, s2, k.DateText);
        return true;
    case ReprintKind::BranchTransfer:
        return PrintBranchTransfer(k);
    case ReprintKind::GoodsReceiptNote:
        return PrintGoodsReceiptNote(k);
    case ReprintKind::InventoryComparison:
        return PrintInventoryComparison(k);
    case ReprintKind::AdvanceReport:
        printing::PrintAdvanceReport(k.Year, k.Month, s1, s2);
        return true;
    case ReprintKind::CurrencyAdvanceReport:
        printing::PrintCurrencyAdvanceReport(k.Year, k.Month, s1, s2);
        return true;
    case ReprintKind::WarrantyCard:
        printing::PrintWarrantyCard(k.Year, k.Month, k.Ned, s1, s2);
        return true;
    }
    return false;
}

} // namespace posted_document_reprints

// Looks the number up without showing anything: an empty number, no row, a failed query and
// unusable values all give none. The table and column names come from kRegisters and only the
// number is bound. Fields is used both in the SELECT and as the list of values to return, so the
// order ReadKeys relies on is the same in both.
std::optional<ReprintKeys> FindReprintKeys(ReprintKind kind, const std::string& number) {
    using namespace posted_document_reprints;
    const ReprintRegister& reg = RegisterOf(kind);
    const std::string n = core::Trim(number);
    if (n.empty())
        return std::nullopt;
    std::string res;
    try {
        if (!common::ServerSqlFields(std::string("SELECT ") + reg.Fields + " FROM DBSys." +
                                         reg.Table + " WHERE " + reg.Key + " = :n",
                                     {{"n", data::Value(n)}}, reg.Fields, res) ||
            res.empty())
            return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return ReadKeys(res, reg.HasDate, reg.HasNed);
}

// Can be called with a number that did not pass through the dialog, so the whole-number test is
// made here as well. An empty number passes that test, finds no keys and ends in the register's
// not-found message.
bool ReprintByNumber(ReprintKind kind, const std::string& number) {
    using namespace posted_document_reprints;
    const ReprintRegister& reg = RegisterOf(kind);
    const std::string n = core::Trim(number);
    if (!n.empty() && !core::TryStrToInt64(n)) {
        ShowStockError(kBadNumber);
        return false;
    }
    const auto keys = FindReprintKeys(kind, n);
    if (!keys) {
        Warn(reg.NumberInMessage ? reg.NotFound + n : std::string(reg.NotFound));
        return false;
    }
    return Print(kind, *keys);
}

// Cancel in the number step ends quietly; otherwise ReprintByNumber does the work and shows its
// own messages, so its result is not needed.
void ReprintDocument(ReprintKind kind) {
    using namespace posted_document_reprints;
    const ReprintRegister& reg = RegisterOf(kind);
    std::string number;
    if (!AskNumber(reg.Label, reg.Table, reg.Key, reg.ListFields, reg.Titles, reg.ListOrder,
                   number))
        return;
    ReprintByNumber(kind, number);
}

// Supplier and number identify the protocol together, so the query runs only when both are given.
// A failed query ends in the same warning as a missing protocol.
bool ReprintPurchaseProtocolNumber(int kind, const std::string& supplier,
                                   const std::string& number) {
    using namespace posted_document_reprints;
    const std::string d = core::Trim(supplier), n = core::Trim(number);
    std::string res;
    bool found = false;
    try {
        found = !d.empty() && !n.empty() &&
                common::ServerSqlFields(
                    "SELECT Godina, Mesec, Sar1, Sar2, DataDoc FROM DBSys.PrtDost WHERE NDost = :d "
                    "AND NDoc = :n",
                    {{"d", data::Value(d)}, {"n", data::Value(n)}},
                    "Godina,Mesec,Sar1,Sar2,DataDoc", res) &&
                !res.empty();
    } catch (const std::exception&) {
        found = false;
    }
    // The flags match the column order of the SELECT: four numbers and then the date, with no
    // type. Both prints below take the date, so a row whose date cannot be read is refused as
    // well.
    const auto keys = found ? ReadKeys(res, true, false) : std::nullopt;
    if (!keys || keys->DateText.empty()) {
        Warn("Няма такъв протокол");
        return false;
    }
    // Kind 1 prints the protocol from a posted document put together from the keys; any other
    // value prints the warehouse receipt.
    if (kind == 1) {
        documents::PostedDocument doc =
            documents::MakePostedDocument(kPurchaseNed, 0, n, keys->Date, keys->Sar1, keys->Sar2);
        printing::PrintVopProtocolOf(doc);
    } else {
        printing::PrintPurchaseWarehouseReceipt(static_cast<std::int32_t>(keys->Sar1),
                                                static_cast<std::int32_t>(keys->Sar2), keys->Date);
    }
    return true;
}

void ReprintPurchaseProtocol(int kind) {
    using namespace posted_document_reprints;
    std::string supplier;
    if (!reporting::AskCatalogCodeEx(supplier, "Доставчик №", "FBDATA", "Klienty", "Id",
                                     "Text_Text", "Text_Text", "№ Контрагент#100@Наименование", "",
                                     0, 0, 0))
        return;
    supplier = core::Trim(supplier);
    std::string number;
    // The list is limited to the chosen supplier. The filter is text and not a bound query, so the
    // supplier's code goes through FilterLiteral; an empty supplier leaves the list unfiltered.
    if (!AskNumber("Протокол №", "PrtDost", "NDoc", "NDost,Godina,Mesec,DataDoc",
                   "Протокол №#100@Доставчик#100@Година#60@Месец#60",
                   supplier.empty() ? std::string() : "NDost = " + data::FilterLiteral(supplier),
                   number))
        return;
    ReprintPurchaseProtocolNumber(kind, supplier, number);
}

void ReportGoodsMovementBySupplier(const std::string& /*Title*/) {
    using namespace posted_document_reprints;
    {
        // Lives only inside this block, so it is destroyed on every early return and before the
        // message after the block.
        common::ReportSummary summary("Движение на стоки по разчети с доставчици");
        // The year and month start from today's date, not from the session's working period that
        // AskParams uses.
        int year = core::DecodeDate(core::Date()).year;
        if (!reporting::AskYear(year))
            return;
        summary.Add("Година", std::to_string(year));
        int month = core::DecodeDate(core::Date()).month;
        if (!reporting::AskMonth(month))
            return;
        summary.Add("Месец", std::to_string(month));
        int subject = 1;
        std::string subjectText;
        if (!reporting::AskMatOrGoods(subject, subjectText))
            return;
        summary.Add("Справката е за", subjectText);
        std::string supplier;
        if (!reporting::AskContragent("Доставчик", supplier))
            return;
        supplier = core::Trim(supplier);
        summary.Add("Доставчик", supplier.empty() ? "Общо за всички доставчици" : supplier);
        int filter = 1;
        if (!reporting::AskBalanceFilter(filter))
            return;
        static const char* const kFilters[] = {"Всички", "Без стари нулеви салда",
                                               "Без нулеви салда"};
        // The answer counts from 1 and the array from 0: answer 3 shows "Без нулеви салда" from
        // index 2, and an answer outside 1 to 3 shows the first entry.
        summary.Add("Ограничение", kFilters[filter >= 1 && filter <= 3 ? filter - 1 : 0]);
        if (!reporting::ConfirmReportCreation())
            return;
    }
    ShowStockMessageBox("Справката не се изготвя: липсва описание на данните ѝ.");
}

} // namespace stock
