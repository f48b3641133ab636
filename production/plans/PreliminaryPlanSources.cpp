// The preliminary plan's product sources over the sales lines, a server read of the orders and
// bound recipe reads.
#include "production/plans/PreliminaryPlanSources.h"

#include <map>
#include <memory>

#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "reports/trade/sales/GoodsSoldToCustomers.h"
#include "server/TServerMethods1Client.h"

namespace production {

// Gathers candidate products for a plan from past sales, customers' orders and stored recipes.
// Sales lines are summed here in memory, the order quantities come as a stream from the connected
// server, and the recipes come from a bound query. PlanOrderProduct is a pure text step that cuts
// an ordered article into the product and recipe codes PlanProductRecipes takes. Both server reads
// return nullopt when the read failed, while an empty vector means it worked and found no rows.
std::vector<PlanSoldProduct> PlanSoldProducts(core::DateTime from, core::DateTime to) {
    trade::GoodsSoldParams p;
    p.Kind = trade::GoodsSoldKind::Lines;
    p.From = from;
    p.To = to;
    const auto lines = trade::GoodsSoldLines(p);
    std::map<std::string, double> sums;
    for (lines->First(); !lines->Eof(); lines->Next()) {
        const std::string code =
            common::StripAfterLastDot(core::Trim(lines->FieldByName("Id").AsString()));
        if (!code.empty())
            sums[code] += lines->FieldByName("Kol").AsFloat();
    }
    std::vector<PlanSoldProduct> out;
    for (const auto& [code, kol] : sums)
        out.push_back({code, kol});
    return out;
}

// The conditions run from left to right, so the stream is unpacked only after the server accepted
// the call and delivered a stream with a positive size.
std::optional<std::vector<PlanOrderQuantity>> PlanOpenOrders(core::DateTime from, core::DateTime to,
                                                             const std::string& customer,
                                                             const std::string& material) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ConnectedServer().Prod_OpenOrderQuantities(from, to, core::Trim(customer),
                                                            core::Trim(material), stream, size) ||
        !stream || size <= 0 || !data::StreamToClientDataSet(stream, rows, size, idx, true) ||
        !rows)
        return std::nullopt;
    std::vector<PlanOrderQuantity> out;
    for (rows->First(); !rows->Eof(); rows->Next())
        out.push_back({core::Trim(rows->FieldByName("St").AsString()),
                       rows->FieldByName("ZKol").AsFloat(), rows->FieldByName("ZSt").AsFloat(),
                       rows->FieldByName("DKol").AsFloat(), rows->FieldByName("DSt").AsFloat()});
    return out;
}

// Cuts at the last dot, so "A.B.Z12" gives product "A.B" and recipe "12". Both outputs are set on
// each path, and the recipe is empty unless a suffix supplies one.
void PlanOrderProduct(const std::string& article, bool split, std::string& code,
                      std::string& recipe) {
    code = core::Trim(article);
    recipe.clear();
    if (!split)
        return;
    const std::size_t dot = code.rfind('.');
    if (dot == std::string::npos)
        return;
    const std::string tail = code.substr(dot + 1);
    code = code.substr(0, dot);
    // Only a capital Z marks a recipe. Any other suffix is still cut from the code, and "B.Z"
    // gives product "B" with an empty recipe.
    if (!tail.empty() && tail[0] == 'Z')
        recipe = core::Copy(tail.substr(1), 1, 20);
}

std::optional<std::vector<PlanRecipe>> PlanProductRecipes(const std::string& product,
                                                          const std::string& recipe) {
    std::unique_ptr<data::MemTable> t;
    // An empty :r makes the first half of the OR true, so one statement serves both the full list
    // and the single recipe. ReceptaID sets the order of the result.
    if (!common::ServerSqlTable(
            "SELECT ReceptaID, Rec_Text FROM DBProd.Recepti WHERE IzdelieID "
            "= :p AND (:r = '' OR ReceptaID = :r) ORDER BY ReceptaID",
            {{"p", data::Value(core::Trim(product))}, {"r", data::Value(core::Trim(recipe))}}, 1,
            t) ||
        !t)
        return std::nullopt;
    std::vector<PlanRecipe> out;
    for (t->First(); !t->Eof(); t->Next())
        out.push_back({core::Trim(t->FieldByName("ReceptaID").AsString()),
                       core::Trim(t->FieldByName("Rec_Text").AsString())});
    return out;
}

} // namespace production
