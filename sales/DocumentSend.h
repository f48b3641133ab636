// The send of a sales document's record set by the one road and the reopening of its window:
// the steps the sales windows' saves share.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace data {
class MemTable;
class MemoryStream;
} // namespace data

namespace sales {

// Creates the record set and its stream and fills the set with `fill`, which answers whether it
// built the rows and, for a line it refused, that line's message. A refusal (or an error of
// the fill) shows the line's message and "Грешка при подготовка на SM_ !" and leaves no record
// set.
bool PrepareDocumentRecords(
    std::unique_ptr<data::MemTable>& records, std::unique_ptr<data::MemoryStream>& stream,
    const std::function<bool(data::MemTable& records, std::string& lineMessage)>& fill);

// Serialises the record set into the stream (freeing it) and sends it as a document of the type;
// true when the server stored it, with its archive numbers in sar1, sar2 and in the session's
// pair of the last saved document. A refusal is shown by the send itself.
bool SendDocumentRecords(std::unique_ptr<data::MemTable>& records, data::MemoryStream& stream,
                         int docType, std::int64_t& sar1, std::int64_t& sar2);

// Runs a save; a failing server call (an exception) is shown as an error and answers false:
// nothing was stored.
bool RunDocumentSave(const std::function<bool()>& save);

// Posts message 2015 to the main window, so that the feature (group, docType) opens again.
void ReopenDocumentWindow(int group, int docType);

} // namespace sales
