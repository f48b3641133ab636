// The account dialogs.
#include "reporting/TFormAccount.h"

#include "common/AccountPickers.h"
#include "common/CatalogTexts.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "common/ShellHooks.h"
#include "common/Tokens.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "reporting/AccountItemPick.h"

namespace reporting {

namespace {

std::string Suffix() {
    const common::ClientSession* s = common::InstalledSession();
    return s ? s->LanguageSuffix : std::string("_Text");
}

bool NoLevel(const std::string& v) {
    const std::string t = core::Trim(v);
    return t.empty() || t == "0";
}

// The kind (Ma_Zip) and catalogue (Ma_Mas) of a level; nothing when the level is unknown.
std::optional<std::pair<int, std::string>> LevelKind(const std::string& level) {
    std::string res;
    if (!common::KartNoToName("FBDATA", "MA", "Ma_Zip,Ma_Mas", level, res, true))
        return std::nullopt;
    return std::make_pair(static_cast<int>(core::ParseAmountDef(common::Qstr(res, 0, U'\0'), 0)),
                          core::Trim(common::Qstr(res, 1, U'\0')));
}

} // namespace

TFormAccount::TFormAccount(ui::Component* owner)
    : StepDialog(owner, "FormAccount", 496, 262), zips_{&Zip1, &Zip2, &Zip3, &Zip4, &Zip5},
      levels_{&L1, &L2, &L3, &L4, &L5}, codes_{&TL1, &TL2, &TL3, &TL4, &TL5} {
    SetCaption("PELVA");
    SetKeyPreview(true);
    dataed.SetEditMask("!99/99/0000;1;_");
    dataed.SetMaxLength(10);
    dataed.SetText("  .  .    ");
    KumLb.SetVisible(false);
    dataed.SetVisible(false);
    Label3.SetCaption("Сметка");
    for (int i = 1; i <= 5; ++i) {
        Zip(i).SetTag(i);
        Zip(i).OnDblClick = [this, i](ui::Component&) { LevelPick(i); };
        Zip(i).OnExit = [this, i](ui::Component&) {
            if (!NoLevel(Zip(i).Text()))
                CheckCode(i);
        };
        Zip(i).OnKeyDown = [this, i](ui::Component&, int& key, ui::ShiftState) {
            ZipKeyDown(i, key);
        };
        Zip(i).OnKeyUp = [this, i](ui::Component&, int& key, ui::ShiftState) { ZipKeyUp(i, key); };
    }
    SetupButton(BitBtn1, "ОК", kStepOk, false, false);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    ArrangeRows(Sm);
    Sm.OnExit = [this](ui::Component&) { RunAccountCheck(); };
    Sm.OnDblClick = [this](ui::Component&) { SmDblClick(); };
    Sm.OnKeyDown = ui::Bind(this, &TFormAccount::SmKeyDown);
    OnShow = ui::Bind(this, &TFormAccount::FormShow);
    // No default button: Enter moves on as Tab does, and presses OK once it has the focus.
    OnKeyPress = [this](ui::Component& sender, char32_t& key) {
        if (key == 13 && ActiveControl() == &Sm) {
            // The account is checked first: its levels decide where Enter goes.
            common::ResetSessionClock();
            key = 0;
            const bool typed = !core::Trim(Sm.Text()).empty();
            RunAccountCheck();
            const bool refused = typed && core::Trim(Sm.Text()).empty();
            if (ActiveControl() == &Sm && !refused && BitBtn1.CanFocus())
                BitBtn1.SetFocus();
            return;
        }
        common::EnterAsTab(sender, key);
    };
    SetActiveControl(&Sm);
}

// By rows: the title, the date when it is asked, the account and its levels in their panel (the
// level names are known only once the account is, so each takes a fixed width), the buttons in a
// column of their own.
void TFormAccount::ArrangeRows(ui::Control& account) {
    ui::RowLayout levels(AccP, 4);
    levels.PlaceFree({{&Label3, 18}, {&account, 11}, {&SmL, 30}}, 0);
    for (int i = 1; i <= 5; ++i)
        levels.PlaceFree({{&LevelLabel(i), 18}, {&Zip(i), 11}, {&CodeLabel(i), 30}}, i);
    levels.SizeToFit(AccP);
    ui::RowLayout rows(*this, 4);
    rows.PlaceFree({{&SmetkaL, 60}}, 0);
    rows.Place(KumLb, "Към дата", dataed, 12, 1);
    rows.PlaceFree({{&AccP, ui::RowLayout::kOwnSize}}, 2, 0, rows.RowsFor(AccP.Height()));
    rows.PlaceFree({{&BitBtn1, 12}}, 2, 1);
    rows.PlaceFree({{&BitBtn2, 12}}, 3, 1);
    rows.PlaceFree({{&BackBtn, 12}}, 4, 1);
    rows.SizeToFit(*this);
}

// The lookups read by key and by statement: the dialog opens no card array of the session, so
// it closes none that a window behind it keeps open.
TFormAccount::~TFormAccount() = default;

void TFormAccount::FormShow() {
    ZipFlag = false;
    Prepare();
}

// The check moves the focus itself, which leaves the account field again: once is enough.
void TFormAccount::RunAccountCheck() {
    if (checking_)
        return;
    checking_ = true;
    try {
        CheckAccount();
    } catch (...) {
        checking_ = false;
        throw;
    }
    checking_ = false;
}

void TFormAccount::ClearLevels() {
    for (int i = 1; i <= 5; ++i) {
        LevelLabel(i).SetCaption("");
        CodeLabel(i).SetCaption("");
        Zip(i).SetVisible(false);
    }
    SmL.SetCaption("");
}

void TFormAccount::Prepare() {
    ClearLevels();
    if (ZipFlag)
        for (int i = 1; i <= 5; ++i)
            Zip(i).Clear();
    if (!Sm.Text().empty())
        RunAccountCheck();
}

void TFormAccount::FocusFirstLevel() {
    for (int i = 1; i <= 5; ++i)
        if (Zip(i).Visible() && Zip(i).Enabled()) {
            Zip(i).SetFocus();
            return;
        }
}

void TFormAccount::CheckAccount() {
    if (ZipFlag)
        for (int i = 1; i <= 5; ++i)
            Zip(i).Clear();
    ZipFlag = true;
    ClearLevels();
    const std::string account = core::Trim(Sm.Text());
    if (account.empty())
        return;
    std::string res;
    if (!common::KartNoToName("FBDATA", "MS",
                              "MS" + Suffix() + ",MS_Levels,MS_L1,MS_L2,MS_L3,MS_L4,MS_L5", account,
                              res, true)) {
        ui::ShowPlainMessage("Липсва такава сметка!");
        Sm.Clear();
        Prepare();
        if (Sm.Enabled())
            Sm.SetFocus();
        return;
    }
    SmL.SetCaption(common::Qstr(res, 0, U'\0'));
    BrAn = static_cast<int>(core::ParseAmountDef(common::Qstr(res, 1, U'\0'), 0));
    for (int i = 1; i <= 5; ++i) {
        const std::string v = core::Trim(common::Qstr(res, 1 + i, U'\0'));
        if (NoLevel(v))
            continue;
        a[static_cast<std::size_t>(i - 1)] = v;
        std::string name;
        common::KartNoToName("FBDATA", "MA", "MA" + Suffix(), v, name, true);
        LevelLabel(i).SetCaption(name);
        Zip(i).SetVisible(true);
    }
    FocusFirstLevel();
}

void TFormAccount::SmDblClick() {
    common::PickAccountToEdit(Sm, &SmL);
    if (!Sm.Text().empty())
        RunAccountCheck();
}

void TFormAccount::SmKeyDown(ui::Component&, int& key, ui::ShiftState) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    SmDblClick();
}

