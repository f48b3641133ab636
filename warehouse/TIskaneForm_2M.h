// The issue request in two measures (document type 3025): an MDI window like the issue request
// (TIskaneForm) whose lines also carry a quantity in the article's second unit; its header
// checks, lines, reversal and save with the rows of 3025.
#pragma once
#include <memory>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "warehouse/IssueExpenseSide.h"

namespace data {
class DataSet;
class MemTable;
} // namespace data

namespace warehouse {

inline constexpr int kTwoMeasureIssueDoc = 3025;

class TIskaneForm_2M : public ui::Form {
public:
    explicit TIskaneForm_2M(ui::Component* owner);
    ~TIskaneForm_2M() override;

    // Header.
    ui::Label Label1{this, "Label1"};
    ui::MaskEdit MaskEdit2{this, "MaskEdit2"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Edit2{this, "Edit2"};
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit MaskEdit1{this, "MaskEdit1"};
    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::Label Label5{this, "Label5", &GroupBox1};
    ui::Edit Edit3{this, "Edit3", &GroupBox1};
    ui::Label Label15{this, "Label15", &GroupBox1};
    ui::Label Label6{this, "Label6", &GroupBox1};
    ui::Edit Edit1{this, "Edit1", &GroupBox1};
    ui::Label Label16{this, "Label16", &GroupBox1};
    ui::GroupBox GroupBox2{this, "GroupBox2"};
    ui::Label Label7{this, "Label7", &GroupBox2};
    ui::Edit Edit8{this, "Edit8", &GroupBox2};
    ui::Label Label17{this, "Label17", &GroupBox2};
    ui::Label Label8{this, "Label8", &GroupBox2};
    ui::Edit Edit10{this, "Edit10", &GroupBox2};
    ui::Label Label18{this, "Label18", &GroupBox2};
    ui::Label Label4{this, "Label4"};
    ui::Edit Edit5{this, "Edit5"};
    ui::Label Label14{this, "Label14"};
    ui::RadioGroup matOrStok{this, "matOrStok"};
    ui::Panel PanelMAL{this, "PanelMAL"};
    ui::CheckBox MalCB{this, "MalCB", &PanelMAL};
    ui::SpeedButton DogovorSB{this, "DogovorSB"};
    ui::Label NDogovor{this, "NDogovor"};

    // Lines and totals.
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label Label9{this, "Label9"};
    ui::Edit DBEdit2{this, "DBEdit2"};
    ui::Edit DBEdit1{this, "DBEdit1"};

    // Buttons.
    ui::BitBtn BitBtn3{this, "BitBtn3"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BitBtn4{this, "BitBtn4"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::SpeedButton SpeedButton4{this, "SpeedButton4"};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3"};

    // The session's work tables of the lines (WIsk_2M) and of the running totals (IskaneLimit).
    std::unique_ptr<data::MemTable> mattable;
    std::unique_ptr<data::MemTable> LimitTB;

    std::string KodRazVari;
    CostCodePosting KodRazPosting{};

    void RefreshTotals();

    // Handlers.
    void FormShow();
    void FormClose(ui::CloseAction& action);
    void FormKeyDown(int& key);
    void FormKeyPress(char32_t& key);
    void MaskEdit2Exit();
    void MaskEdit1Exit();
    void Edit2Exit();
    void Edit3Exit();
    void Edit1Exit();
    void Edit8Exit();
    void Edit10Exit();
    void Edit5Exit();
    void DogovorSBClick();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void BitBtn3Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void BitBtn1Click();

private:
    void BuildControls();
    void BindEvents();
    void RunExit(void (TIskaneForm_2M::*exit)());
    int RunLineDialog(bool prefilled);
    bool inExit_ = false;
};

// Appends the header row (No 1, kind 3021, 13 values) and the lines of the window: a material
// line as 3022 with its second quantity, then as 30225 in the second unit unless its second
// quantity follows by the coefficient, a free-text line as 3023, and after each material line
// its low-value posting (9 values) when "Малоценка" is ticked and the firm names an account.
void AppendTwoMeasureIssueRecords(const TIskaneForm_2M& f, data::DataSet& records);

// Registers the window under its feature target.
void RegisterTwoMeasureIssueWindow();

} // namespace warehouse
