// The issue request of a posted request (302) or samples protocol (3021) with its product labels
// on the thermal label printer, and the issue request to the warehouses of a stored sales
// document (789, 788, 729), one request per issuing warehouse.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class DataSet;
}

namespace printing {

class AmountLines;
class TFormPrintIskane;
struct PostedDocumentKey;

// The rows of ed (all fields) from the first while they belong to the document key, into the
// layout's head and rows with the head's captions: 3021 the head, 3022 a material, 3023 a text;
// other kinds are skipped. Figures that are not numbers print empty and are counted in amounts.
void FillIssueRequest(TFormPrintIskane& form, data::DataSet& ed, const PostedDocumentKey& key,
                      AmountLines& amounts);

// The posted request; "Липсва такова искане за разход !" when it is not there. Then, when
// setting 1/705/302/101 is on and the user wants them, its labels.
void PrintIssueRequest(int Godina, int Mesec, int NED, std::int32_t Sar1, std::int32_t Sar2,
                       const std::string& DocDate);

// The requests of the sales document from Print_Iskane_Prodajba; "NotFound" when the data
// cannot be had.
void PrintSalesIssueRequest(core::DateTime DocDate, int NED, std::int64_t Sar1, std::int64_t Sar2);

// Registers the kinds of the issue requests (302, 3021).
void InstallIssueRequestPrints();

} // namespace printing
