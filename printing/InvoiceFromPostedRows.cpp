// The invoice prints from posted rows. The invoice types share the places of their rows' values;
// the rows are read through the sales invoice's views, and a value one type keeps apart through
// that type's view.
#include "printing/InvoiceFromPostedRows.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/AmountInWords.h"
#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/SessionId.h"
#include "common/WorkSession.h"
#include "documents/DocumentKinds.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/TableHelpers.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "printing/FiscalPrinting.h"
#include "printing/FiscalReceipt.h"
#include "printing/IssueRequestPrints.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"
#include "printing/PageCountInvoices.h"
#include "printing/PostedDocumentPrint.h"
#include "printing/SalesDocumentPrint.h"
#include "printing/SalesPrintCommon.h"
#include "sales/posting/DirectionInvoiceRowViews.h"
#include "sales/posting/Invoice9721RowViews.h"
#include "sales/posting/InvoiceRowViews.h"
#include "sales/posting/SecondInvoiceRowViews.h"

namespace printing {

namespace {

namespace direction_invoice_rows = sales::direction_invoice_rows;
namespace invoice_9721_rows = sales::invoice_9721_rows;
namespace invoice_rows = sales::invoice_rows;
namespace second_invoice_rows = sales::second_invoice_rows;

// Prints invoices and proformas from their stored rows, in three variants that share one path. The
// entry functions find the document and hand its rows to PrintRows, where InvoiceWriter sorts them
// by kind into a head and a row table and keeps a few head values aside. JobTables then puts both
// tables into Temp under names of their own for the job, and the fiscal receipt and ShowLayout
// follow while that object lives. The order matters: a change to the tables has to come before
// JobTables is built, and the header row has to precede the rows that use its values.
enum class Variant { Sales, Local, Proforma };

// Passed along when a print structure is borrowed; the protocol and inventory prints pass an empty
// text there.
constexpr const char* kBorrowError = "Borrow error";

// The job's print tables in Temp under the job's suffix; dropped when the job ends.
class JobTables {
public:
    // Fetches a new session id as suffix and appends it to both names, so the tables of one job
    // don't take the names of another. The data must be final by now.
    JobTables(data::MemTable& head, data::MemTable& rows) : work_(common::WorkSession()) {
        common::NewSessionId("", suffix_);
        head_ = "RPrintFakt" + suffix_;
        rows_ = "RPrintFaktP" + suffix_;
        try {
            std::unique_ptr<data::Table> t;
            data::CreateTableFromClientDataSet(work_, t, head_, head, true, "", true, false);
            data::CreateTableFromClientDataSet(work_, t, rows_, rows, true, "", true, false);
        } catch (...) {
            // The destructor doesn't run for a constructor that throws, so a head table already
            // created is removed here.
            Drop();
            throw;
        }
    }
    ~JobTables() { Drop(); }
    // Two objects with the same names would each drop the tables, the first one while they are
    // still in use.
    JobTables(const JobTables&) = delete;
    JobTables& operator=(const JobTables&) = delete;

    // The fiscal receipt is given this suffix, while the layout gets the two full table names.
    const std::string& Suffix() const { return suffix_; }
    const std::string& Head() const { return head_; }
    const std::string& Rows() const { return rows_; }

private:
    void Drop() noexcept {
        for (const std::string* n : {&head_, &rows_}) {
            // One try per table: a failed drop is ignored and the other table is still attempted,
            // and the destructor never throws.
            try {
                work_.Db().Execute("DROP TABLE IF EXISTS temp." + data::QuoteIdentifier(*n));
            } catch (...) {
            }
        }
    }

