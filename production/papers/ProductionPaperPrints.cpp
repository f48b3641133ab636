// The older production report's print and the receipt of finished goods, from the stored rows
// through their row views.
#include "production/papers/ProductionPaperPrints.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"
#include "printing/PostedDocumentPrint.h"
#include "printing/WarehouseLayouts.h"
#include "production/ReportLayoutParts.h"
#include "production/posting/FinishedGoodsReceiptRowViews.h"
#include "production/posting/ProductionReportRowViews.h"

namespace production {

namespace {

// Prints two stored documents: the older production report and the receipt of finished goods. Each
// print fetches the document's rows, walks them by row kind, copies them into the in-memory tables
// of a layout form and opens a preview. The production report needs one step more, because its
// products and materials are stored as separate rows: JoinLines merges them into a single table
// that the report can group. RegisterProductionPaperPrints ties both prints to their document
// kinds.
constexpr const char* kPaperMissing = "Не съществува документ, извикан за отпечатване.";

// Takes one field out of a NUL-separated lookup result; n is 0 for a result with a single column.
std::string PpField(const std::string& fields, int n) {
    return core::Trim(printing::NulPart(fields, n));
}

// A blank key gives an empty name without a lookup, so optional codes may be passed as they are.
std::string PpName(const std::string& catalogue, const std::string& key) {
    const std::string k = core::Trim(key);
    return k.empty() ? std::string()
                     : PpField(printing::CatalogueName(catalogue, "Text_Text", k, "DBKart"), 0);
}

// Blank or unreadable text counts as 0, so a bad stored number does not stop the print.
double PpNumber(const std::string& text) {
    return core::ParseAmountDef(core::Trim(text), 0);
}

void PpTable(data::MemTable& t, const char* name, std::initializer_list<const char*> texts,
             std::initializer_list<const char*> numbers) {
    // The old definitions are dropped before the new ones are added, and the table is created
    // last, from the complete list. A column missing from the lists cannot be filled by the
    // FieldByName calls further down.
    t.Close();
    t.FieldDefs().clear();
    t.Name = name;
    for (const char* f : texts)
        t.AddFieldDef(f, data::FieldType::String, 200);
    for (const char* f : numbers)
        t.AddFieldDef(f, data::FieldType::Float);
    t.CreateDataSet();
}

// The product line's title by the header's kind.
std::string OpspTitle(const std::string& vid) {
    const std::string v = core::Trim(vid);
    return v == "10"   ? "Отчет за ОП - полуфабрикат"
           : v == "11" ? "Отчет за ОП - изделие"
           : v == "20" ? "Отчет за СП - полуфабрикат"
           : v == "21" ? "Отчет за СП - изделие"
                       : "Отчет за производство";
}

} // namespace

// Defines the three tables and then builds the layout in code. ROP and ROPP only collect the
// stored rows; the report is bound to OPCds alone, so anything to be printed has to have a column
// there. The bands are nested as product line, material group, material, with the footer closing
// each product line.
TOPRUF::TOPRUF(ui::Component* owner) : ui::Form(owner, "OPRUF") {
    PpTable(ROP, "ROP",
            {"NRed", "NIzdelie", "Izdelie", "NRecepta", "Recepta", "KodMqrka", "Mqrka", "SmZapr"},
            {"Kol", "Stojn", "EdCena"});
    PpTable(ROPP, "ROPP",
            {"NIzdelie", "NRedIzdelie", "NRed", "NMaterial", "Grupa", "PodGrupa", "Vid",
             "VidRazhod", "Material", "KodMqrka", "Mqrka", "SmIzp", "MSmetka"},
            {"KolRec", "KolVlojeno", "Stojn", "EdCena"});
    PpTable(OPCds, "OPCds",
            {"PLine", "GKey", "NIzdelie", "Izdelie", "NRecepta", "Recepta", "Mqrka", "Grupa",
             "GrupaName", "HasMat", "NMaterial", "Material", "MMqrka"},
            {"Kol", "KolRec", "KolVlojeno"});
    SetA4Layout(OPQR, OPCds);
    const int w = OPQR.PrintableWidth();
    constexpr int row = kLayoutRow;
    const auto label = [this](const std::string& name, report::QRBand& band,
                              const std::string& caption, int left, int top, int width) {
        return AddLayoutLabel(*this, name, band, caption, left, top, width);
    };
    // One name serves as both the component's name and the OPCds column it shows, so a name passed
    // here must be a column of that table. A nonzero tag marks a number and aligns it to the
    // right.
    const auto field = [this](const std::string& name, report::QRBand& band, int left, int top,
                              int width, int tag) {
        auto& t = Make<report::QRDBText>(name, &band);
        printing::Fld(t, &OPCds, name, left, top, width, row);
        t.SetShrinkFloor(printing::kFitFloor);
        if (tag != 0) {
            t.SetTag(tag);
            t.SetAlignment(ui::TextAlignment::Right);
        }
    };
    KindL = AddLayoutPageHeader(*this, OPQR, "KindL", "", "Стр.");

    auto& title = Make<report::QRBand>("TitleBand", &OPQR, report::BandType::Title);
    // Room for five text rows: the title, the date with the document number, and the three places
    // filled in by the loop below.
    title.SetHeight(5 * (row + 2) + 10);
    ui::Font big;
    big.Size = 14;
    big.Bold = true;
    TitleL = label("TitleL", title, "Отчет за производство", 0, 2, w);
    TitleL->SetFont(big);
    TitleL->SetAlignment(ui::TextAlignment::Center);
    int y = row + 10;
    label("DataCap", title, "Дата:", 0, y, 50);
    DataL = label("DataL", title, "", 54, y, 100);
    label("NDocCap", title, "N документ:", 170, y, 90);
    NDocL = label("NDocL", title, "", 264, y, w - 264);
    // Each pair joins a caption to the label member that PrintProductionReportOPSP fills later;
    // the member gets its pointer inside the loop. The names are made from y, which grows on every
    // pass and so keeps them unique.
    for (const auto& [cap, target] :
         {std::pair{"Склад Материали:", &SkladL}, std::pair{"Цех производство:", &ZvenoL},
          std::pair{"Склад готова прод.:", &SkladGPL}}) {
        y += row + 2;
        label(std::string("Cap") + std::to_string(y), title, cap, 0, y, 140);
        *target = label(std::string("Val") + std::to_string(y), title, "", 144, y, w - 144);
    }

    auto& product = Make<report::QRGroup>("ProductGroup", &OPQR);
    // Groups by the line's running number and not by the product code, so two successive lines of
    // the same product keep separate headings and quantities.
    product.SetExpression("OPCds.PLine");
    product.SetHeight(4 * (row + 2) + 6);
    label("IzdCap", product, "Произв. изделие:", 0, 2, 120);
    auto& izd = Make<report::QRExpr>("IzdelieE", &product);
    printing::Expr(izd, "OPCds.NIzdelie+' - '+OPCds.Izdelie", 124, 2, w - 124, row);
    izd.SetShrinkFloor(printing::kFitFloor);
    label("RecCap", product, "По рецепта:", 0, row + 4, 120);
    auto& rec = Make<report::QRExpr>("ReceptaE", &product);
    printing::Expr(rec, "OPCds.NRecepta+' - '+OPCds.Recepta", 124, row + 4, w - 124, row);
    rec.SetShrinkFloor(printing::kFitFloor);
    label("KolCap", product, "Количество:", 0, 2 * row + 6, 90);
    field("Kol", product, 94, 2 * row + 6, 100, 99);
    label("MqrkaCap", product, "Мярка:", 210, 2 * row + 6, 50);
    field("Mqrka", product, 264, 2 * row + 6, 100, 0);
    const int code = 90, unit = 50, kol = 100;
    // The material name takes whatever the fixed columns leave: the page width less 90, 50 and
    // twice 100. The five columns therefore always add up to the full width, and a change to one
    // of the fixed widths is absorbed here.
    const int name = w - code - unit - 2 * kol;
    auto& group = Make<report::QRGroup>("GroupGroup", &OPQR);
    // GKey holds the line number as well as the group. Without the line number, a line ending with
    // group 01 and the next one starting with 01 would look like a single group.
    group.SetExpression("OPCds.GKey");
    group.SetHeight(row + 4);
    auto& grupa = Make<report::QRExpr>("GrupaE", &group);
    printing::Expr(grupa, "'Група: '+OPCds.Grupa+' - '+OPCds.GrupaName", 0, 2, w, row);
    grupa.SetShrinkFloor(printing::kFitFloor);
    auto& detail = Make<report::QRBand>("Detail", &OPQR, report::BandType::Detail);
    detail.SetHeight(row + 4);
    int left = 0;
    // Heading and value are placed from the same left and width, which keeps them aligned. The
    // headings sit on the product band and so are repeated for each product line, while the values
    // go on the detail band.
    for (const auto& [fld, cap, width, tag] :
         {std::tuple{"NMaterial", "Шифър", code, 0},
          std::tuple{"Material", "Вложени материали", name, 0},
          std::tuple{"MMqrka", "Мярка", unit, 0}, std::tuple{"KolRec", "Кол. по рецепта", kol, 99},
          std::tuple{"KolVlojeno", "Кол. вложено", kol, 99}}) {
        auto* c = label(std::string(fld) + "Cap", product, cap, left, 3 * row + 8, width - 4);
        if (tag != 0)
            c->SetAlignment(ui::TextAlignment::Right);
        field(fld, detail, left, 2, width - 4, tag);
        left += width;
    }
    // A product without materials still has one row in OPCds, so that its heading is printed. This
    // handler suppresses the group and detail bands for that row, which would otherwise come out
    // blank.
    const auto withMaterials = [this](report::QRBand&, bool& print) {
        print = OPCds.FieldByName("HasMat").AsString() == "1";
    };
    group.BeforePrint = withMaterials;
    detail.BeforePrint = withMaterials;
    // Attached to the product group, so the two signature lines follow every product line and do
    // not wait for the end of the report.
    auto& footer = Make<report::QRBand>("ProductFooter", &OPQR, report::BandType::GroupFooter);
    footer.SetHeight(2 * row + 8);
    product.SetFooterBand(&footer);
    label("TehnologL", footer, "Технолог: ................................", 0, row, w / 2 - 4);
    label("UtvL", footer, "Утвърдил: ................................", w / 2, row, w / 2);
    AddLayoutPageFooter(*this, OPQR);
}

// Indexes the materials by product and line number, then writes one OPCds row per material, with
// the product's fields repeated on each. Prices and values are not carried over, so the print
// shows quantities only. Rows are added without emptying OPCds first, so call this once per form,
// after ROP and ROPP are filled.
void TOPRUF::JoinLines() {
    std::multimap<std::pair<std::string, std::string>, int> byLine;
    std::vector<std::vector<std::string>> materials;
    int n = 0;
    // n advances together with the table, so the number stored in byLine is also the material's
    // index in the materials vector.
    for (ROPP.First(); !ROPP.Eof(); ROPP.Next(), ++n) {
        byLine.emplace(std::pair{ROPP.FieldByName("NIzdelie").AsString(),
                                 ROPP.FieldByName("NRedIzdelie").AsString()},
                       n);
        std::vector<std::string> m;
        // The order of these fields fixes the indexes used below: 0 group, 1 code, 2 name, 3 unit,
        // then 4 and 5 for the two quantities. Adding a field in the middle means renumbering
        // those uses.
        for (const char* f : {"Grupa", "NMaterial", "Material", "Mqrka"})
            m.push_back(ROPP.FieldByName(f).AsString());
        m.push_back(ROPP.FieldByName("KolRec").AsString());
        m.push_back(ROPP.FieldByName("KolVlojeno").AsString());
        materials.push_back(std::move(m));
    }
    int line = 0;
    for (ROP.First(); !ROP.Eof(); ROP.Next(), ++line) {
        // Appends a row and fills in the product's part but leaves it unposted, so that the caller
        // can add the material's columns to the same row. Each call must be followed by Post.
        const auto head = [&](bool has) {
            OPCds.Append();
            OPCds.FieldByName("PLine").SetAsString(std::to_string(line));
            for (const char* f : {"NIzdelie", "Izdelie", "NRecepta", "Recepta", "Mqrka"})
                OPCds.FieldByName(f).SetAsString(ROP.FieldByName(f).AsString());
            OPCds.FieldByName("Kol").SetAsFloat(ROP.FieldByName("Kol").AsFloat());
            OPCds.FieldByName("HasMat").SetAsString(has ? "1" : "0");
        };
        const auto [from, to] = byLine.equal_range(
            {ROP.FieldByName("NIzdelie").AsString(), ROP.FieldByName("NRed").AsString()});
        std::vector<int> lines;
        for (auto it = from; it != to; ++it)
            lines.push_back(it->second);
        // Brings the materials of one group together, since the report opens a new group whenever
        // the key changes: groups 02, 01, 02 would otherwise print three headings instead of two.
        // The stable sort keeps the stored order within a group.
        std::stable_sort(lines.begin(), lines.end(),
                         [&](int a, int b) { return materials[a][0] < materials[b][0]; });
        // Writes a single row marked "0" in HasMat; with no row at all the product would be
        // missing from the print.
        if (lines.empty()) {
            head(false);
            OPCds.Post();
        }
        for (const int m : lines) {
            const auto& v = materials[m];
            head(true);
            OPCds.FieldByName("GKey").SetAsString(std::to_string(line) + "/" + v[0]);
            OPCds.FieldByName("Grupa").SetAsString(v[0]);
            OPCds.FieldByName("GrupaName").SetAsString(PpName("MatGr", v[0]));
            OPCds.FieldByName("NMaterial").SetAsString(v[1]);
            OPCds.FieldByName("Material").SetAsString(v[2]);
            OPCds.FieldByName("MMqrka").SetAsString(v[3]);
            OPCds.FieldByName("KolRec").SetAsFloat(PpNumber(v[4]));
            OPCds.FieldByName("KolVlojeno").SetAsFloat(PpNumber(v[5]));
            OPCds.Post();
        }
    }
    // Filling the table leaves it on the last row, so it is rewound for the report.
    OPCds.First();
}

// Looks the document up by year, month, kind and archive numbers, loads its rows into the form,
// joins them and shows the preview. Header, product and material rows may come in any order,
// because nothing is joined until the walk is over.
void PrintProductionReportOPSP(int Godina, int Mesec, int NED, std::int64_t Sar1,
                               std::int64_t Sar2) {
    namespace rows = report_rows;
    std::unique_ptr<data::MemTable> stored;
    // The missing-document message is shown and the function ends before a form is created, both
    // when no rows come back and when there is no table.
    if (printing::FetchDocumentRows({Godina, Mesec, NED, Sar1, Sar2}, "", stored) < 1 || !stored) {
        printing::ShowMissingDocument(printing::MissingMessage::Plain, kPaperMissing);
        return;
    }
    auto layout = ui::MakeForm<TOPRUF>();
    TOPRUF& l = *layout;
    printing::WalkDocumentRows(*stored, [&](int kind, const printing::ValueList& v,
                                            std::int64_t row) {
        if (kind == rows::kHeader) {
            const auto h = v.As<rows::HeaderRow>(kind, row);
            const std::string title = OpspTitle(h.Vid());
            l.TitleL->SetCaption(title);
            l.KindL->SetCaption(title);
            l.DataL->SetCaption(h.ValueText(rows::HeaderRow::Field::Data));
            l.NDocL->SetCaption(h.NDoc());
            l.SkladL->SetCaption(core::Trim(h.SkladMat()) + " - " + PpName("Skld", h.SkladMat()));
            l.ZvenoL->SetCaption(core::Trim(h.Zveno()) + " - " + PpName("Skld", h.Zveno()));
            l.SkladGPL->SetCaption(core::Trim(h.SkladIzd()) + " - " + PpName("Skld", h.SkladIzd()));
        } else if (kind == rows::kProduct) {
            const auto p = v.As<rows::ProductRow>(kind, row);
            const std::string product = core::Trim(p.IzdelieID());
            l.ROP.Append();
            l.ROP.FieldByName("NRed").SetAsString(core::Trim(p.NoRed()));
            l.ROP.FieldByName("NIzdelie").SetAsString(product);
            l.ROP.FieldByName("Izdelie").SetAsString(p.IzdelieText());
            l.ROP.FieldByName("NRecepta").SetAsString(core::Trim(p.ReceptaID()));
            // The recipe's text is looked up by product and recipe together, both as bound values,
            // so codes from the document never become part of the SQL text.
            l.ROP.FieldByName("Recepta").SetAsString(PpField(
                printing::LookUpFields(
                    "SELECT Rec_text FROM DBProd.Recepti WHERE IzdelieID ="
                    " :p AND ReceptaID = :r",
                    {{"p", data::Value(product)}, {"r", data::Value(core::Trim(p.ReceptaID()))}},
                    "Rec_text"),
                0));
            l.ROP.FieldByName("KodMqrka").SetAsString(p.MqrkaID());
            l.ROP.FieldByName("Mqrka").SetAsString(p.MqrkaText());
            l.ROP.FieldByName("Kol").SetAsFloat(PpNumber(p.KolText()));
            l.ROP.FieldByName("Stojn").SetAsFloat(PpNumber(p.StojnText()));
            l.ROP.FieldByName("EdCena").SetAsFloat(PpNumber(p.Nula()));
            l.ROP.FieldByName("SmZapr").SetAsString(p.Smetka());
            l.ROP.Post();
        } else if (kind == rows::kOlderMaterial) {
            const auto m = v.As<rows::OlderMaterialRow>(kind, row);
            l.ROPP.Append();
            // Trimming matters beyond looks: NIzdelie and NRedIzdelie are the join key, and the
            // product rows above are trimmed in the same way. Padding left on one side would keep
            // the materials from finding their product.
            for (const auto& [f, text] :
                 {std::pair{"NIzdelie", m.NIzdelie()}, std::pair{"NRedIzdelie", m.NRedIzdelie()},
                  std::pair{"NRed", m.NRed()}, std::pair{"NMaterial", m.NMaterial()},
                  std::pair{"Grupa", m.Grupa()}, std::pair{"PodGrupa", m.PodGrupa()},
                  std::pair{"Vid", m.Vid()}, std::pair{"VidRazhod", m.VidRazhod()},
                  std::pair{"Material", m.Material()}, std::pair{"KodMqrka", m.KodMqrka()},
                  std::pair{"Mqrka", m.Mqrka()}, std::pair{"SmIzp", m.SmIzp()},
                  std::pair{"MSmetka", m.MSmetka()}})
                l.ROPP.FieldByName(f).SetAsString(core::Trim(text));
            for (const auto& [f, text] :
                 {std::pair{"KolRec", m.KolRec()}, std::pair{"KolVlojeno", m.KolVlojeno()},
                  std::pair{"Stojn", m.Stojn()}, std::pair{"EdCena", m.EdCena()}})
                l.ROPP.FieldByName(f).SetAsFloat(PpNumber(text));
            l.ROPP.Post();
        }
    });
    // Joining has to wait for the complete walk, and the masks are applied before the preview is
    // opened.
    l.JoinLines();
    ApplySessionMasks(l);
    // The handler keeps a reference to the form, which layout owns until this function returns, so
    // it must not be called after that.
    l.OPQR.OnPreview = [&l](report::Report&) {
        printing::ShowPreview(l, l.OPQR, printing::PreviewForm::Created, "", "Отчет за ОП");
    };
    l.OPQR.Preview();
}

void PrintFinishedGoodsReceiptNote(int NED, std::int64_t Sar1, std::int64_t Sar2,
                                   core::DateTime Date) {
    namespace rows = receipt_rows;
    // Only the year and month of the date are used to find the document; the day plays no part.
    const auto ymd = core::DecodeDate(Date);
    std::unique_ptr<data::MemTable> stored;
    if (printing::FetchDocumentRows({ymd.year, ymd.month, NED, Sar1, Sar2}, "", stored) < 1 ||
        !stored) {
        printing::ShowMissingDocument(printing::MissingMessage::Plain, kPaperMissing);
        return;
    }
    auto layout = ui::MakeForm<printing::TSklRazRUF>();
    printing::TSklRazRUF& l = *layout;
    // The tables have to exist before the walk below starts appending to them.
    l.CreateTables();
    const std::string iso = printing::FirmSettingText(900, 3818, 1, 1);
    l.ISOCap.SetCaption(iso);
    // With no text in the setting the label is switched off altogether.
    l.ISOCap.SetEnabled(!iso.empty());
    const bool noValues = common::ReadBoolSetting(1, 390, 3912, 108);
    // Hiding the values also hides the prices. With 108 on, PriceE, ValueE and SumSt are all
    // disabled further down; with only 104 on, PriceE and ValueE are disabled and SumSt stays.
    const bool noPrices = noValues || common::ReadBoolSetting(1, 390, 3912, 104);
    // Stands when the document has no header row; otherwise the header decides, with "10" giving
    // "ОП" and anything else "СП". The text ends up in both the caption and the preview title.
    std::string kind = "СП";
    printing::WalkDocumentRows(*stored, [&](int k, const printing::ValueList& v, std::int64_t row) {
        if (k == rows::kHeader) {
            const auto h = v.As<rows::HeaderRow>(k, row);
            kind = core::Trim(h.Vid()) == "10" ? "ОП" : "СП";
            // The header fills its own table, apart from the product lines. Warehouses and
            // responsible persons are stored as codes and printed by their catalogue names; NoSkl
            // alone keeps the code, that of the receiving warehouse.
            data::MemTable& head = l.SROCDS;
            head.Append();
            printing::SetFieldText(head, "Data", h.ValueText(rows::HeaderRow::Field::Data));
            printing::SetFieldText(head, "NDoc", h.NDoc());
            printing::SetFieldText(head, "DostMOL", PpName("MOL", h.PredalMol()));
            printing::SetFieldText(head, "PrNameSkl", PpName("Skld", h.PredalSkl()));
            printing::SetFieldText(head, "SklMOL", PpName("MOL", h.PoluchilMol()));
            printing::SetFieldText(head, "SklName", PpName("Skld", h.PoluchilSkl()));
            printing::SetFieldText(head, "NoSkl", h.PoluchilSkl());
            head.Post();
        } else if (k == rows::kProduct) {
            const auto p = v.As<rows::ProductRow>(k, row);
            data::MemTable& r = l.SRCDS;
            r.Append();
            printing::SetFieldText(r, "NoMat", p.MatID());
            printing::SetFieldText(r, "NameMat", p.MatName());
            printing::SetFieldText(r, "Measure", p.MqrkaName());
            // Amount, price and value are each taken from the stored row, so the value is not
            // recalculated as amount times price.
            printing::SetFieldNumber(r, "Amount",
                                     PpNumber(p.ValueText(rows::ProductRow::Field::Kol)));
            printing::SetFieldNumber(r, "Price",
                                     PpNumber(p.ValueText(rows::ProductRow::Field::Cena)));
            printing::SetFieldNumber(r, "Value",
                                     PpNumber(p.ValueText(rows::ProductRow::Field::Stojn)));
            r.Post();
        }
    });
    printing::EnableNamed(l.SklRazQR, {"PriceE", "ValueE"}, !noPrices);
    printing::EnableNamed(l.SklRazQR, {"SumSt"}, !noValues);
    l.Prevoz.SetCaption("");
    l.MPSCap.SetCaption("");
    const std::string kindText = "за заприхождаване на ГП - " + kind;
    l.SRKindL.SetCaption(kindText);
    printing::PrepareDocumentLayout(l, l.SklRazQR, &l.ArhCap, Sar1, Sar2, &l.Detail);
    l.F_Addr.SetCaption(common::CurrentSession().FirmText("faddr_text"));
    l.FSchet_Text.SetCaption(common::CurrentSession().FirmText("fschet_text"));
    // Both tables are left on their last appended row by the walk and are rewound before the
    // preview.
    l.SROCDS.First();
    l.SRCDS.First();
    printing::PreviewUnderTitle(l, l.SklRazQR, "Складова разписка " + kindText);
}

// Both callbacks capture nothing and take all they need from the document passed to them, so they
// stay valid after this function returns.
void RegisterProductionPaperPrints() {
    using documents::PostedDocument;
    // The two kinds share one print, which tells semi-finished from finished products by the
    // stored header and not by the document kind.
    for (const int ned : {3811, 3812})
        documents::RegisterDocumentKind({.Ned = ned, .Print = [](const PostedDocument& d) {
                                             PrintProductionReportOPSP(d.Godina, d.Mesec, d.Ned,
                                                                       d.Sar1, d.Sar2);
                                         }});
    // This print gets the document's full date and derives the year and month itself, while the
    // one above is handed them separately.
    documents::RegisterDocumentKind({.Ned = 3818, .Print = [](const PostedDocument& d) {
                                         PrintFinishedGoodsReceiptNote(d.Ned, d.Sar1, d.Sar2,
                                                                       d.Date);
                                     }});
}

} // namespace production
