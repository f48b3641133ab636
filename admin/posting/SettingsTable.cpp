// The pages of the settings dialog and the lookups of their rows by key.
#include "admin/posting/SettingsTable.h"

#include <tuple>
#include <utility>

#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace admin {

// Turns setting keys into text and back, and joins the row lists of the single pages into one
// table searched by key. SettingsPages builds that table from kPages at its first call and keeps
// it unchanged; FindSettingRow scans it, and SettingDescription makes its text from the row and
// page found. The order of kPages is therefore both the order of the pages and the order of the
// search.
std::string SettingKey::Text() const {
    return std::to_string(VidRab) + "." + std::to_string(SubRab) + "." + std::to_string(Nomer) +
           "." + std::to_string(VidNastr);
}

// For display only: ParseSettingKey splits at dots, so "4.802.880/10" has three parts and is not
// read back.
std::string SettingKey::Shown() const {
    return std::to_string(VidRab) + "." + std::to_string(SubRab) + "." + std::to_string(Nomer) +
           "/" + std::to_string(VidNastr);
}

// Compares the numbers from left to right, so 1.971.9711.10 comes before 1.971.9716.1. It looks at
// the same four fields as the equality, so two keys of which neither is less are equal.
bool SettingKey::operator<(const SettingKey& o) const {
    return std::tie(VidRab, SubRab, Nomer, VidNastr) <
           std::tie(o.VidRab, o.SubRab, o.Nomer, o.VidNastr);
}

std::optional<SettingKey> ParseSettingKey(const std::string& text) {
    const std::vector<std::string> parts = core::Split(core::Trim(text), '.');
    if (parts.size() != 4)
        return std::nullopt;
    int n[4];
    for (int i = 0; i < 4; ++i) {
        const auto v = core::TryStrToInt(parts[static_cast<std::size_t>(i)]);
        if (!v)
            return std::nullopt;
        n[i] = *v;
    }
    return SettingKey{n[0], n[1], n[2], n[3]};
}

