// The first free code of a card file (the catalogues' new-card buttons), the first free second
// key part of a two-part key, the first free batch number, and a new batch card made through the
// server.
#pragma once
#include <string>

namespace common {

// Res receives the first code Prefix + N (N from MinID to MaxId, both included) that the
// table's key does not hold, or "-1" when every one is taken. With Razr > 0 zeros follow the
// prefix until the code is Razr characters long; with Razr 0 the code is Prefix + N; a negative
// Razr gives N alone. A MinID of 0 or equal to MaxId starts at 1; a MaxId of 0 ends at
// 999999999. Server mode: the server operation ShowFirstFree with those bounds (its empty
// answer is "-1").
void GetFirstFreeNumber(const std::string& Alias, const std::string& Table, int Razr,
                        const std::string& Prefix, int MinID, int MaxId, std::string& Res);
// Res receives the first N from 1 for which the table has no row with the key (FirstKey, N),
// or "-1".
void GetFirstFreeSubKey(const std::string& Alias, const std::string& Table,
                        const std::string& FirstKey, std::string& Res);
// Server mode only: Res receives the server's first free batch number of the kind Kind; in
// local mode Res is not changed.
void GetFirstFreeLot(const std::string& Alias, const std::string& Table, const std::string& Kind,
                     std::string& Res);

// Creates the batch article New (code.batch) through the server's CreateNewPartida as a copy of
// the article Like (its prices with Ceni, its extended data with ExtMat; no other new values); NP
// receives its number (New itself when the card exists already). False when the server refused
// it; a refusal's reason is not shown here.
bool CreateNewPartidaViaServer(const std::string& New, const std::string& Like, bool Ceni,
                               bool ExtMat, std::string& NP);

} // namespace common
