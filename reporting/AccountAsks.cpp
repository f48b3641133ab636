// The asking operations of accounts and analytic levels, and the F9 pick of an analytic field.
#include "reporting/AccountAsks.h"

#include "catalogs/workstation/StockLookup.h"
#include "common/ClientSession.h"
#include "common/DateParts.h"
#include "common/FieldSplitting.h"
#include "common/KartLookup.h"
#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TFormAcc.h"
#include "reporting/TFormAccount.h"

namespace reporting {

namespace {

OpenItemHooks& Hooks() {
    static OpenItemHooks hooks;
    return hooks;
}

const char* const kNoData = "Няма  данни за справката!\r\n(отговарящи на посочените критерии)";

void NoDataWarning() {
    ui::ShowMessageDialog(kNoData, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

bool IsMaterialAccount(const std::string& account) {
    std::string res;
    return common::KartNoToName("FBDATA", "ForGroup30", "Smetka", account, res, true);
}

int AccountDialog(const std::string& Label, std::string& Account, bool AllowBack) {
    auto f = ui::MakeForm<TFormAcc>();
    if (!core::Trim(Account).empty())
        f->Acc.SetText(Account);
    f->SmetkaL.SetCaption(Label);
    f->BackBtn.SetEnabled(AllowBack);
    const int r = f->ShowModal();
    Account = f->Acc.Text();
    return r;
}

struct Presets {
    bool Apply = false;
    bool AllowEdit = true;
    bool NoDefaults = false;
    bool FixAccountAlways = false;
};

int AnalyticsDialog(const std::string& Label, std::string& Account, Analytics& An, int& Levels,
                    bool AllowBack, core::DateTime Date, const Presets& p) {
    auto f = ui::MakeForm<TFormAccount>();
    f->BackBtn.SetEnabled(AllowBack);
    if (Date.value > 0 && OpenItemsOn()) {
        f->dataed.SetText(core::FormatDateTime("dd.mm.yyyy", Date));
        f->dataed.SetVisible(true);
        f->KumLb.SetVisible(true);
    }
    f->SmetkaL.SetCaption(Label);
    f->Sm.SetText(Account);
    if (p.Apply) {
        if (!Account.empty() && (p.FixAccountAlways || !p.AllowEdit))
            f->Sm.SetEnabled(false);
        if (!p.NoDefaults) {
            const common::AccountRecord& cur = common::CurrentSession().CurrentAccount;
            const std::string values[5] = {cur.An1, cur.An2, cur.An3, cur.An4, cur.An5};
            for (int i = 1; i <= 5; ++i) {
                f->Zip(i).SetText(values[i - 1]);
                if (!f->Zip(i).Text().empty())
                    f->Zip(i).SetEnabled(p.AllowEdit);
            }
        }
    }
    const int r = f->ShowModal();
    Account = f->Sm.Text();
    for (int i = 1; i <= 5; ++i)
        An[static_cast<std::size_t>(i - 1)] = f->Zip(i).Text();
    Levels = f->BrAn;
    return r;
}

} // namespace

bool AskAccount(const std::string& Label, std::string& Account) {
    return AccountDialog(Label, Account, false) == kStepOk;
}

int AskAccountStep(const std::string& Label, std::string& Account, bool AllowBack) {
    return AccountDialog(Label, Account, AllowBack);
}

bool AskAccountAnalytics(const std::string& Label, std::string& Account, Analytics& An,
                         int& Levels) {
    return AnalyticsDialog(Label, Account, An, Levels, false, core::DateTime{}, {}) == kStepOk;
}

int AskAccountAnalyticsStep(const std::string& Label, std::string& Account, Analytics& An,
                            int& Levels, bool AllowBack, core::DateTime Date) {
    return AnalyticsDialog(Label, Account, An, Levels, AllowBack, Date, {});
}

bool AskAccountAnalyticsEx(const std::string& Label, std::string& Account, Analytics& An,
                           int& Levels, bool ApplyPresets, core::DateTime Date, bool AllowEdit,
                           bool NoDefaults) {
    return AnalyticsDialog(Label, Account, An, Levels, false, Date,
                           {ApplyPresets, AllowEdit, NoDefaults, false}) == kStepOk;
}

int AskAccountAnalyticsExStep(const std::string& Label, std::string& Account, Analytics& An,
                              int& Levels, bool ApplyPresets, bool AllowBack, core::DateTime Date,
                              bool AllowEdit, bool NoDefaults) {
    return AnalyticsDialog(Label, Account, An, Levels, AllowBack, Date,
                           {ApplyPresets, AllowEdit, NoDefaults, true});
}

bool AskAccountFromList(const std::string& Label, std::string& Accounts, Analytics& An, int& Levels,
                        bool UseDefaults, const std::string& Preset) {
    auto f = ui::MakeForm<TFormAccounts>();
    f->SmetkaL.SetCaption(Label);
    const int count = common::CountFields(Accounts, U',');
    for (int i = 1; i <= count; ++i) {
        std::string field;
        common::GetField(Accounts, i, U',', field);
        f->SmCB.Items().Add(field);
    }
    if (!Preset.empty())
        f->SmCB.SetItemIndex(f->SmCB.Items().IndexOf(Preset));
    if (f->SmCB.ItemIndex() < 0 && f->SmCB.Items().Count() > 0)
        f->SmCB.SetItemIndex(0);
    if (UseDefaults) {
        f->SM_FIXED = !Preset.empty() && !f->SmCB.Text().empty();
        const common::AccountRecord& cur = common::CurrentSession().CurrentAccount;
        const std::string values[5] = {cur.An1, cur.An2, cur.An3, cur.An4, cur.An5};
        for (int i = 1; i <= 5; ++i) {
            f->Zip(i).SetText(values[i - 1]);
            if (!values[i - 1].empty())
                f->Zip(i).SetEnabled(false);
        }
    }
    const int r = f->ShowModal();
    Accounts = f->SmCB.Text();
    for (int i = 1; i <= 5; ++i)
        An[static_cast<std::size_t>(i - 1)] = f->Zip(i).Text();
    Levels = f->BrAn;
    return r == kStepOk;
}

bool AskAnalyticLevel(int& Level) {
    auto f = ui::MakeForm<TFormNivo>();
    const int r = f->ShowModal();
    Level = core::TryStrToInt(core::Trim(f->LANCB.Text())).value_or(Level);
    return r == kStepOk;
}

bool OpenItemsOn() {
    return common::ReadBoolSetting(4, 802, 880, 802);
}

void SetOpenItemHooks(OpenItemHooks hooks) {
    Hooks() = std::move(hooks);
}

AccountItemChoice PickAccountItem(const std::string& account, const Analytics& levels,
                                  core::DateTime date, int level, const std::string& zip1,
                                  const std::string& zip2) {
    const OpenItemHooks& hooks = Hooks();
    if (hooks.IsOpenItemAccount && hooks.IsOpenItemAccount(account, level)) {
        const auto key =
            hooks.PickOpenItem ? hooks.PickOpenItem(account, levels, date, level) : std::nullopt;
        if (!key) {
            NoDataWarning();
            return {};
        }
        return {key->empty() ? 0 : level, *key};
    }
    if ((level == 1 || level == 2) && IsMaterialAccount(account)) {
        catalogs::StockAvailabilityRequest request;
        request.Kind = account;
        request.Year = common::YearOfDate(date);
        request.Month = common::MonthOfDate(date);
        request.Alias = "FBDATA";
        request.TbName = "Mat";
        request.IDField = "ID";
        request.TextField = "Text_Text";
        const auto chosen = catalogs::ShowStockLookupEx(request, level == 1 ? zip1 : zip2);
        if (chosen.Status == catalogs::StockLookupStatus::NoData)
            NoDataWarning();
        if (chosen.Status != catalogs::StockLookupStatus::Chosen)
            return {};
        return {1, chosen.Code};
    }
    if (!hooks.PickOpenItem) {
        ui::ShowMessageDialog("Списъкът на отворените позиции все още не е достъпен.",
                              ui::mtInformation, "PELVA '98", {ui::mbOK});
        return {};
    }
    return {};
}

} // namespace reporting
