// Document 717: the postings that move an asset's value, depreciation and reserve from the old
// location to the new one, the register writes of the move and their undoing.
#include "assets/posting/AssetTransfer.h"

#include <optional>
#include <string>
#include <vector>

#include "assets/posting/AssetTransferRowViews.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace assets {

namespace {

namespace tr = transfer_rows;

// Exactly one row must come in: a second one throws, and so does an empty list. Rows of an unknown
// kind go to RefuseRowKind before they are counted. The result points into the caller's vector, so
// that vector has to stay alive and unchanged while the reference is in use.
const ledger::DocumentRow& TheTransferRow(const std::vector<ledger::DocumentRow>& rows) {
    const ledger::DocumentRow* found = nullptr;
    for (const auto& row : rows) {
        if (!tr::IsKnownKind(row.TipRec))
            ledger::RefuseRowKind(row);
        if (found)
            throw ledger::DocumentError("Документът съдържа повече от едно преместване на актив");
        found = &row;
    }
    if (!found)
        throw ledger::DocumentError("Липсва преместването на актива в документа");
    return *found;
}

// Just the exact text "True" counts after trimming; "true", "1" or an empty field mean the balance
// account stays. The builder, the register update and the reversal ask this same question, so they
// have to keep sharing one test.
bool BalanceChanges(const tr::TransferRow& row) {
    return core::Trim(row.BalChange()) == "True";
}

// Positions in Copy count from 1: the account is cut to 6 characters and each level to 10, so "
// 2041234 " becomes "204123". Levels beyond the size of An are dropped, and levels not given keep
// their default.
ledger::AccountPath TransferPath(const std::string& account, std::vector<std::string> levels) {
    ledger::AccountPath p;
    p.Sm = core::Copy(core::Trim(account), 1, 6);
    for (std::size_t i = 0; i < levels.size() && i < p.An.size(); ++i)
        p.An[i] = core::Copy(core::Trim(levels[i]), 1, 10);
    return p;
}

// Turns the single row into up to three postings: value, accumulated depreciation and reserve. A
// zero amount gives no posting, so a fully zero row yields a document with a head and no postings
// from here.
ledger::BuiltDocument BuildTransfer(data::Session& db,
                                    const std::vector<ledger::DocumentRow>& rows) {
    ledger::BuiltDocument doc;
    const tr::TransferRow row(TheTransferRow(rows));
    doc.Head.NDoc = core::Trim(row.NDoc());
    doc.Head.DataSch = ledger::ParseDocumentDate(core::Trim(row.DataSch()));
    doc.Head.DataDoc = ledger::ParseDocumentDate(core::Trim(row.DataDoc()));
    if (!doc.Head.DataSch)
        throw ledger::DocumentError(ledger::kMissingAccountingDate);
    ledger::PostingCollector postings(db);
    const std::int64_t no = row.RowNo();
    // Without a change of account the value stays on the old balance account, and just the
    // analytic levels of the new location differ.
    const std::string newBalance = BalanceChanges(row) ? row.NewBalSmetka() : row.BalSmetka();
    // The value goes with the new location as the first path and the old one as the second.
    // Depreciation and reserve below use the opposite order, old first and new second; swapping
    // either pair would post that part of the move backwards.
    if (row.PStoin() != 0)
        postings.Post(no,
                      TransferPath(newBalance, {row.NewBalAn1(), row.NewBalAn2(), row.NewBalAn3(),
                                                row.NewBalAn4(), row.NewBalAn5()}),
                      ledger::TrimmedPath(row.BalSmetkaPath()), row.PStoin(), 0);
    // Depreciation and reserve keep their own account whatever BalanceChanges says; the move
    // replaces just their analytic levels.
    if (row.NabrAmort() != 0)
        postings.Post(no, ledger::TrimmedPath(row.AmSmetkaPath()),
                      TransferPath(row.AmSmetka(), {row.NewAmAn1(), row.NewAmAn2(), row.NewAmAn3(),
                                                    row.NewAmAn4(), row.NewAmAn5()}),
                      row.NabrAmort(), 0);
    if (row.PRezerv() != 0)
        postings.Post(
            no, ledger::TrimmedPath(row.RezSmetkaPath()),
            TransferPath(row.RezSmetka(), {row.NewRezAn1(), row.NewRezAn2(), row.NewRezAn3(),
                                           row.NewRezAn4(), row.NewRezAn5()}),
            row.PRezerv(), 0);
    doc.Postings = postings.Take();
    return doc;
}

// Blank text becomes an empty data::Value instead of an empty string, so cleared fields of the
// card are written one way.
data::Value TransferText(const std::string& text) {
    const std::string t = core::Trim(text);
    return t.empty() ? data::Value() : data::Value(t);
}

// Runs after the document is stored and brings the asset's card and the number register in line
// with it. Every check stands before the first UPDATE, so a refusal here leaves both tables as
// this function found them. Keep new checks above the writes.
void StoreTransfer(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                   const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const tr::TransferRow row(TheTransferRow(rows));
    const std::string invN = core::Trim(row.InvN());
    if (invN.empty())
        throw ledger::DocumentError("Не е въведен \"Инвентарен номер\"!");
    data::Database& d = db.Db();
    auto st = d.Prepare("SELECT Godina_PV, Data_OTP FROM DBKart.DA_Main WHERE INV_N = ?");
    st.Bind({data::Value(invN)});
    if (!st.Step())
        throw ledger::DocumentError("Инвентарен номер " + invN + " не може да бъде намерен!");
    // A NULL and a blank Data_OTP both mean not written off. This test has to precede the one on
    // Godina_PV: a write-off sets that column to NULL, so in the other order a written-off asset
    // would be reported as never put into service.
    if (!st.ColumnIsNull(1) && !core::Trim(st.ColumnText(1)).empty())
        throw ledger::DocumentError("Инвентарен номер " + invN + " вече е отписан!");
    if (st.ColumnIsNull(0) || st.ColumnInt(0) == 0)
        throw ledger::DocumentError("Инвентарен номер " + invN + " не е въведен в експлоатация!");
    if (core::Trim(row.NewZveno()).empty())
        throw ledger::DocumentError("Липсва \"Звено\"!");
    if (core::Trim(row.NewMol()).empty())
        throw ledger::DocumentError("Липсва \"МОЛ\"!");
    // The flag alone is not enough; the trimmed accounts must differ too. With "True" and 204 on
    // both sides this is false, and Bal_smetka is left alone.
    const bool balance =
        BalanceChanges(row) && core::Trim(row.NewBalSmetka()) != core::Trim(row.BalSmetka());
    // At least one of unit, person or balance account has to change. The same unit and person pass
    // when the account goes from 204 to 205, but a change in analytic levels alone is refused.
    if (core::Trim(row.NewZveno()) == core::Trim(row.OldZveno()) &&
        core::Trim(row.NewMol()) == core::Trim(row.OldMol()) && !balance)
        throw ledger::DocumentError("Новото местоположение съвпада със старото!");
    const std::string typed = core::Trim(built.Head.NDoc);
    // Text that is no number, zero and negative numbers are refused; an empty field gets its own
    // message.
    const auto number = core::TryStrToInt64(typed);
    if (!number || *number <= 0)
        throw ledger::DocumentError(typed.empty() ? "Липсва номер на документа"
                                                  : "Невалиден номер на документ " + typed);
    // The lookup has no year in it, so a number is taken across the whole register until its row
    // is deleted.
    if (!d.QueryValue("SELECT 1 FROM DBSys.DA_Prem WHERE Number = ?", {data::Value(*number)})
             .IsNull())
        throw ledger::DocumentError("Съществува документ с такъв номер!");
    d.Execute("UPDATE DBKart.DA_Main SET Zveno_ID = ?, Mol_ID = ? WHERE INV_N = ?",
              {TransferText(row.NewZveno()), TransferText(row.NewMol()), data::Value(invN)});
    if (balance)
        d.Execute("UPDATE DBKart.DA_Main SET Bal_smetka = ? WHERE INV_N = ?",
                  {TransferText(row.NewBalSmetka()), data::Value(invN)});
    // ArhNo1 and ArhNo2 are the key by which ReverseTransfer deletes this row. HasStandingTransfer
    // needs them together with Year and Month to find the document again.
    d.Execute("INSERT INTO DBSys.DA_Prem (Number, Year, Month, ArhNo1, ArhNo2) VALUES (?, ?, ?, "
              "?, ?)",
              {data::Value(*number), data::Value(std::int64_t{stored.Godina}),
               data::Value(std::int64_t{stored.Mesec}), data::Value(stored.Arh.Sar1),
               data::Value(stored.Arh.Sar2)});
}

// Takes the first transfer row of a stored document and skips rows of other kinds, where
// TheTransferRow would refuse them. No such row gives nullopt, which both callers treat as nothing
// to do.
std::optional<tr::TransferRow> StoredTransferRow(ledger::DocumentStore& store,
                                                 const ledger::PostedDocument& doc) {
    for (const auto& row :
         ledger::ReadRecordSet(store.RecordSet(doc, {}, false), ledger::SudForm::LinesOrStored))
        if (tr::TransferRow::IsKind(row.TipRec))
            return tr::TransferRow(row);
    return std::nullopt;
}

// Puts back the old unit, person and account from the row stored with the original document, since
// the card itself keeps just the new ones. When the document or its transfer row is not found, it
// returns without touching the card or the register.
void ReverseTransfer(data::Session& db, const ledger::StoredDocument& original,
                     const ledger::StoredDocument& /*reversal*/) {
    ledger::DocumentStore store(db);
    const auto doc = store.Find(original.Arh, original.Ned, original.Godina, original.Mesec);
    if (!doc)
        return;
    const auto row = StoredTransferRow(store, *doc);
    if (!row)
        return;
    data::Database& d = db.Db();
    const data::Value invN(core::Trim(row->InvN()));
    d.Execute("UPDATE DBKart.DA_Main SET Zveno_ID = ?, Mol_ID = ? WHERE INV_N = ?",
              {TransferText(row->OldZveno()), TransferText(row->OldMol()), invN});
    if (BalanceChanges(*row))
        d.Execute("UPDATE DBKart.DA_Main SET Bal_smetka = ? WHERE INV_N = ?",
                  {TransferText(row->BalSmetka()), invN});
    // Deleting the row frees the document number, so StoreTransfer accepts it again.
    d.Execute("DELETE FROM DBSys.DA_Prem WHERE ArhNo1 = ? AND ArhNo2 = ?",
              {data::Value(original.Arh.Sar1), data::Value(original.Arh.Sar2)});
}

} // namespace

