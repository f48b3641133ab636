// The leasing contracts card file (4/700/7001): the customer, the financed item, the amounts,
// the currency and the repayment plan, kept as one text of the contract.
#pragma once
#include <string>
#include <vector>

#include "catalogs/TFmKart.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RichGrid.h"

namespace contracts {

class TDogovoriLising_Frm : public catalogs::TFmKart {
public:
    explicit TDogovoriLising_Frm(ui::Component* owner);

    ui::Label lbCust{this, "lbCust"}, lbEGN{this, "lbEGN"}, lbCity{this, "lbCity"},
        lbAddr{this, "lbAddr"}, lbData{this, "lbData"}, lbOffice{this, "lbOffice"},
        lbGlavnica{this, "lbGlavnica"}, lbLihva{this, "lbLihva"}, lbObSum{this, "lbObSum"},
        lbNachVnoska{this, "lbNachVnoska"}, lbVid{this, "lbVid"}, lbModel{this, "lbModel"},
        lbRama{this, "lbRama"}, lbValuta{this, "lbValuta"}, lbGRD{this, "lbGRD"};
    ui::Edit Cust{this, "Cust"}, EGN{this, "EGN"}, City{this, "City"}, Addr{this, "Addr"},
        Data{this, "Data"}, Office{this, "Office"}, Glavnica{this, "Glavnica"},
        Lihva{this, "Lihva"}, ObSum{this, "ObSum"}, NachVnoska{this, "NachVnoska"},
        Vid{this, "Vid"}, Model{this, "Model"}, Rama{this, "Rama"};
    // The currency shown by name; its code is the bound Valuta.
    ui::ComboBox cbValuta{this, "cbValuta"};
    ui::Edit Valuta{this, "Valuta"}, PogPlan{this, "PogPlan"};
    ui::RichGrid GRD{this, "GRD"};

    // The plan's layout (setting 4/700/7001 key 1), read when the window is created.
    bool NewStruct = false;
    // The currencies' codes beside the combo's items.
    std::vector<std::string> Currencies;

    void FormCreate() override;
    void btnNewClick() override;
    void btnEditClick() override;
    void btnOKClick() override;
    void btnEscClick() override;
    void edFindDblClick() override;
    // "+" while the contract is edited appends a numbered row; Enter moves to the next column.
    void GRDKeyPress(char32_t& key);

protected:
    void FieldsLoaded() override;
    void SetBrowsing() override;

private:
    void ShowPlan();
    void ClearPlan();
    bool PlanRowEmpty(int row) const;
    void SetPlanCell(int col, int row, const std::string& text);
    void AppendPlanRow();
};

} // namespace contracts
