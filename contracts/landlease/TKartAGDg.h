// The lease contract card (4/560/568): the contract's number, date, payment text, validity and
// payment terms, its owner and its kind of rent, each chosen in its own group.
#pragma once
#include <memory>

#include "contracts/landlease/LandLeaseCards.h"
#include "platform/data/MemTable.h"

namespace contracts {

class TKartAGDg : public TLandLeaseKart {
public:
    explicit TKartAGDg(ui::Component* owner);

    ui::Label lbData{this, "lbData"}, lbPayment{this, "lbPayment"};
    ui::Edit MaskE{this, "MaskE"}, Payment{this, "Payment"};
    // " Собственик ".
    ui::GroupBox gbOwner{this, "gbOwner"};
    ui::Button SPB{this, "SPB", &gbOwner}, SPA{this, "SPA", &gbOwner};
    ui::Edit Edit1{this, "Edit1", &gbOwner};
    ui::Label lbOwnerNum{this, "lbOwnerNum", &gbOwner}, OwnerNum{this, "OwnerNum", &gbOwner};
    ui::Label lbOwnerIme{this, "lbOwnerIme", &gbOwner}, OwnerIme{this, "OwnerIme", &gbOwner};
    ui::Label lbOwnerEGN{this, "lbOwnerEGN", &gbOwner}, OwnerEGN{this, "OwnerEGN", &gbOwner};
    ui::Label lbOwnerAdres{this, "lbOwnerAdres", &gbOwner},
        OwnerAdres{this, "OwnerAdres", &gbOwner};
    // " Договорът е в сила за периода ".
    ui::GroupBox gbPeriod{this, "gbPeriod"};
    ui::Label lbBDate{this, "lbBDate", &gbPeriod}, lbEData{this, "lbEData", &gbPeriod};
    ui::Edit BDate{this, "BDate", &gbPeriod}, EData{this, "EData", &gbPeriod};
    // " Срокове за плащане ".
    ui::GroupBox gbTerms{this, "gbTerms"};
    ui::Label lbMD1{this, "lbMD1", &gbTerms}, lbMD2{this, "lbMD2", &gbTerms},
        lbMD3{this, "lbMD3", &gbTerms};
    ui::Edit MD1{this, "MD1", &gbTerms}, MD2{this, "MD2", &gbTerms}, MD3{this, "MD3", &gbTerms};
    // " Вид арендна вноска ".
    ui::GroupBox gbVnoska{this, "gbVnoska"};
    ui::Button VnB{this, "VnB", &gbVnoska}, VnF{this, "VnF", &gbVnoska};
    ui::Edit Edit3{this, "Edit3", &gbVnoska};
    ui::Label VnoskaKod{this, "VnoskaKod", &gbVnoska}, VnoskaName{this, "VnoskaName", &gbVnoska};

    // The owners and the kinds of rent the groups move through.
    data::MemTable tbOwners, tbVnoski;

    void FormShow() override;
    void btnNewClick() override;
    void btnEditClick() override;
    void btnRepClick() override;
    void edFindDblClick() override;
    void SPBClick();
    void SPAClick();
    void Edit1Change();
    void VnBClick();
    void VnFClick();
    void Edit3Change();

protected:
    void FieldsLoaded() override;
    void SetBrowsing() override;
    bool CheckBeforePost() override;

private:
    void ShowOwner();
    void ShowVnoska();
    void SetGroupsEditable(bool editable);
};

} // namespace contracts
