// The asking operations of the fixed catalogues' codes.
#include "reporting/FixedCodeAsks.h"

#include "common/KartLookup.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/FixedCodeForms.h"

namespace reporting {

namespace {

// Each operation sets up a catalogue dialog, runs it and copies the edit field into Code on every
// result, so Code can change even when a plain variant returns false. Captions, filters and table
// names have to be set before ShowModal because the form's pick list and checks use them.
// Materials and services share MaterialDialog, and subgroups and their kinds share SubgroupDialog.
// Only AskPriceKind shows the incoming code in its dialog. AskMolStep is the one operation that
// checks the code itself and may run its dialog again.
bool IsUsl(const std::string& kind) {
    return core::SameText(kind, "usl");
}

// An empty caption keeps the one the form already has. Contragent labels, group captions and price
// captions are set without this test, so an empty text there blanks them.
template <class F> void CaptionWhenGiven(F& f, const std::string& caption) {
    if (!caption.empty())
        f.SetCaption(caption);
}

} // namespace

int AskWarehouseStep(std::string& Code, bool AllowBack, const std::string& Caption) {
    auto f = ui::MakeForm<TSkladForm>();
    CaptionWhenGiven(*f, Caption);
    f->BackBtn.SetEnabled(AllowBack);
    const int r = f->ShowModal();
    Code = f->NSkladE.Text();
    return r;
}

bool AskWarehouse(std::string& Code, const std::string& Caption) {
    return AskWarehouseStep(Code, false, Caption) == kStepOk;
}

// TZvenoForm sets up no "Назад" button, which is why there is no step variant with AllowBack.
bool AskZveno(std::string& Code) {
    auto f = ui::MakeForm<TZvenoForm>();
    const int r = f->ShowModal();
    Code = f->NSkladE.Text();
    return r == kStepOk;
}

// Each pass creates a new form, so a refused code is not offered again. For example, an unlisted
// "99" confirmed with "ОК" brings the message and then an empty dialog. The loop ends on another
// button, on a blank code or on a code the catalogue has.
int AskMolStep(std::string& Code, bool AllowBack) {
    for (;;) {
        auto f = ui::MakeForm<TMolForm>();
        f->BackBtn.SetEnabled(AllowBack);
        const int r = f->ShowModal();
        Code = f->NSkladE.Text();
        std::string res;
        // The order of the tests matters: the catalogue is asked only after "ОК" and only for a
        // code that is not blank. The lookup uses the trimmed code, while the caller receives the
        // text as typed.
        if (r != kStepOk || core::Trim(Code).empty() ||
            common::KartNoToName("FBDATA", "MOL", "Text_Text", core::Trim(Code), res, true))
            return r;
        ui::ShowMessageDialog("Няма такъв МОЛ в картотеката!", ui::mtError, "PELVA '98",
                              {ui::mbOK});
        Code.clear();
    }
}

bool AskMol(std::string& Code) {
    return AskMolStep(Code, false) == kStepOk;
}

// Without Restrict, Filter only goes to the pick list, and a typed code is not held to it. With
// Restrict, the form's "ОК" handler also tests the code against Filter, which is inserted into an
// SQL WHERE clause and must be a valid condition there. Code may come back as a list such as
// "12,15".
int AskContragentStep(const std::string& Label, std::string& Code, bool AllowBack,
                      const std::string& Filter, bool Restrict) {
    auto f = ui::MakeForm<TNDostForm>();
    f->NDostL.SetCaption(Label);
    f->WStr = Filter;
    f->RestrictFL = Restrict;
    f->BackBtn.SetEnabled(AllowBack);
    const int r = f->ShowModal();
    Code = f->NIzpE.Text();
    return r;
}

bool AskContragent(const std::string& Label, std::string& Code) {
    return AskContragentStep(Label, Code, false, "", false) == kStepOk;
}

int AskUserStep(std::string& Code, bool AllowBack) {
    auto f = ui::MakeForm<TFormPotr>();
    f->BackBtn.SetEnabled(AllowBack);
    const int r = f->ShowModal();
    Code = f->PtrEd.Text();
    return r;
}

bool AskUser(std::string& Code) {
    return AskUserStep(Code, false) == kStepOk;
}

namespace {

// NoLots matters only when Service is false, because the services pick list does not use it. A
// typed code comes back as it stands, without a catalogue check.
int MaterialDialog(std::string& Code, const std::string& Label, bool AllowBack, bool Service,
                   bool NoLots) {
    auto f = ui::MakeForm<TMaterialForm>();
    f->Label1.SetCaption(Label);
    f->USLFL = Service;
    f->NoLotsFL = NoLots;
    f->BackBtn.SetEnabled(AllowBack);
    const int r = f->ShowModal();
    Code = f->Edit1.Text();
    return r;
}

} // namespace

bool AskMaterial(std::string& Code, const std::string& Label) {
    return MaterialDialog(Code, Label, false, false, false) == kStepOk;
}

// With NoLots the pick list leaves out materials whose ID contains a dot: "100" is offered,
// "100.2" is not.
bool AskMaterialEx(std::string& Code, const std::string& Label, bool NoLots) {
    return MaterialDialog(Code, Label, false, false, NoLots) == kStepOk;
}

int AskMaterialStep(std::string& Code, bool AllowBack, const std::string& Label) {
    return MaterialDialog(Code, Label, AllowBack, false, false);
}

bool AskService(std::string& Code, const std::string& Label) {
    return MaterialDialog(Code, Label, false, true, false) == kStepOk;
}

int AskServiceStep(std::string& Code, const std::string& Label, bool AllowBack) {
    return MaterialDialog(Code, Label, AllowBack, true, false);
}

// Any Kind other than "usl" leaves the form's own table in place. The form uses KartTB both to
// offer groups and to verify the code on closing, so one setting governs both.
int AskGroupStep(const std::string& Caption, std::string& Code, bool AllowBack,
                 const std::string& Kind) {
    auto f = ui::MakeForm<TFGrupa1>();
    f->SetCaption(Caption);
    if (IsUsl(Kind))
        f->KartTB = "USL_Grp";
    f->BackBtn.SetEnabled(AllowBack);
    const int r = f->ShowModal();
    Code = f->NIzpE.Text();
    return r;
}

bool AskGroup(const std::string& Caption, std::string& Code, const std::string& Kind) {
    return AskGroupStep(Caption, Code, false, Kind) == kStepOk;
}

namespace {

// A null Subgroup asks for a subgroup of Group; a pointer asks for a kind one level below, within
// that subgroup.
int SubgroupDialog(const std::string& Caption, const std::string& Group,
                   const std::string* Subgroup, std::string& Code, bool AllowBack,
                   const std::string& Kind) {
    auto f = ui::MakeForm<TFGrupa2>();
    f->SetCaption(Caption);
    f->id = Group;
    if (Subgroup) {
        // Services keep both levels in USL_SUBGr, while the kinds of materials have their own
        // table, MatGrChCh.
        f->KartTB = IsUsl(Kind) ? "USL_SUBGr" : "MatGrChCh";
        f->NDostL.SetCaption("Вид:");
        // A filled id2 is what switches the form's queries and pick list to the kind level.
        f->id2 = *Subgroup;
    } else if (IsUsl(Kind)) {
        f->KartTB = "USL_SUBGr";
    }
    f->BackBtn.SetEnabled(AllowBack);
    const int r = f->ShowModal();
    Code = f->NIzpE.Text();
    return r;
}

} // namespace

bool AskSubgroup(const std::string& Caption, const std::string& Group, std::string& Code,
                 const std::string& Kind) {
    return SubgroupDialog(Caption, Group, nullptr, Code, false, Kind) == kStepOk;
}

int AskSubgroupStep(const std::string& Caption, const std::string& Group, std::string& Code,
                    bool AllowBack, const std::string& Kind) {
    return SubgroupDialog(Caption, Group, nullptr, Code, AllowBack, Kind);
}

int AskSubgroupKindStep(const std::string& Caption, const std::string& Group,
                        const std::string& Subgroup, std::string& Code, bool AllowBack,
                        const std::string& Kind) {
    return SubgroupDialog(Caption, Group, &Subgroup, Code, AllowBack, Kind);
}

// The incoming code is shown only when it is not empty. The dialog's "Назад" is left as the form
// set it, and pressing it counts as false here.
bool AskPriceKind(const std::string& Caption, std::string& Code) {
    auto f = ui::MakeForm<TFVidCena>();
    if (!Code.empty())
        f->Edit.SetText(Code);
    f->SetCaption(Caption);
    const int r = f->ShowModal();
    Code = f->Edit.Text();
    return r == kStepOk;
}

// Code receives the order number alone; the client and date shown in the pick list are not
// returned.
int AskZaiavkaStep(std::string& Code, bool AllowBack, const std::string& Caption) {
    auto f = ui::MakeForm<TZaiavkaForm>();
    CaptionWhenGiven(*f, Caption);
    f->BackBtn.SetEnabled(AllowBack);
    const int r = f->ShowModal();
    Code = f->NZaiavkaE.Text();
    return r;
}

bool AskZaiavka(std::string& Code, const std::string& Caption) {
    return AskZaiavkaStep(Code, false, Caption) == kStepOk;
}

} // namespace reporting
