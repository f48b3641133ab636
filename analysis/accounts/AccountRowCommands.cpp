// The documents level's row commands, shared by the account turnover and expenses windows.
#include "analysis/accounts/AccountRowCommands.h"

#include <exception>

#include "common/ClientSession.h"
#include "platform/data/DataSet.h"
#include "platform/ui/MessageDialog.h"

namespace analysis {

namespace {

// Turns the current row of the documents level into an AnalysisDocument and hands it to the chosen
// service. RunAccountRowCommand first calls AccountRowDocument, whose refusal ends the command
// silently. Numbers are read through RowValue, where an absent or null field counts as 0, so only
// the date and the presence of the NED column are required.
double RowValue(data::DataSet& ds, const char* field) {
    data::Field* f = ds.FindField(field);
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

} // namespace

bool AccountRowDocument(int level, data::DataSet* rows, AnalysisDocument& doc) {
    if (level != 3 || !rows || !rows->Active() || rows->RecordCount() == 0)
        return false;
    data::DataSet& r = *rows;
    data::Field* date = r.FindField("DataSch");
    if (!date || date->IsNull() || !r.FindField("NED"))
        return false;
    // The caller's document is reset only once the row has passed, so a refusal leaves it
    // untouched.
    doc = AnalysisDocument{};
    doc.NED = static_cast<int>(RowValue(r, "NED"));
    doc.Sar1 = static_cast<std::int64_t>(RowValue(r, "Sar1"));
    doc.Sar2 = static_cast<std::int64_t>(RowValue(r, "Sar2"));
    doc.BelStorno = static_cast<int>(RowValue(r, "BelStorno"));
    doc.Data = date->AsDateTime();
    return true;
}

void RunAccountRowCommand(DocumentAction action, int level, data::DataSet* rows,
                          const DocumentCommandServices& s) {
    AnalysisDocument doc;
    if (!AccountRowDocument(level, rows, doc))
        return;
    // The session's period is set before the service runs and stays set afterwards: extracting a
    // document of March 2023 leaves the work year 2023 and month 3.
    if (action == DocumentAction::Extract) {
        common::ClientSession& session = common::CurrentSession();
        session.WorkYear = doc.Year();
        session.WorkMonth = doc.Month();
    }
    try {
        switch (action) {
        case DocumentAction::Print:
            PrintAnalysisDocument(doc, s);
            break;
        case DocumentAction::Entries:
            s.ShowEntries(doc);
            break;
        case DocumentAction::Reverse:
            ReverseAnalysisDocument(doc, s);
            break;
        case DocumentAction::Extract:
            s.Extract(doc);
            break;
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
    }
}

} // namespace analysis
