// The analysis of expenses by elements: a period gives the analytic report of the expense
// accounts of the account filter by their first analytic level (level 12); the buttons descend
// into dates, documents, entries, cost units and their groups, and the materials issued for the
// expenses by material, warehouse, group and subgroup, and Back rebuilds the level before from
// the state it was built with. Every level comes from the server in one call.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/accounts/ExpenseNavigation.h"
#include "analysis/accounts/TurnoverNavigation.h"
#include "analysis/trade/AnalysisDocumentCommands.h"
#include "analysis/trade/AnalysisGridBehaviour.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StringGrid.h"

namespace analysis {

class TInteraktivRazhodi_El_frm : public ui::Form {
public:
    explicit TInteraktivRazhodi_El_frm(ui::Component* owner);
    ~TInteraktivRazhodi_El_frm() override;

    // The top panel: the period, the filters, the level's captions and the drill-down buttons.
    ui::Panel UPpan{this, "UPpan"};
    ui::GroupBox GroupBox1{this, "GroupBox1", &UPpan};
    ui::Label Label1{this, "Label1", &GroupBox1};
    ui::MaskEdit Bdate{this, "Bdate", &GroupBox1};
    ui::Label Label2{this, "Label2", &GroupBox1};
    ui::MaskEdit EDate{this, "EDate", &GroupBox1};
    ui::Label Label16{this, "Label16", &UPpan};
    ui::Edit FL_Smetki{this, "FL_Smetki", &UPpan};
    ui::Label Label15{this, "Label15", &UPpan};
    ui::Edit EF_NED{this, "EF_NED", &UPpan};
    ui::CheckBox CB_Potr{this, "CB_Potr", &UPpan};
    ui::Edit EF_Potr{this, "EF_Potr", &UPpan};
    ui::Button BackBtn{this, "BackBtn", &UPpan};
    ui::Button FwBtn{this, "FwBtn", &UPpan};
    ui::Label LSpr{this, "LSpr", &UPpan};
    ui::Label LF{this, "LF", &UPpan};
    ui::Button BtDate{this, "BtDate", &UPpan};
    ui::Button BtAn{this, "BtAn", &UPpan};
    ui::Button BtSkl{this, "BtSkl", &UPpan};
    ui::Button BtMatGr{this, "BtMatGr", &UPpan};
    ui::Button BtZv{this, "BtZv", &UPpan};
    ui::Button BtDoc{this, "BtDoc", &UPpan};
    ui::Button BtSchet{this, "BtSchet", &UPpan};
    ui::Button BtMat{this, "BtMat", &UPpan};
    ui::Button BtMatGrCh{this, "BtMatGrCh", &UPpan};
    ui::Button BtZvGr{this, "BtZvGr", &UPpan};
    ui::Button BtHO{this, "BtHO", &UPpan};
    ui::StringGrid AnGrd{this, "AnGrd", &UPpan};
    // The level's rows.
    ui::DBGrid Obrgrd{this, "Obrgrd"};
    // The totals panel: the headings, their Dt and Kt, the sums and the quantities.
    ui::Panel Dnpan{this, "Dnpan"};
    ui::Label Label12{this, "Label12", &Dnpan};
    ui::Label LabelDtKt{this, "LabelDtKt", &Dnpan};
    ui::Label Label13{this, "Label13", &Dnpan};
    ui::Label Label14{this, "Label14", &Dnpan};
    ui::Label Label3{this, "Label3", &Dnpan};
    ui::Label Label4{this, "Label4", &Dnpan};
    ui::Label Label5{this, "Label5", &Dnpan};
    ui::Label Label6{this, "Label6", &Dnpan};
    ui::Label Label7{this, "Label7", &Dnpan};
    ui::Label Label8{this, "Label8", &Dnpan};
    ui::Label Label9{this, "Label9", &Dnpan};
    ui::Label Label10{this, "Label10", &Dnpan};
    ui::Label Label11{this, "Label11", &Dnpan};
    ui::Edit Edit1{this, "Edit1", &Dnpan};
    ui::Edit Edit2{this, "Edit2", &Dnpan};
    ui::Edit Edit3{this, "Edit3", &Dnpan};
    ui::Edit Edit4{this, "Edit4", &Dnpan};
    ui::Edit Edit5{this, "Edit5", &Dnpan};
    ui::Edit Edit6{this, "Edit6", &Dnpan};
    ui::Edit Edit7{this, "Edit7", &Dnpan};
    ui::Edit Edit8{this, "Edit8", &Dnpan};
    ui::Edit Edit9{this, "Edit9", &Dnpan};
    ui::Edit Edit10{this, "Edit10", &Dnpan};
    ui::Edit Edit11{this, "Edit11", &Dnpan};
    ui::Edit Edit12{this, "Edit12", &Dnpan};
    ui::Button XlsBtn{this, "XlsBtn", &Dnpan};
    ui::Button SpeedButton2{this, "SpeedButton2", &Dnpan};
    // The popup of a document row.
    ui::PopupMenu Popup{this, "Popup"};
    ui::MenuItem N1{this, "N1", "Отпечатване на документа"};
    ui::MenuItem N2{this, "N2", "Счетоводни статии на  документа"};
    ui::MenuItem N3{this, "N3", "-"};
    ui::MenuItem N4{this, "N4", "Сторниране на документа"};
    ui::MenuItem N5{this, "N5", "Извличане на документа"};
    ui::MenuItem N6{this, "N6", "-"};
    ui::MenuItem N7{this, "N7", "Изтриване на сторната"};
    // Search, Excel export and the document services of the popup (replaceable in tests).
    AnalysisGridBehaviour GridBehaviour{Obrgrd, 3108};
    DocumentCommandServices Commands = ProgramDocumentServices();

