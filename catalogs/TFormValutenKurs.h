// The exchange rates (ValutenKurs): the currency chosen above, its rates by day in the grid.
#pragma once
#include "catalogs/KartRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace catalogs {

class TFormValutenKurs : public ui::Form {
public:
    explicit TFormValutenKurs(ui::Component* owner);
    ~TFormValutenKurs() override;

    KartRows tbKurs;
    ui::Label Label1{this, "Label1"};
    ui::Edit edValuta{this, "edValuta"};
    ui::Label ValL{this, "ValL"};
    ui::DBGrid KursGrid{this, "KursGrid"};
    ui::Button btnExit{this, "btnExit"};

    void FormCreate();
    void FormCloseQuery(bool& canClose);
    void FormClose(ui::CloseAction& action);
    // A known currency shows its name and its rates; an unknown one is refused.
    void edValutaExit();
    void edValutaKeyUp(int& key);
    void tbKursNewRecord();
    // A rate needs its day and a positive rate, one per currency and day.
    void tbKursBeforePost();

private:
    void ShowCurrency(const std::string& code);
    std::string currency_;
};

} // namespace catalogs
