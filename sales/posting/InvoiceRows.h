// The screen-document rows of a sales invoice: every row kind's values in a fixed order, named
// here once for the form's writer, the server's builder, the note readers and printing.
// Positions are 1-based, as the values stand in the row's SUD text.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sales::invoice_rows {

// Row kinds (TipRec).
inline constexpr int kHeader = 20;
inline constexpr int kGoods = 22;
inline constexpr int kGoodsFromProtocol = 25;
inline constexpr int kGoodsOther = 27;
inline constexpr int kGoodsExcise = 49;
inline constexpr int kService = 23;
inline constexpr int kText = 24;
inline constexpr int kConsignment = 55;
inline constexpr int kFixedScheme = 59;
inline constexpr int kWarranty = 66;
inline constexpr int kVatLedger = 3;
inline constexpr int kCash = 29;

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
                             ContractNom = 39, Unit = 40, SumAkciz = 41, ClientDiscount = 42,
                             DocDiscount = 43, SourceKind = 44, SourceNumber = 45,
                             TaxEventDate = 46, SrNm = 47, RoundingDiff = 48, DealPlace = 49,
                             DDSBank = 50, DDSSM = 51, Counter = 52, RefInvoice = 53, RefDate = 54,
                             RefSar1 = 55, RefSar2 = 56, CustDebt = 57, Setting815 = 58,
                             NoAutoSum = 59, StatedBase = 60, PodID = 61, SndCountry = 62,
                             IntrSdelka = 63, IntrStatPrc = 64, IntrUslDost = 65, IntrRegion = 66,
                             IntrTrans = 67, IntrNacTr = 68, ProtEuroNumber = 69, FiscalFakt = 70,
                             Dealer = 71, Truck = 72, Reserved73 = 73, GrossWeight = 74,
                             Pallets = 75, MarjFL = 76, DDSRejim = 77, PackLists = 78,
                             NetWeight = 79, Factoring = 80, VuskelFlag = 81;
inline constexpr std::size_t Size = 81;
} // namespace Header

// Row 22.
namespace Goods {
inline constexpr std::size_t Skld = 1, Mat_Usl = 2, NoPart = 3, Mrka1 = 4, Mrka2 = 5, Kol1 = 6,
                             Kol2 = 7, EdCena = 8, Suma = 9, DDS = 10, Smetka = 11, An1 = 12,
                             An2 = 13, An3 = 14, An4 = 15, An5 = 16, MSmetka = 17, Smetka_Pr = 18,
                             An1_Pr = 19, An2_Pr = 20, An3_Pr = 21, An4_Pr = 22, An5_Pr = 23,
                             MSmetka_Pr = 24, CenaSch = 25, Ordinal = 26, SecMqrkaFlag = 27,
                             Kol2Again = 28, EdCenaAgain = 29, Plus = 30, Koef = 31, PE_DE = 32,
                             DE = 33, OtsGrp = 34, OtsSumPrc = 35, OtsStoinost = 36, ConsiFL = 37,
                             Setting880 = 38, DocOts = 39, Reserved40 = 40, Prof = 41, NZ = 42,
                             ZGod = 43, ZMes = 44, IntraReg = 45, IntraStatPrc = 46,
                             IntraStojn = 47, IntraCode = 48, DanOsnova = 49, DDSPrc = 50,
                             DDSOsnovanie = 51, DDSFull = 52, ZSkl = 53, ZCust = 54, D3 = 55,
                             D4 = 56, D5 = 57, D1 = 58, D2 = 59, Teglo = 60, Brutto = 61,
                             Paleti = 62;
inline constexpr std::size_t Size = 62;
} // namespace Goods

// Row 23.
namespace Service {
inline constexpr std::size_t Mat_Usl = 1, Mrka1 = 2, Mrka2 = 3, Kol1 = 4, Kol2 = 5, EdCena = 6,
                             Suma = 7, DDS = 8, Smetka = 9, An1 = 10, An2 = 11, An3 = 12, An4 = 13,
                             An5 = 14, MSmetka = 15, Ordinal = 16, IsService = 17, RS = 18,
                             CustId = 19, DanOsnova = 20, DDSPrc = 21, DDSOsnovanie = 22,
                             DDSFull = 23, NoPart = 24, OtsSumPrc = 25, OtsStoinost = 26;
inline constexpr std::size_t Size = 26;
} // namespace Service

// Row 24.
namespace Text {
inline constexpr std::size_t Text = 1, Ordinal = 2, Akciz = 3, D3 = 4;
inline constexpr std::size_t Size = 4;
} // namespace Text

