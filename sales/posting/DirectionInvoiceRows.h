// The screen-document rows of the direction-based invoice (727), its proforma (728) and the
// invoice of consigned goods (9712): every row kind's values in a fixed order, named once for
// the window's writer and the server's builders. Positions are 1-based, as the values stand in
// the row's SUD text.
#pragma once
#include <cstddef>

#include "sales/posting/InvoiceRows.h"

namespace sales::direction_invoice_rows {

// Row kinds (TipRec); a line's row kind is its Sign.
inline constexpr int kHeader = 20;
inline constexpr int kGoods = 22;
inline constexpr int kGoodsFromProtocol = 25;
inline constexpr int kFixedAsset = 27;
inline constexpr int kService = 23;
inline constexpr int kText = 24;
inline constexpr int kVatLedger = 3;
inline constexpr int kCash = 29;

// Row 20.
namespace Header {
inline constexpr std::size_t SchDate = 1, Sdel = 2, WidDoc = 3, ENDoc = 4, DocDate = 5, NachPl = 6,
                             Valuta = 7, Rate = 8, PriceList = 9, GSmetka = 10, GAn1 = 11,
                             GAn2 = 12, GAn3 = 13, GAn4 = 14, GAn5 = 15, GVari = 16, CustId = 17,
                             CustName = 18, CustCity = 19, CustAddr = 20, CustPhone = 21,
                             CustBank = 22, CustBankAccount = 23, CustMol = 24, CustReceiver = 25,
                             CustVatNo = 26, CustBulstat = 27, DostBank = 28, DostBankAccount = 29,
                             DostMol = 30, Sum = 31, DDS = 32, SumDDS = 33, DueDate = 34,
                             Description = 35, PoluAddr = 36, PoluPass = 37, PoluEGN = 38,
                             SvobText = 39;
inline constexpr std::size_t Size = 39;
} // namespace Header

// Rows 22, 25 and 27.
namespace Goods {
inline constexpr std::size_t Skld = 1, Mat_Usl = 2, NoPart = 3, Mrka1 = 4, Mrka2 = 5, Kol1 = 6,
                             Kol2 = 7, EdCena = 8, Suma = 9, DDS = 10, Smetka = 11, An1 = 12,
                             An2 = 13, An3 = 14, An4 = 15, An5 = 16, MSmetka = 17, Smetka_Pr = 18,
                             An1_Pr = 19, An2_Pr = 20, An3_Pr = 21, An4_Pr = 22, An5_Pr = 23,
                             MSmetka_Pr = 24, CenaSch = 25, Ordinal = 26, Wath = 27;
inline constexpr std::size_t Size = 27;
} // namespace Goods

// Row 23.
namespace Service {
inline constexpr std::size_t Mat_Usl = 1, Mrka1 = 2, Mrka2 = 3, Kol1 = 4, Kol2 = 5, EdCena = 6,
                             Suma = 7, DDS = 8, Smetka = 9, An1 = 10, An2 = 11, An3 = 12, An4 = 13,
                             An5 = 14, MSmetka = 15, Ordinal = 16;
inline constexpr std::size_t Size = 16;
} // namespace Service

// Row 24.
namespace Text {
inline constexpr std::size_t Text = 1, Ordinal = 2;
inline constexpr std::size_t Size = 2;
} // namespace Text

// Row 3: values 17 and 18 stay empty (the VAT goes to the firm's VAT account), 19-24 are "0".
namespace VatLedger {
inline constexpr std::size_t SchDate = 1, DDSRejim = 2, NameDDS = 3, WidDoc = 4, ENDoc = 5,
                             DocDate = 6, Period = 7, One = 8, Sdel = 9, CustId = 10, CustName = 11,
                             CustTownAddr = 12, CustVatNo = 13, Base = 14, VAT = 15, Total = 16,
                             VatAccount = 17, Empty18 = 18, Zero19 = 19, Zero24 = 24;
inline constexpr std::size_t Size = 24;
} // namespace VatLedger

// Row 29: Dt the cash path, Kt the customer path, the total with VAT in the document's currency.
namespace Cash {
inline constexpr std::size_t CashSmetka = 1, CashAn1 = 2, CashAn2 = 3, CashAn3 = 4, CashAn4 = 5,
                             CashAn5 = 6, Zero7 = 7, Smetka = 8, An1 = 9, An2 = 10, An3 = 11,
                             An4 = 12, An5 = 13, Zero14 = 14, SumDDS = 15;
inline constexpr std::size_t Size = 15;
} // namespace Cash

// The number of values of a row kind; kinds without a layout (26 and any other) have none.
std::size_t LayoutSize(int tipRec);

// A row of the kind with all its values empty (Set, Get and Sud as for the 789 rows).
invoice_rows::InvoiceRow MakeRow(int tipRec);

} // namespace sales::direction_invoice_rows
