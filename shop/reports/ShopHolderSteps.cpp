// The holder's dialog of the shop reports over the firm's catalogues.
#include "shop/reports/ShopHolderSteps.h"

#include <exception>

#include "common/ClientSession.h"
#include "common/ShellHooks.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/StepDialog.h"
#include "reports/stock/StockReportFrame.h"

namespace shop {

ShopStockAsk StartingShopAsk() {
    const auto& s = common::CurrentSession();
    ShopStockAsk a;
    a.Year = s.WorkYear;
    a.Month = s.WorkMonth;
    return a;
}

int AskShopHolderStep(bool mol, bool codeRequired, std::string& code, const std::string& caption) {
    const char* table = mol ? "Mol" : "Skld";
    const std::string label = caption.empty() ? (mol ? "МОЛ" : "Магазин") : caption;
    // Repeats until the code is known. A result other than kStepOk leaves at once, without a check
    // of the code, so callers must look at the result before they use it. An empty code that is
    // allowed still goes through KnownStockCode.
    for (;;) {
        const int r = reporting::AskCatalogCodeStep(code, label, "FBDATA", table, "ID", "Text_text",
                                                    true, "Номер#80@Наименование#250", 999, 999,
                                                    999, 0, "", 0, nullptr);
        code = core::Trim(code);
        if (r != reporting::kStepOk)
            return r;
        if ((!codeRequired || !code.empty()) && stock::KnownStockCode(table, code))
            return r;
    }
}

std::unique_ptr<data::MemTable> FetchShopRows(const std::string& progress, int steps,
                                              const ShopRowsCall& call) {
    ui::ShowProgress(progress, steps);
    std::unique_ptr<data::MemTable> rows;
    std::string msg;
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        // A refusal, a missing stream and a failed load end the same way, with rows null, and msg
        // holds the reason when the call gave one.
        if (call(stream, size, msg) && stream && data::StreamToMemTable(stream, rows, size, true) &&
            rows) {
            rows->Open();
            rows->First();
        } else {
            rows.reset();
        }
    } catch (const std::exception& e) {
        // A load that threw may have left rows partly filled; clearing it keeps null as the one
        // sign of failure.
        rows.reset();
        msg = e.what();
    }
    // Reached after success, refusal and a caught exception alike, so the progress window is
    // closed before a message is shown.
    common::ResetSessionClock();
    ui::CloseProgress();
    if (!rows)
        ui::ShowPlainMessage(msg.empty() ? std::string(stock::kStreamLoadFailed) : msg);
    return rows;
}

} // namespace shop
