// The account view's wizards and the building of its window.
#include "ledger/reports/registers/AccountView.h"

#include "common/CatalogTexts.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "ledger/AccountPaths.h"
#include "ledger/reports/registers/AccountTurnoverBlocks.h"
#include "ledger/reports/registers/TPogledForm.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/AccountAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TSpravkaInfoForm.h"

namespace ledger {

namespace {

// Two wizards gather the year, the month, the account and either analytic codes or a correspondent
// account, and hand them through Build to BuildAccountView. That function picks one of three
// sources of turnovers, has ComputeAccountViewFigures turn the blocks into figures, and fills and
// shows the window. Each wizard opens the summary at its start and adds a row per answer. Leaving
// a step skips the remaining ones and falls through to the single ReportInfoClose at the end.
constexpr const char* kTitle = "Поглед към сметка";

// The year and the month with their summary rows; false when a step is left.
bool AskYearAndMonth(int& year, int& month) {
    if (!reporting::AskYear(year))
        return false;
    // The row is added only after the answer is given, so a wizard left at the month has the year
    // alone in its summary.
    reporting::ReportInfoAdd("Година", std::to_string(year));
    if (!reporting::AskMonth(month))
        return false;
    reporting::ReportInfoAdd("Месец", std::to_string(month));
    return true;
}

// Turns an exception from the loading or the window into a message, so that the wizard still goes
// on to its ReportInfoClose. BuildAccountView does not catch by itself; a direct caller has to
// expect exceptions.
void Build(int year, int month, const std::string& account, const std::string& corr,
           const std::array<std::string, 5>& an) {
    try {
        BuildAccountView(year, month, account, corr, an);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
    }
}

} // namespace

std::string AccountNameLocal(const std::string& Account) {
    std::string name;
    if (!common::KartNoToName("FBDATA", "MS", "MS_Text", Account, name, true))
        return {};
    return name;
}

bool IsQuantityAccount(const std::string& Account) {
    std::string flag;
    if (!common::KartNoToName("FBDATA", "MS", "MS_KolYN", Account, flag, true))
        return false;
    flag = core::Trim(flag);
    return flag == "1" || core::SameText(flag, "True");
}

TPogledForm* BuildAccountView(int Year, int Month, const std::string& Account,
                              const std::string& CorrAccount,
                              const std::array<std::string, 5>& An) {
    // Codes made of blanks count as not given: a blank account stops here, a blank correspondent
    // account leads on to the analytic or whole-account road.
    const std::string account = core::Trim(Account), corr = core::Trim(CorrAccount);
    if (account.empty()) {
        ui::ShowMessageDialog("Не е зададена сметка!", ui::mtError, "PELVA '98", {ui::mbOK});
        return nullptr;
    }
    // A month outside the year is moved to the nearest end: 0 becomes 1 and 13 becomes 12.
    const int month = std::clamp(Month, 1, 12);
    TurnoverBlock values, quantities;
    bool qty = false;
    std::array<std::string, 5> labels;
    // The correspondent account goes first: when it is given, the codes in An are not looked at
    // and the first level label carries its name instead.
    if (!corr.empty()) {
        labels[0] = "Кор. сметка: " + corr + " " + AccountNameLocal(corr);
        values = GetCorrespondentTurnovers(Year, account, corr);
    } else if (!core::Trim(An[0]).empty()) {
        for (std::size_t i = 0; i < An.size(); ++i) {
            // A blank level is skipped but keeps its place: with codes at levels 1 and 3, labels 0
            // and 2 are filled and label 1 stays empty.
            const std::string code = core::Trim(An[i]);
            if (code.empty())
                continue;
            std::string level, text;
            common::GetAnalyticLevelName(account, static_cast<int>(i) + 1, level);
            common::GetAnalyticText(account, static_cast<int>(i) + 1, code, 0, "", text);
            labels[i] = level + ": " + code + " - " + text;
        }
        const std::string path = AccountViewPath(account, An);
        // Set on this road only. The other two leave qty false, and the form then gets no quantity
        // figures.
        qty = IsQuantityAccount(account);
        LoadAccountTurnovers(path, values, false, Year, false, false);
        if (qty)
            LoadAccountTurnovers(path, quantities, true, Year, false, false);
    } else {
        values = GetWholeAccountTurnovers(Year, account);
    }

    ui::Form* main = ui::App().MainForm();
    // The cast gives both branches one type, Component; without a main form the application itself
    // becomes the owner.
    ui::Component& owner = main != nullptr ? static_cast<ui::Component&>(*main) : ui::App();
    // Created after the turnovers are read, so a failed read leaves no half-filled window. The
    // owner keeps the form; the returned pointer is not for the caller to delete.
    TPogledForm& f = ui::CreateForm<TPogledForm>(owner);
    f.Year = Year;
    f.Month = month;
    f.Account = account;
    f.GodinaL.SetCaption(std::to_string(Year));
    f.MesecL.SetCaption(std::to_string(month));
    f.SmetkaL.SetCaption(account + " " + AccountNameLocal(account));
    const auto levelLabels = f.LevelLabels();
    // LevelLabels must give at least as many labels as there are texts here, five. Levels without
    // a text get an empty caption.
    for (std::size_t i = 0; i < labels.size(); ++i)
        levelLabels[i]->SetCaption(labels[i]);
    const AccountViewFigures valueFigures = ComputeAccountViewFigures(values, month);
    if (qty) {
        const AccountViewFigures qtyFigures = ComputeAccountViewFigures(quantities, month);
        f.ShowFigures(valueFigures, &qtyFigures);
    } else {
        f.ShowFigures(valueFigures, nullptr);
    }
    f.Show();
    return &f;
}

void AccountViewByAnalytics() {
    reporting::ReportInfoOpen(kTitle);
    int year = common::CurrentSession().WorkYear, month = 1;
    if (AskYearAndMonth(year, month)) {
        std::string account;
        reporting::Analytics an;
        int levels = 0;
        if (reporting::AskAccountAnalytics("Поглед към", account, an, levels)) {
            reporting::ReportInfoAdd("Сметка", account);
            for (std::size_t i = 0; i < an.size(); ++i)
                if (!core::Trim(an[i]).empty())
                    reporting::ReportInfoAdd("За Ан. ниво " + std::to_string(i + 1) + "=",
                                             core::Trim(an[i]));
            // The empty correspondent account sends BuildAccountView to the analytic codes, or to
            // the whole account when level 1 is blank.
            Build(year, month, account, "", an);
        }
    }
    reporting::ReportInfoClose();
}

void AccountViewByCorrAccount() {
    reporting::ReportInfoOpen(kTitle);
    int year = common::CurrentSession().WorkYear, month = 1;
    if (AskYearAndMonth(year, month)) {
        std::string account, corr;
        if (reporting::AskAccount("Поглед към", account)) {
            // Trimmed before the next question because the account becomes part of its prompt.
            account = core::Trim(account);
            reporting::ReportInfoAdd("Сметка", account);
            if (reporting::AskAccount("Поглед към " + account + " кореспондираща със", corr)) {
                corr = core::Trim(corr);
                reporting::ReportInfoAdd("Кор.Сметка", corr);
                Build(year, month, account, corr, {});
            }
        }
    }
    reporting::ReportInfoClose();
}

void ShowAccountView() {
    int choice = 1;
    if (!reporting::AskViewChoice(choice))
        return;
    if (choice == 1)
        AccountViewByAnalytics();
    else if (choice == 2)
        AccountViewByCorrAccount();
}

} // namespace ledger
