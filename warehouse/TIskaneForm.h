// The issue request (document type 302) and the samples protocol for a customer (3021): the
// header with its checks, the cost code and its posting, the kinds of the next line, the line
// grid over MatTable with the running totals LimitTb, the keyboard, the reversal and the
// extraction. The lines' dialog is TIskaneFormRed, the save IssueRequestSave.cpp, the
// whole-warehouse write-off IssueRequestWriteOff.cpp.
#pragma once
#include <memory>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "warehouse/DocumentLimits.h"
#include "warehouse/IssueExpenseSide.h"
#include "warehouse/IssueRequestFields.h"

namespace data {
class MemTable;
}

namespace warehouse {

class TIskaneForm : public ui::Form {
public:
    explicit TIskaneForm(ui::Component* owner);
    ~TIskaneForm() override;

    // Header.
    ui::Label Label1{this, "Label1"};
    ui::MaskEdit MaskEdit2{this, "MaskEdit2"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label2{this, "Label2"};
    ui::Edit NomDoc{this, "NomDoc"};
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit MaskEdit1{this, "MaskEdit1"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::Label Label5{this, "Label5", &GroupBox1};
    ui::Edit Edit3{this, "Edit3", &GroupBox1};
    ui::Label Label15{this, "Label15", &GroupBox1};
    ui::Label Label6{this, "Label6", &GroupBox1};
    ui::Edit Edit1{this, "Edit1", &GroupBox1};
    ui::Label Label16{this, "Label16", &GroupBox1};
    ui::GroupBox GroupBox2{this, "GroupBox2"};
    ui::Label Label7{this, "Label7", &GroupBox2};
    ui::Edit ZvenoPol{this, "ZvenoPol", &GroupBox2};
    ui::Label Label17{this, "Label17", &GroupBox2};
    ui::Label Label8{this, "Label8", &GroupBox2};
    ui::Edit Edit10{this, "Edit10", &GroupBox2};
    ui::Label Label18{this, "Label18", &GroupBox2};
    ui::Label Label4{this, "Label4"};
    ui::Edit Edit5{this, "Edit5"};
    ui::Edit CustID{this, "CustID"};
    ui::Label Label14{this, "Label14"};
    ui::RadioGroup matOrStok{this, "matOrStok"};
    ui::Panel PanelMAL{this, "PanelMAL"};
    ui::CheckBox MalCB{this, "MalCB", &PanelMAL};
    ui::SpeedButton DogovorSB{this, "DogovorSB"};
    ui::Label NDogovor{this, "NDogovor"};

    // Lines and totals.
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label Label9{this, "Label9"};
    ui::Edit EdKolSum{this, "EdKolSum"};
    ui::Edit EdSuma{this, "EdSuma"};

    // Buttons.
    ui::BitBtn BitBtn3{this, "BitBtn3"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BitBtn4{this, "BitBtn4"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::Button AllBtn{this, "AllBtn"};
    ui::SpeedButton SpeedButton4{this, "SpeedButton4"};
    ui::SpeedButton IzvlBtn{this, "IzvlBtn"};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3"};

    // The lines and the running totals, made when the form is shown.
    std::unique_ptr<data::MemTable> MatTable;
    std::unique_ptr<data::MemTable> LimitTb;

    // The cost code's scheme (Vari) and posting, read by the line dialog and the write-off.
    std::string KodRazVari;
    CostCodePosting KodRazPosting{};
    // The account of semi-products (setting 4/702/800 8) when they are offered.
    std::string SmetkaPolufab;

    // The samples protocol for a customer.
    bool Samples() const { return Tag() == kSamplesIssueDoc; }
    // The kind's caption without the accelerator.
    std::string KindText(int index) const;
    // The LimitTb key of the current line.
    LimitKey CurrentLineKey() const;
    // The totals under the grid.
    void RefreshTotals();

    // Handlers.
    void FormShow();
    void FormClose(ui::CloseAction& action);
    void FormKeyDown(int& key);
    void FormKeyPress(char32_t& key);
    void MaskEdit2Exit();
    void MaskEdit1Exit();
    void DateKeyPress(ui::MaskEdit& field, char32_t& key);
    void NomDocExit();
    void Edit3Exit();
    void Edit1Exit();
    void Edit10Exit();
    void ZvenoPolExit();
    void CustIDExit();
    void Edit5Enter();
    void Edit5Exit();
    void Edit3DblClick();
    void MolDblClick(ui::Edit& field);
    void ZvenoPolDblClick();
    void Edit5DblClick();
    void CustIDDblClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void IzvlBtnClick();
    void DogovorSBClick();
    void matOrStokExit();
    void BitBtn3Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void mattableAfterPost();
    // "Запис" (IssueRequestSave.cpp); F2 comes here.
    void BitBtn1Click();
    // "Изписване на целия склад" (IssueRequestWriteOff.cpp).
    void AllBtnClick();

private:
    void BuildControls();
    void BindEvents();
    void MakeDatasets();
    // The exit check of a field run as a pick list's choice runs it.
    void RunExit(void (TIskaneForm::*exit)());
    // The line dialog for the current row: a new one (prefilled false) or a correction.
    int RunLineDialog(bool prefilled);
    bool inExit_ = false;
};

// Registers the window under its feature target.
void RegisterIssueRequestWindow();

} // namespace warehouse
