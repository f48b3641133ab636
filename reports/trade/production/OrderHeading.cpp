// The customer order's heading read from the server with every value bound.
#include "reports/trade/production/OrderHeading.h"

#include <cstddef>
#include <memory>

#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/FixedCodeAsks.h"
#include "reports/trade/ReportRowsPreview.h"

namespace trade {

namespace {

// The fields of the first row of a bound read, in order; empty when there is none.
std::vector<std::string> FirstRow(const std::string& sql, const common::SqlValues& values,
                                  std::size_t count) {
    // Stays empty when the read gives no table or no rows, so callers test the size and not a
    // separate flag.
    std::vector<std::string> out;
    auto rows = ReadServerRows(sql, values);
    if (!rows || rows->RecordCount() == 0)
        return out;
    // Stops at the smaller of count and the fields present, so the result can be shorter than
    // asked for.
    for (std::size_t i = 0; i < count && static_cast<int>(i) < rows->FieldCount(); ++i)
        out.push_back(rows->Fields(static_cast<int>(i)).AsString());
    return out;
}

} // namespace

// Makes up to three reads: the order header, the customer name and the first order line. Only a
// missing header is a failure. A missing customer or line leaves its fields empty, and the result
// is still true.
bool AskOrderHeading(OrderHeading& h) {
    std::string order;
    if (!reporting::AskZaiavka(order, ""))
        return false;
    // Cleared only after the ask was accepted, so a cancelled ask leaves the caller's heading
    // untouched.
    h = OrderHeading{};
    h.Order = core::Trim(order);
    // An empty number skips the server read and falls into the same message as an unknown one. The
    // selected order fixes the indexes used below: 0 customer, 1 date, 2 year, 3 month.
    const std::vector<std::string> head =
        h.Order.empty() ? std::vector<std::string>{}
                        : FirstRow("SELECT NCust, Data, Godina, Mesec FROM DBSys.F_Zaiavki "
                                   "WHERE NDoc = :n",
                                   {{"n", h.Order}}, 4);
    if (head.size() < 4) {
        ui::ShowPlainMessage("Няма заявка с този номер!");
        return false;
    }
    h.Customer = head[0];
    h.Date = head[1];
    const auto customer =
        FirstRow("SELECT Text_Text FROM DBKart.Klienty WHERE Id = :k", {{"k", head[0]}}, 1);
    if (!customer.empty())
        h.CustomerName = customer[0];
    // The line is found by year, month and number, the first two taken from the header just read.
    // The left joins keep the line even when its article or unit is not in the catalogue.
    const auto line = FirstRow(
        "SELECT Zk.St, Zk.ZKol, M.Text_Text, Mr.TextS_Text FROM DBSys.ZaiaveniKol Zk "
        "LEFT JOIN DBKart.Mat M ON M.Id = Zk.St LEFT JOIN DBKart.Mrka Mr ON Mr.Id = M.FirstMr "
        "WHERE Zk.God = :g AND Zk.Mes = :m AND Zk.NDoc = :n",
        {{"g", core::TryStrToInt(head[2]).value_or(0)},
         {"m", core::TryStrToInt(head[3]).value_or(0)},
         {"n", h.Order}},
        4);
    // Gives an empty string for a missing field, so an order without lines needs no separate
    // branch.
    const auto lineText = [&](std::size_t i) { return i < line.size() ? line[i] : std::string(); };
    h.Item = lineText(0);
    h.Quantity = lineText(1);
    h.ItemName = lineText(2);
    h.Unit = lineText(3);
    return true;
}

std::vector<std::pair<std::string, std::string>> OrderHeadingVariables(const OrderHeading& h) {
    // All eight variables are always passed, with an empty value where nothing was found.
    return {{"NZaqvka", h.Order},       {"Data", h.Date},  {"N_Kl", h.Customer},
            {"Ime_Kl", h.CustomerName}, {"N_Mat", h.Item}, {"Ime_Mat", h.ItemName},
            {"Kol_Mat", h.Quantity},    {"Mqrka", h.Unit}};
}

} // namespace trade