// Walks the register and opens the documents one by one until a match, so the cost grows with the
// number of registered moves. The row's number is trimmed before comparing but invN is not: the
// caller has to pass it trimmed, or " 123" will not match "123".
bool HasStandingTransfer(data::Session& db, const std::string& invN) {
    struct Registered {
        std::int64_t Year, Month, Sar1, Sar2;
    };
    // The register is read into memory first, and the inner block ends the statement before the
    // document store starts its own reading.
    std::vector<Registered> moves;
    {
        auto st = db.Db().Prepare("SELECT Year, Month, ArhNo1, ArhNo2 FROM DBSys.DA_Prem");
        while (st.Step())
            moves.push_back({st.ColumnInt(0), st.ColumnInt(1), st.ColumnInt(2), st.ColumnInt(3)});
    }
    ledger::DocumentStore store(db);
    for (const auto& m : moves) {
        const auto doc = store.Find({m.Sar1, m.Sar2}, kTransferNed, static_cast<int>(m.Year),
                                    static_cast<int>(m.Month));
        // A register row whose document is not found, or is marked as reversed, does not count as
        // a standing move.
        if (!doc || doc->BelStorno != 0)
            continue;
        if (const auto row = StoredTransferRow(store, *doc); row && core::Trim(row->InvN()) == invN)
            return true;
    }
    return false;
}

// The functions above are local to this file, so these pointers are the way the ledger reaches
// them. Build makes the postings, AfterStore writes the card and register, and AfterReverse undoes
// those writes; a change to what one writes usually needs the matching change in the other.
void RegisterTransferType() {
    ledger::DocumentType type;
    type.Ned = kTransferNed;
    type.RightL1 = 1;
    type.RightL2 = 710;
    type.RightL3 = kTransferNed;
    type.CheckValues = &tr::CheckRowValues;
    type.Build = &BuildTransfer;
    type.AfterStore = &StoreTransfer;
    type.AfterReverse = &ReverseTransfer;
    ledger::RegisterDocumentType(type);
}

} // namespace assets
