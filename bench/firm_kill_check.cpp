// A firm's documents under crashes, on both roads. Server mode: the real pelva-server program on
// a fresh data folder, 16 workstations over the transport saving sales invoices with VAT,
// warehouse receipts, cash receipt orders and manual postings with a VAT row, the server killed
// with SIGKILL again and again. Local mode: a child process of this program holds the application
// server in-process with 16 threads saving through it, and the child is killed. After every
// restart (once the firm is open again, before anyone saves) the firm's files are opened
// read-only and the whole firm is checked: every document has its rows, its postings (each twice
// in the journal), its VAT ledger rows, its register row and a unique archive number; every such
// row has its document; archive numbers and the invoice numbers (stored or held) run without gap
// or duplicate; every acknowledged save is there. A last run of each mode ends without a kill.
// Prints what each check found; exits 1 when any check found something.
//   firm_kill_check_bench [--server-kills N] [--local-kills N] [--clients N] [--seed N]
//                         [--server PATH] [--keep]
//   firm_kill_check_bench --check DIR   (a data folder, or one firm's folder)
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "ServerProcess.h"
#include "cash/posting/CashOrderPosting.h"
#include "cash/posting/CashOrderRowViews.h"
#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/ManualPosting.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/net/NetErrors.h"
#include "platform/net/RpcClient.h"
#include "sales/posting/InvoicePosting.h"
#include "sales/posting/InvoiceRowViews.h"
#include "server/TServerMethods1Client.h"
#include "vat/posting/VatBasis.h"
#include "warehouse/posting/WarehouseReceiptPosting.h"
#include "warehouse/posting/WarehouseReceiptRowViews.h"

