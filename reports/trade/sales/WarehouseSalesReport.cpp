// The sales by warehouse: the period, the warehouse, the article and the order asked, the rows
// of SpravkaPoSklad (the server's in both modes) previewed on TPoSkladRUF.
#include "reports/trade/sales/WarehouseSalesReport.h"

#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/sales/TPoSkladRUF.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace warehouse_sales_report {

// Collects the period, warehouse, article and sort order in a chain of steps, then previews the
// sales rows the server returns for them. ReportSalesByWarehouse keeps the answers in one
// WarehouseSalesParams and hands it to BuildWarehouseSalesProfit after the confirmation. The
// builder fetches the rows first and creates the form only when they have loaded, then copies them
// into the form's own table. The steps may be visited more than once, so each answer overwrites
// the earlier one.
enum WarehouseSalesStep { kWsPeriod, kWsWarehouse, kWsArticle, kWsSort, kWsConfirm };

// The longest code accepted for a warehouse or an article, as core::Length counts it: 30 passes,
// 31 brings the step up again.
constexpr int kMaxWarehouseSalesCode = 30;

} // namespace warehouse_sales_report

// Returns true only once the preview has been run. The try covers the server call and the loading;
// an exception raised while the form is built passes on to the caller.
bool BuildWarehouseSalesProfit(const WarehouseSalesParams& P) {
    std::unique_ptr<data::MemTable> rows;
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        // A false result is taken as no rows and ends in the warning box, before the stream is
        // touched.
        if (!common::ConnectedServer().SpravkaPoSklad(
                P.Warehouse, P.Article, core::DateToStr(P.From), core::DateToStr(P.To), stream,
                size, idx, P.Sort)) {
            ui::ShowMessageDialog("Няма  данни", ui::mtWarning, "PELVA '98", {ui::mbOK});
            return false;
        }
        if (!data::StreamToMemTable(stream, rows, size, true) || !rows)
            return false;
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    auto layout = ui::MakeForm<TPoSkladRUF>();
    layout->MesGodL.SetCaption("Период:" + core::DateToStr(P.From) + "-" + core::DateToStr(P.To));
    // The structure has to be copied before CreateDataSet, and the data set created before the
    // first Append.
    layout->SkladStoCDS.CopyStructure(*rows);
    layout->SkladStoCDS.CreateDataSet();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        layout->SkladStoCDS.Append();
        // Copying by index works because the target took its fields from the same table, in the
        // same order.
        for (int i = 0; i < rows->FieldCount(); ++i)
            layout->SkladStoCDS.Fields(i).SetValue(rows->Fields(i).AsValue());
        layout->SkladStoCDS.Post();
    }
    // Appending leaves the cursor at the last row, so it is put back before the preview.
    layout->SkladStoCDS.First();
    layout->R833.Preview();
    return true;
}

void ReportSalesByWarehouse(const std::string& Title) {
    namespace wr = warehouse_sales_report;
    WarehouseSalesParams p;
    // The period starts as today to today, with the time of day cut off; p outlives the loop, so a
    // repeated step offers the dates last held there.
    p.From = p.To = core::DateOf(core::Now());
    reporting::ReportStepChain chain(Title);
    // Each pass serves the current step. A case records its value and its summary line only when
    // Answer returns true; otherwise the loop just looks at the chain again.
    while (!chain.Done()) {
        switch (chain.Current()) {
        case wr::kWsPeriod:
            if (chain.Answer(reporting::AskPeriodStep(p.From, p.To, false, false, ""),
                             wr::kWsWarehouse))
                chain.Add("Период", core::DateToStr(p.From) + " - " + core::DateToStr(p.To));
            break;
        case wr::kWsWarehouse: {
            // The code starts empty on each visit, unlike the period, so an earlier answer is not
            // offered again.
            std::string code;
            const int r = reporting::AskWarehouseStep(code, true, "");
            code = core::Trim(code);
            // The test comes before Answer, so a code that is too long leaves the chain where it
            // is and the same step is asked again. It applies only to kStepOk; any other result
            // must reach the chain.
            if (r == reporting::kStepOk && core::Length(code) > wr::kMaxWarehouseSalesCode)
                break;
            if (chain.Answer(r, wr::kWsArticle)) {
                p.Warehouse = code;
                chain.Add("N склад", code);
            }
            break;
        }
        case wr::kWsArticle: {
            std::string code;
            const int r =
                reporting::AskCatalogCodeStep(code, "N Стока", "DBKart", "Mat", "Id", "Text_text",
                                              true, "", 999, 999, 999, 0, "", 0, nullptr);
            code = core::Trim(code);
            // The same limit and the same repeat as for the warehouse.
            if (r == reporting::kStepOk && core::Length(code) > wr::kMaxWarehouseSalesCode)
                break;
            if (chain.Answer(r, wr::kWsSort)) {
                p.Article = code;
                chain.Add("N стока", code);
            }
            break;
        }
        case wr::kWsSort: {
            // Preset to the third option, no sorting, on each visit. The range check below turns
            // anything outside 1 to 3 into 3 before it goes to the server.
            int choice = 3;
            if (chain.Answer(reporting::AskRadioChoiceStep("Сортиране по ...", "Количество",
                                                           "Нетна печалба ", "Без сортиране",
                                                           choice, false, ""),
                             wr::kWsConfirm))
                p.Sort = choice >= 1 && choice <= 3 ? choice : 3;
            break;
        }
        case wr::kWsConfirm:
            // The confirmation is the last step, so -1 stands where the others name their
            // successor. The chain is closed before the report is built, and the preview opens
            // after that.
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                chain.Close();
                BuildWarehouseSalesProfit(p);
            }
            break;
        }
    }
}

} // namespace trade
