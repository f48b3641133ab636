// The VAT subsystem's registrations on the workstation.
#include "vat/VatFeatures.h"

#include "catalogs/TFmKart_Customer.h"
#include "documents/DocumentServices.h"
#include "features/FeatureRegistry.h"
#include "platform/ui/Form.h"
#include "sales/ProformaHooks.h"
#include "vat/Article90ProtocolReport.h"
#include "vat/IntrastatGeneration.h"
#include "vat/IntrastatReportFeatures.h"
#include "vat/IntrastatXmlExport.h"
#include "vat/LedgerMaintenanceProcedures.h"
#include "vat/OlderLedgerManipulation.h"
#include "vat/TDDSForm.h"
#include "vat/TDostIntrastat_Frm.h"
#include "vat/TIntrastatStat_Frm.h"
#include "vat/TNewDDSForm.h"
#include "vat/TableXmlExport.h"
#include "vat/VatLedgerBackups.h"
#include "vat/VatLedgerListings.h"
#include "vat/VatLedgerReconciliations.h"
#include "vat/VatMonthFeatures.h"
#include "vat/VatReturnChain.h"
#include "vat/VatTurnoverReports.h"
#include "vat/ViesCheck.h"
#include "vat/ViesDeclaration.h"
#include "vat/YearVatReturns.h"

