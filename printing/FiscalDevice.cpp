// The fiscal printer's configuration and its start-up.
#include "printing/FiscalDevice.h"

#include <cmath>
#include <memory>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/device/FiscalPrinter.h"
#include "platform/device/SerialFiscalPrinter.h"
#include "platform/ui/MessageDialog.h"

namespace printing {

// Maps a Windows port name to a Linux serial device, which counts from 0: "COM3" or "3" becomes
// /dev/ttyS2. A text starting with "/" is already a path and is returned trimmed.
std::string FiscalDevicePath(const std::string& portText) {
    const std::string text = core::Trim(portText);
    if (!text.empty() && text[0] == '/')
        return text;
    std::string number = text;
    if (core::Pos("COM", core::UpperCase(text)) > 0)
        number = core::Copy(text, 4, 5);
    // A text without a readable number, the empty one included, means port 1; a number outside 1
    // to 256 is an error.
    const int port = core::TryStrToInt(core::Trim(number)).value_or(1);
    if (port < 1 || port > 256)
        throw core::Error("Невалиден порт на фискалното устройство: \"" + text + "\"");
    return "/dev/ttyS" + std::to_string(port - 1);
}

FiscalDeviceSettings ReadFiscalDeviceSettings() {
    const common::ClientSession& session = common::CurrentSession();
    FiscalDeviceSettings s;
    // The session's own cash printer wins; otherwise port and speed come from settings 25 and 27.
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

namespace {

std::string SettingName(int vidNastr) {
    return "1/703/800/" + std::to_string(vidNastr);
}

// "20", "20.00", "9,5", "20 %"; nothing for an empty text.
std::optional<double> ReadRate(int vidNastr) {
    std::string text = core::Trim(common::GetNastr(1, 703, 800, vidNastr));
    if (!text.empty() && text.back() == '%')
        text = core::Trim(text.substr(0, text.size() - 1));
    if (text.empty())
        return std::nullopt;
    // The comma becomes a dot and the format is fixed, so "9,5" gives 9.5 whatever the system
    // locale.
    const auto rate =
        core::TryStrToFloat(core::StringReplace(text, ",", "."), core::DotFormatSettings());
    // 0 is a valid rate, distinct from the empty text above, which means the group has none.
    if (!rate || *rate < 0 || *rate >= 100)
        throw core::Error("Невалидна ставка на ДДС в настройка " + SettingName(vidNastr) + ": \"" +
                          text + "\"");
    return rate;
}

std::string RateText(double rate) {
    return core::FloatToStr(std::round(rate * 100) / 100, core::DotFormatSettings());
}

// Indexed by payment kind, so the order must follow the kind numbers.
const char* const kPaymentKindNames[kPaymentKinds] = {"в брой", "с карта", "по банков път",
                                                      "друго"};

} // namespace

FiscalTaxGroups FiscalTaxGroups::Read() {
    FiscalTaxGroups g;
    // Group i has its rate in setting kTaxGroupRateSetting + i, so these settings must stay
    // consecutive.
    for (int i = 0; i < device::kTaxGroupCount; ++i)
        g.Rates[static_cast<std::size_t>(i)] = ReadRate(kTaxGroupRateSetting + i);
    const std::string unregistered = common::GetNastr(1, 703, 800, kUnregisteredGroupSetting);
    g.UnregisteredGroup = device::TaxGroupOfName(unregistered);
    // An empty setting raises no error here; GroupOf throws if the group is still negative when an
    // unregistered company needs it.
    if (g.UnregisteredGroup < 0 && !core::Trim(unregistered).empty())
        throw core::Error("Невалидна данъчна група в настройка " +
                          SettingName(kUnregisteredGroupSetting) + ": \"" + unregistered + "\"");
    return g;
}

// An unregistered company gets its one group whatever the rate.
int FiscalTaxGroups::GroupOf(double rate, bool registeredForVat) const {
    if (!registeredForVat) {
        if (UnregisteredGroup < 0)
            throw core::Error("Няма данъчна група на фискалното устройство за освободените "
                              "доставки на фирма, която не е регистрирана по ДДС");
        return UnregisteredGroup;
    }
    // Compared with a tolerance of 0.005: 20.004 finds the group of 20. The first match wins when
    // two groups share a rate.
    for (int i = 0; i < device::kTaxGroupCount; ++i)
        if (const auto& r = Rates[static_cast<std::size_t>(i)]; r && std::abs(*r - rate) < 0.005)
            return i;
    throw core::Error("Няма данъчна група на фискалното устройство за ДДС " + RateText(rate) + "%");
}

// Looks up the device's payment type in setting kPaymentTypeSetting + paymentKind; there is no
// default, since an empty or out-of-range setting throws.
int FiscalPaymentType(int paymentKind) {
    if (paymentKind < 0 || paymentKind >= kPaymentKinds)
        throw core::Error("Непознат начин на плащане: " + std::to_string(paymentKind));
    const int setting = kPaymentTypeSetting + paymentKind;
    const std::string text = core::Trim(common::GetNastr(1, 703, 800, setting));
    const auto type = core::TryStrToInt(text);
    if (!type || *type < 0 || *type >= device::kPaymentTypeCount)
        throw core::Error(std::string("Няма вид плащане на фискалното устройство за плащане ") +
                          kPaymentKindNames[paymentKind] + " (настройка " + SettingName(setting) +
                          ": \"" + text + "\")");
    return *type;
}

// Does nothing unless setting 14 or setting 35 is on.
void InitFiscalDevice() {
    if (!common::CurrentSession().Nastr_1_703_800_14 && !common::ReadBoolSetting(1, 703, 800, 35))
        return;
    device::SetCurrentFiscalPrinter(nullptr); // a port is opened once
    // A failure, a bad port setting included, ends in a message: start-up goes on without a
    // current printer, as the old one was cleared above.
    try {
        const FiscalDeviceSettings s = ReadFiscalDeviceSettings();
        device::SetCurrentFiscalPrinter(
            std::make_unique<device::SerialFiscalPrinter>(s.DevicePath, s.BaudRate));
    } catch (const std::exception&) {
        ui::ShowPlainMessage("CashDsplay init ERROR");
    }
}

} // namespace printing
