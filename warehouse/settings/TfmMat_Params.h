// The parameters of the material resources (feature 4/702/800): five settings of the warehouse
// documents under 4/702/800, read and written through the settings of the firm.
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace warehouse {

class TfmMat_Params : public ui::Form {
public:
    explicit TfmMat_Params(ui::Component* owner);

    ui::CheckBox Prodaj_cena{this, "Prodaj_cena"};
    ui::CheckBox Prevoz{this, "Prevoz"};
    ui::CheckBox RedMovement{this, "RedMovement"};
    ui::Label Label1{this, "Label1"};
    ui::Edit smInvent{this, "smInvent"};
    ui::CheckBox MinKolsCB{this, "MinKolsCB"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};

    void FormCreate();
    // OK: the five settings written, the session's minimal-quantity tracking switched at once.
    void BitBtn1Click();
};

// Registers the window under its feature target.
void RegisterMaterialParamsWindow();

} // namespace warehouse
