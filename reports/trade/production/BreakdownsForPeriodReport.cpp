// The breakdowns of a period: its parameter chain, the rows of Razpad_Period in the period
// report's work tables and the print.
#include "reports/trade/production/BreakdownsForPeriodReport.h"

#include <exception>
#include <memory>
#include <set>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/WorkSession.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/data/Table.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TValProgress.h"
#include "printing/BreakdownLayouts.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace {

// Asks for a period, article, supplier and lot choice, then has the server compute the breakdown
// rows and prints them. ReportBreakdownsForPeriod runs a loop in which these values name the
// current question, and a chain object decides which one comes next. The answers collect in one
// BreakdownPeriodQuery, which BuildBreakdownsForPeriod sends to the server. The returned rows
// reach the layout only through the Temp tables of the work session, so they have to be filled
// before the layout opens its query.
enum BreakdownStep { kBpPeriod, kBpItem, kBpSupplier, kBpLots, kBpConfirm };

// The progress window is closed first, so that it is gone before the message waits for its OK
// button.
void NoData() {
    ui::CloseValProgress();
    ui::ShowMessageDialog("Няма  данни", ui::mtInformation, "PELVA '98", {ui::mbOK});
}

// The server's rows into Razpad_Period2 (one per article and component) and Razpad_Period3
// (one per article), the tables the layout reads.
void FillWorkTables(data::MemTable& rows) {
    // The tables have to be created before the two Open calls below.
    printing::CreateBreakdownPeriodTables(common::WorkSession());
    data::Table rp2(common::WorkSession(), "Temp", "Razpad_Period2");
    data::Table rp3(common::WorkSession(), "Temp", "Razpad_Period3");
    rp2.Open();
    rp3.Open();
    // Remembers the articles already written to rp3. Being a set, it works even when the rows of
    // one article are not adjacent.
    std::set<std::string> articles;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const std::string article = rows.FieldByName("ID_Glava").AsString();
        rp2.Append();
        for (const char* f : {"ID_Glava", "ID_Mat", "Mat_Name", "ID_Miarka", "Kol", "Stoinost",
                              "Kol_Gl", "Stoinost_Gl"})
            rp2.FieldByName(f).SetValue(rows.FieldByName(f).AsValue());
        rp2.Post();
        // Component rows repeat the article's totals. Rows A/m1, A/m2, B/m1 give three records in
        // rp2 but two in rp3, and the Kol_Gl and Stoinost_Gl of A come from its first row.
        if (!articles.insert(article).second)
            continue;
        rp3.Append();
        for (const char* f : {"ID_Glava", "Kol_Gl", "Stoinost_Gl"})
            rp3.FieldByName(f).SetValue(rows.FieldByName(f).AsValue());
        rp3.Post();
    }
}

} // namespace

// Runs in a fixed order: server call, work tables, layout captions, layout query, preview. The
// result is false when there is nothing to print or the call throws, otherwise it is what the
// preview answers.
bool BuildBreakdownsForPeriod(const BreakdownPeriodQuery& Q) {
    ui::ShowValProgress("Изготвя се справка разпадите по период", 3, 0, false);
    std::unique_ptr<data::MemTable> rows;
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        const bool ok = common::ConnectedServer().Razpad_Period(
            core::DateToStr(Q.From), core::DateToStr(Q.To), Q.Item, Q.Supplier, Q.NoLots, stream,
            size, idx);
        ui::StepValProgress(1);
        // The order of the tests matters: the stream is loaded only after a successful call, and
        // RecordCount is reached only once rows is set. A refused call, a failed load and an empty
        // result all end in the same message.
        if (!ok || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows ||
            rows->RecordCount() == 0) {
            NoData();
            return false;
        }
    } catch (const std::exception& e) {
        ui::CloseValProgress();
        ui::ShowPlainMessage(e.what());
        return false;
    }
    FillWorkTables(*rows);
    ui::StepValProgress(2);
    auto layout = ui::MakeForm<printing::TPRazpad_Per>();
    layout->OTData.SetCaption(core::DateToStr(Q.From));
    layout->DoData.SetCaption(core::DateToStr(Q.To));
    std::string name;
    // The supplier caption is replaced only when a code was given and a non-blank name was found
    // for it. Otherwise the layout keeps its own caption.
    if (!Q.Supplier.empty() &&
        common::KartNoToName("DBKart", "Klienty", "Text_Text", Q.Supplier, name, true) &&
        !core::Trim(name).empty())
        layout->Klient.SetCaption("Доставчик: " + Q.Supplier + ": " + core::Trim(name));
    // Has to follow FillWorkTables, because the layout reads the work tables and not the rows held
    // here.
    layout->OpenQuery();
    ui::CloseValProgress();
    return layout->PreviewDocument();
}

void ReportBreakdownsForPeriod(const std::string& Title, int /*Mode*/) {
    BreakdownPeriodQuery q;
    // Both ends of the period start as today, with the time of day cut off.
    q.From = q.To = core::DateOf(core::Now());
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kBpPeriod:
            // The second argument is the step to go to after an OK. The summary lines are added
            // only when the answer was accepted, which holds for the other steps too.
            if (chain.Answer(reporting::AskPeriodStep(q.From, q.To, false, false, ""), kBpItem)) {
                chain.Add("От", core::DateToStr(q.From));
                chain.Add("До", core::DateToStr(q.To));
            }
            break;
        case kBpItem: {
            // The dialog edits a copy, so going back leaves the article accepted earlier in q.
            std::string code = q.Item;
            const int r = reporting::AskMaterialStep(code, true, "Материал");
            // A code that is too long leaves the switch without answering the chain, so the same
            // question comes up again, filled with the last accepted code. An article of exactly
            // kMaxBreakdownCode characters still passes.
            if (r == reporting::kStepOk && core::Length(core::Trim(code)) > kMaxBreakdownCode) {
                ui::ShowMessageDialog("Твърде дълъг код!", ui::mtWarning, "PELVA '98", {ui::mbOK});
                break;
            }
            // Exit returns to the period, as Back does.
            if (chain.Answer(r == reporting::kStepOk ? r : reporting::kStepBack, kBpSupplier)) {
                q.Item = core::Trim(code);
                chain.Add("Изделие №", q.Item);
            }
            break;
        }
        case kBpSupplier: {
            std::string code = q.Supplier;
            const int r = reporting::AskContragentStep("Клиент", code, true, "", false);
            // Back is the only result that leaves this step backwards, and it keeps the supplier
            // entered before.
            if (r == reporting::kStepBack) {
                chain.Answer(r, kBpLots);
                break;
            }
            // Without OK the supplier stays empty and the chain goes on.
            q.Supplier = r == reporting::kStepOk ? core::Trim(code) : "";
            // Reports OK to the chain whatever the dialog returned, since the supplier is optional
            // by this point.
            chain.Answer(reporting::kStepOk, kBpLots);
            if (!q.Supplier.empty())
                chain.Add("Клиент", q.Supplier);
            break;
        }
        case kBpLots: {
            // Option 2 is "Без партиди", so an earlier choice of it is preselected when the user
            // comes back to this step.
            int choice = q.NoLots ? 2 : 0;
            if (chain.Answer(reporting::AskTwoOptionsStep("Партиди", "С партиди", "Без партиди",
                                                          choice, true),
                             kBpConfirm)) {
                q.NoLots = choice == 2;
            }
            break;
        }
        case kBpConfirm:
            // The value -1 matches no BreakdownStep, as no question follows this one. The chain is
            // closed before the report is built.
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                chain.Close();
                BuildBreakdownsForPeriod(q);
            }
            break;
        }
    }
}

} // namespace trade
