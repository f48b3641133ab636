// The statement definition tables on the server: the editors' write rights by the table's
// fields, and the layout conversions run in one transaction.
#include "ledger/posting/StatementDefinitionTables.h"

#include <array>

#include "ledger/posting/LedgerOperations.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "platform/data/Table.h"

namespace ledger {

namespace {

constexpr const char* kDefinitionAlias = "DBSys";

// Names are compared without regard to case, so a layout is recognised however its creator spelled
// the fields.
bool HasField(const std::vector<data::FieldDef>& defs, const char* name) {
    for (const auto& d : defs)
        if (core::SameText(d.Name, name))
            return true;
    return false;
}

bool HasFields(const std::vector<data::FieldDef>& defs, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (!HasField(defs, n))
            return false;
    return true;
}

// ConvertStatementTable asks this of a table's first field: an integer there, under whatever name,
// counts as the row number already present.
bool IsIntegerField(const data::FieldDef& d) {
    return d.Type == data::FieldType::Integer || d.Type == data::FieldType::SmallInt ||
           d.Type == data::FieldType::LargeInt || d.Type == data::FieldType::AutoInc ||
           d.Type == data::FieldType::Word;
}

std::string AccessError(const std::string& table) {
    return "Грешка при опит за достъп до таблицата " + table;
}

// The stored fields of DBSys.table; throws the access error when there is no such table.
std::vector<data::FieldDef> DefinitionFields(data::Session& db, const std::string& table) {
    // The name comes from the caller of the operation, so its form is checked before a Table is
    // opened on it.
    if (!data::IsValidIdentifier(table))
        throw core::Error("Невалидно име на таблица: " + table);
    data::Table t(db, kDefinitionAlias, table);
    if (!t.Exists())
        throw core::Error(AccessError(table));
    return data::Table::ReadFieldDefs(db, kDefinitionAlias, table);
}

// Moves the table aside as "<table>_conv", creates a new one under the old name from the structure
// in DBStruct, copies the rows and deletes the renamed one. It opens no transaction itself: the
// caller's must cover it, or a failure midway would leave the data under the _conv name.
void RebuildInStructure(data::Session& db, const std::string& table, const char* structure) {
    data::Table src(db, kDefinitionAlias, table);
    src.Open();
    src.Close();
    src.RenameTable(table + "_conv");
    src.SetTableName(table + "_conv");
    src.Open();

    data::Table dst(db, kDefinitionAlias, table);
    dst.FieldDefs() = data::Table::ReadFieldDefs(db, "DBStruct", structure);
    dst.IndexDefs() = data::Table::ReadIndexDefs(db, "DBStruct", structure);
    // By now the source is already renamed, so throwing here relies on the caller's transaction
    // ending without a commit to bring the old name back.
    if (dst.FieldDefs().empty())
        throw core::Error("Липсва структурата " + std::string(structure));
    dst.CreateTable();
    dst.Open();
    // The source field of each target field (-1: the source lacks it).
    std::vector<int> from;
    // Matches by name rather than position, as the two layouts may order their fields differently.
    // With source fields A, B and target fields RowId, B, A the list becomes -1, 1, 0.
    for (const auto& f : dst.FieldDefs()) {
        int at = -1;
        for (int i = 0; i < src.FieldCount(); ++i)
            if (core::SameText(src.Fields(i).FieldName(), f.Name))
                at = i;
        from.push_back(at);
    }
    const int rows = src.RecordCount();
    for (int r = 0; r < rows; ++r) {
        const data::DataSet::Row& row = src.RowAt(r);
        dst.Append();
        for (std::size_t f = 0; f < from.size(); ++f) {
            // RowId is numbered afresh from 1 even when the source has a field of that name, so
            // the numbers follow the reading order without gaps. A target field with no source is
            // not set at all.
            if (core::SameText(dst.FieldDefs()[f].Name, "RowId"))
                dst.Fields(static_cast<int>(f)).SetAsInteger(r + 1);
            else if (from[f] >= 0)
                dst.Fields(static_cast<int>(f)).SetValue(row[static_cast<std::size_t>(from[f])]);
        }
        dst.Post();
    }
    dst.Close();
    src.Close();
    src.DeleteTable();
}

// Works by the same rename, create, copy and delete as RebuildInStructure, and needs the caller's
// transaction for the same reason. The new layout comes from the source's own fields, so no column
// is lost.
void AddRowId(data::Session& db, const std::string& table) {
    data::Table src(db, kDefinitionAlias, table);
    src.Open();
    src.Close();
    src.RenameTable(table + "_conv");
    src.SetTableName(table + "_conv");
    src.Open();
    data::Table dst(db, kDefinitionAlias, table);
    dst.AddFieldDef("RowId", data::FieldType::Integer, 0, true);
    // A size is passed on for strings alone; the other types are declared with 0.
    for (const auto& f : src.FieldDefs())
        dst.AddFieldDef(f.Name, f.Type, f.Type == data::FieldType::String ? f.Size : 0);
    dst.AddIndex({"PIdx", "RowId", true, true, false, false});
    dst.CreateTable();
    dst.Open();
    const int rows = src.RecordCount();
    for (int r = 0; r < rows; ++r) {
        const data::DataSet::Row& row = src.RowAt(r);
        dst.Append();
        dst.Fields(0).SetAsInteger(r + 1);
        // RowId takes position 0, so source field f lands in target field f + 1: the first source
        // field goes to 1, the second to 2.
        for (int f = 0; f < src.FieldCount(); ++f)
            dst.Fields(f + 1).SetValue(row[static_cast<std::size_t>(f)]);
        dst.Post();
    }
    dst.Close();
    src.Close();
    src.DeleteTable();
}

// The definition tables the ledger's migrations make; the others the users name themselves.
constexpr std::array<const char*, 5> kDefaultDefinitionTables{"balansF", "OtchF", "OtchPPF",
                                                              "OtchPP_New", "OtchDA"};

// Tells whether the table's fields qualify it for the editor l3 of 4/802. It looks at the table's
// rights, not at the user's, which CheckMayConvert tests separately.
bool HasEditorRight(const std::vector<server::TableWriteRight>& rights, int l3) {
    for (const auto& r : rights)
        if (r.L1 == 4 && r.L2 == 802 && r.L3 == l3)
            return true;
    return false;
}

// Throws core::Error unless the conversion fits the table's fields (a balance sheet's or an
// income statement's layout for its rebuild) and the user holds the right of its editor.
void CheckMayConvert(server::FirmSession& firm, data::Session& db, const std::string& table,
                     StatementTableKind kind) {
    // These are the rights that fit the table's fields. The two rebuilds first require the
    // matching layout, from an administrator as well, since copying by name into a foreign
    // structure would drop the fields it lacks.
    const auto rights = StatementTableRights(db, kDefinitionAlias, table);
    const auto refuse = [&] { throw core::Error("Нямате право на запис в таблица " + table); };
    switch (kind) {
    case StatementTableKind::BalanceSheet:
        if (!HasEditorRight(rights, 819))
            throw core::Error("Таблицата " + table + " не е дефиниция на баланс");
        if (!firm.IsAdmin() && !firm.HasRight(4, 802, 819))
            refuse();
        return;
    case StatementTableKind::IncomeStatement:
        if (!HasEditorRight(rights, 820))
            throw core::Error("Таблицата " + table +
                              " не е дефиниция на отчет за приходите и "
                              "разходите");
        if (!firm.IsAdmin() && !firm.HasRight(4, 802, 820))
            refuse();
        return;
    case StatementTableKind::AddRowId:
        break;
    }
    if (firm.IsAdmin())
        return;
    // Adding a RowId fits several layouts, so one right among the table's editors is enough. A
    // table of no known layout has an empty list and is refused to users who are not
    // administrators.
    for (const auto& r : rights)
        if (firm.HasRight(r.L1, r.L2, r.L3))
            return;
    refuse();
}

constexpr const char* kConvertOperation = "ConvertStatementTable";

bool ConvertStatementTableOp(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                             const std::string& TableName, const std::int32_t& Kind,
                             std::string& Msg) {
    Msg.clear();
    try {
        // Checked before the cast: a value outside 0 to 2 would match no case in
        // ConvertStatementTable, which would then commit nothing and still answer Converted.
        if (Kind < 0 || Kind > 2)
            throw core::Error("Непознат вид конвертиране " + std::to_string(Kind));
        const auto kind = static_cast<StatementTableKind>(Kind);
        // On the firm's writer in its turn: a busy store waits in its queue. The call's own
        // connection is taken first, for the checks made while the writer is held.
        firm.Data();
        const auto writer = firm.TakeWriter();
        data::Session& db = writer->Data();
        // Called for its exceptions, the result being dropped: a bad name or a missing table is
        // reported as such before the rights are looked at.
        DefinitionFields(db, TableName);
        // Never a table of another owner's (the register of invoices, the settings...).
        firm.CheckTableChange(kConvertOperation, server::TableKind::StatementDefinition,
                              kDefinitionAlias, TableName);
        CheckMayConvert(firm, db, TableName, kind);
        // An unneeded conversion still returns true, with the message filled in. A caller tells it
        // from a conversion done by Msg, which is empty in that case.
        if (ConvertStatementTable(db, TableName, kind) == ConvertOutcome::NotNeeded)
            Msg = kNoConversionNeeded;
        return true;
    } catch (const std::exception& e) {
        // The log takes the exception's own text, while the user receives the wording that
        // UserErrorText makes of it.
        firm.Log("ConvertStatementTable", TableName + ": " + e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
}

} // namespace

std::vector<server::TableWriteRight>
StatementTableRights(data::Session& db, const std::string& schema, const std::string& table) {
    if (!core::SameText(schema, kDefinitionAlias) || !data::IsValidIdentifier(table))
        return {};
    std::vector<data::FieldDef> defs;
    // A table whose fields cannot be read yields no rights instead of an error, so callers treat
    // it like a table of an unknown layout.
    try {
        defs = data::Table::ReadFieldDefs(db, kDefinitionAlias, table);
    } catch (const std::exception&) {
        return {};
    }
    std::vector<server::TableWriteRight> out;
    // The layout tests are independent and their rights add up. A table holding IPotok, TekG,
    // TP_IN, PP_IN, TP_OUT and PP_OUT gets both 821 and 822, and either editor may write it.
    auto allow = [&](int l1, int l2, int l3) { out.push_back({schema, table, l1, l2, l3}); };
    if (HasFields(defs, {"ARazd", "AOtchSt", "PRazd", "POtchSt"}))
        allow(4, 802, 819);
    if (HasFields(defs, {"RIme", "RTekG", "PIme", "PTekG"}))
        allow(4, 802, 820);
    if (HasFields(defs, {"IPotok", "TekG"}))
        allow(4, 802, 821);
    if (HasFields(defs, {"IPotok", "TP_IN", "PP_IN", "TP_OUT", "PP_OUT"}))
        allow(4, 802, 822);
    if (HasFields(defs, {"VidSp", "Pok", "P1"}))
        for (int f = 3071; f <= 3079; ++f)
            allow(4, 307, f);
    return out;
}

ConvertOutcome ConvertStatementTable(data::Session& db, const std::string& table,
                                     StatementTableKind kind) {
    // Immediate mode takes SQLite's write lock before the fields are read, so no other connection
    // can change the layout between the decision and the rebuild.
    data::Transaction tx(db.Db(), data::Transaction::Mode::Immediate);
    const auto defs = DefinitionFields(db, table);
    switch (kind) {
    case StatementTableKind::AddRowId:
        // Makes a repeated call harmless: after AddRowId the first field is the integer RowId, so
        // a second run stops here. The NotNeeded returns leave without a commit, nothing having
        // been written.
        if (!defs.empty() && IsIntegerField(defs.front()))
            return ConvertOutcome::NotNeeded;
        AddRowId(db, table);
        break;
    case StatementTableKind::BalanceSheet:
        if (HasField(defs, "AEngRazd"))
            return ConvertOutcome::NotNeeded;
        RebuildInStructure(db, table, "Balans");
        break;
    case StatementTableKind::IncomeStatement:
        if (HasField(defs, "RImeEng"))
            return ConvertOutcome::NotNeeded;
        RebuildInStructure(db, table, "Otch_OPR");
        break;
    }
    tx.Commit();
    return ConvertOutcome::Converted;
}

void RegisterStatementDefinitionTables(server::TServerMethods1Registry& registry,
                                       server::TableWriteRights& writes) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::ConvertStatementTable>(&ConvertStatementTableOp);
    // The same field test decides here on row writes and, in AllowUndeclared below, on whether a
    // whole table may be rebuilt, so a layout added to StatementTableRights takes effect in both
    // places.
    writes.AllowBy(&StatementTableRights);
    // The tables ConvertStatementTable rebuilds: the default definitions by name, and the tables
    // the users named that no migration declares, known by the fields of a definition.
    auto& tables = writes.WholeTables();
    tables.Operation(kConvertOperation, server::TableKind::StatementDefinition);
    for (const char* name : kDefaultDefinitionTables)
        tables.Allow(server::TableKind::StatementDefinition, {{kDefinitionAlias, name}});
    tables.AllowUndeclared(
        server::TableKind::StatementDefinition,
        [](data::Session& db, const server::CallContext&, const std::string& alias,
           const std::string& table) { return !StatementTableRights(db, alias, table).empty(); });
}

} // namespace ledger
