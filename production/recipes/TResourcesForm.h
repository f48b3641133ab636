// The recipe line dialog "Ресурси": the resource kind and code checked against their catalogues,
// gross quantity, waste and points, the by-batches flag and the line's description; "+" in the
// quantity opens the material calculator. A loaded line passes through the same checks unseen.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "production/recipes/RecipeLines.h"
#include "production/recipes/RecipeResources.h"

namespace production {

class TResourcesForm : public ui::Form {
public:
    explicit TResourcesForm(ui::Component* owner);

    ui::Label NRC{this, "NRC"};
    ui::Label NRL{this, "NRL"};
    ui::Label NeedIDC{this, "NeedIDC"};
    ui::Edit NeedIDE{this, "NeedIDE"};
    ui::Label NeedKindL{this, "NeedKindL"};
    ui::Label NResC{this, "NResC"};
    ui::Edit NResE{this, "NResE"};
    ui::Label NResL{this, "NResL"};
    ui::Label MqrkaL{this, "MqrkaL"};
    ui::Label KolC{this, "KolC"};
    ui::Edit KolE{this, "KolE"};
    ui::Label OtpadakC{this, "OtpadakC"};
    ui::Edit OtpadakE{this, "OtpadakE"};
    ui::Label NetoC{this, "NetoC"};
    ui::Label NetoL{this, "NetoL"};
    ui::Label TockiC{this, "TockiC"};
    ui::Edit TockiE{this, "TockiE"};
    ui::Label SpecSkladC{this, "SpecSkladC"};
    ui::Edit SpecSkladE{this, "SpecSkladE"};
    ui::Label SpecSkladL{this, "SpecSkladL"};
    ui::CheckBox PartCB{this, "PartCB"};
    ui::Label DescrC{this, "DescrC"};
    ui::Memo DescrM{this, "DescrM"};
    ui::Button OKBtn{this, "OKBtn"};
    ui::Button ExitBtn{this, "ExitBtn"};

    bool CanZapis = false;
    std::string IzdelieID, RecNom, DFRes;
    int LastRCIdx = 0;
    RecipeLine RetSud;
    // False while a loaded line is checked unseen.
    bool Shown = true;

    // Controls from the line, then every check as for "OK".
    void FillFields();
    // The line from the controls.
    void FillRetSud();
    // The checks whose threshold the sender's number reaches; CanZapis when they pass.
    void ControlFields(ui::Control& Sender);
    void OKBtnClick();
    void NeedIDEDblClick();
    void NResEDblClick();
    void NResEKeyPress(char32_t& key);
    void KolEKeyPress(char32_t& key);
    // The calculator over the line; its result and description taken on OK.
    void OpenCalculator();

private:
    bool CheckKind();
    bool CheckResource();
    bool CheckGross();
    bool CheckWaste();
    bool CheckPoints();
    bool CheckWarehouse();
    bool CheckNumber(ui::Edit& field, const std::string& mask);

    ResourceCatalogue catalogue_;
    bool busy_ = false;
};

// The line dialog for line No: Lines filled in (empty for a new line), Res the calculator kind
// in and out, DFRes the code "+" offers, given and set to the accepted code. True on OK.
bool ShowRecipeResourceDialog(int No, int& Res, RecipeLine& Lines, const std::string& RecNom,
                              const std::string& IzdelieID, std::string& DFRes);
// The line's names, unit and numbers from the catalogues and settings of now, unseen.
bool RefreshRecipeLine(int No, RecipeLine& Lines);

} // namespace production
