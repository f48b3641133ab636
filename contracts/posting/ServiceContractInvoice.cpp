// The invoice of a group of due service contracts, built and stored on the server.
#include "contracts/posting/ServiceContractInvoice.h"

#include <cmath>
#include <optional>

#include "catalogs/posting/DocumentCounters.h"
#include "catalogs/posting/NumberReservations.h"
#include "contracts/posting/ContractTerms.h"
#include "contracts/posting/ServiceContractStore.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentStore.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/InvoiceNumbers.h"
#include "sales/posting/InvoiceRowViews.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/SessionMark.h"
#include "server/api/TServerMethods1Ops.h"

namespace contracts {

namespace {

namespace ir = sales::invoice_rows;

constexpr std::size_t kMaxGroupContracts = 1000;
constexpr int kMaxNumberChars = 10;
constexpr const char* kSequence = "Нарушавате последователността - дата,номер "
                                  "документ!\r\nДатата на документа е по-ранна от тази на "
                                  "последният документ!";

// Towards plus infinity to whole stotinki.
double UpToStotinki(double v) {
    return std::ceil(v * 100 - 1e-7) / 100;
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
                                 int calcSuma, int daysInMonth, double prDDS, bool chargeVat) {
    InvoiceServiceLine l;
    l.Quantity = calcSuma == kSumPerDay ? daysInMonth : std::round(broi) * period;
    l.Price = UpToStotinki(cena);
    l.Gross = cena * l.Quantity;
    if (UpToStotinki(otstPr) != 0)
        l.Discount = otstMes == kDiscountMonths ? cena * broi * otstPr : l.Gross * otstPr / 100;
    l.Amount = UpToStotinki(l.Gross - l.Discount);
    l.Vat = chargeVat ? UpToStotinki(prDDS * (l.Gross - l.Discount) / 100) : 0;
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

bool IssueServiceContractInvoice(const server::CallContext& ctx, server::FirmSession& firm,
                                 const std::string& Contracts, const std::string& AccountingDate,
                                 std::string& Number, double& Total, std::int64_t& Sar1,
                                 std::int64_t& Sar2, std::string& Msg) {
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

        // The number: drawn from the counter of the group, held for this session until the
        // store below confirms it.
        const auto counter = catalogs::FindContinuousCounter(sales::kInvoiceCounterTable);
        const std::string suffix;
        std::string prefix = Setting(d, 1, 703, 789, 3019);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::int64_t n = catalogs::TakeDocumentNumber(
                db, sales::kInvoiceCounterTable, first.Broqch - 1, false, suffix, day,
                counter ? &*counter : nullptr, server::SessionMarkOf(firm));
            if (n < 0)
                throw ledger::DocumentError(kSequence);
            const std::string digits = std::to_string(n);
            std::string p = prefix;
            const int over = core::Length(p) + core::Length(digits) - kMaxNumberChars;
            if (over > 0)
                p = core::CopyFrom(p, over + 1);
            Number = p + digits;
            const data::Value held = d.QueryValue(
                "SELECT count(*) FROM DBSys.F_PROD WHERE NDoc = ?", {data::Value(Number)});
            if (held.AsLargeInt() == 0)
                break;
        }

        // The rows: the header first, the period, the lines, the VAT row.
        BuiltInvoice inv;
        ir::TextWriter period;
        period.SetText("период: " + Day(first.Next.BData) + " - " + Day(first.Next.REData));
        period.SetOrdinal("1");
        inv.Rows.push_back(RowOf(2, period));
        std::int64_t no = 2;
        const core::DateParts b = core::DecodeDate(first.Next.BData);
        const int days = core::DaysInMonth(b.year, b.month);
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
                const InvoiceServiceLine l = ServiceLineOf(
                    st.ColumnDouble(1), st.ColumnDouble(2), st.ColumnDouble(3), c.Period, c.OtstMes,
                    c.CalcSuma, days, prDDS, chargeVat && !noVatOnSecond);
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
                s.SetOtsStoinostText(Plain(UpToStotinki(l.Discount)));
                inv.Rows.push_back(RowOf(no, s));
                inv.Net += l.Amount;
                inv.Vat += l.Vat;
            }
            if (lines == 0)
                throw ledger::DocumentError("Договор № " + c.Id + " няма редове с услуги");
        }
        inv.Net = UpToStotinki(inv.Net);
        inv.Vat = UpToStotinki(inv.Vat);
        const double total = inv.Net + inv.Vat;

