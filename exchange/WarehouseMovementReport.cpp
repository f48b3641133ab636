// The material movement card by account group: the steps on one chain, the lines read by the
// server (MaterialMovementByGroup) and previewed on the movement card layout.
#include "exchange/WarehouseMovementReport.h"

#include <exception>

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
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/sales/SalesAnalysisLayouts.h"
#include "server/TServerMethods1Client.h"

namespace exchange {

namespace {

enum class MovementStep { Grouping, Period, Kind, Warehouse, Material, Confirm };

std::string MomentText(core::DateTime t, bool withTime) {
    return withTime ? core::DateToStr(t) + " " + core::FormatDateTime("hh:nn:ss", t)
                    : core::DateToStr(t);
}

void Refuse(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, "PELVA '98", {ui::mbOK});
}

bool KnownCode(const char* table, const std::string& code) {
    std::string name;
    return code.empty() || common::KartNoToName("FBDATA", table, "Text_Text", code, name, true);
}

// The steps under the summary window; true when the report was confirmed.
bool AskMovementParams(const std::string& title, MovementRequest& r) {
    reporting::ReportStepChain chain(title);
    const auto answer = [&chain](int result, MovementStep step) {
        const int next = step == MovementStep::Confirm ? -1 : static_cast<int>(step) + 1;
        return chain.Answer(result, next);
    };
    while (!chain.Done()) {
        const auto step = static_cast<MovementStep>(chain.Current());
        switch (step) {
        case MovementStep::Grouping:
            answer(reporting::AskDateGroupingStep(r.ByEntryDate, false), step);
            break;
        case MovementStep::Period:
            if (answer(reporting::AskPeriodStep(r.From, r.To, true, r.ByEntryDate, ""), step)) {
                chain.Add("от дата:", MomentText(r.From, r.ByEntryDate));
                chain.Add("до дата:", MomentText(r.To, r.ByEntryDate));
            }
            break;
        case MovementStep::Kind: {
            std::string text;
            if (answer(reporting::AskMatOrGoodsStep(r.Kind, text, true), step))
                chain.Add("Справка по", text);
            break;
        }
        case MovementStep::Warehouse: {
            const int result = reporting::AskWarehouseStep(r.Warehouse, true, "");
            r.Warehouse = core::Trim(r.Warehouse);
            if (result == reporting::kStepOk && !KnownCode("Skld", r.Warehouse)) {
                Refuse("Няма такъв склад в картотеката!");
                break;
            }
            if (answer(result, step) && !r.Warehouse.empty())
                chain.Add("Склад", r.Warehouse);
            break;
        }
        case MovementStep::Material: {
            const int result = reporting::AskMaterialStep(r.Article, true, "Материал");
            r.Article = core::Trim(r.Article);
            if (result == reporting::kStepOk && !KnownCode("Mat", r.Article)) {
                Refuse("Няма такъв материал в картотеката!");
                break;
            }
            if (answer(result, step) && !r.Article.empty())
                chain.Add("Материал", r.Article);
            break;
        }
        case MovementStep::Confirm:
            if (answer(reporting::ConfirmReportCreationStep(true), step))
                return true;
            break;
        }
    }
    return false;
}

} // namespace

std::string MovementPeriodText(const MovementRequest& r) {
    return "За периода:" + MomentText(r.From, r.ByEntryDate) + " - " +
           MomentText(r.To, r.ByEntryDate);
}

std::unique_ptr<data::MemTable> ReadMovementRows(const MovementRequest& r) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    try {
        if (!common::ConnectedServer().MaterialMovementByGroup(
                r.ByEntryDate, r.From, r.To, r.Kind, r.Warehouse, r.Article, stream, size, idx)) {
            ui::ShowPlainMessage("Няма  данни");
            return nullptr;
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return nullptr;
    }
    std::unique_ptr<data::MemTable> rows;
    if (!stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows ||
        rows->IsEmpty()) {
        ui::ShowPlainMessage("Няма  данни");
        return nullptr;
    }
    return rows;
}

void RunWarehouseMovementReport(const std::string& Caption) {
    MovementRequest r;
    r.From = core::DateOf(core::Now());
    r.To = r.From;
    if (!AskMovementParams(Caption, r))
        return;
    if (!r.ByEntryDate) {
        r.From = core::DateOf(r.From);
        r.To = core::DateOf(r.To);
    }
    const auto rows = ReadMovementRows(r);
    if (!rows)
        return;
    auto f = ui::MakeForm<trade::TLKDvij_Frm>();
    f->PerCap.SetCaption(MovementPeriodText(r));
    f->SetRows(*rows);
    f->R833.Preview();
}

} // namespace exchange
