// The month-end runs of kinds 146 and 1021: their questions on the workstation, their records
// built and written by the server.
#include "ledger/reports/closing/MonthPostingRuns.h"

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "documents/DocumentRegister.h"
#include "ledger/reports/closing/BalanceTransfer.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/AccountAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "server/TServerMethods1Client.h"

namespace ledger {

namespace {

// Runs two month-end jobs from the workstation. The 146 run collects year, month, account and
// warehouse, then hands the whole calculation to the server and reports its result code. The 1021
// run works through installed hooks: Build supplies the asset rows, AssetsWithDifference filters
// and completes them, Choose lets the user correct them, and DepreciationDifferenceRecords turns
// the marked ones into records for WriteMonthPosting. Cancelling a question before the server call
// or the write ends a run with nothing written by it.
constexpr const char* kCaption = "PELVA '98";

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

// One hook set shared by the installer and the run. As a function-local static it is built on
// first call, so hooks may be installed at any point of start-up.
DepreciationHooks& InstalledDepreciationHooks() {
    static DepreciationHooks hooks;
    return hooks;
}

// Tells the 1021 run whether it would replace existing records; the 146 run leaves that question
// to AskMonthPostingReplacement.
bool HasMonthPostingSet(int year, int month, const std::string& kind) {
    std::string res;
    common::ServerSqlFields(
        "SELECT COUNT(*) AS CNT FROM MESO WHERE Godina = :Godina AND Mesec = "
        ":Mesec AND NInf = :NInf",
        {{"Godina", data::Value(year)}, {"Mesec", data::Value(month)}, {"NInf", data::Value(kind)}},
        "CNT", res);
    return core::TryStrToInt64(common::Qstr(res, 0, U'\0')).value_or(0) > 0;
}

} // namespace

void ProcessSalesAccounts146() {
    Warn("Проверете настойката за обработката!(4.802.881 - Обработки)");
    // These are copies of the session's values, offered as defaults; the answers overwrite the
    // copies and leave the session's period alone.
    int year = common::CurrentSession().WorkYear;
    int month = common::CurrentSession().WorkMonth;
    if (!reporting::AskYear(year) || !reporting::AskMonth(month))
        return;
    if (!documents::AskMonthPostingReplacement(year, month, "146"))
        return;
    std::string account = "70";
    // A blank account is asked for again, since the server call needs one; only cancelling leaves
    // the loop. The warehouse below has no such loop, so an empty one is passed on.
    do {
        if (!reporting::AskAccount("Сметка (70?)", account))
            return;
    } while (core::Trim(account).empty());
    std::string warehouse;
    if (!reporting::AskWarehouse(warehouse, ""))
        return;
    const int r =
        common::ConnectedServer().Obra605(year, month, core::Trim(account), core::Trim(warehouse));
    if (r == -100)
        Warn("Не са открити данни за обработката (м." + documents::MonthName(month) + " " +
             std::to_string(year) + " г.)");
    else if (r == -1)
        Warn("Възникна грешка при  обработване на данните!");
    else if (r == 1)
        Warn("Обработката завърши успешно!");
}

// Replaces the whole set, so a later call must supply every hook again, not just the changed one.
void InstallDepreciationHooks(DepreciationHooks hooks) {
    InstalledDepreciationHooks() = std::move(hooks);
}

std::vector<AssetDepreciation> AssetsWithDifference(const std::vector<AssetDepreciation>& rows,
                                                    const DepreciationHooks& hooks,
                                                    const std::string& amountMask) {
    std::vector<AssetDepreciation> out;
    for (const AssetDepreciation& row : rows) {
        // The test uses the amounts before rounding; equal ones produce no row at all.
        if (row.SchAmortiz - row.DanAmortiz == 0)
            continue;
        AssetDepreciation a = row;
        a.SFl = true;
        // Dif must be taken before the next two lines overwrite both amounts with their rounded
        // values. Tax 100 and accounting 120 give -20, so the sign shows which is larger.
        a.Dif = common::RoundUpByMask(amountMask, a.DanAmortiz - a.SchAmortiz);
        a.DanAmortiz = common::RoundUpByMask(amountMask, a.DanAmortiz);
        a.SchAmortiz = common::RoundUpByMask(amountMask, a.SchAmortiz);
        // Cleared first so that an asset without a card, or a run without the CardAccounts hook,
        // carries blank accounts and not those of the input row.
        a.AmSm = a.AmMejSm = a.Zveno = a.RAmSm = "";
        if (hooks.CardAccounts) {
            if (const auto card = hooks.CardAccounts(core::Trim(a.Inv_N))) {
                a.AmSm = card->AmSmetka;
                a.AmMejSm = card->AmMSmetka;
                a.RAmSm = card->RazAmorSm;
                a.Zveno = card->Zveno_id;
            }
        }
        out.push_back(std::move(a));
    }
    return out;
}

// Each marked asset gives a pair with the same amount: AmSm is credited against AmMejSm, then
// AmMejSm against RAmSm. AmMejSm therefore nets to zero within the pair. A negative Dif keeps the
// same sides and is posted as a negative sum.
std::vector<MonthPostingRecord>
DepreciationDifferenceRecords(const std::vector<AssetDepreciation>& assets, int branch) {
    const std::string klon = std::to_string(branch);
    std::vector<MonthPostingRecord> out;
    for (const AssetDepreciation& a : assets) {
        if (!a.SFl)
            continue;
        MonthPostingRecord first;
        first.GroupInf = "1";
        // Numbered from the records already written out, so skipped assets leave no gaps: with the
        // second of three assets unmarked, the third gets 3 and 4.
        first.NStat = static_cast<int>(out.size()) + 1;
        first.TextInf = "Специална обработка ДА";
        first.SmDt = a.AmMejSm;
        first.DtAn[0] = a.AmMejSm;
        first.DtAn[1] = a.Zveno;
        first.DtAn[2] = klon;
        first.DtAn[3] = first.DtAn[4] = "0";
        first.SumDt = first.SumKt = a.Dif;
        first.SmKt = a.AmSm;
        first.KtAn[0] = a.Smetka;
        first.KtAn[1] = a.Inv_N;
        first.KtAn[2] = a.Zveno;
        first.KtAn[3] = klon;
        first.KtAn[4] = "0";
        MonthPostingRecord second;
        second.GroupInf = "1";
        second.NStat = first.NStat + 1;
        second.TextInf = first.TextInf;
        second.SmDt = a.RAmSm;
        second.DtAn[0] = a.AmMejSm;
        second.DtAn[1] = second.DtAn[2] = "99";
        second.DtAn[3] = klon;
        second.DtAn[4] = "0";
        second.SumDt = second.SumKt = a.Dif;
        second.SmKt = a.AmMejSm;
        for (std::string& an : second.KtAn)
            an = "99";
        // Moved only now, because the second record copies NStat and TextInf from the first.
        out.push_back(std::move(first));
        out.push_back(std::move(second));
    }
    return out;
}

void GenerateDepreciationDifferences() {
    const DepreciationHooks& hooks = InstalledDepreciationHooks();
    // Build and Choose are required; CardAccounts may be missing, as AssetsWithDifference checks
    // it itself.
    if (!hooks.Build || !hooks.Choose) {
        Warn("Изчисляването на амортизациите все още не е изградено.");
        return;
    }
    std::vector<AssetDepreciation> built;
    const std::optional<int> year = hooks.Build("Генериране на разликите", built);
    if (!year || *year == 0)
        return;
    const common::ClientSession& session = common::CurrentSession();
    std::vector<AssetDepreciation> assets = AssetsWithDifference(built, hooks, session.AmountMask);
    // Works on the same vector the records are built from, so marks changed in the window decide
    // which assets are posted.
    if (!hooks.Choose(assets))
        return;
    const std::string kind = "1021";
    // The question appears only when records exist, and any answer but Yes stops before the write.
    if (HasMonthPostingSet(*year, 12, kind) &&
        ui::ShowMessageDialog(
            "Вече има генерирани данни за този период!\r\nЖелаете ли да бъдат препокрити?",
            ui::mtConfirmation, kCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    std::string why;
    // The month is fixed at 12: the differences cover a whole year and are posted in December. On
    // failure the text left in why is preferred to the general message.
    if (!WriteMonthPosting(*year, 12, kind,
                           DepreciationDifferenceRecords(assets, session.CurrentBranch), why)) {
        Warn(why.empty() ? "Възникна грешка при  обработване на данните!" : why);
        return;
    }
    ui::ShowPlainMessage("Генерирането приключи успешно!\r\n12." + std::to_string(*year) +
                         " Вид месечни данни 1021");
}

} // namespace ledger
