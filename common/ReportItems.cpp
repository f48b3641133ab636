// The switch-off of marked print-layout items.
#include "common/ReportItems.h"

#include "platform/report/Printables.h"
#include "platform/report/Report.h"

namespace common {

// Goes once over the components Form itself owns and changes only their enabled flag, so the items
// stay off until something enables them again.
void DisableTaggedReportItems(ui::Component& Form) {
    for (int i = 0; i < Form.ComponentCount(); ++i) {
        ui::Component* c = Form.Components(i);
        if (c->Tag() == 555) {
            if (auto* label = dynamic_cast<report::QRLabel*>(c))
                label->SetEnabled(false);
        } else if (c->Tag() == 666) {
            // The cast keeps the two marks apart: a label with Tag 666 fails it and stays as it
            // was.
            if (auto* band = dynamic_cast<report::QRBand*>(c))
                band->SetEnabled(false);
        }
    }
}

} // namespace common
