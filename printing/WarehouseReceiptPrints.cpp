// The warehouse receipts of posted receipts, purchases and consignment deliveries.
#include "printing/WarehouseReceiptPrints.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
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

namespace printing {

namespace {

constexpr const char* kTitle = "Складова разписка";
constexpr const char* kLowValueAssets = "за приемане на ММП";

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
    std::unique_ptr<data::MemTable> head, rows;
    BorrowStructure("SSklRazpOb", head, failMessage);
    BorrowStructure("SSklRazp", rows, failMessage);
    MakeTable(layout.SROCDS, *head, kHeadFields);
    MakeTable(layout.SRCDS, *rows, kRowFields);
}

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
    if (!amount || !value)
        return std::nullopt;
    return *amount == 0 ? 0.0 : *value / *amount;
}

// The rows of one receipt, numbered from 1 in the order they are added.
class ReceiptRows {
public:
    explicit ReceiptRows(data::MemTable& rows) : rows_(rows) {}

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

std::string Key(const ValueList& row, std::size_t line) {
    return core::Trim(row.LineOr(line));
}

// The archive, firm and number labels; the detail band off over no rows.
void FillLabels(TSklRazRUF& layout, std::int64_t sar1, std::int64_t sar2) {
    const common::ClientSession& s = common::CurrentSession();
    PrepareDocumentLayout(layout, layout.SklRazQR, &layout.ArhCap, sar1, sar2, &layout.Detail);
    layout.F_Addr.SetCaption(s.FirmText("faddr_text"));
    layout.FSchet_Text.SetCaption(s.FirmText("fschet_text"));
    layout.SROCDS.First();
    layout.SRCDS.First();
}

// The warehouses of the rows of kind `kind` (line 0) in the order of their first row.
std::vector<std::string> Warehouses(data::DataSet& records, int kind) {
    std::vector<std::string> codes;
    WalkDocumentRows(records, [&](int k, const ValueList& row, std::int64_t) {
        if (k != kind)
            return;
        const std::string code = Key(row, 0);
        for (const std::string& c : codes)
            if (c == code)
                return;
        codes.push_back(code);
    });
    return codes;
}

// What the purchase and consignment receipts share: kinds and what differs between them.
struct PerWarehouseKinds {
    int Head, Material;
    const char* MeasureField;
    bool Purchase; // vehicle text and deducted quantity
};

// Walks the document for the receipt of warehouse `skl`; returns the vehicle text.
std::string FillWarehouseReceipt(data::DataSet& records, TSklRazRUF& layout,
                                 const PerWarehouseKinds& kinds, const std::string& skl,
                                 AmountLines& numbers) {
    data::MemTable& head = layout.SROCDS;
    ReceiptRows rows(layout.SRCDS);
    std::optional<double> rate = 1.0; // until a head row gives the rate factor
    std::string vehicle;
    WalkDocumentRows(records, [&](int kind, const ValueList& row, std::int64_t rowNo) {
        if (kind == kinds.Head) {
            rate = numbers.Read(row, 7, rowNo);
            head.Append();
            SetDate(head, "data", row.LineOr(3));
            SetFieldText(head, "NDoc", row.LineOr(2));
            SetFieldText(head, "DostName", row.LineOr(9));
            head.Post();
            if (kinds.Purchase && row.Count() > 28)
                vehicle = row.Line(28);
            return;
        }
        if (kind != kinds.Material || Key(row, 0) != skl)
            return;
        if (head.IsEmpty())
            head.Append();
        else
            head.Edit();
        SetFieldText(head, "NoSkl", row.LineOr(0));
        SetFieldText(head, "SklName",
                     row.LineOr(0) + "-" + CatalogueName("Skld", "text_text", skl));
        SetFieldText(head, "SklMol", CatalogueName("Skld", "MOL", skl));
        head.Post();
        std::optional<double> amount = numbers.Read(row, 5, rowNo);
        // A weighed purchase row carries the deducted quantity in line 41.
        if (kinds.Purchase && amount && row.Count() >= 40 && BoolText(row.Line(39)))
            *amount -= numbers.ReadOr0(row, 41, rowNo);
        const std::optional<double> line8 = numbers.Read(row, 8, rowNo);
        const std::optional<double> value =
            line8 && rate ? std::optional<double>(*line8 * *rate) : std::nullopt;
        const std::string code = row.LineOr(1);
        rows.Material(code, CatalogueName("Mat", "text_text", core::Trim(code)),
                      CatalogueName("Mrka", kinds.MeasureField, Key(row, 3)), amount, value);
    });
    return vehicle;
}

} // namespace

