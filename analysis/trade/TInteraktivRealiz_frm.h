// The realisation analysis window: what the sales documents and the transfers between
// warehouses moved out over a period, by one of eleven groupings; the realisation table of the
// period comes from the server once per period and "Без партиди" state. A drill-down window.
#pragma once
#include <string>

#include "analysis/trade/SalesDrillDownWindow.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"

namespace analysis {

class TInteraktivRealiz_frm : public SalesDrillDownWindow {
public:
    explicit TInteraktivRealiz_frm(ui::Component* owner);

    ui::SpeedButton SpeedButton4{this, "SpeedButton4", &Panel2}; // "Рефреш"
    // The level's settings.
    ui::CheckBox Partidi{this, "Partidi", &Panel3};
    ui::RadioGroup RG_Broia4{this, "RG_Broia4", &Panel3};

    std::string Doc;
    bool Part = false;

    void FormShow();
    // "Печат": the level in its layout.
    void BitBtn1Click();

    bool BuildLevel(const std::string& order, bool reset) override;
    void ApplyRowSelection() override;

    data::MemTable& RealisationRows() { return *table_; }

private:
    void BuildPanels();
    void BindEvents();
    bool TableStale(const common::TypedPeriod& period) override;
    bool FillTable(const common::TypedPeriod& period) override;
    std::string GroupingEntryOf(int grouping) const override;
    std::string LevelName() const override;
};

} // namespace analysis
