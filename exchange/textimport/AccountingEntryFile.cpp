// Import kind 11: the ";"-separated posting lines loaded into their 19-column table and checked
// whole first (columns, debit against credit); then one accounting entry 889 per run of
// consecutive lines with the same number, its rows written through the manual posting's views
// and saved through the server as an import.
#include "exchange/textimport/AccountingEntryFile.h"

#include <memory>

#include "common/ClientSession.h"
#include "common/Tokens.h"
#include "documents/SaveDocumentViaServer.h"
#include "exchange/posting/ImportedEntryType.h"
#include "exchange/textimport/TextImportFile.h"
#include "ledger/posting/ManualPostingRowViews.h"
#include "platform/core/Amount.h"
#include "platform/core/Currency.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"

namespace exchange {

namespace accounting_entry_file {

namespace mp = ledger::manual_posting_rows;

// Turns a file of posting lines into accounting entries in two passes. LoadLines checks and loads
// every line into a memory table, and a single bad line ends the import before anything is posted.
// PostEntries then walks the table, gathers a head record and its postings for one document
// number, and hands them to PostEntry whenever the number changes and once more at the end. One
// record set and one stream are reused for all documents, so PostEntry must leave both empty.
constexpr int kRequiredFields = 18;

// Number decides between a Float and a String field; Size matters only for strings and is 0 for
// the numeric columns.
struct Column {
    const char* Name;
    bool Number;
    int Size;
};

// The file's fields in their order.
constexpr Column kColumns[] = {
    {"DocNum", false, 20}, {"DocDate", false, 10}, {"DtSmetka", false, 20}, {"DtAn1", false, 20},
    {"DtAn2", false, 20},  {"DtAn3", false, 20},   {"DtAn4", false, 20},    {"DtAn5", false, 20},
    {"DtKol", true, 0},    {"DtSum", true, 0},     {"KtSmetka", false, 20}, {"KtAn1", false, 20},
    {"KtAn2", false, 20},  {"KtAn3", false, 20},   {"KtAn4", false, 20},    {"KtAn5", false, 20},
    {"KtKol", true, 0},    {"KtSum", true, 0},     {"Text", false, 50},
};

std::unique_ptr<data::MemTable> EntryTable() {
    auto t = std::make_unique<data::MemTable>();
    for (const Column& c : kColumns) {
        if (c.Number)
            t->AddFieldDef(c.Name, data::FieldType::Float);
        else
            t->AddFieldDef(c.Name, data::FieldType::String, c.Size);
    }
    t->CreateDataSet();
    return t;
}

// Only shows the message; the caller has to stop by returning false. The line number is counted
// from 1.
void Stop(const std::string& what, int lineNo) {
    ui::ShowMessageDialog("Нарушена структура на файла - " + what + " (ред №" +
                              std::to_string(lineNo) + ")!\r\nИмпортирането ще бъде прекратено!",
                          ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
}

// The lines into the table; false, with the message shown, at the first line that breaks the
// structure.
bool LoadLines(const std::vector<std::string>& lines, data::MemTable& t) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const int lineNo = static_cast<int>(i + 1);
        // Eighteen of the nineteen columns are required: the last one, Text, may be missing and is
        // then loaded as an empty string. Fields beyond the nineteenth are not read.
        if (common::TokenCount(line, U';') < kRequiredFields) {
            Stop("липсват колони", lineNo);
            return false;
        }
        std::vector<data::Value> values;
        for (int f = 0; f < static_cast<int>(std::size(kColumns)); ++f) {
            const std::string text =
                f < common::TokenCount(line, U';') ? common::Qstr(line, f, U';') : std::string();
            if (!kColumns[f].Number) {
                values.emplace_back(core::Trim(text));
                continue;
            }
            const double v = core::ParseAmount(text);
            // The parser reports a bad number through a special value that can be compared with
            // ==, so the check must come before the value is stored.
            if (v == core::kNotANumber) {
                Stop("невалидно число \"" + text + "\"", lineNo);
                return false;
            }
            values.emplace_back(v);
        }
        // Positions 9 and 17 are DtSum and KtSum in kColumns, so moving a column there means
        // changing them here. Both are converted to the money type first, so that the comparison
        // is not made on raw doubles. Each line must balance by itself; quantities are not
        // compared.
        if (core::Currency::FromDouble(values[9].AsFloat()) !=
            core::Currency::FromDouble(values[17].AsFloat())) {
            Stop("има разминаване м/у сумите по Дт./Кт.", lineNo);
            return false;
        }
        t.AppendRecord(values);
    }
    return true;
}

std::string Text(data::MemTable& t, const char* name) {
    return t.FieldByName(name).AsString();
}

double Number(data::MemTable& t, const char* name) {
    return t.FieldByName(name).AsFloat();
}

// The posting row of the table's current line, in the manual posting's order.
mp::PostingWriter PostingOf(data::MemTable& t) {
    // Reads whichever record the table stands on, so the caller must have positioned it.
    mp::PostingWriter w;
    w.SetDtKSm(Text(t, "DtSmetka")).SetDtKol(Number(t, "DtKol")).SetDtSum(Number(t, "DtSum"));
    w.SetDtAN1(Text(t, "DtAn1")).SetDtAN2(Text(t, "DtAn2")).SetDtAN3(Text(t, "DtAn3"));
    w.SetDtAN4(Text(t, "DtAn4")).SetDtAN5(Text(t, "DtAn5"));
    w.SetKtKSm(Text(t, "KtSmetka")).SetKtKol(Number(t, "KtKol")).SetKtSum(Number(t, "KtSum"));
    w.SetKtAN1(Text(t, "KtAn1")).SetKtAN2(Text(t, "KtAn2")).SetKtAN3(Text(t, "KtAn3"));
    w.SetKtAN4(Text(t, "KtAn4")).SetKtAN5(Text(t, "KtAn5"));
    w.SetText(Text(t, "Text"));
    return w;
}

// Posts the collected document; true when the server stored it.
bool PostEntry(std::unique_ptr<data::MemTable>& records, data::MemoryStream& stream,
               const std::string& number, const ImportLog& log) {
    const std::int64_t size = data::SaveClientDataSetToStream(records, stream, false);
    std::int64_t sar1 = 0, sar2 = 0;
    const bool saved = documents::SaveDocumentViaServer(
        stream, common::CurrentSession().CurrentUserNo, kImportedEntryNed, size, sar1, sar2, 0,
        core::DateTime(), 0, 0, nullptr, 0, false, 1, core::DateTime());
    // Both are emptied whether or not the save succeeded. Otherwise the rows of a refused document
    // would be carried into the next one, and PostEntries, which starts a new head only when the
    // record set is empty, would not write one.
    stream.Clear();
    records->EmptyDataSet();
    if (saved && log)
        log("Imported: NED:" + std::to_string(kImportedEntryNed) + "  NDoc:" + number +
            "   Arh:" + std::to_string(sar1) + "-" + std::to_string(sar2));
    // A refused document is not counted, but PostEntries continues with the following ones.
    return saved;
}

// One document per run of consecutive lines with the same number; the count posted.
int PostEntries(data::MemTable& t, const ImportLog& log) {
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return 0;
    int posted = 0;
    std::string current;
    for (t.First(); !t.Eof(); t.Next()) {
        const std::string number = Text(t, "DocNum");
        // The number changed, so the collected rows are posted under the previous number before
        // this line is added. Numbers 5, 5, 7, 5 give three documents, because only neighbouring
        // lines are joined.
        if (!records->IsEmpty() && number != current)
            posted += PostEntry(records, *stream, current, log) ? 1 : 0;
        // True for the first line of each run, also right after the post above has emptied the
        // records. The head takes its date and text from that line; dates on later lines of the
        // run are not used.
        if (records->IsEmpty()) {
            current = number;
            const std::string date = Text(t, "DocDate");
            mp::HeadWriter h;
            h.SetDataSch(date).SetKStopOp("").SetStopOp(Text(t, "Text"));
            h.SetKWidDoc("9").SetNDoc(number).SetDataDoc(date);
            records->AppendRecord({std::int64_t{1}, h.TipRec(), h.Sud()});
        }
        const mp::PostingWriter w = PostingOf(t);
        // The head is record 1, so postings are numbered from 2: a run of two lines gives records
        // 1, 2 and 3.
        records->AppendRecord(
            {static_cast<std::int64_t>(records->RecordCount() + 1), w.TipRec(), w.Sud()});
    }
    // The last run has no following number to trigger its posting. With an empty table there is
    // nothing to post here.
    if (!records->IsEmpty())
        posted += PostEntry(records, *stream, current, log) ? 1 : 0;
    return posted;
}

} // namespace accounting_entry_file

using namespace accounting_entry_file;

// Returns the number of documents stored. Zero can mean a file refused by the check, for which
// LoadLines has already shown the message, or a run in which no document was saved; only the
// latter reaches the closing message.
int ImportAccountingEntries(const std::string& fileName, const ImportLog& log) {
    const std::vector<std::string> lines = ReadImportLines(fileName, FileCodePage::Detect);
    std::unique_ptr<data::MemTable> table = EntryTable();
    if (!LoadLines(lines, *table))
        return 0;
    const int posted = PostEntries(*table, log);
    ui::ShowMessageDialog("Импортирането приключи!\r\nИмпортирани документи:" +
                              std::to_string(posted),
                          ui::mtInformation, ui::kProgramCaption, {ui::mbOK});
    return posted;
}

TextImportHandler AccountingEntryHandler() {
    TextImportHandler h;
    // The entire import happens in this step, and the count is passed on through run.Imported. The
    // result is false after success as well, so it must not be read as a failure.
    h.Prepare = [](TextImportRun& run) {
        run.Imported = ImportAccountingEntries(run.FileName, run.Log);
        return false;
    };
    return h;
}

} // namespace exchange
