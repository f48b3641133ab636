// The warehouse receipts of posted receipts, purchases and consignment deliveries.
#include "printing/WarehouseReceiptPrints.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"
#include "printing/PostedDocumentPrint.h"
#include "printing/PostedDocumentRouter.h"
#include "printing/TemplatePrints.h"
#include "printing/WarehouseLayouts.h"
#include "purchases/posting/ConsignmentDeliveryRowViews.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"
#include "warehouse/posting/WarehouseReceiptRowViews.h"

namespace printing {

namespace {

namespace consignment_rows = purchases::consignment_rows;
namespace purchase_protocol_rows = purchases::protocol_rows;
namespace receipt_rows = warehouse::receipt_rows;

// Also the start of the text given to AmountLines, ahead of the archive label.
constexpr const char* kTitle = "Складова разписка";
constexpr const char* kLowValueAssets = "за приемане на ММП";

// One field the layout can't do without. Size counts for strings only; the date, integer and float
// entries give 0.
struct FieldNeed {
    const char* Name;
    data::FieldType Type;
    int Size;
};

// The fields the receipts write and the layout reads, whatever the structures hold.
constexpr FieldNeed kHeadFields[] = {
    {"data", data::FieldType::Date, 0},          {"NDoc", data::FieldType::String, 30},
    {"DostName", data::FieldType::String, 255},  {"NoSkl", data::FieldType::String, 30},
    {"SklName", data::FieldType::String, 120},   {"SklMol", data::FieldType::String, 120},
    {"NFakt", data::FieldType::String, 60},      {"DostAddres", data::FieldType::String, 255},
    {"PrNameSkl", data::FieldType::String, 120}, {"DostMOL", data::FieldType::String, 120}};
constexpr FieldNeed kRowFields[] = {
    {"Nomer", data::FieldType::Integer, 0},    {"NoMat", data::FieldType::String, 40},
    {"Namemat", data::FieldType::String, 255}, {"Measure", data::FieldType::String, 20},
    {"Amount", data::FieldType::Float, 0},     {"Value", data::FieldType::Float, 0},
    {"Price", data::FieldType::Float, 0}};

// The structure's own fields come first, then those of `need` that it lacks, and only then is the
// data set created from the finished definitions. A field that the structure already has keeps the
// structure's type and size, even where they differ from `need`. N is deduced from the array, so a
// list can grow without a count to maintain.
template <std::size_t N>
void MakeTable(data::MemTable& table, const data::MemTable& structure, const FieldNeed (&need)[N]) {
    table.CopyStructure(structure);
    for (const FieldNeed& f : need) {
        bool has = false;
        for (const data::FieldDef& d : table.FieldDefs())
            has = has || core::SameText(d.Name, f.Name);
        if (!has)
            table.AddFieldDef(f.Name, f.Type, f.Size);
    }
    table.CreateDataSet();
}

// The head and rows of the layout made from the structures SSklRazpOb and SSklRazp; a structure
// that cannot be had shows failMessage (when given) and the print goes on.
void MakeReceiptTables(TSklRazRUF& layout, const std::string& failMessage) {
    // MakeTable gets both tables by dereference, so after BorrowStructure each pointer has to hold
    // a table, even one without fields; kHeadFields and kRowFields then supply the whole
    // definition.
    std::unique_ptr<data::MemTable> head, rows;
    BorrowStructure("SSklRazpOb", head, failMessage);
    BorrowStructure("SSklRazp", rows, failMessage);
    MakeTable(layout.SROCDS, *head, kHeadFields);
    MakeTable(layout.SRCDS, *rows, kRowFields);
}

// Text that is no date, blank text included, clears the field instead of keeping an earlier value.
// A data set without the field is left alone.
void SetDate(data::DataSet& ds, const char* field, const std::string& text) {
    data::Field* f = ds.FindField(field);
    if (!f)
        return;
    if (const auto d = core::TryStrToDate(core::Trim(text)))
        f->SetAsDateTime(*d);
    else
        f->Clear();
}

// Value / Amount; 0 for a quantity of 0, empty when either is not known.
std::optional<double> UnitPrice(std::optional<double> amount, std::optional<double> value) {
    // An amount of 4 and a value of 10 give 2.5. The test for 0 comes before the division, so a
    // row with a value but no quantity shows 0 and not an infinite price.
    if (!amount || !value)
        return std::nullopt;
    return *amount == 0 ? 0.0 : *value / *amount;
}

// The rows of one receipt, numbered from 1 in the order they are added.
class ReceiptRows {
public:
    // Keeps a reference, so the table must outlive this object. The count lives here and not in
    // the table: each receipt needs a new ReceiptRows to start at 1 again.
    explicit ReceiptRows(data::MemTable& rows) : rows_(rows) {}

