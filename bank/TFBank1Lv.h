// The entry of bank statements in two steps: the statement window in its entry mode, TFBank1Lv
// (leva, 7091) and TFBank1 (currency, 7092). The statement tree shows a stored statement
// read-only or "Ново" starts a new one; the rows are entered through the row dialog, the totals
// show the balances before and after, and the statement is posted off-balance through the server.
#pragma once
#include <string>

#include "bank/StatementWindow.h"

namespace bank {

class TFBank1EdLv;

class TFBank1Lv : public StatementWindow {
public:
    explicit TFBank1Lv(ui::Component* owner);

    ui::Button BtnNew{this, "BtnNew"};
    ui::Button BtnDel{this, "BtnDel"};
    ui::Button BtnAddIzv{this, "BtnAddIzv", &Sheet2};
    ui::Button BtnDelIzv{this, "BtnDelIzv", &Sheet2};
    ui::Button BtnSaveIzv{this, "BtnSaveIzv", &Sheet2};
    ui::Button BtnCancelIzv{this, "BtnCancelIzv", &Sheet2};
    // The totals: cumulative (L1) and of the day (L2), each debit, credit and balance; in a
    // currency account the quantities (K) under the values.
    ui::Label LHead{this, "LHead", &Sheet2};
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
    ui::Label LQty{this, "LQty", &Sheet2};
    ui::Label LQtyDay{this, "LQtyDay", &Sheet2};
    ui::Label LQtySdo1{this, "LQtySdo1", &Sheet2};
    ui::Label LQtySdo2{this, "LQtySdo2", &Sheet2};
    ui::Label L1DtK{this, "L1DtK", &Sheet2};
    ui::Label L1KtK{this, "L1KtK", &Sheet2};
    ui::Label L1SdoK{this, "L1SdoK", &Sheet2};
    ui::Label L2DtK{this, "L2DtK", &Sheet2};
    ui::Label L2KtK{this, "L2KtK", &Sheet2};
    ui::Label L2SdoK{this, "L2SdoK", &Sheet2};

    // Reads the settings and the catalogues and builds the bank tree; false (the errors shown)
    // when the window cannot work and is to close.
    bool FormCreate();

    void ActivatePart(bool activate, int kind) override;
    void Zapis();

    // Handlers.
    void Tree1Change();
    void BtnNewClick();
    void BtnDelClick();
    void BtnExitClick();
    void E_IzvlNumKeyPress(ui::Component& sender, char32_t& key);
    void SchDateEnter();
    void SchDateExit();
    void SchDateKeyPress(ui::Component& sender, char32_t& key);
    void SchPoslIzvlEnter();
    void SchPoslIzvlExit();
    void SchPoslIzvlKeyPress(ui::Component& sender, char32_t& key);
    void EWidValExit();
    void EValKursEnter();
    void EValKursExit();
    void BtnAddIzvClick();
    void BtnDelIzvClick();
    void BtnSaveIzvClick();
    void BtnCancelIzvClick();
    void FormKeyPress(ui::Component& sender, char32_t& key);

    // The rate as a number; 0 when it is none.
    double Rate() const;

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
    bool CheckHeaderUpTo(int tag);
    void ClearStatement() override;
    void ShowCumulativeTurnovers();
    void ShowDayTurnovers();
    void ShowNewBalance();
    void ResetTotals();
    void ShowTotals();
    // The account path of the balances.
    std::string BalancePath() const;
    void AppendRow(const StatementLine& line);
    void RememberLastStatement();
    void PaintTotal(ui::Label& l, double v, const std::string& mask);

    Totals values_, quantities_;
    int period = 0;
    // A stored statement is shown: it is posted, and its own rows stay out of the balance before
    // it.
    bool storedShown_ = false;

private:
    // The grid's debit and credit sums into L2Dt and L2Kt of each.
    void SumGrid(Totals& values, Totals& quantities);
    void BuildControls();
    void BindEvents();
    void LoadStatement(ui::TreeNode* node);
    ui::Owned<TFBank1EdLv> MakeRowDialog();
    void TakeRow(TFBank1EdLv& dialog);
    void FillHeader(StatementEntry& s) const;
};

} // namespace bank
