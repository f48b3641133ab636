// The group-serial article-code generators: TVuskelCode_Frm (scheme 9), whose codes end in the
// next serial of their group, subgroup and kind (reserved on the server so that no two
// workstations get the same), and its descendant TGrelmudinCode_Frm (scheme 10), whose product
// codes end in a colour and a size. Both carry the names of the segments behind "@".
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"

namespace custom {

class TVuskelCode_Frm : public ui::Form {
public:
    explicit TVuskelCode_Frm(ui::Component* owner, std::string name = "VuskelCode_Frm");

    ui::PageControl CodeType{this, "CodeType"};
    ui::TabSheet MatPage{this, "MatPage", CodeType};
    ui::TabSheet ProdPage{this, "ProdPage", CodeType};
    ui::Label lbGr{this, "lbGr", &MatPage};
    ui::Edit Gr{this, "Gr", &MatPage};
    ui::Label lbSGR{this, "lbSGR", &MatPage};
    ui::Edit SGR{this, "SGR", &MatPage};
    ui::Label lbVid{this, "lbVid", &MatPage};
    ui::Edit Vid{this, "Vid", &MatPage};
    ui::Label lbUID{this, "lbUID", &MatPage};
    ui::Edit UID{this, "UID", &MatPage};
    ui::Label lbPGr{this, "lbPGr", &ProdPage};
    ui::Edit PGr{this, "PGr", &ProdPage};
    ui::Label lbPSGr{this, "lbPSGr", &ProdPage};
    ui::Edit PSGr{this, "PSGr", &ProdPage};
    ui::Label lbPVid{this, "lbPVid", &ProdPage};
    ui::Edit PVid{this, "PVid", &ProdPage};
    ui::Label lbPColor{this, "lbPColor", &ProdPage};
    ui::Edit PColor{this, "PColor", &ProdPage};
    ui::Label lbPUID{this, "lbPUID", &ProdPage};
    ui::Edit PUID{this, "PUID", &ProdPage};
    ui::Button OKBtn{this, "OKBtn"};

    // The names of the last group, subgroup and kind accepted.
    std::string GroupName, SubgroupName, KindName;

    virtual std::string Composed() const;
    // The pick list of the edit by its tag (10 group, 20 subgroup, 30 kind).
    virtual void GrDblClick(ui::Edit& edit);
    // The check of the edit by its tag; the kind gives the serial.
    virtual void GrExit(ui::Edit& edit);

protected:
    bool OnProducts(const ui::Edit& edit) const { return edit.Parent() == &ProdPage; }
    ui::Edit& GroupOf(const ui::Edit& edit) { return OnProducts(edit) ? PGr : Gr; }
    ui::Edit& SubgroupOf(const ui::Edit& edit) { return OnProducts(edit) ? PSGr : SGR; }
    // The picked key into the edit; false when refused.
    virtual bool TakePick(ui::Edit& edit, const std::string& key);
    // The checks of tags 10 to 30; false (message shown, focus kept) when unknown.
    bool CheckSegment(ui::Edit& edit);
    void Stay(ui::Edit& edit, const std::string& message);
    void LayOutPages(bool grelmudin);

private:
    void TakeSerial(ui::Edit& edit);
    std::string reservedPrefix_;
};

class TGrelmudinCode_Frm : public TVuskelCode_Frm {
public:
    explicit TGrelmudinCode_Frm(ui::Component* owner);

    std::string ColorName, SizeCap;

    std::string Composed() const override;
    void GrDblClick(ui::Edit& edit) override;
    void GrExit(ui::Edit& edit) override;
    void PColorDblClick();
    void PColorExit();
    void PUIDDblClick();
    void PUIDExit();

protected:
    bool TakePick(ui::Edit& edit, const std::string& key) override;
};

} // namespace custom
