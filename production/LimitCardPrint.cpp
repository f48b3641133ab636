// The limit card and production report print: the stored rows read through the row views into
// the product and material lines, joined by product code, and previewed in TLKRUF.
#include "production/LimitCardPrint.h"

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
#include "production/RecipeLines.h"
#include "production/ReportLayoutParts.h"
#include "production/RollLabels.h"
#include "production/posting/ProductionReportRowViews.h"
#include "reporting/ChoiceAsks.h"

namespace production {

namespace {

namespace rows = report_rows;

constexpr const char* kNoDocument = "Не съществува документ, извикан за отпечатване.";
// The material groups whose place in the warehouse is printed in packaging mode.
constexpr const char* kPlacedGroups[] = {"CT", "CF", "CH", "CC", "CS"};

std::string LkProductBase(const std::string& code) {
    const std::string& sep = common::CurrentSession().Nastr_1_703_789_1000;
    const std::string s = sep.empty() ? std::string(".") : sep;
    const std::size_t at = code.rfind(s);
    return at == std::string::npos ? code : code.substr(0, at);
}

double LkNumberOr0(const std::string& text) {
    return core::ParseAmountDef(core::Trim(text), 0);
}

std::string LkField(const std::string& fields, int n) {
    return core::Trim(printing::NulPart(fields, n));
}

// Catalogue texts of one print, each looked up once.
class LkNames {
public:
    std::string Of(const std::string& catalogue, const std::string& fields,
                   const std::string& key) {
        const std::string k = core::Trim(key);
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

} // namespace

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
    SetA4Layout(LKQR, LKCds);
    const int w = LKQR.PrintableWidth();
    constexpr int row = kLayoutRow;
    const auto label = [this](const std::string& name, report::QRBand& band,
                              const std::string& caption, int left, int top, int width) {
        return AddLayoutLabel(*this, name, band, caption, left, top, width);
    };
    const auto field = [this](const std::string& name, const std::string& of, report::QRBand& band,
                              int left, int top, int width, int tag) {
        auto& t = Make<report::QRDBText>(name, &band);
        printing::Fld(t, &LKCds, of, left, top, width, row);
        t.SetShrinkFloor(printing::kFitFloor);
        if (tag != 0) {
            t.SetTag(tag);
            t.SetAlignment(ui::TextAlignment::Right);
        }
        return &t;
    };

    auto& title = Make<report::QRBand>("TitleBand", &LKQR, report::BandType::Title);
    title.SetHeight(5 * (row + 2) + 6);
    label("F_Text", title, "", 0, 2, w / 2 - 4);
    IsoL = label("IsoL", title, "", w / 2, 2, w / 2);
    IsoL->SetAlignment(ui::TextAlignment::Right);
    ui::Font big;
    big.Size = 14;
    big.Bold = true;
    TitleL = label("TitleL", title, "ЛИМИТНА КАРТА", 0, row + 4, w);
    TitleL->SetFont(big);
    TitleL->SetAlignment(ui::TextAlignment::Center);
    DateL = label("DateL", title, "", 0, 2 * row + 10, w / 2 - 4);
    ArhL = label("ArhL", title, "", w / 2, 2 * row + 10, w / 2);
    ArhL->SetAlignment(ui::TextAlignment::Right);
    UtvL = label("UtvL", title, "Утвърдил: ................................", 0, 3 * row + 12,
                 w / 2 - 4);
    ZaiavkaL = label("ZaiavkaL", title, "", w / 2, 3 * row + 12, w / 2);
    label("ZvenoCap", title, "Цех:", 0, 4 * row + 14, 40);
    ZvenoL = label("ZvenoL", title, "", 44, 4 * row + 14, w / 2 - 48);
    label("ZvenoMolCap", title, "МОЛ:", w / 2, 4 * row + 14, 40);
    ZvenoMolL = label("ZvenoMolL", title, "", w / 2 + 44, 4 * row + 14, w / 2 - 44);
    auto& orders = Make<report::QRChildBand>("OrdersBand", &LKQR, &title);
    orders.SetHeight(row + 4);
    ZapovedL = label("ZapovedL", orders, "", 0, 2, w / 2 - 4);
    DostavkaL = label("DostavkaL", orders, "", w / 2, 2, w / 2);
    orders.SetEnabled(false);

