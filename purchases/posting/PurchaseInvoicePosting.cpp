// The posting builder of the purchase invoice and the registers its store and reversal keep.
#include "purchases/posting/PurchaseInvoicePosting.h"

#include <cmath>
#include <optional>
#include <string>

#include "catalogs/posting/CardTables.h"
#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/PostingCollector.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "vat/posting/VatLedgerColumns.h"
#include "vat/posting/VatLedgerRows.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace purchases {

namespace {

namespace ir = invoice_rows;
using ledger::AccountPath;
using ledger::DocumentError;
using ledger::DocumentRow;

// The largest difference between the supplier's credit and the header's total.
constexpr double kSumTolerance = 0.01;

AccountPath PathOf(const std::string& text) {
    return AccountPathOfText(text);
}

// An account with the levels of another place of the row.
AccountPath WithLevels(const std::string& account, const std::array<std::string, 5>& levels) {
    AccountPath p;
    p.Sm = core::Trim(account);
    for (std::size_t i = 0; i < levels.size(); ++i)
        p.An[i] = core::Trim(levels[i]);
    return p;
}

// Collects the invoice's postings and keeps a parallel tally of what the supplier has been
// credited. BuildPurchaseInvoice compares that tally with the header's total at the end, so a
// posting that touches the supplier must go through ToSupplier or be followed by CountCredit.
class Builder {
public:
    Builder(data::Session& db, const ir::HeaderRow& header)
        : db_(db), postings_(db), decimals_(ledger::ReadDecimals(db).Amount) {
        supplier_ = ledger::TrimmedPath(header.GSmetkaPath());
        rate_ = header.Rate();
        // An empty or zero rate means the firm's own currency and becomes 1 before the sign is
        // tested; a negative one refuses the document.
        if (rate_ == 0)
            rate_ = 1;
        if (rate_ < 0)
            throw DocumentError("Невалидно число \"" + header.RateText() + "\" на ред " +
                                std::to_string(header.RowNo()));
    }

    double Rate() const { return rate_; }
    double SupplierCredit() const { return credit_; }
    std::vector<ledger::PostingLine> Take() { return postings_.Take(); }

    // An amount of the document's currency in the firm's, rounded.
    double InLeva(double amount) const { return Round(amount * rate_); }
    // Amounts that are already in leva are rounded here directly, converted ones through InLeva,
    // so both kinds have the same number of decimals when they are posted and compared.
    double Round(double amount) const {
        return core::Currency::FromDouble(amount).Round(decimals_).ToDouble();
    }

