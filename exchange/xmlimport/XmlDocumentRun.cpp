// The shared steps of the XML import's documents: lookups, the record set of each document, its
// save and reversal through the server, the messages and the log.
#include "exchange/xmlimport/XmlDocumentRun.h"

#include <exception>

#include "catalogs/KartRows.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/SessionId.h"
#include "common/Tokens.h"
#include "documents/PostedDocuments.h"
#include "documents/SaveDocumentViaServer.h"
#include "ledger/BalancesAtDate.h"
#include "ledger/StockAtDate.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"

namespace exchange {

namespace {

// Carries an import document from lookup to log for the kinds that fill it. Begin makes an empty
// record set with a new session identifier, the kind appends its records, and Save streams them to
// the server; Save must follow a Begin, since it uses the stream made there. Both Save and Reverse
// put the archive numbers in the client session on success and answer false on a refusal, which
// they log themselves. Unit names and article cards are kept for the run to spare server calls. A
// malformed file ends in core::Error, while a refused document is only reported.
std::string TooShort(const char* what, std::size_t i) {
    return std::string(what) + " няма стойност на позиция " + std::to_string(i) +
           ": проверете файла за импорт.";
}

// Why the server did not reverse a document, by the code of its answer.
std::string ReversalRefusal(std::int64_t code) {
    // The code is the value MakeStorno leaves in its first archive number when it answers false,
    // so it is read only after such an answer.
    switch (code) {
    case -100:
        return "документът вече е сторниран";
    case -200:
        return "документът е в приключен период по ДДС";
    default:
        return "документът не е намерен или нямате право да го сторнирате";
    }
}

} // namespace

const std::string& XmlTabularDocument::Item(std::size_t i) const {
    // Positions count from 0: a header of three items asked for item 3 throws, and the message
    // names position 3.
    if (i >= Head.size())
        throw core::Error(TooShort(("Заглавният ред на документ " + Number).c_str(), i));
    return Head[i];
}

std::string XmlTabularDocument::Named(const std::string& column) const {
    // The first matching column wins. With Fields {id, date, no} and Head {7, 01.02.2024}, "no"
    // matches at 2 but the header holds two items, so the result is "" and not an error.
    for (std::size_t i = 1; i < Fields.size(); ++i)
        if (Fields[i] == column)
            return i < Head.size() ? Head[i] : std::string();
    return std::string();
}

XmlStructuredDocument::XmlStructuredDocument(const XmlNode& item)
    : head_(item.Child("dochead")), rows_(item.Child("rows").Items()) {
    // A missing header is refused at construction, so the error names the document and not the
    // first value someone asks for.
    if (!head_.Exists())
        throw core::Error("Липсва елемент dochead в документ " + item.Name());
}

std::string XmlStructuredDocument::Head(const std::string& name) const {
    return Value(head_, name);
}

std::string XmlStructuredDocument::Value(const XmlNode& row, const std::string& name) {
    const XmlNode v = row.Child(name);
    // Head passes the dochead node as the row, so its errors name that element as the place where
    // the value is missing.
    if (!v.Exists())
        throw core::Error("Липсва елемент " + name + " в " + row.Name());
    return v.Text();
}

std::string XmlStructuredDocument::Optional(const XmlNode& row, const std::string& name) {
    const XmlNode v = row.Child(name);
    // Callers cannot tell an absent element from an empty one here; use Value where the difference
    // matters.
    return v.Exists() ? v.Text() : std::string();
}

core::DateTime XmlImportDate(const std::string& text) {
    const auto date = core::TryStrToDate(core::Trim(text));
    if (!date)
        throw core::Error("(Невалидна дата: " + text + ")");
    return *date;
}

void AddXmlBookStock(const std::string& subject, const std::string& warehouse, core::DateTime date,
                     XmlBookStock& stock) {
    ledger::StockAtDateQuery q;
    q.Subject = subject;
    q.Warehouse = core::Trim(warehouse);
    q.Date = date;
    q.DateText = core::DateToStr(date);
    data::MemTable rows;
    // Any answer other than Rows leaves stock exactly as it was.
    if (ledger::ReadStockAtDate(q, rows) != ledger::StockAtDateLoad::Rows)
        return;
    data::Field& account = rows.FieldByName("Smetka");
    data::Field& an1 = rows.FieldByName("An1");
    data::Field& an2 = rows.FieldByName("An2");
    data::Field& qty = rows.FieldByName("NalKol");
    data::Field& sum = rows.FieldByName("NalSum");
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // A new key starts at zero and a repeated one is added to: rows of 3 and 4 for the same
        // account, warehouse and article give 7. The parts are trimmed because FindXmlBook
        // searches with trimmed parts.
        XmlBook& b = stock[{core::Trim(account.AsString()), core::Trim(an1.AsString()),
                            core::Trim(an2.AsString())}];
        b.Quantity += qty.AsFloat();
        b.Value += core::Currency::FromDouble(sum.AsFloat());
    }
}