// Row 55.
namespace Consignment {
inline constexpr std::size_t Skld = 1, Mat_Usl = 2, NoPart = 3, Mrka1 = 4, Mrka2 = 5, Kol1 = 6,
                             Kol2 = 7, EdCena = 8, Suma = 9, DDS = 10, Smetka = 11, An1 = 12,
                             An2 = 13, An3 = 14, An4 = 15, An5 = 16, MSmetka = 17, Smetka_Pr = 18,
                             An1_Pr = 19, An2_Pr = 20, An3_Pr = 21, An4_Pr = 22, An5_Pr = 23,
                             MSmetka_Pr = 24, CenaSch = 25, Ordinal = 26, SecMqrkaFlag = 27,
                             Kol2Again = 28, EdCenaAgain = 29, Plus = 30, Koef = 31, CStSm = 32,
                             Reserved33 = 33, Reserved34 = 34, Reserved35 = 35, Reserved36 = 36,
                             Reserved37 = 37, CKlSm = 38, Cd1 = 39, Cd2 = 40, Cd3 = 41, Cd4 = 42,
                             Cd5 = 43, MSSm = 44, Branch = 45, ConsiVid = 46, OtDost = 47,
                             Protocol = 48, DanOsnova = 49, DDSPrc = 50, DDSOsnovanie = 51,
                             DDSFull = 52, Wath = 53;
inline constexpr std::size_t Size = 53;
} // namespace Consignment

// Row 59.
namespace FixedScheme {
inline constexpr std::size_t Skld = 1, Mat_Usl = 2, NoPart = 3, Mrka1 = 4, Mrka2 = 5, Kol1 = 6,
                             Kol2 = 7, EdCena = 8, Suma = 9, DDS = 10, Smetka = 11, An1 = 12,
                             An2 = 13, An3 = 14, An4 = 15, An5 = 16, MSmetka = 17, Smetka_Pr = 18,
                             An1_Pr = 19, An2_Pr = 20, An3_Pr = 21, An4_Pr = 22, An5_Pr = 23,
                             MSmetka_Pr = 24, CenaSch = 25, Ordinal = 26, SchemeSmetka = 27,
                             SchemeAn1 = 28, SchemeAn2 = 29, SchemeAn3 = 30, SchemeAn4 = 31,
                             SchemeAn5 = 32, Akciz = 33;
inline constexpr std::size_t Size = 33;
} // namespace FixedScheme

// Row 66.
namespace Warranty {
inline constexpr std::size_t DocType = 1, CardNumber = 2, DocDate = 3, CustId = 4,
                             InvoiceNumber = 5;
inline constexpr std::size_t Size = 5;
} // namespace Warranty

// Row 3.
namespace VatLedger {
inline constexpr std::size_t SchDate = 1, DDSRejim = 2, NameDDS = 3, WidDoc = 4, ENDoc = 5,
                             DocDate = 6, Period = 7, One = 8, Sdel = 9, CustId = 10, CustName = 11,
                             CustTownAddr = 12, CustVatNo = 13, Base = 14, VAT = 15, Total = 16,
                             VatAccount = 17, SumAkciz = 18, Zero19 = 19, Zero20 = 20, Zero21 = 21,
                             Zero22 = 22, Zero23 = 23, Zero24 = 24, TextAkciz = 25, Branch = 26,
                             Counter = 27, Zero28 = 28, Zero29 = 29, Zero30 = 30,
                             SecondVatAccount = 31;
inline constexpr std::size_t Size = 31;
} // namespace VatLedger

// Row 29.
namespace Cash {
inline constexpr std::size_t CashSmetka = 1, CashAn1 = 2, CashAn2 = 3, CashAn3 = 4, CashAn4 = 5,
                             CashAn5 = 6, Zero7 = 7, Smetka = 8, An1 = 9, An2 = 10, An3 = 11,
                             An4 = 12, An5 = 13, CurrencyAmount = 14, Amount = 15, Description = 16;
inline constexpr std::size_t Size = 16;
} // namespace Cash

// The number of values of a row kind; the VAT-ledger row then carries one value per VAT group.
// Kinds without a layout have none.
std::size_t LayoutSize(int tipRec);

// Most VAT groups a VAT-ledger row is read with.
inline constexpr std::size_t kMaxVatGroups = 1000;

class InvoiceRow {
public:
    // A row of the kind with all its values empty.
    explicit InvoiceRow(int tipRec);
    // A row of the kind with `size` empty values (a layout of another document family).
    InvoiceRow(int tipRec, std::size_t size);

    int TipRec() const { return tipRec_; }
    std::size_t Count() const { return values_.size(); }

    // Throws std::out_of_range for a position outside the row.
    void Set(std::size_t pos, std::string value);
    const std::string& Get(std::size_t pos) const;
    // A value after the layout (the VAT groups of the VAT-ledger row only).
    void AppendVatGroup(std::string value);

    // The values as a multi-line text, each ending with CR LF.
    std::string Sud() const;
    // Reads a stored row; throws std::invalid_argument when the count does not fit the kind.
    static InvoiceRow Parse(int tipRec, std::string_view sud);

private:
    int tipRec_;
    std::vector<std::string> values_;
};

} // namespace sales::invoice_rows
