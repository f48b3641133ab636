// "Избор на дамаски ": the upholstery variant of a product on a customer order's line, its
// fabrics with their quantities, main colour, backing colour and cushions, saved as a recipe
// (document 333) whose number the save takes; an existing variant can be loaded and reused.
#pragma once
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace custom {

class TVuskelRec_Frm : public ui::Form {
public:
    explicit TVuskelRec_Frm(ui::Component* owner);
    ~TVuskelRec_Frm() override;

    ui::Label MatIDLb{this, "MatIDLb"};
    ui::Edit MatID{this, "MatID"};
    ui::Label MatName{this, "MatName"};
    ui::Label RecNameLb{this, "RecNameLb"};
    ui::Edit RecName{this, "RecName"};
    ui::Label RecDscLb{this, "RecDscLb"};
    ui::Memo RecDsc{this, "RecDsc"};
    ui::Label RColorLb{this, "RColorLb"};
    ui::Edit RColor{this, "RColor"};
    ui::Label CLRName{this, "CLRName"};
    ui::Label ZDColorLb{this, "ZDColorLb"};
    ui::Edit ZDColor{this, "ZDColor"};
    ui::Label ZDColorName{this, "ZDColorName"};
    ui::Label NrPilowLb{this, "NrPilowLb"};
    ui::Edit NrPilow{this, "NrPilow"};
    ui::Label RecUIDLb{this, "RecUIDLb"};
    ui::Edit RecUID{this, "RecUID"};
    ui::Label Label3{this, "Label3"};
    data::MemTable MemTB;
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label DBDescLb{this, "DBDescLb"};
    ui::Memo DBDesc{this, "DBDesc"};
    ui::Button SaveBtn{this, "SaveBtn"};
    ui::Button CalcelBtn{this, "CalcelBtn"};

    // Set by the caller; ResOK, MatID, RecID, NrPilow and RColor read back.
    core::DateTime ZaData{};
    bool ResOK = false;
    bool SilentFL = false;
    bool GenNewRec = true;
    int RType = 0;
    std::string RecID, CustID, IzdMrId, IzdMrk;

    void MatIDDblClick();
    // False (message shown, field selected) for a product the catalogue lacks.
    bool MatIDExit();
    void ColourDblClick(ui::Edit& edit);
    void ColourEnter(ui::Edit& edit);
    bool ColourExit(ui::Edit& edit);
    void NrPilowEnter();
    void NrPilowExit();
    void RecUIDDblClick();
    void LoadRec(const std::string& IzdID, const std::string& RecNom);
    void PrepareNewRec();

    // A new fabric row: its number, then the fabric pick list at once.
    void NewRow();
    // The fabric of the row being edited, looked up; false when refused.
    bool TakeFabric(const std::string& code);
    // Enter: the row posted when it has a fabric and a quantity above 0.
    bool PostRow();
    // "+": the row posted and the caret in its memo.
    void PlusKey();
    void SaveBtnClick();

private:
    void PlaceControls();
    void AfterRowChange();
    bool Says(const std::string& text, ui::Control* focus);
    int NP = 0, RecColor = 0, ZDC = 0;
};

// Installs the dialog into the order line's variant slot.
void InstallUpholsteryDialog();

} // namespace custom