void PrintWarehouseReceipt(int Godina, int Mesec, std::int32_t Sar1, std::int32_t Sar2) {
    std::unique_ptr<data::MemTable> records;
    if (FetchDocumentRows({Godina, Mesec, 303, Sar1, Sar2}, "", records) < 1 || !records) {
        ShowMissingDocument(MissingMessage::Plain);
        return;
    }
    auto layout = ui::MakeForm<TSklRazRUF>();
    MakeReceiptTables(*layout, "");
    data::MemTable& head = layout->SROCDS;
    ReceiptRows rows(layout->SRCDS);
    AmountLines numbers(std::string(kTitle) + " " + ArchiveLabel(Sar1, Sar2));
    bool lowValueAssets = false;
    std::string transport;
    WalkDocumentRows(*records, [&](int kind, const ValueList& row, std::int64_t rowNo) {
        switch (kind) {
        case 3031: {
            head.Append();
            SetDate(head, "data", row.LineOr(1));
            SetFieldText(head, "NDoc", row.LineOr(2));
            SetFieldText(head, "DostName", row.LineOr(6));
            SetFieldText(head, "NoSkl", row.LineOr(7));
            SetFieldText(head, "SklName", row.LineOr(8));
            SetFieldText(head, "SklMol", row.LineOr(10));
            if (row.Count() > 13 && BoolText(row.Line(13))) {
                const std::string person = CatalogueName("Mol", "Text_Text", Key(row, 14));
                SetFieldText(head, "SklMol", person);
                SetFieldText(head, "SklName", person);
                lowValueAssets = true;
            }
            head.Post();
            transport = row.LineOr(12);
            break;
        }
        case 3032:
            rows.Material(row.LineOr(0), row.LineOr(1), row.LineOr(2), numbers.Read(row, 4, rowNo),
                          numbers.Read(row, 5, rowNo));
            break;
        case 3033:
            rows.Text(row.LineOr(0));
            break;
        case 3035: {
            const std::string code = Key(row, 2);
            const std::string firstMeasure = CatalogueName("Mat", "FirstMr", code);
            rows.Material(row.LineOr(2), CatalogueName("Mat", "Text_Text", code),
                          core::Trim(firstMeasure).empty()
                              ? std::string()
                              : CatalogueName("Mrka", "TextS_Text", core::Trim(firstMeasure)),
                          numbers.Read(row, 7, rowNo), numbers.Read(row, 8, rowNo));
            break;
        }
        default:
            break;
        }
    });
    numbers.WarnOnce();
    if (lowValueAssets)
        layout->SRKindL.SetCaption(kLowValueAssets);
    layout->Prevoz.SetCaption(transport);
    layout->MPSCap.SetCaption("");
    FillLabels(*layout, Sar1, Sar2);
    PreviewUnderTitle(*layout, layout->SklRazQR, kTitle);
}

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
    const std::vector<std::string> warehouses = Warehouses(*records, 97132);
    AmountLines numbers(std::string(kTitle) + " " + ArchiveLabel(Sar1, Sar2));
    const PerWarehouseKinds kinds{97131, 97132, "texts_text", true};
    const bool pricesHidden = Flag(1, 703, 789, 3009);
    const std::string kindText = FirmSettingText(1, 973, 9713, 57);
    bool first = true;
    for (const std::string& skl : warehouses) {
        if (first) {
            MakeReceiptTables(*layout, "");
            first = false;
        } else {
            layout->SROCDS.EmptyTable();
            layout->SRCDS.EmptyTable();
        }
        const std::string vehicle = FillWarehouseReceipt(*records, *layout, kinds, skl, numbers);
        numbers.WarnOnce();
        std::string mps = vehicle;
        if (!core::Trim(vehicle).empty()) {
            const std::string name = CatalogueName("Skld", "Text_Text", core::Trim(vehicle));
            if (!name.empty())
                mps = vehicle + " " + name;
        }
        layout->MPSCap.SetCaption(mps);
        if (pricesHidden)
            for (report::QRPrintable* p : std::initializer_list<report::QRPrintable*>{
                     &layout->PriceE, &layout->ValueE, &layout->SumSt, &layout->SlovL})
                p->SetEnabled(false);
        if (!kindText.empty()) {
            layout->QRLabel1.SetCaption(kindText);
            layout->SRKindL.SetCaption("");
        }
        FillLabels(*layout, Sar1, Sar2);
        PreviewUnderTitle(*layout, layout->SklRazQR, kTitle);
    }
}

