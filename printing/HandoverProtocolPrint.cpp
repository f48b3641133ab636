// The goods hand-over protocol from its posted rows.
#include "printing/HandoverProtocolPrint.h"

#include <cstdio>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/AmountInWords.h"
#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/WorkSession.h"
#include "documents/DocumentKinds.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "platform/data/TableHelpers.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"
#include "printing/PageCountInvoices.h"
#include "printing/PostedDocumentPrint.h"
#include "sales/posting/Invoice9721RowViews.h"
#include "warehouse/posting/IssueByInvoiceRowViews.h"

namespace printing {

namespace handover_print {

namespace ib = warehouse::issue_by_invoice_rows;
namespace iv = sales::invoice_9721_rows;

// Turns the posted rows of a hand-over protocol into a filled invoice layout and previews it.
// PrintGoodsHandoverProtocol fetches the rows, borrows empty head and row tables and walks the
// rows through ProtocolWriter, which fills both tables, looks up the client in the sales invoice a
// line names and adds up the total. The total is written into the head after the walk; then
// TempPrintTables puts both tables into the work session's Temp, where the layout opens them by
// name. A line whose quantity or value is no number ends the print through NotANumber before any
// temporary table exists.
constexpr const char* kCaption = "PELVA '98";
constexpr const char* kWidDoc = "ПРОТОКОЛ ЗА ПРЕДАДЕНИ СТОКИ";
// TempPrintTables creates and drops the tables under these names and the layout opens them by the
// same ones, so they have to change together.
constexpr const char* kHeadTable = "RPrintFakt";
constexpr const char* kRowsTable = "RPrintFaktP";

void Say(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

// The first head row for editing; a new one when there is none.
void EditFirst(data::MemTable& head) {
    // The row is left open in both cases; the caller fills it and has to post it.
    if (head.IsEmpty()) {
        head.Append();
        return;
    }
    head.First();
    head.Edit();
}

// The firm's values of the table Firma by their names (lower case); none when it cannot be read.
std::map<std::string, std::string> FirmTable() {
    // The keys are trimmed and lower-cased here, so a lookup has to use the lower-case name, as
    // Head does with "f_text".
    std::map<std::string, std::string> firm;
    std::unique_ptr<data::MemTable> rows;
    try {
        if (!common::ServerSqlTable("SELECT ST_Name, ST_Value FROM DBPelva.Firma", {}, 1, rows) ||
            !rows)
            return firm;
        rows->Open();
        for (rows->First(); !rows->Eof(); rows->Next())
            firm[core::LowerCase(core::Trim(rows->Fields(0).AsString()))] =
                rows->Fields(1).AsString();
    } catch (const std::exception&) {
        // A failure part way through discards what was already read, so the head gets either the
        // whole set of firm values or none of them.
        firm.clear();
    }
    return firm;
}

// Where the invoice of a number is stored; none when F_PROD does not know the number.
std::optional<PostedDocumentKey> InvoiceKey(const std::string& number) {
    const std::string n = core::Trim(number);
    // A line without an invoice number asks the server nothing.
    if (n.empty())
        return std::nullopt;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(
            "SELECT Godina, Mesec, Sar1, Sar2 FROM DBSys.F_PROD WHERE NDoc = :n", {{"n", n}}, 1,
            rows) ||
        !rows)
        return std::nullopt;
    rows->Open();
    if (rows->IsEmpty())
        return std::nullopt;
    rows->First();
    // The lookup supplies the period and the two archive numbers; the document type is fixed to
    // 9721, the type whose header view ClientFromInvoice reads. If several rows match, the first
    // one counts.
    return PostedDocumentKey{static_cast<int>(rows->Fields(0).AsInteger()),
                             static_cast<int>(rows->Fields(1).AsInteger()), 9721,
                             rows->Fields(2).AsLargeInt(), rows->Fields(3).AsLargeInt()};
}

// A quantity or value line that does not hold a plain decimal number: the print stops.
struct NotANumber {
    // Row, What and Text go into the message: the line's row number, which of the two values
    // failed and the text as it was stored.
    std::int64_t Row;
    std::string What, Text;
};

// Throws instead of taking 0 for unreadable text, because a zero would print as a real quantity or
// value. PrintGoodsHandoverProtocol catches the exception.
double PlainNumber(const std::string& text, std::int64_t place, const char* what) {
    const std::optional<double> x = core::TryStrToFloat(text);
    if (!x)
        throw NotANumber{place, what, text};
    return *x;
}

std::string Words(double total, const std::string& currency) {
    char buf[64];
    // The amount is handed over as text with two decimals, so 12.5 goes in as "12.50".
    std::snprintf(buf, sizeof buf, "%.2f", total);
    std::string words;
    try {
        common::AmountInWords(buf, core::Trim(currency), words);
    } catch (const std::exception&) {
        // When the conversion fails the caption still prints, with nothing after it.
        words.clear();
    }
    return "С думи ВСИЧКО: " + words;
}

// The head and rows of the protocol, written from its rows and its invoice's header.
class ProtocolWriter {
public:
    // Keeps references to both tables, which must outlive the writer, and reads the three rounding
    // masks once for all rows.
    ProtocolWriter(data::MemTable& head, data::MemTable& rows, std::int64_t sar1, std::int64_t sar2)
        : head_(head), rows_(rows), sar1_(sar1), sar2_(sar2),
          amount_(SessionMask(MaskKind::Amount)), price_(SessionMask(MaskKind::Price)),
          quantity_(SessionMask(MaskKind::Quantity)) {}

