// The VAT ledger rows of posted documents: the row each VAT row record of a stored document
// gives (DDSPROD_EURO from 2007, S_DDDS before), the storno rows of a reversal and the removal of
// a document's rows, all in the transaction of the document.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ledger/posting/PostingTypes.h"
#include "vat/posting/VatBasis.h"

namespace data {
class Session;
}

namespace vat {

// "Невалиден ред за дневника по ДДС: ред N", N the record's line counted from 1.
std::string InvalidRecordLine(int line);
// "Неизвестно основание C на ред N": an entry of basis C that the ledger has no column for, in
// the record of the document's row N.
std::string UnknownBasis(const std::string& code, std::int64_t row);

// The VAT of the record in leva: each entry (without entries, the whole tax base and VAT as
// one) converted by LevaEntry at `rate` and rounded to `decimals`, summed whatever columns the
// entries go to. The one figure a document in another currency posts to 4531 or 4532 and its
// ledger row holds. Throws ledger::DocumentError naming the line the ledger row could not take.
double RecordVat(data::Session& db, const ledger::DocumentRow& record, int ledger, double rate,
                 int decimals);
// The record's tax base and VAT in leva, each entry converted as for RecordVat and summed: the
// figures a print of a document in another currency states in leva.
BasisEntry RecordInLeva(data::Session& db, const ledger::DocumentRow& record, int ledger,
                        double rate, int decimals);

// Writes one ledger row for every row of the type's VatRowKind; nothing for a type without one
// or a document without such a row. Throws ledger::DocumentError (the save is refused) for a
// record whose ledger is not "1" or "2", whose accounting date is no date of the firm's years,
// whose amounts are no numbers, whose entry names a basis the ledger has no column for
// (UnknownBasis), or whose row exists already.
void WriteVatLedgerRows(data::Session& db, const ledger::DocumentType& type,
                        const std::vector<ledger::DocumentRow>& rows,
                        const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);

// A storno row for every ledger row of the reversed document, dated by the reversal.
void WriteStornoVatRows(data::Session& db, const ledger::StoredDocument& original,
                        const ledger::StoredDocument& reversal);

// Deletes the ledger rows of the document.
void DeleteVatLedgerRows(data::Session& db, ledger::ArchiveNumbers arh);

// The VAT period of a date: the firm's DDS_Period that holds it, else its month.
int VatPeriodOf(data::Session& db, core::DateTime date);

// The regeneration's writer: of the rows WriteVatLedgerRows writes for the document (`stored`),
// only those it places in ledger `vid` of `period` of `year`, from 2007 on. With `original`, the
// document is the reversal of that one and carries its rows: the storno rows of the reversal in
// their place, dated by the reversal. Amounts rounded to `decimals` (the firm's amount
// decimals). The number of rows written; throws as WriteVatLedgerRows.
int RewriteVatLedgerRows(data::Session& db, const ledger::DocumentType& type,
                         const std::vector<ledger::DocumentRow>& rows,
                         const ledger::BuiltDocument& built, const ledger::StoredDocument& stored,
                         const ledger::StoredDocument* original, int year, int period, int vid,
                         int decimals);

} // namespace vat
