// Reading the accumulated turnovers of both arrays into blocks.
#include "ledger/posting/Turnovers.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ledger/posting/ArrayTables.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

const char* const kAmountColumns =
    "DtNach, KtNach, DtM1, KtM1, DtM2, KtM2, DtM3, KtM3, DtM4, KtM4, DtM5, KtM5, DtM6, KtM6, "
    "DtM7, KtM7, DtM8, KtM8, DtM9, KtM9, DtM10, KtM10, DtM11, KtM11, DtM12, KtM12, DtKraj, KtKraj";

bool Given(const std::string& part) {
    return !part.empty() && part != "*";
}

// A value for LIKE with its own wildcards taken literally (escape "\").
std::string LikeLiteral(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '%' || c == '_' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

// Adds the rows of the query (the key column first, then the 28 amounts); rows whose first
// column is empty add nothing.
void AddRows(data::Session& db, const std::string& sql, const std::vector<data::Value>& params,
             TurnoverBlock& block) {
    auto st = db.Db().Prepare(sql);
    st.Bind(params);
    while (st.Step()) {
        if (st.ColumnValue(0).AsString().empty())
            continue;
        for (int i = 0; i < 28; ++i)
            block.V[static_cast<std::size_t>(i)] += st.ColumnValue(i + 1).AsFloat();
    }
}

} // namespace

void TurnoverBlock::Add(const TurnoverBlock& o) {
    for (std::size_t i = 0; i < V.size(); ++i)
        V[i] += o.V[i];
}

AccountParts SplitAccountPath(std::string_view path) {
    AccountParts parts;
    std::size_t n = 0;
    std::string cur;
    const auto close = [&] {
        parts[n] = cur == "*" ? std::string() : cur;
        cur.clear();
        ++n;
    };
    for (char c : path) {
        if (c == '/') {
            close();
            if (n == parts.size())
                return parts;
        } else {
            cur += c;
        }
    }
    close();
    return parts;
}

TurnoverBlock AnalyticTurnovers(data::Session& db, const AccountParts& parts, bool qty, int year,
                                bool hierAn2, bool belK2, bool skipUnreadable) {
    std::string where = "Godina = ?\nAND Smetka = ?";
    std::vector<data::Value> params{data::Value(year), data::Value(parts[0])};
    if (Given(parts[1])) {
        where += "\nAND An1 = ?";
        params.emplace_back(parts[1]);
    }
    if (Given(parts[2])) {
        if (!hierAn2) {
            where += "\nAND An2 = ?";
            params.emplace_back(parts[2]);
        } else {
            const std::string under = LikeLiteral(parts[2]) + ".%";
            where += "\nAND An2 LIKE ? ESCAPE '\\'";
            params.emplace_back(under);
            if (parts[2].find('.') == std::string::npos) {
                where += " AND An2 NOT LIKE ? ESCAPE '\\'";
                params.emplace_back(under + ".%");
            }
        }
    }
    for (int i = 3; i <= 5; ++i) {
        if (Given(parts[static_cast<std::size_t>(i)])) {
            where += "\nAND An" + std::to_string(i) + " = ?";
            params.emplace_back(parts[static_cast<std::size_t>(i)]);
        }
    }
    if (qty) {
        where += "\nAND BelK = ?";
        params.emplace_back(belK2 ? 2 : 0);
    } else {
        // Leva rows only: the currency rows of the same path are kept beside them.
        where += "\nAND BelS = 0";
    }
    TurnoverBlock block;
    for (auto array : {DocumentArray::Archive, DocumentArray::Daily}) {
        const std::string table = ArrayTable(array, qty ? "S_AMK" : "S_AMS");
        const std::string sql = "SELECT DISTINCT Smetka, " + std::string(kAmountColumns) +
                                ", An1, An2, An3, An4, An5, " + (qty ? "BelK" : "BelS") + " FROM " +
                                table + "\nWHERE " + where +
                                "\nORDER BY Godina, Smetka, An1, An2, An3, An4, An5";
        TurnoverBlock rows;
        try {
            AddRows(db, sql, params, rows);
        } catch (const data::DatabaseError&) {
            if (!skipUnreadable)
                throw;
            continue;
        }
        block.Add(rows);
    }
    return block;
}

TurnoverBlock AccountTurnovers(data::Session& db, const std::string& account, int year, int belS) {
    TurnoverBlock block;
    for (auto array : {DocumentArray::Archive, DocumentArray::Daily})
        AddRows(db,
                "SELECT Smetka, " + std::string(kAmountColumns) + " FROM " +
                    ArrayTable(array, "S_OV") + " WHERE Godina = ? AND Smetka = ? AND BelS = ?",
                {data::Value(year), data::Value(account), data::Value(belS)}, block);
    return block;
}

TurnoverBlock CorrespondentTurnovers(data::Session& db, const std::string& account,
                                     const std::string& korSm, int year, int belS) {
    TurnoverBlock block;
    for (auto array : {DocumentArray::Archive, DocumentArray::Daily})
        AddRows(db,
                "SELECT Smetka, " + std::string(kAmountColumns) + " FROM " +
                    ArrayTable(array, "S_GK") +
                    " WHERE Godina = ? AND Smetka = ? AND KorSm = ? AND BelS = ?",
                {data::Value(year), data::Value(account), data::Value(korSm), data::Value(belS)},
                block);
    return block;
}

std::string PackTurnoverBlock(const TurnoverBlock& block) {
    std::string out;
    out.reserve(224);
    for (double d : block.V) {
        const auto bits = std::bit_cast<std::uint64_t>(d);
        for (int b = 0; b < 8; ++b)
            out += static_cast<char>((bits >> (8 * b)) & 0xFF);
    }
    return out;
}

TurnoverBlock UnpackTurnoverBlock(std::string_view bytes) {
    TurnoverBlock block;
    for (std::size_t i = 0; i < 28 && (i + 1) * 8 <= bytes.size(); ++i) {
        std::uint64_t bits = 0;
        for (int b = 0; b < 8; ++b)
            bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i * 8 + b]))
                    << (8 * b);
        block.V[i] = std::bit_cast<double>(bits);
    }
    return block;
}

} // namespace ledger
