// The correction of a posted order's header: 1/703/612 for customer orders (610, F_Zaiavki),
// 1/704/712 for orders to suppliers (710, F_DostZaiavki). The order is picked or typed, its
// original values shown beside the new ones, and "Запис" saves the correction (612 or 712);
// the window stays open when the save is refused.
#pragma once
#include <cstdint>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace contracts {

class TZaiavkaNewEdit_Frm : public ui::Form {
public:
    explicit TZaiavkaNewEdit_Frm(ui::Component* owner);

    ui::Label LZNum{this, "LZNum"};
    ui::Edit ZNum{this, "ZNum"};
    ui::Label LZDate{this, "LZDate"};
    ui::Edit ZDate{this, "ZDate"};
    ui::Label LCust{this, "LCust"};
    ui::Edit CustInfo{this, "CustInfo"};
    ui::Label LExpedition{this, "LExpedition"};
    ui::Edit ExpeditionDate{this, "ExpeditionDate"};
    ui::MaskEdit NewExpedition{this, "NewExpedition"};
    ui::Label LDlv{this, "LDlv"};
    ui::Edit DlvDate{this, "DlvDate"};
    ui::MaskEdit NewDlvDate{this, "NewDlvDate"};
    ui::Label LPONum{this, "LPONum"};
    ui::Edit ORG_PONum{this, "ORG_PONum"};
    ui::Edit New_PONum{this, "New_PONum"};
    ui::Label LPODate{this, "LPODate"};
    ui::Edit ORG_PODate{this, "ORG_PODate"};
    ui::MaskEdit NEW_PODate{this, "NEW_PODate"};
    ui::Label LOrgAddres{this, "LOrgAddres"};
    ui::Edit OrgAddres{this, "OrgAddres"};
    ui::Label LNewAddres{this, "LNewAddres"};
    ui::Edit NewAddres{this, "NewAddres"};
    ui::Label LPod{this, "LPod"};
    ui::Edit ORG_PodID{this, "ORG_PodID"};
    ui::Edit ORG_PodNAme{this, "ORG_PodNAme"};
    ui::Label LNewPod{this, "LNewPod"};
    ui::Edit NEW_PodID{this, "NEW_PodID"};
    ui::Edit New_PodName{this, "New_PodName"};
    ui::Label LCondition{this, "LCondition"};
    ui::Edit DeliveryCondition_Org{this, "DeliveryCondition_Org"};
    ui::Edit DeliveryCondition_New{this, "DeliveryCondition_New"};
    ui::Label LNote{this, "LNote"};
    ui::Edit Note{this, "Note"};
    ui::Label LRemark{this, "LRemark"};
    ui::Edit Remark{this, "Remark"};
    ui::CheckBox OrderClosing{this, "OrderClosing"};
    ui::Button SaveBtn{this, "SaveBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};

    // The feature: 612 (customer orders) or 712 (orders to suppliers).
    int RNED = 612;
    // The order's document type from the feature, then the window shown.
    void Init();

    // Leaving the order number: the order loaded; False when it was not.
    bool LoadOrder();
    void PickOrder();
    // The checks of "Запис", then the save; the window closes only after a stored correction.
    void SaveBtnClick();

    int FNED() const { return fned_; }
    const std::string& Masiv() const { return masiv_; }

private:
    void Layout();
    bool CheckDate(ui::MaskEdit& edit);
    void CheckNewPod();
    // The subdivision pick list over the customer's subdivisions.
    void PickNewPod();
    void ShowPodRows(bool show);
    bool Refuse(const char* message, ui::Control& field);

    int fned_ = 610;
    std::string custId_, orderDate_, masiv_;
    std::int64_t zSar1_ = 0, zSar2_ = 0;
    int godina_ = 0, mesec_ = 0;
    bool loaded_ = false;
};

} // namespace contracts
