// The two layouts of the month's cost calculation and their preview.
#include "production/costs/CostPricePrint.h"

#include <memory>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "platform/report/NumberMasks.h"
#include "platform/report/Printables.h"
#include "platform/ui/MessageDialog.h"
#include "printing/LayoutPatterns.h"
#include "production/ReportLayoutParts.h"

namespace production {

namespace {

// Prints the month's cost calculation as two reports, one after the other, from a single layout
// class that a CostPrintShape adjusts. PreviewCostPriceCalculation picks the query that fits the
// shape, copies its rows into the layout's SebTB, fills in the year and month and opens the
// preview. The layout names its data components after the columns they show, so the aliases in the
// queries and the names in the constructor must stay the same. The group bands also depend on the
// ORDER BY of the queries.
constexpr const char* kSebTitle = "Калкулация на себестойността";
// Department, product and item of each cost line, the names joined where the catalogues have
// them; an item missing from StatCalc keeps an empty heading.
constexpr const char* kSebLinesSql =
    "SELECT c.ZvenoID, COALESCE(z.Text_Text, '') AS ZvenoText, c.IzdelieID,"
    " COALESCE(s.IzdelieText, '') AS IzdelieText, COALESCE(s.Kol, 0) AS Kol,"
    " COALESCE(s.IzdelieMqrkaText, '') AS Mrka, c.StatID, COALESCE(k.AntetText, '') AS AntetText,"
    " c.Argument, c.Edenica, c.Obshto FROM DBProd.SebStC c"
    " LEFT JOIN DBProd.Sebest s ON s.Godina = c.Godina AND s.Mesec = c.Mesec"
    " AND s.ZvenoID = c.ZvenoID AND s.IzdelieID = c.IzdelieID"
    " LEFT JOIN DBKart.Zvena z ON z.Id = c.ZvenoID LEFT JOIN DBKart.StatCalc k ON k.ID = c.StatID"
    " WHERE c.Godina = :G AND c.Mesec = :M ORDER BY c.ZvenoID, c.IzdelieID, c.StatID";
// Adds up Obshto over the products of a department: two products with 120 and 80 on the same item
// give one row of 200. No product columns are selected, so this query fits only a shape with
// ByProduct false.
constexpr const char* kSebTotalsSql =
    "SELECT c.ZvenoID, COALESCE(z.Text_Text, '') AS ZvenoText, c.StatID,"
    " COALESCE(k.AntetText, '') AS AntetText, SUM(c.Obshto) AS Obshto FROM DBProd.SebStC c"
    " LEFT JOIN DBKart.Zvena z ON z.Id = c.ZvenoID LEFT JOIN DBKart.StatCalc k ON k.ID = c.StatID"
    " WHERE c.Godina = :G AND c.Mesec = :M GROUP BY c.ZvenoID, c.StatID"
    " ORDER BY c.ZvenoID, c.StatID";

} // namespace

// A function-local static, so the reference and the address taken in PreviewCostPriceCalculation
// stay valid between calls.
const CostPrintShape& TSebRUF() {
    static const CostPrintShape shape{"TSebRUF", "", true};
    return shape;
}

// The non-empty subtitle also makes the title band higher and moves the year and month line down.
const CostPrintShape& TSebObRUF() {
    static const CostPrintShape shape{"TSebObRUF", "(по статии на калкулация - общо)", false};
    return shape;
}

// Builds the bands and columns for the shape; rows, year and month come later from the caller. The
// form name is the layout name without its first character, "TSebRUF" giving "SebRUF", so Layout
// must not be empty: substr(1) throws on an empty string.
CostCalculationLayout::CostCalculationLayout(ui::Component* owner, const CostPrintShape& shape)
    : ui::Form(owner, shape.Layout.substr(1)) {
    // The group expressions below refer to the table by this name.
    SebTB.Name = "SebTB";
    SetA4Layout(QRep, SebTB);
    const int w = QRep.PrintableWidth();
    const auto label = [this](const std::string& name, report::QRBand& band,
                              const std::string& caption, int left, int top, int width) {
        return AddLayoutLabel(*this, name, band, caption, left, top, width);
    };
    // The component name is also the data field, so a column renamed in the SQL must be renamed
    // here. A tag of 0 leaves tag and alignment as they are; another value sets the tag and aligns
    // right.
    const auto field = [this](const std::string& name, report::QRBand& band, int left, int top,
                              int width, int tag) {
        auto& t = Make<report::QRDBText>(name, &band);
        t.SetDataSet(&SebTB);
        t.SetDataField(name);
        t.SetBounds(left, top, width, kLayoutRow);
        if (tag != 0) {
            t.SetTag(tag);
            t.SetAlignment(ui::TextAlignment::Right);
        }
        return &t;
    };
    ui::Font bold;
    bold.Bold = true;

    AddLayoutPageHeader(*this, QRep, "HeadL", "(3-330-3510). Калкулация на себестойността", "Стр.");

    auto& title = Make<report::QRBand>("TitleBand", &QRep, report::BandType::Title);
    // The subtitle line takes 22 more, 54 + 22 = 76, the same step by which top moves on: the year
    // and month line sits at 30 without a subtitle and at 52 with one.
    title.SetHeight(shape.Subtitle.empty() ? 54 : 76);
    ui::Font big = bold;
    big.Size = 14;
    auto* head = label("TitleL", title, kSebTitle, 0, 2, w);
    head->SetFont(big);
    head->SetAlignment(ui::TextAlignment::Center);
    int top = 30;
    if (!shape.Subtitle.empty()) {
        label("SubTitleL", title, shape.Subtitle, 0, top, w)
            ->SetAlignment(ui::TextAlignment::Center);
        top += 22;
    }
    label("GodCap", title, "Година:", 0, top, 60);
    GodL = label("GodL", title, "", 64, top, 60);
    label("MesCap", title, "Месец:", 140, top, 60);
    MesL = label("MesL", title, "", 204, top, 60);

    // Item number and heading, then the amount columns of the shape.
    const int stat = 40, amount = 100;
    // The heading takes what the amounts leave. If w were 700, it would get 700 - 40 - 300 = 360
    // by product and 700 - 40 - 100 = 560 in the totals, so the last column ends at w in both
    // shapes.
    const int headingWidth = shape.ByProduct ? w - stat - 3 * amount : w - stat - amount;
    auto& zveno = Make<report::QRGroup>("ZvenoGroup", &QRep);
    zveno.SetExpression("SebTB.ZvenoID");
    label("ZvenoCap", zveno, "ЦЕХ:", 0, 2, 40)->SetFont(bold);
    field("ZvenoID", zveno, 44, 2, 80, 0)->SetFont(bold);
    field("ZvenoText", zveno, 128, 2, w - 128, 0)->SetFont(bold);
    // Points to the band that carries the column captions: the department band in the totals, the
    // product band otherwise.
    auto* headings = &zveno;
    int headingsTop = kLayoutRow + 6;
    if (shape.ByProduct) {
        zveno.SetHeight(kLayoutRow + 4);
        auto& product = Make<report::QRGroup>("IzdelieGroup", &QRep);
        // The department is part of the key, so a product that closes one department and opens the
        // next still starts a new group.
        product.SetExpression("SebTB.ZvenoID + SebTB.IzdelieID");
        label("IzdelieCap", product, "Изделие:", 0, 2, 60);
        field("IzdelieID", product, 64, 2, 90, 0);
        field("IzdelieText", product, 158, 2, w - 158 - 250, 0);
        label("KolCap", product, "Произв. к-во.:", w - 246, 2, 100);
        field("Kol", product, w - 142, 2, 90, 99);
        field("Mrka", product, w - 48, 2, 48, 0);
        headings = &product;
        headingsTop = kLayoutRow + 8;
    }
    // Set after the branch because both the band and the offset depend on it; in the totals this
    // is what gives the department band its height.
    headings->SetHeight(headingsTop + kLayoutRow + 6);
    label("StatCap", *headings, "Статия на калкулация", 0, headingsTop, stat + headingWidth - 4);
    // Captures headings and headingsTop by reference, so it must be called after the branch has
    // settled them. The "Cap" ending keeps the caption's name apart from the data field of the
    // same column.
    const auto column = [&](const char* name, const char* caption, int left) {
        label(std::string(name) + "Cap", *headings, caption, left, headingsTop, amount - 4)
            ->SetAlignment(ui::TextAlignment::Right);
    };
    auto& detail = Make<report::QRBand>("Detail", &QRep, report::BandType::Detail);
    detail.SetHeight(kLayoutRow + 4);
    field("StatID", detail, 0, 2, stat - 14, 0)->SetAlignment(ui::TextAlignment::Right);
    label("DashL", detail, "-", stat - 10, 2, 8);
    field("AntetText", detail, stat, 2, headingWidth - 4, 0);
    // Start of the first amount column; by product it moves two columns on before Obshto is
    // placed.
    int left = stat + headingWidth;
    if (shape.ByProduct) {
        column("Argument", "Аргумент", left);
        field("Argument", detail, left, 2, amount - 4, 99);
        column("Edenica", "За единица", left + amount);
        field("Edenica", detail, left + amount, 2, amount - 4, 99);
        left += 2 * amount;
    }
    column("Obshto", shape.ByProduct ? "Общо" : "ОБЩО", left);
    field("Obshto", detail, left, 2, amount - 4, 99);

    AddLayoutPageFooter(*this, QRep);
}

void PreviewCostPriceCalculation(int year, int month) {
    const common::SqlValues values{{"G", data::Value(year)}, {"M", data::Value(month)}};
    // Each pass queries, builds and previews on its own. A pass without rows leaves the function,
    // so when the first finds none the second is not tried.
    for (const CostPrintShape* shape : {&TSebRUF(), &TSebObRUF()}) {
        std::unique_ptr<data::MemTable> rows;
        // The order of the tests matters: rows is dereferenced only after the call has succeeded
        // and the pointer is known to be set.
        if (!common::ServerSqlTable(shape->ByProduct ? kSebLinesSql : kSebTotalsSql, values, 1,
                                    rows) ||
            !rows || rows->RecordCount() == 0) {
            ui::ShowPlainMessage("Няма  данни");
            return;
        }
        auto layout = ui::MakeForm<CostCalculationLayout>(*shape);
        CostCalculationLayout& l = *layout;
        l.SebTB.CopyDataSet(*rows, true);
        l.GodL->SetCaption(std::to_string(year));
        l.MesL->SetCaption(std::to_string(month));
        ApplySessionMasks(l);
        l.SebTB.First();
        // Must be set before Preview is called. The handler holds the layout by reference and is
        // valid only during this pass, as the layout is destroyed at its end.
        l.QRep.OnPreview = [&l](report::Report&) {
            printing::ShowPreview(l, l.QRep, printing::PreviewForm::Created, "", kSebTitle);
        };
        l.QRep.Preview();
    }
}

void RegisterCostPricePrint() {
    // The session is read when the feature runs, not at registration, so a changed working month
    // counts from the next run.
    features::RegisterFeatureProcedure("PreviewCostPriceCalculation", [](features::FeatureCall&) {
        const auto& s = common::CurrentSession();
        PreviewCostPriceCalculation(s.WorkYear, s.WorkMonth);
    });
}

} // namespace production
