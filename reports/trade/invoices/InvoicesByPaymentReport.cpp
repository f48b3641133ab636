// The invoices by kind of payment: period, counterparty, filter and kinds asked, the invoice
// heads of the document report tables grouped by kind of payment and counterparty.
#include "reports/trade/invoices/InvoicesByPaymentReport.h"

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/WorkSession.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TCheckBox_Frm.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/invoices/DocumentReportTables.h"
#include "reports/trade/invoices/TFriPNRUF.h"

namespace trade {

namespace invoices_by_payment {

// Steps of the dialog chain: ReportInvoicesByPaymentKind switches on the current one, and its
// answer names the step that follows. The answers gather in one InvoicesByPaymentParams, which
// RunInvoicesByPaymentKind turns into the preview after the confirmation.
enum InvoicesByPaymentStep { kIpPeriod, kIpPartner, kIpFilter, kIpKinds, kIpConfirm };

// Longest counterparty code the partner step accepts, in characters; a longer one is asked for
// again.
constexpr int kMaxPartnerCode = 30;
// Document kinds collected for suppliers; for customers they come from a setting instead.
constexpr const char* kPurchaseKinds = "725";

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

// The kinds of payment in table order: code and name.
std::vector<std::pair<std::string, std::string>> PaymentKinds() {
    // A failed call and a call that brings no table end in the same exception, which both users of
    // this list catch further up. An empty catalogue is no error and gives an empty list.
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT Id, Text_Text FROM DBKart.NachPl ORDER BY Id", {}, 1,
                                rows) ||
        !rows)
        throw core::Error("Грешка при четене на начините на плащане от сървъра!");
    std::vector<std::pair<std::string, std::string>> out;
    for (rows->First(); !rows->Eof(); rows->Next())
        out.emplace_back(rows->FieldByName("Id").AsString(),
                         rows->FieldByName("Text_Text").AsString());
    return out;
}

// The ticked kinds of payment: "OK" with none ticked asks again; Exit or Back is the result.
int AskPaymentKinds(std::set<std::string>& out) {
    // Read once, before the loop, so that the box numbers refer to the same list however often the
    // question is repeated.
    const auto kinds = PaymentKinds();
    std::vector<std::string> items;
    for (const auto& [code, name] : kinds)
        items.push_back(code + " - " + name);
    // Each round makes a new form, so ticks from a rejected round are not carried over.
    for (;;) {
        auto f = ui::MakeForm<reporting::TCheckBox_Frm>();
        f->SetCaption("Посочете вид плащане");
        f->AddBoxes(items);
        const int r = f->ShowModal();
        // Leaves before out is cleared: on Exit or Back the caller's set stays as it was passed
        // in.
        if (r != reporting::kStepOk)
            return r;
        out.clear();
        // Boxes are matched to kinds by Tag, counted from 1: the box with Tag 3 stands for
        // kinds[2]. The range check keeps a Tag outside the list from indexing past it.
        for (const ui::CheckBox* box : f->Boxes)
            if (box->Checked() && box->Tag() >= 1 && box->Tag() <= static_cast<int>(kinds.size()))
                out.insert(kinds[box->Tag() - 1].first);
        // With no kinds to tick, an empty set is accepted, as the question could otherwise never
        // be answered with OK. Under Filter 2 such an empty set then lets no invoice through.
        if (!out.empty() || kinds.empty())
            return r;
    }
}

// FGRep's heads of the chosen kinds with their kind's and counterparty's names.
void FillHeads(data::MemTable& target, const InvoicesByPaymentParams& P) {
    // Looked up below with operator[], so a kind missing from the catalogue gets an empty name and
    // its invoices are still listed.
    std::map<std::string, std::string> kindNames;
    for (const auto& [code, name] : PaymentKinds())
        kindNames[code] = name;
    // FGRep must already hold this run's heads: RunInvoicesByPaymentKind calls
    // BuildDocumentReportTables before this method.
    data::Table heads(common::WorkSession(), "Temp", "FGRep");
    heads.Open();
    // A first pass gathers the distinct counterparty codes, so that their names are fetched
    // together and not invoice by invoice in the second pass.
    std::set<std::string> partners;
    for (heads.First(); !heads.Eof(); heads.Next())
        partners.insert(heads.FieldByName("NIzp").AsString());
    const auto names =
        CatalogRowsOfCodes("SELECT Id, Text_Text FROM DBKart.Klienty WHERE Id", partners);
    for (heads.First(); !heads.Eof(); heads.Next()) {
        const std::string kind = heads.FieldByName("NachPl").AsString();
        // Filter 1 takes every head; the set of kinds counts only with Filter 2.
        if (P.Filter == 2 && !P.PaymentKinds.count(kind))
            continue;
        const std::string partner = heads.FieldByName("NIzp").AsString();
        const auto name = names.find(partner);
        target.Append();
        target.FieldByName("NachPl").SetAsString(kind);
        target.FieldByName("NplName").SetAsString(kindNames[kind]);
        target.FieldByName("NIzp").SetAsString(partner);
        // The catalogue name is preferred; a code that was not found, or came back without values,
        // falls back on the name stored in the invoice head itself.
        target.FieldByName("IzpName").SetAsString(name != names.end() && !name->second.empty()
                                                      ? name->second[0]
                                                      : heads.FieldByName("Izp").AsString());
        for (const char* f : {"NDoc", "Text"})
            target.FieldByName(f).SetAsString(heads.FieldByName(f).AsString());
        target.FieldByName("DataDoc").SetValue(heads.FieldByName("DataDoc").AsValue());
        for (const char* f : {"Stojn", "DDS", "ObSum"})
            target.FieldByName(f).SetAsFloat(heads.FieldByName(f).AsFloat());
        target.Post();
    }
    heads.Close();
}

} // namespace invoices_by_payment

