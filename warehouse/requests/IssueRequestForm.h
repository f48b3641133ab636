// The issue request window, in one measure (document type 302, or the samples protocol for a
// customer, 3021) or in two (3025, whose lines also carry a quantity in the article's second
// unit): the header with its checks, the cost code and its posting, the kinds of the next line,
// the line grid over MatTable with the running totals LimitTb, the keyboard, the reversal and the
// extraction. The measures are the window's option; they also name the controls the two kinds
// name differently. The lines' dialog is TIskaneFormRed (TIskaneFormRed_2M), the save
// IssueRequestSave.cpp, the whole-warehouse write-off IssueRequestWriteOff.cpp.
#pragma once
#include <memory>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "warehouse/DocumentLimits.h"
#include "warehouse/requests/IssueExpenseSide.h"
#include "warehouse/requests/IssueRequestFields.h"

namespace data {
class MemTable;
}

namespace warehouse {

inline constexpr int kTwoMeasureIssueDoc = 3025;

enum class IssueMeasures { One, Two };

class IssueRequestForm : public ui::Form {
private:
    const IssueMeasures measures_;
    const char* Named(const char* one, const char* two) const {
        return measures_ == IssueMeasures::One ? one : two;
    }

public:
    IssueRequestForm(ui::Component* owner, IssueMeasures measures);
    ~IssueRequestForm() override;

    bool TwoMeasures() const { return measures_ == IssueMeasures::Two; }

    // Header.
    ui::Label Label1{this, "Label1"};
    ui::MaskEdit MaskEdit2{this, "MaskEdit2"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label2{this, "Label2"};
    ui::Edit NomDoc{this, Named("NomDoc", "Edit2")};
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
    ui::Edit ZvenoPol{this, Named("ZvenoPol", "Edit8"), &GroupBox2};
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
    ui::Edit EdKolSum{this, Named("EdKolSum", "DBEdit2")};
    ui::Edit EdSuma{this, Named("EdSuma", "DBEdit1")};

    // Buttons.
    ui::BitBtn BitBtn3{this, "BitBtn3"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BitBtn4{this, "BitBtn4"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::Button AllBtn{this, "AllBtn"};
    ui::SpeedButton SpeedButton4{this, "SpeedButton4"};
    ui::SpeedButton IzvlBtn{this, "IzvlBtn"};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3"};

    // The lines (SPrem, or SPrem_2M with the second quantity) and the running totals, made
    // when the form is shown.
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
    void BindEvents();
    // The exit check of a field run as a pick list's choice runs it.
    void RunExit(void (IssueRequestForm::*exit)());
    void BorrowDatasets();
    // The catalogues' alias of the header lookups.
    const char* Alias() const { return TwoMeasures() ? "DBKart" : "FBDATA"; }
    bool MolExit(ui::Edit& field, ui::Label& name);
    void ShowColumns();
    void Arrange();
    // The line dialog for the current row: a new one (prefilled false) or a correction.
    int RunLineDialog(bool prefilled);
    bool inExit_ = false;
};

// Registers the windows under their feature targets.
void RegisterIssueRequestWindow();
void RegisterTwoMeasureIssueWindow();

} // namespace warehouse
