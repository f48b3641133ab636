// The storno, automatic lock, system and additional counters pages.
#include "admin/settings/SystemPageHandlers.h"

#include <array>
#include <exception>
#include <memory>

#include "admin/settings/SettingsGrids.h"
#include "admin/settings/SettingsPageView.h"
#include "common/ServerAccess.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace admin {

namespace {

// Attaches behaviour to the settings pages it recognises by caption. Each wiring function adds
// controls and hangs lambdas on the page's hooks: click handlers keep controls in step, AfterLoad
// brings them in line with the loaded values, BeforeSave checks the input, and AfterSave writes
// what goes to the server by its own call. The hooks of the system page share one Counters object
// through a shared_ptr, so it lives as long as they do. Wiring has to come before the page's first
// load, because the AfterLoad hooks set the controls' starting state.
ui::CheckBox* Box(SettingsPageView& page, const char* name) {
    return dynamic_cast<ui::CheckBox*>(page.Find(name));
}

void WireAutoLock(SettingsPageView& page) {
    ui::CheckBox* minimise = Box(page, "LMin");
    auto& out = page.AddControl(std::make_unique<ui::CheckBox>(&page.Owner(), "LOut"));
    out.SetCaption("Изход от системата");
    // One of the two: logging out unless minimising.
    ThenRun(minimise->OnClick, [&page, minimise, &out] {
        // While the page loads, this handler stays out; the AfterLoad hook below sets LOut once
        // LMin has its loaded value.
        if (!page.Loading())
            out.SetChecked(!minimise->Checked());
    });
    ThenRun(out.OnClick, [minimise, &out] { minimise->SetChecked(!out.Checked()); });
    // LOut takes its state from LMin after a load: LMin checked gives LOut unchecked, and the
    // reverse.
    ThenRun(page.AfterLoad, [minimise, &out] { out.SetChecked(!minimise->Checked()); });
    page.BeforeSave = [&page] {
        if (LockMinutes(page.Find("AutoLockPer")->Text()))
            return true;
        SettingsWarning("Въведете брой минути от 1 до 999!");
        return false;
    };
}

// The three counters as the documents numbered them, and whether one was typed since the page
// was made.
struct Counters {
    // Pointers only: the edits themselves are handed over to the page by AddControl.
    std::array<ui::Edit*, 3> Edits{};
    // Neither a load nor a save resets this, so after one typed change each later save sends all
    // three numbers again.
    bool Entered = false;
    // True while LoadCounters fills the edits, so that their OnChange does not take the filling
    // for typing.
    bool Loading = false;
};

void LoadCounters(Counters& c) {
    std::string res;
    if (!common::ServerSqlFields("SELECT SAR1, SAR2, SAR3 FROM DBSys.SYS_VD WHERE ID = 1", {},
                                 "SAR1,SAR2,SAR3", res) ||
        res.empty())
        return; // the row cannot be read: the counters keep their texts
    // The three fields arrive in one string with a zero character between them. If only two parts
    // come back, the third edit is emptied.
    const auto parts = core::Split(res, '\0');
    c.Loading = true;
    for (std::size_t i = 0; i < c.Edits.size(); ++i)
        c.Edits[i]->SetText(i < parts.size() ? core::Trim(parts[i]) : std::string());
    c.Loading = false;
}

bool SaveCounters(const Counters& c) {
    if (!c.Entered)
        return true;
    // All three texts are parsed before the server is called, so one bad entry leaves every
    // counter there unchanged. Zero is accepted, a negative number is not; a bad second edit (i =
    // 1) is reported as №2, matching its label.
    std::array<std::int64_t, 3> n{};
    for (std::size_t i = 0; i < n.size(); ++i) {
        const auto v = core::TryStrToInt64(core::Trim(c.Edits[i]->Text()));
        if (!v || *v < 0) {
            SettingsWarning("Въведете брояч.№" + std::to_string(i + 1) + " като цяло число!");
            return false;
        }
        n[i] = *v;
    }
    std::string msg;
    if (!common::ConnectedServer().SetArchiveCounters(n[0], n[1], n[2], msg)) {
        SettingsWarning(msg.empty() ? std::string("Нямате право да променяте настройките!") : msg);
        return false;
    }
    return true;
}

// Unchecked, the box lets the save through without the year being read. Checked, " 2020 " passes
// after trimming, while "0" or "abc" is refused.
bool YearGiven(SettingsPageView& page) {
    if (!Box(page, "BazataESaldirana")->Checked())
        return true;
    const auto year = core::TryStrToInt(core::Trim(page.Find("SaldiraneKamGodina")->Text()));
    if (year && *year != 0)
        return true;
    SettingsWarning("Посочете година на салдиране?\nНастойките НЕ СА ЗАПИСАНИ!!!");
    return false;
}

void WireSystem(SettingsPageView& page) {
    auto counters = std::make_shared<Counters>();
    for (std::size_t i = 0; i < counters->Edits.size(); ++i) {
        // Gives the names ArhCounter, ArhCounter2 and ArhCounter3: the first one carries no
        // number.
        const std::string name = i == 0 ? "ArhCounter" : "ArhCounter" + std::to_string(i + 1);
        auto& edit = page.AddControl(std::make_unique<ui::Edit>(&page.Owner(), name), 12,
                                     "брояч.№" + std::to_string(i + 1));
        counters->Edits[i] = &edit;
        edit.OnChange = [counters](ui::Component&) {
            if (counters->Loading)
                return;
            counters->Entered = true;
            counters->Edits[0]->SetTag(100);
        };
    }
    ui::CheckBox* closed = Box(page, "BazataESaldirana");
    ui::Control* year = page.Find("SaldiraneKamGodina");
    ThenRun(closed->OnClick, [&page, closed, year] {
        year->SetEnabled(closed->Checked());
        // The year is emptied only when the user clears the box; during a load the text just read
        // must stay.
        if (!page.Loading() && !closed->Checked())
            year->SetText("");
    });
    ThenRun(page.AfterLoad, [&page, closed, year, counters] {
        year->SetEnabled(closed->Checked());
        bool extended = false;
        // A failed call counts as "not extended": the combo is disabled and the counters below are
        // still loaded.
        try {
            extended = common::ConnectedServer().ExtSessionTime();
        } catch (const std::exception&) {
            extended = false;
        }
        page.Find("STimeCombo")->SetEnabled(extended);
        LoadCounters(*counters);
    });
    page.BeforeSave = [&page] { return YearGiven(page); };
    page.AfterSave = [counters] { return SaveCounters(*counters); };
}

void WireExtraCounters(SettingsPageView& page) {
    const SettingsGrid grid = AddSettingsGrid(page, "DBCtrlGrid8", "USERS_GROUP",
                                              {{"GR_ID", "Група №"},
                                               {"GR_NAME", "Група"},
                                               {"SarCounter", "Архивен No."},
                                               {"UsersList", "Участващи Потребители:"},
                                               {"PlaceOfDeal", "Място на сделката"},
                                               {"DefCustID", "Клиент по подразбиране"}});
    ThenRun(page.AfterLoad, [grid] { OpenSettingsGrid(grid); });
    page.AfterSave = [grid] { return PostSettingsGrid(grid); };
    page.CancelBtn.OnClick = [](ui::Component&) {}; // "Отказ" does nothing here
    // With this false, the dialog's save handler skips its "saved" message.
    page.ShowsSaved = false;
}

} // namespace

// Trimmed first, so " 15 " gives 15; "0", "1000" and text that is no whole number give none.
std::optional<int> LockMinutes(const std::string& text) {
    const auto n = core::TryStrToInt(core::Trim(text));
    if (!n || *n < 1 || *n > 999)
        return std::nullopt;
    return n;
}

void WireSystemPages(SettingsPageView& page) {
    const std::string& caption = page.Caption();
    if (caption == "Сторно настройки")
        page.ShowsSaved = false;
    else if (caption == "Автоматично заключване")
        WireAutoLock(page);
    else if (caption == "Системни настройки")
        WireSystem(page);
    else if (caption == "Допълнителни Броячи")
        WireExtraCounters(page);
}

} // namespace admin
