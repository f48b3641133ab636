// The asking operations of accounts and analytic levels.
#include "reporting/AccountAsks.h"

#include "common/ClientSession.h"
#include "common/FieldSplitting.h"
#include "common/KartLookup.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/AccountItemPick.h"
#include "reporting/TFormAcc.h"
#include "reporting/TFormAccount.h"

namespace reporting {

namespace {

// Shows the account and analytics forms modally and returns what was typed through the caller's
// reference parameters. The asks that return int pass on the form's modal result, so a wizard can
// tell Back from Cancel, while the bool ones only compare it with kStepOk. Most of them go through
// two shared helpers; the account list and the level choice run forms of their own. Accounts and
// analytics are written back whatever button closed the form, so a caller looks at the result
// first and keeps a copy if it still needs the old values.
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

// Callers fill this by position, as in {ApplyPresets, AllowEdit, NoDefaults, true}. Reordering the
// bool fields would still compile and swap their meanings. While Apply is false the other fields
// have no effect.
struct Presets {
    bool Apply = false;
    bool AllowEdit = true;
    bool NoDefaults = false;
    bool FixAccountAlways = false;
    const Analytics* Start = nullptr; // in place of the current account selection
};

int AnalyticsDialog(const std::string& Label, std::string& Account, Analytics& An, int& Levels,
                    bool AllowBack, core::DateTime Date, const Presets& p) {
    auto f = ui::MakeForm<TFormAccount>();
    f->BackBtn.SetEnabled(AllowBack);
    // A default DateTime holds 0, so callers that pass no date never show the date field. A real
    // date shows it only while open items are on.
    if (Date.value > 0 && OpenItemsOn()) {
        f->dataed.SetText(core::FormatDateTime("dd.mm.yyyy", Date));
        f->dataed.SetVisible(true);
        f->KumLb.SetVisible(true);
    }
    f->SmetkaL.SetCaption(Label);
    f->Sm.SetText(Account);
    if (p.Apply) {
        // An empty account is never locked, or the user could not enter one. A filled one is
        // locked when editing is off, or in any case with FixAccountAlways; NoDefaults does not
        // change this, as it only skips the analytics below.
        if (!Account.empty() && (p.FixAccountAlways || !p.AllowEdit))
            f->Sm.SetEnabled(false);
        if (!p.NoDefaults) {
            const common::AccountRecord& cur = common::CurrentSession().CurrentAccount;
            const Analytics current{cur.An1, cur.An2, cur.An3, cur.An4, cur.An5};
            const Analytics& values = p.Start ? *p.Start : current;
            // Zip counts levels from 1 and Analytics from 0, hence the i - 1.
            for (int i = 1; i <= 5; ++i) {
                f->Zip(i).SetText(values[static_cast<std::size_t>(i - 1)]);
                // Only a level that received a value follows AllowEdit; an empty one stays open so
                // it can still be filled in.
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

bool AskPostingContextAccount(const std::string& Label, std::string& Account, Analytics& An,
                              int& Levels, bool UseCurrent, bool AllowEdit) {
    // An is both the preset and the result, so the presets point to a copy that the answers cannot
    // overwrite. The copy has to live until the dialog returns, because Presets holds only a
    // pointer to it.
    const Analytics start = An;
    return AnalyticsDialog(Label, Account, An, Levels, false, core::DateTime{},
                           {UseCurrent, AllowEdit, false, false, &start}) == kStepOk;
}

int AskAccountAnalyticsExStep(const std::string& Label, std::string& Account, Analytics& An,
                              int& Levels, bool ApplyPresets, bool AllowBack, core::DateTime Date,
                              bool AllowEdit, bool NoDefaults) {
    // The last true locks a filled account even when AllowEdit is true; AskAccountAnalyticsEx
    // passes false there and leaves it editable.
    return AnalyticsDialog(Label, Account, An, Levels, AllowBack, Date,
                           {ApplyPresets, AllowEdit, NoDefaults, true});
}

bool AskAccountFromList(const std::string& Label, std::string& Accounts, Analytics& An, int& Levels,
                        bool UseDefaults, const std::string& Preset) {
    auto f = ui::MakeForm<TFormAccounts>();
    f->SmetkaL.SetCaption(Label);
    // Accounts arrives as a comma-separated list and leaves as the one chosen account, so a caller
    // that asks again has to supply the list anew.
    const int count = common::CountFields(Accounts, U',');
    for (int i = 0; i < count; ++i) {
        std::string field;
        common::GetField(Accounts, i, U',', field);
        f->SmCB.Items().Add(field);
    }
    if (!Preset.empty())
        f->SmCB.SetItemIndex(f->SmCB.Items().IndexOf(Preset));
    // No Preset, or one not in the list, leaves nothing selected and the first entry is taken:
    // "401,411" with Preset "411" opens on 411, with "503" on 401. An empty list stays without a
    // selection.
    if (f->SmCB.ItemIndex() < 0 && f->SmCB.Items().Count() > 0)
        f->SmCB.SetItemIndex(0);
    if (UseDefaults) {
        f->SM_FIXED = !Preset.empty() && !f->SmCB.Text().empty();
        const common::AccountRecord& cur = common::CurrentSession().CurrentAccount;
        const std::string values[5] = {cur.An1, cur.An2, cur.An3, cur.An4, cur.An5};
        for (int i = 1; i <= 5; ++i) {
            f->Zip(i).SetText(values[i - 1]);
            // Unlike the shared analytics dialog, a level filled from the current account is
            // always locked here.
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
    // Text that is not a number leaves Level as the caller passed it.
    Level = core::TryStrToInt(core::Trim(f->LANCB.Text())).value_or(Level);
    return r == kStepOk;
}

} // namespace reporting
