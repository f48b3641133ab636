// The production quantities window of a customer order.
#include "analysis/trade/TSetVuvProizv_Frm.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace analysis {

// Lists what the server reports for one order in a read-only grid whose columns and width are set
// once, here. ShowOrderProductionQuantities creates the form, has LoadOrder fill it, then shows it
// or, on failure, closes it. LoadOrder unpacks the reply into a temporary table and touches Rows
// only when that worked. The grid is bound to Rows there and not here, so it has no data before
// the first successful load.
TSetVuvProizv_Frm::TSetVuvProizv_Frm(ui::Component* owner) : ui::Form(owner, "TSetVuvProizv_Frm") {
    SetCaption("Пускане в производство (Лимитиране)");
    Rows.Name = "Rows";
    DBGrid1.SetReadOnly(true);
    DBGrid1.SetAlign(ui::Align::Client);
    const std::string mask = common::CurrentSession().QuantityMask;
    const int width =
        ui::SetListColumns(DBGrid1,
                           {{"SKL", "Склад №", 60},
                            {"St", "Арт. Номер", 90},
                            {"Mat_Name", "Арт. Наименование", 200},
                            {"NdKol", "Ост. за доставка (кол-во)", 100, true},
                            {"ZaProizvodstvo", "Във производство (кол-во)", 100, true},
                            {"NalKol", "Налично (кол-во)", 90, true},
                            {"FreeKol", "Свободно (кол-во)", 90, true}},
                           mask, ui::TextAlignment::Center);
    // Sized to its columns; the grid keeps the height of a few rows.
    SetClientWidth(width + 40);
    SetClientHeight(300);
}

bool TSetVuvProizv_Frm::LoadOrder(const std::string& year, const std::string& month,
                                  const std::string& customer, const std::string& order) {
    // A text that is no number is not refused here but sent as 0: " 5 " gives month 5, "abc" gives
    // 0.
    const std::optional<int> god = core::TryStrToInt(core::Trim(year));
    const std::optional<int> mes = core::TryStrToInt(core::Trim(month));
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    try {
        common::ConnectedServer().OrderProductionQuantities(god.value_or(0), mes.value_or(0),
                                                            customer, order, stream, size, idx);
        // No stream, a failed unpacking and a missing table all end as a null rows, which returns
        // false below without a message; only an exception shows one.
        if (!stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows)
            rows.reset();
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    if (!rows)
        return false;
    // The grid is detached while Rows is closed and refilled, and bound again once the cursor
    // stands on the first row.
    DBGrid1.SetDataSet(nullptr);
    Rows.Close();
    Rows.CopyDataSet(*rows, true);
    Rows.First();
    DBGrid1.SetDataSet(&Rows);
    return true;
}

void ShowOrderProductionQuantities(const std::string& year, const std::string& month,
                                   const std::string& customer, const std::string& order) {
    ui::Form* main = ui::App().MainForm();
    ui::Component& owner = main != nullptr ? static_cast<ui::Component&>(*main) : ui::App();
    auto& f = ui::CreateForm<TSetVuvProizv_Frm>(owner);
    if (main != nullptr)
        f.SetFormStyle(ui::FormStyle::MDIChild);
    if (!f.LoadOrder(year, month, customer, order)) {
        f.Close();
        return;
    }
    f.Show();
}

} // namespace analysis
