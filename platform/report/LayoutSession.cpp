// The process-wide session texts of report layouts.
#include "platform/report/LayoutSession.h"

namespace report {

LayoutSessionTexts& LayoutSession() {
    static LayoutSessionTexts texts;
    return texts;
}

} // namespace report
