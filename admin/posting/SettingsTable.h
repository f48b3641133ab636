// The settings of the settings dialog as data: per page its caption and its rows (the control,
// its caption, the key, the kind, what an absent value shows, the items or the catalogue). The
// dialog builds its pages from them and the server names each stored setting from them.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace admin {

struct SettingKey {
    int VidRab = 0, SubRab = 0, Nomer = 0, VidNastr = 0;
    // "4.802.880.10", as the snapshot and the protocol write it.
    std::string Text() const;
    // "4.802.880/10", as messages name it.
    std::string Shown() const;
    bool operator==(const SettingKey&) const = default;
    bool operator<(const SettingKey& o) const;
};
// "4.802.880.10" back into its numbers; none for another text.
std::optional<SettingKey> ParseSettingKey(const std::string& text);

enum class SettingKind {
    Bool,         // check box: "True"/"False"; absent or empty unchecked
    Bool01,       // as Bool, written "1"/"0"
    BoolStrict,   // as Bool; absent, empty or another text stops the page
    Int,          // a whole number; a combo box's item index when Items are given
    Text,         // as typed, not trimmed
    Account,      // an account of the chart
    Code,         // a catalogue code (Catalogue names the catalogue)
    Amount,       // a decimal number
    List,         // values separated by commas
    Date,         // dd.mm.yyyy
    Color,        // the colour as a decimal number
    Memo,         // several lines of text, as typed (Enter starts a new line)
    BoolInverted, // check box stored inverted: "0" checked, "1" unchecked; absent checked
    Own,          // kept by the page's own handlers: the view makes, loads and saves no control
};

struct SettingRow {
    const char* Control = "";
    const char* Caption = "";
    SettingKey Key;
    SettingKind Kind = SettingKind::Text;
    // What the control shows without a stored value ("" unchecked or empty; "error": the page
    // stops loading; "none": a combo box without an item, saved as -1).
    const char* Absent = "";
    // Int: the combo box's items joined by "|"; Code: the catalogue (CatalogueFields.h);
    // Memo: "rich" for a box of rich text.
    const char* Items = "";
    // The label beside a code or account field that shows its name; "" none.
    const char* NameLabel = "";
    // Shown on the line of the row before, after its control (its caption then only names it).
    bool Beside = false;
};

// A row under no key of the settings table (VidRab 0; Nomer the page, VidNastr the row)
// is kept elsewhere: its page's own handlers load and save it.
inline bool IsStoredSetting(const SettingKey& k) {
    return k.VidRab != 0;
}
// Whether a row of the kind is a check box.
inline bool IsCheckKind(SettingKind k) {
    return k == SettingKind::Bool || k == SettingKind::Bool01 || k == SettingKind::BoolStrict ||
           k == SettingKind::BoolInverted;
}
// Whether a row is a combo box: a number with its items.
inline bool IsComboRow(const SettingRow& r) {
    return r.Kind == SettingKind::Int && *r.Items != '\0';
}

struct SettingsPageRows {
    const char* Caption = "";
    std::vector<SettingRow> Rows;
};

// Every page of the dialog in the order of its page control: "Глобални" first, the hidden
// service page "SASys" last.
const std::vector<SettingsPageRows>& SettingsPages();
// The row of a key and the caption of its page; nullptr when no page lists it.
const SettingRow* FindSettingRow(const SettingKey& key, const char** page = nullptr);
// The description the protocol prints for a key: "<page>: <caption>"; "" when none lists it.
std::string SettingDescription(const SettingKey& key);
// Whether a key is never recorded in the protocol: the users' lists of open windows (1.99.*/1).
bool IsWindowListKey(const SettingKey& key);

