// The users' restriction pages: the grid of the users' filters (each user chosen from the users'
// catalogue, once), the visibility between users and the limited export of entered documents.
#include "admin/settings/ExchangeSettingsPages.h"

#include <exception>
#include <memory>
#include <string>

#include "admin/settings/SettingsPageView.h"
#include "admin/settings/UserFilterRows.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/Settings.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"

namespace admin {

namespace {

// Wires two pages that edit the users' filter rows through a grid, each with its own FilterGrid
// that the page keeps alive. Rows are loaded after the page loads, and a row still being edited is
// posted before anything is saved. On the filter page the user is picked from a catalogue or
// typed, and both ways end in the same test for duplicates. The restriction page shows other
// columns of the rows, checks a typed list of users, and sends the rows only when they changed.
constexpr const char* kDuplicateUser = "Вече съществува филтър за този потребител!!!";

struct FilterGrid {
    // Holds the rows; Grid below only points to the control that the page received from
    // AddControl.
    UserFilterRows Filters;
    ui::DBGrid* Grid = nullptr;
};

// The user's name, or none when the number is no user of the firm.
std::optional<std::string> UserName(int user) {
    std::string name;
    // Zero and negative numbers are turned away before the catalogue is asked.
    if (user <= 0 ||
        !common::KartNoToName("FBDATA", "SPOTR", "SPOTRNm_Text", std::to_string(user), name, true))
        return std::nullopt;
    return name;
}

void LoadFilters(FilterGrid& g) {
    // The grid is detached while the rows are replaced and attached again afterwards, also when
    // the load failed and a warning was shown.
    g.Grid->SetDataSet(nullptr);
    std::string msg;
    if (!g.Filters.Load(msg))
        SettingsWarning(msg);
    g.Grid->SetDataSet(&g.Filters.Rows());
}

// The pick over the users' catalogue, only while the row is inserted or edited.
void PickUser(FilterGrid& g) {
    data::MemTable& rows = g.Filters.Rows();
    if (!rows.Editing())
        return;
    std::string chosen;
    common::ShowHelpList("", "FBDATA", "SPOTR", "SPOtr_Id", "SPOtrNm_Text,", "", "", "", 6, 60, 600,
                         "Картотека потребители", "", 0, chosen);
    const auto user = core::TryStrToInt(core::Trim(chosen));
    // Editing is tested again because the row may have left that state while the list was open. A
    // choice that is not a number leaves the row as it was.
    if (!user || !rows.Editing())
        return;
    if (g.Filters.OtherRowHas(*user)) {
        // A duplicate drops the whole pending edit, including what was typed in the other cells of
        // the row.
        rows.Cancel();
        ui::ShowMessageDialog(kDuplicateUser, ui::mtWarning, kSettingsCaption, {ui::mbOK});
        return;
    }
    rows.FieldByName("UsrId").SetAsInteger(*user);
    rows.FieldByName("RON").SetAsBoolean(false);
    // If the name cannot be found, the caption is still built, from the number and an empty name.
    rows.FieldByName("CAP").SetAsString(
        UserFilterRows::Caption(*user, UserName(*user).value_or("")));
}

// A number typed into the user's cell is checked as the pick checks it.
void CheckTypedUser(FilterGrid& g) {
    data::MemTable& rows = g.Filters.Rows();
    const data::Field& id = rows.FieldByName("UsrId");
    // Runs before a row is posted, and each throw here stops the post; PostEdited turns it into a
    // warning. The empty cell is tested first, so that it gets its own message rather than the one
    // for an unknown number.
    if (id.IsNull())
        throw core::Error("Изберете потребител с F10 в колоната \"Потребител - №\"");
    const int user = static_cast<int>(id.AsInteger());
    const auto name = UserName(user);
    if (!name)
        throw core::Error("Несъществуващ номер потребител: " + std::to_string(user));
    if (g.Filters.OtherRowHas(user))
        throw core::Error(kDuplicateUser);
    rows.FieldByName("CAP").SetAsString(UserFilterRows::Caption(user, *name));
}

ui::DBGrid& AddFilterGrid(SettingsPageView& page, FilterGrid& g) {
    auto grid = std::make_unique<ui::DBGrid>(&page.Owner(), "UsrGrd");
    const std::string who = "Потребител - № (избира се с F10)";
    const std::string kinds = "Материали,Стоки,ГП,ДА,Протокол,КП,Услуги";
    std::vector<ui::DBGridColumn> columns = {
        {"UsrId", "№", 40},
        {"CAP", "Име", 150},
        {"SKL", "Списък с разрешени складове (разделител , )", 150},
        {"RON", "Продажби", 60},
        {"PoKfl", "Покупки", 60},
    };
    columns[0].Band = columns[1].Band = who;
    columns[0].Button = true;
    columns[1].ReadOnly = true;
    const char* letters[] = {"M", "С", "Г", "Д", "П", "К", "У"};
    // Paired with letters by position: index 0 gives the column "M" over the field Mat. Both
    // arrays and the loop's 7 have to change together.
    const char* fields[] = {"Mat", "Stok", "GP", "DA", "Prot", "KonsProt", "Usl"};
    for (int i = 0; i < 7; ++i) {
        ui::DBGridColumn c{fields[i], letters[i], 24};
        c.Band = kinds;
        columns.push_back(c);
    }
    // Done after the letter columns are added so that it covers them too: of the 12 columns, all
    // but UsrId, CAP and SKL become check boxes, which makes 9.
    for (ui::DBGridColumn& c : columns)
        c.CheckBox = c.FieldName != "UsrId" && c.FieldName != "CAP" && c.FieldName != "SKL";
    grid->SetColumns(columns);
    // The grid pointer is empty after the move, so the handlers below are set through the returned
    // reference.
    ui::DBGrid& placed = page.AddControl(std::move(grid), 80, "", 8);
    // The handlers hold g by plain reference, so it must outlive the grid and its rows;
    // WireFilterPage has the page keep it before calling here.
    g.Filters.Rows().BeforePost = [&g](data::DataSet&) { CheckTypedUser(g); };
    placed.OnEditButtonClick = [&g](ui::Component&) { PickUser(g); };
    placed.OnDblClick = [&g](ui::Component&) { PickUser(g); };
    placed.OnKeyDown = [&g](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            // Clearing the key marks F10 as handled, so it does not go on to its usual action.
            key = 0;
            PickUser(g);
        }
    };
    return placed;
}

// The row being edited posted: a refusal is shown and nothing is sent.
bool PostEdited(FilterGrid& g) {
    try {
        // Posts a row still being edited, which triggers the BeforePost check where one is set.
        g.Filters.Rows().CheckBrowseMode();
        return true;
    } catch (const std::exception& e) {
        SettingsWarning(e.what());
        return false;
    }
}

bool SaveFilters(FilterGrid& g) {
    // Posting comes first; otherwise the values typed in the current row would be missing from
    // what is sent.
    if (!PostEdited(g))
        return false;
    std::string msg;
    if (g.Filters.Save(msg))
        return true;
    SettingsWarning(msg.empty() ? "Филтрите на потребителите не са записани!" : msg);
    return false;
}

void WireFilterPage(SettingsPageView& page) {
    auto g = std::make_shared<FilterGrid>();
    page.Keep(g);
    g->Grid = &AddFilterGrid(page, *g);
    ThenRun(page.AfterLoad, [g] { LoadFilters(*g); });
    // Saving belongs to BeforeSave here, so a refusal by the server is reported through the same
    // result as a failed check.
    page.BeforeSave = [g] { return SaveFilters(*g); };
}

// Each entry of the list a user of the firm.
bool CheckUserList(ui::Control& list) {
    // Takes "3, ,7" as users 3 and 7: blanks are trimmed and empty entries skipped, so an empty
    // list passes. The first unknown entry is named in the warning and ends the check.
    for (const std::string& part : core::Split(list.Text(), ',')) {
        const std::string entry = core::Trim(part);
        if (entry.empty())
            continue;
        const auto user = core::TryStrToInt(entry);
        if (!user || !UserName(*user)) {
            SettingsWarning("Несъществуващ номер потребител: " + entry);
            return false;
        }
    }
    return true;
}

void FollowPersonalMode(SettingsPageView& page, bool fill) {
    const bool on = page.Checked("PersonalExportExp");
    ui::Control* except = page.Find("FullExportExp");
    except->SetEnabled(on);
    except->SetColor(on ? ui::clWhite : ui::clBtnFace);
    // Switched off, the exceptions are emptied in either case. Switched on, the stored text is
    // fetched only when fill is set, that is after a click; after a load the edit keeps the text
    // it already has.
    if (!on)
        except->SetText("");
    else if (fill)
        except->SetText(common::GetNastr(5, 50, 555, 102));
}

void WireRestrictionPage(SettingsPageView& page) {
    ExcludeEachOther(page, "ExportKolOnly", "ExportKolProductionOnly");
    auto* personal = static_cast<ui::CheckBox*>(page.Find("PersonalExportExp"));
    personal->OnClick = [&page](ui::Component&) {
        if (!page.Loading())
            FollowPersonalMode(page, true);
    };
    auto g = std::make_shared<FilterGrid>();
    page.Keep(g);
    auto grid = std::make_unique<ui::DBGrid>(&page.Owner(), "DBCtrlGrid7");
    // No BeforePost check is attached for this grid: the caption column, which names the user, is
    // shown read-only and there is no column for the number.
    grid->SetColumns({{"CAP", "Потребител № и име", 200, true, true},
                      {"VisibleUsers", "Достъп до документите на потребители №", 250}});
    g->Grid =
        &page.AddControl(std::move(grid), 60, " Дефиниране на видимост между потребителите ", 5);
    ThenRun(page.AfterLoad, [&page, g] {
        FollowPersonalMode(page, false);
        LoadFilters(*g);
    });
    ui::Control* users = page.Find("NedExportFlt");
    // The list is checked first; if it fails, the row in the grid is not posted and stays in
    // editing.
    page.BeforeSave = [g, users] { return CheckUserList(*users) && PostEdited(*g); };
    // The filters go only when changed.
    page.AfterSave = [g] { return !g->Filters.Changed() || SaveFilters(*g); };
}

} // namespace

void WireUserFilterPages(SettingsPageView& page) {
    if (page.Caption() == "Филтри (Потребител - складове)")
        WireFilterPage(page);
    else if (page.Caption() == "Ограничения")
        WireRestrictionPage(page);
}

} // namespace admin
