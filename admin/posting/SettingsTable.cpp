// The pages of the settings dialog and the lookups of their rows by key.
#include "admin/posting/SettingsTable.h"

#include <tuple>
#include <utility>

#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace admin {

std::string SettingKey::Text() const {
    return std::to_string(VidRab) + "." + std::to_string(SubRab) + "." + std::to_string(Nomer) +
           "." + std::to_string(VidNastr);
}

std::string SettingKey::Shown() const {
    return std::to_string(VidRab) + "." + std::to_string(SubRab) + "." + std::to_string(Nomer) +
           "/" + std::to_string(VidNastr);
}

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

const std::vector<SettingsPageRows>& SettingsPages() {
    // One page per node of the tree but the group "Каса и банка" (it shows "Глобални"); the two
    // nodes "Валутен отчет" share one page.
    static const std::vector<SettingsPageRows> pages = [] {
        std::vector<SettingsPageRows> p = {{"Глобални", GlobalSettingsRows()}};
        for (const char* caption : {"Допълнителни Глобални настройки",
                                    "Картотечни настройки",
                                    "Допълннителни картотечни настройки",
                                    "За ДДС и акцизи",
                                    "Протокол по чл.90 ал.2",
                                    "Регистрация по чл. 151а ЗДДС",
                                    "Месечни отчети",
                                    "Фактуриране",
                                    "Доп. настройки за фактуриране ",
                                    "Филтри (Потребител - складове)",
                                    "Постоянни текстове",
                                    "Специални",
                                    "Специални 1",
                                    "Наименования на разпечатките",
                                    "Електронен формат",
                                    "Лого",
                                    "Пакетаж",
                                    "Договори за услуги",
                                    "Материални ресурси",
                                    "Доп. настройки на мат. ресурси",
                                    "Специални настройки на мат. ресурси",
                                    "Каса II",
                                    "Валутна каса",
                                    "Банка",
                                    "Валутна банка",
                                    "Каса /стара/",
                                    "Валутен отчет",
                                    "Авансов отчет",
                                    "Митнически декларации",
                                    "Специални разчети с клиенти I",
                                    "Специални разчети с клиенти II",
                                    "Специални разчети с доставчици",
                                    "Магазин",
                                    "Допълнителни икони",
                                    "Касови бележки",
                                    "Доп. настройки за производство",
                                    "Специални настройки производство",
                                    "Разширени настройки",
                                    "Импорт / Експорт",
                                    "Импорт от текстови файлове",
                                    "Ограничения",
                                    "FTP Настройки",
                                    "Автоматично архивиране",
                                    "Сторно настройки",
                                    "Автоматично заключване",
                                    "Системни настройки",
                                    "Допълнителни Броячи",
                                    "Дълготрайни активи",
                                    "Обработки",
                                    "Интерактивен Анализ",
                                    "Анализ Продажби",
                                    "Анализ Покупки",
                                    "Анализ Заявки",
                                    "Бюджет",
                                    "Главен счетоводител",
                                    "ISO",
                                    "Настройка УПИ",
                                    "Настройка Tuvrodex",
                                    "Настройка Лизинг",
                                    "SASys"})
            p.push_back({caption, {}});
        // The pages whose rows are listed.
        const std::pair<const char*, std::vector<SettingRow> (*)()> listed[] = {
            {"Магазин", &ShopSettingsRows},
            {"Материални ресурси", &MaterialsSettingsRows},
            {"Доп. настройки на мат. ресурси", &MaterialsExtraSettingsRows},
            {"Специални настройки на мат. ресурси", &MaterialsSpecialSettingsRows},
            {"Допълнителни Глобални настройки", &GlobalExtraSettingsRows},
            {"Дълготрайни активи", &FixedAssetSettingsRows},
            {"Обработки", &ProcessingSettingsRows},
            {"Валутен отчет", &CurrencyReportSettingsRows},
            {"Каса II", &CashSettingsRows},
            {"Валутна каса", &CurrencyCashSettingsRows},
            {"Каса /стара/", &OldCashSettingsRows},
            {"Авансов отчет", &AdvanceReportSettingsRows},
            {"Касови бележки", &FiscalReceiptSettingsRows},
            {"Банка", &BankSettingsRows},
            {"Валутна банка", &CurrencyBankSettingsRows},
            {"Митнически декларации", &CustomsSettingsRows},
            {"Специални разчети с клиенти I", &CustomerSettlementSettingsRows},
            {"Специални разчети с клиенти II", &CustomerSettlement2SettingsRows},
            {"Специални разчети с доставчици", &SupplierSettlementSettingsRows},
        };
        for (const auto& [caption, rows] : listed)
            for (SettingsPageRows& page : p)
                if (std::string(page.Caption) == caption)
                    page.Rows = rows();
        return p;
    }();
    return pages;
}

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
    return std::string(page) + ": " + row->Caption;
}

bool IsWindowListKey(const SettingKey& key) {
    return key.VidRab == 1 && key.SubRab == 99 && key.VidNastr == 1;
}

} // namespace admin
