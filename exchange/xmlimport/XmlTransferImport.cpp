// The transfers and code changes of the XML import: both warehouses checked, the book stock of
// each line's account read once for the document, prices rounded once by the price mask and
// values by the amount mask, the rows written through the transfers' views.
#include "exchange/xmlimport/XmlTransferImport.h"

#include <set>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "warehouse/posting/CodeTransferPosting.h"
#include "warehouse/posting/TransferPosting.h"
#include "warehouse/posting/TransferRowViews.h"

namespace exchange {

namespace {

namespace trw = warehouse::transfer_rows;

// Slack for comparing a quantity parsed from the file with a book quantity held as a double: 3
// asked from a book of 2.9999999999 still passes. It doesn't admit an empty stock, because both
// users test for zero or less separately.
constexpr double kQuantityTolerance = 1e-9;

struct Warehouse {
    std::string Mol, MolName, Name;
};

// The lookup returns its fields as one string, so tokens 0, 1 and 2 must stay in the order of the
// field list. An unknown code gives nullopt, and the caller decides whether that refuses the
// document.
std::optional<Warehouse> FindWarehouse(XmlDocumentRun& run, const std::string& code) {
    std::string found;
    if (!run.Lookup("FBDATA", "Skld", "IdMol,Mol,Text_Text", code, found))
        return std::nullopt;
    return Warehouse{common::LookupToken(found, 0), common::LookupToken(found, 1),
                     common::LookupToken(found, 2)};
}

// A transfer as either file gives it.
struct Transfer {
    // What Reject and Save receive. The second file's whole document is copied here; the first
    // file fills in just the number, the date and the log label.
    XmlTabularDocument Log;
    // The two totals go from the file to the header record as text and are not compared with the
    // sum of the lines.
    std::string Number, DateText, DocDate, From, To, FromLabel, ToLabel, TotalAmount, TotalValue;
    std::string LineDate; // the date the line messages show
    // The date the book stock is read at; DateText is the text of the same accounting date.
    core::DateTime Date;
    bool LabelsFromCards = false; // header lines 5 and 7 the warehouses' names
};

// The line's values as the file writes them; they become numbers in AppendTransferLine, where text
// that does not parse counts as 0.
struct TransferLine {
    std::string Article, Name, Unit, UnitText, Quantity, Type, FilePrice, FileValue;
    int Selector = -1; // 0 Smetka, 1 Smetka304, 2 Smetka303, 3 setting 6/30/311/611
};

// The account of a selector; "" for none.
std::string LineAccount(const XmlArticleCard& card, int selector, const std::string& third) {
    // The selector is used directly as an index, so the range test has to come first. A blank
    // account is trimmed to "", which the callers refuse with code 510, just like a selector out
    // of range.
    if (selector >= 0 && selector <= 2)
        return core::Trim(card.Accounts[selector]);
    return selector == 3 ? third : std::string();
}

void AppendTransferHeader(data::MemTable& records, const Transfer& t, const Warehouse& from,
                          const Warehouse& to) {
    trw::HeaderWriter h;
    h.SetDataSch(t.DateText).SetNomDoc(t.Number).SetDataDoc(t.DocDate);
    h.SetFromSKL(t.From).SetFromSKLName(t.LabelsFromCards ? from.Name : t.FromLabel);
    h.SetToSKL(t.To).SetToSKLName(t.LabelsFromCards ? to.Name : t.ToLabel);
    h.SetFromSKLMOL(from.Mol).SetFromSKLMOLName(from.MolName);
    h.SetToSKLMOL(to.Mol).SetToSKLMOLName(to.MolName);
    h.SetKolSuma(t.TotalAmount).SetSumSuma(t.TotalValue);
    // The header is record 1, so the lines' counter starts at 1 and is raised before use: the
    // first line becomes record 2.
    records.AppendRecord({std::int64_t{1}, h.TipRec(), h.Sud()});
}

// What the lines of one transfer share.
struct TransferRun {
    // Held by reference, as is the transfer, so this object must not outlive the ImportTransfer
    // call that builds it.
    XmlDocumentRun& Run;
    const Transfer& T;
    std::string Third;
    XmlBookStock Stock;
    // Accounts whose stock was already requested for this document.
    std::set<std::string> Read;

