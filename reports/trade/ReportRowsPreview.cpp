// The preview window of a settlement report over the rows its query read.
#include "reports/trade/ReportRowsPreview.h"

#include <exception>

#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TPreviewFR_form.h"

namespace trade {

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

} // namespace trade