namespace {

namespace ir = sales::invoice_rows;
namespace rr = warehouse::receipt_rows;
namespace co = cash::cash_order_rows;
namespace mp = ledger::manual_posting_rows;

constexpr const char* kPassword = "парола-за-измерване";
constexpr int kFirstUser = 100;
constexpr int kCheckerUser = 99; // logs in after a restart so that the server opens the firm
constexpr const char* kDate = "15.03.2024";
constexpr const char* kInvoiceCounter = "NumFakt_Prod";

// ---------------------------------------------------------------------------------------------
// The document kinds saved, and what the check expects of each.

struct Kind {
    int Ned;
    const char* Name;
    std::int64_t VatRowKind; // the screen row that makes one VAT ledger row; 0: none
    // The register in DBSys with its number and archive-number columns; nullptr: none. YearCol
    // names the column of a register whose numbers are unique per year.
    const char* Register;
    const char* NumberCol;
    const char* Sar1Col;
    const char* Sar2Col;
    const char* YearCol;
};

const Kind kKinds[] = {
    {sales::kSalesInvoiceNed, "sales invoice", ir::kVatLedger, "F_PROD", "NDoc", "Sar1", "Sar2",
     nullptr},
    {warehouse::kReceiptNed, "warehouse receipt", 0, "MSkr", "NoIsk", "ArhNo1", "ArhNo2", nullptr},
    {cash::kReceiptOrderNed, "cash receipt order", 0, "PKOLv", "NPKO", "SAR1", "SAR2", "Godina"},
    {ledger::kManualPostingNed, "manual posting", ledger::kManualVatRow, nullptr, nullptr, nullptr,
     nullptr, nullptr},
};

const Kind* FindKind(int ned) {
    for (const Kind& k : kKinds)
        if (k.Ned == ned)
            return &k;
    return nullptr;
}

data::Bytes Stream(const std::vector<const data::RowWriter*>& rows) {
    std::unique_ptr<data::MemTable> rs;
    std::unique_ptr<data::MemoryStream> unused;
    data::CreateDocumentRecordSet(rs, unused);
    std::int64_t no = 1;
    for (const data::RowWriter* r : rows)
        rs->AppendRecord({no++, r->TipRec(), r->Sud()});
    return data::SaveDataSetToBytes(*rs);
}

// Sales invoice n: a service of 30.00 at 20 % and its VAT row, as the window sends it.
data::Bytes Invoice(const std::string& number) {
    ir::HeaderWriter h;
    h.SetSchDate(kDate).SetSdel("1").SetWidDoc("1").SetENDoc(number);
    h.SetDocDate(kDate).SetValuta("BGN").SetRateText("1");
    h.SetGSmetka("411").SetGAn1("15").SetGAn2(number).SetGAn3("BGN");
    h.SetCustId("15").SetCustName("Алфа ООД");
    h.SetSumText("30").SetDDSText("6").SetSumDDSText("36");
    ir::ServiceWriter s;
    s.SetMat_Usl("200").SetKol1Text("1").SetEdCenaText("30").SetSumaText("30").SetDDSText("6");
    s.SetSmetka("703").SetAn1("1").SetAn2("200").SetOrdinal("1");
    ir::VatLedgerWriter v;
    v.SetSchDate(kDate).SetOne("1").SetENDoc(number);
    v.SetBaseText("30").SetVATText("6").SetTotalText("36").SetVatAccount("4532");
    v.AddVatGroup("5#30#6");
    return Stream({&h, &s, &v});
}

// A warehouse receipt into warehouse 1: 10 of article 100 worth 20.00 on 304/1/100 from
// supplier 15 on 401, and a text line.
data::Bytes Receipt(const std::string& number) {
    rr::HeaderWriter h;
    h.SetDataSch(kDate).SetDataDoc(kDate).SetNumDoc(number);
    h.SetKodPri("5").SetSkl("1").SetMol("7");
    rr::LineWriter l;
    l.SetMatNo("100").SetMatDesc("Болт").SetMesure("бр").SetPriceText("2");
    l.SetAmountText("10").SetStoinostText("20");
    l.SetSmetka("304").SetAN1("1").SetAN2("100");
    l.SetSmetka60("401").SetAN1_60("15");
    rr::TextWriter t;
    t.SetMatDesc("Забележка");
    return Stream({&h, &l, &t});
}

// A cash receipt order in leva: 100.00 from customer 15 on invoice 1500 into cash desk 7, the
// head and the line as the leva order window writes them.
data::Bytes CashReceipt(const std::string& number) {
    co::ReceiptHeadWriter h;
    h.SetSchData(kDate).SetNum_Doc(number).SetDateDoc(kDate).SetNIzp("0");
    h.SetIzp("Иван Петров").SetText("Плащане по фактура").SetKasier("7").SetKasier_Id("7 Мария");
    h.SetSuma(100).SetNaprL("От клиенти").SetNapr("1").SetAltSeries(false);
    co::LineWriter l(co::kReceiptLine);
    l.SetOrdinal("1").SetText("Фактура 1500").SetCashDt(true).SetPoDocWid("1").SetPoDocNum("1500");
    l.SetSmDtPath(cash::SplitAccountPath("501/7/*/*/*/*"));
    l.SetSmKtPath(cash::SplitAccountPath("411/15/1500/*/*/*"));
    l.SetSumDtText("100.00").SetKolDtText("0.000").SetSumKtText("100.00").SetKolKtText("0.000");
    return Stream({&h, &l});
}

// A manual posting 888: Dt 411 Kt 702 36.00 and the VAT ledger row of that sale.
data::Bytes ManualPosting(const std::string& number) {
    mp::HeadWriter h;
    h.SetDataSch(kDate).SetStopOp("Продажба").SetKWidDoc("1").SetNDoc(number).SetDataDoc(kDate);
    mp::PostingWriter p;
    p.SetDtKSm("411").SetDtKol(0).SetDtSum(36).SetDtAN1("0").SetDtAN2("0");
    p.SetDtAN3("0").SetDtAN4("0").SetDtAN5("0");
    p.SetKtKSm("702").SetKtKol(0).SetKtSum(36).SetKtAN1("0").SetKtAN2("0");
    p.SetKtAN3("0").SetKtAN4("0").SetKtAN5("0").SetText("Продажба");
    vat::VatRowInput in;
    in.SchDate = kDate;
    in.Operation = "Продажба на услуги";
    in.DocKind = "1";
    in.NDoc = number;
    in.DocDate = kDate;
    in.CustId = "0";
    in.CustName = "Купувач ЕООД";
    in.CustAddr = "София";
    in.CustVatNo = "BG123456789";
    in.Base = 30;
    in.Vat = 6;
    in.Total = 36;
    in.Entries = {"0#30.00#6.00"};
    mp::VatWriter v;
    for (auto& line : vat::BuildVatRowRecord(in))
        v.AddLine(line);
    return Stream({&h, &p, &v});
}

// ---------------------------------------------------------------------------------------------
// The whole-firm check.

// An acknowledged save: the kind, its number and the archive numbers the server returned.
struct Ack {
    int Ned = 0;
    std::string NDoc;
    std::int64_t Sar1 = 0, Sar2 = 0;
};

// A number as its register compares it: blanks, a plus sign and leading zeros of a number in
// digits do not count.
std::string Normal(const std::string& text) {
    std::string s = core::Trim(text);
    if (!s.empty() && s[0] == '+')
        s.erase(0, 1);
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return core::Trim(text);
    const auto nz = s.find_first_not_of('0');
    return nz == std::string::npos ? "0" : s.substr(nz);
}

struct Findings {
    long Documents = 0;
    std::map<int, long> DocumentsOf, VatRowsOf, RegisterRowsOf; // by kind
    std::vector<std::pair<std::string, long>> Faults;           // what, how many
    std::vector<std::string> Examples;                          // the first few, in words

    void Example(std::string text) {
        if (Examples.size() < 10)
            Examples.push_back(std::move(text));
    }
    void Add(const std::string& what, long n = 1) {
        if (n <= 0)
            return;
        for (auto& f : Faults)
            if (f.first == what) {
                f.second += n;
                return;
            }
        Faults.emplace_back(what, n);
    }
    long Total() const {
        long n = 0;
        for (const auto& f : Faults)
            n += f.second;
        return n;
    }
    std::string Text() const {
        if (Faults.empty())
            return "no orphans, gaps, duplicates or lost saves";
        std::string out;
        for (const auto& [what, n] : Faults)
            out += (out.empty() ? "" : "; ") + what + " " + std::to_string(n);
        return out;
    }
};

std::string OfKind(const std::string& what, int ned) {
    return what + " [" + std::to_string(ned) + "]";
}

struct Doc {
    int Ned = 0;
    std::int64_t Sar1 = 0, Sar2 = 0;
    std::string NDoc;
    long Postings = 0, Journal = 0, Rows = 0, VatExpected = 0, VatRows = 0, RegisterRows = 0;
};

using DocKey = std::tuple<int, int, int, int, std::int64_t, std::int64_t>; // array, year, month,
                                                                           // ned, sar1, sar2
using Pair = std::pair<std::int64_t, std::int64_t>;

// "F_PROD row 659, archive numbers 2661-2661: a 303 numbered 208000094 has them".
std::string Where(const std::string& row, const std::string& number, std::int64_t sar1,
                  std::int64_t sar2, const Doc* d) {
    return row + " " + core::Trim(number) + ", archive numbers " + std::to_string(sar1) + "-" +
           std::to_string(sar2) + ": " +
           (d ? "a " + std::to_string(d->Ned) + " numbered " + d->NDoc + " has them"
              : "no document has them");
}

// Checks one firm's store, opened read-only in one snapshot, against itself and the acknowledged
// saves; each step adds what it finds.
class FirmChecker {
public:
    explicit FirmChecker(data::Database& db) : db(db) {}

