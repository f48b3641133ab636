// The material needs plan: its steps, the explosion through the preliminary plan's levels and
// the three layouts.
#include "production/plans/MaterialNeedsPlan.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "printing/LayoutPatterns.h"
#include "production/ReportLayoutParts.h"
#include "production/plans/PreliminaryPlanPrint.h"
#include "production/plans/TProdPlanNivo_Frm.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/TSpravkaInfoForm.h"

namespace production {

namespace {

// The session's masks by tag: data texts 99 quantity, 999 amount; expressions 77 and 777.
constexpr int kQtyTag = 99, kAmountTag = 999, kQtySumTag = 77, kAmountSumTag = 777;

// Makes one data cell of a detail band. The tag decides the look: 0 is text, which wraps and stays
// left; any other tag is a number, right-aligned and later given its mask by ApplySessionMasks.
report::QRDBText& NeedsField(ui::Form& form, data::MemTable& rows, const std::string& name,
                             const std::string& field, report::QRBand& band, int left, int width,
                             int tag) {
    auto& t = form.Make<report::QRDBText>(name, &band);
    t.SetDataSet(&rows);
    t.SetDataField(field);
    t.SetBounds(left, 2, width, kLayoutRow);
    t.SetWordWrap(tag == 0);
    if (tag != 0) {
        t.SetTag(tag);
        t.SetAlignment(ui::TextAlignment::Right);
    }
    return t;
}

// Makes an empty centred line over the given width. The label is returned because its text is
// often known only after the layout has been built.
report::QRLabel* NeedsTitleLine(ui::Form& form, report::QRBand& band, const std::string& name,
                                int top, int width, bool big) {
    auto* l = AddLayoutLabel(form, name, band, "", 0, top, width);
    l->SetAlignment(ui::TextAlignment::Center);
    if (big) {
        ui::Font f;
        f.Size = 13;
        f.Bold = true;
        l->SetFont(f);
    }
    return l;
}

// A column: its caption, its field and its width.
struct NeedsColumn {
    const char* Field;
    const char* Caption;
    // Width 0 asks for the space the other columns leave. Tag 0 marks a text column, other values
    // one of the mask tags above.
    int Width, Tag;
};

// Lays out captions and data cells from the same list, so both always share their left edge and
// width. At most one column may have width 0, since each such column would get the whole
// remainder. In the plain recapitulation the fixed widths add up to 454, so the name column gets
// width - 454. The 4 taken off each cell is the gap to its neighbour.
void NeedsColumns(ui::Form& form, data::MemTable& rows, report::QRBand& heads, int top,
                  report::QRBand& detail, const std::vector<NeedsColumn>& cols, int width) {
    int fixed = 0;
    for (const NeedsColumn& c : cols)
        fixed += c.Width;
    int left = 0;
    for (const NeedsColumn& c : cols) {
        const int w = c.Width > 0 ? c.Width : width - fixed;
        // The caption takes the field name plus "Cap" because the data cell below uses the bare
        // field name as its component name.
        auto* cap =
            AddLayoutLabel(form, std::string(c.Field) + "Cap", heads, c.Caption, left, top, w - 4);
        cap->SetWordWrap(true);
        cap->SetHeight(2 * kLayoutRow);
        if (c.Tag != 0)
            cap->SetAlignment(ui::TextAlignment::Right);
        NeedsField(form, rows, c.Field, c.Field, detail, left, w - 4, c.Tag);
        left += w;
    }
}

// Returns the unit and puts the material's name into the second parameter. The name is cleared
// first, so a failed query or an unknown code yields two empty texts. The left join keeps a
// material that has no unit.
std::string NeedsUnitAndName(const std::string& code, std::string& name) {
    std::unique_ptr<data::MemTable> t;
    name.clear();
    if (!common::ServerSqlTable("SELECT m.Text_Text, u.Text_Text AS Unit FROM DBKart.Mat m LEFT "
                                "JOIN DBKart.Mrka u ON u.Id = m.FirstMr WHERE m.Id = :id",
                                {{"id", data::Value(code)}}, 1, t) ||
        !t || t->RecordCount() == 0)
        return {};
    t->First();
    name = core::Trim(t->FieldByName("Text_Text").AsString());
    return core::Trim(t->FieldByName("Unit").AsString());
}

// The masks are applied here, when the layout is complete and its tags are set. The handler holds
// the layout and the report by reference, so both must live until the preview is over; the title
// is copied.
void NeedsPreview(ui::Form& layout, report::Report& rep, const std::string& title) {
    ApplySessionMasks(layout);
    rep.DataSet()->First();
    rep.OnPreview = [&layout, &rep, title](report::Report&) {
        printing::ShowPreview(layout, rep, printing::PreviewForm::Created, "", title);
    };
    rep.Preview();
}

} // namespace

// Checks only the form of a comma-separated list, not whether the codes exist. An empty list is
// accepted, "1, 2" as well, while "1,,2" and "1," fail because one of their parts is blank.
bool NeedsWarehouseListValid(const std::string& list) {
    const std::string t = core::Trim(list);
    if (t.empty())
        return true;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = t.find(',', start);
        if (core::Trim(
                t.substr(start, comma == std::string::npos ? std::string::npos : comma - start))
                .empty())
            return false;
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

// Sums the plan into one line per kind and material. The table is closed and its fields rebuilt on
// each call, so the same table can be prepared empty for the layout and filled later.
void NeedsRecapRows(const std::vector<WorkPlanRow>& plan, data::MemTable& into) {
    into.Close();
    into.FieldDefs().clear();
    into.Name = "Rk";
    into.AddFieldDef("SFL", data::FieldType::Integer);
    into.AddFieldDef("ID", data::FieldType::String, 20);
    into.AddFieldDef("MatName", data::FieldType::String, 80);
    into.AddFieldDef("MRName", data::FieldType::String, 10);
    for (const char* f : {"Kol", "NalMat", "NalNez", "Edc", "Nedost", "Stoinost", "StNed"})
        into.AddFieldDef(f, data::FieldType::Float);
    into.CreateDataSet();
    struct Need {
        // Points into the plan, so the plan must not change while the sums are being built.
        const WorkPlanRow* First;
        double Kol = 0, Edc = 0;
    };
    // The key order is also the print order: kind first, then code. The layout groups on SFL, so
    // lines of one kind have to stand together.
    std::map<std::pair<int, std::string>, Need> needs;
    for (const WorkPlanRow& r : plan) {
        if (r.SFL != kPlanMaterial && r.SFL != kPlanExploded && r.SFL != kPlanPending)
            continue;
        // A semi-product left unexploded by a cancel is needed as it stands.
        const int sfl = r.SFL == kPlanExploded ? kPlanExploded : kPlanMaterial;
        // The first row seen for a key supplies the names and the stock; later rows add only their
        // quantity and can raise the price to the highest one met. Stock is not summed, since a
        // material used at several places would otherwise have its stock counted once per use.
        auto [it, added] = needs.try_emplace({sfl, r.ID}, Need{&r});
        it->second.Kol += r.NKol;
        it->second.Edc = std::max(it->second.Edc, r.Edc);
    }
    for (const auto& [key, n] : needs) {
        // A stock that was not determined counts as 0.
        const double mat = n.First->NalMat.value_or(0), nez = n.First->NalNez.value_or(0);
        // Needs of 5 and 7 make 12; with 4 in materials and 3 in unfinished production the
        // shortage is 5. At a price of 2 the line is worth 24 and the shortage 10. When stock
        // exceeds the need the difference is held at 0, and both shortage fields are left null so
        // that they print blank.
        const double short_ = std::max(0.0, n.Kol - (mat + nez));
        into.AppendRecord(
            {data::Value(key.first), data::Value(key.second), data::Value(n.First->MatName),
             data::Value(n.First->MrName), data::Value(n.Kol), data::Value(mat), data::Value(nez),
             data::Value(n.Edc), short_ > 0 ? data::Value(short_) : data::Value(),
             data::Value(n.Kol * n.Edc), short_ > 0 ? data::Value(short_ * n.Edc) : data::Value()});
    }
    into.First();
}

// Collects the exploded semi-products, one line per level, code and recipe. The same semi-product
// made by two recipes, or needed on two levels, stays on separate lines because each is a separate
// job.
void NeedsSemiProductRows(const std::vector<WorkPlanRow>& plan, data::MemTable& into) {
    into.Close();
    into.FieldDefs().clear();
    into.Name = "Pp";
    into.AddFieldDef("Nivo", data::FieldType::Integer);
    into.AddFieldDef("ID", data::FieldType::String, 20);
    into.AddFieldDef("MatName", data::FieldType::String, 80);
    into.AddFieldDef("Recepta", data::FieldType::String, 80);
    into.AddFieldDef("NKol", data::FieldType::Float);
    into.AddFieldDef("MrName", data::FieldType::String, 10);
    into.CreateDataSet();
    std::map<std::tuple<int, std::string, std::string>, std::pair<const WorkPlanRow*, double>> made;
    for (const WorkPlanRow& r : plan)
        if (r.SFL == kPlanExploded) {
            // The level is negated so that the ascending map gives the highest level first: levels
            // 1, 2 and 3 become -3, -2, -1. The sign is turned back when the line is written.
            auto [it, added] = made.try_emplace({-r.Nivo, r.ID, r.RP}, &r, 0.0);
            it->second.second += r.NKol;
        }
    for (const auto& [key, m] : made)
        into.AppendRecord({data::Value(-std::get<0>(key)), data::Value(std::get<1>(key)),
                           data::Value(m.first->MatName),
                           data::Value(m.first->RP + " - " + m.first->RPName),
                           data::Value(m.second), data::Value(m.first->MrName)});
    into.First();
}

// One class serves two layouts, plain with stock columns or valued with prices and totals. The
// dataset is built with no rows first, so that its fields exist when the report and the cells are
// bound to it; the caller fills Rk and the title lines afterwards.
TRekapitulacia_Frm::TRekapitulacia_Frm(ui::Component* owner, bool valued)
    : ui::Form(owner, valued ? "PrnRecapitulaciaPriceList_Frm" : "Rekapitulacia_Frm") {
    Rk.Name = "Rk";
    NeedsRecapRows({}, Rk);
    SetA4Layout(QRep, Rk);
    const int w = QRep.PrintableWidth();
    const std::string title = valued ? "Рекапитулация (остойностена)" : "Рекапитулация";
    AddLayoutPageHeader(*this, QRep, "HeadL", "");
    auto& band = Make<report::QRBand>("TitleBand", &QRep, report::BandType::Title);
    band.SetHeight(4 * kLayoutRow + 16);
    TitleL = NeedsTitleLine(*this, band, "TitleL", 2, w, true);
    TitleL->SetCaption(title);
    KolL = NeedsTitleLine(*this, band, "KolL", kLayoutRow + 10, w, false);
    RecL = NeedsTitleLine(*this, band, "RecL", 2 * kLayoutRow + 10, w, false);
    FiltL = NeedsTitleLine(*this, band, "FiltL", 3 * kLayoutRow + 10, w, false);

    // The group starts anew when SFL changes, which separates materials from semi-products. Its
    // band carries the kind's heading and also the column captions, so they are repeated for each
    // kind.
    auto& group = Make<report::QRGroup>("KindGroup", &QRep);
    group.SetExpression("Rk.SFL");
    group.SetHeight(4 * kLayoutRow + 8);
    auto& kind = Make<report::QRExpr>("KindL", &group);
    kind.SetExpression("IF(Rk.SFL = 0, 'Необходими материали', 'В това число полуфабрикати')");
    kind.SetBounds(0, 2, w, kLayoutRow);
    auto& detail = Make<report::QRBand>("Detail", &QRep, report::BandType::Detail);
    detail.SetHeight(kLayoutRow + 4);
    // Leaves room above the column captions for the kind line and the shared caption line. The
    // captions are two rows high, so they end at 4 * kLayoutRow + 6, just inside the band's
    // height.
    const int top = 2 * kLayoutRow + 6;
    if (!valued) {
        // Shared heading over the two stock columns, which begin 240 from the right edge and end
        // where the 80 wide shortage column starts.
        AddLayoutLabel(*this, "NalCap", group, "Налично количество в ...", w - 240, kLayoutRow + 4,
                       156);
        NeedsColumns(*this, Rk, group, top, detail,
                     {{"ID", "Код / Означение", 80, 0},
                      {"MatName", "Наименование на материал (полуфабрикат)", 0, 0},
                      {"Kol", "Необходимо Количество", 90, kQtyTag},
                      {"MRName", "Мярка", 44, 0},
                      {"NalMat", "материали", 80, kQtyTag},
                      {"NalNez", "незав.произв.", 80, kQtyTag},
                      {"Nedost", "Недостиг", 80, kQtyTag}},
                     w);
        return;
    }
    AddLayoutLabel(*this, "NeedCap", group, "Необходимо по рецепта", w - 480, kLayoutRow + 4, 170);
    AddLayoutLabel(*this, "ShortCap", group, "Недостиг", w - 160, kLayoutRow + 4, 156);
    NeedsColumns(*this, Rk, group, top, detail,
                 {{"ID", "Код / Означение", 70, 0},
                  {"MatName", "Наименование на материал (полуфабрикат)", 0, 0},
                  {"Kol", "количество", 84, kQtyTag},
                  {"Stoinost", "стойност", 84, kAmountTag},
                  {"MRName", "Мярка", 40, 0},
                  {"Edc", "Ед. цена", 70, kAmountTag},
                  {"Nedost", "количество", 80, kQtyTag},
                  {"StNed", "стойност", 80, kAmountTag}},
                 w);
    // Only the valued layout has totals, one footer per kind; the plain one has already returned.
    auto& footer = Make<report::QRBand>("KindFooter", &QRep, report::BandType::GroupFooter);
    footer.SetHeight(kLayoutRow + 8);
    group.SetFooterBand(&footer);
    auto& total = Make<report::QRExpr>("TotalL", &footer);
    total.SetExpression("IF(Rk.SFL = 0, 'Общо за материали', 'Общо за полуфабрикати')");
    total.SetBounds(70, 4, 200, kLayoutRow);
    for (const auto& [field, left, width, tag] :
         {std::tuple{"Kol", w - 408, 80, kQtySumTag},
          std::tuple{"Stoinost", w - 324, 80, kAmountSumTag},
          std::tuple{"Nedost", w - 160, 76, kQtySumTag},
          std::tuple{"StNed", w - 80, 76, kAmountSumTag}}) {
        auto& sum = Make<report::QRExpr>(std::string("Sum") + field, &footer);
        sum.SetExpression(std::string("SUM(Rk.") + field + ")");
        // Without the reset the semi-products' total would also include the materials printed
        // before it.
        sum.SetResetAfterPrint(true);
        sum.SetBounds(left, 4, width, kLayoutRow);
        sum.SetAlignment(ui::TextAlignment::Right);
        sum.SetTag(tag);
    }
}

// Production list of the semi-products. As in the recapitulation, the empty dataset comes first so
// the cells have fields to bind to. There is no grouping, so the captions sit in a column header
// band of their own.
TPrnProdPlan_Frm::TPrnProdPlan_Frm(ui::Component* owner) : ui::Form(owner, "PrnProdPlan_Frm") {
    Pp.Name = "Pp";
    NeedsSemiProductRows({}, Pp);
    SetA4Layout(QRep, Pp);
    const int w = QRep.PrintableWidth();
    AddLayoutPageHeader(*this, QRep, "HeadL", "");
    auto& band = Make<report::QRBand>("TitleBand", &QRep, report::BandType::Title);
    band.SetHeight(3 * kLayoutRow + 10);
    NeedsTitleLine(*this, band, "TitleL", 2, w, true)
        ->SetCaption("Планн за приозводство на полуфабрикати необходими за");
    KolL = NeedsTitleLine(*this, band, "KolL", kLayoutRow + 10, w, false);
    auto& heads = Make<report::QRBand>("Heads", &QRep, report::BandType::ColumnHeader);
    heads.SetHeight(2 * kLayoutRow + 6);
    auto& detail = Make<report::QRBand>("Detail", &QRep, report::BandType::Detail);
    detail.SetHeight(kLayoutRow + 4);
    NeedsColumns(*this, Pp, heads, 2, detail,
                 {{"ID", "№ Полуфабрикат", 90, 0},
                  {"MatName", "Наименование на полуфабриката", 0, 0},
                  {"Recepta", "Да се произведе по рецепта № ", 190, 0},
                  {"NKol", "Количество", 90, kQtyTag},
                  {"MrName", "Мярка", 50, 0}},
                 w);
}

// Asks for product, recipe, quantity, date, warehouses, price list and the kind of output, then
// reads the stocks, explodes the product level by level and previews up to three layouts.
// Cancelling any question ends the run with nothing printed. Accepted answers are added to the
// information window as they come, so the user sees the choices made so far.
void RunMaterialNeedsPlan(const std::string& Caption) {
    reporting::ReportInfoOpen(Caption);
    // Closes the information window on whichever return is taken, so the many early exits below
    // need no closing call.
    struct InfoClose {
        ~InfoClose() { reporting::ReportInfoClose(); }
    } infoClose;
    std::string product;
    // An empty code accepted in the dialog asks again; only cancelling leaves the loop. The recipe
    // is asked in the same way.
    do {
        if (!reporting::AskMaterialEx(product, "Посочете изделието", false))
            return;
        product = core::Trim(product);
    } while (product.empty());
    reporting::ReportInfoAdd("За изделие", product);
    std::string recipe;
    do {
        // The filter limits the choice to recipes of the chosen product, with the product code
        // written as a filter literal.
        if (!reporting::AskCatalogCode(recipe, "Посочете рецепта", "FBDATA", "Recepti", "ReceptaId",
                                       "Rec_Text", "Рецепта №@Рецепта наименование", 3, 333, 3330,
                                       0, "IzdelieId=" + data::FilterLiteral(product), 0))
            return;
        recipe = core::Trim(recipe);
    } while (recipe.empty());
    // No name means the recipe does not belong to this product or does not exist, and the run
    // stops here instead of asking again.
    const auto recipeName = PlanRecipeName(product, recipe);
    if (!recipeName) {
        ui::ShowMessageDialog("Некоректен номер рецепта", ui::mtError, ui::kProgramCaption,
                              {ui::mbOK});
        return;
    }
    reporting::ReportInfoAdd("Рецепта", recipe + " - " + *recipeName);
    std::string qtyText;
    double qty = 0;
    for (;;) {
        if (!reporting::AskDocumentNumber("", "", qtyText, true, "Планувано количество", false, ""))
            return;
        // Text that is not a number becomes kNotANumber, so one test refuses it together with zero
        // and negative quantities. The text as typed is kept for the titles, the parsed value for
        // the calculation.
        qty = core::ParseAmountDef(core::Trim(qtyText), core::kNotANumber);
        if (qty != core::kNotANumber && qty > 0)
            break;
        ui::ShowPlainMessage("Некоректно въведено количество!");
    }
    qtyText = core::Trim(qtyText);
    reporting::ReportInfoAdd("Планувано количество", qtyText);
    // Today is proposed; an unreadable date repeats the question with the typed text still in
    // place.
    std::string dateText = core::DateToStr(core::Date());
    std::optional<core::DateTime> date;
    while (!date) {
        if (!reporting::AskDateTextLabeled(dateText, " Към дата "))
            return;
        date = core::TryStrToDate(core::Trim(dateText));
    }
    reporting::ReportInfoAdd("Към дата", core::DateToStr(*date));
    std::string lists[2];
    const char* captions[2] = {"Избройте материалните складове",
                               "Избройте складовете за незав.произв."};
    // The first pass asks for the material warehouses, the second for those of unfinished
    // production. An empty list is a valid answer to both.
    for (int i = 0; i < 2; ++i) {
        for (;;) {
            // A list of codes: the single-warehouse dialog refuses "1,2" as an unknown code.
            if (!ui::InputQuery(captions[i], "Складове:", lists[i]))
                return;
            if (NeedsWarehouseListValid(lists[i]))
                break;
            ui::ShowPlainMessage("Некоректно въведени складове!!!");
        }
        lists[i] = core::Trim(lists[i]);
        reporting::ReportInfoAdd(i == 0 ? "Материални складове" : "Складове незав.произв.",
                                 lists[i]);
    }
    // The price list is optional. Left empty, it drops the valued recapitulation further down.
    std::string prices;
    if (!reporting::AskPriceKind("Остойностяване по ценова листа", prices))
        return;
    prices = core::Trim(prices);
    if (!prices.empty())
        reporting::ReportInfoAdd("Ценова листа", prices);
    int choice = 1;
    if (!reporting::AskListChoice(" Филтри ",
                                  {"Със допълнителна информация за наличностите",
                                   "Без наличност(само списък с необходимите материали)"},
                                  choice, 110, 500))
        return;
    // The second choice asks for the bare list of needs without stock.
    const bool withStock = choice != 2;

    std::string why;
    auto stocks = ReadPlanStocks(*date, lists[0], lists[1], prices, why);
    if (!stocks) {
        ui::ShowPlainMessage(why);
        return;
    }
    // Only the two stock collections are emptied; whatever else was read for the plan stays
    // available.
    if (!withStock)
        stocks->Materials.clear(), stocks->Wip.clear();
    std::string productName;
    const std::string unit = NeedsUnitAndName(product, productName);
    std::vector<WorkPlanRow> plan;
    // The callback is called for a level with its rows and shows them in a modal form over that
    // same vector, so the form works on the plan's own rows. Its answer, true on OK, tells the
    // explosion whether the user accepted the level.
    const PlanOutcome out = ExplodePlanProduct(
        {product, recipe, qty}, *stocks,
        [&](int level, const PlanProduct&, std::vector<WorkPlanRow>& rows) {
            TProdPlanNivo_Frm f(nullptr, rows, level);
            f.RCap.SetCaption("(За " + qtyText + " " + unit + "  " + product + " - " + productName +
                              ")");
            return f.ShowModal() == ui::mrOk;
        },
        plan);
    // The reason is shown whenever there is one, but only an outcome that is not Ok, or an empty
    // plan, stops the printing.
    if (!out.Failure.empty())
        ui::ShowPlainMessage(out.Failure);
    if (!out.Ok || plan.empty())
        return;

    const std::string qtyLine = qtyText + " " + unit + "   " + product + " - " + productName;
    NeedsPlanTitles t{"За произвеждането на " + qtyLine,
                      "по рецепта №" + recipe + " - " + *recipeName,
                      PlanStockFilterText(lists[0], lists[1])};
    // The plain recapitulation comes first, then the valued one if a price list was chosen. Both
    // are summed from the same plan, and the filter line names the warehouses in the first and the
    // price list in the second.
    for (const bool valued : {false, true}) {
        if (valued && prices.empty())
            continue;
        auto f = ui::MakeForm<TRekapitulacia_Frm>(valued);
        NeedsRecapRows(plan, f->Rk);
        f->KolL->SetCaption(t.Quantity);
        f->RecL->SetCaption(t.Recipe);
        f->FiltL->SetCaption(valued ? PlanPriceListText(prices) : t.Filter);
        NeedsPreview(*f, f->QRep, f->TitleL->Caption());
    }
    auto p = ui::MakeForm<TPrnProdPlan_Frm>();
    NeedsSemiProductRows(plan, p->Pp);
    // A product made directly from materials has no exploded rows, so there is no production list
    // to show.
    if (p->Pp.IsEmpty())
        return;
    p->KolL->SetCaption(qtyLine + "   (по рецепта №" + recipe + "-" + *recipeName + ")");
    NeedsPreview(*p, p->QRep, "Планн за приозводство на полуфабрикати");
}

void RegisterMaterialNeedsPlan() {
    // The first argument of the menu call becomes the caption of the information window.
    features::RegisterFeatureProcedure("RunMaterialNeedsPlan", [](features::FeatureCall& call) {
        RunMaterialNeedsPlan(features::TextArg(call, 0));
    });
}

} // namespace production
