// Production warehouse papers and the warehouse receipts of a purchase.
#include "printing/ProductionAndPurchasePrints.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/ReportSteps.h"
#include "common/ServerAccess.h"
#include "documents/PostedDocuments.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/MessageDialog.h"
#include "printing/CustomerPrintSlots.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"
#include "printing/PostedDocumentPrint.h"
#include "printing/PostedDocumentRouter.h"
#include "printing/ProductionLayouts.h"
#include "printing/WarehouseLayouts.h"
#include "production/posting/ProductionPapersRowViews.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"

namespace printing {

namespace {

namespace invoice_rows = purchases::invoice_rows;
namespace paper_rows = production::paper_rows;

// Shared by the production papers and the purchase receipts, which show it when the stored
// document yields no rows.
constexpr const char* kPaperNoDocument = "Не съществува документ, извикан за отпечатване.";

// Catalogue texts of one print, each looked up once.
class PaperCards {
public:
    // The alias is fixed for the life of the object and is not part of the cache key, so a print
    // that reads another database alias needs its own PaperCards.
    explicit PaperCards(std::string alias) : alias_(std::move(alias)) {}
    // The fields (comma-separated) of the entry, separated by NUL; "" when there is none.
    const std::string& Get(const std::string& catalogue, const std::string& fields,
                           const std::string& key) {
        // The key is trimmed before it enters the cache, so " 12 " and "12" share one entry and
        // one lookup.
        const std::string k = core::Trim(key);
        // The entry is created before the lookup. A blank key therefore gives "" without asking
        // the catalogue, and a code that came back empty is not asked for again during the same
        // print. The newlines keep catalogue, field list and key apart inside the one string.
        auto [it, added] = cache_.try_emplace(catalogue + "\n" + fields + "\n" + k);
        if (added && !k.empty())
            it->second = CatalogueName(catalogue, fields, k, alias_);
        // The reference stays valid while later calls add entries, because a std::map does not
        // move its nodes. Callers such as Mat depend on that, so a container that relocates its
        // elements could not simply take its place.
        return it->second;
    }
    std::string Name(const std::string& catalogue, const std::string& key) {
        return Get(catalogue, "Text_text", key);
    }
    // The material's name, the name of its first unit and its issue account.
    struct Material {
        std::string Name, Unit, Account;
    };
    Material Mat(const std::string& code) {
        // The three fields arrive as one NUL-separated text, so the positions 0, 1 and 2 below
        // must follow the order of this field list. The call to Name in the next statement may
        // insert into the cache while m is still in use.
        const std::string& m = Get("Mat", "Text_text,FirstMr,Smetka", code);
        // FirstMr holds a code, so the unit's name needs a second lookup, in "Mrka". An unknown
        // material gives empty parts, and the blank unit code then costs no further lookup.
        return {NulPart(m, 0), Name("Mrka", NulPart(m, 1)), core::Trim(NulPart(m, 2))};
    }

private:
    std::string alias_;
    std::map<std::string, std::string> cache_;
};

void PutText(data::DataSet& ds, const char* field, const std::string& value) {
    ds.FieldByName(field).SetAsString(value);
}
// A missing number clears the field instead of writing 0, which keeps "not known" apart from a
// real zero.
void PutNumber(data::DataSet& ds, const char* field, std::optional<double> v) {
    if (v)
        ds.FieldByName(field).SetAsFloat(*v);
    else
        ds.FieldByName(field).Clear();
}

// ---------------------------------------------------------------- production papers

enum class ZgpPrint { FinishedGoods, WarehouseRequest, MaterialRequest, ProducedItems };

// The head labels of the paper.
struct ZgpHead {
    // The same captions serve four papers, and their source depends on the paper. Zveno, for one,
    // holds a "Zvena" name for finished goods and a "Skld" name for the other three.
    std::string NDoc, Date, Predal, Zveno, Sklad, Poluchil;
    // Filled from the material request header alone, and stays empty when the text there is not a
    // whole number.
    std::optional<int> ProductFlag;
};

// A product unless the flag is 0.
bool IsProduct(const ZgpHead& h) {
    // Only a readable 0 means a semi-finished product. With an empty flag, or with 1 or 2, the
    // title says "ИЗДЕЛИЕ"; with 0 it says "ПОЛУФАБРИКАТ".
    return !h.ProductFlag || *h.ProductFlag != 0;
}

// Prints one of four papers from a stored document. One walk over its rows collects the head texts
// and fills the layout's table; the captions, the title and the preview come after the walk. The
// paper decides which header kind and which line kind are read, and rows of other kinds are passed
// over.
void PrintZgp(int y, int m, int ned, std::int32_t s1, std::int32_t s2, ZgpPrint what) {
    DocumentWorkTable stored;
    if (stored.Fetch({y, m, ned, s1, s2}, "") < 1) {
        ShowMissingDocument(MissingMessage::Plain, kPaperNoDocument);
        return;
    }
    auto layout = ui::MakeForm<TZGPRUF>();
    if (!layout->CreateTable())
        return;
    data::Table& zgp = layout->ZGPTb;
    PaperCards cards("DBKart");
    AmountLines numbers("Документ " + ArchiveLabel(s1, s2));
    ZgpHead head;
    // The finished goods paper and the warehouse request have their own header and complete lines.
    // The other two papers are drawn from the material request document and look up material names
    // and units in the catalogues.
    const bool own = what == ZgpPrint::FinishedGoods || what == ZgpPrint::WarehouseRequest;
    // The material request and the produced items share one header kind, since both are printed
    // from the same document. They differ in the line kind chosen below.
    const int headKind = what == ZgpPrint::FinishedGoods      ? paper_rows::kFinishedGoodsHeader
                         : what == ZgpPrint::WarehouseRequest ? paper_rows::kRequestHeader
                                                              : paper_rows::kMaterialRequestHeader;
    const int rowKind = what == ZgpPrint::FinishedGoods      ? paper_rows::kFinishedGoodsLine
                        : what == ZgpPrint::WarehouseRequest ? paper_rows::kRequestLine
                        : what == ZgpPrint::MaterialRequest  ? paper_rows::kIssuedMaterial
                                                             : paper_rows::kProducedItem;
    int rowNo = 0;
    // A return inside the walk's callback ends just the current row. This flag makes the remaining
    // rows do nothing and then keeps the paper from being shown.
    bool stopped = false;
    // A material issued or an item produced, numbered from 1; a material issued only when its
    // account is the material's issue account.
    const auto addItem = [&](const auto& r) {
        using Row = std::decay_t<decltype(r)>;
        // Generic over the two row types, which both offer MatID, Kol and Stojn. The account check
        // is compiled for the issued material row alone, so the produced item row needs no Smetka.
        const std::string& code = r.MatID();
        const PaperCards::Material mat = cards.Mat(code);
        if constexpr (std::is_same_v<Row, paper_rows::IssuedMaterialRow>) {
            // Tested before the row's own account is compared, so one material without an issue
            // account cancels the whole paper, whichever account its row carries.
            if (mat.Account.empty()) {
                ui::ShowPlainMessage(
                    "ВНИМАНИЕ - грешите: Не е посочена сметка за изписване на материала!");
                stopped = true;
                return;
            }
            // A row on another account is left out before rowNo is raised, so the printed numbers
            // have no gaps: if the second of three rows is skipped, the paper shows 1 and 2.
            if (core::Trim(r.Smetka()) != mat.Account)
                return;
        }
        // The numbers are read after the account check, so a row that is left out does not have
        // its quantity and value read.
        const std::optional<double> kol = numbers.Read(r, Row::Field::Kol);
        const std::optional<double> stojn = numbers.Read(r, Row::Field::Stojn);
        zgp.Append();
        zgp.FieldByName("NoRed").SetAsInteger(++rowNo);
        PutText(zgp, "MatID", code);
        PutText(zgp, "MatName", mat.Name);
        PutText(zgp, "Mqrka", mat.Unit);
        // The price is derived from the two numbers: 10 for a quantity of 4 gives 2.5, a quantity
        // of 0 gives 0, and a missing quantity or value leaves the price blank.
        PutNumber(zgp, "Kol", kol);
        PutNumber(zgp, "Stojn", stojn);
        // No price for a quantity of 0.
        PutNumber(zgp, "Cena",
                  kol && stojn ? std::optional<double>(*kol == 0 ? 0.0 : *stojn / *kol)
                               : std::nullopt);
        zgp.Post();
    };
    WalkDocumentRows(stored.Rows(), [&](int kind, const ValueList& v, std::int64_t place) {
        if (stopped)
            return;
        // The header is stored in head and put on the layout after the walk, so its place among
        // the rows does not matter for these papers.
        if (kind == headKind) {
            if (own) {
                const auto h = v.As<paper_rows::HeaderRow>(kind, place);
                head.NDoc = h.NDoc();
                head.Date = h.Data();
                head.Predal = cards.Name("MOL", h.PredalMol());
                // Finished goods are handed over by a production unit, named in "Zvena"; a
                // warehouse request is handed over by a warehouse, named in "Skld". Both codes
                // come from the same header field.
                head.Zveno =
                    cards.Name(what == ZgpPrint::FinishedGoods ? "Zvena" : "Skld", h.PredalZveno());
                head.Sklad = cards.Name("Skld", h.Skl());
                head.Poluchil = cards.Name("MOL", h.PoluchilMol());
                return;
            }
            // The request is handed from the materials' warehouse to production, the items
            // produced from production to the finished goods' warehouse.
            const bool request = what == ZgpPrint::MaterialRequest;
            const auto h = v.As<paper_rows::MaterialRequestHeaderRow>(kind, place);
            head.NDoc = h.NDoc();
            head.Date = h.Data();
            head.Predal = cards.Name("MOL", request ? h.MatSklMol() : h.ProdSklMol());
            head.Zveno = cards.Name("Skld", request ? h.MatSkl() : h.ProdSkl());
            head.Sklad = cards.Name("Skld", request ? h.ProdSkl() : h.GotSkl());
            head.Poluchil = cards.Name("MOL", request ? h.ProdSklMol() : h.GotSklMol());
            // Kept as an optional number so that an unreadable flag can be told from 0; IsProduct
            // treats the two differently.
            head.ProductFlag = core::TryStrToInt(core::Trim(h.IsProduct()));
            return;
        }
        if (kind != rowKind)
            return;
        if (own) {
            using F = paper_rows::LineRow::Field;
            const auto r = v.As<paper_rows::LineRow>(kind, place);
            zgp.Append();
            // These lines carry their own row number. It is read as a floating-point value and
            // rounded, because a plain cast would turn 2.9999 into 2. Without a readable number
            // the field is not set.
            const std::optional<double> no = numbers.Read(r, F::NoRed);
            if (no)
                zgp.FieldByName("NoRed").SetAsInteger(static_cast<int>(std::lround(*no)));
            // Name, unit and price are taken as the document stores them, with no catalogue lookup
            // and no division, unlike the rows that addItem writes.
            PutText(zgp, "MatID", r.MatID());
            PutText(zgp, "MatName", r.MatName());
            PutText(zgp, "Mqrka", r.Mqrka());
            PutNumber(zgp, "Kol", numbers.Read(r, F::Kol));
            PutNumber(zgp, "Stojn", numbers.Read(r, F::Stojn));
            PutNumber(zgp, "Cena", numbers.Read(r, F::Cena));
            zgp.Post();
            return;
        }
        if (what == ZgpPrint::MaterialRequest)
            addItem(v.As<paper_rows::IssuedMaterialRow>(kind, place));
        else
            addItem(v.As<paper_rows::ProducedItemRow>(kind, place));
    });
    // Leaves before any caption is set or preview opened; the user has already seen the message
    // about the missing account.
    if (stopped)
        return;
    layout->NDocL.SetCaption(head.NDoc);
    layout->DateL.SetCaption(head.Date);
    layout->PredalL.SetCaption(head.Predal);
    layout->ZvenoPredalL.SetCaption(head.Zveno);
    layout->SkladPredalL.SetCaption(head.Sklad);
    layout->PoluchilL.SetCaption(head.Poluchil);
    PrepareDocumentLayout(*layout, layout->ZGPQR, nullptr, s1, s2, nullptr);
    std::string title, caption;
    switch (what) {
    case ZgpPrint::FinishedGoods:
        // This paper keeps the title the layout already carries and sets its own text as the
        // preview caption. The other three use one text for both.
        title = layout->TitleL.Caption();
        caption = "Заскладяване на готова продукция";
        break;
    case ZgpPrint::WarehouseRequest:
        title = caption = "Искане за получаване на материали от склад в склад производство";
        break;
    case ZgpPrint::MaterialRequest:
        title = caption = "Искане за получаване на материали от склад в производството " +
                          std::string(IsProduct(head) ? "(за ИЗДЕЛИЕ)" : "(за ПОЛУФАБРИКАТ)");
        break;
    case ZgpPrint::ProducedItems:
        title = caption = "Заскладяване на готова продукция с отчет за производство " +
                          std::string(IsProduct(head) ? "(като ИЗДЕЛИЕ)" : "(като ПОЛУФАБРИКАТ)");
        break;
    }
    layout->TitleL.SetCaption(title);
    // Comes after the walk, when the numbers of the paper have been read, and before the preview
    // opens.
    numbers.WarnOnce();
    layout->PreviewDocument(caption);
    layout->ZGPTb.Close();
}

// ---------------------------------------------------------------- purchase receipts

constexpr const char* kDefaultReceiptKind = "за приход на закупени стоки";

// "dd.MM.yyyy" of an ISO or a "dd.MM.yyyy" date; the text as it is when it is neither.
std::optional<core::DateTime> ReadRegisterDate(const std::string& text) {
    // The first ten characters decide the form: "2024-03-05" with or without a time after it is
    // read as 2024, 3, 5, the rest being ignored. The length test must stay first, since it guards
    // the access to positions 4 and 7.
    const std::string t = core::Trim(text);
    if (t.size() >= 10 && t[4] == '-' && t[7] == '-') {
        const auto y = core::TryStrToInt(t.substr(0, 4));
        const auto mo = core::TryStrToInt(t.substr(5, 2));
        const auto d = core::TryStrToInt(t.substr(8, 2));
        if (y && mo && d)
            return core::TryEncodeDate(*y, *mo, *d);
        // A text with dashes in the ISO places but without three numbers gives no date and is not
        // tried in the other form.
        return std::nullopt;
    }
    return core::TryStrToDate(t);
}

// Brings a header date to the form the documents print, and passes the text through untouched when
// it cannot be read, so the receipt shows what was stored instead of a blank.
std::string HeadDateText(const std::string& text) {
    const auto d = ReadRegisterDate(text);
    return d ? DocumentDateText(*d) : text;
}

// The warehouses of the purchase's goods, consignment and protocol rows, in their order.
std::vector<std::string> PurchaseReceiptWarehouses(data::MemTable& rows) {
    // Decides how many receipts a purchase gives, one for each distinct warehouse. Rows for "2",
    // "1" and "2" give the list "2", "1", so the order is that of first appearance and not of the
    // code.
    std::vector<std::string> warehouses;
    WalkDocumentRows(rows, [&](int kind, const ValueList& v, std::int64_t place) {
        std::string w;
        if (kind == invoice_rows::kGoods)
            w = v.As<invoice_rows::GoodsRow>(kind, place).Skld();
        else if (kind == invoice_rows::kConsignment)
            w = v.As<invoice_rows::ConsignmentRow>(kind, place).Skld();
        else if (kind == invoice_rows::kFromProtocol)
            w = v.As<invoice_rows::FromProtocolRow>(kind, place).Skld();
        else
            return;
        // The same trimming is applied when FillWarehouseReceipt compares warehouses. The two must
        // agree, or a warehouse listed here would find none of its rows there. A blank code counts
        // as a warehouse of its own.
        w = core::Trim(w);
        if (std::find(warehouses.begin(), warehouses.end(), w) == warehouses.end())
            warehouses.push_back(w);
    });
    return warehouses;
}

// The receipt's head and rows of one warehouse, the receipt's number taken from its rows;
// returns the receipt's total. A protocol row names the receipt's kind by setting
// 1/973/9713/57 (kindCaption set).
double FillWarehouseReceipt(data::MemTable& rows, const std::string& warehouse, TSklRazRUF& layout,
                            PaperCards& cards, AmountLines& numbers, const std::string& kind97151,
                            bool& kindCaption) {
    // Both tables belong to the layout and are reused for the next warehouse, so they are emptied
    // first; otherwise the rows of the previous receipt would be printed again.
    data::MemTable& r = layout.SRCDS;
    data::MemTable& h = layout.SROCDS;
    CreateReceiptDataSets(r, h);
    double total = 0;
    int rowNo = 1;
    // These are filled during the walk: the header sets the currency and the rate, the goods rows
    // set the number. The lambdas below capture by reference and so see the values current at the
    // time of the call.
    std::string currency, docNo;
    double rate = 1;
    // Appends one line and adds its value to the total; a missing value stays blank on paper and
    // counts as 0 in the sum. The line number starts at 1 for each warehouse because rowNo is
    // local to the call.
    auto addRow = [&](const std::string& code, std::optional<double> quantity,
                      std::optional<double> value, std::optional<double> price) {
        const PaperCards::Material mat = cards.Mat(code);
        r.Append();
        r.FieldByName("Nomer").SetAsInteger(rowNo++);
        PutText(r, "NoMat", code);
        PutText(r, "NameMat", mat.Name);
        PutText(r, "Measure", mat.Unit);
        PutNumber(r, "Amount", quantity);
        PutNumber(r, "Price", price);
        PutNumber(r, "Value", value);
        r.Post();
        total += value.value_or(0);
    };
    // Value ÷ quantity; none for a quantity of 0.
    auto unitPrice = [](std::optional<double> q, std::optional<double> v) {
        // Goods and protocol rows pass the value after conversion, so their price is in local
        // currency too: a converted value of 150 for 4 pieces gives 37.5.
        return q && v && *q != 0 ? std::optional<double>(*v / *q) : std::nullopt;
    };
    // Depends on the header having been walked before the lines. Until then the currency is empty,
    // and ConvertRowValueToLocal returns the amount unchanged.
    auto local = [&](std::optional<double> v) {
        return v ? std::optional<double>(ConvertRowValueToLocal(*v, currency, rate)) : v;
    };
    WalkDocumentRows(rows, [&](int kind, const ValueList& v, std::int64_t place) {
        switch (kind) {
        case invoice_rows::kHeader: {
            const auto g = v.As<invoice_rows::HeaderRow>(kind, place);
            currency = g.Valuta();
            // A missing rate counts as 1, so the amounts keep their size instead of becoming 0.
            rate = numbers.Read(g, invoice_rows::HeaderRow::Field::Rate).value_or(1.0);
            h.Append();
            PutText(h, "Data", HeadDateText(g.SchDate()));
            // A placeholder: the receipt's number stands in the goods rows, which are read later,
            // and is written over this text after the walk.
            PutText(h, "NDoc", "wait");
            // Invoice number and date in one field, for example "123/05.03.2024".
            PutText(h, "NFakt", g.NDoc() + "/" + g.DocDate());
            PutText(h, "NDost", g.NDost());
            PutText(h, "DostName", g.DostName());
            PutText(h, "DostAddres", g.DostAddr());
            PutText(h, "DostMOL", g.DostMol());
            PutText(h, "NoSkl", warehouse);
            // Name and MOL come in one lookup, NUL-separated in the order of the field list. An
            // unknown or blank warehouse leaves both empty.
            const std::string& card = cards.Get("Skld", "Text_text,MOL", warehouse);
            PutText(h, "SklName", NulPart(card, 0));
            PutText(h, "SklMOL", NulPart(card, 1));
            h.Post();
            break;
        }
        case invoice_rows::kGoods: {
            using F = invoice_rows::GoodsRow::Field;
            const auto g = v.As<invoice_rows::GoodsRow>(kind, place);
            // The purchase holds the rows of several warehouses; those of the others are left for
            // their own call.
            if (core::Trim(g.Skld()) != warehouse)
                break;
            const auto q = numbers.Read(g, F::Kol1);
            const auto value = local(numbers.Read(g, F::CenaSch));
            addRow(g.Mat_Usl(), q, value, unitPrice(q, value));
            docNo = g.SklRazp();
            break;
        }
        case invoice_rows::kFromProtocol: {
            using F = invoice_rows::FromProtocolRow::Field;
            const auto g = v.As<invoice_rows::FromProtocolRow>(kind, place);
            if (core::Trim(g.Skld()) != warehouse)
                break;
            const auto q = numbers.Read(g, F::Kol1);
            const auto value = local(numbers.Read(g, F::Suma));
            addRow(g.Mat_Usl(), q, value, unitPrice(q, value));
            // A protocol row may lack the number, and then one found in an earlier row is kept.
            // When several rows carry a number, the last one read is printed.
            if (g.HasValue(F::SklRazp))
                docNo = g.SklRazp();
            if (!core::Trim(kind97151).empty()) {
                layout.SRKindL.SetCaption(kind97151);
                // Tells PrintPurchaseReceipts not to put the default kind over this caption.
                kindCaption = true;
            }
            break;
        }
        case invoice_rows::kConsignment: {
            using F = invoice_rows::ConsignmentRow::Field;
            const auto g = v.As<invoice_rows::ConsignmentRow>(kind, place);
            if (core::Trim(g.Skld()) != warehouse)
                break;
            addRow(g.Mat_Usl(), numbers.Read(g, F::Kol1), local(numbers.Read(g, F::Suma)),
                   numbers.Read(g, F::EdCena));
            docNo = g.SklRazp();
            break;
        }
        default:
            break;
        }
    });
    // A purchase without a header row leaves this table empty, and then there is no record to
    // edit.
    if (!h.IsEmpty()) {
        h.First();
        h.Edit();
        PutText(h, "NDoc", docNo);
        h.Post();
    }
    return total;
}

// The receipts of the purchase with the key; false when it was not found.
bool PrintPurchaseReceipts(const PostedDocumentKey& key, const std::string& dataSch) {
    // Fetches the purchase once and prints one receipt per warehouse from the same rows, reusing
    // one layout, one catalogue cache and one number reader.
    std::unique_ptr<data::MemTable> rows;
    if (FetchDocumentRows(key, dataSch, rows) < 1) {
        ShowMissingDocument(MissingMessage::Plain, kPaperNoDocument);
        return false;
    }
    const std::vector<std::string> warehouses = PurchaseReceiptWarehouses(*rows);
    // The purchase was found but has no warehouse rows, so nothing is printed and the result is
    // still true. False is kept for a missing document.
    if (warehouses.empty())
        return true;

    auto layout = ui::MakeForm<TSklRazRUF>();
    bool kindCaption = false;
    const std::string iso = FirmSettingText(900, 725, 1, 1);
    // The label is enabled here together with its text; with an empty setting it stays as the
    // layout defines it.
    if (!core::Trim(iso).empty()) {
        layout->ISOCap.SetCaption(iso);
        layout->ISOCap.SetEnabled(true);
    }
    // One setting governs unit price, value and sum together, and it is read once for all receipts
    // of the purchase.
    const bool hidePrices = Flag(1, 703, 789, 302);
    for (report::QRExpr* e : {&layout->PriceE, &layout->ValueE, &layout->SumSt})
        e->SetEnabled(!hidePrices);
    const std::string kind97151 = FirmSettingText(1, 973, 9713, 57);
    PaperCards cards("FBDATA");
    AmountLines numbers("Документ " + ArchiveLabel(key.Sar1, key.Sar2));
    const common::ClientSession& session = common::CurrentSession();

    for (const std::string& warehouse : warehouses) {
        const double total =
            FillWarehouseReceipt(*rows, warehouse, *layout, cards, numbers, kind97151, kindCaption);
        data::MemTable& r = layout->SRCDS;
        data::MemTable& h = layout->SROCDS;
        // Filling leaves both tables on the last record written, so they are moved back to the
        // start before the preview.
        h.First();
        r.First();
        SetAmountInWords(layout->SlovL, total, false);
        layout->ArhCap.SetCaption(std::to_string(key.Sar1) + "-" + std::to_string(key.Sar2));
        layout->F_Text.SetCaption(session.FirmText("f_text"));
        layout->F_Addr.SetCaption(session.FirmText("faddr_text"));
        layout->FSchet_Text.SetCaption(session.FirmText("fschet_text"));
        if (!kindCaption)
            layout->SRKindL.SetCaption(kDefaultReceiptKind);
        PrepareDocumentLayout(*layout, layout->SklRazQR, nullptr, key.Sar1, key.Sar2, nullptr);
        numbers.WarnOnce();
        // Built from the caption, so it must follow the choice between the kind set by a protocol
        // row and the default one.
        layout->SklRazQR.ReportTitle = "Складова разписка " + layout->SRKindL.Caption();
        layout->PreviewDocument();
    }
    return true;
}

// ---------------------------------------------------------------- the wizard

constexpr const char* kReceiptsWizardTitle = "Отпечатване на складови разписки по фактура-покупка";
// Only suppliers that have purchase invoices.
constexpr const char* kSuppliersWithInvoices = " D.Id in (Select Distinct NDost From F_Dost)";

// The supplier's invoices; an empty list with the message when they cannot be loaded.
std::unique_ptr<data::MemTable> LoadSupplierInvoices(const std::string& supplier) {
    std::unique_ptr<data::MemTable> rows;
    // A thrown error, a false result and a missing table are handled alike: they all lead to the
    // message and the empty list below.
    bool ok = false;
    try {
        ok = common::ServerSqlTable("SELECT NDoc, OtData, Osnova, DDS, ObSuma, Sar1, Sar2 FROM "
                                    "F_Dost WHERE (NDost = :dost)",
                                    {{"dost", data::Value(supplier)}}, 1, rows);
    } catch (const std::exception&) {
        ok = false;
    }
    if (ok && rows)
        return rows;
    ui::ShowPlainMessage("Възникна грешка при изтегляне на данните от TStream!");
    // The stand-by list has the same seven columns as the query, so the invoice step can still
    // open and show its headings with no rows.
    rows = std::make_unique<data::MemTable>();
    rows->AddFieldDef("NDoc", data::FieldType::String, 20);
    for (const char* f : {"OtData", "Osnova", "DDS", "ObSuma", "Sar1", "Sar2"})
        rows->AddFieldDef(f, data::FieldType::String, 20);
    rows->CreateDataSet();
    return rows;
}

// The invoice of the supplier in the register: its purchase printed, or the message.
void PrintInvoiceReceipts(const std::string& supplier, const std::string& invoice) {
    // Receives the requested fields as one NUL-separated text; the indexes used below, 0 to 4,
    // follow the order Godina, Mesec, Sar1, Sar2, OtData.
    std::string res;
    bool found = false;
    try {
        found = common::ServerSqlFields(
                    "SELECT * FROM F_Dost WHERE (NDost = :dost) AND (NDoc = :doc)",
                    {{"dost", data::Value(supplier)}, {"doc", data::Value(invoice)}},
                    "Godina,Mesec,Sar1,Sar2,OtData", res) &&
                !res.empty();
    } catch (const std::exception&) {
        found = false;
    }
    if (!found) {
        ui::ShowPlainMessage("Няма такъв номер фактура - покупка!");
        return;
    }
    // Reads one part of the result as a whole number; an empty or non-numeric part gives no value,
    // and each use below supplies its own fallback.
    auto whole = [&](int n) { return core::TryStrToInt64(core::Trim(NulPart(res, n))); };
    const std::optional<core::DateTime> date = ReadRegisterDate(NulPart(res, 4));
    PostedDocumentKey key{0, 0, 725, whole(2).value_or(0), whole(3).value_or(0)};
    // The array of the register's year and month (the invoice's date may be in another).
    const core::DateParts d = date ? core::DecodeDate(*date) : core::DateParts{};
    // The register's own period comes first and the invoice date fills in for a missing part. Year
    // 2023 and month 12 with a date of 05.01.2024 give 2023/12; with both parts blank the key
    // becomes 2024/1, and without a date either it is 0/0.
    key.Godina = static_cast<int>(whole(0).value_or(date ? d.year : 0));
    key.Mesec = static_cast<int>(whole(1).value_or(date ? d.month : 0));
    PrintPurchaseReceipts(key, "");
}

} // namespace

void PrintFinishedGoodsWarehousing(int Godina, int Mesec, int NED, std::int32_t Sar1,
                                   std::int32_t Sar2) {
    PrintZgp(Godina, Mesec, NED, Sar1, Sar2, ZgpPrint::FinishedGoods);
}

void PrintProductionWarehouseRequest(int Godina, int Mesec, int NED, std::int32_t Sar1,
                                     std::int32_t Sar2) {
    PrintZgp(Godina, Mesec, NED, Sar1, Sar2, ZgpPrint::WarehouseRequest);
}

void PrintProductionMaterialRequest(int Godina, int Mesec, int NED, std::int32_t Sar1,
                                    std::int32_t Sar2) {
    PrintZgp(Godina, Mesec, NED, Sar1, Sar2, ZgpPrint::MaterialRequest);
}

void PrintWarehousingWithProductionReport(int Godina, int Mesec, int NED, std::int32_t Sar1,
                                          std::int32_t Sar2) {
    PrintZgp(Godina, Mesec, NED, Sar1, Sar2, ZgpPrint::ProducedItems);
}

void CreateReceiptDataSets(data::MemTable& SRCDS, data::MemTable& SROCDS) {
    // An active table already has its fields, so it is emptied and its structure kept. The fields
    // are defined on first use alone, which lets one pair of tables serve several receipts in
    // turn.
    if (SRCDS.Active()) {
        SRCDS.EmptyTable();
    } else {
        SRCDS.AddFieldDef("Nomer", data::FieldType::Integer);
        SRCDS.AddFieldDef("NoMat", data::FieldType::String, 40);
        SRCDS.AddFieldDef("NameMat", data::FieldType::String, 255);
        SRCDS.AddFieldDef("Measure", data::FieldType::String, 40);
        for (const char* f : {"Amount", "Price", "Value"})
            SRCDS.AddFieldDef(f, data::FieldType::Float);
        SRCDS.CreateDataSet();
    }
    if (SROCDS.Active()) {
        SROCDS.EmptyTable();
    } else {
        for (const char* f : {"Data", "NDoc", "NFakt", "NDost", "DostName", "DostAddres", "DostMOL",
                              "NoSkl", "SklName", "SklMOL", "PrNameSkl"})
            SROCDS.AddFieldDef(f, data::FieldType::String, 255);
        SROCDS.CreateDataSet();
    }
}

double ConvertRowValueToLocal(double Value, const std::string& Currency, double Rate) {
    // Both codes are compared as numbers after trimming, so spaces around them do not make the
    // same currency look foreign.
    const std::optional<int> currency = core::TryStrToInt(core::Trim(Currency));
    const std::optional<int> local =
        core::TryStrToInt(core::Trim(common::CurrentSession().Nastr_4_802_700_5));
    // An empty or non-numeric currency is taken as local and the amount is returned as it is,
    // without rounding. With local currency 1, an amount of 100 in currency 2 at rate 1.5 becomes
    // 150, rounded by the session's amount mask.
    if (!currency || currency == local)
        return Value;
    return common::RoundUpByMask(SessionMask(MaskKind::Amount), Value * Rate);
}

void PrintPurchaseGoodsReceipt(int NED, std::int32_t Sar1, std::int32_t Sar2,
                               core::DateTime DocDate) {
    PostedDocumentKey key{0, 0, NED, Sar1, Sar2};
    // A zero date means that the period is not known; year and month then stay 0 in the key.
    if (DocDate.value != 0) {
        const core::DateParts d = core::DecodeDate(DocDate);
        key.Godina = d.year;
        key.Mesec = d.month;
    }
    PrintPurchaseReceipts(key, DocumentDateText(DocDate));
}

void PrintReceiptsByPurchaseInvoice() {
    reporting::ReportInfoOpen(kReceiptsWizardTitle);
    // Closes the information window on every way out of the loop, including the returns inside the
    // steps and an exception.
    struct CloseInfo {
        ~CloseInfo() { reporting::ReportInfoClose(); }
    } closeInfo;
    enum class Step { Supplier, Invoice, Confirm } step = Step::Supplier;
    std::string supplier, invoice;
    std::unique_ptr<data::MemTable> invoices;
    // Runs the steps as a small state machine: a step either moves on, goes back to the one before
    // it, or ends the wizard with a return. Going back does not clear the supplier and invoice
    // texts, so they are handed to the question again.
    for (;;) {
        switch (step) {
        case Step::Supplier:
            if (reporting::AskContragentStep("N Доставчик", supplier, false, kSuppliersWithInvoices,
                                             false) != common::srOk)
                return;
            reporting::ReportInfoAdd("N Доставчик", supplier);
            // Loaded anew each time a supplier is confirmed, so that going back and choosing
            // another one does not leave the earlier supplier's invoices in the list.
            invoices = LoadSupplierInvoices(core::Trim(supplier));
            step = Step::Invoice;
            break;
        case Step::Invoice:
            if (reporting::AskCatalogCodeStep(invoice, "Фактура №", "Temp", "HlpDost", "NDoc",
                                              "OtData,Osnova,DDS,ObSuma,Sar1,Sar2", true,
                                              "Номер#80@Дата@Основа@ДДС@Об.Сума@Арх.1@Арх2", 999,
                                              999, 999, 0, "", 550,
                                              invoices.get()) == common::srBack) {
                // Takes away the row added by the step being returned to, which will add it again.
                // Without this, repeated moves back and forth would pile up duplicate rows in the
                // window.
                reporting::ReportInfoRemoveRows(1);
                step = Step::Supplier;
                break;
            }
            reporting::ReportInfoAdd("N фактура", invoice);
            step = Step::Confirm;
            break;
        case Step::Confirm: {
            const int r = reporting::ConfirmReportCreationStep(true);
            if (r == common::srBack) {
                reporting::ReportInfoRemoveRows(1);
                step = Step::Invoice;
                break;
            }
            if (r == common::srOk)
                PrintInvoiceReceipts(core::Trim(supplier), core::Trim(invoice));
            return;
        }
        }
    }
}

std::optional<RecipeText> ReadRecipe(const documents::PostedDocument& doc) {
    std::unique_ptr<data::MemTable> records;
    const int r = data::ExtractDocumentRecords(&documents::PostedDocumentExtractor(), doc.Godina,
                                               doc.Mesec, 333, doc.Sar1, doc.Sar2, true, &records,
                                               "", "", common::CurrentSession().CurrentUserNo, {});
    // An extraction that fails, finds nothing or yields no table gives no recipe, and the caller
    // has to handle the empty result.
    if (r <= 0 || !records)
        return std::nullopt;
    records->First();
    if (records->Eof())
        return std::nullopt;
    const auto h = ValueList(records->FieldByName("SUD").AsString())
                       .As<paper_rows::RecipeHeaderRow>(paper_rows::kRecipeHeader, 1);
    return RecipeText{h.IzdelieID(), h.RecNom()};
}

void InstallProductionAndPurchasePrints() {
    using documents::PostedDocument;
    using documents::RegisterDocumentKind;
    // One document gives two papers, printed one after the other: the request for materials and
    // the receipt of the items produced. Both read the same stored rows and pick different line
    // kinds from them.
    RegisterDocumentKind({.Ned = 362,
                          .Name = "искане на материали за производство",
                          .Print = [](const PostedDocument& d) {
                              PrintProductionMaterialRequest(d.Godina, d.Mesec, d.Ned, d.Sar1Low(),
                                                             d.Sar2Low());
                              PrintWarehousingWithProductionReport(d.Godina, d.Mesec, d.Ned,
                                                                   d.Sar1Low(), d.Sar2Low());
                          }});
    RegisterDocumentKind({.Ned = 381,
                          .Name = "заприхождаване на готова продукция",
                          .Print = [](const PostedDocument& d) {
                              PrintFinishedGoodsWarehousing(d.Godina, d.Mesec, d.Ned, d.Sar1Low(),
                                                            d.Sar2Low());
                          }});
    RegisterDocumentKind({.Ned = 391,
                          .Name = "искане към производствен склад",
                          .Print = [](const PostedDocument& d) {
                              PrintProductionWarehouseRequest(d.Godina, d.Mesec, d.Ned, d.Sar1Low(),
                                                              d.Sar2Low());
                          }});
    RegisterDocumentKind(
        {.Ned = 725, .Name = "стокова разписка на покупка", .Print = [](const PostedDocument& d) {
             PrintPurchaseGoodsReceipt(d.Ned, d.Sar1Low(), d.Sar2Low(), d.Date);
         }});
    // The production papers by name; production registers the prints it has built.
    const std::pair<int, const char*> notBuilt[] = {
        {316, "документ за комплектоване"},
        {344, "лист за производствена поръчка"},
        {347, "документ за измервания"},
        {3061, "баркод етикети на документ"},
        {3711, "лимитна карта или отчет за производство"},
        {3712, "лимитна карта или отчет за производство"},
        {3811, "отчет за производство"},
        {3812, "отчет за производство"},
        {3818, "приемателна разписка на готова продукция"},
        {3911, "лимитна карта или отчет за производство"},
        {3912, "лимитна карта или отчет за производство"},
    };
    // These kinds are registered with a name and no print function of their own.
    for (const auto& [ned, name] : notBuilt)
        RegisterDocumentKind({.Ned = ned, .Name = name});
    // The packaging customer's documents print through the prints its features install.
    using Slot = PostedDocumentPrintSlot PackagingPrints::*;
    const std::tuple<int, const char*, Slot> packaging[] = {
        {317, "етикети на материали", &PackagingPrints::MaterialLabels},
        {346, "поръчка за опаковане", &PackagingPrints::PackingOrder},
        {3063, "документ за знак за качество", &PackagingPrints::QualityMarks},
    };
    // The slot is looked up when a document is printed and not when this loop runs, so a feature
    // that installs its print later is still found. An empty slot ends in the message that the
    // print is not available.
    for (const auto& [ned, name, slot] : packaging)
        RegisterDocumentKind({.Ned = ned, .Name = name, .Print = [slot](const PostedDocument& d) {
                                  if (const auto& print = InstalledPackagingPrints().*slot)
                                      print(d);
                                  else
                                      SayPrintNotAvailable(d.Ned);
                              }});
    // Makes the wizard callable by name through the feature registry; it takes nothing from the
    // call, because it asks for its input itself.
    features::RegisterFeatureProcedure(
        "PrintReceiptsByPurchaseInvoice",
        [](features::FeatureCall&) { PrintReceiptsByPurchaseInvoice(); });
}

} // namespace printing
