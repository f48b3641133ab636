// The materials used reports: their questions, the rows from the server and the templates.
#include "reports/trade/production/MaterialsUsedReports.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "common/ServerAccess.h"
#include "common/ShellHooks.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/ReportRowsPreview.h"
#include "reports/trade/production/OrderHeading.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace {

using Call = std::function<bool(std::unique_ptr<data::Stream>&, std::int64_t&)>;

// The rows an operation sent, at the first; null when it sent none, refused or failed.
std::unique_ptr<data::MemTable> ReadRows(const std::string& progress, int steps, const Call& call) {
    // The progress window opened here is closed at the end on both the normal and the failing
    // path, because the catch block falls through to the same closing lines.
    ui::ShowProgress(progress, steps);
    std::unique_ptr<data::MemTable> rows;
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        // Evaluated left to right, so the stream is loaded only when the call succeeded and
        // delivered one. Whatever fails, rows is cleared, and a half-loaded table never reaches
        // the caller.
        if (!call(stream, size) || !stream || !data::StreamToMemTable(stream, rows, size, true) ||
            !rows)
            rows.reset();
        else {
            rows->Open();
            rows->First();
        }
    } catch (const std::exception&) {
        // A standard exception is turned into the same null result as a refusal, and its text is
        // not shown.
        rows.reset();
    }
    common::ResetSessionClock();
    ui::CloseProgress();
    return rows;
}

// The order's date as the header holds it: ISO or "dd.MM.yyyy".
core::DateTime OrderDate(const std::string& text) {
    const std::string t = core::Trim(text);
    // ISO is tried first, and DateOf drops its time part.
    if (const auto iso = core::FromIso(t))
        return core::DateOf(*iso);
    // Cuts the text at the first space, so "05.03.2024 00:00:00" is parsed as "05.03.2024".
    // Without a space, find gives npos and substr keeps the whole text. Text that is no date
    // yields a default DateTime instead of an error.
    return core::TryStrToDate(t.substr(0, t.find(' '))).value_or(core::DateTime{});
}

// The questions of the packing report in the order they are asked. The values are passed to the
// chain as step numbers.
enum PackingStep { kPmPeriod, kPmWarehouses, kPmGroup, kPmConfirm };

} // namespace

// The heading is asked first and supplies both the server call's arguments and the template's
// variables. AskOrderHeading shows its own message for an unknown order, so a false result simply
// ends the report.
void ReportMaterialsUsedByOrder() {
    OrderHeading h;
    if (!AskOrderHeading(h))
        return;
    const core::DateTime date = OrderDate(h.Date);
    ShowRowsOnTemplate(
        [&] {
            // The generic lambda fits the Call type: it adds the order and date, while ReadRows
            // owns the stream, the size and the error handling.
            return ReadRows("Подготовка на данните ...", 4, [&](auto& stream, auto& size) {
                return common::ConnectedServer().MaterialsUsedByOrder(h.Order, date, stream, size);
            });
        },
        3, 363, 363, "Вложени материали", OrderHeadingVariables(h), "Няма  данни");
}

// Collects the answers in local variables that outlive each pass of the loop, so a step reached
// again by going back still has the earlier values.
void ReportPackingMaterialsUsed(const std::string& MenuCaption) {
    core::DateTime from = core::DateOf(core::Now()), to = from;
    bool byWarehouse = true;
    std::string group;
    reporting::ReportStepChain chain(MenuCaption);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kPmPeriod:
            // Leaving the period ends the report: the dialog is not shown again and again.
            if (chain.Answer(reporting::AskPeriodStep(from, to, false, false, ""), kPmWarehouses)) {
                chain.Add("От", core::DateToStr(from));
                chain.Add("До", core::DateToStr(to));
            }
            break;
        case kPmWarehouses: {
            int choice = byWarehouse ? 0 : 1;
            const int r = reporting::AskTwoOptionsStep("Складове", "Със складове", "Без складове",
                                                       choice, true);
            // Cancel returns to the period, as Back does.
            if (chain.Answer(r == reporting::kStepOk ? r : reporting::kStepBack, kPmGroup))
                byWarehouse = choice == 1;
            break;
        }
        case kPmGroup: {
            // Works on a copy, so leaving the dialog without OK keeps the group chosen before.
            std::string code = group;
            const int r = reporting::AskGroupStep("Група материали/стоки", code, true, "mat");
            // Every result other than OK, including Exit, is handed to the chain as Back. An empty
            // code is accepted: it goes to the server as an empty group and shows as "Всички" in
            // the summary.
            if (chain.Answer(r == reporting::kStepOk ? r : reporting::kStepBack, kPmConfirm)) {
                group = core::Trim(code);
                chain.Add("Група м-ли/стоки", group.empty() ? "Всички" : group);
            }
            break;
        }
        case kPmConfirm: {
            const int r = reporting::ConfirmReportCreationStep(false);
            // Here anything but OK counts as Exit, unlike the two steps before, where it means
            // Back. The value -1 matches no PackingStep, since this is the last question.
            if (!chain.Answer(r == reporting::kStepOk ? r : reporting::kStepExit, -1))
                break;
            // Closed before the rows are read, so the chain is finished when the progress window
            // and the preview appear.
            chain.Close();
            ShowRowsOnTemplate(
                [&] {
                    return ReadRows("Подготовка на данните ...", 3, [&](auto& stream, auto& size) {
                        return common::ConnectedServer().PackingMaterialsUsed(from, to, byWarehouse,
                                                                              group, stream, size);
                    });
                },
                3, 363, 364, "Вложени материали за пакетаж",
                {{"PoSkl", byWarehouse ? "-1" : "0"},
                 {"OtData", core::DateToStr(from)},
                 {"DoData", core::DateToStr(to)}},
                "Няма  данни");
            break;
        }
        }
    }
}

} // namespace trade
