// The screen-document rows of the consignment protocols: the protocol with discounts (9716) and
// the plainer protocol (9711). Every row kind's values in a fixed order, named once for the
// windows' writer and the server's builders. Positions are 1-based, as the values stand in the
// row's SUD text.
#pragma once
#include <cstddef>

#include "sales/posting/InvoiceRows.h"

namespace sales::protocol_rows {

inline constexpr int kProtocolNed = 9716;
inline constexpr int kPlainProtocolNed = 9711;

// Row kinds (TipRec); a line's row kind is its Sign.
inline constexpr int kHeader = 96;
inline constexpr int kGoods = 97;
inline constexpr int kText = 24;
inline constexpr int kFromProtocol = 51;

// Row 96: 27 values on 9716, the first 26 on 9711.
namespace Header {
inline constexpr std::size_t SchDate = 1, ENDoc = 2, DocDate = 3, DueDate = 4, Valuta = 5,
                             PriceList = 6, Description = 7, CustId = 8, CustName = 9,
                             CustCity = 10, CustAddr = 11, CustPhone = 12, CustBank = 13,
                             CustBankAccount = 14, CustMol = 15, CustVatNo = 16, CustBulstat = 17,
                             Polu = 18, PoluAddr = 19, PoluPass = 20, PoluEGN = 21, Sum = 22,
                             DDS = 23, SumDDS = 24, NachPl = 25, Rate = 26, Iban = 27;
inline constexpr std::size_t Size = 27;
inline constexpr std::size_t PlainSize = 26;
} // namespace Header

// Row 97: 23 values on 9716, the first 19 on 9711. Smetka to An5 are the stock path, CenaSch the
// book value.
namespace Goods {
inline constexpr std::size_t Skld = 1, Mat_Usl = 2, NoPart = 3, Mrka1 = 4, Mrka2 = 5, Kol1 = 6,
                             Kol2 = 7, EdCena = 8, Suma = 9, DDS = 10, Smetka = 11, An1 = 12,
                             An2 = 13, An3 = 14, An4 = 15, An5 = 16, CenaSch = 17, Wath = 18,
                             Ordinal = 19, Koef = 20, OtsGrp = 21, OtsSumPrc = 22, OtsStoinost = 23;
inline constexpr std::size_t Size = 23;
inline constexpr std::size_t PlainSize = 19;
} // namespace Goods

// Row 24.
namespace Text {
inline constexpr std::size_t Text = 1, Ordinal = 2;
inline constexpr std::size_t Size = 2;
} // namespace Text

// Row 51 (9716 only): goods taken from a consignment protocol; Smetka to An5 the path they
// leave, Smetka_Pr to An5_Pr the path they go to.
namespace FromProtocol {
inline constexpr std::size_t Skld = 1, Mat_Usl = 2, NoPart = 3, Mrka1 = 4, Mrka2 = 5, Kol1 = 6,
                             Kol2 = 7, EdCena = 8, Suma = 9, DDS = 10, CenaSch = 11, Smetka = 12,
                             An1 = 13, An2 = 14, An3 = 15, An4 = 16, An5 = 17, Smetka_Pr = 18,
                             An1_Pr = 19, An2_Pr = 20, An3_Pr = 21, An4_Pr = 22, An5_Pr = 23,
                             Ordinal = 24, Koef = 25, OtsGrp = 26, OtsSumPrc = 27, OtsStoinost = 28,
                             Protocol = 29, CustId = 30;
inline constexpr std::size_t Size = 30;
} // namespace FromProtocol

// The number of values of a row kind of the protocol type `ned`; kinds the type does not have
// (and any other type) have none.
std::size_t LayoutSize(int ned, int tipRec);

// A row of the kind with all its values empty (Set, Get and Sud as for the 789 rows).
invoice_rows::InvoiceRow MakeRow(int ned, int tipRec);

} // namespace sales::protocol_rows
