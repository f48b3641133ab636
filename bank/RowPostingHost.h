// What a leva row posting dialog tells the posting window that opened it: the row it saved and
// that it closed.
#pragma once
#include <cstdint>

namespace bank {

class RowPostingHost {
public:
    // The dialog of row `num` saved its document: the row is to be marked with the archive
    // numbers read back (readBack false: they could not be read).
    virtual void RowPosted(int num, bool readBack, std::int64_t sar1, std::int64_t sar2) = 0;
    // The dialog of row `num` closed (saved or not).
    virtual void RowDialogClosed(int num) = 0;

protected:
    ~RowPostingHost() = default;
};

} // namespace bank
