// Settings as the layouts read them.
#include "printing/LayoutBuild.h"

#include "common/Settings.h"

namespace printing {

bool Flag(int a, int b, int c, int d) {
    try {
        return common::ReadBoolSetting(a, b, c, d);
    } catch (const std::exception&) {
        return false;
    }
}

std::string LocalText(int a, int b, int c, int d) {
    try {
        return common::GetNastrLocal(a, b, c, d);
    } catch (const std::exception&) {
        return {};
    }
}

std::string FirmSettingText(int a, int b, int c, int d) {
    try {
        return common::GetNastr(a, b, c, d);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace printing
