// The stock reservation (310) on the server: no postings; the store step checks each new
// reservation against the stock of its kind still free and writes it into DBSys.Reserve, the
// reversal removes the document's reservations.
#pragma once
#include <array>
#include <string>

#include "ledger/posting/PostingTypes.h"

namespace contracts {

inline constexpr int kReservationNed = 310;
inline constexpr int kReservationMenu1 = 1, kReservationMenu2 = 705;

inline constexpr const char* kReservationNoDate = "Липсва дата на документа!";
inline constexpr const char* kReservationNothingNew = "Няма нови резервации за запис!";
inline constexpr const char* kReservationShort = "Наличното количество е по-малко!";
inline constexpr const char* kReservationNoTerm = "Липсва дата!";

// A kind of reserved item: its caption, its mark in the rows, the stock-lookup code, the
// operation code of its stock account, the card field of that account and the negative-stock
// setting (1/703/788/key) that lets it be reserved beyond the stock.
struct ReservationKind {
    const char* Caption;
    const char* Vid;
    const char* LookupCode;
    int OpCode;
    const char* AccountField;
    int NegativeStockKey;
};
inline constexpr std::array<ReservationKind, 3> kReservationKinds{{
    {"&Материал", "М", "M", 200, "Smetka", 101},
    {"&Стокa", "С", "S", 205, "Smetka304", 102},
    {"&Готова продукция", "ГП", "GP", 210, "Smetka303", 103},
}};
// The kind of a mark; nullptr for none of them.
const ReservationKind* ReservationKindOf(const std::string& vid);

ledger::DocumentType StockReservationType();

} // namespace contracts
