// The session object of a logged-in workstation: what the login, the settings read after it and
// the main window set, and what the shell and the windows of every subsystem read. The program
// builds one and installs it on the application object for the run; each test builds its own.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/AccountRecord.h"
#include "common/PostingContext.h"
#include "platform/core/DateTime.h"
#include "server/DataModuleSession.h"

namespace common {

// A feature of the dispatcher by its three numbers.
struct FeatureTriple {
    int Menu1 = 0, Menu2 = 0, Feature = 0;
};

class ClientSession : public DataModuleSession {
public:
    // The working year and month (defaults of the year and month prompts and most reports).
    int WorkYear = 0;
    int WorkMonth = 0;
    // The user's recent search texts, newest first; kept by the main window, which loads it when
    // shown and saves it when closed. Empty (no list) while no main window keeps one.
    std::optional<std::vector<std::string>> SearchHistory;
    // Which archive-number counter the user works with (0, 1 or 2).
    int ArhCounter = 0;
    // The alias of the system settings database: "DBSys" locally; the login sets the server-side
    // name in server mode.
    std::string SysAliasName = "DBSys";

    // Set by the login: the current user number (-1 until a user is known).
    int CurrentUserNo = -1;
    // Set by the login: the suffix of the text fields in the chosen language ("_Text" Bulgarian,
    // "_TextGB" English).
    std::string LanguageSuffix = "_Text";

    // Loaded after login (app::LoadSessionSettings); texts empty and numbers 0 until then.
    // Workstation values from the program's registry key.
    bool NoPrintDate = false;
    std::string FixedWarehouse;
    std::string FixedMol;
    std::string FixedPriceList;
    bool CashPrinterOn = false;
    std::string CashPrinterPort;
    int CashPrinterSpeed = 0;
    std::string CashPrinterPath;
    bool LockRecipe = false;

    // User, firm and period.
    std::string CurrentUserName;
    std::string UserCaption; // "Потребител №<number> - <name>"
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
    std::string Logo1; // picture bytes; empty when the server gives none
    std::string Logo2;
    std::string UserFilter; // thirteen values joined by #0
    std::string CurrentContract;
    // The contract number the contract pick list returned last, "0" when none was chosen.
    std::string LastContractId = "0";
    // The imported data mails stay on the mail server (the waiting-mails picker's box).
    bool KeepMailsOnServer = false;

    // Flags and values of the firm's settings.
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

    // Set by the main window.
    // The firm's data from table Firma by lower-case key (f_text, f_bulstat, faddr_text, ...).
    std::map<std::string, std::string> FirmData;
    // The firm data text of a key ("f_text"); empty when the firm has none.
    std::string FirmText(const std::string& key) const;
    int CurrentFolder = 0;
    std::string CurrentUnit;
    bool ConsignmentFlag = false;
    // The directory of the alias Temp (the private work directory of the session).
    std::string TempDir;
    // One entry per extra icon: image index -> "menu1@menu2@feature".
    std::map<int, std::string> ExtIconCommands;
    // The feature last opened through the dispatcher, and the archive numbers of the last
    // document saved through the server (error reports).
    FeatureTriple CurrentFeature;
    std::int64_t Sar1 = 0;
    std::int64_t Sar2 = 0;
    // The firm login's database state and message.
    int FirmDBState = 0;
    std::string FirmDbMsg;

    // Copies of settings read when the main window is created and shown (fixed for the run).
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
    std::string Nastr_1_703_789_UserPrices; // 1/703/789/(1000 + user number)
    std::string Nastr_1_703_789_1000;       // the 1000 text when 999 is on, else "."

    // The key of the row last current in a card-file window; the card-file windows write it when
    // they close, the "Картотека" button of a pick list reads it.
    std::string LastCardKey;
    // From the print data of the last printed sales document (set by the print router): the
    // client's e-mail address and the mail-subject text (for invoices the month and year),
    // read by the export and mail of the preview windows.
    std::string LastDocMailAddress;
    std::string LastDocMailSuffix;
    // The cash paid as last accepted by the change calculator (read by the receipt print).
    double CashPaidAmount = 0;
    // Calls of ChooseLineKind since the sales invoice window last set it to 0.
    int LineKindMenuCount = 0;
    // Set for the length of a processing that allows a "-" past the first character of an
    // account expression.
    bool AccountExprMinusAllowed = false;
    // The kind of turnover rows (BelS) the synthetic and correspondent forms read.
    int AccountExprBelS = 0;

    // The session length in seconds (900, or longer when the server allows it) and the moment of
    // the last activity: the main window's countdown.
    int SessionLength = 900;
    core::DateTime LastActivity;
    // Set by the update download just before it closes the login with Cancel; read once by the
    // start-up after the login has closed.
    bool UpdateInstalled = false;
    // The process's exit code, set by the login's regional check (1); 0 otherwise.
    int ProgramExitCode = 0;

    // The active invoice counter of the sales documents: 0 the first, 1 the second (the second
    // is in use when Nastr_1_703_789_723 is on).
    int InvoiceCounterSelection = 0;
    // The customer display of the fiscal device is in use (set when a sales form is shown).
    bool CustomerDisplayFlag = false;
    // A document form runs the consignment-protocol line dialog.
    bool ConsiEntryFL = false;
    // The statistical procedure and the region last taken from the Intrastat dialog.
    std::string IntrastatStatPrc;
    std::string IntrastatRegion;
    // The sending country, country of origin and statistical procedure of the last goods line
    // accepted on a purchase invoice; the next goods line with Intrastat data starts from them.
    std::string PurchaseLineSendCountry;
    std::string PurchaseLineOriginCountry;
    std::string PurchaseLineStatProc;
    // The sending country last confirmed in the Intrastat dialog of a purchase protocol; the
    // protocols' goods lines start from it.
    std::string LastSndCountry;

    // The account and analytic levels that a document proposes for a line (see PostingContext).
    PostingContext Posting;
    // The current account selection that the account dialogs fill.
    AccountRecord CurrentAccount;
};

// The installed session; throws core::Error when none is installed.
ClientSession& CurrentSession();
// The installed session, or nullptr.
ClientSession* InstalledSession();
// The posting context of the installed session; throws core::Error when none is installed.
PostingContext& CurrentPostingContext();

// The firm data text of a key ("f_text") in the installed session; empty when the firm has none.
std::string FirmText(const std::string& key);

} // namespace common
