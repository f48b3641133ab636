// The production report and the limit card (3711, 3712, 3911, 3912), one window for the four:
// the date, the number, the production account where products come out, the materials
// warehouse, the workshop and the products warehouse with their persons checked in stages; the
// product lines with their materials kept for the save; the save with the summed stock check and
// the number drawn for the production account.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StringGrid.h"
#include "production/papers/ProductionReportDocument.h"

namespace production {

class TOPLForm : public ui::Form {
public:
    explicit TOPLForm(ui::Component* owner);

    ui::Label DataC{this, "DataC"};
    ui::MaskEdit DataE{this, "DataE"};
    ui::Label NDocC{this, "NDocC"};
    ui::Edit NDocE{this, "NDocE"};
    ui::Label SmProTitleL{this, "SmProTitleL"};
    ui::Edit SmProE{this, "SmProE"};
    ui::Label SmProL{this, "SmProL"};
    ui::GroupBox MatGB{this, "MatGB"};
    ui::Label NZvenoC1{this, "NZvenoC1", &MatGB};
    ui::Edit NZvenoE1{this, "NZvenoE1", &MatGB};
    ui::Label NZvenoL1{this, "NZvenoL1", &MatGB};
    ui::Label MOLC1{this, "MOLC1", &MatGB};
    ui::Edit MOLE1{this, "MOLE1", &MatGB};
    ui::Label MOLL1{this, "MOLL1", &MatGB};
    ui::GroupBox ProGB{this, "ProGB"};
    ui::Label NZvenoC2{this, "NZvenoC2", &ProGB};
    ui::Edit NZvenoE2{this, "NZvenoE2", &ProGB};
    ui::Label NZvenoL2{this, "NZvenoL2", &ProGB};
    ui::Label MOLC2{this, "MOLC2", &ProGB};
    ui::Edit MOLE2{this, "MOLE2", &ProGB};
    ui::Label MOLL2{this, "MOLL2", &ProGB};
    ui::GroupBox IzdGB{this, "IzdGB"};
    ui::Label NZvenoC3{this, "NZvenoC3", &IzdGB};
    ui::Edit NZvenoE3{this, "NZvenoE3", &IzdGB};
    ui::Label NZvenoL3{this, "NZvenoL3", &IzdGB};
    ui::Label MOLC3{this, "MOLC3", &IzdGB};
    ui::Edit MOLE3{this, "MOLE3", &IzdGB};
    ui::Label MOLL3{this, "MOLL3", &IzdGB};
    ui::Label PriceC{this, "PriceC"};
    ui::Edit CompPLST{this, "CompPLST"};
    ui::Label PriceL{this, "PriceL"};
    ui::Button IzdBtn{this, "IzdBtn"};
    ui::Button KorBtn{this, "KorBtn"};
    ui::Button BitBtn1{this, "BitBtn1"};
    ui::Button EraseBtn{this, "EraseBtn"};
    ui::StringGrid RedSG{this, "RedSG"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button btnStorno{this, "btnStorno"};
    ui::Button PrirastBtn{this, "PrirastBtn"};
    ui::Button QuitBtn{this, "QuitBtn"};

    int OPVid = 10, OPIPF = 0;
    bool Classic = true;
    std::string SmProMas = "SmOsnPro", Ukaz60Mas = "Ukaz60MSM", SmIzpNas, SmZaprNas;
    bool AutoKolFlag = false;
    // The product lines and their materials as they go to the save.
    ProductionReportDocument Doc;
    bool CanZapis = false;
    bool SilentFl = false;

    // After the entry point has set Tag, Classic, OPVid and OPIPF: the settings and the groups.
    void FormInit();
    // The staged header checks up to the tag of the control entered.
    void ControlFields(int tag);
    void UpdateOPIzdRed(int row, const ReportLine& line);
    // "&ИЗДЕЛИЯ": a product line and its materials entered in the product line dialog.
    void IzdBtnClick();
    // "&КОРЕКЦИЯ": the current product line corrected in the product line dialog.
    void KorBtnClick();
    // A product line added; with a product, a quantity above 0 and a recipe built without the
    // dialog, with a product and a quantity alone in the dialog with them filled in.
    void NewIzdelie(const std::string& product, double qty, const std::string& recipe);
    // The product line number nr entered or corrected (edit): true when it came back with
    // material lines that the stock covers; Sud then holds the line. A refused correction
    // leaves the line and its materials as they were.
    bool Izdelie(int nr, ReportLine& Sud, bool edit, const std::string& product, double qty,
                 const std::string& recipe);
    std::string LastIzdelie;
    void EraseBtnClick();
    // "&Запис" and F12: true when stored (the window is then closed).
    bool OkBtnClick();
    void btnStornoClick();
    // "&ПО ЗАЯВКА": a proforma not yet invoiced picked, then for each article it still orders
    // the product line dialog with the article and the quantity filled in.
    void BitBtn1Click();
    // "Прираст": a product line of the asked quantity and recipe for every product in stock in
    // the products warehouse.
    void PrirastBtnClick();
    // Leaving the price list: a code not in Prices is refused and cleared; empty clears the name.
    bool CompPLSTExit();

    // The materials lock: on by its setting for a user without the right of exemption.
    static bool MaterialsLocked();

private:
    // 3912 by planned cost: each product line valued at its price in the planned cost's list.
    void PlannedCost();
    void FormShow();
    bool CheckCard(ui::Edit& field, ui::Label& name, const std::string& table,
                   const std::string& what);
    void PickCard(ui::Edit& field, ui::Label& name, const std::string& table, int tag);
    void ShowRows();
    bool busy_ = false;
};

// The entries of 1/380/3711, 1/380/3712, 1/390/3911 and 1/390/3912.
void RegisterProductionReportWindow();

} // namespace production
