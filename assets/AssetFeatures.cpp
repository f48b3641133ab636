// The fixed-asset windows, each under its class name.
#include "assets/AssetFeatures.h"

#include "assets/TFmKart_DA.h"
#include "assets/TManipulDanPlan_Frm.h"
#include "assets/TfmAmortChange.h"
#include "assets/TfmAmortChange_Gr.h"
#include "assets/TfmDA_Izkl.h"
#include "assets/TfmDA_Params.h"
#include "features/FeatureRegistry.h"
#include "platform/ui/Form.h"

namespace assets {

namespace {

// A window created with the dispatcher's owner, or without one (the dispatcher frees it).
template <class T> void RegisterWindow(const char* className) {
    features::RegisterFeatureForm(className,
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner != nullptr)
                                          return ui::CreateForm<T>(*owner);
                                      return *ui::MakeForm<T>().release();
                                  });
}

} // namespace

void RegisterAssetFeatures() {
    RegisterWindow<TFmKart_DA>("TFmKart_DA");
    RegisterWindow<TfmDA_Izkl>("TfmDA_Izkl");
    RegisterWindow<TfmDA_Params>("TfmDA_Params");
    RegisterWindow<TfmAmortChange>("TfmAmortChange");
    RegisterWindow<TfmAmortChange_Gr>("TfmAmortChange_Gr");
    RegisterWindow<TManipulDanPlan_Frm>("TManipulDanPlan_Frm");
}

} // namespace assets