    // Takes one stored row at a time in the order of the walk; kinds other than the head and the
    // goods line are passed over.
    void Row(int kind, const ValueList& v, std::int64_t place) {
        if (kind == ib::kHead)
            Head(v.As<ib::HeadRow>(kind, place));
        else if (kind == ib::kLine)
            Goods(v.As<ib::LineRow>(kind, place));
    }

    // The sum of the line values as stored, before rounding; it is complete only after the walk.
    double Total() const { return total_; }
    const std::string& Currency() const { return currency_; }

private:
    void Head(const ib::HeadRow& h) {
        // The firm table is read when the first head row arrives, so a document without one costs
        // no query.
        if (firm_.empty())
            firm_ = FirmTable();
        auto firm = [this](const char* name) {
            // A name the firm table lacks gives an empty text, so one missing setting doesn't stop
            // the print.
            const auto it = firm_.find(name);
            return it == firm_.end() ? std::string() : it->second;
        };
        head_.Append();
        SetFieldText(head_, "WidDoc", kWidDoc);
        std::string number;
        // Fills the number up with zeros to ten characters.
        common::PadStr(h.ENDoc(), "0", 10, true, number);
        SetFieldText(head_, "NoDoc", number);
        SetFieldText(head_, "DateDoc", h.DocDate());
        SetFieldText(head_, "Nm2", firm("f_text"));
        SetFieldText(head_, "Addr2", firm("city") + ", " + firm("faddr_text"));
        SetFieldText(head_, "DanN2", firm("f_dn"));
        SetFieldText(head_, "BankCode2", firm("f_bkodsm"));
        SetFieldText(head_, "Bank2", firm("f_banka"));
        SetFieldText(head_, "BULSTAT2", firm("f_bulstat"));
        SetFieldText(head_, "MOL2", firm("fupaln_lice"));
        SetFieldText(head_, "ARH", std::to_string(sar1_) + "-" + std::to_string(sar2_));
        // Posted here already, because ClientFromInvoice opens the same row again for the client's
        // side.
        head_.Post();
    }

    void Goods(const ib::LineRow& g) {
        // Runs for each line until one names an invoice that InvoiceKey finds, so a first line
        // without a usable number doesn't leave the client blank if a later line has one.
        if (!invoiceFound_)
            ClientFromInvoice(g.An2_X());
        // Both texts are converted before Append, so a bad one leaves no half-filled row open in
        // the table.
        const double q = PlainNumber(g.Kol1Text(), g.RowNo(), "количеството");
        const double value = PlainNumber(g.SumaText(), g.RowNo(), "стойността");
        rows_.Append();
        rows_.FieldByName("No").SetAsInteger(++counter_);
        const std::string& id = g.Mat_Usl();
        SetFieldText(rows_, "Id", id);
        SetFieldText(rows_, "Text", CatalogueName("MAT", "text_text", core::Trim(id)));
        SetFieldText(rows_, "Mrka", CatalogueName("Mrka", "textS_text", core::Trim(g.Mrka2())));
        SetFieldNumber(rows_, "Kol", common::RoundUpByMask(quantity_, q));
        // The unit price is not read from the line but worked out: value 10 over quantity 4 gives
        // 2.5 before rounding. A zero quantity prints price 0 and avoids the division.
        SetFieldNumber(rows_, "EdCena", q == 0 ? 0.0 : common::RoundUpByMask(price_, value / q));
        SetFieldNumber(rows_, "Suma", common::RoundUpByMask(amount_, value));
        // The protocol carries no VAT, so the line's full sum below equals its value.
        SetFieldNumber(rows_, "DDS", 0.0);
        SetFieldNumber(rows_, "ObSum", common::RoundUpByMask(amount_, value));
        rows_.Post();
        // Adds the unrounded value; the rounding is done once on the finished total, so the
        // differences of single lines don't pile up in it.
        total_ += value;
    }

