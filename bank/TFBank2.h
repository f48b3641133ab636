// The posting of entered currency statements (7096): the leva posting window with the
// statement's currency and rate, the amounts in the currency and the modal row dialog.
#pragma once
#include "bank/TFBank2Lv.h"

namespace bank {

class TFBank2 : public TFBank2Lv {
public:
    explicit TFBank2(ui::Component* owner);

    ui::Label Label4{this, "Label4", &Sheet2};
    ui::ComboBox EWidVal{this, "EWidVal", &Sheet2};
    ui::Label Label5{this, "Label5", &Sheet2};
    ui::Edit EValKurs{this, "EValKurs", &Sheet2};

    bool FormCreate() override;

protected:
    void ClearStatement() override;
    void ShowStoredHeader(const StoredStatement& s) override;
    void OpenRowPosting() override;
    PostedRow CurrentRow() const override;
};

} // namespace bank
