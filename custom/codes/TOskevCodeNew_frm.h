// The article-code generator of scheme 3: a page of materials (group, subgroup, kind, colour)
// and a page of finished products (group, subgroup, kind, fabric, colour, size), whose code is
// marked "#"; each product segment checked against its catalogue when it is left.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"

namespace custom {

class TOskevCodeNew_frm : public ui::Form {
public:
    explicit TOskevCodeNew_frm(ui::Component* owner, std::string name = "OskevCodeNew_frm");

    // On: no remembered segments filled in and no checks of the product page.
    bool HideLast = false;

    ui::PageControl CodeType{this, "CodeType"};
    ui::TabSheet MatPage{this, "MatPage", CodeType};
    ui::TabSheet ProdPage{this, "ProdPage", CodeType};
    ui::Label lbPOL{this, "lbPOL", &MatPage};
    ui::Edit POL{this, "POL", &MatPage};
    ui::Label lbArt{this, "lbArt", &MatPage};
    ui::Edit Art{this, "Art", &MatPage};
    ui::Label lbMOdel{this, "lbMOdel", &MatPage};
    ui::Edit MOdel{this, "MOdel", &MatPage};
    ui::Label lbCol{this, "lbCol", &MatPage};
    ui::Edit Col{this, "Col", &MatPage};
    ui::Label lbGr{this, "lbGr", &ProdPage};
    ui::Edit Gr{this, "Gr", &ProdPage};
    ui::Label lbSGR{this, "lbSGR", &ProdPage};
    ui::Edit SGR{this, "SGR", &ProdPage};
    ui::Label lbVid{this, "lbVid", &ProdPage};
    ui::Edit Vid{this, "Vid", &ProdPage};
    ui::Label lbVidPlat{this, "lbVidPlat", &ProdPage};
    ui::Edit VidPlat{this, "VidPlat", &ProdPage};
    ui::Label lbClr{this, "lbClr", &ProdPage};
    ui::Edit Clr{this, "Clr", &ProdPage};
    ui::Label lbRazmer{this, "lbRazmer", &ProdPage};
    ui::Edit Razmer{this, "Razmer", &ProdPage};
    ui::Edit cust{this, "cust"};
    ui::Button OKBtn{this, "OKBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};

    // The active page's segments; "#" before those of the product page.
    virtual std::string Composed() const;
    // The code as the materials card file holds it: without the page's mark.
    std::string CodeWithoutMark() const;

    virtual void FormShow();
    virtual void OKBtnClick();
    // The pick lists of the segment edits, the chosen key cut to the edit's width.
    virtual void SegmentDblClick(ui::Edit& edit);
    // The product page's checks by the edit's tag (10 group ... 60 size).
    void ProductExit(ui::Edit& edit);

protected:
    // The layout of the two pages; descendants lay out their own.
    void LayOutPages();
    void SetUpEdit(ui::Edit& edit, int width, int tag);
    void Pick(ui::Edit& edit, const std::string& key);
    // OK's check of the code: a too long or existing code keeps the dialog open.
    virtual bool Refused();
};

} // namespace custom
