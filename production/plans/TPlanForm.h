// The production plan (343) and order (344), one window for both: the date, number and unit, in
// the customer modes the customer and the customer's order whose open lines come in as rows; the
// rows entered, corrected and deleted through the row dialog; the instruction; the save through
// the server with the number drawn when none was typed; and an order extracted back.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StringGrid.h"
#include "production/plans/PlanDocument.h"

namespace documents {
struct ExtractedDocument;
}

namespace production {

class TPlanForm : public ui::Form {
public:
    explicit TPlanForm(ui::Component* owner);

    ui::Label DataC{this, "DataC"};
    ui::MaskEdit DataE{this, "DataE"};
    ui::Button DataSB{this, "DataSB"};
    ui::Label NDocC{this, "NDocC"};
    ui::Edit NDoc{this, "NDoc"};
    ui::Label NZvenoC{this, "NZvenoC"};
    ui::Edit NZvenoE{this, "NZvenoE"};
    ui::Label NZvenoL{this, "NZvenoL"};
    ui::Label CustCap{this, "CustCap"};
    ui::Edit CustID{this, "CustID"};
    ui::Label CustName{this, "CustName"};
    ui::Label Label1{this, "Label1"};
    ui::Edit ZNum{this, "ZNum"};
    ui::Label ZDataC{this, "ZDataC"};
    ui::Edit ZData{this, "ZData"};
    ui::Button RecBtn{this, "RecBtn"};
    ui::Button KorBtn{this, "KorBtn"};
    ui::Button EraseBtn{this, "EraseBtn"};
    ui::Button InstructionBtn{this, "InstructionBtn"};
    ui::StringGrid RedSG{this, "RedSG"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button QuitBtn{this, "QuitBtn"};

    // The rows, the instruction and the head as they go to the save.
    PlanDocument Doc;
    bool CanZapis = false;
    bool Dunovarta = false, KuvantFL = false;

    // A stored row appended without the dialog (extraction) and shown in grid row index.
    void NewRed(const PlanRow& row);
    void UpdateRecKolRed(int index, const PlanRow& row);
    // The row dialog for a new row with the defaults (any may be empty); the row kept on OK.
    // False when the dialog was left.
    bool NewRecKol(const std::string& DefMat, const std::string& DefKol, const std::string& NewFL,
                   const std::string& PackID, const std::string& PerfoInfo,
                   const std::string& CUItemId, const std::string& Skl, const std::string& SM);
    // The row dialog over Sud (empty: a new row numbered NR); true with Sud filled on OK.
    bool AddRecepta(int NR, PlanRow& Sud, const std::string& NewFL, const std::string& PackID,
                    const std::string& Perfo, const std::string& CuItemID,
                    const std::string& DefSkl, const std::string& DefSm, const std::string& DefKol,
                    const std::string& DefMat);

    void RecBtnClick();
    void KorBtnClick();
    void EraseBtnClick();
    void InstructionBtnClick();
    // The date check of the controls whose tag lies from 20 to 999; CanZapis when it passes.
    void ControlFields(int tag);
    bool NDocExit();
    void NZvenoEDblClick();
    bool NZvenoEExit();
    void CustIDDblClick();
    bool CustIDExit();
    // The customer's order picked from the orders with undelivered quantities.
    void ZNumDblClick();
    // The customer's order linked: its checks, then one row dialog per open line.
    bool ZNumExit();
    // "ЗАПИС": true when the document was stored (the window is then closed).
    bool OkBtnClick();

private:
    void FormShow();
    void ShowRows();
    int CurrentIndex() const;
    bool busy_ = false;
};

// Features 1/300/343 and 1/300/344.
TPlanForm& OpenProductionPlanForm(int feature, const std::string& caption);
TPlanForm& OpenProductionOrderForm(int feature, const std::string& caption);
// A posted order into a new window; false when its records have no head.
bool LoadExtractedProductionOrder(const documents::ExtractedDocument& doc);

// Registers both launchers and the extraction of the order.
void RegisterProductionPlanWindow();

} // namespace production