    void ReadDocuments() {
        for (const auto array : arrays) {
            const int a = static_cast<int>(array);
            auto st = db.Prepare("SELECT Godina, Mesec, NED, SAR1, SAR2, NDoc FROM " +
                                 ledger::ArrayTable(array, "SYS_VD"));
            while (st.Step()) {
                Doc d;
                d.Ned = static_cast<int>(st.ColumnInt(2));
                d.Sar1 = st.ColumnInt(3);
                d.Sar2 = st.ColumnInt(4);
                d.NDoc = st.ColumnText(5);
                const DocKey key{a,
                                 static_cast<int>(st.ColumnInt(0)),
                                 static_cast<int>(st.ColumnInt(1)),
                                 d.Ned,
                                 d.Sar1,
                                 d.Sar2};
                if (!byKey.emplace(key, docs.size()).second) {
                    f.Add(OfKind("document stored twice", d.Ned));
                    continue;
                }
                byPair[{d.Sar1, d.Sar2}].push_back(docs.size());
                docs.push_back(std::move(d));
            }
        }
        f.Documents = static_cast<long>(docs.size());
    }

    // The rows of each array's tables by their document's key; rows without one are orphans.
    void CountRows(ledger::DocumentArray array, const char* stem, const char* what,
                   const std::function<void(Doc&, std::int64_t belR, long n)>& add) {
        const int a = static_cast<int>(array);
        const bool screen = std::strcmp(stem, "SYS_VR") == 0;
        auto st = db.Prepare(std::string("SELECT Godina, Mesec, NED, SAR1, SAR2, ") +
                             (screen ? "BelR" : "0") + ", count(*) FROM " +
                             ledger::ArrayTable(array, stem) + " GROUP BY 1, 2, 3, 4, 5, 6");
        while (st.Step()) {
            const DocKey key{a,
                             static_cast<int>(st.ColumnInt(0)),
                             static_cast<int>(st.ColumnInt(1)),
                             static_cast<int>(st.ColumnInt(2)),
                             st.ColumnInt(3),
                             st.ColumnInt(4)};
            const long n = static_cast<long>(st.ColumnInt(6));
            const auto it = byKey.find(key);
            if (it == byKey.end())
                f.Add(OfKind(what, std::get<3>(key)), n);
            else
                add(docs[it->second], st.ColumnInt(5), n);
        }
    }

    void CountAllRows() {
        for (const auto array : arrays) {
            CountRows(array, "SYS_VS", "posting without document",
                      [](Doc& d, std::int64_t, long n) { d.Postings += n; });
            CountRows(array, "S_MST", "journal line without document",
                      [](Doc& d, std::int64_t, long n) { d.Journal += n; });
            CountRows(array, "SYS_VR", "screen row without document",
                      [](Doc& d, std::int64_t belR, long n) {
                          d.Rows += n;
                          const Kind* k = FindKind(d.Ned);
                          if (k && k->VatRowKind != 0 && belR == k->VatRowKind)
                              d.VatExpected += n;
                      });
        }
    }

    // The VAT ledgers' rows, each by its document's archive numbers and number.
    void MatchVatRows() {
        for (const char* sql : {"SELECT Sar1, Sar2, NDoc FROM DBSys.DDSPROD_EURO",
                                "SELECT SAR1, SAR2, NDoc FROM DBSys.S_DDDS"}) {
            auto st = db.Prepare(sql);
            while (st.Step()) {
                Doc* d = DocOfPair(st.ColumnInt(0), st.ColumnInt(1));
                if (d && d->VatExpected > 0 && Normal(st.ColumnText(2)) == Normal(d->NDoc)) {
                    ++d->VatRows;
                    continue;
                }
                if (!d)
                    f.Add("VAT row without document");
                else
                    f.Add(OfKind("VAT row of another document", d->Ned));
                f.Example(Where("VAT row", st.ColumnText(2), st.ColumnInt(0), st.ColumnInt(1), d));
            }
        }
    }

    // The registers: each row by its document's archive numbers, kind and number.
    void MatchRegisters() {
        for (const Kind& k : kKinds) {
            if (!k.Register)
                continue;
            const std::string table = k.Register;
            std::set<std::string> numbers;
            auto st = db.Prepare(std::string("SELECT ") + k.NumberCol + ", " + k.Sar1Col + ", " +
                                 k.Sar2Col + ", " + (k.YearCol ? k.YearCol : "0") + " FROM DBSys." +
                                 table);
            while (st.Step()) {
                const std::string number = Normal(st.ColumnText(0));
                if (!numbers.insert(st.ColumnText(3) + "/" + number).second)
                    f.Add(table + " number twice");
                Doc* d = DocOfPair(st.ColumnInt(1), st.ColumnInt(2));
                if (d && d->Ned == k.Ned && Normal(d->NDoc) == number) {
                    ++d->RegisterRows;
                    continue;
                }
                f.Add(table + " row without document");
                f.Example(
                    Where(table + " row", st.ColumnText(0), st.ColumnInt(1), st.ColumnInt(2), d));
            }
        }
    }

