// The screen-document record set: the small dataset (No, TipRec, SUD) in which a document travels
// to the server and comes back; its stream form, the "@@" line forms, and the fetch of a posted
// document's record set.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"

namespace data {

// Creates an empty memory stream and an open, empty record set with the fields No (LargeInt,
// required), TipRec (LargeInt, required) and SUD (Memo, size 2000, required). False on failure.
bool CreateDocumentRecordSet(std::unique_ptr<MemTable>& recordSet,
                             std::unique_ptr<MemoryStream>& stream);

// Moves to the first row, writes the whole dataset into stream at its position, rewinds the
// stream and returns its size in bytes. With freeRecordSet the dataset is freed and the pointer
// reset.
std::int64_t SaveClientDataSetToStream(std::unique_ptr<MemTable>& dataSet, MemoryStream& stream,
                                       bool freeRecordSet);

// "a@@b@@c" -> "a\r\nb\r\nc"; a text ending in "@@" first gets a blank so that its empty last
// value stays a line of its own.
void ReplaceAtAtWithCRLF(std::string& text);
// Lines (CR LF, LF or CR) joined with "@@"; a final line break starts no further line.
void JoinLinesWithAtAt(std::string& text);

// The server operation that returns a posted document's record set (the proxy implements it).
class DocumentExtractor {
public:
    virtual ~DocumentExtractor() = default;
    virtual bool ExtractDocument(std::int32_t godina, std::int32_t mesec, std::int32_t ned,
                                 std::int64_t star1, std::int64_t star2, bool useNED,
                                 std::int32_t& usrId, std::unique_ptr<Stream>& docStream,
                                 std::int64_t& rdsSize, std::int64_t& rdsIdx, bool getAllFields,
                                 const std::string& dataSch, const std::string& filtBelR) = 0;
};

// Stores a fetched record set as the working table tableName in the alias Temp (the table
// helpers plug in here; the records are positioned on their first row).
using WorkTableWriter = std::function<void(const std::string& tableName, MemTable& records)>;

class Session;
// The working table in the session's alias Temp: created (replacing one of the same name) with
// the records' fields, then every row copied in order as typed values.
WorkTableWriter TempTableWriter(Session& session);

// Fetches the record set of a posted document. Without a server (null) the result is -1. With
// dataSet the rows are loaded into it (opened, on its first row); without, they go to the working
// table "SM_" + NED + "_" + userNumber + tableSuffix through writeWorkTable. Returns the id of the
// user who entered the document, -1 when the load fails, below 1 when there is no such document.
int ExtractDocumentRecords(DocumentExtractor* server, int godina, int mesec, int ned,
                           std::int64_t star1, std::int64_t star2, bool useNED,
                           std::unique_ptr<MemTable>* dataSet, const std::string& tableSuffix,
                           const std::string& dataSch, int userNumber,
                           const WorkTableWriter& writeWorkTable);

} // namespace data
