// The workstation's connection to the application server: a parameter list of "name=value"
// lines (HostName, Port, DSAuthenticationUser, DSAuthenticationPassword, ConnectTimeout, ...)
// and the open link (net::RpcClient) on which the proxies run.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/RpcClient.h"
#include "platform/ui/Component.h"
#include "platform/ui/StringList.h"

class TSQLConnection : public ui::Component {
public:
    TSQLConnection(ui::Component* owner, std::string name);
    ~TSQLConnection() override;

    std::string ConnectionName;
    std::string DriverName;
    bool LoginPrompt = false;
    // One parameter per line: name, "=", value. Names are matched without regard to case.
    ui::StringList Params;

    // Line index of the named parameter, -1 when absent.
    int ParamIndex(std::string_view name) const;
    bool HasParam(std::string_view name) const { return ParamIndex(name) >= 0; }
    // The value after the first "="; empty when absent.
    std::string ParamValue(std::string_view name) const;
    // Replaces the named line's value or appends "name=value"; an empty value removes the line.
    void SetParamValue(std::string_view name, std::string_view value);

    // Connects to HostName:Port as DSAuthenticationUser with DSAuthenticationPassword within
    // ConnectTimeout milliseconds (15000 when absent or not a number). TLS when the parameter
    // TLS is "1" (TLSCACert: the authority's PEM file, TLSServerName: the certificate's name).
    // Throws net::AuthenticationError / net::ConnectionError; an open link is closed first.
    // With a local server set, Open connects to it in this process instead (local mode): the
    // host parameters are not used, the user and password are checked as over the network.
    void Open();
    void SetLocalServer(std::shared_ptr<net::LocalServer> server) { local_ = std::move(server); }
    bool HasLocalServer() const { return local_ != nullptr; }
    // Whether the connection is (or will be) to the server in this process.
    bool IsLocal() const { return local_ != nullptr || client_.IsLocal(); }
    void Close();
    bool Connected() const;
    // The link the proxies are created on.
    net::RpcClient& DBXConnection() { return client_; }

private:
    net::RpcClient client_;
    std::shared_ptr<net::LocalServer> local_;
};
