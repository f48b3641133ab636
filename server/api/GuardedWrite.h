// A write operation's frame on the server: the user's right is checked, the body runs in one
// immediate transaction on the firm's writer (in its turn) and the outcome goes to the session
// journal.
#pragma once
#include <functional>
#include <string>

namespace data {
class Session;
}

namespace server {

class FirmSession;

// What a refused call answers: the journal's detail and the message the user sees.
struct WriteRefusal {
    const char* Detail;
    const char* Message;
};

// Clears Msg. When allowed is false, logs the event name + "Refused" with refusal.Detail, puts
// refusal.Message in Msg and answers false. Otherwise runs body in one immediate transaction on
// the firm's writer: an exception rolls everything back, puts its text in Msg (the store's
// failures worded for the user), logs it under name and answers false; a body that returns commits,
// logs the event name and answers true.
bool GuardedWrite(FirmSession& firm, const char* name, bool allowed, const WriteRefusal& refusal,
                  std::string& Msg, const std::function<void(data::Session&)>& body);

} // namespace server
