// The prices of one price kind: the materials' prices (PricesMat: price, promotion with its
// price and period) or, with UslugiFL, the services' prices (Prices_USL), edited in a grid.
// Opened as a dialog or, from the documents, as a window that frees itself.
#pragma once
#include <string>

#include "catalogs/KartRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace catalogs {

class TFormPrice : public ui::Form {
public:
    explicit TFormPrice(ui::Component* owner);
    ~TFormPrice() override;

    // Set before the window is shown.
    bool UslugiFL = false;

    KartRows tbPrices;
    ui::Label Label1{this, "Label1"};
    ui::Edit edPrice{this, "edPrice"};
    ui::Label PriceL{this, "PriceL"};
    ui::DBGrid PriceGrid{this, "PriceGrid"};
    ui::Label MatL{this, "MatL"};
    ui::Button btnExit{this, "btnExit"};

    void FormShow();
    void FormCloseQuery(bool& canClose);
    void FormClose(ui::CloseAction& action);
    // A known price kind shows its name and its prices; an unknown one is refused.
    void edPriceExit();
    void edPriceKeyUp(int& key);
    void tbPricesAfterScroll();
    void tbPricesNewRecord();
    // A price needs a known article (or service), a price that is not negative, a promotion
    // period in order, and one row per article.
    void tbPricesBeforePost();

    // The article (or service) code field of the table shown.
    const char* ItemField() const { return UslugiFL ? "IdUsl" : "IdMat"; }

private:
    void ShowKind(const std::string& kind);
    bool opened_ = false;
    std::string kind_;
};

// The prices of the services under their own menu row.
class TKartPriceUSL_Frm : public TFormPrice {
public:
    explicit TKartPriceUSL_Frm(ui::Component* owner);
};

} // namespace catalogs
