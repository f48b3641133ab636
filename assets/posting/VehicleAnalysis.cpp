// The vehicle register's analysis as one joined statement whose conditions and values are all
// bound; the order names only fields of the result.
#include "assets/posting/VehicleAnalysis.h"

#include <initializer_list>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/FieldDefs.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "platform/data/Value.h"

namespace assets {

namespace {

// Turns optional filters and a sort list into one SELECT over the vehicle table and its
// catalogues, and returns the rows as a byte stream. VehicleAnalysisRows trims and bounds the
// codes, asks Known which of them count, collects conditions and bound values side by side and
// then appends the order. ParseVehicleSort and VehicleSortText carry the order between text and
// list. Field names go into the SQL as text because a name cannot be bound, so both the parser and
// the query builder compare them with VehicleAnalysisFields.
constexpr int kMaxCode = 30;
constexpr int kMaxOwnership = 20;

// The aliases are the names VehicleAnalysisFields lists, so the two must change together. The LEFT
// JOINs keep a vehicle whose catalogue row, owner or fixed asset is absent; its names then come
// out NULL. Unit and person are reached only through the asset in DA.
const char* const kSelect =
    "SELECT m.ID AS RegN, m.Marka AS MARKA, Mr.Text_Text AS NMarka, m.Model AS MODEL, "
    "Md.Text_Text AS NModel, m.Aktiven AS Act, m.Tovaren AS TOVAREN, m.Rem AS REM, "
    "m.PrevSvo AS PREVSVO, Ps.Text_Text AS NPrevSvo, m.Tip AS TIP, Tip.Text_Text AS NTip, "
    "m.Id_Gr AS ID_GR, Gr.Name AS NGr, m.Vin AS VIN, m.N_Dvig AS N_DVIG, m.Color AS COLOR, "
    "m.Tovaronosimost AS TOVARONOSIMOST, m.TipGorivo AS TIPGORIVO, m.Osn_Gorivo AS OSN_GORIVO, "
    "Mt.Text_Text AS NOsn_Gorivo, m.Kol_Rezer AS KOL_REZER, m.Data1Reg AS DATA1REG, m.KM1 AS KM1, "
    "m.Data_Pok AS DATA_POK, m.Cena_Pok AS CENA_POK, m.Sobstv AS SOBSTV, m.Id_Kl AS ID_KL, "
    "Kl.Text_Text AS NKlient, Z.Text_Text AS ImeZveno, Mol.Text_Text AS ImeVod "
    "FROM DBKart.TR_KART_MPS m "
    "LEFT JOIN DBKart.TR_KART_MARKA Mr ON Mr.ID = m.Marka "
    "LEFT JOIN DBKart.TR_KART_MODEL Md ON Md.ID_Marka = m.Marka AND Md.ID = m.Model "
    "LEFT JOIN DBKart.TR_KART_PREVSVO Ps ON Ps.ID = m.PrevSvo "
    "LEFT JOIN DBKart.TR_KART_TIP Tip ON Tip.ID_Vid = m.PrevSvo AND Tip.ID = m.Tip "
    "LEFT JOIN DBKart.Mat Mt ON Mt.Id = m.Osn_Gorivo "
    "LEFT JOIN DBKart.TR_KART_GRPODRAJKA Gr ON Gr.ID = m.Id_Gr "
    "LEFT JOIN DBKart.Klienty Kl ON Kl.Id = m.Id_Kl "
    "LEFT JOIN DBKart.DA_Main DA ON DA.INV_N = m.ID_DA "
    "LEFT JOIN DBKart.Zvena Z ON Z.Id = DA.Zveno_ID "
    "LEFT JOIN DBKart.Mol Mol ON Mol.Id = DA.Mol_ID";

// Trims before measuring, so surrounding blanks do not count: 30 characters pass, 31 are refused
// and the message quotes the first 30. An empty code passes and is left for Known to discard.
std::string Code(const std::string& text, const char* what) {
    const std::string t = core::Trim(text);
    if (core::Length(t) > kMaxCode)
        throw core::Error(std::string("Твърде дълъг код на ") + what + ": \"" +
                          core::Copy(t, 1, kMaxCode) + "\"");
    return t;
}

// Whether the catalogue holds the key; the table and key columns are the program's own.
bool Known(data::Session& db, const char* table, std::initializer_list<const char*> columns,
           std::initializer_list<std::string> key) {
    std::string where;
    std::vector<data::Value> values;
    int n = 0;
    auto value = key.begin();
    // The key iterator advances once per column, so both lists must have the same length and
    // order. Columns ID_Marka and ID give "ID_Marka = ?1 AND ID = ?2".
    for (const char* c : columns) {
        // An empty part ends the check before any query runs; this is how an empty filter adds no
        // condition.
        if (value->empty())
            return false;
        where += (n ? " AND " : "") + std::string(c) + " = ?" + std::to_string(n + 1);
        values.emplace_back(*value++);
        ++n;
    }
    return !db.Db()
                .QueryValue(std::string("SELECT 1 FROM DBKart.") + table + " WHERE " + where +
                                " LIMIT 1",
                            values)
                .IsNull();
}

} // namespace

const std::vector<std::string>& VehicleAnalysisFields() {
    // Built once on the first call, so the returned reference stays valid for the whole run.
    static const std::vector<std::string> fields{
        "RegN",      "MARKA",      "NMarka",      "MODEL",     "NModel",   "Act",
        "TOVAREN",   "REM",        "PREVSVO",     "NPrevSvo",  "TIP",      "NTip",
        "ID_GR",     "NGr",        "VIN",         "N_DVIG",    "COLOR",    "TOVARONOSIMOST",
        "TIPGORIVO", "OSN_GORIVO", "NOsn_Gorivo", "KOL_REZER", "DATA1REG", "KM1",
        "DATA_POK",  "CENA_POK",   "SOBSTV",      "ID_KL",     "NKlient",  "ImeZveno",
        "ImeVod"};
    return fields;
}

// Blank text gives an empty list, which later means the default order. "marka:1;RegN" gives MARKA
// descending, then RegN ascending.
std::vector<VehicleSort> ParseVehicleSort(const std::string& text) {
    std::vector<VehicleSort> out;
    if (core::Trim(text).empty())
        return out;
    const auto& fields = VehicleAnalysisFields();
    for (const auto& term : core::Split(text, ';')) {
        const auto parts = core::Split(term, ':');
        const std::string name = parts.empty() ? std::string() : core::Trim(parts[0]);
        // A term without a flag is ascending. One with three or more parts also gets "0" here but
        // is refused below by its part count.
        const std::string flag = parts.size() == 2 ? core::Trim(parts[1]) : std::string("0");
        const std::string* field = nullptr;
        // The match ignores case but keeps the list's own spelling, which the exact comparison in
        // VehicleAnalysisRows needs.
        for (const auto& f : fields)
            if (core::SameText(f, name))
                field = &f;
        if (field == nullptr || parts.size() > 2 || (flag != "0" && flag != "1"))
            throw core::Error("Невалидна подредба: \"" + core::Copy(term, 1, 40) + "\"");
        out.push_back({*field, flag == "1"});
        if (out.size() > fields.size())
            throw core::Error("Твърде много полета в подредбата");
    }
    return out;
}

// Writes the flag for every term, so "MARKA:1;RegN" read and written again becomes
// "MARKA:1;RegN:0".
std::string VehicleSortText(const std::vector<VehicleSort>& sort) {
    std::string out;
    for (const auto& s : sort)
        out += (out.empty() ? "" : ";") + s.Field + (s.Descending ? ":1" : ":0");
    return out;
}

data::Bytes VehicleAnalysisRows(data::Session& db, const VehicleFilters& f,
                                const std::vector<VehicleSort>& orderBy) {
    // Every length is checked before the first query, so an overlong code is refused even where it
    // would not have counted.
    const std::string marka = Code(f.Marka, "марка"), model = Code(f.Model, "модел");
    const std::string kind = Code(f.PrevSvo, "превозно средство"), tip = Code(f.Tip, "тип");
    const std::string group = Code(f.Grupa, "група"), unit = Code(f.Zveno, "звено");
    const std::string client = Code(f.Klient, "контрагент");
    const std::string ownership = core::Trim(f.Sobstv);
    if (core::Length(ownership) > kMaxOwnership)
        throw core::Error("Твърде дълъг текст на собствеността");

    std::vector<std::string> terms;
    std::vector<data::Value> values;
    // The placeholder number comes from the values, not the terms, and is taken before the value
    // is appended. Flag conditions bind nothing and use up no number, so :pN always belongs to
    // values[N-1].
    auto add = [&](const char* term, const std::string& value) {
        terms.push_back(std::string(term) + " = :p" + std::to_string(values.size() + 1));
        values.emplace_back(value);
    };
    const bool knownMake = Known(db, "TR_KART_MARKA", {"ID"}, {marka});
    if (knownMake)
        add("m.Marka", marka);
    if (knownMake && Known(db, "TR_KART_MODEL", {"ID_Marka", "ID"}, {marka, model}))
        add("m.Model", model);
    const bool knownKind = Known(db, "TR_KART_PREVSVO", {"ID"}, {kind});
    if (knownKind)
        add("m.PrevSvo", kind);
    if (knownKind && Known(db, "TR_KART_TIP", {"ID_Vid", "ID"}, {kind, tip}))
        add("m.Tip", tip);
    // A cleared flag means no restriction; it does not select the vehicles without the mark.
    if (f.Aktiven)
        terms.push_back("m.Aktiven = 1");
    if (f.Tovaren)
        terms.push_back("m.Tovaren = 1");
    if (f.Tovaren && f.Rem)
        terms.push_back("m.Rem = 1");
    if (Known(db, "TR_KART_GRPODRAJKA", {"ID"}, {group}))
        add("m.Id_Gr", group);
    // The unit belongs to the joined asset, so this condition also drops vehicles that have no
    // asset.
    if (Known(db, "Zvena", {"Id"}, {unit}))
        add("Z.Id", unit);
    if (!ownership.empty()) {
        add("m.Sobstv", ownership);
        if (Known(db, "Klienty", {"Id"}, {client}))
            add("m.Id_Kl", client);
    }

    std::string sql = kSelect;
    // The first term opens with WHERE and the later ones with AND; with no terms all vehicles are
    // listed.
    for (std::size_t i = 0; i < terms.size(); ++i)
        sql += (i ? " AND (" : " WHERE (") + terms[i] + ")";
    std::string order;
    for (const auto& s : orderBy) {
        // The list may come from a caller that did not use the parser, so each name is compared
        // again before it is joined into the SQL.
        bool known = false;
        for (const auto& field : VehicleAnalysisFields())
            known = known || field == s.Field;
        if (!known)
            throw core::Error("Невалидна подредба: \"" + s.Field + "\"");
        order += (order.empty() ? " ORDER BY " : ", ") + s.Field + (s.Descending ? " DESC" : "");
    }
    sql += order.empty() ? std::string(" ORDER BY RegN") : order;

    data::Query q(db);
    q.SetSQL(sql);
    for (std::size_t i = 0; i < values.size(); ++i)
        q.ParamByName("p" + std::to_string(i + 1)) = values[i];
    return q.SaveResultToBytes({});
}

} // namespace assets
