// The card file of the contractors (Klienty): name, identification, address, contact, terms,
// bank and the marks the documents read. Saving a card may give the customer its default
// credit limit.
#pragma once
#include <functional>
#include <string>

#include "catalogs/TFmKart.h"

namespace catalogs {

class TFmKart_Customer;

// Services other subsystems install: the check of the card's VAT number in the EU register
// (the "VIES" button is shown only with one), and the warehouse a saved customer gets when
// every customer has a warehouse of its number (setting 4.702.777/77): the customer's number,
// name and invoice contact, Overwrite for an edited customer; false when a warehouse of the
// number exists and is kept.
struct CustomerCardHooks {
    std::function<void(TFmKart_Customer& card)> CheckVies;
    std::function<bool(const std::string& Num, const std::string& Name, const std::string& Mol,
                       bool Overwrite)>
        CustomerWarehouse;
};
void SetCustomerCardHooks(CustomerCardHooks hooks);
// The services installed so far, for an installer that fills one of them.
const CustomerCardHooks& InstalledCustomerCardHooks();

class TFmKart_Customer : public TFmKart {
public:
    explicit TFmKart_Customer(ui::Component* owner);

    ui::Label lbName{this, "lbName"};
    ui::Edit edName{this, "edName"};
    ui::Label lbBulStat{this, "lbBulStat"};
    ui::Edit edBulStat{this, "edBulStat"};
    ui::Label lbDanN{this, "lbDanN"};
    ui::Edit edDanN{this, "edDanN"};
    ui::Label lbStrana{this, "lbStrana"};
    ui::Edit edStrana{this, "edStrana"};
    ui::Label lbSity{this, "lbSity"};
    ui::Edit edSity{this, "edSity"};
    ui::Label lbAddr{this, "lbAddr"};
    ui::Edit edAddr{this, "edAddr"};
    ui::Label lbTelefon{this, "lbTelefon"};
    ui::Edit edTelefon{this, "edTelefon"};
    ui::Label lbMolfakt{this, "lbMolfakt"};
    ui::Edit edMolfakt{this, "edMolfakt"};
    ui::Label lbPolfakt{this, "lbPolfakt"};
    ui::Edit edPolfakt{this, "edPolfakt"};
    ui::Label lbPolfaktAddr{this, "lbPolfaktAddr"};
    ui::Edit edPolfaktAddr{this, "edPolfaktAddr"};
    ui::Label lbPolfaktPass{this, "lbPolfaktPass"};
    ui::Edit edPolfaktPass{this, "edPolfaktPass"};
    ui::Label lbPolfaktEgn{this, "lbPolfaktEgn"};
    ui::Edit edPolfaktEgn{this, "edPolfaktEgn"};
    ui::Label lbGrupa{this, "lbGrupa"};
    ui::Edit edGrupa{this, "edGrupa"};
    ui::Label lbPriceList{this, "lbPriceList"};
    ui::Edit edPriceList{this, "edPriceList"};
    ui::Label lbNachPL{this, "lbNachPL"};
    ui::Edit edNachPL{this, "edNachPL"};
    ui::Label lbSrokPL{this, "lbSrokPL"};
    ui::Edit edSrokPL{this, "edSrokPL"};
    ui::Label lbProcentTo{this, "lbProcentTo"};
    ui::Edit edProcentTo{this, "edProcentTo"};
    ui::Label lbBanka{this, "lbBanka"};
    ui::Edit edBanka{this, "edBanka"};
    ui::Label lbBankCode{this, "lbBankCode"};
    ui::Edit edBankCode{this, "edBankCode"};
    ui::Label lbDostGrad{this, "lbDostGrad"};
    ui::Edit edDostGrad{this, "edDostGrad"};
    ui::CheckBox cbBlockFl{this, "cbBlockFl"};
    ui::CheckBox cbPartFL{this, "cbPartFL"};
    ui::CheckBox cbInvoiceFl{this, "cbInvoiceFl"};
    ui::CheckBox cbFaktoring{this, "cbFaktoring"};
    ui::CheckBox cbExpToEFakt{this, "cbExpToEFakt"};
    ui::Button btnVies{this, "btnVies"};
    // Shown while every customer gets a warehouse of its number.
    ui::Label lbAutoSkld{this, "lbAutoSkld"};

    void FormShow() override;
    void btnOKClick() override;
    void btnViesClick();

    // The name is given and a Bulgarian EIK/BULSTAT or EGN passes its check; otherwise the
    // message and the field focused.
    bool CardComplete();

private:
    // The default credit limit of a saved customer without one (setting 4.702.756/4).
    void GiveDefaultCreditLimit(const std::string& cust);
    // The customer's warehouse when every customer has one; a kept one is said.
    void PutCustomerWarehouse(const std::string& cust, bool edited);
};

// The card opened by a caller: caption "777.Картотека контрагенти", staying on top, positioned
// on Key. Modeless, the window frees itself when closed; modal, it is freed on return.
TFmKart_Customer& OpenCustomerCard(const std::string& Key);
void ShowCustomerCardModal(const std::string& Key);
// A new customer with its number and name filled in, for the user to complete (modal); True
// when the customer exists afterwards. Callers that need the customer repeat it until it does.
bool ShowNewCustomerCard(const std::string& Cust, const std::string& Name);

} // namespace catalogs
