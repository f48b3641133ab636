// The catalogue subsystem's card files, each under its class name, and the procedure that opens
// the accounts of the units.
#include "catalogs/workstation/CatalogFeatures.h"

#include "catalogs/workstation/CodeListCards.h"
#include "catalogs/workstation/IntrastatCards.h"
#include "catalogs/workstation/TFmKart_Customer.h"
#include "catalogs/workstation/TFmKart_Mat.h"
#include "catalogs/workstation/TFmKart_Skld.h"
#include "catalogs/workstation/TwoLevelCards.h"
#include "features/FeatureRegistry.h"
#include "platform/ui/Form.h"

namespace catalogs {

namespace {

// A card created with the dispatcher's owner, or without one (the dispatcher frees it).
template <class T> void RegisterCard(const char* className) {
    features::RegisterFeatureForm(className,
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner != nullptr)
                                          return ui::CreateForm<T>(*owner);
                                      return *ui::MakeForm<T>().release();
                                  });
}

} // namespace

void RegisterCatalogFeatures() {
    RegisterCard<TFmKart_Zvena>("TFmKart_Zvena");
    RegisterCard<TDictWords_Frm>("TDictWords_Frm");
    RegisterCard<TDictionary_Frm>("TDictionary_Frm");
    RegisterCard<TBarCodeType_frm>("TBarCodeType_frm");
    RegisterCard<TFmKart_Mat>("TFmKart_Mat");
    RegisterCard<TFmKart_Skld>("TFmKart_Skld");
    RegisterCard<TFmKart_Usl>("TFmKart_Usl");
    RegisterCard<TKartDilers_Frm>("TKartDilers_Frm");
    RegisterCard<TFmKart_Customer>("TFmKart_Customer");
    RegisterCard<TKart_Podelenia_Frm>("TKart_Podelenia_Frm");
    RegisterCard<TFmKart_MOL>("TFmKart_MOL");
    RegisterCard<TFmKart_Bank>("TFmKart_Bank");
    RegisterCard<TFmKart_BankAcc>("TFmKart_BankAcc");
    RegisterCard<TFmKart_MD>("TFmKart_MD");
    RegisterCard<TFmKart_Dogovori>("TFmKart_Dogovori");
    RegisterCard<TKartColor_Frm>("TKartColor_Frm");
    RegisterCard<TKartSize_Frm>("TKartSize_Frm");
    RegisterCard<TKartGrpOtstupki>("TKartGrpOtstupki");
    RegisterCard<TKartOtstupki>("TKartOtstupki");
    RegisterCard<TCustExtend_Frm>("TCustExtend_Frm");
    RegisterCard<TFmKartExtendMat>("TFmKartExtendMat");
    RegisterCard<TFmKart_Akcizi>("TFmKart_Akcizi");
    RegisterCard<TKart_IzpZaiavki_Frm>("TKart_IzpZaiavki_Frm");
    RegisterCard<TMitKod_Frm>("TMitKod_Frm");
    RegisterCard<TFmKart_Email>("TFmKart_Email");
    RegisterCard<TFmKart_3StIntra>("TFmKart_3StIntra");
    RegisterCard<TFmKart_Strana>("TFmKart_Strana");
    RegisterCard<TFmKart_Region>("TFmKart_Region");
    RegisterCard<TFmKart_VSd>("TFmKart_VSd");
    RegisterCard<TFmKart_StatProc>("TFmKart_StatProc");
    RegisterCard<TFmKart_UslDost>("TFmKart_UslDost");
    RegisterCard<TFmKart_VidTransport>("TFmKart_VidTransport");
    RegisterCard<TFmKart_SmPoZvena>("TFmKart_SmPoZvena");
    // The accounts of the units: the two-level card with the caption, modal, then freed.
    features::RegisterFeatureProcedure("OpenAccountsByUnitCard", [](features::FeatureCall& call) {
        auto card = ui::MakeForm<TFmKart_SmPoZvena>();
        card->SetCaption(features::TextArg(call, 0));
        card->ShowModal();
    });
}

} // namespace catalogs
