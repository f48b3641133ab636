// The application server's operations that carry a workstation's session: the version check,
// the user and firm logins, the password change, the session reports, the server log, the
// server time and the remote shutdown. Every other operation keeps the generated default (an
// error naming it).
#pragma once
#include "appserver/LedgerOperations.h"

namespace appserver {

class AppServer;

class TServerMethods1 : public LedgerOperations {
public:
    explicit TServerMethods1(AppServer& server) : LedgerOperations(server) {}

    // "version@dd.MM.yyyy@backuphost:port" with WithDateCreated, else the version alone.
    std::string GetServerVersion(const server::CallContext& ctx,
                                 const bool& WithDateCreated) override;
    // The session's user (User must name it): the user's id, or 0 when refused, -999 while the
    // server is under maintenance. UserSession returns the session's identity, ResStream the
    // user's firms (fields ID, Name).
    std::int32_t UserInit(const server::CallContext& ctx, const std::string& User,
                          std::string& UserSession, std::int32_t& UsrLang, std::int32_t& LastFid,
                          data::Bytes& ResStream, std::int64_t& ResSize) override;
    // Opens firm FrmId for the session: the user's rights rows in menu order, the archive
    // counter, the day state. False with the refusal code in PravaSize.
    bool FirmaLogin(const server::CallContext& ctx, const std::int32_t& FrmId, data::Bytes& Prava,
                    std::int64_t& PravaSize, std::int32_t& ArhCounter, std::int32_t& DBState,
                    std::string& DbMsg) override;
    // For the session's own user, or any user when the session's user is an administrator;
    // OldPass must be the user's password and NewPass not empty.
    bool ChangeUserPassword(const server::CallContext& ctx, const std::int32_t& UserId,
                            const std::string& OldPass, const std::string& NewPass) override;
    bool ExtSessionTime(const server::CallContext& ctx) override;
    void WriteExtendData(const server::CallContext& ctx, const std::int32_t& DType,
                         const std::string& Val) override;
    void StartMenu(const server::CallContext& ctx, const std::int32_t& M1, const std::int32_t& M2,
                   const std::int32_t& M3) override;
    bool RemoteLogMessage(const server::CallContext& ctx, const std::string& MsgType,
                          const std::string& Msg) override;
    // "dd.MM.yyyy HH:mm:ss".
    std::string GetServerTime(const server::CallContext& ctx) override;
    // Only for an administrator: tells every workstation and stops the server. False otherwise.
    bool RemoteShutdown(const server::CallContext& ctx) override;

    // The service operations, for an administrator only (anyone else gets an error saying so).
    // Masiv 0 is the archive array, 1 the daily one.
    bool StornoPurgeList(const server::CallContext& ctx, const std::int32_t& Godina,
                         const std::int32_t& Masiv, data::Bytes& ResStream,
                         std::int64_t& ResSize) override;
    // Deletes the pair of the year's reversing document with these archive numbers, in one
    // transaction, when it cancels out; false when it does not or is no such document.
    bool StornoPurgePair(const server::CallContext& ctx, const std::int32_t& Godina,
                         const std::int32_t& Masiv, const std::int64_t& Sar1,
                         const std::int64_t& Sar2) override;
    // False when the document has no postings.
    bool RemoveFromTurnovers(const server::CallContext& ctx, const std::int64_t& Sar1,
                             const std::int64_t& Sar2) override;
    // The session user's row of ForExtendData.
    bool SaveUserPlace(const server::CallContext& ctx, const std::int32_t& Klon,
                       const std::int32_t& Papka, const std::string& Zveno) override;

private:
    bool MayService(const server::CallContext& ctx, const char* operation);
};

} // namespace appserver
