// The posting builder and the register row of the consignment protocols.
#include "sales/posting/ProtocolPosting.h"

#include <cmath>
#include <string>

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Amount.h"
#include "platform/core/Currency.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/ConsigneeAnalytic.h"
#include "sales/posting/ProtocolRowViews.h"
#include "sales/posting/SalesDocumentHead.h"

namespace sales {

namespace {

namespace ptr = protocol_rows;
using ledger::AccountPath;
using ledger::DocumentError;
using ledger::DocumentRow;
using ledger::OnRow;
using ledger::PostingLine;

// The table is checked first because the query would fail without it. A setting that is not there
// goes on as empty text, which ConsigneeLengthFromSetting turns into a length.
int ConsigneeLength(data::Session& db) {
    if (!db.TableExists("DBSys", "ASYS"))
        return kDefaultConsigneeLength;
    const auto v = db.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = "
                                      "971 AND Nomer = 9723 AND VidNastr = 100");
    return ConsigneeLengthFromSetting(v.IsNull() ? std::string() : v.AsString());
}

const DocumentRow& ProtocolHeader(const std::vector<DocumentRow>& rows) {
    return ledger::HeaderRow(rows, ptr::kHeader);
}

// Gathers the postings of one document. The rounding decimals are read once, at construction, and
// the description is the same on every posting.
class Poster {
public:
    Poster(data::Session& db, std::string text)
        : postings_(db), decimals_(ledger::ReadDecimals(db).Amount), text_(std::move(text)) {}

    // The goods move from kt to dt at their book value, the quantity on both sides.
    void Move(const DocumentRow& row, const AccountPath& dt, const AccountPath& kt, double value,
              double quantity) {
        // Rounding comes before the zero test: at two decimals a value of 0.004 without a quantity
        // posts nothing, while the same value with quantity 3 posts sum 0 and quantity 3, so the
        // movement of the goods is kept.
        const double sum = core::Currency::FromDouble(value).Round(decimals_).ToDouble();
        if (sum == 0 && quantity == 0)
            return;
        PostingLine p;
        p.Dt = dt;
        p.Kt = kt;
        p.SumDt = p.SumKt = sum;
        p.KolDt = p.KolKt = quantity;
        p.Text = text_;
        postings_.Add(row.No, std::move(p));
    }

    std::vector<PostingLine> Take() { return postings_.Take(); }

private:
    ledger::PostingCollector postings_;
    int decimals_;
    std::string text_;
};

} // namespace

std::optional<ledger::DocumentType> ProtocolDocumentType(int ned) {
    if (ned != kProtocolNed && ned != kPlainProtocolNed)
        return std::nullopt;
    ledger::DocumentType type;
    type.Ned = ned;
    type.RightL1 = 1;
    type.RightL2 = 971;
    type.RightL3 = ned;
    type.CheckValues = &ptr::CheckRowValues;
    // The type number is captured by value, since the builder is called after this function has
    // returned.
    type.Build = [ned](data::Session& db, const std::vector<DocumentRow>& rows) {
        return BuildProtocol(ned, db, rows);
    };
    type.AfterStore = &StoreProtocol;
    // A reversal keeps the register row: the protocol's number stays used.
    return type;
}

ledger::BuiltDocument BuildProtocol(int ned, data::Session& db,
                                    const std::vector<ledger::DocumentRow>& rows) {
    const DocumentRow& headerRow = ProtocolHeader(rows);
    const ptr::HeaderRow header(headerRow);
    ledger::BuiltDocument doc;
    auto& head = doc.Head;
    // Must run before the protocol number is copied below, as it is what fills NDoc.
    ReadDatesAndNumber(head, header);
    // A currency that is not a whole number becomes 0 in the head, while the analytic below takes
    // the currency's text as typed, trimmed.
    head.KVidVal = core::TryStrToInt(core::Trim(header.Valuta())).value_or(0);
    head.VKurs = header.Rate();
    const std::string customer = core::Trim(header.CustId());
    if (customer.empty())
        throw DocumentError("Липсва код на клиента" + OnRow(headerRow.No));
    const std::string consignee = MakeConsigneeAnalytic(customer, ConsigneeLength(db));
    // Consigned goods are held per protocol, currency and unit price.
    const std::string protocol = head.NDoc;
    const std::string currency = core::Trim(header.Valuta());

    Poster poster(db, core::Trim(header.Description()));
    for (const auto& row : rows) {
        const auto kind = static_cast<int>(row.TipRec);
        if (kind == ptr::kHeader || kind == ptr::kText)
            continue;
        // Row 51 passes only on 9716. The comparison with the uncast type keeps a number too wide
        // for int from passing as one of the accepted kinds.
        if (row.TipRec != kind ||
            !(kind == ptr::kGoods || (kind == ptr::kFromProtocol && ned == kProtocolNed)))
            throw DocumentError("Недопустим тип запис " + std::to_string(row.TipRec) +
                                " при обработка на екранен документ " + std::to_string(ned) + "!");
        if (kind == ptr::kGoods) {
            const ptr::GoodsRow g(row);
            const AccountPath stock = ledger::TrimmedPath(g.SmetkaPath());
            // The account and the second level stay those of the stock: levels a, b, c, d, e
            // become consignee, b, protocol, currency, price. The price goes in as text, so its
            // spelling is part of the key.
            AccountPath consigned = stock;
            consigned.An[0] = consignee;
            consigned.An[2] = protocol;
            consigned.An[3] = currency;
            consigned.An[4] = core::Trim(g.EdCenaText());
            // The debit path comes first. CenaSch is posted as the line's whole value and is not
            // multiplied by the quantity.
            poster.Move(row, consigned, stock, g.CenaSch(), g.Kol1());
        } else {
            // Both paths come from the row itself; the header's customer and the protocol's own
            // number are not put into them.
            const ptr::FromProtocolRow f(row);
            poster.Move(row, ledger::TrimmedPath(f.Smetka_PrPath()),
                        ledger::TrimmedPath(f.SmetkaPath()), f.CenaSch(), f.Kol1());
        }
    }
    doc.Postings = poster.Take();
    return doc;
}

// Runs after the store because the register row needs the period and the archive numbers that only
// the stored document has. The number comes from the built head, so it is the same trimmed text
// that stands in the analytic's third level.
void StoreProtocol(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                   const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const ptr::HeaderRow header(ProtocolHeader(rows));
    auto& d = db.Db();
    // The number is looked up alone, without year or customer: a number used in one year is
    // refused in the next as well.
    if (!d.QueryValue("SELECT 1 FROM DBSys.S_ProtVal WHERE NProt = ?", {built.Head.NDoc}).IsNull())
        throw DocumentError("Съществуващ номер протокол!");
    // A document or due date that does not read is stored as null and does not stop the protocol.
    d.Execute("INSERT INTO DBSys.S_ProtVal (NProt, NCust, Godina, Mesec, Sar1, Sar2, DataDoc, "
              "Padej) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
              {built.Head.NDoc, core::Trim(header.CustId()), stored.Godina, stored.Mesec,
               stored.Arh.Sar1, stored.Arh.Sar2, DateValue(header.DocDate()),
               DateValue(header.DueDate())});
}

void RegisterProtocolDocumentTypes() {
    // The result can be dereferenced unchecked because both numbers are ones ProtocolDocumentType
    // accepts; a number added here must be added there too.
    for (const int ned : {kProtocolNed, kPlainProtocolNed})
        ledger::RegisterDocumentType(*ProtocolDocumentType(ned));
}

} // namespace sales
