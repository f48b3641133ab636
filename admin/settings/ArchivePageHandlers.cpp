// The automatic archiving page: only the schedule is kept here, the archiving itself is not run.
#include "admin/settings/ArchivePageHandlers.h"

#include <filesystem>
#include <memory>

#include "admin/settings/SettingsPageView.h"
#include "common/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/MessageDialog.h"

namespace admin {

namespace {

// Adds to the archiving page the controls its rows do not make and ties them to the page's load,
// check and save events. WireArchivePage builds the controls once and shares them among the
// handlers. LoadArchive fills them from the stored texts, the checks can stop a save, and
// SaveArchive then writes the state, the start mode and the weekdays. The last archive's date and
// name are only shown. Until a save, the module's state lives in the tag of its button.
constexpr SettingKey kState{700, 1, 1, 0};
constexpr SettingKey kStartMode{700, 1, 2, 0};
constexpr SettingKey kWeekdays{700, 1, 1, 6};
constexpr SettingKey kLastDate{700, 1, 1, 10};
constexpr SettingKey kLastName{700, 1, 1, 11};
// Values of StBtn's tag: ShowState sets it, a click and SaveArchive read it.
constexpr int kActive = 10, kInactive = 20;

std::string StoredText(const SettingKey& k) {
    return common::GetNastr(k.VidRab, k.SubRab, k.Nomer, k.VidNastr);
}

// Changes a copy of the font and sets it back, so size and style stay as they were.
void SetColour(ui::Control& c, ui::Color colour) {
    ui::Font f = c.GetFont();
    f.FontColor = colour;
    c.SetFont(f);
}

// The controls the page's rows do not make.
struct ArchiveControls {
    // These pointers do not own: AddControl is handed each control, and MakeControls keeps the
    // address of the one it returns.
    ui::Label* MStat = nullptr;
    ui::Button* StBtn = nullptr;
    // R[0] to R[2] stand for the stored characters '1' to '3'.
    std::array<ui::RadioButton*, 3> R{};
    ui::CheckBox* WK = nullptr;
    std::array<ui::CheckBox*, 6> D{};
    ui::Button* Rop = nullptr;
    ui::Button* ADop = nullptr;
    ui::Label* LArhDt = nullptr;
    ui::Label* LArhName = nullptr;
};

// The button names the opposite action: while the module is active it offers to deactivate. The
// tag must change together with the captions, because it is what gets saved.
void ShowState(ArchiveControls& c, bool active) {
    c.MStat->SetCaption(active ? "АКТИВИРАН" : "НЕАКТИВЕН");
    SetColour(*c.MStat, active ? ui::clBlue : ui::clBlack);
    c.StBtn->SetCaption(active ? "Деактивиране" : "АКТИВИРАНЕ");
    SetColour(*c.StBtn, active ? ui::clRed : ui::clBlue);
    c.StBtn->SetTag(active ? kActive : kInactive);
}

// "Per" decides and WK always shows its opposite. With "Per" ticked, DP and AStart are open and
// the weekday boxes are greyed; unticked, it is the other way round.
void EnableSchedule(SettingsPageView& page, ArchiveControls& c) {
    const bool every = static_cast<ui::CheckBox*>(page.Find("Per"))->Checked();
    for (const char* name : {"DP", "AStart"}) {
        ui::Control* ctl = page.Find(name);
        ctl->SetEnabled(every);
        ctl->SetColor(every ? ui::clWhite : ui::clBtnFace);
    }
    c.WK->SetChecked(!every);
    for (ui::CheckBox* d : c.D)
        d->SetEnabled(!every);
}

void LoadArchive(SettingsPageView& page, ArchiveControls& c) {
    ShowState(c, CheckedByText(StoredText(kState)));
    // Only the first character counts: '2' checks R[1]. An empty text or another character leaves
    // the choice made in MakeControls.
    const std::string mode = StoredText(kStartMode);
    if (!mode.empty())
        for (std::size_t i = 0; i < c.R.size(); ++i)
            if (mode[0] == static_cast<char>('1' + i))
                c.R[i]->SetChecked(true);
    // Must come before the weekdays are read: it sets WK from "Per", and the next condition
    // depends on WK.
    EnableSchedule(page, c);
    const std::string days = StoredText(kWeekdays);
    if (c.WK->Checked() && !days.empty()) {
        const auto ticked = ArchiveWeekdays(days);
        for (std::size_t i = 0; i < c.D.size(); ++i)
            c.D[i]->SetChecked(ticked[i]);
    }
    c.LArhDt->SetCaption(StoredText(kLastDate));
    const std::string last = StoredText(kLastName);
    c.LArhName->SetCaption(last);
    ui::Font f = c.LArhName->GetFont();
    // A name stored with a leading "!" is shown in red, the mark included.
    const bool marked = !last.empty() && last[0] == '!';
    f.FontColor = marked ? ui::clRed : ui::clBlack;
    if (marked)
        f.Size = 9;
    c.LArhName->SetFont(f);
}

// Used when the field is left, after a folder is picked and before a save; the false result is
// what stops the save.
bool CheckArchiveFolder(ui::Control& dir) {
    if (!BadArchiveFolder(dir.Text()))
        return true;
    SettingsWarning("Посоченият път съдържа недопустими символи!!!");
    if (dir.CanFocus())
        dir.SetFocus();
    return false;
}

// The start date is optional: an empty text passes, anything else must parse as a date.
bool CheckArchiveStart(ui::Control& start) {
    const std::string text = core::Trim(start.Text());
    if (text.empty() || core::TryStrToDate(text))
        return true;
    SettingsWarning("Невалидна дата!");
    return false;
}

// The archiver is a program the archiving would run: only an existing runnable file is kept.
bool CheckArchiver(ui::Control& path) {
    const std::string text = core::Trim(path.Text());
    if (text.empty() || RunnableFile(text))
        return true;
    SettingsWarning("Посоченият архиватор не съществува или не е изпълним файл!");
    return false;
}

bool SaveArchive(SettingsPageView& page, const ArchiveControls& c) {
    // '0' remains when no start mode is checked; the second button gives '2'.
    char mode = '0';
    for (std::size_t i = 0; i < c.R.size(); ++i)
        if (c.R[i]->Checked())
            mode = static_cast<char>('1' + i);
    std::array<bool, 6> days{};
    for (std::size_t i = 0; i < c.D.size(); ++i)
        days[i] = c.D[i]->Checked();
    // The keys are written in this order and the first failure ends the chain, so keys written
    // before it stay written.
    return page.SaveKey(kState, c.StBtn->Tag() == kActive ? "True" : "False") &&
           page.SaveKey(kStartMode, std::string(1, mode)) &&
           page.SaveKey(kWeekdays, ArchiveWeekdaysText(days));
}

ArchiveControls MakeControls(SettingsPageView& page) {
    ArchiveControls c;
    ui::Component& form = page.Owner();
    c.MStat =
        &page.AddControl(std::make_unique<ui::Label>(&form, "MStat"), 16, "Състояние на модула ");
    c.StBtn = &page.AddControl(std::make_unique<ui::Button>(&form, "StBtn"), 16);
    const char* modes[] = {"Старт ПЕЛВА", "Старт Windows", "Автономно"};
    for (std::size_t i = 0; i < c.R.size(); ++i) {
        c.R[i] =
            &page.AddControl(std::make_unique<ui::RadioButton>(&form, "R" + std::to_string(i + 1)));
        c.R[i]->SetCaption(modes[i]);
        c.R[i]->SetEnabled(i == 0); // the other two starts are not offered
    }
    // The choice shown when no usable start mode is stored.
    c.R[0]->SetChecked(true);
    c.WK = &page.AddControl(std::make_unique<ui::CheckBox>(&form, "WK"));
    c.WK->SetCaption("Ежеседмично");
    const char* days[] = {"Понеделник", "Вторник", "Сряда", "Четвъртък", "Петък", "Събота"};
    for (std::size_t i = 0; i < c.D.size(); ++i) {
        c.D[i] =
            &page.AddControl(std::make_unique<ui::CheckBox>(&form, "D" + std::to_string(i + 1)));
        c.D[i]->SetCaption(days[i]);
    }
    c.Rop = &page.AddControl(std::make_unique<ui::Button>(&form, "Rop"), 24);
    c.Rop->SetCaption("Път до архиватора");
    c.ADop = &page.AddControl(std::make_unique<ui::Button>(&form, "ADop"), 24);
    c.ADop->SetCaption("Дир-я на архива");
    c.LArhDt = &page.AddControl(std::make_unique<ui::Label>(&form, "LArhDt"), 24,
                                "Дата на последния архив :");
    c.LArhName = &page.AddControl(std::make_unique<ui::Label>(&form, "LArhName"), 24,
                                  "Име на последния архив  :");
    auto note = std::make_unique<ui::Label>(&form, "ArhNote");
    note->SetCaption("За правилното функциониране на модула е необходим външен архиватор");
    page.AddControl(std::move(note));
    return c;
}

} // namespace

// Stops at the shorter of the two lengths, so the seventh character that ArchiveWeekdaysText adds
// is ignored. "101" ticks Monday and Wednesday.
std::array<bool, 6> ArchiveWeekdays(const std::string& text) {
    std::array<bool, 6> days{};
    for (std::size_t i = 0; i < days.size() && i < text.size(); ++i)
        days[i] = text[i] == '1';
    return days;
}

// Monday and Friday give "1000100"; ArchiveWeekdays reads the same ticks back.
std::string ArchiveWeekdaysText(const std::array<bool, 6>& days) {
    std::string text;
    for (bool d : days)
        text += d ? '1' : '0';
    return text + "0";
}

// One such character anywhere is enough: "C:\My Archive" is refused for its blank. An empty path
// passes.
bool BadArchiveFolder(const std::string& path) {
    return path.find_first_of(" !*?") != std::string::npos;
}

bool RunnableFile(const std::string& path) {
    namespace fs = std::filesystem;
    if (!core::FileExists(path))
        return false;
    // With an error code the status call reports failure through ec instead of throwing, and a
    // failed call counts as not runnable. Any one of the three execute bits is enough.
    std::error_code ec;
    const fs::perms p = fs::status(path, ec).permissions();
    return !ec && (p & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec)) !=
                      fs::perms::none;
}

