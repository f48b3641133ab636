// The bank builders' check of the accounts a document posts to: each is looked up in the chart
// once per document.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace data {
class Session;
}

namespace bank {

// " на ред N": where a refused value stands.
std::string OnRow(std::int64_t rowNo);

class KnownAccounts {
public:
    explicit KnownAccounts(data::Session& db) : db_(db) {}
    // "Липсва сметка на ред N" for an empty account, "Несъществуваща сметка X на ред N" for one
    // not in the chart (DocumentError).
    void Check(std::int64_t rowNo, const std::string& account);

private:
    data::Session& db_;
    std::vector<std::string> known_;
};

} // namespace bank