// The page of the global settings (GlobalSettingsRows.cpp).
std::vector<SettingRow> GlobalSettingsRows();
// The storno, automatic lock and system pages (SystemSettingsRows.cpp).
std::vector<SettingRow> StornoSettingsRows();
std::vector<SettingRow> AutoLockSettingsRows();
std::vector<SettingRow> SystemSettingsRows();
// The automatic archiving (ArchiveSettingsRows.cpp).
std::vector<SettingRow> ArchiveSettingsRows();
// The two card-file pages (CardSettingsRows.cpp).
std::vector<SettingRow> CardSettingsRows();
std::vector<SettingRow> MoreCardSettingsRows();
// The VAT and excise page and the art. 151a registration page (VatSettingsRows.cpp,
// Vat151aSettingsRows.cpp).
std::vector<SettingRow> VatSettingsRows();
std::vector<SettingRow> Vat151aSettingsRows();
// The invoicing pages (InvoicingSettingsRows.cpp, FixedTextSettingsRows.cpp,
// MailFormatSettingsRows.cpp, InvoicingExtraSettingsRows.cpp, InvoicingOptionsRows.cpp,
// InvoicingOptions1Rows.cpp).
std::vector<SettingRow> InvoicingSettingsRows();
std::vector<SettingRow> FixedTextSettingsRows();
std::vector<SettingRow> MailFormatSettingsRows();
std::vector<SettingRow> InvoicingExtraSettingsRows();
std::vector<SettingRow> SpecialSettingsRows();
std::vector<SettingRow> Special1SettingsRows();
// The page "Магазин": its switches and the shop's accounts (ShopSettingsRows.cpp).
std::vector<SettingRow> ShopSettingsRows();
// The pages of the materials (MaterialsSettingsRows.cpp).
std::vector<SettingRow> MaterialsSettingsRows();
std::vector<SettingRow> MaterialsSpecialSettingsRows();
std::vector<SettingRow> MaterialsExtraSettingsRows();
// The smaller pages of additional settings (ExtraSettingsRows.cpp).
std::vector<SettingRow> GlobalExtraSettingsRows();
std::vector<SettingRow> FixedAssetSettingsRows();
std::vector<SettingRow> ProcessingSettingsRows();
std::vector<SettingRow> CurrencyReportSettingsRows();
// The cash pages (CashSettingsRows.cpp).
std::vector<SettingRow> CashSettingsRows();
std::vector<SettingRow> CurrencyCashSettingsRows();
std::vector<SettingRow> OldCashSettingsRows();
std::vector<SettingRow> AdvanceReportSettingsRows();
std::vector<SettingRow> FiscalReceiptSettingsRows();
// The bank pages (BankSettingsRows.cpp).
std::vector<SettingRow> BankSettingsRows();
std::vector<SettingRow> CurrencyBankSettingsRows();
// The customs and special settlement pages (SettlementSettingsRows.cpp).
std::vector<SettingRow> CustomsSettingsRows();
std::vector<SettingRow> CustomerSettlementSettingsRows();
std::vector<SettingRow> CustomerSettlement2SettingsRows();
std::vector<SettingRow> SupplierSettlementSettingsRows();
// The data exchange pages (ExchangeSettingsRows.cpp) and the users' restrictions
// (RestrictionSettingsRows.cpp).
std::vector<SettingRow> ImportExportSettingsRows();
std::vector<SettingRow> TextImportSettingsRows();
std::vector<SettingRow> UserFilterSettingsRows();
std::vector<SettingRow> RestrictionSettingsRows();

// The extra icons, monthly statements, leasing, FTP, cutting and service contract pages
// (ToolSettingsRows.cpp).
std::vector<SettingRow> ExtraIconSettingsRows();
std::vector<SettingRow> MonthlyReportSettingsRows();
std::vector<SettingRow> LeasingSettingsRows();
std::vector<SettingRow> FtpSettingsRows();
std::vector<SettingRow> CuttingSettingsRows();
std::vector<SettingRow> ServiceContractSettingsRows();
// The production pages (ProductionSettingsRows.cpp).
std::vector<SettingRow> ProductionSettingsRows();
std::vector<SettingRow> ProductionSpecialSettingsRows();
// The analyses and the other small pages (SmallSettingsRows.cpp).
std::vector<SettingRow> AnalysisSettingsRows();
std::vector<SettingRow> SalesAnalysisSettingsRows();
std::vector<SettingRow> PurchaseAnalysisSettingsRows();
std::vector<SettingRow> BudgetSettingsRows();
std::vector<SettingRow> ChiefAccountantSettingsRows();
std::vector<SettingRow> IsoSettingsRows();
std::vector<SettingRow> UpiSettingsRows();
std::vector<SettingRow> PrintTitleSettingsRows();
std::vector<SettingRow> LogoSettingsRows();
std::vector<SettingRow> TuvrodexSettingsRows();
std::vector<SettingRow> PackagingSettingsRows();

} // namespace admin
