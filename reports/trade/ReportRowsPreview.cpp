// The preview window of a settlement report over the rows its query read.
#include "reports/trade/ReportRowsPreview.h"

#include <exception>

#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TPreviewFR_form.h"

namespace trade {

// Turns the rows of a server query into a preview window on a report template. ShowRowsOnTemplate
// calls PreviewOfRows, which runs the caller's read function, copies its rows into the form's own
// table and returns the form; then the template is chosen, the variables are set and the window is
// shown modally. ReadServerRows can serve inside such a read function, since its null counts as no
// rows.
std::unique_ptr<data::MemTable> ReadServerRows(const std::string& sql,
                                               const common::SqlValues& values) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        return nullptr;
    rows->Open();
    rows->First();
    return rows;
}

ui::Owned<reporting::TPreviewFR_form>
PreviewOfRows(const std::function<std::unique_ptr<data::MemTable>()>& read,
              const std::string& emptyText) {
    std::unique_ptr<data::MemTable> rows;
    try {
        rows = read();
    } catch (const std::exception&) {
        rows.reset();
    }
    if (!rows || rows->RecordCount() == 0) {
        ui::ShowPlainMessage(emptyText);
        return nullptr;
    }
    auto w = ui::MakeForm<reporting::TPreviewFR_form>();
    w->MemTable1.Close();
    // The form outlives rows, which is freed when this function returns, so structure and values
    // are copied. Fields pair by index because the structure comes from the same table.
    w->MemTable1.CopyStructure(*rows);
    w->MemTable1.CreateDataSet();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        w->MemTable1.Append();
        for (int i = 0; i < rows->FieldCount(); ++i)
            w->MemTable1.Fields(i).SetValue(rows->Fields(i).AsValue());
        w->MemTable1.Post();
    }
    w->MemTable1.First();
    w->DataSource1 = &w->MemTable1;
    return w;
}

bool ShowRowsOnTemplate(const std::function<std::unique_ptr<data::MemTable>()>& read, int m1,
                        int m2, int m3, const std::string& name,
                        const std::vector<std::pair<std::string, std::string>>& variables,
                        const std::string& emptyText) {
    auto w = PreviewOfRows(read, emptyText);
    // A null form means emptyText has already been shown, so nothing more is said here.
    if (!w || !w->Inicial(m1, m2, m3, name, "3", 3, 0, "0", "0"))
        return false;
    for (const auto& [var, value] : variables)
        w->SetVariable(var, value);
    if (!w->ShowReport())
        return false;
    w->ShowModal();
    return true;
}

} // namespace trade
