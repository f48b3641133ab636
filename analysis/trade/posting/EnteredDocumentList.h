// The accounting documents entered in a period: the heads of both arrays, one kind and one user
// or all, with the contragent and the total their owners' head rows give.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace analysis {

struct EnteredDocumentsQuery {
    bool ByEntryDate = true; // the entry date DataW, else the accounting date DataSch
    core::DateTime From{}, To{};
    int Kind = 0; // KWidDoc; 0: all
    int User = 0; // SPOT; 0: all
};

// NED, MDS_Text (the kind's name), NDoc, DataSch, CustID, CustName, StopOp, ST (the total),
// Sar1, Sar2, Description, by date and archive numbers, both ends of the period included. The
// contragent and total are read from the head rows of the sales and purchase invoices; other
// documents leave them empty.
std::unique_ptr<data::MemTable> EnteredDocuments(data::Session& db, const EnteredDocumentsQuery& q);

} // namespace analysis
