// The units of measure (Mrka): the name and the short name the documents print.
#pragma once
#include "catalogs/TFmKart.h"

namespace catalogs {

class TKart_Measure : public TFmKart {
public:
    explicit TKart_Measure(ui::Component* owner);

    ui::Label Label2{this, "Label2"};
    ui::Edit edText{this, "edText"};
    ui::Label Label3{this, "Label3"};
    ui::Edit edTextS{this, "edTextS"};
};

} // namespace catalogs
