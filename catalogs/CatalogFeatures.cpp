// The catalogue subsystem's card files, each under its class name, and the procedure that opens
// the accounts of the units.
#include "catalogs/CatalogFeatures.h"

#include "catalogs/CodeListCards.h"
#include "catalogs/IntrastatCards.h"
#include "catalogs/LabelAndDocumentCards.h"
#include "catalogs/TFmKart_Customer.h"
#include "catalogs/TFmKart_Mat.h"
#include "catalogs/TFmKart_Skld.h"
#include "catalogs/TwoLevelCards.h"
#include "features/FeatureForms.h"
#include "features/FeatureRegistry.h"
#include "platform/ui/Form.h"

namespace catalogs {

void RegisterCatalogFeatures() {
    features::RegisterFeatureWindow<TFmKart_Zvena>("TFmKart_Zvena");
    features::RegisterFeatureWindow<TDictWords_Frm>("TDictWords_Frm");
    features::RegisterFeatureWindow<TDictionary_Frm>("TDictionary_Frm");
    features::RegisterFeatureWindow<TBarCodeType_frm>("TBarCodeType_frm");
    features::RegisterFeatureWindow<TFmKart_Mat>("TFmKart_Mat");
    features::RegisterFeatureWindow<TFmKart_Skld>("TFmKart_Skld");
    features::RegisterFeatureWindow<TFmKart_Usl>("TFmKart_Usl");
    features::RegisterFeatureWindow<TKartDilers_Frm>("TKartDilers_Frm");
    features::RegisterFeatureWindow<TFmKart_Customer>("TFmKart_Customer");
    features::RegisterFeatureWindow<TKart_Podelenia_Frm>("TKart_Podelenia_Frm");
    features::RegisterFeatureWindow<TFmKart_MOL>("TFmKart_MOL");
    features::RegisterFeatureWindow<TFmKart_Bank>("TFmKart_Bank");
    features::RegisterFeatureWindow<TFmKart_BankAcc>("TFmKart_BankAcc");
    features::RegisterFeatureWindow<TFmKart_MD>("TFmKart_MD");
    features::RegisterFeatureWindow<TFmKart_Dogovori>("TFmKart_Dogovori");
    features::RegisterFeatureWindow<TKartColor_Frm>("TKartColor_Frm");
    features::RegisterFeatureWindow<TKartSize_Frm>("TKartSize_Frm");
    features::RegisterFeatureWindow<TKartGrpOtstupki>("TKartGrpOtstupki");
    features::RegisterFeatureWindow<TKartOtstupki>("TKartOtstupki");
    features::RegisterFeatureWindow<TCustExtend_Frm>("TCustExtend_Frm");
    features::RegisterFeatureWindow<TFmKartExtendMat>("TFmKartExtendMat");
    features::RegisterFeatureWindow<TFmKart_Akcizi>("TFmKart_Akcizi");
    features::RegisterFeatureWindow<TKart_IzpZaiavki_Frm>("TKart_IzpZaiavki_Frm");
    features::RegisterFeatureWindow<TMitKod_Frm>("TMitKod_Frm");
    features::RegisterFeatureWindow<TFmKart_Email>("TFmKart_Email");
    features::RegisterFeatureWindow<TFmKart_3StIntra>("TFmKart_3StIntra");
    features::RegisterFeatureWindow<TFmKart_Strana>("TFmKart_Strana");
    features::RegisterFeatureWindow<TFmKart_Region>("TFmKart_Region");
    features::RegisterFeatureWindow<TFmKart_VSd>("TFmKart_VSd");
    features::RegisterFeatureWindow<TFmKart_StatProc>("TFmKart_StatProc");
    features::RegisterFeatureWindow<TFmKart_UslDost>("TFmKart_UslDost");
    features::RegisterFeatureWindow<TFmKart_VidTransport>("TFmKart_VidTransport");
    features::RegisterFeatureWindow<TFmKart_SmPoZvena>("TFmKart_SmPoZvena");
    features::RegisterFeatureWindow<TBarCodeLang_Frm>("TBarCodeLang_Frm");
    features::RegisterFeatureWindow<TKartContent_Frm>("TKartContent_Frm");
    features::RegisterFeatureWindow<TKart_MadeIn_Frm>("TKart_MadeIn_Frm");
    features::RegisterFeatureWindow<TKart_Papki_Frm>("TKart_Papki_Frm");
    features::RegisterFeatureWindow<TKartVidDoc_Frm>("TKartVidDoc_Frm");
    features::RegisterFeatureWindow<TKart_DDSRejim_Frm>("TKart_DDSRejim_Frm");
    features::RegisterFeatureWindow<TKartSvText_Frm>("TKartSvText_Frm");
    // The accounts of the units: the two-level card with the caption, modal, then freed.
    features::RegisterFeatureProcedure("OpenAccountsByUnitCard", [](features::FeatureCall& call) {
        auto card = ui::MakeForm<TFmKart_SmPoZvena>();
        card->SetCaption(features::TextArg(call, 0));
        card->ShowModal();
    });
}

} // namespace catalogs
