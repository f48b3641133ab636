// The generic table editor: one stored table in a grid whose columns come from a column list.
#pragma once
#include "platform/data/Table.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace app {

class TFormnom : public ui::Form {
public:
    TFormnom(ui::Component* owner, data::Session& session);

    data::Table tbNom;
    ui::DBGrid NOMDBGrid{this, "NOMDBGrid"};
};

} // namespace app