namespace vat {

// Connects feature target names to the VAT procedures and forms, and places the subsystem's
// dialogs in the hooks of the document services, the customer card and the proformas.
// RegisterVatFeatures fills those shared registries, and nothing is opened or run until a
// registered callback is called. The callbacks mostly unpack the call's arguments into plain
// parameters. BuiltVatTargets names the built targets separately from the registrations, so a
// renamed target has to be changed in both places.
const std::set<std::string>& BuiltVatTargets() {
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // returned reference.
    static const std::set<std::string> targets = [] {
        std::set<std::string> t = {"AskVatReturn",
                                   "BackupVatLedgers",
                                   "RestoreVatLedgers",
                                   "ManipulateVatLedgers",
                                   "RegenerateVatLedgers",
                                   "ConvertOldDocumentsToVatLedger",
                                   "RebuildSalesLedgerFromInvoicesCustom",
                                   "BuildViesDeclaration",
                                   "AskSalesLedgerListing",
                                   "AskPurchaseLedgerListing",
                                   "PrintSalesLedger",
                                   "PrintPurchaseLedger",
                                   "CompareVatLedgerWithPostings",
                                   "PrintVatLedgerCheck",
                                   "CheckRevenueAgencyData",
                                   "ImportIncasoVat",
                                   "MergeVatLedgersOfBranch",
                                   "GenerateIntrastatData",
                                   "TIntrastatStat_Frm",
                                   "AskIntrastatXmlExport",
                                   "ExportTableToXml"};
        // Begin and end come from two separate calls, so BuiltVatMonthTargets must return a
        // reference to one lasting set. A name that is already present is ignored by the insert.
        t.insert(BuiltVatMonthTargets().begin(), BuiltVatMonthTargets().end());
        t.insert(BuiltIntrastatReportTargets().begin(), BuiltIntrastatReportTargets().end());
        return t;
    }();
    return targets;
}

void RegisterVatFeatures() {
    // The VAT row dialogs of the manual posting, owned by its window.
    documents::Services().CreateNewVatRegisterDialog = [](ui::Form& form888) -> ui::Form& {
        // The declared return type ui::Form& is needed: a deduced one would drop the reference and
        // return a form by value.
        return ui::CreateForm<TNewDDSForm>(form888);
    };
    documents::Services().CreateVatRegisterDialog = [](ui::Form& form888) -> ui::Form& {
        return ui::CreateForm<TDDSForm>(form888);
    };
    // The callbacks registered here capture nothing, so they stay valid after RegisterVatFeatures
    // has returned.
    features::RegisterFeatureProcedure("ReportVatTurnoverLastMonths", [](features::FeatureCall& c) {
        ReportVatTurnoverLastMonths(features::TextArg(c, 0));
    });
    features::RegisterFeatureProcedure("ReportVatTaxableTurnover", [](features::FeatureCall& c) {
        ReportVatTaxableTurnover(features::TextArg(c, 0));
    });
    features::RegisterFeatureProcedure("ReportVatArticle90Protocol", [](features::FeatureCall& c) {
        ReportVatArticle90Protocol(features::TextArg(c, 0));
    });
    features::RegisterFeatureProcedure("ReportYearVatReturns",
                                       [](features::FeatureCall&) { ReportYearVatReturns(); });
    features::RegisterFeatureProcedure("AskVatReturn", [](features::FeatureCall& call) {
        // The second argument is optional and its presence is tested before it is indexed: a call
        // with one argument passes 0, a call with a second argument of 3 passes 3.
        AskVatReturn(features::TextArg(call, 0),
                     call.Args.size() > 1 ? call.Args[1].AsInteger() : 0);
    });
    features::RegisterFeatureProcedure("BackupVatLedgers",
                                       [](features::FeatureCall&) { BackupVatLedgers(); });
    features::RegisterFeatureProcedure("RestoreVatLedgers",
                                       [](features::FeatureCall&) { RestoreVatLedgers(); });
    features::RegisterFeatureProcedure("ManipulateVatLedgers",
                                       [](features::FeatureCall&) { ManipulateVatLedgers(); });
    features::RegisterFeatureProcedure("RegenerateVatLedgers",
                                       [](features::FeatureCall&) { RegenerateVatLedgers(); });
    features::RegisterFeatureProcedure(
        "ConvertOldDocumentsToVatLedger",
        [](features::FeatureCall&) { ConvertOldDocumentsToVatLedger(); });
    // The marking of invoices to private persons, made for one customer firm.
    features::RegisterFeatureProcedure(
        "RebuildSalesLedgerFromInvoicesCustom",
        [](features::FeatureCall&) { MarkPrivatePersonSalesRows(); });
    features::RegisterFeatureProcedure("BuildViesDeclaration",
                                       [](features::FeatureCall&) { BuildViesDeclaration(); });
    // The customer card's VIES check; its other services stay as installed.
    catalogs::CustomerCardHooks card = catalogs::InstalledCustomerCardHooks();
    // Only this member of the copied set changes. Setting a newly made CustomerCardHooks instead
    // would lose the services installed earlier, so the set must be read before it is stored back.
    card.CheckVies = CheckViesOnCustomerCard;
    catalogs::SetCustomerCardHooks(std::move(card));
    // The ledger prints and listings of menu 3/308 and the ledgers' checks.
    features::RegisterFeatureProcedure("AskSalesLedgerListing",
                                       [](features::FeatureCall&) { AskSalesLedgerListing(); });
    features::RegisterFeatureProcedure("AskPurchaseLedgerListing",
                                       [](features::FeatureCall&) { AskPurchaseLedgerListing(); });
    features::RegisterFeatureProcedure("PrintSalesLedger",
                                       [](features::FeatureCall&) { PrintSalesLedger(); });
    features::RegisterFeatureProcedure("PrintPurchaseLedger", [](features::FeatureCall& call) {
        // Passes on the feature that was opened, not an argument, so the procedure can tell which
        // menu row called it.
        PrintPurchaseLedger(call.Feature);
    });
    features::RegisterFeatureProcedure("CompareVatLedgerWithPostings",
                                       [](features::FeatureCall& call) {
                                           CompareVatLedgerWithPostings(features::TextArg(call, 0));
                                       });
    features::RegisterFeatureProcedure("PrintVatLedgerCheck", [](features::FeatureCall& call) {
        PrintVatLedgerCheck(features::TextArg(call, 0));
    });
    features::RegisterFeatureProcedure("CheckRevenueAgencyData",
                                       [](features::FeatureCall&) { CheckRevenueAgencyData(); });
    features::RegisterFeatureProcedure("ImportIncasoVat",
                                       [](features::FeatureCall&) { ImportIncasoVat(); });
    features::RegisterFeatureProcedure("MergeVatLedgersOfBranch", [](features::FeatureCall& call) {
        // No argument or 0 gives false, any other number true; the empty test comes first because
        // Args[0] must exist.
        MergeVatLedgersOfBranch(!call.Args.empty() && call.Args[0].AsInteger() != 0);
    });
    RegisterVatMonthFeatures();
    // The Intrastat month: its generation, its editor and the documents' Intrastat dialog.
    features::RegisterFeatureProcedure("GenerateIntrastatData",
                                       [](features::FeatureCall&) { GenerateIntrastatData(); });
    features::RegisterFeatureForm("TIntrastatStat_Frm",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Without an owner, release() keeps the form alive past this
                                      // return; otherwise the smart pointer would destroy it and
                                      // the returned reference would dangle. Nothing here deletes
                                      // it afterwards.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TIntrastatStat_Frm>().release();
                                      return ui::CreateForm<TIntrastatStat_Frm>(*owner);
                                  });
    documents::Services().EditIntrastatData = [](documents::IntrastatData& d) {
        // The qualified name keeps the lookup in vat; unqualified, the argument's type would also
        // bring in functions of namespace documents.
        vat::EditIntrastatData(d);
    };
    auto hooks = sales::GetProformaHooks();
    // Lets proformas use the same dialog as the documents: their values are copied into
    // documents::IntrastatData, edited there and copied back. The captions go in only.
    hooks.EditIntrastat = [](sales::IntrastatValues& v, const std::string& countryCaption,
                             const std::string& regionCaption) {
        documents::IntrastatData d;
        d.CountryCaption = countryCaption;
        d.RegionCaption = regionCaption;
        d.SndCntr = v.SndCountry;
        d.VidSd = v.IntrSdelka;
        d.StatPrc = v.IntrStatPrc;
        d.UslDost = v.IntrUslDost;
        d.Region = v.IntrRegion;
        d.Transport = v.IntrTrans;
        d.NacTR = v.IntrNacTr;
        vat::EditIntrastatData(d);
        // The braces fill v by position, so this order must match the member order of
        // sales::IntrastatValues. Two swapped members of one type would still compile and exchange
        // their values without a message. What d holds after the dialog is stored unconditionally.
        v = {d.SndCntr, d.VidSd, d.StatPrc, d.UslDost, d.Region, d.Transport, d.NacTR};
    };
    sales::SetProformaHooks(std::move(hooks));
    // The Intrastat XML declarations and the table export.
    features::RegisterFeatureProcedure("AskIntrastatXmlExport", [](features::FeatureCall& call) {
        // A missing second argument means 1 here, unlike AskVatReturn, where it means 0.
        AskIntrastatXmlExport(features::TextArg(call, 0),
                              call.Args.size() > 1 ? call.Args[1].AsInteger() : 1);
    });
    features::RegisterFeatureProcedure("ExportTableToXml",
                                       [](features::FeatureCall&) { ExportTableToXml(); });
    RegisterIntrastatReportFeatures();
}

} // namespace vat
