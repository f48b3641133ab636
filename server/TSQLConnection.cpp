// The connection's parameter list and the opening of the link from it.
#include "server/TSQLConnection.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"

// Keeps the connection's parameters as text lines and opens the link from them. Reading and
// replacing both go through ParamIndex, so the first line with a given name is the one that
// counts. Open reads the list afresh at each call, so a changed parameter has no effect on a link
// already open.
TSQLConnection::TSQLConnection(ui::Component* owner, std::string name)
    : ui::Component(owner, std::move(name)) {}

TSQLConnection::~TSQLConnection() {
    try {
        client_.Close();
    } catch (...) {
    }
}

int TSQLConnection::ParamIndex(std::string_view name) const {
    for (int i = 0; i < Params.Count(); ++i) {
        const std::string& line = Params[i];
        std::size_t eq = line.find('=');
        // A line without "=" is all name: eq is then npos and substr takes the whole line.
        // ParamValue gives an empty value for it.
        std::string_view n = std::string_view(line).substr(0, eq);
        if (core::SameText(n, name))
            return i;
    }
    return -1;
}

std::string TSQLConnection::ParamValue(std::string_view name) const {
    int i = ParamIndex(name);
    if (i < 0)
        return {};
    const std::string& line = Params[i];
    std::size_t eq = line.find('=');
    return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

void TSQLConnection::SetParamValue(std::string_view name, std::string_view value) {
    std::string line = std::string(name) + "=" + std::string(value);
    int i = ParamIndex(name);
    if (value.empty()) {
        if (i >= 0)
            Params.Delete(i);
        return;
    }
    if (i >= 0)
        Params.Set(i, std::move(line));
    else
        Params.Add(std::move(line));
}

void TSQLConnection::Open() {
    // Tested first, so local mode needs no host, port or TLS parameters.
    if (local_) {
        client_.ConnectLocal(local_, ParamValue("DSAuthenticationUser"),
                             ParamValue("DSAuthenticationPassword"));
        return;
    }
    std::string host = ParamValue("HostName");
    if (host.empty())
        throw net::ConnectionError("Липсва адрес на сървъра (HostName)");
    // The port has no default: an absent one is refused just as 0 or 70000 is.
    std::optional<int> port = core::TryStrToInt(ParamValue("Port"));
    if (!port || *port <= 0 || *port > 65535)
        throw net::ConnectionError("Невалиден порт на сървъра: " + ParamValue("Port"));
    int timeout = core::TryStrToInt(ParamValue("ConnectTimeout")).value_or(15000);
    net::ClientTls tls;
    tls.Enabled = ParamValue("TLS") == "1";
    tls.RootCertFile = ParamValue("TLSCACert");
    tls.ServerNameOverride = ParamValue("TLSServerName");
    client_.Connect(host, *port, ParamValue("DSAuthenticationUser"),
                    ParamValue("DSAuthenticationPassword"), timeout, tls);
}

void TSQLConnection::Close() {
    client_.Close();
}

bool TSQLConnection::Connected() const {
    return client_.Connected();
}
