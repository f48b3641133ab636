// "Месечни отчети": the chosen settings of the monthly statements and the layouts of the
// balance sheet (BalNastr) and the income statement (OPR_Nastr), each edited in its grid through
// the server's generic row writes and listed in its choice box; the active balance layout's Id is
// the box's Tag, saved under 4.802.827/10, and the chosen layout's table goes into MesBal or
// MesOpr. A layout must name a table that exists.
#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "admin/settings/SettingsGrids.h"
#include "admin/settings/SettingsPageView.h"
#include "admin/settings/ToolSettingsPages.h"
#include "catalogs/KartRows.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"

namespace admin {

namespace {

constexpr SettingKey kActiveLayout{4, 802, 827, 10};

using Columns = std::vector<std::pair<const char*, const char*>>;

struct LayoutList {
    LayoutList(ui::Component& form, ui::Control& sheet, const char* box, const char* langBox)
        : Box(&form, box, &sheet), LangBox(&form, langBox, &sheet) {
        Box.SetStyle(ui::ComboStyle::DropDownList);
        LangBox.SetStyle(ui::ComboStyle::DropDownList);
    }
    ui::ComboBox Box;
    ui::ComboBox LangBox; // "Български" (0), then the languages' names (their ID)
    std::vector<int> LangIds;
    SettingsGrid Grid;
    SettingsGrid Languages;
    std::vector<int> Ids; // TmpSL: the layouts' Ids in the order of the box
    const char* TableField = "TBName";
    ui::Control* Table = nullptr; // MesBal or MesOpr
};

struct MonthlyPage {
    MonthlyPage(ui::Component& form, ui::Control& sheet)
        : Balance(form, sheet, "NastrBox", "LangBox"),
          Income(form, sheet, "OPRNstrBox", "OPRLangBox") {}
    LayoutList Balance, Income;
    SettingsGrid Turnover; // the turnover sheet keeps only its header texts
};

// The header texts of a statement's languages: the balance sheet's captions, or the income
// statement's where they differ.
Columns LanguageColumns(const char* title, const char* left, const char* right,
                        const char* sections) {
    return {{"LangName", "Език"}, {"BALANS", title},         {"NA", "На"},
            {"God", "Година"},    {"Mes", "Месец"},          {"PG", "Стр."},
            {"Aktiv", left},      {"Pasiv", right},          {"Razdeli", sections},
            {"Suma", "Сума"},     {"TekGod", "Текуща год."}, {"PreGod", "Предходна год."}};
}

// Refills the box from the layouts' rows; the row of the stored Id becomes the box's text.
void FillBox(LayoutList& l) {
    l.Box.Items().Clear();
    l.Ids.clear();
    l.Box.SetItemIndex(-1);
    catalogs::KartRows& rows = *l.Grid.Rows;
    if (!rows.Active())
        return;
    const int stored = core::TryStrToInt(core::Trim(common::GetNastr(4, 802, 827, 10))).value_or(0);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        l.Ids.push_back(static_cast<int>(rows.FieldByName("Id").AsInteger()));
        l.Box.Items().Add(rows.FieldByName("NastrName").AsString());
        if (l.Ids.back() == stored) {
            l.Box.SetItemIndex(static_cast<int>(l.Ids.size()) - 1);
            l.Box.SetTag(stored);
        }
    }
}

void BoxChanged(LayoutList& l) {
    const int index = l.Box.ItemIndex();
    if (index < 0 || index >= static_cast<int>(l.Ids.size()))
        return;
    l.Box.SetTag(l.Ids[static_cast<std::size_t>(index)]);
    catalogs::KartRows& rows = *l.Grid.Rows;
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.FieldByName("Id").AsInteger() == l.Box.Tag()) {
            l.Table->SetText(rows.FieldByName(l.TableField).AsString());
            return;
        }
}

// The language box from the language rows: "Български" first with the value 0.
void FillLanguages(LayoutList& l) {
    l.LangBox.Items().Clear();
    l.LangIds = {0};
    l.LangBox.Items().Add("Български");
    catalogs::KartRows& rows = *l.Languages.Rows;
    if (rows.Active())
        for (rows.First(); !rows.Eof(); rows.Next()) {
            l.LangIds.push_back(static_cast<int>(rows.FieldByName("ID").AsInteger()));
            l.LangBox.Items().Add(rows.FieldByName("LangName").AsString());
        }
}

// The language of the current layout shown in the box.
void ShowLanguage(LayoutList& l) {
    catalogs::KartRows& rows = *l.Grid.Rows;
    const int lang =
        rows.Active() && !rows.IsEmpty()
            ? core::TryStrToInt(core::Trim(rows.FieldByName("Lang").AsString())).value_or(0)
            : 0;
    l.LangBox.SetItemIndex(0);
    for (std::size_t i = 0; i < l.LangIds.size(); ++i)
        if (l.LangIds[i] == lang)
            l.LangBox.SetItemIndex(static_cast<int>(i));
}

