// The clients' credit limits: one limit per client in ZUQLimit_Kart, kept in a card file whose
// code is the client's number; "Справка" prints the entered limits or the clients without one.
#pragma once
#include <string>

#include "catalogs/TFmKart.h"

namespace sales {

class TLimit_Kart : public catalogs::TFmKart {
public:
    explicit TLimit_Kart(ui::Component* owner);

    ui::Label Label2{this, "Label2"};
    ui::Label CustName{this, "CustName"};
    ui::Label Label3{this, "Label3"};
    ui::Edit Limit{this, "Limit"};
    ui::Label Label4{this, "Label4"};

    void tbKartAfterScroll() override;
    void tbKartAfterPost() override;
    void btnNewClick() override;
    void btnEditClick() override;
    void btnRepClick() override;
    void edFindDblClick() override;
    void NumExit() override;
    void NumDblClick();

private:
    // The client's name, "" when the number is not a customer.
    bool CustomerName(const std::string& cust, std::string& name);
    bool Editing();
    // The customer pick list from Num; "" when nothing was chosen.
    std::string PickCustomer();
};

} // namespace sales
