// Storage of the session values.
#include "common/SessionValues.h"

namespace common {

// Holds the values shared across windows as plain global variables, each with the value it has
// until the login or the main window sets it. Nothing here loads them or records that they were
// loaded, so a 0, false or empty text can mean either not set yet or set to just that. The
// variables of class type are built at program start, in no fixed order against those of other
// source files, so a static initializer elsewhere must not read them.
int WorkYear = 0;
int WorkMonth = 0;
// No value means that no list is kept, while an empty vector is a list without entries yet; test
// the optional before using it.
std::optional<std::vector<std::string>> SearchHistory;
int ArhCounter = 0;
std::string SysAliasName = "DBSys";

// -1 lets a reader tell "no user known" from a user numbered 0.
int CurrentUserNo = -1;
std::string LanguageSuffix = "_Text";
bool NoPrintDate = false;
std::string FixedWarehouse;
std::string FixedMol;
std::string FixedPriceList;
bool CashPrinterOn = false;
std::string CashPrinterPort;
int CashPrinterSpeed = 0;
std::string CashPrinterPath;
bool LockRecipe = false;
std::string CurrentUserName;
std::string UserCaption;
core::DateTime WorkPeriodStart;
core::DateTime WorkPeriodEnd;
int AmountDecimals = 0;
int CurrencyAmountDecimals = 0;
int QuantityDecimals = 0;
int PriceDecimals = 0;
int RateDecimals = 0;
std::string AmountMask;
std::string CurrencyAmountMask;
std::string QuantityMask;
std::string PriceMask;
std::string RateMask;
bool Nastr_4_802_700_3 = false;
std::string Nastr_4_802_700_4;
std::string Nastr_4_802_700_5;
int CurrentBranch = 0;
std::string Logo1;
std::string Logo2;
std::string UserFilter;
std::string CurrentContract;
bool RemindUnitChange = false;
bool RemindFolderChange = false;
bool MinQuantityTracking = false;
bool Nastr_4_802_900_5 = false;
int BackgroundColor = 0;
bool LongCodesInReports = false;
bool Nastr_1_703_788_1 = false;
std::string Nastr_6_30_311_12;
bool Nastr_6_67_777_1 = false;
bool NegativeMaterials = false;
bool NegativeGoods = false;
bool NegativeProducts = false;
bool NoProtocolTrackingSales = false;
bool NoProtocolTrackingPurchases = false;
bool LotTracking = false;
int Nastr_1_703_788_788 = 0;
bool SecondUnitInSales = false;
std::string Nastr_1_704_736_1;
bool Nastr_1_704_736_12 = false;
bool Nastr_4_802_880_800 = false;
bool Nastr_4_802_880_850 = false;
bool Nastr_4_802_880_851 = false;
bool AutoFillQuantity = false;
bool Nastr_1_703_789_919 = false;
bool Nastr_1_703_789_4004 = false;
bool Nastr_1_703_789_3042 = false;
bool Nastr_1_703_789_3044 = false;
bool Nastr_1_703_789_4010 = false;
bool Nastr_1_703_789_970 = false;
std::string Nastr_1_703_789_965;
std::string Nastr_1_703_789_966;
std::string Nastr_1_703_789_967;
bool Nastr_1_703_800_14 = false;
bool Nastr_4_702_800_10 = false;

std::map<std::string, std::string> FirmData;
// Looks up with find, because operator[] would add an empty entry for each missing key. The match
// is case-sensitive: with only "f_text" stored, FirmText("F_TEXT") gives an empty text.
std::string FirmText(const std::string& key) {
    auto it = FirmData.find(key);
    return it == FirmData.end() ? std::string() : it->second;
}
int CurrentFolder = 0;
std::string CurrentUnit;
bool ConsignmentFlag = false;
std::string TempDir;
std::map<int, std::string> ExtIconCommands;
// 0/0/0 from the member defaults until a feature is opened.
FeatureTriple CurrentFeature;
std::int64_t Sar1 = 0;
std::int64_t Sar2 = 0;
int FirmDBState = 0;
std::string FirmDbMsg;

bool Nastr_1_703_789_924 = false;
bool Nastr_1_703_789_925 = false;
bool Nastr_1_703_789_720 = false;
bool Nastr_1_703_789_3009 = false;
bool Nastr_1_703_789_721 = false;
bool Nastr_1_703_789_920 = false;
bool Nastr_1_703_788_888 = false;
int Nastr_4_802_880_811 = 0;
bool Nastr_4_802_880_813 = false;
bool Nastr_4_802_880_815 = false;
bool Nastr_1_703_789_723 = false;
bool Nastr_1_703_789_3001 = false;
bool Nastr_1_703_789_3045 = false;
bool Nastr_1_703_789_610 = false;
bool Nastr_1_703_789_611 = false;
bool Nastr_1_703_789_999 = false;
bool Nastr_1_703_789_901 = false;
bool Nastr_1_703_789_903 = false;
bool Nastr_4_802_880_812 = false;
std::string Nastr_1_703_789_UserPrices;
std::string Nastr_1_703_789_1000;

} // namespace common
