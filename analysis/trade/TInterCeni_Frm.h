// The price analysis window ("Анализ на цените"): per article the unit cost of the period's
// production beside the prices of the chosen price lists, each less its discount, a list price
// below the unit cost painted red. The table comes from the server once per period and choice
// of lists; a build with neither changed only recalculates the discounts.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "analysis/trade/AnalysisGridBehaviour.h"
#include "analysis/trade/posting/PriceAnalysisFill.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace analysis {

class TInterCeni_Frm : public ui::Form {
public:
    explicit TInterCeni_Frm(ui::Component* owner);
    ~TInterCeni_Frm() override;

    ui::Panel Panel1{this, "Panel1"};
    ui::GroupBox GroupBox1{this, "GroupBox1", &Panel1};
    ui::Label Label1{this, "Label1", &GroupBox1};
    ui::MaskEdit Bdate{this, "Bdate", &GroupBox1};
    ui::Label Label2{this, "Label2", &GroupBox1};
    ui::MaskEdit EDate{this, "EDate", &GroupBox1};
    ui::Label Label3{this, "Label3", &Panel1};
    ui::Edit Pr_Dop{this, "Pr_Dop", &Panel1};
    ui::BitBtn BitBtnSpr{this, "BitBtnSpr", &Panel1};
    ui::Button Button1{this, "Button1", &Panel1};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2", &Panel1};
    ui::Label Label4{this, "Label4", &Panel1};
    ui::Edit Edit_Filtar{this, "Edit_Filtar", &Panel1};
    ui::SpeedButton XlsBtn{this, "XlsBtn", &Panel1};
    ui::SpeedButton CsvBtn{this, "CsvBtn", &Panel1};
    ui::DBGrid Cenigrd{this, "Cenigrd"};
    // The result on screen: the discount row first, then one row per article.
    data::MemTable MemTb_Spr;

    // The chosen lists in the order of their columns.
    std::vector<std::string> Ceni_list, Ceni_Name, Procent_List;
    bool Zarejda_Ceni = true;
    std::string BData = "01.01.2000", EData = "31.12.1999";
    AnalysisGridBehaviour GridBehaviour{Cenigrd, 3111};

    void SetTitl(const std::string& caption);
    // "СПРАВКА" (F12): the period checked, then the build.
    void BitBtnSprClick();
    // "Ценови листи": the chooser, then a build on OK.
    void Button1Click();
    void SpeedButton2Click();
    void Edit_FiltarChange();
    void FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void FormClose(ui::Component& sender, ui::CloseAction& action);

    // The percentage of additional costs; 0 for a text that is no number.
    double ProcDop() const;
    // Whether the cell of a list column in a row (0-based among the shown rows) is red.
    bool CellRed(int row, const std::string& fieldName) const;
    // How many times the table was requested from the server.
    int Fills() const { return fills_; }

private:
    void BuildPanels();
    void BindEvents();
    void Build(bool periodChanged);
    void ShowResult();
    std::vector<PriceAnalysisList> Lists() const;
    bool PeriodChanged();

    std::unique_ptr<data::MemTable> result_; // the server's table of the last build
    int fills_ = 0;
};

} // namespace analysis
