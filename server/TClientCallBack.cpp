// The callback channel and the main-thread effects of the server's messages.
#include "server/TClientCallBack.h"

#include <deque>
#include <mutex>

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TValProgress.h"
#include "server/TSQLConnection.h"

namespace {

// Brings the server's messages from the channel's thread to the main thread and carries them out
// there. Execute puts the text in an inbox and queues a work item; HandleNextMessage takes out one
// message and HandleServerMessage chooses its effect by prefix. The channel manager puts the
// settings cache in front of the callback, so notices the cache recognises are applied on the
// channel's thread and do not enter the inbox.
std::function<void(const std::string&)>& AdminHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

// Token n (from 0) of text split at sep.
std::string Token(const std::string& text, char sep, int n) {
    // Token("a@b", '@', 1) gives "b"; asking for token 2 of the same text gives an empty string.
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) {
        std::size_t at = text.find(sep, start);
        if (at == std::string::npos)
            return {};
        start = at + 1;
    }
    std::size_t end = text.find(sep, start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

int NumberOr0(const std::string& text) {
    return core::TryStrToInt(text).value_or(0);
}

void HandleSystemMessage(const std::string& text) {
    // The command is the text before the first colon and must match exactly; an unknown one has no
    // effect.
    std::string command = Token(text, ':', 0);
    if (command == "#SysMsg_RemoteShutDown") {
        if (ui::Form* main = ui::App().MainForm())
            main->Close();
        ui::App().Terminate();
    } else if (command == "#SysMsg_CreateProgresBar") {
        int at = core::Pos("@", text);
        if (at == 0)
            return;
        // Positions count from 1: the command takes 24 characters and the colon is the 25th. In
        // "#SysMsg_CreateProgresBar:50@Loading" the "@" is at 28, so two characters from 26 give
        // the maximum 50, and the title is "Loading".
        int max = NumberOr0(core::Copy(text, 26, at - 26));
        if (max > 0)
            ui::ShowValProgress(Token(text, '@', 1), max, 0, true);
    } else if (command == "#SysMsg_ProgresBarStep") {
        // Here the command takes 22 characters and the colon one, so the number starts at 24.
        int position = NumberOr0(core::Copy(text, 24, 200));
        if (position > 0)
            ui::StepValProgress(position);
    } else if (command == "#SysMsg_ProgresBarClose") {
        ui::CloseValProgress();
    }
}

} // namespace

void SetAdminMessageHook(std::function<void(const std::string& text)> hook) {
    AdminHook() = std::move(hook);
}

void HandleServerMessage(const std::string& text) {
    try {
        if (core::Pos("#SysMsg_", text) == 1) {
            HandleSystemMessage(text);
        } else if (core::Pos("#AdminMsg_", text) == 1) {
            // The prefix "#AdminMsg_" is 10 characters long, so the message starts at 11.
            std::string msg = core::Copy(text, 11, 200);
            if (AdminHook())
                AdminHook()(msg);
            else
                ui::ShowPlainMessage(msg);
        } else {
            ui::ShowPlainMessage(text);
        }
    } catch (const ui::ScriptError&) {
        throw; // a test script's own error
    } catch (...) {
    }
}

namespace {

// Messages waiting for the main thread, in arrival order. Each work item handles one message
// and, when more wait, queues the next work item before it runs: a message that opens the
// modal progress window then leaves a work item behind for the modal loop, which so reaches
// the steps and the close that follow.
std::mutex g_inboxMutex;
std::deque<std::string> g_inbox;

void HandleNextMessage() {
    std::string text;
    {
        // Held only while the message is taken out: handling it may run a modal loop that enters
        // this function again, and the mutex cannot be locked twice by one thread.
        std::lock_guard lock(g_inboxMutex);
        // There can be more work items than messages. For A and B, Execute queues two items and
        // the first one run adds a third; the second takes B and the third finds nothing.
        if (g_inbox.empty())
            return;
        text = std::move(g_inbox.front());
        g_inbox.pop_front();
        if (!g_inbox.empty())
            ui::App().QueueFromThread(HandleNextMessage);
    }
    HandleServerMessage(text);
}

} // namespace

bool TClientCallBack::Execute(const std::string& arg) {
    {
        // The message is stored before its work item is queued, so the item cannot run ahead of
        // it.
        std::lock_guard lock(g_inboxMutex);
        g_inbox.push_back(arg);
    }
    ui::App().QueueFromThread(HandleNextMessage);
    return true;
}

TDSClientCallbackChannelManager::TDSClientCallbackChannelManager(ui::Component* owner,
                                                                 std::string name)
    : ui::Component(owner, std::move(name)) {}

TDSClientCallbackChannelManager::~TDSClientCallbackChannelManager() {
    try {
        CloseClientChannel();
    } catch (...) {
    }
}

bool TDSClientCallbackChannelManager::RegisterCallback(const std::string& id,
                                                       std::unique_ptr<TClientCallBack> callback) {
    if (!connection_ || !connection_->Connected() || !callback)
        return false;
    // Must come before the fields are set, since it clears them and turns the cache off.
    CloseClientChannel();
    callbackId_ = id;
    callback_ = std::shared_ptr<TClientCallBack>(std::move(callback));
    // The channel's handler shares ownership of the callback, but holds the cache by plain pointer
    // into this object. The channel must therefore stop before the manager goes, which the
    // destructor sees to.
    std::shared_ptr<TClientCallBack> cb = callback_;
    SettingsCache* settings = &settings_;
    // Turned on before the channel starts, so that the handler that turns it off cannot be
    // overtaken by this call.
    settings_.SetActive(true);
    channelSession_ = connection_->DBXConnection().SessionToken();
    connection_->DBXConnection().StartCallbacks(
        [cb, settings](const std::string& text) {
            if (!settings->ApplyNotice(text))
                cb->Execute(text);
        },
        [settings] { settings->SetActive(false); });
    return true;
}

SettingsCache* TDSClientCallbackChannelManager::LiveSettings() {
    // A link that was closed and opened again is connected but has another session, on which this
    // channel brings no notices. The empty check keeps two missing tokens from counting as a
    // match.
    if (!connection_ || !connection_->Connected() || channelSession_.empty() ||
        connection_->DBXConnection().SessionToken() != channelSession_ || !settings_.Active())
        return nullptr;
    return &settings_;
}

void TDSClientCallbackChannelManager::CloseClientChannel() {
    if (connection_)
        connection_->DBXConnection().StopCallbacks();
    settings_.SetActive(false);
    channelSession_.clear();
    callback_.reset();
    callbackId_.clear();
}
