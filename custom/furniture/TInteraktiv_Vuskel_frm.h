// The analysis of the finished-goods stock (3/312/702): the pieces of a warehouse at a date read
// once from the server and analysed level by level (by delivery city, by customer, by product)
// in the drill-down window of the analyses, the selected rows of a level filtering the next.
#pragma once
#include <string>

#include "analysis/trade/DrillDownWindow.h"
#include "platform/ui/Controls.h"

namespace custom {

class TInteraktiv_Vuskel_frm : public analysis::DrillDownWindow {
public:
    explicit TInteraktiv_Vuskel_frm(ui::Component* owner);

    ui::Label SkladL{this, "SkladL", &Panel2};
    ui::Edit Sklad{this, "Sklad", &Panel2};
    ui::SpeedButton SpeedButton4{this, "SpeedButton4", &Panel2}; // "Рефреш"

    std::string OldSklad;

    void FormShow();
    bool BuildLevel(const std::string& order, bool reset) override;
    void ApplyRowSelection() override;

private:
    void BuildPanels();
    void RunLevelQuery(const std::string& order);
    void RequestStarts() override;
    bool TableStale(const common::TypedPeriod& period) override;
    bool FillTable(const common::TypedPeriod& period) override;
    std::string LevelName() const override;
};

void RegisterFinishedStockAnalysis();

} // namespace custom
