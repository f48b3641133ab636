// The screen-document rows of the invoice 9721: the header with the accounting direction, the
// firm's IBAN setting and the advance marker; the goods rows with the parameter account of their
// kind, the client and the invoice number as levels and the advance marker; the service and
// text lines; the VAT-ledger row. Positions are 1-based, as the values stand in the row's SUD
// text; the positions the sales invoice's builder reads are those of the 789 rows.
#pragma once
#include <cstddef>

#include "sales/posting/InvoiceRows.h"

namespace sales::invoice_9721_rows {

inline constexpr int kHeader = 20;
inline constexpr int kGoods = 22;
inline constexpr int kService = 23;
inline constexpr int kText = 24;
inline constexpr int kVatLedger = 3;

// The line kinds of the window (Sign) and the menu codes they come from.
inline constexpr int kSignMaterials = 97211;
inline constexpr int kSignText = 97212;
inline constexpr int kSignService = 97213;
inline constexpr int kSignGoods = 97215;
inline constexpr int kSignProducts = 97217;

// The advance marker of an invoice that is no advance invoice.
inline constexpr const char* kNoAdvance = "_";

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
                             IbanFormat = 39, Advance = 40;
inline constexpr std::size_t Size = 40;
} // namespace Header

// Row 22.
namespace Goods {
inline constexpr std::size_t Skld = 1, Mat_Usl = 2, NoPart = 3, Mrka1 = 4, Mrka2 = 5, Kol1 = 6,
                             Kol2 = 7, EdCena = 8, Suma = 9, DDS = 10, Smetka = 11, CustId = 12,
                             ENDoc = 13, An3 = 14, Zero15 = 15, Zero16 = 16, MSmetka = 17,
                             Smetka_Pr = 18, An1_Pr = 19, An2_Pr = 20, An3_Pr = 21, An4_Pr = 22,
                             An5_Pr = 23, MSmetka_Pr = 24, CenaSch = 25, Ordinal = 26, Advance = 27;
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

// The record row kind of a line kind (Sign); 0 for a kind the window does not write.
int RowKindOfSign(int sign);
// The parameter account (ParamAcc) of a goods line kind: 30, 33 or 35; 0 for other kinds.
int ParamAccountOfSign(int sign);
// The line kind of a goods menu code (200, 205, 210); 0 for other codes.
int SignOfGoodsKind(int kind);

} // namespace sales::invoice_9721_rows
