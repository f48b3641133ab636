// The print of the VIES declaration (menu 3/308, feature 901): year, period and confirmation,
// then the sums and the lines of the period read through the server, and the preview.
#pragma once
#include <string>

namespace data {
class MemTable;
}

namespace vat {

// The sums of the sales rows of (Year, Period) whose customer is of an EU member state and that
// have an amount in one of the three columns.
struct ViesDeclarationSums {
    double Vod = 0, Chl22 = 0, DS3 = 0;
};

// The sums, and the lines grouped by the customer's VAT number appended to Rows (Godina, Period,
// DanN, K3, DanOsn_3Str, DanOsn_Chl22). Throws core::Error when they cannot be read.
ViesDeclarationSums ReadViesDeclaration(int Year, int Period, data::MemTable& Rows);

// Feature 901: the steps with Back and Exit, then the preview.
void BuildViesDeclaration();

} // namespace vat
