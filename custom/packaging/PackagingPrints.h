// The packaging customer's prints of its posted documents over the shared label module: the
// packing list 615 with its pallet labels, the packing order 346, the quality marks 3063 and the
// material labels of the quality check 317.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace data {
class DataSet;
}
namespace warehouse {
class TDunovartaBBC_Frm;
}

namespace custom {

// What the prints read of the catalogues, the settings and the firm; the program's reads go to
// the server (ServerPackagingSources), a test gives its own.
class PackagingSources {
public:
    virtual ~PackagingSources() = default;
    // The fields (comma-separated) of the row of the catalogue with the key, in order; empty
    // when there is no such row or the key is blank.
    virtual std::vector<std::string> Card(const std::string& table, const std::string& fields,
                                          const std::string& key) = 0;
    virtual std::string Setting(int menu1, int menu2, int feature, int kind) = 0;
    virtual std::string FirmEnglishAddress() = 0;
};
PackagingSources& ServerPackagingSources();

// The packing list's rows (TipRec, SUD) into the module's pallets and its layouts' variables.
struct PackingListFill {
    std::string PackKind;                // MAT.Partida of the first pallet's product
    std::vector<std::string> CodeErrors; // pallets whose SSCC could not be made
};
PackingListFill FillPackingList(warehouse::TDunovartaBBC_Frm& m, data::DataSet& rows,
                                PackagingSources& sources);
// The layout of the packing list itself: frxPackingList for kinds 1124, 1301 and 1505, else
// frxNonPMI_Packing.
const char* PackingListLayout(const std::string& packKind);

// The prints (Sar1, Sar2: the archive numbers; Date: the accounting date). Rows, when given,
// are the pallets already made (PallCDS's fields), and the document is not read.
void PrintPackingListAndLabels(std::int64_t Sar1, std::int64_t Sar2, bool WithPalletLabels,
                               data::DataSet* Rows, core::DateTime Date);
void PrintPackingOrder(std::int64_t Sar1, std::int64_t Sar2, core::DateTime Date);
void PrintQualityMarkDocument(std::int64_t Sar1, std::int64_t Sar2, core::DateTime Date);
void PrintMaterialLabels(std::int64_t Sar1, std::int64_t Sar2, core::DateTime Date);

// The rows of the posted documents into the module (the prints' reading, apart for tests).
void FillPackingOrder(warehouse::TDunovartaBBC_Frm& m, data::DataSet& rows,
                      const std::string& author);
void FillQualityMarks(warehouse::TDunovartaBBC_Frm& m, data::DataSet& rows, int authorNo,
                      const std::string& author, PackagingSources& sources);
void FillMaterialLabels(warehouse::TDunovartaBBC_Frm& m, data::DataSet& rows,
                        const std::string& author, PackagingSources& sources);

// Installs the prints for the print router and the invoice's packing lists.
void InstallPackagingPrints();

} // namespace custom
