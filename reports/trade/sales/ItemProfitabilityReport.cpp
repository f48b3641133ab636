// The item profitability: its steps, one bound read of the received and issued quantities of the
// warehouse's codes with the prefix (both arrays summed), and the print.
#include <map>
#include <string>

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Clock.h"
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
#include "reports/trade/sales/SalesProfitLayouts.h"
#include "reports/trade/sales/SalesProfitReports.h"

namespace trade {

namespace {

// Reads the received and issued quantities of one warehouse's codes, works out the issued quantity
// as a percentage of the received one and previews the result. ReportItemProfitability walks the
// user through the steps of this enum and gathers the answers in an ItemProfitQuery, which it
// hands to BuildItemProfitability. That method shows the progress, gets the rows from
// ReadItemProfitability and puts them on the layout with the period's dates. The dialog steps let
// neither an empty warehouse nor an empty item prefix through to the reader.
enum ItemProfitStep { kIpPeriod, kIpWarehouse, kIpItem, kIpLots, kIpConfirm };

// The prefix as a LIKE pattern's beginning with its wildcards escaped by "\".
std::string LikePrefix(const std::string& prefix) {
    std::string out;
    for (const char c : prefix) {
        // The backslash is escaped too, because it is the ESCAPE character of the queries below:
        // "A_1" becomes "A\_1", which matches only a real underscore.
        if (c == '\\' || c == '%' || c == '_')
            out += '\\';
        out += c;
    }
    return out;
}

std::string ArticleOf(const std::string& code) {
    // The lot is what follows the last dot: "100.20.5" gives the article "100.20", and a code
    // without a dot is its own article.
    const std::size_t dot = code.rfind('.');
    return dot == std::string::npos ? code : code.substr(0, dot);
}

// One output row's sums, for a whole article or for one of its lots, as the map key in
// ReadItemProfitability decides.
struct ItemQuantities {
    std::string Article;
    double Received = 0, Issued = 0;
};

} // namespace

std::unique_ptr<data::MemTable> ReadItemProfitability(const ItemProfitQuery& q) {
    const std::string account = core::Trim(common::GetNastrLocal(6, 30, 311, 611));
    common::SqlValues values{{"acc", account},
                             {"skl", core::Trim(q.Warehouse)},
                             {"p", LikePrefix(core::Trim(q.Item))},
                             {"d1", core::ToIsoDate(q.From)},
                             {"d2", core::ToIsoDate(q.To)}};
    // The received quantity counts the period, the issued one every date.
    std::string lines;
    // Only these fixed names are joined into the SQL text; what the user enters goes in as bound
    // values.
    for (const char* table : {"DBSysA.S_MST_A", "DBSysD.S_MST_D"})
        lines += std::string(lines.empty() ? "" : " UNION ALL ") +
                 "SELECT TRIM(An2) AS Code, CASE WHEN KolDt > 0 AND DataSch >= :d1 AND DataSch "
                 "<= :d2 THEN KolDt ELSE 0 END AS KPr, KolKt AS KRz FROM " +
                 table +
                 " WHERE Smetka = :acc AND TRIM(An1) = :skl AND TRIM(An2) LIKE :p || '%' "
                 "ESCAPE '\\'";
    // The HAVING drops codes with nothing received in the period, even if they have issues, so the
    // percentage below has a divisor.
    const std::string sql = "SELECT Code, SUM(KPr) AS KPr, SUM(KRz) AS KRz FROM (" + lines +
                            ") GROUP BY Code HAVING SUM(KPr) > 0";
    std::unique_ptr<data::MemTable> sums, names;
    // Without the quantities there is no table and the result is null; a failed read of the names
    // further down only leaves the name and unit columns empty.
    if (!common::ServerSqlTable(sql, values, 1, sums) || !sums)
        return nullptr;
    sums->Open();
    std::map<std::string, std::pair<std::string, std::string>> articleNames;
    if (common::ServerSqlTable("SELECT m.Id, m.Text_Text, u.TextS_Text FROM DBKart.Mat m "
                               "LEFT JOIN DBKart.Mrka u ON u.Id = m.FirstMr "
                               "WHERE m.Id LIKE :p || '%' ESCAPE '\\'",
                               {{"p", LikePrefix(core::Trim(q.Item))}}, 1, names) &&
        names) {
        names->Open();
        for (names->First(); !names->Eof(); names->Next())
            articleNames[core::Trim(names->Fields(0).AsString())] = {
                core::Trim(names->Fields(1).AsString()), core::Trim(names->Fields(2).AsString())};
    }
    // The ordered map also sorts the rows, by code as text.
    std::map<std::string, ItemQuantities> lines2;
    for (sums->First(); !sums->Eof(); sums->Next()) {
        const std::string full = core::Trim(sums->FieldByName("Code").AsString());
        if (full.empty())
            continue;
        const std::string article = ArticleOf(full);
        // Without lots the key is the article, so "100.1" with 10 received and "100.2" with 5 add
        // up to one row of 15; with lots each full code keeps its own row.
        ItemQuantities& l = lines2[q.NoLots ? article : full];
        l.Article = article;
        l.Received += sums->FieldByName("KPr").AsFloat();
        l.Issued += sums->FieldByName("KRz").AsFloat();
    }
    auto t = std::make_unique<data::MemTable>();
    for (const char* f : {"An2Full", "An2"})
        t->AddFieldDef(f, data::FieldType::String, 40);
    t->AddFieldDef("ImeIzdelie", data::FieldType::String, 120);
    t->AddFieldDef("Mqrka", data::FieldType::String, 20);
    for (const char* f : {"KPr", "KRz", "Pr"})
        t->AddFieldDef(f, data::FieldType::Float);
    t->CreateDataSet();
    for (const auto& [code, l] : lines2) {
        const auto it = articleNames.find(l.Article);
        const std::string name = it == articleNames.end() ? "" : it->second.first;
        const std::string unit = it == articleNames.end() ? "" : it->second.second;
        // An2Full gets the map key, so without lots it repeats the article of An2. 40 received and
        // 30 issued give 75 percent; issues of every date count, so the figure can pass 100.
        t->AppendRecord({code, l.Article, name, unit, l.Received, l.Issued,
                         l.Received != 0 ? l.Issued / l.Received * 100 : 0.0});
    }
    t->First();
    return t;
}

bool BuildItemProfitability(const ItemProfitQuery& q) {
    ui::ShowValProgress("Изготвя се справка за рентаболност", 6, 0, false);
    ui::StepValProgress(1);
    const auto rows = ReadItemProfitability(q);
    ui::StepValProgress(4);
    auto f = ui::MakeForm<TPRentabilnost>();
    if (rows)
        f->SetRows(*rows, q.NoLots);
    f->OTData.SetCaption("От дата " + core::DateToStr(q.From));
    f->DoData.SetCaption("До дата " + core::DateToStr(q.To));
    ui::StepValProgress(6);
    ui::CloseValProgress();
    f->R833.Preview();
    return true;
}

void ReportItemProfitability(const std::string& Title) {
    ItemProfitQuery q;
    q.From = q.To = core::DateOf(core::Now());
    int lotsChoice = 1; // the preset "С партиди", counted from 0
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kIpPeriod:
            if (chain.Answer(reporting::AskPeriodStep(q.From, q.To, false, false, ""),
                             kIpWarehouse)) {
                chain.Add("От", core::DateToStr(q.From));
                chain.Add("До", core::DateToStr(q.To));
            }
            break;
        case kIpWarehouse: {
            // The dialog edits a copy: q changes only when the chain takes the answer, so going
            // back or a refused entry leaves the earlier value in place.
            std::string code = q.Warehouse;
            const int r = reporting::AskWarehouseStep(code, true, "");
            // The report runs for one warehouse: an empty one is asked again.
            if (r == reporting::kStepOk && core::Trim(code).empty())
                break;
            if (chain.Answer(r, kIpItem)) {
                q.Warehouse = core::Trim(code);
                chain.Add("Склад", q.Warehouse);
            }
            break;
        }
        case kIpItem: {
            std::string code = q.Item;
            const int r = reporting::AskMaterialStep(code, true, "Материал");
            if (r == reporting::kStepOk && core::Trim(code).empty()) {
                ui::ShowMessageDialog("Въведете начало на кода!", ui::mtWarning, "PELVA '98",
                                      {ui::mbOK});
                break;
            }
            // A length of 30 passes and 31 is refused; the break leaves the step unanswered, so
            // the loop asks it again.
            if (r == reporting::kStepOk && core::Length(core::Trim(code)) > 30) {
                ui::ShowMessageDialog("Твърде дълъг код!", ui::mtWarning, "PELVA '98", {ui::mbOK});
                break;
            }
            // When this setting is off, the lot question is skipped and the report runs by
            // article.
            const bool lots = common::SettingTextToBool(common::GetNastrLocal(1, 380, 3712, 14));
            // Cancel returns to the warehouse.
            if (chain.Answer(r == reporting::kStepOk ? r : reporting::kStepBack,
                             lots ? kIpLots : kIpConfirm)) {
                q.Item = core::Trim(code);
                if (!lots)
                    q.NoLots = true;
                chain.Add("Изделие №", q.Item);
            }
            break;
        }
        case kIpLots: {
            // The dialog takes the preset counted from 0 and gives the choice counted from 1:
            // preset 1 offers "С партиди", choosing it gives 2, which is stored as preset 1 again
            // and turns NoLots off.
            int choice = lotsChoice;
            if (chain.Answer(reporting::AskTwoOptionsStep("Партиди", "Без партиди", "С партиди",
                                                          choice, true),
                             kIpConfirm)) {
                lotsChoice = choice - 1; // the next preset, counted from 0
                q.NoLots = choice != 2;
                chain.Add("Партиди", q.NoLots ? "Без партиди" : "С партиди");
            }
            break;
        }
        case kIpConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                chain.Close();
                BuildItemProfitability(q);
            }
            break;
        }
    }
}

} // namespace trade
