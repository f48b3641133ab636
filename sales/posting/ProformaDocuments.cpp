// The register rows of offers, orders, export notes and proformas written with the document.
#include "sales/posting/ProformaDocuments.h"

#include <cmath>
#include <string>

#include "ledger/DocumentDates.h"
#include "ledger/DocumentError.h"
#include "ledger/PostingBuilders.h"
#include "platform/core/Amount.h"
#include "platform/core/Currency.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/ProformaRows.h"

namespace sales {

namespace {

namespace pr = proforma_rows;
using ledger::DocumentError;
using ledger::DocumentRow;

constexpr int kOrder = 610;

const std::string& Value(const DocumentRow& row, std::size_t pos) {
    return ledger::ValueAt(row, pos - 1);
}

double Number(const DocumentRow& row, std::size_t pos) {
    const std::string& text = Value(row, pos);
    const double v = core::ParseAmount(text);
    if (v == core::kNotANumber || !std::isfinite(v))
        throw DocumentError("Невалидно число \"" + text + "\" на ред " + std::to_string(row.No));
    return v;
}

double Rounded(double v, int decimals) {
    return core::Currency::FromDouble(v).Round(decimals).ToDouble();
}

data::Value DateValue(const std::string& text) {
    const auto d = ledger::ParseDocumentDate(core::Trim(text));
    return d ? data::Value(core::ToIsoDate(*d)) : data::Value();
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

void StoreRegisterRow(int ned, data::Session& db, const std::vector<DocumentRow>& rows,
                      const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const char* table = ProformaRegisterOf(ned);
    const std::string q = "DBSys." + data::QuoteIdentifier(table);
    const DocumentRow& h = HeaderOf(rows);
    auto& d = db.Db();
    const std::string& nDoc = built.Head.NDoc;
    if (!d.QueryValue("SELECT 1 FROM " + q + " WHERE NDoc = ?", {nDoc}).IsNull())
        throw DocumentError("Съществуващ номер на документ " + nDoc + "!");
    const std::string customer = core::Trim(Value(h, pr::Header::CustId));
    const std::string currency = core::Trim(Value(h, pr::Header::Valuta));
    const double total = Rounded(Number(h, pr::Header::SumDDS), 2);
    const data::Value date = DateValue(Value(h, pr::Header::DocDate));
    d.Execute("INSERT INTO " + q +
                  " (NDoc, NCust, Godina, Mesec, Sar1, Sar2, Used, Suma, VidVal, Data) VALUES (?, "
                  "?, ?, ?, ?, ?, 0, ?, ?, ?)",
              {nDoc, customer, stored.Godina, stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2, total,
               currency, date});
    if (ned != kOrder)
        return;
    d.Execute("UPDATE " + q +
                  " SET ValKurs = ?, osnova = ?, dds = ?, PPC_Nom = ?, PPC_Date = ? WHERE NDoc = ?",
              {built.Head.VKurs, Rounded(Number(h, pr::Header::Sum), 2),
               Rounded(Number(h, pr::Header::DDS), 2),
               core::Trim(Value(h, pr::Header::OrderNumber)),
               DateValue(Value(h, pr::Header::OrderDate)), nDoc});
    auto line = d.Prepare("INSERT INTO DBSys.ZaiaveniKol (God, Mes, Cust, NDoc, Skl, Sm, St, ZKol, "
                          "ZSt, DKol, DSt, Perfo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?)");
    for (const auto& row : rows) {
        if (!pr::IsGoodsKind(static_cast<int>(row.TipRec)))
            continue;
        line.Reset();
        line.Bind({stored.Godina, stored.Mesec, customer, nDoc,
                   core::Trim(Value(row, pr::Goods::Skld)),
                   core::Trim(Value(row, pr::Goods::Smetka)),
                   core::Trim(Value(row, pr::Goods::Mat_Usl)), Number(row, pr::Goods::Kol1),
                   Number(row, pr::Goods::Suma), core::Trim(Value(row, pr::Goods::D5))});
        line.Run();
    }
}

// The reversed document is no longer offered: its register row and its order lines go.
void RemoveRegisterRow(int ned, data::Session& db, const ledger::StoredDocument& original) {
    const std::string q = "DBSys." + data::QuoteIdentifier(ProformaRegisterOf(ned));
    auto& d = db.Db();
    const data::Value nDoc =
        d.QueryValue("SELECT NDoc FROM " + q +
                         " WHERE Sar1 = ? AND Sar2 = ? AND Godina = ? AND "
                         "Mesec = ?",
                     {original.Arh.Sar1, original.Arh.Sar2, original.Godina, original.Mesec});
    if (nDoc.IsNull())
        return;
    d.Execute("DELETE FROM " + q + " WHERE NDoc = ?", {nDoc});
    if (ned == kOrder)
        d.Execute("DELETE FROM DBSys.ZaiaveniKol WHERE NDoc = ? AND God = ? AND Mes = ?",
                  {nDoc, original.Godina, original.Mesec});
}

} // namespace

const char* ProformaRegisterOf(int ned) {
    switch (ned) {
    case 609:
        return "F_Oferti";
    case 610:
        return "F_Zaiavki";
    case 614:
        return "F_ExpNote";
    case 628:
        return "F_Proformi";
    case 709:
        return "F_DostOferti";
    case 710:
        return "F_DostZaiavki";
    default:
        return nullptr;
    }
}

std::optional<ledger::DocumentType> ProformaDocumentType(int ned) {
    if (!ProformaRegisterOf(ned))
        return std::nullopt;
    ledger::DocumentType type;
    type.Ned = ned;
    type.RightL1 = 1;
    type.RightL2 = ned >= 700 ? 704 : 703;
    type.RightL3 = ned;
    type.Build = &BuildProformaDocument;
    type.AfterStore = [ned](data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                            const ledger::BuiltDocument& built,
                            const ledger::StoredDocument& stored) {
        StoreRegisterRow(ned, db, rows, built, stored);
    };
    type.AfterReverse = [ned](data::Session& db, const ledger::StoredDocument& original,
                              const ledger::StoredDocument&) {
        RemoveRegisterRow(ned, db, original);
    };
    return type;
}

ledger::BuiltDocument BuildProformaDocument(data::Session&,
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
        throw DocumentError("Липсва номер на документа на ред " + std::to_string(header.No));
    head.KWidDoc = core::TryStrToInt(core::Trim(Value(header, pr::Header::WidDoc))).value_or(0);
    head.KVidVal = core::TryStrToInt(core::Trim(Value(header, pr::Header::Valuta))).value_or(0);
    const std::string rate = core::Trim(Value(header, pr::Header::Rate));
    head.VKurs = rate.empty() ? 0 : Number(header, pr::Header::Rate);
    return doc;
}

void RegisterProformaDocumentTypes() {
    for (const int ned : {609, 610, 614, 628, 709, 710})
        ledger::RegisterDocumentType(*ProformaDocumentType(ned));
}

} // namespace sales
