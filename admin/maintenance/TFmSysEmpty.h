// The lists of the initialisation before going live and the erasing of chosen catalogues
// (6/75/749): the tables erased and the counters started again (TbEmpt, TbNumInit), and the
// catalogue list KARTMAS whose marked catalogues "Изтриване" empties on the server.
#pragma once
#include <array>
#include <memory>

#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"

namespace admin {

class TFmSysEmpty : public ui::Form {
public:
    explicit TFmSysEmpty(ui::Component* owner);
    ~TFmSysEmpty() override;

    ui::PageControl PageControl1{this, "PageControl1", this};
    ui::TabSheet TabSheet1{this, "TabSheet1", PageControl1};
    ui::Label Label1{this, "Label1", &TabSheet1};
    ui::DBGrid GridEmpt{this, "GridEmpt", &TabSheet1};
    ui::Label Label2{this, "Label2", &TabSheet1};
    ui::DBGrid GridNumInit{this, "GridNumInit", &TabSheet1};
    ui::TabSheet TabSheet2{this, "TabSheet2", PageControl1};
    ui::DBGrid GridKartMas{this, "GridKartMas", &TabSheet2};
    ui::CheckBox DA_Del{this, "DA_Del", &TabSheet2};
    ui::Button DelBtn{this, "DelBtn", &TabSheet2};
    ui::Panel Panel1{this, "Panel1"};
    ui::Button QuitBtn{&Panel1, "QuitBtn"};

    // The three lists as the server keeps them (0 TbEmpt, 1 TbNumInit, 2 KARTMAS).
    data::MemTable* List(int list) { return lists_.at(list).get(); }

    void FormShow();
    // Asks, then saves the marks and empties the marked catalogues on the server.
    void DelBtnClick();
    // A list whose rows changed is saved; a refusal keeps the window open.
    void FormCloseQuery(bool& canClose);

private:
    bool Load(int list);
    bool Save(int list);

    std::array<std::unique_ptr<data::MemTable>, 3> lists_;
    std::array<data::Bytes, 3> loaded_;
};

} // namespace admin
