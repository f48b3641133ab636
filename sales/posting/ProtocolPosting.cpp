// The posting builder and the register row of the consignment protocols.
#include "sales/posting/ProtocolPosting.h"

#include <cmath>
#include <set>
#include <string>

#include "ledger/DocumentDates.h"
#include "ledger/DocumentError.h"
#include "ledger/PostingBuilders.h"
#include "ledger/PostingWriter.h"
#include "platform/core/Amount.h"
#include "platform/core/Currency.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/ProtocolRows.h"

namespace sales {

namespace {

namespace pr = protocol_rows;
using ledger::AccountPath;
using ledger::DocumentError;
using ledger::DocumentRow;
using ledger::PostingLine;

// The consignee analytic's length setting (1, 971, 9723, 100) when it is not set.
constexpr int kDefaultConsigneeLength = 9;
// The longest consignee-analytic length the setting may give.
constexpr int kMaxConsigneeLength = 20;

const std::string& Value(const DocumentRow& row, std::size_t pos) {
    return ledger::ValueAt(row, pos - 1);
}

std::string OnRow(const DocumentRow& row) {
    return " на ред " + std::to_string(row.No);
}

double Number(const DocumentRow& row, std::size_t pos) {
    const std::string& text = Value(row, pos);
    const std::string t = core::Trim(text);
    if (t.empty())
        return 0;
    const double v = core::ParseAmount(t);
    if (v == core::kNotANumber || !std::isfinite(v))
        throw DocumentError("Невалидно число \"" + text + "\"" + OnRow(row));
    return v;
}

AccountPath PathAt(const DocumentRow& row, std::size_t pos) {
    AccountPath p;
    p.Sm = core::Trim(Value(row, pos));
    for (std::size_t i = 0; i < p.An.size(); ++i)
        p.An[i] = core::Trim(Value(row, pos + 1 + i));
    return p;
}

int ConsigneeLength(data::Session& db) {
    if (!db.TableExists("DBSys", "ASYS"))
        return kDefaultConsigneeLength;
    const auto v = db.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = "
                                      "971 AND Nomer = 9723 AND VidNastr = 100");
    const double n = v.IsNull() ? 0 : core::ParseAmountDef(core::Trim(v.AsString()), 0);
    if (!(n > 0) || n > kMaxConsigneeLength)
        return kDefaultConsigneeLength;
    return static_cast<int>(n);
}

const DocumentRow& HeaderOf(const std::vector<DocumentRow>& rows) {
    const DocumentRow* header = nullptr;
    for (const auto& row : rows) {
        if (row.TipRec != pr::kHeader)
            continue;
        if (header)
            throw DocumentError("Документът има две заглавни части");
        header = &row;
    }
    if (!header)
        throw DocumentError("Липсва заглавната част на документа");
    return *header;
}

data::Value DateValue(const std::string& text) {
    const auto d = ledger::ParseDocumentDate(core::Trim(text));
    return d ? data::Value(core::ToIsoDate(*d)) : data::Value();
}

class Poster {
public:
    Poster(data::Session& db, std::string text)
        : db_(db), decimals_(ledger::ReadDecimals(db).Amount), text_(std::move(text)) {}

    // The goods move from kt to dt at their book value, the quantity on both sides.
    void Move(const DocumentRow& row, const AccountPath& dt, const AccountPath& kt, double value,
              double quantity) {
        const double sum = core::Currency::FromDouble(value).Round(decimals_).ToDouble();
        if (sum == 0 && quantity == 0)
            return;
        Check(row, dt);
        Check(row, kt);
        PostingLine p;
        p.SarN = row.No;
        p.Dt = dt;
        p.Kt = kt;
        p.SumDt = p.SumKt = sum;
        p.KolDt = p.KolKt = quantity;
        p.Text = text_;
        postings_.push_back(std::move(p));
    }

    std::vector<PostingLine>& Postings() { return postings_; }

private:
    void Check(const DocumentRow& row, const AccountPath& p) {
        if (p.Sm.empty())
            throw DocumentError("Липсва сметка" + OnRow(row));
        if (known_.count(p.Sm))
            return;
        if (db_.Db().QueryValue("SELECT 1 FROM DBPelva.MS WHERE Ms_id = ?", {p.Sm}).IsNull())
            throw DocumentError("Несъществуваща сметка " + p.Sm + OnRow(row));
        known_.insert(p.Sm);
    }

    data::Session& db_;
    int decimals_;
    std::string text_;
    std::vector<PostingLine> postings_;
    std::set<std::string> known_;
};

} // namespace

