// The administration windows under their feature targets.
#include "admin/AdminFeatures.h"

#include "admin/ProcessControl.h"
#include "admin/RemoteSupport.h"
#include "admin/TFmMrka_Metro.h"
#include "admin/TForm855.h"
#include "admin/TFormFirma.h"
#include "admin/TMailNastr.h"
#include "admin/maintenance/OrderDeletionRun.h"
#include "admin/maintenance/SavarReset.h"
#include "admin/maintenance/TFmSysEmpty.h"
#include "admin/maintenance/TForm811.h"
#include "admin/maintenance/TPackAlias_frm.h"
#include "admin/maintenance/TRepair_Frm.h"
#include "admin/maintenance/TSendAlias_Frm.h"
#include "admin/settings/TForm881.h"
#include "admin/users/TExtendPotr_frm.h"
#include "admin/users/TForm670.h"
#include "admin/users/TNewUserForm.h"
#include "admin/users/TPravaForm.h"
#include "features/FeatureForms.h"
#include "features/FeatureRegistry.h"
#include "platform/ui/Application.h"

namespace admin {

void RegisterAdminFeatures() {
    features::RegisterFeatureWindow<TFormFirma>("TFormFirma");
    features::RegisterFeatureWindow<TForm855>("TForm855");
    features::RegisterFeatureWindow<TForm881>("TForm881");
    features::RegisterFeatureWindow<TPravaForm>("TPravaForm");
    features::RegisterFeatureWindow<TNewUserForm>("TNewUserForm");
    features::RegisterFeatureWindow<TForm670>("TForm670");
    features::RegisterFeatureWindow<TMailNastr>("TMailNastr");
    features::RegisterFeatureWindow<TExtendPotr_frm>("TExtendPotr_frm");
    features::RegisterFeatureWindow<TFmMrka_Metro>("TFmMrka_Metro");
    features::RegisterFeatureWindow<TPackAlias_frm>("TPackAlias_frm");
    features::RegisterFeatureWindow<TSendAlias_Frm>("TSendAlias_Frm");
    features::RegisterFeatureWindow<TFmSysEmpty>("TFmSysEmpty");
    features::RegisterFeatureProcedure("GetFm811", [](features::FeatureCall&) { GetFm811(); });
    // 6/999/9997: the name comes from the row's handler, the second argument is OnlyCheck.
    features::RegisterFeatureProcedure("FindOrKillProcess", [](features::FeatureCall& call) {
        if (features::TextArg(call, 1) == "0")
            RunFindOrKillProcess(features::TextArg(call, 0));
        else
            FindOrKillProcess(features::TextArg(call, 0), true);
    });
    features::RegisterFeatureProcedure("StartRemoteSupport",
                                       [](features::FeatureCall&) { StartRemoteSupport(); });
    RegisterOrderDeletionRun();
    RegisterRepairForm();
    RegisterResetSavarTable();
}

} // namespace admin
