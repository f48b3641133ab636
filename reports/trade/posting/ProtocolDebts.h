// What is still open under protocols at the end of a month, read from the quantity balances of
// both arrays: the customers' consignment protocols, the purchase protocols, the goods received
// on consignment; the supplier protocol debts; and the consigned goods sold and not paid.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace trade {

// Which remainders: Consi 0 the customers' protocols (the consignee goods accounts of operation
// codes 200, 205 and 210, levels consignee analytic / article / protocol / currency / price), or,
// with Dost > 0, the account of operation code Dost (supplier / article / protocol / currency /
// price); Consi 1 and 2 the consignors' accounts of consignment settings 3 and 4 (article /
// supplier / protocol / currency / price).
struct ProtocolDebtQuery {
    int Year = 0, Month = 0;
    std::string Customer, Protocol;
    bool IncludeZero = false;
    int Consi = 0;
    int Dost = 0;
    std::string PriceList; // empty: the protocol prices
};

// One row per customer, protocol, article, price, currency and account (the columns of the
// work table RForValProt): Kol the debit less the credit quantity up to the month, ObDt and ObKt
// the turnovers, Saldo the same remainder, with Consi 2 NewEdCena the sold (debit) quantity,
// and the names. Rows whose debit equals their credit
// are left out unless IncludeZero. Throws core::Error for a month out of range or a price list
// that does not exist.
std::unique_ptr<data::MemTable> ProtocolRemainders(data::Session& db, const ProtocolDebtQuery& q);

// The purchase protocols' goods per supplier, protocol and article up to the month (account of
// operation code 20): ObKt received, OBdT invoiced, VALCena the protocol price, with the names.
std::unique_ptr<data::MemTable> SupplierProtocolGoods(data::Session& db, int Year, int Month,
                                                      const std::string& Supplier,
                                                      const std::string& Protocol,
                                                      bool IncludeZero);

// The consigned goods sold and not paid at a date: the postings of the account of consignment
// setting 8 (customer / article / branch) of both arrays up to the date, per customer and
// article (Cust, St, MatTxt, Mrk, SDT, SKT, KDT, KKT, ValTxt).
std::unique_ptr<data::MemTable> ConsignmentSoldUnpaid(data::Session& db, core::DateTime Date,
                                                      const std::string& Customer,
                                                      const std::string& Branch,
                                                      const std::string& Article);

} // namespace trade
