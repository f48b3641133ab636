// Server reads in parts, and read ahead on a worker thread.
#include "common/ServerReadParts.h"

#include <exception>
#include <utility>

#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/net/WireValue.h"
#include "server/RemoteCall.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/WireArgs.h"

namespace common {

// Runs a query on database 1 and passes its result stream on as byte pieces instead of a loaded
// table. ServerSqlInParts works on the calling thread and reports failure by throwing; ReadParts
// runs a list of such reads and moves the pieces, and the end or error, into a hand-off for
// another thread. The server's verdict comes with the final reply, so onPart may already have
// received bytes when a refusal is thrown, and a receiver must not treat them as complete before
// the call returns.
void ServerSqlInParts(
    const std::string& sql, const SqlValues& values,
    const std::function<void(const std::uint8_t* data, std::size_t size)>& onPart) {
    namespace wire = server::wire;
    const auto& frame =
        server::TServerMethods1Operations()[server::TServerMethods1Ops::GetSQLResultTbP::Index];
    const data::Bytes params = SqlValuesStream(values);
    bool any = false;
    // SQL, Params, ParamsSize, ResStream, ResSize, ResIdx, DBId.
    const std::vector<net::WireValue> reply =
        server::RemoteCallInParts(ConnectedLink(), frame,
                                  {wire::ToWire(sql), wire::StreamToWire(params),
                                   wire::ToWire(static_cast<std::int64_t>(params.size())),
                                   net::WireValue(nullptr), wire::ToWire(std::int64_t{0}),
                                   wire::ToWire(std::int64_t{0}), wire::ToWire(std::int32_t{1})},
                                  [&](const std::uint8_t* data, std::size_t size) {
                                      // Remembers that the stream came in pieces, so it is not
                                      // looked for again in the reply.
                                      any = true;
                                      onPart(data, size);
                                  });
    // ResStream, ResSize, ResIdx, the result.
    if (!wire::AsBool(reply[3]))
        throw ServerReadError("сървърът отказа заявката");
    if (any)
        return;
    // No piece arrived, so the stream must be in the reply itself; it is passed on as a single
    // part, and callers need not tell the two cases apart.
    const auto* whole = reply[0].Get<net::WireBytes>();
    if (whole == nullptr)
        throw ServerReadError("сървърът не върна редове");
    onPart(whole->data(), whole->size());
}

namespace read_ahead {

// Reads run one after another and their pieces share one hand-off, with no mark where one read
// ends and the next begins.
void ReadParts(const std::vector<ServerRead>& reads, core::HandOff<data::Bytes>& parts) {
    // Thrown through the call when the taker has stopped: it ends the read.
    struct Stopped : std::exception {};
    try {
        for (const ServerRead& r : reads)
            ServerSqlInParts(r.Sql, r.Values, [&](const std::uint8_t* data, std::size_t size) {
                // The bytes are copied, so the piece outlives the callback. A false answer means
                // the taker wants no more.
                if (!parts.Give(data::Bytes(data, data + size)))
                    throw Stopped{};
            });
        parts.Close();
    } catch (const Stopped&) {
        // Stopping is no error, so it closes plainly; this handler must stand before the general
        // one, which would report it as a failure.
        parts.Close();
    } catch (...) {
        // The exception travels to the taker through the hand-off, since one escaping a thread's
        // function would end the program.
        parts.Close(std::current_exception());
    }
}

} // namespace read_ahead

} // namespace common
