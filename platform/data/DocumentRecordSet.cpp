// The screen-document record set: creation, serialisation, the "@@" line forms and extraction.
#include "platform/data/DocumentRecordSet.h"

#include <cctype>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/data/Table.h"
#include "platform/data/TableHelpers.h"

namespace data {

// Makes the empty record set, writes a filled one into a stream, converts texts between the "@@"
// and line-break forms, and fetches a posted document's rows from the server.
// ExtractDocumentRecords gets a stream from the extractor and has StreamToClientDataSet load it
// into a table. That table either stays with the caller or goes to a WorkTableWriter, such as the
// one TempTableWriter returns. Creation reports failure by its return value, while saving throws
// when there is no dataset.
bool CreateDocumentRecordSet(std::unique_ptr<MemTable>& recordSet,
                             std::unique_ptr<MemoryStream>& stream) {
    try {
        auto s = std::make_unique<MemoryStream>();
        auto rs = std::make_unique<MemTable>();
        rs->FieldDefs().clear();
        rs->AddFieldDef("No", FieldType::LargeInt, 0, true);
        rs->AddFieldDef("TipRec", FieldType::LargeInt, 0, true);
        rs->AddFieldDef("SUD", FieldType::Memo, 2000, true);
        rs->CreateDataSet();
        // The caller's pointers are assigned only after CreateDataSet has succeeded, so a failure
        // leaves them holding what they held before.
        stream = std::move(s);
        recordSet = std::move(rs);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::int64_t SaveClientDataSetToStream(std::unique_ptr<MemTable>& dataSet, MemoryStream& stream,
                                       bool freeRecordSet) {
    if (!dataSet)
        throw core::Error("Няма набор от данни за запис в поток");
    if (dataSet->Active())
        dataSet->First();
    const Bytes bytes = SaveDataSetToBytes(*dataSet);
    stream.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    stream.Rewind();
    if (freeRecordSet)
        dataSet.reset();
    return stream.Size();
}

void ReplaceAtAtWithCRLF(std::string& text) {
    if (text.empty())
        return;
    // "a@@" becomes "a@@ " here and "a\r\n " below. Without the blank the text would end in a line
    // break, and JoinLinesWithAtAt would lose the empty last value.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "@@") == 0)
        text += ' ';
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // Pairs are taken from the left without overlap: "a@@@b" gives "a\r\n@b", and a single '@'
        // stays.
        if (text[i] == '@' && i + 1 < text.size() && text[i + 1] == '@') {
            out += "\r\n";
            i += 2;
        } else {
            out += text[i++];
        }
    }
    text = std::move(out);
}

void JoinLinesWithAtAt(std::string& text) {
    if (text.empty())
        return;
    const std::vector<std::string> lines = core::SplitLines(text);
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i)
            out += "@@";
        out += lines[i];
    }
    text = std::move(out);
}

namespace {

// Letters, digits and '_' only: the suffix goes into a table name.
bool IsNameFragment(const std::string& s) {
    // The unsigned char keeps isalnum defined for bytes above 127. An empty suffix passes.
    for (unsigned char c : s)
        if (!(std::isalnum(c) || c == '_'))
            return false;
    return true;
}

} // namespace

// The returned function holds the session by reference, so the session must outlive it.
WorkTableWriter TempTableWriter(Session& session) {
    return [&session](const std::string& tableName, MemTable& records) {
        std::unique_ptr<Table> table;
        CreateTableFromClientDataSet(session, table, tableName, records, true, "", true, false,
                                     "Temp");
    };
}

int ExtractDocumentRecords(DocumentExtractor* server, int godina, int mesec, int ned,
                           std::int64_t star1, std::int64_t star2, bool useNED,
                           std::unique_ptr<MemTable>* dataSet, const std::string& tableSuffix,
                           const std::string& dataSch, int userNumber,
                           const WorkTableWriter& writeWorkTable) {
    if (!server)
        return -1; // local mode
    // Only a null dataSet selects the working table. A pointer to an empty unique_ptr still means
    // that the caller wants the rows.
    const bool toWorkTable = dataSet == nullptr;
    if (toWorkTable && (!writeWorkTable || !IsNameFragment(tableSuffix)))
        return -1;
    std::int32_t usrId = 0;
    std::unique_ptr<Stream> docStream;
    std::int64_t size = 0, idx = 0;
    // A refused fetch may still have set usrId: 7 is returned as 0, while 0 or -3 is returned
    // unchanged.
    if (!server->ExtractDocument(godina, mesec, ned, star1, star2, useNED, usrId, docStream, size,
                                 idx, false, dataSch, ""))
        return usrId < 1 ? usrId : 0; // no document: never a user id
    std::unique_ptr<MemTable> local;
    std::unique_ptr<MemTable>& target = toWorkTable ? local : *dataSet;
    if (!StreamToClientDataSet(docStream, target, size, idx, !target, 65536, 3))
        return -1;
    target->Open();
    target->First();
    if (toWorkTable) {
        // With ned 12, userNumber 5 and suffix "_A" the name is "SM_12_5_A".
        const std::string name =
            "SM_" + core::IntToStr(ned) + "_" + core::IntToStr(userNumber) + tableSuffix;
        writeWorkTable(name, *target);
        // The table is freed right after the call, so a writer must not keep the reference it was
        // given.
        local.reset();
    }
    return usrId;
}

} // namespace data
