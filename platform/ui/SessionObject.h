// The base of the logged-in workstation's session object. The application object holds the
// installed one; the layers above define what it carries and reach it through their own
// accessors, so this layer knows nothing of it.
#pragma once

namespace ui {

class SessionObject {
public:
    virtual ~SessionObject() = default;
};

// Installs a session object on the application object for the scope's lifetime; the one
// installed before comes back when the scope ends.
class SessionScope {
public:
    explicit SessionScope(SessionObject& session);
    ~SessionScope();
    SessionScope(const SessionScope&) = delete;
    SessionScope& operator=(const SessionScope&) = delete;

private:
    SessionObject* previous_;
};

} // namespace ui
