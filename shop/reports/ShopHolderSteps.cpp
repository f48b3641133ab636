// The holder's dialog of the shop reports over the firm's catalogues.
#include "shop/reports/ShopHolderSteps.h"

#include "common/ClientSession.h"
#include "platform/core/Text.h"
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

} // namespace shop
