// The analysis of the finished-goods stock (3/312/702): the pieces of a warehouse at a date read
// once from the server and analysed level by level (by delivery city, by customer, by product)
// in the drill-down window of the analyses, the selected rows of a level filtering the next.
#pragma once
#include <string>

#include <memory>

#include "analysis/trade/DrillDownWindow.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"

namespace custom {

class TInteraktiv_Vuskel_frm : public analysis::DrillDownWindow {
public:
    explicit TInteraktiv_Vuskel_frm(ui::Component* owner);
    ~TInteraktiv_Vuskel_frm() override;

    ui::Label SkladL{this, "SkladL", &Panel2};
    ui::Edit Sklad{this, "Sklad", &Panel2};
    ui::SpeedButton SpeedButton4{this, "SpeedButton4", &Panel2}; // "Рефреш"

    // On the product level: the pieces of the selected product and the recipe of a piece.
    ui::Panel Panel11{this, "Panel11"};
    ui::DBGrid DBGrid2{this, "DBGrid2", &Panel11};
    ui::Label RecNum{this, "RecNum", &Panel11};
    ui::Label RecName{this, "RecName", &Panel11};
    ui::Label RecDsc{this, "RecDsc", &Panel11};
    ui::DBGrid DBAdvGrid1{this, "DBAdvGrid1", &Panel11};

    std::string OldSklad;

    void FormShow();
    bool BuildLevel(const std::string& order, bool reset) override;
    void ApplyRowSelection() override;
    // The detail grid's rows (the product's pieces) and the needs of the recipe shown.
    data::DataSet& Detail() { return *detail_; }
    data::MemTable* Needs() { return needs_.get(); }
    // The recipe of the detail row under the cursor.
    void ShowDetailRecipe();

private:
    void BuildPanels();
    void RunLevelQuery(const std::string& order);
    void RequestStarts() override;
    bool TableStale(const common::TypedPeriod& period) override;
    bool FillTable(const common::TypedPeriod& period) override;
    std::string LevelName() const override;
    void ShowDetail(const std::vector<analysis::DrillStep>& selection);
    std::unique_ptr<data::Query> detail_;
    std::unique_ptr<data::MemTable> needs_;
};

void RegisterFinishedStockAnalysis();

} // namespace custom
