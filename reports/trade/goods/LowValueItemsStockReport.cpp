// The low-value items' stock: its steps, the server's rows and their inventory list.
#include "reports/trade/goods/LowValueItemsStockReport.h"

#include <exception>
#include <memory>
#include <vector>

#include "common/ServerAccess.h"
#include "common/SessionId.h"
#include "common/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/stock/StockReportFrame.h"
#include "reports/stock/TfmOpisMat.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace {

// Asks for the filter step by step, fetches the stock rows from the server and prints them as an
// inventory list. ReportLowValueItemsStock runs a loop in which the chain gives the current step
// and each answer names the next, while the replies gather in a LowValueParams. On confirmation
// ReadLowValueItems loads the rows, and ArrangeLowValueItemsList copies them into the form's own
// table and sets the grouping. The recording number from the settings runs through it: it decides
// which steps are asked, how the rows are sorted and which groups print.
constexpr const char* kNoLowValueData =
    "Няма данни за справката или не е зададена сметка за MMP в 6.75.730";

// The recording decides the path: 0 and 2 go through date, holder, language and confirmation, 1
// asks the unit after the holder, and another number goes from the date straight to the language.
enum LowValueStep { kLvDate, kLvHolder, kLvUnit, kLvLanguage, kLvConfirm };

struct LowValueParams {
    std::string DateText;
    std::string Holder; // the person or the warehouse
    std::string Unit;
};

// The server's rows; false after the message when there are none or they did not load.
bool ReadLowValueItems(const LowValueParams& p, std::unique_ptr<data::MemTable>& rows) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::string sid;
    common::NewSessionId("", sid);
    try {
        // Holder carries a person's or a warehouse's code in the same argument. Unit stays empty
        // unless the recording is 1, as only then is it asked.
        if (!common::ConnectedServer().NalKumData_MMP(p.Holder, "", p.Unit, p.DateText, stream,
                                                      size, idx, false, sid, true)) {
            ui::ShowPlainMessage(kNoLowValueData);
            return false;
        }
        if (!stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows) {
            ui::ShowPlainMessage("Възникна грешка при изтегляне на данните от TStream!");
            return false;
        }
    } catch (const std::exception& e) {
        // An exception from the call or the unpacking ends like an empty result: its text is shown
        // and no list is made.
        ui::ShowPlainMessage(e.what());
        return false;
    }
    return rows->RecordCount() > 0;
}

} // namespace

// A setting that is not a number counts as 0, by person. A number outside 0 to 2 is returned as it
// is; the report then asks for no holder and the list sets no grouping or sort order.
int LowValueItemsRecording() {
    return core::TryStrToInt(core::Trim(common::GetNastr(4, 704, 705, 3))).value_or(0);
}

void ArrangeLowValueItemsList(stock::TfmOpisMat& f, data::MemTable& rows, int recording,
                              const std::string& dateText, bool chosen) {
    f.Arrange(0, 0, false); // no location group
    f.QRLabel2.SetCaption("Към дата:" + dateText);
    for (report::QRLabel* l : {&f.QRLabel3, &f.QRLabel4, &f.QRLabel5})
        l->SetEnabled(false);
    f.MOST.SetCaption("Малотрайни и малоценни предмети");
    f.MOST.SetEnabled(true);
    f.QRLabel17.SetCaption("(3-312-7120). Наличности ММП");

    data::MemTable& t = f.CDS_SQr;
    using T = data::FieldType;
    // AppendRecord fills by position, so these names, the two numbers after them and the values
    // collected in the loop must keep one order. The definitions have to be complete before
    // CreateDataSet, and that must come before the first append.
    for (const char* name : {"Mol", "Sklad", "Zveno", "NoMat", "MatName", "Measure_name",
                             "Mol_NAME", "SKLD_NAME", "Zv_Name"})
        t.AddFieldDef(name, T::String, 120);
    t.AddFieldDef("Amount", T::Float);
    t.AddFieldDef("Value", T::Float);
    t.CreateDataSet();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        std::vector<data::Value> values;
        for (const char* name : {"Mol", "Sklad", "Zveno", "NoMat", "MatName", "Measure_name",
                                 "Mol_NAME", "SKLD_NAME", "Zv_Name"})
            values.emplace_back(rows.FieldByName(name).AsString());
        // The server's NalKol goes into Amount and its NalSum into Value; the nine text fields
        // keep their names.
        values.emplace_back(rows.FieldByName("NalKol").AsFloat());
        values.emplace_back(rows.FieldByName("NalSum").AsFloat());
        t.AppendRecord(values);
    }

    if (recording == 0 || recording == 1) {
        f.SkladL.SetCaption("МОЛ:");
        f.SkladExpr.SetExpression("'№' + CDS_Sqr.Mol + ' - ' + CDS_Sqr.Mol_NAME");
        f.QRGroup1.SetExpression("CDS_Sqr.Mol");
        f.SkladTotalL.SetCaption("Общо за МОЛ");
        f.SkladTotalNo.SetDataField("Mol");
    } else if (recording == 2) {
        f.SkladExpr.SetExpression("'№' + CDS_Sqr.Sklad + ' - ' + CDS_Sqr.SKLD_NAME");
        f.QRGroup1.SetExpression("CDS_Sqr.Sklad");
    }
    if (recording == 1) {
        f.GrupaL.SetCaption("Звено");
        f.GrupaExpr.SetExpression("'№' + CDS_Sqr.Zveno + ' - ' + CDS_Sqr.Zv_Name");
        f.QRGroup2.SetExpression("CDS_Sqr.Zveno");
        f.GrupaTotalL.SetExpression("'Общо за звено '+CDS_Sqr.Zveno + ' - ' + CDS_Sqr.Zv_Name");
        // The sort has to begin with the group fields in group order. A group breaks when its
        // expression changes, so unsorted rows would print one person in several groups.
        t.SetIndexFieldNames("Mol;Zveno;NoMat");
    } else if (recording == 0 || recording == 2) {
        // Only recording 1 has units inside persons, so for 0 and 2 the second group and QRBand9
        // are detached from the report and one level remains.
        f.QRGroup2.SetReport(nullptr);
        f.QRBand9.SetReport(nullptr);
        t.SetIndexFieldNames(recording == 0 ? "Mol;NoMat" : "Sklad;NoMat");
    }
    t.First();
    stock::ApplyStockMasks(f);
    if (chosen)
        f.QRBand5.SetEnabled(false);
}

