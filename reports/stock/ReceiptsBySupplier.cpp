// The receipts of articles from suppliers: steps, build and print.
#include "reports/stock/ReceiptsBySupplier.h"

#include <exception>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/stock/StockReportFrame.h"
#include "reports/stock/TS9SForm725.h"
#include "server/TServerMethods1Client.h"

namespace stock {

namespace {

enum class ReceiptStep { Period, Supplier, Warehouse, Material, Language, Kind, Confirm, Done };

// Whether the language of the article names is asked.
bool AsksReceiptLanguage() {
    return common::ReadBoolSetting(1, 703, 789, 3023) || common::ReadBoolSetting(1, 705, 301, 322);
}

ReceiptStep NextReceiptStep(ReceiptStep s) {
    switch (s) {
    case ReceiptStep::Period:
        return ReceiptStep::Supplier;
    case ReceiptStep::Supplier:
        return ReceiptStep::Warehouse;
    case ReceiptStep::Warehouse:
        return ReceiptStep::Material;
    case ReceiptStep::Material:
        return AsksReceiptLanguage() ? ReceiptStep::Language : ReceiptStep::Kind;
    case ReceiptStep::Language:
        return ReceiptStep::Kind;
    case ReceiptStep::Kind:
        return ReceiptStep::Confirm;
    default:
        return ReceiptStep::Done;
    }
}

// The steps on one chain under the summary window; true when the report was confirmed.
bool AskReceiptsParams(const std::string& title, ReceiptsParams& p) {
    reporting::ReportStepChain chain(title);
    // OK records the rows and goes on, Back returns, Exit ends.
    const auto answer = [&chain](int r, ReceiptStep step,
                                 std::initializer_list<std::pair<std::string, std::string>> rows) {
        const ReceiptStep next = NextReceiptStep(step);
        if (chain.Answer(r, next == ReceiptStep::Done ? -1 : static_cast<int>(next)))
            for (const auto& [caption, value] : rows)
                chain.Add(caption, value);
    };
    while (!chain.Done()) {
        const auto step = static_cast<ReceiptStep>(chain.Current());
        switch (step) {
        case ReceiptStep::Period: {
            const int r = reporting::AskPeriodStep(p.From, p.To, false, false, "");
            answer(r, step,
                   {{"от дата:", core::DateToStr(p.From)}, {"до дата:", core::DateToStr(p.To)}});
            break;
        }
        case ReceiptStep::Supplier: {
            const int r = reporting::AskContragentStep("Доставчик №", p.Supplier, true, "", false);
            p.Supplier = core::Trim(p.Supplier);
            std::string name;
            if (r == reporting::kStepOk && !p.Supplier.empty() &&
                !common::KartNoToName("FBDATA", "Klienty", "Text_Text", p.Supplier, name, true)) {
                ShowStockError("Няма такъв доставчик в картотеката!");
                break;
            }
            answer(r, step, {{"Доставчик", p.Supplier.empty() ? "За всички доставчици" : name}});
            break;
        }
        case ReceiptStep::Warehouse: {
            const int r = reporting::AskWarehouseStep(p.Warehouse, true, " Филтър за склад ");
            p.Warehouse = core::Trim(p.Warehouse);
            if (r == reporting::kStepOk && !KnownStockCode("Skld", p.Warehouse)) {
                ShowStockError("Няма такъв склад в картотеката!");
                break;
            }
            answer(r, step, {});
            break;
        }
        case ReceiptStep::Material: {
            const int r = reporting::AskMaterialStep(p.Material, true, "Материал");
            p.Material = core::Trim(p.Material);
            if (r == reporting::kStepOk && !KnownStockCode("Mat", p.Material)) {
                ShowStockError("Няма такъв материал в картотеката!");
                break;
            }
            answer(r, step, {});
            break;
        }
        case ReceiptStep::Language: {
            int choice = p.Language - 1; // preset from 0, answer from 1
            const int r = reporting::AskRadioChoiceStep("Изберете език ", "Български (Bulgarian)",
                                                        "Английски (English)", "Алтернативен ",
                                                        choice, true, "");
            if (r == reporting::kStepOk)
                p.Language = choice >= 1 && choice <= 3 ? choice : 1;
            answer(r, step, {});
            break;
        }
        case ReceiptStep::Kind: {
            int choice = p.Kind - 1;
            const int r = reporting::AskRadioChoiceStep("Вид на справката", "Обобщена", "Подробна",
                                                        "Подробна по дати", choice, true, "");
            if (r == reporting::kStepOk)
                p.Kind = choice >= 1 && choice <= 3 ? choice : 1;
            answer(r, step, {});
            break;
        }
        case ReceiptStep::Confirm: {
            const int r = reporting::ConfirmReportCreationStep(true);
            if (r == reporting::kStepOk) {
                chain.Answer(r, -1);
                return true;
            }
            answer(r, step, {});
            break;
        }
        case ReceiptStep::Done:
            return true;
        }
    }
    return false;
}

} // namespace

std::unique_ptr<data::MemTable> BuildReceiptsBySupplierRows(const ReceiptsParams& p) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    try {
        if (!common::ConnectedServer().Spr725(core::DateToStr(p.From), core::DateToStr(p.To),
                                              p.Supplier, stream, size, idx, p.Warehouse,
                                              p.Language, p.Kind, p.Material)) {
            ShowStockMessageBox(kNoReportDataCriteria);
            return nullptr;
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return nullptr;
    }
    std::unique_ptr<data::MemTable> rows;
    if (!stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows) {
        ui::ShowPlainMessage(kStreamLoadFailed);
        return nullptr;
    }
    return rows;
}

ui::Owned<TS9SForm725> MakeReceiptsBySupplierLayout(const ReceiptsParams& p,
                                                    const data::MemTable& rows) {
    auto f = ui::MakeForm<TS9SForm725>();
    f->PerCap.SetCaption("За периода " + core::DateToStr(p.From) + " - " + core::DateToStr(p.To));
    f->ArrangeKind(p.Kind);
    f->MemTb.CopyDataSet(rows, true);
    f->MemTb.First();
    ApplyStockMasks(*f);
    return f;
}

void BuildReceiptsBySupplier(const ReceiptsParams& p) {
    const auto rows = BuildReceiptsBySupplierRows(p);
    if (!rows)
        return;
    if (rows->IsEmpty()) {
        ui::ShowPlainMessage(kNoData);
        return;
    }
    auto f = MakeReceiptsBySupplierLayout(p, *rows);
    PreviewStockReport(f->QuickRep1, "ПРИХОД НА МАТЕРИАЛИ ОТ ДОСТАВЧИЦИ");
}

void ReportReceiptsBySupplier(const std::string& Title) {
    ReceiptsParams p;
    p.From = p.To = core::Date();
    if (!AskReceiptsParams(Title, p))
        return;
    BuildReceiptsBySupplier(p);
}

} // namespace stock
