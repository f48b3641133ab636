// The generation of an Intrastat month from the workstation.
#include "vat/IntrastatGeneration.h"

#include <memory>
#include <string>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/DateAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TCheckBox_Frm.h"
#include "server/TServerMethods1Client.h"
#include "vat/TIntrastatStat_Frm.h"

namespace vat {

namespace {

// Leads the user from the choice of a month to its freshly built rows. The year, month and flows
// are asked first, then the table is checked for rows of that month, and only then does the server
// build them. Rows the server left out come back as a stream, which SkippedText turns into the
// tail of the success message. The editor opens last, on the same year and month.
constexpr const char* kCaption = "PELVA '98";
constexpr int kMaxListedLines = 20;

// "Пропуснати редове (материалът липсва в картотеката):" and a line for each, at most 20.
std::string SkippedText(std::unique_ptr<data::Stream>& stream) {
    std::unique_ptr<data::MemTable> rows;
    // Without a stream, or with one that can't be loaded or holds no rows, the text is empty and
    // the success message stands alone.
    if (!stream || !data::StreamToMemTable(stream, rows, stream->Size(), true) || !rows ||
        rows->IsEmpty())
        return {};
    std::string text = "\r\nПропуснати редове (материалът липсва в картотеката):";
    int n = 0;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // The counter is raised before the test, so with 25 rows the first 20 are listed, the 21st
        // brings n to 21 and the text ends with "... и още 5".
        if (++n > kMaxListedLines) {
            text += "\r\n... и още " + std::to_string(rows->RecordCount() - kMaxListedLines);
            break;
        }
        text += "\r\nДокумент " + rows->FieldByName("Ned").AsString() + " № " +
                rows->FieldByName("NDoc").AsString() + " (Арх. " +
                rows->FieldByName("Sar1").AsString() + "-" + rows->FieldByName("Sar2").AsString() +
                "), материал " + rows->FieldByName("Mat").AsString();
    }
    return text;
}

} // namespace

void GenerateIntrastatData() {
    const auto& session = common::CurrentSession();
    int year = session.WorkYear;
    int month = session.WorkMonth;
    if (reporting::AskYearStep(year, false) != reporting::kStepOk)
        return;
    // Only kStepOk goes on, so Back here ends the generation just as Cancel does, and doesn't
    // return to the year.
    if (reporting::AskMonthStep(month, true) != reporting::kStepOk)
        return;
    std::string flows;
    {
        auto f = ui::MakeForm<reporting::TCheckBox_Frm>();
        f->SetCaption("Да се генерира ");
        f->AddBoxes({"Дневник за пристиганията", "Дневник за изпращанията"});
        if (f->ShowModal() != reporting::kStepOk)
            return;
        flows = f->Ticked();
    }
    std::string found;
    // The query doesn't filter by Vid, so a row of either flow is enough to make the month count
    // as generated, whichever flows were ticked.
    if (!common::ServerSqlFields("SELECT Godina FROM DBSys.INTRASTAT WHERE Godina = :y AND"
                                 " Mesec = :m",
                                 {{"y", data::Value(year)}, {"m", data::Value(month)}}, "Godina",
                                 found))
        found.clear();
    if (!found.empty()) {
        // The refusal applies only to months that have rows: a month of 2007 without rows still
        // goes to the server.
        if (year <= 2007) {
            ui::ShowMessageDialog("Данните за този период не се генерират наново (година до 2007)!",
                                  ui::mtInformation, kCaption, {ui::mbOK});
            return;
        }
        if (ui::ShowMessageDialog("Има генерирани данни за този период !\r\nЖелаете ли да бъдат "
                                  "генерирани наново?",
                                  ui::mtConfirmation, kCaption,
                                  {ui::mbYes, ui::mbCancel}) != ui::mrYes)
            return;
    }
    std::unique_ptr<data::Stream> skipped;
    // The skipped rows are looked at only after a successful build; on failure the warning is
    // shown and the editor stays closed.
    if (!common::ConnectedServer().GenIntraStat(year, month, flows, skipped)) {
        ui::ShowMessageDialog("Грешка! Генерирането е прекъснато поради грешка!", ui::mtWarning,
                              kCaption, {ui::mbOK});
        return;
    }
    ui::ShowMessageDialog("Генерирането завърши успешно!" + SkippedText(skipped), ui::mtInformation,
                          kCaption, {ui::mbOK});
    auto editor = ui::MakeForm<TIntrastatStat_Frm>();
    editor->God.SetText(std::to_string(year));
    editor->Mes.SetText(std::to_string(month));
    editor->Vid.SetItemIndex(0);
    editor->ShowModal();
}

} // namespace vat
