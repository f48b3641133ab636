// The conversion of customers' orders into sales documents.
#include "reports/trade/orders/OrderConversion.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/NumberAsks.h"
#include "reporting/StepDialog.h"
#include "sales/OrderInvoicing.h"

namespace trade {

// Reads the numbers of the stored orders and filters them here, because NDoc is text and some
// values may not be whole numbers; those are dropped. A failed read gives an empty list, just as
// an empty range does.
std::vector<std::string> OrdersInRange(std::int64_t from, std::int64_t to) {
    std::unique_ptr<data::MemTable> rows;
    // Pairs sort by value and then by text, so 9 comes before 10, and the text goes on to
    // invoicing as it was stored.
    std::vector<std::pair<std::int64_t, std::string>> found;
    if (common::ServerSqlTable("SELECT NDoc FROM DBSys.F_Zaiavki", {}, 1, rows) && rows) {
        rows->Open();
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const std::string number = core::Trim(rows->FieldByName("NDoc").AsString());
            const auto n = core::TryStrToInt64(number);
            if (n && *n >= from && *n <= to)
                found.emplace_back(*n, number);
        }
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (auto& [n, number] : found)
        out.push_back(std::move(number));
    return out;
}

// The kind and Vid choose nothing yet: every order becomes a sales invoice of the window 789.
void ConvertOrdersToInvoices(int /*Vid*/, std::int64_t Feature) {
    const int feature = static_cast<int>(Feature);
    const double preset = core::ParseAmountDef(core::Trim(common::GetNastr(2, 810, feature, 1)), 0);
    // Casting a NaN or an infinity to an integer is undefined, so such a preset becomes 0; 1250.7
    // becomes 1250.
    std::int64_t from = std::isfinite(preset) ? static_cast<std::int64_t>(std::trunc(preset)) : 0;
    std::int64_t to = 0, kind = 0;
    if (reporting::AskArchiveRangeKindStep(from, to, kind, false, "Обработване на заявки от №",
                                           true, feature) != reporting::kStepOk)
        return;
    const std::vector<std::string> orders = OrdersInRange(from, to);
    std::string refused;
    for (const std::string& order : orders) {
        // Each order is invoiced by its own call, so a refusal is noted and the loop goes on to
        // the next one.
        const sales::OrderInvoiced done = sales::InvoiceOrder(order);
        if (!done.Stored)
            refused += (refused.empty() ? "" : "\r\n") + ("Заявка № " + order + ": " + done.Reason);
    }
    // An empty list goes through the refusal text too; otherwise a run that made nothing would
    // report success.
    if (orders.empty())
        refused =
            "Няма заявки с номера от " + std::to_string(from) + " до " + std::to_string(to) + ".";
    if (refused.empty())
        ui::ShowPlainMessage("Обработката завърши успешно!");
    else
        ui::ShowPlainMessage("Възникна грешка при  обработката!\r\n" + refused);
}

} // namespace trade
