// Lines of the purchase protocol from outside: a text file of delivered quantities against the
// lines of several supplier orders (each line a new batch of its material, priced from its
// order), the batch codes of those lines, and the spreadsheet import of the data exchange.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "documents/DocumentServices.h"
#include "documents/TFmStoki_Dost.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/core/TextDecoding.h"
#include "platform/data/MemTable.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "purchases/ProtocolFieldHelpers.h"
#include "purchases/PurchaseProtocolWindow.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/StepDialog.h"
#include "sales/InvoiceSourceCommon.h"

namespace purchases {

namespace {

constexpr const char* kCaption = "PELVA '98";
// The file of order lines is read whole: at most this many bytes and lines.
constexpr std::uintmax_t kMaxOrderFileBytes = 8u << 20;
// Exactly 100000 lines pass and one more refuses the whole file; no part of it is imported. Blank
// lines at the end count too, since they are removed only after the limit is checked.
constexpr std::size_t kMaxOrderFileLines = 100000;

// What the work list keeps of one order's material: the quantity still open, the order's price
// and the material's data.
struct OrderMaterial {
    // Both accounts are kept, because the kind of import chooses between them only when the line
    // is written: Smetka for materials, Smetka304 for goods. Date is the order's date, not the
    // protocol's.
    std::string Name, Mr1, Mr1Text, Mr2, Mr2Text, Smetka, Smetka304, Date;
    // Open goes down as lines of the file use it up, so several lines for one material share the
    // order's remainder. Price is per unit, in the order's currency.
    double Open = 0, Price = 0;
};

// Unreadable text comes back as 0, so a caller cannot tell it from a typed zero.
double ParsedAmount(const std::string& text) {
    const double v = core::ParseAmount(core::Trim(text));
    return v == kAmountNotANumber ? 0 : v;
}

// The lines of the file, or none after a message when it is too large or unreadable.
std::optional<std::vector<std::string>> ReadOrderFile(const std::string& path) {
    // The form with an error code reports a missing file without throwing. The size is tested
    // before reading, so a huge file never gets into memory.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxOrderFileBytes) {
        ui::ShowPlainMessage("Файлът: " + path + " е твърде голям или не може да бъде прочетен!");
        return std::nullopt;
    }
    // Binary mode keeps the bytes as they are in the file for the decoder, which has to see them
    // unchanged. Line ends written as CR LF are dealt with below.
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string text;
    try {
        text = core::DecodeFileText(std::move(bytes)).Text;
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return std::nullopt;
    }
    std::vector<std::string> lines;
    for (auto& l : core::Split(text, '\n')) {
        // The split is at LF, so the CR of a CR LF pair is still at the end of the line and would
        // otherwise become part of the last field.
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        lines.push_back(std::move(l));
        if (lines.size() > kMaxOrderFileLines) {
            ui::ShowPlainMessage("Файлът: " + path + " има повече от " +
                                 std::to_string(kMaxOrderFileLines) + " реда!");
            return std::nullopt;
        }
    }
    // A file of nothing but blank lines ends as an empty list, which the caller treats as nothing
    // to do.
    while (!lines.empty() && core::Trim(lines.back()).empty())
        lines.pop_back();
    return lines;
}

// Keeps the lines' controls off while the import writes them.
class ControlsOff {
public:
    // The controls come back on in the destructor, so each early return of the import and an
    // exception restore them too. Copying is ruled out because a second destructor would switch
    // them on once more than they were switched off. The data set has to outlive this object.
    explicit ControlsOff(data::DataSet& ds) : ds_(ds) { ds_.DisableControls(); }
    ~ControlsOff() { ds_.EnableControls(); }
    ControlsOff(const ControlsOff&) = delete;
    ControlsOff& operator=(const ControlsOff&) = delete;

private:
    data::DataSet& ds_;
};

} // namespace

