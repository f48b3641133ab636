// The XML import's card rows through ImportXmlCardRows: the rows as one data set of text fields.
#include "exchange/xmlimport/XmlCardSender.h"

#include <map>

#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"

namespace exchange {

// Packs card rows into a single data set, sends it to the server and unpacks one answer per row.
// XmlCardRowTable goes over the rows twice, first to collect the columns and then to fill the
// records, because the fields must be defined before the data set is created. SendXmlCardRows
// turns every failure of the exchange into a core::Error naming the table, so a caller that gets a
// result can match answers to rows by index.
std::unique_ptr<data::MemTable> XmlCardRowTable(const std::vector<XmlCardRow>& rows) {
    std::vector<std::string> cols;
    std::map<std::string, int> at;
    // Rows mostly name the same columns in the same order: a name at its usual place is not
    // looked up.
    const auto place = [&](std::size_t i, const std::string& name) {
        if (i < cols.size() && cols[i] == name)
            return i;
        // An existing name keeps its first index. Rows with columns A, B and then B, C give A, B,
        // C: in the second row B is found at 1 and C is added at 2.
        const auto [it, fresh] = at.emplace(name, static_cast<int>(cols.size()));
        if (fresh)
            cols.push_back(name);
        return static_cast<std::size_t>(it->second);
    };
    for (const XmlCardRow& r : rows)
        for (std::size_t i = 0; i < r.Values.size(); ++i)
            place(i, r.Values[i].first);
    auto t = std::make_unique<data::MemTable>();
    for (const std::string& c : cols)
        t->AddFieldDef(c, data::FieldType::String, 255);
    t->CreateDataSet();
    std::vector<data::Value> values(cols.size());
    for (const XmlCardRow& r : rows) {
        // Cleared for each row, otherwise a column the row lacks would repeat the previous row's
        // value.
        std::fill(values.begin(), values.end(), data::Value());
        // Every name is known from the first pass, so place adds nothing here and its index stays
        // inside values.
        for (std::size_t i = 0; i < r.Values.size(); ++i)
            values[place(i, r.Values[i].first)] = data::Value(r.Values[i].second);
        t->AppendRecord(values);
    }
    return t;
}

std::vector<CardRowAnswer> SendXmlCardRows(const std::string& table,
                                           const std::vector<XmlCardRow>& rows) {
    // With no rows the server is not called at all.
    if (rows.empty())
        return {};
    const data::Bytes sent = data::SaveDataSetToBytes(*XmlCardRowTable(rows));
    std::unique_ptr<data::Stream> answer;
    std::int64_t size = 0;
    const std::string failed = "Картотека " + table + " не е импортирана!";
    if (!common::ConnectedServer().ImportXmlCardRows(
            table, sent, static_cast<std::int64_t>(sent.size()), answer, size))
        throw core::Error(failed);
    std::unique_ptr<data::MemTable> out;
    std::int64_t idx = 0;
    if (!answer || !data::StreamToClientDataSet(answer, out, size, idx, true) || !out)
        throw core::Error(failed);
    std::vector<CardRowAnswer> answers;
    for (out->First(); !out->Eof(); out->Next())
        answers.push_back({static_cast<CardRowResult>(out->FieldByName("Result").AsInteger()),
                           out->FieldByName("Reason").AsString()});
    // The callers look up their own lists by answer index, so a differing count is treated as a
    // failure.
    if (answers.size() != rows.size())
        throw core::Error(failed);
    return answers;
}

} // namespace exchange
