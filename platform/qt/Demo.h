// A small demonstration of the front end, used by its smoke tests and screenshots: an MDI main
// form with a three-level menu of numbered items and a child form with a label, an edit, a
// grid over a three-row table and OK/Cancel buttons.
#pragma once
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

namespace qtfe {

class TDemoChildForm : public ui::Form {
public:
    explicit TDemoChildForm(ui::Component* owner);
    ~TDemoChildForm() override;

    ui::Label NameLabel{this, "NameLabel"};
    ui::Edit NameEdit{this, "NameEdit"};
    ui::DBGrid Grid{this, "Grid"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};
    // Kod, Name, Mqrka: three goods.
    data::MemTable Goods;

    // The grid's current row shows in the edit.
    void GridClick();
    void OkBtnClick();
    void CancelBtnClick();
};

class TDemoMainForm : public ui::Form {
public:
    explicit TDemoMainForm(ui::Component* owner);

    ui::MainMenu MainM{this, "MainM"};
    ui::MenuItem Documents{this, "Documents", "1. Документи"};
    ui::MenuItem Stock{this, "Stock", "3. Складови документи"};
    ui::MenuItem Transfer{this, "Transfer", "301. Преместване от склад в склад"};
    ui::MenuItem Goods{this, "Goods", "755. Картотека материали и стоки"};
    ui::MenuItem Processing{this, "Processing", "2. Обработки"};
    ui::MenuItem Ledger{this, "Ledger", "8. Счетоводство"};
    ui::MenuItem Posting{this, "Posting", "888. Осчетоводяване на документи"};
    ui::StatusBar StatusBar1{this, "StatusBar1"};

    // Opens the goods card file as a child window (or brings it to the front).
    void GoodsClick();
    TDemoChildForm* Child() const { return child_.get(); }

private:
    ui::Ref<TDemoChildForm> child_;
};

// Creates the main form (owned by the application, its main form), shows it and opens the
// child window.
TDemoMainForm& ShowDemo();

} // namespace qtfe