    // Dt path / Kt the supplier, through the intermediate account when there is one.
    void ToSupplier(std::int64_t rowNo, const AccountPath& dt, const std::string& through,
                    double amount, double quantity) {
        // Nothing is posted for a zero amount, not even its quantity. That is why the goods and
        // asset cases call RefuseQuantityWithoutValue first.
        if (amount == 0)
            return;
        const AccountPath mid = PathOf(through);
        // With an intermediate account, 100 for 5 pieces becomes Dt goods Kt intermediate 100 with
        // quantity 5, then Dt intermediate Kt supplier 100 with quantity 0. The intermediate
        // account is left with no value.
        if (mid.Sm.empty()) {
            postings_.Post(rowNo, dt, supplier_, amount, quantity);
        } else {
            postings_.Post(rowNo, dt, mid, amount, quantity);
            postings_.Post(rowNo, mid, supplier_, amount, 0);
        }
        // Counted once per call, whichever way it was posted, and with its sign: a negative amount
        // lowers the credit.
        credit_ += amount;
    }
    // Dt / Kt any two paths; a negative amount goes the other way.
    void Between(std::int64_t rowNo, const AccountPath& dt, const AccountPath& kt, double amount,
                 double quantity) {
        if (amount == 0)
            return;
        // Turns the sides round for a negative amount but leaves the quantity as it came. The
        // supplier tally is not touched here, even when one of the paths is the supplier's.
        if (amount < 0)
            postings_.Post(rowNo, kt, dt, -amount, quantity);
        else
            postings_.Post(rowNo, dt, kt, amount, quantity);
    }
    // For a supplier credit that was posted through Between, which does not count it.
    void CountCredit(double amount) { credit_ += amount; }
    const AccountPath& Supplier() const { return supplier_; }

private:
    data::Session& db_;
    ledger::PostingCollector postings_;
    int decimals_;
    AccountPath supplier_;
    double rate_ = 1;
    // The supplier's credit so far in the firm's currency, net of negative amounts.
    double credit_ = 0;
};

// The debit path of the protocol's posting that credited the protocol account's path: where the
// protocol put the goods (a red line's credit is a negative debit, no credit). Empty when no such
// posting is found.
AccountPath ProtocolStockPath(data::Session& db, const AccountPath& protocol) {
    std::string sql;
    // The protocol may still be in the daily array or already in the archive, so the same query
    // runs over both as one union.
    for (auto array : {ledger::DocumentArray::Daily, ledger::DocumentArray::Archive}) {
        if (!sql.empty())
            sql += " UNION ALL ";
        sql += "SELECT DtSm, DtAN1, DtAN2, DtAN3, DtAN4, DtAn5, DataSch FROM " +
               ledger::ArrayTable(array, "SYS_VS") +
               " WHERE KtSm = ? AND KtAN1 = ? AND KtAN2 = ? AND KtAN3 = ? AND KtAN4 = ? AND"
               " KtAN5 = ? AND SumKt > 0 AND RedKt = 0";
    }
    std::vector<data::Value> params;
    // Each half of the union has its own six placeholders, so the account and its five levels are
    // bound twice, in the order of the WHERE clause.
    for (int i = 0; i < 2; ++i) {
        params.emplace_back(protocol.Sm);
        for (const auto& a : protocol.An)
            params.emplace_back(a);
    }
    // Column 7 is DataSch: when several postings match, the latest accounting date wins. Adding a
    // column before it would change the sort.
    auto st = db.Db().Prepare(sql + " ORDER BY 7 DESC LIMIT 1");
    st.Bind(params);
    AccountPath p;
    if (st.Step()) {
        p.Sm = core::Trim(st.ColumnText(0));
        for (int i = 0; i < 5; ++i)
            p.An[static_cast<std::size_t>(i)] = core::Trim(st.ColumnText(i + 1));
    }
    return p;
}

// A line that brings a quantity in for no value would post nothing at all: its quantity would be
// lost from the stock while the document stands as stored.
void RefuseQuantityWithoutValue(std::int64_t rowNo, const std::string& what, double quantity,
                                double value) {
    // The value tested is the rounded one. At two decimals, 5 pieces worth 0.004 come to 0.00 and
    // are refused, although the price typed was not zero.
    if (quantity == 0 || value != 0)
        return;
    throw DocumentError("Ред " + std::to_string(rowNo) + ": " + what + " е с количество " +
                        core::FormatFloat("0.000", quantity) +
                        " и стойност 0. Въведете стойността на реда или на документа.");
}

const DocumentRow& HeaderOf(const std::vector<DocumentRow>& rows) {
    return ledger::HeaderRow(rows, ir::kHeader);
}

// The VAT-ledger record the invoice books; a protocol's second record books nothing.
const DocumentRow* BookedVatRecord(const std::vector<DocumentRow>& rows) {
    // Takes the first record in row order. BuildPurchaseInvoice books the first one too, through
    // its vatRecord flag; the two must agree, or the registers would hold a different VAT from the
    // postings.
    for (const auto& row : rows)
        if (row.TipRec == ir::kVatLedger)
            return &row;
    return nullptr;
}

// The record's VAT in leva: in the firm's currency the amount rounded; in another the VAT of
// the leva base (each tax base converted and rounded, the rate applied), the figure its ledger
// row holds.
double LevaVat(data::Session& db, const DocumentRow& record, double amount, double rate,
               int decimals) {
    // At rate 1 the caller's amount is used as given. At another rate that amount is ignored and
    // the figure is worked out from the record's own bases, so that postings, register and ledger
    // row do not drift apart by a rounding.
    if (rate == 1)
        return core::Currency::FromDouble(amount).Round(decimals).ToDouble();
    return vat::RecordVat(db, record, vat::kPurchaseLedger, rate, decimals);
}

// A record whose VAT the supplier is owed: neither self-assessed nor describing a protocol.
bool CreditsSupplier(const ir::VatLedgerRow& v) {
    // Asked by both the builder and the store, so the supplier's credit and the VAT in his
    // register follow one rule.
    return core::Trim(v.Kind()) != "3" && core::Trim(v.VidDoc()) != "09";
}

} // namespace

