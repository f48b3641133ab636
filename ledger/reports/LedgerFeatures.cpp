// The ledger's registrations on the workstation.
#include "ledger/reports/LedgerFeatures.h"

#include "documents/DocumentKinds.h"
#include "documents/DocumentServices.h"
#include "documents/EntryWrappers.h"
#include "documents/TStornoRUF.h"
#include "features/FeatureRegistry.h"
#include "ledger/reports/DocumentReprints.h"
#include "ledger/reports/InvoiceRowsKind29.h"
#include "ledger/reports/LotPickList.h"
#include "ledger/reports/ProductionReportReprint.h"
#include "ledger/reports/closing/DailyProcessing.h"
#include "ledger/reports/closing/LedgerChecks.h"
#include "ledger/reports/closing/MonthPostingRuns.h"
#include "ledger/reports/closing/TMesDan_Change_Frm.h"
#include "ledger/reports/closing/TfmChangeSmetki.h"
#include "ledger/reports/closing/TfmV_preoc.h"
#include "ledger/reports/closing/YearClosing.h"
#include "ledger/reports/debts/ConsignmentDebts4018.h"
#include "ledger/reports/debts/DebtCurrencyReports.h"
#include "ledger/reports/debts/DebtDocumentReports.h"
#include "ledger/reports/debts/DebtTotalReports.h"
#include "ledger/reports/debts/TFProvizNastr.h"
#include "ledger/reports/debts/TFProvizObrab.h"
#include "ledger/reports/debts/TFmForAccrazchet.h"
#include "ledger/reports/debts/TfmPrisZad.h"
#include "ledger/reports/postings/ManualPostingExtraction.h"
#include "ledger/reports/postings/TKorektivForm.h"
#include "ledger/reports/postings/TfmS13.h"
#include "ledger/reports/postings/Tform888.h"
#include "ledger/reports/registers/AccountView.h"
#include "ledger/reports/registers/AnalyticCutReports.h"
#include "ledger/reports/registers/ChronoRegisterII.h"
#include "ledger/reports/registers/ChronoRegisterReports.h"
#include "ledger/reports/registers/EnteredDocumentJournals.h"
#include "ledger/reports/registers/GeneralLedgerReport.h"
#include "ledger/reports/registers/PartialChronoRegisterII.h"
#include "ledger/reports/registers/TForm804a.h"
#include "ledger/reports/registers/TurnoverSheets.h"
#include "ledger/reports/statements/FinancialStatementWizards.h"
#include "ledger/reports/statements/StatementDefinitionForms.h"
#include "reporting/TPreview_form.h"

