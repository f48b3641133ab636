// The currency cash book's questions and build.
#include "cash/CurrencyCashBook.h"

#include <functional>
#include <memory>

#include "cash/TQValKasKn.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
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
#include "server/TServerMethods1Client.h"

namespace cash {

namespace {

// Prints the currency cash book in two stages. PrintCurrencyCashBook checks two settings, asks for
// the codes that the option calls for, then for the period and the reversal filter, and passes the
// answers on. BuildCurrencyCashBook gets four figures and a stream of rows from one server call,
// fills the TQValKasKn layout, writes its captions and previews it. A code that was not asked for
// travels on as an empty string, and the heading then leaves it out.
void CurrencyBookMessage(const std::string& text, ui::MsgDlgType type = ui::mtWarning) {
    ui::ShowMessageDialog(text, type, "PELVA '98", {ui::mbOK});
}

// A code asked until it is not blank; false on any other answer than OK.
bool AskUntilGiven(std::string& code, const std::function<bool(std::string&)>& ask) {
    // Each round asks into a fresh string, so code changes only when a non-blank answer comes with
    // OK; a cancel leaves it as it was. An answer of spaces asks again, and " 12 " is stored as
    // "12".
    for (;;) {
        std::string c;
        if (!ask(c))
            return false;
        if (!core::Trim(c).empty()) {
            code = core::Trim(c);
            return true;
        }
    }
}

} // namespace

void PrintCurrencyCashBook(const std::string& /*Caption*/) {
    if (core::Trim(common::GetNastr(1, 707, 7072, 1)).empty()) {
        CurrencyBookMessage("Не е зададена сметка за валутна каса!");
        return;
    }
    const std::string optionText = core::Trim(common::GetNastr(1, 707, 7072, 0));
    if (optionText.empty()) {
        CurrencyBookMessage("Не е зададена настройка за валутната каса!");
        return;
    }
    // Text that is no number becomes 0 here, so the range check below refuses "x" and "4" with the
    // same message.
    const int option = static_cast<int>(core::TryStrToInt64(optionText).value_or(0));
    if (option < 1 || option > 3) {
        CurrencyBookMessage("Грешна настройка на валутна каса!", ui::mtError);
        return;
    }
    std::string currency, cashier, branch;
    // The step dialogs answer with a number, of which only 1 means OK. These wrappers turn it into
    // the bool that AskUntilGiven expects, so both kinds of question can share its loop.
    const auto currencyStep = [](std::string& c) {
        return reporting::AskCurrencyCodeStep(c, false) == 1;
    };
    const auto cashierStep = [](std::string& c) {
        return reporting::AskCashierStep(c, false) == 1;
    };
    const auto plainCurrency = [](std::string& c) { return reporting::AskCurrencyCode(c); };
    const auto plainCashier = [](std::string& c) { return reporting::AskCashier(c); };
    const auto plainBranch = [](std::string& c) { return reporting::AskBranch(c); };
    // Option 1 needs the currency, 2 the cashier and the currency, 3 the cashier, the branch and
    // the currency. The || chains stop at the first cancelled question, so nothing further is
    // asked after it.
    if (option == 1) {
        if (!AskUntilGiven(currency, currencyStep))
            return;
    } else if (option == 2) {
        if (!AskUntilGiven(cashier, cashierStep) || !AskUntilGiven(currency, plainCurrency))
            return;
    } else if (!AskUntilGiven(cashier, plainCashier) || !AskUntilGiven(branch, plainBranch) ||
               !AskUntilGiven(currency, plainCurrency)) {
        return;
    }
    // The dates live outside the loop, so going back from the filter question opens the period
    // with the dates last held instead of today's.
    core::DateTime from = core::Date(), to = core::Date();
    for (;;) {
        if (!reporting::AskPeriod(from, to, false, ""))
            return;
        int choice = 0;
        const int r = reporting::AskTwoOptionsStep("Филтър", "Без сторна", "Всички", choice, true);
        // 4 is the step back: the loop asks for the period again. Any other answer except 1 ends
        // without a book.
        if (r == 4)
            continue;
        if (r != 1)
            return;
        // Only choice 2, "Всички", lets the reversals in; 1 and the initial 0 both leave them out.
        BuildCurrencyCashBook(currency, cashier, branch, from, to, choice != 2);
        return;
    }
}

bool BuildCurrencyCashBook(const std::string& Currency, const std::string& Cashier,
                           const std::string& Branch, core::DateTime From, core::DateTime To,
                           bool WithoutReversals) {
    auto f = ui::MakeOwned<TQValKasKn>();
    const bool oneDay = From == To;
    double saldoPrihod = 0, saldoRazhod = 0, prihod = 0, razhod = 0;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    if (!common::ConnectedServer().SprValKasowaKniga(
            core::DateToStr(From), core::DateToStr(To), Currency, Cashier, Branch, saldoPrihod,
            saldoRazhod, prihod, razhod, stream, size, idx, WithoutReversals)) {
        f.reset();
        ui::ShowMessageDialog("Няма  данни за справката!\r\n(отговарящи на посочените критерии)",
                              ui::mtInformation, "PELVA '98", {ui::mbOK});
        return false;
    }
    std::unique_ptr<data::MemTable> rows;
    try {
        // No stream, a size of 0 or a failed load all leave rows empty. That is no failure of the
        // book: the figures are still set, and the record count decides further down whether there
        // is something to preview.
        if (!stream || size <= 0 ||
            !data::StreamToClientDataSet(stream, rows, size, idx, true, 65536, 3))
            rows.reset();
    } catch (const ui::ScriptError&) {
        // Handlers are tried in order, so this one has to stand before the general one, which
        // swallows what it catches.
        throw;
    } catch (const std::exception&) {
        rows.reset();
    }
    if (rows)
        f->SetRows(*rows);
    f->SetFigures(saldoPrihod, saldoRazhod, prihod, razhod);
    // For a single day the layout keeps its own wording and only gets the date added to its title.
    // For a longer period the title and the three row captions are replaced.
    if (oneDay) {
        f->LValKasaZa.SetCaption(f->LValKasaZa.Caption() + " " + core::DateToStr(From));
    } else {
        f->QRLabel30.SetCaption("Наличност в началото на периода");
        f->QRLabel31.SetCaption("Oбороти за периода");
        f->QRLabel33.SetCaption("Наличност в края на периода");
        f->LValKasaZa.SetCaption("Валутна каса от " + core::DateToStr(From) + " до " +
                                 core::DateToStr(To));
    }
    std::string text;
    if (!Cashier.empty()) {
        std::string name;
        common::KartNoToName("FBDATA", "MOL", "text_text", Cashier, name, true);
        text += " Касиер: " + name;
    }
    if (!Currency.empty()) {
        std::string name;
        common::KartNoToName("FBDATA", "Wid_valuta", "text_text", Currency, name, true);
        text += "       Валута: " + name;
    }
    f->LText.SetCaption(text);
    // The masks come from the session of the signed-in user; without a session the layout keeps
    // the formats it has.
    if (const auto* s = common::InstalledSession()) {
        const core::DisplayMasks masks{s->AmountMask, s->QuantityMask, s->PriceMask, s->RateMask,
                                       s->CurrencyAmountMask};
        report::ApplyReportNumberMasks(*f, masks, s->LongCodesInReports);
    }
    // The result is true here although no preview opens: false is kept for the case where the
    // server call itself brought nothing.
    if (f->ValKasaCDS.RecordCount() == 0) {
        CurrencyBookMessage("Няма  данни!");
        return true;
    }
    f->QuickRep1.Preview();
    return true;
}

} // namespace cash