    // The same session creates and drops the tables, as temporary tables belong to their
    // connection.
    data::Session& work_;
    std::string suffix_, head_, rows_;
};

std::string Words(double amount, const std::string& currency) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", amount);
    std::string words;
    // An invoice without a currency is worded in the currency with code "1".
    const std::string code = core::Trim(currency).empty() ? "1" : currency;
    const common::CurrencyNames names = CurrencyNamesOrSaid(code);
    try {
        common::AmountInWords(buf, names, words);
    } catch (const std::exception&) {
        // If the wording fails the result is empty; the figures of the invoice print all the same.
        return {};
    }
    return words;
}

std::optional<double> Sum(std::optional<double> a, std::optional<double> b,
                          const std::string& mask) {
    // A missing part makes the sum missing too: 100 and 20 give 120, but 100 and nothing give
    // nothing, so a partial sum is never shown as the full one.
    if (!a || !b)
        return std::nullopt;
    return common::RoundUpByMask(mask, *a + *b);
}

// What the head row leaves for the rest of the print.
struct HeadValues {
    std::string Currency, Client, Number, Contract, SvText;
    // Both stay 0 when the document has no header row or the value is absent there.
    double Rate = 0, Total = 0;
    bool Cash = false, Iban = false;
};

// Writes the rows of one document into the head and row tables.
class InvoiceWriter {
public:
    // The tables and the amount reader are held by reference and must outlive the writer. The
    // setting that puts the warehouse code before the goods name is asked for only in the sales
    // variant.
    InvoiceWriter(Variant variant, int ned, bool original, std::int64_t sar1, std::int64_t sar2,
                  data::MemTable& head, data::MemTable& rows, AmountLines& amounts)
        : variant_(variant), ned_(ned), original_(original), sar1_(sar1), sar2_(sar2), head_(head),
          rows_(rows), amounts_(amounts), amount_(SessionMask(MaskKind::Amount)),
          price_(SessionMask(MaskKind::Price)), quantity_(SessionMask(MaskKind::Quantity)),
          codeBeforeName_(variant == Variant::Sales && Flag(1, 703, 788, 2)) {}

    // The single entry for stored rows. The short kinds and the 972xx kinds stand for the same
    // sorts of row and share their handlers; an unlisted kind is skipped, so a document may hold
    // rows that don't print.
    void Row(int kind, const ValueList& v, std::int64_t place) {
        switch (kind) {
        case 20:
        case 97210:
            Head(v, kind, place);
            break;
        // An excise goods row: the same goods handling plus the excise amount, in the sales
        // variant only.
        case 59:
            if (variant_ == Variant::Sales)
                Goods(v, kind, place, true);
            break;
        case 22:
        case 25:
        case 97211:
        case 97215:
        case 97217:
            Goods(v, kind, place, false);
            break;
        // A fixed asset takes its name from another catalogue than goods do, so it has its own
        // handler.
        case 27:
            FixedAsset(v.As<direction_invoice_rows::GoodsRow>(kind, place));
            break;
        case 23:
        case 97213:
            Service(v.As<invoice_rows::ServiceRow>(kind, place));
            break;
        case 24:
        case 97212:
            Text(v.As<invoice_rows::TextRow>(kind, place));
            break;
        // The ledger row corrects the totals the header wrote, again only for the sales variant.
        case 3:
            if (variant_ == Variant::Sales)
                Totals(v.As<invoice_rows::VatLedgerRow>(kind, place));
            break;
        default:
            break; // not an invoice row
        }
    }

    const HeadValues& Values() const { return h_; }

private:
    using Header = invoice_rows::HeaderRow;

