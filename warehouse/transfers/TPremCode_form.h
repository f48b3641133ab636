// The transfer from code to code (document type 304): the header with its checks, the rows in
// DocCDS entered one after another through the row dialog, their deletion, the save through
// the server and the reversal.
#pragma once
#include <memory>
#include <string>

#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace warehouse {

inline constexpr int kCodeTransferDoc = 304;

class TPremCode_form : public ui::Form {
public:
    explicit TPremCode_form(ui::Component* owner);
    ~TPremCode_form() override;

    ui::Label Label1{this, "Label1"};
    ui::MaskEdit DataSch{this, "DataSch"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label2{this, "Label2"};
    ui::Edit NumDoc{this, "NumDoc"};
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit DataDoc{this, "DataDoc"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::BitBtn NewRowBtn{this, "NewRowBtn"};
    ui::BitBtn DelBtn{this, "DelBtn"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn SaveBtn{this, "SaveBtn"};
    ui::SpeedButton SpeedButton4{this, "SpeedButton4"};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3"};

    // The rows, made empty when the form is shown.
    std::unique_ptr<data::MemTable> DocCDS;

    void FormShow();
    void FormClose(ui::CloseAction& action);
    void FormKeyPress(char32_t& key);
    // Escape and F12, on the key going down: a key let go in a closed dialog does not reach it.
    void FormKeyDown(int& key);
    void NewRowBtnClick();
    void DelBtnClick();
    // "Запис" (CodeTransferSave.cpp); F12 comes here.
    void SaveBtnClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void NumDocExit();
    void DataDocExit();
    void DataDocKeyPress(char32_t& key);
    void DataSchExit();
    void DataSchKeyPress(char32_t& key);
    void DataSchKeyUp(int& key);

private:
    void BuildControls();
    void BindEvents();
    bool inExit_ = false;
};

// The rows' dataset of the window: RNum, RKind, the incoming and the received article, the two
// posting paths, the stock seen, the batch and its supplier.
std::unique_ptr<data::MemTable> MakeCodeTransferRows();

// Registers the window under its feature target.
void RegisterCodeTransferWindow();

} // namespace warehouse
