// The transfers between warehouses (3/312/721-724): the steps, the articles moved per pair of
// warehouses read from the receiving posting lines of the transfers (printed on TfmMovement),
// and the list of transfer documents of a period (printed on TPrnMoveSkl_Frm).
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Form.h"

namespace data {
class MemTable;
}

namespace stock {

class TfmMovement;
class TPrnMoveSkl_Frm;

struct TransfersParams {
    int DocType = 301;      // 301 transfers, 309 transfers of temporary imports
    bool Documents = false; // "Обобщена": the list of transfer documents
    core::DateTime From, To;
    int Subject = 1; // 1 materials, 2 goods, 3 finished products, 4 and 5 work in progress
    std::string SubjectText;
    std::string FromWarehouse, ToWarehouse, Material; // empty: all
    std::string PriceList; // valued at its sale prices; empty: book value
    bool WithLots = false; // false: the lots count as their article
    std::string Mol;       // the receiving person of the transfers; empty: any
};

// "Премествания на <subject> по складове" (301) or "Преместване на временен внос" (309).
std::string TransfersTitle(const TransfersParams& p);

// The articles moved: one row per (OtSklad, VSklad, MatN) with Kol and Stoin summed over the
// receiving lines of both arrays, each transfer once, and the names (MatName, Miarka,
// MiarkaName, Gr, GrCh, GrChCh, OtSkladName, VSkladName). Null when the read failed (the message
// shown).
std::unique_ptr<data::MemTable> BuildTransferRows(const TransfersParams& p);

// The transfer documents of the period (Data, NoIsk, OtSkl, OtSklName, ToSkl, ToSklName, SumKol,
// SumST). Null when the read failed (the message shown).
std::unique_ptr<data::MemTable> BuildTransferDocuments(const TransfersParams& p);

ui::Owned<TfmMovement> MakeTransfersLayout(const std::string& title, const TransfersParams& p,
                                           const data::MemTable& rows);
ui::Owned<TPrnMoveSkl_Frm> MakeTransferDocumentsLayout(const std::string& title,
                                                       const TransfersParams& p,
                                                       const data::MemTable& rows);

// Built and previewed, or the no-data message.
void BuildWarehouseTransfers(const std::string& title, const TransfersParams& p);

// The steps and the report; periodic asks the kind and a period, otherwise a year and a month.
void ReportWarehouseTransfers(const std::string& Title, int DocType, bool Periodic);

} // namespace stock
