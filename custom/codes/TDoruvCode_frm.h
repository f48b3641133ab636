// The simple article-code generators: TDoruvCode_frm (scheme 0: customer, group, subgroup,
// kind, colour, size), its descendants TOskevCode_frm (scheme 2) and TPradulCodeNew_frm
// (scheme 4), and TKuvantCode_frm (scheme 1). Each composes fixed segments typed or picked from
// their catalogues and refuses a code the materials card file already holds.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace custom {

class TDoruvCode_frm : public ui::Form {
public:
    explicit TDoruvCode_frm(ui::Component* owner, std::string name = "DoruvCode_frm");

    ui::Label lbCust{this, "lbCust"};
    ui::Edit cust{this, "cust"};
    ui::Label lbPOL{this, "lbPOL"};
    ui::Edit POL{this, "POL"};
    ui::Label lbArt{this, "lbArt"};
    ui::Edit Art{this, "Art"};
    ui::Label lbMOdel{this, "lbMOdel"};
    ui::Edit MOdel{this, "MOdel"};
    ui::Label lbCol{this, "lbCol"};
    ui::Edit Col{this, "Col"};
    ui::Label lbRazmer{this, "lbRazmer"};
    ui::Edit Razmer{this, "Razmer"};
    ui::Button OKBtn{this, "OKBtn"};

    // The visible segments in order, without separators.
    virtual std::string Composed() const;
    // Settings 101 to 105 into the first five segments; the focus on the size.
    virtual void FormShow();
    // A new code keeps its first five segments as settings 101 to 105 and closes with OK.
    virtual void OKBtnClick();
    // The pick list of the edit (double click or F10); the chosen key replaces the text.
    void SegmentDblClick(ui::Edit& edit);

protected:
    // The widths of cust, POL, Art, MOdel, Col and Razmer; 0 hides the edit.
    void LayOut(const int (&widths)[6]);
    void Remember() const;
    virtual void Refill();
};

// Scheme 2: group 3, subgroup 2, kind 2, colour 3; no customer or size.
class TOskevCode_frm : public TDoruvCode_frm {
public:
    explicit TOskevCode_frm(ui::Component* owner);
    void FormShow() override;
};

// Scheme 4: group 1, subgroup 3, kind 2, colour 2, size 2; no customer; an empty kind is "00";
// the kind's hint shown for the groups 4 to 7.
class TPradulCodeNew_frm : public TDoruvCode_frm {
public:
    explicit TPradulCodeNew_frm(ui::Component* owner);
    void OKBtnClick() override;
    void MOdelExit();
    void POLChange();

protected:
    void Refill() override;
};

// Scheme 1: group 1, subgroup 3, kind 1, colour 2; the group checked when it is left.
class TKuvantCode_frm : public ui::Form {
public:
    explicit TKuvantCode_frm(ui::Component* owner);

    ui::Label lbGR{this, "lbGR"};
    ui::Edit GR{this, "GR"};
    ui::Label lbSGR{this, "lbSGR"};
    ui::Edit SGR{this, "SGR"};
    ui::Label lbVid{this, "lbVid"};
    ui::Edit Vid{this, "Vid"};
    ui::Label lbCol{this, "lbCol"};
    ui::Edit Col{this, "Col"};
    ui::Button OKBtn{this, "OKBtn"};

    std::string Composed() const;
    // A known group's name into the hint; an unknown one: "Липсва в картотеката!", the focus
    // stays.
    void GRExit();
    void OKBtnClick();
    void SegmentDblClick(ui::Edit& edit);
};

} // namespace custom
