// The correspondent-account dialog: the account's levels shown and named, each code checked,
// the open items, rates and balances offered, and the row refused until it is complete.
#include "cash/TFBank22Lv.h"

#include <exception>

#include "cash/SessionMasks.h"
#include "common/AccountPickers.h"
#include "common/CatalogLabels.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "common/WorkSession.h"
#include "ledger/AccountLookups.h"
#include "ledger/BalancesAtDate.h"
#include "ledger/LedgerBalances.h"
#include "ledger/OpenItemFetch.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Session.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"

namespace cash {

namespace {

const char* const kLevelMissing[5] = {
    "Не е въведено първо аналичино ниво!", "Не е въведено второ аналичино ниво!",
    "Не е въведено трето аналичино ниво!", "Не е въведено четвърто аналичино ниво!",
    "Не е въведено пето аналичино ниво!"};

std::string NameSuffix() {
    const auto* s = common::InstalledSession();
    return s ? s->LanguageSuffix : std::string("_Text");
}

// Setting 1/703/789/4020: the sales-invoice and balance helps of the 41x accounts.
bool InvoiceHelpOn() {
    try {
        return common::ReadBoolSetting(1, 703, 789, 4020);
    } catch (const std::exception&) {
        return false;
    }
}

// Setting 1/707/7073/13 lists, separated by commas, the accounts whose first two levels may stay
// empty while the row is entered; an account is exempt only when it is one of them.
bool ExemptFromLevelCheck(const std::string& account) {
    std::string list;
    try {
        list = common::GetNastr(1, 707, 7073, 13);
    } catch (const std::exception&) {
        return false;
    }
    for (const auto& item : core::Split(list, ','))
        if (!account.empty() && core::Trim(item) == account)
            return true;
    return false;
}

// Value i (from 0) of a lookup's answer; "" when it has fewer.
std::string Part(const std::string& res, int i) {
    try {
        return core::Trim(common::Qstr(res, i, U'\0'));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

TFBank22Lv::TFBank22Lv(ui::Component* owner)
    : ui::Form(owner, "FBank22Lv"), ed_{&Edit1, &Edit2, &Edit3, &Edit4, &Edit5},
      caps_{&Text1, &Text2, &text3, &text4, &text5}, names_{&Ll1, &Ll2, &Ll3, &Ll4, &LL5} {
    SetCaption("Кореспондираща сметка");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 560, 360);
    SetKeyPreview(true);
    ui::Label* accCap = new ui::Label(this, "AccCap");
    accCap->SetCaption("Счетоводна сметка:");
    accCap->SetBounds(8, 12, 120, 16);
    Accnt.SetBounds(130, 8, 90, 21);
    LL0.SetBounds(228, 12, 320, 16);
    STL.SetBounds(130, 32, 300, 16);
    for (int n = 1; n <= 5; ++n) {
        const int top = 56 + (n - 1) * 28;
        LevelCaption(n).SetBounds(8, top + 4, 160, 16);
        ED(n).SetBounds(172, top, 110, 21);
        LevelName(n).SetBounds(290, top + 4, 260, 16);
        for (ui::Control* c :
             {static_cast<ui::Control*>(&LevelCaption(n)), static_cast<ui::Control*>(&ED(n)),
              static_cast<ui::Control*>(&LevelName(n))})
            c->SetTag(10 * n);
        ED(n).OnDblClick = ui::Bind(this, &TFBank22Lv::Edit1DblClick);
        ED(n).OnKeyUp = ui::Bind(this, &TFBank22Lv::Edit1KeyUp);
        ED(n).OnKeyPress = ui::Bind(this, &TFBank22Lv::Edit1KeyPress);
        ED(n).OnChange = [this, n](ui::Component&) { LevelName(n).SetCaption(""); };
        ED(n).OnExit = [this, n](ui::Component&) { EditExit(n); };
        ED(n).OnEnter = ui::Bind(this, &TFBank22Lv::checkFields);
    }
    KolL.SetCaption("Количество:");
    KolL.SetBounds(8, 204, 90, 16);
    KolEdit.SetBounds(100, 200, 100, 21);
    KolL.SetTag(60);
    KolEdit.SetTag(60);
    KursCap.SetCaption("Валутен Курс");
    KursCap.SetBounds(220, 204, 90, 16);
    VKurs.SetBounds(312, 200, 100, 21);
    VLabel.SetCaption("Стойност:");
    VLabel.SetBounds(8, 232, 90, 16);
    VEdit.SetBounds(100, 228, 100, 21);
    VEdit.SetTag(1000);
    TLabel.SetCaption("Текст:");
    TLabel.SetBounds(8, 260, 90, 16);
    EditT.SetBounds(100, 256, 440, 21);
    EditT.SetTag(1100);
    BtnOk.SetCaption("ОК");
    BtnOk.SetBounds(360, 320, 85, 25);
    BtnOk.SetTag(2000);
    BtnCancel.SetCaption("Отказ");
    BtnCancel.SetBounds(455, 320, 85, 25);
    BtnCancel.SetCancel(true);
    tagged_ = {&LL0,   &Text1, &Text2, &text3, &text4, &text5, &Edit1, &Edit2,   &Edit3, &Edit4,
               &Edit5, &Ll1,   &Ll2,   &Ll3,   &Ll4,   &LL5,   &KolL,  &KolEdit, &VEdit, &EditT};

    Accnt.OnDblClick = [this](ui::Component&) { AccntDblClick(); };
    Accnt.OnKeyUp = ui::Bind(this, &TFBank22Lv::AccntKeyUp);
    Accnt.OnChange = [this](ui::Component&) { LL0.SetCaption(""); };
    Accnt.OnExit = [this](ui::Component&) { AccntExit(); };
    for (ui::Control* c : {static_cast<ui::Control*>(&KolEdit), static_cast<ui::Control*>(&VEdit),
                           static_cast<ui::Control*>(&EditT), static_cast<ui::Control*>(&BtnOk)})
        c->OnEnter = ui::Bind(this, &TFBank22Lv::checkFields);
    KolEdit.OnExit = [this](ui::Component&) { KolEditExit(); };
    VEdit.OnExit = [this](ui::Component&) { VEditExit(); };
    VKurs.OnExit = [this](ui::Component&) { VKursExit(); };
    EditT.OnKeyPress = ui::Bind(this, &TFBank22Lv::EditTKeyPress);
    BtnOk.OnClick = [this](ui::Component&) { BtnOkClick(); };
    BtnCancel.OnClick = [this](ui::Component&) { BtnCancelClick(); };
    OnKeyPress = ui::Bind(this, &TFBank22Lv::FormKeyPress);
    FormCreate();
}

void TFBank22Lv::FormCreate() {
    ClearLevelControls(0);
    HideLevelControls();
    LL0.SetCaption("");
}

void TFBank22Lv::ClearLevelControls(int t) {
    for (ui::Control* c : tagged_) {
        if (c->Tag() <= t)
            continue;
        if (auto* l = dynamic_cast<ui::Label*>(c)) {
            if (c->Tag() < 60)
                l->SetCaption("");
        } else if (auto* e = dynamic_cast<ui::Edit*>(c)) {
            if (c->Tag() != 1000 || core::ParseAmountDef(e->Text(), 0) == 0)
                e->SetText("");
        }
    }
}

void TFBank22Lv::HideLevelControls() {
    for (ui::Control* c : tagged_)
        if (c->Tag() > 0 && c->Tag() < 1000)
            c->SetVisible(false);
}

void TFBank22Lv::ShowControlsWithTag(int t) {
    for (ui::Control* c : tagged_)
        if (c->Tag() == t)
            c->SetVisible(true);
}

void TFBank22Lv::Warn(const std::string& text, ui::Control& focus) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
    if (focus.Visible() && focus.Enabled())
        focus.SetFocus();
}

void TFBank22Lv::FormKeyPress(ui::Component&, char32_t& key) {
    if (key == U'\r') {
        key = 0;
        SelectNext();
    }
}

void TFBank22Lv::AccntDblClick() {
    common::PickAccountToEdit(Accnt, &LL0);
    if (!core::Trim(Accnt.Text()).empty())
        SelectNext();
}

void TFBank22Lv::AccntKeyUp(ui::Component&, int& key, ui::ShiftState) {
    if (key == ui::VK_F10) {
        key = 0;
        AccntDblClick();
    }
}

void TFBank22Lv::AccntExit() {
    an_ = {};
    const std::string account = core::Trim(Accnt.Text());
    if (account.empty())
        return;
    std::string res;
    if (!common::KartNoToName("FBDATA", "MS",
                              "MS" + NameSuffix() +
                                  ",MS_Vid,Ms_KolYN,Ms_kolL,MS_Raz,MS_L1,MS_L2,MS_L3,MS_L4,MS_L5,"
                                  "MS_Levels",
                              account, res, true)) {
        LL0.SetCaption("");
        ClearLevelControls(0);
        HideLevelControls();
        Warn("Не съществува такава сметка!", Accnt);
        return;
    }
    ClearLevelControls(0);
    HideLevelControls();
    LL0.SetCaption(Part(res, 0));
    bool kol = false;
    try {
        kol = common::SettingTextToBool(Part(res, 2));
    } catch (const std::exception&) {
        kol = false;
    }
    KolEdit.SetVisible(kol);
    KolL.SetVisible(kol);
    VKurs.SetVisible(ValFl);
    KursCap.SetVisible(ValFl);
    if (!Part(res, 4).empty())
        accRazL_ = static_cast<int>(core::ParseAmountDef(Part(res, 4), 0));
    brNiva_ = core::TryStrToInt(Part(res, 10)).value_or(0);
    std::array<std::string, 5> ids;
    for (int i = 0; i < 5; ++i)
        ids[static_cast<std::size_t>(i)] = Part(res, 5 + i);
    if (brNiva_ > 0) {
        if (Vari == "6111M")
            ids[0] = MSm;
        for (int i = 1; i <= brNiva_ && i <= 5; ++i) {
            ShowControlsWithTag(10 * i);
            ED(i).SetText(Niva[static_cast<std::size_t>(i - 1)]);
        }
    }
    an_ = ids;
    std::array<std::string, 5> caps;
    common::AnalyticLevelCaptions(ids[0], ids[1], ids[2], ids[3], ids[4], caps[0], caps[1], caps[2],
                                  caps[3], caps[4]);
    for (int i = 1; i <= 5; ++i) {
        LevelCaption(i).SetCaption(caps[static_cast<std::size_t>(i - 1)]);
        if (core::Pos("Вид валута", caps[static_cast<std::size_t>(i - 1)]) > 0)
            ValAnN = i;
    }
    if (Edit1.Visible())
        Edit1.SetFocus();
}

int TFBank22Lv::LevelOf(const ui::Component& edit) const {
    const int n = edit.Tag() / 10;
    return n >= 1 && n <= 5 ? n : 1;
}

void TFBank22Lv::Edit1DblClick(ui::Component& sender) {
    if (PickLevelCode(LevelOf(sender)))
        SelectNext();
}

void TFBank22Lv::Edit1KeyUp(ui::Component& sender, int& key, ui::ShiftState) {
    if (key == ui::VK_F9) {
        key = 0;
        PickOpenItemForLevel(LevelOf(sender));
    } else if (key == ui::VK_F10) {
        key = 0;
        PickLevelCode(LevelOf(sender));
    }
}

void TFBank22Lv::Edit1KeyPress(ui::Component& sender, char32_t& key) {
    const int n = LevelOf(sender);
    if (key == U'-' && n == 1) {
        key = 0;
    } else if (key == U'+') {
        key = 0;
        ED(n).SetText(TAn[static_cast<std::size_t>(n - 1)]);
    }
}

bool TFBank22Lv::PickLevelCode(int n) {
    const std::string before = ED(n).Text();
    common::PickAnalyticCode(an_[static_cast<std::size_t>(n - 1)], ED(n), &LevelName(n), true);
    return !core::Trim(ED(n).Text()).empty() && ED(n).Text() != before;
}

bool TFBank22Lv::CheckLevelCode(ui::Label& caption, ui::Edit& edit, ui::Label& name) {
    const std::string text = caption.Caption();
    const int dash = core::Pos(" -", text);
    const std::string id = core::Trim(dash > 0 ? core::Copy(text, 1, dash - 1) : text);
    const std::string code = core::Trim(edit.Text());
    std::string res;
    if (id.empty() || !common::KartNoToName("FBDATA", "MA", "MA_Zip,MA_Mas", id, res, true))
        return false;
    const int kind = core::TryStrToInt(Part(res, 0)).value_or(0);
    const std::string mas = core::LowerCase(Part(res, 1));
    auto notFound = [&] {
        edit.SetText("");
        name.SetCaption("");
        Warn("Кодът не е намерен!", edit);
        return false;
    };
    if (kind == 0)
        return true;
    if (kind == 1) {
        std::string found;
        // The level and the code are bound, never spliced into the statement.
        if (!common::ServerSqlFields("SELECT Man" + NameSuffix() +
                                         " AS MName FROM DBPelva.Man WHERE Man_Id = :id AND"
                                         " Man_ZID = :code",
                                     {{"id", data::Value(id)}, {"code", data::Value(code)}},
                                     "MName", found) ||
            found.empty())
            return notFound();
        name.SetCaption(Part(found, 0));
        return true;
    }
    if (kind != 2 || mas.empty())
        return false;
    std::string fields = "Text_Text";
    if (mas == "klienty")
        fields += ",BlockFl";
    else if (mas == "dogovorilising")
        fields += ",Egn,Cust";
    std::string row;
    if (!common::KartNoToName("FBDATA", Part(res, 1), fields, code, row, true))
        return notFound();
    if (mas == "dogovorilising" && core::Trim(Edit1.Text()).empty()) {
        Edit1.SetText(Part(row, 1));
        Ll1.SetCaption(Part(row, 2));
    }
    if (mas == "klienty") {
        bool blocked = false;
        try {
            blocked = common::SettingTextToBool(Part(row, 1));
        } catch (const std::exception&) {
            blocked = false;
        }
        if (blocked) {
            edit.SetText("");
            name.SetCaption("");
            ui::ShowPlainMessage("Избраният контрагент е БЛОКИРАН!");
            edit.SetFocus();
            return false;
        }
    }
    name.SetCaption(Part(row, 0));
    return true;
}

void TFBank22Lv::EditExit(int n) {
    const std::string account = core::Trim(Accnt.Text());
    if (n == 2 && core::Copy(account, 1, 2) == "41" && core::Trim(Edit1.Text()).empty() &&
        !core::Trim(Edit2.Text()).empty() && InvoiceHelpOn()) {
        std::string customer;
        if (common::ServerSqlFields("SELECT NCust FROM DBSys.F_Prod WHERE NDoc = :n",
                                    {{"n", data::Value(core::Trim(Edit2.Text()))}}, "NCust",
                                    customer) &&
            !Part(customer, 0).empty()) {
            Edit1.SetText(Part(customer, 0));
            CheckLevelCode(Text1, Edit1, Ll1);
        }
    }
    if (!core::Trim(ED(n).Text()).empty())
        CheckLevelCode(LevelCaption(n), ED(n), LevelName(n));
}

void TFBank22Lv::FillRate(int level) {
    if (!VKurs.Visible() || ValAnN != level || !core::Trim(VKurs.Text()).empty())
        return;
    double rate = 0;
    ledger::GetCurrencyRate(core::Trim(ED(level).Text()), rate, sDate);
    VValKurs = rate;
    VKurs.SetText(core::FormatFloat(SessionRateMask(), rate));
}

bool TFBank22Lv::StagedChecks(int t) {
    const std::string account = core::Trim(Accnt.Text());
    if (t > 9 && account.empty()) {
        Warn("Въведете кореспондираща сметка!", Accnt);
        return false;
    }
    const bool exempt = ExemptFromLevelCheck(account);
    for (int n = 1; n <= 5; ++n) {
        if (t <= 10 * n + 9 || !ED(n).Visible())
            continue;
        const bool relaxed = (n == 1 && (exempt || InvoiceHelpOn())) || (n == 2 && exempt);
        if (core::Trim(ED(n).Text()).empty() && !relaxed) {
            Warn(kLevelMissing[n - 1], ED(n));
            return false;
        }
        FillRate(n);
    }
    if (t > 60 && KolEdit.Visible() && core::Trim(KolEdit.Text()).empty()) {
        Warn("Не е въведено количество за кореспондиращата сметка!", KolEdit);
        return false;
    }
    return true;
}

void TFBank22Lv::checkFields(ui::Component& sender) {
    const int t = sender.Tag();
    if (!StagedChecks(t))
        return;
    if (t == 1000 && InvoiceHelpOn()) {
        const int year = core::DecodeDate(sDate).year;
        const int month = core::DecodeDate(sDate).month;
        const double balance =
            ledger::GetSaldS(year, month, core::Trim(Accnt.Text()), Edit1.Text(), Edit2.Text(),
                             Edit3.Text(), Edit4.Text(), Edit5.Text());
        VEdit.SetText(core::FormatFloat(SessionAmountMask(), balance));
    }
}

void TFBank22Lv::KolEditExit() {
    if (!core::Trim(KolEdit.Text()).empty())
        KolEdit.SetText(
            core::FormatFloat(SessionQuantityMask(), core::ParseAmount(KolEdit.Text())));
}

void TFBank22Lv::VEditExit() {
    if (!core::Trim(VEdit.Text()).empty())
        VEdit.SetText(core::FormatFloat(SessionAmountMask(), core::ParseAmount(VEdit.Text())));
}

void TFBank22Lv::VKursExit() {
    if (!KolEdit.Visible())
        return;
    const double qty = core::ParseAmountDef(KolEdit.Text(), 0);
    const double rate = core::ParseAmountDef(VKurs.Text(), 0);
    if (qty != 0 && rate != 0)
        VEdit.SetText(core::FloatToStr(common::RoundUpByMask(SessionAmountMask(), qty * rate)));
}

void TFBank22Lv::PickOpenItemForLevel(int n) {
    if (accRazL_ == 0)
        return;
    const std::string account = core::Trim(Accnt.Text());
    if (!ledger::IsOpenItemAccount(account, n)) {
        ui::ShowPlainMessage("Сметката не е настроена като разчетна до ниво " + std::to_string(n));
        return;
    }
    ledger::OpenItemLevels above;
    for (int i = 1; i < n; ++i)
        above[static_cast<std::size_t>(i - 1)] = core::Trim(ED(i).Text());
    ledger::FetchOpenItems(account, above, sDate, n);
    std::string chosen, ost;
    if (common::WorkSession().TableExists("Temp", ledger::kOpenItemsTable))
        common::ShowHelpListEx("", "Temp", ledger::kOpenItemsTable, "Id", "Text,zad,pl,ost", "",
                               "ost", ost, 999, 999, 999, "Разчетни взаимоотношения", 800, 350, -2,
                               -2, true, "№@наименование@задължение@платено@остатък", "", "", "",
                               false, "", "", nullptr, chosen);
    if (!chosen.empty())
        ED(n).SetText(chosen);
    else
        ost.clear();
    if (n != brNiva_)
        return;
    const double remainder = core::ParseAmountDef(ost, 0);
    VEdit.SetText(ost.empty() ? std::string() : core::FormatFloat(SessionAmountMask(), remainder));
    if (!KolEdit.Visible() || brNiva_ <= 1)
        return;
    std::string path = account + "/";
    for (int i = 1; i <= 5; ++i)
        path += core::Trim(ED(i).Text()) + "/";
    const int year = core::DecodeDate(sDate).year;
    double dq = 0, cq = 0, ds = 0, cs = 0;
    ledger::GetAccountTurnoverToDate(path, dq, cq, sDate, ds, cs, true);
    const double qty = ledger::GetSaldK(year, 0, account, ED(1).Text(), ED(2).Text(), ED(3).Text(),
                                        ED(4).Text(), ED(5).Text()) +
                       dq - cq;
    KolEdit.SetText(core::FormatFloat(SessionQuantityMask(), qty));
    VKurs.SetVisible(true);
    KursCap.SetVisible(true);
    // Without a quantity there is no rate to show.
    VKurs.SetText(qty != 0 && !ost.empty() ? core::FormatFloat(SessionRateMask(), remainder / qty)
                                           : std::string());
}

void TFBank22Lv::EditTKeyPress(ui::Component&, char32_t& key) {
    if (key == U'+' && EditT.Text().empty()) {
        EditT.SetText(Edit1.Text() + "-" + Ll1.Caption() + "  ф.№:" + Edit2.Text());
        key = U' ';
    }
}

void TFBank22Lv::BtnOkClick() {
    if (core::Trim(Accnt.Text()).empty()) {
        Warn("Не е въведена кореспондираща сметка!", Accnt);
        return;
    }
    for (int n = 1; n <= 5; ++n)
        if (ED(n).Visible() && core::Trim(ED(n).Text()).empty()) {
            Warn(kLevelMissing[n - 1], ED(n));
            return;
        }
    if (core::ParseAmountDef(KolEdit.Text(), 0) == 0 &&
        core::ParseAmountDef(VEdit.Text(), 0) == 0) {
        Warn("Количество и стойност са 0!", KolEdit.Visible() ? static_cast<ui::Control&>(KolEdit)
                                                              : static_cast<ui::Control&>(VEdit));
        return;
    }
    for (int n = 1; n <= 5; ++n)
        TAn[static_cast<std::size_t>(n - 1)] = ED(n).Text();
    SetModalResult(ui::mrOk);
}

void TFBank22Lv::BtnCancelClick() {
    SetModalResult(2);
}

} // namespace cash
