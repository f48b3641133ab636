// The report designer's window on one report definition.
#pragma once
#include "designer/ReportGridWindow.h"

namespace designer {

class TNast_GS : public ReportGridWindow {
public:
    explicit TNast_GS(ui::Component* owner) : ReportGridWindow(owner, "Nast_GS") {}
};

} // namespace designer
