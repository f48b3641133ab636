// The marks of print layouts that callers switch off: report labels with Tag 555 and report
// bands with Tag 666.
#pragma once

namespace ui {
class Component;
}

namespace common {

// Disables (does not print) every report label with Tag 555 and every report band with Tag 666
// that Form owns; other components with those Tags are left alone.
void DisableTaggedReportItems(ui::Component& Form);

} // namespace common
