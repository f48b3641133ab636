// TForm804a: the editor of the chart of accounts (4/802/804): the tree of accounts with their
// analytic levels and the edit panel; each account is written once, through the server's card
// apply, which also checks the right and refuses to delete an account in use.
#pragma once
#include <string>

#include "catalogs/KartRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TreeView.h"

namespace ledger {

class TForm804a : public ui::Form {
public:
    explicit TForm804a(ui::Component* owner);
    ~TForm804a() override;

    catalogs::KartRows CDSMs;
    ui::Panel ToolPanel{this, "ToolPanel"};
    ui::SpeedButton sbnew{this, "sbnew", &ToolPanel};
    ui::SpeedButton BitBtn1{this, "BitBtn1", &ToolPanel};
    ui::SpeedButton btnDel{this, "btnDel", &ToolPanel};
    ui::SpeedButton btnRep{this, "btnRep", &ToolPanel};
    ui::SpeedButton btnRec{this, "btnRec", &ToolPanel};
    ui::SpeedButton btnEsc{this, "btnEsc", &ToolPanel};
    ui::SpeedButton BitBtn2{this, "BitBtn2", &ToolPanel};
    ui::TreeView AccountTree{this, "AccountTree"};
    ui::Panel AccP{this, "AccP"};
    ui::Label SmL{this, "SmL", &AccP};
    ui::Edit DBSm{this, "DBSm", &AccP};
    ui::Edit Smtext{this, "Smtext", &AccP};
    ui::Label EnL{this, "EnL", &AccP};
    ui::Edit DBEdit1{this, "DBEdit1", &AccP};
    ui::Label AltL{this, "AltL", &AccP};
    ui::Edit DBEdit2{this, "DBEdit2", &AccP};
    ui::Label VidL{this, "VidL", &AccP};
    ui::ComboBox DBLookupComboBox1{this, "DBLookupComboBox1", &AccP};
    ui::Label TipL{this, "TipL", &AccP};
    ui::ComboBox DBLookupComboBox2{this, "DBLookupComboBox2", &AccP};
    ui::RadioGroup RG_Razchet{this, "RG_Razchet", &AccP};
    ui::CheckBox DBCheckBox1{this, "DBCheckBox1", &AccP};
    ui::RadioGroup DBRGYear{this, "DBRGYear", &AccP};
    ui::CheckBox KolYN{this, "KolYN", &AccP};
    ui::Panel KolSum{this, "KolSum", &AccP};
    ui::Label KolL{this, "KolL", &KolSum};
    ui::Edit KolEdit{this, "KolEdit", &KolSum};
    ui::RadioGroup KolRG{this, "KolRG", &KolSum};
    ui::GroupBox GroupBox1{this, "GroupBox1", &AccP};
    ui::ListBox lBoxAN{this, "lBoxAN", &GroupBox1};
    ui::Label BrL{this, "BrL", &GroupBox1};
    ui::Label brNivaL{this, "brNivaL", &GroupBox1};
    ui::SpeedButton btnAn{this, "btnAn", &GroupBox1};
    ui::SpeedButton BtnD{this, "BtnD", &GroupBox1};
    ui::SpeedButton BitBtn3{this, "BitBtn3", &GroupBox1};
    ui::SpeedButton BitBtn4{this, "BitBtn4", &GroupBox1};

    void FormCreate();
    void FormClose(ui::CloseAction& action);
    void sbnewClick();
    void BitBtn1Click();
    void btnDelClick();
    void btnRepClick();
    void btnRecClick();
    void btnEscClick();
    void BitBtn2Click();
    void btnAnClick();
    void BtnDClick();
    void BitBtn3Click();
    void BitBtn4Click();
    void KolYNClick();
    void DBSmExit();
    // Also the change of RG_Razchet: a settlement account's type must match its side.
    void DBLookupComboBox2CloseUp();
    // The hint of the node under the mouse.
    std::string NodeHint(const ui::TreeNode* node) const;

    char Fl_Edit = 0; // 'N' a new account, 'E' an existing one
    std::string Fl_Account;
    int Niva = 0;

private:
    bool Editing() const { return AccP.Visible(); }
    bool RefusedWhileEditing();
    // The tree of every account in the rows' order, without the account being edited; sorted
    // by node text once an edit has been saved or cancelled.
    void FillAccountTree();
    void ShowAccountPanel();
    // A new row with the stored table's defaults; not edited fields never go out empty.
    void AppendAccount();
    void PanelToRow();
    void SaveAccount();
    std::string LevelName(const std::string& code) const;
    void LoadLookups();

    bool sorted_ = false;
    std::vector<std::string> kindIds_, statusIds_;
};

void RegisterChartOfAccountsWindow();

} // namespace ledger