// Reads a path written with slashes: "401/12/5" gives account 401 with levels 12 and 5. Parts
// beyond the last level are dropped. Empty text gives an empty account, which ToSupplier takes to
// mean that there is no intermediate account.
ledger::AccountPath AccountPathOfText(const std::string& text) {
    AccountPath p;
    const auto parts = core::Split(core::Trim(text), '/');
    if (!parts.empty())
        p.Sm = core::Trim(parts[0]);
    for (std::size_t i = 1; i < parts.size() && i <= p.An.size(); ++i)
        p.An[i - 1] = core::Trim(parts[i]);
    return p;
}

// Ties the builder to its two hooks. StorePurchaseInvoice relies on the head that
// BuildPurchaseInvoice fills, and ReversePurchaseInvoice removes the register rows the store
// wrote.
ledger::DocumentType PurchaseInvoiceType() {
    ledger::DocumentType type;
    type.Ned = kPurchaseInvoiceNed;
    type.RightL1 = 1;
    type.RightL2 = 704;
    type.RightL3 = 725;
    type.CheckValues = &ir::CheckRowValues;
    type.Build = &BuildPurchaseInvoice;
    type.AfterStore = &StorePurchaseInvoice;
    type.AfterReverse = &ReversePurchaseInvoice;
    type.VatRowKind = ir::kVatLedger;
    return type;
}

