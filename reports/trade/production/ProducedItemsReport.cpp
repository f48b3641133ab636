// The produced items report: its parameter chain, FindProizv's rows in TProizvSpr, and the
// export to the wage system.
#include "reports/trade/production/ProducedItemsReport.h"

#include <exception>
#include <memory>

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/AccountAsks.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/posting/ProducedItems.h"
#include "reports/trade/production/TProizvSpr.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace {

// Walks the user through the parameters of the produced items report, fetches the matching rows
// from the server and previews them. ReportProducedItems asks one question per pass of its loop
// and gathers the answers in a ProducedItemsParams, which the confirmed last step hands to
// BuildProducedItemsReport. There the server's stream becomes a memory table, whose rows are
// copied into the layout's own table before the preview. WageLinkOn is read when the questions are
// chosen and again before the export, so the export needs the setting as well as the answer.
constexpr const char* kNoProducedItems = "Няма  данни за справката!";

// The steps don't simply follow this order: an empty group jumps from kPiGroup to kPiWorkshop, and
// kPiSeb and kPiExport are asked only after certain answers.
enum ProducedStep {
    kPiPeriod,
    kPiAccount,
    kPiVid,
    kPiGroup,
    kPiSubgroup,
    kPiWorkshop,
    kPiOB,
    kPiSeb,
    kPiExport,
    kPiConfirm
};

// The wage system's database lies outside this program and no connection to it is configured in
// this installation: the export says so and reports no success.
void ExportToWages(const data::MemTable& /*rows*/) {
    ui::ShowMessageDialog("Връзката с ТРЗ не е настроена. Данните не са експортирани.",
                          ui::mtWarning, "PELVA '98", {ui::mbOK});
}

} // namespace

bool WageLinkOn() {
    // The comparison is case-sensitive after trimming: " True " turns the link on, while "true",
    // "1" or an empty setting leave it off.
    return core::Trim(common::ReadRegSetting("TRZLINK")) == "True";
}

// Works from the parameters alone, without the step chain. A failed call, an unreadable stream and
// an exception all end in a message and false, before a layout exists.
bool BuildProducedItemsReport(const ProducedItemsParams& P) {
    std::unique_ptr<data::MemTable> rows;
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        const bool ok = common::ConnectedServer().FindProizv(
            ProducedItemsSelection(P.Group, P.Subgroup), core::DateToStr(P.From),
            core::DateToStr(P.To), P.Workshop, P.Vid, P.OB, P.Seb, stream, size, idx);
        // The order matters: the stream is read only after a successful call, and rows is tested
        // last because it is dereferenced below. These failures share one message with an empty
        // answer.
        if (!ok || !data::StreamToMemTable(stream, rows, size, true) || !rows) {
            ui::ShowPlainMessage(kNoProducedItems);
            return false;
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    auto layout = ui::MakeForm<TProizvSpr>();
    layout->TITLE.SetCaption(P.Vid == 1 ? "Произведени полуфабрикати" : "Произведени изделия");
    layout->IzdCap.SetCaption(P.Vid == 1 ? "Полуфабрикат №" : "Изделие №");
    layout->Period.SetCaption("За периода " + core::DateToStr(P.From) + " - " +
                              core::DateToStr(P.To));
    // The structure has to be in place before CreateDataSet. It also gives both tables the same
    // field order, which the copying by index below relies on.
    layout->MemTable.CopyStructure(*rows);
    layout->MemTable.CreateDataSet();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        layout->MemTable.Append();
        for (int i = 0; i < rows->FieldCount(); ++i)
            layout->MemTable.Fields(i).SetValue(rows->Fields(i).AsValue());
        layout->MemTable.Post();
    }
    // Appending leaves the cursor on the last row, so it is moved back for the export and the
    // preview.
    layout->MemTable.First();
    // The setting is checked again here because the parameters may come from a caller that didn't
    // go through the questions.
    if (P.Export == 2 && WageLinkOn())
        ExportToWages(layout->MemTable);
    layout->R833.Preview();
    return true;
}

