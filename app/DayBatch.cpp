// The batch run of the daily processing's copy step.
#include "app/DayBatch.h"

#include <algorithm>
#include <fstream>

#include "app/BuiltFeatures.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"

namespace app {

namespace {

constexpr const char* kSwitch = "/autodayobr";
constexpr const char* kMailSwitch = "/mailimport";

bool TakeSwitch(std::vector<std::string>& args, const char* name) {
    const auto it = std::find_if(args.begin(), args.end(),
                                 [name](const std::string& a) { return core::SameText(a, name); });
    if (it == args.end())
        return false;
    args.erase(it);
    return true;
}

void AppendLine(const std::string& logPath, const std::string& text) {
    std::ofstream out(logPath, std::ios::app | std::ios::binary);
    out << text << core::DateTimeToStr(core::Now()) << "\r\n";
}

} // namespace

bool TakeDayBatchSwitch(std::vector<std::string>& args) {
    return TakeSwitch(args, kSwitch);
}

bool TakeMailImportSwitch(std::vector<std::string>& args) {
    return TakeSwitch(args, kMailSwitch);
}

std::string BatchLogPath(const std::string& exePath) {
    return core::ChangeFileExt(exePath, ".log");
}

void RunDayBatch(const std::string& logPath) {
    AppendLine(logPath, "DayObra Started: ");
    RegisterBuiltFeatures();
    if (const auto* run = features::FindFeatureProcedure("RunDailyProcessing")) {
        features::FeatureCall call;
        call.Args.emplace_back(std::string("1"));
        (*run)(call);
    }
    AppendLine(logPath, "DayObra Finished: ");
}

void RunMailImportBatch(const std::string& logPath) {
    AppendLine(logPath, "MailImport Started: ");
    RegisterBuiltFeatures();
    if (const auto* run = features::FindFeatureProcedure("ImportEmailDataPackages")) {
        features::FeatureCall call;
        call.Args.emplace_back(logPath);
        call.Args.emplace_back(std::string("1"));
        (*run)(call);
    }
    AppendLine(logPath, "MailImport Finished: ");
}

} // namespace app
