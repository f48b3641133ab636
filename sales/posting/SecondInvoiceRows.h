// The screen-document rows of the second sales invoice (788) and the forms built on it: the
// excise invoice (787), the retail-chain invoice (799) and the retail-chain goods receipt (3039).
// Every row kind's values in a fixed order, named once for the forms' writer and the server's
// builders. Positions are 1-based, as the values stand in the row's SUD text.
#pragma once
#include <cstddef>

#include "sales/posting/InvoiceRows.h"

namespace sales::second_invoice_rows {

// Row kinds (TipRec); a line's row kind is its Sign.
inline constexpr int kHeader = 20;
inline constexpr int kGoods = 22;
inline constexpr int kGoodsFromProtocol = 25;
inline constexpr int kGoodsOther = 27;
inline constexpr int kGoodsBilla = 49;
inline constexpr int kGoodsMarked = 70621;
inline constexpr int kService = 23;
inline constexpr int kText = 24;
inline constexpr int kExcise = 59;
inline constexpr int kVatLedger = 3;
inline constexpr int kCash = 29;
// The goods receipt's rows: "3039" followed by the kind.
inline constexpr int kReceiptHeader = 303920;
inline constexpr int kReceiptGoods = 303949;
inline constexpr int kReceiptText = 303924;

// Rows 20 (42 values) and 303920 (the first 40).
namespace Header {
inline constexpr std::size_t SchDate = 1, Sdel = 2, WidDoc = 3, ENDoc = 4, DocDate = 5, NachPl = 6,
                             Valuta = 7, Rate = 8, PriceKind = 9, GSmetka = 10, GAn1 = 11,
                             GAn2 = 12, GAn3 = 13, GAn4 = 14, GAn5 = 15, GVari = 16, CustId = 17,
                             CustName = 18, CustCity = 19, CustAddr = 20, CustPhone = 21,
                             CustBank = 22, CustBankAccount = 23, CustMol = 24, CustReceiver = 25,
                             CustVatNo = 26, CustBulstat = 27, DostBank = 28, DostBankAccount = 29,
                             DostMol = 30, Sum = 31, DDS = 32, SumDDS = 33, DueDate = 34,
                             Description = 35, PoluAddr = 36, PoluPass = 37, PoluEGN = 38,
                             ContractNom = 39, Unit = 40, SumAkciz = 41, Setting815 = 42;
inline constexpr std::size_t Size = 42;
inline constexpr std::size_t ReceiptSize = 40;
} // namespace Header

// Rows 22, 25, 27, 70621 (31 values), 49 and 303949 (33).
namespace Goods {
inline constexpr std::size_t Skld = 1, Mat_Usl = 2, NoPart = 3, Mrka1 = 4, Mrka2 = 5, FirstKol = 6,
                             Kol2 = 7, FirstEdCena = 8, Suma = 9, DDS = 10, Smetka = 11, An1 = 12,
                             An2 = 13, An3 = 14, An4 = 15, An5 = 16, MSmetka = 17, Smetka_Pr = 18,
                             An1_Pr = 19, An2_Pr = 20, An3_Pr = 21, An4_Pr = 22, An5_Pr = 23,
                             MSmetka_Pr = 24, CenaSch = 25, Ordinal = 26, SecMqrkaFlag = 27,
                             Kol1 = 28, EdCena = 29, Plus = 30, Koef = 31, PE_DE = 32, DE = 33;
inline constexpr std::size_t Size = 31;
inline constexpr std::size_t BillaSize = 33;
} // namespace Goods

// Row 23.
namespace Service {
inline constexpr std::size_t Mat_Usl = 1, Mrka1 = 2, Mrka2 = 3, Kol1 = 4, Kol2 = 5, EdCena = 6,
                             Suma = 7, DDS = 8, Smetka = 9, An1 = 10, An2 = 11, An3 = 12, An4 = 13,
                             An5 = 14, MSmetka = 15, Ordinal = 16;
inline constexpr std::size_t Size = 16;
} // namespace Service

// Rows 24 (3 values) and 303924 (the first 2).
namespace Text {
inline constexpr std::size_t Text = 1, Ordinal = 2, Akciz = 3;
inline constexpr std::size_t Size = 3;
inline constexpr std::size_t ReceiptSize = 2;
} // namespace Text

// Row 59: the goods values, then the excise posting path and the excise.
namespace Excise {
inline constexpr std::size_t Skld = 1, Mat_Usl = 2, NoPart = 3, Mrka1 = 4, Mrka2 = 5, Kol1 = 6,
                             Kol2 = 7, EdCena = 8, Suma = 9, DDS = 10, Smetka = 11, An1 = 12,
                             An2 = 13, An3 = 14, An4 = 15, An5 = 16, MSmetka = 17, Smetka_Pr = 18,
                             An1_Pr = 19, An2_Pr = 20, An3_Pr = 21, An4_Pr = 22, An5_Pr = 23,
                             MSmetka_Pr = 24, CenaSch = 25, Ordinal = 26, AkcizSmetka = 27,
                             AkcizAn1 = 28, AkcizAn2 = 29, AkcizAn3 = 30, AkcizAn4 = 31,
                             AkcizAn5 = 32, Akciz = 33;
inline constexpr std::size_t Size = 33;
} // namespace Excise

// Row 3: value 32 is the one VAT group "0#base#VAT".
namespace VatLedger {
inline constexpr std::size_t SchDate = 1, DDSRejim = 2, NameDDS = 3, WidDoc = 4, ENDoc = 5,
                             DocDate = 6, Period = 7, One = 8, Sdel = 9, CustId = 10, CustName = 11,
                             CustTownAddr = 12, CustVatNo = 13, Base = 14, VAT = 15, Total = 16,
                             VatAccount = 17, SumAkciz = 18, Zero19 = 19, Zero20 = 20, Zero21 = 21,
                             Zero22 = 22, Zero23 = 23, Zero24 = 24, TextAkciz = 25, Branch = 26,
                             Zero27 = 27, Zero28 = 28, Zero29 = 29, Zero30 = 30, Zero31 = 31,
                             VatGroup = 32;
inline constexpr std::size_t Size = 32;
} // namespace VatLedger

// Row 29: Dt the cash path, Kt the customer path, the total with VAT in the document's currency.
namespace Cash {
inline constexpr std::size_t CashSmetka = 1, CashAn1 = 2, CashAn2 = 3, CashAn3 = 4, CashAn4 = 5,
                             CashAn5 = 6, Zero7 = 7, Smetka = 8, An1 = 9, An2 = 10, An3 = 11,
                             An4 = 12, An5 = 13, Zero14 = 14, SumDDS = 15;
inline constexpr std::size_t Size = 15;
} // namespace Cash

// The number of values of a row kind; kinds without a layout have none.
std::size_t LayoutSize(int tipRec);

// A row of the kind with all its values empty (Set, Get and Sud as for the 789 rows).
invoice_rows::InvoiceRow MakeRow(int tipRec);

} // namespace sales::second_invoice_rows