void ReportProducedItems() {
    ProducedItemsParams p;
    // Both ends of the period start as today, with the time of day cut off.
    p.From = p.To = core::DateOf(core::Now());
    reporting::ReportStepChain chain("Произведени изделия");
    while (!chain.Done()) {
        // A value is stored only when chain.Answer returns true. A case that breaks without
        // calling Answer leaves the chain where it is, so the same question comes again.
        switch (chain.Current()) {
        case kPiPeriod:
            if (chain.Answer(reporting::AskPeriodStep(p.From, p.To, false, false, ""), kPiAccount))
                chain.Add("Период", core::DateToStr(p.From) + " - " + core::DateToStr(p.To));
            break;
        case kPiAccount: {
            std::string account;
            const int r = reporting::AskAccountStep("Сметка", account, true);
            // Back is handled apart because everything else, including a skipped account, counts
            // as an answer and moves on to kPiVid.
            if (r == reporting::kStepBack) {
                chain.Answer(r, kPiVid);
                break;
            }
            p.Account = r == reporting::kStepOk ? core::Trim(account) : "";
            chain.Answer(reporting::kStepOk, kPiVid);
            if (!p.Account.empty())
                chain.Add("Сметка", p.Account);
            break;
        }
        case kPiVid: {
            int choice = p.Vid - 1; // preset by position, answered from 1
            if (chain.Answer(reporting::AskTwoOptionsStep("Справката е за ...", "Полуфабрикати",
                                                          "Изделия", choice, true),
                             kPiGroup))
                p.Vid = choice == 2 ? 2 : 1;
            break;
        }
        case kPiGroup: {
            std::string code;
            const int r = reporting::AskGroupStep("Група Изделия (Полуфабрикати)", code, true, "");
            code = core::Trim(code);
            // A code that is too long is not passed to the chain, so the group is asked again. The
            // subgroup and workshop steps do the same.
            if (r == reporting::kStepOk && core::Length(code) > kMaxProducedItemsCode)
                break;
            // A subgroup has meaning only within a group, so an empty code, which stands for all
            // groups, goes straight to the workshop.
            if (chain.Answer(r, code.empty() ? kPiWorkshop : kPiSubgroup)) {
                p.Group = code;
                // The user may have come back from a later step; a subgroup chosen under the
                // former group must not stay in the selection.
                p.Subgroup.clear();
                chain.Add("Група", code.empty() ? "За всички групи" : code);
            }
            break;
        }
        case kPiSubgroup: {
            std::string code;
            const int r =
                reporting::AskSubgroupStep("Подгрупа материал (стока)", p.Group, code, true, "");
            code = core::Trim(code);
            if (r == reporting::kStepOk && core::Length(code) > kMaxProducedItemsCode)
                break;
            if (chain.Answer(r, kPiWorkshop)) {
                p.Subgroup = code;
                chain.Add("Подгрупа", code.empty() ? "За всички подгрупи" : code);
            }
            break;
        }
        case kPiWorkshop: {
            std::string code;
            const int r =
                reporting::AskCatalogCodeStep(code, "N Цех:", "FBDATA", "Zvena", "ID", "Text_text",
                                              true, "", 999, 999, 999, 0, "", 0, nullptr);
            code = core::Trim(code);
            if (r == reporting::kStepOk && core::Length(code) > kMaxProducedItemsCode)
                break;
            if (chain.Answer(r, kPiOB)) {
                p.Workshop = code;
                chain.Add("Звено: ", code);
            }
            break;
        }
        case kPiOB: {
            int choice = -1; // no preset
            const int r = reporting::AskTwoOptionsStep("Вид на справката ...", "Обобщена ",
                                                       "Подробна (по № ОП)", choice, true);
            // The cost question follows the summary in any case, but the detailed form only when
            // this setting is on. Otherwise the chain goes directly to the confirmation with Seb
            // at 0.
            const bool byOrderCost = choice == 2 && common::ReadBoolSetting(1, 390, 3912, 122);
            if (chain.Answer(r, choice != 2 || byOrderCost ? kPiSeb : kPiConfirm)) {
                p.OB = choice == 2 ? 2 : 1;
                // Answers from an earlier pass are dropped, since the next steps may now be
                // skipped and would not overwrite them.
                p.Seb = 0;
                p.Export = 0;
            }
            break;
        }
        case kPiSeb: {
            int choice = 0;
            const bool summary = p.OB == 1;
            const int r = reporting::AskTwoOptionsStep(
                "Себестойност по ...", "Вложени материали",
                summary ? "Пълна (+ допълнителни разходи)" : "По заявка", choice, true);
            // The second option means something different in the two forms. Choice 2 gives 2 (full
            // cost) in the summary and 3 (by order) in the detailed form; choice 1 gives 1 in
            // both.
            const int seb = choice == 2 ? (summary ? 2 : 3) : 1;
            if (chain.Answer(r, seb == 3 && WageLinkOn() ? kPiExport : kPiConfirm))
                p.Seb = seb;
            break;
        }
        case kPiExport: {
            int choice = 0;
            const int r = reporting::AskTwoOptionsStep("Експорт на данните към ТРЗ-Пелва?", "НЕ",
                                                       "ДА", choice, true);
            // Anything but an answer leaves the export off and goes on.
            p.Export = r == reporting::kStepOk ? choice : 0;
            // Back is passed on as it is, with Export already set to 0, so an earlier yes does not
            // outlive a return to the previous questions.
            chain.Answer(r == reporting::kStepBack ? r : reporting::kStepOk, kPiConfirm);
            break;
        }
        case kPiConfirm:
            // The report is built only on a confirmed answer. Its result isn't needed here because
            // BuildProducedItemsReport shows its own messages.
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                chain.Close();
                BuildProducedItemsReport(p);
            }
            break;
        }
    }
}

} // namespace trade
