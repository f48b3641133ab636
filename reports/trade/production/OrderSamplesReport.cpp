// The order samples report: the kind, the order, its heading and the rows from the server.
#include "reports/trade/production/OrderSamplesReport.h"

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
#include "reporting/TPreviewFR_form.h"
#include "reports/trade/ReportRowsPreview.h"
#include "reports/trade/production/OrderHeading.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace {

// Reports the casts, scrap or samples of one customer order, depending on a kind from 1 to 3.
// ReportOrderSamplesScrapCasts asks the kind, then the order, and builds the template variables
// from both. ReadCasts fetches the rows for the same pair and returns null when the server refuses
// or the load fails. It lets exceptions through, so its caller catches them and closes the
// progress window.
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
    // Keeps kind within 1 to 3, because it is used below as an index into three names.
    if (kind < 1 || kind > 3)
        kind = 1;
    OrderHeading h;
    if (!AskOrderHeading(h))
        return;
    static const char* const kNames[] = {"Слепки по заявка", "Брак по заявка", "Мостри по заявка"};
    auto variables = OrderHeadingVariables(h);
    // The kinds count from 1 and the array from 0, so kind 2 picks "Брак по заявка".
    variables.push_back({"Name_Spravka", kNames[kind - 1]});
    // Only casts are counted in pieces, so the other two kinds get the general quantity heading.
    variables.push_back({"Name_Kol", kind == 1 ? "Брой слепки" : "Количество"});
    ShowRowsOnTemplate(
        [&] {
            ui::ShowProgress("Подготовка на данните ...", 4);
            std::unique_ptr<data::MemTable> rows;
            try {
                rows = ReadCasts(h.Order, kind);
            } catch (const std::exception&) {
                // After a failure the code goes on with null rows, so the progress window is
                // closed on this path too.
                rows.reset();
            }
            ui::CloseProgress();
            return rows;
        },
        3, 363, 365, "Слепки по заявка", variables, "Няма  данни");
}

} // namespace trade