    // Each document against what its kind writes.
    void CheckDocuments() {
        std::set<std::pair<int, std::string>> numbersOfKind;
        for (const Doc& d : docs) {
            ++f.DocumentsOf[d.Ned];
            f.VatRowsOf[d.Ned] += d.VatRows;
            f.RegisterRowsOf[d.Ned] += d.RegisterRows;
            if (d.Rows == 0)
                f.Add(OfKind("document without screen rows", d.Ned));
            if (d.Journal != 2 * d.Postings)
                f.Add(OfKind("postings not twice in the journal", d.Ned));
            const Kind* k = FindKind(d.Ned);
            if (!k)
                continue;
            if (d.Postings == 0)
                f.Add(OfKind("document without postings", d.Ned));
            if (d.VatRows < d.VatExpected)
                f.Add(OfKind("document without its VAT rows", d.Ned));
            f.Add(OfKind("VAT row twice", d.Ned), d.VatRows - d.VatExpected);
            if (k->Register) {
                if (d.RegisterRows == 0)
                    f.Add(OfKind("document without register row", d.Ned));
                f.Add(OfKind("register row twice", d.Ned), d.RegisterRows - 1);
                if (!numbersOfKind.insert({d.Ned, Normal(d.NDoc)}).second)
                    f.Add(OfKind("document number twice", d.Ned));
            }
        }
    }

    // Archive numbers: one document a pair, each counter without gaps, the firm's counter not
    // ahead of the documents.
    void CheckArchiveNumbers() {
        std::vector<std::int64_t> sar1, sar2;
        for (const auto& [pair, at] : byPair) {
            if (pair.first <= 0 || pair.second <= 0)
                f.Add("document without archive number", static_cast<long>(at.size()));
            if (at.size() > 1)
                f.Add("archive numbers shared", static_cast<long>(at.size() - 1));
            sar1.push_back(pair.first);
            sar2.push_back(pair.second);
        }
        for (auto* v : {&sar1, &sar2}) {
            std::sort(v->begin(), v->end());
            for (std::size_t i = 1; i < v->size(); ++i)
                if ((*v)[i] > (*v)[i - 1] + 1)
                    f.Add("archive number gap", static_cast<long>((*v)[i] - (*v)[i - 1] - 1));
        }
        {
            auto st = db.Prepare("SELECT SAR1, SAR2 FROM DBSys.SYS_VD ORDER BY ID LIMIT 1");
            if (st.Step() && ((!sar1.empty() && st.ColumnInt(0) > sar1.back()) ||
                              (!sar2.empty() && st.ColumnInt(1) > sar2.back())))
                f.Add("archive counter ahead of the documents");
        }
    }

    // The invoice numbers the law keeps continuous: each of 1..max either stored or held, once.
    void CheckInvoiceNumbers() {
        std::map<std::int64_t, int> uses;
        {
            auto st = db.Prepare("SELECT NDoc FROM DBSys.F_PROD");
            while (st.Step()) {
                const auto n = core::TryStrToInt64(Normal(st.ColumnText(0)));
                if (n && *n > 0)
                    ++uses[*n];
                else
                    f.Add("invoice number not a number");
            }
        }
        {
            auto st = db.Prepare(
                "SELECT Num FROM DBSys.DocNumberReservations WHERE Counter = ? AND Cnt = 0");
            st.Bind({data::Value(core::LowerCase(kInvoiceCounter))});
            while (st.Step())
                ++uses[st.ColumnInt(0)];
        }
        std::int64_t expect = 1;
        for (const auto& [n, times] : uses) {
            f.Add("invoice number gap", static_cast<long>(n - expect));
            f.Add("invoice number twice", times - 1);
            expect = n + 1;
        }
    }

    // Every acknowledged save is there as it was acknowledged.
    void CheckAcknowledged(const std::vector<Ack>& acked) {
        for (const Ack& a : acked) {
            const Doc* d = DocOfPair(a.Sar1, a.Sar2);
            if (!d || d->Ned != a.Ned || Normal(d->NDoc) != Normal(a.NDoc)) {
                f.Add(OfKind("acknowledged save missing", a.Ned));
                f.Example("acknowledged " + std::to_string(a.Ned) + " " + a.NDoc +
                          ", archive numbers " + std::to_string(a.Sar1) + "-" +
                          std::to_string(a.Sar2) + ": missing");
            }
        }
    }

    Findings f;

private:
    static constexpr ledger::DocumentArray arrays[] = {ledger::DocumentArray::Daily,
                                                       ledger::DocumentArray::Archive};

    // The one document with the archive numbers; null when none or several have them.
    Doc* DocOfPair(std::int64_t s1, std::int64_t s2) {
        const auto it = byPair.find({s1, s2});
        return it == byPair.end() || it->second.size() != 1 ? nullptr : &docs[it->second.front()];
    }

