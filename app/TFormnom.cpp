// The generic table editor's window.
#include "app/TFormnom.h"

namespace app {

TFormnom::TFormnom(ui::Component* owner) : ui::Form(owner, "Formnom") {
    SetBorderStyle(ui::BorderStyle::Sizeable);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 640, 420);
    NOMDBGrid.SetAlign(ui::Align::Client);
    SetEscCloses(true);
}

} // namespace app
