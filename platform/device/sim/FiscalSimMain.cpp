// Starts the simulated fiscal printer and prints its device path; every command it carries out,
// and every sale with its tax group and every payment with its type, is printed as it comes.
// Ends on Ctrl+C.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/device/FiscalPrinterSimulator.h"

namespace {
// Runs a simulated fiscal printer until SIGINT or SIGTERM and prints what it registers. The signal
// handler only sets this flag, since little else may be done inside one, and the main loop looks
// at it about every 100 ms. Each round fetches the simulator's lists of commands, sales and
// payments and prints the entries past the counts already shown.
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) {
    gStop = 1;
}
} // namespace

int main(int argc, char** argv) {
    std::string password = "0000";
    // The optional first argument replaces the default password.
    if (argc > 1)
        password = argv[1];
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    try {
        device::FiscalPrinterSimulator sim(password);
        std::printf("Симулиран фискален принтер: %s\n", sim.DevicePath().c_str());
        std::printf("Настройка: CashPRN=True, CashPRN_COM=%s (Ctrl+C за край)\n",
                    sim.DevicePath().c_str());
        // Flushed so that the device path appears at once even when the output is a pipe or a
        // file.
        std::fflush(stdout);
        std::size_t shown = 0, salesShown = 0, paymentsShown = 0;
        while (!gStop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const auto commands = sim.Commands();
            // The counter lives outside the loop and marks the first entry not yet printed, so
            // each round continues where the last one stopped.
            for (; shown < commands.size(); ++shown) {
                std::string data;
                // Tabs and line feeds separate fields in the data; they are spelled out to keep
                // each command on one line.
                for (char c : commands[shown].Data)
                    data += c == '\t'   ? std::string("<TAB>")
                            : c == '\n' ? "<LF>"
                                        : std::string(1, c);
                std::printf("%02Xh %s\n", commands[shown].Cmd, data.c_str());
            }
            const auto sales = sim.Sales();
            for (; salesShown < sales.size(); ++salesShown)
                std::printf("    продажба в данъчна група %s: %.2f x %.3f\n",
                            sales[salesShown].Group.c_str(), sales[salesShown].Price,
                            sales[salesShown].Quantity);
            const auto payments = sim.Payments();
            for (; paymentsShown < payments.size(); ++paymentsShown)
                std::printf("    плащане вид %c: %.2f\n", payments[paymentsShown].Type,
                            payments[paymentsShown].Amount);
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        // An exception from the simulator, at its start or later, ends the program with status 1.
        return 1;
    }
    return 0;
}
