// The inventory (document type 313): the header with its checks, the settings that shape the
// posting, the row grid over MatTable with its totals, deletion, the save through the server,
// the reversal and the extraction. The save and the loader live in InventorySave.cpp.
#pragma once
#include <memory>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace data {
class MemTable;
}

namespace documents {
struct ExtractedDocument;
}

namespace warehouse {

class TOpisFormRed;

class TfmInventar : public ui::Form {
public:
    explicit TfmInventar(ui::Component* owner);
    ~TfmInventar() override;

    // Header.
    ui::Label Label1{this, "Label1"};
    ui::MaskEdit MaskEdit1{this, "MaskEdit1"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Edit2{this, "Edit2"};
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit MaskEdit2{this, "MaskEdit2"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label4{this, "Label4"};
    ui::Edit SkladED{this, "SkladED"};
    ui::Label Label17{this, "Label17"};
    ui::RadioGroup matOrStok{this, "matOrStok"};
    ui::Label PrcLb{this, "PrcLb"};
    ui::Edit PrcLst{this, "PrcLst"};
    ui::Label PrcName{this, "PrcName"};

    // Rows and totals.
    ui::DBGrid Grd{this, "Grd"};
    ui::Label Label5{this, "Label5"};
    ui::Label SumNeededKol{this, "SumNeededKol"};
    ui::Label SumFoundKol{this, "SumFoundKol"};
    ui::Label SumDifKol{this, "SumDifKol"};

    // Buttons.
    ui::BitBtn BitBtn3{this, "BitBtn3"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BitBtn4{this, "BitBtn4"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::SpeedButton SpeedButton4{this, "SpeedButton4"};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3"};
    ui::SpeedButton IzvlBtn{this, "IzvlBtn"};
    ui::SpeedButton XlsBtn{this, "XlsBtn"};
    ui::SpeedButton SearchBtn{this, "SearchBtn"};
    ui::SpeedButton ImportBtn{this, "ImportBtn"};

    // The rows, made when the form is shown from the structure SPrem.
    std::unique_ptr<data::MemTable> MatTable;

    // The settings read when the form is shown.
    std::string SmInvent, ExtSmetka, CashSM;
    bool EnableValueChange = false, EXTFL = false, CashStat = false, NewNal = false;
    // Set while a file is imported.
    bool NoSumFl = false;

    void FormShow();
    void FormClose(ui::CloseAction& action);
    void FormKeyDown(int& key, ui::ShiftState shift);
    void FormKeyPress(char32_t& key);
    // "+" in a date field: today, then the next field.
    void DateKeyPress(ui::MaskEdit& field, char32_t& key);
    void MaskEdit1Exit();
    void MaskEdit2Exit();
    void Edit2Exit();
    void SkladEDExit();
    void SkladEDDblClick();
    void PrcLstExit();
    void SpeedButton1Click();
    void SpeedButton2Click();
    // "Въвеждане": one line dialog after another until one is cancelled.
    void BitBtn3Click();
    // "Корекция": the line dialog over the current row.
    void BitBtn2Click();
    void BitBtn4Click();
    // "Запис" (InventorySave.cpp); F2 comes here.
    void BitBtn1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void IzvlBtnClick();
    // "Търсене": the row of the article code asked for becomes current.
    void SearchBtnClick();
    // "Импорт от файл" (InventoryFileImport.cpp): the rows counted by a data collector.
    void ImportBtnClick();
    // "Експорт в Excel": the grid's rows into a spreadsheet, then opened on request.
    void XlsBtnClick();
    void MatTableAfterPost();

private:
    // A line dialog prepared for this document; empty (with the message shown) without a
    // work-in-progress account.
    ui::Owned<TOpisFormRed> NewLineDialog();
    void BuildControls();
    void BindEvents();
    void RunExit(void (TfmInventar::*f)());
    bool inExit_ = false;
};

// A stored inventory back in a new window; false when its header does not allow it.
bool LoadInventoryIntoForm(const documents::ExtractedDocument& doc);

// Registers the window under its feature target and its extraction loader.
void RegisterInventoryWindow();

} // namespace warehouse
