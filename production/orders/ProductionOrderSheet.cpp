// The production order print: the stored rows read through the row views, each product's recipe
// scaled by the ordered quantity over the recipe's quantity, and the pallet labels.
#include "production/orders/ProductionOrderSheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/report/Barcode.h"
#include "platform/report/Output.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"
#include "printing/PostedDocumentPrint.h"
#include "production/ReportLayoutParts.h"
#include "production/papers/LimitCardPrint.h"
#include "production/posting/ProductionOrderRowViews.h"
#include "reporting/ChoiceAsks.h"

namespace production {

namespace {

namespace po = order_rows;

constexpr const char* kOrderTitle = "ЗАПОВЕД ЗА ПРОИЗВОДСТВО";

std::string ZpField(const std::string& fields, int n) {
    return core::Trim(printing::NulPart(fields, n));
}

// Defines an in-memory table from a list of names and types and opens it empty. String fields get
// size 200, the other types size 0.
void ZpTable(data::MemTable& t, const char* name,
             std::initializer_list<std::pair<const char*, data::FieldType>> fields) {
    // The old definitions are dropped before the new ones are added, so a second call on the same
    // table would replace its fields instead of adding to them.
    t.Close();
    t.FieldDefs().clear();
    t.Name = name;
    for (const auto& [f, type] : fields)
        t.AddFieldDef(f, type, type == data::FieldType::String ? 200 : 0);
    t.CreateDataSet();
}

constexpr auto kZpStr = data::FieldType::String;
constexpr auto kZpFlt = data::FieldType::Float;
constexpr auto kZpInt = data::FieldType::Integer;

void ZpText(data::DataSet& ds, const char* field, const std::string& v) {
    ds.FieldByName(field).SetAsString(v);
}

// "^^" and "@@" as line breaks, each line on its own.
std::vector<std::string> InstructionLines(std::string text) {
    // The order of the marks matters: "\r\r\n" goes before "\r\n", since the shorter one first
    // would leave a stray "\r" in front of the break. The search goes on from the place just
    // replaced, and the new "\n" starts none of the marks, so the loop ends. "A^^B@@C" gives the
    // three lines A, B and C.
    for (const char* mark : {"^^", "@@", "\r\r\n", "\r\n"}) {
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.replace(at, std::string(mark).size(), "\n");
    }
    return core::Split(text, '\n');
}

} // namespace

// Three tables feed the layout: ZCds takes the order's product lines, RecCDS the recipe needs of
// those lines, and ZRCds the two joined into the flat rows that are printed. The constructor only
// defines them and draws the bands; PreviewOrder fills the first two and JoinLines makes the
// third.
TPrnZapovedProizv2_frm::TPrnZapovedProizv2_frm(ui::Component* owner)
    : ui::Form(owner, "PrnZapovedProizv2_frm") {
    ZpTable(ZCds, "ZCds",
            {{"MOL", kZpStr},
             {"MatId", kZpStr},
             {"MatName", kZpStr},
             {"Mrk", kZpStr},
             {"Kol", kZpFlt},
             {"RecId", kZpStr},
             {"RecName", kZpStr},
             {"NoPartId", kZpStr},
             {"GodnoDo", kZpStr},
             {"HFRecID", kZpStr},
             {"OPCODE", kZpStr}});
    // Line ties a need to its product: it is the zero-based position of the product's row in ZCds,
    // given by PreviewOrder and matched again in JoinLines.
    ZpTable(RecCDS, "RecCDS",
            {{"Line", kZpInt},
             {"IzdId", kZpStr},
             {"RecId", kZpStr},
             {"MatId", kZpStr},
             {"MatName", kZpStr},
             {"Mrk", kZpStr},
             {"Kol", kZpFlt},
             {"Kol2", kZpFlt},
             {"Perimetter", kZpFlt},
             {"WHPos", kZpStr},
             {"Blocked", kZpInt}});
    // One row for each recipe line, with the product's own fields repeated on it. The fields
    // beginning with R come from the recipe line, and HasRec is 0 on the single row of a product
    // that has none.
    ZpTable(ZRCds, "ZRCds",
            {{"Line", kZpInt},
             {"MOL", kZpStr},
             {"MolName", kZpStr},
             {"MatId", kZpStr},
             {"MatName", kZpStr},
             {"Mrk", kZpStr},
             {"Kol", kZpFlt},
             {"RecId", kZpStr},
             {"RecName", kZpStr},
             {"GodnoDo", kZpStr},
             {"HasRec", kZpInt},
             {"RMatId", kZpStr},
             {"RMatName", kZpStr},
             {"RMrk", kZpStr},
             {"RKol", kZpFlt},
             {"RKol2", kZpFlt},
             {"RPerim", kZpFlt},
             {"RWHPos", kZpStr}});
    SetA4Layout(QR, ZRCds);
    ArhCap = AddLayoutPageHeader(*this, QR, "ArhCap", "Арх. номер :", "Стр.");
    const int w = QR.PrintableWidth();
    // BuildOrderHead has to run before BuildRecipeLines: it sets recipeTop_, the height at which
    // the recipe's column captions are put on the same band.
    auto& pack = BuildOrderHead(w);
    BuildRecipeLines(pack, w);
    BuildMixBand(w);
    BuildPerfoBand(w);
    BuildBoxes(w);
    AddLayoutPageFooter(*this, QR);
    // The controls are switched by name, so this comes after the bands that create them. It gives
    // the starting state; PreviewOrder sets the state again from the setting.
    ShowSecondUnit(false);
}

report::QRLabel* TPrnZapovedProizv2_frm::AddLabel(const std::string& name, report::QRBand& band,
                                                  const std::string& caption, int left, int top,
                                                  int width) {
    return AddLayoutLabel(*this, name, band, caption, left, top, width);
}

// The control takes the name of its field, which is how ShowSecondUnit and ShowFlexible find
// "RKol2" or "RMatName" later. A tag other than 0 is passed for the quantity columns and also
// right-aligns them.
void TPrnZapovedProizv2_frm::AddField(const std::string& name, report::QRBand& band, int left,
                                      int top, int width, int tag) {
    auto& t = Make<report::QRDBText>(name, &band);
    printing::Fld(t, &ZRCds, name, left, top, width, kLayoutRow);
    t.SetShrinkFloor(printing::kFitFloor);
    if (tag != 0) {
        t.SetTag(tag);
        t.SetAlignment(ui::TextAlignment::Right);
    }
}

// The title band, then per product line: the order's head, the product and its barcode.
report::QRGroup& TPrnZapovedProizv2_frm::BuildOrderHead(int w) {
    constexpr int row = kLayoutRow;

    auto& title = Make<report::QRBand>("TitleBand", &QR, report::BandType::Title);
    title.SetHeight(row + 4);
    IsoL = AddLabel("IsoL", title, "", 0, 2, w);
    IsoL->SetAlignment(ui::TextAlignment::Right);

    // Per product line: the order's head, the product and the recipe's heads.
    auto& pack = Make<report::QRGroup>("PackNum", &QR);
    // Grouping by the line number and not by the product keeps two order lines of the same product
    // apart. It relies on the rows of a line standing together, as JoinLines writes them.
    pack.SetExpression("ZRCds.Line");
    pack.SetHeight(9 * (row + 2) + 56);
    ui::Font big;
    big.Size = 14;
    big.Bold = true;
    TitleL = AddLabel("TitleL", pack, kOrderTitle, 0, 2, w);
    TitleL->SetFont(big);
    TitleL->SetAlignment(ui::TextAlignment::Center);
    int y = row + 10;
    AddLabel("ZDataCap", pack, "Дата", 0, y, 40);
    ZDataL = AddLabel("ZDataL", pack, "", 44, y, 100);
    AddLabel("ZNumCap", pack, "№", 160, y, 20);
    ZNumL = AddLabel("ZNumL", pack, "", 184, y, 120);
    ZInfoL = AddLabel("ZInfoL", pack, "", 310, y, w - 310);
    y += row + 2;
    AddLabel("ZNameCap", pack, "Възложил:", 0, y, 70);
    ZNameL = AddLabel("ZNameL", pack, "", 74, y, w / 2 - 78);
    auto& executor = Make<report::QRExpr>("IzpalnitelE", &pack);
    printing::Expr(executor, "'Изпълнител: '+ZRCds.MOL+' - '+ZRCds.MolName", w / 2, y, w / 2, row);
    executor.SetShrinkFloor(printing::kFitFloor);
    y += row + 6;
    // Remembers where the product's column captions begin. ShowFlexible pushes down everything
    // from here and puts the reel captions in the gap.
    reelTop_ = y;
    // Арт. код и партида, Наименование на артикула, Мярка, Възл. Кол-во, Изпъл. Кол-во, Годно до.
    const int code = 110, unit = 50, kol = 80, done = 80, date = 80;
    // The name takes what the fixed columns leave: with a printable width of 718 that is 718 - 400
    // = 318.
    const int name = w - code - unit - kol - done - date;
    int left = 0;
    for (const auto& [fld, cap, width, tag] :
         {std::tuple{"MatId", "Арт. код и партида", code, 0},
          std::tuple{"MatName", "Наименование на артикула", name, 0},
          std::tuple{"Mrk", "Мярка", unit, 0}, std::tuple{"Kol", "Възл. Кол-во", kol, 99},
          std::tuple{"", "Изпъл. Кол-во", done, 0}, std::tuple{"GodnoDo", "Годно до", date, 0}}) {
        // An empty field name marks the column that is filled in by hand: its caption is named
        // DoneCap and a dotted line stands in place of a value.
        const std::string f = fld;
        AddLabel((f.empty() ? std::string("Done") : f) + "Cap", pack, cap, left, y, width - 4);
        if (f.empty())
            AddLabel("DoneL", pack, "..............", left, y + row + 2, width - 4);
        else
            AddField(f, pack, left, y + row + 2, width - 4, tag);
        left += width;
    }
    y += 2 * row + 6;
    AddLabel("RecCap", pack, "По рецепта №:", 0, y, 100);
    auto& recipe = Make<report::QRExpr>("RecE", &pack);
    printing::Expr(recipe, "ZRCds.RecId+' - '+ZRCds.RecName", 104, y, w - 104, row);
    recipe.SetShrinkFloor(printing::kFitFloor);
    y += row + 4;
    // The stage's barcode of the flexible packaging.
    auto& stageCode = Make<report::QRBarcode>("StageBC", &pack);
    stageCode.SetType(report::BarcodeType::Code128);
    stageCode.SetBounds(w / 2, y, w / 2, 44);
    // The text is chosen while the head prints, because the barcodes are set after the layout is
    // built. A line with its own entry in LineBarcodes, as in a mixing order, prints that one;
    // otherwise the stage's common barcode is used.
    stageCode.OnPrint = [this](report::QRPrintable&, std::string& text) {
        const auto line = static_cast<std::size_t>(ZRCds.FieldByName("Line").AsInteger());
        text = line < LineBarcodes.size() ? LineBarcodes[line] : StageBarcode;
    };
    // Stays off until ShowStage turns it on, so an order without stages prints no barcode.
    stageCode.SetEnabled(false);
    auto& stageSpace = Make<report::QRLabel>("StageSpace", &pack);
    printing::Cap(stageSpace, "", 0, y, w / 2 - 4, row);
    y += 50;
    // Everything below this height on the head belongs to the recipe's captions.
    recipeTop_ = y;
    return pack;
}

// The recipe's lines: code, name, unit, by recipe, delivered, used; the group's footer.
void TPrnZapovedProizv2_frm::BuildRecipeLines(report::QRGroup& pack, int w) {
    constexpr int row = kLayoutRow;
    const int y = recipeTop_;
    const int rcode = 110, runit = 50, rkol = 90, rdel = 90, rused = 90;
    // As in the product's head, the name column takes the width left over: 718 - 430 = 288 for a
    // printable width of 718.
    const int rname = w - rcode - runit - rkol - rdel - rused;
    auto& detail = Make<report::QRBand>("QRSubDetail1", &QR, report::BandType::Detail);
    detail.SetHeight(row + 4);
    int left = 0;
    for (const auto& [fld, cap, width, tag] :
         {std::tuple{"RMatId", "Шифър", rcode, 0}, std::tuple{"RMatName", "Материал", rname, 0},
          std::tuple{"RMrk", "Мярка", runit, 0}, std::tuple{"RKol", "Кол-во по рец.", rkol, 99},
          std::tuple{"RKol2", "Дост. Кол-во", rdel, 99},
          std::tuple{"", "Влож. Кол-во", rused, 0}}) {
        const std::string f = fld;
        // The captions go on the group's head and print once a product, while the values go on the
        // detail band and print once a recipe line. The two share left and width, so a column must
        // be changed in both.
        AddLabel((f.empty() ? std::string("Used") : f) + "Cap", pack, cap, left, y, width - 4);
        if (f.empty())
            AddLabel("UsedL", detail, "..............", left, 2, width - 4);
        else
            AddField(f, detail, left, 2, width - 4, tag);
        left += width;
    }
    // Lies exactly over the RKol2 column. Only one of the two may be enabled at a time, which
    // ShowSecondUnit sees to.
    auto& delivered = Make<report::QRLabel>("DeliveredL", &detail);
    printing::Cap(delivered, "..............", rcode + rname + runit + rkol, 2, rdel - 4, row);
    // A product without recipe lines still has one joined row, so that its head and footer print.
    // This keeps that row from printing as an empty recipe line.
    detail.BeforePrint = [this](report::QRBand&, bool& print) {
        print = ZRCds.FieldByName("HasRec").AsInteger() != 0;
    };
    auto& footer = Make<report::QRBand>("PackFooter", &QR, report::BandType::GroupFooter);
    footer.SetHeight(2 * row + 8);
    pack.SetFooterBand(&footer);
    auto& executor2 = Make<report::QRExpr>("IzpalnitelF", &footer);
    printing::Expr(executor2, "'Изпълнител : '+ZRCds.MOL+' - '+ZRCds.MolName", 0, row, w / 2 - 4,
                   row);
    executor2.SetShrinkFloor(printing::kFitFloor);
    AddLabel("PodpisL", footer, "Подпис:............................................", w / 2, row,
             w / 2);

    auto& summary = Make<report::QRBand>("InstrBand", &QR, report::BandType::Summary);
    summary.SetHeight(row + 6);
    InstrM = &Make<report::QRMemo>("InstrM", &summary);
    InstrM->SetBounds(0, 4, w, row);
    printing::StretchText(*InstrM);
}

// The ink mixing's measurements, filled in by hand, and who mixed.
void TPrnZapovedProizv2_frm::BuildMixBand(int w) {
    constexpr int row = kLayoutRow;
    auto& mix = Make<report::QRBand>("MixBand", &QR, report::BandType::Summary);
    const int mw = w / 5;
    int my = 4;
    for (const auto& row5 :
         {std::array{"Measurement", "Unit", "Standard values", "Measured values", "Method"},
          std::array{"Density", "kg/m³", "", "..............", "ASTM D 1475"},
          std::array{"Pigment size", "µ", "", "..............", "ASTM D 1210"},
          std::array{"Solid content", "%", "", "..............", "In-house method"},
          std::array{"Viscosity, Ford Cup No.4", "s", "", "..............", "ASTM D 1200"}}) {
        // The row number in the control's name comes from the height: tops begin at 4 and grow by
        // row + 4, so with a row of 16 the tops 4, 24 and 44 divided by 20 give 0, 1 and 2. Cells
        // with an empty text get no control, which leaves the standard values blank for writing
        // in.
        for (int c = 0; c < 5; ++c)
            if (*row5[static_cast<std::size_t>(c)] != '\0')
                AddLabel("Mix" + std::to_string(my / (row + 4)) + "_" + std::to_string(c), mix,
                         row5[static_cast<std::size_t>(c)], c * mw, my, mw - 4);
        my += row + 4;
    }
    auto& mixer = Make<report::QRExpr>("MixIzpalnitel", &mix);
    printing::Expr(mixer, "'Изпълнител : '+ZRCds.MOL+' - '+ZRCds.MolName", 0, my + row, w / 2 - 4,
                   row);
    mixer.SetShrinkFloor(printing::kFitFloor);
    AddLabel("MixPodpis", mix, "Подпис:............................................", w / 2,
             my + row, w / 2);
    mix.SetHeight(my + 2 * row + 6);
    // Printed only in a mixing order; ShowMixing turns it on.
    mix.SetEnabled(false);
}

// The perforation's control table.
void TPrnZapovedProizv2_frm::BuildPerfoBand(int w) {
    constexpr int row = kLayoutRow;
    auto& perfo = Make<report::QRBand>("PerfoBand", &QR, report::BandType::Summary);
    // The two columns written by hand take 120 each and the parameter's text takes the rest.
    const int pw = w - 2 * 120;
    AddLabel("PerfoCap0", perfo, "Параметър за контрол ", 0, 4, pw - 4);
    AddLabel("PerfoCap1", perfo, "Измерено", pw, 4, 116);
    AddLabel("PerfoCap2", perfo, "Оператор", pw + 120, 4, 116);
    int py = row + 8;
    int n = 0;
    for (const char* parameter :
         {"Porosity mean value / Въздухопропускливост [CU]",
          "Width of perfo-zone / Ширина на перфо-зоната [mm]",
          "Distance from bobbin edge to perfo-zone position / Разстояние от края на бобината до "
          "перфо-линията [mm]",
          "Distance from bobbin centre to perfo-zone position / Разстояние от центъра на бобината "
          "до перфо-линията [mm]"}) {
        const std::string no = std::to_string(++n);
        // The longer parameters need two lines, so each row moves down by the height of two lines
        // whether its text fills them or not.
        printing::FitText(*AddLabel("PerfoParam" + no, perfo, parameter, 0, py, pw - 4), 2);
        AddLabel("PerfoMeasured" + no, perfo, "..............", pw, py, 116);
        AddLabel("PerfoOperator" + no, perfo, "..............", pw + 120, py, 116);
        py += printing::LinesHeight(2) + 4;
    }
    perfo.SetHeight(py + 4);
    // Off by default; ShowFlexible turns it on for the stage with operation code 4.
    perfo.SetEnabled(false);
}

// The nine numbered boxes and the signatures under the first order; at the foot of each
// page of the later stages.
void TPrnZapovedProizv2_frm::BuildBoxes(int w) {
    constexpr int row = kLayoutRow;
    auto& boxes = Make<report::QRBand>("BoxesBand", &QR, report::BandType::Summary);
    // The box is at most 40 and otherwise 8 less than a ninth of the width, so neighbours do not
    // touch. A width of 718 gives min(40, 71) = 40, a width of 400 gives min(40, 36) = 36.
    const int box = std::min(40, w / 9 - 8);
    for (int i = 0; i < 9; ++i) {
        auto& shape = Make<report::QRShape>("BoxShape" + std::to_string(i + 1), &boxes);
        shape.SetBounds(i * (w / 9), 6, box, box);
        AddLabel("Box" + std::to_string(i + 1), boxes, std::to_string(i + 1), i * (w / 9) + 2, 8,
                 14);
    }
    // Draws the same signature block on two bands. The prefix keeps the control names of the two
    // apart, and the band's height is set here from the block's top.
    const auto signatures = [&](report::QRBand& band, const std::string& prefix, int top) {
        AddLabel(prefix + "Prepared", band, " Изготвил /  Prepared by :", 0, top, w / 2 - 4);
        AddLabel(prefix + "Operator", band, "Оператор / Operator:", w / 2, top, w / 2);
        AddLabel(prefix + "Leader", band, "Началник смяна / Shift leader:", 0, top + row + 8,
                 w / 2 - 4);
        AddLabel(prefix + "Date", band, "Дата / Date:", w / 2, top + row + 8, w / 2);
        band.SetHeight(top + 2 * row + 14);
    };
    signatures(boxes, "Sign", box + 16);
    boxes.SetEnabled(false);
    auto& signFooter = Make<report::QRBand>("SignFooter", &QR, report::BandType::PageFooter);
    signatures(signFooter, "FootSign", 4);
    // BoxesBand and SignFooter both start off, and ShowFlexible turns on exactly one of them, so a
    // flexible order prints a single kind of signature block and other orders none.
    signFooter.SetEnabled(false);
}

// Switches the column after the recipe quantity between the second unit's quantity and the dotted
// line for the delivered one, together with its caption. It also shows or hides the executor in
// the group's footer, so it has to run before ShowMixing, which hides that one for good.
void TPrnZapovedProizv2_frm::ShowSecondUnit(bool on) {
    printing::EnableNamed(QR, {"RKol2"}, on);
    printing::EnableNamed(QR, {"DeliveredL", "IzpalnitelF"}, !on);
    printing::SetNamedCaption(QR, "RKol2Cap", on ? "Кол. 2ра мярка" : "Дост. Кол-во");
}

// Flattens ZCds and RecCDS into ZRCds, which is what the report walks. An order of two products,
// the first with three needs and the second with none, gives four rows. ZRCds is not emptied
// first, so this is called once for a layout, after the recipes of all its lines are loaded.
void TPrnZapovedProizv2_frm::JoinLines() {
    int line = 0;
    for (ZCds.First(); !ZCds.Eof(); ZCds.Next(), ++line) {
        // Opens a new row and fills the product's part of it without posting, so that the caller
        // can add the recipe's fields and then post the whole row.
        const auto head = [&](bool hasRec) {
            ZRCds.Append();
            ZRCds.FieldByName("Line").SetAsInteger(line);
            for (const char* f : {"MOL", "MatId", "MatName", "Mrk", "RecId", "RecName", "GodnoDo"})
                ZpText(ZRCds, f, ZCds.FieldByName(f).AsString());
            ZpText(ZRCds, "MolName",
                   ZpField(printing::CatalogueName("MOL", "Text_Text",
                                                   ZCds.FieldByName("MOL").AsString(), "DBKart"),
                           0));
            ZRCds.FieldByName("Kol").SetAsFloat(ZCds.FieldByName("Kol").AsFloat());
            ZRCds.FieldByName("HasRec").SetAsInteger(hasRec ? 1 : 0);
        };
        bool any = false;
        // All the needs are walked for each product and filtered by Line. Their order is kept, so
        // the recipe prints in the order in which LoadRecipe read it.
        for (RecCDS.First(); !RecCDS.Eof(); RecCDS.Next()) {
            if (RecCDS.FieldByName("Line").AsInteger() != line)
                continue;
            any = true;
            head(true);
            ZpText(ZRCds, "RMatId", RecCDS.FieldByName("MatId").AsString());
            ZpText(ZRCds, "RMatName", RecCDS.FieldByName("MatName").AsString());
            ZpText(ZRCds, "RMrk", RecCDS.FieldByName("Mrk").AsString());
            ZRCds.FieldByName("RKol").SetAsFloat(RecCDS.FieldByName("Kol").AsFloat());
            ZRCds.FieldByName("RKol2").SetAsFloat(RecCDS.FieldByName("Kol2").AsFloat());
            ZRCds.FieldByName("RPerim").SetAsFloat(RecCDS.FieldByName("Perimetter").AsFloat());
            ZpText(ZRCds, "RWHPos", RecCDS.FieldByName("WHPos").AsString());
            ZRCds.Post();
        }
        if (!any) {
            // One row with empty recipe fields stands for a product without needs; without it the
            // product would be missing from the print.
            head(false);
            ZRCds.Post();
        }
    }
    // Leaves the cursor on the first row, not on the last one appended.
    ZRCds.First();
}

// Takes exactly twelve digits and returns them with the check digit added. Otherwise the result is
// empty and the message says which code was refused. On success the message is left as it was, so
// a caller must start with an empty one.
std::string Ean13Code(const std::string& digits12, std::string& message) {
    bool digits = digits12.size() == 12;
    for (const char c : digits12)
        digits = digits && c >= '0' && c <= '9';
    if (!digits) {
        message = "Невалиден код за EAN-13: " + digits12;
        return {};
    }
    return report::Ean13WithCheckDigit(digits12);
}

// The codes share the item and batch as their base, which must be ten digits for the EAN-13 ones.
// Item "12345", batch "67890", k 0.05 and quantity "500" give the piece from "123456789001", the
// stack from "123456789020" and the pallet "12345678900500".
PalletBarcodes MakePalletBarcodes(const std::string& item, const std::string& batch, double k,
                                  const std::string& quantity) {
    PalletBarcodes b;
    const std::string base = core::Trim(item) + core::Trim(batch);
    b.Piece = Ean13Code(base + "01", b.Message);
    // A factor of 0 means that none is known and leaves the stack's code empty without a message.
    // The finite test keeps out a k so small that 1/k becomes infinity, which cannot be cast to an
    // integer.
    if (k > 0 && std::isfinite(1 / k)) {
        // The small addition makes up for division that ends just under a whole number, such as
        // 19.9999999999 where 20 is meant. One digit is padded, so 3 becomes "03"; three digits
        // make the code too long and Ean13Code refuses it.
        std::string n = std::to_string(static_cast<long long>(std::floor(1 / k + 1e-9)));
        if (n.size() < 2)
            n = "0" + n;
        std::string message;
        // A message of its own keeps the piece's refusal from being overwritten: the first refusal
        // is the one reported.
        b.Stack = Ean13Code(base + n, message);
        if (b.Message.empty())
            b.Message = message;
    }
    const std::string q = core::Trim(quantity);
    // The quantity fills four places: "50" becomes "0050". A text shorter than two or longer than
    // four characters leaves the pallet's code empty.
    if (q.size() >= 2 && q.size() <= 4)
        b.Pallet = base + std::string(4 - q.size(), '0') + q;
    return b;
}

// Lists the stages a line goes through, in working order. Printing is the first in every case:
// PreviewOrder shows it when it is given no stage, and PrintStandardOrder then previews the rest
// from index 1, so the order of the list must stay.
std::vector<OrderStage> FlexibleStages(const FlexibleLine& l) {
    const std::string& p = l.Product;
    // The text is head, product, count and order joined by "@", with the recipe at the end if
    // there is one: "SL1", product "A100", 8 reels and order "25" give "SL1@A100@8@25".
    const auto barcode = [&](const std::string& head, int count, const std::string& recipe) {
        std::string b = head + "@" + p + "@" + std::to_string(count) + "@" + l.Order;
        return recipe.empty() ? b : b + "@" + recipe;
    };
    // A laminating or hot foiling stage without a recipe of its own uses recipe "5".
    const auto orRecipe = [](const std::string& r) { return r.empty() ? std::string("5") : r; };
    const int r = l.ReelsPerSet;
    std::vector<OrderStage> out;
    // The second value is the operation code by which FlexibleReelCaptions, ShowFlexible and
    // PreviewOrder tell the stages apart: 0 for both printings, 1 for the first slitting, 2 for
    // laminating and hot foiling, 3 for the later slitting, 4 for perforation.
    out.push_back(
        {"ORDER FOR PRINTING", 0, p, l.Recipe, "PR1@" + p + "@" + l.Recipe + "@" + l.Order});
    if (l.SecondPrint)
        out.push_back({"ORDER FOR SECOND PRINTING", 0, p, l.SecondRecipe,
                       "PR2@" + p + "@" + l.SecondRecipe + "@" + l.Order});
    // The first letter of the product decides the route. The empty test comes first because
    // front() may not be called on an empty string.
    const bool laminate = !p.empty() && (p.front() == 'T' || p.front() == 'V');
    // For a laminate the HotFoil flag stands for lamination, as ReadOrder's caption also has it.
    // With two laminations and a pack code the route is printing, laminating 1, laminating 2,
    // slitting, and the function ends here. A laminate without the flag goes on to the plain
    // slitting below.
    if (laminate && l.HotFoil) {
        const std::string first = orRecipe(l.HfRecipe);
        out.push_back({"ORDER FOR LAMINATING 1", 2, p, first, barcode("LM1", r, first)});
        if (l.TwoLaminations) {
            const std::string second = orRecipe(l.Lam2Recipe);
            out.push_back({"ORDER FOR LAMINATING 2", 2, p, second, barcode("LM1", r, second)});
        }
        if (!l.PackCode.empty())
            out.push_back({"ORDER FOR SLITTING", 3, l.PackCode, "1", barcode("SL2", r, "")});
        return out;
    }
    // The stages below all lead to a pack, so without a pack code only the printing remains.
    if (l.PackCode.empty())
        return out;
    const bool perforation = !laminate && l.Perforation;
    // Double reels go to perforation in pairs, so half as many are slit: 8 in a set give 4.
    const int slitReels = perforation && l.DoubleReel ? r / 2 : r;
    // While hot foiling or perforation is still to come, the first slitting makes an intermediate
    // product, PAC00HF or PAC00LZ, and hot foiling is asked first because it comes first. Only
    // when neither follows does it make the pack itself.
    out.push_back({"ORDER FOR SLITING", 1,
                   l.HotFoil     ? "PAC00HF"
                   : perforation ? "PAC00LZ"
                                 : l.PackCode,
                   "1", barcode("SL1", slitReels, "")});
    // The longest route outside lamination, with one print, is printing, slitting, hot foiling,
    // second slitting, perforation. The second slitting again makes the intermediate PAC00LZ if
    // perforation follows, and the pack otherwise. Both stages here count half the reels in a set.
    if (l.HotFoil) {
        const std::string hf = orRecipe(l.HfRecipe);
        out.push_back({"ORDER FOR HOTFOILING", 2, p, hf, barcode("HF", r / 2, hf)});
        out.push_back({"ORDER FOR SECOND SLITTING", 3, perforation ? "PAC00LZ" : l.PackCode, "1",
                       barcode("SL2", r / 2, "")});
    }
    if (perforation)
        out.push_back({"ORDER FOR PERFORATION", 4, l.PackCode, "1", "LZ@" + p + "@1@" + l.Order});
    return out;
}

namespace {

std::string ReelNumber(double v) {
    return core::FormatFloat("0.###", v);
}
std::string ReelPieces(double v) {
    return core::FormatFloat("# ##0", v) + " бр.";
}

} // namespace

// Works out the reel captions of one line for one stage. The common values are set first and the
// switch on the operation code then replaces those that differ. A caption left empty prints as
// nothing, so an empty text is the way to hide one.
ReelCaptions FlexibleReelCaptions(const FlexibleLine& l, const ReelCard& card,
                                  const OrderStage& stage) {
    const std::string& p = l.Product;
    const char first = p.empty() ? ' ' : p.front();
    const bool laminate = first == 'T' || first == 'V';
    const std::string suffix = laminate ? " " + card.Unit : std::string(" бр.");
    // Values that cannot be read become 0, and the divisions by the length, the reels in a set and
    // the maximum length are each made only after a test for 0.
    const double length = core::ParseAmountDef(core::Trim(card.Length), 0);
    const double width = core::ParseAmountDef(core::Trim(card.Width), 0);
    const double maxLength = core::ParseAmountDef(core::Trim(card.MaxLength), 0);
    const double reels = core::ParseAmountDef(core::Trim(l.Reels), 0);
    // Items is the number of values stored in the row. A shorter row does not hold the later ones,
    // so the reels in a set count as 0 and no sets are worked out.
    const double perSet = l.Items > 16 ? core::ParseAmountDef(core::Trim(l.PerSet), 0) : 0;
    const int r = static_cast<int>(perSet);
    ReelCaptions c;
    c.Length = (laminate ? "Междуреперно р-ние: " : "Дължина на бобина: ") +
               core::Trim(card.Length) + " м.";
    c.Width = "Широчина на бобина: " + core::Trim(card.Width) + " мм.";
    // The reels to print: whole reels for others; a laminate's count as a decimal (counted
    // once), a "V" product's from the quantity over the repeat distance.
    std::string total;
    if (first == 'T') {
        total = core::FormatFloat("0.000", l.Items > 14 ? reels : 0) + suffix;
    } else if (first == 'V') {
        // With 4 reels in a set, a quantity of 50000 and a length of 2.5 this is 4 * 50000 / 2.5 /
        // 1000 = 80. A missing length gives 0.
        const double v = length != 0 ? perSet * l.Kol / length / 1000 : 0;
        total = core::FormatFloat("0.000", v) + suffix;
    } else {
        // Only a whole number counts here: "120" prints as 120 pieces, while "12.5" or an empty
        // text prints as 0.
        const auto whole = l.Items > 14 ? core::TryStrToInt(core::Trim(l.Reels)) : std::nullopt;
        total = ReelPieces(whole ? *whole : 0);
    }
    if (!laminate && l.Items > 15)
        c.Perforation = l.Perforation ? "Перфорация: " + core::Trim(l.Perfo) : "Перфорация: НЯМА";
    // Sets: the reels over reels per set, halves away from zero; for laminates the quantity over
    // the set's maximum length, any fraction a set more.
    double sets = 0;
    // 100 reels at 8 in a set are 12.5 and round to 13 sets. A laminate's quantity of 50000 at 4
    // in a set with a maximum length of 6000 is about 2.08 and goes up to 3.
    if (perSet != 0)
        sets = !laminate        ? std::round(reels / perSet)
               : maxLength != 0 ? std::ceil(l.Kol / perSet / maxLength)
                                : 0;
    const long long s = static_cast<long long>(sets);
    // A slitting stage names what it makes itself, which may be an intermediate product; the other
    // stages name the final pack.
    if (!l.PackCode.empty())
        c.Pack =
            "Вид пакетаж: " + (stage.OPCode == 1 || stage.OPCode == 3 ? stage.Product : l.PackCode);
    const std::string maxText = "Mакс. д-на на бобината:" + core::Trim(card.MaxLength) + "  м.";
    // Adjusts the captions for reels that will be perforated: 100 is added to the length, and for
    // double reels the width doubles and the count in a set is divided. A width of 27 becomes 54,
    // and 8 reels divided by 2 become 4. It replaces PerSet, so it must run after PerSet is set.
    const auto perforated = [&](int perSetDiv) {
        c.Length = "Дължина на бобина: " + ReelNumber(length + 100) + " м.";
        if (l.DoubleReel) {
            c.Width = "Широчина на бобина: " + ReelNumber(width * 2) + " мм.";
            c.PerSet = std::to_string(r / perSetDiv) + " бр.";
        }
    };
    // These hold as they stand for the printing stages, whose operation code 0 has no case below.
    c.TotalCap = laminate ? "Опаковки за печат:" : "Бобини за печат:";
    c.Total = total;
    c.SetsCap = "Брой сетове:";
    c.Sets = ReelPieces(sets);
    c.PerSetCap = "Бобини в сет:";
    c.PerSet = core::Trim(l.PerSet) + " бр.";
    switch (stage.OPCode) {
    case 1:
        if (first == 'V')
            c.MaxLength = maxText;
        // Hot foiling takes precedence over perforation here. The sets go on rolls of double
        // length, with an odd one shown apart: 7 sets of length 2000 print as 6 at 4400 and 2 at
        // 2200, while 6 sets print as 6 and 0.
        if (l.HotFoil) {
            const bool odd = s % 2 != 0;
            c.SetsCap = "Брой сетове / " + ReelNumber((length + 200) * 2);
            c.Sets = ReelPieces(odd ? sets - 1 : sets);
            c.Sets2Cap = "Брой сетове / " + ReelNumber(length + 200);
            c.Sets2 = odd ? "2 бр." : "0 бр.";
            c.PerSetCap = "Бобини в сет";
            c.PerSet = "2 бр.";
        } else if (l.Perforation && !laminate) {
            perforated(2);
        }
        break;
    case 2: {
        // Laminating and hot foiling share operation code 2 and are told apart only by the word in
        // the title, so the titles in FlexibleStages must keep it. PreviewOrder makes the same
        // test.
        const bool laminating = stage.Title.find("LAMINATING") != std::string::npos;
        c.SetsCap = "Роли за печат:";
        c.PerSetCap = "Бобини / Сет:";
        c.TotalCap = laminating ? "Опаковки за печат:" : "Бобини за печат:";
        // Hot foiling works with half sets, so the rolls double and the reels on each halve: 10
        // sets of 8 print as 20 of 4. Laminating keeps the sets as they are.
        c.Sets = ReelPieces(laminating ? sets : sets * 2);
        c.PerSet = std::to_string(laminating ? r : r / 2) + " бр.";
        break;
    }
    case 3:
        c.SetsCap = "Брой сетове:";
        c.PerSetCap = "Бобини/Сет:";
        c.TotalCap = "Бобини за разролване:";
        // The same halving as at hot foiling, again not for laminates.
        c.Sets = ReelPieces(laminate ? sets : sets * 2);
        c.PerSet = std::to_string(laminate ? r : r / 2) + " бр.";
        if (laminate)
            c.MaxLength = maxText;
        // Comes last so that its count stands: for double reels 8 in a set become 2, half of the 4
        // set just above.
        if (l.Perforation && !laminate)
            perforated(4);
        break;
    case 4:
        // At perforation the reels are handled one by one, so the captions about sets are blanked.
        c.SetsCap = c.Sets = c.Sets2Cap = c.Sets2 = c.PerSetCap = c.PerSet = "";
        c.Length = "Дължина на бобина: " + core::Trim(card.Length) + " м.";
        c.Width = "Широчина на бобина: " + core::Trim(card.Width) + " мм.";
        break;
    default:
        break;
    }
    return c;
}

// Puts the stage's title and barcode on the head. PreviewOrder reads the title back for the
// preview window, so this must be called before that.
void TPrnZapovedProizv2_frm::ShowStage(const OrderStage& stage) {
    TitleL->SetCaption(stage.Title);
    StageBarcode = stage.Barcode;
    printing::EnableNamed(QR, {"StageBC"}, true);
}

// Adds to the layout what only the flexible packaging needs. It creates controls under fixed names
// and moves existing ones, so it is meant for a fresh layout and called once on it.
void TPrnZapovedProizv2_frm::ShowFlexible(const FlexibleHead& head, const OrderStage& stage) {
    ShowStage(stage);
    auto* pack = QR.FindAs<report::QRGroup>("PackNum");
    if (!pack)
        return;
    const int w = QR.PrintableWidth();
    constexpr int row = kLayoutRow;
    constexpr int step = row + 2;
    // Makes room for the five rows of captions below. It has to come before they are added, or
    // they would be moved down as well.
    printing::ShiftBelow(*pack, reelTop_, 5 * step);
    const auto fixed = [&](const char* name, const std::string& caption, int left, int top,
                           int width) {
        AddLayoutLabel(*this, name, *pack, caption, left, top, width);
    };
    int y = reelTop_;
    fixed("ClientL", head.Client, 0, y, w / 2 - 4);
    fixed("CountryL", head.Country, w / 2, y, w / 2);
    y += step;
    fixed("DeliveryL", head.Delivery, 0, y, w / 3 - 4);
    fixed("HotFoilL", head.HotFoil, w / 3, y, w / 3 - 4);
    // The line's captions, read as its head prints.
    const auto caption = [&](const char* name, std::string ReelCaptions::*text, int left, int top,
                             int width) {
        auto* l = AddLayoutLabel(*this, name, *pack, "", left, top, width);
        // The value is looked up while printing and not copied here, because ShowFlexible runs
        // before PreviewOrder fills Reels. The pointer to member picks the caption, Line picks the
        // product, and a line without an entry prints as empty text.
        l->OnPrint = [this, text](report::QRPrintable&, std::string& value) {
            const auto line = static_cast<std::size_t>(ZRCds.FieldByName("Line").AsInteger());
            value = line < Reels.size() ? Reels[line].*text : std::string();
        };
    };
    caption("PackL", &ReelCaptions::Pack, 2 * (w / 3), y, w / 3);
    y += step;
    const int q = w / 4;
    caption("LengthL", &ReelCaptions::Length, 0, y, q - 4);
    caption("WidthL", &ReelCaptions::Width, q, y, q - 4);
    caption("PerfoL", &ReelCaptions::Perforation, 2 * q, y, q - 4);
    caption("MaxLengthL", &ReelCaptions::MaxLength, 3 * q, y, q);
    y += step;
    caption("TotalCap", &ReelCaptions::TotalCap, 0, y, q - 4);
    caption("TotalL", &ReelCaptions::Total, q, y, q - 4);
    caption("SetsCap", &ReelCaptions::SetsCap, 2 * q, y, q - 4);
    caption("SetsL", &ReelCaptions::Sets, 3 * q, y, q);
    y += step;
    caption("Sets2Cap", &ReelCaptions::Sets2Cap, 0, y, q - 4);
    caption("Sets2L", &ReelCaptions::Sets2, q, y, q - 4);
    caption("PerSetCap", &ReelCaptions::PerSetCap, 2 * q, y, q - 4);
    caption("PerSetL", &ReelCaptions::PerSet, 3 * q, y, q);
    // The recipe's perimeter and warehouse place columns take the end of the name's.
    auto* name = QR.FindAs<report::QRDBText>("RMatName");
    auto* nameCap = QR.FindAs<report::QRLabel>("RMatNameCap");
    auto* detail = QR.FindAs<report::QRBand>("QRSubDetail1");
    // Compared with the exact title that FlexibleStages gives the first stage; a change there must
    // be made here too.
    const bool first = stage.Title == "ORDER FOR PRINTING";
    if (name && nameCap && detail) {
        constexpr int column = 70;
        // Two columns of 70 are cut from the end of the name. With a printable width of 718 the
        // name shrinks from 284 to 144, and the new columns begin at 258 and 328, still before the
        // unit's column.
        name->SetWidth(name->Width() - 2 * column);
        nameCap->SetWidth(name->Width());
        int x = name->Left() + name->Width() + 4;
        for (const auto& [fld, cap] :
             {std::pair{"RPerim", "  Обиколка"}, std::pair{"RWHPos", "Място в скл."}}) {
            const std::string f = fld;
            // The captions go on the head and the values on the detail band, like the other recipe
            // columns. The height is read from the name's caption, which has already been moved
            // down.
            AddLayoutLabel(*this, f + "Cap", *pack, cap, x, nameCap->Top(), column - 4);
            auto& t = Make<report::QRDBText>(f, detail);
            printing::Fld(t, &ZRCds, f, x, 2, column - 4, row);
            t.SetShrinkFloor(printing::kFitFloor);
            if (f == "RPerim") {
                t.SetTag(99);
                t.SetAlignment(ui::TextAlignment::Right);
            }
            x += column;
        }
        // The places in the first order and at the hot foiling or lamination.
        printing::EnableNamed(QR, {"RWHPosCap", "RWHPos"}, first || stage.OPCode == 2);
    }
    // The first order ends with the numbered boxes and their signatures; each later stage has the
    // signatures in the page footer instead.
    printing::EnableNamed(QR, {"BoxesBand"}, first);
    printing::EnableNamed(QR, {"SignFooter"}, !first);
    printing::EnableNamed(QR, {"PerfoBand"}, stage.OPCode == 4);
}

// The mixing band has its own executor and signature, so those in the group's footer are hidden.
// Called after ShowSecondUnit, which would otherwise turn the executor on again.
void TPrnZapovedProizv2_frm::ShowMixing() {
    printing::EnableNamed(QR, {"MixBand"}, true);
    printing::EnableNamed(QR, {"IzpalnitelF", "PodpisL"}, false);
}

// Each record of LabelTb is one label, and its texts arrive ready to print. Fill and
// FillControlLabel give the values by position, so a field added or moved in this list must be
// changed in both of them.
TPrnZapovedProizv_Frm::TPrnZapovedProizv_Frm(ui::Component* owner)
    : ui::Form(owner, "PrnZapovedProizv_Frm") {
    // The texts as they print, captions included.
    ZpTable(LabelTb, "LabelTb",
            {{"Technolog", kZpStr},
             {"Made", kZpStr},
             {"Article", kZpStr},
             {"Name", kZpStr},
             {"GodnoDo", kZpStr},
             {"Quantity", kZpStr},
             {"PalletNo", kZpStr},
             {"Piece", kZpStr},
             {"Stack", kZpStr},
             {"Pallet", kZpStr}});
    SetA4Layout(QR, LabelTb);
    const int w = QR.PrintableWidth();
    auto& detail = Make<report::QRBand>("Detail", &QR, report::BandType::Detail);
    detail.SetHeight(600);
    // Puts each label on a page of its own.
    detail.SetForceNewPage(true);
    // Adds one line of text; its height follows the font, so size 24 gets a height of 36. The
    // control is returned for further settings such as alignment.
    const auto text = [&](const char* name, const std::string& expr, int left, int top, int width,
                          int size) {
        auto& e = Make<report::QRExpr>(name, &detail);
        printing::Expr(e, expr, left, top, width, size + 12);
        e.FontRef().Size = size;
        e.SetShrinkFloor(printing::kFitFloor);
        return &e;
    };
    text("TechnologE", "LabelTb.Technolog", 0, 4, w / 2, 12);
    text("MadeE", "LabelTb.Made", w / 2, 4, w - w / 2, 12)->SetAlignment(ui::TextAlignment::Right);
    text("ArticleE", "LabelTb.Article", 0, 40, w, 24);
    text("NameE", "LabelTb.Name", 0, 90, w, 20);
    text("GodnoDoE", "LabelTb.GodnoDo", 0, 140, w, 14);
    text("QuantityE", "LabelTb.Quantity", 0, 180, w, 20);
    text("PalletNoE", "LabelTb.PalletNo", 0, 220, w, 14);
    const auto code = [&](const char* name, const char* field, report::BarcodeType type, int top) {
        auto& b = Make<report::QRBarcode>(name, &detail);
        b.SetType(type);
        b.SetBounds(0, top, w / 2, 90);
        const std::string f = field;
        // The handler runs at print time, after this constructor is done, so it keeps its own copy
        // of the field's name and reads the value from the current record.
        b.OnPrint = [this, f](report::QRPrintable&, std::string& value) {
            value = LabelTb.FieldByName(f).AsString();
        };
    };
    code("PieceBC", "Piece", report::BarcodeType::EAN13, 260);
    code("StackBC", "Stack", report::BarcodeType::EAN13, 370);
    code("PalletBC", "Pallet", report::BarcodeType::Code128, 480);
}

// Appends one record a label, so all labels can go in one print or a single one in a preview. The
// large form is the one without barcodes: the name grows from 20 to 28 and the barcodes are turned
// off.
void TPrnZapovedProizv_Frm::Fill(const std::vector<PalletLabel>& labels, bool large) {
    for (const PalletLabel& l : labels)
        LabelTb.AppendRecord({data::Value("Технолог: " + l.Technolog), data::Value(std::string()),
                              data::Value(l.Article), data::Value(l.Name),
                              data::Value("Годно до: " + l.GodnoDo), data::Value(l.Quantity),
                              data::Value("Палет №: " + std::to_string(l.PalletNo)),
                              data::Value(l.Piece), data::Value(l.Stack), data::Value(l.Pallet)});
    LabelTb.First();
    if (auto* name = QR.FindAs<report::QRExpr>("NameE"); name && large)
        name->FontRef().Size = 28;
    // Without barcodes their places stay empty.
    for (const char* b : {"PieceBC", "StackBC", "PalletBC"})
        printing::EnableNamed(QR, {b}, !large);
}

// Uses the same table for a control label: the pallet number's place takes the "i/n" count, and
// the barcode fields stay empty and are turned off. Without an expiry date its caption is left out
// as well.
void TPrnZapovedProizv_Frm::FillControlLabel(const ControlLabelPage& p) {
    LabelTb.AppendRecord(
        {data::Value("Изготвил: " + p.Maker), data::Value(p.Made), data::Value(p.Article),
         data::Value(p.Name), data::Value(p.GodnoDo.empty() ? p.GodnoDo : "Годно до: " + p.GodnoDo),
         data::Value(p.Quantity), data::Value(p.Paleti), data::Value(std::string()),
         data::Value(std::string()), data::Value(std::string())});
    LabelTb.First();
    for (const char* b : {"PieceBC", "StackBC", "PalletBC"})
        printing::EnableNamed(QR, {b}, false);
}

namespace {

// The pallet labels of each line of four values or more.
std::vector<PalletLabel> LabelsOf(data::MemTable& rows, const std::string& technolog,
                                  bool noBarcodes, std::string& refused) {
    std::vector<PalletLabel> out;
    printing::WalkDocumentRows(rows, [&](int kind, const printing::ValueList& v, std::int64_t row) {
        // Rows of other kinds and product rows with fewer than 11 values give no labels.
        if (kind != po::kProduct || v.Count() < 11)
            return;
        const auto p = v.As<po::ProductRow>(kind, row);
        // The card is kept under item and batch joined by a dot: item "100" and batch "7" are
        // looked up as "100.7".
        const std::string article = core::Trim(p.IzdelieID()) + "." + core::Trim(p.Partida());
        // The parts are taken by position below: 0 is the name, 1 and 2 are the two units between
        // which the factor is sought, 3 is the fixed expiry.
        const std::string mat = printing::CatalogueName(
            "Mat", "Text_Text,FirstMr,StekMr,FixGodnost", article, "DBKart");
        const std::string unit =
            ZpField(printing::CatalogueName("Mrka", "Text_Text", ZpField(mat, 1), "DBKart"), 0);
        PalletLabel l;
        l.Technolog = technolog;
        l.Article = article;
        l.Name = ZpField(mat, 0);
        l.GodnoDo = ZpField(mat, 3);
        const std::string kol = core::Trim(p.ValueText(po::ProductRow::Field::Kol));
        l.Quantity = unit.empty() ? kol : kol + " " + unit;
        if (!noBarcodes) {
            double k = 0;
            const std::string metro = printing::LookUpFields(
                "SELECT K FROM DBKart.Mrka_Metro WHERE \"From\" = :a AND \"To\" = :b",
                {{"a", data::Value(ZpField(mat, 1))}, {"b", data::Value(ZpField(mat, 2))}}, "K");
            // Without a factor between the two units k stays 0: the message is shown, the stack
            // gets no barcode and the other two are still made.
            if (metro.empty())
                ui::ShowPlainMessage("ERROR");
            else
                k = core::ParseAmountDef(ZpField(metro, 0), 0);
            const PalletBarcodes b = MakePalletBarcodes(p.IzdelieID(), p.Partida(), k, kol);
            // Only the first refusal is kept. PrintPalletLabels then shows it and prints nothing,
            // not even the labels of the other lines.
            if (!b.Message.empty() && refused.empty())
                refused = b.Message;
            l.Piece = b.Piece;
            l.Stack = b.Stack;
            l.Pallet = b.Pallet;
        }
        const auto pallets = core::TryStrToInt(core::Trim(p.Paleti()));
        // A count that is missing, not whole, zero or negative gives one label, and more than 1000
        // are cut to 1000. "3" gives three labels that differ only in the pallet number, 1 to 3.
        const int n = pallets && *pallets > 0 ? std::min(*pallets, 1000) : 1;
        for (int i = 1; i <= n; ++i) {
            l.PalletNo = i;
            out.push_back(l);
        }
    });
    return out;
}

// Prints the labels directly as one job, or previews them one at a time. Either of the two
// settings read first turns the barcodes off and with that the large form on.
void PrintPalletLabels(data::MemTable& rows, const std::string& technolog) {
    const bool noBarcodes =
        common::ReadBoolSetting(1, 390, 3912, 110) || common::ReadBoolSetting(1, 390, 3912, 114);
    const bool previewOnly = common::ReadBoolSetting(1, 703, 615, 102);
    std::string refused;
    const std::vector<PalletLabel> labels = LabelsOf(rows, technolog, noBarcodes, refused);
    // Tested before anything is printed, so a bad code cannot leave a half-printed set.
    if (!refused.empty()) {
        ui::ShowPlainMessage(refused);
        return;
    }
    if (labels.empty())
        return;
    const bool direct =
        !previewOnly && ui::ShowMessageDialog("Желаете ли директен печат?", ui::mtConfirmation,
                                              "PELVA '98", {ui::mbYes, ui::mbNo}) == ui::mrYes;
    // All labels go into one layout and one print job here, unlike the previews below.
    if (direct) {
        auto layout = ui::MakeForm<TPrnZapovedProizv_Frm>();
        layout->Fill(labels, noBarcodes);
        report::PrintOptions options;
        options.Queue = report::DefaultPrinterQueue();
        options.Title = "Етикети";
        layout->QR.Print(options);
        return;
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i > 0 && ui::ShowMessageDialog("Желаете ли да продължите ?", ui::mtConfirmation,
                                           "PELVA '98", {ui::mbYes, ui::mbNo}) != ui::mrYes)
            return;
        // Fill appends to the table, so each preview needs a new layout; on a shared one the
        // earlier labels would show again.
        auto layout = ui::MakeForm<TPrnZapovedProizv_Frm>();
        layout->Fill({labels[i]}, noBarcodes);
        TPrnZapovedProizv_Frm& l = *layout;
        l.QR.OnPreview = [&l](report::Report&) {
            printing::ShowPreview(l, l.QR, printing::PreviewForm::Created, "", "Етикет");
        };
        l.QR.Preview();
    }
}

// The recipe of the product line into RecCDS: each need scaled by the multiplier; its
// description and the instruction lines added.
// The ordered quantity over the recipe's quantity; 1 for a recipe not found or written for
// nothing.
double RecipeMultiplier(const std::string& rec, double quantity) {
    // A recipe written for 100 with 250 ordered gives 2.5.
    const double recKol = core::ParseAmountDef(ZpField(rec, 0), 0);
    return !rec.empty() && recKol != 0 ? quantity / recKol : 1;
}

// Returns the three values as one text, empty when there is no such recipe. ZpField takes them by
// position: 0 the quantity, 1 the name, 2 the description. DESC is a reserved word in SQL, hence
// the quotes and the alias.
std::string RecipeHead(const std::string& product, const std::string& recipe) {
    return printing::LookUpFields(
        "SELECT Rec_Kol, Rec_Text, \"DESC\" AS Descr FROM DBProd.Recepti WHERE IzdelieID = :p AND"
        " ReceptaID = :r",
        {{"p", data::Value(product)}, {"r", data::Value(recipe)}}, "Rec_Kol,Rec_Text,Descr");
}

void LoadRecipe(TPrnZapovedProizv2_frm& l, int line, const std::string& product,
                const std::string& recipe, double quantity, std::vector<std::string>& instruction,
                const std::string& standard, std::optional<double> multiplier = std::nullopt,
                bool places = false) {
    const std::string rec = RecipeHead(product, recipe);
    // A recipe not found or written for nothing prints unscaled.
    const double m = multiplier ? *multiplier : RecipeMultiplier(rec, quantity);
    const std::string descr = ZpField(rec, 2);
    // The standard text comes in only together with a recipe's own description, and stands before
    // it. A recipe without one adds nothing to the instructions.
    if (!descr.empty()) {
        if (!standard.empty())
            for (const std::string& s : InstructionLines(standard))
                instruction.push_back(s);
        for (const std::string& s : InstructionLines(descr))
            instruction.push_back(s);
    }
    std::unique_ptr<data::MemTable> needs;
    if (!common::ServerSqlTable("SELECT NeedId, Need_MqrkaId, Need_KolBrutto, Need_Text FROM "
                                "DBProd.RECNEEDS WHERE IzdelieID = :p AND ReceptaID = :r ORDER BY"
                                " NoRed",
                                {{"p", data::Value(product)}, {"r", data::Value(recipe)}}, 1,
                                needs) ||
        !needs) {
        ui::ShowPlainMessage("ERROR Receive Stream");
        // The needs could not be read, so the line stays without any. JoinLines then gives it a
        // row with HasRec 0, and the product still prints.
        return;
    }
    const auto& s = common::CurrentSession();
    // The same setting that PreviewOrder hands to ShowSecondUnit, so the quantity is worked out
    // just when its column is shown.
    const bool secondUnit = common::ReadBoolSetting(1, 390, 3912, 115);
    const bool cardNames = common::ReadBoolSetting(1, 300, 333, 2);
    for (needs->First(); !needs->Eof(); needs->Next()) {
        const std::string id = core::Trim(needs->FieldByName("NeedId").AsString());
        // The parts by position: 0 is the factor to the second unit, 1 the group, 2 the perimeter,
        // 3 the card's name, 4 the stop flag.
        const std::string mat =
            printing::CatalogueName("Mat", "Koef,GR,Schetnapr,Text_Text,FLStop", id, "DBKart");
        // The need is scaled first and rounded after, so that the multiplier does not enlarge a
        // rounding difference.
        const double kol = common::RoundUpByMask(
            s.QuantityMask, needs->FieldByName("Need_KolBrutto").AsFloat() * m);
        std::string name = cardNames ? ZpField(mat, 3) : needs->FieldByName("Need_Text").AsString();
        const std::string stop = ZpField(mat, 4);
        // The flag may come as "1" or as a word in either case. A blocked material stays in the
        // recipe with its quantity and is only marked in its name.
        const bool blocked = stop == "1" || core::UpperCase(stop) == "TRUE";
        if (blocked)
            name += "  _BLOCKED/БЛОКИРАН_";
        l.RecCDS.Append();
        l.RecCDS.FieldByName("Line").SetAsInteger(line);
        ZpText(l.RecCDS, "IzdId", product);
        ZpText(l.RecCDS, "RecId", recipe);
        ZpText(l.RecCDS, "MatId", id);
        ZpText(l.RecCDS, "MatName", name);
        ZpText(l.RecCDS, "Mrk",
               ZpField(printing::CatalogueName("Mrka", "Text_Text",
                                               needs->FieldByName("Need_MqrkaId").AsString(),
                                               "DBKart"),
                       0));
        l.RecCDS.FieldByName("Kol").SetAsFloat(kol);
        // Made from the quantity already rounded, then rounded by the same mask: 5 with a factor
        // of 0.4 gives 2 before rounding.
        l.RecCDS.FieldByName("Kol2").SetAsFloat(
            secondUnit ? common::RoundUpByMask(s.QuantityMask,
                                               kol * core::ParseAmountDef(ZpField(mat, 0), 0))
                       : 0);
        l.RecCDS.FieldByName("Blocked").SetAsInteger(blocked ? 1 : 0);
        // Cylinders and plates: where they are kept and their perimeter.
        if (places && IsPlacedGroup(ZpField(mat, 1))) {
            ZpText(l.RecCDS, "WHPos", MaterialPlace(id));
            l.RecCDS.FieldByName("Perimetter").SetAsFloat(core::ParseAmountDef(ZpField(mat, 2), 0));
        }
        l.RecCDS.Post();
    }
}

// The order as its rows hold it.
struct OrderLineRead {
    std::string Mol, MatId, Product, Name, Unit, Recipe, RecName, GodnoDo, HfRecId;
    double Kol = 0;
    bool Standard = false;
    FlexibleLine Flexible;
};
// The whole order, read once by ReadOrder and then used unchanged for the preview of each stage.
struct OrderRead {
    std::string ZData, ZNum, ZInfo;
    FlexibleHead Head;
    std::vector<OrderLineRead> Lines;
    std::vector<std::string> Texts; // the instructions (4303)
};

// Reads the stored rows in one pass. The order number, pack code and the hot foil and double reel
// flags are taken from the header and copied into each product line, so the header row has to come
// before the products. productOnly leaves the batch out of the printed article code.
OrderRead ReadOrder(data::MemTable& rows, bool productOnly, bool flexible) {
    OrderRead o;
    std::string packCode;
    bool hotFoil = false, doubleReel = false;
    printing::WalkDocumentRows(rows, [&](int kind, const printing::ValueList& v, std::int64_t row) {
        if (kind == po::kHeader) {
            const auto h = v.As<po::HeaderRow>(kind, row);
            o.ZData = h.ValueText(po::HeaderRow::Field::Data);
            o.ZNum = core::Trim(h.NDoc());
            if (!core::Trim(h.ZNum()).empty())
                o.ZInfo = "По заявка №: " + h.ZNum() + " / " + h.ZData();
            packCode = core::Trim(h.PackCode());
            hotFoil = printing::BoolText(h.HotFoil());
            doubleReel = printing::BoolText(h.DoubleBobin());
            const int items = v.Count();
            // This ends the work on the header row only; the walk goes on with the next row. The
            // captions below are for flexible packaging, and the tests on items skip values that a
            // shorter header does not hold.
            if (!flexible || items <= 6)
                return;
            const std::string customer = core::Trim(h.CustID());
            const std::string country =
                ZpField(printing::CatalogueName("Klienty", "Strana", customer, "DBKart"), 0);
            o.Head.Country =
                "Държава: " +
                ZpField(printing::CatalogueName("Strana", "Text_Text", country, "DBKart"), 0);
            o.Head.Client =
                "Клиент: " + customer + " - " +
                ZpField(printing::CatalogueName("Klienty", "Text_Text", customer, "DBKart"), 0);
            if (items >= 8)
                o.Head.Delivery = "Дата на доставка: " + core::Trim(h.DeliveryDate());
            if (items > 11) {
                const std::string prod = core::Trim(h.ProdId());
                const bool laminate = !prod.empty() && (prod.front() == 'T' || prod.front() == 'V');
                o.Head.HotFoil = std::string(laminate ? "Ламиниране: " : "Топъл печат: ") +
                                 (printing::BoolText(h.HotFoil()) ? "ДА" : "НЯМА");
            }
        } else if (kind == po::kProduct && v.Count() >= 11) {
            const auto p = v.As<po::ProductRow>(kind, row);
            OrderLineRead l;
            l.Product = core::Trim(p.IzdelieID());
            l.Recipe = core::Trim(p.ReceptaID());
            l.Kol = core::ParseAmountDef(core::Trim(p.ValueText(po::ProductRow::Field::Kol)), 0);
            l.Standard = printing::BoolText(p.NewProduct());
            l.Mol = core::Trim(p.Mol());
            const std::string batch = core::Trim(p.Partida());
            // Product "100" of batch "7" prints as "100.7", or as "100" with productOnly or
            // without a batch.
            l.MatId = productOnly || batch.empty() ? l.Product : l.Product + "." + batch;
            l.Name = p.IzdName();
            l.Unit = p.Mqrka();
            l.RecName = p.RecName();
            const std::string godno = core::Trim(p.Godnost());
            // A stored "0" means no expiry and prints as blank.
            l.GodnoDo = godno == "0" ? std::string() : godno;
            l.HfRecId = core::Trim(p.HFRecId());
            FlexibleLine& f = l.Flexible;
            f.Product = l.Product;
            f.Recipe = l.Recipe;
            f.Order = o.ZNum;
            f.PackCode = packCode;
            f.HotFoil = hotFoil;
            f.DoubleReel = doubleReel;
            // The field holds a text that is also printed, so any value but an empty one, "0" or
            // "FALSE" counts as perforation.
            f.Perforation = !core::Trim(p.Perforation()).empty() &&
                            core::Trim(p.Perforation()) != "0" &&
                            core::UpperCase(core::Trim(p.Perforation())) != "FALSE";
            f.TwoLaminations = printing::BoolText(p.Laminator2());
            f.HfRecipe = l.HfRecId;
            f.Lam2Recipe = core::Trim(p.Lam2Rec());
            f.SecondPrint = printing::BoolText(p.DoublePrint());
            f.SecondRecipe = core::Trim(p.DblRecID());
            // The count is kept twice: as a number here, for the halving and the barcodes, and as
            // the stored text in PerSet, for the captions.
            f.ReelsPerSet = static_cast<int>(core::ParseAmountDef(core::Trim(p.BBinSet()), 0));
            f.Kol = l.Kol;
            // Lets FlexibleReelCaptions tell a value that is missing from a short row from one
            // that is empty.
            f.Items = v.Count();
            f.Reels = p.Kol2();
            f.Perfo = p.Perforation();
            f.PerSet = p.BBinSet();
            o.Lines.push_back(std::move(l));
        } else if (kind == po::kInstruction) {
            const auto t = v.As<po::InstructionRow>(kind, row);
            if (!core::Trim(t.Text()).empty())
                o.Texts.push_back(t.Text());
        }
    });
    return o;
}

// One preview of the order: every line, or at a stage of the flexible packaging the first line
// as that stage makes it. False when the stage's product is not in the catalogue.
bool PreviewOrder(const OrderRead& o, const std::string& poster, std::int64_t sar1,
                  std::int64_t sar2, const OrderStage* stage, bool flexible, bool mixing) {
    // A new layout for each preview, since the tables are appended to and ShowFlexible changes the
    // positions of controls.
    auto layout = ui::MakeForm<TPrnZapovedProizv2_frm>();
    TPrnZapovedProizv2_frm& l = *layout;
    const std::string iso = core::Trim(common::GetNastr(900, 344, 1, 1));
    l.IsoL->SetCaption(iso);
    l.IsoL->SetEnabled(!iso.empty());
    l.ShowSecondUnit(common::ReadBoolSetting(1, 390, 3912, 115));
    l.ArhCap->SetCaption("Арх. номер : " + std::to_string(sar1) + " - " + std::to_string(sar2));
    l.ZNameL->SetCaption(poster);
    l.ZDataL->SetCaption(o.ZData);
    l.ZNumL->SetCaption(o.ZNum);
    l.ZInfoL->SetCaption(o.ZInfo);
    // Without a stage a flexible order shows the first one, the printing. front() needs at least
    // one line, which PrintStandardOrder checks before calling.
    const OrderStage shown =
        flexible ? (stage ? *stage : FlexibleStages(o.Lines.front().Flexible).front())
                 : OrderStage{};
    if (flexible)
        l.ShowFlexible(o.Head, shown);
    if (mixing) {
        // The stage's barcode is left empty because each line gets its own in LineBarcodes below.
        l.ShowStage({"ORDER FOR MIXING", 100, "", "", ""});
        l.ShowMixing();
    }
    const std::string standard = common::GetNastr(1, 390, 3912, 123);
    std::vector<std::string> instruction;
    bool withStandard = false;
    int line = 0;
    for (const OrderLineRead& r : o.Lines) {
        std::string product = r.Product, recipe = r.Recipe, recName = r.RecName;
        // A later stage may make another product than the one ordered, such as the pack. Its name
        // then takes the recipe name's place, and without a card the preview is given up and the
        // caller stops the stages that follow.
        if (stage && stage->Product != r.Product) {
            const std::string name =
                ZpField(printing::CatalogueName("Mat", "Text_Text", stage->Product, "DBKart"), 0);
            if (name.empty()) {
                ui::ShowPlainMessage("Код: " + stage->Product + "\r\nЛипсва в картотеката!");
                return false;
            }
            recName = name;
        }
        // Left empty, it makes LoadRecipe divide the ordered quantity by that of the recipe it
        // loads. At hot foiling a first recipe for 100 with 250 ordered gives 2.5, whatever
        // quantity the foil's own recipe is written for.
        std::optional<double> m;
        if (stage) {
            product = stage->Product;
            recipe = stage->Recipe;
            // A second print and a lamination by the ordered quantity; hot foiling by the first
            // order's multiplier; the other stages unscaled.
            const bool laminating = stage->Title.find("LAMINATING") != std::string::npos;
            if (stage->OPCode == 2 && !laminating)
                m = RecipeMultiplier(RecipeHead(r.Product, r.Recipe), r.Kol);
            else if (stage->OPCode != 0 && !laminating)
                m = 1;
            // The stored name belongs to the first recipe, so the second print's is read anew.
            if (stage->OPCode == 0 && stage->Recipe != r.Recipe)
                recName = ZpField(RecipeHead(r.Product, recipe), 1);
        }
        withStandard = withStandard || r.Standard;
        if (flexible) {
            const std::string mat =
                printing::CatalogueName("Mat", "MEOpak,SIZE,Plus1", r.Product, "DBKart");
            // One entry a line, in the order of the line numbers, since the captions are found by
            // Line while printing.
            l.Reels.push_back(FlexibleReelCaptions(
                r.Flexible, {ZpField(mat, 0), ZpField(mat, 1), ZpField(mat, 2), r.Unit}, shown));
        }
        // Also found by Line: article "100", recipe "2" and order "25" give "MX@100@2@25".
        if (mixing)
            l.LineBarcodes.push_back("MX@" + r.MatId + "@" + recipe + "@" + o.ZNum);
        l.ZCds.Append();
        ZpText(l.ZCds, "MOL", r.Mol);
        ZpText(l.ZCds, "MatId", r.MatId);
        ZpText(l.ZCds, "NoPartId", product);
        ZpText(l.ZCds, "MatName", r.Name);
        ZpText(l.ZCds, "Mrk", r.Unit);
        l.ZCds.FieldByName("Kol").SetAsFloat(r.Kol);
        ZpText(l.ZCds, "RecId", recipe);
        ZpText(l.ZCds, "RecName", recName);
        ZpText(l.ZCds, "GodnoDo", r.GodnoDo);
        ZpText(l.ZCds, "HFRecID", r.HfRecId);
        l.ZCds.Post();
        LoadRecipe(l, line++, product, recipe, r.Kol, instruction,
                   r.Standard ? standard : std::string(), m, flexible && !stage);
        // The stages are worked out from the first line alone, so a stage's sheet shows only that
        // line.
        if (stage)
            break;
    }
    for (const std::string& text : o.Texts) {
        // One line marked for it is enough to put the standard text before each of the order's
        // instructions.
        if (withStandard && !standard.empty())
            for (const std::string& s : InstructionLines(standard))
                instruction.push_back(s);
        for (const std::string& s : InstructionLines(text))
            instruction.push_back(s);
    }
    // Only now are the lines and the needs of all products in their tables.
    l.JoinLines();
    l.InstrM->SetLines(instruction);
    printing::EnableNamed(l.QR, {"InstrBand"}, !instruction.empty());
    // Runs after ShowFlexible, so the perimeter column added there already exists.
    ApplySessionMasks(l);
    // Read after ShowStage has put in the stage's title, and copied into the handler.
    const std::string title = l.TitleL->Caption();
    l.QR.OnPreview = [&l, title](report::Report&) {
        printing::ShowPreview(l, l.QR, printing::PreviewForm::Created, "", title);
    };
    l.QR.Preview();
    return true;
}

void PrintStandardOrder(data::MemTable& rows, const std::string& poster, std::int64_t sar1,
                        std::int64_t sar2) {
    // Flexible packaging takes precedence: the mixing setting is not even read when it is on.
    const bool flexible = common::ReadBoolSetting(1, 390, 3912, 114);
    const bool mixing = !flexible && core::Trim(common::GetNastr(4, 702, 755, 99)) == "1";
    const OrderRead o = ReadOrder(rows, flexible || mixing, flexible);
    if (o.Lines.empty())
        return;
    // The first preview covers the whole order. Other orders end with it, and so does a flexible
    // one whose preview returned false.
    if (!PreviewOrder(o, poster, sar1, sar2, nullptr, flexible, mixing) || !flexible)
        return;
    const std::vector<OrderStage> stages = FlexibleStages(o.Lines.front().Flexible);
    // Starts from 1 because the stage at index 0 was the preview just shown. The first stage whose
    // product has no card ends the rest.
    for (std::size_t i = 1; i < stages.size(); ++i)
        if (!PreviewOrder(o, poster, sar1, sar2, &stages[i], flexible, false))
            return;
}

} // namespace

