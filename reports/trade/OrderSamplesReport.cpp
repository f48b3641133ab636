// The order samples report: the kind, the order, its heading and the rows from the server.
#include "reports/trade/OrderSamplesReport.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/TPreviewFR_form.h"
#include "reports/trade/ReportRowsPreview.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace {

// Asks for a kind and an order number, checks that the order exists, gathers its heading and shows
// the server's rows on a print template. Three bound reads supply the heading: the order, its
// customer and its first line with the article. The detail rows come from ReadCasts inside the
// callback given to ShowRowsOnTemplate, and a failure there becomes a null table instead of an
// exception. Cancelling either question ends the report silently.
constexpr const char* kNoOrder = "Няма заявка с този номер!";

// The fields of the first row of a bound read, in order; empty when there is none.
std::vector<std::string> FirstRow(const std::string& sql, const common::SqlValues& values,
                                  std::size_t count) {
    // The result may be shorter than count, or empty, so callers check its size before indexing.
    std::vector<std::string> out;
    auto rows = ReadServerRows(sql, values);
    if (!rows || rows->RecordCount() == 0)
        return out;
    for (std::size_t i = 0; i < count && static_cast<int>(i) < rows->FieldCount(); ++i)
        out.push_back(rows->Fields(static_cast<int>(i)).AsString());
    return out;
}

// Any failed step, whether the server call, a missing stream or the loading, gives null. On
// success the table is open and stands on its first row.
std::unique_ptr<data::MemTable> ReadCasts(const std::string& order, int kind) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ConnectedServer().OrderSamplesScrapCasts(order, kind, stream, size) || !stream ||
        !data::StreamToMemTable(stream, rows, size, true) || !rows)
        return nullptr;
    rows->Open();
    rows->First();
    return rows;
}

} // namespace

void ReportOrderSamplesScrapCasts() {
    int kind = 1;
    if (!reporting::AskRadioChoice("Филтър по:", "Слепки", "Брак", "Мостри", kind, ""))
        return;
    // kind later indexes three names as kind - 1, so a value outside 1 to 3 falls back to 1.
    if (kind < 1 || kind > 3)
        kind = 1;
    std::string order;
    if (!reporting::AskZaiavka(order, ""))
        return;
    order = core::Trim(order);
    const std::vector<std::string> head =
        order.empty() ? std::vector<std::string>{}
                      : FirstRow("SELECT NCust, Data, Godina, Mesec FROM DBSys.F_Zaiavki "
                                 "WHERE NDoc = :n",
                                 {{"n", order}}, 4);
    // A blank number skips the read and arrives here with an empty head, so it gets the same
    // message as an unknown order. Past this point head[0] to head[3] exist: customer, date, year
    // and month.
    if (head.size() < 4) {
        ui::ShowPlainMessage(kNoOrder);
        return;
    }
    const auto customer =
        FirstRow("SELECT Text_Text FROM DBKart.Klienty WHERE Id = :k", {{"k", head[0]}}, 1);
    // The year and month come from the order's own row. The left joins keep the line even when its
    // article or Mrka row is missing.
    const auto line = FirstRow(
        "SELECT Zk.St, Zk.ZKol, M.Text_Text, Mr.TextS_Text FROM DBSys.ZaiaveniKol Zk "
        "LEFT JOIN DBKart.Mat M ON M.Id = Zk.St LEFT JOIN DBKart.Mrka Mr ON Mr.Id = M.FirstMr "
        "WHERE Zk.God = :g AND Zk.Mes = :m AND Zk.NDoc = :n",
        {{"g", core::TryStrToInt(head[2]).value_or(0)},
         {"m", core::TryStrToInt(head[3]).value_or(0)},
         {"n", order}},
        4);
    // An order without lines gives empty texts here instead of an index past the end.
    const auto lineText = [&](std::size_t i) { return i < line.size() ? line[i] : std::string(); };
    static const char* const kNames[] = {"Слепки по заявка", "Брак по заявка", "Мостри по заявка"};
    ShowRowsOnTemplate(
        [&] {
            ui::ShowProgress("Подготовка на данните ...", 4);
            std::unique_ptr<data::MemTable> rows;
            // Catching everything here lets CloseProgress run after a failed read too, so the
            // progress window does not stay open.
            try {
                rows = ReadCasts(order, kind);
            } catch (const std::exception&) {
                rows.reset();
            }
            ui::CloseProgress();
            return rows;
        },
        3, 363, 365, "Слепки по заявка",
        {{"NZaqvka", order},
         {"Data", head[1]},
         {"N_Kl", head[0]},
         {"Ime_Kl", customer.empty() ? std::string() : customer[0]},
         {"N_Mat", lineText(0)},
         {"Ime_Mat", lineText(2)},
         {"Kol_Mat", lineText(1)},
         {"Mqrka", lineText(3)},
         {"Name_Spravka", kNames[kind - 1]},
         {"Name_Kol", kind == 1 ? "Брой слепки" : "Количество"}},
        "Няма  данни");
}

} // namespace trade
