// A cell formula's breakdown through the server's term description and expansion.
#include "designer/FormulaInfo.h"

#include <memory>

#include "common/ServerAccess.h"
#include "designer/posting/FormulaTerms.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "server/TServerMethods1Client.h"

namespace designer {

namespace {

// Breaks a cell formula into tokens, rebuilds it with values in place of operands and collects a
// row for each operand. Values come from the table passed in; the server supplies account names
// and, for masked terms, the matching terms for the period. Each expansion arrives as a stream,
// whose size is checked before it is decoded and its rows are appended.
constexpr std::int64_t kMaxExpansionBytes = 16 * 1024 * 1024;

// Looks the token up as written, then in upper case. A missing row, an empty value and a single
// space all give "0", so the rebuilt formula has no gap.
std::string OperandValue(const ValuesTable& values, const std::string& token) {
    const ValueRow* row = values.Find(token);
    if (row == nullptr)
        row = values.Find(core::UpperCase(token));
    if (row == nullptr || row->Stoinost.empty() || row->Stoinost == " ")
        return "0";
    return row->Stoinost;
}

void ReadExpansion(std::unique_ptr<data::Stream>& s, const std::string& operand,
                   std::vector<FormulaInfoRow>& rows) {
    if (!s)
        return;
    const std::int64_t size = s->Size();
    if (size < 0 || size > kMaxExpansionBytes)
        throw core::Error("Отговорът на сървъра е твърде голям");
    data::Bytes bytes(static_cast<std::size_t>(size));
    s->Seek(0);
    if (size > 0 && s->Read(bytes.data(), size) != size)
        throw core::Error("Отговорът на сървъра не пристигна цял");
    data::MemTable t;
    data::LoadDataSetFromBytes(bytes, t);
    for (t.First(); !t.Eof(); t.Next())
        rows.push_back({operand, t.FieldByName("Term").AsString(), t.FieldByName("Name").AsString(),
                        t.FieldByName("Value").AsString()});
}

} // namespace

FormulaInfo DescribeFormula(const std::string& formula, const ValuesTable& values,
                            core::DateTime dataB, core::DateTime dataE) {
    FormulaInfo info;
    TServerMethods1Client& server = common::ConnectedServer();
    // GetString takes the position by reference and moves it along the formula; an empty token
    // ends the loop.
    int at = 1;
    for (std::string token = GetString(formula, at); !token.empty();
         token = GetString(formula, at)) {
        const std::string kind = PreobrazuvaString(core::UpperCase(token));
        // Operators and other tokens are copied unchanged. With operand X valued 5 and operand Y
        // without a row, X+Y becomes 5+0.
        if (kind != "SSM" && kind != "NumberLiteral" && kind != "Id" && kind != "Kletka") {
            info.Rezult += token;
            continue;
        }
        const std::string value = OperandValue(values, token);
        info.Rezult += value;
        std::string account, accountName, correspondent, correspondentName;
        const bool described =
            server.GS_DescribeTerm(token, account, accountName, correspondent, correspondentName);
        // The operand's own row goes in before its expansion, so a masked term is followed
        // directly by the terms it covers.
        info.Rows.push_back({token, token, described ? accountName : "", value});
        if (!described || token.find_first_of("%_") == std::string::npos)
            continue;
        std::unique_ptr<data::Stream> stream;
        std::string failure;
        // account and correspondent were filled by GS_DescribeTerm, so the description has to come
        // first.
        if (!server.GS_ExpandTerm(token, account, correspondent, dataB, dataE, 0, false, stream,
                                  failure))
            throw core::Error("Грешка при изчисление на " + token + ": " + failure);
        ReadExpansion(stream, token, info.Rows);
        info.Expanded = true;
    }
    return info;
}

} // namespace designer