void TFormAccount::LevelPick(int i) {
    const std::string& level = a[static_cast<std::size_t>(i - 1)];
    const auto kind = LevelKind(level);
    if (!kind)
        return;
    if (kind->first == 0)
        Zip(i).Clear();
    else if (kind->first == 1 || kind->first == 2)
        common::PickAnalyticCode(level, Zip(i), nullptr, true);
    CheckCode(i);
}

// An unknown code of a coded level or of a catalogue is the coded error 300.
void TFormAccount::CheckCode(int i) {
    const std::string& level = a[static_cast<std::size_t>(i - 1)];
    const auto kind = LevelKind(level);
    if (!kind)
        return;
    const std::string code = core::Trim(Zip(i).Text());
    std::string name;
    bool found = true;
    if (kind->first == 1) {
        const std::string nameField = "MAN" + Suffix();
        data::CheckIdentifier(nameField);
        found = common::ServerSqlFields("SELECT " + data::QuoteIdentifier(nameField) +
                                            " AS Name FROM DBPelva.Man"
                                            " WHERE MAN_id = :lvl AND MAN_zid = :code",
                                        {{"lvl", data::Value(level)}, {"code", data::Value(code)}},
                                        "Name", name) &&
                !name.empty();
    } else if (kind->first == 2) {
        std::string res;
        found = !kind->second.empty() &&
                common::KartNoToName("FBDATA", kind->second, "Text" + Suffix(), code, res, true);
        name = common::Qstr(res, 0, U'\0');
        // A catalogue that names its cards otherwise (the assets by Ime) is read by the
        // server's name of the account's level code.
        if (!found && !kind->second.empty() && !code.empty()) {
            const std::string none(1, '\x01');
            common::GetAnalyticText(core::Trim(Sm.Text()), i, code, 0, none, name);
            found = name != none;
            if (!found)
                name.clear();
        }
    } else {
        return;
    }
    if (found) {
        CodeLabel(i).SetCaption(name);
        return;
    }
    common::ShowCodedError(300, "");
    Zip(i).Clear();
    Zip(i).SetFocus();
    CodeLabel(i).SetCaption("");
}

