// Settings as the layouts read them.
#include "printing/LayoutBuild.h"

#include "common/Settings.h"

namespace printing {

void Captions(ui::Component& form, report::QRBand& band, std::initializer_list<CaptionAt> captions,
              bool bold) {
    for (const CaptionAt& c : captions) {
        auto& l = form.Make<report::QRLabel>(
            band.Name() + "_L" + std::to_string(band.Printables().size()), &band);
        Cap(l, c.Text, c.X, c.Y, c.W, 16, bold);
    }
}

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
