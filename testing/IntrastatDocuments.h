// The rows an Intrastat month is built from: the EU countries and the suppliers and customers in
// them, materials with customs codes, and posted purchase invoices (725), purchase protocols
// (9713) and sales invoices (789) with their Intrastat codes, in either array.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "testing/StoredDocumentRows.h"

namespace data {
class Database;
}

namespace testkit {

// Countries DE, AT and FR (EU), BG, US (outside it); supplier 501 in DE and 502 in US; customers
// 601 in FR, 602 in BG and 603 in a country the catalogue lacks; material 100 (customs code
// 84713000, 2.5 kg, supplementary unit "p/st") and 200 (code 85171200 without a unit, no
// weight); one row in each code list (nature of transaction 11, procedure 1, terms EXW,
// transport 3, region 22).
void AddIntrastatCatalogues(data::Database& db);

// The header of an Intrastat document: the supplier or customer, the deal (725: "13"; 789: "2"),
// the document kind (725), the rate and the codes; Country is the sales invoice's destination.
struct IntrastatHead {
    std::string Party;
    std::string Deal;
    std::string Kind = "7";
    double Rate = 1;
    std::string Sdelka, UslDost, Region, Transport, NacTr, Country;
};

// The head of a purchase from supplier 501 in DE (deal 13) in EUR at 1.95583, with the codes of
// the code lists (nature 11, EXW, region 22, transport 3, transport nationality DE).
inline IntrastatHead GermanPurchaseHead() {
    return {.Party = "501",
            .Deal = "13",
            .Rate = 1.95583,
            .Sdelka = "11",
            .UslDost = "EXW",
            .Region = "22",
            .Transport = "3",
            .NacTr = "DE",
            .Country = ""};
}

// A goods line: material, quantity, amount in the document's currency, its codes (Region and
// Code on the lines that carry them) and statistical value; Values cuts the row to that many
// values when not 0.
struct IntrastatGoods {
    std::string Mat;
    double Qty = 0, Amount = 0;
    std::string Country, Origin, Procedure, StatValue, Region, Code;
    std::size_t Values = 0;
};

std::vector<StoredRow> PurchaseInvoiceRows(const IntrastatHead& head,
                                           const std::vector<IntrastatGoods>& lines);
std::vector<StoredRow> PurchaseProtocolRows(const IntrastatHead& head,
                                            const std::vector<IntrastatGoods>& lines);
std::vector<StoredRow> SalesInvoiceRows(const IntrastatHead& head,
                                        const std::vector<IntrastatGoods>& lines);

// A posted document in the archive (DbSysA) or the daily array (DbSysD); BelStorno 1 marks it
// reversed.
void AddPostedDocument(data::Database& db, bool archive, int ned, int year, int month,
                       std::int64_t sar1, std::int64_t sar2, const std::string& isoDay,
                       const std::string& ndoc, const std::vector<StoredRow>& rows,
                       int belStorno = 0);

// The sales invoice's row of the register F_PROD.
void AddSalesRegisterRow(data::Database& db, const std::string& ndoc, const std::string& customer,
                         int year, int month, const std::string& isoDay, std::int64_t sar1,
                         std::int64_t sar2);

} // namespace testkit
