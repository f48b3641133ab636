// The VAT subsystem's registrations on the workstation.
#include "vat/VatFeatures.h"

#include "documents/DocumentServices.h"
#include "features/FeatureRegistry.h"
#include "platform/ui/Form.h"
#include "sales/ProformaHooks.h"
#include "vat/IntrastatGeneration.h"
#include "vat/TDDSForm.h"
#include "vat/TDostIntrastat_Frm.h"
#include "vat/TIntrastatStat_Frm.h"
#include "vat/TNewDDSForm.h"
#include "vat/VatLedgerBackups.h"
#include "vat/VatReturnChain.h"

namespace vat {

const std::set<std::string>& BuiltVatTargets() {
    static const std::set<std::string> targets = {"AskVatReturn", "BackupVatLedgers",
                                                  "RestoreVatLedgers", "GenerateIntrastatData",
                                                  "TIntrastatStat_Frm"};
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
    // The Intrastat month: its generation, its editor and the documents' Intrastat dialog.
    features::RegisterFeatureProcedure("GenerateIntrastatData",
                                       [](features::FeatureCall&) { GenerateIntrastatData(); });
    features::RegisterFeatureForm("TIntrastatStat_Frm",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TIntrastatStat_Frm>().release();
                                      return ui::CreateForm<TIntrastatStat_Frm>(*owner);
                                  });
    documents::Services().EditIntrastatData = [](documents::IntrastatData& d) {
        vat::EditIntrastatData(d);
    };
    auto hooks = sales::GetProformaHooks();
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
        v = {d.SndCntr, d.VidSd, d.StatPrc, d.UslDost, d.Region, d.Transport, d.NacTR};
    };
    sales::SetProformaHooks(std::move(hooks));
}

} // namespace vat
