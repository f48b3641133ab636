// The accounting date checks with their questions, and the value kind test.
#include "common/PeriodCheck.h"

#include "common/ClientSession.h"
#include "common/FeatureRights.h"
#include "common/KeyedWrites.h"
#include "common/ServerAccess.h"
#include "common/ShellHooks.h"
#include "common/Tokens.h"
#include "common/VatPeriods.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "server/TDataSnapClient_Frm.h"

namespace common {

namespace {

constexpr const char* kCaption = "PELVA '98";
constexpr int kInvalidDate = -1;
constexpr int kOutsidePeriod = -999;
constexpr int kNoVatPeriod = -99999;

// The feature that sets the allowed period; its right also allows creating VAT periods.
constexpr int kPeriodMenu1 = 4, kPeriodMenu2 = 802, kPeriodFeature = 855;
// Where the user changes the allowed period: the menu row of 4/802/855 as the menu shows it.
constexpr const char* kPeriodMenuRow =
    "Разрешеният период се променя от менюто \"4. Картотеки и настройки\" - \"802. Фирма, "
    "сметкоплан и настройки\" - \"855. Счетоводна година и разрешен период\".";
// Where the VAT periods are entered: the table of 4/801/875.
constexpr const char* kVatPeriodMenuRow =
    "Периодите по ЗДДС се въвеждат от менюто \"4. Картотеки и настройки\" - \"801. Счетоводни "
    "номенклатури\" - \"875. Периоди по ЗДДС\".";

std::string PeriodDay(core::DateTime d) {
    return core::FormatDateTime("dd.MM.yyyy", d) + " г.";
}

// The closing document of the VAT period, "" when the period is open.
std::string ClosedVatPeriodText(int year, int period) {
    std::string res;
    if (!ServerSqlFields("SELECT Sar1, Sar2, Data FROM DBSys.DDSFINISH WHERE (God = :god) AND "
                         "(Mes = :mes)",
                         {{"god", year}, {"mes", period}}, "Sar1,Sar2,Data", res) ||
        res.empty())
        return "";
    std::string date = Qstr(res, 2, U'\0');
    if (const auto d = core::FromIso(date))
        date = core::DateToStr(*d);
    return "Приключен ДДС период архивен № " + Qstr(res, 0, U'\0') + " - " + Qstr(res, 1, U'\0') +
           " от дата:" + date;
}

// Asks whether to create the VAT period of the month of d and creates it. False when the user
// declined.
bool OfferVatPeriod(core::DateTime d, int& VatPeriodId) {
    const auto p = core::DecodeDate(d);
    const std::string m = std::to_string(p.month), y = std::to_string(p.year);
    const int days = core::DaysInMonth(p.year, p.month);
    const std::string question =
        "Несъществуващ период по ЗДДС!\r\nЖелаете ли да съдадете период: 01." + m + "." + y +
        " - " + std::to_string(days) + "." + m + "." + y;
    if (ui::ShowMessageDialog(question, ui::mtConfirmation, kCaption, {ui::mbYes, ui::mbNo}) !=
        ui::mrYes)
        return false;
    bool written = false;
    try {
        written = WriteTableFields(
            "FBDATA", "DDS_Period", {KeyValue::Int(p.year), KeyValue::Int(p.month)},
            "PYear,PID,PStart,PFinish",
            y + "," + m + "," + core::ToIsoDate(core::EncodeDate(p.year, p.month, 1)) + "," +
                core::ToIsoDate(core::EncodeDate(p.year, p.month, days)),
            true, ",", ",");
    } catch (const core::Error&) {
        written = false;
    }
    if (written) {
        ui::ShowMessageDialog("Периодът е създаден успешно!!!", ui::mtInformation, kCaption,
                              {ui::mbOK});
    } else {
        ui::ShowMessageDialog("Грешка при създаване на периода!!!", ui::mtWarning, kCaption,
                              {ui::mbOK});
        VatPeriodId = kOutsidePeriod;
    }
    return true;
}

} // namespace

bool CheckValueType(const std::string& S, char Kind, bool ShowMessage) {
    bool failed = false;
    try {
        switch (Kind) {
        case 'D':
            core::StrToDate(S);
            break;
        case 'F':
            core::StrToFloat(S);
            break;
        case 'I':
            core::StrToInt(S);
            break;
        default:
            return false;
        }
    } catch (const core::ConversionError&) {
        failed = true;
    }
    if (failed && ShowMessage)
        ui::ShowPlainMessage(Kind == 'D' ? "Некоректно въведена дата"
                                         : "Невалиден тип на данните!");
    return failed;
}

namespace {

// 0 when DateText is a date inside the allowed period (a user with the period right may move
// the period and have it checked again), otherwise kInvalidDate or kOutsidePeriod after the
// message.
int AllowedPeriodState(const std::string& DateText) {
    if (CheckValueType(DateText, 'D', true))
        return kInvalidDate;
    const core::DateTime d = core::StrToDate(DateText);
    for (;;) {
        if (d >= CurrentSession().WorkPeriodStart && d <= CurrentSession().WorkPeriodEnd)
            return 0;
        // Local mode only shows the allowed period.
        if (!LocalMode() && UserHasRight(kPeriodMenu1, kPeriodMenu2, kPeriodFeature)) {
            const std::string q = "               Неразрешен счетоводен период!\r\r\n"
                                  "Текущо разрешен : " +
                                  PeriodDay(CurrentSession().WorkPeriodStart) + " - " +
                                  PeriodDay(CurrentSession().WorkPeriodEnd) + "\r\r\n" +
                                  kPeriodMenuRow + "\r\r\nЖелаете ли да промените периода?";
            if (ui::ShowMessageDialog(q, ui::mtConfirmation, kCaption, {ui::mbYes, ui::mbNo}) ==
                ui::mrYes) {
                OpenFeature(kPeriodMenu1, kPeriodMenu2, kPeriodFeature, "");
                continue;
            }
        } else {
            ui::ShowMessageDialog("               Неразрешен счетоводен период!\r\r\n"
                                  "Текущо разрешен период: " +
                                      PeriodDay(CurrentSession().WorkPeriodStart) + " - " +
                                      PeriodDay(CurrentSession().WorkPeriodEnd) + "\r\r\n" +
                                      kPeriodMenuRow,
                                  ui::mtWarning, kCaption, {ui::mbOK});
        }
        return kOutsidePeriod;
    }
}

} // namespace

bool CheckAllowedPeriod(const std::string& DateText) {
    return AllowedPeriodState(DateText) == 0;
}

bool CheckAccountingPeriod(const std::string& DateText, int& VatPeriodId, bool CheckVatClosed) {
    if (const int state = AllowedPeriodState(DateText)) {
        VatPeriodId = state;
        return false;
    }
    const core::DateTime d = core::StrToDate(DateText);
    for (;;) {
        VatPeriodId = FindVatPeriod(d);
        if (VatPeriodId != kOutsidePeriod)
            break;
        // Local mode offers no new VAT period.
        if (LocalMode() || !UserHasRight(kPeriodMenu1, kPeriodMenu2, kPeriodFeature)) {
            ui::ShowMessageDialog(std::string("Несъществуващ период по ЗДДС!\r\r\n") +
                                      kVatPeriodMenuRow,
                                  ui::mtWarning, kCaption, {ui::mbOK});
            VatPeriodId = kNoVatPeriod;
            return false;
        }
        // A declined VAT period leaves the date without one: refused.
        if (!OfferVatPeriod(d, VatPeriodId))
            return false;
    }
    if (CheckVatClosed) {
        const std::string closed = ClosedVatPeriodText(core::DecodeDate(d).year, VatPeriodId);
        if (!closed.empty()) {
            ui::ShowPlainMessage(closed);
            VatPeriodId = kNoVatPeriod;
            return false;
        }
    }
    return true;
}

} // namespace common
