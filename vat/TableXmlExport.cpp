// The table export to XML from the workstation.
#include "vat/TableXmlExport.h"

#include <memory>
#include <string>
#include <vector>

#include "common/ChoiceDialog.h"
#include "common/ServerAccess.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/StepDialog.h"
#include "server/TServerMethods1Client.h"
#include "vat/DataSetXml.h"
#include "vat/posting/TableExportReads.h"

namespace vat {

namespace {

// Lets the user pick an alias, one of its tables and a file, then writes that table's rows there
// as XML. One server call serves twice: with an empty table name it brings the list to choose
// from, with a name the rows themselves. Cancelling a choice or the file dialog ends the run
// silently, while an unread list, an empty list and a failed write each give a message.
constexpr const char* kTableXmlCaption = "PELVA '98";
constexpr const char* kTableXmlDefaultTable = "S_Mst_A";

void ShowTableXmlMessage(const std::string& text, ui::MsgDlgType type) {
    ui::ShowMessageDialog(text, type, kTableXmlCaption, {ui::mbOK});
}

// The server's answer for the alias and table ("" for the list of tables), loaded.
std::unique_ptr<data::MemTable> ReadTableRowsForExport(const std::string& alias,
                                                       const std::string& table) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    std::unique_ptr<data::MemTable> rows;
    // Null stands for either failure, a refused read or an answer that does not load; the short
    // circuit keeps the loader away from a stream the server call did not deliver.
    if (!common::ConnectedServer().ReadTableForExport(alias, table, stream, size) ||
        !data::StreamToMemTable(stream, rows, size, true))
        return nullptr;
    return rows;
}

// The writer adds ".xml" itself.
std::string WithoutXmlExtension(const std::string& path) {
    // The comparison ignores case: "S_Mst_A.XML" becomes "S_Mst_A", while "a.txt" stays whole.
    return core::SameText(core::ExtractFileExt(path), ".xml") ? core::ChangeFileExt(path, "")
                                                              : path;
}

} // namespace

void ExportTableToXml() {
    const std::vector<std::string>& aliases = TableExportAliases();
    std::string aliasItems;
    for (const auto& a : aliases)
        aliasItems += (aliasItems.empty() ? "" : ",") + a;
    int aliasIndex = 0;
    if (common::ChooseFromList("Избор на Алиас", "Алиас", aliasItems, aliasIndex, false, 0) !=
            reporting::kStepOk ||
        aliasIndex < 0 || aliasIndex >= static_cast<int>(aliases.size()))
        return;
    const std::string alias = aliases[aliasIndex];
    const auto list = ReadTableRowsForExport(alias, "");
    if (!list) {
        ShowTableXmlMessage("Нямате права за тази обработка!", ui::mtWarning);
        return;
    }
    // tables and items grow in step, so the index chosen from the joined text is also the index
    // into tables. If the list holds "A" and then "S_Mst_A", the preselected index is 1; without
    // the default table it stays 0.
    std::vector<std::string> tables;
    std::string items;
    int tableIndex = 0;
    for (list->First(); !list->Eof(); list->Next()) {
        const std::string name = list->FieldByName("Table").AsString();
        if (core::SameText(name, kTableXmlDefaultTable))
            tableIndex = static_cast<int>(tables.size());
        items += (tables.empty() ? "" : ",") + name;
        tables.push_back(name);
    }
    if (tables.empty()) {
        ShowTableXmlMessage("Няма таблици за експорт!", ui::mtWarning);
        return;
    }
    if (common::ChooseFromList("Избор на таблица", "Посочете таблицата", items, tableIndex, false,
                               0) != reporting::kStepOk ||
        tableIndex < 0 || tableIndex >= static_cast<int>(tables.size()))
        return;
    const std::string table = tables[tableIndex];
    ui::SaveFileRequest request;
    request.Title = "Запис на таблица " + table;
    request.Filter = "XML|*.xml";
    request.DefaultExt = "xml";
    request.FileName = table + ".xml";
    if (!ui::SaveFileDialog(request))
        return;
    // The rows are read only once the file is agreed, so a cancelled dialog costs no table read.
    const auto rows = ReadTableRowsForExport(alias, table);
    // A failed read gives -1 without calling the writer and ends in the same message as a failed
    // write; only 1 counts as success.
    const int result = rows ? WriteDataSetXml(WithoutXmlExtension(request.FileName), *rows,
                                              kXmlGenericMode, table, "Records", "", 0, 0, 0)
                            : -1;
    if (result == 1)
        ShowTableXmlMessage("Файлът е записан успешно!", ui::mtInformation);
    else
        ShowTableXmlMessage("Грешка при опит за запис!", ui::mtWarning);
}

} // namespace vat
