// The sales invoice and order import: the lines of a document collected, the customer, branch,
// payment kind, currency and direction read with bound values, the line table filled, the 789
// or 610 rows built by the documents' own builders and posted by the one road.
#include "exchange/textimport/SalesImport.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/NumberHelpers.h"
#include "common/Settings.h"
#include "documents/PostingVariants.h"
#include "exchange/textimport/DocumentRunImport.h"
#include "exchange/textimport/ImportLineFields.h"
#include "exchange/textimport/MissingCards.h"
#include "exchange/textimport/SalesImportLines.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "sales/InvoiceRecordSet.h"
#include "sales/ProformaRecordSet.h"

namespace exchange {
namespace sales_import {
namespace {

using import_lines::CardRead;
using import_lines::Field;
using import_lines::Number;

// Posts each document of a sales file as an invoice or an order. For one run of lines, Post fills
// a Document step by step (customer, payment, number, direction), fills the line table, lets Build
// turn both into record rows and passes these to the posting call. The steps depend on each other:
// Direction uses the customer, currency and number found before it, and Build reads what all of
// them left in the Document. The settings and the cached posting accounts belong to the importer
// and are shared by its documents, while the Document and the line table are made anew for each.
constexpr int kInvoiceNed = 789;
constexpr int kOrderNed = 610;

// Customer card values after the eight the lookup always reads.
constexpr const char* kCustomerMore =
    ",Polfakt,PolfaktAddr,PolfaktPass,PolfaktEgn,SrokPL,Faktoring,PartFL";
// Indexes into the card that FindCustomer returns, so the order must match the columns read: cId
// to cBulstat are the eight fixed ones, and cReceiver (8) to cPartFL (14) follow kCustomerMore
// name by name. A column added to that text needs its entry at the same place here.
enum CustomerValue {
    cId,
    cName,
    cCity,
    cAddr,
    cPhone,
    cMol,
    cVatNo,
    cBulstat,
    cReceiver,
    cReceiverAddr,
    cReceiverPass,
    cReceiverEgn,
    cTerm,
    cFactoring,
    cPartFL
};

// The document's counter of field 17: the exchange's counter digit ("#d") chooses the counter's
// row, not the counter, which is then the first.
std::string CounterField(const std::vector<std::string>& first) {
    // "3" stays "3", while "#2" and an empty field both give "0".
    const std::string f17 = Field(first, 17);
    return f17.empty() || f17[0] == '#' ? std::string("0") : f17;
}

// Anything else, an empty text included, counts as false.
bool TrueText(const std::string& v) {
    return v == "1" || core::SameText(v, "True");
}

// What the header of one document takes besides the lines.
struct Document {
    // Chooses between the two document kinds, and with it the tables, the counter, the builder and
    // the posted kind number.
    bool Order = false;
    std::string FileNumber, Number, Date;
    // The number the document keeps of the file: the file's, with the exchange's counter digit
    // when its field 17 has one (two agents' documents of one number stay two).
    std::string External;
    std::vector<std::string> Customer;
    // Empty when field 14 names no branch; otherwise BranchCard holds its five values once
    // Customer has succeeded.
    std::string Branch;
    std::vector<std::string> BranchCard; // Mol, FMol, FAddr, LK, EGN
    std::string NachPl, Valuta;
    bool Cash = false, Foreign = false;
    // Stays 1 for a document in the base currency, whatever field 20 holds.
    double Rate = 1;
    // The account in place 0 and its analytics in places 1 to 5.
    sales::AccountParts Sale;
    std::string Vari;
    bool Marj = false;
    // Analytics of the cash account, which Build copies into CashPath from place 1 on.
    std::vector<std::string> CashAn;
};

// Imports one document at a time from the base class's lines_ and current_. The helper steps are
// const and write to the Document passed in, so a document that is left out leaves nothing of
// itself for the next.
class SalesFileImport : public import_lines::DocumentRunImport {
public:
    explicit SalesFileImport(int kind)
        : DocumentRunImport(kMaxSalesImportLines), kind_(kind), s_(ReadSalesImportSettings()) {}

private:
    bool Post(TextImportRun& run, std::optional<LeftOut>& why) override;
    std::string RunKey(const std::vector<std::string>& f,
                       const std::string& number) const override {
        // Number 100 with "#2" in field 17 gets the key "100#2", so it stays apart from number 100
        // with "#3". Post stores the same key as External, which keeps the check for stored
        // documents in step with the grouping.
        const std::string f17 = Field(f, 17);
        return f17.rfind("#", 0) == 0 ? number + f17 : number;
    }
    bool Stored(const Document& d) const;
    std::optional<LeftOut> Customer(Document& d, const std::vector<std::string>& first) const;
    std::optional<LeftOut> Payment(Document& d, const std::vector<std::string>& first) const;
    void Direction(Document& d, const std::vector<std::string>& first) const;
    std::optional<LeftOut> Renumber(Document& d, const std::vector<std::string>& first) const;
    template <class Writer>
    void FillHeader(Writer& h, const Document& d, const std::vector<std::string>& first) const;
    bool Build(const Document& d, data::MemTable& lines, const SalesTotals& totals,
               const SalesLineFacts& facts, data::MemTable& records) const;

