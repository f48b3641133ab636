// The price-change history: its steps under the summary window, the one bound read of the
// history with its authors, and the layout TPrnPriceHron_Frm.
#include "reports/trade/prices/PriceChangeHistory.h"

#include <exception>

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TValProgress.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/prices/TPrnPriceHron_Frm.h"

namespace trade {

namespace price_history {

enum PriceHistoryStep { kPhPeriod, kPhList, kPhMaterial, kPhSort, kPhConfirm };

constexpr std::size_t kMaxPriceCode = 30;

void PriceHistoryWarning(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

bool PriceListExists(const std::string& code) {
    std::string res;
    return common::ServerSqlFields("SELECT Id FROM DBKart.Prices WHERE Id = :c", {{"c", code}},
                                   "Id", res) &&
           !res.empty();
}

} // namespace price_history

std::unique_ptr<data::MemTable> PriceHistoryRows(const PriceHistoryQuery& q, bool& Suppliers) {
    const std::string list = core::Trim(q.PriceList), material = core::Trim(q.Material);
    if (list.size() > price_history::kMaxPriceCode ||
        material.size() > price_history::kMaxPriceCode)
        throw core::Error("Твърде дълъг код!");
    const std::string delivery = core::Trim(common::GetNastr(1, 703, 789, 4003));
    Suppliers = !list.empty() && list == delivery;
    // The author's table is the program's choice, never the user's text.
    const std::string author = Suppliers ? "COALESCE(pot.Text_Text, '') AS PotrName"
                                         : "COALESCE(pot.SPOTRNm_Text, '') AS PotrName";
    const std::string join =
        Suppliers ? " LEFT JOIN DBKart.Klienty pot ON pot.Id = CAST(hs.UserID AS TEXT)"
                  : " LEFT JOIN DBPelva.SPOTR pot ON pot.SPOTR_Id = hs.UserID";
    const std::string order = !material.empty() ? " ORDER BY hs.Id, hs.ChDate"
                              : q.Sort == 2     ? " ORDER BY hs.IdMat, hs.ChDate"
                                                : " ORDER BY hs.ChDate";
    const std::string sql =
        "SELECT hs.ChDate, hs.Id, COALESCE(pr.Text_Text, '') AS PrcName, hs.IdMat,"
        " COALESCE(mt.Text_Text, '') AS MatName, hs.newprice AS Price, hs.fromdate AS FromDate,"
        " CAST(hs.UserID AS TEXT) AS Usr, " +
        author +
        " FROM DBKart.PricesMat_History hs LEFT JOIN DBKart.Prices pr ON pr.Id = hs.Id"
        " LEFT JOIN DBKart.Mat mt ON mt.Id = hs.IdMat" +
        join +
        " WHERE hs.ChDate >= :from AND hs.ChDate < :toPlus1 AND (:pl = '' OR hs.Id = :pl)"
        " AND (:mat = '' OR hs.IdMat = :mat)" +
        order;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql,
                                {{"from", core::ToIsoDate(q.From)},
                                 {"toPlus1", core::ToIsoDate(core::IncDay(q.To))},
                                 {"pl", list},
                                 {"mat", material}},
                                1, rows) ||
        !rows)
        return nullptr;
    rows->First();
    return rows;
}

void ReportPriceChangeHistory(const std::string& Title) {
    namespace ph = price_history;
    PriceHistoryQuery q;
    q.From = q.To = core::DateOf(core::Now());
    bool build = false;
    {
        reporting::ReportStepChain chain(Title);
        while (!chain.Done()) {
            switch (chain.Current()) {
            case ph::kPhPeriod:
                if (chain.Answer(reporting::AskPeriodStep(q.From, q.To, false, false, ""),
                                 ph::kPhList))
                    chain.Add("Период", core::DateToStr(q.From) + " - " + core::DateToStr(q.To));
                break;
            case ph::kPhList: {
                std::string code = q.PriceList;
                if (!reporting::AskPriceKind("За ценова листа", code)) {
                    chain.Answer(reporting::kStepExit, -1);
                    break;
                }
                code = core::Trim(code);
                if (!code.empty() &&
                    (code.size() > ph::kMaxPriceCode || !ph::PriceListExists(code))) {
                    ph::PriceHistoryWarning("Няма такава ценова листа!");
                    break;
                }
                q.PriceList = code;
                if (chain.Answer(reporting::kStepOk, ph::kPhMaterial))
                    chain.Add("Ценова листа", code);
                break;
            }
            case ph::kPhMaterial: {
                std::string code;
                const int r = reporting::AskMaterialStep(code, true, "Филтър по материал(стока)");
                code = core::Trim(code);
                if (r == reporting::kStepOk && code.size() > ph::kMaxPriceCode)
                    break;
                if (chain.Answer(r, code.empty() ? ph::kPhSort : ph::kPhConfirm)) {
                    q.Material = code;
                    chain.Add("Материал", code);
                }
                break;
            }
            case ph::kPhSort: {
                int choice = q.Sort - 1; // the dialog is preset from 0 and answers from 1
                if (chain.Answer(reporting::AskTwoOptionsStep("Сортиране по", "По дата на промяна",
                                                              "По код на артикул", choice, true),
                                 ph::kPhConfirm))
                    q.Sort = choice == 2 ? 2 : 1;
                break;
            }
            case ph::kPhConfirm:
                if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                    build = true;
                    chain.Close();
                }
                break;
            }
        }
    }
    if (!build)
        return;
    ui::ShowValProgress("Изготвя се справка Хронология на ценовите промени", 4, 0, false);
    std::unique_ptr<data::MemTable> rows;
    bool suppliers = false;
    try {
        rows = PriceHistoryRows(q, suppliers);
    } catch (const std::exception&) {
        rows.reset();
    }
    ui::CloseValProgress();
    if (!rows || rows->RecordCount() == 0) {
        ph::PriceHistoryWarning("Няма  данни");
        return;
    }
    auto layout = ui::MakeForm<TPrnPriceHron_Frm>();
    layout->QR.CopyStructure(*rows);
    layout->QR.CreateDataSet();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        layout->QR.Append();
        for (int i = 0; i < rows->FieldCount(); ++i)
            layout->QR.Fields(i).SetValue(rows->Fields(i).AsValue());
        layout->QR.Post();
    }
    layout->Period.SetCaption("За периода от " + core::DateToStr(q.From) + " до " +
                              core::DateToStr(q.To));
    layout->SetPotrCap(suppliers ? "Доставчик: № - Наименование" : "Потребител: № - Наименование");
    layout->Preview();
}

} // namespace trade
