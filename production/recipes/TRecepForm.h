// The recipe window "Рецепти за производство" (1/300/333, MDI child of fixed size): the product,
// the recipe number with its head fields and description, the lines in the grid with their
// dialog, valuation, import, preview, line moves, deletion of the recipe, save as document 333
// and the copy to the product's other sizes.
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StringGrid.h"
#include "production/recipes/RecipeLines.h"

namespace production {

class TRecepForm : public ui::Form {
public:
    explicit TRecepForm(ui::Component* owner);

    ui::Label NMatC{this, "NMatC"};
    ui::Edit NMatE{this, "NMatE"};
    ui::Label NMatL{this, "NMatL"};
    ui::Label NRecC{this, "NRecC"};
    ui::Edit NRecE{this, "NRecE"};
    ui::Label RecTextC{this, "RecTextC"};
    ui::Edit RecTextE{this, "RecTextE"};
    ui::Label KolC{this, "KolC"};
    ui::Edit KolE{this, "KolE"};
    ui::ComboBox MqrkaCB{this, "MqrkaCB"};
    ui::Label NormoTC{this, "NormoTC"};
    ui::Edit NormoTE{this, "NormoTE"};
    ui::Label RascenkaC{this, "RascenkaC"};
    ui::Edit RascenkaE{this, "RascenkaE"};
    ui::Label BrakC{this, "BrakC"};
    ui::Edit BrakE{this, "BrakE"};
    ui::Label TockiC{this, "TockiC"};
    ui::Edit TockiE{this, "TockiE"};
    ui::Label DescC{this, "DescC"};
    ui::Memo DescM{this, "DescM"};
    ui::StringGrid RedSG{this, "RedSG"};
    ui::Label TotalL{this, "TotalL"};
    ui::Button ResBtn{this, "ResBtn"};
    ui::Button KorBtn{this, "KorBtn"};
    ui::Button DelBtn{this, "DelBtn"};
    ui::Button ValBtn{this, "ValBtn"};
    ui::Button ImportBtn{this, "ImportBtn"};
    ui::Button PreviewBtn{this, "PreviewBtn"};
    ui::Button DownBtn{this, "DownBtn"};
    ui::Button UpBtn{this, "UpBtn"};
    ui::Button EraseBtn{this, "EraseBtn"};
    ui::Button ZapisBtn{this, "ZapisBtn"};
    ui::Button IzhodBtn{this, "IzhodBtn"};
    ui::Button CopyBtn{this, "CopyBtn"};

    std::vector<RecipeLine> Redove;
    bool linesChanged_ = false; // lines added, corrected, moved or removed since shown
    std::vector<std::string> MqrkaIndxSL;
    std::string DFRes;
    bool CanZapis = false;
    bool BYCustFl = false;
    int LastRCIdx = 0;
    // The preview's rows, one per line.
    data::MemTable NeedsTB;

    // The checks whose threshold the sender's number reaches; CanZapis when they pass.
    void ControlFields(ui::Control& Sender);
    void NMatEExit();
    void NRecEExit();
    void NMatEDblClick();
    void NRecEDblClick();
    void SetMqrkaCB();
    // The stored recipe of the product into the window.
    void FillRecepta();
    void NewResource();
    void CorrectResource();
    void EraseRed();
    void MoveRed(bool down);
    void Valuate();
    void ImportLines();
    void Preview();
    void EraseRecepta();
    // Saves the recipe; true when the server stored it (the window then closes).
    bool Zapis();
    void CopyBySizes();

private:
    void ShowRow(int index);
    void ShowLines();
    void Renumber();
    RecipeHead Head() const;
    bool CheckProduct();
    bool CheckNumber(ui::Edit& field, const std::string& mask);
    bool busy_ = false;
};

// Feature 1/300/333: the window as an MDI child under its own caption.
TRecepForm& OpenRecipesForm(int feature);
// Closes the window and opens a fresh one in its place.
void ReopenRecipesForm(TRecepForm& form);

} // namespace production
