// The text import of documents from delimited files: the choice of kind and file, the counting
// pass, the confirmation, the run under the progress window and the closing message; the work
// of each kind is a handler registered in one table by the kind's number.
#pragma once
#include <functional>
#include <string>

namespace exchange {

// Where the kinds' log lines go: the exchange's agent window, or the batch log beside the
// executable when none is given.
using ImportLog = std::function<void(const std::string& line)>;

// What one run knows; the handlers read and change it.
struct TextImportRun {
    std::string FileName;
    int Kind = 0;
    bool Interactive = true;
    bool HasTitle = false;
    std::string Separator; // one character; empty for kind 11, which splits at ";" itself
    ImportLog Log;
    std::string SessionId; // the suffix of the handler's work tables, fresh for every line
    int Lines = 0;         // lines of the counting pass
    int Documents = 0;     // documents found
    int Imported = 0;      // documents imported
};

// The work of one kind. Prepare runs before the counting pass: false ends the import without
// the closing message (a kind that imports everything there returns false when done). SkipLines
// title lines are skipped by the count and the run; with CountLines each other non-blank line is
// a document, otherwise field 0 numbers them. Line takes one non-blank line with its 1-based
// number in the file: false ends the import. Finish runs after the last line: false ends it
// without the closing message.
struct TextImportHandler {
    std::function<bool(TextImportRun&)> Prepare;
    int SkipLines = 0;
    bool CountLines = false;
    std::function<bool(TextImportRun&, const std::string& line, int lineNo)> Line;
    std::function<bool(TextImportRun&)> Finish;
    // A line or Finish that ended the import still leads to the closing message (without Finish
    // after a line), which counts the documents imported before it.
    bool ClosingAfterEnd = false;
};

// The kinds offered, in the list's order, with their list texts.
struct TextImportKind {
    int Kind;
    const char* Text;
};
extern const TextImportKind kTextImportKinds[7];

// Registers the handler of a kind (replacing one registered before).
void RegisterTextImportHandler(int kind, TextImportHandler handler);
// The registered handler of a kind; nullptr when none.
const TextImportHandler* FindTextImportHandler(int kind);

// The import: ImpType 0 (or a file that does not exist) asks for the kind and the file and
// shows the question and the closing message; ImpType above 0 with an existing file imports
// it as that kind silently. HasTitle: the file's first line is a title row (the conversion
// window's kinds).
void TextImport(const std::string& ImpFileName, int ImpType, bool HasTitle,
                const ImportLog& log = {});

// Kind 10 and kind 11, registered in the table.
void RegisterBuiltInTextImportKinds();

} // namespace exchange
