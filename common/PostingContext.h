// The posting context that the document windows fill before asking for the account path of a
// line: the proposed account and levels and the values the document knows.
#pragma once
#include <string>

namespace common {

struct PostingContext {
    std::string Acc;
    std::string An1, An2, An3, An4, An5;
    int Branch = 0;
    std::string Unit;
    std::string Contract;
    std::string RefPath; // field 0 an account, field 1 a level-1 value
    bool KeepAn3 = false;
    std::string LinePath; // field 0 is used
    std::string NewDocValue;
    std::string SavedAn3;
};

// The program's context.
extern PostingContext Posting;

} // namespace common
