// The screen-document rows of the proforma window's documents (offers, customer orders, export
// notes, proforma invoices, supplier offers and orders): every row kind's values in a fixed
// order, named once for the window's writer, the server's register step and extraction.
// Positions are 1-based, as the values stand in the row's SUD text.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sales::proforma_rows {

// Row kinds (TipRec); a line's row kind is its Sign.
inline constexpr int kHeader = 20;
inline constexpr int kGoods = 22;
inline constexpr int kGoodsFromProtocol = 25;
inline constexpr int kGoodsOther = 27;
inline constexpr int kGoodsExcise = 49;
inline constexpr int kService = 23;
inline constexpr int kText = 24;
inline constexpr int kConsignment = 55;
inline constexpr int kExcise = 59;
inline constexpr int kClosing = 3;
inline constexpr int kCash = 29;

// Row 20.
namespace Header {
inline constexpr std::size_t SchDate = 1, Sdel = 2, WidDoc = 3, ENDoc = 4, DocDate = 5, NachPl = 6,
                             Valuta = 7, Rate = 8, PriceList = 9, GSmetka = 10, GAn1 = 11,
                             GAn2 = 12, GAn3 = 13, GAn4 = 14, GAn5 = 15, GVari = 16, CustId = 17,
                             CustName = 18, CustCity = 19, CustAddr = 20, CustPhone = 21,
                             Empty22 = 22, Empty23 = 23, CustMol = 24, CustReceiver = 25,
                             CustVatNo = 26, CustBulstat = 27, DostBank = 28, DostBankAccount = 29,
                             DostMol = 30, Sum = 31, DDS = 32, SumDDS = 33, DueDate = 34,
                             FirstLineText = 35, PoluAddr = 36, PoluPass = 37, PoluEGN = 38,
                             ContractNom = 39, Unit = 40, SumAkciz = 41, ClientDiscount = 42,
                             DocDiscount = 43, OrderShown = 44, OrderNumber = 45, OrderDate = 46,
                             SrNm = 47, RoundingDiff = 48, DealPlace = 49, DDSBank = 50, DDSSM = 51,
                             Zero52 = 52, Hash53 = 53, Hash54 = 54, Hash55 = 55, Hash56 = 56,
                             OpenOrders = 57, Setting815 = 58, NoAutoSum = 59, StatedBase = 60,
                             PodID = 61, Empty62 = 62, Empty63 = 63, Empty64 = 64, IntrUslDost = 65,
                             Empty66 = 66, Empty67 = 67, Empty68 = 68, Empty69 = 69,
                             FiscalFakt = 70, Empty71 = 71, Empty72 = 72, Empty73 = 73,
                             GrossWeight = 74, Pallets = 75, SecondDate = 76, Zero77 = 77,
                             Empty78 = 78, NetWeight = 79;
inline constexpr std::size_t Size = 79;
} // namespace Header

// Rows 22, 25, 27 and 49.
namespace Goods {
inline constexpr std::size_t Skld = 1, Mat_Usl = 2, NoPart = 3, Mrka1 = 4, Mrka2 = 5, Kol1 = 6,
                             Kol2 = 7, EdCena = 8, Suma = 9, DDS = 10, Smetka = 11, An1 = 12,
                             An2 = 13, An3 = 14, An4 = 15, An5 = 16, MSmetka = 17, Smetka_Pr = 18,
                             An1_Pr = 19, An2_Pr = 20, An3_Pr = 21, An4_Pr = 22, An5_Pr = 23,
                             MSmetka_Pr = 24, CenaSch = 25, Ordinal = 26, SecMqrkaFlag = 27,
                             Kol2Again = 28, EdCenaAgain = 29, Plus = 30, Koef = 31, PE_DE = 32,
                             DE = 33, OtsGrp = 34, OtsSumPrc = 35, OtsStoinost = 36, ConsiFL = 37,
                             Setting880 = 38, DocOts = 39, D5 = 40, Wath = 41, NZ = 42, ZGod = 43,
                             ZMes = 44, IntraReg = 45, IntraStatPrc = 46, IntraStojn = 47,
                             IntraCode = 48, DanOsnova = 49, DDSPrc = 50, DDSOsnovanie = 51,
                             DDSFull = 52, D3 = 53, D4 = 54, ConsiFLAgain = 55;
inline constexpr std::size_t Size = 55;
} // namespace Goods

