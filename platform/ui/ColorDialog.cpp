// The colour dialog through the installed front end.
#include "platform/ui/ColorDialog.h"

#include "platform/ui/Application.h"

namespace ui {

bool ColorDialog(Color& color) {
    const std::optional<Color> chosen = App().GetFrontEnd().PickColor(color);
    if (!chosen)
        return false;
    color = *chosen;
    return true;
}

} // namespace ui