    data::Database& db;
    std::vector<Doc> docs;
    std::map<DocKey, std::size_t> byKey;
    std::map<Pair, std::vector<std::size_t>> byPair;
};

// Checks the firm in firmDir, opened read-only with its aliases attached, against itself and the
// acknowledged saves.
Findings CheckFirm(const std::string& firmDir, const std::vector<Ack>& acked) {
    data::DatabaseOptions ro;
    ro.ReadOnly = true;
    ro.Create = false;
    data::Session firm(firmDir, ro);
    data::Transaction snapshot(firm.Db());
    FirmChecker check(firm.Db());
    check.ReadDocuments();
    check.CountAllRows();
    check.MatchVatRows();
    check.MatchRegisters();
    check.CheckDocuments();
    check.CheckArchiveNumbers();
    check.CheckInvoiceNumbers();
    check.CheckAcknowledged(acked);
    return check.f;
}

std::string PerKind(const Findings& f) {
    std::string out;
    for (const Kind& k : kKinds) {
        const auto at = f.DocumentsOf.find(k.Ned);
        out += (out.empty() ? "" : ", ") + std::to_string(k.Ned) + ": " +
               std::to_string(at == f.DocumentsOf.end() ? 0 : at->second);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// The workstations.

// What a workstation reports: an acknowledged save, a refusal (with the server's text).
struct Sink {
    std::function<void(const Ack&)> Acknowledged;
    std::function<void(int ned, const std::string& why)> Refused;
};

// The numbers of a workstation's documents: unique across clients and runs; the invoices take
// theirs from the invoice counter.
std::string OwnNumber(int run, int client, long seq) {
    return std::to_string((static_cast<long long>(run) * 100 + client + 1) * 1000000LL + seq);
}

// A logged-in workstation of the demo firm.
struct Workstation {
    net::RpcClient Link;
    std::unique_ptr<TServerMethods1Client> App;
    int User = 0;

    void Login() {
        App = std::make_unique<TServerMethods1Client>(Link);
        benchserver::EnterDemoFirm(*App, User, 7000 + User);
    }
    static std::string Identity(int user) { return benchserver::Identity(user, 7000 + user); }

    // Saves one document of kind ned numbered by run, client and seq; true when acknowledged.
    // A refusal is reported; a broken link throws.
    bool Save(int ned, int run, int client, long seq, const Sink& sink) {
        std::string number;
        data::Bytes doc;
        bool drawn = false;
        try {
            if (ned == sales::kSalesInvoiceNed) {
                number = std::to_string(App->GetNumDoc(kInvoiceCounter, 0, false, "", ""));
                drawn = true;
                doc = Invoice(number);
            } else {
                number = OwnNumber(run, client, seq);
                doc = ned == warehouse::kReceiptNed   ? Receipt(number)
                      : ned == cash::kReceiptOrderNed ? CashReceipt(number)
                                                      : ManualPosting(number);
            }
            std::int64_t sar1 = 0, sar2 = 0;
            if (App->SOBRA(doc, static_cast<std::int64_t>(doc.size()), User, ned, sar1, sar2, 0, "",
                           0, 0, {}, 0, false, 0, "")) {
                sink.Acknowledged({ned, number, sar1, sar2});
                return true;
            }
            sink.Refused(ned, "SOBRA false");
        } catch (const net::RemoteError& e) {
            sink.Refused(ned, e.what());
        }
        if (drawn) // the window gives a drawn number back when its document is not saved
            App->GiveBackNumDoc(kInvoiceCounter, core::TryStrToInt64(number).value_or(0));
        return false;
    }
};

int KindOf(int client, long seq) {
    return kKinds[static_cast<std::size_t>(client + seq) % std::size(kKinds)].Ned;
}

// ---------------------------------------------------------------------------------------------
// The data folder.

void PrepareFolder(const std::string& dir, int clients) {
    std::vector<int> users = benchserver::UserRange(kFirstUser, clients);
    users.push_back(kCheckerUser);
    benchserver::PrepareDataFolder(dir,
                                   {kPassword, users, admin::PasswordCost::Minimum, false, true});
}

using benchserver::FirmDir;

// One document of each kind saved on the local road before anything is killed: each kind must
// be stored, with the VAT and register rows the check expects of it. Exits 2 otherwise.
void SaveOneOfEach(const std::string& dir) {
    appserver::ServerOptions o;
    o.DataDir = dir;
    o.ListenPort = 0;
    appserver::AppServer server(o);
    server.Open();
    Workstation ws;
    ws.User = kFirstUser;
    ws.Link.ConnectLocal(server.Local(), Workstation::Identity(ws.User), kPassword);
    ws.Login();
    std::vector<Ack> acked;
    std::string refusal;
    const Sink sink{
        [&](const Ack& a) { acked.push_back(a); },
        [&](int ned, const std::string& why) { refusal = std::to_string(ned) + ": " + why; }};
    long seq = 0;
    for (const Kind& k : kKinds)
        if (!ws.Save(k.Ned, 0, 99, ++seq, sink)) {
            std::fprintf(stderr, "the first %s (%d) was not stored: %s\n", k.Name, k.Ned,
                         refusal.c_str());
            std::exit(2);
        }
    ws.Link.Close();
    const Findings f = CheckFirm(FirmDir(dir), acked);
    bool ok = f.Total() == 0;
    for (const Kind& k : kKinds) {
        const auto get = [&](const std::map<int, long>& m) {
            const auto it = m.find(k.Ned);
            return it == m.end() ? 0L : it->second;
        };
        if (get(f.DocumentsOf) != 1 || get(f.VatRowsOf) != (k.VatRowKind ? 1 : 0) ||
            get(f.RegisterRowsOf) != (k.Register ? 1 : 0)) {
            std::fprintf(
                stderr, "the first %s (%d): %ld documents, %ld VAT rows, %ld register rows\n",
                k.Name, k.Ned, get(f.DocumentsOf), get(f.VatRowsOf), get(f.RegisterRowsOf));
            ok = false;
        }
    }
    if (!ok) {
        std::fprintf(stderr, "the first documents do not pass the check: %s\n", f.Text().c_str());
        std::exit(2);
    }
}

// ---------------------------------------------------------------------------------------------
// What both modes share: the acknowledged saves, the refusals and the checks' results.

struct Tally {
    std::mutex m;
    std::vector<Ack> acked;
    std::map<std::string, long> refusals; // by "ned: text"
    Findings last;                        // of the last check
    int checks = 0, failedChecks = 0, runsWithNew = 0;

    Sink MakeSink() {
        return {[this](const Ack& a) {
                    std::lock_guard<std::mutex> lock(m);
                    acked.push_back(a);
                },
                [this](int ned, const std::string& why) {
                    std::lock_guard<std::mutex> lock(m);
                    ++refusals[std::to_string(ned) + ": " + why];
                }};
    }
    std::vector<Ack> Acked() {
        std::lock_guard<std::mutex> lock(m);
        return acked;
    }
    // One line: the restart, the documents, the acknowledged saves, what the check found and
    // how many of those the last run added.
    void Check(const std::string& dataDir, const std::string& what, double restart) {
        const auto acks = Acked();
        const auto t0 = std::chrono::steady_clock::now();
        Findings f = CheckFirm(FirmDir(dataDir), acks);
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const long added = f.Total() - last.Total();
        ++checks;
        failedChecks += f.Total() > 0 ? 1 : 0;
        runsWithNew += added != 0 ? 1 : 0;
        std::printf("%-15s restart %5.2f s | %6ld documents (%s), %6zu acknowledged | check %.2f s "
                    "| %+ld | %s\n",
                    what.c_str(), restart, f.Documents, PerKind(f).c_str(), acks.size(), took,
                    added, f.Text().c_str());
        std::fflush(stdout);
        last = std::move(f);
    }
    // The summary of a mode; 0 when every check found nothing.
    int Summary(const char* mode, bool ran) {
        std::printf("%s mode: %d checks, %zu saves acknowledged; %d checks found faults, %d runs "
                    "added some; at the end: %s\n",
                    mode, checks, Acked().size(), failedChecks, runsWithNew, last.Text().c_str());
        for (const auto& e : last.Examples)
            std::printf("  %s\n", e.c_str());
        std::lock_guard<std::mutex> lock(m);
        for (const auto& [why, n] : refusals)
            std::printf("  refused %ld times: %s\n", n, why.c_str());
        if (!ran)
            std::printf("  the run was broken off\n");
        return ran && failedChecks == 0 ? 0 : 1;
    }
};

// ---------------------------------------------------------------------------------------------
// Server mode: the pelva-server program, workstations over the transport.

// The server's own output goes to pelva-server.log beside the data folder.
pid_t StartServer(const std::string& program, const std::string& dir, int port) {
    return benchserver::StartServer(
        program, dir, port, kPassword,
        {.Output = dir + "/../pelva-server.log", .DescriptorLimit = 0, .HardLimit = false});
}

// Seconds until the restarted server answers a login into the firm (which opens the firm);
// negative when it did not within a minute.
double WaitForFirm(int port, pid_t pid) {
    const auto t0 = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - t0 < std::chrono::seconds(60)) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid)
            return -1;
        try {
            Workstation ws;
            ws.User = kCheckerUser;
            ws.Link.Connect("127.0.0.1", port, Workstation::Identity(ws.User), kPassword, 1000);
            ws.Login();
            ws.Link.Close();
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        } catch (const std::exception&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    return -1;
}

// The workstations save only while `go` is set; `busy` counts those past the gate, so that with
// `go` cleared and `busy` at 0 nobody writes.
struct Gate {
    std::atomic<bool> go{false}, stop{false};
    std::atomic<int> busy{0};

    bool Enter() {
        ++busy;
        if (go)
            return true;
        --busy;
        return false;
    }
    void Leave() { --busy; }
    void Close() {
        go = false;
        while (busy != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
};

void NetworkClient(int client, int port, Gate& gate, const Sink& sink) {
    long seq = 0;
    while (!gate.stop) {
        if (!gate.Enter()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        try {
            Workstation ws;
            ws.User = kFirstUser + client;
            ws.Link.Connect("127.0.0.1", port, Workstation::Identity(ws.User), kPassword, 2000);
            ws.Login();
            while (gate.go && !gate.stop) {
                ++seq;
                ws.Save(KindOf(client, seq), 0, client, seq, sink);
            }
            ws.Link.Close();
        } catch (const std::exception&) {
        }
        gate.Leave();
    }
}

bool RunServerMode(const std::string& program, const std::string& dir, int kills, int clients,
                   std::mt19937& random, Tally& tally) {
    const int port = 20000 + static_cast<int>(::getpid() % 20000);
    Gate gate;
    const Sink sink = tally.MakeSink();
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i)
        threads.emplace_back(NetworkClient, i, port, std::ref(gate), std::cref(sink));
    bool ok = true;
    for (int k = 0; k <= kills && ok; ++k) {
        const pid_t pid = StartServer(program, dir, port);
        const double restart = WaitForFirm(port, pid);
        if (restart < 0) {
            std::fprintf(stderr, "pelva-server did not answer within a minute\n");
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            ok = false;
            break;
        }
        tally.Check(dir, k == 0 ? "server start" : "server kill " + std::to_string(k), restart);
        gate.go = true;
        if (k == kills) { // the last run ends without a kill
            std::this_thread::sleep_for(std::chrono::seconds(4));
            gate.stop = true;
            gate.Close();
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300 + random() % 2700));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        gate.Close();
    }
    gate.stop = true;
    gate.Close();
    for (auto& t : threads)
        t.join();
    if (ok)
        tally.Check(dir, "server end", 0);
    return ok;
}

// ---------------------------------------------------------------------------------------------
// Local mode: a child process of this program holds the application server in-process; its
// threads save through it. It tells the parent on descriptor 3 when every workstation is logged
// in ("ready"), then each acknowledged save ("ack ned sar1 sar2 number") and refusal ("refused
// ned text"); it starts saving at "go" on its standard input and ends cleanly at "stop".

void WriteLine(int fd, std::string line) {
    for (char& c : line)
        if (c == '\n')
            c = ' ';
    line += '\n';
    const char* p = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n <= 0)
            return;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

int LocalChild(const std::string& dir, int clients, int run) {
    constexpr int kOut = 3;
    try {
        appserver::ServerOptions o;
        o.DataDir = dir;
        o.ListenPort = 0;
        // As the workstation's local mode keeps them: its sessions last as long as the program.
        o.SessionIdleSeconds = o.SessionIdleNoChannelSeconds = 365 * 24 * 3600;
        appserver::AppServer server(o);
        server.Open();
        std::vector<std::unique_ptr<Workstation>> ws;
        for (int i = 0; i < clients; ++i) {
            auto w = std::make_unique<Workstation>();
            w->User = kFirstUser + i;
            w->Link.ConnectLocal(server.Local(), Workstation::Identity(w->User), kPassword);
            w->Login();
            ws.push_back(std::move(w));
        }
        WriteLine(kOut, "ready");
        std::string command;
        const auto readCommand = [&] {
            command.clear();
            char c = 0;
            while (::read(0, &c, 1) == 1 && c != '\n')
                command += c;
            return command;
        };
        if (readCommand() != "go")
            return 0;
        const Sink sink{[&](const Ack& a) {
                            WriteLine(kOut, "ack " + std::to_string(a.Ned) + " " +
                                                std::to_string(a.Sar1) + " " +
                                                std::to_string(a.Sar2) + " " + a.NDoc);
                        },
                        [&](int ned, const std::string& why) {
                            WriteLine(kOut, "refused " + std::to_string(ned) + " " + why);
                        }};
        std::atomic<bool> stop{false};
        std::vector<std::thread> threads;
        for (int i = 0; i < clients; ++i)
            threads.emplace_back([&, i] {
                long seq = 0;
                while (!stop) {
                    ++seq;
                    try {
                        ws[static_cast<std::size_t>(i)]->Save(KindOf(i, seq), run, i, seq, sink);
                    } catch (const std::exception& e) {
                        WriteLine(kOut, "refused 0 " + std::string(e.what()));
                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    }
                }
            });
        readCommand(); // "stop", or the parent is gone
        stop = true;
        for (auto& t : threads)
            t.join();
        for (auto& w : ws)
            w->Link.Close();
        return 0;
    } catch (const std::exception& e) {
        WriteLine(kOut, std::string("failed ") + e.what());
        return 1;
    }
}

// A running child: its process, its command pipe and the reader of its reports.
class LocalRun {
public:
    LocalRun(const std::string& dir, int clients, int run, Tally& tally) : tally_(tally) {
        int out[2], in[2];
        if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(in, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        // Nothing but async-signal-safe calls between fork and exec.
        const std::string self = core::ExecutablePath();
        const std::string c = std::to_string(clients), r = std::to_string(run);
        std::fflush(stdout);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            if (out[1] == 3)
                ::fcntl(3, F_SETFD, 0);
            else
                ::dup2(out[1], 3);
            ::execl(self.c_str(), self.c_str(), "--local-child", dir.c_str(), c.c_str(), r.c_str(),
                    static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        ::close(out[1]);
        ::close(in[0]);
        commands_ = in[1];
        reader_ = std::thread([this, fd = out[0]] { Read(fd); });
    }
    ~LocalRun() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (commands_ >= 0)
            ::close(commands_);
        if (reader_.joinable())
            reader_.join();
    }

    // Whether every workstation of the child logged in within a minute.
    bool WaitReady() {
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait_for(lock, std::chrono::seconds(60), [&] { return ready_ || ended_; });
        return ready_;
    }
    void Command(const std::string& text) { WriteLine(commands_, text); }
    // Kills the child, or stops it cleanly, and reads its last reports.
    void Kill() { End(SIGKILL); }
    void Stop() {
        Command("stop");
        End(0);
    }
    const std::string& Failure() const { return failure_; }

private:
    void End(int sig) {
        if (sig)
            ::kill(pid_, sig);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        ::close(commands_);
        commands_ = -1;
        reader_.join();
    }
    void Read(int fd) {
        const Sink sink = tally_.MakeSink();
        std::string buf;
        char chunk[8192];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n <= 0)
                break;
            buf.append(chunk, static_cast<std::size_t>(n));
            std::size_t nl;
            while ((nl = buf.find('\n')) != std::string::npos) {
                const std::string line = buf.substr(0, nl);
                buf.erase(0, nl + 1);
                Line(line, sink);
            }
        }
        ::close(fd);
        std::lock_guard<std::mutex> lock(m_);
        ended_ = true;
        cv_.notify_all();
    }
    void Line(const std::string& line, const Sink& sink) {
        if (line == "ready") {
            std::lock_guard<std::mutex> lock(m_);
            ready_ = true;
            cv_.notify_all();
        } else if (line.rfind("ack ", 0) == 0) {
            Ack a;
            char number[64] = {0};
            long long s1 = 0, s2 = 0;
            if (std::sscanf(line.c_str(), "ack %d %lld %lld %63s", &a.Ned, &s1, &s2, number) == 4) {
                a.Sar1 = s1;
                a.Sar2 = s2;
                a.NDoc = number;
                sink.Acknowledged(a);
            }
        } else if (line.rfind("refused ", 0) == 0) {
            int ned = 0;
            int used = 0;
            if (std::sscanf(line.c_str(), "refused %d %n", &ned, &used) >= 1)
                sink.Refused(ned, line.substr(static_cast<std::size_t>(used)));
        } else if (line.rfind("failed ", 0) == 0) {
            std::lock_guard<std::mutex> lock(m_);
            failure_ = line.substr(7);
        }
    }

    Tally& tally_;
    pid_t pid_ = -1;
    int commands_ = -1;
    std::thread reader_;
    std::mutex m_;
    std::condition_variable cv_;
    bool ready_ = false, ended_ = false;
    std::string failure_;
};

bool RunLocalMode(const std::string& dir, int kills, int clients, std::mt19937& random,
                  Tally& tally) {
    for (int k = 0; k <= kills; ++k) {
        const auto t0 = std::chrono::steady_clock::now();
        LocalRun run(dir, clients, k + 1, tally);
        if (!run.WaitReady()) {
            std::fprintf(stderr, "the local server did not come up: %s\n", run.Failure().c_str());
            return false;
        }
        const double restart =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        tally.Check(dir, k == 0 ? "local start" : "local kill " + std::to_string(k), restart);
        run.Command("go");
        if (k == kills) {
            std::this_thread::sleep_for(std::chrono::seconds(4));
            run.Stop();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300 + random() % 2700));
        run.Kill();
    }
    tally.Check(dir, "local end", 0);
    return true;
}

// ---------------------------------------------------------------------------------------------

std::optional<long> Arg(const std::vector<std::string>& args, const std::string& name, long lo,
                        long hi, long def) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == name) {
            const auto v = core::TryStrToInt64(args[i + 1]);
            if (!v || *v < lo || *v > hi) {
                std::fprintf(stderr, "%s takes a number from %ld to %ld\n", name.c_str(), lo, hi);
                return std::nullopt;
            }
            return static_cast<long>(*v);
        }
    return def;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "--local-child") {
        const auto clients = core::TryStrToInt(args[2]);
        const auto run = core::TryStrToInt(args[3]);
        if (!clients || *clients < 1 || *clients > 64 || !run || *run < 0 || *run > 100000)
            return 2;
        return LocalChild(args[1], *clients, *run);
    }
    if (args.size() == 2 && args[0] == "--check") {
        std::string dir = args[1];
        if (std::filesystem::is_directory(FirmDir(dir)))
            dir = FirmDir(dir);
        if (!std::filesystem::exists(dir + "/DbSysD.db")) {
            std::fprintf(stderr, "%s holds no firm\n", args[1].c_str());
            return 2;
        }
        const Findings f = CheckFirm(dir, {});
        std::printf("%ld documents (%s) | %s\n", f.Documents, PerKind(f).c_str(), f.Text().c_str());
        for (const auto& e : f.Examples)
            std::printf("  %s\n", e.c_str());
        return f.Total() == 0 ? 0 : 1;
    }
    const auto serverKills = Arg(args, "--server-kills", 0, 10000, 40);
    const auto localKills = Arg(args, "--local-kills", 0, 10000, 20);
    const auto clients = Arg(args, "--clients", 1, 64, 16);
    const auto seed = Arg(args, "--seed", 0, 0xffffffffL, static_cast<long>(::getpid()));
    if (!serverKills || !localKills || !clients || !seed)
        return 2;
    std::string program = benchserver::ServerOfThisBuild(core::ExecutablePath());
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--server")
            program = args[i + 1];
    const bool keep = std::find(args.begin(), args.end(), "--keep") != args.end();

    std::printf("seed %ld, %ld server kills, %ld local kills, %ld workstations\n", *seed,
                *serverKills, *localKills, *clients);
    std::mt19937 random(static_cast<unsigned>(*seed));
    const std::string root = core::TempRoot() + "/pelva-firm-kill-" + std::to_string(::getpid());
    std::filesystem::remove_all(root);
    const std::string serverDir = root + "/server", localDir = root + "/local";
    for (const auto& dir : {serverDir, localDir}) {
        PrepareFolder(dir, static_cast<int>(*clients));
        SaveOneOfEach(dir);
    }

    Tally server, local;
    const bool serverRan = RunServerMode(program, serverDir, static_cast<int>(*serverKills),
                                         static_cast<int>(*clients), random, server);
    const bool localRan = serverRan && RunLocalMode(localDir, static_cast<int>(*localKills),
                                                    static_cast<int>(*clients), random, local);
    const int a = server.Summary("server", serverRan);
    const int b = local.Summary("local", localRan);
    const bool ok = a == 0 && b == 0;
    if (ok && !keep)
        std::filesystem::remove_all(root);
    else
        std::printf("data kept in %s\n", root.c_str());
    return ok ? 0 : 1;
}
