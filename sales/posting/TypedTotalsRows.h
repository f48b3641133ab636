// The screen-document rows of the sales invoice with typed totals (729): the header with the
// accounting direction and the three totals the user typed, the goods, service and text lines
// and the VAT-ledger row. Positions are 1-based, as the values stand in the row's SUD text; the
// positions the sales invoice's builder reads are those of the 789 rows.
#pragma once
#include <cstddef>

#include "sales/posting/InvoiceRows.h"

namespace sales::typed_totals_rows {

inline constexpr int kHeader = 20;
inline constexpr int kGoods = 22;
inline constexpr int kGoodsFromProtocol = 25;
inline constexpr int kService = 23;
inline constexpr int kText = 24;
inline constexpr int kVatLedger = 3;

// Row 20.
namespace Header {
inline constexpr std::size_t SchDate = 1, Sdel = 2, WidDoc = 3, ENDoc = 4, DocDate = 5, NachPl = 6,
                             Valuta = 7, Rate = 8, PriceList = 9, GSmetka = 10, GAn1 = 11,
                             GAn2 = 12, GAn3 = 13, GAn4 = 14, GAn5 = 15, GVari = 16, CustId = 17,
                             CustName = 18, CustCity = 19, CustAddr = 20, CustPhone = 21,
                             CustBank = 22, CustBankCode = 23, CustMol = 24, CustReceiver = 25,
                             CustVatNo = 26, CustBulstat = 27, DostBank = 28, DostBankAccount = 29,
                             DostMol = 30, Sum = 31, DDS = 32, SumDDS = 33, DueDate = 34,
                             Description = 35, PoluAddr = 36, PoluPass = 37, PoluEGN = 38,
                             ContractNom = 39, Unit = 40;
inline constexpr std::size_t Size = 40;
} // namespace Header

// Rows 22 and 25.
namespace Goods {
inline constexpr std::size_t Skld = 1, Mat_Usl = 2, NoPart = 3, Mrka1 = 4, Mrka2 = 5, Kol1 = 6,
                             Kol2 = 7, EdCena = 8, Suma = 9, DDS = 10, Smetka = 11, An1 = 12,
                             An2 = 13, An3 = 14, An4 = 15, An5 = 16, MSmetka = 17, Smetka_Pr = 18,
                             An1_Pr = 19, An2_Pr = 20, An3_Pr = 21, An4_Pr = 22, An5_Pr = 23,
                             MSmetka_Pr = 24, CenaSch = 25;
inline constexpr std::size_t Size = 25;
} // namespace Goods

// Row 23.
namespace Service {
inline constexpr std::size_t Mat_Usl = 1, Mrka1 = 2, Mrka2 = 3, Kol1 = 4, Kol2 = 5, EdCena = 6,
                             Suma = 7, DDS = 8, Smetka = 9, An1 = 10, An2 = 11, An3 = 12, An4 = 13,
                             An5 = 14, MSmetka = 15;
inline constexpr std::size_t Size = 15;
} // namespace Service

// Row 24.
namespace Text {
inline constexpr std::size_t Text = 1;
inline constexpr std::size_t Size = 1;
} // namespace Text

// Row 3.
namespace VatLedger {
inline constexpr std::size_t SchDate = 1, DDSRejim = 2, NameDDS = 3, WidDoc = 4, ENDoc = 5,
                             DocDate = 6, Period = 7, One = 8, Sdel = 9, CustId = 10, CustName = 11,
                             CustTownAddr = 12, CustVatNo = 13, Base = 14, VAT = 15, Total = 16,
                             VatAccount = 17, SumAkciz = 18, Zero19 = 19, Zero24 = 24;
inline constexpr std::size_t Size = 24;
} // namespace VatLedger

// The number of values of a row kind; 0 for kinds the invoice does not have.
std::size_t LayoutSize(int tipRec);

// A row of the kind with all its values empty (Set, Get and Sud as for the 789 rows).
invoice_rows::InvoiceRow MakeRow(int tipRec);

} // namespace sales::typed_totals_rows
