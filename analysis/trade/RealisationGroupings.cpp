// The groupings of the realisation analysis, one entry each.
#include "analysis/trade/RealisationGroupings.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Error.h"

namespace analysis {

namespace {

using RItems = std::vector<SelectItem>;

// Builds the table of realisation groupings once and turns one of them into a level query. The
// small helpers make pairs of an SQL expression and its output name, RG and Keyed assemble them
// into a grouping, and RRow adds what a selected row hands on. A grouping is found by its place in
// the vector, so the order of the push_back calls must follow the indexes. The query takes the
// items of the first part only, so a grouping here keeps its whole select list in one part.
SelectItem RCol(const std::string& name) {
    return {name, name};
}
SelectItem RAs(const std::string& expr, const std::string& name) {
    return {expr, name};
}
// Wraps a column that is not in the group-by, which an aggregate query could not select bare.
// RMin("N_Gr", "Ime_Gr") gives Min(N_Gr) as Ime_Gr; without a name the column keeps its own.
SelectItem RMin(const std::string& field, const std::string& name = {}) {
    return {"Min(" + field + ")", name.empty() ? field : name};
}
RItems RJoin(std::initializer_list<RItems> lists) {
    RItems out;
    for (const RItems& l : lists)
        out.insert(out.end(), l.begin(), l.end());
    return out;
}

const RItems kRQty = {RAs("Sum(RKol)", "RKol"), RMin("Mqrka"), RAs("Sum(Kol2)", "Kol2"),
                      RMin("Mqrka2")};
// The average price is the summed amount over the summed quantity, not a mean of prices: amounts
// 30 and 60 with quantities 10 and 5 give 90 / 15 = 6. Quantities that cancel out, such as 5 and
// -5, give 0 instead of a division by zero.
const RItems kRPrice = {
    RAs("CASE WHEN Sum(RKol) = 0 THEN 0 ELSE Sum(REd_Cena*Kurs)/Sum(RKol) END", "EdCena")};
const RItems kRSums = {RAs("Sum(REd_Cena*Kurs)", "Suma"), RAs("Sum(RDDS*Kurs)", "DDS"),
                       RAs("Sum(RStoinost*Kurs)", "Obshto")};

// Everything goes into a single part that applies with or without quantities. The row kind is not
// set here; RRow or the caller does that afterwards.
Grouping RG(int index, std::string item, RItems select, std::vector<std::string> groupBy,
            std::vector<std::string> order, std::string caption, std::string name,
            QtyTotals totals) {
    Grouping g;
    g.Index = index;
    g.Item = std::move(item);
    g.Parts = {{Block::Items, std::move(select), When::Always}};
    g.GroupBy = std::move(groupBy);
    g.Order = std::move(order);
    g.Caption = std::move(caption);
    g.Name = std::move(name);
    g.Totals = totals;
    return g;
}

// What a selected row gives to the next level.
Grouping& RRow(Grouping& g, RowKind kind, std::string prefix, std::string word,
               std::vector<RowColumn> columns) {
    g.Row = kind;
    // Derived from the kind, so the flag and the row kind cannot disagree.
    g.OneRow = kind == RowKind::One;
    g.WordsPrefix = std::move(prefix);
    g.WordFields = {std::move(word)};
    g.RowColumns = std::move(columns);
    return g;
}

// A grouping of one key: the key, its name, the quantities and the sums.
Grouping Keyed(int index, std::string item, RItems keys, std::vector<std::string> groupBy,
               std::string order, std::string caption, std::string name, QtyTotals totals) {
    // Fixes the column order as keys, quantities, price and sums, with a single order column.
    return RG(index, std::move(item), RJoin({keys, kRQty, kRPrice, kRSums}), std::move(groupBy),
              {std::move(order)}, std::move(caption), std::move(name), totals);
}

std::vector<Grouping> MakeRealisationGroupings() {
    const QtyTotals shown = QtyTotals::Shown, hidden = QtyTotals::Hidden;
    // The lead and the tail are shared by groupings 0 and 10. NED and No_Dok here and Sar1 and
    // Sar2 in the tail are selected bare, so a grouping that uses both must group by all four.
    const RItems docLead = {RMin("Data"),
                            RCol("NED"),
                            RCol("No_Dok"),
                            RMin("ID_Klient", "ID_Napr"),
                            RMin("Ime_Klient", "Ime_Napr"),
                            RMin("BULSTAT"),
                            RMin("Dan_No")};
    const RItems docTail =
        RJoin({kRQty, kRPrice,
               RItems{RCol("Sar1"), RCol("Sar2"), RMin("DataDok"), RMin("DataW"), RMin("TimeW"),
                      RMin("Smetka", "PS"), RMin("Ime_Smetka", "Ime_PS"), RMin("BelStorno")}});
    std::vector<Grouping> gs;
    Grouping docs =
        RG(0, "Документи", RJoin({docLead, kRSums, docTail}), {"Sar1", "Sar2", "No_Dok", "NED"},
           {"No_Dok"}, "Справка по Документи", "Документи", shown);
    gs.push_back(RRow(docs, RowKind::One, "Документ ном.: ", "No_Dok",
                      {{"No_Dok", "No_Dok"}, {"NED", "NED"}}));
    Grouping skl = Keyed(1, "Складове", {RCol("ID_Sklad"), RMin("ImeSklad")}, {"ID_Sklad"},
                         "ImeSklad", "Справка по Складове", "Складове", shown);
    gs.push_back(RRow(skl, RowKind::List, "Име склад: ", "ImeSklad", {{"ID_Sklad", "ID_Sklad"}}));
    Grouping mat = Keyed(2, "Стоки",
                         {RCol("ID_Mat"), RMin("ImeMat"), RMin("N_Gr", "Ime_Gr"),
                          RMin("N_GrCh", "Ime_GrCh"), RMin("N_GrChCh", "Ime_GrChCh")},
                         {"ID_Mat"}, "ImeMat", "Справка по Стоки", "Стоки", shown);
    gs.push_back(RRow(mat, RowKind::List, "Име стока: ", "ImeMat", {{"ID_Mat", "ID_Mat"}}));
    Grouping gr = Keyed(3, "Гр. стоки", {RCol("Gr"), RMin("N_Gr", "Ime_Gr")}, {"Gr"}, "Ime_Gr",
                        "Справка по Група стоки", "Гр. стоки", shown);
    gs.push_back(RRow(gr, RowKind::List, "Група стоки: ", "Ime_Gr", {{"Gr", "Gr"}}));
    Grouping grCh =
        Keyed(4, "Подгр. стоки", {RCol("Gr"), RCol("GrCh"), RMin("N_GrCh", "Ime_GrCh")},
              {"Gr", "GrCh"}, "Ime_GrCh", "Справка по Подгрупа стоки", "Подгр. стоки", shown);
    // One row only, because a subgroup is a pair of values. As separate lists, the rows (1, 2) and
    // (3, 4) would also let (1, 4) and (3, 2) through.
    gs.push_back(
        RRow(grCh, RowKind::One, "Подрупа стоки: ", "Ime_GrCh", {{"Gr", "Gr"}, {"GrCh", "GrCh"}}));
    Grouping vid = Keyed(
        5, "Вид стоки", {RCol("Gr"), RCol("GrCh"), RCol("GrChCh"), RMin("N_GrChCh", "Ime_GrChCh")},
        {"Gr", "GrCh", "GrChCh"}, "Ime_GrChCh", "Справка по Вид стоки", "Вид стоки", shown);
    gs.push_back(RRow(vid, RowKind::One, "Вид стоки: ", "Ime_GrChCh",
                      {{"Gr", "Gr"}, {"GrCh", "GrCh"}, {"GrChCh", "GrChCh"}}));
    Grouping napr =
        Keyed(6, "Направление",
              {RAs("ID_Klient", "ID_Napr"), RMin("Ime_Klient", "Ime_Napr"), RMin("BULSTAT"),
               RMin("Dan_No")},
              {"ID_Klient"}, "Ime_Napr", "Справка по Контрагенти", "Контрагенти", shown);
    // The first name is the table's column for the condition, the second the level's field the
    // value is read from; they differ where the select renames the column.
    gs.push_back(
        RRow(napr, RowKind::List, "Направление: ", "Ime_Napr", {{"ID_Klient", "ID_Napr"}}));
    Grouping pot = Keyed(7, "Потребител", {RCol("SPOT"), RMin("ImePot")}, {"SPOT"}, "SPOT",
                         "Справка по Потребител", "Потребител", shown);
    gs.push_back(RRow(pot, RowKind::List, "Име потребител: ", "ImePot", {{"SPOT", "SPOT"}}));
    Grouping ps =
        Keyed(8, "Превозно средство", {RAs("Smetka", "PS"), RMin("Ime_Smetka", "Ime_PS")},
              {"Smetka"}, "PS", "Справка по Превозно средство", "Превозно средство", hidden);
    gs.push_back(RRow(ps, RowKind::List, "Превозно средство: ", "PS", {{"Smetka", "PS"}}));
    Grouping dil = Keyed(9, "Дилър", {RCol("ID_Dilar"), RMin("Ime_Dilar")}, {"ID_Dilar"},
                         "ID_Dilar", "Справка по Дилър", "Дилър", hidden);
    gs.push_back(RRow(dil, RowKind::List, "Дилър: ", "Ime_Dilar", {{"ID_Dilar", "ID_Dilar"}}));
    Grouping docMat = RG(10, "Док.-Стока",
                         RJoin({docLead, RItems{RCol("ID_Mat"), RMin("ImeMat")}, kRSums, docTail}),
                         {"Sar1", "Sar2", "No_Dok", "NED", "ID_Mat"}, {"No_Dok", "ImeMat"},
                         "Справка по Документи-Стока", "Документи-Стока", shown);
    // The rows of this grouping give no condition, so RRow and its words are not needed.
    docMat.Row = RowKind::None;
    gs.push_back(docMat);
    return gs;
}

} // namespace

const Grouping& RealisationGrouping(int index) {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<Grouping> groupings = MakeRealisationGroupings();
    // Must come before the cast below, which would turn a negative index into a huge one. The
    // count has to equal the number of entries built above.
    if (index < 0 || index >= kRealisationGroupingCount)
        throw core::Error("Няма справка с номер " + std::to_string(index));
    return groupings[static_cast<std::size_t>(index)];
}

LevelQuery BuildRealisationLevelQuery(int index, int broia4) {
    const Grouping& g = RealisationGrouping(index);
    LevelQuery q;
    q.Select = g.Parts.front().Items;
    q.GroupBy = g.GroupBy;
    q.DefaultOrder = g.Order;
    // The option counts from 1 and the query's field from 0: 1 becomes 0 and 2 becomes 1. Another
    // value leaves the field at its default, without a counter condition.
    if (broia4 == 1 || broia4 == 2)
        q.Broia4 = broia4 - 1;
    return q;
}

} // namespace analysis
