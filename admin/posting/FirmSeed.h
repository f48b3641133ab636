// What every firm's data starts with, for the server's firm databases and the local store alike:
// the tables (migrations), the firm data names, the single-row tables, the strictly read
// settings and the users with their rights.
#pragma once
#include <string>
#include <vector>

namespace data {
class Session;
}

namespace admin {

struct SeedUser {
    int Id = 0;       // SPOTR_Id, the user number
    std::string Name; // SPOTRNm_Text
    // SPOTR_Pass: an argon2id hash (PasswordHash.h), or empty where another store checks the
    // password (the server's firm copies). A clear password is refused.
    std::string PasswordHash;
    bool AllRights = true; // a user added now gets a right to every feature of the menu tree
};

struct FirmSeed {
    std::string FirmName; // F_Text when the firm data are new
    std::vector<SeedUser> Users;
    // What a fresh installation sells from: the firm's data, a customer, a warehouse, an article,
    // a material, a service, a МОЛ, the firm's bank and bank account, the units of measure, the
    // warehouse and article levels of the stock accounts 302, 303 and 304, and this year's VAT
    // periods.
    bool DemoRows = false;
};

// What a call added (zero everywhere when the data were complete).
struct SeedResult {
    int Migrations = 0;
    int Users = 0;
    int Rights = 0;
    int FirmaRows = 0;
    int Settings = 0;
    int SingleRows = 0; // rows of SchYearMon, SchPer, DayState and SYS_VD
    int CodeRows = 0;   // rows of the code lists that sales documents need, and demo rows
};

// Applies the registered migrations and adds what is missing: every firm data name (F_Text gets
// the firm name), the one row of SchYearMon (this year and month), SchPer (this calendar year),
// DayState (800, no export) and SYS_VD (counters at 0), the settings that are read strictly,
// the code lists without which no sales document can be entered (deal and document kinds of VAT
// and their pairs, payment ways, sales directions, VAT-ledger columns, VAT regime, the sales VAT
// account as parameter account 1), the code lists of the first day's other documents (purchase
// deals, acquisition codes, business operations, cash directions, cost codes, parameter accounts,
// the statements' off-balance accounts), the analytic levels and the chart's levels when the firm
// has none, the demo rows when asked, and each user that SPOTR does not
// hold yet, with all rights when asked. Nothing that exists is
// changed, so a second call adds nothing and keeps the user's data. Throws core::Error.
SeedResult SeedFirmData(data::Session& session, const FirmSeed& seed);

// The names of the firm data rows (table Firma, field ST_Name), in the order of the firm window.
const std::vector<std::string>& FirmaNames();

struct SettingDefault {
    int VidRab, SubRab, Nomer, VidNastr;
    const char* Nastr;
};
// The settings a new firm gets: the number precisions, VAT registration, the branch element,
// the warehouse receipt after a purchase invoice, cash account 501 synthetic, base currency 1,
// the fiscal device's tax groups and payment types, the cash, bank and advance report accounts.
const std::vector<SettingDefault>& DefaultSettings();

} // namespace admin