namespace ledger {

namespace {

// Connects the ledger's reports, checks and posting runs to the program by storing callbacks under
// string names in the feature registry. RegisterLedgerFeatures is the entry point: it runs the
// group functions, then fills hooks and document kinds for the documents module. When a feature is
// called, its callback reads positional text arguments through Arg and hands them to the report
// function. Arg gives an empty string for a position the call does not have, so a shorter call
// gets whatever default the comparison or conversion yields for empty text. The callbacks capture
// nothing, so they do not depend on locals of the registering function.
std::string Arg(const features::FeatureCall& call, std::size_t i) {
    return i < call.Args.size() ? call.Args[i].AsString() : std::string();
}

// The ledger's reports opened with the menu caption as their title.
void RegisterLedgerReports() {
    using features::FeatureCall;
    features::RegisterFeatureProcedure(
        "AskTurnoverSheet", [](FeatureCall& c) { AskTurnoverSheet(Arg(c, 0), Arg(c, 1)); });
    // The arguments change places here: position 1 is the flag and goes first, position 0 is the
    // text and goes second. Only the exact text "1" sets the flag, so a missing position, "0" or
    // "01" gives false.
    features::RegisterFeatureProcedure(
        "PrintBalanceSheet", [](FeatureCall& c) { RunBalanceSheet(Arg(c, 1) == "1", Arg(c, 0)); });
    features::RegisterFeatureProcedure("PrintIncomeStatement",
                                       [](FeatureCall&) { RunIncomeStatement(); });
    // The text is narrowed to two variants: "1" gives 1, and anything else, a missing argument
    // included, gives 0.
    features::RegisterFeatureProcedure("PrintCashFlowStatement", [](FeatureCall& c) {
        RunCashFlowStatement(Arg(c, 0) == "1" ? 1 : 0);
    });
    // Report 831 is the default: only "832" selects the other one, so an empty or unknown argument
    // still runs 831.
    features::RegisterFeatureProcedure("ReportUnitEconomicResults", [](FeatureCall& c) {
        RunUnitResults(Arg(c, 0) == "832" ? 832 : 831);
    });
    // std::atoi gives 0 when the text does not start with a number, so "5" passes 5 while an empty
    // or missing argument passes 0; RunAnnexReport can therefore receive 0.
    features::RegisterFeatureProcedure("PrintAnnualStatementSchedule", [](FeatureCall& c) {
        RunAnnexReport(std::atoi(Arg(c, 0).c_str()));
    });
    features::RegisterFeatureProcedure("AskTurnoverSheetByGroups",
                                       [](FeatureCall& c) { AskTurnoverSheetByGroups(Arg(c, 0)); });
    features::RegisterFeatureProcedure("AskTurnoverSheetYearToDate", [](FeatureCall& c) {
        AskTurnoverSheetYearToDate(Arg(c, 0));
    });
    features::RegisterFeatureProcedure(
        "AskTurnoverSheetYesterday", [](FeatureCall& c) { AskTurnoverSheetYesterday(Arg(c, 0)); });
    features::RegisterFeatureProcedure(
        "AskTurnoverSheetForPeriod", [](FeatureCall& c) { AskTurnoverSheetForPeriod(Arg(c, 0)); });
    // The documents module reaches this report through a hook in EntryTargets and not through a
    // registered name. The hook passes three integers as well, which are left unnamed and dropped
    // because the report takes only the caption.
    documents::EntryTargets().AskChronologicalRegister =
        [](const std::string& caption, int, int, int) { AskChronologicalRegister(caption); };
    documents::EntryTargets().AskPartialChronologicalRegister =
        [](const std::string& caption, int, int, int) { AskPartialChronologicalRegister(caption); };
    // The registered name and the function differ in several rows, so a search for the feature
    // name alone does not lead to the report: this one runs RunChronoRegisterFull, the grouped one
    // RunChronoRegisterSummary and the one for a period RunChronoRegisterPartial.
    features::RegisterFeatureProcedure("AskAccountReportByMonth",
                                       [](FeatureCall& c) { RunChronoRegisterFull(Arg(c, 0)); });
    features::RegisterFeatureProcedure("AskAccountReportByMonthGrouped",
                                       [](FeatureCall& c) { RunChronoRegisterSummary(Arg(c, 0)); });
    features::RegisterFeatureProcedure("AskLedgerReportKind",
                                       [](FeatureCall&) { ShowAccountView(); });
    features::RegisterFeatureProcedure("AskAccountReportForPeriod",
                                       [](FeatureCall& c) { RunChronoRegisterPartial(Arg(c, 0)); });
    features::RegisterFeatureProcedure("AskGeneralLedger",
                                       [](FeatureCall& c) { AskGeneralLedger(Arg(c, 0)); });
    features::RegisterFeatureProcedure("AskEnteredDocumentsJournal", [](FeatureCall& c) {
        AskEnteredDocumentsJournal(Arg(c, 0));
    });
    features::RegisterFeatureProcedure("AskYesterdayDocumentsJournal", [](FeatureCall& c) {
        AskYesterdayDocumentsJournal(Arg(c, 0));
    });
    features::RegisterFeatureProcedure("AskDocumentEntriesByArchive", [](FeatureCall& c) {
        AskDocumentEntriesByArchive(Arg(c, 0));
    });
    // The caption is followed by a second text that is passed on unread; a call with only the
    // caption gives the report an empty string there.
    features::RegisterFeatureProcedure("AskEnteredDocumentsJournalForPeriod", [](FeatureCall& c) {
        AskEnteredDocumentsJournalForPeriod(Arg(c, 0), Arg(c, 1));
    });
    features::RegisterFeatureProcedure("AskDocumentsByFolder",
                                       [](FeatureCall& c) { AskDocumentsByFolder(Arg(c, 0)); });
    // The analytic reports carry their own titles.
    features::RegisterFeatureProcedure("AskAnalyticReport",
                                       [](FeatureCall&) { AskAnalyticReport(); });
    features::RegisterFeatureProcedure("AskAnalyticCutByMonth",
                                       [](FeatureCall&) { AskAnalyticCutByMonth(); });
    features::RegisterFeatureProcedure("AskAnalyticCutByPeriod",
                                       [](FeatureCall&) { AskAnalyticCutByPeriod(); });
    features::RegisterFeatureProcedure("AskSupplierPayablesReport",
                                       [](FeatureCall&) { AskSupplierPayablesReport(); });
    features::RegisterFeatureProcedure("AskCustomerReceivablesReport",
                                       [](FeatureCall&) { AskCustomerReceivablesReport(); });
    features::RegisterFeatureProcedure("AskSupplierPayablesTotals",
                                       [](FeatureCall&) { AskSupplierPayablesTotals(); });
    features::RegisterFeatureProcedure("AskCustomerReceivablesTotals",
                                       [](FeatureCall&) { AskCustomerReceivablesTotals(); });
    features::RegisterFeatureProcedure("AskSupplierPayablesByAccount",
                                       [](FeatureCall&) { AskSupplierPayablesByAccount(); });
    features::RegisterFeatureProcedure("AskCustomerReceivablesByAccount",
                                       [](FeatureCall&) { AskCustomerReceivablesByAccount(); });
    features::RegisterFeatureProcedure("AskSupplierPayablesCurrency",
                                       [](FeatureCall&) { AskSupplierPayablesCurrency(); });
    features::RegisterFeatureProcedure("AskCustomerReceivablesCurrency",
                                       [](FeatureCall&) { AskCustomerReceivablesCurrency(); });
    features::RegisterFeatureProcedure("AskCustomerReceivablesCurrencyTotals", [](FeatureCall&) {
        AskCustomerReceivablesCurrencyTotals();
    });
    features::RegisterFeatureProcedure("ReportConsignmentDebts4018", [](FeatureCall& c) {
        ReportConsignmentDebts4018(Arg(c, 0));
    });
    features::RegisterFeatureProcedure("ReprintDocumentByArchiveNumber", [](FeatureCall& c) {
        ReprintDocumentByArchiveNumber(Arg(c, 0));
    });
    features::RegisterFeatureProcedure("ReprintDocumentByNumber",
                                       [](FeatureCall& c) { ReprintDocumentByNumber(Arg(c, 0)); });
    features::RegisterFeatureProcedure("AnalyseInvoiceRowsKind29",
                                       [](FeatureCall& c) { AnalyseInvoiceRowsKind29(Arg(c, 0)); });
    features::RegisterFeatureProcedure("ReprintProductionReport",
                                       [](FeatureCall& c) { ReprintProductionReport(Arg(c, 0)); });
}

// The month-end runs that prepare monthly posting records.
void RegisterMonthPostingRuns() {
    using features::FeatureCall;
    features::RegisterFeatureProcedure("ProcessSalesAccounts146",
                                       [](FeatureCall&) { ProcessSalesAccounts146(); });
    features::RegisterFeatureProcedure("GenerateDepreciationDifferences",
                                       [](FeatureCall&) { GenerateDepreciationDifferences(); });
}

// The daily processing of menu 2/890; the row's argument "1" runs silently.
void RegisterDailyProcessing() {
    using features::FeatureCall;
    // Silence must be asked for: with no argument the comparison is false and the run is not
    // silent.
    features::RegisterFeatureProcedure(
        "RunDailyProcessing", [](FeatureCall& c) { RunDailyProcessing(Arg(c, 0) == "1"); });
    features::RegisterFeatureProcedure("RunDailyProcessingByState", [](FeatureCall& c) {
        RunDailyProcessingByState(Arg(c, 0) == "1");
    });
    features::RegisterFeatureProcedure("ResumeDailyProcessing",
                                       [](FeatureCall&) { ResumeDailyProcessing(); });
}

} // namespace

// The consistency checks of menu 2/850.
void RegisterLedgerChecks() {
    using features::FeatureCall;
    features::RegisterFeatureProcedure("CheckArrayDates", [](FeatureCall&) { CheckArrayDates(); });
    // The first argument is text, the second a number where empty text becomes 0, and the third a
    // switch that is on by default, as only "0" turns it off. A call with the single argument "X"
    // thus becomes ("X", 0, true). This default is the reverse of the tests for "1" used
    // elsewhere, so the two forms are not interchangeable.
    features::RegisterFeatureProcedure("CheckUnbalancedDocuments", [](FeatureCall& c) {
        CheckUnbalancedDocuments(Arg(c, 0), std::atoi(Arg(c, 1).c_str()), Arg(c, 2) != "0");
    });
    features::RegisterFeatureProcedure("CheckTurnoversConsistency",
                                       [](FeatureCall&) { CheckTurnoversConsistency(); });
    features::RegisterFeatureProcedure("CheckGeneralLedgerConsistency", [](FeatureCall& c) {
        CheckGeneralLedgerConsistency(Arg(c, 0));
    });
    features::RegisterFeatureProcedure("ShowRepairForm", [](FeatureCall&) { ShowRepairForm(); });
    features::RegisterFeatureProcedure("RunYearEndClosing",
                                       [](FeatureCall&) { CloseAccountingYear(); });
    // Not a menu feature: this hands the storno documents a function that shows their report in
    // the preview window. The report goes by reference and stays the caller's object.
    documents::SetStornoPreviewWindow([](report::Report& r, const std::string& caption) {
        reporting::ShowPreviewModal(r, caption);
    });
}

// Until this has run, the names, hooks and document kinds set below are not in place. The two
// Services hooks are plain assignments, so a later assignment to the same hook replaces the one
// made here.
void RegisterLedgerFeatures() {
    RegisterLedgerReports();
    RegisterLedgerChecks();
    RegisterChartOfAccountsWindow();
    RegisterCorrectivesWindow();
    RegisterSettlementLevelsWindow();
    RegisterMonthPostingRuns();
    RegisterDailyProcessing();
    RegisterMonthPostingEditor();
    RegisterBalanceTransferWindow();
    RegisterReceivablesProvisioning();
    RegisterProvisionSettingsWindow();
    RegisterStatementDefinitionEditors();
    RegisterRatioFormulasWindow();
    InstallLotPickList();
    // Row 1/805/888 opens the manual posting window through the document launcher.
    documents::Services().ShowDocumentEntries = [](int year, int month, std::int64_t sar1,
                                                   std::int64_t sar2, std::int64_t ned,
                                                   core::DateTime date) {
        // The hook carries the document type as a 64-bit number and the report is given an int, so
        // ned has to lie within the range of int. The two archive numbers are passed without a
        // cast.
        ShowDocumentEntriesReport(year, month, sar1, sar2, static_cast<int>(ned), date);
    };
    // Returns a reference to the window, with the owner component handed in by the launcher;
    // nothing is stored here, so this callback does not own the form.
    documents::Services().CreateManualPostingForm = [](ui::Component& owner) -> ui::Form& {
        return OpenManualPostingWindow(owner);
    };
    documents::DocumentKind kind;
    kind.Ned = kManualPostingDoc;
    kind.Name = "документ за осчетоводяване";
    // The numbers form the path of the extraction: menu 1, submenu 805 and, as the last part, the
    // document type itself. Because one constant serves as both Ned and Feature, changing it moves
    // the kind's number and its extraction row together.
    kind.Extraction.Menu1 = 1;
    kind.Extraction.Menu2 = 805;
    kind.Extraction.Feature = kManualPostingDoc;
    kind.Extraction.Load = &LoadExtractedManualPosting;
    // The kind is moved into the registry, after which its fields can no longer be relied on, so
    // the offsetting document below needs an object of its own.
    documents::RegisterDocumentKind(std::move(kind));
    // Row 1/707/7081 opens the offsetting document.
    RegisterOffsettingWindow();
    // Row 2/891/892: the month-end revaluation of the currency accounts.
    RegisterCurrencyRevaluation();
    // Only the number and the name are set, so this kind keeps the defaults of DocumentKind for
    // the extraction and has no loader assigned here.
    documents::DocumentKind offsetting;
    offsetting.Ned = kOffsettingDoc;
    offsetting.Name = "документ за прихващане";
    documents::RegisterDocumentKind(std::move(offsetting));
}

} // namespace ledger
