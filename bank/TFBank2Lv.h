// The posting of entered bank statements row by row: TFBank2Lv (leva, 7095) and its currency
// descendant TFBank2 (7096). The bank tree chooses an account, the statement tree one of its
// statements; the grid shows the rows with the mark and archive numbers of those posted, and
// "Обработка на ред" opens the row posting dialog for an open row.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bank/BankTree.h"
#include "bank/RowPostingHost.h"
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

struct PostedRow;
class TFBank21Lv;

class TFBank2Lv : public ui::Form, public RowPostingHost {
public:
    explicit TFBank2Lv(ui::Component* owner);
    ~TFBank2Lv() override;

    ui::TreeView Tree{this, "Tree"};
    ui::TreeView Tree1{this, "Tree1"};
    ui::CheckBox LoadCurrentYearOnly;
    ui::Button BtnExit{this, "BtnExit"};
    ui::PageControl PageControl1{this, "PageControl1"};
    ui::TabSheet Sheet1{this, "Sheet1", PageControl1};
    ui::TabSheet Sheet2{this, "Sheet2", PageControl1};
    ui::Label Label1{this, "Label1", &Sheet2};
    ui::Edit E_IzvlNum{this, "E_IzvlNum", &Sheet2};
    ui::Label Label2{this, "Label2", &Sheet2};
    ui::Edit SchDate{this, "SchDate", &Sheet2};
    ui::Label Label3{this, "Label3", &Sheet2};
    ui::Edit SchPoslIzvl{this, "SchPoslIzvl", &Sheet2};
    ui::DBGrid DBGrid1{this, "DBGrid1", &Sheet2};
    // "Сторно" follows "Обработка на ред" in the focus order: the focus goes there when the button
    // goes off under it.
    ui::Button BtnObrab{this, "BtnObrab", &Sheet2};
    ui::Button BtnStorno{this, "BtnStorno", &Sheet2};

    // The opener's menu pair and feature.
    int mi1 = 0, mi2 = 0, mi3 = 0;

    // Reads the settings and the catalogues, builds the grid and the bank tree and preselects
    // the bank last saved; false (the errors shown) when the window cannot work and is to close.
    virtual bool FormCreate();

    void ActivatePart(bool activate, int kind);
    void GetIzwl(ui::TreeNode* node);
    ui::TreeNode* FindBankaNode(const std::string& name) const;
    static ui::TreeNode* FindInTree(const ui::TreeView& tree, int level, const std::string& text);

    // Handlers.
    void TreeChange();
    void Tree1Change();
    void Tree1Exit();
    void Tree1KeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void BtnObrabClick();
    void BtnStornoClick();
    void BtnExitClick();
    void RedsAfterScroll();

    // The grid's rows (Num, Text, SumDt, SumKt, Dt_Kt, Done, Sar1, Sar2; currency KolDt, KolKt).
    data::MemTable* Reds() const { return reds_.get(); }

    // The row is marked with the archive numbers read back, or, when they could not be read,
    // the error is shown and the statement loaded again.
    void RowPosted(int num, bool readBack, std::int64_t sar1, std::int64_t sar2) override;
    void RowDialogClosed(int num) override;
    // The open leva dialog of row `num`; nullptr when none.
    TFBank21Lv* RowDialog(int num) const;

protected:
    TFBank2Lv(ui::Component* owner, bool currency);

    virtual void ClearStatement();
    virtual void ShowStoredHeader(const StoredStatement&) {}
    virtual void OpenRowPosting();
    // The current grid row as the dialog takes it.
    virtual PostedRow CurrentRow() const;
    void LoadStatement(ui::TreeNode* node);
    void ReloadStatement();
    bool RowIsOpen() const;
    // "Обработка на ред" by the current row: on for an open row whose dialog is not open.
    void ApplyRowState();

    bool currency_ = false;
    std::string Sm, Banka, idBanka, smetkaZbanka, SmetkaZobsta;
    std::vector<std::string> Banki;
    std::unique_ptr<data::MemTable> reds_;
    std::vector<BankCatalogRow> banks_;
    struct OpenDialog {
        int Num;
        TFBank21Lv* Dialog;
    };
    std::vector<OpenDialog> openDialogs_; // the rows whose leva dialog is open

private:
    void BuildControls();
    void BindEvents();
    void Preselect();
};

} // namespace bank
