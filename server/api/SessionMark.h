// A public name of a session for the rows the server keeps on its behalf (the document numbers
// it holds): random, unique across the server's runs, never the session's secret, and alive
// exactly while the session lasts, so that rows of a session that ended are known as such.
#pragma once
#include <string>

namespace server {

class FirmSession;

class SessionMark {
public:
    SessionMark(); // a new key, alive until the mark is destroyed
    ~SessionMark();
    SessionMark(const SessionMark&) = delete;
    SessionMark& operator=(const SessionMark&) = delete;

    const std::string& Key() const { return key_; }
    // Whether a session of this process holds the key now.
    static bool Alive(const std::string& key);

private:
    std::string key_;
};

// The mark of the firm session's session (kept in its state, dropped when it ends); "" when the
// server keeps no state for its sessions.
std::string SessionMarkOf(FirmSession& firm);

} // namespace server
