// The selection of due contracts: the running contracts read with their names under the bound
// filters, their next invoice computed and the due ones kept.
#include "contracts/posting/DueServiceContracts.h"

#include <algorithm>
#include <tuple>

#include "contracts/posting/ContractTerms.h"
#include "contracts/posting/ServiceContractStore.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"

namespace contracts {

namespace {

// Finds the active contracts whose next invoice falls due by a given day and returns them as a
// serialized table. The server operation checks login, rights, date and filter lengths, then
// SelectDueContracts reads the candidates and DueContractsTable lays them out for the stream.
// Filters on stored columns go into the SQL; the due date and the charged months exist only after
// NextInvoiceOf has run, so those are tested row by row. This constant bounds the text filters the
// operation accepts.
constexpr int kMaxFilterChars = 20;

// Customer "A" with subdivision "B" gives "A - B"; without a subdivision no dash is left hanging.
std::string NameWithSubdivision(const std::string& customer, const std::string& subdivision) {
    return subdivision.empty() ? customer : customer + " - " + subdivision;
}

} // namespace

std::vector<DueContract> SelectDueContracts(data::Session& db, core::DateTime date,
                                            const DueFilters& filters) {
    // The loop below reads these columns by number, from 0 for k.ID to 22 for z.S3, so a column
    // added in the middle shifts the later reads. The left joins keep a contract whose customer,
    // subdivision or other named row is absent, and COALESCE turns its missing name into "".
    std::string sql =
        "SELECT k.ID, a.ACTIVEN, a.FAKT_DO, k.MEEC_FAKTURIRANE, k.FAKTKL, k.FAKTPOD, k.SUMA, "
        "k.OTST_MES, k.OTST_PR, k.PERIOD, k.NACHPL, k.SCHETNAPR, COALESCE(kl.Text_Text, ''), "
        "COALESCE(k.TEXT_TEXT, ''), COALESCE(p.Text_Text, ''), COALESCE(n.Text_Text, ''), "
        "COALESCE(r.Text_Text, ''), COALESCE(kl.EMail, ''), k.BROQCH, k.ID_ZVENO, "
        "COALESCE(z.Text_Text, ''), k.Calc_Suma, COALESCE(z.S3, '') FROM DBSys.DOGU_ACTIVNI a JOIN "
        "DBSys.DOGU_KART "
        "k ON k.ID = a.ID_DOGU_KART LEFT JOIN DBKart.Klienty kl ON kl.Id = k.FAKTKL LEFT JOIN "
        "DBKart.Podelenia p ON p.CuId = k.FAKTKL AND p.Id = k.FAKTPOD LEFT JOIN DBKart.NachPl n "
        "ON n.Id = k.NACHPL LEFT JOIN DBKart.Napr_Prod r ON r.Id = k.SCHETNAPR LEFT JOIN "
        "DBKart.Zvena z ON z.Id = k.ID_ZVENO WHERE a.ACTIVEN = 1 AND a.FAKT_DO IS NOT NULL";
    std::vector<data::Value> params;
    // Adds a condition and its value in one step, which keeps the placeholders and params in the
    // same order. The filter text itself never enters the SQL.
    const auto bind = [&](const std::string& condition, const std::string& value) {
        sql += condition;
        params.emplace_back(core::Trim(value));
    };
    if (!core::Trim(filters.NachPl).empty())
        bind(" AND k.NACHPL = ?", filters.NachPl);
    if (!core::Trim(filters.Napr).empty())
        bind(" AND k.SCHETNAPR = ?", filters.Napr);
    // The value is bound as text, so the cast makes the comparison one of integers.
    if (!core::Trim(filters.Broqch).empty())
        bind(" AND k.BROQCH = CAST(? AS INTEGER)", filters.Broqch);
    if (filters.EMail)
        sql += " AND length(COALESCE(kl.EMail, '')) > 5";
    // WithZveno chooses between the contracts of the given ID_ZVENO and those of the others.
    if (!core::Trim(filters.Zveno).empty())
        bind(filters.WithZveno ? " AND k.ID_ZVENO = ?" : " AND NOT (k.ID_ZVENO = ?)",
             filters.Zveno);
    // Kept out of the SQL because it is compared with the charged months, not with k.PERIOD: a
    // period of 12 with 2 free months matches 10. Text that is not a number matches no contract.
    const std::optional<int> period =
        core::Trim(filters.Period).empty() ? std::nullopt : core::TryStrToInt(filters.Period);

    std::vector<DueContract> due;
    auto st = db.Db().Prepare(sql);
    st.Bind(params);
    // The time of day is dropped, so a contract falling due on the asked date itself is included.
    const core::DateTime day = core::DateOf(date);
    while (st.Step()) {
        const auto faktDo = core::FromIso(st.ColumnText(2));
        // A date that cannot be read gives no starting point for the next invoice, so the contract
        // is left out.
        if (!faktDo)
            continue;
        DueContract c;
        c.Id = st.ColumnText(0);
        c.Activen = static_cast<int>(st.ColumnInt(1));
        c.FaktDo = core::DateOf(*faktDo);
        c.Meec = static_cast<int>(st.ColumnInt(3));
        c.FaktKl = st.ColumnText(4);
        c.FaktPod = st.ColumnText(5);
        c.OtstMes = static_cast<int>(st.ColumnInt(7));
        c.OtstPr = st.ColumnDouble(8);
        c.Period = static_cast<int>(st.ColumnInt(9));
        c.CalcSuma = static_cast<int>(st.ColumnInt(21));
        // Column 6 is the stored SUMA; c.Suma takes the computed sum further down, which differs
        // when the contract is priced per day.
        const NextInvoice next = NextInvoiceOf(c.FaktDo, c.Period, c.Meec, c.OtstMes, c.OtstPr,
                                               c.CalcSuma, st.ColumnDouble(6));
        // Invoiced up to 31.01 with MEEC_FAKTURIRANE 2, a contract falls due at the end of
        // February and is passed over on any earlier date.
        if (next.DataFakt > day)
            continue;
        if (!filters.Period.empty() && (!period || *period != next.Meseci))
            continue;
        c.DataFakt = next.DataFakt;
        c.BData = next.BData;
        c.EData = next.EData;
        c.REData = next.REData;
        c.Meseci = next.Meseci;
        c.Suma = next.Suma;
        c.NachPl = st.ColumnText(10);
        c.SchetNapr = st.ColumnText(11);
        c.ImePod = st.ColumnText(14);
        // Uses ImePod, so that has to be filled first.
        c.ImeKlient = NameWithSubdivision(st.ColumnText(12), c.ImePod);
        c.ImeDog = st.ColumnText(13);
        c.ImeNachPl = st.ColumnText(15);
        c.ImeNapr = st.ColumnText(16);
        c.EMail = st.ColumnText(17);
        c.Broqch = static_cast<int>(st.ColumnInt(18));
        c.IdZveno = st.ColumnText(19);
        c.ImeZveno = st.ColumnText(20);
        c.NBankSm = st.ColumnText(22);
        due.push_back(std::move(c));
    }
    // The codes compare as text, so "10" comes before "9"; the contract's Id settles the order
    // within one customer and subdivision.
    std::sort(due.begin(), due.end(), [](const DueContract& a, const DueContract& b) {
        return std::tie(a.Broqch, a.FaktKl, a.FaktPod, a.Id) <
               std::tie(b.Broqch, b.FaktKl, b.FaktPod, b.Id);
    });
    return due;
}

void DueContractsTable(const std::vector<DueContract>& due, data::MemTable& out) {
    using T = data::FieldType;
    // The names, types and sizes of the result's columns. AppendRecord below gives its values by
    // position, so a column added, removed or moved here needs the same change in that list.
    const struct {
        const char* name;
        T type;
        int size;
    } fields[] = {
        {"BRed", T::Integer, 0},
        {"ID", T::String, 20},
        {"ACTIVEN", T::Integer, 0},
        {"FAKT_DO", T::Date, 0},
        {"MEEC_FAKTURIRANE", T::Integer, 0},
        {"Data_Fakt", T::Date, 0},
        {"FAKTKL", T::String, 20},
        {"FAKTPOD", T::String, 20},
        {"Suma", T::Float, 0},
        {"OTST_MES", T::Integer, 0},
        {"OTST_PR", T::Float, 0},
        {"PERIOD", T::Integer, 0},
        {"meseci", T::Integer, 0},
        {"NACHPL", T::String, 10},
        {"SCHETNAPR", T::String, 10},
        {"BData", T::Date, 0},
        {"EData", T::Date, 0},
        {"REData", T::Date, 0},
        {"ImeKlient", T::String, 250},
        {"ImeDog", T::String, 250},
        {"ImePod", T::String, 120},
        {"Ime_NachPl", T::String, 80},
        {"Ime_Napr", T::String, 80},
        {"email", T::String, 120},
        {"Broqch", T::Integer, 0},
        {"IdZveno", T::String, 20},
        {"ImeZveno", T::String, 100},
        {"NBankSm", T::String, 40},
        {"SvText", T::String, 120},
        {"Calc_Suma", T::Integer, 0},
    };
    for (const auto& f : fields)
        out.AddFieldDef(f.name, f.type, f.size);
    out.CreateDataSet();
    // Each row starts with 1 in BRed; the other values come from the contract.
    for (const DueContract& c : due)
        out.AppendRecord({1,           c.Id,      c.Activen,   c.FaktDo,    c.Meec,    c.DataFakt,
                          c.FaktKl,    c.FaktPod, c.Suma,      c.OtstMes,   c.OtstPr,  c.Period,
                          c.Meseci,    c.NachPl,  c.SchetNapr, c.BData,     c.EData,   c.REData,
                          c.ImeKlient, c.ImeDog,  c.ImePod,    c.ImeNachPl, c.ImeNapr, c.EMail,
                          c.Broqch,    c.IdZveno, c.ImeZveno,  c.NBankSm,   c.SvText,  c.CalcSuma});
    out.First();
}

namespace {

// Counts the text as sent, spaces included; exactly 20 characters still pass.
bool FilterFits(const std::string& value) {
    return core::Length(value) <= kMaxFilterChars;
}

bool DueServiceContracts(const server::CallContext&, server::FirmSession& firm,
                         const std::string& Data, const std::string& NachPl,
                         const std::string& Napr, const std::string& Broqch,
                         const std::string& Period, const bool& EMail, const std::string& Zveno,
                         const bool& WithZveno, data::Bytes& ResStream, std::int64_t& ResSize) {
    // The outputs are emptied before the first check, so each refusal returns false with no bytes
    // and size 0.
    ResStream.clear();
    ResSize = 0;
    if (!firm.LoggedIn())
        return false;
    // An administrator passes without the feature right; other users need it for the invoicing
    // menu.
    if (!firm.IsAdmin() && !firm.HasRight(kInvoicingMenu1, kInvoicingMenu2, kContractsFeature))
        return false;
    const auto date = ledger::ParseDocumentDate(core::Trim(Data));
    if (!date)
        return false;
    for (const std::string* v : {&NachPl, &Napr, &Broqch, &Period, &Zveno})
        if (!FilterFits(*v))
            return false;
    // Filled by position: the five texts first, then EMail before WithZveno. Swapping the two
    // flags would still compile.
    DueFilters filters{NachPl, Napr, Broqch, Period, Zveno, EMail, WithZveno};
    data::MemTable table;
    // With no contract due the table still has its columns, and the operation succeeds with zero
    // rows.
    DueContractsTable(SelectDueContracts(firm.Data(), *date, filters), table);
    ResStream = data::SaveDataSetToBytes(table);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    return true;
}

} // namespace

// The name given here stands beside the operation's own rights check, which runs inside the
// handler on each call.
void RegisterDueServiceContracts(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::DueServiceContracts>(&DueServiceContracts,
                                               server::RightsOfFeatures({"TUslDog_Spravka"}));
}

} // namespace contracts
