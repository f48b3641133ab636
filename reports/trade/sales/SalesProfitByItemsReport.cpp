// The sales profit by the cut levels of an account: its steps under the summary window, the
// server's rows and the template of 811 with its variables.
#include <array>
#include <exception>

#include "common/CatalogTexts.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/AccountAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreviewFR_form.h"
#include "reports/trade/ReportRowsPreview.h"
#include "reports/trade/sales/SalesProfitReports.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace {

enum ProfitStep { kPrPeriod, kPrAccount, kPrCut, kPrLots, kPrConfirm };

std::string CutName(int digit) {
    return digit > 0 ? "An" + std::to_string(digit) : std::string();
}

std::unique_ptr<data::MemTable> ReadSalesProfit(const SalesProfitQuery& q) {
    std::array<std::string, 5> cuts;
    for (std::size_t i = 0; i < q.Levels.size() && i < cuts.size(); ++i)
        cuts[i] = CutName(q.Levels[i]);
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    if (!common::ConnectedServer().Spravka_Pe4alba_Izdeliq(
            core::DateToStr(q.From), core::DateToStr(q.To), "", "", "", "", q.Account, cuts[0],
            cuts[1], cuts[2], cuts[3], cuts[4], q.Lots, stream, size, idx))
        return nullptr;
    std::unique_ptr<data::MemTable> rows;
    if (!data::StreamToClientDataSet(stream, rows, size, idx, true))
        return nullptr;
    return rows;
}

} // namespace

std::string CutLevelText(int count) {
    static const char* const texts[] = {"I НИВО", "II НИВО", "III НИВО", "IV НИВО", "V НИВО"};
    return count >= 1 && count <= 5 ? texts[count - 1] : std::string();
}

bool PreviewSalesProfitByItems(const SalesProfitQuery& q) {
    auto w = PreviewOfRows([&] { return ReadSalesProfit(q); }, "Няма  данни");
    if (!w)
        return false;
    if (!w->Inicial(3, 313, 811, "Печалба по изделия", "1", 3, 0, "0", "0"))
        return false;
    const std::size_t n = q.Levels.size();
    // The variables are typed texts: they print without the quotes of an expression.
    for (std::size_t k = 1; k <= 4; ++k)
        w->SetVariable("RNivo" + std::to_string(k), k < n ? CutName(q.Levels[k - 1]) : "");
    for (std::size_t k = 1; k <= 5; ++k)
        w->SetVariable("RAn" + std::to_string(k), k <= n ? CutName(q.Levels[k - 1]) : "");
    w->SetVariable("Period",
                   "От дата " + core::DateToStr(q.From) + " до дата " + core::DateToStr(q.To));
    w->SetVariable("Nivo", CutLevelText(static_cast<int>(n)));
    if (!w->ShowReport())
        return false;
    w->ShowModal();
    return true;
}

void ReportSalesProfitByItems() {
    SalesProfitQuery q;
    q.From = q.To = core::DateOf(core::Now());
    reporting::Analytics filter;
    int levels = 0;
    std::array<std::string, 5> cuts;
    int lotsChoice = 0;
    reporting::ReportStepChain chain("Продажба на стоки и материали за период");
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kPrPeriod:
            if (chain.Answer(reporting::AskPeriodStep(q.From, q.To, false, false, ""), kPrAccount))
                chain.Add("Период", core::DateToStr(q.From) + " - " + core::DateToStr(q.To));
            break;
        case kPrAccount:
            if (chain.Answer(reporting::AskAccountAnalyticsStep("Разрез за", q.Account, filter,
                                                                levels, true, core::DateTime{}),
                             kPrCut)) {
                q.Account = core::Trim(q.Account);
                chain.Add("Сметка", q.Account);
                for (std::size_t i = 0; i < filter.size(); ++i)
                    if (!core::Trim(filter[i]).empty())
                        chain.Add("За Ан. ниво " + std::to_string(i + 1), core::Trim(filter[i]));
            }
            break;
        case kPrCut: {
            std::array<std::string, 5> chosen = cuts;
            const int r = reporting::AskAnalyticCutStep(q.Account, levels, chosen[0], chosen[1],
                                                        chosen[2], chosen[3], chosen[4], true);
            if (r == reporting::kStepOk) {
                std::vector<std::string> given(chosen.begin(), chosen.end());
                try {
                    q.Levels = ParseCutLevels(given);
                } catch (const std::exception& e) {
                    ui::ShowMessageDialog(e.what(), ui::mtWarning, "PELVA '98", {ui::mbOK});
                    break;
                }
            }
            const bool lots = common::ReadBoolSetting(1, 380, 3712, 14);
            if (chain.Answer(r, lots ? kPrLots : kPrConfirm)) {
                cuts = chosen;
                if (!lots)
                    q.Lots = true;
                for (std::size_t k = 0; k < q.Levels.size(); ++k) {
                    std::string name;
                    common::GetAnalyticLevelName(q.Account, q.Levels[k], name);
                    chain.Add("Разрез ниво " + std::to_string(k + 1),
                              "АН" + std::to_string(q.Levels[k]) + "-" + core::Trim(name));
                }
            }
            break;
        }
        case kPrLots: {
            // The preset counts from 0: the first item the first time, then the last answer.
            int choice = lotsChoice > 0 ? lotsChoice - 1 : 0;
            if (chain.Answer(reporting::AskTwoOptionsStep("Партиди", "Без партиди", "С партиди",
                                                          choice, true),
                             kPrConfirm, kPrAccount)) {
                lotsChoice = choice;
                q.Lots = choice == 2;
                chain.Add("Партиди", q.Lots ? "С партиди" : "Без партиди");
            }
            break;
        }
        case kPrConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1, kPrCut)) {
                chain.Close();
                PreviewSalesProfitByItems(q);
            }
            break;
        }
    }
}

} // namespace trade
