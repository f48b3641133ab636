// An FTP client over libcurl, passive unless the account asks for active data connections: names
// (NLST) and facts (MLSD) of the current folder, a file's size, download to and upload from a file,
// deletion, renaming and a current folder kept by the client. FTPS (AUTH TLS, or implicit) by the
// account's TLS mode. Names with a line break are refused, so that no name adds a command of its
// own.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/ServerAccount.h"

namespace net {

namespace curl {
class Connection;
}

class FtpClient {
public:
    explicit FtpClient(ServerAccount account);
    ~FtpClient();
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    // The names in the current folder (NLST), or its MLSD lines ("type=file;size=3; a.txt").
    std::vector<std::string> List(bool facts = false);
    // The size the server gives (SIZE).
    std::int64_t Size(const std::string& name);
    // Downloads into localFile (written under a temporary name, then renamed); at most the
    // account's MaxBytes.
    void Get(const std::string& name, const std::string& localFile);
    void Put(const std::string& localFile, const std::string& name);
    void Delete(const std::string& name);
    void Rename(const std::string& from, const std::string& to);
    // Relative to the current folder; "/" and a leading "/" start at the login folder's root,
    // ".." goes up one.
    void ChangeDir(const std::string& dir);
    // "" at the login folder, else "a/b".
    const std::string& CurrentDir() const { return dir_; }
    // Closes the session (QUIT). Never throws.
    void Quit();

private:
    std::string PathOf(const std::string& name) const;
    // The handle reset for a new request to the path (relative to the login folder).
    void* Begin(const std::string& path); // a CURL*
    std::string UrlOf(const std::string& path) const;
    void Command(const std::vector<std::string>& commands, const std::string& what);

    std::unique_ptr<curl::Connection> link_;
    std::string dir_;
};

} // namespace net
