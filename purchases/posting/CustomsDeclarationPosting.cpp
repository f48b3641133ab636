// The posting builders of the customs declarations (736, 739) and the mark they leave on the
// temporary-import protocols.
#include "purchases/posting/CustomsDeclarationPosting.h"

#include <string>

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "purchases/posting/CustomsDeclarationRowViews.h"
#include "purchases/posting/SupplierOrderQuantities.h"
#include "purchases/posting/TemporaryCustomsDeclarationRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace purchases {

namespace {

namespace cr = customs_rows;
namespace tr = temporary_customs_rows;

constexpr std::int64_t kVatLedgerRow = 3;
constexpr int kTemporaryImportNed = 309;

// Dt to Kt the amount; a negative amount the other way round.
void PostSigned(ledger::PostingCollector& postings, std::int64_t rowNo,
                const ledger::AccountPath& dt, const ledger::AccountPath& kt, double amount) {
    // The collector receives a magnitude and the sign decides the sides: -25 from Dt A to Kt B is
    // posted as 25 from Dt B to Kt A. Quantity is 0 both ways, as only value moves here.
    if (amount < 0)
        postings.Post(rowNo, kt, dt, -amount, 0);
    else
        postings.Post(rowNo, dt, kt, amount, 0);
}

// Builds a path from separate row items. Levels that are not given stay as AccountPath creates
// them, so an empty list gives the bare account. The list must not be longer than An, because the
// index is not checked; the callers here pass three levels or none.
ledger::AccountPath PathOf(const std::string& account, std::initializer_list<std::string> levels) {
    ledger::AccountPath p;
    p.Sm = core::Trim(account);
    std::size_t i = 0;
    for (const auto& l : levels)
        p.An[i++] = core::Trim(l);
    return p;
}

// Shared by the store and the reversal, which differ only in the mark they pass, so both reach the
// protocols by the same rule. Change the row filter here and the two stay in step.
void SetProtocolMarks(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                      const std::string& mark) {
    for (const auto& row : rows) {
        if (row.TipRec != cr::kDocument)
            continue;
        const cr::DocumentRow d(row);
        // A declaration may list documents of other kinds too; their numbers must not reach the
        // UPDATE, where they could match an unrelated protocol.
        if (core::Trim(d.Vid()) != std::to_string(kTemporaryImportNed))
            continue;
        db.Db().Execute("UPDATE DBSys.MPreVnos SET Mit = ? WHERE NoIsk = ?",
                        {mark, warehouse::StoredDocumentNumber(d.NDoc())});
    }
}

void StoreCustomsDeclaration(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                             const ledger::BuiltDocument&, const ledger::StoredDocument&) {
    SetProtocolMarks(db, rows, "True");
}

void UnmarkProtocols(data::Session& db, const ledger::StoredDocument& original,
                     const ledger::StoredDocument&) {
    // The reversal hook is handed stored documents and no rows, so the document rows are read back
    // from the original. The original is used, not the reversal, because its rows name the
    // protocols that were marked.
    SetProtocolMarks(db, StoredRowsOf(db, original, {cr::kDocument}), "");
}

} // namespace

ledger::BuiltDocument BuildCustomsDeclaration(data::Session& db,
                                              const std::vector<ledger::DocumentRow>& rows) {
    ledger::BuiltDocument doc;
    const cr::HeaderRow header(warehouse::WarehouseHeaderRow(rows, cr::kHeader));
    doc.Head = warehouse::WarehouseHead(header.SchDate(), header.NDek(), header.DocDate());
    // Checked before any row is read for postings, so a declaration with an unreadable accounting
    // date fails with the text the user typed.
    if (!doc.Head.DataSch)
        throw ledger::DocumentError("Невалидна счетоводна дата \"" + header.SchDate() + "\"");
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        switch (row.TipRec) {
        case cr::kHeader:
        case cr::kDocument:
        // These kinds are listed although they post nothing: without their cases they would fall
        // to the default and the whole declaration would be refused.
        case kVatLedgerRow:
            break;
        case cr::kDuty: {
            const cr::DutyRow d(row);
            postings.Post(row.No, ledger::TrimmedPath(d.DtSmPath()),
                          ledger::TrimmedPath(d.SmetkaPath()), d.Mito(), 0);
            break;
        }
        case cr::kImportVat: {
            const cr::ImportVatRow v(row);
            postings.Post(row.No, ledger::TrimmedPath(v.VatSmPath()),
                          ledger::TrimmedPath(v.SmetkaPath()), v.Suma(), 0);
            break;
        }
        // The one amount in this document that may have either sign, hence PostSigned rather than
        // a plain Post.
        case cr::kExchangeDifference: {
            const cr::ExchangeDifferenceRow x(row);
            PostSigned(postings, row.No, ledger::TrimmedPath(x.DtSmPath()),
                       ledger::TrimmedPath(x.SmetkaPath()), x.KRazlika());
            break;
        }
        default:
            // An unknown kind stops the build instead of being passed over, so a row cannot be
            // stored while its amount is missing from the postings.
            ledger::RefuseRowKind(row);
        }
    }
    doc.Postings = postings.Take();
    return doc;
}