void TFormAccount::ZipKeyDown(int i, int& key) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    LevelPick(i);
}

void TFormAccount::ZipKeyUp(int i, int key) {
    if (!FieldDate(dataed.Text()))
        dataed.SetText(core::FormatDateTime("dd.mm.yyyy", core::Date()));
    if (key == ui::VK_F9 && OpenItemsOn())
        OpenItemPick(i);
}

void TFormAccount::OpenItemPick(int i) {
    std::array<std::string, 5> levels;
    for (int k = 1; k < i; ++k)
        levels[static_cast<std::size_t>(k - 1)] = Zip(k).Text();
    const core::DateTime d = FieldDate(dataed.Text()).value_or(core::Date());
    const auto chosen =
        PickAccountItem(core::Trim(Sm.Text()), levels, d, i, Zip(1).Text(), Zip(2).Text());
    if (chosen.Target > 0)
        Zip(chosen.Target).SetText(chosen.Key);
}

// ---- the account from the caller's list

TFormAccounts::TFormAccounts(ui::Component* owner) : TFormAccount(owner) {
    SetName("FormAccounts");
    Sm.SetVisible(false);
    Sm.SetTabStop(false);
    ArrangeRows(SmCB);
    SmCB.SetStyle(ui::ComboStyle::DropDownList);
    SmCB.OnExit = [this](ui::Component&) { RunAccountCheck(); };
    SmCB.OnEnter = [this](ui::Component&) {
        if (SM_FIXED)
            SmCB.SetEnabled(false);
    };
    SetActiveControl(&SmCB);
}

void TFormAccounts::CheckAccount() {
    if (ZipFlag)
        for (int i = 1; i <= 5; ++i)
            Zip(i).Clear();
    ZipFlag = true;
    ClearLevels();
    const std::string account = core::Trim(SmCB.Text());
    if (account.empty())
        return;
    std::string res;
    if (!common::KartNoToName("FBDATA", "MS",
                              "MS" + Suffix() + ",MS_Levels,MS_L1,MS_L2,MS_L3,MS_L4,MS_L5", account,
                              res, true)) {
        ui::ShowPlainMessage("Липсва такава сметка!");
        SmCB.SetText("");
        Prepare();
        return;
    }
    SmL.SetCaption(common::Qstr(res, 0, U'\0'));
    BrAn = static_cast<int>(core::TryStrToInt(common::Qstr(res, 1, U'\0')).value_or(0));
    for (int i = 1; i <= 5; ++i) {
        const std::string v = i <= BrAn ? core::Trim(common::Qstr(res, 1 + i, U'\0')) : "0";
        a[static_cast<std::size_t>(i - 1)] = v;
        if (NoLevel(v))
            continue;
        std::string name;
        if (!common::KartNoToName(i == 1 ? "FBDATA" : "DBPelva", "MA", "MA" + Suffix(), v, name,
                                  true))
            continue;
        LevelLabel(i).SetCaption(name);
        Zip(i).SetVisible(true);
    }
    FocusFirstLevel();
}

} // namespace reporting
