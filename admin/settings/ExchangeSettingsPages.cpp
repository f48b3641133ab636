// The data exchange pages: the catalogue list and the firm's export flag on "Импорт / Експорт",
// the exclusive boxes and the import kind on "Импорт от текстови файлове".
#include "admin/settings/ExchangeSettingsPages.h"

#include <exception>
#include <memory>
#include <string>

#include "admin/settings/SettingsPageView.h"
#include "admin/settings/UserFilterRows.h"
#include "common/KeyedWrites.h"
#include "common/Settings.h"
#include "exchange/posting/ExchangeSettings.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"

namespace admin {

namespace {

// The list's fields when the server gave none.
void EmptyExportList(data::MemTable& list) {
    // LoadExportList calls this again after a failed read, so the table is closed and its
    // definitions cleared before the seven fields are added; otherwise they would be defined
    // twice. The field names must match those in AddExportGrid, because the grid finds its columns
    // by them.
    list.Close();
    list.FieldDefs().clear();
    list.IndexDefs().clear();
    list.AddFieldDef("Name", data::FieldType::String, 60);
    list.AddFieldDef("Table", data::FieldType::String, 40);
    list.AddFieldDef("Flds", data::FieldType::String, 100);
    list.AddFieldDef("OVRD", data::FieldType::Boolean);
    list.AddFieldDef("Filt", data::FieldType::String, 250);
    list.AddFieldDef("Imp", data::FieldType::Boolean);
    list.AddFieldDef("exp", data::FieldType::Boolean);
    list.CreateDataSet();
}

// The page's handlers share one instance through a shared_ptr, so the rows outlive the wiring
// function. Grid is a plain pointer: the control itself was handed over to the page.
struct ExportList {
    data::MemTable Rows;
    ui::DBGrid* Grid = nullptr;
};

ui::DBGrid& AddExportGrid(SettingsPageView& page) {
    auto grid = std::make_unique<ui::DBGrid>(&page.Owner(), "ExpGrd");
    grid->SetColumns({{"Name", "Наименование", 140},
                      {"Table", "Таблица", 90},
                      {"Flds", "Сравнение по", 110},
                      {"OVRD", "Препокриване при импорт", 70},
                      {"Filt", "Филтър", 120},
                      {"Imp", "Участва при импорт", 70},
                      {"exp", "Участва при експорт", 70}});
    // The column initialisers above give only field, title and width, so the three Boolean columns
    // are turned into check boxes in a second pass. The loop works on a copy, which is why the
    // columns are set again afterwards.
    std::vector<ui::DBGridColumn> columns = grid->Columns();
    for (ui::DBGridColumn& c : columns)
        c.CheckBox = c.FieldName == "OVRD" || c.FieldName == "Imp" || c.FieldName == "exp";
    grid->SetColumns(columns);
    return page.AddControl(std::move(grid), 80, "", 5);
}

// The grid is detached while the table is closed and refilled, and attached again in either
// outcome. A failed read leaves an empty list with the right fields, plus a warning that prefers
// the server's message.
void LoadExportList(ExportList& list) {
    list.Grid->SetDataSet(nullptr);
    std::string msg;
    if (!ReadExportList(list.Rows, msg)) {
        EmptyExportList(list.Rows);
        SettingsWarning(msg.empty() ? "Списъкът на картотеките не може да бъде прочетен!" : msg);
    }
    list.Grid->SetDataSet(&list.Rows);
}

// The list goes first: a refused row writes none of the page.
bool SaveList(SettingsPageView& page, ExportList& list) {
    // The senders are checked before anything is written. CheckSenderList reports a bad list by
    // throwing, which becomes a warning and a false result.
    const std::string senders = page.Find("MailSenders")->Text();
    try {
        exchange::CheckSenderList(senders);
    } catch (const std::exception& e) {
        SettingsWarning(e.what());
        return false;
    }
    std::string msg;
    try {
        // A row still being edited is settled before the list is sent; if that throws,
        // SaveExportList is not reached.
        list.Rows.CheckBrowseMode();
    } catch (const std::exception& e) {
        SettingsWarning(e.what());
        return false;
    }
    if (!SaveExportList(list.Rows, msg)) {
        SettingsWarning(msg.empty() ? "Списъкът на картотеките не е записан!" : msg);
        return false;
    }
    return true;
}

// The page must have the rows WinRarPath, ExportEnabled and MailSenders: what Find returns for
// them is used without a null test.
void WireImportExportPage(SettingsPageView& page) {
    auto list = std::make_shared<ExportList>();
    page.Keep(list);
    // The table gets its fields before the first load, so it has a structure from the start.
    EmptyExportList(list->Rows);
    list->Grid = &AddExportGrid(page);
    // The packages are zip files the program writes: no archiver is started from a setting.
    auto* rar = static_cast<ui::Edit*>(page.Find("WinRarPath"));
    rar->SetReadOnly(true);
    rar->SetColor(ui::clBtnFace);
    auto& note = page.AddControl(std::make_unique<ui::Label>(&page.Owner(), "WinRarNote"));
    note.SetCaption("Не се използва: пакетите се архивират от програмата (zip)");
    auto* exportEnabled = static_cast<ui::CheckBox*>(page.Find("ExportEnabled"));
    ThenRun(page.AfterLoad, [list, exportEnabled] {
        LoadExportList(*list);
        exportEnabled->SetChecked(common::ReadFirmaExportFlag());
    });
    // The list is saved before the page's own settings and the firm's flag after them. Both
    // handlers are assigned outright, so one set earlier on BeforeSave or AfterSave is replaced.
    page.BeforeSave = [&page, list] { return SaveList(page, *list); };
    page.AfterSave = [exportEnabled] {
        std::string msg;
        if (!SaveFirmExport(exportEnabled->Checked(), msg))
            SettingsWarning(msg.empty() ? "Флагът на експорта не е записан!" : msg);
        return true; // the other settings are kept all the same
    };
}

void WireTextImportPage(SettingsPageView& page) {
    ExcludeEachOther(page, "ImpSrokPl", "ImpCol23AsSrokPL");
    auto* kind = static_cast<ui::ComboBox*>(page.Find("NewImpArtType"));
    // An empty setting is the first kind; a text that is no number none.
    ThenRun(page.AfterLoad, [kind] {
        // Only text that is present but not a number clears the choice: "abc" gives index -1,
        // while "" and "2" leave the item the load selected.
        const std::string stored = core::Trim(common::GetNastr(262, 0, 3, 8));
        if (!stored.empty() && !core::TryStrToInt(stored))
            kind->SetItemIndex(-1);
    });
}

} // namespace

void ExcludeEachOther(SettingsPageView& page, const char* first, const char* second) {
    // The casts yield null for a missing row and also for a control that is not a check box; in
    // both cases neither box is wired.
    auto* a = dynamic_cast<ui::CheckBox*>(page.Find(first));
    auto* b = dynamic_cast<ui::CheckBox*>(page.Find(second));
    if (a == nullptr || b == nullptr)
        return;
    // The same handler is built for both directions, first a clearing b, then b clearing a.
    for (auto [box, other] : {std::pair{a, b}, std::pair{b, a}}) {
        // The earlier handler is copied before OnClick is overwritten, and runs first inside the
        // new one.
        const auto before = box->OnClick;
        box->OnClick = [&page, box, other, before](ui::Component& sender) {
            if (before)
                before(sender);
            // During a load the boxes take their stored values and must not clear each other.
            // Should unchecking the other box raise its own click, its Checked() is false there,
            // so the two handlers cannot chase each other.
            if (!page.Loading() && box->Checked())
                other->SetChecked(false);
        };
    }
}

void WireExchangeSettingsPages(SettingsPageView& page) {
    // The caption is matched exactly, and a page with any other caption is left as it is.
    if (page.Caption() == "Импорт / Експорт")
        WireImportExportPage(page);
    else if (page.Caption() == "Импорт от текстови файлове")
        WireTextImportPage(page);
}

} // namespace admin
