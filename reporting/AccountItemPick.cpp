// The F9 pick of an analytic field: the installed open items, else the stock of a material
// account.
#include "reporting/AccountItemPick.h"

#include <utility>

#include "catalogs/StockLookup.h"
#include "common/DateParts.h"
#include "common/KartLookup.h"
#include "common/Settings.h"
#include "platform/ui/MessageDialog.h"

namespace reporting {

namespace {

// Fills an analytic field from one of two pick lists, chosen by account and level. PickAccountItem
// first asks the installed hooks whether the account keeps open items at the level; if not, levels
// 1 and 2 of a material account get the stock list. The hooks sit in one function-local static
// that SetOpenItemHooks replaces, so they must be installed before open items can be offered. A
// result with Target 0 means no field is to be filled.
OpenItemHooks& Hooks() {
    static OpenItemHooks hooks;
    return hooks;
}

const char* const kNoPickData = "Няма  данни за справката!\r\n(отговарящи на посочените критерии)";

void NoDataWarning() {
    ui::ShowMessageDialog(kNoPickData, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

bool IsMaterialAccount(const std::string& account) {
    std::string res;
    return common::KartNoToName("FBDATA", "ForGroup30", "Smetka", account, res, true);
}

} // namespace

bool OpenItemsOn() {
    return common::ReadBoolSetting(4, 802, 880, 802);
}

void SetOpenItemHooks(OpenItemHooks hooks) {
    Hooks() = std::move(hooks);
}

AccountItemChoice PickAccountItem(const std::string& account, const Analytics& levels,
                                  core::DateTime date, int level, const std::string& zip1,
                                  const std::string& zip2) {
    const OpenItemHooks& hooks = Hooks();
    if (hooks.IsOpenItemAccount && hooks.IsOpenItemAccount(account, level)) {
        // A hook that is not installed gives nullopt, the same as no items loaded, so both end in
        // the warning.
        const auto key =
            hooks.PickOpenItem ? hooks.PickOpenItem(account, levels, date, level) : std::nullopt;
        if (!key) {
            NoDataWarning();
            return {};
        }
        // An empty key means the list was left without a choice: Target becomes 0 and no warning
        // follows.
        return {key->empty() ? 0 : level, *key};
    }
    if ((level == 1 || level == 2) && IsMaterialAccount(account)) {
        catalogs::StockAvailabilityRequest request;
        request.Kind = account;
        request.Year = common::YearOfDate(date);
        request.Month = common::MonthOfDate(date);
        request.Alias = "FBDATA";
        request.TbName = "Mat";
        request.IDField = "ID";
        request.TextField = "Text_Text";
        const auto chosen = catalogs::ShowStockLookupEx(request, level == 1 ? zip1 : zip2);
        if (chosen.Status == catalogs::StockLookupStatus::NoData)
            NoDataWarning();
        if (chosen.Status != catalogs::StockLookupStatus::Chosen)
            return {};
        // A stock code goes to field 1 even when the pick was started in level 2; there the level
        // only decides between zip1 and zip2.
        return {1, chosen.Code};
    }
    if (!hooks.PickOpenItem) {
        ui::ShowMessageDialog("Списъкът на отворените позиции все още не е достъпен.",
                              ui::mtInformation, "PELVA '98", {ui::mbOK});
        return {};
    }
    return {};
}

} // namespace reporting
