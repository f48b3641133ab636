// The invoice of a group of due service contracts, built and stored on the server.
#include "contracts/posting/ServiceContractInvoice.h"

#include <cmath>
#include <optional>

#include "catalogs/posting/DocumentCounters.h"
#include "catalogs/posting/NumberReservations.h"
#include "contracts/posting/ContractInvoiceRules.h"
#include "contracts/posting/ContractTerms.h"
#include "contracts/posting/ServiceContractStore.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "reports/trade/posting/CustomerReceivable.h"
#include "sales/posting/InvoiceNumbers.h"
#include "sales/posting/InvoiceRowViews.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/SessionMark.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/UserGroups.h"

namespace contracts {

namespace {

namespace ir = sales::invoice_rows;

constexpr std::size_t kMaxGroupContracts = 1000;
constexpr int kMaxNumberChars = 10;
constexpr const char* kSequence = "Нарушавате последователността - дата,номер "
                                  "документ!\r\nДатата на документа е по-ранна от тази на "
                                  "последният документ!";

// Towards plus infinity to the given decimals; the float noise of a product is no fraction.
double UpTo(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::ceil(v * scale - 1e-7) / scale;
}

std::string Plain(double v) {
    return core::FloatToStr(std::round(v * 10000) / 10000);
}

std::string Setting(data::Database& d, int a, int b, int c, int k) {
    const data::Value v = d.QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND SubRab "
                                       "= ? AND Nomer = ? AND VidNastr = ?",
                                       {a, b, c, k});
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

bool SettingOn(data::Database& d, int a, int b, int c, int k) {
    const std::string v = Setting(d, a, b, c, k);
    return core::SameText(v, "True") || v == "1";
}

struct GroupContract {
    std::string Id, FaktKl, FaktPod, NachPl, SchetNapr, IdZveno;
    int Period = 1, OtstMes = 0, CalcSuma = 0, Broqch = 1, Meec = 1;
    double OtstPr = 0;
    NextInvoice Next;
};

GroupContract ReadRunningContract(data::Database& d, const std::string& id) {
    auto st = d.Prepare(
        "SELECT k.FAKTKL, k.FAKTPOD, k.NACHPL, k.SCHETNAPR, k.ID_ZVENO, k.PERIOD, k.OTST_MES, "
        "k.OTST_PR, k.Calc_Suma, k.BROQCH, k.MEEC_FAKTURIRANE, k.SUMA, a.FAKT_DO FROM "
        "DBSys.DOGU_KART k JOIN DBSys.DOGU_ACTIVNI a ON a.ID_DOGU_KART = k.ID WHERE k.ID = ? AND "
        "a.ACTIVEN = 1");
    st.Bind({data::Value(id)});
    if (!st.Step())
        throw ledger::DocumentError("Договор № " + id + " не е в сила!");
    GroupContract c;
    c.Id = id;
    c.FaktKl = st.ColumnText(0);
    c.FaktPod = st.ColumnText(1);
    c.NachPl = st.ColumnText(2);
    c.SchetNapr = st.ColumnText(3);
    c.IdZveno = st.ColumnText(4);
    c.Period = static_cast<int>(st.ColumnInt(5));
    c.OtstMes = static_cast<int>(st.ColumnInt(6));
    c.OtstPr = st.ColumnDouble(7);
    c.CalcSuma = static_cast<int>(st.ColumnInt(8));
    c.Broqch = static_cast<int>(st.ColumnInt(9));
    c.Meec = static_cast<int>(st.ColumnInt(10));
    const auto faktDo = core::FromIso(st.ColumnText(12));
    if (!faktDo)
        throw ledger::DocumentError("Договор № " + id + " няма дата на фактуриране");
    c.Next = NextInvoiceOf(*faktDo, c.Period, c.Meec, c.OtstMes, c.OtstPr, c.CalcSuma,
                           st.ColumnDouble(11));
    return c;
}

std::string FirmValue(data::Database& d, const char* name) {
    const data::Value v =
        d.QueryValue("SELECT ST_Value FROM DBPelva.Firma WHERE ST_Name = ?", {std::string(name)});
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

// The bank named in the invoice: the first unit of the group with an account found in BankSSm
// (its bank's name; its BIC "/" IBAN), else the firm's bank and bank code.
std::pair<std::string, std::string> UnitBank(data::Database& d,
                                             const std::vector<GroupContract>& group) {
    for (const GroupContract& c : group) {
        if (core::Trim(c.IdZveno).empty())
            continue;
        auto st = d.Prepare(
            "SELECT COALESCE(b.Text_text, ''), COALESCE(b.BIC, ''), COALESCE(s.IBAN, '') FROM "
            "DBKart.Zvena z JOIN DBKart.BankSSm s ON s.Id = z.S3 LEFT JOIN DBKart.Banks b ON "
            "b.ID = s.Text_text WHERE z.Id = ?");
        st.Bind({data::Value(core::Trim(c.IdZveno))});
        if (st.Step())
            return {core::Trim(st.ColumnText(0)),
                    core::Trim(st.ColumnText(1)) + "/" + core::Trim(st.ColumnText(2))};
    }
    return {FirmValue(d, "f_banka"), FirmValue(d, "f_bkodsm")};
}

bool TextIsTrue(const std::string& v) {
    const std::string t = core::Trim(v);
    return core::SameText(t, "True") || t == "1";
}

// The customer as the invoice states it; the subdivision's persons and papers, when it has a
// row, take the place of the customer's.
struct InvoiceCustomer {
    std::string Name, City, Addr, Phone, Mol, Receiver, VatNo, Bulstat, SrokPl;
    std::string ReceiverAddr, ReceiverPass, ReceiverEgn;
    int SrokPlExt = 0;
    bool Factoring = false;
};

InvoiceCustomer ReadInvoiceCustomer(data::Database& d, const std::string& id,
                                    const std::string& pod) {
    InvoiceCustomer c;
    auto st = d.Prepare("SELECT Text_Text, Sity, Addr, telefon, Molfakt, Polfakt, DanN, BulStat, "
                        "SrokPL, PolfaktAddr, PolfaktPass, PolfaktEgn, SrokPlExt, Faktoring FROM "
                        "DBKart.Klienty WHERE Id = ?");
    st.Bind({data::Value(id)});
    if (st.Step()) {
        c.Name = st.ColumnText(0);
        c.City = st.ColumnText(1);
        c.Addr = st.ColumnText(2);
        c.Phone = st.ColumnText(3);
        c.Mol = st.ColumnText(4);
        c.Receiver = st.ColumnText(5);
        c.VatNo = st.ColumnText(6);
        c.Bulstat = st.ColumnText(7);
        c.SrokPl = st.ColumnText(8);
        c.ReceiverAddr = st.ColumnText(9);
        c.ReceiverPass = st.ColumnText(10);
        c.ReceiverEgn = st.ColumnText(11);
        c.SrokPlExt = st.ColumnIsNull(12) ? 0 : static_cast<int>(st.ColumnInt(12));
        c.Factoring = TextIsTrue(st.ColumnText(13));
    }
    if (core::Trim(pod).empty())
        return c;
    auto p = d.Prepare(
        "SELECT Mol, FMol, FAddr, LK, EGN FROM DBKart.Podelenia WHERE CuId = ? AND Id = ?");
    p.Bind({data::Value(id), data::Value(pod)});
    if (p.Step()) {
        c.Mol = p.ColumnText(0);
        c.Receiver = p.ColumnText(1);
        c.ReceiverAddr = p.ColumnText(2);
        c.ReceiverPass = p.ColumnText(3);
        c.ReceiverEgn = p.ColumnText(4);
    }
    return c;
}

// The payment method the header states for the contract's NACHPL.
std::string StatedPayment(data::Database& d, const std::string& nachPl) {
    const auto ofKind = [&](int vid, const char* none) {
        const data::Value v =
            d.QueryValue("SELECT Id FROM DBKart.NachPl WHERE Vid = ? ORDER BY Id LIMIT 1", {vid});
        return v.IsNull() ? std::string(none) : core::Trim(v.AsString());
    };
    switch (PaymentKindOf(nachPl)) {
    case PaymentKind::Unchanged:
        return core::Trim(nachPl);
    case PaymentKind::Cash:
        return ofKind(1, "1");
    case PaymentKind::Other:
        break;
    }
    return ofKind(2, "2");
}

// The sale's direction: the receivable account, the posting variant and the margin flag; the
// row with the empty key when the contract's is missing.
struct SaleDirection {
    std::string Account = "411", Vari;
    bool Marj = false;
};

SaleDirection ReadSaleDirection(data::Database& d, const std::string& id) {
    SaleDirection r;
    for (const std::string& key : {core::Trim(id), std::string()}) {
        auto st = d.Prepare("SELECT Smetka, Vari, MarjFl FROM DBKart.Napr_Prod WHERE Id = ?");
        st.Bind({data::Value(key)});
        if (!st.Step())
            continue;
        if (!core::Trim(st.ColumnText(0)).empty())
            r.Account = core::Trim(st.ColumnText(0));
        r.Vari = core::Trim(st.ColumnText(1));
        r.Marj = TextIsTrue(st.ColumnText(2));
        break;
    }
    return r;
}

// The rate of the currency on the day; 1 when there is none.
double RateOn(data::Database& d, const std::string& currency, core::DateTime day) {
    const data::Value v =
        d.QueryValue("SELECT Kurs FROM DBKart.ValutenKurs WHERE Valuta = ? AND Data = ?",
                     {currency, core::ToIsoDate(day)});
    const double rate = v.IsNull() ? 0 : v.AsFloat();
    return rate == 0 ? 1 : rate;
}

// The branch the firm works in, when it keeps branches.
std::string FirmBranch(data::Database& d) {
    if (!SettingOn(d, 4, 802, 700, 15))
        return "0";
    const data::Value v = d.QueryValue("SELECT Id FROM DBPelva.F_Struct ORDER BY Id LIMIT 1", {});
    return v.IsNull() ? std::string("0") : core::Trim(v.AsString());
}

std::string PlaceOfDeal(data::Database& d, int userGroup) {
    std::string p;
    if (userGroup == 0)
        p = Setting(d, 1, 703, 789, 515);
    else if (userGroup == 1)
        p = Setting(d, 955, 0, 0, 13);
    else if (userGroup == 2)
        p = Setting(d, 955, 0, 0, 14);
    return p.empty() ? FirmValue(d, "city") : p;
}

// The customer's debt at the day, to four decimals.
double CustomerDebtOn(data::Session& db, const std::string& customer, core::DateTime day,
                      int srokPlExt) {
    data::Database& d = db.Db();
    trade::CustomerDebtQuery q;
    q.Cust = customer;
    q.Date = day;
    if (SettingOn(d, 1, 703, 789, 329)) {
        if (!SettingOn(d, 1, 703, 789, 3003))
            return 0;
        q.AddBonusDays = SettingOn(d, 1, 703, 789, 332);
        q.BonusDays = srokPlExt;
    }
    bool expired = false;
    return std::round(trade::CustomerReceivable(db, q, expired) * 10000) / 10000;
}

// The days to pay: the customer's SrokPl, else setting 1/703/789/739, else none; within a
// lifetime so that a stray value makes no date out of range.
int DaysToPay(data::Database& d, const std::string& srokPl) {
    constexpr int kMostDays = 36500;
    auto n = core::TryStrToInt(core::Trim(srokPl));
    if (!n)
        n = core::TryStrToInt(Setting(d, 1, 703, 789, 739));
    const int days = n.value_or(0);
    return days < -kMostDays ? -kMostDays : days > kMostDays ? kMostDays : days;
}

bool SameGroup(const GroupContract& a, const GroupContract& b) {
    return a.FaktKl == b.FaktKl && a.FaktPod == b.FaktPod && a.NachPl == b.NachPl &&
           a.SchetNapr == b.SchetNapr && a.Broqch == b.Broqch && a.Next.BData == b.Next.BData &&
           a.Next.EData == b.Next.EData && a.Next.Meseci == b.Next.Meseci;
}

std::string Day(core::DateTime d) {
    return ledger::FormatDocumentDate(d);
}

} // namespace

InvoiceServiceLine ServiceLineOf(double broi, double cena, double otstPr, int period, int otstMes,
                                 int calcSuma, int daysInMonth, double prDDS, bool chargeVat,
                                 int priceDecimals, int amountDecimals) {
    InvoiceServiceLine l;
    l.Quantity = calcSuma == kSumPerDay ? daysInMonth : std::round(broi) * period;
    l.Price = UpTo(cena, priceDecimals);
    l.Gross = cena * l.Quantity;
    if (UpTo(otstPr, priceDecimals) != 0)
        l.Discount = otstMes == kDiscountMonths ? cena * broi * otstPr : l.Gross * otstPr / 100;
    l.Amount = UpTo(l.Gross - l.Discount, amountDecimals);
    l.Vat = chargeVat ? UpTo(prDDS * (l.Gross - l.Discount) / 100, amountDecimals) : 0;
    return l;
}

namespace {

struct BuiltInvoice {
    std::vector<ledger::DocumentRow> Rows;
    double Net = 0, Vat = 0;
};

ledger::DocumentRow RowOf(std::int64_t no, const data::RowWriter& w) {
    return {no, w.TipRec(), w.Values()};
}

// What the header, the VAT row and the cash row are written from.
struct InvoiceParts {
    const GroupContract& First;
    const std::vector<GroupContract>& Group;
    core::DateTime Date;
    std::string Day, Number, Branch, Currency, VatName;
    InvoiceCustomer Cust;
    SaleDirection Dir;
    InvoiceVariant Variant;
    Analytics Receivable;
    double Rate = 0;
    int UserGroup = 0;
    bool ChargeVat = false;
};

// The number: drawn from the counter of the group, held for this session until the
// store confirms it.
std::string DrawInvoiceNumber(data::Session& db, server::FirmSession& firm,
                              const GroupContract& first, const std::string& day, int userGroup) {
    data::Database& d = db.Db();
    const auto counter = catalogs::FindContinuousCounter(sales::kInvoiceCounterTable);
    const std::string suffix =
        SettingOn(d, 1, 703, 789, 4019) ? "#" + std::to_string(userGroup) : std::string();
    const bool reserve = SettingOn(d, 1, 703, 789, 927);
    std::string prefix = Setting(d, 1, 703, 789, 3019);
    std::string number;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::int64_t n = catalogs::TakeDocumentNumber(
            db, sales::kInvoiceCounterTable, first.Broqch - 1, reserve, suffix, day,
            counter ? &*counter : nullptr, server::SessionMarkOf(firm));
        if (n < 0)
            throw ledger::DocumentError(kSequence);
        const std::string digits = std::to_string(n);
        std::string p = prefix;
        const int over = core::Length(p) + core::Length(digits) - kMaxNumberChars;
        if (over > 0)
            p = core::CopyFrom(p, over + 1);
        number = p + digits;
        const data::Value held =
            d.QueryValue("SELECT count(*) FROM DBSys.F_PROD WHERE NDoc = ?", {data::Value(number)});
        if (held.AsLargeInt() == 0)
            break;
    }
    return number;
}

// The lines of the contracts' services, numbered on from no.
void AddServiceLines(data::Database& d, const std::vector<GroupContract>& group, bool chargeVat,
                     bool noVatOnSecond, int priceDecimals, int amountDecimals, BuiltInvoice& inv,
                     std::int64_t& no) {
    const GroupContract& first = group.front();
    const core::DateParts b = core::DecodeDate(first.Next.BData);
    const int days = core::DaysInMonth(b.year, b.month);
    const CalendarSplit split = CalendarSplitOf(first.Next.BData, first.Next.Meseci);
    const std::string splitAccount = Setting(d, 767, 1, 1, 2);
    for (const GroupContract& c : group) {
        auto st = d.Prepare(
            "SELECT l.ID_USL, l.BROI, l.CENA, l.OTST_PR, u.FirstMr, u.SecondMr, u.Smetka_pr, "
            "u.prDDS FROM DBSys.DOGU_KARTUSL l LEFT JOIN DBKart.Usl u ON u.Id = l.ID_USL "
            "WHERE l.ID_DOGU_KART = ? ORDER BY l.NRED");
        st.Bind({data::Value(c.Id)});
        int lines = 0;
        while (st.Step()) {
            ++lines;
            const double prDDS = st.ColumnIsNull(7) ? 0 : st.ColumnDouble(7);
            const double broi = st.ColumnDouble(1), cena = st.ColumnDouble(2);
            const InvoiceServiceLine l =
                ServiceLineOf(broi, cena, st.ColumnDouble(3), c.Period, c.OtstMes, c.CalcSuma, days,
                              prDDS, chargeVat && !noVatOnSecond, priceDecimals, amountDecimals);
            ++no;
            ir::ServiceWriter s;
            s.SetMat_Usl(st.ColumnText(0)).SetMrka1(st.ColumnText(4));
            s.SetMrka2(st.ColumnText(5)).SetKol1Text(Plain(l.Quantity)).SetKol2Text("0");
            s.SetEdCenaText(Plain(l.Price)).SetSumaText(Plain(l.Amount));
            s.SetDDSText(Plain(l.Vat)).SetSmetka(st.ColumnText(6));
            s.SetAn1(st.ColumnText(0)).SetAn2(c.Id).SetAn3(c.IdZveno);
            s.SetOrdinal(std::to_string(no - 1)).SetIsService("True");
            s.SetCustId(first.FaktKl).SetDanOsnovaText(Plain(l.Amount));
            s.SetDDSPrcText(chargeVat ? Plain(prDDS) : "0");
            s.SetDDSOsnovanie(chargeVat ? "0" : "13").SetDDSFull(Plain(l.Vat));
            s.SetOtsSumPrcText(Plain(l.Discount != 0 ? st.ColumnDouble(3) : 0));
            s.SetOtsStoinostText(Plain(UpTo(l.Discount, priceDecimals)));
            s.AddCalendarSplit(split.Split ? "True" : "False");
            if (split.Split) {
                const int rest = first.Next.Meseci - split.ThisYear;
                s.AddCalendarSplit(std::to_string(split.ThisYear));
                s.AddCalendarSplit(Plain(UpTo(cena * (broi * split.ThisYear), amountDecimals)));
                s.AddCalendarSplit(splitAccount).AddCalendarSplit(st.ColumnText(0));
                s.AddCalendarSplit(c.Id).AddCalendarSplit(c.IdZveno);
                s.AddCalendarSplit("").AddCalendarSplit("");
                s.AddCalendarSplit(std::to_string(rest));
                s.AddCalendarSplit(Plain(UpTo(cena * (broi * rest), amountDecimals)));
            }
            inv.Rows.push_back(RowOf(no, s));
            inv.Net += l.Amount;
            inv.Vat += l.Vat;
        }
        if (lines == 0)
            throw ledger::DocumentError("Договор № " + c.Id + " няма редове с услуги");
    }
}

// The header row, first of the rows.
void AddHeaderRow(data::Session& db, const InvoiceParts& P, BuiltInvoice& inv, double total) {
    data::Database& d = db.Db();
    ir::HeaderWriter h;
    h.SetSchDate(P.Day).SetSdel("1").SetWidDoc("1").SetENDoc(P.Number).SetDocDate(P.Day);
    h.SetNachPl(StatedPayment(d, P.First.NachPl)).SetValuta(P.Currency);
    h.SetRateText(core::FloatToStr(P.Rate));
    h.SetGSmetkaPath({P.Dir.Account, P.Receivable}).SetGVari(P.Variant.Written);
    h.SetCustId(P.First.FaktKl).SetCustName(P.Cust.Name).SetCustCity(P.Cust.City);
    h.SetCustAddr(P.Cust.Addr).SetCustPhone(P.Cust.Phone).SetCustBank(".").SetCustBankCode(".");
    h.SetCustMol(P.Cust.Mol).SetCustReceiver(P.Cust.Receiver);
    h.SetCustVatNo(P.Cust.VatNo).SetCustBulstat(P.Cust.Bulstat);
    const auto bank = UnitBank(d, P.Group);
    h.SetDostBank(bank.first).SetDostBankAccount(bank.second);
    h.SetDostMol(FirmValue(d, "fboss_text"));
    h.SetSumText(Plain(inv.Net)).SetDDSText(Plain(inv.Vat)).SetSumDDSText(Plain(total));
    h.SetDueDate(Day(core::IncDay(P.Date, DaysToPay(d, P.Cust.SrokPl))));
    h.SetDescription(P.VatName).SetPoluAddr(P.Cust.ReceiverAddr).SetPoluPass(P.Cust.ReceiverPass);
    h.SetPoluEGN(P.Cust.ReceiverEgn).SetContractNom("0").SetUnit("0").SetSumAkcizText("0");
    h.SetClientDiscountText("0").SetDocDiscountText("0").SetSourceKind("0");
    h.SetSourceNumber("0").SetTaxEventDate(P.Day).SetDealPlace(PlaceOfDeal(d, P.UserGroup));
    h.SetCounter(std::to_string(P.First.Broqch - 1));
    h.SetRefInvoice("#").SetRefDate("#").SetRefSar1("#").SetRefSar2("#");
    h.SetCustDebt(Plain(CustomerDebtOn(db, P.First.FaktKl, P.Date, P.Cust.SrokPlExt)));
    h.SetSetting815(SettingOn(d, 4, 802, 880, 815) ? "1" : "0");
    h.SetNoAutoSum("0").SetStatedBase("0");
    h.SetPodID(core::Trim(P.First.FaktPod).empty() ? "0" : P.First.FaktPod).SetFiscalFakt("0");
    h.SetMarjFL(P.Dir.Marj ? "True" : "False").SetDDSRejim("1");
    h.SetFactoring(SettingOn(d, 955, 0, 0, 22) && P.Cust.Factoring ? "True" : "False");
    inv.Rows.insert(inv.Rows.begin(), RowOf(1, h));
}

// The VAT ledger's row; with a cash sale, the cash row that moves the total from the receivable.
void AddVatAndCashRows(data::Database& d, const server::CallContext& ctx, const InvoiceParts& P,
                       const data::Value& vatAccount, const std::string& CashPath,
                       BuiltInvoice& inv, std::int64_t& no, double total) {
    ir::VatLedgerWriter v;
    v.SetSchDate(P.Day).SetDDSRejim(P.Date >= core::EncodeDate(2014, 1, 1) ? "1" : "999");
    v.SetNameDDS(P.VatName).SetWidDoc("1").SetENDoc(P.Number).SetDocDate(P.Day);
    v.SetPeriod(std::to_string(core::DecodeDate(P.Date).month)).SetOne("1").SetSdel("1");
    v.SetCustId(P.First.FaktKl).SetCustName(P.Cust.Name);
    v.SetCustTownAddr(P.Cust.City + "," + P.Cust.Addr);
    v.SetCustVatNo(P.Cust.VatNo).SetBaseText(Plain(inv.Net)).SetVATText(Plain(inv.Vat));
    v.SetTotalText(Plain(total));
    v.SetVatAccount(vatAccount.IsNull() ? "4532" : core::Trim(vatAccount.AsString()));
    v.SetSumAkcizText("0").SetZero19("0").SetZero20("0").SetZero21("0").SetZero22("0");
    v.SetZero23("0").SetZero24("0").SetTextAkciz("0").SetBranch(P.Branch).SetCounter("0");
    v.SetZero28("0").SetZero29("0").SetZero30("0").SetSecondVatAccount("0");
    if (!P.Dir.Marj)
        v.AddVatGroup((P.ChargeVat ? "0#" : "13#") + Plain(inv.Net) + "#" + Plain(inv.Vat));
    inv.Rows.push_back(RowOf(++no, v));

    // A cash sale is paid on the spot: the cash row moves the total from the receivable.
    if (P.Variant.Cash) {
        std::string cashAccount = CashAccountOf(P.Dir.Vari, Setting(d, 1, 707, 7073, 0));
        Analytics cash = CashAnalytics(P.Dir.Vari, std::to_string(ctx.UserId), P.Branch);
        // The variant names no analytics: the answer of the posting-method question.
        if (CashAsksPostingMethod(P.Dir.Vari) && !core::Trim(CashPath).empty())
            cashAccount = AnsweredCashPath(CashPath, cash);
        ir::CashWriter c;
        c.SetCashSmetkaPath({cashAccount, cash});
        c.SetZero7("0").SetSmetkaPath({P.Dir.Account, P.Receivable});
        c.SetCurrencyAmountText("0").SetAmountText(Plain(total));
        c.SetDescription("кл.№" + P.First.FaktKl + " " + P.Cust.Name);
        inv.Rows.push_back(RowOf(++no, c));
    }
}

bool IssueServiceContractInvoice(const server::CallContext& ctx, server::FirmSession& firm,
                                 const std::string& Contracts, const std::string& AccountingDate,
                                 const std::string& CashPath, std::string& Number, double& Total,
                                 std::int64_t& Sar1, std::int64_t& Sar2, std::string& Msg) {
    Number.clear();
    Total = 0;
    Msg.clear();
    Sar1 = Sar2 = 0;
    if (!firm.LoggedIn())
        return false;
    if (!firm.IsAdmin() && !firm.HasRight(kInvoicingMenu1, kInvoicingMenu2, kContractsFeature)) {
        Msg = "Нямате право да издавате фактури по договори!";
        return false;
    }
    const auto date = ledger::ParseDocumentDate(core::Trim(AccountingDate));
    if (!date) {
        Msg = "Въведете коректна дата!";
        return false;
    }
    std::vector<std::string> ids;
    for (const std::string& id : core::Split(Contracts, ';'))
        if (!core::Trim(id).empty())
            ids.push_back(core::Trim(id));
    if (ids.empty() || ids.size() > kMaxGroupContracts) {
        Msg = "Няма договори за фактуриране";
        return false;
    }
    const std::string day = Day(*date);
    try {
        const auto writer = firm.TakeWriter(true);
        data::Session& db = writer->Data();
        data::Database& d = db.Db();
        data::Transaction tx(d, data::Transaction::Mode::Immediate);

        std::vector<GroupContract> group;
        for (const std::string& id : ids) {
            group.push_back(ReadRunningContract(d, id));
            if (!SameGroup(group.front(), group.back()))
                throw ledger::DocumentError("Договор № " + id + " е от друга фактура");
        }
        const GroupContract& first = group.front();
        const bool chargeVat = Setting(d, 4, 802, 700, 3).empty() || SettingOn(d, 4, 802, 700, 3);
        const bool noVatOnSecond = SettingOn(d, 1, 703, 789, 4009) && first.Broqch == 2;
        const int amountDecimals = ledger::DecimalsSetting(Setting(d, 4, 802, 700, 1), 2);
        const int priceDecimals = ledger::DecimalsSetting(Setting(d, 4, 802, 700, 7), 4);
        const int rateDecimals = ledger::DecimalsSetting(Setting(d, 4, 802, 700, 8), 5);
        const int userGroup = server::UserArchiveCounter(db, ctx.UserId);
        const std::string branch = FirmBranch(d);

        Number = DrawInvoiceNumber(db, firm, first, day, userGroup);

        // The rows: the header first, the period, the lines, the VAT row.
        BuiltInvoice inv;
        ir::TextWriter period;
        period.SetText("период: " + Day(first.Next.BData) + " - " + Day(first.Next.REData));
        period.SetOrdinal("1");
        inv.Rows.push_back(RowOf(2, period));
        std::int64_t no = 2;
        AddServiceLines(d, group, chargeVat, noVatOnSecond, priceDecimals, amountDecimals, inv, no);
        inv.Net = UpTo(inv.Net, amountDecimals);
        inv.Vat = UpTo(inv.Vat, amountDecimals);
        const double total = inv.Net + inv.Vat;

        const InvoiceCustomer cust = ReadInvoiceCustomer(d, first.FaktKl, first.FaktPod);
        const SaleDirection dir = ReadSaleDirection(d, first.SchetNapr);
        const InvoiceVariant variant = InvoiceVariantOf(dir.Vari);
        const data::Value vatAccount =
            d.QueryValue("SELECT Sm FROM DBSys.ParamAcc WHERE No = 1", {});
        std::string currency = Setting(d, 4, 802, 700, 5);
        if (currency.empty())
            currency = "BGN";
        const double rateScale = std::pow(10.0, rateDecimals);
        const double rate = std::round(RateOn(d, currency, *date) * rateScale) / rateScale;
        const Analytics receivable =
            ReceivableAnalytics(variant.Written, first.FaktKl, Number, branch, currency);
        const std::string vatName = Setting(d, 262, 0, 1, 7);
        const InvoiceParts parts{first,   group,      *date,   day,       Number,
                                 branch,  currency,   vatName, cust,      dir,
                                 variant, receivable, rate,    userGroup, chargeVat};

        AddHeaderRow(db, parts, inv, total);

        AddVatAndCashRows(d, ctx, parts, vatAccount, CashPath, inv, no, total);

        ledger::SaveRequest request;
        request.Ned = 789;
        request.User = ctx.UserId;
        request.Rows = std::move(inv.Rows);
        request.DataSch = *date;
        request.Session = server::SessionMarkOf(firm);
        const auto arh = ledger::DocumentStore(db).Save(request);
        // The contracts move on with the stored invoice, in its transaction.
        for (const GroupContract& c : group)
            d.Execute("UPDATE DBSys.DOGU_ACTIVNI SET NOM_FRA = ?, DATA_FRA = ?, FAKT_DO = ? "
                      "WHERE ID_DOGU_KART = ?",
                      {Number, core::ToIsoDate(*date), core::ToIsoDate(c.Next.REData), c.Id});
        tx.Commit();
        writer->Commit();
        Sar1 = arh.Sar1;
        Sar2 = arh.Sar2;
        Total = total;
        firm.LogEvent("IssueServiceContractInvoice", Number + " " + Contracts);
        return true;
    } catch (const core::Error& e) {
        firm.Log("IssueServiceContractInvoice", e.what());
        Msg = data::UserErrorText(e);
        Number.clear();
        return false;
    }
}

} // namespace

void RegisterServiceContractInvoice(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::IssueServiceContractInvoice>(&IssueServiceContractInvoice);
}

} // namespace contracts
