// The register rows of offers, orders, export notes and proformas written with the document.
#include "sales/posting/ProformaDocuments.h"

#include <cmath>
#include <string>

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/core/Amount.h"
#include "platform/core/Currency.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/ProformaRowViews.h"
#include "sales/posting/SalesDocumentHead.h"

namespace sales {

namespace {

namespace pr = proforma_rows;
using ledger::DocumentError;
using ledger::DocumentRow;

// The one document type here that also keeps its lines in ZaiaveniKol; both the store and the
// removal branch on it.
constexpr int kOrder = 610;

double Rounded(double v, int decimals) {
    return core::Currency::FromDouble(v).Round(decimals).ToDouble();
}

const DocumentRow& ProformaHeader(const std::vector<DocumentRow>& rows) {
    return ledger::HeaderRow(rows, pr::kHeader);
}

// Writes the columns common to all the registers first; an order then gets its further columns by
// an update and one ZaiaveniKol row per goods row. The table name comes from ProformaRegisterOf,
// so the type must be one it knows.
void StoreRegisterRow(int ned, data::Session& db, const std::vector<DocumentRow>& rows,
                      const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const char* table = ProformaRegisterOf(ned);
    const std::string q = "DBSys." + data::QuoteIdentifier(table);
    const pr::HeaderRow h(ProformaHeader(rows));
    auto& d = db.Db();
    const std::string& nDoc = built.Head.NDoc;
    // A null result means no row has this number. The check stands before the first write, so a
    // duplicate number leaves the register as it was.
    if (!d.QueryValue("SELECT 1 FROM " + q + " WHERE NDoc = ?", {nDoc}).IsNull())
        throw DocumentError("Съществуващ номер на документ " + nDoc + "!");
    const std::string customer = core::Trim(h.CustId());
    const std::string currency = core::Trim(h.Valuta());
    const double total = Rounded(h.SumDDS(), 2);
    const data::Value date = DateValue(h.DocDate());
    d.Execute("INSERT INTO " + q +
                  " (NDoc, NCust, Godina, Mesec, Sar1, Sar2, Used, Suma, VidVal, Data) VALUES (?, "
                  "?, ?, ?, ?, ?, 0, ?, ?, ?)",
              {nDoc, customer, stored.Godina, stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2, total,
               currency, date});
    if (ned != kOrder)
        return;
    d.Execute("UPDATE " + q +
                  " SET ValKurs = ?, osnova = ?, dds = ?, PPC_Nom = ?, PPC_Date = ? WHERE NDoc = ?",
              {built.Head.VKurs, Rounded(h.Sum(), 2), Rounded(h.DDS(), 2),
               core::Trim(h.OrderNumber()), DateValue(h.OrderDate()), nDoc});
    // Prepared once and run for each goods row. The delivered quantity and value start at 0 and
    // are raised later by DeliverOrderLines, which compares them with the ZKol written here.
    auto line = d.Prepare("INSERT INTO DBSys.ZaiaveniKol (God, Mes, Cust, NDoc, Skl, Sm, St, ZKol, "
                          "ZSt, DKol, DSt, Perfo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?)");
    for (const auto& row : rows) {
        if (!pr::GoodsRow::IsKind(row.TipRec))
            continue;
        const pr::GoodsRow g(row);
        // The statement has already run for the previous row and has to be reset before it takes
        // new values.
        line.Reset();
        // God and Mes are the period the order was stored in, the pair that an invoice row's ZGod
        // and ZMes are matched against.
        line.Bind({stored.Godina, stored.Mesec, customer, nDoc, core::Trim(g.Skld()),
                   core::Trim(g.Smetka()), core::Trim(g.Mat_Usl()), g.Kol1(), g.Suma(),
                   core::Trim(g.D5())});
        line.Run();
    }
}

// The reversed document is no longer offered: its register row and its order lines go.
void RemoveRegisterRow(int ned, data::Session& db, const ledger::StoredDocument& original) {
    const std::string q = "DBSys." + data::QuoteIdentifier(ProformaRegisterOf(ned));
    auto& d = db.Db();
    // The reversal knows only where the original was posted, so the document number is looked up
    // by that key first; both deletions need it.
    const data::Value nDoc =
        d.QueryValue("SELECT NDoc FROM " + q +
                         " WHERE Sar1 = ? AND Sar2 = ? AND Godina = ? AND "
                         "Mesec = ?",
                     {original.Arh.Sar1, original.Arh.Sar2, original.Godina, original.Mesec});
    // Without a register row there is no number to go by, and the order lines are left alone too.
    if (nDoc.IsNull())
        return;
    d.Execute("DELETE FROM " + q + " WHERE NDoc = ?", {nDoc});
    // The period is part of the condition, so lines with the same number stored under another year
    // or month stay.
    if (ned == kOrder)
        d.Execute("DELETE FROM DBSys.ZaiaveniKol WHERE NDoc = ? AND God = ? AND Mes = ?",
                  {nDoc, original.Godina, original.Mesec});
}

} // namespace

// Also serves as the test of whether a type belongs to this family: the null result is what makes
// ProformaDocumentType return nothing.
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
    // Types from 700 up take their right from branch 704, the others from 703: 609 needs 1/703/609
    // and 709 needs 1/704/709.
    type.RightL2 = ned >= 700 ? 704 : 703;
    type.RightL3 = ned;
    type.CheckValues = &pr::CheckRowValues;
    type.Build = &BuildProformaDocument;
    // The steps run long after this function has returned, so they hold their own copy of the type
    // number.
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

// Fills in the head only and adds no postings, so the session is not needed. The amounts are read
// from the rows again when the register row is stored.
ledger::BuiltDocument BuildProformaDocument(data::Session&,
                                            const std::vector<ledger::DocumentRow>& rows) {
    const pr::HeaderRow header(ProformaHeader(rows));
    ledger::BuiltDocument doc;
    auto& head = doc.Head;
    ReadDatesAndNumber(head, header);
    // A document kind or currency that is empty or not an integer becomes 0 instead of stopping
    // the build.
    head.KWidDoc = core::TryStrToInt(core::Trim(header.WidDoc())).value_or(0);
    head.KVidVal = core::TryStrToInt(core::Trim(header.Valuta())).value_or(0);
    const std::string rate = core::Trim(header.RateText());
    // An empty rate is taken as 0 without asking the row for a number.
    head.VKurs = rate.empty() ? 0 : header.Rate();
    return doc;
}

void RegisterProformaDocumentTypes() {
    // The result is dereferenced unchecked, which holds because each of these six numbers has a
    // case in ProformaRegisterOf; a number added here needs its case there as well.
    for (const int ned : {609, 610, 614, 628, 709, 710})
        ledger::RegisterDocumentType(*ProformaDocumentType(ned));
}

} // namespace sales