const XmlBook* FindXmlBook(const XmlBookStock& stock, const std::string& account,
                           const std::string& warehouse, const std::string& article) {
    // The key parts must stay in the order AddXmlBookStock stores them. The search adds no entry,
    // and the pointer it gives lives only as long as that entry in the caller's map.
    const auto it = stock.find({core::Trim(account), core::Trim(warehouse), core::Trim(article)});
    return it == stock.end() ? nullptr : &it->second;
}

std::optional<std::pair<std::int64_t, std::int64_t>>
XmlStoredArchive(const std::string& sql,
                 const std::vector<std::pair<std::string, std::string>>& values,
                 const std::string& fields) {
    common::SqlValues bound;
    // Values travel as bound parameters, trimmed, and are not joined into the SQL text.
    for (const auto& [name, value] : values)
        bound.emplace_back(name, data::Value(core::Trim(value)));
    std::string found;
    if (!common::ServerSqlFields(sql, bound, fields, found) || found.empty())
        return std::nullopt;
    // A field that is not a number becomes 0, so a present result can still hold a 0 archive
    // number.
    return std::make_pair(core::TryStrToInt64(common::LookupToken(found, 0)).value_or(0),
                          core::TryStrToInt64(common::LookupToken(found, 1)).value_or(0));
}

XmlBookPrice XmlBookAt(const std::string& account, const std::string& warehouse,
                       const std::string& article, core::DateTime date) {
    XmlBookPrice b;
    // The account path is joined with slashes, for example 302/1/45 for account 302, warehouse 1,
    // article 45.
    ledger::GetAccountQtyValuePrice(core::Trim(account) + "/" + core::Trim(warehouse) + "/" +
                                        core::Trim(article),
                                    b.Quantity, b.Value, date, b.Price, false, false);
    return b;
}

const std::string& RowItem(const std::vector<std::string>& row, std::size_t i) {
    if (i >= row.size())
        throw core::Error(TooShort("Ред на документ", i));
    return row[i];
}

XmlDocumentRun::XmlDocumentRun(XmlImportRun& run, const ImportFileReader& reader)
    : run_(run), reader_(reader) {}

XmlDocumentRun::~XmlDocumentRun() = default;

bool XmlDocumentRun::Lookup(const std::string& alias, const std::string& table,
                            const std::string& fields, const std::string& key, std::string& found) {
    return common::KartNoToName(alias, table, fields, key, found, true);
}

// A code that is not found is cached as "", so it too is asked only once. The returned reference
// stays valid while other units are added, because map entries do not move.
const std::string& XmlDocumentRun::UnitName(const std::string& code) {
    auto it = units_.find(code);
    if (it == units_.end()) {
        std::string name;
        // Drops whatever a failed lookup may have left in the name before it is cached.
        if (!Lookup("FBDATA", "Mrka", "TextS_Text", code, name))
            name.clear();
        it = units_.emplace(code, name).first;
    }
    return it->second;
}

std::optional<XmlArticleCard> XmlDocumentRun::Article(const std::string& code) {
    const std::string key = core::Trim(code);
    // Once the table is loaded it alone decides: a code missing from it is not asked from the
    // server.
    if (articles_) {
        const auto it = articles_->find(key);
        if (it == articles_->end())
            return std::nullopt;
        return it->second;
    }
    std::string found;
    // The order of the field names fixes the token positions below: name 0, unit 1, accounts 2 to
    // 4. Changing one needs the other changed too; account 1, for example, is token 3, Smetka304.
    if (!Lookup("FBDATA", "Mat", "Text_Text,FirstMr,Smetka,Smetka304,Smetka303", key, found))
        return std::nullopt;
    XmlArticleCard card;
    card.Name = common::LookupToken(found, 0);
    card.Unit = common::LookupToken(found, 1);
    for (std::size_t i = 0; i < 3; ++i)
        card.Accounts[i] = common::LookupToken(found, i + 2);
    return card;
}

