// The used services of a period read from the stored rows of the purchase invoices.
#include "production/posting/UsedServices.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "ledger/posting/ArchiveNumbers.h"
#include "ledger/posting/ArrayTables.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"

namespace production {

namespace {

constexpr int kServicesCodeChars = 30;
constexpr std::size_t kMaxServiceRows = 200000;
constexpr int kPurchaseInvoiceNed = 725;

struct ServiceLine {
    int Godina = 0, Mesec = 0;
    std::int64_t Sar1 = 0, Sar2 = 0, SarN = 0;
    std::string DataSch, NFakt, Mas, Cust, CName, Smetka, Id, Mrka;
    double Kol = 0, EdCena = 0, Suma = 0, DDS = 0;
};

std::string CatalogText(data::Database& d, const std::string& sql,
                        const std::vector<data::Value>& key) {
    const data::Value v = d.QueryValue(sql, key);
    return v.IsNull() ? std::string() : v.AsString();
}

} // namespace

std::unique_ptr<data::MemTable> UsedServices(data::Session& db, const UsedServicesQuery& q) {
    for (const std::string* f : {&q.Supplier, &q.Service, &q.Group, &q.Subgroup, &q.Account})
        if (core::Length(*f) > kServicesCodeChars)
            throw core::Error("Невалиден филтър на справката");
    if (q.To < q.From)
        throw core::Error("Невалиден период");
    namespace ir = purchases::invoice_rows;
    data::Database& d = db.Db();
    std::vector<ServiceLine> lines;
    for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
        auto st = d.Prepare(
            "SELECT vr.Godina, vr.Mesec, vr.SAR1, vr.SAR2, vr.SARN, vr.BelR, vr.SUD, vd.DataSch,"
            " vd.NDoc FROM " +
            ledger::ArrayTable(array, "SYS_VD") + " vd JOIN " +
            ledger::ArrayTable(array, "SYS_VR") +
            " vr ON vr.Godina = vd.Godina AND vr.Mesec = vd.Mesec AND vr.NED = vd.NED AND"
            " vr.SAR1 = vd.SAR1 AND vr.SAR2 = vd.SAR2 WHERE vd.NED = ?1 AND vd.BelStorno = 0 AND"
            " vd.DataSch BETWEEN ?2 AND ?3 ORDER BY vr.SAR1, vr.SAR2, vr.SARN");
        st.Bind({kPurchaseInvoiceNed, core::ToIsoDate(q.From), core::ToIsoDate(q.To)});
        std::string cust, cname;
        std::pair<std::int64_t, std::int64_t> document{-1, -1};
        while (st.Step()) {
            const std::pair<std::int64_t, std::int64_t> key{st.ColumnInt(2), st.ColumnInt(3)};
            if (key != document) {
                document = key;
                cust.clear();
                cname.clear();
            }
            const std::int64_t kind = st.ColumnInt(5), place = st.ColumnInt(4);
            if (ir::HeaderRow::IsKind(kind) && place == key.first) {
                const auto h = ir::HeaderRow::FromSud(kind, place, st.ColumnText(6));
                cust = core::Trim(h.NDost());
                cname = h.DostName();
                continue;
            }
            if (!ir::ServiceRow::IsKind(kind))
                continue;
            const auto s = ir::ServiceRow::FromSud(kind, place, st.ColumnText(6));
            ServiceLine l;
            l.Godina = static_cast<int>(st.ColumnInt(0));
            l.Mesec = static_cast<int>(st.ColumnInt(1));
            l.Sar1 = key.first;
            l.Sar2 = key.second;
            l.SarN = place;
            l.DataSch = st.ColumnText(7);
            l.NFakt = st.ColumnText(8);
            l.Mas = array == ledger::DocumentArray::Archive ? "A" : "D";
            l.Cust = cust;
            l.CName = cname;
            l.Smetka = core::Trim(s.Smetka());
            l.Id = core::Trim(s.Mat_Usl());
            l.Mrka = core::Trim(s.KSML());
            l.Kol = s.Kol1();
            l.EdCena = s.EdCena();
            l.Suma = s.Suma();
            l.DDS = s.DDS();
            if ((!q.Supplier.empty() && l.Cust != core::Trim(q.Supplier)) ||
                (!q.Account.empty() && l.Smetka != core::Trim(q.Account)) ||
                (!q.Service.empty() && l.Id != core::Trim(q.Service)))
                continue;
            lines.push_back(std::move(l));
            if (lines.size() > kMaxServiceRows)
                throw core::Error("Твърде много редове за справката");
        }
    }

