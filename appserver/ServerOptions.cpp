// Command line and data-directory settings of pelva-server.
#include "appserver/ServerOptions.h"

#include "appserver/Descriptors.h"

#include <algorithm>
#include <limits>
#include <thread>
#include <type_traits>

#include "platform/core/MemoryBudget.h"

#include "platform/core/Format.h"
#include "platform/core/Ini.h"
#include "platform/core/Text.h"

namespace appserver {

namespace {

// "host:port", "host", ":port" or "[ipv6]:port".
bool ParseListen(const std::string& text, ServerOptions& o) {
    std::string host = text;
    std::optional<std::string> port;
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find(']');
        if (close == std::string::npos)
            return false;
        host = text.substr(1, close - 1);
        if (close + 1 < text.size()) {
            if (text[close + 1] != ':')
                return false;
            port = text.substr(close + 2);
        }
    } else if (const auto colon = text.find(':');
               colon != std::string::npos && text.find(':', colon + 1) == std::string::npos) {
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
    }
    if (port) {
        const auto p = core::TryStrToInt(*port);
        if (port->empty() || port->find_first_not_of("0123456789") != std::string::npos || !p ||
            *p > 65535)
            return false;
        o.ListenPort = *p;
    }
    if (!host.empty())
        o.ListenHost = host;
    return true;
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine c;
    auto& o = c.Options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                c.Error = "Липсва стойност след " + a;
                return false;
            }
            out = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            c.Help = true;
        } else if (a == "--data") {
            if (!value(o.DataDir))
                return c;
        } else if (a == "--listen") {
            std::string text;
            if (!value(text))
                return c;
            if (!ParseListen(text, o)) {
                c.Error = "Невалиден адрес за --listen: " + text;
                return c;
            }
        } else if (a == "--tls-cert") {
            if (!value(o.TlsCert))
                return c;
        } else if (a == "--tls-key") {
            if (!value(o.TlsKey))
                return c;
        } else if (a == "--updates") {
            if (!value(o.UpdatesDir))
                return c;
        } else if (a == "--insecure") {
            o.Insecure = true;
        } else if (a == "--check") {
            c.Check = true;
        } else if (a == "--set-update-password") {
            c.SetUpdatePassword = true;
        } else {
            c.Error = "Непознат параметър: " + a;
            return c;
        }
    }
    if (c.Help)
        return c;
    if (o.DataDir.empty())
        c.Error = "Посочете папката с данни: --data DIR";
    else if (o.TlsCert.empty() != o.TlsKey.empty())
        c.Error = "--tls-cert и --tls-key се задават заедно";
    return c;
}

std::string HelpText() {
    return "pelva-server - сървър на приложението Pelva\n"
           "\n"
           "Употреба: pelva-server --data DIR [--listen HOST:PORT] [--tls-cert FILE --tls-key "
           "FILE]\n"
           "                       [--updates DIR] [--insecure]\n"
           "       pelva-server --data DIR --check\n"
           "       pelva-server --data DIR --set-update-password  (паролата от входа)\n"
           "\n"
           "  --data DIR         папка с данните на сървъра (създава се при първо стартиране,\n"
           "                     заедно с демо фирма и администратор - потребител 1)\n"
           "  --listen HOST:PORT адрес за връзка (по подразбиране 127.0.0.1:211; порт 0 - "
           "свободен)\n"
           "  --tls-cert FILE    сертификат (PEM) за защитена връзка\n"
           "  --tls-key FILE     частен ключ (PEM) на сертификата\n"
           "  --updates DIR      папка с нови версии: DIR/<версия>/NewVer.zip\n"
           "  --insecure         разрешава връзка без TLS на адрес, различен от 127.0.0.1\n"
           "  --check            проверява целостта на всеки файл с данни и таблиците и\n"
           "                     полетата на всяка фирма спрямо миграциите, и спира\n"
           "  --set-update-password  задава паролата на акаунта за обновяване NetAdmin\n"
           "                     (без нея акаунтът е изключен)\n"
           "  --help             този текст\n"
           "\n"
           "Паролата на администратора при първо стартиране е от променливата\n"
           "PELVA_ADMIN_PASSWORD; без нея се създава случайна и се отпечатва веднъж.\n"
           "Настройки в DIR/pelva-server.ini: BackUpHost, BackUpPort (резервен сървър),\n"
           "ExtSessionTime=1 (удължена сесия), SessionTimeout (секунди без действие до края\n"
           "на сесия, по подразбиране 3600), SessionIdleNoChannel (секунди без действие на\n"
           "сесия без канал за съобщения, 120) и ограниченията MaxConnectBytes (4096),\n"
           "MaxMessageBytes (256 MB), MaxStreamBytes (64 MB), MaxStreamRows (500000),\n"
           "MaxStreamCells (10000000), MaxCallMemory (64 MB данни от потоци на една заявка),\n"
           "MemoryBudgetMB (паметта на целия сървър за заявки и проверки на пароли, в MB;\n"
           "по подразбиране четвърт от паметта на машината, от 1 до 8 GB; сега " +
           core::MegabytesText(DefaultMemoryBudget(core::MachineMemory())) +
           "),\n"
           "MemoryWait (секунди чакане на свободна памет, 5), LoginChecks (проверки на\n"
           "пароли едновременно; по подразбиране по една на 512 MB от паметта, до 4),\n"
           "LoginQueue (чакащи проверки, 64), LoginWait (секунди чакане на проверка, 10),\n"
           "StatementSeconds (60), PartSendSeconds (секунди за изпращане на една част от\n"
           "отговор, изпращан на части, 60), MaxValueBytes (64 MB),\n"
           "MaxSessions (500), MaxSessionsPerUser (6), MaxSessionCalls (заявки на една\n"
           "сесия едновременно, 4), SessionCallWait (секунди чакане на ред за заявка, 2),\n"
           "MaxCallbacks (500),\n"
           "MaxCallbacksPerUser (6), MaxThreads (1024), MaxSettingBytes (65536),\n"
           "LoginDelayAfter (5), LoginLockAfter (10), LoginMaxDelay (8), LoginLockSeconds\n"
           "(900), FirmPoolIdle (16), FirmConnections (връзки към данните на всички фирми;\n"
           "по подразбиране колкото позволяват свободните файлови дескриптори и сесиите,\n"
           "които има). Дневник:\n"
           "DIR/logs/server.log.\n" +
           DescriptorText();
}

