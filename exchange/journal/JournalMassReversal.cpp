// The journal's mass reversal.
#include "exchange/journal/JournalMassReversal.h"

#include "admin/maintenance/ServiceCodeAsk.h"
#include "documents/PostedDocuments.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"

namespace exchange {

namespace {

// Walks the journal row by row and reverses each document whose flag reads "0", after a service
// code and a Yes to the warning. MakeStorno answers with a bool, and on refusal its first output
// number carries the reason, which ReversalRefused turns into a message. A refusal or an exception
// costs one row and the loop goes on, so the number returned can be lower than the number of rows.
constexpr const char* kReversalCaption = "PELVA '98";
constexpr std::int64_t kReversalClosedVat = -200;
constexpr std::int64_t kReversalDone = -100;

// The row must still be the refused one, because the message reads its fields. A code other than
// -200 and -100 shows nothing.
void ReversalRefused(data::DataSet& row, std::int64_t code) {
    const auto text = [&row](const char* f) { return row.FieldByName(f).AsString(); };
    if (code == kReversalClosedVat)
        ui::ShowMessageDialog(
            "Документа, не може да бъде сторниран - намира се в приключен ДДС период!",
            ui::mtWarning, kReversalCaption, {ui::mbOK});
    else if (code == kReversalDone)
        ui::ShowMessageDialog(
            "Документа, въведен с екранен документ номер " + text("Ned") +
                " от дата:" + core::DateToStr(row.FieldByName("DataSch").AsDateTime()) +
                " и арх. номер: " + text("Sar1") + "-" + text("Sar2") + " е ВЕЧЕ СТОРНИРАН! ",
            ui::mtError, kReversalCaption, {ui::mbOK});
}

} // namespace

int ReverseJournalDocuments(data::DataSet& journal, const std::string& stornoField) {
    // The conditions run left to right, so the code is not asked for a closed or empty journal.
    if (!journal.Active() || journal.RecordCount() == 0 ||
        !admin::AskServiceAccessCode("Моля, въведете код за достъп!"))
        return -1;
    if (ui::ShowMessageDialog("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nВсички "
                              "документи от текущата справка ще бъдат СТОРНИРАНИ!\r\nСигурни ли "
                              "сте, че желаете да продължите?",
                              ui::mtWarning, kReversalCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return -1;
    const int total = journal.RecordCount();
    ui::ShowProgress("Сторниране", total);
    int reversed = 0, done = 0;
    for (journal.First(); !journal.Eof(); journal.Next()) {
        // Skipped rows are counted too, so the bar reaches the total.
        ui::StepProgress(total, ++done);
        // Only "0" after trimming goes on; an empty flag is passed over just like "1".
        if (core::Trim(journal.FieldByName(stornoField).AsString()) != "0")
            continue;
        std::int64_t sar1 = 0, sar2 = 0;
        bool ok = false;
        try {
            ok = documents::MakeStorno(core::DateToStr(journal.FieldByName("DataSch").AsDateTime()),
                                       journal.FieldByName("Ned").AsLargeInt(),
                                       journal.FieldByName("Sar1").AsLargeInt(),
                                       journal.FieldByName("Sar2").AsLargeInt(), sar1, sar2);
        } catch (const std::exception& e) {
            // Rows reversed before the exception stay reversed and counted.
            ui::ShowMessageDialog(e.what(), ui::mtError, kReversalCaption, {ui::mbOK});
            continue;
        }
        if (ok)
            ++reversed;
        else
            ReversalRefused(journal, sar1);
    }
    // The loop leaves the cursor past the last row.
    journal.First();
    ui::CloseProgress();
    ui::ShowMessageDialog("Обработката завърши!", ui::mtInformation, kReversalCaption, {ui::mbOK});
    return reversed;
}

} // namespace exchange
