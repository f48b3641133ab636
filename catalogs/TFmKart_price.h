// The price kinds (Prices): the name, the currency and the switches of a price list.
#pragma once
#include "catalogs/TFmKart.h"
#include <functional>

namespace catalogs {

// The sale price import the data exchange installs; the card's button shows only with it.
void SetSalePriceImport(std::function<void()> open);

class TFmKart_price : public TFmKart {
public:
    explicit TFmKart_price(ui::Component* owner);

    ui::Label Label2{this, "Label2"};
    ui::Edit edText{this, "edText"};
    ui::Label Label3{this, "Label3"};
    ui::Edit edVal{this, "edVal"};
    ui::Label ValL{this, "ValL"};
    ui::Label Label4{this, "Label4"};
    ui::Edit edMinPrc{this, "edMinPrc"};
    ui::Label Label5{this, "Label5"};
    ui::Edit edSuma{this, "edSuma"};
    ui::CheckBox cbGrFl{this, "cbGrFl"};
    ui::CheckBox cbPrcFl{this, "cbPrcFl"};
    ui::CheckBox cbPartFl{this, "cbPartFl"};
    ui::CheckBox cbKorsaFl{this, "cbKorsaFl"};
    ui::CheckBox cbFixFl{this, "cbFixFl"};
    ui::CheckBox cbCuCheck{this, "cbCuCheck"};
    ui::CheckBox cbExportFl{this, "cbExportFl"};
    ui::Button btnImportPrices{this, "btnImportPrices"};

    // A currency that the currencies (Wid_Valuta) do not hold is refused.
    void btnOKClick() override;
    void tbKartAfterScroll() override;

private:
    void ShowCurrency();
};

} // namespace catalogs
