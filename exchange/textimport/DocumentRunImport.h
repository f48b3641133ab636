// The document kinds of the text import: one document per run of consecutive lines with the same
// number (field 0), closed when the number changes and after the last line, a document left out
// skipping its remaining lines; the handler of such a kind and the post of its rows.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exchange/textimport/TextImport.h"
#include "platform/data/DataForward.h"

namespace exchange::import_lines {

class DocumentRunImport {
public:
    explicit DocumentRunImport(int maxLines) : maxLines_(maxLines) {}
    virtual ~DocumentRunImport() = default;

    // False ends the import.
    bool Take(TextImportRun& run, const std::string& text, int lineNo);
    bool Close(TextImportRun& run);

protected:
    struct Line {
        std::vector<std::string> F;
        std::string Text;
        int No = 0;
    };
    // Why a document is left out, for the log; empty for one skipped without a log line.
    using LeftOut = std::string;

    // The document of lines_ (number current_): false ends the import; why, when set, leaves
    // the document out.
    virtual bool Post(TextImportRun& run, std::optional<LeftOut>& why) = 0;
    // What keeps the lines of one document together: its number, by default.
    virtual std::string RunKey(const std::vector<std::string>& f, const std::string& number) const {
        (void)f;
        return number;
    }

    std::string current_, skipped_;
    std::vector<Line> lines_;

private:
    void Skip(TextImportRun& run, const std::string& why);

    std::string currentKey_, skippedKey_;
    int maxLines_;
};

// The handler of a kind whose import make builds afresh for every run (from the run's kind).
TextImportHandler
DocumentRunHandler(std::function<std::unique_ptr<DocumentRunImport>(int kind)> make);

// Posts the record set as document ned by the one road, flagged as imported; once stored the
// run counts it and logs "Imported: NED:…  NDoc:…   Arh:…-…".
bool PostImportedDocument(TextImportRun& run, std::unique_ptr<data::MemTable>& records,
                          data::MemoryStream& stream, int ned, const std::string& number);

} // namespace exchange::import_lines