    std::string LineOpening() const {
        return "Грешка при имортиране на документ премествене номер: " + T.Number + " от дата " +
               T.LineDate + " за склад:" + T.From + "(" + Run.Caption + ")";
    }
    // Callers pass the reason without its closing bracket, which is added here after the article.
    // The same finished text goes to the message and to the rejection.
    void Refuse(int code, const std::string& reason, const std::string& article) const {
        const std::string r = reason + article + ")";
        Run.Reject(T.Log, code, DocumentMessage(LineOpening(), r), r);
    }
    // The book row of the line, the stock of its account read once for the document.
    const XmlBook* Book(const std::string& account, const std::string& article) {
        // The insert reports true only for an account not met before, so ten lines on one account
        // cause one read. The account counts as read even if it yields no stock row.
        if (Read.insert(account).second)
            AddXmlBookStock("M:" + account, T.From, T.Date, Stock);
        return FindXmlBook(Stock, account, T.From, article);
    }
};

// One line: false when the document is refused.
bool AppendTransferLine(TransferRun& c, data::MemTable& records, std::int64_t& no,
                        const TransferLine& l) {
    const auto& s = common::CurrentSession();
    const auto card = c.Run.Article(l.Article);
    if (!card) {
        c.Refuse(550, "Липсващ арт. код:", l.Article);
        return false;
    }
    // Uses the run's third account only for selector 3; the other valid selectors take the account
    // from the article's card.
    const std::string account = LineAccount(*card, l.Selector, c.Third);
    if (account.empty()) {
        c.Refuse(510, "Невалидна сметка за арт.", l.Article);
        return false;
    }
    const double quantity = core::ParseAmountDef(core::Trim(l.Quantity), 0);
    double price = 0, value = 0;
    // With prices taken from the file, both price and value are accepted as given; the book stock
    // is not read and the shortage test below does not apply.
    if (c.Run.Run().PriceFromFile()) {
        price = core::ParseAmountDef(core::Trim(l.FilePrice), 0);
        value = core::ParseAmountDef(core::Trim(l.FileValue), 0);
    } else {
        const XmlBook* book = c.Book(account, l.Article);
        // Short means no book row, a stock of zero or less, or more asked than is there: with 10
        // in stock, 10 passes and 10.5 does not. The test for zero also protects the division by
        // the book quantity below.
        if (!book || book->Quantity <= 0 || quantity > book->Quantity + kQuantityTolerance) {
            if (!c.Run.Run().ShortStock()) {
                c.Refuse(560, "Недостатъчна наличност за арт.", l.Article);
                return false;
            }
            c.Run.Show(DocumentMessage(c.LineOpening(),
                                       "Недостатъчна наличност за арт." + l.Article + ")"));
            c.Run.Note(c.T.Log.LogLabel + "DocNom:" + c.T.Number + c.Run.Separator() + "MatId:" +
                       l.Article + c.Run.Separator() + "ErrCode:560 - Недостатъчна наличност");
            // The line is dropped but the document goes on. The record counter is raised only on
            // append, so the numbering keeps no gap for it.
            return true;
        }
        // The value is built from the already rounded price, so the two figures on the row agree:
        // a book of 50.00 for 20 pieces gives a price of 2.50, and a line of 4 pieces is worth
        // 10.00.
        price = common::RoundUpByMask(s.PriceMask, book->Value.ToDouble() / book->Quantity);
        value = common::RoundUpByMask(s.AmountMask, quantity * price);
    }
    // The unit's name found by its code wins; the file's own unit text is the fallback when that
    // name is empty.
    const std::string& unit = c.Run.UnitName(l.Unit);
    trw::LineWriter w(trw::kLine);
    w.SetMatNo(l.Article).SetMatDesc(l.Name).SetMesure(unit.empty() ? l.UnitText : unit);
    w.SetPriceText(core::FormatFloat(s.PriceMask, price)).SetAmountText(l.Quantity);
    w.SetStoinostText(core::FormatFloat(s.AmountMask, value));
    // The analytics name the sending warehouse and the article; the receiving warehouse stands in
    // its own field.
    w.SetSmetka(account).SetAN1(c.T.From).SetAN2(l.Article).SetToSKL(c.T.To).SetIsPrice2("0");
    w.SetMatOrStok(l.Type);
    records.AppendRecord({++no, w.TipRec(), w.Sud()});
    return true;
}

// Number and warehouses are checked before any record is begun, then the header and the lines are
// added, and Save comes last. Each refusal returns before Save, so one bad line keeps the whole
// document from being stored.
void ImportTransfer(XmlDocumentRun& run, const Transfer& t,
                    const std::vector<TransferLine>& lines) {
    const std::string opening = "Грешка при имортиране на док. преместване номер: " + t.Number +
                                " от дата " + t.DateText + " за склад:" + t.From;
    std::string found;
    // A transfer number already stored is refused whichever file it comes from; no storno flag is
    // read for transfers.
    if (run.Lookup("DBSys", "MPre", "NoIsk", t.Number, found)) {
        const std::string why = "(Документ с този номер вече съществува!)";
        run.Reject(t.Log, 100, DocumentMessage(opening, why), why);
        return;
    }
    const auto from = FindWarehouse(run, t.From);
    const auto to = FindWarehouse(run, t.To);
    if (!from || !to) {
        const std::string why = "(Не съществуващ склад!)";
        run.Reject(t.Log, 500, DocumentMessage(opening, why), why);
        return;
    }
    data::MemTable& records = run.Begin();
    TransferRun c{run, t, core::Trim(common::GetNastr(6, 30, 311, 611)), {}, {}};
    AppendTransferHeader(records, t, *from, *to);
    if (lines.empty()) {
        const std::string why = "(Документа е празен - не съдържа редове)";
        run.Reject(t.Log, 300, DocumentMessage(c.LineOpening(), why), why);
        return;
    }
    std::int64_t no = 1;
    for (const TransferLine& l : lines)
        if (!AppendTransferLine(c, records, no, l))
            return;
    run.Save(t.Log, warehouse::kTransferNed);
}

// ---- code changes ----

struct CodeChange {
    // The run and the document are references: the caller's document must live until
    // ImportCodeChange returns.
    XmlDocumentRun& Run;
    const XmlTabularDocument& Doc;
    core::DateTime Date;
    bool SecondFile = true; // its storno flag read; the first file's selector a digit 0-2

