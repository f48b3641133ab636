// The sales turnover per day of a period: its steps, the server's rows (ProdajbaPoDni) and the
// print with the averages over calendar days or days with sales.
#include <exception>
#include <string>

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/sales/SalesProfitLayouts.h"
#include "reports/trade/sales/SalesProfitReports.h"
#include "server/TServerMethods1Client.h"

namespace trade {

// Turns the answers of a chain of dialogs into one server call and a previewed report of sales
// turnover. ReportAverageDailySales fills the query step by step, leaves at the first step not
// confirmed, and hands the query to PrintAverageDailySales. That function fetches the rows with
// two totals and a day count, chooses which day count the form gets, and opens the preview. It
// returns false when the call fails, throws or brings no rows, and the step function does not use
// that result.
bool PrintAverageDailySales(const DailySalesQuery& q, bool ByDaysWithSales,
                            const std::string& Title) {
    std::unique_ptr<data::MemTable> rows;
    double s1 = 0, s2 = 0;
    std::int32_t days = 0;
    try {
        std::unique_ptr<data::Stream> stream;
        // The server call fills the stream, size and idx, and the loader needs them to build the
        // table. The conditions run left to right, so nothing is decoded after a failed call, and
        // rows is tested last.
        std::int64_t size = 0, idx = 0;
        if (!common::ConnectedServer().ProdajbaPoDni(core::DateToStr(q.From), core::DateToStr(q.To),
                                                     q.Warehouse, q.Group, q.Subgroup, s1, s2, days,
                                                     stream, size, idx) ||
            !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows) {
            ui::ShowMessageDialog(
                "Няма  данни за справката!\r\n(отговарящи на посочените критерии)", ui::mtWarning,
                "PELVA '98", {ui::mbOK});
            return false;
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    // A table that loads but holds no rows ends here without a dialog, unlike the failures above.
    if (rows->RecordCount() == 0)
        return false;
    // The table is declared before the form and so is destroyed after it, which keeps the rows
    // alive for the whole preview.
    auto f = ui::MakeForm<TPrnSprProdOboroti_Frm>();
    f->SetRows(*rows);
    // Both ends count, hence the added one: the 1st to the 31st gives 30 + 1 = 31, and a single
    // day gives 1. DateOf drops the time of day before the subtraction.
    const int calendar =
        static_cast<int>(core::DateOf(q.To).value - core::DateOf(q.From).value) + 1;
    f->ODays = ByDaysWithSales ? days : calendar;
    // Without a warehouse code the label keeps whatever text the form gave it.
    if (!q.Warehouse.empty()) {
        std::string name;
        common::KartNoToName("FBDATA", "Skld", "Text_Text", q.Warehouse, name, true);
        f->SklCap.SetCaption("Склад № " + q.Warehouse + " - " + core::Trim(name));
    }
    f->SM1 = s1;
    f->Sm2 = s2;
    f->DData = q.To;
    f->OData = q.From;
    f->PathL.SetCaption("(3-320)." + Title);
    f->Period.SetCaption("За периода от " + core::DateToStr(q.From) + " г. до " +
                         core::DateToStr(q.To) + " г.");
    f->R833.Preview();
    return true;
}

void ReportAverageDailySales(const std::string& Title) {
    using reporting::kStepOk;
    DailySalesQuery q;
    q.From = q.To = core::DateOf(core::Now());
    int average = 0, kind = 0; // presets from 0; the answers count from 1
    reporting::ReportInfoOpen(Title);
    // Every exit after the information window opens has to go through this, so the early returns
    // call it as they leave.
    const auto end = [] { reporting::ReportInfoClose(); };
    if (reporting::AskPeriodStep(q.From, q.To, false, false, "") != kStepOk)
        return end();
    reporting::ReportInfoAdd("Период", core::DateToStr(q.From) + " - " + core::DateToStr(q.To));
    if (reporting::AskGroupStep("Група материали/стоки", q.Group, false, "mat") != kStepOk)
        return end();
    // A code of blanks becomes empty here, and an empty code is reported as all groups.
    q.Group = core::Trim(q.Group);
    reporting::ReportInfoAdd("Група м-ли/стоки", q.Group.empty() ? "Всички" : q.Group);
    // A subgroup is asked for only within a chosen group; otherwise it is cleared so that the
    // query carries none.
    if (!q.Group.empty()) {
        if (reporting::AskSubgroupStep("Подгрупа материали/стоки", q.Group, q.Subgroup, false,
                                       "mat") != kStepOk)
            return end();
        q.Subgroup = core::Trim(q.Subgroup);
    } else {
        q.Subgroup.clear();
    }
    reporting::ReportInfoAdd("Подгрупа м-ли/стоки", q.Subgroup.empty() ? "Всички" : q.Subgroup);
    if (reporting::AskWarehouseStep(q.Warehouse, false, "") != kStepOk)
        return end();
    q.Warehouse = core::Trim(q.Warehouse);
    if (reporting::AskTwoOptionsStep("Среден оборот по", "Календарни дни", "Работни дни", average,
                                     false) != kStepOk)
        return end();
    if (reporting::AskTwoOptionsStep("Вид на справката ", "Текстов", "Графичен", kind, false) !=
        kStepOk)
        return end();
    // Closed before the kind is tested, so the graphic choice does not leave the window open.
    end();
    // The graphic kind prints nothing.
    if (kind == 2)
        return;
    // Answer 1 averages over calendar days and answer 2 over the days with sales counted by the
    // server.
    PrintAverageDailySales(q, average == 2, Title);
}

} // namespace trade
