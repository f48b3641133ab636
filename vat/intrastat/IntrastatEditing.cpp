// The server's editing of the Intrastat rows and the declaration counters.
#include "vat/intrastat/IntrastatEditing.h"

#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "server/api/FirmSession.h"
#include "server/api/SessionMark.h"
#include "server/api/SessionState.h"
#include "server/api/WriterTransaction.h"

namespace vat {

namespace {

constexpr int kMenu1 = 2, kMenu2 = 850, kEditor = 821;
constexpr std::size_t kMaxChangedRows = 100000;
constexpr double kMaxAmount = 1e12;

// The table's key: the period and flow, then the codes with their widths.
struct CodeField {
    const char* Name;
    int Width;
};
constexpr CodeField kCodeFields[] = {{"Id", 20},        {"SendCntr", 3}, {"MadeCntr", 3},
                                     {"Sdelka", 2},     {"StatPrc", 10}, {"UslDost", 10},
                                     {"Transport", 10}, {"NacTr", 3},    {"Region", 10}};
constexpr const char* kAmountFields[] = {"Neto", "Kol", "Stoinost", "StatSt"};

bool Allowed(server::FirmSession& firm) {
    return firm.IsAdmin() || firm.HasRight(kMenu1, kMenu2, kEditor);
}

// Which session edits a firm's rows: the public mark of the session, alive while it lasts.
struct EditLocks {
    std::mutex m;
    std::map<std::string, std::string> holders; // by the firm's database
};
EditLocks& Locks() {
    static EditLocks l;
    return l;
}

// A staged row: its key and, unless deleted, all its values in the table's column order.
struct StagedRow {
    bool Deleted = false;
    std::vector<data::Value> Key;
    std::vector<std::pair<std::string, data::Value>> Values;
};

struct IntrastatEdit {
    std::mutex m;
    bool Open = false;
    std::string Firm;
    std::vector<StagedRow> Staged;
};

std::string FirmKey(server::FirmSession& firm) {
    return firm.Data().Db().Path();
}

void Release(const std::string& firmKey, const std::string& mark) {
    auto& l = Locks();
    std::lock_guard<std::mutex> lock(l.m);
    const auto it = l.holders.find(firmKey);
    if (it != l.holders.end() && it->second == mark)
        l.holders.erase(it);
}

std::string KeyWhere() {
    std::string w = "Godina = ? AND Mesec = ? AND Vid = ?";
    for (const auto& f : kCodeFields)
        w += std::string(" AND ") + f.Name + " = ?";
    return w;
}

// The row of the changes as a staged row; a fault in msg.
bool ReadRow(data::DataSet& rows, StagedRow& out, std::string& msg) {
    const auto field = [&rows](const char* name) { return rows.FindField(name); };
    if (data::Field* del = field("_Delete"))
        out.Deleted = !del->IsNull() && del->AsBoolean();
    const auto whole = [&](const char* name, int low, int high, data::Value& v) {
        data::Field* f = field(name);
        if (f == nullptr || f->IsNull()) {
            msg = std::string("Липсва поле ") + name;
            return false;
        }
        const auto n = core::TryStrToInt(core::Trim(f->AsString()));
        if (!n || *n < low || *n > high) {
            msg = std::string("Невалидна стойност на ") + name + ": " + f->AsString();
            return false;
        }
        v = data::Value(*n);
        return true;
    };
    data::Value godina, mesec, vid;
    if (!whole("Godina", 1900, 9999, godina) || !whole("Mesec", 1, 12, mesec) ||
        !whole("Vid", 1, 2, vid))
        return false;
    out.Key = {godina, mesec, vid};
    out.Values = {{"Godina", godina}, {"Mesec", mesec}, {"Vid", vid}};
    for (const auto& c : kCodeFields) {
        data::Field* f = field(c.Name);
        const std::string text = f == nullptr || f->IsNull() ? std::string() : f->AsString();
        if (core::Length(text) > c.Width) {
            msg = std::string("Полето ") + c.Name + " е по-дълго от " + std::to_string(c.Width) +
                  " знака: " + text;
            return false;
        }
        out.Key.emplace_back(text);
        out.Values.emplace_back(c.Name, data::Value(text));
    }
    if (out.Deleted)
        return true;
    const auto number = [&](const char* name, std::int64_t def) {
        data::Field* f = field(name);
        if (f == nullptr || f->IsNull() || core::Trim(f->AsString()).empty())
            return std::optional<std::int64_t>(def);
        return core::TryStrToInt64(core::Trim(f->AsString()));
    };
    const auto ndoc = number("NDoc", -1);
    const auto nom = number("Nom", 0);
    if (!ndoc || !nom) {
        msg = "Невалиден номер на декларация или ред";
        return false;
    }
    out.Values.emplace_back("NDoc", data::Value(*ndoc));
    out.Values.emplace_back("Nom", data::Value(*nom));
    for (const char* name : kAmountFields) {
        data::Field* f = field(name);
        if (f == nullptr || f->IsNull()) {
            out.Values.emplace_back(name, data::Value());
            continue;
        }
        double v = 0;
        try {
            v = f->AsFloat();
        } catch (const std::exception&) {
            v = NAN;
        }
        if (!std::isfinite(v) || std::fabs(v) >= kMaxAmount) {
            msg = std::string("Невалидна стойност на ") + name + ": " + f->AsString();
            return false;
        }
        out.Values.emplace_back(name, data::Value(v));
    }
    return true;
}

// "2013/3, пристигания, 84713000 DE CN 11 1 EXW 3 DE 22": a row by its key, for messages.
std::string KeyText(const std::vector<data::Value>& key) {
    std::string s = key[0].AsString() + "/" + key[1].AsString() + ", " +
                    (key[2].AsInteger() == 1 ? "пристигания" : "изпращания") + ",";
    for (std::size_t i = 3; i < key.size(); ++i)
        s += " " + (key[i].AsString().empty() ? std::string("-") : key[i].AsString());
    return s;
}

// Writes the rows over the table, deletions first. Throws the first fault, naming the row.
void WriteStaged(data::Session& db, const std::vector<StagedRow>& staged) {
    const std::string where = KeyWhere();
    for (const auto& r : staged)
        if (r.Deleted)
            db.Db().Execute("DELETE FROM DBSys.INTRASTAT WHERE " + where, r.Key);
    for (const auto& r : staged) {
        if (r.Deleted)
            continue;
        const bool exists =
            !db.Db().QueryValue("SELECT 1 FROM DBSys.INTRASTAT WHERE " + where, r.Key).IsNull();
        if (exists)
            throw core::Error("Има генерирани данни за този ред: " + KeyText(r.Key));
        std::string cols, marks;
        std::vector<data::Value> values;
        for (const auto& [name, value] : r.Values) {
            cols += (cols.empty() ? "" : ", ") + name;
            marks += marks.empty() ? "?" : ", ?";
            values.push_back(value);
        }
        db.Db().Execute("INSERT INTO DBSys.INTRASTAT (" + cols + ") VALUES (" + marks + ")",
                        values);
    }
}

} // namespace

std::int64_t DrawIntrastatNumber(data::Session& db, int flow) {
    const std::string column = flow == 1 ? "Arrivals" : "Dispatches";
    auto st = db.Db().Prepare("SELECT rowid, " + column +
                              " FROM DBSys.Intrastat_Nom ORDER BY rowid LIMIT 1");
    std::optional<std::int64_t> rowid;
    std::int64_t next = 1;
    if (st.Step()) {
        rowid = st.ColumnInt(0);
        const auto stored =
            st.ColumnIsNull(1) ? std::nullopt : core::TryStrToInt64(core::Trim(st.ColumnText(1)));
        if (stored && *stored > 0)
            next = *stored + 1;
    }
    st.Reset();
    if (rowid)
        db.Db().Execute("UPDATE DBSys.Intrastat_Nom SET " + column + " = ? WHERE rowid = ?",
                        {std::to_string(next), *rowid});
    else
        db.Db().Execute("INSERT INTO DBSys.Intrastat_Nom (" + column + ") VALUES (?)",
                        {std::to_string(next)});
    return next;
}

bool OpenIntraStat(const server::CallContext&, server::FirmSession& firm, const std::string&) {
    if (!Allowed(firm)) {
        firm.LogEvent("OpenIntraStatRefused", "без права за редактиране на данните за Интрастат");
        return false;
    }
    const std::string firmKey = FirmKey(firm);
    const std::string mark = server::SessionMarkOf(firm);
    {
        auto& l = Locks();
        std::lock_guard<std::mutex> lock(l.m);
        auto& holder = l.holders[firmKey];
        if (!holder.empty() && holder != mark && server::SessionMark::Alive(holder))
            return false;
        holder = mark;
    }
    auto& edit = firm.State().Get<IntrastatEdit>();
    std::lock_guard<std::mutex> lock(edit.m);
    edit.Open = true;
    edit.Firm = firmKey;
    edit.Staged.clear();
    firm.LogEvent("OpenIntraStat", "");
    return true;
}

bool FetchIntraStat(const server::CallContext&, server::FirmSession& firm,
                    const std::int32_t& Godina, const std::int32_t& Mesec, data::Bytes& ResStream,
                    std::int64_t& ResSize) {
    ResStream.clear();
    ResSize = 0;
    if (!Allowed(firm))
        return false;
    data::Query q(firm.Data());
    q.SetSQL("SELECT * FROM DBSys.INTRASTAT WHERE Godina = :y AND Mesec = :m ORDER BY Vid, Nom,"
             " Id, SendCntr, MadeCntr, Sdelka, StatPrc, UslDost, Transport, NacTr, Region");
    q.ParamByName("y") = data::Value(Godina);
    q.ParamByName("m") = data::Value(Mesec);
    q.Open();
    ResStream = data::SaveDataSetToBytes(q);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    return true;
}

bool ApplyIntraStat(const server::CallContext&, server::FirmSession& firm,
                    const data::Bytes& Changes, const std::int64_t&, std::string& Msg) {
    Msg.clear();
    auto& edit = firm.State().Get<IntrastatEdit>();
    std::lock_guard<std::mutex> lock(edit.m);
    if (!edit.Open) {
        Msg = "Данните за Интрастат не са отворени за редактиране";
        return false;
    }
    try {
        data::MemTable rows;
        data::LoadDataSetFromBytes(Changes, rows);
        if (static_cast<std::size_t>(rows.RecordCount()) > kMaxChangedRows) {
            Msg = "Твърде много променени редове";
            return false;
        }
        std::vector<StagedRow> all = edit.Staged;
        const std::size_t before = all.size();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            StagedRow r;
            if (!ReadRow(rows, r, Msg))
                return false;
            all.push_back(std::move(r));
        }
        // The rows must go over the table as it stands: tried, then taken back.
        server::WriterTransaction tx(firm);
        data::Session& db = tx.Data();
        WriteStaged(db, all);
        tx.Rollback();
        edit.Staged.insert(edit.Staged.end(), all.begin() + static_cast<std::ptrdiff_t>(before),
                           all.end());
        return true;
    } catch (const std::exception& e) {
        // The store's own text stays in the log; the user is told its cause.
        firm.Log("ApplyIntraStat", e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
}

bool CloseIntraStat(const server::CallContext&, server::FirmSession& firm,
                    const std::int32_t& Command) {
    auto& edit = firm.State().Get<IntrastatEdit>();
    std::lock_guard<std::mutex> lock(edit.m);
    if (!edit.Open || (Command != 1 && Command != 2))
        return false;
    const std::string mark = server::SessionMarkOf(firm);
    const auto end = [&] {
        Release(edit.Firm, mark);
        edit.Open = false;
        edit.Staged.clear();
    };
    if (Command == 2) {
        end();
        firm.LogEvent("CloseIntraStat", "отказ");
        return true;
    }
    try {
        server::WriterTransaction tx(firm);
        data::Session& db = tx.Data();
        WriteStaged(db, edit.Staged);
        tx.Commit();
    } catch (const std::exception& e) {
        firm.Log("CloseIntraStat", e.what());
        edit.Staged.clear();
        return false;
    }
    firm.LogEvent("CloseIntraStat", "записани " + std::to_string(edit.Staged.size()));
    end();
    return true;
}

bool NextIntrastatNumber(const server::CallContext&, server::FirmSession& firm,
                         const std::int32_t& Vid, std::int32_t& Nom) {
    Nom = 0;
    if (!Allowed(firm) || (Vid != 1 && Vid != 2))
        return false;
    try {
        server::WriterTransaction tx(firm);
        data::Session& db = tx.Data();
        const std::int64_t n = DrawIntrastatNumber(db, Vid);
        if (n > std::numeric_limits<std::int32_t>::max())
            return false;
        tx.Commit();
        Nom = static_cast<std::int32_t>(n);
        return true;
    } catch (const std::exception& e) {
        firm.Log("NextIntrastatNumber", e.what());
        return false;
    }
}

} // namespace vat