// The chosen language written into the current layout row (posted with it).
void LanguageChosen(LayoutList& l) {
    catalogs::KartRows& rows = *l.Grid.Rows;
    const int index = l.LangBox.ItemIndex();
    if (!rows.Active() || rows.IsEmpty() || index < 0 ||
        index >= static_cast<int>(l.LangIds.size()))
        return;
    if (rows.State() == data::DataSetState::Browse)
        rows.Edit();
    rows.FieldByName("Lang").SetValue(
        data::Value(std::to_string(l.LangIds[static_cast<std::size_t>(index)])));
}

void OpenLayouts(LayoutList& l) {
    OpenSettingsGrid(l.Languages);
    FillLanguages(l);
    OpenSettingsGrid(l.Grid);
    FillBox(l);
    ShowLanguage(l);
}

// A grid of the settings' own tables (DBSys unless given).
SettingsGrid OwnGrid(SettingsPageView& page, const char* name, const char* table,
                     const Columns& columns, const char* alias = "DBSys") {
    SettingsGrid g = AddSettingsGrid(page, name, table, columns, 60);
    g.Rows->SetTable(alias, table);
    return g;
}

void WireList(SettingsPageView& page, LayoutList& l, const char* grid, const char* table,
              const char* field, const char* edit, const char* langGrid, const char* langTable,
              const Columns& langColumns) {
    l.TableField = field;
    l.Table = page.Find(edit);
    l.Grid = OwnGrid(page, grid, table,
                     {{"NastrName", "Име"},
                      {field, "Таблица"},
                      {"Title", "Заглавие"},
                      {"Lang", "Език"},
                      {"Valuta", "Валута"}});
    l.Grid.Rows->BeforePost = [field](data::DataSet& rows) {
        if (!LayoutTableExists(rows.FieldByName(field).AsString()))
            throw core::Error("Няма такава таблица!");
    };
    l.Grid.Rows->AfterScroll = [&l](data::DataSet&) { ShowLanguage(l); };
    page.Adopt(l.Box);
    page.Adopt(l.LangBox);
    page.AddRow({&l.Box, &l.LangBox});
    l.Box.OnChange = [&l](ui::Component&) { BoxChanged(l); };
    l.LangBox.OnChange = [&l](ui::Component&) { LanguageChosen(l); };
    l.Languages = OwnGrid(page, langGrid, langTable, langColumns);
}

bool PostLayouts(LayoutList& l) {
    if (!PostSettingsGridNewKey(l.Languages, "ID"))
        return false;
    const bool fresh =
        l.Grid.Rows->Active() && l.Grid.Rows->Editing() && l.Grid.Rows->FieldByName("Id").IsNull();
    if (!PostSettingsGridNewKey(l.Grid, "Id"))
        return false;
    if (fresh)
        FillBox(l);
    return true;
}

} // namespace

bool LayoutTableExists(const std::string& table) {
    const std::string name = core::Trim(table);
    if (name.empty() || name.size() > 40)
        return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    std::string count;
    try {
        return common::ServerSqlFields(
            "SELECT COUNT(*) AS N FROM DBSys." + data::QuoteIdentifier(name), {}, "N", count);
    } catch (const core::Error&) {
        return false;
    }
}

void WireMonthlySettingsPage(SettingsPageView& page) {
    if (page.Caption() != "Месечни отчети")
        return;
    auto state = std::make_shared<MonthlyPage>(page.Owner(), page.Sheet());
    MonthlyPage& s = *state;
    page.Keep(state);
    page.SetRowVisible("MesBal", false);
    page.SetRowVisible("MesOpr", false);
    WireList(page, s.Balance, "DBCtrlGrid3", "BalNastr", "TbName", "MesBal", "DBCtrlGrid4",
             "BalLang", LanguageColumns("Баланс", "Актив", "Пасив", "Раздели"));
    WireList(page, s.Income, "DBCtrlGrid6", "OPR_Nastr", "TBName", "MesOpr", "DBCtrlGrid5",
             "OPR_Lang", LanguageColumns("Отчет", "Разходи", "Приходи", "П. Р."));
    s.Turnover = OwnGrid(page, "DBCtrlGrid2", "Oborotna_Lang",
                         {{"LangName", "Език"},
                          {"Balans", "Об.Ведомост"},
                          {"NA", "На"},
                          {"God", "Год."},
                          {"Mes", "Мес."},
                          {"PG", "Стр."},
                          {"Aktiv", "Салдо нач.годината"},
                          {"Pasiv", "Салдо нач.месеца"},
                          {"Razdeli", "Салдо към месеца"},
                          {"Suma", "Сметка"},
                          {"TekGod", "Обороти за месеца"},
                          {"PreGod", "Обороти за годината"}},
                         "DBPelva");
    ThenRun(page.AfterLoad, [&s] {
        OpenLayouts(s.Balance);
        OpenLayouts(s.Income);
        OpenSettingsGrid(s.Turnover);
    });
    page.AfterSave = [&page, &s] {
        if (!PostLayouts(s.Balance) || !PostLayouts(s.Income) ||
            !PostSettingsGridNewKey(s.Turnover, "Kod"))
            return false;
        return page.SaveKey(kActiveLayout, std::to_string(s.Balance.Box.Tag()));
    };
}

} // namespace admin