// Finds a free batch code for the material on the given day and returns the full code with its
// batch part. Two empty strings mean failure: a blank material gives them without a message, an
// unreadable date or no free code with one. Callers test the first string.
std::pair<std::string, std::string> PurchaseProtocolWindow::GenLotnum(const std::string& material,
                                                                      const std::string& date) {
    const std::string code = core::Trim(material);
    if (code.empty())
        return {};
    const auto day = core::TryStrToDate(core::Trim(date));
    std::string sep = common::CurrentSession().Nastr_1_703_789_1000;
    // An empty setting would leave nothing between material and batch, and the search for the
    // separator further down could not split them; the dot stands in.
    if (sep.empty())
        sep = ".";
    // A code is taken when the catalogue has it or a line of this protocol uses it. The second
    // test matters during an import, as new batches exist only in TempCDS: without it, two lines
    // of one material could get the same code.
    const auto taken = [this](const std::string& c) {
        std::string found;
        if (common::KartNoToName("FBDATA", "Mat", "Id", c, found, true))
            return true;
        if (!TempCDS)
            return false;
        // Locate moves the current line, so the position is remembered and restored; a caller that
        // works on the current line would otherwise find itself on another.
        const auto here = TempCDS->GetBookmark();
        // Only lines whose Wath is 200 or 205 are compared. The lines written by the file import
        // carry 200 and are thus seen by the search for the next one.
        const bool inProtocol =
            TempCDS->Locate("Mat_usl;Wath", {data::Value(c), data::Value(std::int64_t{200})}) ||
            TempCDS->Locate("Mat_usl;Wath", {data::Value(c), data::Value(std::int64_t{205})});
        if (TempCDS->BookmarkValid(here))
            TempCDS->GotoBookmark(here);
        return inProtocol;
    };
    const auto candidate =
        day ? documents::FreeBatchCode(common::StripAfterLastDot(code), sep, *day,
                                       common::ReadBoolSetting(955, 0, 0, 10), false, taken)
            : std::nullopt;
    if (!candidate) {
        ui::ShowPlainMessage("ERROR GENPART!");
        return {};
    }
    // The batch is what follows the first separator: with "." the code "M10.7" gives "7". Without
    // a separator the batch is empty while the code is still returned.
    const auto at = candidate->find(sep);
    const std::string batch =
        at == std::string::npos ? std::string() : candidate->substr(at + sep.size());
    // The batch part is cut to 200 characters; the full code is returned uncut.
    return {*candidate, core::Copy(batch, 1, 200)};
}

