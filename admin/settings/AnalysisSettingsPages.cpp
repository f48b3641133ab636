// "Интерактивен Анализ": its keys and the delay-day filters of the debts analysis
// (FiltyrDniZakysnenie), edited in a grid through the server's generic row writes; a filter the
// analysis cannot read is refused. "Протокол по чл.90 ал.2" saves and reloads that page.
#include <string>

#include "admin/posting/SettingsTable.h"
#include "admin/settings/SettingsGrids.h"
#include "admin/settings/SettingsPageView.h"
#include "admin/settings/ToolSettingsPages.h"
#include "analysis/trade/DebtGroupings.h"
#include "catalogs/KartRows.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/MessageDialog.h"

namespace admin {

namespace {

constexpr const char* kAnalysisPage = "Интерактивен Анализ";

// The grid's rows read again; a table the server does not give leaves it empty and says so.
void OpenDelayDays(const SettingsGrid& grid) {
    if (!OpenSettingsGrid(grid))
        ui::ShowMessageDialog("Грешка при четене на данните от сървъра!", ui::mtError,
                              kSettingsCaption, {ui::mbOK});
}

void WireAnalysisPage(SettingsPageView& page) {
    const SettingsGrid days =
        AddSettingsGrid(page, "DBGrid2", "FiltyrDniZakysnenie", {{"Dni", "Дни"}}, 30);
    days.Rows->SetTable("DBKart", "FiltyrDniZakysnenie");
    days.Rows->BeforePost = [](data::DataSet& rows) {
        const std::string text = core::Trim(rows.FieldByName("Dni").AsString());
        if (text.empty() || text == "*" || !analysis::DebtDayFilter(text))
            throw core::Error("Невалиден филтър: " + text);
    };
    if (ui::Label* caption = page.CaptionOf("LockColumnOrder"); caption != nullptr)
        caption->SetCaption("Настройка за дните закъснение в спр. 3109 и 3110");
    ThenRun(page.AfterLoad, [days] { OpenDelayDays(days); });
    page.AfterSave = [days] { return PostSettingsGridNewKey(days, "Id"); };
}

// The name of the analysis page's "Запис" and "Отказ": the page's number in the dialog.
std::string AnalysisButton(const char* stem) {
    int number = 0;
    for (const SettingsPageRows& p : SettingsPages()) {
        ++number;
        if (std::string(p.Caption) == kAnalysisPage)
            break;
    }
    return stem + std::to_string(number);
}

void WireVat90Page(SettingsPageView& page) {
    const auto press = [&page](const char* stem) {
        if (auto* button =
                dynamic_cast<ui::BitBtn*>(page.Owner().FindComponent(AnalysisButton(stem))))
            if (button->OnClick)
                button->OnClick(*button);
    };
    // The analysis page saves (and confirms) for this one, which keeps no rows of its own.
    page.ShowsSaved = false;
    page.BeforeSave = [press] {
        press("Zapis");
        return false;
    };
    page.CancelBtn.OnClick = [press](ui::Component&) { press("Otkaz"); };
}

} // namespace

void WireAnalysisSettingsPages(SettingsPageView& page) {
    if (page.Caption() == kAnalysisPage)
        WireAnalysisPage(page);
    else if (page.Caption() == "Протокол по чл.90 ал.2")
        WireVat90Page(page);
}

} // namespace admin
