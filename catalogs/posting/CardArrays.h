// The card arrays of every session: numbered cursors over catalogues. Numbers 1 to 11 stay open
// for the connection; 12 to 89999 serve one request and are freed by the workstation; 0 means
// no array (the workstation then asks for a direct lookup).
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace catalogs {

inline constexpr int kFirstPermanentArray = 1;
inline constexpr int kLastPermanentArray = 11;
inline constexpr int kFirstRequestArray = 12;
inline constexpr int kLastRequestArray = 89999;
// Per-request arrays a session may hold at once; more get 0 until some are freed.
inline constexpr int kMaxRequestArrays = 256;

struct CardArray {
    std::string Alias, Table;       // as the workstation named them
    std::vector<std::string> Index; // current index columns; empty: the table's key
    bool Open = true;
};

class CardArrays {
public:
    // A number for the catalogue: an open array of it unless newInstance; else a new one, a
    // permanent number while the session has fewer than 11, else a per-request one; 0 when the
    // session holds too many.
    int Open(const std::string& session, const std::string& alias, const std::string& table,
             bool newInstance);
    std::optional<CardArray> Get(const std::string& session, int id) const;
    bool SetOpen(const std::string& session, int id, bool open);
    bool SetIndex(const std::string& session, int id, std::vector<std::string> columns);
    bool Free(const std::string& session, int id);
    // Forgets every array of a session (when the session ends).
    void DropSession(const std::string& session);
    int Count(const std::string& session) const;
    // The number of sessions that hold arrays.
    std::size_t Sessions() const;

private:
    struct PerSession {
        std::map<int, CardArray> arrays;
        int nextRequest = kFirstRequestArray;
    };
    mutable std::mutex mutex_;
    std::map<std::string, PerSession> sessions_;
};

} // namespace catalogs
