// The rows of a server read taken in parts as the server reads them, and reads run ahead on
// worker threads while the caller works the rows already read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/core/HandOff.h"
#include "platform/data/DataStream.h"

namespace common {

// The server refused a read ("сървърът отказа заявката") or sent no rows ("сървърът не върна
// редове").
class ServerReadError : public core::Error {
public:
    using core::Error::Error;
};

// GetSQLResultTbP on the firm's database (DbId 1), the reply's stream given to onPart part by
// part in order; whole when a read-ahead runs on the connection or the server sends no parts.
// A refusal throws ServerReadError; an error of onPart ends the read and is thrown again as it
// is.
void ServerSqlInParts(
    const std::string& sql, const SqlValues& values,
    const std::function<void(const std::uint8_t* data, std::size_t size)>& onPart);

// One statement of a ServerSqlAhead.
struct ServerRead {
    std::string Sql;
    SqlValues Values;
};

namespace read_ahead {

// Parts waiting between two stages, at most.
constexpr std::size_t kPartsWaiting = 4;

// Each part of the reads given to parts in order as it came; closes it with the error that ended
// the reads. Stops reading when the taker has stopped.
void ReadParts(const std::vector<ServerRead>& reads, core::HandOff<data::Bytes>& parts);

// Ends a stage's hand-offs and waits for its thread however the stage ends.
struct StageEnd {
    std::function<void()> Stop;
    std::thread& Thread;
    ~StageEnd() {
        Stop();
        if (Thread.joinable())
            Thread.join();
    }
};

} // namespace read_ahead

// The reads in order on a worker thread; each part decoded and made into a T by make on a
// second worker, in order (make may keep state from part to part); each T given to
// take on this thread, in order. The server reads on while the rows before are worked. An error
// of any stage stops them all and is thrown here, after the parts before it were taken. No
// other server call may run until it returns, and make must not call the server.
template <class T, class Make, class Take>
void ServerSqlAhead(const std::vector<ServerRead>& reads, Make make, Take take) {
    core::HandOff<data::Bytes> parts(read_ahead::kPartsWaiting);
    core::HandOff<T> made(read_ahead::kPartsWaiting);
    std::thread reader([&] { read_ahead::ReadParts(reads, parts); });
    const read_ahead::StageEnd readerEnd{[&] { parts.Stop(); }, reader};
    std::thread maker([&] {
        try {
            while (std::optional<data::Bytes> bytes = parts.Take()) {
                data::DataSetColumns part = data::DecodeDataSetColumns(*bytes);
                if (!made.Give(make(part)))
                    break;
            }
            made.Close();
        } catch (...) {
            made.Close(std::current_exception());
        }
        parts.Stop();
    });
    const read_ahead::StageEnd makerEnd{[&] { made.Stop(); }, maker};
    while (std::optional<T> v = made.Take())
        take(*v);
}

} // namespace common
