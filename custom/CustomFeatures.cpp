// The customer-specific windows and the article-code composer.
#include "custom/CustomFeatures.h"

#include "custom/codes/ArticleCodeComposer.h"
#include "custom/furniture/TVuskelNal_Frm.h"
#include "custom/furniture/TVuskelRec_Frm.h"
#include "custom/furniture/TVuskelSpr_Frm.h"
#include "custom/furniture/TVuskel_SemiProd.h"
#include "custom/misc/TGorvuKart_Frm.h"
#include "custom/packaging/PackagingPrints.h"
#include "custom/packaging/PackagingReports.h"
#include "custom/tape/TYulmoLenta_Frm.h"
#include "custom/tape/TYulmoNastr_frm.h"
#include "features/FeatureForms.h"

namespace custom {

// Two windows go to the feature registry directly, each under the text of its own class name; the
// other features register themselves in the functions called here. Nothing is caught, so an
// exception from one call leaves the later ones undone.
void RegisterCustomFeatures() {
    features::RegisterFeatureWindow<TYulmoNastr_frm>("TYulmoNastr_frm");
    features::RegisterFeatureWindow<TYulmoLenta_Frm>("TYulmoLenta_Frm");
    // Registers a callback, not a window: the materials card file then reaches ComposeArticleCode
    // through it.
    InstallArticleCodeComposer();
    RegisterGorvuKartWindow();
    InstallUpholsteryDialog();
    RegisterCourseWindow();
    InstallPackagingPrints();
    RegisterPackagingFeatures();
    RegisterFinishedStockWindow();
    RegisterCuttingCourseWindow();
}

} // namespace custom