    // The state the level on screen is built from; the documented fields name its parts.
    LevelState St;
    int& Level = St.Level;
    int& Flag = St.Flag;
    int& AnNivo = St.AnNivo;
    std::string& AnNivoStr = St.AnNivoStr;
    std::string& KorAnNivoStr = St.KorAnNivoStr;
    std::string& KorSm = St.KorSm;
    std::string& BData = St.BData;
    std::string& EData = St.EData;
    std::string& Storno = St.Storno;
    std::string& SelSm = St.SelSm;
    std::string& SelMSm = St.SelMSm;
    std::string& SGod = St.SGod;
    std::string& SMes = St.SMes;
    std::string& SNed = St.SNed;
    std::int32_t& SSar1 = St.SSar1;
    std::int32_t& SSar2 = St.SSar2;
    double& SKt = St.SKt;
    double& SDt = St.SDt;
    double& KKt = St.KKt;
    double& KDt = St.KDt;
    bool& KolFL = St.KolFL;
    int& Vid_Sm = St.VidSm;
    std::string ISession, Old;
    int OldAnNivo = 0, MaxAnNivo = 0, Smetka_Raz = 0;
    std::int32_t ColStorno = 0;
    // Taken from the current row: material, warehouse, material group and subgroup, group of
    // units.
    std::string MatN, Skld, SGr, SGrCh, SGrZveno;

    // Period entry: both dates valid and in order, and the accounts known, build level 12.
    void BdateExit();
    void BdateKeyPress(ui::Component& sender, char32_t& key);
    void FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void FL_SmetkiExit();
    void CB_PotrClick();
    void DrillClick(ExpenseDrill which);
    void BackBtnClick();
    void RefreshRowDetails();
    void UpdateSums();
    void N1Click();
    void N2Click();
    void N4Click();
    void N5Click();
    void N7Click();
    void XlsBtnClick();
    void SpeedButton2Click();

    data::MemTable* Rows() { return VsCDS.get(); }
    const std::vector<LevelState>& History() const { return history_; }
    // The history as "level;flag;analytic levels", oldest first.
    std::vector<std::string> LFiltar() const;
    ui::Button& Button(ExpenseDrill which);

private:
    void BuildTopPanel();
    void BuildTotalsPanel();
    void BindEvents();
    bool PeriodValid();
    // The accounts of the filter; false (the refusal shown) when one is not in the chart.
    bool ReadAccounts();
    void StartAnalyticReport();
    bool ShowLevel();
    void UpdateLevelButtons();
    bool RowDocument(AnalysisDocument& doc);
    void Descend(const std::function<void()>& enter);

    std::shared_ptr<data::MemTable> VsCDS;
    std::vector<LevelState> history_;
    ExpenseButtons buttons_;
};

} // namespace analysis
