// The posting variants of the accounts (VarMSm): for an account, no variant, "Q" (the user
// is asked) or the posting scheme that resolves it.
#pragma once
#include "catalogs/TFmKart.h"

namespace catalogs {

class TFmKart_VarMSm : public TFmKart {
public:
    explicit TFmKart_VarMSm(ui::Component* owner);

    ui::Label Label2{this, "Label2"};
    ui::Edit edVariant{this, "edVariant"};

    void btnOKClick() override;
};

} // namespace catalogs
