// The warehouse receipt (document type 303): the header with its checks, the receipt code that
// decides the credit side and the source field, the carrier and price-kind panels, the
// low-value box, the line grid over MatTable with its totals, the keyboard, the reversal and
// the extraction. The save lives in ReceiptSave.cpp.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "warehouse/receipts/ReceiptCode.h"

namespace data {
class DataSet;
}

namespace data {
class MemTable;
}

namespace warehouse {

// The low-value scheme of setting 4/704/705/3: the levels of the low-value posting.
enum class LowValueScheme { Person = 0, PersonAndUnit = 1, Warehouse = 2 };

class TZaprihFormRed;

class TZaprihForm : public ui::Form {
public:
    explicit TZaprihForm(ui::Component* owner);
    ~TZaprihForm() override;

    // Header.
    ui::Label Label1{this, "Label1"};
    ui::MaskEdit MaskEdit2{this, "MaskEdit2"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label2{this, "Label2"};
    ui::Edit NumDoc{this, "NumDoc"};
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit MaskEdit1{this, "MaskEdit1"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::Label Label4{this, "Label4", &GroupBox1};
    ui::Edit Edit8{this, "Edit8", &GroupBox1};
    ui::Label Label17{this, "Label17", &GroupBox1};
    ui::Label Label6{this, "Label6", &GroupBox1};
    ui::Edit Edit10{this, "Edit10", &GroupBox1};
    ui::Label Label18{this, "Label18", &GroupBox1};
    ui::Label Label13{this, "Label13"};
    ui::Edit Edit5{this, "Edit5"};
    ui::Label Label14{this, "Label14"};
    ui::Label Label5{this, "Label5"};
    ui::Edit Edit1{this, "Edit1"};
    ui::Label Label16{this, "Label16"};
    ui::Panel PrevozPanel{this, "PrevozPanel"};
    ui::Label Label7{this, "Label7", &PrevozPanel};
    ui::Edit Edit4{this, "Edit4", &PrevozPanel};
    ui::Label Label8{this, "Label8", &PrevozPanel};
    ui::Panel CenaPanel{this, "CenaPanel"};
    ui::Label Label9{this, "Label9", &CenaPanel};
    ui::Edit EdCena{this, "EdCena", &CenaPanel};
    ui::Label CenCap{this, "CenCap", &CenaPanel};
    ui::Panel PanelMAL{this, "PanelMAL"};
    ui::CheckBox MalCB{this, "MalCB", &PanelMAL};
    ui::Label Label12{this, "Label12", &PanelMAL};
    ui::Label Label11{this, "Label11", &PanelMAL};
    ui::Label Label15{this, "Label15", &PanelMAL};
    ui::Label Label10{this, "Label10", &PanelMAL};
    ui::RadioGroup matOrStok{this, "matOrStok"};

    // Lines and totals.
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label Label19{this, "Label19"};
    ui::Label SKol{this, "SKol"};
    ui::Label SSum{this, "SSum"};

    // Buttons.
    ui::BitBtn BitBtn3{this, "BitBtn3"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BitBtn4{this, "BitBtn4"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::SpeedButton SpeedButton4{this, "SpeedButton4"};
    ui::SpeedButton IzvlBtn{this, "IzvlBtn"};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3"};

    // The lines, made when the form is shown from the structure SPrem.
    std::unique_ptr<data::MemTable> MatTable;

    // The price kind is used; batches are used.
    bool Edc = false;
    bool PartFL = false;
    // The receipt code of this document: its posting scheme and its credit side.
    std::string KodPriVari;
    ReceiptCodePosting KodPriPosting;
    // The low-value scheme read at show.
    int LowValueSchemeIndex = 0;

    // The totals of MatTable: quantity and value.
    double TotalQuantity() const;
    double TotalValue() const;
    // The kind's caption without the accelerator.
    std::string KindText(int index) const;

    // Handlers.
    virtual void FormShow();
    void FormClose(ui::CloseAction& action);
    void FormKeyDown(int& key);
    void FormKeyPress(char32_t& key);
    void MaskEdit2Exit();
    void MaskEdit2KeyPress(char32_t& key);
    virtual void MaskEdit1Exit();
    void MaskEdit1KeyPress(char32_t& key);
    virtual void NumDocExit();
    virtual void Edit8Exit();
    void Edit10Exit();
    void Edit4Enter();
    void Edit4Exit();
    void Edit1Exit();
    void Edit5Enter();
    virtual void Edit5Exit();
    void EdCenaExit();
    void Edit5DblClick();
    void Edit8DblClick();
    void Edit10DblClick();
    void Edit1DblClick();
    void Edit4DblClick();
    void EdCenaDblClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    virtual void MalCBClick();
    void matOrStokExit();
    // Lines.
    void BitBtn3Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void MatTableAfterPost();
    // "Запис" (ReceiptSave.cpp); F2 comes here.
    virtual void BitBtn1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void IzvlBtnClick();

    // The line dialog of this receipt.
    virtual ui::Owned<TZaprihFormRed> NewLineDialog();
    // The line dialog for a new line (a row appended, dropped when the dialog is left) or for
    // the current line; a correction hands it the line's own kind and the document's warehouse,
    // date, price kind, batches and scheme as a new line gets them. Returns the modal result.
    int RunLineDialog(int kind, bool correction);
    // The screen-document rows of the document, in the order they are saved.
    virtual void AppendRecords(data::DataSet& records);

protected:
    // The lines' structure table and the grid's columns.
    virtual std::string LinesStructure() const { return "SPrem"; }
    virtual std::vector<ui::DBGridColumn> LineColumns() const;
    // Step 6 of the receipt code: the source field by the code's scheme and account.
    virtual void ChooseSource(const std::string& code, const std::string& account);
    // Runs an exit handler as leaving the field would, without running it twice.
    void RunExit(void (TZaprihForm::*f)());
    void MakeLines();

private:
    void BuildControls();
    void BindEvents();
    bool inExit_ = false;
};

// Registers the window under its feature target.
void RegisterReceiptWindow();

} // namespace warehouse
