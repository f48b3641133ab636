// The callback channel "AppServer": the server's push messages arrive on the channel's thread,
// are queued to the main thread in order, and there close the program, drive the server's
// progress window, reach the main window's administrator message or show a plain box.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Component.h"
#include "server/SettingsCache.h"

class TSQLConnection;

class TClientCallBack {
public:
    virtual ~TClientCallBack() = default;
    // Called on the channel's thread: queues the message to the main thread without waiting
    // and returns true at once.
    virtual bool Execute(const std::string& arg);
};

// Main thread: the effect of one server message (errors are swallowed).
void HandleServerMessage(const std::string& text);

// Receives the text of "#AdminMsg_" messages (at most 200 characters); the main window sets
// it. While it is empty the text goes to a plain box.
void SetAdminMessageHook(std::function<void(const std::string& text)> hook);

// The channel manager: the channel rides on the authenticated session of the connection, so
// it needs no login of its own.
class TDSClientCallbackChannelManager : public ui::Component {
public:
    TDSClientCallbackChannelManager(ui::Component* owner, std::string name);
    ~TDSClientCallbackChannelManager() override;

    std::string CommunicationProtocol = "tcp/ip";
    std::string ChannelName = "AppServer";
    std::string ManagerId;
    std::string DSHostname;
    std::string DSPort;
    std::string UserName;

    // The connection whose session carries the channel.
    void SetConnection(TSQLConnection* connection) { connection_ = connection; }
    // Registers the callback under id and opens the channel on the connection's session; a
    // callback registered earlier is replaced. False without an open connection.
    bool RegisterCallback(const std::string& id, std::unique_ptr<TClientCallBack> callback);
    const std::string& CallbackId() const { return callbackId_; }
    // Stops the channel (no more messages) and drops the callback.
    void CloseClientChannel();
    // The settings kept while the channel runs on the connection's current session (its setting
    // notices never reach the callback); nullptr otherwise.
    SettingsCache* LiveSettings();

private:
    TSQLConnection* connection_ = nullptr;
    std::string callbackId_;
    std::shared_ptr<TClientCallBack> callback_;
    SettingsCache settings_;
    std::string channelSession_; // the session token the channel was opened on
};
