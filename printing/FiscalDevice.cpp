// The fiscal printer's configuration and its start-up.
#include "printing/FiscalDevice.h"

#include <memory>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/device/SerialFiscalPrinter.h"
#include "platform/ui/MessageDialog.h"

namespace printing {

std::string FiscalDevicePath(const std::string& portText) {
    const std::string text = core::Trim(portText);
    if (!text.empty() && text[0] == '/')
        return text;
    std::string number = text;
    if (core::Pos("COM", core::UpperCase(text)) > 0)
        number = core::Copy(text, 4, 5);
    const int port = core::TryStrToInt(core::Trim(number)).value_or(1);
    if (port < 1 || port > 256)
        throw core::Error("Невалиден порт на фискалното устройство: \"" + text + "\"");
    return "/dev/ttyS" + std::to_string(port - 1);
}

FiscalDeviceSettings ReadFiscalDeviceSettings() {
    const common::ClientSession& session = common::CurrentSession();
    FiscalDeviceSettings s;
    if (session.CashPrinterOn) {
        s.DevicePath = FiscalDevicePath(session.CashPrinterPort);
        s.BaudRate = session.CashPrinterSpeed > 0 ? session.CashPrinterSpeed : 9600;
    } else {
        s.DevicePath = FiscalDevicePath(common::GetNastr(1, 703, 800, 25));
        s.BaudRate =
            core::TryStrToInt(core::Trim(common::GetNastr(1, 703, 800, 27))).value_or(9600);
    }
    return s;
}

std::string FiscalOperatorPassword() {
    const std::string p = common::ReadRegSetting(kOperatorPasswordValue);
    return p.empty() ? kDefaultOperatorPassword : p;
}

void InitFiscalDevice() {
    if (!common::CurrentSession().Nastr_1_703_800_14 && !common::ReadBoolSetting(1, 703, 800, 35))
        return;
    device::SetCurrentFiscalPrinter(nullptr); // a port is opened once
    try {
        const FiscalDeviceSettings s = ReadFiscalDeviceSettings();
        device::SetCurrentFiscalPrinter(
            std::make_unique<device::SerialFiscalPrinter>(s.DevicePath, s.BaudRate));
    } catch (const std::exception&) {
        ui::ShowPlainMessage("CashDsplay init ERROR");
    }
}

} // namespace printing
