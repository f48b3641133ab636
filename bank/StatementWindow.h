// One window for the bank statements of an account. The bank tree chooses an account, the
// statement tree one of its statements, and the page shows the statement's header (number,
// value date, the previous statement's date and, in a currency account, the currency and the
// rate) over its rows. Its two options: leva or currency, and the entry of new statements
// (TFBank1Lv) or the posting of entered ones row by row (TFBank2Lv); the mode's own buttons
// and totals are the mode's.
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
#include "platform/ui/RowLayout.h"
#include "platform/ui/TreeView.h"

namespace data {
class MemTable;
}

namespace bank {

class StatementWindow : public ui::Form {
public:
    enum class Mode { Entry, Posting };

    ~StatementWindow() override;

    // The options the window was made with.
    bool Currency() const { return currency_; }
    Mode WindowMode() const { return mode_; }

    ui::TreeView Tree{this, "Tree"};
    ui::TreeView Tree1{this, "Tree1"};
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
    // Shown in a currency account only.
    ui::Label Label4{this, "Label4", &Sheet2};
    ui::ComboBox EWidVal{this, "EWidVal", &Sheet2};
    ui::Label Label5{this, "Label5", &Sheet2};
    ui::Edit EValKurs{this, "EValKurs", &Sheet2};
    ui::DBGrid DBGrid1{this, "DBGrid1", &Sheet2};

    // The opener's menu pair and feature.
    int mi1 = 0, mi2 = 0, mi3 = 0;

    virtual void ActivatePart(bool activate, int kind);
    void GetIzwl(ui::TreeNode* node);
    ui::TreeNode* FindBankaNode(const std::string& name) const;
    static ui::TreeNode* FindInTree(const ui::TreeView& tree, int level, const std::string& text);
    void TreeChange();

    // Loads the currencies of a currency account; false (the error shown) when there are none.
    bool LoadCurrencies();
    // The code of the selected currency ("" when none).
    std::string CurrencyCode() const;

    // The grid's rows.
    data::MemTable* Reds() const { return reds_.get(); }

protected:
    StatementWindow(ui::Component* owner, Mode mode, bool currency);

    // The statement's settings read and its row table borrowed; false (the error shown) when
    // the window cannot work and is to close.
    bool ReadSettingsAndRows(const std::string& rowTable);
    // The header fields on the page (the caller's grid, buttons and totals below them start at
    // the returned height), and the trees on the left with the given rows under them.
    int PlaceHeader();
    using CellRow = std::initializer_list<ui::RowLayout::Cell>;
    void PlaceWindow(std::initializer_list<CellRow> underTrees, int pageWidth, int pageHeight);
    // The year the statement list is limited to; none for all years.
    virtual std::optional<int> ListYear() const { return std::nullopt; }
    virtual void ClearStatement();
    // The stored statement of a node of the statement tree; nullopt (the error shown) when it
    // could not be read.
    std::optional<StoredStatement> ReadStatement(ui::TreeNode* node) const;
    // The stored header into the fields; false (the warning shown) when there is none.
    bool ShowStoredHeader(const StoredStatement& s);

    bool currency_ = false;
    Mode mode_ = Mode::Entry;
    int headerWidth_ = 0;
    std::string Sm, Banka, idBanka, smetkaZbanka, SmetkaZobsta;
    std::unique_ptr<data::MemTable> reds_;
    std::vector<BankCatalogRow> banks_;
};

} // namespace bank