    auto t = std::make_unique<data::MemTable>();
    for (const char* n : {"Godina", "Mesec", "Ned"})
        t->AddFieldDef(n, data::FieldType::Integer);
    for (const char* n : {"Sar1", "Sar2", "SarN"})
        t->AddFieldDef(n, data::FieldType::LargeInt);
    for (const char* n : {"DataSch", "NFakt", "mas", "Cust", "CName", "Cust_Name", "Smetka", "Id",
                          "Mat_Name", "Grp1", "Gr1_Name", "Grp2", "Gr2_Name", "Mrka", "Mrka_Name"})
        t->AddFieldDef(n, data::FieldType::String, 120);
    for (const char* n : {"Kol", "EdCena", "Suma", "DDS", "Sum", "SumDDS"})
        t->AddFieldDef(n, data::FieldType::Float);
    for (const char* n : {"OldId", "Valuta"})
        t->AddFieldDef(n, data::FieldType::String, 20);
    t->AddFieldDef("VKurs", data::FieldType::Float);
    t->AddFieldDef("Knd", data::FieldType::String, 10);
    t->CreateDataSet();

    struct Keyed {
        std::string Grp1, Grp2, Name, Gr1Name, Gr2Name, Unit;
        const ServiceLine* Line;
    };
    std::vector<Keyed> rows;
    for (const auto& l : lines) {
        auto look = d.Prepare("SELECT COALESCE(Gr, ''), COALESCE(GrCh, ''), COALESCE(Text_Text,"
                              " '') FROM DBKart.Usl WHERE Id = ?1");
        look.Bind({l.Id});
        std::string gr, grCh, name;
        if (look.Step()) {
            gr = core::Trim(look.ColumnText(0));
            grCh = core::Trim(look.ColumnText(1));
            name = look.ColumnText(2);
        }
        if ((!q.Group.empty() && gr != core::Trim(q.Group)) ||
            (!q.Subgroup.empty() && grCh != core::Trim(q.Subgroup)))
            continue;
        rows.push_back(
            {gr, grCh, name,
             CatalogText(d, "SELECT Text_Text FROM DBKart.USL_Grp WHERE Id = ?1", {gr}),
             CatalogText(d, "SELECT Text_Text FROM DBKart.USL_SUBGr WHERE Id = ?1 AND Id1 = ?2",
                         {gr, grCh}),
             CatalogText(d, "SELECT TextS_Text FROM DBKart.Mrka WHERE Id = ?1", {l.Mrka}), &l});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.Grp1, a.Grp2, a.Line->Cust, a.Line->NFakt) <
               std::tie(b.Grp1, b.Grp2, b.Line->Cust, b.Line->NFakt);
    });
    for (const auto& r : rows) {
        const ServiceLine& l = *r.Line;
        t->AppendRecord({l.Godina,
                         l.Mesec,
                         kPurchaseInvoiceNed,
                         l.Sar1,
                         l.Sar2,
                         l.SarN,
                         l.DataSch,
                         l.NFakt,
                         l.Mas,
                         l.Cust,
                         l.CName,
                         l.CName,
                         l.Smetka,
                         l.Id,
                         r.Name,
                         r.Grp1,
                         r.Gr1Name,
                         r.Grp2,
                         r.Gr2Name,
                         l.Mrka,
                         r.Unit,
                         l.Kol,
                         l.EdCena,
                         l.Suma,
                         l.DDS,
                         l.Suma,
                         l.Suma + l.DDS,
                         std::string(),
                         std::string(),
                         1.0,
                         std::string("USL")});
    }
    t->First();
    return t;
}

} // namespace production
