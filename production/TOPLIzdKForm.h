// The product line dialog of the production report: the product, its recipe and quantity; the
// recipe exploded into the line's material lines, each issued from the report's materials
// warehouse at the average price of its stock at the report's date.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StringGrid.h"
#include "production/ProductionReportDocument.h"
#include "production/TOVloMLForm.h"

namespace production {

class TOPLIzdKForm : public ui::Form {
public:
    explicit TOPLIzdKForm(ui::Component* owner);

    ui::Label NRC{this, "NRC"};
    ui::Label NRL{this, "NRL"};
    ui::Label NMatC{this, "NMatC"};
    ui::Edit NMatE{this, "NMatE"};
    ui::Label NMatL{this, "NMatL"};
    ui::Label NRecC{this, "NRecC"};
    ui::Edit NRecE{this, "NRecE"};
    ui::Label NRecL{this, "NRecL"};
    ui::Label KolC{this, "KolC"};
    ui::Edit KolE{this, "KolE"};
    ui::Label MqrkaL{this, "MqrkaL"};
    ui::StringGrid RedSG{this, "RedSG"};
    ui::Button OKBitBtn{this, "OKBitBtn"};
    ui::Button QuitBtn{this, "QuitBtn"};

    // Given by the report: the line number, what the materials dialog reads of the report, the
    // receiving account of the products, the quantities the report's other lines take and
    // whether its material lines are taken without showing them.
    std::string LineNo = "1", SmZapr;
    ReportForMaterials Report;
    TakenQuantities MMTbKols;
    bool AutoKol = false;
    // The materials lock: only the recipe's material, within the recipe's allowed difference.
    bool LockMats = false;
    // The line's values (row 385) and its material lines (row 396), filled on OK.
    ReportLine RetSud;
    std::vector<MaterialLine> PVloMat;
    bool CanZapis = false;

    // The staged check of the product (10), recipe (20) and quantity (30) up to the stage.
    void ControlFields(int tag);
    // "OK": the check of stage 70; the line's values built and the dialog closed with OK.
    void OKBitBtnClick();
    // One material line in the materials dialog: 1 taken (Sud rebuilt), 4 skipped, 2 the
    // recipe walk stopped.
    int OPMaterial(const std::string& nr, MaterialLine& Sud, bool AutoFL, double OstKol, int VidMat,
                   bool Waste, bool PartidnoVlagane, double MaxDif);
    // A line that is not waste with the same material and warehouse.
    bool MatExist(const MaterialLine& line) const;

private:
    bool InsertRecRedove(double quantity);
    void ShowMaterials();
    std::string firstMr_;
    bool busy_ = false;
};

} // namespace production