    void Head(const ValueList& v, int kind, std::int64_t place) {
        const auto r = v.As<Header>(kind, place);
        // A second header row overwrites the first instead of adding one, so the head table keeps
        // a single row.
        if (head_.IsEmpty())
            head_.Append();
        else {
            head_.First();
            head_.Edit();
        }
        const common::ClientSession& s = common::CurrentSession();
        SetFieldText(head_, "Nm1", r.CustName());
        SetFieldText(head_, "Addr1", r.CustCity() + ", " + r.CustAddr());
        SetFieldText(head_, "DanN1", r.CustVatNo());
        SetFieldText(head_, "BankCode1", r.CustBankCode());
        SetFieldText(head_, "Bank1", r.CustBank());
        SetFieldText(head_, "BULSTAT1", r.CustBulstat());
        SetFieldText(head_, "MOL1", r.CustMol());
        SetFieldText(head_, "Nm2", s.FirmText("f_text"));
        SetFieldText(head_, "DanN2", s.FirmText("f_dn"));
        SetFieldText(head_, "BULSTAT2", s.FirmText("f_bulstat"));
        const std::string address = s.FirmText("faddr_text");
        // Only the sales variant puts the city before the address; the others print the address
        // alone, and so does the sales variant when the city is empty.
        const std::string city = variant_ == Variant::Sales ? s.FirmText("city") : std::string();
        SetFieldText(head_, "Addr2", city.empty() ? address : city + ", " + address);
        SetFieldText(head_, "BankCode2", r.DostBankAccount());
        SetFieldText(head_, "Bank2", r.DostBank());
        SetFieldText(head_, "MOL2", r.DostMol());
        SetFieldText(head_, "NachPl",
                     CatalogueName("NachPl", "Text" + s.LanguageSuffix, r.NachPl()));
        SetFieldText(head_, "WidDocK", r.WidDoc());
        SetFieldText(
            head_, "WidDoc",
            variant_ == Variant::Proforma
                ? std::string("ПРОФОРМА-ФАКТУРА")
                : core::UpperCase(CatalogueName("MD", "MD" + s.LanguageSuffix, r.WidDoc())));
        std::string number;
        common::PadStr(r.ENDoc(), "0", 10, true, number);
        SetFieldText(head_, "NoDoc", number);
        SetFieldText(head_, "DateDoc", r.DocDate());
        // The presence of the value is checked before it is read. If it is absent or blank, the
        // document date prints as the date of the tax event.
        const std::string taxEvent =
            r.HasValue(Header::Field::TaxEventDate) ? core::Trim(r.TaxEventDate()) : std::string();
        SetFieldText(head_, "DataDost", taxEvent.empty() ? r.DocDate() : taxEvent);
        SetFieldText(head_, "SrokPl", r.DueDate());
        SetFieldText(head_, "Poluchil", r.CustReceiver());
        SetFieldText(head_, "PoluchilAddr", r.PoluAddr());
        SetFieldText(head_, "PoluchilPass", r.PoluPass());
        SetFieldText(head_, "PoluchilEGN", r.PoluEGN());
        SetFieldNumber(head_, "Suma", amounts_.Read(r, Header::Field::Sum, amount_));
        SetFieldNumber(head_, "DDS", amounts_.Read(r, Header::Field::DDS, amount_));
        const auto total = amounts_.Read(r, Header::Field::SumDDS, amount_);
        SetFieldNumber(head_, "All", total);
        h_.Currency = r.Valuta();
        // An unreadable or missing total counts as 0 for the words, the receipt and the
        // conversion, while the field above gets the value as it was read.
        h_.Total = total.value_or(0);
        SetFieldText(head_, "Slovom", "С думи ВСИЧКО: " + Words(h_.Total, h_.Currency));
        // The sales variant prints the name held in the session; the others look the user number
        // up in the catalogue.
        SetFieldText(head_, "Creator",
                     variant_ == Variant::Sales
                         ? s.CurrentUserName
                         : CatalogueName("SPOTR", "SPOtrNm_text", std::to_string(s.CurrentUserNo)));
        SetFieldText(head_, "NoDocK", r.ENDoc());
        SetFieldText(head_, "NoCustK", r.CustId());
        SetFieldText(head_, "sm", r.GSmetka());
        SetFieldText(head_, "An1", r.GAn1());
        SetFieldText(head_, "An2", r.GAn2());
        SetFieldText(head_, "An3", r.GAn3());
        SetFieldText(head_, "An4", r.GAn4());
        SetFieldText(head_, "An5", r.GAn5());
        SetFieldText(head_, "Info",
                     variant_ == Variant::Proforma ? std::string()
                                                   : (original_ ? "ОРИГИНАЛ" : "КОПИЕ"));
        SetFieldText(head_, "ARH", std::to_string(sar1_) + "-" + std::to_string(sar2_));
        head_.Post();

        h_.Client = r.CustName();
        h_.Number = r.ENDoc();
        h_.Rate = amounts_.ReadOr0(r, Header::Field::Rate);
        // Payment method "1" marks a cash invoice, the one PrintRows may offer a fiscal receipt
        // for.
        h_.Cash = r.NachPl() == "1";
        // The IBAN flag and the proforma's text stand where each type keeps them; the local
        // variant reads the flag at the place of 9721's.
        const auto ibanFormat = v.As<invoice_9721_rows::HeaderRow>(kind, place).IbanFormat();
        switch (variant_) {
        case Variant::Sales:
            // The types keep the flag in different places: 9721 in its own header value, 788 in
            // Setting815. For other types of the sales variant it stays false.
            h_.Iban = (ned_ == 9721 && ibanFormat == "1") ||
                      (ned_ == 788 &&
                       v.As<second_invoice_rows::HeaderRow>(kind, place).Setting815() == "1");
            // The contract number is read through the shared header view, but not for type 9721.
            if (ned_ != 9721)
                h_.Contract = r.ContractNom();
            break;
        case Variant::Local:
            h_.Iban = ibanFormat == "1";
            break;
        case Variant::Proforma:
            h_.SvText = v.As<direction_invoice_rows::HeaderRow>(kind, place).SvobText();
            break;
        }
    }

