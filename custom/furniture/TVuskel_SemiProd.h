// The production of semi-products by cutting course (1/300/336, 338, 368, 369 and 340): an open
// course picked or typed, the quantity produced typed per semi-product, the materials they took
// counted from the recipes once per semi-product and checked against the stock of the materials
// warehouse, and the production document saved through the server.
#pragma once
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace custom {

struct CuttingKind;

// The grid of the produced quantities: a typed quantity that is not a number is refused.
class ProducedGrid : public ui::DBGrid {
public:
    using ui::DBGrid::DBGrid;
    void UserSetText(std::string v) override;
};

class TVuskel_SemiProd : public ui::Form {
public:
    explicit TVuskel_SemiProd(ui::Component* owner);
    ~TVuskel_SemiProd() override;

    ui::Label CRNumL{this, "CRNumL"};
    ui::Edit CRNum{this, "CRNum"};
    ui::Label CRData{this, "CRData"};
    ProducedGrid DBGrid1{this, "DBGrid1"};
    ui::Label TotalL{this, "TotalL"};
    ui::Label TotalKol{this, "TotalKol"};
    ui::Button SaveBtn{this, "SaveBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};

    std::unique_ptr<data::MemTable> MemTB, RecTB;
    data::MemTable TempTB, MTB;

    int Dtype = 0;
    std::string SkladMat, SkladSemi, SkladReady;

    void FormShow();
    // F10 or a double click on CRNum: the open courses of the kind; true when one was taken.
    bool CRNumPick();
    // Leaving CRNum: the course loaded; false when nothing was loaded.
    bool CRNumExit();
    // The produced quantity of the current grid row typed and posted.
    bool TypeProduced(const std::string& text);
    // True when the production document was stored; the window then closes. A refusal or a
    // failed save keeps the window with its rows.
    bool SaveBtnClick();
    // Ctrl+F10, Ctrl+F11, Ctrl+F12: the grid shows RecTB, MTB or MemTB.
    void ShowWorkTable(int key);

private:
    const CuttingKind* kind_ = nullptr;
    bool loaded_ = false;
    bool saving_ = false; // the save's own posts of the grid leave its cursor alone
    void GridColumns();
    void TempTBBeforePost();
    void TempTBAfterPost();
    // The materials of the produced semi-products into MTB with their stock; false (shown) on a
    // shortage or a semi-product without needs.
    bool CountMaterials();
    std::unique_ptr<data::MemTable> BuildRecords(std::int64_t number);
};

void RegisterCuttingCourseWindow();

} // namespace custom
