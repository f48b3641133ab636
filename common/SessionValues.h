// Session values that the shared prompts read: set after login and when the main window is
// shown, read by the windows of every subsystem.
#pragma once
#include <optional>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace common {

// The working year and month (defaults of the year and month prompts and most reports).
extern int WorkYear;
extern int WorkMonth;
// The user's recent search texts, newest first; kept by the main window, which loads it when
// shown and saves it when closed. Empty (no list) while no main window keeps one.
extern std::optional<std::vector<std::string>> SearchHistory;
// Which archive-number counter the user works with (0, 1 or 2).
extern int ArhCounter;
// The alias of the system settings database: "DBSys" locally; the login sets the server-side
// name in server mode.
extern std::string SysAliasName;

// Set by the login: the current user number (-1 until a user is known).
extern int CurrentUserNo;
// Set by the login: the suffix of the text fields in the chosen language ("_Text" Bulgarian,
// "_TextGB" English).
extern std::string LanguageSuffix;

// Loaded after login (app::LoadSessionSettings); texts empty and numbers 0 until then.
// Workstation values from the program's registry key.
extern bool NoPrintDate;
extern std::string FixedWarehouse;
extern std::string FixedMol;
extern std::string FixedPriceList;
extern bool CashPrinterOn;
extern std::string CashPrinterPort;
extern int CashPrinterSpeed;
extern std::string CashPrinterPath;
extern bool LockRecipe;

// User, firm and period.
extern std::string CurrentUserName;
extern std::string UserCaption; // "Потребител №<number> - <name>"
extern core::DateTime WorkPeriodStart;
extern core::DateTime WorkPeriodEnd;
extern int AmountDecimals;
extern int CurrencyAmountDecimals;
extern int QuantityDecimals;
extern int PriceDecimals;
extern int RateDecimals;
extern std::string AmountMask;
extern std::string CurrencyAmountMask;
extern std::string QuantityMask;
extern std::string PriceMask;
extern std::string RateMask;
extern bool Nastr_4_802_700_3;
extern std::string Nastr_4_802_700_4;
extern std::string Nastr_4_802_700_5;
extern int CurrentBranch;
extern std::string Logo1; // picture bytes; empty when the server gives none
extern std::string Logo2;
extern std::string UserFilter; // thirteen values joined by #0
extern std::string CurrentContract;

// Flags and values of the firm's settings.
extern bool RemindUnitChange;
extern bool RemindFolderChange;
extern bool MinQuantityTracking;
extern bool Nastr_4_802_900_5;
extern int BackgroundColor;
extern bool LongCodesInReports;
extern bool Nastr_1_703_788_1;
extern std::string Nastr_6_30_311_12;
extern bool Nastr_6_67_777_1;
extern bool NegativeMaterials;
extern bool NegativeGoods;
extern bool NegativeProducts;
extern bool NoProtocolTrackingSales;
extern bool NoProtocolTrackingPurchases;
extern bool LotTracking;
extern int Nastr_1_703_788_788;
extern bool SecondUnitInSales;
extern std::string Nastr_1_704_736_1;
extern bool Nastr_1_704_736_12;
extern bool Nastr_4_802_880_800;
extern bool Nastr_4_802_880_850;
extern bool Nastr_4_802_880_851;
extern bool AutoFillQuantity;
extern bool Nastr_1_703_789_919;
extern bool Nastr_1_703_789_4004;
extern bool Nastr_1_703_789_3042;
extern bool Nastr_1_703_789_3044;
extern bool Nastr_1_703_789_4010;
extern bool Nastr_1_703_789_970;
extern std::string Nastr_1_703_789_965;
extern std::string Nastr_1_703_789_966;
extern std::string Nastr_1_703_789_967;
extern bool Nastr_1_703_800_14;
extern bool Nastr_4_702_800_10;

// Set by the main window.
// The firm's data from table Firma by lower-case key (f_text, f_bulstat, faddr_text, ...).
extern std::map<std::string, std::string> FirmData;
// The firm data text of a key ("f_text"); empty when the firm has none.
std::string FirmText(const std::string& key);
extern int CurrentFolder;
extern std::string CurrentUnit;
extern bool ConsignmentFlag;
// The directory of the alias Temp (the private work directory of the session).
extern std::string TempDir;
// One entry per extra icon: image index -> "menu1@menu2@feature".
extern std::map<int, std::string> ExtIconCommands;
// The feature last opened through the dispatcher, and the archive numbers of the last
// document saved through the server (error reports).
struct FeatureTriple {
    int Menu1 = 0, Menu2 = 0, Feature = 0;
};
extern FeatureTriple CurrentFeature;
extern std::int64_t Sar1;
extern std::int64_t Sar2;
// The firm login's database state and message.
extern int FirmDBState;
extern std::string FirmDbMsg;

// Copies of settings read when the main window is created and shown (fixed for the run).
extern bool Nastr_1_703_789_924;
extern bool Nastr_1_703_789_925;
extern bool Nastr_1_703_789_720;
extern bool Nastr_1_703_789_3009;
extern bool Nastr_1_703_789_721;
extern bool Nastr_1_703_789_920;
extern bool Nastr_1_703_788_888;
extern int Nastr_4_802_880_811;
extern bool Nastr_4_802_880_813;
extern bool Nastr_4_802_880_815;
extern bool Nastr_1_703_789_723;
extern bool Nastr_1_703_789_3001;
extern bool Nastr_1_703_789_3045;
extern bool Nastr_1_703_789_610;
extern bool Nastr_1_703_789_611;
extern bool Nastr_1_703_789_999;
extern bool Nastr_1_703_789_901;
extern bool Nastr_1_703_789_903;
extern bool Nastr_4_802_880_812;
extern std::string Nastr_1_703_789_UserPrices; // 1/703/789/(1000 + user number)
extern std::string Nastr_1_703_789_1000;       // the 1000 text when 999 is on, else "."

} // namespace common