    // The row's own number when it has one, else the counter.
    void Number(const data::RowView& r, data::RowField ordinal) {
        // Text that is no whole number falls back to the counter as well.
        int no = counter_;
        if (r.HasValue(ordinal))
            no = core::TryStrToInt(core::Trim(r.ValueText(ordinal))).value_or(counter_);
        rows_.FieldByName("No").SetValue(no);
        // Counts every printed row, also one with a number of its own: if the first row brings 10
        // and the second none, they print as 10 and 2.
        ++counter_;
    }

    // What the fiscal receipt of a cash invoice reads of a goods (22) or service (23) row: its
    // kind, quantity and VAT rate.
    void ReceiptFields(int rowType, const std::string& rate) {
        // Reads the quantity back from the field Kol, so Amounts must have run for the row before.
        SetFieldNumber(rows_, "RowType", rowType);
        const data::Field& kol = rows_.FieldByName("Kol");
        SetFieldNumber(rows_, "Kol1",
                       kol.IsNull() ? std::nullopt : std::optional<double>(kol.AsFloat()));
        // -1 stands for a rate that can't be read and leaves the rate unset; a rate of 0 is a real
        // one and is kept.
        const double r = core::ParseAmountDef(core::Trim(rate), -1);
        SetFieldNumber(rows_, "DDSPrc", r >= 0 ? std::optional<double>(r) : std::nullopt);
    }

    // The callers pass the places of the values in their own row view, so goods, assets and
    // services share the reading and rounding. The row must be open.
    void Amounts(const data::RowView& r, data::RowField kol, data::RowField price,
                 data::RowField suma, data::RowField dds) {
        SetFieldNumber(rows_, "Kol", amounts_.Read(r, kol, quantity_));
        SetFieldNumber(rows_, "EdCena", amounts_.Read(r, price, price_));
        const auto s = amounts_.Read(r, suma, amount_);
        const auto d = amounts_.Read(r, dds, amount_);
        SetFieldNumber(rows_, "Suma", s);
        SetFieldNumber(rows_, "DDS", d);
        // Added from the two rounded parts, so the line's sum agrees with the figures printed
        // beside it.
        SetFieldNumber(rows_, "ObSum", Sum(s, d, amount_));
    }

    void Goods(const ValueList& v, int kind, std::int64_t place, bool excise) {
        using G = invoice_rows::GoodsRow;
        const auto g = v.As<G>(kind, place);
        // In the sales variant a flagged row prints in its second unit: unit, quantity and price
        // change together, while sum and VAT stay the same.
        const bool second = variant_ == Variant::Sales && g.SecMqrkaFlag();
        rows_.Append();
        Number(g, G::Field::Ordinal);
        SetFieldText(rows_, "Id", g.Mat_Usl());
        std::string name = CatalogueName("MAT", "text_text", g.Mat_Usl());
        if (codeBeforeName_)
            name = g.Skld() + " - " + name;
        SetFieldText(rows_, "Text", name);
        SetFieldText(rows_, "Mrka",
                     CatalogueName("Mrka", "textS_text", second ? g.Mrka2() : g.Mrka1()));
        Amounts(g, second ? G::Field::Kol2Again : G::Field::Kol1,
                second ? G::Field::EdCenaAgain : G::Field::EdCena, G::Field::Suma, G::Field::DDS);
        // After Amounts, because the receipt's quantity is copied from the field that call fills.
        ReceiptFields(22, g.DDSPrcText());
        if (excise) {
            using E = second_invoice_rows::ExciseRow;
            // The same stored row is read a second time through the excise view, as the goods view
            // doesn't give this value.
            const auto akciz = amounts_.Read(v.As<E>(kind, place), E::Field::Akciz, amount_);
            SetFieldNumber(rows_, "Akciz", akciz);
            data::Field& obSum = rows_.FieldByName("ObSum");
            // Amounts has already put sum plus VAT here, and the excise goes on top: 100 + 20 + 15
            // gives 135. If either part is missing, the sum is missing too.
            SetFieldNumber(
                rows_, "ObSum",
                Sum(obSum.IsNull() ? std::nullopt : std::optional<double>(obSum.AsFloat()), akciz,
                    amount_));
        }
        rows_.Post();
    }

