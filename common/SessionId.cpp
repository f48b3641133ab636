// Session identifiers.
#include "common/SessionId.h"

#include <atomic>
#include <cstdint>
#include <random>

#include "server/TDataSnapClient_Frm.h"

namespace common {

namespace {

// The workstation identifier as digits (the data module's, else this machine's).
std::string Workstation() {
    std::string id = DataModule() ? DataModule()->LocalMachineID : std::string();
    std::string digits;
    for (char c : id)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits.empty() ? std::to_string(ComputeMachineID()) : digits;
}

// Tells this run from another run of the program on the same workstation.
const std::string& RunNumber() {
    static const std::string run = [] {
        std::random_device rd;
        const std::uint32_t n = std::uniform_int_distribution<std::uint32_t>(0, 999999)(rd);
        std::string s = std::to_string(n);
        return std::string(6 - s.size(), '0') + s;
    }();
    return run;
}

std::atomic<std::uint64_t> g_count{0};

} // namespace

void NewSessionId(const std::string& Previous, std::string& Res) {
    do {
        Res = "_SID" + Workstation() + "_" + RunNumber() + "_" + std::to_string(++g_count);
    } while (Res == Previous);
}

} // namespace common
