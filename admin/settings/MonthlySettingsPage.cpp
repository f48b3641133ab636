// "Месечни отчети": the chosen settings of the monthly statements and the layouts of the
// balance sheet (BalNastr) and the income statement (OPR_Nastr), each edited in its grid through
// the server's generic row writes and listed in its choice box; the active balance layout's Id is
// the box's Tag, saved under 4.802.827/10, and the chosen layout's table goes into MesBal or
// MesOpr. A layout must name a table that exists.
#include <cctype>
#include <memory>
#include <string>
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

struct LayoutList {
    LayoutList(ui::Component& form, ui::Control& sheet, const char* box) : Box(&form, box, &sheet) {
        Box.SetStyle(ui::ComboStyle::DropDownList);
    }
    ui::ComboBox Box;
    SettingsGrid Grid;
    std::vector<int> Ids; // TmpSL: the layouts' Ids in the order of the box
    const char* TableField = "TBName";
    ui::Control* Table = nullptr; // MesBal or MesOpr
};

struct MonthlyPage {
    MonthlyPage(ui::Component& form, ui::Control& sheet)
        : Balance(form, sheet, "NastrBox"), Income(form, sheet, "OPRNstrBox") {}
    LayoutList Balance, Income;
};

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

void OpenLayouts(LayoutList& l) {
    OpenSettingsGrid(l.Grid);
    FillBox(l);
}

void WireList(SettingsPageView& page, LayoutList& l, const char* grid, const char* table,
              const char* field, const char* edit) {
    l.TableField = field;
    l.Table = page.Find(edit);
    l.Grid = AddSettingsGrid(page, grid, table,
                             {{"NastrName", "Име"},
                              {field, "Таблица"},
                              {"Title", "Заглавие"},
                              {"Lang", "Език"},
                              {"Valuta", "Валута"}},
                             60);
    l.Grid.Rows->SetTable("DBSys", table);
    l.Grid.Rows->BeforePost = [field](data::DataSet& rows) {
        if (!LayoutTableExists(rows.FieldByName(field).AsString()))
            throw core::Error("Няма такава таблица!");
    };
    page.Adopt(l.Box);
    page.AddRow({&l.Box});
    l.Box.OnChange = [&l](ui::Component&) { BoxChanged(l); };
}

bool PostLayouts(LayoutList& l) {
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
    WireList(page, s.Balance, "DBCtrlGrid3", "BalNastr", "TbName", "MesBal");
    WireList(page, s.Income, "DBCtrlGrid6", "OPR_Nastr", "TBName", "MesOpr");
    ThenRun(page.AfterLoad, [&s] {
        OpenLayouts(s.Balance);
        OpenLayouts(s.Income);
    });
    page.AfterSave = [&page, &s] {
        if (!PostLayouts(s.Balance) || !PostLayouts(s.Income))
            return false;
        return page.SaveKey(kActiveLayout, std::to_string(s.Balance.Box.Tag()));
    };
}

} // namespace admin
