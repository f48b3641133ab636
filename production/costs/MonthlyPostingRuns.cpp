// The posting of the monthly posting data from the workstation.
#include "production/costs/MonthlyPostingRuns.h"

#include <cstdint>
#include <string>

#include "common/ClientSession.h"
#include "common/PeriodCheck.h"
#include "common/ServerAccess.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentRegister.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"

namespace production {

namespace {

// Asks for the date, year, month and kind of information, has the server post that set as a
// document and tells the user how it ended. AskPostingSteps fills a PostingAnswers that
// PostAnswered then hands to the server, and nothing is sent unless the last confirmation is
// given. The summary window is open from the first question until the outcome has been shown.
constexpr const char* kPostingTitle = "Месечни данни за осчетоводяване";
// Used for the date question and for the after-save step, so both speak of the same document.
constexpr int kPostingNed = 838;

void SayToPostingUser(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

struct PostingAnswers {
    std::string Date, NInf;
    int Year = 0, Month = 0;
};

// True only after the final confirmation. On false the answers may be partly filled and must not
// be posted.
bool AskPostingSteps(PostingAnswers& a) {
    // Repeats until the date lies in the allowed period; leaving the date question is the other
    // way out.
    for (;;) {
        if (!reporting::AskAccountingDate(a.Date, kPostingNed))
            return false;
        // The document carries no VAT: the allowed period alone is checked.
        if (common::CheckAllowedPeriod(core::Trim(a.Date)))
            break;
        // The next round starts from an empty date, not from the refused one.
        a.Date.clear();
    }
    // The check above trimmed a copy; from here on the trimmed text is the one shown and sent.
    a.Date = core::Trim(a.Date);
    reporting::ReportInfoAdd("Сч. Дата", a.Date);
    const auto& s = common::CurrentSession();
    // The session's year is just the starting value: the answer goes into this copy and leaves the
    // working year alone.
    a.Year = s.WorkYear;
    if (!reporting::AskYear(a.Year))
        return false;
    reporting::ReportInfoAdd("Година", std::to_string(a.Year));
    a.Month = s.WorkMonth;
    if (!reporting::AskMonth(a.Month))
        return false;
    reporting::ReportInfoAdd("Месец", std::to_string(a.Month));
    if (!reporting::AskCatalogCode(a.NInf, "Вид Информация", "DBKart", "MesOKart", "ID",
                                   "Text_Text", "Номер@Вид Информация", 999, 999, 999, 0, "", 0))
        return false;
    a.NInf = core::Trim(a.NInf);
    reporting::ReportInfoAdd("Вид информация", a.NInf);
    return reporting::AskConfirmation("Старт на осчетоводяването");
}

// The document that posted the set already, as "Sar1-Sar2".
std::string PostedBy(const PostingAnswers& a) {
    // Stays empty when no posted row supplies a value. Rows with both numbers zero are filtered
    // out as not yet posted; 12 and 345 give "12-345".
    std::string res;
    common::ServerSqlFields(
        "SELECT PostSar1 || '-' || PostSar2 AS Doc FROM DBSys.MesO WHERE"
        " Godina = :G AND Mesec = :M AND NInf = :I AND (PostSar1 <> 0 OR"
        " PostSar2 <> 0)",
        {{"G", data::Value(a.Year)}, {"M", data::Value(a.Month)}, {"I", data::Value(a.NInf)}},
        "Doc", res);
    return res;
}

void PostAnswered(const PostingAnswers& a) {
    // On success the two numbers identify the new document; on failure sar1 carries the reason
    // instead.
    std::int64_t sar1 = 0, sar2 = 0;
    if (common::ConnectedServer().Osche_MonthInfo(a.Year, a.Month, a.NInf, a.Date, sar1, sar2)) {
        documents::AfterDocumentSaved(true, "", "",
                                      core::TryStrToDate(a.Date).value_or(core::DateTime{}),
                                      kPostingNed, sar1, sar2, "");
        return;
    }
    // -1 means no data and -2 a set that is already posted, whose document is looked up just for
    // this message. Other values get the general error.
    if (sar1 == -1)
        SayToPostingUser("Няма  данни");
    else if (sar1 == -2)
        SayToPostingUser("Данните за " + documents::MonthName(a.Month) + " " +
                         std::to_string(a.Year) + ", информация " + a.NInf +
                         " вече са осчетоводени с документ " + PostedBy(a) + "!");
    else
        SayToPostingUser("Системна грешка при опит за осчетоводяване на документа!");
}

} // namespace

void PostMonthlyPostingData() {
    reporting::ReportInfoOpen(kPostingTitle);
    PostingAnswers a;
    if (AskPostingSteps(a))
        PostAnswered(a);
    // Reached whether the steps were completed or left, so the window does not stay behind.
    reporting::ReportInfoClose();
}

void RegisterMonthlyPostingRuns() {
    features::RegisterFeatureProcedure("PostMonthlyPostingData",
                                       [](features::FeatureCall&) { PostMonthlyPostingData(); });
}

} // namespace production