    // The product line: its product, recipe, quantity and price, then the column heads.
    auto& product = Make<report::QRGroup>("QRGroup2", &LKQR);
    product.SetExpression("LKCds.PLine");
    product.SetHeight(4 * (row + 2) + 6);
    label("IzdCap", product, "Произв. изделие №:", 0, 2, 130);
    auto& izd = Make<report::QRExpr>("IzdelieE", &product);
    printing::Expr(izd, "LKCds.NIzdelie+' - '+LKCds.Izdelie", 134, 2, w - 134, row);
    izd.SetShrinkFloor(printing::kFitFloor);
    label("RecCap", product, "По рецепта №:", 0, row + 4, 130);
    auto& rec = Make<report::QRExpr>("ReceptaE", &product);
    printing::Expr(rec, "LKCds.NRecepta+' - '+LKCds.Recepta", 134, row + 4, w - 134, row);
    rec.SetShrinkFloor(printing::kFitFloor);
    label("KolCap", product, "Кол-во:", 0, 2 * row + 6, 60);
    field("Kol", "Kol", product, 64, 2 * row + 6, 90, 99);
    field("Mqrka", "Mqrka", product, 158, 2 * row + 6, 60, 0);
    label("EdCenaCap", product, "Ед.цена:", 230, 2 * row + 6, 60);
    field("EdCena", "EdCena", product, 294, 2 * row + 6, 90, 9);
    label("ValutaL", product, "лв.", 388, 2 * row + 6, 30);
    // Шифър, Вложени материали, Мярка, Количество, Ед.цена, Стойност, Място в склада.
    const int code = 80, unit = 50, kol = 80, price = 70, value = 80, place = 80;
    const int name = w - code - unit - kol - price - value - place;
    int left = 0;
    auto& detail = Make<report::QRBand>("Detail", &LKQR, report::BandType::Detail);
    detail.SetHeight(row + 4);
    for (const auto& [fld, cap, width, tag] :
         {std::tuple{"NMat", "Шифър", code, 0}, std::tuple{"Name", "Вложени материали", name, 0},
          std::tuple{"MMqrka", "Мярка", unit, 0}, std::tuple{"KolVloj", "Количество", kol, 99},
          std::tuple{"MEdCena", "Ед.цена", price, 9}, std::tuple{"Stojn", "Стойност", value, 999},
          std::tuple{"WHPlace", "Място в склада", place, 0}}) {
        const std::string f = fld;
        auto* c = label(f + "Cap", product, cap, left, 3 * row + 8, width - 4);
        if (tag != 0)
            c->SetAlignment(ui::TextAlignment::Right);
        if (f == "MEdCena") {
            auto& e = Make<report::QRExpr>("MEdCena", &detail);
            printing::Expr(e, "IF(LKCds.Stojn*LKCds.KolVloj<>0,LKCds.Stojn / LKCds.KolVloj,0)",
                           left, 2, width - 4, row);
            e.SetTag(7);
            e.SetAlignment(ui::TextAlignment::Right);
        } else {
            field(f == "Stojn" ? "MStojn" : f, f, detail, left, 2, width - 4, tag);
        }
        left += width;
    }
    auto& second = Make<report::QRChildBand>("Kol2Band", &LKQR, &product);
    second.SetHeight(row + 4);
    label("Kol2Cap", second, "Кол-во II-ра мярка:", 0, 2, 130);
    field("Kol2", "Kol2", second, 134, 2, 90, 99);
    field("Mr2", "Mr2", second, 228, 2, 80, 0);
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
    codes.SetEnabled(false);

    // The materials of one warehouse with its person and totals.
    auto& sklad = Make<report::QRGroup>("SkladGroup", &LKQR);
    sklad.SetExpression("LKCds.SKey");
    sklad.SetHeight(row + 4);
    label("SkladCap", sklad, "Склад предал:", 0, 2, 100);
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
    label("SumCap", skladFooter, "Общо:", code, 3, name - 4);
    const int kolLeft = code + name + unit;
    auto& sumKol = Make<report::QRExpr>("SumKolVloj", &skladFooter);
    printing::Expr(sumKol, "SUM(LKCds.KolVloj)", kolLeft, 3, kol - 4, row);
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
    sklad.BeforePrint = onlyWithMaterials;
    skladFooter.BeforePrint = onlyWithMaterials;
    detail.BeforePrint = onlyWithMaterials;

