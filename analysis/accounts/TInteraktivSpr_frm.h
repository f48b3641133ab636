// The account turnover analysis window: a period gives the turnover sheet of all accounts
// (level 1); the buttons descend into an account's dates, documents, entries, document types,
// months, ledger, register, analytic levels, sections and groups, and Back rebuilds the level
// before from the state it was built with. Every level comes from the server in one call.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

class TInteraktivSpr_frm : public ui::Form {
public:
    explicit TInteraktivSpr_frm(ui::Component* owner);
    ~TInteraktivSpr_frm() override;

    // The top panel: the period, the filters, the level's captions and the drill-down buttons.
    ui::Panel UPpan{this, "UPpan"};
    ui::GroupBox GroupBox1{this, "GroupBox1", &UPpan};
    ui::Label Label1{this, "Label1", &GroupBox1};
    ui::MaskEdit Bdate{this, "Bdate", &GroupBox1};
    ui::Label Label2{this, "Label2", &GroupBox1};
    ui::MaskEdit EDate{this, "EDate", &GroupBox1};
    ui::Button BackBtn{this, "BackBtn", &UPpan};
    ui::Button FwBtn{this, "FwBtn", &UPpan};
    ui::Label LSpr{this, "LSpr", &UPpan};
    ui::Label LF{this, "LF", &UPpan};
    ui::Label LGod{this, "LGod", &UPpan};
    ui::Button BtDate{this, "BtDate", &UPpan};
    ui::Button BtNED{this, "BtNED", &UPpan};
    ui::Button BtDoc{this, "BtDoc", &UPpan};
    ui::Button BtSchet{this, "BtSchet", &UPpan};
    ui::Button BtRazdel{this, "BtRazdel", &UPpan};
    ui::Button BtGK{this, "BtGK", &UPpan};
    ui::Button BtHO{this, "BtHO", &UPpan};
    ui::Button BtAn{this, "BtAn", &UPpan};
    ui::Button BtMesec{this, "BtMesec", &UPpan};
    ui::Button BtGrupa{this, "BtGrupa", &UPpan};
    ui::Button BtAnObo{this, "BtAnObo", &UPpan};
    ui::Button BtSmetka{this, "BtSmetka", &UPpan};
    ui::Label Label15{this, "Label15", &UPpan};
    ui::GroupBox GroupBox2{this, "GroupBox2", &UPpan};
    ui::RadioButton NedIn{this, "NedIn", &GroupBox2};
    ui::RadioButton NedOut{this, "NedOut", &GroupBox2};
    ui::Edit EF_NED{this, "EF_NED", &GroupBox2};
    ui::CheckBox CB_Potr{this, "CB_Potr", &UPpan};
    ui::Edit EF_Potr{this, "EF_Potr", &UPpan};
    ui::CheckBox CB_Zadbalans{this, "CB_Zadbalans", &UPpan};
    ui::StringGrid AnGrd{this, "AnGrd", &UPpan};
    // The level's rows.
    ui::DBGrid Obrgrd{this, "Obrgrd"};
    // The totals panel.
    ui::Panel Dnpan{this, "Dnpan"};
    ui::Label Label12{this, "Label12", &Dnpan};
    ui::Label LabelDtKt{this, "LabelDtKt", &Dnpan}; // the caption edge of the Dt and Kt row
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
    ui::Button PrintBtn{this, "PrintBtn", &Dnpan};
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
    AnalysisGridBehaviour GridBehaviour{Obrgrd, 3101};
    DocumentCommandServices Commands = ProgramDocumentServices();
    // Opens an exported file when the user asks to (the desktop's opener unless replaced).
    std::function<void(const std::string& path)> OpenExported;

    // The documented fields.
    std::string ISession;
    int Level = 1, Flag = 0, AnNivo = 0, OldAnNivo = 0, MaxAnNivo = 0, Smetka_Raz = 0, Vid_Sm = 0;
    bool KolFL = false, AnGrdPok = true;
    std::string AnNivoStr, KorAnNivoStr, KorSm, SelSm, SelMSm, BData, EData;
    std::string SGod, SMes, SNed, God, Mes, Storno, Old;
    std::int32_t SSar1 = 0, SSar2 = 0, ColStorno = 0;
    double SKt = 0, SDt = 0, KKt = 0, KDt = 0;
    // What the print-fields dialog chose last.
    std::vector<int> PrintPole;
    int RazpolStr = 0, VidSpr = 0;
    // The rows the general ledger was entered from: its accounts' balances for the print.
    data::MemTable CDS_Temp;

    // Period entry: both dates valid and in order build level 1 and clear the history.
    void BdateExit();
    void BdateKeyPress(ui::Component& sender, char32_t& key);
    void FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void CB_PotrClick();
    // The drill-down buttons and Back.
    void DrillClick(Drill which);
    void BackBtnClick();
    // The parameters of the next drill-down from the grid's current row.
    void RefreshRowDetails();
    // The marked rows' sums at level 1.
    void ObrgrdSelectionChanged();
    // The totals panel from the level's rows.
    void UpdateSums();
    // The popup of a document row (level 3): print, entries, reversal, extraction, and the
    // documents level again without the reversed ones.
    void N1Click();
    void N2Click();
    void N4Click();
    void N5Click();
    void N7Click();
    // "Печат": the level in its layout, level 4 the entries of its document, the levels without
    // a layout of their own the columns the user picks.
    void PrintBtnClick();
    void XlsBtnClick();
    void SpeedButton2Click();
    void Sledvasht1Click();

    // The rows on screen (nullptr before the first level).
    data::MemTable* Rows() { return VsCDS.get(); }
    // The history, oldest first, and its packed and text forms.
    const std::vector<LevelState>& History() const { return history_; }
    std::vector<std::string> LFiltar() const;
    std::vector<std::string> LAn() const;
    ui::Button& Button(Drill which);
    // How many levels were asked of the server.
    int Calls() const { return calls_; }

private:
    void BuildTopPanel();
    void BuildTotalsPanel();
    void BindEvents();
    // Level 1's reset before it is shown.
    void StartFirstLevel();
    // Asks the server for the level of the fields and shows it; false (the message shown, the
    // grid as it was) when the level cannot be had.
    bool ShowLevel(std::shared_ptr<data::MemTable> held = nullptr);
    // Buttons, captions and the selection text of the level; false when the marked accounts of
    // the analytic report are not set up alike.
    bool UpdateLevelButtons();
    bool SameAnalyticSetup();
    void AccountSetup(const std::string& account);
    LevelState Capture() const;
    void Restore(const LevelState& s);
    void RunPeriod();
    std::string MarkedAccounts();
    // The document of the current row at level 3; false (nothing done) elsewhere.
    bool RowDocument(AnalysisDocument& doc);
    // Leaves the level on screen for the one `enter` sets up: its state goes on the history,
    // and when the new level cannot be had the level before stays as it was.
    void Descend(const std::function<void()>& enter);
    void EnterDrill(Drill which, int newAnNivo, const std::string& newAnNivoStr);

    std::shared_ptr<data::MemTable> VsCDS;
    std::vector<LevelState> history_;
    LevelState shown_;
    LevelButtons buttons_;
    std::vector<data::DataSet::Bookmark> marked_; // the rows the marked sums were taken of
    int calls_ = 0;
};

} // namespace analysis
