// The dispatcher's rules and the four ways a feature opens.
#include "app/FeatureDispatch.h"
#include "app/BuiltFeatures.h"

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "server/TDataSnapClient_Frm.h"

namespace app {

using namespace features;

namespace {

// Turns a menu triple into an open window or a procedure run. OpenFeature applies the general
// rules, finds the row and hands it to Perform, which lets the row's handler cancel, resolves the
// arguments and then calls the procedure or goes on to OpenForm. One FeatureCall travels through
// all these stages, so what a handler changes early takes effect later. The opener and the shell
// are function-local statics shared by all calls; the shell is a borrowed pointer, which its owner
// must take back before it is destroyed.
FeatureOpener& Opener() {
    static FeatureOpener opener;
    return opener;
}

FeatureShell*& Shell() {
    static FeatureShell* shell = nullptr;
    return shell;
}

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
}

// Features of which several windows may be open when setting 1/703/789 924 is on.
bool MultiWindowKind(int feature) {
    return feature == 301 || feature == 789 || feature == 610 || feature == 316 || feature == 9713;
}

// Literal kinds take their value from the table row, the others from the current call.
data::Value Resolve(const FeatureArg& a, const FeatureCall& call) {
    switch (a.kind) {
    case FeatureArg::Kind::Caption:
        return data::Value(call.Caption);
    case FeatureArg::Kind::Menu1:
        return data::Value(call.Menu1);
    case FeatureArg::Kind::Menu2:
        return data::Value(call.Menu2);
    case FeatureArg::Kind::Feature:
        return data::Value(call.Feature);
    case FeatureArg::Kind::Int:
        return data::Value(a.Int);
    case FeatureArg::Kind::Real:
        return data::Value(a.Real);
    case FeatureArg::Kind::Bool:
        return data::Value(a.Bool);
    case FeatureArg::Kind::Text:
        return data::Value(a.Text);
    case FeatureArg::Kind::Program: {
        auto it = call.ProgramValues.find(a.Text);
        // A name without a program value stays recognisable as text: "Total" missing from
        // ProgramValues resolves to "@Total".
        return it != call.ProgramValues.end() ? it->second : data::Value("@" + a.Text);
    }
    }
    return {};
}

// Does nothing when the row names no handler. A name that is not registered is also passed over
// here, but Perform has already turned such a row away.
void RunHandler(HandlerStage stage, FeatureCall& call) {
    if (call.Row == nullptr || call.Row->Handler.empty())
        return;
    if (const FeatureHandler* h = FindFeatureHandler(call.Row->Handler))
        (*h)(stage, call);
}

// Names the feature as the user knows it: the caption it was opened with, else its menu text.
void NotBuilt(const FeatureCall& call) {
    std::string name = call.Caption;
    if (core::Trim(name).empty())
        name = std::to_string(call.Feature) + ". " + call.Row->Text;
    ui::ShowMessageDialog("Функцията \"" + name + "\" все още не е изградена.", ui::mtInformation,
                          ui::kProgramCaption, {ui::mbOK});
}

// An empty owner is decided by the row's way: OwnedWindow goes to the main window, the rest to the
// application. "none" gives null, which makes OpenForm free a dialog itself. Without a shell
// "main" falls back to the application, as does an unknown name.
ui::Component* OwnerOf(const FeatureRow& row) {
    std::string owner = row.Owner;
    if (owner.empty())
        owner = row.Way == FeatureWay::OwnedWindow ? "main" : "app";
    if (owner == "none")
        return nullptr;
    if (owner == "main" || owner == "owner")
        return Shell() != nullptr ? static_cast<ui::Component*>(&Shell()->ShellWindow())
                                  : static_cast<ui::Component*>(&ui::App());
    return &ui::App();
}

// The order decides who wins: AfterCreate runs before the row's visibility, caption and tag are
// applied, so these override it, while BeforeShow runs after them and has the last word.
void OpenForm(FeatureCall& call, const FeatureFormFactory& factory) {
    const FeatureRow& row = *call.Row;
    ui::Component* owner = OwnerOf(row);
    ui::Form& form = factory(owner, call);
    call.Form = &form;
    RunHandler(HandlerStage::AfterCreate, call);
    for (const std::string& name : row.Visible)
        if (ui::Control* c = form.FindControl(name))
            c->SetVisible(true);
    if (!row.NoCaption)
        form.SetCaption(call.Caption);
    // A Caption among the resolved Sets wins over the call's caption and applies even when
    // NoCaption is set.
    for (const auto& [name, value] : call.Sets)
        if (name == "Caption")
            form.SetCaption(value.AsString());
    if (row.Way == FeatureWay::Dialog) {
        if (row.Tag)
            form.SetTag(*row.Tag);
        else if (row.TagIsFeature)
            form.SetTag(call.Feature);
        RunHandler(HandlerStage::BeforeShow, call);
        form.ShowModal();
        // An owned dialog is destroyed through its owner, so that the owner keeps no pointer to
        // it. If the owner no longer holds it, nothing is freed, because the form may already be
        // gone.
        if (!row.NotFreed) {
            if (owner != nullptr && owner->Owns(&form))
                owner->DestroyComponent(&form);
            else if (owner == nullptr)
                ui::Owned<ui::Form>(&form).reset();
        }
        return;
    }
    // Unlike a dialog, a window gets the feature number as its tag by default; row.Tag replaces it
    // and NoTag leaves the tag alone.
    if (!row.NoTag)
        form.SetTag(row.Tag.value_or(call.Feature));
    RunHandler(HandlerStage::BeforeShow, call);
    if (!row.ShowsItself && !form.Visible())
        form.Show();
}

void Perform(const FeatureRow& row, int menu1, int menu2, int feature, const std::string& caption) {
    FeatureCall call;
    call.Row = &row;
    call.Menu1 = menu1;
    call.Menu2 = menu2;
    call.Feature = feature;
    call.Caption = caption;
    call.Target = row.Target;
    // A row's own logic may guard the opening (a question, an access code): without it the
    // feature does not open.
    if (!row.Handler.empty() && FindFeatureHandler(row.Handler) == nullptr) {
        NotBuilt(call);
        return;
    }
    // Arguments and Sets are resolved only after this stage, so a handler can still fill
    // ProgramValues or change Target.
    RunHandler(HandlerStage::BeforeOpen, call);
    if (call.Cancelled)
        return;
    for (const FeatureArg& a : row.Args)
        call.Args.push_back(Resolve(a, call));
    for (const auto& [name, value] : row.Sets)
        call.Sets.emplace_back(name, Resolve(value, call));
    if (row.Way == FeatureWay::Procedure) {
        const FeatureProcedure* proc = FindFeatureProcedure(call.Target);
        if (proc == nullptr) {
            NotBuilt(call);
            return;
        }
        (*proc)(call);
        return;
    }
    const FeatureFormFactory* factory = FindFeatureForm(call.Target);
    if (factory == nullptr) {
        NotBuilt(call);
        return;
    }
    OpenForm(call, *factory);
}

} // namespace

