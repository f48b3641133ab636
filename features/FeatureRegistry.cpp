// The registry of feature targets by name.
#include "features/FeatureRegistry.h"

#include <map>

namespace features {

namespace {

// Keeps forms, procedures and handlers under their names, plus an optional installed check for a
// procedure. The register functions fill the maps, the find functions hand out pointers into them,
// and FeatureTargetBuilt combines them for a table row. Registering a name again replaces its
// entry, and unregistering it ends the life of the pointers found for it.
struct Registry {
    std::map<std::string, FeatureFormFactory> forms;
    std::map<std::string, FeatureProcedure> procedures;
    std::map<std::string, std::function<bool()>> installed;
    std::map<std::string, FeatureHandler> handlers;
};

Registry& Reg() {
    // Built on first use, so registrations made during static initialisation work in any order.
    static Registry r;
    return r;
}

} // namespace

void RegisterFeatureForm(const std::string& className, FeatureFormFactory factory) {
    Reg().forms[className] = std::move(factory);
}

void RegisterFeatureProcedure(const std::string& name, FeatureProcedure procedure) {
    Reg().procedures[name] = std::move(procedure);
    // Drops a check left by an earlier registration, which would otherwise decide for the new
    // procedure.
    Reg().installed.erase(name);
}

void RegisterFeatureProcedure(const std::string& name, FeatureProcedure procedure,
                              std::function<bool()> installed) {
    Reg().procedures[name] = std::move(procedure);
    Reg().installed[name] = std::move(installed);
}

void RegisterFeatureProcedures(std::span<const ProcedureEntry> table) {
    for (const ProcedureEntry& e : table)
        RegisterFeatureProcedure(e.Target, e.Run);
}

void RegisterFeatureHandler(const std::string& name, FeatureHandler handler) {
    Reg().handlers[name] = std::move(handler);
}

void UnregisterFeatureTarget(const std::string& name) {
    // The maps are independent, so a name is cleared from each; erasing an absent name does
    // nothing.
    Reg().forms.erase(name);
    Reg().procedures.erase(name);
    Reg().installed.erase(name);
    Reg().handlers.erase(name);
}

const FeatureFormFactory* FindFeatureForm(const std::string& className) {
    auto it = Reg().forms.find(className);
    return it == Reg().forms.end() ? nullptr : &it->second;
}

const FeatureProcedure* FindFeatureProcedure(const std::string& name) {
    auto it = Reg().procedures.find(name);
    return it == Reg().procedures.end() ? nullptr : &it->second;
}

const FeatureHandler* FindFeatureHandler(const std::string& name) {
    auto it = Reg().handlers.find(name);
    return it == Reg().handlers.end() ? nullptr : &it->second;
}

std::string TextArg(const FeatureCall& call, std::size_t i) {
    return i < call.Args.size() ? call.Args[i].AsString() : std::string();
}

bool FeatureTargetBuilt(const FeatureRow& row) {
    // Every way but Procedure is judged by its form; handlers are not consulted.
    if (row.Way != FeatureWay::Procedure)
        return FindFeatureForm(row.Target) != nullptr;
    if (FindFeatureProcedure(row.Target) == nullptr)
        return false;
    const auto it = Reg().installed.find(row.Target);
    // No check, or an empty one, counts as installed; calling an empty std::function would throw.
    return it == Reg().installed.end() || !it->second || it->second();
}

} // namespace features
