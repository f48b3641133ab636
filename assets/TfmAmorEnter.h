// The yearly accounting depreciation rates of an asset entered into service: the useful life,
// then the rates by the method (straight line, declining balance with its coefficient, typed,
// sum of the years' digits); OK keeps the rate lines of the asset's plan.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace assets {

class TfmAmorEnter : public ui::Form {
public:
    explicit TfmAmorEnter(ui::Component* owner);
    ~TfmAmorEnter() override;

    ui::Label lbSrok{this, "lbSrok"};
    ui::Edit SrokEd{this, "SrokEd"};
    ui::Label lbGodini{this, "lbGodini"};
    ui::Label lbKoef{this, "lbKoef"};
    ui::Edit KoefEd{this, "KoefEd"};
    ui::DBGrid Grid{this, "Grid"};
    ui::Button OKBtn{this, "OKBtn"};

    // One row per year: "Година i", the rate and the amount, as shown.
    data::MemTable Years;

    // The method (its code and name) and the value the amounts are computed on.
    void Setup(int metod, const std::string& name, double value);

    // Enter in the grid of typed rates: down to the next year, from the last one to "OK".
    void GridKeyDown(int& key, ui::ShiftState shift);
    void SrokEdExit();
    void KoefEdExit();
    void OKBtnClick();

    // After OK: the number of rate lines and the lines as the plan row carries them.
    int Srok = 0;
    std::string Danni;

private:
    int metod_ = 0;
    double value_ = 0;
    int years_ = 0;
    void FillYears(const std::vector<std::string>& rates, const std::vector<std::string>& amounts);
};

} // namespace assets
