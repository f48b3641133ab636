// The shop reports and the warranty card printed from posted documents.
#include "printing/ShopAndWarrantyPrints.h"

#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "common/AmountInWords.h"
#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/WorkSession.h"
#include "documents/DocumentKinds.h"
#include "documents/RoundingSpread.h"
#include "platform/core/Currency.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Table.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"
#include "printing/PostedDocumentPrint.h"
#include "printing/ShopReportAndWarrantyLayouts.h"
#include "printing/SingleRowInvoices.h"
#include "printing/TMag_DostPrint.h"
#include "sales/posting/InvoiceRowViews.h"
#include "sales/posting/ProtocolRowViews.h"
#include "shop/posting/ShopDeliveryRowViews.h"
#include "shop/posting/ShopSalesReportRowViews.h"

namespace printing {

namespace shop_prints {

namespace dr = shop::delivery_rows;
namespace sr = shop::sales_report_rows;

// Turns the stored rows of a posted document into a work table in Temp and previews a layout over
// that table. Each print follows the same path: fetch the document's rows, make and open the work
// table, walk the rows once to fill the table and a head struct in memory, close the table, then
// let the layout open it again by name. Row numbers are read through one AmountLines object per
// print, which gives its warning after the walk. The shop sales print can go on to a second
// preview, an invoice built on the same rows. The installer at the end ties the two shop prints to
// their document numbers and marks the kinds that offer a warranty card.
constexpr const char* kShopTitle = "Стоково-паричен отчет";
constexpr const char* kCardTitle = "Гаранционна карта";
constexpr const char* kShopTable = "Mag_Nal";
constexpr const char* kInvoiceHead = "RPrintFakt";
constexpr const char* kCardTable = "PGar_K";
// Card lines of one warranty card at most: a quantity beyond it is no count of pieces.
constexpr std::int64_t kMaxCardLines = 10000;
// Amounts beyond this many leva are no amounts of a shop document.
constexpr double kMaxAmount = 1e12;

// The number as a plain text with a point ("1250.5"), as the words of an amount take it.
std::string PlainNumber(double v) {
    // The settings are a local copy, so the forced point does not change how the rest of the
    // program formats numbers.
    core::FormatSettings fs = core::ProcessFormatSettings();
    fs.DecimalSeparator = '.';
    return core::FloatToStr(v, fs);
}

// The amount in words in the local currency; "" when it cannot be said.
std::string Words(const std::string& amount) {
    std::string words;
    // A failure here costs the printout its line in words and nothing more: the caller sets an
    // empty caption and goes on printing.
    try {
        common::AmountInWords(amount, "1", words);
    } catch (const std::exception&) {
        return {};
    }
    return words;
}

std::string AmountMask() {
    return SessionMask(MaskKind::Amount);
}

// "<total in the amount mask> лв."; "" when there is no total.
std::string TotalText(std::optional<double> total) {
    return total ? core::FormatFloat(AmountMask(), *total) + " лв." : std::string();
}

// The work table `table` of Temp made from the structure and opened; a structure that cannot be
// had says so and gives false.
bool OpenWorkTable(data::Table& t, const std::string& table, const std::string& structure) {
    // On success the table is left open for the caller to append rows, and the caller must close
    // it before a layout opens the same name. Only core::Error is turned into a message here;
    // other exceptions pass through. Since the message has already been shown, callers just return
    // or skip their print on false.
    try {
        MakeWorkTableFromStructure(common::WorkSession(), table, structure);
        // The table is closed before it is pointed at Temp and the new name, and opened only after
        // the structure has been made.
        t.Close();
        t.SetDatabaseName("Temp");
        t.SetTableName(table);
        t.Open();
        return true;
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
}

// "a - b": a code and its name.
std::string Pair(const std::string& a, const std::string& b) {
    return a + " - " + b;
}

// An amount line bounded to what a document can hold: beyond it the line counts as no number.
std::optional<double> Bounded(std::optional<double> v) {
    // The comparison is negated on purpose: a NaN compares false with everything, so it is dropped
    // here too. The limit itself is out: 999999999999.99 passes, 1000000000000 does not, and the
    // sign makes no difference.
    if (v && !(std::fabs(*v) < kMaxAmount))
        return std::nullopt;
    return v;
}

// What the heads of the shop reports give to the layouts.
struct ShopHead {
    // Filled during the row walk and read when the labels are set; a document without a head row
    // leaves the strings empty. The sales report sets ReceivingPerson to a name alone and leaves
    // ReceivingShop empty, while the goods and money report sets both as "code - name".
    std::string Date, Number, Shop, Person, ReceivingShop, ReceivingPerson;
};

// Takes the labels one by one because the two shop layouts are separate classes that have these
// four labels in common.
void FillShopLabels(report::QRLabel& num, report::QRLabel& date, report::QRLabel& shop,
                    report::QRLabel& person, const ShopHead& h) {
    num.SetCaption("№" + h.Number);
    date.SetCaption(h.Date);
    shop.SetCaption(h.Shop);
    person.SetCaption(h.Person);
}

// ---------------------------------------------------------------- 307

// The cash invoice's head: the client from the report's head, the firm as supplier.
void WriteInvoiceHead(data::Table& head, const sr::HeadRow& r, const std::string& number,
                      std::int32_t sar1, std::int32_t sar2) {
    // Needs the head table open and emptied. It posts one record without its amounts: Suma, DDS,
    // All and Slovom depend on the sums of the rows and are written later by PreviewShopInvoice.
    const common::ClientSession& s = common::CurrentSession();
    head.Append();
    SetFieldText(head, "Nm1", r.CuName());
    SetFieldText(head, "Bulstat1", r.Bulstat());
    SetFieldText(head, "DanN1", r.DanNom());
    SetFieldText(head, "Addr1", r.FAddr());
    SetFieldText(head, "Mol1", r.FMol());
    SetFieldText(head, "Poluchil", "");
    SetFieldText(head, "WidDoc", "Ф А К Т У Р А");
    SetFieldText(head, "NoDoc", number);
    // The report has one date, which serves for all three date fields of the invoice.
    for (const char* f : {"DateDoc", "SrokPl", "DataDost"})
        SetFieldText(head, f, r.SchDate());
    SetFieldText(head, "Arh", std::to_string(sar1) + "-" + std::to_string(sar2));
    SetFieldText(head, "NachPl", "В брой");
    SetFieldText(head, "Nm2", s.FirmText("f_text"));
    SetFieldText(head, "Addr2", s.FirmText("faddr_text"));
    SetFieldText(head, "DanN2", s.FirmText("f_dn"));
    SetFieldText(head, "Bulstat2", s.FirmText("f_bulstat"));
    SetFieldText(head, "BankCode2", s.FirmText("f_bkodsm"));
    SetFieldText(head, "Bank2", s.FirmText("f_banka"));
    SetFieldText(head, "Mol2", s.FirmText("fboss_text"));
    SetFieldText(head, "Creator", s.CurrentUserName);
    SetFieldText(head, "MiastoSd", LocalText(1, 703, 789, 515));
    head.Post();
}

// The sums of the report's rows.
struct RowSums {
    // Nadc adds amounts already rounded per row, while Dds and Value add the row figures as read.
    // A row figure that is missing or out of bounds adds 0.
    double Nadc = 0, Dds = 0, Value = 0;
};

// The invoice on the single-row layout, its rows those of the report.
void PreviewShopInvoice(data::Table& head, const RowSums& sums) {
    // Expects the head record posted and the rows table closed. The layout is normally used with
    // other rows, so its expressions and data fields are pointed at the report's columns before
    // its tables are opened, and the head's amounts are then filled in through the layout's own
    // head table.
    const std::string mask = AmountMask();
    const double dds = documents::RoundByMask(mask, sums.Dds);
    const double all = documents::RoundByMask(mask, sums.Value);
    // The layout opens the head table by name for itself, so the handle used during the walk is
    // released first.
    head.Close();
    auto layout = ui::MakeForm<TPrintOtsFaktSRow_2007>();
    TPrintOtsFaktSRow_2007& l = *layout;
    // The layout's columns and totals on the report's rows.
    l.SumSuma.SetExpression("Sum(RPrn.Nadc)");
    l.sum.SetExpression("Sum(RPrn.Value)");
    l.SumKol.SetExpression("Sum(RPrn.Amount)");
    l.SumDDS.SetExpression("Sum(RPrn.DDS)");
    l.DanStav.SetExpression("20");
    l.Mat.SetExpression("RPrn.NameMat");
    l.SumDanOsn.SetExpression("Sum(RPrn.Nadc)");
    l.SumDanOsn.SetMask(mask);
    // Nadc feeds two columns, DanOsn and suma, as the rows have no discount that could make them
    // differ; Value, which includes DDS, goes to obsum.
    const std::pair<report::QRDBText*, const char*> fields[] = {
        {&l.edcena, "Price"}, {&l.DanOsn, "Nadc"}, {&l.DDSSuma, "DDS"}, {&l.Id, "NoMat"},
        {&l.mrka, "Mesure"},  {&l.kol, "Amount"},  {&l.suma, "Nadc"},   {&l.obsum, "Value"}};
    for (const auto& [text, field] : fields)
        text->SetDataField(field);
    // The report's rows have no row number and no discount.
    for (report::QRDBText* t : {&l.No, &l.OtsPrc, &l.OtsSum}) {
        // Clearing the field as well as disabling the control leaves no reference to a column that
        // the rows table does not have.
        t->SetDataField("");
        t->SetEnabled(false);
    }
    l.SumOts.SetExpression("0");
    l.SumOts.SetEnabled(false);
    l.OpenPrintTables(kInvoiceHead, kShopTable);
    // The head table holds a single record, because it is emptied before each head is written, so
    // the first record is the one to complete.
    l.HeadTb.First();
    l.HeadTb.Edit();
    SetFieldNumber(l.HeadTb, "Suma", documents::RoundByMask(mask, sums.Nadc));
    SetFieldNumber(l.HeadTb, "DDS", dds);
    SetFieldNumber(l.HeadTb, "All", all);
    // The words are made from the rounded total, so they agree with the figure stored in All.
    SetFieldText(l.HeadTb, "Slovom", "С думи ВСИЧКО: " + Words(PlainNumber(all)));
    l.HeadTb.Post();
    l.PreviewDocument();
    l.HeadTb.Close();
    l.RPrn.Close();
}

} // namespace shop_prints

void PrintShopSalesInvoice(int Godina, int Mesec, std::int32_t Sar1, std::int32_t Sar2) {
    using namespace shop_prints;
    // Prints the report for every document found and adds the invoice when the head row asks for
    // it. The walk gathers everything both printouts need, so the stored rows are read once.
    DocumentWorkTable stored;
    if (stored.Fetch({Godina, Mesec, 307, Sar1, Sar2}, "") < 1) {
        ShowMissingDocument(MissingMessage::Plain);
        return;
    }
    data::Session& work = common::WorkSession();
    data::Table rows(work), head(work);
    if (!OpenWorkTable(rows, kShopTable, "Mag_NalOTC"))
        return;
    const std::string amountMask = AmountMask();
    const std::string priceMask = SessionMask(MaskKind::Price);
    AmountLines numbers(std::string(kShopTitle) + " " + ArchiveLabel(Sar1, Sar2));
    ShopHead h;
    std::optional<double> total;
    // Follows the last head row read. The failure to make the head table is kept in its own flag,
    // so that it drops the invoice but lets the report print.
    bool invoice = false;
    bool headFailed = false;
    RowSums sums;
    WalkDocumentRows(stored.Rows(), [&](int kind, const ValueList& v, std::int64_t row) {
        if (kind == sr::kHead) {
            const auto r = v.As<sr::HeadRow>(kind, row);
            h.Date = r.SchDate();
            h.Number = r.NDoc();
            h.Shop = Pair(r.Mag(), r.MagName());
            h.Person = Pair(r.Mol(), r.MolName());
            h.ReceivingPerson = r.MolPolName();
            total = Bounded(numbers.Read(r, sr::HeadRow::Field::RealSum));
            invoice = BoolText(r.PrnFakt());
            if (!invoice)
                return;
            std::string padded;
            common::PadStr(h.Number, "0", 10, true, padded);
            // The padded number replaces the plain one in the head as well, so the report and the
            // invoice show the same ten-character number. Without an invoice the number stays as
            // stored.
            h.Number = padded;
            // The head table is made only when an invoice is wanted. The Active test keeps a
            // second head row from making it again.
            if (!head.Active() && !OpenWorkTable(head, kInvoiceHead, "SPrintFakt")) {
                headFailed = true;
                return;
            }
            // Should the document have more than one head row, the last one replaces the earlier
            // record instead of adding to it.
            head.EmptyTable();
            WriteInvoiceHead(head, r, padded, Sar1, Sar2);
            return;
        }
        if (kind != sr::kLine)
            return;
        using F = sr::LineRow::Field;
        const auto r = v.As<sr::LineRow>(kind, row);
        const std::optional<double> amount = Bounded(numbers.Read(r, F::Amount));
        const std::optional<double> value = Bounded(numbers.Read(r, F::Value2));
        const std::optional<double> dds = Bounded(numbers.Read(r, F::DDS));
        std::optional<double> nadc, price;
        // The row stores its value with DDS included; the net amount and the unit price are
        // derived from it. A value of 12 with DDS 2 gives a net of 10, and an amount of 4 then
        // gives a price of 2.5 before the price mask is applied. An amount of 0 gives price 0
        // rather than a division by zero, and a figure that cannot be read leaves those derived
        // from it without a value.
        if (value && dds)
            nadc = common::RoundUpByMask(amountMask, *value - *dds);
        if (nadc && amount)
            price = *amount == 0 ? 0.0 : common::RoundUpByMask(priceMask, *nadc / *amount);
        // The row is added even when some of its numbers could not be read, so the goods line
        // still appears on the printout.
        rows.Append();
        SetFieldText(rows, "Magazin", "1");
        SetFieldText(rows, "NoMat", r.MatNo());
        SetFieldText(rows, "Namemat", r.MatDesc());
        SetFieldNumber(rows, "Amount", amount);
        SetFieldText(rows, "Mesure", r.Mesure());
        SetFieldNumber(rows, "Value", value);
        SetFieldNumber(rows, "DDS", dds);
        SetFieldNumber(rows, "NADC", nadc);
        SetFieldNumber(rows, "Price", price);
        rows.Post();
        sums.Nadc += nadc.value_or(0);
        sums.Dds += dds.value_or(0);
        sums.Value += value.value_or(0);
    });
    // The rows must be posted and the table closed before a layout opens it by name. The warning
    // comes after the walk and before the first preview.
    rows.Close();
    numbers.WarnOnce();
    if (headFailed)
        invoice = false;

    {
        // The block ends the report's layout before the invoice is built, as both layouts work on
        // the same rows table.
        auto layout = ui::MakeForm<TMag_otchetfm>();
        TMag_otchetfm& l = *layout;
        FillShopLabels(l.NumLabel, l.DataLabel, l.MAGlabel, l.MOLLabel, h);
        l.MOL_POL.SetCaption(h.ReceivingPerson);
        l.Slovom.SetCaption(total ? Words(PlainNumber(*total)) : std::string());
        l.SUMA.SetCaption(TotalText(total));
        l.OpenPrintTable(kShopTable);
        PrepareDocumentLayout(l, l.QuickRep1, &l.ARHLabel, Sar1, Sar2, &l.DetailBand1);
        PreviewUnderTitle(l, l.QuickRep1, kShopTitle);
        l.Table1.Close();
    }
    // The head table is still open from the walk at this point; PreviewShopInvoice closes it.
    if (invoice)
        PreviewShopInvoice(head, sums);
}

void PrintShopGoodsMoneyReport(int Godina, int Mesec, std::int32_t Sar1, std::int32_t Sar2) {
    using namespace shop_prints;
    // Unlike the sales report, the total here is not taken from the head but added up from the
    // lines during the walk.
    DocumentWorkTable stored;
    if (stored.Fetch({Godina, Mesec, 306, Sar1, Sar2}, "") < 1) {
        ShowMissingDocument(MissingMessage::Plain);
        return;
    }
    data::Table rows(common::WorkSession());
    if (!OpenWorkTable(rows, kShopTable, "SMagPrint"))
        return;
    AmountLines numbers(std::string(kShopTitle) + " " + ArchiveLabel(Sar1, Sar2));
    ShopHead h;
    // Starts as a zero amount, not as empty: empty is kept for a total that can no longer be
    // stated.
    std::optional<core::Currency> total = core::Currency();
    WalkDocumentRows(stored.Rows(), [&](int kind, const ValueList& v, std::int64_t row) {
        if (kind == dr::kHead) {
            const auto r = v.As<dr::HeadRow>(kind, row);
            h.Date = r.SchDate();
            h.Number = r.NDoc();
            h.Shop = Pair(r.Skld(), r.SkldName());
            h.Person = Pair(r.Mol(), r.MolName());
            h.ReceivingShop = Pair(r.MagSkld(), r.MagSkldName());
            h.ReceivingPerson = Pair(r.MolPol(), r.MolPolName());
            return;
        }
        // Lines of one kind make up the report; rows of other kinds are passed over.
        if (kind != dr::kFromWarehouse)
            return;
        using F = dr::LineRow::Field;
        const auto r = v.As<dr::LineRow>(kind, row);
        // The value's three parts; a part the row lacks counts 0, one that is no number leaves
        // the value empty.
        std::optional<double> sum = 0.0;
        // Parts of 100, 24 and 20 give 144; with the second part absent they give 120. Once a part
        // proves unreadable the sum stays empty, although the later parts are still read.
        for (const data::RowField field : {F::Sklad_st, F::DDS, F::Nadcenka}) {
            if (!r.HasValue(field))
                continue;
            const std::optional<double> part = Bounded(numbers.Read(r, field));
            sum = sum && part ? std::optional<double>(*sum + *part) : std::nullopt;
        }
        std::optional<double> value;
        if (sum) {
            // The line value is converted first, and the converted value goes both to the row and
            // to the total. The total therefore adds the same figures the rows carry, without
            // binary fractions building up over many lines.
            const core::Currency c = core::Currency::FromDouble(*sum, core::Rounding::HalfEven);
            value = c.ToDouble();
            try {
                // After an overflow the total stays empty for the rest of the walk; starting again
                // from a later line would print a partial sum as if it were the whole. A line
                // without a value does not stop the total, it just adds nothing.
                if (total)
                    *total += c;
            } catch (const core::Error&) {
                total.reset(); // beyond what a total holds: none printed
            }
        }
        rows.Append();
        SetFieldText(rows, "NoMat", r.MatNo());
        SetFieldText(rows, "Namemat", r.MatDesc());
        SetFieldNumber(rows, "Amount", Bounded(numbers.Read(r, F::Amount)));
        SetFieldText(rows, "Mesure", r.Mesure());
        SetFieldNumber(rows, "Value", value);
        rows.Post();
    });
    rows.Close();
    numbers.WarnOnce();

    auto layout = ui::MakeForm<TMag_DostPrint>();
    TMag_DostPrint& l = *layout;
    FillShopLabels(l.NumLabel, l.DataLabel, l.MAGlabel, l.MOLLabel, h);
    l.MAGPri.SetCaption(h.ReceivingShop);
    l.MOLPri.SetCaption(h.ReceivingPerson);
    // Words and figure come from the same total, so both are blank together when it overflowed.
    l.Slovom.SetCaption(total ? Words(PlainNumber(total->ToDouble())) : std::string());
    l.SUMA.SetCaption(total ? TotalText(total->ToDouble()) : std::string());
    l.OpenPrintTable(kShopTable);
    PrepareDocumentLayout(l, l.QuickRep1, &l.ARHLabel, Sar1, Sar2, &l.DetailBand1);
    PreviewUnderTitle(l, l.QuickRep1, kShopTitle);
    l.Table1.Close();
}

// ---------------------------------------------------------------- warranty card

namespace shop_prints {

namespace ir = sales::invoice_rows;
namespace pr = sales::protocol_rows;

// What the card's head shows.
struct CardHead {
    // Client, Address and Invoice come from the document's header row, Number and Date from its
    // warranty row. The two sources set different fields, so the order of these rows does not
    // matter.
    std::string Number, Date, Client, Address, Invoice;
};

// A boolean text of a card: "True" in any case, or a stored whole number other than 0.
bool FlagIsTrue(const std::string& text) {
    // A stored "1", " 1 " or "-1" counts as true through the number test, while "0" and text that
    // is no number fail it.
    if (BoolText(text))
        return true;
    const std::optional<std::int64_t> n = core::TryStrToInt64(core::Trim(text));
    return n && *n != 0;
}

// The name and the warranty-card flag of each material, read once.
class CardMaterials {
public:
    // OnCard decides whether the goods rows of this material give any lines on the card.
    struct Material {
        std::string Name;
        bool OnCard = false;
    };
    // The first request for a code makes two catalogue lookups, later ones none. The returned
    // reference stays valid as long as this object lives, because entries are never removed and a
    // std::map does not move its elements when others are added.
    const Material& Get(const std::string& code) {
        const auto it = cache_.find(code);
        if (it != cache_.end())
            return it->second;
        Material m;
        m.Name = CatalogueName("Mat", "text_text", code);
        m.OnCard = FlagIsTrue(CatalogueName("Mat", "PrnGarK", code));
        return cache_.emplace(code, std::move(m)).first->second;
    }

private:
    std::map<std::string, Material> cache_;
};

// The date of a line as "dd.MM.yyyy"; the text itself when it is no date.
std::string CardDate(const std::string& line) {
    // Text that does not parse is printed trimmed but otherwise as typed, so an unusual date is
    // not lost from the card.
    const std::string t = core::Trim(line);
    const std::optional<core::DateTime> d = core::TryStrToDate(t);
    return d ? DocumentDateText(*d) : t;
}

} // namespace shop_prints

void PrintWarrantyCard(int Godina, int Mesec, int NED, std::int32_t Sar1, std::int32_t Sar2) {
    using namespace shop_prints;
    // Serves invoices and protocols alike: NED only selects the stored document, and the row kinds
    // met in the walk decide how each row is read.
    DocumentWorkTable stored;
    if (stored.Fetch({Godina, Mesec, NED, Sar1, Sar2}, "") < 1) {
        ShowMissingDocument(MissingMessage::Box);
        return;
    }
    data::Table card(common::WorkSession());
    if (!OpenWorkTable(card, kCardTable, "SPrintFaktP_N"))
        return;
    AmountLines numbers(std::string(kCardTitle) + " " + ArchiveLabel(Sar1, Sar2));
    CardMaterials materials;
    CardHead h;
    // Counts over all goods rows of the document, giving both the running number in the No field
    // and the room left under the limit.
    std::int64_t lines = 0;
    // Doubles as the stop signal: once it holds text, the walk skips all further rows and no card
    // is printed.
    std::string tooMany;
    // A goods row: its material's pieces on the card, one line each.
    auto goods = [&](const auto& g) {
        using F = typename std::decay_t<decltype(g)>::Field;
        // The code is trimmed for the catalogue lookup, while the card's Id field gets it as
        // stored.
        const std::string& code = g.Mat_Usl();
        const CardMaterials::Material& m = materials.Get(core::Trim(code));
        if (!m.OnCard)
            return;
        const std::optional<double> quantity = numbers.Read(g, F::Kol1);
        if (!quantity)
            return;
        // Tested before any line is written, against the room left: with 9990 lines on the card a
        // quantity of 10 still fits and 11 refuses the whole card. The negated comparison also
        // refuses a NaN, which must not reach the conversion to a whole number below.
        if (!(*quantity <= static_cast<double>(kMaxCardLines - lines))) {
            tooMany = std::string(kCardTitle) + " " + ArchiveLabel(Sar1, Sar2) + ", ред " +
                      std::to_string(g.RowNo()) + ": количеството " + g.Kol1Text() +
                      " дава повече от " + std::to_string(kMaxCardLines) +
                      " реда на картата. Картата не се отпечатва.";
            return;
        }
        // A fraction of a piece takes a full line, so 2.5 gives three lines. The room left is a
        // whole number, so rounding up cannot pass the limit just checked. A quantity of zero or
        // less gives no lines.
        for (std::int64_t n = common::RoundUpToInt(*quantity); n > 0; --n) {
            card.Append();
            // The cast to int cannot lose anything, as the limit keeps the count at 10000 or
            // below.
            card.FieldByName("No").SetAsInteger(static_cast<int>(++lines));
            SetFieldText(card, "Id", code);
            SetFieldText(card, "Text", m.Name);
            card.Post();
        }
    };
    WalkDocumentRows(stored.Rows(), [&](int kind, const ValueList& v, std::int64_t row) {
        if (!tooMany.empty())
            return;
        // The kinds of both document families share one switch, with the header rows of each
        // filling the same head fields.
        switch (kind) {
        case ir::kHeader: {
            const auto r = v.As<ir::HeaderRow>(kind, row);
            h.Invoice = r.ENDoc();
            h.Client = r.CustName();
            h.Address = r.CustCity() + " " + r.CustAddr();
            return;
        }
        case ir::kWarranty: {
            const auto r = v.As<ir::WarrantyRow>(kind, row);
            h.Number = r.CardNumber();
            h.Date = CardDate(r.DocDate());
            return;
        }
        case pr::kHeader: {
            const auto r = v.As<pr::HeaderRow>(kind, row);
            h.Invoice = r.ENDoc();
            h.Client = r.CustName();
            h.Address = r.CustCity() + " " + r.CustAddr();
            return;
        }
        // These three kinds have the same row layout and are read through one view.
        case ir::kGoods:
        case ir::kGoodsFromProtocol:
        case ir::kGoodsOther:
            goods(v.As<ir::GoodsRow>(kind, row));
            return;
        case ir::kFixedScheme:
            goods(v.As<ir::FixedSchemeRow>(kind, row));
            return;
        case pr::kGoods:
            goods(v.As<pr::GoodsRow>(kind, row));
            return;
        default:
            return;
        }
    });
    card.Close();
    // The table may hold part of the card by now. Returning before the layout is made keeps that
    // part from being printed, and the message names the row and quantity that went over.
    if (!tooMany.empty()) {
        ui::ShowMessageDialog(tooMany, ui::mtWarning, "PELVA '98", {ui::mbOK});
        return;
    }
    numbers.WarnOnce();

    auto layout = ui::MakeForm<TfmGar_Karta>();
    TfmGar_Karta& l = *layout;
    l.NomerL.SetCaption(h.Number);
    l.DataL.SetCaption("oт " + h.Date); // a Latin "o"
    l.KlientL.SetCaption(h.Client);
    l.AdresL.SetCaption(h.Address);
    l.FakturaL.SetCaption(h.Invoice);
    const std::string svText = LocalText(1, 703, 788, 58);
    l.RSvText.SetCaption(svText);
    l.RSvText.SetEnabled(!svText.empty());
    l.OpenPrintTable(kCardTable);
    PrepareDocumentLayout(l, l.RepGar_Karta, nullptr, Sar1, Sar2, nullptr);
    // A document without any material flagged for the card, or with no positive quantity of one,
    // leaves the table empty, and the preview is skipped.
    if (!l.Table1.IsEmpty())
        PreviewUnderTitle(l, l.RepGar_Karta, kCardTitle);
    l.Table1.Close();
}

void InstallShopAndWarrantyPrints() {
    using documents::PostedDocument;
    // The print callbacks capture nothing; they take the whole document key from the posted
    // document they are given.
    documents::RegisterDocumentKind({.Ned = 306,
                                     .Name = "стоково-паричен отчет на магазин",
                                     .Print = [](const PostedDocument& d) {
                                         PrintShopGoodsMoneyReport(d.Godina, d.Mesec, d.Sar1Low(),
                                                                   d.Sar2Low());
                                     }});
    documents::RegisterDocumentKind(
        {.Ned = 307, .Name = "фактура на магазин", .Print = [](const PostedDocument& d) {
             PrintShopSalesInvoice(d.Godina, d.Mesec, d.Sar1Low(), d.Sar2Low());
         }});
    // These kinds get just the warranty-card mark here, with no Print callback set in this
    // registration.
    for (const int ned : {788, 789, 9711, 9716})
        documents::RegisterDocumentKind({.Ned = ned, .OffersWarrantyCard = true});
}

} // namespace printing
