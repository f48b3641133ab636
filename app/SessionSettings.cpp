// Loading of the session values after login.
#include "app/SessionSettings.h"

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/Settings.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "reports/stock/posting/StockListRules.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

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

// The firm's picture ID through the server (in both modes); empty when there is none or the
// load fails.
std::string LoadLogo(std::int32_t id) {
    TServerMethods1Client* server = DataModule() ? DataModule()->AppServer.get() : nullptr;
    if (server == nullptr)
        return {};
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        if (!server->GetLogo(id, stream, size, idx) || !stream || size <= 0)
            return {};
        std::unique_ptr<data::MemoryStream> bytes;
        if (!data::StreamToMemory(stream, bytes, 3, size, idx) || !bytes)
            return {};
        const data::Bytes& b = bytes->Data();
        return std::string(b.begin(), b.end());
    } catch (const std::exception&) {
        return {};
    }
}

std::vector<std::string> Tokens(const std::string& joined) {
    return core::Split(joined, '\0');
}

} // namespace

void LoadSessionSettings() {
    using namespace common;
    ClientSession& session = CurrentSession();
    session.NoPrintDate = RegBool("NoPrintDate");
    session.FixedWarehouse = ReadRegSetting("FixedWarehouse");
    session.FixedMol = ReadRegSetting("FixedMOL");
    session.FixedPriceList = ReadRegSetting("FixedPriceLst");
    session.CashPrinterOn = RegBool("CashPRN");
    session.CashPrinterPort = ReadRegSetting("CashPRN_COM");
    session.CashPrinterSpeed = core::TryStrToInt(ReadRegSetting("CashPRN_Speed")).value_or(9600);
    session.CashPrinterPath = ReadRegSetting("CashPRN_Path");
    session.LockRecipe = RegBool("LockRecipe");

    core::SetDotFormatSettings();

    std::string res;
    session.CurrentUserName.clear();
    if (KartNoToName("FBDATA", "Spotr", "SPOTRNM_Text", std::to_string(session.CurrentUserNo), res,
                     true))
        session.CurrentUserName = res;
    session.UserCaption =
        "Потребител №" + std::to_string(session.CurrentUserNo) + " - " + session.CurrentUserName;

    if (KartNoToName("DBSys", "SchYearMon", "Year,Mon", "", res, false)) {
        const auto t = Tokens(res);
        if (t.size() >= 2) {
            if (const auto y = core::TryStrToInt(t[0]))
                session.WorkYear = *y;
            if (const auto m = core::TryStrToInt(t[1]))
                session.WorkMonth = *m;
        }
    }
    if (KartNoToName("DBSys", "SchPer", "FDate,LDate", "", res, false)) {
        const auto t = Tokens(res);
        if (t.size() >= 2) {
            if (const auto d = core::FromIso(t[0]))
                session.WorkPeriodStart = *d;
            if (const auto d = core::FromIso(t[1]))
                session.WorkPeriodEnd = *d;
        }
    }

    session.AmountDecimals = Decimals(1, 2);
    session.CurrencyAmountDecimals = Decimals(13, 2);
    session.QuantityDecimals = Decimals(2, 3);
    session.PriceDecimals = Decimals(7, 4);
    session.RateDecimals = Decimals(8, 5);
    session.Nastr_4_802_700_3 = Flag(4, 802, 700, 3);
    session.Nastr_4_802_700_4 = GetNastr(4, 802, 700, 4);
    session.Nastr_4_802_700_5 = GetNastr(4, 802, 700, 5);
    if (Flag(4, 802, 700, 15) && KartNoToName("FBDATA", "F_Struct", "ID", "", res, false) &&
        !core::Trim(res).empty()) {
        if (const auto b = core::TryStrToInt(core::Trim(res))) {
            session.CurrentBranch = *b;
            if (DataModule() && DataModule()->AppServer)
                DataModule()->AppServer->WriteExtendData(1, std::to_string(*b));
        }
    }

    session.Logo1 = LoadLogo(1);
    session.Logo2 = LoadLogo(2);

    const core::DisplayMasks masks = core::BuildDisplayMasks(
        session.AmountDecimals, session.QuantityDecimals, session.PriceDecimals,
        session.RateDecimals, session.CurrencyAmountDecimals);
    session.AmountMask = masks.AmountMask;
    session.CurrencyAmountMask = masks.CurrencyAmountMask;
    session.QuantityMask = masks.QuantityMask;
    session.PriceMask = masks.PriceMask;
    session.RateMask = masks.RateMask;

    session.UserFilter.clear();
    if (KartNoToName(
            "FBDATA", "FiltUsrSkl",
            "SKL,RON,Mat,Stok,GP,DA,Prot,KonsProt,Usl,PoKfl,PremFl,VisibleUsers,CustGroups",
            std::to_string(session.CurrentUserNo), res, true))
        session.UserFilter = res;
    session.CurrentContract = "0";

    session.RemindUnitChange = Flag(4, 802, 880, 303);
    session.RemindFolderChange = Flag(4, 802, 880, 304);
    session.MinQuantityTracking = Flag(4, 702, 800, 5);
    session.Nastr_4_802_900_5 = Flag(4, 802, 900, 5);
    session.BackgroundColor = core::TryStrToInt(GetNastr(4, 802, 900, 6)).value_or(0x800000);
    session.LongCodesInReports = TrueText(3, 308, 837, 1);
    session.Nastr_1_703_788_1 = TrueText(1, 703, 788, 1);
    session.Nastr_6_30_311_12 = GetNastr(6, 30, 311, 12);
    session.Nastr_6_67_777_1 = TrueText(6, 67, 777, 1);
    session.NegativeMaterials = TrueText(1, 703, 788, 101);
    session.NegativeGoods = TrueText(1, 703, 788, 102);
    session.NegativeProducts = TrueText(1, 703, 788, 103);
    session.NoProtocolTrackingSales = TrueText(1, 971, 9711, 10);
    session.NoProtocolTrackingPurchases = TrueText(1, 973, 725, 10);
    session.LotTracking = core::UpperCase(GetNastr(4, 802, 880, 770)) == "TRUE";
    {
        const std::string t = GetNastr(1, 703, 788, 788);
        session.Nastr_1_703_788_788 = t.empty() ? 2 : core::StrToInt(t);
    }
    session.SecondUnitInSales = TrueText(1, 703, 788, 3);
    session.Nastr_1_704_736_1 = GetNastr(1, 704, 736, 1);
    session.Nastr_1_704_736_12 = GetNastr(1, 704, 736, 12) == "1";
    session.Nastr_4_802_880_800 = TrueText(4, 802, 880, 800);
    session.Nastr_4_802_880_850 = Flag(4, 802, 880, 850);
    session.Nastr_4_802_880_851 = Flag(4, 802, 880, 851);
    session.AutoFillQuantity = Flag(4, 802, 880, 852);
    session.Nastr_1_703_789_919 = Flag(1, 703, 789, 919);
    session.Nastr_1_703_789_4004 = Flag(1, 703, 789, 4004);
    session.Nastr_1_703_789_3042 = Flag(1, 703, 789, 3042);
    session.Nastr_1_703_789_3044 = Flag(1, 703, 789, 3044);
    session.Nastr_1_703_789_4010 = Flag(1, 703, 789, 4010);
    session.Nastr_1_703_789_970 = Flag(1, 703, 789, 970);
    session.Nastr_1_703_789_965 = GetNastr(1, 703, 789, 965);
    session.Nastr_1_703_789_966 = GetNastr(1, 703, 789, 966);
    session.Nastr_1_703_789_967 = GetNastr(1, 703, 789, 967);
    session.Nastr_1_703_800_14 = Flag(1, 703, 800, 14);

    session.Nastr_4_702_800_10 = stock::HideStockValues(
        Flag(4, 702, 800, 10), GetNastr(1, 705, 301, 327), session.CurrentUserNo);
}

} // namespace app