    // The client side of the head from the header of the invoice the row names; once found, no
    // further lookups.
    void ClientFromInvoice(const std::string& number) {
        // With no key the flag stays false and the next goods line tries its own number.
        const std::optional<PostedDocumentKey> key = InvoiceKey(number);
        if (!key)
            return;
        // Set before the fetch: once the number is known, an invoice whose rows can't be fetched
        // is not asked for again on every further line.
        invoiceFound_ = true;
        DocumentWorkTable invoice;
        if (invoice.Fetch(*key, "") < 1)
            return;
        WalkDocumentRows(invoice.Rows(), [this](int kind, const ValueList& v, std::int64_t place) {
            // Of the invoice only the header matters here; its goods and other rows are skipped.
            if (kind != iv::kHeader)
                return;
            const auto h = v.As<iv::HeaderRow>(kind, place);
            const common::ClientSession& s = common::CurrentSession();
            // Continues the row that Head posted. This relies on the protocol's head row coming
            // before its goods lines, since Head appends a row without looking for an existing
            // one.
            EditFirst(head_);
            SetFieldText(head_, "Nm1", h.CustName());
            SetFieldText(head_, "Addr1", h.CustCity() + ", " + h.CustAddr());
            SetFieldText(head_, "DanN1", h.CustVatNo());
            SetFieldText(head_, "BankCode1", h.CustBankCode());
            SetFieldText(head_, "Bank1", h.CustBank());
            SetFieldText(head_, "BULSTAT1", h.CustBulstat());
            SetFieldText(head_, "MOL1", h.CustMol());
            // The supplier's bank, account and responsible person as the invoice has them replace
            // the values Head took from the firm table.
            SetFieldText(head_, "BankCode2", h.DostBankAccount());
            SetFieldText(head_, "Bank2", h.DostBank());
            SetFieldText(head_, "MOL2", h.DostMol());
            // The session's language suffix is part of the column name, so the payment method
            // comes out in the session's language.
            SetFieldText(
                head_, "NachPl",
                CatalogueName("NachPl", "Text" + s.LanguageSuffix, core::Trim(h.NachPl())));
            SetFieldText(head_, "WidDocK", h.WidDoc());
            SetFieldText(head_, "SrokPl", h.DueDate());
            SetFieldText(head_, "Poluchil", h.CustReceiver());
            SetFieldText(head_, "PoluchilAddr", h.PoluAddr());
            SetFieldText(head_, "PoluchilPass", h.PoluPass());
            SetFieldText(head_, "PoluchilEGN", h.PoluEGN());
            SetFieldText(head_, "Creator",
                         CatalogueName("SPOTR", "SPOtrNm_text", std::to_string(s.CurrentUserNo)));
            SetFieldText(head_, "Info", "");
            head_.Post();
            // Kept for the amount in words. It stays empty when no invoice header was read.
            currency_ = h.Valuta();
        });
    }

