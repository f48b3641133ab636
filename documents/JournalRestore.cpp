// The journal restore.
#include "documents/JournalRestore.h"

#include <optional>
#include <string>
#include <vector>

#include "common/LocalSession.h"
#include "common/LocalTable.h"
#include "common/ServerAccess.h"
#include "documents/DocumentServices.h"
#include "documents/PostedDocuments.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "platform/data/TableHelpers.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace documents {

namespace {

constexpr const char* kCaption = "PELVA '98";

struct JournalRow {
    std::string Table, Alias, Sud;
    bool Existed = false;
};

void Inform(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtInformation, kCaption, {ui::mbOK});
}

void UnlockMenuGroup890() {
    if (Services().LockMenuGroup890)
        Services().LockMenuGroup890(false);
}

// A journalled line as the stored value of its field: a date from its day number (0: none),
// anything else converted from its text.
data::Value StoredValue(const data::FieldDef& f, const std::string& line) {
    using data::FieldType;
    if (f.Type == FieldType::Date || f.Type == FieldType::DateTime || f.Type == FieldType::Time) {
        const double days = core::StrToFloat(core::Trim(line));
        if (days == 0)
            return data::Value();
        return data::ToStoredValue(data::Value(core::DateTime(days)), f.Type);
    }
    return data::ToStoredValue(data::ConvertToFieldType(f.Type, data::Value(line)), f.Type);
}

void Replay(data::Session& s, const JournalRow& j) {
    const std::string alias = data::Session::CheckAlias(core::Trim(j.Alias));
    const std::string name = core::Trim(j.Table);
    const auto table = common::FindLocalTable(s, alias, name);
    if (!table)
        throw core::Error("Липсва таблица " + alias + "." + name);
    const auto fields = data::Table::ReadFieldDefs(s, alias, name);
    const auto lines = core::SplitLines(j.Sud);
    std::string where;
    std::vector<data::Value> key;
    for (const auto& k : table->Key) {
        std::size_t pos = 0;
        while (pos < fields.size() && !core::SameText(fields[pos].Name, k))
            ++pos;
        if (pos >= fields.size() || pos >= lines.size())
            throw core::Error("Непълен ключ в SAVAR за " + name);
        where += (where.empty() ? "" : " AND ") + data::QuoteIdentifier(fields[pos].Name) + " = ?";
        key.push_back(StoredValue(fields[pos], lines[pos]));
    }
    const data::Value rowid =
        s.Db().QueryValue("SELECT rowid FROM " + table->Qualified + " WHERE " + where, key);
    if (!j.Existed) {
        if (!rowid.IsNull())
            s.Db().Execute("DELETE FROM " + table->Qualified + " WHERE rowid = ?", {rowid});
        return;
    }
    std::vector<std::string> cols;
    std::vector<data::Value> vals;
    for (std::size_t i = 0; i < fields.size() && i < lines.size(); ++i) {
        cols.push_back(data::QuoteIdentifier(fields[i].Name));
        vals.push_back(StoredValue(fields[i], lines[i]));
    }
    if (!rowid.IsNull()) {
        std::string set;
        for (const auto& c : cols)
            set += (set.empty() ? "" : ", ") + c + " = ?";
        vals.push_back(rowid);
        s.Db().Execute("UPDATE " + table->Qualified + " SET " + set + " WHERE rowid = ?", vals);
        return;
    }
    std::string list, marks;
    for (const auto& c : cols) {
        list += (list.empty() ? "" : ", ") + c;
        marks += marks.empty() ? "?" : ", ?";
    }
    s.Db().Execute("INSERT INTO " + table->Qualified + " (" + list + ") VALUES (" + marks + ")",
                   vals);
}

} // namespace

bool RestoreFromSavar() {
    if (UseServer()) {
        std::string msg;
        const bool ok = common::ConnectedServer().SAVARRet(msg, false);
        if (!msg.empty())
            Inform(msg);
        return ok;
    }
    data::Session* s = common::LocalSession();
    if (!s)
        return false;
    std::vector<JournalRow> journal;
    {
        data::Table savar(*s, "DBSys", "SAVAR");
        if (!data::TryOpenDataSet(savar))
            return false;
        for (savar.First(); !savar.Eof(); savar.Next())
            journal.push_back(
                {savar.FieldByName("STName").AsString(), savar.FieldByName("STAlias").AsString(),
                 savar.FieldByName("Sud").AsString(), savar.FieldByName("SKods").AsBoolean()});
    }
    const std::string savar = s->QualifiedName("DBSys", "SAVAR");
    if (journal.empty()) {
        Inform("Таблицата SAVAR е празна! (Няма какво да се възтановява)");
        s->Db().Execute("DELETE FROM " + savar);
        UnlockMenuGroup890();
        return true;
    }
    try {
        data::Transaction tx(s->Db(), data::Transaction::Mode::Immediate);
        for (auto it = journal.rbegin(); it != journal.rend(); ++it)
            Replay(*s, *it);
        s->Db().Execute("DELETE FROM " + savar);
        tx.Commit();
    } catch (const std::exception&) {
        return false;
    }
    Inform("Възстановяването на информационната база приключи успешно!");
    UnlockMenuGroup890();
    return true;
}

} // namespace documents