    auto& summary = Make<report::QRBand>("QRBand4", &LKQR, report::BandType::Summary);
    summary.SetHeight(3 * (row + 2) + 6);
    label("SkladPrielCap", summary, "Склад приел:", 0, 4, 100);
    SkladPriel = label("SkladPriel", summary, "", 104, 4, w / 2 - 108);
    MolPriel = label("MolPriel", summary, "", w / 2, 4, w / 2);
    label("OperatorCap", summary, "Оператор:", 0, row + 8, 70);
    OperatorL = label("OperatorL", summary, "", 74, row + 8, w / 2 - 78);
    label("TelefonL", summary, "", w / 2, row + 8, w / 2);
    label("PelvaLogo", summary, " Pelva v.98W ", 0, 2 * row + 10, 80);
    label("PrintedCap", summary, "Printed", w - 210, 2 * row + 10, 50);
    auto& printed = Make<report::QRSysData>("Printed", &summary);
    printed.SetData(report::SysDataKind::DateTime);
    printed.SetBounds(w - 156, 2 * row + 10, 156, 16);
    NotesBand = &Make<report::QRChildBand>("NotesBand", &LKQR, &summary);
    NotesBand->SetHeight(row + 4);
    NotesM = &Make<report::QRMemo>("NotesM", NotesBand);
    NotesM->SetBounds(0, 2, w, row);
    printing::StretchText(*NotesM);
    NotesBand->SetEnabled(false);
    printing::SetFirmCaptions(LKQR);
    printing::SetProductLabels(LKQR);
}

void TLKRUF::ShowValues(bool on) {
    printing::EnableNamed(LKQR,
                          {"EdCena", "EdCenaCap", "ValutaL", "MStojn", "StojnCap", "SumStojn",
                           "MEdCena", "MEdCenaCap"},
                          on);
}

void TLKRUF::ShowPackaging(bool on) {
    printing::EnableNamed(LKQR, {"BarCodeBand", "WHPlace", "WHPlaceCap"}, on);
}

void TLKRUF::JoinLines() {
    std::multimap<std::string, int> byProduct; // product code → material line
    std::vector<std::vector<data::Value>> materials;
    int n = 0;
    for (RLKr_i.First(); !RLKr_i.Eof(); RLKr_i.Next(), ++n) {
        byProduct.emplace(RLKr_i.FieldByName("NIzdelie").AsString(), n);
        std::vector<data::Value> m;
        for (const char* f : {"NSklad", "NMat", "Name", "Mqrka", "KolVloj", "Stojn", "WHPlace"})
            m.push_back(RLKr_i.FieldByName(f).AsValue());
        materials.push_back(std::move(m));
    }
    LkNames names;
    int line = 0;
    for (ROP.First(); !ROP.Eof(); ROP.Next(), ++line) {
        const std::string product = ROP.FieldByName("NIzdelie").AsString();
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

bool PrintLimitCardOrProductionReport(int NED, std::int64_t Sar1, std::int64_t Sar2,
                                      const std::string& PriceList, bool Silent, bool Labels,
                                      core::DateTime Date) {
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
    const bool printRolls = rollLabels && common::ReadBoolSetting(1, 380, 3712, 36);
    const std::string priceList = core::Trim(PriceList);
    const std::string& amountMask = common::CurrentSession().AmountMask;

    auto layout = ui::MakeForm<TLKRUF>();
    TLKRUF& l = *layout;
    const std::string iso =
        printing::FirmSettingText(900, NED == 3711 || NED == 3911 ? 3911 : 3912, 1, 1);
    l.IsoL->SetCaption(iso);
    l.IsoL->SetEnabled(!iso.empty());
    l.ArhL->SetCaption("Арх.N: " + std::to_string(Sar1) + "-" + std::to_string(Sar2));
    LkNames names;
    std::vector<std::string> noteLines;
    bool orderShown = false;
    int materialNo = 0;
    printing::AmountLines numbers(prefix + std::to_string(Sar1) + "-" + std::to_string(Sar2));
    printing::WalkDocumentRows(*stored, [&](int kind, const printing::ValueList& v,
                                            std::int64_t row) {
        if (kind == rows::kHeader) {
            const auto h = v.As<rows::HeaderRow>(kind, row);
            const std::string vid = core::Trim(h.Vid());
            const std::string what = vid == "10"   ? "на полуфабрикат"
                                     : vid == "11" ? "на изделие"
                                     : vid == "20" ? "СП - полуфабрикат"
                                     : vid == "21" ? "СП - изделие"
                                                   : "";
            l.TitleL->SetCaption(prefix + what);
            l.DateL->SetCaption("№" + h.NDoc() + " от дата " + h.Data() + " г.");
            l.ZvenoL->SetCaption(core::Trim(h.Zveno()) + "-" + names.Name("Skld", h.Zveno()));
            l.ZvenoMolL->SetCaption(names.Name("MOL", h.MolZveno()));
            l.SkladPriel->SetCaption(core::Trim(h.SkladIzd()) + "-" +
                                     names.Name("Skld", h.SkladIzd()));
            l.MolPriel->SetCaption(names.Name("MOL", h.MolIzd()) + ":.........................");
        } else if (kind == rows::kProduct) {
            const auto p = v.As<rows::ProductRow>(kind, row);
            const std::string product = core::Trim(p.IzdelieID());
            const double kol = numbers.ReadOr0(p, rows::ProductRow::Field::Kol);
            const double stojnMat = LkNumberOr0(p.StojnMat());
            const std::string mat = names.Of("Mat", "Koef,SecondMr", product);
            double kol2 = LkNumberOr0(p.Kol2());
            const double koef = LkNumberOr0(LkField(mat, 0));
            if (kol2 == 0 && koef != 0)
                kol2 = koef * kol;
            l.ROP.Append();
            l.ROP.FieldByName("NRed").SetAsInteger(
                static_cast<int>(std::lround(LkNumberOr0(p.NoRed()))));
            LkText(l.ROP, "NIzdelie", product);
            LkText(l.ROP, "Izdelie", p.IzdelieText());
            LkText(l.ROP, "NRecepta", p.ReceptaID());
            LkText(l.ROP, "Recepta",
                   LkField(printing::LookUpFields(
                               "SELECT Rec_text FROM DBProd.Recepti WHERE IzdelieID = :p AND "
                               "ReceptaID = :r",
                               {{"p", data::Value(LkProductBase(product))},
                                {"r", data::Value(core::Trim(p.ReceptaID()))}},
                               "Rec_text"),
                           0));
            LkText(l.ROP, "KodMqrka", p.MqrkaID());
            LkText(l.ROP, "Mqrka", p.MqrkaText());
            LkNumber(l.ROP, "Kol", kol);
            LkNumber(l.ROP, "Stojn", numbers.ReadOr0(p, rows::ProductRow::Field::Stojn));
            LkNumber(l.ROP, "EdCena", kol != 0 ? stojnMat / kol : 0);
            LkText(l.ROP, "SmZapr", p.Smetka());
            LkNumber(l.ROP, "Kol2", kol2);
            LkText(l.ROP, "KodMr2", LkField(mat, 1));
            LkText(l.ROP, "Mr2", names.Name("Mrka", LkField(mat, 1)));
            const bool orderLine = v.Count() >= 19;
            LkText(l.ROP, "BarCode",
                   orderLine ? product + "@" + p.ZNum() + "@" + p.BBinSet() : product);
            LkText(l.ROP, "BBinSet", p.BBinSet());
            LkText(l.ROP, "Perfo", core::Trim(p.Perfo()).empty() ? "НЯМА" : p.Perfo());
            l.ROP.Post();
            if (packaging && orderLine && !orderShown) {
                orderShown = true;
                const std::string order = core::Trim(p.ZNum());
                std::string utv = "По Заповед №:" + order;
                const std::string plan = printing::LookUpFields(
                    "SELECT Data, ZNum FROM DBProd.Prod_Plan WHERE NDoc = :n",
                    {{"n", data::Value(order)}}, "Data,ZNum");
                if (!plan.empty()) {
                    utv += " от " + LkField(plan, 0);
                    const std::string client = printing::LookUpFields(
                        "SELECT NCust, Data, DeliveryDate FROM DBSys.F_Zaiavki WHERE NDoc = :n",
                        {{"n", data::Value(LkField(plan, 1))}}, "NCust,Data,DeliveryDate");
                    if (!client.empty()) {
                        l.ZapovedL->SetCaption("По Заявка №:" + LkField(plan, 1) + " от " +
                                               LkField(client, 1));
                        l.DostavkaL->SetCaption("Дата на доставка: " + LkField(client, 2));
                        printing::EnableNamed(l.LKQR, {"OrdersBand"}, true);
                    }
                }
                l.UtvL->SetCaption(utv);
            }
            // The note's lines after the fixed values, the empty ones before it left out.
            const std::vector<std::string> more = p.Notes();
            auto first = more.begin();
            while (first != more.end() && core::Trim(*first).empty())
                ++first;
            if (notes && first != more.end())
                noteLines.insert(noteLines.end(), first, more.end());
        } else if (kind == rows::kMaterial) {
            const auto m = v.As<rows::MaterialRow>(kind, row);
            const std::string code = core::Trim(m.MatID());
            const double kol = numbers.ReadOr0(m, rows::MaterialRow::Field::Kol);
            double value = numbers.ReadOr0(m, rows::MaterialRow::Field::Stojn);
            if (!priceList.empty())
                if (const auto price = PriceListPrice(code, priceList))
                    value = common::RoundUpByMask(amountMask, *price * kol);
            if (rollLabels && v.Count() > 22 && core::Trim(m.ProdOperation()) == "0") {
                const std::string left = core::Trim(m.OstatukKol());
                if (core::ParseAmountDef(left, 0) > 0)
                    PrintRollLabels(code, left, 1, printRolls, "Default", true);
            }
            std::string place;
            if (packaging) {
                const std::string group = core::Trim(m.GrMat());
                if (IsPlacedGroup(group))
                    place = MaterialPlace(code);
            }
            l.RLKr_i.Append();
            l.RLKr_i.FieldByName("NRed").SetAsInteger(materialNo++);
            LkText(l.RLKr_i, "NIzdelie", core::Trim(m.IzdelieID()));
            LkText(l.RLKr_i, "NSklad", core::Trim(m.SkladIzp()));
            LkText(l.RLKr_i, "NMat", code);
            LkText(l.RLKr_i, "Name", m.MatText());
            LkText(l.RLKr_i, "Mqrka", m.MqrkaText());
            LkNumber(l.RLKr_i, "KolVloj", kol);
            LkNumber(l.RLKr_i, "Stojn", value);
            LkText(l.RLKr_i, "WHPlace", place);
            l.RLKr_i.Post();
        }
    });
    l.JoinLines();
    l.ShowValues(values);
    l.ShowPackaging(packaging);
    if (!noteLines.empty()) {
        l.NotesM->SetLines(noteLines);
        l.NotesBand->SetEnabled(true);
    }
    const std::string user = std::to_string(author);
    l.OperatorL->SetCaption(user + " - " +
                            LkField(printing::CatalogueName("Spotr", "SpotrNm_text", user), 0));
    ApplySessionMasks(l);
    numbers.WarnOnce();
    const std::string caption = l.TitleL->Caption();
    l.LKQR.OnPreview = [&l, caption](report::Report&) {
        printing::ShowPreview(l, l.LKQR, printing::PreviewForm::Created, "", caption);
    };
    l.LKQR.Preview();
    return true;
}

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

void RegisterLimitCardPrints() {
    for (const int ned : {3711, 3712, 3911, 3912})
        documents::RegisterDocumentKind(
            {.Ned = ned, .Print = [](const documents::PostedDocument& d) {
                 PrintLimitCardOrProductionReport(d.Ned, d.Sar1, d.Sar2, "", false, true, d.Date);
             }});
    ledger::SetProductionReportPrint([](int ned, core::DateTime date, std::int64_t sar1,
                                        std::int64_t sar2, const std::string& priceList,
                                        bool notFoundMessage) {
        return PrintLimitCardOrProductionReport(ned, sar1, sar2, priceList, !notFoundMessage, false,
                                                date);
    });
}

} // namespace production
