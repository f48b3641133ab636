// The correction of a production order (1/300/345): an order found by number, its customer item
// code, perforation and hot foil flag changed and sent as document 345 with the values as
// loaded, so that the server refuses it over another user's change.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace production {

class TKorekciaNaZapoved_Frm : public ui::Form {
public:
    explicit TKorekciaNaZapoved_Frm(ui::Component* owner);

    ui::Label ZPNumC{this, "ZPNumC"};
    ui::Edit ZPNum{this, "ZPNum"};
    ui::Label DataC{this, "DataC"};
    ui::Edit DataE{this, "DataE"};
    ui::Label ZNumC{this, "ZNumC"};
    ui::Edit ZNumE{this, "ZNumE"};
    ui::Label ProdC{this, "ProdC"};
    ui::Edit ProdE{this, "ProdE"};
    ui::Label ProdNameL{this, "ProdNameL"};
    ui::Label CustItemC{this, "CustItemC"};
    ui::Edit CustItemCode{this, "CustItemCode"};
    ui::Label PerfoC{this, "PerfoC"};
    ui::Edit Perfo{this, "Perfo"};
    ui::CheckBox HotFoil{this, "HotFoil"};
    ui::Button KorBtn{this, "KorBtn"};
    ui::Button ZapisBtn{this, "ZapisBtn"};

    std::string Old_CuItemCode, Old_Perfo;

    void ZPNumDblClick();
    // The order of the typed number into the fields; false, with the message, when there is none.
    bool ZPNumExit();
    void KorBtnClick();
    // Sends document 345; true when stored (the form is then closed).
    bool ZapisBtnClick();

private:
    bool loaded_ = false;
    void SetEditable(bool on);
};

// Feature 1/300/345.
void OpenProductionOrderCorrection(int feature, const std::string& caption);

} // namespace production
