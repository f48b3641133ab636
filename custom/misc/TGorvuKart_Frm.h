// TGorvuKart_Frm (4/701/789): for one partner's exchange, per customer and customer group the
// warehouses the customer is served from and the goods groups of each warehouse (GorvuGrp). The
// customer and the group are browsed on their own; the grid shows the rows of both, read by
// their codes and written through the card-file writes; "За всички" gives the rows to every
// other customer of the group.
#pragma once
#include <memory>
#include <string>

#include "catalogs/TFmKart.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"

namespace custom {

class TGorvuKart_Frm : public catalogs::TFmKart {
public:
    explicit TGorvuKart_Frm(ui::Component* owner);

    // The customers (Klienty) and the customer groups (Cust_grup), browsed by their buttons.
    std::unique_ptr<data::MemTable> Ctb, Cutb;
    ui::Label lbCust{this, "lbCust"};
    ui::Label CustNum{this, "CustNum"};
    ui::Label CustName{this, "CustName"};
    ui::Button CustPrior{this, "CustPrior"};
    ui::Button CustNext{this, "CustNext"};
    ui::Label lbGrp{this, "lbGrp"};
    ui::Label GrpNum{this, "GrpNum"};
    ui::Label GrpName{this, "GrpName"};
    ui::Button GrpPrior{this, "GrpPrior"};
    ui::Button GrpNext{this, "GrpNext"};
    ui::DBGrid DBCtrlGrid1{this, "DBCtrlGrid1"};
    // The row the grid stands on.
    ui::Label lbSKL{this, "lbSKL"};
    ui::Edit SKLed{this, "SKLed"};
    ui::Label SklName{this, "SklName"};
    ui::Label lbGr{this, "lbGr"};
    ui::Edit GrEd{this, "GrEd"};
    ui::CheckBox AllCh{this, "AllCh"};
    ui::Button ForAllBtn{this, "ForAllBtn"};

    // True while the window moves its cursors itself: a scroll then reads nothing.
    bool ExFl = false;

    std::string CustomerCode() const;
    std::string GroupCode() const;

    void FormCreate() override;
    void btnNewClick() override;
    void btnEditClick() override;
    void btnOKClick() override;
    void btnEscClick() override;
    void edFindChange() override;
    void edFindDblClick() override;
    // The rows of the current customer and group, unless a row is being edited.
    void CustomerScroll();
    void CustPriorClick();
    void CustNextClick();
    void GrpPriorClick();
    void GrpNextClick();
    void SKLedDblClick();
    void SKLedExit();
    void GrEdDblClick();
    void GrEdExit();
    void ForAllBtnClick();

protected:
    void FieldsLoaded() override;
    void SetBrowsing() override;

private:
    void ShowCustomerAndGroup();
    void ReadMapping(const std::string& warehouse);
    bool Editing() const { return Fl; }
    // The warehouse code known in Skld (its name shown), else the message and the focus.
    bool CheckWarehouse();
    // Every code of the list known in MatGr, else the message and the focus.
    bool CheckGroups();
};

void RegisterGorvuKartWindow();

} // namespace custom
