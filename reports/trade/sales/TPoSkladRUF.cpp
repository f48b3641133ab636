// The sales of goods and products by warehouse.
#include "reports/trade/sales/TPoSkladRUF.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace po_sklad_layout {

// Left edges of the eleven columns; the last runs to the printable width.
constexpr std::array<int, 11> kPoSkladCols{0, 70, 290, 350, 440, 540, 620, 720, 810, 900, 990};

// Entry i is the heading of the column that starts at kPoSkladCols[i]. The first three are text
// columns, and the other eight match the entries of kDetail and kTotals shifted by 3.
constexpr const char* kCaptions[11] = {"№",
                                       "Наименование",
                                       "Мярка",
                                       "Количество",
                                       "Сума по продажна цена",
                                       "ДДС",
                                       "Обща сума",
                                       "Средна цена на изписване",
                                       "Средна продажна цена",
                                       "Нетна печалба",
                                       "Нетна печалба %"};

// The detail's columns 3 to 10: a field or an expression of the row.
constexpr const char* kDetail[8] = {
    "SkladStoCDS.Kol",
    "SkladStoCDS.Stojn",
    "SkladStoCDS.DDS",
    "SkladStoCDS.Stojn + SkladStoCDS.DDS",
    "IF(SkladStoCDS.Kol  = 0,0,SkladStoCDS.SebStojnIzp / SkladStoCDS.Kol)",
    "IF(SkladStoCDS.Kol  = 0,0,SkladStoCDS.Stojn / SkladStoCDS.Kol)",
    "IF(SkladStoCDS.Kol  = 0,0,SkladStoCDS.Stojn - SkladStoCDS.SebStojnIzp)",
    "IF(SkladStoCDS.Kol = 0,0,IF(SkladStoCDS.SebStojnIzp = 0,0,IF(SkladStoCDS.Stojn = 0,0,"
    "(SkladStoCDS.Stojn - SkladStoCDS.SebStojnIzp) / (SkladStoCDS.Stojn / 100))))"};

// The footers' columns 3 to 10, the same for a warehouse and the report.
constexpr const char* kTotals[8] = {
    "SUM(SkladStoCDS.Kol)",
    "SUM(SkladStoCDS.Stojn)",
    "SUM(SkladStoCDS.DDS)",
    "SUM(SkladStoCDS.Stojn) + SUM(SkladStoCDS.DDS)",
    "IF(SUM(SkladStoCDS.Kol)=0,0,SUM(SkladStoCDS.SebStojnIzp) / Sum(SkladStoCDS.Kol))",
    "IF(Sum(SkladStoCDS.Kol)  = 0,0,Sum(SkladStoCDS.Stojn) / Sum(SkladStoCDS.Kol))",
    "SUM(SkladStoCDS.Stojn) - SUM(SkladStoCDS.SebStojnIzp)",
    "IF(Sum(SkladStoCDS.Stojn)=0,0,(Sum(SkladStoCDS.Stojn) - Sum(SkladStoCDS.SebStojnIzp))/"
    "(Sum(SkladStoCDS.Stojn)/100))"};

// An empty mask is also passed on purpose, by the percentage column, to get the two-decimal
// format.
std::string PoSkladMask(const std::string& mask) {
    return mask.empty() ? "0.00" : mask;
}

} // namespace po_sklad_layout