namespace {

// The pages in the order of the tree and the rows of each; nullptr a page without rows yet. One
// page per node of the tree but the group "Каса и банка" (it shows "Глобални"); the two nodes
// "Валутен отчет" share one page.
const std::pair<const char*, std::vector<SettingRow> (*)()> kPages[] = {
    {"Глобални", &GlobalSettingsRows},
    {"Допълнителни Глобални настройки", &GlobalExtraSettingsRows},
    {"Картотечни настройки", &CardSettingsRows},
    {"Допълннителни картотечни настройки", &MoreCardSettingsRows},
    {"За ДДС и акцизи", &VatSettingsRows},
    {"Протокол по чл.90 ал.2", nullptr},
    {"Регистрация по чл. 151а ЗДДС", &Vat151aSettingsRows},
    {"Месечни отчети", &MonthlyReportSettingsRows},
    {"Фактуриране", &InvoicingSettingsRows},
    {"Доп. настройки за фактуриране ", &InvoicingExtraSettingsRows},
    {"Филтри (Потребител - складове)", &UserFilterSettingsRows},
    {"Постоянни текстове", &FixedTextSettingsRows},
    {"Специални", &SpecialSettingsRows},
    {"Специални 1", &Special1SettingsRows},
    {"Наименования на разпечатките", &PrintTitleSettingsRows},
    {"Електронен формат", &MailFormatSettingsRows},
    {"Лого", &LogoSettingsRows},
    {"Пакетаж", &PackagingSettingsRows},
    {"Договори за услуги", &ServiceContractSettingsRows},
    {"Материални ресурси", &MaterialsSettingsRows},
    {"Доп. настройки на мат. ресурси", &MaterialsExtraSettingsRows},
    {"Специални настройки на мат. ресурси", &MaterialsSpecialSettingsRows},
    {"Каса II", &CashSettingsRows},
    {"Валутна каса", &CurrencyCashSettingsRows},
    {"Банка", &BankSettingsRows},
    {"Валутна банка", &CurrencyBankSettingsRows},
    {"Каса /стара/", &OldCashSettingsRows},
    {"Валутен отчет", &CurrencyReportSettingsRows},
    {"Авансов отчет", &AdvanceReportSettingsRows},
    {"Митнически декларации", &CustomsSettingsRows},
    {"Специални разчети с клиенти I", &CustomerSettlementSettingsRows},
    {"Специални разчети с клиенти II", &CustomerSettlement2SettingsRows},
    {"Специални разчети с доставчици", &SupplierSettlementSettingsRows},
    {"Магазин", &ShopSettingsRows},
    {"Допълнителни икони", &ExtraIconSettingsRows},
    {"Касови бележки", &FiscalReceiptSettingsRows},
    {"Доп. настройки за производство", &ProductionSettingsRows},
    {"Специални настройки производство", &ProductionSpecialSettingsRows},
    {"Разширени настройки", &CuttingSettingsRows},
    {"Импорт / Експорт", &ImportExportSettingsRows},
    {"Импорт от текстови файлове", &TextImportSettingsRows},
    {"Ограничения", &RestrictionSettingsRows},
    {"FTP Настройки", &FtpSettingsRows},
    {"Автоматично архивиране", &ArchiveSettingsRows},
    {"Сторно настройки", &StornoSettingsRows},
    {"Автоматично заключване", &AutoLockSettingsRows},
    {"Системни настройки", &SystemSettingsRows},
    {"Допълнителни Броячи", nullptr},
    {"Дълготрайни активи", &FixedAssetSettingsRows},
    {"Обработки", &ProcessingSettingsRows},
    {"Интерактивен Анализ", &AnalysisSettingsRows},
    {"Анализ Продажби", &SalesAnalysisSettingsRows},
    {"Анализ Покупки", &PurchaseAnalysisSettingsRows},
    {"Анализ Заявки", nullptr},
    {"Бюджет", &BudgetSettingsRows},
    {"Главен счетоводител", &ChiefAccountantSettingsRows},
    {"ISO", &IsoSettingsRows},
    {"Настройка УПИ", &UpiSettingsRows},
    {"Настройка Tuvrodex", &TuvrodexSettingsRows},
    {"Настройка Лизинг", &LeasingSettingsRows},
    {"SASys", nullptr},
};

} // namespace

const std::vector<SettingsPageRows>& SettingsPages() {
    // The static is filled once, even when several threads come first together. Later calls return
    // the same vector, which keeps the pointers handed out by FindSettingRow valid.
    static const std::vector<SettingsPageRows> pages = [] {
        std::vector<SettingsPageRows> p;
        // A page without a row function still gets an entry with empty Rows, so the positions of
        // the pages match kPages.
        for (const auto& [caption, rows] : kPages)
            p.push_back({caption, rows != nullptr ? rows() : std::vector<SettingRow>{}});
        return p;
    }();
    return pages;
}

// Returns the first match in page order, so a key listed twice is always named by the earlier
// page. When nothing matches, the caller's page pointer is left as it was.
const SettingRow* FindSettingRow(const SettingKey& key, const char** page) {
    for (const SettingsPageRows& p : SettingsPages())
        for (const SettingRow& r : p.Rows)
            if (r.Key == key) {
                if (page != nullptr)
                    *page = p.Caption;
                return &r;
            }
    return nullptr;
}

std::string SettingDescription(const SettingKey& key) {
    const char* page = nullptr;
    const SettingRow* row = FindSettingRow(key, &page);
    if (row == nullptr)
        return {};
    // The page is set whenever a row is found, so it is not null here. It tells apart short
    // captions: the row "Папка" of "Главен счетоводител" is described as "Главен счетоводител:
    // Папка".
    return std::string(page) + ": " + row->Caption;
}

// Nomer is left open: 1.99.7/1 matches and 1.99.7/2 does not. BuildProtocol does not apply this
// test; it takes any key that parses.
bool IsWindowListKey(const SettingKey& key) {
    return key.VidRab == 1 && key.SubRab == 99 && key.VidNastr == 1;
}

} // namespace admin