namespace {

// The open materials of the orders read so far, by order and material.
using OrderMaterials = std::map<std::pair<std::string, std::string>, OrderMaterial>;

// What every imported line takes from the protocol's header and the questions asked.
struct OrderFileImport {
    int kind = 0; // 1: materials (their account), else goods (account 304)
    std::string warehouse, supplier, amountMask;
    // A factor of 1 leaves amounts unchanged, which is also what the import falls back to when the
    // header holds no usable rate.
    double rate = 1;
};

// The kind of import and the warehouse; false when either question was left.
bool AskOrderImportKindAndWarehouse(int& kind, std::string& warehouse) {
    if (!reporting::AskTwoOptions("Вид импорт", "Материали", "Стоки", kind))
        return false;
    // The question comes back until a warehouse is named or the user leaves; confirming an empty
    // one does not get past it.
    for (;;) {
        const int r = reporting::AskWarehouseStep(warehouse, true, "");
        if (r == reporting::kStepExit)
            return false;
        if (r == reporting::kStepOk && !core::Trim(warehouse).empty())
            break;
    }
    warehouse = core::Trim(warehouse);
    return true;
}

// Reads the open lines of the order into the work list; an order not found, a material missing
// from the catalogue and an order in another currency are left out with their messages.
bool LoadOpenOrderMaterials(const std::string& order, const std::string& currency,
                            OrderMaterials& work) {
    std::unique_ptr<data::MemTable> rows;
    // The order's rows are summed per material, and HAVING keeps only materials with something
    // still to be delivered: 100 ordered and 60 delivered stays with 40, 100 and 100 drops out.
    // The order number is bound as a parameter.
    if (!common::ServerSqlTable(
            "SELECT Dk.St AS ST, M.Text_Text AS MatName, M.FirstMr AS FirstMr, Mr1.TextS_Text "
            "AS Mr1_Text, M.SecondMr AS SecondMr, Mr2.TextS_Text AS Mr2_Text, M.Smetka AS "
            "Smetka, M.Smetka304 AS Smetka304, SUM(Dk.ZKol) AS ZKol, SUM(Dk.ZSt) AS ZSt, "
            "SUM(Dk.DKol) AS DKol, SUM(Dk.DSt) AS DSt FROM DBSys.DostaveniKol Dk LEFT JOIN "
            "DBKart.Mat M ON M.Id = Dk.St LEFT JOIN DBKart.Mrka Mr1 ON Mr1.Id = M.FirstMr LEFT "
            "JOIN DBKart.Mrka Mr2 ON Mr2.Id = M.SecondMr WHERE Dk.NDoc = :order GROUP BY "
            "Dk.St, "
            "M.Text_Text, M.FirstMr, M.SecondMr, Mr1.TextS_Text, Mr2.TextS_Text, M.Smetka, "
            "M.Smetka304 HAVING SUM(Dk.ZKol) - SUM(Dk.DKol) > 0",
            {{"order", data::Value(order)}}, 1, rows) ||
        !rows) {
        // False is returned only when the query gives no table. An order whose materials are all
        // left out below still returns true, and the caller notices it when the material is
        // missing from the work list.
        ui::ShowMessageDialog("Поръчка №" + order + "  не е намерена !!!", ui::mtError, kCaption,
                              {ui::mbOK});
        return false;
    }
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const std::string material = core::Trim(FieldText(*rows, "ST"));
        const double open = FieldNumber(*rows, "ZKol") - FieldNumber(*rows, "DKol");
        auto it = work.find({order, material});
        if (it == work.end()) {
            // A material missing from the catalogue is passed over.
            if (core::Trim(FieldText(*rows, "MatName")).empty())
                continue;
            std::string head;
            sales::source::RegisterRow("FBDATA", "F_DostZaiavki", "NCust,Data,VidVal,ValKurs",
                                       order, head);
            // The parts follow the column list above, so the date is at 1 and the currency at 2.
            // The size checks cover an order without a header, where there is nothing to split.
            const auto h = core::Split(head, '\0');
            const std::string orderDate = StoredDateText(h.size() > 1 ? h[1] : "");
            if (head.empty())
                ui::ShowPlainMessage("Няма  данни за поръчка: " + order + " от " + orderDate +
                                     " 0 година");
            const std::string orderCurrency = h.size() > 2 ? core::Trim(h[2]) : "";
            // Prices are taken over from the order without conversion, so its currency has to be
            // the protocol's. An order without a header has an empty currency here and is left out
            // by the same test, as the protocol's currency was required to be filled.
            if (orderCurrency != currency) {
                ui::ShowPlainMessage(
                    "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nОткрито е разминаване "
                    "между валутата на протокола и заявката (" +
                    order + ")!!!\r\nЗаявката ще бъде изключена от импорта.");
                continue;
            }
            OrderMaterial m;
            m.Name = core::Trim(FieldText(*rows, "MatName"));
            const double zkol = FieldNumber(*rows, "ZKol");
            // The unit price is the ordered value over the ordered quantity, not over what is
            // open: 250 for 100 pieces gives 2.5. A zero quantity gives a price of 0 and avoids
            // the division.
            m.Price = zkol != 0 ? FieldNumber(*rows, "ZSt") / zkol : 0;
            m.Date = orderDate;
            m.Mr1 = core::Trim(FieldText(*rows, "FirstMr"));
            m.Mr2 = core::Trim(FieldText(*rows, "SecondMr"));
            m.Mr1Text = core::Trim(FieldText(*rows, "Mr1_Text"));
            m.Mr2Text = core::Trim(FieldText(*rows, "Mr2_Text"));
            m.Smetka = core::Trim(FieldText(*rows, "Smetka"));
            m.Smetka304 = core::Trim(FieldText(*rows, "Smetka304"));
            it = work.emplace(std::make_pair(order, material), m).first;
        }
        it->second.Open += open;
    }
    return true;
}

