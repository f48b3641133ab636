// The plan row dialog "Рецепти": one row of a production plan or order (product, batch or the
// customer's item code, recipe, quantity, pallets and, by the customer modes, the best-before
// date, the person responsible, the second quantity and the print details) read from and
// written to its 26-line row record.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "production/plans/PlanDocument.h"

namespace production {

class TRecChForm : public ui::Form {
public:
    explicit TRecChForm(ui::Component* owner);

    ui::Label NRC{this, "NRC"};
    ui::Label NRL{this, "NRL"};
    ui::Label NMatC{this, "NMatC"};
    ui::Edit NMatE{this, "NMatE"};
    ui::Label NMatL{this, "NMatL"};
    ui::Label Label3{this, "Label3"};
    ui::Edit Partida{this, "Partida"};
    ui::Label Label4{this, "Label4"};
    ui::Edit BarCode{this, "BarCode"};
    ui::MaskEdit Godnost{this, "Godnost"};
    ui::Label NRecC{this, "NRecC"};
    ui::Edit NRecE{this, "NRecE"};
    ui::Label NRecL{this, "NRecL"};
    ui::Label KolC{this, "KolC"};
    ui::Edit KolE{this, "KolE"};
    ui::Label MqrkaL{this, "MqrkaL"};
    ui::Label BBL{this, "BBL"};
    ui::Edit Kol2{this, "Kol2"};
    ui::Label Mr2Cap{this, "Mr2Cap"};
    ui::Label PaletiC{this, "PaletiC"};
    ui::Edit Paleti{this, "Paleti"};
    ui::Label MolC{this, "MolC"};
    ui::Edit Mol{this, "Mol"};
    ui::Label MolName{this, "MolName"};
    ui::Label BBinSetC{this, "BBinSetC"};
    ui::Edit BBinSet{this, "BBinSet"};
    ui::Label BrLb{this, "BrLb"};
    ui::Label PerforationC{this, "PerforationC"};
    ui::Edit Perforation{this, "Perforation"};
    ui::CheckBox DoubleBobbin{this, "DoubleBobbin"};
    ui::CheckBox HotFoilCh{this, "HotFoilCh"};
    ui::Label HFRecC{this, "HFRecC"};
    ui::Edit HFRecId{this, "HFRecId"};
    ui::Label HFRecName{this, "HFRecName"};
    ui::CheckBox Laminator2{this, "Laminator2"};
    ui::Label Lam2RecLb{this, "Lam2RecLb"};
    ui::Edit Lam2Rec{this, "Lam2Rec"};
    ui::Label Lam2RecName{this, "Lam2RecName"};
    ui::CheckBox DoublePrint{this, "DoublePrint"};
    ui::Label DblRecC{this, "DblRecC"};
    ui::Edit DblRecID{this, "DblRecID"};
    ui::Label DblRecCap{this, "DblRecCap"};
    ui::Label PackC{this, "PackC"};
    ui::Edit PackKode{this, "PackKode"};
    ui::Label PackName{this, "PackName"};
    ui::CheckBox NewProduct{this, "NewProduct"};
    ui::Button OKBitBtn{this, "OKBitBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};

    // The row record: given by the caller (empty for a new row), the 26 lines on OK.
    PlanRow RetSud;
    std::string KodMqrka, ZSmetka, ZSkl;
    bool Dunovarta = false, KuvantFL = false;
    bool CanZapis = false;

    void FillFields();
    void FillRetSud();
    // The checks up to the tag of the control entered; CanZapis when they pass.
    void ControlFields(int tag);
    // Every check of the row; on success the record is written and the dialog closes with OK.
    void OKBitBtnClick();
    void NMatEDblClick();
    // The product against the materials catalogue; false, with the message, when refused. With
    // askBatch an existing code of the product's batch is asked about.
    bool NMatEExit(bool askBatch = true);
    // The recipe pick list of one of the four recipe fields.
    void RecipeDblClick(ui::Edit& field);
    // In Dunovarta mode: the recipe exists, lies in the field's range and has no blocked need.
    bool RecipeExit(ui::Edit& field);
    void PackKodeDblClick();
    bool PackKodeExit();
    void MolDblClick();
    bool MolExit();

private:
    void FormShow();
    void LayoutRows();
    // The controls that follow the product's kind in Dunovarta mode (T… and V… are laminated).
    void ApplyProductKind();
    bool CheckQuantity(ui::Edit& field);
    bool busy_ = false;
};

} // namespace production
