// The report viewer's window on one report definition.
#pragma once
#include "designer/ReportGridWindow.h"

namespace designer {

class TSpravka_GS : public ReportGridWindow {
public:
    explicit TSpravka_GS(ui::Component* owner) : ReportGridWindow(owner, "Spravka_GS") {}
};

} // namespace designer
