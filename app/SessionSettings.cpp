// Loading of the session values after login.
#include "app/SessionSettings.h"

#include "common/KartLookup.h"
#include "common/SessionValues.h"
#include "common/Settings.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "server/TDataSnapClient_Frm.h"

namespace app {
namespace {

bool RegBool(const char* name) {
    const std::string t = common::ReadRegSetting(name);
    try {
        return !t.empty() && common::SettingTextToBool(t);
    } catch (const std::exception&) {
        return false;
    }
}

bool Flag(int a, int b, int c, int d) {
    return common::ReadBoolSetting(a, b, c, d);
}
bool TrueText(int a, int b, int c, int d) {
    return common::GetNastr(a, b, c, d) == "True";
}

// A decimal count of key 4/802/700; a text that is no whole number keeps the default.
int Decimals(int vidNastr, int def) {
    const std::string t = common::GetNastr(4, 802, 700, vidNastr);
    if (const auto n = core::TryStrToInt(core::Trim(t)))
        return *n;
    ui::ShowMessageDialog("Невалиден брой знаци след десетичната точка в настройка 4/802/700/" +
                              std::to_string(vidNastr) + ": \"" + t + "\". Използва се " +
                              std::to_string(def) + ".",
                          ui::mtWarning, "PELVA '98", {ui::mbOK});
    return def;
}

std::vector<std::string> Tokens(const std::string& joined) {
    return core::Split(joined, '\0');
}

} // namespace

void LoadSessionSettings() {
    using namespace common;
    NoPrintDate = RegBool("NoPrintDate");
    FixedWarehouse = ReadRegSetting("FixedWarehouse");
    FixedMol = ReadRegSetting("FixedMOL");
    FixedPriceList = ReadRegSetting("FixedPriceLst");
    CashPrinterOn = RegBool("CashPRN");
    CashPrinterPort = ReadRegSetting("CashPRN_COM");
    CashPrinterSpeed = core::TryStrToInt(ReadRegSetting("CashPRN_Speed")).value_or(9600);
    CashPrinterPath = ReadRegSetting("CashPRN_Path");
    LockRecipe = RegBool("LockRecipe");

    core::SetDotFormatSettings();

    std::string res;
    CurrentUserName.clear();
    if (KartNoToName("FBDATA", "Spotr", "SPOTRNM_Text", std::to_string(CurrentUserNo), res, true))
        CurrentUserName = res;
    UserCaption = "Потребител №" + std::to_string(CurrentUserNo) + " - " + CurrentUserName;

    if (KartNoToName("DBSys", "SchYearMon", "Year,Mon", "", res, false)) {
        const auto t = Tokens(res);
        if (t.size() >= 2) {
            if (const auto y = core::TryStrToInt(t[0]))
                WorkYear = *y;
            if (const auto m = core::TryStrToInt(t[1]))
                WorkMonth = *m;
        }
    }
    if (KartNoToName("DBSys", "SchPer", "FDate,LDate", "", res, false)) {
        const auto t = Tokens(res);
        if (t.size() >= 2) {
            if (const auto d = core::FromIso(t[0]))
                WorkPeriodStart = *d;
            if (const auto d = core::FromIso(t[1]))
                WorkPeriodEnd = *d;
        }
    }

    AmountDecimals = Decimals(1, 2);
    CurrencyAmountDecimals = Decimals(13, 2);
    QuantityDecimals = Decimals(2, 3);
    PriceDecimals = Decimals(7, 4);
    RateDecimals = Decimals(8, 5);
    Nastr_4_802_700_3 = Flag(4, 802, 700, 3);
    Nastr_4_802_700_4 = GetNastr(4, 802, 700, 4);
    Nastr_4_802_700_5 = GetNastr(4, 802, 700, 5);
    if (Flag(4, 802, 700, 15) && KartNoToName("FBDATA", "F_Struct", "ID", "", res, false) &&
        !core::Trim(res).empty()) {
        if (const auto b = core::TryStrToInt(core::Trim(res))) {
            CurrentBranch = *b;
            if (DataSnapClient_Frm && DataSnapClient_Frm->AppServer)
                DataSnapClient_Frm->AppServer->WriteExtendData(1, std::to_string(*b));
        }
    }

    // No logo is loaded here.
    Logo1.clear();
    Logo2.clear();

    const core::DisplayMasks masks = core::BuildDisplayMasks(
        AmountDecimals, QuantityDecimals, PriceDecimals, RateDecimals, CurrencyAmountDecimals);
    AmountMask = masks.AmountMask;
    CurrencyAmountMask = masks.CurrencyAmountMask;
    QuantityMask = masks.QuantityMask;
    PriceMask = masks.PriceMask;
    RateMask = masks.RateMask;

    UserFilter.clear();
    if (KartNoToName(
            "FBDATA", "FiltUsrSkl",
            "SKL,RON,Mat,Stok,GP,DA,Prot,KonsProt,Usl,PoKfl,PremFl,VisibleUsers,CustGroups",
            std::to_string(CurrentUserNo), res, true))
        UserFilter = res;
    CurrentContract = "0";

    RemindUnitChange = Flag(4, 802, 880, 303);
    RemindFolderChange = Flag(4, 802, 880, 304);
    MinQuantityTracking = Flag(4, 702, 800, 5);
    Nastr_4_802_900_5 = Flag(4, 802, 900, 5);
    BackgroundColor = core::TryStrToInt(GetNastr(4, 802, 900, 6)).value_or(0x800000);
    LongCodesInReports = TrueText(3, 308, 837, 1);
    Nastr_1_703_788_1 = TrueText(1, 703, 788, 1);
    Nastr_6_30_311_12 = GetNastr(6, 30, 311, 12);
    Nastr_6_67_777_1 = TrueText(6, 67, 777, 1);
    NegativeMaterials = TrueText(1, 703, 788, 101);
    NegativeGoods = TrueText(1, 703, 788, 102);
    NegativeProducts = TrueText(1, 703, 788, 103);
    NoProtocolTrackingSales = TrueText(1, 971, 9711, 10);
    NoProtocolTrackingPurchases = TrueText(1, 973, 725, 10);
    LotTracking = core::UpperCase(GetNastr(4, 802, 880, 770)) == "TRUE";
    {
        const std::string t = GetNastr(1, 703, 788, 788);
        Nastr_1_703_788_788 = t.empty() ? 2 : core::StrToInt(t);
    }
    SecondUnitInSales = TrueText(1, 703, 788, 3);
    Nastr_1_704_736_1 = GetNastr(1, 704, 736, 1);
    Nastr_1_704_736_12 = GetNastr(1, 704, 736, 12) == "1";
    Nastr_4_802_880_800 = TrueText(4, 802, 880, 800);
    Nastr_4_802_880_850 = Flag(4, 802, 880, 850);
    Nastr_4_802_880_851 = Flag(4, 802, 880, 851);
    AutoFillQuantity = Flag(4, 802, 880, 852);
    Nastr_1_703_789_919 = Flag(1, 703, 789, 919);
    Nastr_1_703_789_4004 = Flag(1, 703, 789, 4004);
    Nastr_1_703_789_3042 = Flag(1, 703, 789, 3042);
    Nastr_1_703_789_3044 = Flag(1, 703, 789, 3044);
    Nastr_1_703_789_4010 = Flag(1, 703, 789, 4010);
    Nastr_1_703_789_970 = Flag(1, 703, 789, 970);
    Nastr_1_703_789_965 = GetNastr(1, 703, 789, 965);
    Nastr_1_703_789_966 = GetNastr(1, 703, 789, 966);
    Nastr_1_703_789_967 = GetNastr(1, 703, 789, 967);
    Nastr_1_703_800_14 = Flag(1, 703, 800, 14);

    Nastr_4_702_800_10 = Flag(4, 702, 800, 10);
    const std::string excluded = GetNastr(1, 705, 301, 327);
    if (Nastr_4_702_800_10 && !core::Trim(excluded).empty())
        for (const auto& item : core::Split(excluded, ','))
            if (item == std::to_string(CurrentUserNo))
                Nastr_4_702_800_10 = false;
}

} // namespace app