    std::string Values() const {
        return Doc.Item(1) + " от дата " + Doc.Item(0) + " за склад:" + Doc.Item(2);
    }
    // The number, date and warehouse are put right after the opening, so an opening has to end
    // where the number belongs. Unlike the transfers' Refuse, the reason must come complete with
    // its brackets.
    void Refuse(int code, const std::string& opening, const std::string& reason) const {
        Run.Reject(Doc, code, DocumentMessage(opening + Values(), reason), reason);
    }
    std::string LineOpening() const {
        return "Грешка при имортиране на док. Конвертиране номер: " + Values() + "(" + Run.Caption +
               ")";
    }
};

// Whether the code change is to be built after its number is checked.
bool TakeUpCodeChange(const CodeChange& c) {
    const std::string opening = "Грешка при имортиране на док. Конвертиране номер: ";
    std::string found;
    // Besides telling whether the number is stored, the lookup brings the two archive numbers that
    // a reversal needs to find the original.
    const bool exists = c.Run.Lookup("DBSys", "MpreCode", "ArhNo1,ArhNo2", c.Doc.Item(1), found);
    if (!c.SecondFile) {
        if (exists)
            c.Refuse(100, opening, "(Документ с този номер вече съществува!)");
        return !exists;
    }
    const std::string storno = core::Copy(c.Doc.Storno, 1, 1);
    // A reversal builds no rows of its own, so the result is false and ImportCodeChange stops here
    // without a refusal.
    if (exists && c.Doc.Storno == "9") {
        c.Run.Reverse(c.Doc, warehouse::kCodeTransferNed,
                      core::TryStrToInt64(common::LookupToken(found, 0)).value_or(0),
                      core::TryStrToInt64(common::LookupToken(found, 1)).value_or(0),
                      core::DateToStr(c.Date));
        return false;
    }
    // For the second file a stored number with flag "0" gives 100, an unknown number with "9"
    // gives 200, and an unknown number with an empty or other flag gives 250. Only an unknown
    // number with "0" goes on to be built.
    if (exists)
        c.Refuse(100, opening, "(Документ с този номер вече съществува!)");
    else if (storno == "9")
        c.Refuse(200, opening, "(СТОРНО!Не е открит оригинала за сторниране!)");
    else if (storno != "0")
        c.Refuse(250, "Грешка при имортиране на док.  номер: ",
                 "(СТОРНО!Невалиден код сторно флаг (1)!)");
    return !exists && storno == "0";
}

// An unknown warehouse leaves the name blank and does not refuse the code change, whereas a
// transfer is refused for it.
std::string WarehouseName(XmlDocumentRun& run, const std::string& code) {
    const auto w = FindWarehouse(run, code);
    return w ? w->Name : std::string();
}

// One record: false when the document is refused.
bool AppendCodeChangeRow(const CodeChange& c, data::MemTable& records, std::int64_t no,
                         const std::vector<std::string>& row) {
    const auto& s = common::CurrentSession();
    // The record's columns are 0 account selector, 1 sending warehouse, 2 receiving warehouse, 3
    // given article, 4 received article, 5 given quantity and 6 received quantity.
    const std::string& given = RowItem(row, 3);
    const auto card = c.Run.Article(given);
    if (!card) {
        c.Run.Reject(c.Doc, 550,
                     DocumentMessage(c.LineOpening(), "Липсващ арт. код:" + given + ")"),
                     "Липсващ арт. код:" + given + ")");
        return false;
    }
    const std::string selector = core::Copy(RowItem(row, 0), 1, 1);
    int kind = selector == "0" ? 0 : selector == "1" ? 1 : selector == "2" ? 2 : -1;
    // The first file reads a selector that is no digit as 0.
    if (!c.SecondFile && (selector.empty() || selector[0] < '0' || selector[0] > '9'))
        kind = 0;
    // Selectors 3 to 9 leave kind at -1 and so end in the refusal below, in both files. "x"
    // becomes account 0 in the first file but is refused in the second. No third account exists
    // here, hence the empty string.
    const std::string account = LineAccount(*card, kind, std::string());
    if (account.empty()) {
        const std::string why = "Невалидна сметка за арт." + given + ")";
        c.Run.Reject(c.Doc, 510, DocumentMessage(c.LineOpening(), why), why);
        return false;
    }
    const double quantity = core::ParseAmountDef(core::Trim(RowItem(row, 5)), 0);
    // Read for each row separately, since every row names its own sending warehouse; a transfer
    // has one for the whole document.
    const XmlBookPrice book = XmlBookAt(account, RowItem(row, 1), given, c.Date);
    const double bookQty = book.Quantity, price = book.Price;
    // A shortage refuses the whole document here; the run's short stock flag is not consulted.
    if (bookQty + kQuantityTolerance < quantity || bookQty <= 0) {
        const std::string why = "Недостатъчна наличност за арт." + given + ")";
        c.Run.Reject(c.Doc, 560,
                     DocumentMessage("Грешка при имортиране на док. Конвериране номер: " +
                                         c.Values() + "(" + c.Run.Caption + ")",
                                     why),
                     why);
        return false;
    }
    // Looked up only for its name. An unknown received article leaves the name blank and is no
    // reason for refusal.
    const auto received = c.Run.Article(RowItem(row, 4));
    trw::CodeToCodeWriter w(trw::kCodeToCode);
    w.SetDataSch(c.Doc.Item(0)).SetNumDoc(c.Doc.Item(1)).SetDataDoc(c.Doc.Item(2));
    w.SetOtSklad(RowItem(row, 1)).SetOtSkladName(WarehouseName(c.Run, RowItem(row, 1)));
    w.SetOtMat(given).SetOtMatName(card->Name).SetKumMat(RowItem(row, 4));
    w.SetKumMatName(received ? received->Name : std::string()).SetOtKolText(RowItem(row, 5));
    w.SetSumaText(
        core::FormatFloat(s.AmountMask, common::RoundUpByMask(s.AmountMask, quantity * price)));
    // The stock found before the change is shown beside the row; its sum is the book quantity
    // times the price.
    w.SetNalKolText(core::FormatFloat(s.QuantityMask, bookQty));
    w.SetNalSumText(core::FormatFloat(s.AmountMask, bookQty * price));
    // Both sides carry the account chosen from the given article's card and differ only in
    // warehouse and article; the received article's own accounts are not used.
    w.SetSMDt(account).SetDtAn1(RowItem(row, 1)).SetDtAn2(given);
    w.SetSmKt(account).SetKtAn1(RowItem(row, 2)).SetKtAn2(RowItem(row, 4));
    w.SetKumKolText(RowItem(row, 6)).SetKumSklad(RowItem(row, 2));
    w.SetKumSkladName(WarehouseName(c.Run, RowItem(row, 2)));
    w.SetEdCena(core::FormatFloat(s.PriceMask, price));
    records.AppendRecord({no, w.TipRec(), w.Sud()});
    return true;
}

void ImportCodeChange(const CodeChange& c) {
    XmlDocumentRun& run = c.Run;
    const XmlTabularDocument& doc = c.Doc;
    if (!TakeUpCodeChange(c))
        return;
    data::MemTable& records = run.Begin();
    if (doc.Rows.empty()) {
        c.Refuse(300, "Грешка при имортиране на документ Конвертиране номер: ",
                 "(Документа е празен - не съдържа редове)");
        return;
    }
    // Rows are numbered from 2, as the transfers' lines are: index 0 becomes record 2 and index 3
    // becomes record 5. The first refused row ends the loop before Save.
    for (std::size_t i = 0; i < doc.Rows.size(); ++i)
        if (!AppendCodeChangeRow(c, records, static_cast<std::int64_t>(i) + 2, doc.Rows[i]))
            return;
    run.Save(doc, warehouse::kCodeTransferNed);
}

} // namespace

bool ImportXmlMovementA(XmlDocumentRun& run, const XmlNode& item) {
    using D = XmlStructuredDocument;
    const D d(item);
    Transfer t;
    t.Number = d.Head("DocNum");
    // The accounting date decides the stock that is read, while the document date is only shown.
    // Both are parsed and written back, so their text has the program's date format.
    t.Date = XmlImportDate(d.Head("schetovodna_data"));
    t.DateText = core::DateToStr(t.Date);
    t.DocDate = core::DateToStr(XmlImportDate(d.Head("DocDate")));
    t.LineDate = t.DocDate;
    t.TotalValue = d.Head("Total_Value");
    t.TotalAmount = d.Head("Total_Amount");
    t.From = core::Trim(d.Head("Sklad_From"));
    t.To = core::Trim(d.Head("Sklad_To"));
    // This file's labels are not read, so the header takes the names from the warehouse lookup.
    t.LabelsFromCards = true;
    t.Log.Number = t.Number;
    t.Log.Head = {t.DateText};
    t.Log.LogLabel = "Movement(301) ";
    const bool fromFile = run.Run().PriceFromFile();
    std::vector<TransferLine> lines;
    for (const XmlNode& row : d.Rows()) {
        TransferLine l;
        l.Article = D::Value(row, "matID");
        l.Type = D::Value(row, "ArticleType");
        // The whole trimmed field has to be a number, where the second file looks at the first
        // character only. A value such as 7 is kept here and refused later, because LineAccount
        // has no account for it.
        l.Selector = core::TryStrToInt(core::Trim(l.Type)).value_or(-1);
        l.Quantity = D::Value(row, "Kol1");
        if (fromFile) {
            l.FilePrice = D::Value(row, "ed_cena");
            l.FileValue = D::Value(row, "stoinost");
        }
        l.Name = D::Value(row, "matName");
        l.Unit = D::Value(row, "mrkID");
        l.UnitText = D::Value(row, "mrkName");
        lines.push_back(std::move(l));
    }
    ImportTransfer(run, t, lines);
    return true;
}

// Header items are read by position: 0 accounting date, 1 number, 2 document date, 3 and 4 sending
// warehouse and label, 5 and 6 receiving warehouse and label, 15 and 16 totals. Date texts stay as
// the file writes them; only the date for the stock is parsed.
void ImportXmlMovingB(XmlDocumentRun& run, const XmlTabularDocument& doc) {
    Transfer t;
    t.Log = doc;
    t.Number = core::Trim(doc.Item(1));
    t.Date = XmlImportDate(doc.Item(0));
    t.DateText = doc.Item(0);
    t.LineDate = doc.Item(0);
    t.DocDate = doc.Item(2);
    t.From = core::Trim(doc.Item(3));
    t.FromLabel = doc.Item(4);
    t.To = core::Trim(doc.Item(5));
    t.ToLabel = doc.Item(6);
    t.TotalAmount = doc.Item(15);
    t.TotalValue = doc.Item(16);
    std::vector<TransferLine> lines;
    for (const auto& row : doc.Rows) {
        TransferLine l;
        l.Type = RowItem(row, 0);
        const std::string selector = core::Copy(l.Type, 1, 1);
        // Only the first character counts, so "2" and "2A" both select account 2. An empty field
        // or another character gives -1, and the line is refused with code 510.
        l.Selector = selector.size() == 1 && selector[0] >= '0' && selector[0] <= '3'
                         ? selector[0] - '0'
                         : -1;
        l.Article = RowItem(row, 1);
        l.Name = RowItem(row, 2);
        l.Unit = RowItem(row, 3);
        // The unit column serves as code and as text, so a code without a known name is shown as
        // it stands.
        l.UnitText = RowItem(row, 3);
        l.FilePrice = RowItem(row, 4);
        l.Quantity = RowItem(row, 5);
        l.FileValue = RowItem(row, 6);
        lines.push_back(std::move(l));
    }
    ImportTransfer(run, t, lines);
}

void ImportXmlConvertA(XmlDocumentRun& run, const XmlTabularDocument& doc) {
    // The document is const, so its DocId is set on a copy. The copy lives until the call below
    // returns, as the reference in CodeChange requires.
    XmlTabularDocument d = doc;
    d.DocId = doc.Head.empty() ? std::string() : doc.Head[0];
    ImportCodeChange(CodeChange{run, d, XmlImportDate(doc.Item(0)), false});
}

void ImportXmlConvertB(XmlDocumentRun& run, const XmlTabularDocument& doc) {
    ImportCodeChange(CodeChange{run, doc, XmlImportDate(doc.Item(0)), true});
}

} // namespace exchange
