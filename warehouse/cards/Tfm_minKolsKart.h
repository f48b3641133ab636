// The card file of minimal quantities per warehouse (feature 4/701/770): the rows of
// kartminkols in a grid, narrowed to one warehouse, each posted row written at once with the
// article's kind flags copied from its card; insertion by the article pick list and the import
// from a file.
#pragma once
#include <string>

#include "catalogs/KartRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace warehouse {

// The rows of kartminkols with the article's name; a refused write shows as "POST ERROR".
class MinQuantityRows : public catalogs::KartRows {
protected:
    void DoPost(Row& row, bool inserting, const Row* before) override;
    void DoDelete(const Row& row) override;
};

// The grid of the card: a quantity cell takes only a number; anything else is refused with
// "Невалиден тип на данните!" and the row stays in edit.
class MinQuantityGrid : public ui::DBGrid {
public:
    using ui::DBGrid::DBGrid;
    void UserSetText(std::string v) override;
};

class Tfm_minKolsKart : public ui::Form {
public:
    explicit Tfm_minKolsKart(ui::Component* owner);
    ~Tfm_minKolsKart() override;

    MinQuantityRows KolsCDS;
    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label1{this, "Label1", &Panel1};
    ui::Edit SklFilt{this, "SklFilt", &Panel1};
    ui::Label SklName{this, "SklName", &Panel1};
    MinQuantityGrid DBGrid1{this, "DBGrid1"};
    ui::Panel Panel2{this, "Panel2"};
    ui::Button InsBtn{this, "InsBtn", &Panel2};
    ui::Button DelBtn{this, "DelBtn", &Panel2};
    ui::Button SearchBtn{this, "SearchBtn", &Panel2};
    ui::Button ImpBtn{this, "ImpBtn", &Panel2};
    ui::Button SpeedButton2{this, "SpeedButton2", &Panel2};

    void FormCreate();
    void FormClose(ui::CloseAction& action);
    // The warehouse filter: a known warehouse narrows the rows to it, anything else shows all.
    void SklFiltExit();
    void SklFiltDblClick();
    // A row of the article chosen in the pick list, in the filter's warehouse.
    void InsBtnClick();
    // The current row deleted and written at once.
    void DelBtnClick();
    // The grid on the first row of the article chosen in the pick list.
    void SearchBtnClick();
    void ImpBtnClick();
    // The kind flags from the article's card, the reserves 2 and 3 set to 0.
    void KolsCDSBeforePost();

private:
    std::string filter_;
};

// Registers the window under its feature target.
void RegisterMinQuantitiesWindow();

} // namespace warehouse
