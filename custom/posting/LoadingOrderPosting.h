// The furniture maker's finished pieces on the server: their stock in a warehouse with the
// production record of each piece, the loading order (701) that marks the pieces it takes and
// refuses a piece already on another one, and the clearing of a piece's dispatch status.
#pragma once
#include <string>

#include "ledger/posting/PostingTypes.h"
#include "platform/data/Value.h"
#include "server/api/TServerMethods1Ops.h"

namespace data {
class Session;
}

namespace custom {

inline constexpr int kLoadingOrderType = 701;

// RowType of a stock row: a free piece, a piece without a production record, one on a waybill
// and one invoiced while still in stock. A piece on a loading order is not in the list.
inline constexpr int kPieceFree = 0, kPieceUnknown = 10, kPieceOnWaybill = 20, kPieceInvoiced = 30;

// The pieces (the finished products by batch) of the warehouse at the date, one row each with
// the fields of the finished-goods stock window (An1, An2, ScanFl, RowType, Mat, NalKol, Mrka,
// ZEdc, KursNom, KursZNum, ZData, Cust, CustId, Exped_Date, CuItemId, DostCity, PONum, Packs,
// TOVNum, ScanStatus, FaktNom, OrgRec, RecId, Perfo, Smetka), ordered by the piece's code.
// Throws core::Error for a warehouse not in the catalogue.
data::Bytes FinishedPieceRows(data::Session& db, const std::string& warehouse, core::DateTime day);

// Refused: no head, a head without a valid day or number, no piece, a piece without its code.
ledger::BuiltDocument BuildLoadingOrder(data::Session& db,
                                        const std::vector<ledger::DocumentRow>& rows);

// The type with the right of 3/312/701, its builder and its steps.
ledger::DocumentType LoadingOrderDocumentType();

void RegisterLoadingOrderOperations(server::TServerMethods1Registry& methods);

} // namespace custom
