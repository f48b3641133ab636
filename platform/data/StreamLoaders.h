// Loaders of result streams: turn a received stream and the size the server counted into a
// table, a memory stream, a list of lines or a file, re-reading a short stream in chunks up to
// three times with waits of 2, 4 and 6 seconds on the process clock.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"

namespace data {

// All return true when loaded; then the received stream is freed (reset). On false the stream
// stays with the caller. A stream that cannot be parsed or a file that cannot be written throws.
// At most three attempts are made whatever `tries` says.

// Into a MemTable: a new one when createNew (or when none is given), else the given table,
// which takes the stream's structure.
bool StreamToMemTable(std::unique_ptr<Stream>& stream, std::unique_ptr<MemTable>& memTable,
                      std::int64_t size, bool createNew, std::int64_t chunkSize = 65536,
                      int tries = 3);
// The same for client datasets (MemTable here); idx, the server's index, is not used.
bool StreamToClientDataSet(std::unique_ptr<Stream>& stream, std::unique_ptr<MemTable>& cds,
                           std::int64_t size, std::int64_t idx, bool createNew,
                           std::int64_t chunkSize = 65536, int tries = 3);
// Into a new memory stream, positioned at 0; dest is emptied when the load fails.
bool StreamToMemory(std::unique_ptr<Stream>& stream, std::unique_ptr<MemoryStream>& dest, int tries,
                    std::int64_t size, std::int64_t idx, std::int64_t chunkSize = 65536);
// Into lines (CR LF, LF or CR; a UTF-8 byte-order mark is dropped); the list is emptied first.
bool StreamToStrings(std::unique_ptr<Stream>& stream, std::vector<std::string>& list,
                     bool createNew, std::int64_t size, std::int64_t chunkSize = 65536,
                     int tries = 3);
// Into a file, created or replaced. With showProgress each re-read attempt reports to the
// progress hook below.
bool StreamToFile(std::unique_ptr<Stream>& stream, const std::string& fileName, bool showProgress,
                  std::int64_t size, std::int64_t chunkSize = 65536, int tries = 3);

// The progress window of file downloads lives in the user interface; it plugs in here.
struct LoadProgressHook {
    std::function<void(const std::string& caption, std::int64_t max)> Open;
    std::function<void(std::int64_t position)> Move;
    std::function<void()> Close;
};
void SetLoadProgressHook(LoadProgressHook hook); // an empty hook shows nothing

} // namespace data