void ReportLowValueItemsStock(const std::string& MenuCaption) {
    const int recording = LowValueItemsRecording();
    const bool language = common::ReadBoolSetting(1, 705, 301, 322);
    LowValueParams p;
    p.DateText = core::DateToStr(core::DateOf(core::Now()));
    reporting::ReportStepChain chain(MenuCaption);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kLvDate: {
            // The step edits a copy, so a text that is not a date leaves the last good one in p.
            // The break skips the chain's answer, and the loop then shows the same step again.
            std::string typed = p.DateText;
            const int r = reporting::AskDateTextStep(typed, false, 0);
            if (r == reporting::kStepOk && !reporting::FieldDate(typed))
                break; // not a date: the step again
            const int next = recording >= 0 && recording <= 2 ? kLvHolder : kLvLanguage;
            if (chain.Answer(r, next)) {
                // Written back through the parsed date, so the summary and the server get one
                // format however the user typed it.
                p.DateText = core::DateToStr(*reporting::FieldDate(typed));
                chain.Add("Към Дата", p.DateText);
            }
            break;
        }
        case kLvHolder: {
            std::string code;
            // Recording 2 asks for a warehouse and the others for a person, and both end in
            // Holder. An empty code is accepted and shown in the summary as all.
            const int r = recording == 2 ? reporting::AskWarehouseStep(code, true, "")
                                         : reporting::AskMolStep(code, true);
            code = core::Trim(code);
            if (chain.Answer(r, recording == 1 ? kLvUnit : kLvLanguage, kLvDate)) {
                p.Holder = code;
                chain.Add(recording == 2 ? "Склад" : "МОЛ:", code.empty() ? "Всички" : code);
            }
            break;
        }
        case kLvUnit: {
            std::string code;
            const bool ok = reporting::AskZveno(code);
            code = core::Trim(code);
            // AskZveno answers only yes or no, so a refusal is turned into an exit for the chain.
            if (chain.Answer(ok ? reporting::kStepOk : reporting::kStepExit, kLvLanguage)) {
                p.Unit = code;
                chain.Add("Звено", code.empty() ? "за всички звена" : code);
            }
            break;
        }
        case kLvLanguage: {
            if (!language) {
                // Without the setting this step answers itself and leads on to the confirmation
                // without a dialog.
                chain.Answer(reporting::kStepOk, kLvConfirm);
                break;
            }
            int choice = 1;
            const int r = reporting::AskRadioChoiceStep(
                " Отпечатване на ", "Български", "Английски", "Алтернативен", choice, false, "");
            chain.Answer(r == reporting::kStepOk ? r : reporting::kStepExit, kLvConfirm);
            break;
        }
        case kLvConfirm: {
            const int r = reporting::ConfirmReportCreationStep(true);
            // The last argument names the language step only when that step really asks. Otherwise
            // it is the confirmation itself, since the language step would lead straight back
            // here.
            if (!chain.Answer(r, -1, language ? kLvLanguage : kLvConfirm))
                break;
            std::unique_ptr<data::MemTable> rows;
            if (ReadLowValueItems(p, rows)) {
                auto f = ui::MakeForm<stock::TfmOpisMat>();
                // A non-empty holder tells the layout that one person or warehouse was chosen,
                // which switches off the first group's total.
                ArrangeLowValueItemsList(*f, *rows, recording, p.DateText, !p.Holder.empty());
                f->SprCap = MenuCaption;
                stock::PreviewStockReport(f->QRep, MenuCaption);
            }
            // Reached after the preview and also when no rows came, so the user is not asked to
            // confirm the same report again.
            chain.Close();
            break;
        }
        }
    }
}

} // namespace trade
