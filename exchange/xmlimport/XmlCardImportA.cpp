// The first XML import file's card tables: the items read into rows, one server call per table,
// the answers counted; a row the file cannot fill or the server refuses is reported by position.
#include "exchange/xmlimport/XmlCardImportA.h"

#include "platform/core/Error.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"

namespace exchange {

namespace {

// Imports card tables item by item: each readable item becomes a row, the rows of a table go to
// the server in one batch, and the answers are counted. The rows and their PendingRow entries grow
// together, so the index of an answer leads back to the item's position and key for the report. A
// bad item is counted and skipped without ending the table. After each table the user decides
// whether the next one is read.
struct PendingRow {
    int Position = 0;
    std::string Key;
};

// The log line is written in every case; the message box follows only when the run shows messages.
void ReportItem(XmlImportRun& run, const ImportCardTable& table, int position,
                const std::string& key, const std::string& reason) {
    const std::string& sep = run.Separator();
    run.Log(XmlImportRun::LogTime() + sep + " MatID:" + key + sep + " ErrCode:0" + sep +
            " Ред:" + std::to_string(position) + sep + " " + reason);
    if (!run.Messages())
        return;
    std::string msg = "Грешка при импортиране на данни в картотека " + table.Caption +
                      "\r\nГрешката възникна при импорт на ред:" + std::to_string(position);
    if (table.Table == "Mat")
        msg += "\r\nID: " + key;
    ui::ShowMessageDialog(msg, ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
}

} // namespace

std::string CardTableSummary(const std::string& table, const CardTableCounts& c) {
    return "Импортирането на картотека \"" + table +
           "\" завърши!\r\nИмпортирани кодове:" + std::to_string(c.Imported) +
           "\r\nДублирани кодове:" + std::to_string(c.Duplicates) +
           "\r\nГрешни типове данни:" + std::to_string(c.WrongTypes) +
           "\r\nЖелаете ли да продължите импорта ?";
}

// Each item ends in exactly one count. Of five items with one unreadable, one refused by the
// server and one duplicate, the result is 2 imported, 1 duplicate and 2 wrong.
CardTableCounts ImportCardTableA(const ImportCardTable& table, const XmlNode& list,
                                 XmlImportRun& run) {
    CardTableCounts counts;
    const bool articles = table.Table == "Mat";
    const auto defaults =
        articles ? ArticleDefaultAccounts() : std::vector<std::pair<std::string, std::string>>();
    std::vector<XmlCardRow> rows;
    std::vector<PendingRow> pending;
    const std::vector<XmlNode> items = list.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Counted from 0, so the first item is reported as row 0.
        const int position = static_cast<int>(i);
        std::string key;
        // Reading the key has its own handler because without a key ReportItem has nothing to
        // name; such an item is logged by position only, with no message box.
        try {
            key = articles ? ArticleKey(items[i]) : ContragentKey(items[i]);
        } catch (const core::Error& e) {
            ++counts.WrongTypes;
            run.Log(XmlImportRun::LogTime() + run.Separator() + " Ред:" + std::to_string(position) +
                    run.Separator() + " " + e.what());
            continue;
        }
        try {
            // When building the row throws, neither list has grown, so rows and pending stay in
            // step.
            rows.push_back(articles ? ArticleRow(items[i], key, defaults)
                                    : ContragentRow(items[i], key));
            pending.push_back({position, key});
        } catch (const core::Error& e) {
            ++counts.WrongTypes;
            ReportItem(run, table, position, key, e.what());
        }
    }
    // SendXmlCardRows returns as many answers as rows or throws, which keeps pending[i] in range
    // below. Its error is not caught here and leaves the import.
    const std::vector<CardRowAnswer> answers = SendXmlCardRows(table.Table, rows);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        switch (answers[i].Result) {
        case CardRowResult::Written:
            ++counts.Imported;
            break;
        case CardRowResult::Duplicate:
            ++counts.Duplicates;
            break;
        case CardRowResult::Refused:
            ++counts.WrongTypes;
            ReportItem(run, table, pending[i].Position, pending[i].Key, answers[i].Reason);
            break;
        }
    }
    return counts;
}

bool ImportCardTablesA(const ImportFileA& file, XmlImportRun& run) {
    for (const XmlNode& child : file.MasterTables().Items()) {
        const ImportCardTable* table = ImportFileACardTable(child.Name());
        if (!table)
            continue;
        const CardTableCounts counts = ImportCardTableA(*table, child, run);
        // Anything but Yes stops the remaining tables; this one has already been sent.
        if (ui::ShowMessageDialog(CardTableSummary(table->Table, counts), ui::mtWarning, "",
                                  {ui::mbYes, ui::mbNo}) != ui::mrYes)
            return false;
    }
    return true;
}

} // namespace exchange
