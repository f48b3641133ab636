// The card file of the warehouses (Skld): name, materially responsible person (or contractor),
// e-mail, what the warehouse may hold and its colour, with the firm's units beside the card.
#pragma once
#include <optional>
#include <string>

#include "catalogs/TFmKart.h"
#include "platform/data/MemTable.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Graphics.h"

namespace catalogs {

class TFmKart_Skld : public TFmKart {
public:
    explicit TFmKart_Skld(ui::Component* owner);

    ui::Label lbName{this, "lbName"};
    ui::Edit DBEdit2{this, "DBEdit2"};
    ui::Label lbIdMol{this, "lbIdMol"};
    ui::Edit IdMol{this, "IdMol"};
    ui::Edit molname{this, "molname"};
    ui::Label lbMail{this, "lbMail"};
    ui::Edit DBEdit3{this, "DBEdit3"};
    // The address of the card's e-mail id.
    ui::Label DBText1{this, "DBText1"};
    ui::Label lbColor{this, "lbColor"};
    ui::Button SklColor{this, "SklColor"};
    ui::GroupBox LockPan{this, "LockPan"};
    ui::CheckBox DBCheckBox1{this, "DBCheckBox1", &LockPan};
    ui::CheckBox DBCheckBox2{this, "DBCheckBox2", &LockPan};
    ui::CheckBox DBCheckBox3{this, "DBCheckBox3", &LockPan};
    ui::CheckBox DBCheckBox4{this, "DBCheckBox4", &LockPan};
    ui::CheckBox DBCheckBox5{this, "DBCheckBox5", &LockPan};
    // The firm's units, for reference.
    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::DBGrid DBGrid1{this, "DBGrid1", &GroupBox1};
    ui::Button kartBTN{this, "kartBTN", &GroupBox1};
    data::MemTable CDSZvena;

    // The colour the card gets when it is saved (clDefault: none).
    ui::Color ChosenColor = ui::clDefault;

    void FormShow() override;
    void btnNewClick() override;
    void btnEditClick() override;
    void btnOKClick() override;
    void NumExit() override;
    void edFindDblClick() override;
    void IdMolExit();
    void IdMolDblClick();
    void IdMolKeyDown(int& key);
    void DBEdit3DblClick();
    void SklColorClick();
    void kartBTNClick();
    // The units list, one read.
    void ReadUnits();

protected:
    void FieldsLoaded() override;
    void SetBrowsing() override;

private:
    // The free code whose exit last emptied the name of the new card.
    std::optional<std::string> nameClearedFor_;

    bool Editing() const { return Fl && KartState != 0; }
    // The catalogue of the MOL codes: the contractors when 4/702/756/7 is on.
    const char* MolCatalogue() const;
    void ShowMailAddress();
    void ShowColor();
    // The restriction boxes and the colour follow the card's state.
    void EnableEditOnly();
};

} // namespace catalogs
