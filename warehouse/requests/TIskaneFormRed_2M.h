// The line dialog of the issue request in two measures: the issue request's dialog with the
// second quantity in the article's second unit, computed by the card's coefficient where it has
// one, and the expense side without the customer's levels and the "613" rule.
#pragma once
#include <string>

#include "warehouse/requests/TIskaneFormRed.h"

namespace warehouse {

class TIskaneFormRed_2M : public TIskaneFormRed {
public:
    explicit TIskaneFormRed_2M(ui::Component* owner);

    ui::Label Label14{this, "Label14"};
    ui::Edit Edit4{this, "Edit4"};
    ui::Label Label15{this, "Label15"};

    // The card's conversion coefficient to the second unit; 0 when none.
    double Koef = 0;

protected:
    std::string CardAlias() const override { return "DBKart"; }
    bool ExtendedCodes() const override { return false; }
    bool AfterArticle(data::MemTable& card) override;
    void AfterQuantity(double quantity) override;
    void WriteExtra(data::MemTable& lines) override;
    std::string NotANumber(const char* field) const override;
    ExpenseRule Rule() const override { return ExpenseRule::TwoMeasures; }
    bool RoundsQuantityUp() const override { return false; }
};

} // namespace warehouse
