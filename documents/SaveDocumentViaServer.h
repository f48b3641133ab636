// The one road by which a document window posts a screen document: the server operation SOBRA.
// A document whose content the server refuses is told in a message with the server's reason; a
// save that fails in the store or on the way opens the database-error window. Either leaves the
// caller's record set and stream untouched, so the user can correct the document and save it
// again.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/Stream.h"

namespace data {
class MemTable;
}
namespace ui {
class Form;
}

namespace documents {

// SMStream holds the record set as a dataset stream of SMStreamSize bytes; SMOStream is the
// optional second stream (nullptr and 0 when none). SchDate and RealDateTime of 0 travel as
// empty texts. True: stored, Sar1-Sar2 the archive numbers it got. A refusal of the content
// (net::RefusedError) shows RefusalText; a false answer or another error the server reports
// shows the database-error window; a lost connection or session reaches the caller.
bool SaveDocumentViaServer(const data::MemoryStream& SMStream, int UserId, int NED,
                           std::int64_t SMStreamSize, std::int64_t& Sar1, std::int64_t& Sar2,
                           int Storno, core::DateTime SchDate, std::int64_t Star1,
                           std::int64_t Star2, const data::MemoryStream* SMOStream,
                           std::int64_t SMOStreamSize, bool MarkForExportFL, int SImport,
                           core::DateTime RealDateTime);

// Records streamed and saved as a new document of type NED by the session's user, with no
// second stream; true with Sar1-Sar2 once stored (refusals shown as SaveDocumentViaServer does).
bool SaveRecordsViaServer(std::unique_ptr<data::MemTable>& Records, int NED, std::int64_t& Sar1,
                          std::int64_t& Sar2);

// The end of a document window's save: streams Records into Stream, saves them as document type
// Form.Tag() and, once stored, keeps the archive numbers in the session, closes Form, runs the
// after-save step for SchDate and posts ReopenMessage (MenuGroup, the type) to the main window
// (none when ReopenMessage is 0).
// False, with Form left open, when the server refused the document. Form is not touched after
// it is closed; exceptions reach the caller.
bool SaveDocumentAndReopen(ui::Form& Form, std::unique_ptr<data::MemTable>& Records,
                           data::MemoryStream& Stream, core::DateTime SchDate, int ReopenMessage,
                           int MenuGroup);

// The failure's text in the database-error window.
std::string SaveErrorText(int NED);
// The message of a refused document: the server's reason under a line that says it is not saved.
std::string RefusalText(const std::string& why);

} // namespace documents
