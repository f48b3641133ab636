// The budget print's dialogs, captions per language, the recalculation through the server and
// the rows of the year in the grid's order; the summary window is closed on every way out.
#include "bank/BudgetPrint.h"

#include "bank/BudgetGridQuery.h"
#include "bank/TPrintBujet_frm.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "printing/LayoutPatterns.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"

namespace bank {

namespace {

// Asks for the settings of the budget print, has the server recalculate the year with them, then
// fills a layout with captions and rows and previews it. The order matters: the rows are read from
// BUJET only after the recalculation has succeeded. A cancelled question or a year without rows
// ends the run silently, a failed recalculation or read with a message. This guard closes the
// summary window on each of those returns and on exceptions.
struct SummaryWindow {
    explicit SummaryWindow(const std::string& title) { reporting::ReportInfoOpen(title); }
    ~SummaryWindow() { reporting::ReportInfoClose(); }
};

// A missing part gives an empty text, so a currency answer with fewer than three parts still goes
// through.
std::string Part(const std::string& list, std::size_t i) {
    const auto parts = core::Split(list, ',');
    return i < parts.size() ? core::Trim(parts[i]) : std::string();
}

// A missing table, missing field or null value all give an empty caption instead of an error.
std::string LangField(data::MemTable* t, const char* field) {
    if (t == nullptr)
        return {};
    const data::Field* f = t->FindField(field);
    return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

} // namespace

void PrintBudgetReport(const std::string& Title) {
    SummaryWindow summary(Title);
    const auto& s = common::CurrentSession();
    int year = s.WorkYear, month = s.WorkMonth, lang = 1, rounding = 2;
    std::string currency = "1";
    // The questions stop at the first one refused, and the values given before are the defaults
    // offered. The answers overwrite these variables.
    if (!reporting::AskYear(year) || !reporting::AskMonth(month) ||
        !reporting::AskRadioChoice("Език за справката", "Български", "Английски", "Алтернативен",
                                   lang, "") ||
        !reporting::AskCurrency(currency, true) ||
        !reporting::AskTwoOptions("Закръгляне до ", "Цяло число", "До втори знак", rounding))
        return;
    // Checked again because the month becomes an array index and part of column names further
    // down.
    if (month < 1 || month > 12 || lang < 1 || lang > 3)
        return;
    const bool whole = rounding == 1;
    const std::string code = Part(currency, 0), rateText = Part(currency, 1),
                      name = Part(currency, 2);
    double rate = core::ParseAmount(rateText);
    // Written as a negated comparison so that NaN is caught as well as zero and negative rates;
    // all of them fall back to 1.
    if (!(rate > 0) || rate == core::kNotANumber)
        rate = 1;
    else if (!s.RateMask.empty())
        rate = core::ParseAmount(core::FormatFloat(s.RateMask, rate));

    std::string msg;
    bool ok = false;
    try {
        ok = common::ConnectedServer().BudgetRecalculate(year, month, rate, whole, 3, true, msg);
    } catch (const core::Error&) {
        // A server exception is treated like a refusal. Unless msg was already filled, the general
        // message is then shown.
        ok = false;
    }
    if (!ok) {
        // rfind with position 0 tests only the start of the text. Just the two formula messages
        // are shown as the server gave them, since they tell the user what to correct.
        const bool formula =
            msg.rfind("Грешка във формулата", 0) == 0 || msg.rfind("Кръгова формула", 0) == 0;
        ui::ShowMessageDialog(formula ? msg : "Грешка ! Настройките не са записани!", ui::mtError,
                              "PELVA '98", {ui::mbOK});
        return;
    }

    auto layout = ui::MakeForm<TPrintBujet_frm>();
    TPrintBujet_frm& l = *layout;
    const std::string y = std::to_string(year);
    // Bulgarian captions are put together here, and those not set keep the layout's own text. The
    // other languages take theirs from the BUJLang row with ID lang - 1: 1 for English, 2 for the
    // alternative one.
    if (lang == 1) {
        const std::string firm = common::FirmText("f_text");
        l.BujCap->SetCaption("Бюджет\r\n" + y);
        l.MesCap->SetCaption("Месечен отчет ( " + name + " )");
        l.CumCap->SetCaption("Кумулативен месечен отчет ( " + name + " )");
        l.SCap->SetCaption("Бюджет  " + std::string(kBudgetMonthNames[0][month - 1]) + " " + y);
        l.Title->SetCaption(firm);
    } else {
        std::unique_ptr<data::MemTable> caps;
        common::ServerSqlTable("SELECT * FROM DBSys.BUJLang WHERE ID = :Id",
                               {{"Id", data::Value(lang - 1)}}, 1, caps);
        // Points into caps, so it must not be used after this block. When the row is missing it
        // stays null and LangField gives empty captions.
        data::MemTable* c = caps && !caps->IsEmpty() ? caps.get() : nullptr;
        if (c)
            c->First();
        const std::string bujet = LangField(c, "BUJET");
        l.Desc->SetCaption(LangField(c, "Descr"));
        l.BujCap->SetCaption(bujet + "\r\n" + y);
        l.MesCap->SetCaption(LangField(c, "MOREP") + " ( " + name + " )");
        l.CumCap->SetCaption(LangField(c, "MORCU") + " ( " + name + " )");
        l.MBuj->SetCaption(bujet);
        l.CumBuj->SetCaption(bujet);
        l.MOtch->SetCaption(LangField(c, "OTCH"));
        l.CumOtch->SetCaption(LangField(c, "OTCH"));
        l.MDif->SetCaption(LangField(c, "RAZL"));
        l.CumDif->SetCaption(LangField(c, "RAZL"));
        l.Title->SetCaption(LangField(c, "Firma"));
        // Month names exist in Bulgarian and English only, so the alternative language prints the
        // year without one.
        l.SCap->SetCaption(bujet + " " + (lang == 2 ? kBudgetMonthNames[1][month - 1] : "") + " " +
                           y);
    }
    // An empty setting counts as currency code "1". The rate line appears only when the chosen
    // code differs from this base currency.
    const std::string base = core::Trim(common::GetNastr(4, 802, 700, 5));
    if (!code.empty() && code != (base.empty() ? "1" : base))
        l.ValCap->SetCaption("(" + name + "/BGN=" + rateText + ")");
    else
        l.ValCap->SetEnabled(false);
    l.Arh->SetCaption(Title);

    // Put into the column names as text, which a bound parameter cannot do; the year is bound.
    const std::string m = std::to_string(month);
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT RTP, OZN, BG_Name, ENG_Name, Alt_Name, RBUJSUM, RBJ_M" + m +
                                    ", Res_M" + m +
                                    ", DIF, CUMBJ, CumRes, CumDIF FROM DBSys.BUJET WHERE GOD = "
                                    ":God ORDER BY rzd, grp, subgr, rtp, ozn",
                                {{"God", data::Value(year)}}, 1, rows) ||
        !rows) {
        ui::ShowMessageDialog("Грешка при четене на данните от сървъра!", ui::mtError, "PELVA '98",
                              {ui::mbOK});
        return;
    }
    // The layout gets its own copy, as rows ends with this function.
    l.BujetTmp.CopyDataSet(*rows, true);
    // The language picks the name column; the month and rounding are the ones the server has just
    // calculated with.
    l.Bind(lang == 1 ? "BG_Name" : lang == 2 ? "ENG_Name" : "Alt_Name", month, whole);
    if (l.BujetTmp.IsEmpty())
        return;
    l.BujetTmp.First();
    // The handler refers to the local layout, which therefore has to live until Preview returns.
    l.QRep.OnPreview = [&l](report::Report&) {
        printing::ShowPreview(l, l.QRep, printing::PreviewForm::Created);
    };
    l.QRep.Preview();
}

void RegisterBudgetPrint() {
    features::RegisterFeatureProcedure("PrintBudgetReport", [](features::FeatureCall& call) {
        PrintBudgetReport(features::TextArg(call, 0));
    });
}

} // namespace bank
