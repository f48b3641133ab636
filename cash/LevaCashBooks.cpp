// The cash books II of a day and of a period: the step questions with their summary rows, the
// server's book, the layout's index, bands and captions by the order, and the preview.
#include "cash/LevaCashBooks.h"

#include <functional>
#include <memory>
#include <vector>

#include "cash/CashCount.h"
#include "cash/ChooseCashAccount.h"
#include "cash/SessionMasks.h"
#include "cash/TFRepKasKn.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ReportSteps.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/NumberMasks.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace cash {

namespace {

// Short names for the step results that RunSteps branches on; AskCodeStep also starts from kExit.
constexpr int kOk = common::srOk, kExit = common::srExit, kBack = common::srBack;

void CashBookWarning(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

// Setting 1/707/7073/1 as an integer, 0 when empty or not a number.
int CashAnalyticsOption() {
    // Text that is no number and an empty setting both give 0, the book without analytics. A
    // number outside 0 to 3 is returned as it is, and both Ask functions check that range before
    // they build a step.
    return static_cast<int>(
        core::TryStrToInt64(core::Trim(common::GetNastr(1, 707, 7073, 1))).value_or(0));
}

// A step asks, adds its summary row on OK and returns the step result.
using Step = std::function<int()>;

// OK goes on to the next step; Back removes the last summary row and asks the step before
// again (the first step is asked again as it is); Exit ends. True after the last step's OK.
bool RunSteps(common::ReportSummary& summary, const std::vector<Step>& steps) {
    // Here i is the step being asked, and the steps before it have all ended in OK. The summary
    // stays in line with i only if a step that can be followed by another adds exactly one row on
    // OK and none on Back or Exit. Rows added before the run, such as the account, are not
    // counted.
    std::size_t i = 0;
    while (i < steps.size()) {
        const int r = steps[i]();
        if (r == kOk) {
            ++i;
        } else if (r == kBack) {
            // Example: Back at i = 2 removes the row that step 1 added and asks step 1 again,
            // which adds its new row on OK. At i = 0 no step has a row yet, so RemoveLast would
            // take the account row or the "синтетична" row; the guard prevents that.
            if (i > 0) {
                summary.RemoveLast();
                --i;
            }
        } else {
            // Every result other than OK and Back ends the run, and the callers then print
            // nothing.
            return false;
        }
    }
    return true;
}

// How a book asks the cashier and the branch.
struct CodeAsks {
    // The day's book and the period's book fill these differently, while AddAnalyticSteps decides
    // which are asked and in what order. The bool tells the question whether Back is offered.
    std::function<int(std::string&code, bool back)> Cashier, Branch;
};

// A code-entry step over a catalogue, asked again while the answer is empty.
int AskCodeStep(std::string& code, const char* label, const char* alias, const char* table,
                bool back) {
    int r = kExit;
    // Only an OK with a blank answer repeats the question; Back and Exit leave the loop at once.
    // The code is cleared before each round, so returning to this step by Back starts from an
    // empty entry instead of the earlier answer.
    do {
        code.clear();
        r = reporting::AskCatalogCodeExStep(code, label, alias, table, "Id", "text_text", "", back,
                                            "", "", 999, 999, 999);
    } while (r == kOk && core::Trim(code).empty());
    code = core::Trim(code);
    return r;
}

// The analytic questions of the option (1: cashier; 2: cashier, branch; 3: branch, cashier),
// the first without Back; option 0 only adds its summary row.
void AddAnalyticSteps(std::vector<Step>& steps, common::ReportSummary& summary, int option,
                      const CodeAsks& asks, std::string& code1, std::string& code2) {
    // This row is added directly and not by a step, so Back cannot remove it. The date or period
    // question is then the first step of the run.
    if (option == 0) {
        summary.Add("", "синтетична");
        return;
    }
    // Builds a step from a question, its row label and the variable that takes the answer. The
    // question is copied into the step, but summary and code are held by reference, so the caller
    // must keep summary, code1 and code2 alive until RunSteps returns.
    const auto ask = [&summary](const std::function<int(std::string&, bool)>& how, const char* row,
                                std::string& code, bool back) {
        return [&summary, how, row, &code, back] {
            const int r = how(code, back);
            if (r == kOk)
                summary.Add(row, code);
            return r;
        };
    };
    // code1 is the first answer and code2 the second, whatever they mean. With option 2, code1 is
    // the cashier and code2 the branch; with option 3 it is the reverse. SetCashierLines undoes
    // the same swap, so the two must change together.
    const bool branchFirst = option == 3;
    steps.push_back(branchFirst ? ask(asks.Branch, "Клон", code1, false)
                                : ask(asks.Cashier, "Касиер", code1, false));
    if (option >= 2)
        steps.push_back(branchFirst ? ask(asks.Cashier, "Касиер", code2, true)
                                    : ask(asks.Branch, "Клон", code2, true));
}

// The cashier and branch lines of the layout by the option.
void SetCashierLines(TFRepKasKn& f, int option, const std::string& code1,
                     const std::string& code2) {
    // With option 0 there is no cashier code and the name comes from the setting. Otherwise the
    // code is picked by the option and its name looked up in the catalogue.
    std::string cashier, name;
    if (option == 0) {
        name = common::GetNastr(1, 707, 7073, 2);
    } else {
        cashier = option == 3 ? code2 : code1;
        common::KartNoToName("DBKart", "MOL", "text_text", cashier, name, true);
    }
    // With options 0 and 1 the branch line is left as the layout has it.
    if (option == 2 || option == 3) {
        const std::string branch = option == 2 ? code2 : code1;
        std::string branchName;
        common::KartNoToName("FBDATA", "F_Struct", "text_text", branch, branchName, true);
        f.LKlon.SetCaption("Клон: " + branch + " - " + branchName);
    }
    // Cleared first so that no earlier caption stays when both the code and the name are empty.
    // Either one alone is enough to print the line.
    f.KasierL.SetCaption("");
    if (!cashier.empty() || !name.empty())
        f.KasierL.SetCaption("Касиер: " + cashier + " - " + name);
    f.KasierL1.SetCaption(name);
}

// Gives the layout the number masks of the installed session. Without a session the layout keeps
// its own masks.
void ApplyMasks(TFRepKasKn& f) {
    const common::ClientSession* s = common::InstalledSession();
    if (!s)
        return;
    const core::DisplayMasks masks{s->AmountMask, s->QuantityMask, s->PriceMask, s->RateMask,
                                   s->CurrencyAmountMask};
    report::ApplyReportNumberMasks(f, masks, s->LongCodesInReports);
}

// The rows of the server's stream; an empty table when they do not load.
std::unique_ptr<data::MemTable> LoadRows(std::unique_ptr<data::Stream>& stream, std::int64_t size,
                                         std::int64_t idx) {
    // The result is a null pointer when the stream is missing, its size is zero or less, the
    // conversion refuses it or an exception is raised. Callers test it before SetRows and still
    // print the figures without rows.
    std::unique_ptr<data::MemTable> rows;
    try {
        if (!stream || size <= 0 ||
            !data::StreamToClientDataSet(stream, rows, size, idx, true, 65536, 3))
            rows.reset();
    } catch (const ui::ScriptError&) {
        // This handler stands before the general one so that a ScriptError reaches the caller and
        // is not turned into a book without rows.
        throw;
    } catch (const std::exception&) {
        rows.reset();
    }
    return rows;
}

// After the book, when 1/707/7077/13 is on: the cash count with the day and the closing.
void OpenCashCountAfterBook(core::DateTime day, double closing) {
    // The setting is read after the preview, on every print, and the closing balance goes into the
    // caption formatted with the session's amount mask.
    if (!common::ReadBoolSetting(1, 707, 7077, 13))
        return;
    OpenCashCount("КАСОВ ОПИС за " + core::DateToStr(day) +
                      "  Салдо:" + core::FormatFloat(SessionAmountMask(), closing),
                  day);
}

} // namespace

// Collects the answers and prints only when RunSteps reports that the last step ended in OK. An
// empty account or an option outside 0 to 3 ends it before the first step is asked.
void AskCashBookDay(const std::string& Caption) {
    std::string account;
    ChooseCashAccount(account);
    if (account.empty())
        return;
    common::ReportSummary summary(Caption);
    summary.Add("Сметка каса:", account);
    const int option = CashAnalyticsOption();
    if (option < 0 || option > 3) {
        CashBookWarning("Незаложена настройка за сметка каса! (Настройки: 4/802/881 Настройка на "
                        "системата, страница \"Каса II\")");
        return;
    }
    const CodeAsks asks{[](std::string& code, bool back) {
                            return AskCodeStep(code, "Касиер:", "DBKart", "MOL", back);
                        },
                        [](std::string& code, bool back) {
                            return AskCodeStep(code, "Клон:", "FBDATA", "F_Struct", back);
                        }};
    std::string code1, code2;
    // The steps write into these locals by reference, so a date chosen once is offered again when
    // the user comes back to its question.
    core::DateTime date = core::Date();
    int filter = 0; // 0 "Без сторна", 1 "Всички"
    std::vector<Step> steps;
    AddAnalyticSteps(steps, summary, option, asks, code1, code2);
    steps.push_back([&] {
        const int r = reporting::AskDateStep(date, true);
        if (r == kOk)
            summary.Add("за дата: ", core::DateToStr(date));
        return r;
    });
    steps.push_back([&] {
        int choice = filter;
        const int r = reporting::AskTwoOptionsStep("Филтър", "Без сторна", "Всички", choice, true);
        if (r == kOk) {
            // Answer 2 gives filter 1, all documents; any other answer gives 0, which reaches
            // PrintCashBookDay as WithoutReversals = true.
            filter = choice == 2 ? 1 : 0;
            summary.Add("Документи ", filter == 0 ? "Без сторна" : "Всички");
        }
        return r;
    });
    // The confirmation adds no summary row. It can do so because it is last: Back from it removes
    // the row of the filter step.
    steps.push_back([] { return reporting::ConfirmReportCreationStep(true); });
    if (RunSteps(summary, steps))
        PrintCashBookDay(account, code1, code2, filter == 0, date, option);
}

// Asks the server for the day's figures and rows, then fills and previews the layout. The result
// is true even when the server has no data.
bool PrintCashBookDay(const std::string& Account, const std::string& Code1,
                      const std::string& Code2, bool WithoutReversals, core::DateTime Date,
                      int Option) {
    double saldoPrihod = 0, saldoRazhod = 0, prihod = 0, razhod = 0;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    const bool found = common::ConnectedServer().KasowaKniga2(
        Account, Code1, Code2, Option, core::DateToStr(Date), saldoPrihod, saldoRazhod, prihod,
        razhod, stream, size, idx, WithoutReversals);
    // Stays 0 when no data is found, and the cash count can still open after the warning with that
    // balance.
    double closing = 0;
    if (!found) {
        CashBookWarning("Няма  данни за справката!");
    } else {
        auto f = ui::MakeOwned<TFRepKasKn>();
        if (auto rows = LoadRows(stream, size, idx))
            f->SetRows(*rows, "", true, false);
        f->SetFigures(saldoPrihod, saldoRazhod, prihod, razhod);
        // Read after SetFigures and kept outside the branch, because the form is gone by the time
        // the cash count opens.
        closing = f->Closing();
        // The date is appended to the caption the layout already has, while the period's book
        // replaces that caption whole.
        f->AZagl.SetCaption(f->AZagl.Caption() + core::DateToStr(Date));
        SetCashierLines(*f, Option, Code1, Code2);
        ApplyMasks(*f);
        f->PreviewCaption = "360. Касова книга II";
        f->KasKnQR.Preview();
    }
    OpenCashCountAfterBook(Date, closing);
    return true;
}

// Runs like the day's book, but asks for a period and a sort order in place of a date and a
// reversal filter.
void AskCashBookPeriod(const std::string& Caption) {
    std::string account;
    ChooseCashAccount(account);
    if (account.empty())
        return;
    common::ReportSummary summary(Caption);
    summary.Add("Сметка каса:", account);
    const int option = CashAnalyticsOption();
    if (option < 0 || option > 3) {
        CashBookWarning("Незаложена настройка за сметка каса! (Настройки: 4/802/881 Настройка на "
                        "системата, страница \"Каса II\")");
        return;
    }
    const CodeAsks asks{[](std::string& code, bool back) {
                            // The cashier is asked by its own step and the answer only trimmed
                            // here; the repeat on a blank answer in AskCodeStep applies to the
                            // branch.
                            const int r = reporting::AskCashierStep(code, back);
                            code = core::Trim(code);
                            return r;
                        },
                        [](std::string& code, bool back) {
                            return AskCodeStep(code, "Клон:", "FBDATA", "F_Struct", back);
                        }};
    std::string code1, code2;
    core::DateTime from = core::Date(), to = core::Date();
    int order = 2;
    std::vector<std::string> orders(std::begin(kCashBookOrders), std::end(kCashBookOrders));
    // The last order is offered only when the setting is on.
    if (!common::ReadBoolSetting(1, 707, 7073, 17))
        orders.pop_back();
    std::vector<Step> steps;
    AddAnalyticSteps(steps, summary, option, asks, code1, code2);
    steps.push_back([&] {
        const int r = reporting::AskPeriodStep(from, to, true, false, "");
        if (r == kOk)
            summary.Add("за периода: ", core::DateToStr(from) + " - " + core::DateToStr(to));
        return r;
    });
    steps.push_back([&] {
        int choice = order;
        const int r = reporting::AskListChoiceStep("Сортитане по", orders, choice, true, 138, 328);
        if (r == kOk) {
            // The answer counts from 1, so choice 3 names orders[2]. An answer outside the list
            // falls back to order 2, which is also the one offered at first.
            order = choice >= 1 && choice <= static_cast<int>(orders.size()) ? choice : 2;
            summary.Add(order == 5 ? "Сортиране по" : "Сортитане по",
                        orders[static_cast<std::size_t>(order - 1)]);
        }
        return r;
    });
    steps.push_back([] { return reporting::ConfirmReportCreationStep(true); });
    if (RunSteps(summary, steps))
        PrintCashBookPeriod(account, code1, code2, order, from, to, option);
}

// The form is made before the server is asked, and the book is previewed even when the server
// returns nothing.
bool PrintCashBookPeriod(const std::string& Account, const std::string& Code1,
                         const std::string& Code2, int Order, core::DateTime From,
                         core::DateTime To, int Option) {
    auto f = ui::MakeOwned<TFRepKasKn>();
    double saldoPrihod = 0, saldoRazhod = 0, prihod = 0, razhod = 0;
    std::unique_ptr<data::MemTable> rows;
    {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        // On failure the figures are set back to zero, so the book shows a zero balance and
        // turnover and no rows, without a warning.
        if (common::ConnectedServer().KasovaKnigaZaPeiod(
                Account, Code1, Code2, Option, Order, core::DateToStr(From), core::DateToStr(To),
                saldoPrihod, saldoRazhod, prihod, razhod, stream, size, idx))
            rows = LoadRows(stream, size, idx);
        else
            saldoPrihod = saldoRazhod = prihod = razhod = 0;
    }
    struct OrderBands {
        const char* Index;
        bool Details, Days;
    };
    // One entry per order, in the sequence of the choices: the index that sorts the rows, then
    // whether the detail and the day bands print. Order 3 prints both, order 4 the days alone. A
    // new order needs its entry here at the same position.
    static const OrderBands kBands[] = {{"KWidDoc;NNDoc", true, false},
                                        {"Data;KWidDoc;NNDoc", true, false},
                                        {"Data;KWidDoc;NNDoc", true, true},
                                        {"Data;KWidDoc;NNDoc", false, true},
                                        {"Data;KWidDoc;NDoc", true, false}};
    // Order 4 takes kBands[3]; an order outside 1 to 5 takes kBands[1], the bands of order 2,
    // matching the fallback in the question.
    const OrderBands& bands = kBands[Order >= 1 && Order <= 5 ? Order - 1 : 1];
    if (rows)
        f->SetRows(*rows, bands.Index, bands.Details, bands.Days);
    f->SetFigures(saldoPrihod, saldoRazhod, prihod, razhod);
    // These captions replace the layout's own texts, since the same form also serves the book of a
    // single day.
    f->AZagl.SetCaption("Каса за периода: " + core::DateToStr(From) + " - " + core::DateToStr(To));
    f->PathL.SetCaption("(3-350) №370 Каса за период");
    f->QTextNach.SetCaption("Наличност в началото на периода:");
    f->QTextOb.SetCaption("Обороти за периода:");
    f->QTextKraj.SetCaption("Наличност в края на периода:");
    SetCashierLines(*f, Option, Code1, Code2);
    ApplyMasks(*f);
    f->PreviewCaption = "370. Касова книга II за период";
    f->KasKnQR.Preview();
    // The cash count is opened for the last day of the period, with the closing balance of the
    // whole period.
    OpenCashCountAfterBook(To, f->Closing());
    return true;
}

} // namespace cash
