// The cost calculation report's rows read from the stored calculation by production account.
#include "production/posting/CostCalculationReport.h"

#include <map>
#include <utility>

#include "platform/core/Error.h"

namespace production {

namespace {

// Bounds of what one report carries.
constexpr std::size_t kMaxCostItems = 500;
constexpr std::size_t kMaxCostRows = 100000;

// Item 50 with the tail "Ed" gives the field name St50Ed.
std::string ItemField(int item, const char* tail) {
    return "St" + std::to_string(item) + tail;
}

} // namespace

// The last number ends with a line break too: 10 and 20 give "10\n20\n", and an empty list gives
// an empty string.
std::string CostCalculationItemList(const std::vector<int>& items) {
    std::string out;
    for (const int n : items)
        out += std::to_string(n) + "\n";
    return out;
}

// The items are read first because they decide the columns; the products then follow, with the
// item amounts of each looked up by department and product.
CostCalculationRows ReadCostCalculation(data::Session& db, int year, int month,
                                        const std::string& account, data::MemTable& rows) {
    CostCalculationRows result;
    auto& d = db.Db();
    auto items = d.Prepare("SELECT DISTINCT StatID FROM DBProd.SebStCs WHERE Godina = ?1 AND"
                           " Mesec = ?2 AND Smetka = ?3 ORDER BY StatID");
    items.Bind({year, month, account});
    while (items.Step()) {
        // Tested before the item is added, so 500 items pass and the 501st throws.
        if (result.Items.size() >= kMaxCostItems)
            throw core::Error("Твърде много статии на калкулация");
        result.Items.push_back(static_cast<int>(items.ColumnInt(0)));
    }
    // Item number to its place in Items, which is also its place in a row's amounts.
    std::map<int, std::size_t> column;
    for (std::size_t i = 0; i < result.Items.size(); ++i)
        column[result.Items[i]] = i;

    rows.AddFieldDef("ZvenoID", data::FieldType::String, 30);
    rows.AddFieldDef("ZvenoName", data::FieldType::String, 120);
    rows.AddFieldDef("IzdelieID", data::FieldType::String, 40);
    rows.AddFieldDef("IzdelieText", data::FieldType::String, 120);
    rows.AddFieldDef("IzdelieMqrkaText", data::FieldType::String, 10);
    rows.AddFieldDef("Kol", data::FieldType::Float);
    // The pair order, Ed before Ob, must match the order in which the amounts are appended to a
    // row below, as values are matched to fields by position.
    for (const int n : result.Items) {
        rows.AddFieldDef(ItemField(n, "Ed"), data::FieldType::Float);
        rows.AddFieldDef(ItemField(n, "Ob"), data::FieldType::Float);
    }
    rows.CreateDataSet();

    // Prepared once and bound anew for each product.
    auto lines = d.Prepare("SELECT StatID, Edenica, Obshto FROM DBProd.SebStCs WHERE Godina = ?1"
                           " AND Mesec = ?2 AND Smetka = ?3 AND ZvenoID = ?4 AND IzdelieID = ?5");
    auto products =
        d.Prepare("SELECT s.ZvenoID, COALESCE(z.Text_Text, ''), s.IzdelieID, s.IzdelieText,"
                  " s.IzdelieMqrkaText, s.Kol FROM DBProd.SebestS s"
                  " LEFT JOIN DBKart.Zvena z ON z.Id = s.ZvenoID"
                  " WHERE s.Godina = ?1 AND s.Mesec = ?2 AND s.Smetka = ?3"
                  " ORDER BY s.ZvenoID, s.IzdelieID");
    products.Bind({year, month, account});
    std::size_t count = 0;
    while (products.Step()) {
        // Counted before the test, so the row numbered 100000 is still taken and the next one
        // throws.
        if (++count > kMaxCostRows)
            throw core::Error("Твърде много изделия в калкулацията");
        std::vector<data::Value> values{
            data::Value(products.ColumnText(0)), data::Value(products.ColumnText(1)),
            data::Value(products.ColumnText(2)), data::Value(products.ColumnText(3)),
            data::Value(products.ColumnText(4)), data::Value(products.ColumnDouble(5))};
        // An item the product has no line for keeps 0.0, so a row has 6 + 2 × items values
        // whatever its lines are: 12 for three items.
        std::vector<std::pair<double, double>> amounts(result.Items.size(), {0.0, 0.0});
        lines.Reset();
        lines.Bind({year, month, account, products.ColumnText(0), products.ColumnText(2)});
        while (lines.Step()) {
            const auto at = column.find(static_cast<int>(lines.ColumnInt(0)));
            if (at != column.end())
                amounts[at->second] = {lines.ColumnDouble(1), lines.ColumnDouble(2)};
        }
        for (const auto& [ed, ob] : amounts) {
            values.emplace_back(ed);
            values.emplace_back(ob);
        }
        rows.AppendRecord(values);
    }
    // Without product rows the item list is emptied as well, though the item fields are already
    // defined in the set.
    if (rows.RecordCount() == 0)
        result.Items.clear();
    return result;
}

} // namespace production
