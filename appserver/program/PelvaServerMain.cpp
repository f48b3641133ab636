// pelva-server: opens the data directory, listens for workstations and runs until a signal or
// a remote shutdown by an administrator.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <pthread.h>
#include <string>
#include <thread>

#include "appserver/AppServer.h"
#include "appserver/Descriptors.h"
#include "platform/core/Error.h"

int main(int argc, char** argv) {
    // Each firm connection keeps about thirty files open: the usual soft limit of 1,024 is
    // raised to the hard one before anything else, so that the help and the pools see it.
    appserver::RaiseDescriptorLimit();
    const auto cmd = appserver::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (cmd.Help) {
        std::cout << appserver::HelpText();
        return 0;
    }
    if (!cmd.Error.empty()) {
        std::cerr << cmd.Error << "\n\n" << appserver::HelpText();
        return 2;
    }

    if (cmd.Check)
        return appserver::CheckDataFolder(cmd.Options.DataDir, std::cout) ? 0 : 1;
    if (cmd.SetUpdatePassword) {
        try {
            std::string password;
            std::getline(std::cin, password);
            auto options = cmd.Options;
            appserver::ReadDataDirSettings(options);
            options.DemoRows = true;
            appserver::AppServer server(options);
            server.Open();
            server.SetUpdatePassword(password);
            std::cout << "Паролата на акаунта " << appserver::kUpdateAccount << " е зададена.\n";
            return 0;
        } catch (const std::exception& e) {
            std::cerr << "pelva-server: " << e.what() << "\n";
            return 1;
        }
    }
    if (cmd.Options.Insecure && cmd.Options.TlsCert.empty())
        std::cerr << "ВНИМАНИЕ: --insecure: връзките не са защитени (без TLS); паролите и "
                     "данните минават по мрежата открито.\n";

    // Signals are taken by one thread, which asks the server to stop; the other threads never
    // see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        auto options = cmd.Options;
        appserver::ReadDataDirSettings(options);
        if (const char* p = std::getenv("PELVA_ADMIN_PASSWORD"))
            options.AdminPassword = p;
        // The demo firm made at the first start has a customer, an article and a service to try.
        options.DemoRows = true;
        appserver::AppServer server(options);
        const auto opened = server.Open();
        if (!opened.GeneratedAdminPassword.empty())
            std::cout << "Администратор (потребител " << appserver::kAdminUserId
                      << "), парола: " << opened.GeneratedAdminPassword
                      << "\nЗапишете я: показва се само сега.\n";
        server.Start();
        std::cout << "pelva-server " << appserver::AppServer::ProgramVersion() << " слуша на "
                  << options.ListenHost << ":" << server.Port() << std::endl;

        std::thread signals([&server, stopSignals] {
            int sig = 0;
            sigwait(&stopSignals, &sig);
            server.RequestStop();
        });
        signals.detach();
        server.WaitForStopRequest();
        server.Stop();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "pelva-server: " << e.what() << "\n";
        return 1;
    }
}