// Checks the settings first, then fills the layout's table under the progress window, and previews
// only when rows came out. Each path that returns false has shown its own message, so callers need
// not add one.
bool RunInvoicesByPaymentKind(const std::string& Title, const InvoicesByPaymentParams& P) {
    namespace ip = invoices_by_payment;
    const bool suppliers = P.CounterpartyKind == 1;
    // Trimmed so that a setting made only of blanks counts as missing and stops the report below.
    const std::string types =
        core::Trim(suppliers ? ip::kPurchaseKinds : common::GetNastrLocal(1, 313, 3139, 1));
    if (types.empty()) {
        ip::Warn("Липсва настроика за справката!!!");
        return false;
    }
    // Made before the data is collected, because FillHeads writes straight into the layout's own
    // table.
    auto layout = ui::MakeForm<TFriPNRUF>();
    if (suppliers)
        layout->ShowSuppliers();
    try {
        ui::ShowProgress(Title, 4);
        // The end of the period is passed before its start, the reverse of the field order in the
        // parameters.
        CollectDocumentsOfKinds(types, P.To, P.From);
        ui::StepProgress(4, 1);
        DocumentReportFilters filters;
        filters.Counterparty = P.Counterparty;
        // Has to follow the collecting of the documents and precede FillHeads, which reads the
        // heads built here.
        BuildDocumentReportTables(filters);
        ui::StepProgress(4, 2);
        ip::FillHeads(layout->FriNpTb, P);
        ui::StepProgress(4, 3);
    } catch (const std::exception& e) {
        // The progress window is closed before the message is shown; the successful path closes it
        // separately after the try block.
        ui::CloseProgress();
        ui::ShowPlainMessage(e.what());
        return false;
    }
    ui::CloseProgress();
    if (layout->FriNpTb.RecordCount() == 0) {
        ip::Warn("Няма  данни");
        return false;
    }
    layout->OtDoLabel.SetCaption("За периода от " + core::DateToStr(P.From) + " до " +
                                 core::DateToStr(P.To) + " г.");
    layout->PathL.SetCaption((suppliers ? "(3-330)№" : "(3-313)№") + Title);
    layout->PreviewCaption = Title;
    // FillHeads leaves the table at its last appended row, so it is put back to the first before
    // the preview.
    layout->FriNpTb.First();
    layout->R833.Preview();
    return true;
}

// Asks the steps until the chain is done. A value goes into the chain's list only when Answer
// returns true. Any CounterpartyKind other than 1 is treated as customers.
void ReportInvoicesByPaymentKind(const std::string& Title, int CounterpartyKind) {
    namespace ip = invoices_by_payment;
    InvoicesByPaymentParams p;
    p.CounterpartyKind = CounterpartyKind == 1 ? 1 : 0;
    p.From = p.To = core::DateOf(core::Now());
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case ip::kIpPeriod:
            if (chain.Answer(reporting::AskPeriodStep(p.From, p.To, false, false, ""),
                             ip::kIpPartner)) {
                chain.Add("От", core::DateToStr(p.From));
                chain.Add("До", core::DateToStr(p.To));
            }
            break;
        case ip::kIpPartner: {
            const std::string label = p.CounterpartyKind == 1 ? "№ Доставчик" : "№ клиент";
            std::string code;
            const int r = reporting::AskContragentStep(label, code, true, "", false);
            code = core::Trim(code);
            // Leaving the switch without calling Answer keeps the chain on this step, so the code
            // is asked again: 30 characters pass, 31 do not.
            if (r == reporting::kStepOk && core::Length(code) > ip::kMaxPartnerCode)
                break;
            if (chain.Answer(r, ip::kIpFilter)) {
                p.Counterparty = code;
                chain.Add(label, code);
            }
            break;
        }
        case ip::kIpFilter: {
            int choice = 0;
            if (chain.Answer(reporting::AskTwoOptionsStep("Филтриране ", "Всички (групирани)",
                                                          "Подробно (избрани)", choice, true),
                             ip::kIpKinds)) {
                // Only choice 2 selects the detailed form; any other value, the initial 0
                // included, means all kinds.
                p.Filter = choice == 2 ? 2 : 1;
                chain.Add("Филтриране ",
                          p.Filter == 2 ? "Подробно (избрани)" : "Всички (групирани)");
            }
            break;
        }
        case ip::kIpKinds: {
            // Emptied on every visit, so that kinds ticked earlier do not survive a return to the
            // filter step.
            p.PaymentKinds.clear();
            // With Filter 1 nothing is asked: the preset OK carries the chain straight on to the
            // confirmation.
            int r = reporting::kStepOk;
            if (p.Filter == 2) {
                try {
                    r = ip::AskPaymentKinds(p.PaymentKinds);
                } catch (const std::exception& e) {
                    ui::ShowPlainMessage(e.what());
                    // When the kinds cannot be read, the step is answered as if the user had
                    // chosen Exit.
                    r = reporting::kStepExit;
                }
            }
            chain.Answer(r, ip::kIpConfirm, ip::kIpFilter);
            break;
        }
        case ip::kIpConfirm:
            // The filter step is named here and not the kinds step: with Filter 1 the latter asks
            // nothing and would lead straight back to this confirmation.
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1, ip::kIpFilter)) {
                // The chain is closed before the report starts its own progress window and
                // preview.
                chain.Close();
                RunInvoicesByPaymentKind(Title, p);
            }
            break;
        }
    }
}

} // namespace trade