    void FixedAsset(const direction_invoice_rows::GoodsRow& g) {
        using G = direction_invoice_rows::GoodsRow;
        // Gets no receipt fields, unlike goods and services; the unit is printed as stored,
        // without a catalogue lookup.
        rows_.Append();
        Number(g, G::Field::Ordinal);
        SetFieldText(rows_, "Id", g.Mat_Usl());
        SetFieldText(rows_, "Text", CatalogueName("DA_Main", "Ime", g.Mat_Usl()));
        SetFieldText(rows_, "Mrka", g.Mrka1());
        Amounts(g, G::Field::Kol1, G::Field::EdCena, G::Field::Suma, G::Field::DDS);
        rows_.Post();
    }

    void Service(const invoice_rows::ServiceRow& u) {
        using U = invoice_rows::ServiceRow;
        rows_.Append();
        Number(u, U::Field::Ordinal);
        SetFieldText(rows_, "Id", u.Mat_Usl());
        // Services have their own catalogue, and their unit is taken from the row as text.
        SetFieldText(rows_, "Text", CatalogueName("Usl", "text_text", u.Mat_Usl()));
        SetFieldText(rows_, "Mrka", u.Mrka1());
        Amounts(u, U::Field::Kol1, U::Field::EdCena, U::Field::Suma, U::Field::DDS);
        // Kind 23 lets the receipt tell a service from goods, which carry 22.
        ReceiptFields(23, u.DDSPrcText());
        rows_.Post();
    }

    void Text(const invoice_rows::TextRow& t) {
        rows_.Append();
        // A text row takes a number too, so the counter moves on for the rows after it.
        Number(t, invoice_rows::TextRow::Field::Ordinal);
        SetFieldText(rows_, "Id", "");
        SetFieldText(rows_, "Text", t.Text());
        rows_.Post();
    }

    void Totals(const invoice_rows::VatLedgerRow& t) {
        using T = invoice_rows::VatLedgerRow;
        // Without a header row there is nothing to correct, and an append here would make a head
        // without parties.
        if (head_.IsEmpty())
            return;
        head_.First();
        head_.Edit();
        // Replaces the total and its wording in the head only. The values kept for the receipt and
        // the currency block still hold the header's total.
        const double all = amounts_.ReadOr0(t, T::Field::Total, amount_);
        SetFieldNumber(head_, "All", all);
        SetFieldNumber(head_, "Akciz", amounts_.Read(t, T::Field::SumAkciz, amount_));
        // The currency comes from the header row, which must have been walked before.
        SetFieldText(head_, "Slovom", "С думи ВСИЧКО: " + Words(all, h_.Currency));
        head_.Post();
    }

