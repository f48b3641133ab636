// The forms, procedures and row handlers that the dispatcher reaches by the names of the feature
// table. Each subsystem registers what it has built; a row whose target is not registered opens
// a message that names it.
#pragma once
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "features/FeatureTable.h"
#include "platform/data/Value.h"

namespace ui {
class Component;
class Form;
} // namespace ui

namespace features {

// One opening of a feature, as the dispatcher performs it.
struct FeatureCall {
    const FeatureRow* Row = nullptr;
    int Menu1 = 0, Menu2 = 0, Feature = 0;
    std::string Caption; // what the window gets (a handler may change it first)
    std::string Target;  // the row's target (a handler may choose another)
    // The row's arguments with caption, menu1, menu2 and feature filled in; program values
    // ("@logfile") as the text "@logfile".
    std::vector<data::Value> Args;
    // The row's form properties, resolved the same way.
    std::vector<std::pair<std::string, data::Value>> Sets;
    ui::Form* Form = nullptr; // the window or dialog once created
    bool Cancelled = false;   // set by a handler before the opening: nothing opens
    // Program values a handler provides for the arguments ("processname").
    std::map<std::string, data::Value> ProgramValues;
};

// Creates the form with the owner (nullptr: the caller frees it) and applies the row's Set and
// Call properties, which only the form knows.
using FeatureFormFactory = std::function<ui::Form&(ui::Component* owner, FeatureCall& call)>;
using FeatureProcedure = std::function<void(FeatureCall& call)>;
// The named logic of a row, run before the target is opened (it may change Caption or Target),
// after a form is created (before its Caption and Tag are set), and before it is shown.
enum class HandlerStage { BeforeOpen, AfterCreate, BeforeShow };
using FeatureHandler = std::function<void(HandlerStage stage, FeatureCall& call)>;

void RegisterFeatureForm(const std::string& className, FeatureFormFactory factory);
void RegisterFeatureProcedure(const std::string& name, FeatureProcedure procedure);
// An entry that forwards to a target another subsystem installs later: the row counts as built
// only while `installed` says the target is there.
void RegisterFeatureProcedure(const std::string& name, FeatureProcedure procedure,
                              std::function<bool()> installed);
void RegisterFeatureHandler(const std::string& name, FeatureHandler handler);
// One row of a subsystem's table of procedures: the target and what it runs.
struct ProcedureEntry {
    const char* Target;
    void (*Run)(FeatureCall& call);
};
// Registers every row of the table under its target.
void RegisterFeatureProcedures(std::span<const ProcedureEntry> table);
// Removes a registration (tests put their doubles in and take them out again).
void UnregisterFeatureTarget(const std::string& name);

const FeatureFormFactory* FindFeatureForm(const std::string& className);
const FeatureProcedure* FindFeatureProcedure(const std::string& name);
const FeatureHandler* FindFeatureHandler(const std::string& name);

// Whether the row's target (form or procedure, by its way) is registered, and for an entry that
// forwards, whether its target is installed.
bool FeatureTargetBuilt(const FeatureRow& row);

// The text of argument i of the call ("" when the row gives fewer).
std::string TextArg(const FeatureCall& call, std::size_t i);

} // namespace features