// All the arithmetic is left to expressions evaluated by the report, so no print handlers are
// needed. The constructor lays every band on the same eleven column edges, and the data is
// expected in SkladStoCDS, whose Name is the prefix used in all the expressions.
TPoSkladRUF::TPoSkladRUF(ui::Component* owner) : report::TFormR_M(owner, "PoSkladRUF") {
    namespace pl = po_sklad_layout;
    SkladStoCDS.Name = "SkladStoCDS";
    R833.SetDataSet(&SkladStoCDS);
    const int w = R833.PrintableWidth();
    const auto left = [](std::size_t i) { return pl::kPoSkladCols[i]; };
    // A column reaches to the next one's left edge: column 1 is 290 - 70 = 220 wide. The last has
    // no neighbour and takes w - 990, so the printable width must be greater than 990.
    const auto width = [w](std::size_t i) {
        return (i + 1 < pl::kPoSkladCols.size() ? pl::kPoSkladCols[i + 1] : w) -
               pl::kPoSkladCols[i];
    };
    const common::ClientSession& s = common::CurrentSession();
    PlaceHeaderForWidth(*this, 420);
    // The key is checked first because at() throws when it is missing; the heading is then left
    // empty.
    F_Text.SetCaption(s.FirmData.count("f_text") ? s.FirmData.at("f_text") : "");
    PathL.SetCaption("(3-313)№810. Продажби на стоки и изделия по складове");
    QRL.SetEnabled(false);
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);
    TitleL.SetAlignment(ui::TextAlignment::Center);
    TitleL.SetBounds(0, 6, w, 24);
    TitleL.SetCaption("Продажби на стоки и изделия по складове");
    TitleL.FontRef().Bold = true;
    MesGodL.SetAlignment(ui::TextAlignment::Center);
    MesGodL.SetBounds(0, 34, w, 17);
    QRBand1.SetHeight(56);

    ColumnHeads.SetHeight(34);
    ColumnHeads.FrameRef().Top = true;
    ColumnHeads.FrameRef().Bottom = true;
    for (std::size_t i = 0; i < 11; ++i) {
        // The vector owns the labels through unique_ptr, so the raw pointer taken here stays valid
        // even when a later emplace_back reallocates the vector.
        auto* cap = Captions
                        .emplace_back(std::make_unique<report::QRLabel>(
                            this, "Cap" + std::to_string(i), &ColumnHeads))
                        .get();
        cap->SetCaption(pl::kCaptions[i]);
        cap->SetAlignment(ui::TextAlignment::Center);
        // Several headings are longer than their columns, so they wrap within the 30 units of
        // height that the 34-unit band allows.
        cap->SetWordWrap(true);
        cap->SetBounds(left(i) + 1, 2, width(i) - 2, 30);
        cap->SetShrinkFloor(5);
    }

    // The group breaks on a change of NSklad, so the rows must come ordered by warehouse to give
    // each one a single header and footer.
    WarehouseGrp.SetExpression("SkladStoCDS.NSklad");
    WarehouseGrp.SetFooterBand(&WarehouseFooter);
    WarehouseGrp.SetHeight(20);
    WarehouseCap.SetCaption("Склад:");
    WarehouseCap.SetBounds(2, 2, 60, 16);
    WarehouseCap.FontRef().Bold = true;
    WarehouseL.SetExpression("'№' + SkladStoCDS.NSklad + ' - ' + SkladStoCDS.SkladName");
    WarehouseL.SetBounds(64, 2, w - 66, 16);
    WarehouseL.FontRef().Bold = true;

    Detail.SetHeight(18);
    // These fields fill columns 0 to 2, in the order of the first three headings.
    const char* fields[3] = {"NMat", "MatName", "MrkName"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* t = Texts
                      .emplace_back(std::make_unique<report::QRDBText>(
                          this, std::string("Db") + fields[i], &Detail))
                      .get();
        t->SetDataSet(&SkladStoCDS);
        t->SetDataField(fields[i]);
        t->SetBounds(left(i) + 2, 1, width(i) - 4, 16);
        t->SetShrinkFloor(5);
    }
    // Shared by the detail and both footers so that their figures line up. It reads exactly eight
    // expressions, so an array passed here must have at least that many. The name prefix keeps the
    // components distinct: Row0 to Row7, Wh0 to Wh7 and All0 to All7. Capturing by reference is
    // fine because it is called only inside this constructor.
    const auto numbers = [&](report::QRBand& band, const char* const* exprs,
                             const std::string& name) {
        for (std::size_t i = 0; i < 8; ++i) {
            auto* e = Numbers
                          .emplace_back(std::make_unique<report::QRExpr>(
                              this, name + std::to_string(i), &band))
                          .get();
            e->SetExpression(exprs[i]);
            // Expression 0 is the quantity and expression 7 the percentage; those between, the
            // average prices included, use the amount mask.
            e->SetMask(pl::PoSkladMask(i == 0 ? s.QuantityMask : i == 7 ? "" : s.AmountMask));
            e->SetAlignment(ui::TextAlignment::Right);
            // The numbers start at column 3, hence the shift: expression 0 sits at 350 and
            // expression 7 at 990.
            e->SetBounds(left(i + 3) + 1, 1, width(i + 3) - 2, 16);
            e->SetShrinkFloor(5);
        }
    };
    // For a row sold for 200 with a cost of 150, the net profit is 50 and the percentage (200 -
    // 150) / (200 / 100) = 25, so it is measured against sales and not against cost. The IF
    // conditions give 0 where a quantity or sales amount of zero would be the divisor.
    numbers(Detail, pl::kDetail, "Row");
    WarehouseFooter.SetHeight(20);
    WarehouseFooter.FrameRef().Top = true;
    WarehouseTotalL.SetExpression("'Общо за склад ' + SkladStoCDS.NSklad");
    // The caption spans the three text columns and stops 2 before the quantity, at 348.
    WarehouseTotalL.SetBounds(2, 2, left(3) - 4, 16);
    WarehouseTotalL.FontRef().Bold = true;
    numbers(WarehouseFooter, pl::kTotals, "Wh");
    Summary.SetHeight(60);
    Summary.FrameRef().Top = true;
    TotalL.SetCaption("Общо :");
    TotalL.SetBounds(2, 2, left(3) - 4, 16);
    TotalL.FontRef().Bold = true;
    // Averages and percentages are calculated from the sums, not by adding the rows' results.
    // Sales of 100 and 300 with costs of 50 and 270 give 50 and 10 per cent on the rows, but (400
    // - 320) / (400 / 100) = 20 in total.
    numbers(Summary, pl::kTotals, "All");
    // The signature line sits below the totals, from column 6 to the right edge. It ends at 36 +
    // 16 = 52, which is why the summary band is 60 high.
    AccountantL.SetCaption("Счетоводител: ................................");
    AccountantL.SetBounds(left(6), 36, w - left(6), 16);
}

} // namespace trade
