// The eco-tax product kinds (MPolet). The window shows itself once created.
#pragma once
#include "catalogs/TFmKart.h"

namespace catalogs {

class TfmKart_MPolet : public TFmKart {
public:
    explicit TfmKart_MPolet(ui::Component* owner);

    ui::Label Label2{this, "Label2"};
    ui::Edit edText{this, "edText"};

    void FormCreate() override;
};

} // namespace catalogs