ledger::BuiltDocument BuildPurchaseInvoice(data::Session& db,
                                           const std::vector<DocumentRow>& rows) {
    const DocumentRow& headerRow = HeaderOf(rows);
    const ir::HeaderRow h(headerRow);
    ledger::BuiltDocument doc;
    auto& head = doc.Head;
    head.DataSch = ledger::ParseDocumentDate(core::Trim(h.SchDate()));
    if (!head.DataSch)
        throw DocumentError("Невалидна счетоводна дата \"" + h.SchDate() + "\"");
    head.DataDoc = ledger::ParseDocumentDate(core::Trim(h.DocDate()));
    head.NDoc = core::Trim(h.NDoc());
    // The number is half of the key by which the store looks for duplicates, so it may not be
    // blank.
    if (head.NDoc.empty())
        throw DocumentError("Липсва номер на документа на ред " + std::to_string(headerRow.No));
    // Kind and currency codes that do not read as whole numbers become 0; they do not stop the
    // document.
    head.KWidDoc = core::TryStrToInt(core::Trim(h.VidDoc())).value_or(0);
    head.KVidVal = core::TryStrToInt(core::Trim(h.Valuta())).value_or(0);

    Builder b(db, h);
    // The rate as the builder uses it, so an empty one arrives as 1. The store converts with this
    // figure and not with the header's text.
    head.VKurs = b.Rate();
    bool vatRecord = false;
    double vatToSupplier = 0;
    for (const auto& row : rows) {
        switch (row.TipRec) {
        case ir::kGoods: {
            const ir::GoodsRow g(row);
            // Converted once and then used for both the check and the posting, so the check sees
            // exactly the amount that would be posted.
            const double value = b.InLeva(g.CenaSch());
            RefuseQuantityWithoutValue(
                row.No, "стоката " + core::Trim(g.Mat_Usl()) + " в склад " + core::Trim(g.Skld()),
                g.Kol1(), value);
            b.ToSupplier(row.No, ledger::TrimmedPath(g.SmetkaPath()), g.MSmetka(), value, g.Kol1());
            break;
        }
        case ir::kAsset: {
            const ir::AssetRow a(row);
            const double value = b.InLeva(a.CenaSch());
            RefuseQuantityWithoutValue(row.No, "актива", a.Kol1(), value);
            b.ToSupplier(row.No, ledger::TrimmedPath(a.SmetkaPath()), a.MSmetka(), value, a.Kol1());
            break;
        }
        case ir::kService: {
            const ir::ServiceRow s(row);
            // Only the part that Uncarried returns is posted here. A service with nothing left
            // gives 0, and ToSupplier then posts nothing.
            const double left = s.Uncarried();
            b.ToSupplier(row.No, ledger::TrimmedPath(s.SmetkaPath()), s.MSmetka(), b.InLeva(left),
                         0);
            break;
        }
        case ir::kConsignment: {
            const ir::ConsignmentRow c(row);
            const double amount = b.InLeva(c.Suma());
            const double quantity = c.Kol1();
            // Two postings for one row: the purchase from the supplier, then the same amount and
            // quantity between the row's two further accounts. The second does not involve the
            // supplier's tally.
            b.ToSupplier(row.No, ledger::TrimmedPath(c.SmetkaPath()), "", amount, quantity);
            // Both accounts of the second posting share these five levels, so they differ in the
            // account alone.
            const std::array<std::string, 5> levels = {c.D1(), c.D2(), c.D3(), c.D4(), c.D5()};
            b.Between(row.No, WithLevels(c.Smetka_Pr(), levels), WithLevels(c.MSmetka_Pr(), levels),
                      amount, quantity);
            break;
        }
        case ir::kFromProtocol: {
            const ir::FromProtocolRow p(row);
            const AccountPath protocol = ledger::TrimmedPath(p.SmetkaPath());
            // The book value and the value are in leva already.
            const double book = b.Round(p.CenaSch());
            const double value = b.Round(p.NumberOf(ir::FromProtocolRow::Field::SumaLv));
            // The protocol's path is debited at its book value, and a price difference goes to
            // where the protocol put the goods. With book 100 and value 110, the supplier gets 100
            // and then 10 against the stock path; with value 90, the 10 goes back as Dt supplier
            // Kt stock. The credit ends at 110 or 90.
            b.ToSupplier(row.No, protocol, "", book, p.Kol1());
            // Subtracting two rounded doubles can leave a tiny remainder. Rounding again makes the
            // comparison with 0 exact, so equal values do not cause a lookup and an empty posting.
            const double difference = b.Round(value - book);
            if (difference != 0) {
                b.Between(row.No, ProtocolStockPath(db, protocol), b.Supplier(), difference, 0);
                // Between leaves the tally alone, so the difference is added here, with its sign;
                // without it the final check would refuse an invoice whose price differs from the
                // protocol's.
                b.CountCredit(difference);
            }
            break;
        }
        case ir::kVatLedger: {
            if (vatRecord)
                break; // the second record of a protocol posts nothing
            vatRecord = true;
            const ir::VatLedgerRow v(row);
            const AccountPath vat = PathOf(v.VatAccount());
            const int decimals = ledger::ReadDecimals(db).Amount;
            // Self-assessed VAT goes between the VAT account and the record's ledger account. The
            // supplier is not credited, so vatToSupplier stays 0.
            if (core::Trim(v.Kind()) == "3") {
                b.Between(row.No, vat, PathOf(v.LedgerAccount()),
                          LevaVat(db, row, v.SelfAssessed() * b.Rate(), b.Rate(), decimals), 0);
            } else if (CreditsSupplier(v)) {
                const double amount = LevaVat(db, row, v.VAT() * b.Rate(), b.Rate(), decimals);
                b.ToSupplier(row.No, vat, "", amount, 0);
                // Kept for the final check, which has to expect the same rounded VAT that was
                // credited here.
                vatToSupplier = amount;
            }
            break;
        }
        default:
            break; // the header and free text post nothing
        }
    }
    // The supplier is owed the total; a VAT the record books elsewhere is not his.
    const double expected = vatRecord ? b.InLeva(h.Sum()) + vatToSupplier : b.InLeva(h.SumDDS());
    // The small extra term absorbs the binary error of doubles, so a difference of exactly 0.01
    // still passes.
    if (std::fabs(b.SupplierCredit() - expected) > kSumTolerance + 1e-9)
        throw DocumentError("Сумата на документа не съответства на редовете");
    doc.Postings = b.Take();
    return doc;
}

