// What the document kinds of both XML import files share in a run: the document's header items
// and rows, the card lookups, the units, the fresh record set of each document, its save marked
// as imported, the reversal of an earlier one, the messages and the log lines.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "exchange/xmlimport/ImportFileReader.h"
#include "exchange/xmlimport/XmlImportRun.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace exchange {

// What a file may hold before it is refused: documents in one kind element, rows in one
// document.
inline constexpr std::size_t kMaxXmlDocuments = 100000;
inline constexpr std::size_t kMaxXmlDocumentRows = 100000;

// One tabular document as the kinds read it (a structured one gives its number, its
// accounting date as Head[0] and the label of its log lines).
struct XmlTabularDocument {
    std::vector<std::string> Head;
    std::vector<std::vector<std::string>> Rows;
    std::string Number, DocId, Storno;
    // The kind's header column names ("doc_fields").
    std::vector<std::string> Fields;
    // Written before "DocNom:" in the log lines ("Movement(301) ").
    std::string LogLabel;
    // Header item i; a header row too short for it ends the run (core::Error).
    const std::string& Item(std::size_t i) const;
    // The header item of the column so named in Fields; "" when the column is not named (or
    // named first) or the row is too short.
    std::string Named(const std::string& column) const;
};
// Row item i of a record; a record too short for it ends the run (core::Error).
const std::string& RowItem(const std::vector<std::string>& row, std::size_t i);

// An article's card as the documents read it.
struct XmlArticleCard {
    std::string Name, Unit;
    std::string Accounts[3]; // Smetka, Smetka304, Smetka303
};

// A structured document ("supply", "movement"): its "dochead" values, each required, and its
// "rows".
class XmlStructuredDocument {
public:
    explicit XmlStructuredDocument(const XmlNode& item);
    // The text of the header value; an absent element throws core::Error naming it.
    std::string Head(const std::string& name) const;
    // The lines ("rows" items, in file order).
    const std::vector<XmlNode>& Rows() const { return rows_; }
    // The text of a line's value; an absent element throws core::Error naming it.
    static std::string Value(const XmlNode& row, const std::string& name);
    // The text of a line's value; "" when absent.
    static std::string Optional(const XmlNode& row, const std::string& name);

private:
    XmlNode head_;
    std::vector<XmlNode> rows_;
};

// A date of a file read as dd.MM.yyyy; another text throws core::Error
// "(Невалидна дата: <text>)".
core::DateTime XmlImportDate(const std::string& text);

// The book stock at a date by account, warehouse and article.
struct XmlBook {
    double Quantity = 0;
    core::Currency Value;
};
using XmlBookStock = std::map<std::tuple<std::string, std::string, std::string>, XmlBook>;
// The stock of the subject ("M", "S", ... or "M:" + an account) in the warehouse at the date
// through the server's NalKumData, added into stock; nothing added when there is none.
void AddXmlBookStock(const std::string& subject, const std::string& warehouse, core::DateTime date,
                     XmlBookStock& stock);
// The book row of the account, warehouse and article; nullptr when the books hold none.
const XmlBook* FindXmlBook(const XmlBookStock& stock, const std::string& account,
                           const std::string& warehouse, const std::string& article);

// The archive numbers of the first row a bound read of the firm's database answers (its two
// fields); none when no row.
std::optional<std::pair<std::int64_t, std::int64_t>>
XmlStoredArchive(const std::string& sql,
                 const std::vector<std::pair<std::string, std::string>>& values,
                 const std::string& fields);

// The book quantity, value and average price of account / warehouse / article at the date.
struct XmlBookPrice {
    double Quantity = 0, Value = 0, Price = 0;
};
XmlBookPrice XmlBookAt(const std::string& account, const std::string& warehouse,
                       const std::string& article, core::DateTime date);

// Documents with more lines than this in one kind element read the materials card table once
// for the run instead of asking for each article.
inline constexpr std::size_t kXmlArticlesReadWhole = 2000;

// The state of one run's documents that every kind shares.
class XmlDocumentRun {
public:
    XmlDocumentRun(XmlImportRun& run, const ImportFileReader& reader);
    ~XmlDocumentRun();

    XmlImportRun& Run() { return run_; }
    const ImportFileReader& Reader() const { return reader_; }
    const std::string& Separator() const { return run_.Separator(); }
    // The caption of the stock kind the last inventory took (shown in later messages).
    std::string Caption;

    // A card lookup through the server (blank key: not found); the fields joined by #0.
    bool Lookup(const std::string& alias, const std::string& table, const std::string& fields,
                const std::string& key, std::string& found);
    // The short name of a unit (TextS_Text of Mrka), each unit asked once a run; "" for none.
    const std::string& UnitName(const std::string& code);
    // The article's card (Mat): from the card table when it has been read for the run, else
    // asked; none for a code the card table lacks (or a blank one).
    std::optional<XmlArticleCard> Article(const std::string& code);
    // Reads the materials card table for the rest of the run (once).
    void ReadArticles();

    // A new record set for the next document (a new session identifier with it).
    data::MemTable& Begin();
    const std::string& SessionId() const { return sid_; }
    // The record set saved as a document of type ned, marked as imported. True when stored;
    // the "OK" line is logged with the archive numbers, a refusal with code 0.
    bool Save(const XmlTabularDocument& doc, int ned);
    // The reversal of the stored document (sar1, sar2) of type ned as of date; a refusal is
    // logged with the server's reason and gives false.
    bool Reverse(const XmlTabularDocument& doc, int ned, std::int64_t sar1, std::int64_t sar2,
                 const std::string& date);

    // A document not saved: the message (outside quiet mode; none when empty) and its log line
    // with the code and the reason.
    void Reject(const XmlTabularDocument& doc, int code, const std::string& message,
                const std::string& reason);
    // A message shown outside quiet mode only.
    void Show(const std::string& message);
    // A line of the log after the time and the separator.
    void Note(const std::string& text);

private:
    void LogDocument(const XmlTabularDocument& doc, const std::string& outcome);

    XmlImportRun& run_;
    const ImportFileReader& reader_;
    std::map<std::string, std::string> units_;
    std::unique_ptr<std::map<std::string, XmlArticleCard>> articles_;
    std::unique_ptr<data::MemTable> records_;
    std::unique_ptr<data::MemoryStream> stream_;
    std::string sid_;
};

// A rejection's message: its opening, the reason and "Документа няма да бъде импортиран!", one
// line each.
std::string DocumentMessage(const std::string& opening, const std::string& reason);

} // namespace exchange
