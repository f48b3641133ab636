// The structure of the firm (F_Struct): its branches by number.
#pragma once
#include "catalogs/TFmKart.h"

namespace catalogs {

class TFmF_Struct : public TFmKart {
public:
    explicit TFmF_Struct(ui::Component* owner);

    ui::Label Label2{this, "Label2"};
    ui::Edit edText{this, "edText"};
};

} // namespace catalogs