void SetFeatureShell(FeatureShell* shell) {
    Shell() = shell;
}

// The comparison keeps a late call for an old shell from clearing a newer one set in the meantime.
void ForgetFeatureShell(FeatureShell* shell) {
    if (Shell() == shell)
        Shell() = nullptr;
}

void OpenFeature(int menu1, int menu2, int feature, const std::string& caption) {
    common::CurrentSession().CurrentFeature = {menu1, menu2, feature};
    if (Shell() != nullptr)
        Shell()->ResetSessionClock();
    else
        common::CurrentSession().LastActivity = core::Now();
    core::SetDotFormatSettings();
    // A replacement takes over here: the session state is already updated, but the window rule,
    // the server report and the reminders are skipped.
    if (Opener()) {
        Opener()(menu1, menu2, feature, caption);
        return;
    }
    // With the setting on, 301 may open a second window but 302 may not; with it off, neither may.
    // Without a shell nothing is refused.
    if (menu1 == 1 && !(common::ReadBoolSetting(1, 703, 789, 924) && MultiWindowKind(feature)) &&
        Shell() != nullptr && !Shell()->FeatureWindowFree(feature)) {
        Warn("Не може да отваряте повече от един прозорец от вид!");
        return;
    }
    // Reporting is best effort: a failure on the server must not keep the feature from opening.
    if (DataModule() != nullptr && DataModule()->AppServer) {
        try {
            DataModule()->AppServer->StartMenu(menu1, menu2, feature);
        } catch (const std::exception&) {
        }
    }
    // This comes after the report, so a menu1 of 7 is still reported to the server but opens
    // nothing.
    if (menu1 < 1 || menu1 > 6)
        return;
    if (menu1 == 1) {
        // Opening a group-1 feature drops the contract chosen earlier. The reminders below only
        // warn; the feature opens after them.
        common::CurrentSession().CurrentContract = "0";
        if (common::CurrentSession().RemindUnitChange)
            Warn("Сменихте ли звеното?");
        if (common::CurrentSession().RemindFolderChange)
            Warn("Сменихте ли папката");
    }
    RegisterBuiltFeatures();
    if (const FeatureRow* row = FeatureTable::Builtin().Find(menu1, menu2, feature))
        Perform(*row, menu1, menu2, feature, caption);
}

void SetFeatureOpener(FeatureOpener opener) {
    Opener() = std::move(opener);
}

} // namespace app
