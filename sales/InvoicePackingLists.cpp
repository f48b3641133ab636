// Invoice lines from packing lists: for each packing list the user names, the lines of the order
// it was packed for, with the packed quantities, weights and pallets added up per article, a
// stock check, and one goods line and one text line per article, priced from the order. A
// shortage takes back only what this packing list added.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/SettingChecks.h"
#include "common/Tokens.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "reporting/NumberAsks.h"
#include "sales/InvoiceLineSources.h"
#include "sales/InvoiceSourceCommon.h"
#include "sales/TNewOtsFAFakt.h"
#include "sales/posting/ProformaRowViews.h"
#include "warehouse/posting/PackingListRowViews.h"

namespace sales {

namespace packing_lists {

using namespace source;
namespace pl = warehouse::packing_list_rows;
namespace orows = proforma_rows;

constexpr const char* kAlreadyAdded =
    "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nПакетажният лист не вече е добавен във "
    "фактурата !!!";
constexpr const char* kOtherCustomer =
    "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nПакетажният лист не съвпада с избраният "
    "клиент във фактурата !!!";

// A line of the order with what the packing list packed of it.
struct OrderLine {
    std::string ID;
    double Kol = 0, Price = 0;
    int Type = 0;
    std::string Name, Mr1, Mr2, Mr1Name, Mr2Name;
    double Koef = 0, PrcDDS = 0;
    std::string rSmetka, rSmetka_Pr, PONum, ZSkl, PackSkl, CustProductID, Perforation;
    double PackKol = 0, KolNetto = 0, KolBrutto = 0, BrPaleti = 0;
};

struct Order {
    std::string Number, Customer, PONum;
    core::DateTime Date;
    int Year = 0, Month = 0;
};

OrderLine* FindLine(std::vector<OrderLine>& buffer, const std::string& id) {
    for (auto& l : buffer)
        if (l.ID == id)
            return &l;
    return nullptr;
}

std::string UnitName(const std::string& unit) {
    std::string name;
    if (!core::Trim(unit).empty())
        common::KartNoToName("FBDATA", "Mrka", "TextS_Text", core::Trim(unit), name, true);
    return name;
}

// The order line of a goods row, with its article's catalogue data.
OrderLine ReadOrderLine(const orows::GoodsRow& g, const Order& order, double prcDDS) {
    OrderLine l;
    l.ID = core::Trim(g.Mat_Usl());
    l.Kol = Number(g.Kol1Text());
    l.Price = Number(g.EdCenaText());
    l.Type = static_cast<int>(Number(g.Wath()));
    const std::string s = AccountSuffix(l.Type);
    std::string mat;
    common::KartNoToName("FBDATA", "Mat",
                         "Text_Text,FirstMr,SecondMr,Koef,PrDDS,Smetka" + s + ",Smetka" + s + "_Pr",
                         l.ID, mat, true);
    l.Name = FieldOf(mat, 0);
    l.Mr1 = FieldOf(mat, 1);
    l.Mr2 = FieldOf(mat, 2);
    l.Koef = Number(FieldOf(mat, 3));
    l.rSmetka = FieldOf(mat, 5);
    l.rSmetka_Pr = FieldOf(mat, 6);
    l.Mr1Name = UnitName(l.Mr1);
    l.Mr2Name = UnitName(l.Mr2);
    l.PrcDDS = prcDDS;
    l.PONum = order.PONum;
    l.ZSkl = g.Skld();
    // The order keeps the customer's product code where a goods line keeps its batch.
    l.CustProductID = g.NoPart();
    l.Perforation = g.D3();
    return l;
}

std::string ShortageText(const std::string& path, double available, double needed) {
    return "Има недостиг на количество.\r\nЗа позиция:" + path + "\r\n" +
           "Налично кол-во:" + core::FloatToStr(available) + "\r\n" +
           "Необходимо кол-во:" + core::FloatToStr(needed);
}

// The invoice's goods line of the article and purchase-order number: its quantity, or none.
bool FindInvoiceLine(data::DataSet& lines, const std::string& id, const std::string& poNum,
                     double& kol1) {
    for (lines.First(); !lines.Eof(); lines.Next())
        if (lines.FieldByName("Mat_Usl").AsString() == id &&
            lines.FieldByName("D3").AsString() == poNum) {
            kol1 = lines.FieldByName("Kol1").AsFloat();
            return true;
        }
    return false;
}

// What the check decided for one order line.
struct Planned {
    const OrderLine* Line = nullptr;
    double Q = 0, V = 0, P = 0;
};

double CostOf(double kol, const Planned& p) {
    return kol == p.Q ? p.V : common::RoundUpByMask(SrcAmountMask(), kol * p.P);
}

void SetAmounts(data::DataSet& lines, double kol1, const OrderLine& l) {
    const std::string amt = SrcAmountMask();
    const double suma = common::RoundUpByMask(amt, kol1 * l.Price);
    const double dds = common::RoundUpByMask(amt, l.PrcDDS * suma / 100);
    lines.FieldByName("Suma").SetAsFloat(suma);
    SetFloat(lines, "DanOsnova", suma);
    lines.FieldByName("DDS").SetAsFloat(dds);
    lines.FieldByName("SumaDDS").SetAsFloat(common::RoundUpByMask(amt, suma + dds));
    if (l.Koef > 0)
        SetFloat(lines, "Kol2", common::RoundUpByMask(SrcQuantityMask(), kol1 * l.Koef));
}

void UpdateLine(data::DataSet& lines, const Planned& p) {
    const OrderLine& l = *p.Line;
    double kol1 = 0;
    if (!FindInvoiceLine(lines, l.ID, l.PONum, kol1))
        return;
    kol1 += l.PackKol;
    lines.Edit();
    lines.FieldByName("Kol1").SetAsFloat(kol1);
    SetAmounts(lines, kol1, l);
    SetFloat(lines, "CenaSch", CostOf(kol1, p));
    SetFloat(lines, "Teglo", lines.FieldByName("Teglo").AsFloat() + l.KolNetto);
    SetFloat(lines, "Brutto", lines.FieldByName("Brutto").AsFloat() + l.KolBrutto);
    SetFloat(lines, "Paleti", lines.FieldByName("Paleti").AsFloat() + l.BrPaleti);
    lines.Post();
}

void AppendLines(TNewOtsFAFakt& f, data::DataSet& lines, const Planned& p, const Order& order,
                 const std::string& basis) {
    const OrderLine& l = *p.Line;
    lines.Append();
    lines.FieldByName("Sign").SetAsInteger(22);
    SetText(lines, "Skld", l.PackSkl);
    SetText(lines, "Mat_Usl", l.ID);
    SetText(lines, "Text", l.Name);
    SetText(lines, "mrka1", l.Mr1);
    SetText(lines, "Mrka1T", l.Mr1Name);
    SetText(lines, "mrka2", l.Mr2);
    SetText(lines, "Mrka2T", l.Mr2Name);
    lines.FieldByName("Kol1").SetAsFloat(l.PackKol);
    SetFloat(lines, "EdCena", l.Price);
    SetAmounts(lines, l.PackKol, l);
    SetFloat(lines, "DDSPrc", l.PrcDDS);
    SetText(lines, "DDSOsnovanie", basis);
    SetInt(lines, "Wath", l.Type);
    SetText(lines, "Smetka", l.rSmetka);
    SetText(lines, "An1", l.PackSkl);
    SetText(lines, "An2", l.ID);
    SetText(lines, "Smetka_Pr", l.rSmetka_Pr);
    SetText(lines, "An1_Pr", l.PackSkl);
    SetText(lines, "An2_Pr", l.ID);
    SetFloat(lines, "CenaSch", CostOf(l.PackKol, p));
    SetText(lines, "NZ", order.Number);
    SetInt(lines, "ZGod", order.Year);
    SetInt(lines, "ZMes", order.Month);
    SetText(lines, "ZSkl", l.ZSkl);
    SetText(lines, "ZCust", order.Customer);
    SetText(lines, "Prof", "1");
    SetText(lines, "IntraReg", f.IntrRegion);
    SetText(lines, "IntraStatPrc", f.IntrStatPrc);
    SetText(lines, "D3", l.PONum);
    SetText(lines, "D4", l.CustProductID);
    SetText(lines, "D5", l.Perforation);
    SetFloat(lines, "Teglo", l.KolNetto);
    SetFloat(lines, "Brutto", l.KolBrutto);
    SetFloat(lines, "Paleti", l.BrPaleti);
    lines.Post();

    lines.Append();
    lines.FieldByName("Sign").SetAsInteger(24);
    SetInt(lines, "Wath", 400);
    for (const char* zero : {"Kol1", "Kol2", "EdCena", "Suma", "DDS", "SumaDDS"})
        SetFloat(lines, zero, 0);
    SetText(lines, "Text",
            "По Заявка №:" + order.Number + " от дата " +
                core::FormatDateTime("dd.MM.yyyy", order.Date) +
                " (P.O:" + core::StringReplace(l.PONum, "!", "/") + ")");
    SetText(lines, "D3", l.PONum);
    lines.Post();
}

// The weight label from the form's totals.
void ShowWeights(TNewOtsFAFakt& f) {
    const std::string mask = SrcQuantityMask();
    f.TegloCap.SetCaption("Нето: " + core::FormatFloat(mask, f.KolNetto) + "\r\n" +
                          "Бруто: " + core::FormatFloat(mask, f.KolBrutto));
    f.TegloCap.Show();
}

enum class ListResult { Added, NoRecords, Stop };

enum class OrderStep { Skipped, Read, Stop };

// The order that the packing list's header names: the invoice's header taken from it silently
// and its goods lines read into buffer, the list named among the invoice's lists. Skipped when
// no known order is named; Stop when the order's rows are missing.
OrderStep ReadListOrder(TNewOtsFAFakt& f, const std::string& number, const std::string& orderNo,
                        Order& order, std::vector<OrderLine>& buffer, std::string& basis,
                        bool& listed) {
    std::string z;
    if (orderNo.empty() ||
        !common::KartNoToName(
            "FBDATA", "F_Zaiavki",
            "Data,NCust,VidVal,ValKurs,osnova,dds,suma,Sar1,Sar2,PPC_Nom,PPC_Date", orderNo, z,
            true) ||
        z.empty())
        return OrderStep::Skipped;
    documents::TFmCust_M::SilentScope silent(f);
    order.Customer = core::Trim(FieldOf(z, 1));
    order.PONum = FieldOf(z, 9);
    order.Date = StoredDate(FieldOf(z, 0)).value_or(core::DateTime());
    const auto parts = core::DecodeDate(order.Date);
    order.Year = parts.year;
    order.Month = parts.month;
    if (core::Trim(f.edID.Text()).empty()) {
        f.edID.SetText(order.Customer);
        f.edIDExit(&f.edID);
    }
    f.edValuta.SetText(FieldOf(z, 2));
    f.edValutaExit();
    f.LVal.SetText(FieldOf(z, 3));
    f.LValExit();
    const auto zs1 = core::TryStrToInt64(core::Trim(FieldOf(z, 7)));
    const auto zs2 = core::TryStrToInt64(core::Trim(FieldOf(z, 8)));
    SourceRows orderRows;
    if (!zs1 || !zs2 ||
        FetchDocumentRows(order.Year, order.Month, 610, *zs1, *zs2, orderRows) < 1 ||
        orderRows.empty())
        return OrderStep::Stop;
    if (!listed) {
        f.PacksList.Add(number);
        listed = true;
    }
    basis = InvoiceVatBasisCode("0", core::Trim(f.Sdel.Text()), common::IsFirmVatRegistered(),
                                f.intrastatfl);
    const double prc = VatBasisPercent(basis);
    buffer.clear();
    for (const auto& [okind, ov] : orderRows) {
        if (okind == orows::kHeader) {
            const orows::HeaderRow h(okind, 0, ov);
            f.edpolu.SetText(h.CustReceiver());
            f.edpoluAddr.SetText(h.PoluAddr());
            f.edpoluPass.SetText(h.PoluPass());
            f.edPoluEGN.SetText(h.PoluEGN());
            if (!core::Trim(h.IntrUslDost()).empty() && core::Trim(f.IntrUslDost).empty())
                f.IntrUslDost = h.IntrUslDost();
        } else if (okind == orows::kGoods) {
            buffer.push_back(ReadOrderLine(orows::GoodsRow(okind, 0, ov), order, prc));
        }
    }
    return OrderStep::Read;
}

// The packed quantities planned against the stock at the accounting date, in the buffer's
// order; every article is checked before any line changes, the quantities of the packing list's
// earlier articles counted in. False (the shortage shown) when one is short.
bool PlanPackedLines(TNewOtsFAFakt& f, const std::vector<OrderLine>& buffer,
                     std::vector<Planned>& plan) {
    data::DataSet& lines = *f.TempCDS;
    const std::string qtyMask = SrcQuantityMask();
    const core::DateTime date = AccountingDate(f);
    std::vector<std::pair<std::string, double>> planned; // "ID\nPONum" -> quantity so far
    for (const auto& l : buffer) {
        // An order line this packing list did not pack adds nothing (no line of quantity 0).
        if (l.PackKol == 0)
            continue;
        Planned p;
        p.Line = &l;
        const std::string path = l.rSmetka + "/" + l.PackSkl + "/" + l.ID;
        ledger::GetAccountQtyValuePrice(path, p.Q, p.V, date, p.P, false, false);
        const std::string key = l.ID + "\n" + l.PONum;
        auto it = std::find_if(planned.begin(), planned.end(),
                               [&](const auto& e) { return e.first == key; });
        double existing = 0;
        bool exists = it != planned.end();
        if (exists)
            existing = it->second;
        else
            exists = FindInvoiceLine(lines, l.ID, l.PONum, existing);
        const double needed = common::RoundUpByMask(qtyMask, existing + l.PackKol);
        if (needed > common::RoundUpByMask(qtyMask, p.Q)) {
            Warning(ShortageText(path, p.Q, exists ? needed : l.PackKol));
            return false;
        }
        if (it != planned.end())
            it->second = existing + l.PackKol;
        else
            planned.emplace_back(key, existing + l.PackKol);
        plan.push_back(p);
    }
    return true;
}

// The planned lines onto the invoice's: an article already there grows, a new one is appended
// with its order's text line.
void WritePlannedLines(TNewOtsFAFakt& f, const std::vector<Planned>& plan, const Order& order,
                       const std::string& basis) {
    data::DataSet& lines = *f.TempCDS;
    std::vector<std::string> appended;
    for (const auto& p : plan) {
        const std::string key = p.Line->ID + "\n" + p.Line->PONum;
        double kol1 = 0;
        const bool exists = std::find(appended.begin(), appended.end(), key) != appended.end() ||
                            FindInvoiceLine(lines, p.Line->ID, p.Line->PONum, kol1);
        if (exists) {
            UpdateLine(lines, p);
        } else {
            AppendLines(f, lines, p, order, basis);
            appended.push_back(key);
        }
    }
}

// One packing list whose row is pl: reads it and its order and adds its lines.
ListResult AddPackingList(TNewOtsFAFakt& f, const std::string& number, const std::string& pl,
                          Order& order) {
    order.Number = core::Trim(FieldOf(pl, 6));
    const auto plDate = StoredDate(FieldOf(pl, 2));
    const auto sar1 = core::TryStrToInt64(core::Trim(FieldOf(pl, 4)));
    const auto sar2 = core::TryStrToInt64(core::Trim(FieldOf(pl, 5)));
    SourceRows rows;
    if (!plDate || !sar1 || !sar2)
        return ListResult::NoRecords;
    const auto plParts = core::DecodeDate(*plDate);
    if (FetchDocumentRows(plParts.year, plParts.month, 615, *sar1, *sar2, rows) < 1)
        return ListResult::NoRecords;

    // The form's weight totals before this packing list, for a shortage.
    const double netBefore = f.KolNetto, grossBefore = f.KolBrutto;
    const int palletsBefore = f.BrPaleti;
    bool listed = false;
    std::vector<OrderLine> buffer;
    std::string basis = "0";
    for (const auto& [kind, v] : rows) {
        if (kind == pl::kHeader) {
            const std::string orderNo = core::Trim(pl::HeaderRow(kind, 0, v).ZNum());
            if (ReadListOrder(f, number, orderNo, order, buffer, basis, listed) == OrderStep::Stop)
                return ListResult::Stop;
        } else if (kind == pl::kPallet) {
            const pl::PalletRow p(kind, 0, v);
            const double net = Number(p.NetoText()), gross = Number(p.BrutoText());
            f.KolBrutto += gross;
            f.KolNetto += net;
            f.BrPaleti += 1;
            if (OrderLine* l = FindLine(buffer, common::StripAfterLastDot(p.MatId()))) {
                l->KolNetto += net;
                l->KolBrutto += gross;
                l->BrPaleti += 1;
            }
        } else if (kind == pl::kReel) {
            const pl::ReelRow r(kind, 0, v);
            if (OrderLine* l = FindLine(buffer, common::StripAfterLastDot(r.Mat_Usl()))) {
                l->PackSkl = r.SkladGP();
                l->PackKol += PackedQuantity(r);
            }
        }
    }

    // The buffer in the order of its index on ID.
    std::stable_sort(buffer.begin(), buffer.end(),
                     [](const OrderLine& a, const OrderLine& b) { return a.ID < b.ID; });
    std::vector<Planned> plan;
    if (!PlanPackedLines(f, buffer, plan)) {
        // Nothing of this packing list stays: its weights and its place in the list.
        f.KolNetto = netBefore;
        f.KolBrutto = grossBefore;
        f.BrPaleti = palletsBefore;
        if (listed)
            f.PacksList.Delete(f.PacksList.IndexOf(number));
        return ListResult::Stop;
    }
    WritePlannedLines(f, plan, order, basis);
    return ListResult::Added;
}

} // namespace packing_lists

void AddLinesFromPackingLists(TNewOtsFAFakt& f) {
    using namespace packing_lists;
    f.TG = 444;
    if (!f.TempCDS)
        return;
    for (;;) {
        std::string number;
        if (!reporting::AskDocumentNumber("F_PackList", "Пакетажен лист", number, true, "", true,
                                          "NDoc"))
            return;
        number = core::Trim(number);
        std::string pl;
        if (!RegisterRow("FBDATA", "F_PackList", "NDoc,Cust,DData,Mol,Sar1,Sar2,ZNum", number, pl))
            continue;
        if (f.PacksList.IndexOf(number) >= 0) {
            Error(kAlreadyAdded);
            continue;
        }
        const std::string customer = core::Trim(f.edID.Text());
        if (!customer.empty() && customer != core::Trim(FieldOf(pl, 1))) {
            Error(kOtherCustomer);
            return;
        }
        Order order;
        const ListResult r = AddPackingList(f, number, pl, order);
        if (r == ListResult::Stop)
            return;
        if (r == ListResult::Added)
            ShowWeights(f);
        AddSourceOrder(f, order.Number);
    }
}

} // namespace sales