std::uint64_t DefaultMemoryBudget(std::uint64_t machine) {
    constexpr std::uint64_t kGiB = 1ull << 30;
    if (machine == 0)
        machine = 4 * kGiB;
    return std::min(std::max(machine / 4, std::min(kGiB, machine / 2)), 8 * kGiB);
}

std::uint64_t MemoryBudgetOf(const ServerOptions& o) {
    return o.MemoryBudget > 0 ? o.MemoryBudget : DefaultMemoryBudget(core::MachineMemory());
}

int LoginChecksFor(const ServerOptions& o) {
    if (o.LoginChecks > 0)
        return o.LoginChecks;
    const auto perBudget = static_cast<int>(std::min<std::uint64_t>(MemoryBudgetOf(o) >> 29, 4));
    const int processors = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return std::clamp(perBudget, 1, std::min(4, processors));
}

void ReadDataDirSettings(ServerOptions& options) {
    core::IniFile ini(options.DataDir + "/pelva-server.ini");
    if (!ini.Exists())
        return;
    options.BackupHost = core::Trim(ini.Read("BackUpHost"));
    options.BackupPort = core::Trim(ini.Read("BackUpPort"));
    options.ExtSessionTime = ini.ReadInteger("ExtSessionTime", 0) != 0;
    const auto positive = [&ini](const char* key, auto& value) {
        const std::string text = core::Trim(ini.Read(key));
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
            text.size() > 12)
            return;
        const long long v = std::stoll(text);
        using T = std::remove_reference_t<decltype(value)>;
        if (v > 0 && static_cast<unsigned long long>(v) <=
                         static_cast<unsigned long long>(std::numeric_limits<T>::max()))
            value = static_cast<T>(v);
    };
    positive("SessionTimeout", options.SessionIdleSeconds);
    positive("SessionIdleNoChannel", options.SessionIdleNoChannelSeconds);
    positive("MaxConnectBytes", options.MaxConnectBytes);
    positive("MaxMessageBytes", options.MaxMessageBytes);
    positive("MaxStreamBytes", options.MaxStreamBytes);
    positive("MaxStreamRows", options.MaxStreamRows);
    positive("MaxStreamCells", options.MaxStreamCells);
    positive("StatementSeconds", options.StatementSeconds);
    positive("PartSendSeconds", options.PartSendSeconds);
    positive("MaxValueBytes", options.MaxValueBytes);
    positive("MaxSessions", options.MaxSessions);
    positive("MaxSessionsPerUser", options.MaxSessionsPerUser);
    positive("MaxSessionCalls", options.MaxSessionCalls);
    positive("SessionCallWait", options.SessionCallWaitSeconds);
    positive("MaxCallbacks", options.MaxCallbacks);
    positive("MaxCallbacksPerUser", options.MaxCallbacksPerUser);
    positive("MaxThreads", options.MaxThreads);
    positive("MaxSettingBytes", options.MaxSettingBytes);
    positive("LoginDelayAfter", options.LoginDelayAfter);
    positive("LoginLockAfter", options.LoginLockAfter);
    positive("LoginMaxDelay", options.LoginMaxDelaySeconds);
    positive("LoginLockSeconds", options.LoginLockSeconds);
    positive("FirmPoolIdle", options.FirmPoolIdle);
    positive("FirmConnections", options.FirmConnections);
    positive("MaxCallMemory", options.MaxCallMemory);
    std::uint64_t budgetMb = 0;
    positive("MemoryBudgetMB", budgetMb);
    if (budgetMb > 0 && budgetMb < (1ull << 40))
        options.MemoryBudget = budgetMb << 20;
    positive("MemoryWait", options.MemoryWaitSeconds);
    positive("LoginChecks", options.LoginChecks);
    positive("LoginQueue", options.LoginQueue);
    positive("LoginWait", options.LoginWaitSeconds);
}

} // namespace appserver
