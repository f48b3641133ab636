// The receipt of finished goods into a warehouse (3818): the header with its staged checks, the
// product rows entered, corrected and deleted through the product-row dialog, the save through
// the server and the reversal.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StringGrid.h"
#include "production/papers/FinishedGoodsReceipt.h"

namespace production {

class TZGPForm : public ui::Form {
public:
    explicit TZGPForm(ui::Component* owner);

    ui::Label SchDataC{this, "SchDataC"};
    ui::MaskEdit SchDataE{this, "SchDataE"};
    ui::Label NDocC{this, "NDocC"};
    ui::Edit NDocE{this, "NDocE"};
    ui::Label DataC{this, "DataC"};
    ui::MaskEdit DataE{this, "DataE"};
    ui::GroupBox PredalGB{this, "PredalGB"};
    ui::Label NZvenoC1{this, "NZvenoC1", &PredalGB};
    ui::Edit NZvenoE1{this, "NZvenoE1", &PredalGB};
    ui::Label NZvenoL1{this, "NZvenoL1", &PredalGB};
    ui::Label MOLC1{this, "MOLC1", &PredalGB};
    ui::Edit MOLE1{this, "MOLE1", &PredalGB};
    ui::Label MOLL1{this, "MOLL1", &PredalGB};
    ui::GroupBox PoluchilGB{this, "PoluchilGB"};
    ui::Label NZvenoC2{this, "NZvenoC2", &PoluchilGB};
    ui::Edit NZvenoE2{this, "NZvenoE2", &PoluchilGB};
    ui::Label NZvenoL2{this, "NZvenoL2", &PoluchilGB};
    ui::Label MOLC2{this, "MOLC2", &PoluchilGB};
    ui::Edit MOLE2{this, "MOLE2", &PoluchilGB};
    ui::Label MOLL2{this, "MOLL2", &PoluchilGB};
    ui::Button MatBtn{this, "MatBtn"};
    ui::Button KorBtn{this, "KorBtn"};
    ui::Button EraseBtn{this, "EraseBtn"};
    ui::StringGrid RedSG{this, "RedSG"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button btnStorno{this, "btnStorno"};
    ui::Button QuitBtn{this, "QuitBtn"};

    std::vector<ReceiptRow> Redove;
    std::string SmIzp;
    int Vid = 10;
    bool CanZapis = false;
    bool SilentFl = true;
    bool TakeAllValue = false;

    // The work-in-progress account from the settings; false, with the message, when finished
    // goods go straight to the warehouse account or no account is set (the caller then closes
    // the window).
    bool FormInit();
    // The staged header checks up to the tag of the control entered.
    void ControlFields(int tag);
    void MatBtnClick();
    void KorBtnClick();
    void EraseBtnClick();
    // "ЗАПИС" and F12.
    void OkBtnClick();
    void btnStornoClick();

private:
    bool CheckDate(ui::MaskEdit& field);
    bool CheckCard(ui::Edit& field, ui::Label& name, const std::string& table,
                   const std::string& what);
    void SchDataExit();
    void FormShow();
    void PickWarehouse(ui::Edit& field, ui::Label& name, ui::Control& next);
    void PickMol(ui::Edit& field, ui::Label& name, ui::Control& next);
    // The row dialog over the row's values; true on OK.
    bool EditRow(int no, ReceiptRow& row);
    void ShowRow(int gridRow, const ReceiptRow& row);
    void ShowRows();

    bool busy_ = false;
};

// Registers OpenFinishedGoodsReceiptForm, the menu's way to the window.
void RegisterFinishedGoodsReceiptWindow();

} // namespace production
