// The increases of value of assets by year and month (DA_Dobavki) in an editable grid; OK writes
// the rows and the removed keys and closes.
#pragma once
#include <set>
#include <string>
#include <utility>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace assets {

class TfmDA_Dobavki : public ui::Form {
public:
    explicit TfmDA_Dobavki(ui::Component* owner);
    ~TfmDA_Dobavki() override;

    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Button OKBtn{this, "OKBtn"};

    data::MemTable DA_Dobavki;

    void FormCreate();
    void OKBtnClick();

private:
    std::set<std::pair<int, std::string>> loaded_;
};

} // namespace assets