    Variant variant_;
    int ned_;
    bool original_;
    std::int64_t sar1_, sar2_;
    data::MemTable& head_;
    data::MemTable& rows_;
    AmountLines& amounts_;
    // The rounding masks of the session, read once per document so that all its rows round alike.
    std::string amount_, price_, quantity_;
    bool codeBeforeName_;
    HeadValues h_;
    // Starts at 1 and is raised after use, so the first row without a number of its own prints as
    // 1.
    int counter_ = 1;
};

// The currency caption and the leva value and rate, when the invoice is in another currency.
void CurrencyBlock(TFmPrnFakt& l, const HeadValues& h) {
    const std::string base = core::Trim(common::CurrentSession().Nastr_4_802_700_5);
    const std::string currency = core::Trim(h.Currency);
    // An invoice without a currency counts as one in the base currency and gets no block.
    if (currency.empty() || currency == base)
        return;
    const std::string name = CatalogueName("Wid_valuta", "stext", currency);
    // Without a catalogue name the caption keeps its text, but the two lines below still print.
    if (!name.empty())
        l.PoProfN.SetCaption("(във валута: " + name + ")");
    l.LevL.SetCaption("Левова равностойност: " +
                      core::FormatFloat(SessionMask(MaskKind::Amount), h.Total * h.Rate));
    l.VKursL.SetCaption("Валутен курс: " + core::FormatFloat(SessionMask(MaskKind::Rate), h.Rate));
    l.LevL.SetEnabled(true);
    l.VKursL.SetEnabled(true);
}

bool ExciseLayout2007(Variant variant, int ned, core::DateTime date) {
    return variant == Variant::Sales && ned == 787 &&
           date.value > core::EncodeDate(2006, 12, 31).value;
}

// The document kind spaced out in the head, as the excise layout from 2007 prints it.
void SpacedInvoiceTitle(data::MemTable& head) {
    if (head.IsEmpty())
        return;
    head.First();
    data::Field* w = head.FindField("WidDoc");
    // Any title that contains the word is replaced as a whole, so words around it are dropped; a
    // title without it, or a head without the field, stays as it is.
    if (!w || w->AsString().find("ФАКТУРА") == std::string::npos)
        return;
    head.Edit();
    head.FieldByName("WidDoc").SetValue(std::string("Ф А К Т У Р А"));
    head.Post();
}

// The excise layout of documents dated after 31.12.2006.
void Layout2007(TFmPrnFaktAkciz& l) {
    l.DanData.SetEnabled(true);
    // The supplier's lines keep their places, under their new captions; the BIC/IBAN prints on
    // its own line under its caption, as the bank account did.
    l.BSCap2.SetCaption("BIC/IBAN разпл.сметка");
    l.Ndr1.SetCaption("ДДС(VAT)№");
    l.Ndr2.SetCaption("ДДС(VAT)№");
    // The VAT account line and its caption go off together.
    l.DDSSmetkaL.SetEnabled(false);
    l.DDSSmCap.SetEnabled(false);
    l.DANLB.SetCaption("Данъчна основа");
    l.DDSLB.SetCaption("ДДС 20%");
    l.VSLb.SetCaption("Сума за плащане");
}

void ShowLayout(Variant variant, int ned, core::DateTime date, const JobTables& tables,
                const HeadValues& h, std::int64_t sar1, std::int64_t sar2) {
    // Type 787 has a layout class of its own, so none of the settings further down apply to it.
    if (variant == Variant::Sales && ned == 787) {
        auto l = ui::MakeForm<TFmPrnFaktAkciz>();
        l->OpenPrintTables(tables.Head(), tables.Rows());
        if (ExciseLayout2007(variant, ned, date))
            Layout2007(*l);
        PrepareDocumentLayout(*l, l->QuickRep1, nullptr, sar1, sar2, nullptr);
        l->PreviewDocument();
        return;
    }
    auto l = ui::MakeForm<TFmPrnFakt>();
    l->OpenPrintTables(tables.Head(), tables.Rows());
    // The proforma keeps the older look whatever its date.
    if (variant != Variant::Proforma && date.value > core::EncodeDate(2006, 12, 31).value)
        l->SetLayout2007();
    if (variant != Variant::Local)
        l->TelefonL.SetCaption(common::CurrentSession().FirmText("f_tel"));
    // With the setting on, the local print shows no stamp, and the signature caption becomes the
    // configured text followed by the user's number.
    if (variant == Variant::Local && Flag(1, 703, 789, 3005)) {
        l->Pechat.SetEnabled(false);
        l->Podpis.SetCaption(FirmSettingText(1, 703, 789, 3006) +
                             std::to_string(common::CurrentSession().CurrentUserNo));
    }
    if (h.Iban) {
        // Both accounts print on their own lines under their captions; the VAT account after
        // its caption.
        l->CustIBAN.SetCaption("BIC/IBAN ");
        l->BCap.SetCaption("BIC/IBAN разпл.сметка");
        l->BDDSCap.SetCaption("BIC/IBAN ДДС сметка");
        // Passes the field's present right edge, so the value moves next to its longer caption
        // while its end is kept.
        ValueAfterCaption(l->BDDSCap, l->DDSSmetkaL, l->DDSSmetkaL.Left() + l->DDSSmetkaL.Width(),
                          2);
    }
    if (variant == Variant::Sales) {
        const std::string contract = core::Trim(h.Contract);
        // A stored "0" means no contract, just like an empty text, and blanks the label.
        l->DogLabel.SetCaption(contract.empty() || contract == "0" ? std::string()
                                                                   : "По договор: " + h.Contract);
    }
    if (variant == Variant::Proforma && !h.SvText.empty()) {
        l->RSvText.SetCaption(h.SvText);
        l->RSvText.SetEnabled(true);
    }
    CurrencyBlock(*l, h);
    PrepareDocumentLayout(*l, l->QuickRep1, nullptr, sar1, sar2, nullptr);
    l->PreviewDocument();
}

// The empty head and row tables with the fields of the print structures.
void MakePrintTables(std::unique_ptr<data::MemTable>& head, std::unique_ptr<data::MemTable>& rows) {
    BorrowStructure("SPrintFakt", head, kBorrowError);
    BorrowStructure("SPrintFaktP_N", rows, kBorrowError);
    for (auto* t : {head.get(), rows.get()}) {
        // The table has to be open before its rows can be counted or deleted.
        if (!t->Active())
            t->Open();
        // Rows that come along with the borrowed structure would print as invoice lines, so all
        // are removed. Each pass deletes the first row until none is left.
        while (!t->IsEmpty()) {
            t->First();
            t->Delete();
        }
    }
}

// Steps 2 to 9 of every variant over the fetched rows; the head values.
HeadValues PrintRows(Variant variant, int ned, data::DataSet& records, bool original,
                     core::DateTime date, std::int64_t sar1, std::int64_t sar2, bool interactive) {
    const char* title = variant == Variant::Proforma ? "Отпечатване на ПРОФОРМА-ФАКТУРА"
                                                     : "Отпечатване на ФАКТУРА ЗА ПРОДАЖБА";
    std::unique_ptr<data::MemTable> head, rows;
    // Optional because the temporary tables can be made only after the walk, yet must outlive the
    // inner block for the receipt and the layout.
    std::optional<JobTables> tables;
    HeadValues h;
    {
        // Lives only in this block, so the progress display ends before the receipt question and
        // the preview appear.
        PrintProgress progress(title, interactive);
        MakePrintTables(head, rows);
        AmountLines amounts("Документ " + std::to_string(ned) + " " + ArchiveLabel(sar1, sar2));
        InvoiceWriter writer(variant, ned, original, sar1, sar2, *head, *rows, amounts);
        WalkDocumentRows(records, [&](int kind, const ValueList& v, std::int64_t place) {
            writer.Row(kind, v, place);
        });
        // A copy, as the writer ends with the block and the values are needed after it.
        h = writer.Values();
        // Before the tables go into Temp, otherwise the layout would read the old title.
        if (interactive && ExciseLayout2007(variant, ned, date))
            SpacedInvoiceTitle(*head);
        tables.emplace(*head, *rows);
        amounts.WarnOnce();
    }
    // The question comes last in the condition, so the user is asked only for the original of a
    // cash sales invoice of type 788 or 789. It doesn't depend on interactive.
    if (variant == Variant::Sales && (ned == 788 || ned == 789) && original && h.Cash &&
        AskPrintFiscalReceipt(0, h.Total)) {
        rows->First();
        PrintFiscalReceipt(rows.get(), h.Client, h.Number, h.Total, 0, false, ned, tables->Suffix(),
                           0, "", 0);
    }
    // Without interactive the rows are read and the tables made, but no layout is opened; the head
    // values go back to the caller.
    if (interactive)
        ShowLayout(variant, ned, date, *tables, h, sar1, sar2);
    return h;
}

// The first of the types whose document of that key exists: its type, 0 when none.
int FindLocal(const std::vector<int>& types, int godina, int mesec, std::int64_t sar1,
              std::int64_t sar2, std::unique_ptr<data::MemTable>& rows) {
    for (int ned : types) {
        // Clears the rows of the previous attempt, so that an earlier type's result is never taken
        // for this one. On 0 the caller must not use the rows.
        rows.reset();
        if (FetchDocumentRows({godina, mesec, ned, sar1, sar2}, "", rows) >= 1 && rows)
            return ned;
    }
    return 0;
}

void PrintLocalVariant(Variant variant, int godina, int mesec, std::int64_t sar1, std::int64_t sar2,
                       bool original, bool interactive) {
    const bool proforma = variant == Variant::Proforma;
    std::unique_ptr<data::MemTable> rows;
    // The order of the types is their priority: if several have a document with these numbers, the
    // first in the list prints.
    const int ned = FindLocal(proforma ? std::vector<int>{728, 9721, 628}
                                       : std::vector<int>{727, 9712, 9721, 788},
                              godina, mesec, sar1, sar2, rows);
    if (ned == 0) {
        ShowMissingDocument(MissingMessage::Plain, proforma ? "Липсва такава проформа-фактура!"
                                                            : "Липсва такава фактура за продажба!");
        return;
    }
    // Only year and month are known here, so the first of the month stands for the document date.
    // That is enough for the layout choice, which changes at a year's end: 12/2006 gives
    // 1.12.2006, the old look, and 1/2007 the new one.
    PrintRows(variant, ned, *rows, original, core::EncodeDate(godina, mesec, 1), sar1, sar2,
              interactive);
}

} // namespace

