// The document runs of the text import.
#include "exchange/textimport/DocumentRunImport.h"

#include "common/ClientSession.h"
#include "documents/SaveDocumentViaServer.h"
#include "exchange/textimport/ImportLineFields.h"
#include "platform/core/DateTime.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"

namespace exchange::import_lines {

// Collects lines with the same key in lines_ and hands them to Post when a line with another key
// arrives or the handler's Finish calls Close. Take closes the waiting document before it looks at
// the new line, because current_ and currentKey_ belong to the old document until lines_ is empty.
// Skip remembers the key of a document left out, and Take then passes over further lines with that
// key. With maxLines_ at 2, a third line of the same key drops the two already collected and
// leaves the whole document out.
bool DocumentRunImport::Take(TextImportRun& run, const std::string& text, int lineNo) {
    std::vector<std::string> f = Fields(text, run.Separator);
    const std::string number = DocumentNumber(Field(f, 0));
    const std::string key = RunKey(f, number);
    if (!lines_.empty() && key != currentKey_ && !Close(run))
        return false;
    if (key == skippedKey_)
        return true;
    if (lines_.empty()) {
        current_ = number;
        currentKey_ = key;
    }
    if (lines_.size() >= static_cast<std::size_t>(maxLines_)) {
        Skip(run, "Документ " + number + ": повече от " + std::to_string(maxLines_) + " реда");
        return true;
    }
    lines_.push_back({std::move(f), text, lineNo});
    return true;
}

bool DocumentRunImport::Close(TextImportRun& run) {
    if (lines_.empty())
        return true;
    std::optional<LeftOut> why;
    const bool go = Post(run, why);
    if (why)
        Skip(run, *why);
    // Emptied even when Post ends the import, so a later Close has nothing to post a second time.
    lines_.clear();
    return go;
}

void DocumentRunImport::Skip(TextImportRun& run, const std::string& why) {
    skipped_ = current_;
    skippedKey_ = currentKey_;
    lines_.clear();
    if (run.Log && !why.empty())
        run.Log(why);
}

TextImportHandler
DocumentRunHandler(std::function<std::unique_ptr<DocumentRunImport>(int kind)> make) {
    // The three callbacks share one importer through this holder, which lives as long as the
    // handler's lambdas. Prepare must run first: it fills the holder, and Line and Finish use it
    // without a test.
    auto state = std::make_shared<std::unique_ptr<DocumentRunImport>>();
    TextImportHandler h;
    h.Prepare = [state, make](TextImportRun& run) {
        ForgetCardReads();
        *state = make(run.Kind);
        return true;
    };
    h.Line = [state](TextImportRun& run, const std::string& line, int lineNo) {
        return (*state)->Take(run, line, lineNo);
    };
    h.Finish = [state](TextImportRun& run) { return (*state)->Close(run); };
    h.ClosingAfterEnd = true;
    return h;
}

bool PostImportedDocument(TextImportRun& run, std::unique_ptr<data::MemTable>& records,
                          data::MemoryStream& stream, int ned, const std::string& number) {
    const std::int64_t size = data::SaveClientDataSetToStream(records, stream, true);
    std::int64_t sar1 = 0, sar2 = 0;
    if (!documents::SaveDocumentViaServer(stream, common::CurrentSession().CurrentUserNo, ned, size,
                                          sar1, sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false,
                                          1, core::DateTime()))
        return false;
    // Counted and logged only after the save succeeded; a failed save leaves the count as it was.
    ++run.Imported;
    if (run.Log)
        run.Log("Imported: NED:" + std::to_string(ned) + "  NDoc:" + number +
                "   Arh:" + std::to_string(sar1) + "-" + std::to_string(sar2));
    return true;
}

} // namespace exchange::import_lines