// One protocol line for a line of the file (fields f): a new batch of the material, priced from
// its order.
void AppendOrderFileLine(data::DataSet& l, const OrderFileImport& in, const OrderMaterial& m,
                         const std::vector<std::string>& f, const std::string& order,
                         const std::string& code, const std::string& batch, double qty) {
    // The sum is rounded first and VAT is taken from the rounded sum, so the stored figures agree
    // with each other: 3 pieces at 2.5 give 7.50, VAT 1.50 and 9.00 in all.
    const double suma = common::RoundUpByMask(in.amountMask, qty * m.Price);
    const double vat = common::RoundUpByMask(in.amountMask, suma * 0.2);
    // A field the data set does not have is passed over, so the same code serves line sets with
    // differing columns; a mistyped field name would go unnoticed for the same reason.
    const auto set = [&l](const char* name, const std::string& v) {
        if (data::Field* fld = l.FindField(name))
            fld->SetAsString(v);
    };
    const auto setNumber = [&l](const char* name, double v) {
        if (data::Field* fld = l.FindField(name))
            fld->SetAsFloat(v);
    };
    // Opens the new line that the setters write into; they act on the current record, so no other
    // movement in the data set may come between here and Post.
    l.Append();
    set("Skld", in.warehouse);
    set("Mat_Usl", code);
    set("Text", m.Name);
    set("NoPart", batch);
    set("mrka1", m.Mr1);
    set("mrka2", m.Mr2);
    set("mrka1T", m.Mr1Text);
    set("mrka2T", m.Mr2Text);
    setNumber("Kol1", qty);
    // The second quantity is optional. When given, Koef is its ratio to the first: 6 against 3
    // gives 2, and a first quantity of 0 gives 0. The caller has checked that the line has at
    // least ten fields, so the indexes 7 and 8 exist.
    if (!core::Trim(f[8]).empty()) {
        const double second = ParsedAmount(f[8]);
        setNumber("Kol2", second);
        setNumber("Koef", qty != 0 ? second / qty : 0);
    }
    setNumber("EdCena", m.Price);
    setNumber("Suma", suma);
    setNumber("DDS", vat);
    setNumber("SumaDDS", suma + vat);
    set("Smetka", in.kind == 1 ? m.Smetka : m.Smetka304);
    set("An1", in.warehouse);
    set("An2", code);
    // The accounting value is the rounded sum times the protocol's rate, without VAT: 7.50 at a
    // rate of 2 gives 15.00.
    setNumber("CenaSch", common::RoundUpByMask(in.amountMask, in.rate * suma));
    set("Sign", "97132");
    set("Wath", "200");
    setNumber("DanOsnova", suma);
    set("DDSPrc", "20");
    set("D1", "True");
    set("D2", core::Trim(f[7]));
    set("D3", order);
    set("D4", m.Date);
    set("D5", in.supplier);
    // Posting here makes the new code part of the protocol's lines before GenLotnum is asked for
    // the next one.
    l.Post();
}

} // namespace