// Row 23.
namespace Service {
inline constexpr std::size_t Mat_Usl = 1, Mrka1 = 2, Mrka2 = 3, Kol1 = 4, Kol2 = 5, EdCena = 6,
                             Suma = 7, DDS = 8, Smetka = 9, An1 = 10, An2 = 11, An3 = 12, An4 = 13,
                             An5 = 14, MSmetka = 15, Ordinal = 16, IsService = 17, RS = 18,
                             CustId = 19, DanOsnova = 20, DDSPrc = 21, DDSOsnovanie = 22,
                             DDSFull = 23;
inline constexpr std::size_t Size = 23;
} // namespace Service

// Row 24.
namespace Text {
inline constexpr std::size_t Text = 1, Ordinal = 2;
inline constexpr std::size_t Size = 2;
} // namespace Text

// Row 55: values 1-25 as in the goods row.
namespace Consignment {
inline constexpr std::size_t Ordinal = 26, SecMqrkaFlag = 27, Kol2Again = 28, EdCenaAgain = 29,
                             Plus = 30, Koef = 31, CStSm = 32, Empty33 = 33, Empty37 = 37,
                             CKlSm = 38, Cd1 = 39, Cd2 = 40, Cd3 = 41, Cd4 = 42, Cd5 = 43,
                             MSSm = 44, Branch = 45, ConsiVid = 46, OtDost = 47, Protocol = 48;
inline constexpr std::size_t Size = 48;
} // namespace Consignment

// Row 59: values 1-25 as in the goods row.
namespace Excise {
inline constexpr std::size_t Ordinal = 26, SchemeSmetka = 27, SchemeAn1 = 28, SchemeAn2 = 29,
                             SchemeAn3 = 30, SchemeAn4 = 31, SchemeAn5 = 32, Akciz = 33;
inline constexpr std::size_t Size = 33;
} // namespace Excise

// Row 3.
namespace Closing {
inline constexpr std::size_t SchDate = 1, Code999 = 2, Description = 3, WidDoc = 4, ENDoc = 5,
                             DocDate = 6, Period = 7, One = 8, Sdel = 9, CustId = 10, CustName = 11,
                             CustTownAddr = 12, CustVatNo = 13, Base = 14, VAT = 15, Total = 16,
                             AccountPath = 17, SumAkciz = 18, Zero19 = 19, Zero24 = 24;
inline constexpr std::size_t Size = 24;
} // namespace Closing

// Row 29.
namespace Cash {
inline constexpr std::size_t CashSmetka = 1, CashAn1 = 2, CashAn2 = 3, CashAn3 = 4, CashAn4 = 5,
                             CashAn5 = 6, Zero7 = 7, Smetka = 8, An1 = 9, An2 = 10, An3 = 11,
                             An4 = 12, An5 = 13, Zero14 = 14, Amount = 15;
inline constexpr std::size_t Size = 15;
} // namespace Cash

// The number of values of a row kind; kinds without a layout have none.
std::size_t LayoutSize(int tipRec);

// A goods-kind line (22, 25, 27, 49).
bool IsGoodsKind(int tipRec);

class ProformaRow {
public:
    // A row of the kind with all its values empty.
    explicit ProformaRow(int tipRec);

    int TipRec() const { return tipRec_; }
    std::size_t Count() const { return values_.size(); }

    // Throws std::out_of_range for a position outside the row.
    void Set(std::size_t pos, std::string value);
    const std::string& Get(std::size_t pos) const;

    // The values joined with CR LF.
    std::string Sud() const;
    // A row of the kind from its values as stored, the empty values at its end left out; throws
    // std::invalid_argument for more values than the kind has.
    static ProformaRow FromValues(int tipRec, std::vector<std::string> values);

private:
    int tipRec_;
    std::vector<std::string> values_;
};

} // namespace sales::proforma_rows