// Fetches the posted document's rows and decides between the order sheet, the pallet labels or
// both. The standard sheet gets the author's number and name, the labels the name alone.
void PrintProductionOrderSheet(std::int64_t Sar1, std::int64_t Sar2, core::DateTime Date) {
    const auto ymd = core::DecodeDate(Date);
    std::unique_ptr<data::MemTable> rows;
    const int author =
        printing::FetchDocumentRows({ymd.year, ymd.month, 344, Sar1, Sar2}, "", rows);
    // Nothing is printed and no message shown when the author's number is below 1 or there are no
    // rows.
    if (author < 1 || !rows || rows->RecordCount() == 0)
        return;
    const std::string user = std::to_string(author);
    const std::string name = ZpField(printing::CatalogueName("Spotr", "SpotrNm_text", user), 0);
    const bool flexible = common::ReadBoolSetting(1, 390, 3912, 114);
    const bool previewBoth = common::ReadBoolSetting(1, 703, 615, 102);
    bool standard = flexible || previewBoth;
    if (!standard && (common::ReadBoolSetting(1, 390, 3912, 110) || flexible)) {
        int choice = 2;
        // The sheet is printed only if the question returns true with the first option chosen; any
        // other outcome leads to the pallet labels.
        standard = reporting::AskTwoOptions("Вид разпечатка", "Стандартна - с рецепта",
                                            "Етикет - А4", choice) &&
                   choice == 1;
    }
    if (standard) {
        PrintStandardOrder(*rows, user + " - " + name, Sar1, Sar2);
        // With the setting (1, 703, 615, 102) the labels follow the sheet. PrintPalletLabels reads
        // the same setting, so they are then previewed and direct printing is not offered.
        if (!previewBoth)
            return;
    }
    PrintPalletLabels(*rows, name);
}

// Ties the print to document kind 344, the same number by which PrintProductionOrderSheet fetches
// the rows; the two must agree.
void RegisterProductionOrderSheet() {
    documents::RegisterDocumentKind({.Ned = 344, .Print = [](const documents::PostedDocument& d) {
                                         PrintProductionOrderSheet(d.Sar1, d.Sar2, d.Date);
                                     }});
}

} // namespace production