// Reads the file, fetches the open materials of the orders it names and appends one protocol line
// for each usable line. Lines are posted one by one, so an import that ends early leaves those
// already added.
void PurchaseProtocolWindow::ImportOrderLinesFromFile() {
    auto& session = common::CurrentSession();
    // These three are needed further on: the supplier is written into each line, the date goes
    // into the batch code and the currency is compared with that of the orders. A date field
    // showing only its empty mask counts as blank.
    for (ui::Control* c : {static_cast<ui::Control*>(&edID), static_cast<ui::Control*>(&SchDate),
                           static_cast<ui::Control*>(&edValuta)}) {
        const std::string t = core::Trim(c->Text());
        if (t.empty() || (c == &SchDate && BlankDateText(t))) {
            ui::ShowPlainMessage("Моля, попълнете полето за да продължите!");
            Focus(*c);
            return;
        }
    }
    OrderFileImport in;
    if (!AskOrderImportKindAndWarehouse(in.kind, in.warehouse))
        return;
    std::string path;
    if (!ui::OpenFileDialog("", "", true, path))
        return;
    const auto file = ReadOrderFile(path);
    // A missing result has already had its message in ReadOrderFile; an empty file ends quietly.
    if (!file || file->empty())
        return;

    in.supplier = core::Trim(edID.Text());
    const std::string currency = core::Trim(edValuta.Text());
    const std::string schDate = core::Trim(SchDate.Text());
    // An unreadable or zero rate becomes 1, so the accounting values are not all turned to 0.
    in.rate = [this] {
        const double r = core::ParseAmount(core::Trim(edvalK.Text()));
        return r == kAmountNotANumber || r == 0 ? 1.0 : r;
    }();
    in.amountMask = AmountMask();
    const std::string qtyMask = session.QuantityMask;
    OrderMaterials work;
    data::DataSet& l = *TempCDS;
    // Lives to the end of the function, so the many returns in the loop need no call of their own
    // to switch the controls on.
    ControlsOff off(l);

    // An order already delivered is refused; else its open lines join the work list.
    const auto loadOrder = [&](const std::string& order) -> bool {
        int year = 0, month = 0;
        double ordered = 0, delivered = 0;
        // Refused when nothing is left to deliver, so 100 ordered with 100 delivered stops here.
        // When no totals are found the order goes on to the query, which has its own message for
        // an order not found.
        if (OrderTotals(order, year, month, ordered, delivered) && !(ordered > delivered)) {
            ui::ShowMessageDialog("Поръчка №" + order + " вече е доставена !!!", ui::mtError,
                                  kCaption, {ui::mbNo});
            return false;
        }
        return LoadOpenOrderMaterials(order, currency, work);
    };

    for (const std::string& line : *file) {
        const auto f = core::Split(line, ';');
        // Fields 1, 2, 7, 8 and 9 are used below, so a shorter line is passed over without a
        // message, as is one without a material or an order.
        if (f.size() < 10)
            continue;
        const std::string material = core::Trim(f[1]);
        const std::string order = core::Trim(f[2]);
        if (material.empty() || order.empty())
            continue;
        if (work.find({order, material}) == work.end() && !loadOrder(order))
            continue;
        auto it = work.find({order, material});
        // Reached for a material the order does not have, for one left out while loading and for
        // one used up by earlier lines. The remainder is rounded to the session's quantity format
        // before it is compared with zero.
        if (it == work.end() || !(common::RoundUpByMask(qtyMask, it->second.Open) > 0)) {
            if (ui::ShowMessageDialog("Позиция " + material + " / " + order +
                                          " няма да бъде обработена поради:\r\n1. Поръчката не е "
                                          "намерена\r\n2. Поръчаното кол-во вече е доставено",
                                      ui::mtError, kCaption,
                                      {ui::mbOK, ui::mbCancel}) == ui::mrCancel)
                return;
            continue;
        }
        OrderMaterial& m = it->second;
        const auto [code, batch] = GenLotnum(material, schDate);
        // Without a code the line cannot be written, so the whole import stops. This comes before
        // Open is reduced, so the failed line takes nothing from the order.
        if (code.empty()) {
            ui::ShowPlainMessage("Възникна грешка при  генериране на партида!!!");
            return;
        }
        double qty = ParsedAmount(f[9]);
        // The file takes at most what the order still has open.
        if (qty > m.Open) {
            // With 10 open and 12 in the file the line gets 10 and the user is told; Open then
            // falls to 0 and a further line for this material is turned away above.
            qty = m.Open;
            ui::ShowPlainMessage("Позиция " + material + " / " + order +
                                 ": количеството е намалено до неизпълненото по поръчката");
        }
        m.Open -= qty;
        AppendOrderFileLine(l, in, m, f, order, code, batch, qty);
    }
}

void PurchaseProtocolWindow::ImportXLSClick() {
    if (core::Trim(edValuta.Text()).empty()) {
        ui::ShowMessageDialog("Посочете вид валута!", ui::mtWarning, kCaption, {ui::mbOK});
        Focus(edValuta);
        return;
    }
    // Unreadable text gives 0 here, so one test covers an empty, a wrong and a zero rate.
    const double rate = ParsedAmount(edvalK.Text());
    if (rate == 0) {
        ui::ShowMessageDialog("Посочете валутен курс!", ui::mtWarning, kCaption, {ui::mbOK});
        Focus(edvalK);
        return;
    }
    const auto& import = documents::Services().ImportProtocolLinesFromSpreadsheet;
    // The import is a service that may not be set; then the button does nothing. The rate is
    // passed on rounded to the session's rate format, as it appears in the field.
    if (!TempCDS || !import)
        return;
    import(*TempCDS, common::RoundUpByMask(common::CurrentSession().RateMask, rate));
}

} // namespace purchases
