// "Замяна на материал в рецепта!" (1/300/334): a material and the one to take its place, the
// recipes that use it, and the replacement saved as document 334.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StringGrid.h"

namespace production {

class TreplaceRecMat_Frm : public ui::Form {
public:
    explicit TreplaceRecMat_Frm(ui::Component* owner);

    ui::Label MatIDC{this, "MatIDC"};
    ui::Edit MatID{this, "MatID"};
    ui::Label MatName{this, "MatName"};
    ui::Label NewMatC{this, "NewMatC"};
    ui::Edit NewMat{this, "NewMat"};
    ui::Label NewName{this, "NewName"};
    ui::Label RecC{this, "RecC"};
    ui::StringGrid RecGrid{this, "RecGrid"};
    ui::Button SpeedButton1{this, "SpeedButton1"};
    ui::Button SaveBtn{this, "SaveBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};

    // The material's name beside its code; false, with "Липсва в картотеката!" and the focus
    // kept, for a code missing from the card file.
    bool CheckMaterial(ui::Edit& code, ui::Label& name);
    // The recipes of MatID into the grid; false, with the message, when none uses it.
    bool LoadRecipes();
    // The listed recipes printed; nothing without a list.
    void SpeedButton1Click();
    // Sends document 334; true when stored (the window is then closed).
    bool SaveBtnClick();

private:
    int recipes_ = 0;
    void PickMaterial(ui::Edit& code, ui::Label& name);
};

void RegisterReplaceRecMatForm();

} // namespace production
