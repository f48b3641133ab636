// The limit card and production report print: the stored rows read through the row views into
// the product and material lines, joined by product code, and previewed in TLKRUF.
#include "production/papers/LimitCardPrint.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/ClientSession.h"
#include "common/FeatureRights.h"
#include "common/NumberHelpers.h"
#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "ledger/reports/ProductionReportReprint.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"
#include "printing/PostedDocumentPrint.h"
#include "production/ProductionSettings.h"
#include "production/ReportLayoutParts.h"
#include "production/papers/RollLabels.h"
#include "production/posting/ProductionReportRowViews.h"
#include "production/recipes/RecipeLines.h"
#include "reporting/ChoiceAsks.h"

namespace production {

namespace {

namespace rows = report_rows;

constexpr const char* kNoDocument = "Не съществува документ, извикан за отпечатване.";
// The material groups whose place in the warehouse is printed in packaging mode.
constexpr const char* kPlacedGroups[] = {"CT", "CF", "CH", "CC", "CS"};

// Cuts the code at its last separator, so with "." the code "12.3.4" gives "12.3" and "12" stays
// whole. The recipe text is looked up by this shortened code. An empty session setting falls back
// to ".", because searching for an empty separator would match at the end and cut nothing.
std::string LkProductBase(const std::string& code) {
    const std::string& sep = common::CurrentSession().Nastr_1_703_789_1000;
    const std::string s = sep.empty() ? std::string(".") : sep;
    const std::size_t at = code.rfind(s);
    return at == std::string::npos ? code : code.substr(0, at);
}

// Blank or unparsable text counts as 0, so callers can test for "no value" and "zero" with one
// comparison.
double LkNumberOr0(const std::string& text) {
    return core::ParseAmountDef(core::Trim(text), 0);
}

// Looked-up texts hold several fields separated by NUL characters. Here n counts from 0 in the
// order the fields were asked for, so "Data,ZNum" gives the date at 0 and the number at 1.
std::string LkField(const std::string& fields, int n) {
    return core::Trim(printing::NulPart(fields, n));
}

// Catalogue texts of one print, each looked up once.
class LkNames {
public:
    std::string Of(const std::string& catalogue, const std::string& fields,
                   const std::string& key) {
        const std::string k = core::Trim(key);
        // The key joins catalogue, field list and trimmed code, because one code can be asked for
        // in several catalogues or with other fields. The entry is added even when the code is
        // empty or the lookup finds nothing, so a miss is cached as empty text and not queried
        // again.
        auto [it, added] = cache_.try_emplace(catalogue + "\n" + fields + "\n" + k);
        if (added && !k.empty())
            it->second = printing::CatalogueName(catalogue, fields, k, "DBKart");
        return it->second;
    }
    std::string Name(const std::string& catalogue, const std::string& key) {
        return LkField(Of(catalogue, "Text_Text", key), 0);
    }

private:
    std::map<std::string, std::string> cache_;
};

// Gives a table its columns from scratch. It is closed and its old definitions dropped before the
// new ones are added, and CreateDataSet comes last because it builds the table from those
// definitions. Text columns get size 200, while numeric ones pass 0.
void LkFields(data::MemTable& t, const char* name,
              std::initializer_list<std::pair<const char*, data::FieldType>> fields) {
    t.Close();
    t.FieldDefs().clear();
    t.Name = name;
    for (const auto& [f, type] : fields)
        t.AddFieldDef(f, type, type == data::FieldType::String ? 200 : 0);
    t.CreateDataSet();
}

constexpr auto kStr = data::FieldType::String;
constexpr auto kFlt = data::FieldType::Float;
constexpr auto kInt = data::FieldType::Integer;

void LkText(data::DataSet& ds, const char* field, const std::string& v) {
    ds.FieldByName(field).SetAsString(v);
}
void LkNumber(data::DataSet& ds, const char* field, double v) {
    ds.FieldByName(field).SetAsFloat(v);
}

// The materials' columns: Шифър, Вложени материали, Мярка, Количество, Ед.цена, Стойност,
// Място в склада; the name takes what the others leave.
struct LkColumns {
    int code = 80, unit = 50, kol = 80, price = 70, value = 80, place = 80, name = 0;
};

LkColumns LkColumnsOf(int w) {
    LkColumns c;
    // The fixed columns take 440 together, so a printable width of 700 leaves 260 for the name. A
    // new or wider fixed column has to be subtracted here too, or the row runs past the page.
    c.name = w - c.code - c.unit - c.kol - c.price - c.value - c.place;
    return c;
}

} // namespace

// ROP takes the product lines and RLKr_i the material lines as the document is read. JoinLines
// then merges them into LKCds, the one set the report prints from. The tables are defined before
// the bands, whose fields and expressions refer to LKCds columns by name.
TLKRUF::TLKRUF(ui::Component* owner) : ui::Form(owner, "LKRUF") {
    LkFields(ROP, "ROP",
             {{"NRed", kInt},
              {"NIzdelie", kStr},
              {"Izdelie", kStr},
              {"NRecepta", kStr},
              {"Recepta", kStr},
              {"KodMqrka", kStr},
              {"Mqrka", kStr},
              {"Kol", kFlt},
              {"Stojn", kFlt},
              {"EdCena", kFlt},
              {"SmZapr", kStr},
              {"Kol2", kFlt},
              {"KodMr2", kStr},
              {"Mr2", kStr},
              {"BarCode", kStr},
              {"BBinSet", kStr},
              {"Perfo", kStr}});
    LkFields(RLKr_i, "RLKr_i",
             {{"NRed", kInt},
              {"NIzdelie", kStr},
              {"NSklad", kStr},
              {"NMat", kStr},
              {"Name", kStr},
              {"Mqrka", kStr},
              {"KolVloj", kFlt},
              {"Stojn", kFlt},
              {"WHPlace", kStr}});
    LkFields(LKCds, "LKCds",
             {{"PLine", kInt},    {"NIzdelie", kStr}, {"Izdelie", kStr}, {"NRecepta", kStr},
              {"Recepta", kStr},  {"Mqrka", kStr},    {"Kol", kFlt},     {"EdCena", kFlt},
              {"Kol2", kFlt},     {"Mr2", kStr},      {"BarCode", kStr}, {"BBinSet", kStr},
              {"Perfo", kStr},    {"SKey", kStr},     {"NSklad", kStr},  {"SkladName", kStr},
              {"SkladMol", kStr}, {"HasMat", kInt},   {"NMat", kStr},    {"Name", kStr},
              {"MMqrka", kStr},   {"KolVloj", kFlt},  {"Stojn", kFlt},   {"WHPlace", kStr}});
    // The page is set up before its printable width is read, since every band below is laid out
    // from that width. The firm captions and product labels are set last, when all the bands and
    // their labels exist.
    SetA4Layout(LKQR, LKCds);
    const int w = LKQR.PrintableWidth();
    BuildTitle(w);
    report::QRBand& detail = BuildProductLine(w);
    BuildWarehouseGroup(w, detail);
    BuildSummary(w);
    printing::SetFirmCaptions(LKQR);
    printing::SetProductLabels(LKQR);
}

report::QRLabel* TLKRUF::AddLabel(const std::string& name, report::QRBand& band,
                                  const std::string& caption, int left, int top, int width) {
    return AddLayoutLabel(*this, name, band, caption, left, top, width);
}

report::QRDBText* TLKRUF::AddField(const std::string& name, const std::string& of,
                                   report::QRBand& band, int left, int top, int width, int tag) {
    auto& t = Make<report::QRDBText>(name, &band);
    printing::Fld(t, &LKCds, of, left, top, width, kLayoutRow);
    t.SetShrinkFloor(printing::kFitFloor);
    // A nonzero tag marks a numeric field, which is right-aligned; text fields pass 0 and keep the
    // default alignment. ApplySessionMasks goes over the finished form before the preview.
    if (tag != 0) {
        t.SetTag(tag);
        t.SetAlignment(ui::TextAlignment::Right);
    }
    return &t;
}

// The title band and the orders' child band under it.
void TLKRUF::BuildTitle(int w) {
    constexpr int row = kLayoutRow;
    auto& title = Make<report::QRBand>("TitleBand", &LKQR, report::BandType::Title);
    title.SetHeight(5 * (row + 2) + 6);
    AddLabel("F_Text", title, "", 0, 2, w / 2 - 4);
    IsoL = AddLabel("IsoL", title, "", w / 2, 2, w / 2);
    IsoL->SetAlignment(ui::TextAlignment::Right);
    ui::Font big;
    big.Size = 14;
    big.Bold = true;
    TitleL = AddLabel("TitleL", title, "ЛИМИТНА КАРТА", 0, row + 4, w);
    TitleL->SetFont(big);
    TitleL->SetAlignment(ui::TextAlignment::Center);
    // This row starts at 2 * row + 10, a little lower than the plain row step would put it, which
    // leaves room for the 14-point title above.
    DateL = AddLabel("DateL", title, "", 0, 2 * row + 10, w / 2 - 4);
    ArhL = AddLabel("ArhL", title, "", w / 2, 2 * row + 10, w / 2);
    ArhL->SetAlignment(ui::TextAlignment::Right);
    UtvL = AddLabel("UtvL", title, "Утвърдил: ................................", 0, 3 * row + 12,
                    w / 2 - 4);
    ZaiavkaL = AddLabel("ZaiavkaL", title, "", w / 2, 3 * row + 12, w / 2);
    AddLabel("ZvenoCap", title, "Цех:", 0, 4 * row + 14, 40);
    ZvenoL = AddLabel("ZvenoL", title, "", 44, 4 * row + 14, w / 2 - 48);
    AddLabel("ZvenoMolCap", title, "МОЛ:", w / 2, 4 * row + 14, 40);
    ZvenoMolL = AddLabel("ZvenoMolL", title, "", w / 2 + 44, 4 * row + 14, w / 2 - 44);
    auto& orders = Make<report::QRChildBand>("OrdersBand", &LKQR, &title);
    orders.SetHeight(row + 4);
    ZapovedL = AddLabel("ZapovedL", orders, "", 0, 2, w / 2 - 4);
    DostavkaL = AddLabel("DostavkaL", orders, "", w / 2, 2, w / 2);
    // The band stays off until LkShowOrder finds both the plan and its request, so a card without
    // an order leaves no empty strip under the title.
    orders.SetEnabled(false);
}

// The product line: its product, recipe, quantity and price, then the column heads; the
// materials' detail; the second unit and the barcode under it.
report::QRBand& TLKRUF::BuildProductLine(int w) {
    constexpr int row = kLayoutRow;
    const LkColumns cols = LkColumnsOf(w);
    const int code = cols.code, unit = cols.unit, kol = cols.kol, price = cols.price,
              value = cols.value, place = cols.place, name = cols.name;
    auto& product = Make<report::QRGroup>("QRGroup2", &LKQR);
    // Grouping by line number and not by product code keeps two neighbouring lines of the same
    // product apart, each with its own head, quantity and price.
    product.SetExpression("LKCds.PLine");
    product.SetHeight(4 * (row + 2) + 6);
    AddLabel("IzdCap", product, "Произв. изделие №:", 0, 2, 130);
    auto& izd = Make<report::QRExpr>("IzdelieE", &product);
    printing::Expr(izd, "LKCds.NIzdelie+' - '+LKCds.Izdelie", 134, 2, w - 134, row);
    izd.SetShrinkFloor(printing::kFitFloor);
    AddLabel("RecCap", product, "По рецепта №:", 0, row + 4, 130);
    auto& rec = Make<report::QRExpr>("ReceptaE", &product);
    printing::Expr(rec, "LKCds.NRecepta+' - '+LKCds.Recepta", 134, row + 4, w - 134, row);
    rec.SetShrinkFloor(printing::kFitFloor);
    AddLabel("KolCap", product, "Кол-во:", 0, 2 * row + 6, 60);
    AddField("Kol", "Kol", product, 64, 2 * row + 6, 90, 99);
    AddField("Mqrka", "Mqrka", product, 158, 2 * row + 6, 60, 0);
    AddLabel("EdCenaCap", product, "Ед.цена:", 230, 2 * row + 6, 60);
    AddField("EdCena", "EdCena", product, 294, 2 * row + 6, 90, 9);
    AddLabel("ValutaL", product, "лв.", 388, 2 * row + 6, 30);
    int left = 0;
    auto& detail = Make<report::QRBand>("Detail", &LKQR, report::BandType::Detail);
    detail.SetHeight(row + 4);
    // One pass builds each column's heading in the product band and its value in the detail band
    // from the same left and width, which keeps them aligned. With a width of 700 the columns
    // start at 0, 80, 340, 390, 470, 540 and 620. BuildWarehouseGroup works out the positions of
    // its totals from the same widths.
    for (const auto& [fld, cap, width, tag] :
         {std::tuple{"NMat", "Шифър", code, 0}, std::tuple{"Name", "Вложени материали", name, 0},
          std::tuple{"MMqrka", "Мярка", unit, 0}, std::tuple{"KolVloj", "Количество", kol, 99},
          std::tuple{"MEdCena", "Ед.цена", price, 9}, std::tuple{"Stojn", "Стойност", value, 999},
          std::tuple{"WHPlace", "Място в склада", place, 0}}) {
        const std::string f = fld;
        auto* c = AddLabel(f + "Cap", product, cap, left, 3 * row + 8, width - 4);
        if (tag != 0)
            c->SetAlignment(ui::TextAlignment::Right);
        // The unit price is not stored in LKCds but computed while printing: value 12.50 for
        // quantity 5 shows 2.50. When either of them is 0 the column shows 0, which covers the
        // division by a zero quantity.
        if (f == "MEdCena") {
            auto& e = Make<report::QRExpr>("MEdCena", &detail);
            printing::Expr(e, "IF(LKCds.Stojn*LKCds.KolVloj<>0,LKCds.Stojn / LKCds.KolVloj,0)",
                           left, 2, width - 4, row);
            e.SetTag(7);
            e.SetAlignment(ui::TextAlignment::Right);
        } else {
            // The value field is named MStojn while its heading keeps the name StojnCap.
            // ShowValues switches both by these exact names, so a rename here must be repeated
            // there.
            AddField(f == "Stojn" ? "MStojn" : f, f, detail, left, 2, width - 4, tag);
        }
        left += width;
    }
    auto& second = Make<report::QRChildBand>("Kol2Band", &LKQR, &product);
    second.SetHeight(row + 4);
    AddLabel("Kol2Cap", second, "Кол-во II-ра мярка:", 0, 2, 130);
    AddField("Kol2", "Kol2", second, 134, 2, 90, 99);
    AddField("Mr2", "Mr2", second, 228, 2, 80, 0);
    // Decided for each product line while printing, from the current LKCds row. JoinLines copies
    // Kol2 into every row of the line, so whichever of its rows is current gives the same answer.
    second.BeforePrint = [this](report::QRBand&, bool& print) {
        print = LKCds.FieldByName("Kol2").AsFloat() != 0;
    };
    auto& codes = Make<report::QRChildBand>("BarCodeBand", &LKQR, &second);
    codes.SetHeight(50);
    auto& bar = Make<report::QRBarcode>("BarCode", &codes);
    bar.SetType(report::BarcodeType::Code128);
    bar.SetBounds(0, 2, w / 2, 44);
    bar.OnPrint = [this](report::QRPrintable&, std::string& text) {
        text = LKCds.FieldByName("BarCode").AsString();
    };
    auto& bobini = Make<report::QRExpr>("BBinSetE", &codes);
    printing::Expr(bobini, "'Бобини/Сет: '+LKCds.BBinSet+' бр.'", w / 2 + 4, 2, w / 2 - 4, row);
    auto& perfo = Make<report::QRExpr>("PerfoE", &codes);
    printing::Expr(perfo, "'Перфорация: '+LKCds.Perfo", w / 2 + 4, row + 4, w / 2 - 4, row);
    // The barcode, the rolls per set and the perforation appear only in packaging mode;
    // ShowPackaging turns the band on by name.
    codes.SetEnabled(false);
    return detail;
}

// The materials of one warehouse with its person and totals.
void TLKRUF::BuildWarehouseGroup(int w, report::QRBand& detail) {
    constexpr int row = kLayoutRow;
    const LkColumns cols = LkColumnsOf(w);
    const int code = cols.code, unit = cols.unit, kol = cols.kol, price = cols.price,
              value = cols.value, name = cols.name;
    auto& sklad = Make<report::QRGroup>("SkladGroup", &LKQR);
    // SKey is the product line number and the warehouse, such as "0/5". Without the line number,
    // two products in a row taking materials from warehouse 5 would share one group and one total.
    sklad.SetExpression("LKCds.SKey");
    sklad.SetHeight(row + 4);
    AddLabel("SkladCap", sklad, "Склад предал:", 0, 2, 100);
    auto& skladE = Make<report::QRExpr>("SkladE", &sklad);
    printing::Expr(skladE, "LKCds.NSklad+' - '+LKCds.SkladName", 104, 2, w / 2 - 108, row);
    skladE.SetShrinkFloor(printing::kFitFloor);
    auto& skladMol = Make<report::QRExpr>("SkladMolE", &sklad);
    printing::Expr(skladMol, "'МОЛ /п/:'+LKCds.SkladMol+':...................'", w / 2, 2, w / 2,
                   row);
    skladMol.SetShrinkFloor(printing::kFitFloor);
    auto& skladFooter = Make<report::QRBand>("SkladFooter", &LKQR, report::BandType::GroupFooter);
    skladFooter.SetHeight(row + 6);
    skladFooter.FrameRef().Top = true;
    sklad.SetFooterBand(&skladFooter);
    AddLabel("SumCap", skladFooter, "Общо:", code, 3, name - 4);
    // The totals stand under their columns: with a width of 700 the quantity total starts at 80 +
    // 260 + 50 = 390 and the value total at 390 + 80 + 70 = 540, the same places as in the detail
    // band.
    const int kolLeft = code + name + unit;
    auto& sumKol = Make<report::QRExpr>("SumKolVloj", &skladFooter);
    printing::Expr(sumKol, "SUM(LKCds.KolVloj)", kolLeft, 3, kol - 4, row);
    // The sum starts again from zero after each footer. Otherwise the second warehouse's total
    // would include the first one's; the value total below needs the same.
    sumKol.SetResetAfterPrint(true);
    sumKol.SetTag(77);
    sumKol.SetAlignment(ui::TextAlignment::Right);
    auto& sumStojn = Make<report::QRExpr>("SumStojn", &skladFooter);
    printing::Expr(sumStojn, "SUM(LKCds.Stojn)", kolLeft + kol + price, 3, value - 4, row);
    sumStojn.SetResetAfterPrint(true);
    sumStojn.SetTag(777);
    sumStojn.SetAlignment(ui::TextAlignment::Right);
    // A product line without materials prints its head only.
    const auto onlyWithMaterials = [this](report::QRBand&, bool& print) {
        print = LKCds.FieldByName("HasMat").AsInteger() != 0;
    };
    // For a product without materials JoinLines still adds one row with HasMat 0, so that the
    // product head has something to print from. This test keeps that row out of the warehouse
    // head, the detail and the footer, where it would show as a blank material with zero totals.
    sklad.BeforePrint = onlyWithMaterials;
    skladFooter.BeforePrint = onlyWithMaterials;
    detail.BeforePrint = onlyWithMaterials;
}

// The summary: who received, the operator, the product label; the notes under it.
void TLKRUF::BuildSummary(int w) {
    constexpr int row = kLayoutRow;
    auto& summary = Make<report::QRBand>("QRBand4", &LKQR, report::BandType::Summary);
    summary.SetHeight(3 * (row + 2) + 6);
    AddLabel("SkladPrielCap", summary, "Склад приел:", 0, 4, 100);
    SkladPriel = AddLabel("SkladPriel", summary, "", 104, 4, w / 2 - 108);
    MolPriel = AddLabel("MolPriel", summary, "", w / 2, 4, w / 2);
    AddLabel("OperatorCap", summary, "Оператор:", 0, row + 8, 70);
    OperatorL = AddLabel("OperatorL", summary, "", 74, row + 8, w / 2 - 78);
    AddLabel("TelefonL", summary, "", w / 2, row + 8, w / 2);
    AddLabel("PelvaLogo", summary, " Pelva v.98W ", 0, 2 * row + 10, 80);
    AddLabel("PrintedCap", summary, "Печат", w - 210, 2 * row + 10, 50);
    auto& printed = Make<report::QRSysData>("Printed", &summary);
    printed.SetData(report::SysDataKind::DateTime);
    printed.SetBounds(w - 156, 2 * row + 10, 156, 16);
    NotesBand = &Make<report::QRChildBand>("NotesBand", &LKQR, &summary);
    NotesBand->SetHeight(row + 4);
    NotesM = &Make<report::QRMemo>("NotesM", NotesBand);
    NotesM->SetBounds(0, 2, w, row);
    printing::StretchText(*NotesM);
    // Turned on by the print function only when the document gave note lines; until then the
    // summary ends without a gap.
    NotesBand->SetEnabled(false);
}

// Hides or shows every price and value on the card together: the product's price with its caption
// and currency, the materials' price and value columns with their headings, and the warehouse
// total. A new money field must be added to this list, or it will still print on a card asked for
// without values.
void TLKRUF::ShowValues(bool on) {
    printing::EnableNamed(LKQR,
                          {"EdCena", "EdCenaCap", "ValutaL", "MStojn", "StojnCap", "SumStojn",
                           "MEdCena", "MEdCenaCap"},
                          on);
}

void TLKRUF::ShowPackaging(bool on) {
    printing::EnableNamed(LKQR, {"BarCodeBand", "WHPlace", "WHPlaceCap"}, on);
}

// Merges products and materials into LKCds, one row for each material of a product line and a
// single row for a line without any. It has to run after all stored rows are read and before the
// preview. A material whose product code matches no product line gets no row.
void TLKRUF::JoinLines() {
    // Keeps row positions rather than the data itself. Entries with equal keys stay in insertion
    // order, so a product's materials come out in the order they were read.
    std::multimap<std::string, int> byProduct; // product code → material line
    std::vector<std::vector<data::Value>> materials;
    int n = 0;
    for (RLKr_i.First(); !RLKr_i.Eof(); RLKr_i.Next(), ++n) {
        byProduct.emplace(RLKr_i.FieldByName("NIzdelie").AsString(), n);
        std::vector<data::Value> m;
        // The order of this list fixes the indexes used below, from v[0] for the warehouse to v[6]
        // for the place in the warehouse. A field put in the middle shifts all those after it.
        for (const char* f : {"NSklad", "NMat", "Name", "Mqrka", "KolVloj", "Stojn", "WHPlace"})
            m.push_back(RLKr_i.FieldByName(f).AsValue());
        materials.push_back(std::move(m));
    }
    LkNames names;
    int line = 0;
    for (ROP.First(); !ROP.Eof(); ROP.Next(), ++line) {
        const std::string product = ROP.FieldByName("NIzdelie").AsString();
        // Opens a new LKCds row and fills its product half, which is repeated for every material
        // because all the bands print from this one set. The row is left open: the caller adds
        // HasMat and the material fields, then posts it.
        const auto head = [&] {
            LKCds.Append();
            LKCds.FieldByName("PLine").SetAsInteger(line);
            for (const char* f : {"NIzdelie", "Izdelie", "NRecepta", "Recepta", "Mqrka", "Mr2",
                                  "BarCode", "BBinSet", "Perfo"})
                LkText(LKCds, f, ROP.FieldByName(f).AsString());
            for (const char* f : {"Kol", "EdCena", "Kol2"})
                LkNumber(LKCds, f, ROP.FieldByName(f).AsFloat());
        };
        const auto [from, to] = byProduct.equal_range(product);
        if (from == to) {
            head();
            LKCds.FieldByName("HasMat").SetAsInteger(0);
            LKCds.Post();
        }
        // The materials by warehouse, in their order within it.
        std::vector<int> lines;
        for (auto it = from; it != to; ++it)
            lines.push_back(it->second);
        // Rows of one warehouse must be neighbours, because the report starts a new group whenever
        // SKey changes. Materials from warehouses 2, 1, 2 become 1, 2, 2, with one head and one
        // total each. The codes compare as text, so "10" comes before "2".
        std::stable_sort(lines.begin(), lines.end(), [&](int a, int b) {
            return materials[a][0].AsString() < materials[b][0].AsString();
        });
        for (const int m : lines) {
            const auto& v = materials[m];
            head();
            const std::string sklad = v[0].AsString();
            LKCds.FieldByName("HasMat").SetAsInteger(1);
            LkText(LKCds, "SKey", std::to_string(line) + "/" + sklad);
            LkText(LKCds, "NSklad", sklad);
            LkText(LKCds, "SkladName", names.Name("Skld", sklad));
            LkText(LKCds, "SkladMol", LkField(names.Of("Skld", "MOL", sklad), 0));
            LkText(LKCds, "NMat", v[1].AsString());
            LkText(LKCds, "Name", v[2].AsString());
            LkText(LKCds, "MMqrka", v[3].AsString());
            LkNumber(LKCds, "KolVloj", v[4].AsFloat());
            LkNumber(LKCds, "Stojn", v[5].AsFloat());
            LkText(LKCds, "WHPlace", v[6].AsString());
            LKCds.Post();
        }
    }
    LKCds.First();
}

namespace {

// What the document's rows are read into and with.
struct LkReading {
    TLKRUF& l;
    std::string prefix;
    bool packaging, notes, rollLabels, printRolls;
    std::string priceList;
    // A reference to the session's mask, as l is to the form, so both must outlive the reading.
    // The struct is filled by position in PrintLimitCardOrProductionReport; a member added or
    // moved here must be matched there.
    const std::string& amountMask;
    printing::AmountLines numbers;
    LkNames names;
    std::vector<std::string> noteLines;
    bool orderShown = false;
    // Runs across the whole document, not per product, and starts at 0, so the first material row
    // read gets number 0.
    int materialNo = 0;
};

void LkReadHeader(LkReading& r, const rows::HeaderRow& h) {
    const std::string vid = core::Trim(h.Vid());
    // The document kind completes the title: for a limit card, "11" gives "Лимитна карта на
    // изделие". Any other kind adds nothing and the title is the prefix alone.
    const std::string what = vid == "10"   ? "на полуфабрикат"
                             : vid == "11" ? "на изделие"
                             : vid == "20" ? "СП - полуфабрикат"
                             : vid == "21" ? "СП - изделие"
                                           : "";
    r.l.TitleL->SetCaption(r.prefix + what);
    r.l.DateL->SetCaption("№" + h.NDoc() + " от дата " + h.Data() + " г.");
    r.l.ZvenoL->SetCaption(core::Trim(h.Zveno()) + "-" + r.names.Name("Skld", h.Zveno()));
    r.l.ZvenoMolL->SetCaption(r.names.Name("MOL", h.MolZveno()));
    r.l.SkladPriel->SetCaption(core::Trim(h.SkladIzd()) + "-" + r.names.Name("Skld", h.SkladIzd()));
    r.l.MolPriel->SetCaption(r.names.Name("MOL", h.MolIzd()) + ":.........................");
}

// The order of the first order line: its plan and, with one, the request and its delivery.
void LkShowOrder(TLKRUF& l, const std::string& order) {
    // The text grows with what is found: the order number always, its date when the plan exists.
    // It replaces the approval line of the title. The request and delivery captions need a second
    // lookup, by the request number held in the plan.
    std::string utv = "По Заповед №:" + order;
    const std::string plan =
        printing::LookUpFields("SELECT Data, ZNum FROM DBProd.Prod_Plan WHERE NDoc = :n",
                               {{"n", data::Value(order)}}, "Data,ZNum");
    if (!plan.empty()) {
        utv += " от " + LkField(plan, 0);
        const std::string client = printing::LookUpFields(
            "SELECT NCust, Data, DeliveryDate FROM DBSys.F_Zaiavki WHERE NDoc = :n",
            {{"n", data::Value(LkField(plan, 1))}}, "NCust,Data,DeliveryDate");
        if (!client.empty()) {
            l.ZapovedL->SetCaption("По Заявка №:" + LkField(plan, 1) + " от " + LkField(client, 1));
            l.DostavkaL->SetCaption("Дата на доставка: " + LkField(client, 2));
            printing::EnableNamed(l.LKQR, {"OrdersBand"}, true);
        }
    }
    l.UtvL->SetCaption(utv);
}

void LkReadProduct(LkReading& r, const rows::ProductRow& p, std::size_t count) {
    const std::string product = core::Trim(p.IzdelieID());
    const double kol = r.numbers.ReadOr0(p, rows::ProductRow::Field::Kol);
    const double stojnMat = LkNumberOr0(p.StojnMat());
    const std::string mat = r.names.Of("Mat", "Koef,SecondMr", product);
    double kol2 = LkNumberOr0(p.Kol2());
    const double koef = LkNumberOr0(LkField(mat, 0));
    // A stored second quantity wins. Only when it is 0 is it worked out from the product's
    // coefficient: 0.25 with a quantity of 40 gives 10. If both are 0 it stays 0 and the
    // second-unit band is not printed.
    if (kol2 == 0 && koef != 0)
        kol2 = koef * kol;
    r.l.ROP.Append();
    r.l.ROP.FieldByName("NRed").SetAsInteger(static_cast<int>(std::lround(LkNumberOr0(p.NoRed()))));
    LkText(r.l.ROP, "NIzdelie", product);
    LkText(r.l.ROP, "Izdelie", p.IzdelieText());
    LkText(r.l.ROP, "NRecepta", p.ReceptaID());
    LkText(r.l.ROP, "Recepta",
           LkField(printing::LookUpFields(
                       "SELECT Rec_text FROM DBProd.Recepti WHERE IzdelieID = :p AND "
                       "ReceptaID = :r",
                       {{"p", data::Value(LkProductBase(product))},
                        {"r", data::Value(core::Trim(p.ReceptaID()))}},
                       "Rec_text"),
                   0));
    LkText(r.l.ROP, "KodMqrka", p.MqrkaID());
    LkText(r.l.ROP, "Mqrka", p.MqrkaText());
    LkNumber(r.l.ROP, "Kol", kol);
    LkNumber(r.l.ROP, "Stojn", r.numbers.ReadOr0(p, rows::ProductRow::Field::Stojn));
    // The printed unit price is the cost of the materials per unit, taken from StojnMat and not
    // from the line's own Stojn: 150 for 60 units gives 2.50. A zero quantity gives 0 instead of a
    // division by zero.
    LkNumber(r.l.ROP, "EdCena", kol != 0 ? stojnMat / kol : 0);
    LkText(r.l.ROP, "SmZapr", p.Smetka());
    LkNumber(r.l.ROP, "Kol2", kol2);
    LkText(r.l.ROP, "KodMr2", LkField(mat, 1));
    LkText(r.l.ROP, "Mr2", r.names.Name("Mrka", LkField(mat, 1)));
    // Rows of fewer than 19 values are treated as having no order data. Their barcode is the
    // product code alone, while a longer row gives code, order and rolls per set, such as
    // "A1@55@4".
    const bool orderLine = count >= 19;
    LkText(r.l.ROP, "BarCode", orderLine ? product + "@" + p.ZNum() + "@" + p.BBinSet() : product);
    LkText(r.l.ROP, "BBinSet", p.BBinSet());
    LkText(r.l.ROP, "Perfo", core::Trim(p.Perfo()).empty() ? "НЯМА" : p.Perfo());
    r.l.ROP.Post();
    // Only the first order line fills the title, since it has room for one order. The flag is set
    // before the lookup, so a later line does not try again even when the first order is not
    // found.
    if (r.packaging && orderLine && !r.orderShown) {
        r.orderShown = true;
        LkShowOrder(r.l, core::Trim(p.ZNum()));
    }
    // The note's lines after the fixed values, the empty ones before it left out.
    const std::vector<std::string> more = p.Notes();
    // Only the leading blank lines go; blanks inside the note stay. From "", "a", "", "b" the
    // lines "a", "", "b" remain, and an all-blank note adds nothing. Notes of several products
    // follow one another in reading order.
    auto first = more.begin();
    while (first != more.end() && core::Trim(*first).empty())
        ++first;
    if (r.notes && first != more.end())
        r.noteLines.insert(r.noteLines.end(), first, more.end());
}

void LkReadMaterial(LkReading& r, const rows::MaterialRow& m, std::size_t count) {
    const std::string code = core::Trim(m.MatID());
    const double kol = r.numbers.ReadOr0(m, rows::MaterialRow::Field::Kol);
    double value = r.numbers.ReadOr0(m, rows::MaterialRow::Field::Stojn);
    // With a price list the material is valued anew as price × quantity, rounded with the amount
    // mask: 1.20 for 5 units gives 6.00. A material without a price in the list keeps its stored
    // value, so one card can mix both.
    if (!r.priceList.empty())
        if (const auto price = PriceListPrice(code, r.priceList))
            value = common::RoundUpByMask(r.amountMask, *price * kol);
    // Labels come out while the rows are still being read, before the card is previewed. The count
    // is tested first because only rows of more than 22 values are taken to carry the remaining
    // quantity. The remainder must parse to more than 0, but it is passed on as the stored text.
    if (r.rollLabels && count > 22 && core::Trim(m.ProdOperation()) == "0") {
        const std::string left = core::Trim(m.OstatukKol());
        if (core::ParseAmountDef(left, 0) > 0)
            PrintRollLabels(code, left, 1, r.printRolls, "Default", true);
    }
    std::string place;
    // The place costs a query per material, so it is read only in packaging mode, where its column
    // is visible, and only for the listed groups. Other materials keep an empty place.
    if (r.packaging) {
        const std::string group = core::Trim(m.GrMat());
        if (IsPlacedGroup(group))
            place = MaterialPlace(code);
    }
    r.l.RLKr_i.Append();
    r.l.RLKr_i.FieldByName("NRed").SetAsInteger(r.materialNo++);
    LkText(r.l.RLKr_i, "NIzdelie", core::Trim(m.IzdelieID()));
    LkText(r.l.RLKr_i, "NSklad", core::Trim(m.SkladIzp()));
    LkText(r.l.RLKr_i, "NMat", code);
    LkText(r.l.RLKr_i, "Name", m.MatText());
    LkText(r.l.RLKr_i, "Mqrka", m.MqrkaText());
    LkNumber(r.l.RLKr_i, "KolVloj", kol);
    LkNumber(r.l.RLKr_i, "Stojn", value);
    LkText(r.l.RLKr_i, "WHPlace", place);
    r.l.RLKr_i.Post();
}

} // namespace

// Fetches the stored document, reads its rows into the form, joins them and opens the preview.
// False means the document was not found; true also covers a user who closes the question about
// values. Silent suppresses only the message for a missing document, not that question or the
// preview.
bool PrintLimitCardOrProductionReport(int NED, std::int64_t Sar1, std::int64_t Sar2,
                                      const std::string& PriceList, bool Silent, bool Labels,
                                      core::DateTime Date) {
    // Only the year and month of the date take part in finding the document; the day has no
    // effect.
    const auto ymd = core::DecodeDate(Date);
    std::unique_ptr<data::MemTable> stored;
    const int author =
        printing::FetchDocumentRows({ymd.year, ymd.month, NED, Sar1, Sar2}, "", stored);
    if (author < 1 || !stored) {
        if (!Silent)
            printing::ShowMissingDocument(printing::MissingMessage::Plain, kNoDocument);
        return false;
    }
    const bool limitCard = NED == 3911 || NED == 3912;
    const std::string prefix = limitCard ? "Лимитна карта " : "Отчет за производство ";
    bool values = true;
    // Without this setting nothing is asked and the values are printed. When asked, the choice
    // starts at 2, with values, and giving up the question ends the print before any form is made
    // or label printed.
    if (common::ReadBoolSetting(1, 390, 3912, 100)) {
        int choice = 2;
        if (!reporting::AskTwoOptions("Вид разпечатка ", "Без стойност", "Със стойности", choice))
            return true;
        values = choice == 2;
    }
    const bool packaging =
        common::ReadBoolSetting(1, 380, 3712, 27) && WorkstationOperation() != -99;
    // The notes go to those who may open the document's own window.
    const bool notes =
        limitCard ? common::UserHasRight(1, 390, 3912) : common::UserHasRight(1, 380, 3712);
    // The rolls left of a material get their labels as the card is read.
    const bool rollLabels = Labels && common::ReadBoolSetting(1, 380, 3712, 31);
    // Depends on rollLabels, so a call with Labels false never reaches the second setting.
    const bool printRolls = rollLabels && common::ReadBoolSetting(1, 380, 3712, 36);
    const std::string priceList = core::Trim(PriceList);
    const std::string& amountMask = common::CurrentSession().AmountMask;

    auto layout = ui::MakeForm<TLKRUF>();
    TLKRUF& l = *layout;
    // Kinds 3711 and 3911 share one firm text and 3712 and 3912 the other. An empty text hides the
    // label.
    const std::string iso =
        printing::FirmSettingText(900, NED == 3711 || NED == 3911 ? 3911 : 3912, 1, 1);
    l.IsoL->SetCaption(iso);
    l.IsoL->SetEnabled(!iso.empty());
    l.ArhL->SetCaption("Арх.N: " + std::to_string(Sar1) + "-" + std::to_string(Sar2));
    LkReading r{l,
                prefix,
                packaging,
                notes,
                rollLabels,
                printRolls,
                priceList,
                amountMask,
                printing::AmountLines(prefix + std::to_string(Sar1) + "-" + std::to_string(Sar2)),
                {},
                {}};
    // Each stored row goes to the reader of its kind, and rows of other kinds are passed over. The
    // number of values goes along for products and materials, because the readers decide by it
    // whether the later values are present.
    printing::WalkDocumentRows(
        *stored, [&](int kind, const printing::ValueList& v, std::int64_t row) {
            if (kind == rows::kHeader)
                LkReadHeader(r, v.As<rows::HeaderRow>(kind, row));
            else if (kind == rows::kProduct)
                LkReadProduct(r, v.As<rows::ProductRow>(kind, row), v.Count());
            else if (kind == rows::kMaterial)
                LkReadMaterial(r, v.As<rows::MaterialRow>(kind, row), v.Count());
        });
    // The order matters from here on: the join needs all the rows read, and the switches for
    // values, packaging and notes and the masks must be set before the preview lays out the pages.
    l.JoinLines();
    l.ShowValues(values);
    l.ShowPackaging(packaging);
    if (!r.noteLines.empty()) {
        l.NotesM->SetLines(r.noteLines);
        l.NotesBand->SetEnabled(true);
    }
    const std::string user = std::to_string(author);
    l.OperatorL->SetCaption(user + " - " +
                            LkField(printing::CatalogueName("Spotr", "SpotrNm_text", user), 0));
    ApplySessionMasks(l);
    r.numbers.WarnOnce();
    const std::string caption = l.TitleL->Caption();
    // The report's preview is routed to the common preview window under the card's title. The
    // caption is captured by copy but the form by reference, so the form must still exist when the
    // handler runs.
    l.LKQR.OnPreview = [&l, caption](report::Report&) {
        printing::ShowPreview(l, l.LKQR, printing::PreviewForm::Created, "", caption);
    };
    l.LKQR.Preview();
    return true;
}

// An exact comparison: case and surrounding blanks count, so the caller trims the group code
// first.
bool IsPlacedGroup(const std::string& group) {
    for (const char* g : kPlacedGroups)
        if (group == g)
            return true;
    return false;
}

std::string MaterialPlace(const std::string& material) {
    return LkField(printing::LookUpFields("SELECT E3 FROM DBKart.ExtendMat WHERE ID = :m",
                                          {{"m", data::Value(material)}}, "E3"),
                   0);
}

// Connects the four document kinds and the ledger's reprint to the same print function; neither
// route reaches it before this has run. A posted document prints with the missing-document message
// on, no price list, and roll labels allowed if their setting permits.
void RegisterLimitCardPrints() {
    for (const int ned : {3711, 3712, 3911, 3912})
        documents::RegisterDocumentKind(
            {.Ned = ned, .Print = [](const documents::PostedDocument& d) {
                 PrintLimitCardOrProductionReport(d.Ned, d.Sar1, d.Sar2, "", false, true, d.Date);
             }});
    // The hook's last flag asks for the message while Silent suppresses it, hence the negation.
    // Labels is false, so a reprint from the ledger report never prints roll labels again.
    ledger::SetProductionReportPrint([](int ned, core::DateTime date, std::int64_t sar1,
                                        std::int64_t sar2, const std::string& priceList,
                                        bool notFoundMessage) {
        return PrintLimitCardOrProductionReport(ned, sar1, sar2, priceList, !notFoundMessage, false,
                                                date);
    });
}

} // namespace production
