// The tax groups of a year with their annual rates (DA_DanGrupi), edited in a grid and written
// as the year's whole set; the copy of one year's groups into another.
#pragma once
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace assets {

class Tfm_DA_DanGrupi : public ui::Form {
public:
    explicit Tfm_DA_DanGrupi(ui::Component* owner);
    ~Tfm_DA_DanGrupi() override;

    ui::Label lbGodina{this, "lbGodina"};
    ui::Edit seGodina{this, "seGodina"};
    ui::Button btnUp{this, "btnUp"};
    ui::Button btnDown{this, "btnDown"};
    ui::Button btnCopy{this, "btnCopy"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Button OKBtn{this, "OKBtn"};

    // The shown year's groups (Grupa, Ime, Procent).
    data::MemTable DA_DanGrupi;

    void FormCreate();
    int Year() const { return year_; }
    // Shows the year's groups (what the grid holds of the year before is written first).
    void SetYear(int year);
    // The grid's rows written as the year's groups; false with the message shown.
    bool SaveYear();
    void btnCopyClick();
    void OKBtnClick();

private:
    void LoadYear();
    int year_ = 0;
    bool loading_ = false;
};

} // namespace assets
