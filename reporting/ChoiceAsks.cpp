// The choice asking operations.
#include "reporting/ChoiceAsks.h"

#include "common/CatalogTexts.h"
#include "common/Tokens.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TCheckBox_Frm.h"
#include "reporting/TDlgOriginalAndCopy_Frm.h"
#include "reporting/TFormAccGrp.h"
#include "reporting/TFormDateGrp.h"
#include "reporting/TFormOrgK.h"
#include "reporting/TRazrezInfoForm.h"

namespace reporting {

namespace {

// Asks the user for report options through modal dialogs, most of them radio groups run by one
// shared helper. The functions ending in Step return the dialog's own result code, so that a
// caller chaining several questions can tell going back from cancelling, and they let it disable
// the back button. Their plain counterparts reduce that code to true for OK. Some functions write
// their output only on OK and others after any result, so the return value must be checked before
// the output is used.
enum class Preset { None, ZeroBased, OneBased };

// Shows a radio dialog with its preset; on OK writes the 1-based choice.
int RunRadio(RadioChoiceForm& f, int& Choice, Preset preset, bool AllowBack) {
    // The preset must be set before the dialog is shown. ZeroBased reads the incoming Choice from
    // 0 while the result counts from 1: 0 preselects the first button, and OK on it returns 1.
    // With None the incoming value is ignored.
    if (preset == Preset::ZeroBased)
        f.PresetZeroBased(Choice);
    else if (preset == Preset::OneBased)
        f.PresetOneBased(Choice);
    f.BackBtn.SetEnabled(AllowBack);
    const int r = f.ShowModal();
    // On any other result Choice keeps the caller's value.
    if (r == kStepOk)
        Choice = f.Choice();
    return r;
}

template <class Dialog> int AskRadio(int& Choice, Preset preset, bool AllowBack) {
    auto f = ui::MakeForm<Dialog>();
    return RunRadio(*f, Choice, preset, AllowBack);
}

// The analytic cut: 4 becomes 5 unless the text after the first blank starts with "СП".
int SubjectNumber(int choice, const std::string& text) {
    if (choice != 4)
        return choice;
    // Without a blank the rest is empty and the result is 5. Case does not matter: a text whose
    // second word begins with "Сп" keeps 4.
    const int blank = core::Pos(" ", text);
    const std::string rest = blank > 0 ? core::CopyFrom(text, blank + 1) : std::string();
    return core::UpperCase(core::Copy(rest, 1, 2)) == "СП" ? 4 : 5;
}

// Shared by the two-way and the three-way question, which prepare the form differently beforehand.
int RunOrgK(TFormOrgK& f, bool AllowBack) {
    f.BackBtn.SetEnabled(AllowBack);
    return f.ShowModal();
}

} // namespace

// Kind is output only; its incoming value does not preselect a button.
int AskDataKindStep(int& Kind, bool AllowBack) {
    return AskRadio<TStojnKolForm>(Kind, Preset::None, AllowBack);
}

bool AskDataKind(int& Kind) {
    return AskDataKindStep(Kind, true) == kStepOk;
}

int AskRadioChoiceStep(const std::string& Title, const std::string& Item1, const std::string& Item2,
                       const std::string& Item3, int& Choice, bool AllowBack,
                       const std::string& Item4) {
    auto f = ui::MakeForm<TStojnKolForm>();
    std::vector<std::string> items{Item1, Item2, Item3};
    // An empty Item4 means three buttons. The form and its group are made taller only for the
    // fourth. The first three texts are added even when empty.
    if (!Item4.empty()) {
        items.push_back(Item4);
        f->SetHeight(145);
        f->Group.SetHeight(100);
    }
    f->SetItems(Title, items);
    return RunRadio(*f, Choice, Preset::OneBased, AllowBack);
}

bool AskRadioChoice(const std::string& Title, const std::string& Item1, const std::string& Item2,
                    const std::string& Item3, int& Choice, const std::string& Item4) {
    return AskRadioChoiceStep(Title, Item1, Item2, Item3, Choice, true, Item4) == kStepOk;
}

// The dialog keeps its position and takes the given size.
int AskListChoiceStep(const std::string& Title, const std::vector<std::string>& Items, int& Choice,
                      bool AllowBack, int Height, int Width) {
    auto f = ui::MakeForm<TStojnKolForm>();
    f->SetItems(Title, Items);
    f->SetBounds(f->Left(), f->Top(), Width, Height);
    // The group follows the form height but never drops below 20: a height of 145 gives 106, a
    // height of 50 gives 20.
    f->Group.SetHeight(std::max(Height - 39, 20));
    return RunRadio(*f, Choice, Preset::OneBased, AllowBack);
}

bool AskListChoice(const std::string& Title, const std::vector<std::string>& Items, int& Choice,
                   int Height, int Width) {
    return AskListChoiceStep(Title, Items, Choice, true, Height, Width) == kStepOk;
}

// The dialog works on a local copy, and number and text are written together on OK, so the caller
// never sees one without the other.
int AskMatOrGoodsStep(int& Choice, std::string& ChoiceText, bool AllowBack) {
    auto f = ui::MakeForm<TMatOrStokaForm>();
    int choice = Choice;
    const int r = RunRadio(*f, choice, Preset::None, AllowBack);
    if (r == kStepOk) {
        Choice = choice;
        ChoiceText = f->ChoiceText();
    }
    return r;
}

bool AskMatOrGoods(int& Choice, std::string& ChoiceText) {
    return AskMatOrGoodsStep(Choice, ChoiceText, true) == kStepOk;
}

// Choice goes in counted from 0 and comes out as the subject number, which can be 5 although that
// is the dialog's fourth button.
int AskReportSubjectStep(int& Choice, std::string& ChoiceText, bool AllowBack) {
    auto f = ui::MakeForm<TFMatOrStoka>();
    int choice = Choice;
    const int r = RunRadio(*f, choice, Preset::ZeroBased, AllowBack);
    if (r == kStepOk) {
        // The text has to be read first, because SubjectNumber decides between 4 and 5 by it.
        ChoiceText = f->ChoiceText();
        Choice = SubjectNumber(choice, ChoiceText);
    }
    return r;
}

bool AskReportSubject(int& Choice, std::string& ChoiceText) {
    return AskReportSubjectStep(Choice, ChoiceText, true) == kStepOk;
}

bool AskVatJournalKind(int& Kind) {
    return AskRadio<TWidDnevnikForm>(Kind, Preset::None, true) == kStepOk;
}

bool AskViewChoice(int& Choice) {
    return AskRadio<TPogledChoiceForm>(Choice, Preset::None, true) == kStepOk;
}

bool AskBalanceFilter(int& Choice) {
    return AskRadio<TVsSaldaForm>(Choice, Preset::None, true) == kStepOk;
}

// Unlike AskBalanceFilter, this one preselects a button from Choice, counted from 0.
int AskBalanceFilterStep(int& Choice, bool AllowBack) {
    return AskRadio<TVsSaldaForm>(Choice, Preset::ZeroBased, AllowBack);
}

// The output is true before the dialog opens and stays true if it is not confirmed; only OK on a
// button other than the first makes it false.
bool AskUnconfirmedProformasOnly(bool& OnlyUnconfirmed) {
    OnlyUnconfirmed = true;
    int choice = 0;
    const bool ok = AskRadio<TProffForm>(choice, Preset::None, true) == kStepOk;
    if (ok)
        OnlyUnconfirmed = choice == 1;
    return ok;
}

// Reuses the form of AskVatJournalKind with its texts replaced. Choice 0 preselects Item1, and
// confirming Item2 returns 2.
int AskTwoOptionsDlgStep(const std::string& Title, const std::string& Item1,
                         const std::string& Item2, int& Choice, bool AllowBack) {
    auto f = ui::MakeForm<TWidDnevnikForm>();
    f->SetItems(Title, {Item1, Item2});
    return RunRadio(*f, Choice, Preset::ZeroBased, AllowBack);
}

bool AskTwoOptionsDlg(const std::string& Title, const std::string& Item1, const std::string& Item2,
                      int& Choice) {
    return AskTwoOptionsDlgStep(Title, Item1, Item2, Choice, true) == kStepOk;
}

int AskTwoOptionsStep(const std::string& Title, const std::string& Item1, const std::string& Item2,
                      int& Choice, bool AllowBack) {
    return AskTwoOptionsDlgStep(Title, Item1, Item2, Choice, AllowBack);
}

bool AskTwoOptions(const std::string& Title, const std::string& Item1, const std::string& Item2,
                   int& Choice) {
    return AskTwoOptionsDlg(Title, Item1, Item2, Choice);
}

// ByEntryDate is overwritten after any result, including cancel.
int AskDateGroupingStep(bool& ByEntryDate, bool AllowBack) {
    auto f = ui::MakeForm<TFormDateGrp>();
    f->BackBtn.SetEnabled(AllowBack);
    const int r = f->ShowModal();
    ByEntryDate = f->DataIn.Checked();
    return r;
}

bool AskDateGrouping(bool& ByEntryDate) {
    return AskDateGroupingStep(ByEntryDate, true) == kStepOk;
}

// Grouping is written even when the dialog is not confirmed. The value 1 is also the fallback when
// neither the second nor the third button is checked.
bool AskAccountGrouping(int& Grouping) {
    auto f = ui::MakeForm<TFormAccGrp>();
    const int r = f->ShowModal();
    Grouping = f->RadioButton3.Checked() ? 3 : f->RadioButton2.Checked() ? 2 : 1;
    return r == kStepOk;
}

// IsOriginal takes the state of the button whatever the result.
int AskOriginalOrCopyStep(bool& IsOriginal, bool AllowBack) {
    auto f = ui::MakeForm<TFormOrgK>();
    const int r = RunOrgK(*f, AllowBack);
    IsOriginal = f->org.Checked();
    return r;
}

bool AskOriginalOrCopy(bool& IsOriginal) {
    return AskOriginalOrCopyStep(IsOriginal, true) == kStepOk;
}

// Adds the third button to the form and preselects it, so confirming without a change gives 3.
// Choice is written on cancel too.
int AskOriginalCopyOrNoneStep(int& Choice, bool AllowBack) {
    auto f = ui::MakeForm<TFormOrgK>();
    f->org.SetTop(40);
    f->NoOrg.Show();
    f->NoOrg.SetChecked(true);
    const int r = RunOrgK(*f, AllowBack);
    Choice = f->org.Checked() ? 1 : f->kopie.Checked() ? 2 : 3;
    return r;
}

// Original and Copy only set the initial ticks.
int AskOriginalAndCopyStep(int& Kind, bool Original, bool Copy, bool AllowBack) {
    auto f = ui::MakeForm<TDlgOriginalAndCopy_Frm>();
    f->OrgCh.SetChecked(Original);
    f->CopyCh.SetChecked(Copy);
    f->BackBtn.SetEnabled(AllowBack);
    const int r = f->ShowModal();
    // Kind is 1 for the original alone, 2 for both, and 0 whenever the original is not ticked,
    // whatever the copy box says. Any result but OK gives -1.
    if (r != kStepOk)
        Kind = -1;
    else if (f->OrgCh.Checked())
        Kind = f->CopyCh.Checked() ? 2 : 1;
    else
        Kind = 0;
    return r;
}

// Items is one comma-separated text, so a single entry cannot contain a comma. Without OK the
// previous Result is replaced by an empty string.
void AskCheckList(const std::string& Title, const std::string& Items, std::string& Result) {
    auto f = ui::MakeForm<TCheckBox_Frm>();
    f->SetCaption(Title);
    std::vector<std::string> items;
    const int n = common::TokenCount(Items, U',');
    for (int i = 0; i < n; ++i)
        items.push_back(common::Qstr(Items, i, U','));
    f->AddBoxes(items);
    Result = f->ShowModal() == kStepOk ? f->Ticked() : std::string();
}

// Asks again until at least one level is chosen or the dialog is left otherwise. Cut1 to Cut5
// receive column names in the order of the chosen list.
int AskAnalyticCutStep(const std::string& Account, int Levels, std::string& Cut1, std::string& Cut2,
                       std::string& Cut3, std::string& Cut4, std::string& Cut5, bool AllowBack) {
    auto f = ui::MakeForm<TRazrezInfoForm>();
    std::string* cuts[] = {&Cut1, &Cut2, &Cut3, &Cut4, &Cut5};
    for (;;) {
        // Clearing and refilling at the top of each round drops the results of an earlier call and
        // leaves all cuts empty when the user cancels.
        for (std::string* c : cuts)
            c->clear();
        f->SrcList.Items().Clear();
        f->DstList.Items().Clear();
        for (int i = 1; i <= Levels; ++i) {
            std::string name;
            common::GetAnalyticLevelName(Account, i, name);
            // The label must keep its two letters followed by the level digit, because the digit
            // is cut out of it again below.
            f->SrcList.Items().Add("АН" + std::to_string(i) + "-" + name);
        }
        f->SetButtons();
        f->BackBtn.SetEnabled(AllowBack);
        const int r = f->ShowModal();
        if (r != kStepOk)
            return r;
        const int chosen = f->DstList.Items().Count();
        if (chosen > 0) {
            // The third character is the level digit. Choosing level 3 and then level 1 gives Cut1
            // = An3 and Cut2 = An1, with the rest empty. At most five choices are taken, one per
            // output.
            for (int k = 0; k < chosen && k < 5; ++k)
                *cuts[k] = "An" + core::Copy(f->DstList.Items()[k], 3, 1);
            return r;
        }
        ui::ShowMessageDialog(
            "За справка аналитичен разрез е необходимо поне едно аналитично ниво!", ui::mtError,
            "PELVA '98", {ui::mbOK});
    }
}

bool AskAnalyticCut(const std::string& Account, int Levels, std::string& Cut1, std::string& Cut2,
                    std::string& Cut3, std::string& Cut4, std::string& Cut5) {
    return AskAnalyticCutStep(Account, Levels, Cut1, Cut2, Cut3, Cut4, Cut5, true) == kStepOk;
}

// Uses the form of the analytic cut for arbitrary texts, but accepts an empty selection. Both
// lists are filled as passed in; an entry of Chosen is not taken out of Source here.
bool AskListSelection(const std::string& Caption, const std::vector<std::string>& Source,
                      std::vector<std::string>& Chosen, const std::string& SourceLabel,
                      const std::string& ChosenLabel) {
    auto f = ui::MakeForm<TRazrezInfoForm>();
    f->SortedSource = false;
    f->Label1.SetCaption(Caption);
    f->SrcLabel.SetCaption(SourceLabel);
    f->DstLabel.SetCaption(ChosenLabel);
    for (const std::string& s : Source)
        f->SrcList.Items().Add(s);
    for (const std::string& s : Chosen)
        f->DstList.Items().Add(s);
    f->SetButtons();
    if (f->ShowModal() != kStepOk)
        return false;
    // Chosen is emptied only after OK, so cancelling keeps the earlier selection. The new one
    // follows the order of the right-hand list.
    Chosen.clear();
    for (int i = 0; i < f->DstList.Items().Count(); ++i)
        Chosen.push_back(f->DstList.Items()[i]);
    return true;
}

} // namespace reporting
