// The VAT subsystem's registrations on the workstation.
#include "vat/VatFeatures.h"

#include "catalogs/workstation/TFmKart_Customer.h"
#include "documents/DocumentServices.h"
#include "features/FeatureRegistry.h"
#include "platform/ui/Form.h"
#include "vat/LedgerMaintenanceProcedures.h"
#include "vat/OlderLedgerManipulation.h"
#include "vat/TDDSForm.h"
#include "vat/TNewDDSForm.h"
#include "vat/VatLedgerBackups.h"
#include "vat/VatLedgerListings.h"
#include "vat/VatLedgerReconciliations.h"
#include "vat/VatMonthFeatures.h"
#include "vat/VatReturnChain.h"
#include "vat/ViesCheck.h"
#include "vat/ViesDeclaration.h"

namespace vat {

const std::set<std::string>& BuiltVatTargets() {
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
                                   "MergeVatLedgersOfBranch"};
        t.insert(BuiltVatMonthTargets().begin(), BuiltVatMonthTargets().end());
        return t;
    }();
    return targets;
}

void RegisterVatFeatures() {
    // The VAT row dialogs of the manual posting, owned by its window.
    documents::Services().CreateNewVatRegisterDialog = [](ui::Form& form888) -> ui::Form& {
        return ui::CreateForm<TNewDDSForm>(form888);
    };
    documents::Services().CreateVatRegisterDialog = [](ui::Form& form888) -> ui::Form& {
        return ui::CreateForm<TDDSForm>(form888);
    };
    features::RegisterFeatureProcedure("AskVatReturn", [](features::FeatureCall& call) {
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
        MergeVatLedgersOfBranch(!call.Args.empty() && call.Args[0].AsInteger() != 0);
    });
    RegisterVatMonthFeatures();
}

} // namespace vat