void XmlDocumentRun::ReadArticles() {
    if (articles_)
        return;
    catalogs::KartRows rows;
    rows.SetTable("FBDATA", "Mat");
    rows.Open();
    // The cards are gathered aside and handed over only after the last row, so an error midway
    // leaves Article asking the server and not trusting half a table.
    auto cards = std::make_unique<std::map<std::string, XmlArticleCard>>();
    data::Field& id = rows.FieldByName("Id");
    data::Field& name = rows.FieldByName("Text_Text");
    data::Field& unit = rows.FieldByName("FirstMr");
    // Same order as the accounts in the single lookup of Article, because callers pick an account
    // by its index.
    data::Field* accounts[] = {&rows.FieldByName("Smetka"), &rows.FieldByName("Smetka304"),
                               &rows.FieldByName("Smetka303")};
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // If two ids are equal after trimming, the later row overwrites the earlier card.
        XmlArticleCard& card = (*cards)[core::Trim(id.AsString())];
        card.Name = name.AsString();
        card.Unit = unit.AsString();
        for (std::size_t i = 0; i < 3; ++i)
            card.Accounts[i] = accounts[i]->AsString();
    }
    articles_ = std::move(cards);
}

data::MemTable& XmlDocumentRun::Begin() {
    // A copy is needed because sid_ is both the old identifier read by the call and the new one
    // written by it.
    const std::string previous = sid_;
    common::NewSessionId(previous, sid_);
    // The call is given the owning pointers, so use the returned record set only until the next
    // Begin.
    if (!data::CreateDocumentRecordSet(records_, stream_))
        throw core::Error("Не може да бъде създаден запис на документ за импорт.");
    return *records_;
}

bool XmlDocumentRun::Save(const XmlTabularDocument& doc, int ned) {
    auto& session = common::CurrentSession();
    // The stream must be filled before the server call, which takes both the stream and this size.
    const std::int64_t size = data::SaveClientDataSetToStream(records_, *stream_, false);
    std::int64_t sar1 = 0, sar2 = 0;
    if (!documents::SaveDocumentViaServer(*stream_, session.CurrentUserNo, ned, size, sar1, sar2, 0,
                                          core::DateTime(), 0, 0, nullptr, 0, false, 1,
                                          core::DateTime())) {
        // A refused save is only logged, with no message; a refused reversal is both shown and
        // logged.
        LogDocument(doc, "ErrCode:0" + Separator() + "(Сървърът отказа записа на документа)");
        return false;
    }
    // Set only after a successful save, so a refusal leaves the session's earlier numbers in
    // place.
    session.Sar1 = sar1;
    session.Sar2 = sar2;
    LogDocument(doc, "OK" + Separator() + "Тип:" + std::to_string(ned) + Separator() +
                         "Арх.№:" + std::to_string(sar1) + "/" + std::to_string(sar2));
    return true;
}

bool XmlDocumentRun::Reverse(const XmlTabularDocument& doc, int ned, std::int64_t sar1,
                             std::int64_t sar2, const std::string& date) {
    std::int64_t rev1 = 0, rev2 = 0;
    std::string why;
    // An exception from the reversal becomes a refusal with its own text, so the caller gets false
    // in both cases and the document's log line is still written.
    try {
        if (documents::MakeStorno(date, ned, sar1, sar2, rev1, rev2)) {
            auto& session = common::CurrentSession();
            session.Sar1 = rev1;
            session.Sar2 = rev2;
            return true;
        }
        // On a refusal rev1 holds the reason code and not an archive number.
        why = ReversalRefusal(rev1);
    } catch (const std::exception& e) {
        why = e.what();
    }
    const std::string line = "Сторнирането на документ " + doc.Number + " е отказано: " + why;
    Show(line);
    LogDocument(doc, "ErrCode:0" + Separator() + line);
    return false;
}

void XmlDocumentRun::Reject(const XmlTabularDocument& doc, int code, const std::string& message,
                            const std::string& reason) {
    // An empty message lets a caller that has already shown its own text add just the log line.
    // The log line is written in quiet mode too.
    if (!message.empty())
        Show(message);
    LogDocument(doc, "ErrCode:" + std::to_string(code) + Separator() + reason);
}

void XmlDocumentRun::Show(const std::string& message) {
    if (run_.Messages())
        ui::ShowMessageDialog(message, ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
}

void XmlDocumentRun::Note(const std::string& text) {
    run_.Log(XmlImportRun::LogTime() + Separator() + text);
}

void XmlDocumentRun::LogDocument(const XmlTabularDocument& doc, const std::string& outcome) {
    const std::string& sep = Separator();
    // Read directly and not through Item, which throws on an empty header; a document without one
    // can still be logged.
    const std::string first = doc.Head.empty() ? std::string() : doc.Head[0];
    // With ";" as separator, document 15 with id 7 gives: time;DocNom:15;DocId:7;first header
    // item;outcome. The label, when set, stands right before DocNom.
    Note(doc.LogLabel + "DocNom:" + doc.Number + sep + "DocId:" + doc.DocId + sep + first + sep +
         outcome);
}

std::string DocumentMessage(const std::string& opening, const std::string& reason) {
    return opening + "\r\n" + reason + "\r\nДокумента няма да бъде импортиран!";
}

} // namespace exchange
