// The article-code generator of scheme 8, for a printer of packaging films: materials (with the
// supplier and thickness indexes computed on the server), finished products ("#") and printing
// cylinders ("§"), each code followed by the article's technical data behind "@".
#pragma once
#include <string>

#include "custom/codes/TOskevCodeNew_frm.h"
#include "platform/ui/Controls.h"

namespace custom {

class TDunovartaCode_Frm : public TOskevCodeNew_frm {
public:
    explicit TDunovartaCode_Frm(ui::Component* owner);

    // Materials.
    ui::Label lbDost{this, "lbDost", &MatPage};
    ui::Edit Dost{this, "Dost", &MatPage};
    ui::Edit Tic{this, "Tic", &MatPage};
    ui::Label lbThicknes{this, "lbThicknes", &MatPage};
    ui::Edit Thicknes{this, "Thicknes", &MatPage};
    ui::Label lbWeight{this, "lbWeight", &MatPage};
    ui::Edit Weight{this, "Weight", &MatPage};
    ui::Label lbMLenght{this, "lbMLenght", &MatPage};
    ui::Edit MLenght{this, "MLenght", &MatPage};
    ui::Label lbDostID{this, "lbDostID", &MatPage};
    ui::Edit DostID{this, "DostID", &MatPage};
    ui::Label DostName{this, "DostName", &MatPage};
    ui::Label SCR{this, "SCR", &MatPage};
    ui::Label lbDostMatId{this, "lbDostMatId", &MatPage};
    ui::Edit DostMatId{this, "DostMatId", &MatPage};
    // Finished products.
    ui::Label lbPThikness{this, "lbPThikness", &ProdPage};
    ui::Edit PThikness{this, "PThikness", &ProdPage};
    ui::Label lbPWeight{this, "lbPWeight", &ProdPage};
    ui::Edit PWeight{this, "PWeight", &ProdPage};
    ui::Label lbPLength{this, "lbPLength", &ProdPage};
    ui::Edit PLength{this, "PLength", &ProdPage};
    ui::Label lbRotation{this, "lbRotation", &ProdPage};
    ui::ComboBox Rotation{this, "Rotation", &ProdPage};
    ui::Label lbDiameter{this, "lbDiameter", &ProdPage};
    ui::Edit Diameter{this, "Diameter", &ProdPage};
    // Cylinders.
    ui::TabSheet CilPage{this, "CilPage", CodeType};
    ui::Label lbCilGr{this, "lbCilGr", &CilPage};
    ui::Edit CilGr{this, "CilGr", &CilPage};
    ui::Edit Dizain{this, "Dizain", &CilPage};
    ui::Edit PrintPos{this, "PrintPos", &CilPage};
    ui::Edit PrnKomplekt{this, "PrnKomplekt", &CilPage};
    ui::Label lbDACode{this, "lbDACode", &CilPage};
    ui::Edit DACode{this, "DACode", &CilPage};
    ui::Label lbDesignName{this, "lbDesignName", &CilPage};
    ui::Edit DesignName{this, "DesignName", &CilPage};
    ui::Label lbCilObikolka{this, "lbCilObikolka", &CilPage};
    ui::Edit CilObikolka{this, "CilObikolka", &CilPage};
    ui::Label lbCilDiameter{this, "lbCilDiameter", &CilPage};
    ui::Edit CilDiameter{this, "CilDiameter", &CilPage};
    ui::Label lbCilPlosht{this, "lbCilPlosht", &CilPage};
    ui::Edit CilPlosht{this, "CilPlosht", &CilPage};
    ui::Label lbBrOpak{this, "lbBrOpak", &CilPage};
    ui::Edit BrOpak{this, "BrOpak", &CilPage};
    ui::Label lbBrPisti{this, "lbBrPisti", &CilPage};
    ui::Edit BrPisti{this, "BrPisti", &CilPage};
    ui::Label lbCilDost{this, "lbCilDost", &CilPage};
    ui::Edit CilDost{this, "CilDost", &CilPage};
    ui::Label CilDostName{this, "CilDostName", &CilPage};

    std::string Composed() const override;
    void SegmentDblClick(ui::Edit& edit) override;
    // Groups 1 and 2 make Col the 4-character size, group 3 the 2-character colour; Tic only
    // for group 1.
    void POLExit();
    // Col padded on the left with "0" to its width.
    void ColExit();
    void RazmerEnter();
    void DizainExit();
    void DostIDExit();
    void CilDostExit();

protected:
    bool Refused() override;

private:
    void LayOutAll();
    bool ColIsSize() const;
    bool MaterialRefused();
    bool CylinderRefused();
};

} // namespace custom