std::string ConsigneeAnalyticOf(const std::string& custNo, int maxLength) {
    if (core::Length(custNo) > maxLength)
        return custNo;
    return custNo + "-" + custNo;
}

std::optional<ledger::DocumentType> ProtocolDocumentType(int ned) {
    if (ned != pr::kProtocolNed && ned != pr::kPlainProtocolNed)
        return std::nullopt;
    ledger::DocumentType type;
    type.Ned = ned;
    type.RightL1 = 1;
    type.RightL2 = 971;
    type.RightL3 = ned;
    type.Build = [ned](data::Session& db, const std::vector<DocumentRow>& rows) {
        return BuildProtocol(ned, db, rows);
    };
    type.AfterStore = &StoreProtocol;
    // A reversal keeps the register row: the protocol's number stays used.
    return type;
}

ledger::BuiltDocument BuildProtocol(int ned, data::Session& db,
                                    const std::vector<ledger::DocumentRow>& rows) {
    const DocumentRow& header = HeaderOf(rows);
    ledger::BuiltDocument doc;
    auto& head = doc.Head;
    head.DataSch = ledger::ParseDocumentDate(Value(header, pr::Header::SchDate));
    if (!head.DataSch)
        throw DocumentError("Невалидна счетоводна дата \"" + Value(header, pr::Header::SchDate) +
                            "\"");
    head.DataDoc = ledger::ParseDocumentDate(Value(header, pr::Header::DocDate));
    head.NDoc = core::Trim(Value(header, pr::Header::ENDoc));
    if (head.NDoc.empty())
        throw DocumentError("Липсва номер на документа" + OnRow(header));
    head.KVidVal = core::TryStrToInt(core::Trim(Value(header, pr::Header::Valuta))).value_or(0);
    head.VKurs = Number(header, pr::Header::Rate);
    const std::string customer = core::Trim(Value(header, pr::Header::CustId));
    if (customer.empty())
        throw DocumentError("Липсва код на клиента" + OnRow(header));
    const std::string consignee = ConsigneeAnalyticOf(customer, ConsigneeLength(db));
    // Consigned goods are held per protocol, currency and unit price.
    const std::string protocol = head.NDoc;
    const std::string currency = core::Trim(Value(header, pr::Header::Valuta));

    Poster poster(db, core::Trim(Value(header, pr::Header::Description)));
    for (const auto& row : rows) {
        const auto kind = static_cast<int>(row.TipRec);
        if (kind == pr::kHeader || kind == pr::kText)
            continue;
        if (row.TipRec != kind || pr::LayoutSize(ned, kind) == 0)
            throw DocumentError("Недопустим тип запис " + std::to_string(row.TipRec) +
                                " при обработка на екранен документ " + std::to_string(ned) + "!");
        if (kind == pr::kGoods) {
            namespace g = pr::Goods;
            const AccountPath stock = PathAt(row, g::Smetka);
            AccountPath consigned = stock;
            consigned.An[0] = consignee;
            consigned.An[2] = protocol;
            consigned.An[3] = currency;
            consigned.An[4] = core::Trim(Value(row, g::EdCena));
            poster.Move(row, consigned, stock, Number(row, g::CenaSch), Number(row, g::Kol1));
        } else {
            namespace f = pr::FromProtocol;
            poster.Move(row, PathAt(row, f::Smetka_Pr), PathAt(row, f::Smetka),
                        Number(row, f::CenaSch), Number(row, f::Kol1));
        }
    }
    doc.Postings = std::move(poster.Postings());
    return doc;
}

void StoreProtocol(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                   const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const DocumentRow& header = HeaderOf(rows);
    auto& d = db.Db();
    if (!d.QueryValue("SELECT 1 FROM DBSys.S_ProtVal WHERE NProt = ?", {built.Head.NDoc}).IsNull())
        throw DocumentError("Съществуващ номер протокол!");
    d.Execute("INSERT INTO DBSys.S_ProtVal (NProt, NCust, Godina, Mesec, Sar1, Sar2, DataDoc, "
              "Padej) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
              {built.Head.NDoc, core::Trim(Value(header, pr::Header::CustId)), stored.Godina,
               stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2,
               DateValue(Value(header, pr::Header::DocDate)),
               DateValue(Value(header, pr::Header::DueDate))});
}

void RegisterProtocolDocumentTypes() {
    for (const int ned : {pr::kProtocolNed, pr::kPlainProtocolNed})
        ledger::RegisterDocumentType(*ProtocolDocumentType(ned));
}

} // namespace sales