    // The posting parameter's account path, read once per run.
    const sales::AccountParts& Param(int no) const {
        // A const method may fill params_ because the map is mutable. The returned reference stays
        // valid when other parameters are added later, since a std::map does not move its entries.
        auto it = params_.find(no);
        if (it == params_.end()) {
            sales::AccountParts p;
            documents::GetParamAccountParts(p[0], p[1], p[2], p[3], p[4], p[5], no);
            it = params_.emplace(no, p).first;
        }
        return it->second;
    }

    int kind_;
    SalesImportSettings s_;
    mutable std::map<int, sales::AccountParts> params_;
};

// A document of this number stored before: by its number, or by the file's number kept as the
// external number when renumbering.
bool SalesFileImport::Stored(const Document& d) const {
    // Without renumbering the file's number is the document's own number. With it the stored
    // number comes from the counter, so a repeated import can be recognised by the external number
    // alone.
    if (!s_.Renumber)
        return common::DocNumberExists(d.Order ? "F_Zaiavki" : "F_PROD", d.FileNumber);
    const std::string sql = d.Order ? "SELECT 1 AS X FROM DBSys.F_Zaiavki WHERE PPC_Nom = :n"
                                    : "SELECT 1 AS X FROM DBSys.F_PROD WHERE ExtNom = :n";
    return !import_lines::Read(sql, {{"n", data::Value(d.External)}}, "X").empty();
}

// The customer of field 14 ("number" or "number_branch") and the branch's card.
std::optional<std::string> SalesFileImport::Customer(Document& d,
                                                     const std::vector<std::string>& first) const {
    // "120_3" gives customer 120 and branch 3. The first underscore divides, so later ones stay in
    // the branch.
    std::string number = Field(first, 14);
    if (const auto at = number.find('_'); at != std::string::npos) {
        d.Branch = core::Trim(number.substr(at + 1));
        number = core::Trim(number.substr(0, at));
    }
    // This first lookup may create the card if the settings allow it; those after a question pass
    // false and only search. The questions end when a card is found, the user declines or
    // kMaxCardQuestions is reached, and they are not asked at all in a run that is not
    // interactive.
    d.Customer = import_lines::FindCustomer(number, kCustomerMore, s_.CreateCustomers, first);
    for (int asked = 0;
         d.Customer.empty() && s_.Interactive && asked < import_lines::kMaxCardQuestions &&
         import_lines::AskForCustomer(number, d.FileNumber, Field(first, 12));
         ++asked)
        d.Customer = import_lines::FindCustomer(number, kCustomerMore, false, first);
    if (d.Customer.empty())
        return "SKIPPED (липсва клиент/артикул): " + d.FileNumber;
    if (!d.Branch.empty()) {
        d.BranchCard =
            CardRead("SELECT Mol, FMol, FAddr, LK, EGN FROM DBKart.Podelenia WHERE CuId = "
                     ":c AND Id = :b",
                     {{"c", data::Value(d.Customer[cId])}, {"b", data::Value(d.Branch)}},
                     "Mol,FMol,FAddr,LK,EGN");
        // A missing branch refuses the document. FillHeader relies on this, as it reads places 0
        // to 4 of BranchCard without checking the size.
        if (d.BranchCard.size() < 5)
            return "Липсва обект " + d.Branch + " на контрагент " + d.Customer[cId] +
                   " (документ " + d.FileNumber + ")";
    }
    return std::nullopt;
}

// The payment kind (field 18), the currency (19) and the rate (20).
std::optional<std::string> SalesFileImport::Payment(Document& d,
                                                    const std::vector<std::string>& first) const {
    const std::string pay = Field(first, 18);
    const std::string upper = core::UpperCase(pay);
    const bool cashWord = upper == "1" || upper == "КЕШ" || upper == "КАСОВО" || upper == "В БРОЙ";
    // "#12" names the payment kind by its Id, taken from at most two characters after the sign.
    // Here the card's Vid decides whether it is cash, not the wording of the field.
    if (pay.rfind("#", 0) == 0) {
        const auto k = CardRead("SELECT Id, Vid FROM DBKart.NachPl WHERE Id = :id",
                                {{"id", data::Value(core::Trim(core::Copy(pay, 2, 2)))}}, "Id,Vid");
        if (k.size() < 2)
            return "Непознат начин на плащане: " + pay;
        d.NachPl = k[0];
        d.Cash = core::Trim(k[1]) == "11";
    } else {
        // Without "#" the field is either one of the cash words or, whatever else it holds, not
        // cash; an empty field is therefore not cash. The lowest Id of the matching Vid is taken,
        // and "1" or "2" stands in when the table has none.
        const auto k = CardRead("SELECT Id FROM DBKart.NachPl WHERE Vid = :v ORDER BY Id",
                                {{"v", data::Value(std::int64_t{cashWord ? 1 : 2})}}, "Id");
        d.NachPl = k.empty() ? (cashWord ? "1" : "2") : k[0];
        d.Cash = cashWord;
    }
    const std::string currency = core::UpperCase(Field(first, 19));
    // An empty currency, the lev's codes and "1" mean the base currency; such a document skips the
    // currency lookup and the rate check below.
    d.Foreign = !(currency.empty() || currency == "BGN" || currency == "BG" || currency == "BGL" ||
                  currency == "1");
    const std::string baseId = core::Trim(common::GetNastr(4, 802, 700, 5));
    d.Valuta = baseId.empty() ? "1" : baseId;
    if (d.Foreign) {
        const auto found = CardRead("SELECT Id FROM DBKart.Wid_Valuta WHERE UPPER(SText) = :v "
                                    "ORDER BY Id",
                                    {{"v", data::Value(currency)}}, "Id");
        if (found.empty())
            return "Непозната валута: " + Field(first, 19);
        d.Valuta = found[0];
        // The rate is read for a foreign currency alone. One that is no number, zero or negative
        // refuses the document, so later divisions by Rate never meet zero.
        const auto rate = Number(Field(first, 20), 1);
        if (!rate || *rate <= 0)
            return "Невалиден курс на ред " + std::to_string(lines_.front().No) + ": " +
                   Field(first, 20);
        d.Rate = common::RoundUpByMask(s_.RateMask, *rate);
    }
    return std::nullopt;
}

// The sales direction: the payment kind's, else by the kind of sale, else the one without a key;
// the analytics of the sale and of the cash by its variant.
void SalesFileImport::Direction(Document& d, const std::vector<std::string>& first) const {
    // Must run after Customer, Payment and Renumber, whose results go into the analytics below.
    const auto byPay = CardRead("SELECT Napr FROM DBKart.NachPl WHERE Id = :id",
                                {{"id", data::Value(d.NachPl)}}, "Napr");
    std::vector<std::string> keys;
    if (!byPay.empty() && !core::Trim(byPay[0]).empty())
        keys.push_back(core::Trim(byPay[0]));
    // Domestic cash looks for "1", domestic non-cash for "2" and foreign non-cash for "3"; foreign
    // cash goes straight to the direction with the empty key. The first key that has a row wins.
    keys.push_back(!d.Foreign ? (d.Cash ? "1" : "2") : (d.Cash ? "" : "3"));
    keys.push_back("");
    std::vector<std::string> dir;
    for (const std::string& key : keys) {
        dir = CardRead("SELECT Smetka, Vari, MarjFl FROM DBKart.Napr_Prod WHERE Id = :id",
                       {{"id", data::Value(key)}}, "Smetka,Vari,MarjFl");
        if (dir.size() >= 3)
            break;
    }
    // With no direction found the document goes on with an empty sale account and variant, and
    // Marj stays false.
    if (dir.size() < 3)
        return;
    d.Sale[0] = core::Trim(dir[0]);
    d.Vari = core::Trim(dir[1]);
    d.Marj = TrueText(core::Trim(dir[2]));
    const std::string& v = d.Vari;
    const auto& session = common::CurrentSession();
    const std::string branch = std::to_string(session.CurrentBranch);
    const std::string user = std::to_string(session.CurrentUserNo);
    // The variant text decides which analytics the sale account takes. "20501USR", for example,
    // puts the customer in place 1 and the document number in place 2, and sets the cash analytics
    // to user and branch further down.
    const bool starts20501 = v == "20" || v.rfind("20501", 0) == 0;
    if (starts20501 || v == "310" || v == "311" || v.rfind("311/", 0) == 0 || v == "21") {
        d.Sale[1] = d.Customer[cId];
        d.Sale[2] = d.Number;
    }
    if (v.rfind("20501K/", 0) == 0 || v == "310")
        d.Sale[3] = branch;
    else if (v == "311" || v.rfind("311/", 0) == 0)
        d.Sale[3] = Field(first, 22), d.Sale[4] = Field(first, 23);
    else if (v == "21")
        d.Sale[3] = d.Valuta;
    // The two exact names differ only in the order of user and branch. "20501/7" gives the single
    // value "7", the text from the seventh character on.
    if (v == "20501USR")
        d.CashAn = {user, branch};
    else if (v == "20501USR1")
        d.CashAn = {branch, user};
    else if (v.rfind("20501/", 0) == 0)
        d.CashAn = {core::Copy(v, 7, 15)};
    else if (v.rfind("20501K/", 0) == 0) {
        const auto parts = core::Split(v, '/');
        // Part 0 is the variant's own name, so "20501K/4/9" gives "4" and "9". Five parts at most
        // are taken, as many as Build copies into the cash path.
        for (std::size_t i = 1; i < parts.size() && i <= 5; ++i)
            d.CashAn.push_back(parts[i]);
    }
}

// The document's number: the counter's next one when renumbering, the file's otherwise.
std::optional<std::string> SalesFileImport::Renumber(Document& d,
                                                     const std::vector<std::string>& first) const {
    // Set before the early return, because the rest of the import uses Number whether or not the
    // document is renumbered.
    d.Number = d.FileNumber;
    if (!s_.Renumber)
        return std::nullopt;
    const std::string f17 = Field(first, 17);
    const bool counterDigit = f17.rfind("#", 0) == 0;
    // A leading digit in field 17 chooses the counter: "3" gives 3. With "#2" this stays 0 and the
    // whole text goes into account instead.
    const int actions =
        !counterDigit && !f17.empty() && f17[0] >= '0' && f17[0] <= '9' ? f17[0] - '0' : 0;
    // Orders of a firm that counts its archives take the session's archive digit.
    std::string account = counterDigit ? f17 : "";
    // This replaces a "#" digit taken from field 17. It holds for an import set to orders, not for
    // an order recognised by its own field 11.
    if (d.Order && s_.Orders && s_.ArchiveDigit)
        account = "#" + std::to_string(common::CurrentSession().ArhCounter);
    const auto number = common::DrawDocumentNumber(d.Order ? "Num_Zaiavki" : "NumFakt_Prod",
                                                   d.Order ? "F_Zaiavki" : "F_PROD", "", actions,
                                                   false, account, d.Date);
    if (!number)
        return "Няма свободен номер за документ " + d.FileNumber;
    d.Number = *number;
    return std::nullopt;
}

// The header values that the invoice and the order share.
template <class Writer>
void SalesFileImport::FillHeader(Writer& h, const Document& d,
                                 const std::vector<std::string>& first) const {
    const auto& session = common::CurrentSession();
    const auto& c = d.Customer;
    const bool branch = !d.Branch.empty();
    const std::string f11 = Field(first, 11);
    h.SetSchDate(d.Date).SetSdel("1");
    // The file's document type is used if the settings read it per document; an empty one and
    // "610", which marks an order, become "1".
    h.SetWidDoc(s_.PerDocument && !f11.empty() && f11 != "610" ? f11 : "1");
    h.SetENDoc(d.Number).SetDocDate(d.Date).SetNachPl(d.NachPl).SetValuta(d.Valuta);
    h.SetRate(d.Rate);
    h.SetGSmetkaPath({d.Sale[0], {d.Sale[1], d.Sale[2], d.Sale[3], d.Sale[4], d.Sale[5]}});
    h.SetGVari(d.Vari).SetCustId(c[cId]).SetCustName(c[cName]).SetCustCity(c[cCity]);
    h.SetCustAddr(c[cAddr]).SetCustPhone(c[cPhone]);
    // With a branch given, the responsible person and the receiver's name, address and papers come
    // from its card, while name, city and tax numbers remain the customer's.
    h.SetCustMol(branch ? d.BranchCard[0] : c[cMol]);
    h.SetCustReceiver(branch ? d.BranchCard[1] : c[cReceiver]);
    h.SetCustVatNo(c[cVatNo]).SetCustBulstat(c[cBulstat]);
    h.SetDostBank(session.FirmText("f_banka")).SetDostBankAccount(session.FirmText("f_bkodsm"));
    h.SetDostMol(session.FirmText("fboss_text"));
    std::string due = d.Date;
    const auto term = Number(core::Trim(c[cTerm]));
    const auto day = core::TryStrToDate(d.Date);
    // The customer's term goes first: 30 days from 1 March give 31 March. If the term is switched
    // off, unreadable or outside 0 to 3650, field 23 is tried when its setting is on and it holds
    // a date; failing both, the document's date stays.
    if (s_.DueByTerm && term && day && *term >= 0 && *term <= 3650)
        due = core::DateToStr(core::IncDay(*day, static_cast<int>(*term)));
    else if (s_.DueField23 && import_lines::IsDayText(Field(first, 23)))
        due = Field(first, 23);
    h.SetDueDate(due);
    h.SetPoluAddr(branch ? d.BranchCard[2] : c[cReceiverAddr]);
    h.SetPoluPass(branch ? d.BranchCard[3] : c[cReceiverPass]);
    h.SetPoluEGN(branch ? d.BranchCard[4] : c[cReceiverEgn]);
    h.SetContractNom("0").SetUnit("0").SetSumAkcizText("0");
    h.SetClientDiscountText("0").SetDocDiscountText("0");
    h.SetDealPlace(s_.DealPlace);
    h.SetPodID(branch ? d.Branch : "0").SetFiscalFakt("0");
}

// The rows of the document: the invoice's or the order's builder over the header and lines.
bool SalesFileImport::Build(const Document& d, data::MemTable& lines, const SalesTotals& totals,
                            const SalesLineFacts& facts, data::MemTable& records) const {
    const std::vector<std::string>& first = lines_.front().F;
    const auto& session = common::CurrentSession();
    const std::string branch = std::to_string(session.CurrentBranch);
    const auto money = [](double v) { return core::Currency::FromDouble(v).Round(2); };
    // Dereferenced below without a check, so Build must be called for a document whose date Post
    // has already tested.
    const auto day = core::TryStrToDate(d.Date);
    const std::string period = std::to_string(core::DecodeDate(*day).month);
    const std::string f24 = first.size() >= 25 ? core::Trim(Field(first, 24)) : "";
    if (d.Order) {
        sales::ProformaRecordInput in;
        FillHeader(in.Header, d, first);
        in.Header.SetFirstLineText(s_.Description).SetOrderShown("0");
        // A renumbered order keeps the file's number here and again in SetEmpty73; without
        // renumbering the places take "0" and an empty text.
        in.Header.SetOrderNumber(s_.Renumber ? d.External : "0").SetOrderDate(d.Date);
        in.Header.SetZero52(CounterField(first));
        in.Header.SetHash53(s_.RefField25 ? Field(first, 25) : "#");
        in.Header.SetHash54("#").SetHash55("#").SetHash56("#").SetOpenOrders("0");
        in.Header.SetSetting815("1").SetNoAutoSum("0").SetStatedBase("0");
        in.Header.SetEmpty73(s_.Renumber ? d.External : "");
        in.Header.SetSecondDate(d.Date).SetZero77("1");
        in.Sum = money(totals.Net), in.DDS = money(totals.Vat), in.SumDDS = money(totals.Total);
        in.Kind = kOrderNed;
        in.Period = period;
        in.AccountPath =
            sales::ProformaAccountPath(Param(1)[0], s_.VatSuffix, branch, session.CurrentUnit);
        in.Setting880 = s_.Setting880;
        return sales::BuildProformaRecords(in, lines, records).Ok;
    }
    sales::InvoiceRecordInput in;
    FillHeader(in.Header, d, first);
    in.Header.SetDescription(s_.Description).SetSourceKind("0").SetSourceNumber("0");
    in.Header.SetTaxEventDate(
        s_.TaxDateField21 && import_lines::IsDayText(Field(first, 21)) ? Field(first, 21) : d.Date);
    in.Header.SetCounter(CounterField(first));
    in.Header.SetRefInvoice(s_.RefField25 ? Field(first, 25) : "#");
    in.Header.SetRefDate("#").SetRefSar1("#").SetRefSar2("#").SetCustDebt("0");
    in.Header.SetSetting815("1").SetNoAutoSum("0").SetStatedBase("0").SetIntrTrans("0");
    in.Header.SetDealer(s_.DealerField24 ? f24 : "").SetExtNom(s_.Renumber ? d.External : "");
    in.Header.SetMarjFL(d.Marj ? "True" : "False").SetDDSRejim("1");
    in.Header.SetFactoring(s_.Factoring && TrueText(d.Customer[cFactoring]) ? "True" : "False");
    in.Sum = money(totals.Net), in.DDS = money(totals.Vat), in.SumDDS = money(totals.Total);
    in.DocType = kInvoiceNed;
    in.NameDDS = s_.Description;
    in.Period = period;
    in.Branch = branch;
    in.Setting880 = s_.Setting880;
    // No stock value is read for the lines: the cost is the server's.
    in.AllowZeroBookValue = true;
    // A copy, not a reference, because the account text may be extended below. Through a reference
    // the suffix would enter the cache and be added again for each later document.
    sales::AccountParts vat = Param(facts.SecondVatAccount ? 5000 : 1);
    const sales::AccountParts& second = Param(2);
    const std::string cust = d.Customer[cId];
    // A customer Id that begins with a capital Latin letter adds its first two characters: "DE55"
    // extends the account by "/DE".
    if (facts.SecondVatAccount && !cust.empty() && cust[0] >= 'A' && cust[0] <= 'Z')
        vat[0] += "/" + cust.substr(0, 2);
    const sales::VatAccountPaths paths = sales::MakeVatAccountPaths(
        vat[0], second, s_.VatSuffix, branch, session.CurrentUnit, false);
    in.VatAccount = paths.First;
    in.SecondVatAccount = paths.Second;
    in.MarjFL = d.Marj;
    // The setting can suppress the cash row even when the payment kind is cash.
    in.Cash = d.Cash && !s_.NoCashRow;
    in.CashPath[0] = s_.CashAccount;
    // A variant with a slash in the fourth place carries the cash account after it: "311/501"
    // gives "501". Without one the account from the settings stays.
    if (s_.CashFromVariant && d.Vari.size() >= 4 && d.Vari[3] == '/')
        in.CashPath[0] = core::Copy(d.Vari, 5, 10);
    for (std::size_t i = 0; i < d.CashAn.size() && i < 5; ++i)
        in.CashPath[i + 1] = d.CashAn[i];
    // The first two characters of the document number complete the value: "0300001234" gives
    // "501003". It overwrites what CashAn put in place 1.
    if (s_.Scheme && kind_ != 3)
        in.CashPath[1] = "5010" + d.Number.substr(0, 2);
    // Last on purpose of order: place 1 is written up to three times, and with this setting the
    // sale's fourth analytic wins over CashAn and the scheme.
    if (s_.CashFromVariant)
        in.CashPath[1] = d.Sale[4];
    in.SalePath = d.Sale;
    in.ForeignCurrency = d.Foreign;
    in.Rate = d.Rate;
    in.AmountMask = s_.AmountMask;
    return sales::BuildInvoiceRecords(in, lines, records).Ok;
}

// The result and why are read together: true with why set leaves this document out, and true
// without it means the document was posted. False means that it could not go on, after a message
// when the date is bad or account 999 is missing.
bool SalesFileImport::Post(TextImportRun& run, std::optional<LeftOut>& why) {
    const std::vector<std::string>& first = lines_.front().F;
    // The settings are read in the constructor, before the run is known, so this flag is filled in
    // here for Customer and AddSalesLine.
    s_.Interactive = run.Interactive;
    Document d;
    d.FileNumber = current_;
    d.External = RunKey(first, current_);
    d.Date = Field(first, 3);
    if (!import_lines::IsDayText(d.Date)) {
        ui::ShowMessageDialog(import_lines::StructureMessage(current_), ui::mtError,
                              ui::kProgramCaption, {ui::mbOK});
        return false;
    }
    d.Order = s_.Orders || (s_.PerDocument && Field(first, 11) == "610");
    // Checked before Renumber, so a document that is already stored takes no number from the
    // counter.
    if (Stored(d)) {
        why = "SKIPPED: " + current_;
        return true;
    }
    // The checks stop at the first refusal. Renumber stands last, so an unknown customer or
    // payment kind does not use up a number.
    if (auto refused = Customer(d, first);
        refused || (refused = Payment(d, first)) || (refused = Renumber(d, first))) {
        why = *refused;
        return true;
    }
    Direction(d, first);
    auto lines = NewSalesLineTable();
    SalesLineFacts facts;
    facts.RenumberedOrder = d.Order && s_.Renumber;
    facts.OrderBatches = d.Order && (s_.OrderBatches || TrueText(d.Customer[cPartFL]));
    // One refused line leaves out the whole document; nothing has been posted by then, as the
    // lines are still in a local table.
    for (const Line& l : lines_)
        if (auto refused = AddSalesLine(*lines, l.F, l.No, current_, s_, facts)) {
            why = *refused;
            return true;
        }
    const bool converted = kind_ == 4 || kind_ == 5 || kind_ == 8;
    // The closing service goes in before the totals are taken, so that its amount is counted in
    // them.
    if (s_.NoLineDiscounts && converted && !AppendClosingService(*lines, lines_.back().F, s_)) {
        ui::ShowMessageDialog("Не е открита сметка 999!\r\nИмпорта не може да продължи",
                              ui::mtError, ui::kProgramCaption, {ui::mbOK});
        return false;
    }
    SalesTotals totals = SalesLineTotals(*lines, s_);
    // The book value of the articles of a sale (document kind 1).
    const std::string f11 = Field(first, 11);
    const bool sale = !s_.PerDocument || f11.empty() || f11 == "610" || f11 == "1";
    if (s_.StockValue && !d.Order && sale)
        SetStockValues(*lines, *core::TryStrToDate(d.Date), s_);
    // Runs after the totals exist, because it changes both the lines and the totals; a rate of 1
    // would alter nothing and is skipped.
    if (s_.DivideByRate && d.Foreign && d.Rate != 1)
        DivideByRate(*lines, totals, d.Rate, s_);
    // The totals are passed along so that they can follow the lines added here. It must come
    // before Build, which copies them into the header sums.
    if (s_.Scheme && converted && d.NachPl == "1")
        AppendSchemeDiscounts(*lines, totals, s_);
    std::unique_ptr<data::MemTable> records;
    // Created together with records and handed to the posting call beside it, so it has to live
    // until that call is done.
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return false;
    if (!Build(d, *lines, totals, facts, *records)) {
        why = "Грешка при импорт на фак." + current_;
        return true;
    }
    import_lines::PostImportedDocument(run, records, *stream, d.Order ? kOrderNed : kInvoiceNed,
                                       d.Number);
    return true;
}

} // namespace
} // namespace sales_import

TextImportHandler SalesInvoiceHandler() {
    // The importer is built with the import kind, which Post and Build consult later; each one
    // reads the settings anew and starts with an empty account cache.
    return import_lines::DocumentRunHandler(
        [](int kind) { return std::make_unique<sales_import::SalesFileImport>(kind); });
}

} // namespace exchange
