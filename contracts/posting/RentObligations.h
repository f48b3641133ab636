// What the firm owes in rent to the owners' heirs (3/567/568, 569, 573): the balances up to a
// year of the rent-obligation account (setting 2), from the archive and the daily array, each
// divided among the owner's heirs as its recipient code says (the owner: equal parts; the owner
// and "%": the heirs' percentages; the owner, "-" and a heir: that heir alone).
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace data {
class MemTable;
class Session;
} // namespace data

namespace server {
class TServerMethods1Registry;
}

namespace contracts {

enum class RentKind { Contract = 1, Catalogue = 2 };

struct RentQuery {
    int Year = 0;
    std::string Municipality{}, Owner{}, Heir{}; // empty: all
    RentKind Kind = RentKind::Contract;
    bool Detailed = false;
    int QuantityDecimals = 3, AmountDecimals = 2;
};

struct RentResult {
    // Summary rows NDog, Own, Nasl, DK, Renta; detailed also ObNum, Area, Masiv, Parcel; each
    // with the owner's Ime and the heir's Name, EGN and Adress; rows with a rent above 0, by
    // the owner's name, owner, contract and heir.
    std::unique_ptr<data::MemTable> Rows;
    // "По картотека": the localities without a rate, as "municipality|massif|locality".
    std::vector<std::string> Missing;
};

RentResult RentObligations(data::Session& db, const RentQuery& query);

// The recipient code of a posting: the owner, and the heir it names ("" when none), and whether
// the shares follow the heirs' percentages.
struct Recipient {
    std::string Owner, Heir;
    bool ByPercent = false;
};
Recipient ParseRecipient(const std::string& code);

// LandLeaseRentObligations.
void RegisterRentObligationOperations(server::TServerMethods1Registry& registry);

} // namespace contracts
