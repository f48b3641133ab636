// The files for distributors (5/50/564 and 565): the assortment with the prices of one price
// list ("ASOR.txt") or the customer list ("KLIENTI.txt"), ";"-separated, in the format of the
// "Евросъплай" (1) or "Тронвела" (2) distributor, from the server's catalogues; and the rows of
// a transfer for a handheld terminal.
#pragma once
#include <string>
#include <vector>

namespace data {
class DataSet;
}

namespace trade {

// The article lines of a posted transfer (rows 3012 and 3014) for a handheld terminal:
// "alternative name;quantity;0;;article code", saved where the user chooses ("NAl.txt").
void ExportDocumentRowsToText(int Sar1, int Sar2, int NED);

// Mode 1 the assortment, 2 the customers; the file name proposed at first.
void ExportDistributorCatalogue(const std::string& Title, int Mode, const std::string& FileName);

// The assortment lines (UTF-8, CR LF) of the rows of Gr, GrName, GrCh, SGrName, ID, Name,
// FirstMr, SIZE and Price; in the "Тронвела" format articles without a size are left out, with
// SkipLots those of a lot too, and Missing gets "code - name" of each article without a price.
std::string DistributorAssortmentLines(data::DataSet& Rows, int Format, bool SkipLots,
                                       std::vector<std::string>& Missing);

// The "Тронвела" customer lines: one per branch of the customer in Branches (CuId, Id, FADDR,
// ordered by CuId), or one for the customer without branches.
std::string DistributorCustomerLines(data::DataSet& Customers, data::DataSet& Branches);

} // namespace trade