    // The price isn't taken from the document but worked out from the two figures passed in, so it
    // fits the printed amount and value. Either figure may be empty, and then the price is empty
    // too.
    void Material(const std::string& code, const std::string& name, const std::string& measure,
                  std::optional<double> amount, std::optional<double> value) {
        rows_.Append();
        rows_.FieldByName("Nomer").SetAsInteger(++nomer_);
        SetFieldText(rows_, "NoMat", code);
        SetFieldText(rows_, "Namemat", name);
        SetFieldText(rows_, "Measure", measure);
        SetFieldNumber(rows_, "Amount", amount);
        SetFieldNumber(rows_, "Value", value);
        SetFieldNumber(rows_, "Price", UnitPrice(amount, value));
        rows_.Post();
    }
    // A text row takes a number like any other: after two materials it is row 3 and the next
    // material row 4. Code, measure and figures are not set.
    void Text(const std::string& name) {
        rows_.Append();
        rows_.FieldByName("Nomer").SetAsInteger(++nomer_);
        SetFieldText(rows_, "Namemat", name);
        rows_.Post();
    }

private:
    data::MemTable& rows_;
    int nomer_ = 0;
};

// The archive, firm and number labels; the detail band off over no rows.
void FillLabels(TSklRazRUF& layout, std::int64_t sar1, std::int64_t sar2) {
    const common::ClientSession& s = common::CurrentSession();
    // Has to run after the rows are filled, because whether the detail band stays on depends on
    // them.
    PrepareDocumentLayout(layout, layout.SklRazQR, &layout.ArhCap, sar1, sar2, &layout.Detail);
    layout.F_Addr.SetCaption(s.FirmText("faddr_text"));
    layout.FSchet_Text.SetCaption(s.FirmText("fschet_text"));
    // Appending leaves the cursors on the last record; both tables go back to their first one
    // before the preview.
    layout.SROCDS.First();
    layout.SRCDS.First();
}

// The warehouses of the goods rows of kind `kind` in the order of their first row.
template <class Goods> std::vector<std::string> Warehouses(data::DataSet& records, int kind) {
    // Rows with the codes "02", "01 " and "02" give "02", "01". A blank code counts as a warehouse
    // of its own. Without goods rows of this kind the list is empty, and the callers that loop
    // over it then preview nothing.
    std::vector<std::string> codes;
    WalkDocumentRows(records, [&](int k, const ValueList& row, std::int64_t rowNo) {
        if (k != kind)
            return;
        // Trimmed in the same way as in FillWarehouseReceipt, which compares its rows with these
        // codes; if the two differed, rows would drop out of every receipt.
        const std::string code = core::Trim(row.As<Goods>(k, rowNo).Skld());
        for (const std::string& c : codes)
            if (c == code)
                return;
        codes.push_back(code);
    });
    return codes;
}

// Walks the document (a purchase protocol or a consignment delivery: heads of kind headKind,
// goods of kind goodsKind) for the receipt of warehouse `skl`; returns the vehicle text. A
// purchase's goods row that was weighed counts its quantity less the deducted one.
template <class Head, class Goods>
std::string FillWarehouseReceipt(data::DataSet& records, TSklRazRUF& layout, int headKind,
                                 int goodsKind, const char* measureField, const std::string& skl,
                                 AmountLines& numbers) {
    // Known at compile time, so the `if constexpr` branches below are dropped for a consignment,
    // whose row types then don't need BSkl, ConsiFl or PE_DE.
    constexpr bool purchase = std::is_same_v<Goods, purchase_protocol_rows::GoodsRow>;
    data::MemTable& head = layout.SROCDS;
    ReceiptRows rows(layout.SRCDS);
    std::optional<double> rate = 1.0; // until a head row gives the rate factor
    std::string vehicle;
    // The whole document is walked again for each warehouse: the head rows are taken every time,
    // the goods rows only when their code matches.
    WalkDocumentRows(records, [&](int kind, const ValueList& row, std::int64_t rowNo) {
        if (kind == headKind) {
            const auto h = row.As<Head>(kind, rowNo);
            // A rate that can't be read stays empty, and with it the value and price of the goods
            // rows that follow; their quantities still print.
            rate = numbers.Read(h, Head::Field::Rate);
            head.Append();
            SetDate(head, "data", h.DocDate());
            SetFieldText(head, "NDoc", h.ENDoc());
            SetFieldText(head, "DostName", h.DostName());
            head.Post();
            if constexpr (purchase)
                if (h.HasValue(Head::Field::BSkl))
                    vehicle = h.BSkl();
            return;
        }
        if (kind != goodsKind)
            return;
        const auto g = row.As<Goods>(kind, rowNo);
        if (core::Trim(g.Skld()) != skl)
            return;
        // The warehouse is known only from the goods rows, so it is added to the head record
        // afterwards. Goods that come before any head row open the record themselves. Each
        // matching row writes the same warehouse again.
        if (head.IsEmpty())
            head.Append();
        else
            head.Edit();
        SetFieldText(head, "NoSkl", g.Skld());
        // Code and catalogue name together: "01" with the name "Main" gives "01-Main". The lookups
        // use the trimmed code, the printed fields the code as it stands in the row.
        SetFieldText(head, "SklName", g.Skld() + "-" + CatalogueName("Skld", "text_text", skl));
        SetFieldText(head, "SklMol", CatalogueName("Skld", "MOL", skl));
        head.Post();
        // For a weighed purchase row with Kol1 100 and PE_DE 3 the amount is 97. Suma is not
        // reduced, so the unit price comes out over the net quantity: a value of 194 gives 2, not
        // 1.94.
        std::optional<double> amount = numbers.Read(g, Goods::Field::Kol1);
        if constexpr (purchase)
            if (amount && BoolText(g.ConsiFl()))
                *amount -= numbers.ReadOr0(g, Goods::Field::PE_DE);
        const std::optional<double> suma = numbers.Read(g, Goods::Field::Suma);
        // A Suma of 100 at a rate of 2 gives 200. If either is missing, the value is empty rather
        // than 0.
        const std::optional<double> value =
            suma && rate ? std::optional<double>(*suma * *rate) : std::nullopt;
        const std::string& code = g.Mat_Usl();
        // Name and measure come from the catalogues and not from the document. The callers choose
        // the measure's field: "texts_text" for purchases, "text_text" for consignments.
        rows.Material(code, CatalogueName("Mat", "text_text", core::Trim(code)),
                      CatalogueName("Mrka", measureField, core::Trim(g.Mrka1())), amount, value);
    });
    return vehicle;
}

} // namespace

// Prints one receipt for the whole document, with no split by warehouse as in the two procedures
// below. Warehouse and material names come mostly from the document's own rows.
void PrintWarehouseReceipt(int Godina, int Mesec, std::int32_t Sar1, std::int32_t Sar2) {
    std::unique_ptr<data::MemTable> records;
    // A count below 1 and a missing table both end in the message, before any layout is made; the
    // code after this may dereference `records`.
    if (FetchDocumentRows({Godina, Mesec, 303, Sar1, Sar2}, "", records) < 1 || !records) {
        ShowMissingDocument(MissingMessage::Plain);
        return;
    }
    auto layout = ui::MakeForm<TSklRazRUF>();
    MakeReceiptTables(*layout, "");
    data::MemTable& head = layout->SROCDS;
    ReceiptRows rows(layout->SRCDS);
    AmountLines numbers(std::string(kTitle) + " " + ArchiveLabel(Sar1, Sar2));
    // Collected during the walk and put into the captions after it.
    bool lowValueAssets = false;
    std::string transport;
    WalkDocumentRows(*records, [&](int kind, const ValueList& row, std::int64_t rowNo) {
        switch (kind) {
        case receipt_rows::kHeader: {
            const auto h = row.As<receipt_rows::HeaderRow>(kind, rowNo);
            head.Append();
            SetDate(head, "data", h.DataDoc());
            SetFieldText(head, "NDoc", h.NumDoc());
            SetFieldText(head, "DostName", h.DostName());
            SetFieldText(head, "NoSkl", h.Skl());
            SetFieldText(head, "SklName", h.SklName());
            SetFieldText(head, "SklMol", h.MolName());
            // For such a receipt the person replaces both the warehouse's name and its MOL. This
            // must stay after the assignments above, which it overwrites; NoSkl keeps the
            // warehouse code.
            if (BoolText(h.MMP())) {
                const std::string person =
                    CatalogueName("Mol", "Text_Text", core::Trim(h.MMPMol()));
                SetFieldText(head, "SklMol", person);
                SetFieldText(head, "SklName", person);
                lowValueAssets = true;
            }
            head.Post();
            transport = h.PrevozName();
            break;
        }
        case receipt_rows::kLine: {
            using F = receipt_rows::LineRow::Field;
            const auto g = row.As<receipt_rows::LineRow>(kind, rowNo);
            rows.Material(g.MatNo(), g.MatDesc(), g.Mesure(), numbers.Read(g, F::Amount),
                          numbers.Read(g, F::Stoinost));
            break;
        }
        case receipt_rows::kText:
            rows.Text(row.As<receipt_rows::TextRow>(kind, rowNo).MatDesc());
            break;
        case receipt_rows::kLowValueOffBalance: {
            using F = receipt_rows::LowValueOffBalanceRow::Field;
            // The material is the posting's second level.
            const auto g = row.As<receipt_rows::LowValueOffBalanceRow>(kind, rowNo);
            const std::string code = core::Trim(g.MMPAn2());
            // The measure takes two lookups: the material gives the code of its first measure, and
            // that code gives the text. A material without a first measure skips the second lookup
            // and prints no measure.
            const std::string firstMeasure = CatalogueName("Mat", "FirstMr", code);
            rows.Material(g.MMPAn2(), CatalogueName("Mat", "Text_Text", code),
                          core::Trim(firstMeasure).empty()
                              ? std::string()
                              : CatalogueName("Mrka", "TextS_Text", core::Trim(firstMeasure)),
                          numbers.Read(g, F::Amount), numbers.Read(g, F::Stoinost));
            break;
        }
        // Rows of other kinds don't appear on the receipt.
        default:
            break;
        }
    });
    numbers.WarnOnce();
    // Otherwise SRKindL keeps the caption it was created with.
    if (lowValueAssets)
        layout->SRKindL.SetCaption(kLowValueAssets);
    layout->Prevoz.SetCaption(transport);
    // This receipt has only the transport text, so the vehicle caption is blanked.
    layout->MPSCap.SetCaption("");
    FillLabels(*layout, Sar1, Sar2);
    PreviewUnderTitle(*layout, layout->SklRazQR, kTitle);
}

// Previews one receipt per warehouse of the purchase. Year and month for the fetch are taken from
// DocDate, so a wrong date looks in the wrong period.
void PrintPurchaseWarehouseReceipt(std::int32_t Sar1, std::int32_t Sar2, core::DateTime DocDate) {
    const core::DateParts parts = core::DecodeDate(DocDate);
    std::unique_ptr<data::MemTable> records;
    if (FetchDocumentRows({parts.year, parts.month, 9713, Sar1, Sar2}, DocumentDateText(DocDate),
                          records) < 1 ||
        !records) {
        ShowMissingDocument(MissingMessage::Plain);
        return;
    }
    auto layout = ui::MakeForm<TSklRazRUF>();
    const std::vector<std::string> warehouses =
        Warehouses<purchase_protocol_rows::GoodsRow>(*records, purchase_protocol_rows::kReceived);
    // One reader serves the walks of all warehouses, which is why it is made outside the loop.
    AmountLines numbers(std::string(kTitle) + " " + ArchiveLabel(Sar1, Sar2));
    // ChoosePurchasePrints reads a setting under the same four numbers, where a true value selects
    // this receipt in the first place.
    const bool pricesHidden = Flag(1, 703, 789, 3009);
    const std::string kindText = FirmSettingText(1, 973, 9713, 57);
    bool first = true;
    for (const std::string& skl : warehouses) {
        // The layout is shared by all warehouses, so its tables are created once and then emptied.
        // Without that, the second receipt would also show the rows of the first and write into
        // its head record.
        if (first) {
            MakeReceiptTables(*layout, "");
            first = false;
        } else {
            layout->SROCDS.EmptyTable();
            layout->SRCDS.EmptyTable();
        }
        const std::string vehicle = FillWarehouseReceipt<purchase_protocol_rows::HeaderRow,
                                                         purchase_protocol_rows::GoodsRow>(
            *records, *layout, purchase_protocol_rows::kHeader, purchase_protocol_rows::kReceived,
            "texts_text", skl, numbers);
        numbers.WarnOnce();
        // The vehicle's code doubles as a key of the Skld catalogue: "15" with the name "Truck"
        // prints "15 Truck". A code without a name prints alone, and a blank one is not looked up.
        std::string mps = vehicle;
        if (!core::Trim(vehicle).empty()) {
            const std::string name = CatalogueName("Skld", "Text_Text", core::Trim(vehicle));
            if (!name.empty())
                mps = vehicle + " " + name;
        }
        layout->MPSCap.SetCaption(mps);
        // The list's type is written out because the pointers are of different classes and no
        // common type would be deduced. Switched off once, the controls stay off for the later
        // warehouses, as the layout is the same.
        if (pricesHidden)
            for (report::QRPrintable* p : std::initializer_list<report::QRPrintable*>{
                     &layout->PriceE, &layout->ValueE, &layout->SumSt, &layout->SlovL})
                p->SetEnabled(false);
        // A configured text takes the place of the heading, and the line for the kind is cleared.
        // Without one both keep their captions.
        if (!kindText.empty()) {
            layout->QRLabel1.SetCaption(kindText);
            layout->SRKindL.SetCaption("");
        }
        FillLabels(*layout, Sar1, Sar2);
        PreviewUnderTitle(*layout, layout->SklRazQR, kTitle);
    }
}

// Like the purchase receipt, one preview per warehouse, but the period and the date text are the
// caller's, and the archive numbers are 64-bit.
void PrintConsignmentReceipt(int Godina, int Mesec, std::int64_t Sar1, std::int64_t Sar2,
                             const std::string& DocDate) {
    std::unique_ptr<data::MemTable> records;
    if (FetchDocumentRows({Godina, Mesec, 9750, Sar1, Sar2}, DocDate, records) < 1 || !records) {
        ShowMissingDocument(MissingMessage::Plain);
        return;
    }
    const std::vector<std::string> warehouses =
        Warehouses<consignment_rows::GoodsRow>(*records, consignment_rows::kGoods);
    AmountLines numbers(std::string(kTitle) + " " + ArchiveLabel(Sar1, Sar2));
    for (const std::string& skl : warehouses) {
        // A new layout for each warehouse, so there are no earlier rows to empty.
        auto layout = ui::MakeForm<TSklRazRUF>();
        MakeReceiptTables(*layout, "BorrowError");
        // The returned vehicle text is ignored: it is filled for purchases only and is empty here.
        FillWarehouseReceipt<consignment_rows::HeaderRow, consignment_rows::GoodsRow>(
            *records, *layout, consignment_rows::kHeader, consignment_rows::kGoods, "text_text",
            skl, numbers);
        numbers.WarnOnce();
        layout->SumAmount.SetMask(SessionMask(MaskKind::Quantity));
        FillLabels(*layout, Sar1, Sar2);
        PreviewUnderTitle(*layout, layout->SklRazQR, kTitle);
    }
}

namespace {

// "True" or a number other than 0; "False", "" and any other text are false.
bool TextIsTrue(const std::string& text) {
    // " true " and "-1" are true, "0" and "yes" are false.
    const std::string t = core::UpperCase(core::Trim(text));
    if (t == "TRUE")
        return true;
    if (const auto n = core::TryStrToInt64(t))
        return *n != 0;
    return false;
}

} // namespace

// Decides from the purchase's PRTDOST record and the settings what to print. The order of the
// tests matters: acquisitions first, then the weighbridge note, then the warehouse receipt, with
// the protocol as the fallback. The caller prints the results in the order of the list.
std::vector<PurchasePrint> ChoosePurchasePrints(const documents::PostedDocument& doc) {
    const std::string answer = LookUpFields(
        "Select * from PRTDOST Where (Sar1 = :Sar1) And (Sar2 = :Sar2) And (DataDoc = :DataDoc)",
        {{"Sar1", data::Value(doc.Sar1)},
         {"Sar2", data::Value(doc.Sar2)},
         {"DataDoc", data::Value(core::ToIsoDate(doc.Date))}},
        "VOP,VidDoc");
    // The parts follow the field list of the query: 0 is VOP, 1 is VidDoc.
    const bool vop = TextIsTrue(NulPart(answer, 0));
    // Missing or non-numeric text becomes 0, which matches none of the codes tested below.
    const int vidDoc = core::TryStrToInt(core::Trim(NulPart(answer, 1))).value_or(0);
    const bool acquisition = !answer.empty() && (vop || vidDoc == 21 || vidDoc == 22);
    const bool weighbridge = common::ReadBoolSetting(1, 707, 7077, 15);
    if (acquisition) {
        // With the weighbridge setting off the result is the protocol alone. With it on, the
        // protocol needs KantarNom to be exactly "False", and VidDoc 21 adds the note, so 21 can
        // give both. The list may also stay empty, for instance for 22 with another KantarNom, and
        // then nothing prints.
        std::vector<PurchasePrint> prints;
        if (!weighbridge || common::ReadRegSetting("KantarNom", "", 1) == "False")
            prints.push_back(PurchasePrint::VopProtocol);
        if (weighbridge && vidDoc == 21)
            prints.push_back(PurchasePrint::WeighbridgeNote);
        return prints;
    }
    if (weighbridge && (vidDoc == 11 || vidDoc == 19))
        return {PurchasePrint::WeighbridgeNote};
    // Either setting is enough, but a purchase that already got the weighbridge note doesn't reach
    // this test.
    if (common::ReadBoolSetting(1, 703, 789, 3009) || common::ReadBoolSetting(1, 973, 9713, 62))
        return {PurchasePrint::WarehouseReceipt};
    return {PurchasePrint::VopProtocol};
}

namespace {

// Holds the one installed print. As a local static it is constructed on first use, so it can be
// set at any point of the start-up; the reference lets the setter and the caller share it.
std::function<void(const documents::PostedDocument&)>& VopProtocolPrint() {
    static std::function<void(const documents::PostedDocument&)> print;
    return print;
}

} // namespace

// Replaces the print set before; an empty function brings back the "not available" message of
// PrintVopProtocolOf.
void SetVopProtocolPrint(std::function<void(const documents::PostedDocument&)> print) {
    VopProtocolPrint() = std::move(print);
}

// Until a print has been set, the user gets a message for the document's kind instead of a call to
// an empty std::function, which would throw.
void PrintVopProtocolOf(const documents::PostedDocument& doc) {
    if (VopProtocolPrint())
        VopProtocolPrint()(doc);
    else
        SayPrintNotAvailable(doc.Ned);
}

// Connects the procedures above to the document kinds 303, 9713 and 9750. The numbers must match
// those the procedures pass to FetchDocumentRows.
void InstallWarehouseReceiptPrints() {
    using documents::PostedDocument;
    documents::RegisterDocumentKind(
        {.Ned = 303, .Name = "складова разписка", .Print = [](const PostedDocument& d) {
             PrintWarehouseReceipt(d.Godina, d.Mesec, d.Sar1Low(), d.Sar2Low());
         }});
    documents::RegisterDocumentKind(
        {.Ned = 9713, .Name = "покупка", .Print = [](const PostedDocument& d) {
             // One purchase may give several prints, one after another, or none.
             for (const PurchasePrint print : ChoosePurchasePrints(d)) {
                 switch (print) {
                 case PurchasePrint::VopProtocol:
                     PrintVopProtocolOf(d);
                     break;
                 case PurchasePrint::WeighbridgeNote:
                     // The weighbridge note takes the full archive numbers, the warehouse receipt
                     // below only their low parts.
                     PrintWeighbridgeNote(9713, d.Date, d.Sar1, d.Sar2);
                     break;
                 case PurchasePrint::WarehouseReceipt:
                     PrintPurchaseWarehouseReceipt(d.Sar1Low(), d.Sar2Low(), d.Date);
                     break;
                 }
             }
         }});
    documents::RegisterDocumentKind(
        {.Ned = 9750,
         .Name = "складова разписка на консигнация",
         .Print =
             [](const PostedDocument& d) {
                 PrintConsignmentReceipt(d.Godina, d.Mesec, d.Sar1Low(), d.Sar2Low(), d.DateText);
             },
         .Reprint =
             [](const PostedDocument& d) {
                 // Unlike Print, a reprint passes the full archive numbers. The result is true
                 // even when no rows were found, as PrintConsignmentReceipt shows that message
                 // itself and returns nothing.
                 PrintConsignmentReceipt(d.Godina, d.Mesec, d.Sar1, d.Sar2, d.DateText);
                 return true;
             }});
}

} // namespace printing