void StorePurchaseInvoice(data::Session& db, const std::vector<DocumentRow>& rows,
                          const ledger::BuiltDocument& built,
                          const ledger::StoredDocument& stored) {
    const ir::HeaderRow h(HeaderOf(rows));
    auto& d = db.Db();
    const std::string supplier = core::Trim(h.NDost());
    // The same number may come from different suppliers; only the pair is refused. The query must
    // run before the INSERT below, which would otherwise be found as its own duplicate.
    if (!d.QueryValue("SELECT 1 FROM DBSys.F_Dost WHERE NDost = ? AND NDoc = ?",
                      {supplier, built.Head.NDoc})
             .IsNull())
        throw DocumentError("Дублиран N документ");
    const double rate = built.Head.VKurs == 0 ? 1 : built.Head.VKurs;
    const int decimals = ledger::ReadDecimals(db).Amount;
    const auto leva = [&](data::RowField f) {
        return core::Currency::FromDouble(h.NumberOf(f) * rate).Round(decimals).ToDouble();
    };
    using HF = ir::HeaderRow::Field;
    // The VAT in leva is the one the postings and the ledger row hold; the total follows it.
    const double base = leva(HF::Sum);
    double vat = leva(HF::DDS);
    double total = leva(HF::SumDDS);
    // At rate 1 the header's converted figures stand. In another currency the VAT is taken from
    // the record when the supplier is credited with it, and the total is rebuilt from base plus
    // VAT so that the three columns add up.
    if (const DocumentRow* record = BookedVatRecord(rows); record && rate != 1) {
        const ir::VatLedgerRow v(*record);
        if (CreditsSupplier(v)) {
            // The amount passed is 0 because LevaVat does not use it when the rate is not 1, which
            // the condition above ensures.
            vat = LevaVat(db, *record, 0, rate, decimals);
            total = core::Currency::FromDouble(base + vat).Round(decimals).ToDouble();
        }
    }
    // The invoices a customs declaration may take: from outside the EU, or before 2007.
    std::string country;
    if (const auto v = d.QueryValue("SELECT Strana FROM DBKart.Klienty WHERE Id = ?", {supplier});
        !v.IsNull())
        country = core::Trim(v.AsString());
    bool outsideEu = false;
    // A supplier with no card or no country is not treated as outside the EU. For a country other
    // than BG, a missing entry, an empty Euro or a 0 means outside.
    if (!country.empty() && !core::SameText(country, "BG")) {
        const auto euro = d.QueryValue("SELECT Euro FROM DBKart.Strana WHERE Id = ?", {country});
        outsideEu = euro.IsNull() || euro.AsInteger() == 0;
    }
    const bool customs = outsideEu || stored.DataSch < core::EncodeDate(2007, 1, 1);
    // A date that does not parse is stored as null and does not stop the save.
    const auto date = [](const std::string& text) {
        const auto day = ledger::ParseDocumentDate(core::Trim(text));
        return day ? data::Value(core::ToIsoDate(*day)) : data::Value();
    };
    const AccountPath s = ledger::TrimmedPath(h.GSmetkaPath());
    // Sar1, Sar2 and Godina are more than information: ReversePurchaseInvoice finds the row by
    // these three, so they must be those of the stored document.
    d.Execute("INSERT INTO DBSys.F_Dost (NDost, NDoc, OtData, DataSch, SrokPl, Osnova, DDS, "
              "ObSuma, Valuta, ValKurs, NachPl, Godina, Mesec, Sar1, Sar2, Invoice, Smetka, An1, "
              "An2, An3, An4, An5) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
              "?, ?, ?, ?)",
              {supplier,
               built.Head.NDoc,
               date(h.DocDate()),
               core::ToIsoDate(stored.DataSch),
               date(h.SrokPl()),
               base,
               vat,
               total,
               core::Trim(h.Valuta()),
               rate,
               core::Trim(h.KodPrid()),
               stored.Godina,
               stored.Mesec,
               stored.Arh.Sar1,
               stored.Arh.Sar2,
               customs ? "1" : "0",
               s.Sm,
               s.An[0],
               s.An[1],
               s.An[2],
               s.An[3],
               s.An[4]});

    // The batch cards the goods rows announce, each a copy of its model card.
    const catalogs::CardTable mat = catalogs::ResolveCardTable(db, "DBKart", "Mat");
    // The first column of the table's order is taken as the card's key. It gets the new batch
    // code, while the other columns are copied from the model.
    const std::string key = data::QuoteIdentifier(mat.Order().front());
    std::vector<std::string> rest;
    for (const auto& c : mat.Columns)
        if (!core::SameText(c, mat.Order().front()))
            rest.push_back(c);
    // The leading comma is part of the text, so a table with no other columns still gives a valid
    // statement.
    const std::string cols = rest.empty() ? "" : ", " + catalogs::QuotedList(rest);
    for (const auto& row : rows) {
        if (row.TipRec != ir::kGoods)
            continue;
        const ir::GoodsRow g(row);
        if (core::Trim(g.NewBatch()) != "NEW")
            continue;
        const std::string code = core::Trim(g.Mat_Usl()), model = core::Trim(g.ModelMat());
        // Nothing can be copied without both codes, and a card that is its own model needs no
        // copy.
        if (code.empty() || model.empty() || code == model)
            continue;
        // An existing card is left as it is. This also covers two rows announcing the same batch:
        // the first creates the card and the second finds it.
        if (!d.QueryValue("SELECT 1 FROM " + mat.Qualified + " WHERE " + key + " = ?", {code})
                 .IsNull())
            continue;
        // The SELECT yields no row when the model has no card, so an insert count of 0 is how a
        // missing model is noticed.
        if (d.Execute("INSERT INTO " + mat.Qualified + " (" + key + cols + ") SELECT ?" + cols +
                          " FROM " + mat.Qualified + " WHERE " + key + " = ?",
                      {code, model}) == 0)
            throw DocumentError("Липсва в картотеката материал " + model + " на ред " +
                                std::to_string(row.No));
    }

    // The protocol of self-assessed VAT drawn for the invoice.
    const std::string vop = core::Trim(h.VopProtN());
    // Needs both the flag and a protocol number; the flag is compared untrimmed.
    if (h.VopFL() == "-1" && !vop.empty()) {
        double selfAssessed = 0;
        // With no VAT record the protocol is still registered, with 0 as its VAT.
        if (const DocumentRow* record = BookedVatRecord(rows))
            selfAssessed = LevaVat(db, *record, ir::VatLedgerRow(*record).SelfAssessed() * rate,
                                   rate, decimals);
        const data::Value day = date(h.VopProtData());
        // Both registers get the same row. A protocol date that is blank or unreadable is replaced
        // by the accounting date, and OR REPLACE lets a new row take the place of one that
        // collides on a unique key.
        for (const char* table : {"ProtCh82_al5", "Num_VOPProt"})
            d.Execute(std::string("INSERT OR REPLACE INTO DBSys.") + table +
                          " (NProt, DataProt, NDost, NDoc, DDS, Godina, Mesec, Sar1, Sar2)"
                          " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {vop, day.IsNull() ? data::Value(core::ToIsoDate(stored.DataSch)) : day,
                       supplier, built.Head.NDoc, selfAssessed, stored.Godina, stored.Mesec,
                       stored.Arh.Sar1, stored.Arh.Sar2});
    }
}

// Deletes by the archive numbers and year of the original, the values the store wrote into the
// three tables. Tables where the store wrote nothing simply lose no rows. Batch cards created by
// the store are not removed.
void ReversePurchaseInvoice(data::Session& db, const ledger::StoredDocument& original,
                            const ledger::StoredDocument& /*reversal*/) {
    for (const char* table : {"F_Dost", "ProtCh82_al5", "Num_VOPProt"})
        db.Db().Execute(std::string("DELETE FROM DBSys.") + table +
                            " WHERE Sar1 = ? AND Sar2 = ? AND Godina = ?",
                        {original.Arh.Sar1, original.Arh.Sar2, original.Godina});
}

} // namespace purchases
