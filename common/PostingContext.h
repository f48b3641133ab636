// The posting context: the account and analytic levels that a document proposes for a line, with
// the values of the document that the posting schemes use. Document windows fill the session's
// context (common/ClientSession.h), the posting-scheme resolver reads and changes it.
#pragma once
#include <string>

namespace common {

struct PostingContext {
    std::string Acc;                     // the account
    std::string An1, An2, An3, An4, An5; // analytic levels 1..5; "" is an empty level
    int Branch = 0;                      // the branch number
    std::string Unit;                    // the organisational unit of the document
    std::string Contract;                // the contract chosen in the document
    std::string RefPath;                 // "/"-separated: an account, then a level-1 value
    bool KeepAn3 = false;
    std::string LinePath;    // "/"-separated path kept by the line dialogs
    std::string NewDocValue; // set when a new document is started
    std::string SavedAn3;    // a level-3 value kept between two schemes
};

} // namespace common