    data::MemTable& head_;
    data::MemTable& rows_;
    std::int64_t sar1_, sar2_;
    std::string amount_, price_, quantity_;
    std::map<std::string, std::string> firm_;
    // Means that a line's invoice number was found in F_PROD, not that the client's fields were
    // filled.
    bool invoiceFound_ = false;
    int counter_ = 0;
    double total_ = 0;
    std::string currency_;
};

// The print tables in the work session's Temp while the layout reads them.
class TempPrintTables {
public:
    TempPrintTables(data::MemTable& head, data::MemTable& rows) {
        std::unique_ptr<data::Table> t;
        try {
            // Both tables are created from the finished data, so the object must be made after the
            // last change to head and rows.
            data::CreateTableFromClientDataSet(common::WorkSession(), t, kHeadTable, head, true, "",
                                               true, false);
            data::CreateTableFromClientDataSet(common::WorkSession(), t, kRowsTable, rows, true, "",
                                               true, false);
        } catch (...) {
            // A constructor that throws gets no destructor call, so a first table already created
            // has to be dropped here.
            Drop();
            throw;
        }
    }
    ~TempPrintTables() { Drop(); }
    // A copy would drop the tables while the other object still needs them.
    TempPrintTables(const TempPrintTables&) = delete;
    TempPrintTables& operator=(const TempPrintTables&) = delete;

private:
    // Called from the destructor and while another exception is under way, so nothing may escape.
    // The try stands inside the loop so that a failure on one table doesn't keep the other from
    // being dropped.
    static void Drop() noexcept {
        for (const char* n : {kHeadTable, kRowsTable}) {
            try {
                // IF EXISTS covers a constructor that failed before both tables were there, and
                // the temp prefix keeps the statement away from a table of the same name in the
                // main database.
                common::WorkSession().Db().Execute("DROP TABLE IF EXISTS temp." +
                                                   data::QuoteIdentifier(n));
            } catch (...) {
            }
        }
    }
};

// The money columns and totals of the layout off.
void HideMoney(TFmPrnFakt& l) {
    // Covers headings, row columns, totals with their captions and the amount in words. The row
    // table still holds the sums; they are just not printed.
    for (report::QRPrintable* p : std::initializer_list<report::QRPrintable*>{
             &l.H6, &l.H7, &l.H8, &l.H9, &l.EdCena, &l.Suma, &l.DDS, &l.ObSum, &l.StoinCap,
             &l.SumaDoc, &l.DDSCap, &l.DDSDoc, &l.AllCap, &l.AllDoc, &l.Slovom})
        p->SetEnabled(false);
}

} // namespace handover_print

void PrintGoodsHandoverProtocol(int Godina, int Mesec, std::int64_t Sar1, std::int64_t Sar2) {
    using namespace handover_print;
    DocumentWorkTable stored;
    // Nothing has been created yet at this point, so the message is all that happens.
    if (stored.Fetch({Godina, Mesec, 9723, Sar1, Sar2}, "") < 1) {
        ShowMissingDocument(MissingMessage::Box);
        return;
    }
    std::unique_ptr<data::MemTable> head, rows;
    // Each structure name is paired with the pointer it fills, and the first one that can't be
    // borrowed ends the print with its name in the message.
    for (auto [structure, table] : {std::pair{"SPrintFakt", &head}, {"SPrintFaktP_N", &rows}})
        if (!BorrowStructure(structure, *table, "")) {
            Say(std::string("Липсва структурата за печат ") + structure);
            return;
        }
    // Exactly "1" after trimming turns the money off; an empty setting or another text prints it.
    const bool withoutMoney = core::Trim(LocalText(3, 405, 408, 999)) == "1";
    ProtocolWriter writer(*head, *rows, Sar1, Sar2);
    try {
        // The whole document is walked before anything is shown, so an unreadable value in the
        // last line still stops the print.
        WalkDocumentRows(stored.Rows(),
                         [&writer](int kind, const ValueList& v, std::int64_t place) {
                             writer.Row(kind, v, place);
                         });
    } catch (const NotANumber& e) {
        Say(std::string(kWidDoc) + " " + ArchiveLabel(Sar1, Sar2) + ", ред " +
            std::to_string(e.Row) + ": " + e.What + " \"" + e.Text +
            "\" не е число. Протоколът не е отпечатан.");
        return;
    }
    if (!withoutMoney) {
        const std::string amount = SessionMask(MaskKind::Amount);
        // The one rounding of the total; the figures in the head and the words below both use this
        // value and so agree.
        const double total = common::RoundUpByMask(amount, writer.Total());
        // Opens the first head row, or a new one if the document had no head row.
        EditFirst(*head);
        SetFieldNumber(*head, "Suma", total);
        SetFieldNumber(*head, "All", total);
        SetFieldNumber(*head, "DDS", 0.0);
        SetFieldText(*head, "Slovom", Words(total, writer.Currency()));
        head->Post();
    }
    // Declared before the layout, so it is destroyed after it: the tables stay in Temp until the
    // form that reads them is gone.
    TempPrintTables tables(*head, *rows);
    auto layout = ui::MakeForm<TFmPrnFakt>();
    if (withoutMoney)
        HideMoney(*layout);
    // The parties' VAT numbers under today's caption; a protocol has no tax event of its own.
    if (Godina > 2006) {
        layout->DanN1Cap.SetCaption("ИН по ЗДДС");
        layout->DanN2Cap.SetCaption("ИН по ЗДДС");
    }
    // The protocol's title is longer than an invoice's: smaller, so it keeps to its field.
    layout->WidDoc.FontRef().Size = 10;
    layout->OpenPrintTables(kHeadTable, kRowsTable);
    PrepareDocumentLayout(*layout, layout->QuickRep1, nullptr, Sar1, Sar2, nullptr);
    // Cleared after the common preparation, so the report goes to the preview with an empty title
    // whatever it held before.
    layout->QuickRep1.ReportTitle.clear();
    layout->PreviewDocument();
}

void InstallHandoverProtocolPrint() {
    using documents::PostedDocument;
    documents::RegisterDocumentKind(
        {.Ned = 9723,
         .Name = "протокол за предаване на стоки",
         .Print =
             [](const PostedDocument& d) {
                 // The normal print passes the low parts of the archive numbers, while the reprint
                 // below passes Sar1 and Sar2 as they are.
                 PrintGoodsHandoverProtocol(d.Godina, d.Mesec, d.Sar1Low(), d.Sar2Low());
             },
         .Reprint =
             [](const PostedDocument& d) {
                 PrintGoodsHandoverProtocol(d.Godina, d.Mesec, d.Sar1, d.Sar2);
                 // Reported as handled even when the print ended with a message, because the user
                 // has already been told.
                 return true;
             }});
}

} // namespace printing
