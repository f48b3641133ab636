// The entry of bank statements in two steps: TFBank1Lv (leva, 7091) and its currency descendant
// TFBank1 (7092). The bank tree chooses an account, the statement tree one of its stored
// statements (shown read-only) or "Ново" a new one; the rows are entered through the row
// dialogs and the statement is posted off-balance through the server.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bank/BankTree.h"
#include "bank/StatementRecords.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TreeView.h"

namespace data {
class MemTable;
}

namespace bank {

class TFBank1EdLv;

class TFBank1Lv : public ui::Form {
public:
    explicit TFBank1Lv(ui::Component* owner);
    ~TFBank1Lv() override;

    ui::TreeView Tree{this, "Tree"};
    ui::TreeView Tree1{this, "Tree1"};
    ui::Button BtnNew{this, "BtnNew"};
    ui::Button BtnDel{this, "BtnDel"};
    ui::Button BtnExit{this, "BtnExit"};
    ui::PageControl PageControl1{this, "PageControl1"};
    ui::TabSheet Sheet1{this, "Sheet1", PageControl1};
    ui::TabSheet Sheet2{this, "Sheet2", PageControl1};
    ui::Label Label1{this, "Label1", &Sheet2};
    ui::Edit E_IzvlNum{this, "E_IzvlNum", &Sheet2};
    ui::Label Label2{this, "Label2", &Sheet2};
    ui::MaskEdit SchDate{this, "SchDate", &Sheet2};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1", &Sheet2};
    ui::Label Label3{this, "Label3", &Sheet2};
    ui::MaskEdit SchPoslIzvl{this, "SchPoslIzvl", &Sheet2};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2", &Sheet2};
    ui::DBGrid DBGrid1{this, "DBGrid1", &Sheet2};
    ui::Button BtnAddIzv{this, "BtnAddIzv", &Sheet2};
    ui::Button BtnDelIzv{this, "BtnDelIzv", &Sheet2};
    ui::Button BtnSaveIzv{this, "BtnSaveIzv", &Sheet2};
    ui::Button BtnCancelIzv{this, "BtnCancelIzv", &Sheet2};
    // The totals: cumulative (L1) and of the day (L2), each debit, credit and balance.
    ui::Label LCum{this, "LCum", &Sheet2};
    ui::Label LDay{this, "LDay", &Sheet2};
    ui::Label LDt{this, "LDt", &Sheet2};
    ui::Label LKt{this, "LKt", &Sheet2};
    ui::Label LSdo1{this, "LSdo1", &Sheet2};
    ui::Label LSdo2{this, "LSdo2", &Sheet2};
    ui::Label L1DtS{this, "L1DtS", &Sheet2};
    ui::Label L1KtS{this, "L1KtS", &Sheet2};
    ui::Label L1SdoS{this, "L1SdoS", &Sheet2};
    ui::Label L2DtS{this, "L2DtS", &Sheet2};
    ui::Label L2KtS{this, "L2KtS", &Sheet2};
    ui::Label L2SdoS{this, "L2SdoS", &Sheet2};

    // The opener's menu pair and feature.
    int mi1 = 0, mi2 = 0, mi3 = 0;

    // Reads the settings and the catalogues and builds the bank tree; false (the errors shown)
    // when the window cannot work and is to close.
    bool FormCreate();

    void ActivatePart(bool activate, int kind);
    void GetIzwl(ui::TreeNode* node);
    ui::TreeNode* FindBankaNode(const std::string& name) const;
    static ui::TreeNode* FindInTree(const ui::TreeView& tree, int level, const std::string& text);
    void Zapis();

    // Handlers.
    void TreeChange();
    void Tree1Change();
    void BtnNewClick();
    void BtnDelClick();
    void BtnExitClick();
    void E_IzvlNumKeyPress(ui::Component& sender, char32_t& key);
    void SchDateEnter();
    void SchDateExit();
    void SchDateKeyPress(ui::Component& sender, char32_t& key);
    void SchPoslIzvlEnter();
    virtual void SchPoslIzvlExit();
    void SchPoslIzvlKeyPress(ui::Component& sender, char32_t& key);
    void BtnAddIzvClick();
    void BtnDelIzvClick();
    void BtnSaveIzvClick();
    void BtnCancelIzvClick();
    void FormKeyPress(ui::Component& sender, char32_t& key);

    // The grid's rows (Text, SumDt, SumKt, Dt_Kt; currency KolDt, KolKt).
    data::MemTable* Reds() const { return reds_.get(); }
    // The totals as numbers: cumulative debit, credit, old balance; day debit, credit; new
    // balance.
    struct Totals {
        double L1Dt = 0, L1Kt = 0, L1Sdo = 0, L2Dt = 0, L2Kt = 0, L2Sdo = 0;
    };
    const Totals& Values() const { return values_; }
    const Totals& Quantities() const { return quantities_; }

protected:
    TFBank1Lv(ui::Component* owner, bool currency);

    // Checks the header up to a control's Tag; false (warning shown, focus moved) on the first
    // failure.
    virtual bool CheckHeaderUpTo(int tag);
    virtual void ClearStatement();
    virtual void ShowCumulativeTurnovers();
    void ShowDayTurnovers();
    void ShowNewBalance();
    void ResetTotals();
    virtual void ShowTotals();
    // The currency window's own parts of a loaded statement, the row dialog and the header.
    virtual void ShowStoredHeader(const StoredStatement&) {}
    virtual ui::Owned<TFBank1EdLv> MakeRowDialog();
    virtual void TakeRow(TFBank1EdLv& dialog);
    virtual void FillHeader(StatementEntry& s) const;
    // The account path of the balances.
    virtual std::string BalancePath() const;
    void AppendRow(const StatementLine& line);
    void RememberLastStatement();
    void PaintTotal(ui::Label& l, double v, const std::string& mask);

    bool currency_ = false;
    std::string Sm, Banka, idBanka, smetkaZbanka, SmetkaZobsta;
    int period = 0;
    std::unique_ptr<data::MemTable> reds_;
    Totals values_, quantities_;
    std::vector<BankCatalogRow> banks_;
    // A stored statement is shown: it is posted, and its own rows stay out of the balance before
    // it.
    bool storedShown_ = false;

private:
    // The grid's debit and credit sums into L2Dt and L2Kt of each.
    void SumGrid(Totals& values, Totals& quantities);
    void BuildControls();
    void BindEvents();
    void LoadStatement(ui::TreeNode* node);
    bool BuildTree();
};

} // namespace bank