void WireArchivePage(SettingsPageView& page) {
    if (page.Caption() != "Автоматично архивиране")
        return;
    // The handlers outlive this function, so they share ownership of the struct. The page is
    // captured by reference and must live as long as they do.
    auto c = std::make_shared<ArchiveControls>(MakeControls(page));
    // A click only flips what is shown; the new state is stored with the page's save.
    c->StBtn->OnClick = [c](ui::Component&) { ShowState(*c, c->StBtn->Tag() != kActive); };
    page.Find("Per")->OnClick = [&page, c](ui::Component&) { EnableSchedule(page, *c); };
    c->WK->OnClick = [&page, c](ui::Component&) {
        // The click is passed on to "Per", because EnableSchedule takes the whole schedule from
        // that box. Ticking WK unticks "Per" and so opens the weekday boxes.
        static_cast<ui::CheckBox*>(page.Find("Per"))->SetChecked(!c->WK->Checked());
        EnableSchedule(page, *c);
    };
    ui::Control* start = page.Find("AStart");
    start->OnKeyPress = [start](ui::Component&, char32_t& key) {
        // A plus sign is a shortcut for today's date; the key is zeroed so that the sign itself is
        // not typed.
        if (key != U'+')
            return;
        key = 0;
        start->SetText(core::FormatDateTime("dd.mm.yyyy", core::Date()));
    };
    ui::Control* dir = page.Find("ArhDir");
    dir->OnExit = [dir](ui::Component&) { CheckArchiveFolder(*dir); };
    c->ADop->OnClick = [dir](ui::Component&) {
        const std::string chosen = ui::SelectDirectoryDialog("C:\\Pelva");
        if (chosen.empty())
            return;
        dir->SetText(chosen);
        CheckArchiveFolder(*dir);
    };
    ui::Control* rar = page.Find("RarPath");
    c->Rop->OnClick = [rar](ui::Component&) {
        std::string name = rar->Text();
        if (!ui::OpenFileDialog("Път до архиватора", "Всички|*.*", true, name))
            return;
        // Exactly 100 characters still pass. The field changes only after both checks, so a
        // refused file leaves the earlier path in place.
        if (core::Length(name) > 100) {
            SettingsWarning("Error 100");
            return;
        }
        if (!RunnableFile(name)) {
            SettingsWarning("Посоченият архиватор не съществува или не е изпълним файл!");
            return;
        }
        rar->SetText(name);
    };
    // LoadArchive reads "Per", so it has to run after the page's own rows are loaded.
    ThenRun(page.AfterLoad, [&page, c] { LoadArchive(page, *c); });
    // Checked from left to right up to the first failure, so the user gets one warning at a time.
    page.BeforeSave = [dir, start, rar] {
        return CheckArchiveFolder(*dir) && CheckArchiveStart(*start) && CheckArchiver(*rar);
    };
    page.AfterSave = [&page, c] { return SaveArchive(page, *c); };
}

} // namespace admin
