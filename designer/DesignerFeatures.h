// The report designer's entries of the feature table.
#pragma once

namespace ui {
class Form;
}

namespace designer {

class TNast_GS;
class TSpravka_GS;

// 3/315/3151: the designer on a chosen report, a new one numbered 0 when the choice is cancelled.
TNast_GS* OpenReportDesigner();
// 3/315/3152: the viewer on a chosen report; nothing when the choice is cancelled.
TSpravka_GS* OpenReportViewer();

void RegisterDesignerFeatures();

} // namespace designer