void PrintConsignmentReceipt(int Godina, int Mesec, std::int64_t Sar1, std::int64_t Sar2,
                             const std::string& DocDate) {
    std::unique_ptr<data::MemTable> records;
    if (FetchDocumentRows({Godina, Mesec, 9750, Sar1, Sar2}, DocDate, records) < 1 || !records) {
        ShowMissingDocument(MissingMessage::Plain);
        return;
    }
    const std::vector<std::string> warehouses = Warehouses(*records, 9751);
    AmountLines numbers(std::string(kTitle) + " " + ArchiveLabel(Sar1, Sar2));
    const PerWarehouseKinds kinds{9750, 9751, "text_text", false};
    for (const std::string& skl : warehouses) {
        auto layout = ui::MakeForm<TSklRazRUF>();
        MakeReceiptTables(*layout, "BorrowError");
        FillWarehouseReceipt(*records, *layout, kinds, skl, numbers);
        numbers.WarnOnce();
        layout->SumAmount.SetMask(SessionMask(MaskKind::Quantity));
        FillLabels(*layout, Sar1, Sar2);
        PreviewUnderTitle(*layout, layout->SklRazQR, kTitle);
    }
}

namespace {

// "True" or a number other than 0; "False", "" and any other text are false.
bool TextIsTrue(const std::string& text) {
    const std::string t = core::UpperCase(core::Trim(text));
    if (t == "TRUE")
        return true;
    if (const auto n = core::TryStrToInt64(t))
        return *n != 0;
    return false;
}

} // namespace

std::vector<PurchasePrint> ChoosePurchasePrints(const documents::PostedDocument& doc) {
    const std::string answer = LookUpFields(
        "Select * from PRTDOST Where (Sar1 = :Sar1) And (Sar2 = :Sar2) And (DataDoc = :DataDoc)",
        {{"Sar1", data::Value(doc.Sar1)},
         {"Sar2", data::Value(doc.Sar2)},
         {"DataDoc", data::Value(core::ToIsoDate(doc.Date))}},
        "VOP,VidDoc");
    const bool vop = TextIsTrue(NulPart(answer, 0));
    const int vidDoc = core::TryStrToInt(core::Trim(NulPart(answer, 1))).value_or(0);
    const bool acquisition = !answer.empty() && (vop || vidDoc == 21 || vidDoc == 22);
    const bool weighbridge = common::ReadBoolSetting(1, 707, 7077, 15);
    if (acquisition) {
        std::vector<PurchasePrint> prints;
        if (!weighbridge || common::ReadRegSetting("KantarNom", "", 1) == "False")
            prints.push_back(PurchasePrint::VopProtocol);
        if (weighbridge && vidDoc == 21)
            prints.push_back(PurchasePrint::WeighbridgeNote);
        return prints;
    }
    if (weighbridge && (vidDoc == 11 || vidDoc == 19))
        return {PurchasePrint::WeighbridgeNote};
    if (common::ReadBoolSetting(1, 703, 789, 3009) || common::ReadBoolSetting(1, 973, 9713, 62))
        return {PurchasePrint::WarehouseReceipt};
    return {PurchasePrint::VopProtocol};
}

void InstallWarehouseReceiptPrints() {
    using documents::PostedDocument;
    documents::RegisterDocumentKind(
        {.Ned = 303, .Name = "складова разписка", .Print = [](const PostedDocument& d) {
             PrintWarehouseReceipt(d.Godina, d.Mesec, d.Sar1Low(), d.Sar2Low());
         }});
    // The VOP protocol is not built yet.
    documents::RegisterDocumentKind(
        {.Ned = 9713, .Name = "покупка", .Print = [](const PostedDocument& d) {
             for (const PurchasePrint print : ChoosePurchasePrints(d)) {
                 switch (print) {
                 case PurchasePrint::VopProtocol:
                     SayPrintNotAvailable(d.Ned);
                     break;
                 case PurchasePrint::WeighbridgeNote:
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
                 PrintConsignmentReceipt(d.Godina, d.Mesec, d.Sar1, d.Sar2, d.DateText);
                 return true;
             }});
}

} // namespace printing
