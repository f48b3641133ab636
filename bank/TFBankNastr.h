// The bank posting directions (feature 6/67/695): four tables, leva and currency accounts, money
// received ("Приход") and paid out ("Разход"), listed on Tab1 and edited one direction at a
// time on Tab2. One table is open at a time, through the server on either road.
#pragma once
#include <string>

#include "catalogs/KartRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"

namespace bank {

class TFBankNastr : public ui::Form {
public:
    explicit TFBankNastr(ui::Component* owner);
    ~TFBankNastr() override;

    ui::PageControl PageControl0{this, "PageControl0"};
    ui::TabSheet Tab1{this, "Tab1", PageControl0};
    ui::TabSheet Tab2{this, "Tab2", PageControl0};
    ui::PageControl PageControl1{this, "PageControl1", &Tab1};
    ui::TabSheet TabLv{this, "TabLv", PageControl1};
    ui::TabSheet TabVal{this, "TabVal", PageControl1};
    ui::PageControl PageControl2{this, "PageControl2", &TabLv};
    ui::TabSheet TabLP{this, "TabLP", PageControl2};
    ui::TabSheet TabLR{this, "TabLR", PageControl2};
    ui::PageControl PageControl3{this, "PageControl3", &TabVal};
    ui::TabSheet TabVP{this, "TabVP", PageControl3};
    ui::TabSheet TabVR{this, "TabVR", PageControl3};
    ui::DBGrid GridLP{this, "GridLP", &TabLP};
    ui::Button BtnLPAdd{this, "BtnLPAdd", &TabLP};
    ui::Button BtnLPDel{this, "BtnLPDel", &TabLP};
    ui::DBGrid GridLR{this, "GridLR", &TabLR};
    ui::Button BtnLRAdd{this, "BtnLRAdd", &TabLR};
    ui::Button BtnLRDel{this, "BtnLRDel", &TabLR};
    ui::DBGrid GridVP{this, "GridVP", &TabVP};
    ui::Button BtnVPAdd{this, "BtnVPAdd", &TabVP};
    ui::Button BtnVPDel{this, "BtnVPDel", &TabVP};
    ui::DBGrid GridVR{this, "GridVR", &TabVR};
    ui::Button BtnVRAdd{this, "BtnVRAdd", &TabVR};
    ui::Button BtnVRDel{this, "BtnVRDel", &TabVR};
    ui::BitBtn BitBtn9{this, "BitBtn9"};

    ui::GroupBox GroupBox1{this, "GroupBox1", &Tab2};
    ui::Label LBanka{this, "LBanka", &GroupBox1};
    ui::Label LWid{this, "LWid", &GroupBox1};
    ui::Label Label1{this, "Label1", &GroupBox1};
    ui::Edit Edit1{this, "Edit1", &GroupBox1};
    ui::Label Label2{this, "Label2", &GroupBox1};
    ui::Edit Edit2{this, "Edit2", &GroupBox1};
    ui::Label Label3{this, "Label3", &GroupBox1};
    ui::Edit Edit3{this, "Edit3", &GroupBox1};
    ui::Label Label5{this, "Label5", &GroupBox1};
    ui::Label Label4{this, "Label4", &GroupBox1};
    ui::Edit Edit4{this, "Edit4", &GroupBox1};
    ui::Label Label6{this, "Label6", &GroupBox1};
    ui::Button BtnSave{this, "BtnSave", &GroupBox1};
    ui::Button BtnExit{this, "BtnExit", &GroupBox1};

    // The direction table open now (one at a time).
    catalogs::KartRows CDS;
    // The server provider open now ("" when none).
    std::string DSP;

    void FormShow();
    void FormClose();
    void PageControl1Change();
    void PageControl2Change(ui::PageControl& control);
    void AAddRec(const std::string& bankText, const std::string& kindText);
    void ADelRec();
    void AClearTab2();
    void Edit1Exit();
    void Edit2Enter();
    void Edit3Exit();
    void Edit4Exit();
    void BtnSaveClick();
    void BtnExitClick();
    void FormKeyPress(ui::Component& sender, char32_t& key);

    // The table of the visible inner page.
    const std::string& TableName() const { return CDS.TableName(); }

private:
    void BuildControls();
    void BindEvents();
    // Opens the table behind a new provider, the previous one released, and shows it in grid.
    void OpenTable(const std::string& table, ui::DBGrid& grid);
    void CloseTable();
    // A refused write: the message, and the table read again as the server keeps it.
    void WriteRefused();
    ui::DBGrid* grid_ = nullptr;
};

// Installed as the bank settings entry of the menu: the window with the menu caption.
void OpenBankSettings(const std::string& caption);

} // namespace bank