// Returns false without a message when nothing is found, so a caller can try another way to print;
// the reprint below depends on that.
bool PrintSalesInvoiceFromEd(std::int64_t Sar1, std::int64_t Sar2, bool Original,
                             core::DateTime DocDate, bool Interactive) {
    std::unique_ptr<data::MemTable> records;
    // Any type of document with these numbers and date, daily array first, then the archive.
    if (FetchDocumentRows({0, 0, 0, Sar1, Sar2}, DocumentDateText(DocDate), records, false, true) <
            1 ||
        !records || records->IsEmpty())
        return false;
    records->First();
    data::Field* nedField = records->FindField("NED");
    // The type is read from the stored row, since the fetch asked for any type. Without the field
    // it is 0, and no branch for a particular type applies.
    const int ned = nedField ? static_cast<int>(nedField->AsLargeInt()) : 0;
    PrintRows(Variant::Sales, ned, *records, Original, DocDate, Sar1, Sar2, Interactive);
    // With the setting on, the issue request follows the invoice for types 788 and 729.
    if ((ned == 788 || ned == 729) && Flag(4, 802, 880, 788))
        PrintSalesIssueRequest(DocDate, ned, Sar1, Sar2);
    return true;
}

void PrintInvoiceFromLocalEd(int Godina, int Mesec, std::int64_t Sar1, std::int64_t Sar2,
                             bool Original, bool Interactive) {
    // Original changes only the original or copy mark here, as the receipt belongs to the sales
    // variant.
    PrintLocalVariant(Variant::Local, Godina, Mesec, Sar1, Sar2, Original, Interactive);
}