        std::string customer, city, addr, vatNo, bulstat;
        {
            auto st = d.Prepare("SELECT Text_Text, Sity, Addr, DanN, BulStat FROM DBKart.Klienty "
                                "WHERE Id = ?");
            st.Bind({data::Value(first.FaktKl)});
            if (st.Step()) {
                customer = st.ColumnText(0);
                city = st.ColumnText(1);
                addr = st.ColumnText(2);
                vatNo = st.ColumnText(3);
                bulstat = st.ColumnText(4);
            }
        }
        std::string account = "411", vari;
        {
            auto st = d.Prepare("SELECT Smetka, Vari FROM DBKart.Napr_Prod WHERE Id = ?");
            st.Bind({data::Value(first.SchetNapr)});
            if (st.Step()) {
                if (!core::Trim(st.ColumnText(0)).empty())
                    account = core::Trim(st.ColumnText(0));
                vari = core::Trim(st.ColumnText(1));
            }
        }
        const data::Value vatAccount =
            d.QueryValue("SELECT Sm FROM DBSys.ParamAcc WHERE No = 1", {});
        std::string currency = Setting(d, 4, 802, 700, 5);
        if (currency.empty())
            currency = "BGN";

        ir::HeaderWriter h;
        h.SetSchDate(day).SetSdel("1").SetWidDoc("1").SetENDoc(Number).SetDocDate(day);
        h.SetNachPl(first.NachPl).SetValuta(currency).SetRateText("1");
        h.SetGSmetka(account).SetGAn1(first.FaktKl).SetGAn2(Number).SetGVari(vari);
        h.SetCustId(first.FaktKl).SetCustName(customer).SetCustCity(city).SetCustAddr(addr);
        h.SetCustBank(".").SetCustBankCode(".").SetCustVatNo(vatNo).SetCustBulstat(bulstat);
        h.SetSumText(Plain(inv.Net)).SetDDSText(Plain(inv.Vat)).SetSumDDSText(Plain(total));
        h.SetDueDate(day).SetTaxEventDate(day);
        h.SetCounter(std::to_string(first.Broqch - 1));
        h.SetRefInvoice("#").SetRefSar1("#").SetRefSar2("#");
        h.SetPodID(first.FaktPod.empty() ? "0" : first.FaktPod).SetMarjFL("False");
        h.SetDDSRejim("1").SetFactoring("False");
        inv.Rows.insert(inv.Rows.begin(), RowOf(1, h));

        ir::VatLedgerWriter v;
        v.SetSchDate(day).SetDDSRejim(*date >= core::EncodeDate(2014, 1, 1) ? "1" : "999");
        v.SetWidDoc("1").SetENDoc(Number).SetDocDate(day);
        v.SetPeriod(std::to_string(core::DecodeDate(*date).month)).SetOne("1").SetSdel("1");
        v.SetCustId(first.FaktKl).SetCustName(customer).SetCustTownAddr(city + "," + addr);
        v.SetCustVatNo(vatNo).SetBaseText(Plain(inv.Net)).SetVATText(Plain(inv.Vat));
        v.SetTotalText(Plain(total));
        v.SetVatAccount(vatAccount.IsNull() ? "4532" : core::Trim(vatAccount.AsString()));
        v.AddVatGroup((chargeVat ? "0#" : "13#") + Plain(inv.Net) + "#" + Plain(inv.Vat));
        inv.Rows.push_back(RowOf(++no, v));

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
        Msg = e.what();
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
