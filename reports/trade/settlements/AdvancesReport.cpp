// The advances received and given at a date.
#include "reports/trade/settlements/AdvancesReport.h"

#include <exception>
#include <memory>
#include <vector>

#include "common/ServerAccess.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/settlements/TKlientiAvansFr.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace {

// Asks for a date, a partner kind, the amounts and the order, then previews the advances the
// server returns for them. ReportAdvancesReceived keeps the answers in local variables that
// survive moving between steps and passes them to BuildAdvancesReport on confirmation. The builder
// shows a progress window while it fetches and loads, closes it on each way out, and fills the
// form's table before the preview. Choices are numbered from 1 throughout, while the text arrays
// start at 0.
enum AdvanceStep {
    kAdvanceDate,
    kAdvancePartners,
    kAdvanceAmounts,
    kAdvanceOrder,
    kAdvanceConfirm
};

// The position fixes the number sent to the server: entry 0 is partner kind 1, entry 3 is kind 4.
// Reordering the texts would change which partners are read.
const std::vector<std::string> kPartnerKinds{"Клиенти", "Доставчици", "Подотчетни лица", "Заплати"};
const char* const kAmountKinds[3] = {"Аванси лв.", "Аванси валута", "Аванси общо"};
const char* const kOrders[2] = {"Азбучен ред", "По номер контрагент"};

} // namespace

// ReportKind and PartnerKind travel as one number, while the order is sent separately. Returns
// false after a message when the server has no rows, the load fails or an exception is caught
// there.
bool BuildAdvancesReport(const std::string& DateText, int ReportKind, int PartnerKind, int Sort) {
    ui::ShowProgress("Подготовка на данните ...", 10);
    std::unique_ptr<data::MemTable> rows;
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        // The tens digit is the partner kind and the units digit the report kind: suppliers (2)
        // with total advances (3) give 23. ReportKind must stay a single digit or it would spill
        // into the partner kind.
        const bool ok = common::ConnectedServer().SpravkaAvans(
            DateText, PartnerKind * 10 + ReportKind, Sort, stream, size, idx);
        ui::StepProgress(10, 5);
        // The progress window is closed before the message, here and in the two failures below,
        // because the normal close further down is not reached.
        if (!ok) {
            ui::CloseProgress();
            ui::ShowPlainMessage("Няма  данни");
            return false;
        }
        if (!data::StreamToClientDataSet(stream, rows, size, 0, true) || !rows) {
            ui::CloseProgress();
            ui::ShowPlainMessage("Възникна грешка при изтегляне на данните от TStream!");
            return false;
        }
    } catch (const std::exception& e) {
        ui::CloseProgress();
        ui::ShowPlainMessage(e.what());
        return false;
    }
    ui::CloseProgress();

    auto f = ui::MakeForm<TKlientiAvansFr>();
    f->MesGodL.SetCaption("към дата " + DateText);
    f->SetPartnerKind(PartnerKind);
    // Only kind 2, the advances in currency, keeps the currency columns; kinds 1 and 3 print
    // without them.
    if (ReportKind != 2)
        f->HideCurrencyColumns();
    // The fields are defined from the loaded rows, in their order, before CreateDataSet. The copy
    // below relies on that order to match fields by index.
    for (int i = 0; i < rows->FieldCount(); ++i) {
        const data::Field& fd = rows->Fields(i);
        f->CDS.AddFieldDef(fd.FieldName(), fd.DataType(), fd.Size());
    }
    f->CDS.CreateDataSet();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        f->CDS.Append();
        for (int i = 0; i < rows->FieldCount(); ++i)
            f->CDS.Fields(i).SetValue(rows->Fields(i).AsValue());
        f->CDS.Post();
    }
    // The copy ends on the last row; the preview should start from the first.
    f->CDS.First();
    f->R833.Preview();
    return true;
}

// The chain has a fixed title of its own, so the menu's caption has no effect here.
void ReportAdvancesReceived(const std::string& /*MenuCaption*/) {
    std::string dateText;
    // Declared outside the loop so that a step visited again starts from the earlier answer.
    int partners = 1, amounts = 1, order = 1;
    reporting::ReportStepChain chain("Получени аванси");
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kAdvanceDate: {
            // The step edits a copy; dateText changes only when the answer is accepted, so a
            // rejected text doesn't replace the last good date.
            std::string typed = dateText;
            const int r = reporting::AskDateTextStep(typed, false, 0);
            // Only a confirmed text is checked. Other results skip the test, so an unfinished date
            // doesn't hold the user in this step.
            if (r == reporting::kStepOk && !reporting::FieldDate(typed))
                break; // not a date: the step again
            if (chain.Answer(r, kAdvancePartners)) {
                dateText = core::Trim(typed);
                chain.Add("Към Дата", dateText);
            }
            break;
        }
        case kAdvancePartners:
            // The text for the summary is looked up with partners - 1, so the answer must lie
            // between 1 and 4.
            if (chain.Answer(reporting::AskListChoiceStep("Аванси по:", kPartnerKinds, partners,
                                                          true, 160, 260),
                             kAdvanceAmounts))
                chain.Add("Аванси по", kPartnerKinds[static_cast<std::size_t>(partners - 1)]);
            break;
        case kAdvanceAmounts:
            // Also numbered from 1, and passed on unchanged as ReportKind.
            if (chain.Answer(reporting::AskRadioChoiceStep("Вид на справката", kAmountKinds[0],
                                                           kAmountKinds[1], kAmountKinds[2],
                                                           amounts, true, ""),
                             kAdvanceOrder))
                chain.Add("Вид на справката", kAmountKinds[amounts - 1]);
            break;
        case kAdvanceOrder: {
            int choice = order - 1; // preset by position, answered from 1
            if (chain.Answer(reporting::AskTwoOptionsStep("Сортиране по ...", kOrders[0],
                                                          kOrders[1], choice, true),
                             kAdvanceConfirm)) {
                // Anything but 2 counts as the alphabetical order. For example, order 2 presets
                // position 1, and an answer of 2 stores 2 again and shows the second text.
                order = choice == 2 ? 2 : 1;
                chain.Add("Сортиране по", kOrders[order - 1]);
            }
            break;
        }
        case kAdvanceConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                // The amounts go before the partner kind. Both are int, so swapping them would
                // compile and ask the server for a different report. The chain is closed only
                // after the builder has returned.
                BuildAdvancesReport(dateText, amounts, partners, order);
                chain.Close();
            }
            break;
        }
    }
}

} // namespace trade
