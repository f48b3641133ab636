// The generic table editor: one stored table in a grid whose columns come from a column list.
#pragma once
#include "catalogs/KartRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace app {

class TFormnom : public ui::Form {
public:
    explicit TFormnom(ui::Component* owner);

    catalogs::KartRows tbNom;
    ui::DBGrid NOMDBGrid{this, "NOMDBGrid"};
};

} // namespace app
