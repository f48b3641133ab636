// The second XML import file's card tables: the columns filtered by the allow-list before the
// rows are sent; a row short of values is refused whole, as the server refuses one whose value
// its column cannot hold.
#include "exchange/xmlimport/XmlCardImportB.h"

#include "exchange/posting/XmlCardRows.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"

namespace exchange {

namespace {

// Imports card tables whose records are separated texts under a common list of columns. The
// columns are filtered first, then each record is cut, checked for length and turned into a row,
// with the article default accounts laid over it. The rows go to the server in one call, and
// pending keeps each row's record position and key so that a refusal can be reported. The user is
// asked after each table whether to go on.
void ReportRecord(XmlImportRun& run, const ImportCardTable& table, int position,
                  const std::string& key, const std::string& reason) {
    const std::string& sep = run.Separator();
    run.Log(XmlImportRun::LogTime() + sep + " " + table.Table + " ID:" + key + sep +
            " Ред:" + std::to_string(position) + sep + " " + reason);
    // The card tables' messages are shown in quiet mode too.
    ui::ShowMessageDialog("Грешка при импортиране на данни в картотека " + table.Caption +
                              "\r\nГрешката възникна при импорт на ред:" + std::to_string(position),
                          ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
}

} // namespace

CardTableCounts ImportCardTableB(const ImportFileB& file, const ImportCardTable& table,
                                 const XmlNode& node, XmlImportRun& run) {
    CardTableCounts counts;
    const std::vector<std::string> fields = file.CardFields(node);
    // The position of each allowed column; the others logged once.
    std::vector<std::pair<std::size_t, std::string>> columns;
    // The original index is kept beside the column, so values are still found after a column is
    // left out: of three columns with the second not allowed, indexes 0 and 2 remain.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string col = XmlCardColumn(table.Table, fields[i]);
        if (col.empty())
            run.Log("Колона " + fields[i] + " не се импортира");
        else
            columns.emplace_back(i, col);
    }
    const auto defaults = table.Table == "Mat" ? ArticleDefaultAccounts()
                                               : std::vector<std::pair<std::string, std::string>>();
    std::vector<XmlCardRow> rows;
    std::vector<std::pair<int, std::string>> pending;
    const std::vector<std::string> records = file.CardRecords(node);
    for (std::size_t r = 0; r < records.size(); ++r) {
        std::vector<std::string> values = file.Split(records[r]);
        // A closing separator stands for an empty last value, which the cut drops.
        const std::string& sep = file.Separator();
        // Only a record exactly one value short is completed. With three columns and the separator
        // ";", "1;x;" cut into "1" and "x" gets an empty third value. The size test must come
        // before the subtraction, which would wrap around for a record shorter than the separator.
        if (values.size() + 1 == fields.size() && records[r].size() >= sep.size() &&
            records[r].compare(records[r].size() - sep.size(), sep.size(), sep) == 0)
            values.emplace_back();
        // The first value serves as the key in reports, whichever column it belongs to and even if
        // that column is not imported.
        const std::string key = values.empty() ? std::string() : values[0];
        // Refusing short records keeps values[at] in range below. Longer ones pass, and their
        // surplus values are not read.
        if (values.size() < fields.size()) {
            ++counts.WrongTypes;
            ReportRecord(run, table, static_cast<int>(r), key,
                         "Редът има " + std::to_string(values.size()) + " стойности вместо " +
                             std::to_string(fields.size()));
            continue;
        }
        XmlCardRow row;
        // A value for which CardValue gives nothing is left out of the row and travels as null if
        // no default fills it.
        for (const auto& [at, col] : columns)
            if (const auto v = CardValue(values[at]))
                row.Values.emplace_back(col, *v);
        // A default account wins over the file's value in the same column and is added when the
        // row lacks that column. For tables other than Mat the list is empty and nothing changes.
        for (const auto& [col, value] : defaults) {
            bool replaced = false;
            for (auto& [name, v] : row.Values)
                if (name == col) {
                    v = value;
                    replaced = true;
                }
            if (!replaced)
                row.Values.emplace_back(col, value);
        }
        // Both lists are extended only for accepted records, so an answer's index finds the right
        // position even after skipped records.
        rows.push_back(std::move(row));
        pending.emplace_back(static_cast<int>(r), key);
    }
    const std::vector<CardRowAnswer> answers = SendXmlCardRows(table.Table, rows);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (answers[i].Result == CardRowResult::Written)
            ++counts.Imported;
        else if (answers[i].Result == CardRowResult::Duplicate)
            ++counts.Duplicates;
        else {
            // Every answer other than written or duplicate counts as wrong, together with the
            // short records above.
            ++counts.WrongTypes;
            ReportRecord(run, table, pending[i].first, pending[i].second, answers[i].Reason);
        }
    }
    return counts;
}

bool ImportCardTablesB(const ImportFileB& file, XmlImportRun& run) {
    for (const XmlNode& child : file.MasterTables().Items()) {
        const ImportCardTable* table = ImportFileBCardTable(child.Name());
        // A table that is not imported is named in the log and passed over without a summary
        // question.
        if (!table) {
            run.Log("Картотека " + child.Name() + " не се импортира");
            continue;
        }
        const CardTableCounts counts = ImportCardTableB(file, *table, child, run);
        // Anything but Yes ends the run with false; the tables before this point have already been
        // sent.
        if (ui::ShowMessageDialog(CardTableSummary(table->Table, counts), ui::mtWarning, "",
                                  {ui::mbYes, ui::mbNo}) != ui::mrYes)
            return false;
    }
    return true;
}

} // namespace exchange
