// The currency row posting dialog (7096): the leva dialog with the currency, the rate and the
// row's amount in the currency, lines taken through TFBank22 with their currency amounts, and
// "Запис" only when both the currency amounts and the values add up. Shown modally.
#pragma once
#include "bank/TFBank21Lv.h"

namespace bank {

class TFBank21 : public TFBank21Lv {
public:
    explicit TFBank21(ui::Component* owner);

    ui::Label Cap11{this, "Cap11"}, Cap12{this, "Cap12"}, Cap13{this, "Cap13"};
    ui::Label L11{this, "L11"}, L12{this, "L12"}, L13{this, "L13"};

    void Prepare(const PostedRow& row) override;

protected:
    ui::Owned<cash::TFBank22Lv> MakeLineDialog() override;
    void TakeLineExtra(cash::TFBank22Lv& dialog, data::MemTable& lines) override;
    PostedRow Row() const override;
    bool LinesAddUp(double sum, double kolVal) const override;
    void Saved() override;
};

} // namespace bank