ledger::BuiltDocument BuildTemporaryDeclaration(data::Session& db,
                                                const std::vector<ledger::DocumentRow>& rows) {
    ledger::BuiltDocument doc;
    const tr::HeaderRow header(warehouse::WarehouseHeaderRow(rows, tr::kHeader));
    doc.Head = warehouse::WarehouseHead(header.SchDate(), header.NDek(), header.DocDate());
    if (!doc.Head.DataSch)
        throw ledger::DocumentError("Невалидна счетоводна дата \"" + header.SchDate() + "\"");
    ledger::PostingCollector postings(db);
    // The goods move once: with the lines of the first duty row; later duty rows repeat the
    // lines for their own duty only.
    bool firstRun = true, inRun = false;
    for (const auto& row : rows) {
        // A run of goods lines ends at the first row of another kind. For header, goods A, goods
        // B, import VAT, goods A, the first two goods lines fall in the first run and the last one
        // does not. Rows ahead of the first goods line change nothing, since inRun is still false.
        // The order of the rows therefore decides what moves.
        if (row.TipRec != tr::kGoods && inRun) {
            inRun = false;
            firstRun = false;
        }
        switch (row.TipRec) {
        case tr::kHeader:
        case kVatLedgerRow:
            break;
        case tr::kGoods: {
            inRun = true;
            const tr::GoodsRow g(row);
            const ledger::AccountPath goods = ledger::TrimmedPath(g.Sm304Path());
            if (firstRun) {
                // The bonded path is put together from the line's own warehouse account, its
                // warehouse level, the material and the invoice number, in that order of levels.
                const ledger::AccountPath bonded =
                    PathOf(g.SkladSm(), {g.SkladAn(), g.Nmat(), g.NFaktura()});
                const double book = g.StaraSuma();
                const double quantity = g.Kol();
                postings.Post(row.No, goods, bonded, book, quantity);
                // The goods account ends at the new value either way. With book 100 and value 120,
                // it takes 100 from the bonded path and 20 against the gain account; with value
                // 90, it takes 100 and gives 10 to the loss account. Equal values post no second
                // line. Quantity went with the book value, so it is 0 here.
                const double difference = g.Suma() - book;
                if (difference > 0)
                    postings.Post(row.No, goods, PathOf(g.Gain(), {}), difference, 0);
                else if (difference < 0)
                    postings.Post(row.No, PathOf(g.Loss(), {}), goods, -difference, 0);
            }
            // Outside the firstRun test on purpose of the rule above: the duty is posted for each
            // goods line in each run, while the stock moves in the first run alone.
            postings.Post(row.No, goods, ledger::TrimmedPath(g.SmetkaPath()), g.Mito(), 0);
            break;
        }
        case tr::kImportVat: {
            const tr::ImportVatRow v(row);
            postings.Post(row.No, ledger::TrimmedPath(v.VatSmPath()),
                          ledger::TrimmedPath(v.SmetkaPath()), v.Suma(), 0);
            break;
        }
        default:
            ledger::RefuseRowKind(row);
        }
    }
    doc.Postings = postings.Take();
    return doc;
}

ledger::DocumentType CustomsDeclarationType() {
    ledger::DocumentType type;
    type.Ned = kCustomsDeclarationNed;
    type.RightL1 = 1;
    type.RightL2 = 704;
    type.RightL3 = kCustomsDeclarationNed;
    type.CheckValues = &cr::CheckRowValues;
    type.Build = &BuildCustomsDeclaration;
    type.AfterStore = &StoreCustomsDeclaration;
    // Undoes what StoreCustomsDeclaration wrote; the two hooks have to be changed together.
    type.AfterReverse = &UnmarkProtocols;
    // The declaration's VAT-ledger rows go into the ledger as one: its closing row lists every
    // cost's column, base and VAT.
    type.VatRowKind = kVatLedgerRow;
    type.VatClosingRowOnly = true;
    return type;
}

// Sets a value check and a builder and no hooks: the protocol marks and the VAT-ledger settings
// belong to the import declaration.
ledger::DocumentType TemporaryDeclarationType() {
    ledger::DocumentType type;
    type.Ned = kTemporaryDeclarationNed;
    type.RightL1 = 1;
    type.RightL2 = 704;
    type.RightL3 = kTemporaryDeclarationNed;
    type.CheckValues = &tr::CheckRowValues;
    type.Build = &BuildTemporaryDeclaration;
    return type;
}

} // namespace purchases
