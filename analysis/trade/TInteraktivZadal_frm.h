// The receivables and payables analysis window: a period, a grouping, the days and paid
// filters; the analysis table of the period comes from the server once per period. The accounts
// and the monthly schedule are tables of their own (MT_Mesec). A drill-down window.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "analysis/trade/DrillDownWindow.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"

namespace analysis {

class TInteraktivZadal_frm : public DrillDownWindow {
public:
    explicit TInteraktivZadal_frm(ui::Component* owner);

    // The top panel's filters and the refresh.
    ui::RadioGroup RG_Plateni{this, "RG_Plateni", &Panel2};
    ui::Label Label3{this, "Label3", &Panel2};
    ui::ComboBox ComboBox1{this, "ComboBox1", &Panel2};
    ui::SpeedButton SpeedButton4{this, "SpeedButton4", &Panel2}; // "Рефреш"
    // The print and the export beside the level's settings.
    ui::BitBtn BitBtn1{this, "BitBtn1", &Panel3};
    ui::SpeedButton XlsBtn{this, "XlsBtn", &Panel3};

    int Vid = -1, FeatureNo = 0;

    // "Вземания" receivables (kind 2, 3109), "Задължения" payables (kind 1, 3110).
    void SetVidSpr(const std::string& value);

    void RGVidClick();
    void BitBtn1Click();

    bool BuildLevel(const std::string& order, bool reset) override;
    void ApplyRowSelection() override;

    data::MemTable& AnalysisRows() { return *table_; }

private:
    void BuildPanels();
    void BindEvents();
    bool CanRequest() override { return Vid == 1 || Vid == 2; }
    bool FillTable(const common::TypedPeriod& period) override;
    void AfterRequest() override;
    void BackToGrouping(int grouping, int mask) override;
    std::string LevelName() const override;
    bool CurrentRowDocument(AnalysisDocument& doc) override;
    void CloseSources() override;
    void ShowPaidFilter();
    // The months or accounts level: its table over the analysis table.
    void BuildOwnTable(const std::string& order, const std::vector<DrillStep>& days);

    std::unique_ptr<data::MemTable> levelTable_;
};

} // namespace analysis