void PrintProformaFromEd(int Godina, int Mesec, std::int64_t Sar1, std::int64_t Sar2, bool Original,
                         bool Interactive) {
    // Original has no visible effect on a proforma, which carries no such mark.
    PrintLocalVariant(Variant::Proforma, Godina, Mesec, Sar1, Sar2, Original, Interactive);
}

void InstallInvoiceFromPostedRows() {
    using documents::PostedDocument;
    // Always prints an original and ignores the result, so a document that isn't found passes
    // without a message from here.
    const auto fromEd = [](const PostedDocument& d) {
        PrintSalesInvoiceFromEd(d.Sar1Low(), d.Sar2Low(), true, d.Date, true);
    };
    const auto reprintFromEd = [](const PostedDocument& d) {
        // A single copy counts as the original. The second print runs only when the first finds no
        // stored rows, and its result then decides the answer.
        return PrintSalesInvoiceFromEd(d.Sar1, d.Sar2, d.Copies == 1, d.Date, true) ||
               PrintSalesDocument(d.Sar1, d.Sar2, d.Copies, d.Date, true, d.RowOrder, d.PrintKind,
                                  d.NoOriginalOrCopy, d.Language, 0);
    };
    // Registered without a reprint, unlike 787 and 788 below.
    documents::RegisterDocumentKind({.Ned = 727, .Name = "фактура за продажба", .Print = fromEd});
    for (const int ned : {787, 788})
        documents::RegisterDocumentKind(
            {.Ned = ned, .Name = "фактура за продажба", .Print = fromEd, .Reprint = reprintFromEd});
    documents::RegisterDocumentKind(
        {.Ned = 728,
         .Name = "проформа фактура",
         .Print =
             [](const PostedDocument& d) {
                 PrintProformaFromEd(d.Godina, d.Mesec, d.Sar1Low(), d.Sar2Low(), true, true);
             },
         .Reprint =
             [](const PostedDocument& d) {
                 PrintProformaFromEd(d.Godina, d.Mesec, d.Sar1Low(), d.Sar2Low(), true, true);
                 // Always true: a missing proforma has already shown its own message.
                 return true;
             }});
    // These two print through the local search by year and month, not by the document date, and
    // have no reprint.
    for (const int ned : {9712, 9721})
        documents::RegisterDocumentKind(
            {.Ned = ned, .Name = "фактура за продажба", .Print = [](const PostedDocument& d) {
                 PrintInvoiceFromLocalEd(d.Godina, d.Mesec, d.Sar1Low(), d.Sar2Low(), true, true);
             }});
}

} // namespace printing
