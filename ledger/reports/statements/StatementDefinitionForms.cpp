// The statement definition editors over their definition tables and settings.
#include "ledger/reports/statements/StatementDefinitionForms.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "features/FeatureForms.h"
#include "features/FeatureRegistry.h"
#include "ledger/posting/FinancialStatements.h"
#include "ledger/reports/statements/StatementDefinitionPrints.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace ledger {

namespace {

constexpr const char* kFormsCaption = "PELVA '98";
constexpr const char* kIdent = "идентификатор";
constexpr const char* kInSum = "участ. в сума:";
// Compared with the text the server sends back, so it has to stay equal to it letter for letter.
// If the two differ, a table that needed no rebuild would be announced as converted and reopened.
constexpr const char* kNoConversionText = "Не се налага конвертиране!";

// A plain call gives a warning with a single OK button. Errors and plain information have to pass
// their own type.
void Say(const std::string& text, ui::MsgDlgType type = ui::mtWarning) {
    ui::ShowMessageDialog(text, type, kFormsCaption, {ui::mbOK});
}

// "Конветриране / Convert" of the balance sheet (kind 1) or the income statement (kind 2).
// True when the table was rebuilt.
bool ConvertDefinition(StatementDefinitionEditor& form, DefinitionTableRows& rows, int kind) {
    // The server works on the table by its name, so edits still held in the grid are written
    // first. If that write fails, the conversion is not started, since it would run without those
    // edits.
    std::string why;
    if (rows.HasPending() && !rows.ApplyUpdates(why)) {
        Say("Грешка при запис! (POST ERROR) ", ui::mtError);
        return false;
    }
    std::string msg;
    bool ok = false;
    try {
        // A refusal (false) and a core::Error end in the same message below. Exceptions of other
        // types pass on to the caller.
        ok = common::ConnectedServer().ConvertStatementTable(form.TBName, kind, msg);
    } catch (const core::Error&) {
        ok = false;
    }
    if (!ok) {
        Say("Грешка при опит за конвертиране!", ui::mtError);
        return false;
    }
    // The call also succeeds when the table already has the wanted layout; only the returned text
    // tells the two cases apart. False here spares the caller a reopen.
    if (msg == kNoConversionText) {
        Say(kNoConversionText);
        return false;
    }
    Say("Конвертирането завърши успешно!", ui::mtInformation);
    return true;
}

// A grid column under an upper heading; the rest as a plain column has it.
ui::DBGridColumn BandedColumn(const char* field, const char* title, int width, const char* band) {
    // Sets the first three members and leaves the others at their defaults, so a banded column
    // differs from a plain one in its Band alone.
    ui::DBGridColumn c{field, title, width};
    c.Band = band;
    return c;
}

} // namespace

// ---- Balance sheet and income statement ---------------------------------------------------------

ConvertibleDefinitionEditor::ConvertibleDefinitionEditor(ui::Component* owner, std::string name,
                                                         int setting, int kind)
    : StatementDefinitionEditor(owner, std::move(name), 74), setting_(setting), kind_(kind) {
    ConvBtn.SetCaption("Конветриране / Convert");
    ConvBtn.OnClick = [this](ui::Component&) { ConvBtnClick(); };
    // PlaceConvBtn is the resize handler here and runs FormResize itself, so the common layout is
    // still done on each resize. The direct call below places the button for the starting size.
    OnResize = [this](ui::Component&) { PlaceConvBtn(); };
    PlaceConvBtn();
}

// The buttons are shifted relative to where they stand, so FormResize has to come first on each
// pass. Without it, every resize would push the row another 188 pixels (180 + 8) to the left.
void ConvertibleDefinitionEditor::PlaceConvBtn() {
    FormResize();
    // The command closes the row of buttons at the bottom; the others make room for it.
    constexpr int kWidth = 180;
    for (ui::Control* b : std::initializer_list<ui::Control*>{&ChTbB, &BitBtn3, &BitBtn2, &BitBtn1})
        b->SetBounds(b->Left() - kWidth - 8, b->Top(), b->Width(), b->Height());
    // Takes its top and height from BitBtn1, so it stays in line with the row. Its right edge ends
    // 12 pixels before the client edge.
    ConvBtn.SetBounds(ClientWidth() - kWidth - 12, BitBtn1.Top(), kWidth, BitBtn1.Height());
}

// The balance sheet passes setting 16 and the income statement 17. AskTableName hands on the same
// number, so the name that is changed is the one read here.
std::string ConvertibleDefinitionEditor::ReadTableName() {
    return common::GetNastr(4, 802, 700, setting_);
}

void ConvertibleDefinitionEditor::AskTableName() {
    ChangeTableName(0, setting_);
}

// Reopens after a real rebuild, because the open grid still has the old layout. On false the table
// stays open as it was, although pending edits may already have been written.
void ConvertibleDefinitionEditor::ConvBtnClick() {
    if (ConvertDefinition(*this, Table1, kind_))
        OpenTable();
}

// ---- Balance sheet ----------------------------------------------------------------------------

TBuildBalansForm::TBuildBalansForm(ui::Component* owner)
    : ConvertibleDefinitionEditor(owner, "BuildBalansForm", 16, 1) {
    SetCaption("Създаване на БАЛАНС");
    // One row of the table holds a line of both sides, assets in the A fields and liabilities in
    // the P fields. The band text is what tells apart the equal titles of the two halves.
    SetGridColumns(
        {BandedColumn("ARazd", "Раздели, групи, статии", 200, "АКТИВ"),
         BandedColumn("AId", kIdent, 70, "АКТИВ"), BandedColumn("AInSum", kInSum, 80, "АКТИВ"),
         BandedColumn("AOtchSt", "Отчетна стойност", 120, "АКТИВ"),
         BandedColumn("PRazd", "Раздели, групи, статии", 200, "ПАСИВ"),
         BandedColumn("PId", kIdent, 70, "ПАСИВ"), BandedColumn("PInSum", kInSum, 80, "ПАСИВ"),
         BandedColumn("POtchSt", "Отчетна стойност", 120, "ПАСИВ")});
    // The memos are members, so they exist before this body runs and can be bound here. A text
    // memo gets three fields, one for each language variant of the name; a formula memo gets one.
    AddTextMemo(ARazdDBM, {"ARazd", "AEngRazd", "AAltRazd"});
    AddMemo(AOtchStDBM, "AOtchSt", "'АКТИВ - отчетна стойност'", true);
    AddTextMemo(PRazdDBM, {"PRazd", "PEngRazd", "PAltRazd"});
    AddMemo(POtchStDBM, "POtchSt", "'ПАСИВ - отчетна стойност'");
}

void TBuildBalansForm::PrintDefinition() {
    PrintBalanceSheetTable(TBName);
}

bool TBuildBalansForm::PrepareTable() {
    // A table without the leading RowId is converted once.
    std::string msg;
    // Kind 0 is the call for the RowId layout, apart from the rebuild by kind 1 behind the Convert
    // button. It works on TBName, which has to be filled before this runs.
    bool ok = false;
    try {
        ok = common::ConnectedServer().ConvertStatementTable(TBName, 0, msg);
    } catch (const core::Error& e) {
        // The exception text is kept in msg, so a refusal by the server and a failed call go
        // through the same test below.
        msg = e.what();
    }
    if (ok)
        return true;
    // rfind with position 0 matches at the start only, so this asks whether msg begins with the
    // access error. That message is shown as it came, with its details; other failures get the
    // general text.
    if (msg.rfind("Грешка при опит за достъп до таблицата", 0) == 0)
        Say(msg, ui::mtError);
    else
        Say("Грешка при конвертиране", ui::mtError);
    return false;
}

// ---- Income statement ---------------------------------------------------------------------------

TBuildOtchetForm::TBuildOtchetForm(ui::Component* owner)
    : ConvertibleDefinitionEditor(owner, "BuildOtchetForm", 17, 2) {
    SetCaption("Създаване на ОТЧЕТ за приходите и разходите");
    // Laid out like the balance sheet, expenses in the R fields and income in the P fields of the
    // same row. The titles name their side themselves, so no bands are used.
    SetGridColumns({{"RIme", "Наименование на разходите", 220},
                    {"RId", kIdent, 70},
                    {"RInSum", kInSum, 80},
                    {"RTekG", "Текуща година", 110},
                    {"PIme", "Наименование на приходите", 220},
                    {"PId", kIdent, 70},
                    {"PInSum", kInSum, 80},
                    {"PTekG", "Текуща година", 110}});
    AddTextMemo(RImeDBM, {"RIme", "RImeENG", "RImeALT"});
    AddMemo(RTekGDBM, "RTekG", "'РАЗХОД - текуща година'", true);
    AddTextMemo(PImeDBM, {"PIme", "PImeENG", "PImeALT"});
    AddMemo(PTekGDBM, "PTekG", "'ПРИХОД - текуща година'");
}

void TBuildOtchetForm::PrintDefinition() {
    PrintIncomeStatementTable(TBName);
}

void TBuildOtchetForm::TableOpened() {
    // Needs the open table, as it looks at its real fields. It only warns and the table stays
    // open, while the balance sheet calls for the conversion in PrepareTable and reports failure
    // when that does not succeed.
    if (!Table1.HasField("RowID"))
        Say("Внимание в текущата насройка(" + TBName + ") липсва индекс!!!");
}

// ---- Economic results by unit ------------------------------------------------------------------

TBuildIkRezForm::TBuildIkRezForm(ui::Component* owner)
    : StatementDefinitionEditor(owner, "BuildIkRezForm", 74) {
    SetCaption("Създаване на СПРАВКА за икономическите резултати за звено");
    SetGridColumns(
        {BandedColumn("RIme", "показател", 220, "ПРИХОДИ"),
         BandedColumn("RId", kIdent, 70, "ПРИХОДИ"), BandedColumn("RInSum", kInSum, 80, "ПРИХОДИ"),
         BandedColumn("RTekG", "формула", 110, "ПРИХОДИ"),
         BandedColumn("PIme", "показател", 220, "РАЗХОДИ"),
         BandedColumn("PId", kIdent, 70, "РАЗХОДИ"), BandedColumn("PInSum", kInSum, 80, "РАЗХОДИ"),
         BandedColumn("PTekG", "формула", 110, "РАЗХОДИ")});
    // The indicator names have one field each here, so they are bound with AddMemo and the
    // language buttons are hidden below.
    AddMemo(RImeDBM, "RIme");
    // Each formula is checked when its own memo is left.
    AddMemo(RTekGDBM, "RTekG", "'ПРИХОД'", true);
    AddMemo(PImeDBM, "PIme");
    AddMemo(PTekGDBM, "PTekG", "'РАЗХОД'", true);
    // The cast brings BitBtn3 to the type of the other pointers; auto over a braced list needs all
    // its elements to be of one type.
    for (ui::Button* b : {&BGBtn, &EngBtn, &AltBtn, static_cast<ui::Button*>(&BitBtn3)})
        b->SetVisible(false);
}

// IRVid is read at the time of the call, because the registration code sets it after the
// constructor has finished. Nothing in the constructor may depend on it.
std::string TBuildIkRezForm::ReadTableName() {
    return common::GetNastrLocal(4, 802, IRVid, 1);
}

bool TBuildIkRezForm::PrepareTable() {
    // The stored name is tested here before use, and AskTableName applies the same test before
    // storing one. A change to the rule in IsDefinitionTableNameText therefore acts on both.
    if (IsDefinitionTableNameText(TBName))
        return true;
    Say("Невалидно име на таблица за настройка!", ui::mtError);
    return false;
}

void TBuildIkRezForm::AskTableName() {
    const std::string name =
        core::Trim(ui::InputBox("PELVA", "Въведете име на нова настройка:", TBName));
    // Spaces around the answer are already cut, so the current name typed with a trailing space
    // counts as unchanged. An empty or unchanged name ends the dialog with nothing written and the
    // table left open.
    if (name.empty() || name == TBName)
        return;
    if (!IsDefinitionTableNameText(name)) {
        Say("Невалидно име на таблица за настройка!", ui::mtError);
        return;
    }
    try {
        // The write comes before OpenTable because the new name lives in the setting, where
        // ReadTableName finds it; TBName is not assigned here. After a failed write the old table
        // stays in use.
        common::SetNastrLocalTable(4, 802, IRVid, 1, name);
    } catch (const ui::ScriptError&) {
        // Handlers are tried in order, so this one has to stand before the std::exception handler.
        // Otherwise a ScriptError that fits the wider type would end as a save error message
        // instead of reaching the caller.
        throw;
    } catch (const std::exception& e) {
        Say(std::string("Грешка при запис! ") + e.what(), ui::mtError);
        return;
    }
    Say("Промяната е извършена успешно!");
    OpenTable();
}

// ---- Cash flow ----------------------------------------------------------------------------------

TBuildOtchetPPForm::TBuildOtchetPPForm(ui::Component* owner)
    : StatementDefinitionEditor(owner, "BuildOtchetPPForm", 74) {
    SetCaption("Създаване на ОТЧЕТ за паричния поток");
    SetGridColumns({{"IPotok", "Наименование на потоците", 400},
                    {"TekG", "текуща година", 250},
                    {"OId", kIdent, 90},
                    {"OInSum", kInSum, 120}});
    // A single field for the flow name, so there is no other language to switch to and the three
    // language buttons are hidden.
    AddMemo(IPotokDBM, "IPotok");
    AddMemo(TekGDBM, "TekG", "' текуща година'", true);
    for (ui::Button* b : {&BGBtn, &EngBtn, &AltBtn})
        b->SetVisible(false);
}

// Setting 18 follows 16 and 17 of the balance sheet and the income statement in the same group.
// AskTableName has to name the same number.
std::string TBuildOtchetPPForm::ReadTableName() {
    return common::GetNastr(4, 802, 700, 18);
}

void TBuildOtchetPPForm::AskTableName() {
    ChangeTableName(0, 18);
}

TBuildOtchetPP_NewFrm::TBuildOtchetPP_NewFrm(ui::Component* owner)
    : StatementDefinitionEditor(owner, "BuildOtchetPP_NewFrm", 105) {
    SetCaption("Създаване на ОТЧЕТ за паричния поток");
    SetGridColumns({{"IPotok", "Наименование на потоците", 260},
                    {"TP_IN", "Постъпления - текуща година", 130},
                    {"PP_IN", "Постъпления - предходна година", 130},
                    {"TP_OUT", "Плащания - текуща година", 130},
                    {"PP_OUT", "Плащания - предходна година", 130},
                    {"OId", kIdent, 80},
                    {"OInSum", kInSum, 100}});
    // Four amounts, receipts and payments for the current and the previous year, each with a
    // formula memo of its own. A new amount needs its grid column, its memo member and its binding
    // here.
    AddMemo(IPotokDBM, "IPotok");
    AddMemo(TP_INDBM, "TP_IN", "' текуща година'");
    AddMemo(PP_INDBM, "PP_IN", "' текуща година'");
    AddMemo(TP_OUTDBM, "TP_OUT", "' текуща година'");
    AddMemo(PP_OUTDBM, "PP_OUT", "' текуща година'");
    for (ui::Button* b : {&BGBtn, &EngBtn, &AltBtn})
        b->SetVisible(false);
}

// Kept under its own item 822 and read as a local setting, unlike the older cash flow editor, so
// each of the two editors keeps its own table name.
std::string TBuildOtchetPP_NewFrm::ReadTableName() {
    return common::GetNastrLocal(4, 802, 822, 1);
}

// Kind 1 belongs to this editor; 0 serves the settings of group 700, and the annexes start at 2
// (see SetupKind).
void TBuildOtchetPP_NewFrm::AskTableName() {
    ChangeTableName(1);
}

void TBuildOtchetPP_NewFrm::PrintDefinition() {
    PrintCashFlowDefinition(TBName);
}

// ---- Annexes ------------------------------------------------------------------------------------

AnnexDefinitionEditor::AnnexDefinitionEditor(ui::Component* owner, std::string name, int vidSp)
    : StatementDefinitionEditor(owner, std::move(name), 74), VidSp(vidSp) {
    // The three handlers read VidSp from the form each time they run, so a kind set after
    // construction takes effect. Rows with an empty VidSp belong to no kind and are filtered out.
    // The filter works only once SwitchFilterOn has been called.
    Table1.OnFilterRecord = [this](data::DataSet& ds) {
        return !ds.FieldByName("VidSp").IsNull() && ds.FieldByName("VidSp").AsInteger() == VidSp;
    };
    Table1.OnNewRecord = [this](data::DataSet& ds) { ds.FieldByName("VidSp").SetAsInteger(VidSp); };
    // Stamps the kind again on each post, whatever the field holds by then. With the filter off, a
    // row of another kind would move to this one when edited, so the filter belongs on before
    // editing.
    Table1.BeforePost = [this](data::DataSet& ds) { ds.FieldByName("VidSp").SetAsInteger(VidSp); };
}

void AnnexDefinitionEditor::SwitchFilterOn() {
    Table1.SetFiltered(true);
}

ui::Memo* AnnexDefinitionEditor::MemoOf(const std::string& field) {
    // Finds the memo by component name: "P4" gives P4DBM. A field without a memo, such as "P11",
    // gives null, and the caller then leaves it as a grid column only. A new P memo has to be
    // added here and to the list at the end of SetAnnexColumns.
    ui::Memo* memos[] = {&P1DBM, &P2DBM, &P3DBM,  &P4DBM,  &P5DBM,  &P6DBM, &P7DBM,
                         &P8DBM, &P9DBM, &P10DBM, &P12DBM, &P13DBM, &P16DBM};
    for (ui::Memo* m : memos)
        if (m->Name() == field + "DBM")
            return m;
    return nullptr;
}

void AnnexDefinitionEditor::SetAnnexColumns(const std::vector<Column>& columns) {
    // Builds the grid, the window size and the memo bindings from one column list, so a derived
    // form only states its P columns. The indicator goes first and the identifier and sum columns
    // last, in each annex.
    std::vector<ui::DBGridColumn> grid;
    auto add = [&grid](const char* field, const char* title, int width, const char* band) {
        ui::DBGridColumn c;
        c.FieldName = field;
        c.Title = title;
        c.Width = width;
        c.Band = band;
        grid.push_back(std::move(c));
    };
    add("Pok", "Показатели", 240, "");
    for (const auto& c : columns)
        add(c.Field, c.Title, 110, c.Band);
    add("RId", kIdent, 70, "");
    add("RInSum", kInSum, 80, "");
    // The window as wide as its columns (within the editors' width) and no taller than needed.
    int width = 40;
    for (const ui::DBGridColumn& c : grid)
        width += c.Width;
    // One P column sums to 40 + 240 + 110 + 70 + 80 = 540 and is raised to 760; eleven give 1640
    // and are cut to the present width. std::clamp requires that width to be at least 760. As the
    // present width is the upper limit, a second call could not widen the window again.
    SetBounds(Left(), Top(), std::clamp(width, 760, Width()), 540);
    // The list is moved away here, so the widths have to be summed before this line.
    SetGridColumns(std::move(grid));
    AddTextMemo(PokDBM, {"Pok", "PokGB", "PokAlt"});
    for (const auto& c : columns)
        if (ui::Memo* m = MemoOf(c.Field)) {
            const bool first = std::string(c.Field) == "P1";
            // Set before AddMemo, which takes the quoted hint as the memo's title.
            m->SetHint(first ? "Отчетна стойност в началото на периода" : "");
            AddMemo(*m, c.Field, "'" + m->Hint() + "'", first);
        }
    // The family declares all thirteen P memos, so those the kind does not use are hidden: with P1
    // and P2 alone, eleven disappear. Visibility is written for both cases, so it does not depend
    // on an earlier state.
    ui::Memo* all[] = {&P1DBM, &P2DBM, &P3DBM,  &P4DBM,  &P5DBM,  &P6DBM, &P7DBM,
                       &P8DBM, &P9DBM, &P10DBM, &P12DBM, &P13DBM, &P16DBM};
    for (ui::Memo* m : all) {
        bool used = false;
        for (const auto& c : columns)
            used = used || m->Name() == std::string(c.Field) + "DBM";
        m->SetVisible(used);
    }
}

// The item comes from the kind, 3071 for VidSp 1 up to 3078 for 8. SettingFeature is virtual
// because the receivables form keeps three kinds under 3079, where the sum would give 3080 and
// 3081 for the other two.
std::string AnnexDefinitionEditor::ReadTableName() {
    return common::GetNastrLocal(4, 307, SettingFeature(), 1);
}

void AnnexDefinitionEditor::AskTableName() {
    // The base rule is VidSp + 1, so kind 1 asks with 2 and kind 8 with 9. The receivables form
    // answers 10 for all its pages.
    ChangeTableName(SetupKind());
}

void AnnexDefinitionEditor::PrintDefinition() {
    switch (VidSp) {
    case 1:
        PrintDaSettings(TBName);
        break;
    case 2:
        PrintKapSettings(TBName);
        break;
    case 3:
        PrintSKapSettings(TBName);
        break;
    case 4:
        PrintCKSettings(TBName);
        break;
    case 5:
        PrintLihSettings(TBName);
        break;
    // Both kinds share one form class, so the print gets VidSp to tell them apart.
    case 6:
    case 7:
        PrintFrSettings(TBName, VidSp);
        break;
    case 8:
        PrintApSettings(TBName);
        break;
    default:
        // Kinds 9, 10 and 11 of the receivables form come here. The page is not passed on, just
        // the table name that the three have in common.
        PrintWZPSettings(TBName);
        break;
    }
}

TBuildOtchetDAForm::TBuildOtchetDAForm(ui::Component* owner)
    : AnnexDefinitionEditor(owner, "BuildOtchetDAForm", 1) {
    SetCaption("Създаване на ОТЧЕТ за Дълготрайни активи");
    // The numbering has gaps that follow the fields of the table. P4DBM and P7DBM exist in the
    // family but are not listed, so they end up hidden. Columns with the same upper heading have
    // to stay next to each other to read as one group.
    SetAnnexColumns({{"P1", "в началото на периода", "Отчетна стойност"},
                     {"P2", "постъпили през периода", "Отчетна стойност"},
                     {"P3", "излезли през периода", "Отчетна стойност"},
                     {"P5", "увеличение", "Последваща оценка"},
                     {"P6", "намаление", "Последваща оценка"},
                     {"P8", "в началото на периода", "Амортизация"},
                     {"P9", "начислена през периода", "Амортизация"},
                     {"P10", "отписана през периода", "Амортизация"},
                     {"P12", "увеличение", "Разлика - последваща оценка"},
                     {"P13", "намаление", "Разлика - последваща оценка"},
                     {"P16", "разлика"}});
}

TBuildOtchetKapForm::TBuildOtchetKapForm(ui::Component* owner)
    : AnnexDefinitionEditor(owner, "BuildOtchetKapForm", 2) {
    SetCaption("Създаване на ОТЧЕТ за участия на капиталите на други предприятия");
    SetAnnexColumns({{"P1", "Размер на съучастието"},
                     {"P2", "процент на съучастието"},
                     {"P3", "в ценни книжа, приети за търговия"},
                     {"P4", "в ценни книжа, неприети за търговия"}});
}

TBuildOtchetSKapForm::TBuildOtchetSKapForm(ui::Component* owner)
    : AnnexDefinitionEditor(owner, "BuildOtchetSKapForm", 3) {
    SetCaption("Създаване на ОТЧЕТ за собствения капитал");
    // P1 to P10 without a gap, the longest unbroken run among the annexes; P12DBM, P13DBM and
    // P16DBM stay hidden.
    SetAnnexColumns({{"P1", "Основен капитал"},
                     {"P2", "премии от емисия", "Резерви"},
                     {"P3", "от последващи оценки", "Резерви"},
                     {"P4", "общи", "целеви резерви"},
                     {"P5", "специализирани", "целеви резерви"},
                     {"P6", "други", "целеви резерви"},
                     {"P7", "печалба", "Финансов резултат"},
                     {"P8", "загуба", "Финансов резултат"},
                     {"P9", "резерв от преводи"},
                     {"P10", "Общо собствен капитал"}});
}

TBuildOtchetCKForm::TBuildOtchetCKForm(ui::Component* owner)
    : AnnexDefinitionEditor(owner, "BuildOtchetCKForm", 4) {
    SetCaption("Създаване на СПРАВКА за ценните книжа");
    SetAnnexColumns({{"P1", "обикновени", "Вид и брой на ценните книжа"},
                     {"P2", "привилегировани", "Вид и брой на ценните книжа"},
                     {"P3", "конвертируеми", "Вид и брой на ценните книжа"},
                     {"P4", "отчетна стойност", "Стойност на ценните книжа"},
                     {"P5", "увеличение", "Стойност на ценните книжа"},
                     {"P6", "намаление", "Стойност на ценните книжа"}});
}

TBuildOtchetLihForm::TBuildOtchetLihForm(ui::Component* owner)
    : AnnexDefinitionEditor(owner, "BuildOtchetLihForm", 5) {
    SetCaption("Създаване на СПРАВКА за приходите и разходите от лихви");
    SetAnnexColumns({{"P1", "начислени", "Сума"}, {"P2", "платени / получени", "Сума"}});
}

TBuildOtchetFrForm::TBuildOtchetFrForm(ui::Component* owner)
    : AnnexDefinitionEditor(owner, "BuildOtchetFrForm", 6) {
    SetCaption("Справка за извънредните приходи и разходи");
    // Starts as kind 6, and the registration code may set 7 afterwards. The columns are not
    // rebuilt then, so this list has to suit both kinds.
    SetAnnexColumns({{"P1", "Сума"}});
}

TBuildOtchetAPForm::TBuildOtchetAPForm(ui::Component* owner)
    : AnnexDefinitionEditor(owner, "BuildOtchetAPForm", 8) {
    SetCaption("Справка за активите и пасивите по отсрочени данъци");
    SetAnnexColumns({{"P1", "Размер на временната разлика, данъчната загуба или кредит"},
                     {"P2", "Актив по отсрочени данъци"},
                     {"P3", "Пасив по отсрочени данъци"}});
}

TBuildOtchetWZPForm::TBuildOtchetWZPForm(ui::Component* owner)
    : AnnexDefinitionEditor(owner, "BuildOtchetWZPForm", 9) {
    SetCaption("Създаване на СПРАВКА за вземанията, задълженията и провизиите");
    PageControl1.SetBounds(4, 30, ClientWidth() - 8, ClientHeight() - 34);
    TabSheet1.SetCaption("А. ВЗЕМАНИЯ");
    TabSheet2.SetCaption("Б. ЗАДЪЛЖЕНИЯ");
    TabSheet3.SetCaption("В. ПРОВИЗИИ");
    // Only a later page change runs this handler's work; the first page is set up by the calls at
    // the end of the constructor, with VidSp already 9.
    PageControl1.OnChange = [this](ui::Component&) { PageControl1Change(); };
    SetAnnexColumns({{"P1", "Сума на вземанията"},
                     {"P2", "до 1 година", "Степен на ликвидност"},
                     {"P3", "над 1 година", "Степен на ликвидност"},
                     {"P4", "Стойност на обезпечението"}});
    // Needs the columns from SetAnnexColumns, as it rewrites the ones already in the grid. It also
    // hides P4 and its memo, which the first page does not use.
    ShowPageColumns();
    MoveToPage();
}

void TBuildOtchetWZPForm::MoveToPage() {
    // Each page shows the grid, the memos and the buttons of its own kind.
    ui::TabSheet* sheets[] = {&TabSheet1, &TabSheet2, &TabSheet3};
    // There is one grid and one set of controls, handed from page to page by changing the parent;
    // the memos go along inside MemoPanel. With no active page the index is below 0 and the first
    // page is taken.
    ui::TabSheet* page = sheets[std::clamp(PageControl1.ActivePageIndex(), 0, 2)];
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&DBCtrlGrid1, &MemoPanel, &BGBtn, &EngBtn, &AltBtn,
                                             &ChTbB, &BitBtn3, &BitBtn2, &BitBtn1})
        c->SetParent(page);
}

void TBuildOtchetWZPForm::ShowPageColumns() {
    const int page = std::max(0, PageControl1.ActivePageIndex());
    // Works on the columns as the previous page left them, so titles, bands and visibility are set
    // for each page, not only where it differs from the first. For example, P2 reads "увеличение"
    // on page 2 and has to get "до 1 година" back on page 0.
    std::vector<ui::DBGridColumn> columns = DBCtrlGrid1.Columns();
    for (auto& c : columns) {
        if (c.FieldName == "P1")
            c.Title = page == 0   ? "Сума на вземанията"
                      : page == 1 ? "Сума на задължението"
                                  : "В началото на годината";
        if (c.FieldName == "P2" || c.FieldName == "P3") {
            c.Band = page == 0 ? "Степен на ликвидност" : page == 1 ? "Степен на изискуемост" : "";
            c.Title = page == 2 ? (c.FieldName == "P2" ? "увеличение" : "намаление")
                                : (c.FieldName == "P2" ? "до 1 година" : "над 1 година");
        }
        if (c.FieldName == "P4") {
            c.Visible = page != 0;
            c.Title = page == 1 ? "Стойност на обезпечението" : "В края на годината";
        }
    }
    SetGridColumns(std::move(columns));
    // Keeps the memo in step with the P4 column, which is hidden on the first page only.
    P4DBM.SetVisible(page != 0);
}

void TBuildOtchetWZPForm::PageControl1Change() {
    // VidSp may change only while the table is closed. The filter and BeforePost read it, so a row
    // still open from the old page would be tested or stamped with the new kind.
    CloseTable();
    // Pages 0, 1 and 2 give kinds 9, 10 and 11. This has to be set before OpenTable, so that the
    // filter picks the rows of the new page; the table name stays the same.
    VidSp = 9 + std::max(0, PageControl1.ActivePageIndex());
    ShowPageColumns();
    MoveToPage();
    OpenTable();
}

// ---- Registration -------------------------------------------------------------------------------

namespace {

template <class T> void RegisterMdiEditor(const char* name) {
    features::RegisterFeatureForm(name,
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      T& f = features::CreateFeatureForm<T>(owner);
                                      // Set after creation, from here, so the form classes
                                      // themselves do not fix how they are shown.
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

template <class T> void RegisterModalEditor(const char* name) {
    features::RegisterFeatureForm(name,
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      return features::CreateFeatureForm<T>(owner);
                                  });
}

template <class T> void RegisterAnnexEditor(const char* name) {
    features::RegisterFeatureForm(
        name, [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            T& f = features::CreateFeatureForm<T>(owner);
            // Runs after the constructor and replaces its kind; without a "VidSp" entry the
            // constructor's value stays. If the key comes twice, the last value wins. The columns
            // are already built by then and do not follow the change.
            for (const auto& [key, value] : call.Sets)
                if (key == "VidSp")
                    f.VidSp = static_cast<int>(value.AsInteger());
            return f;
        });
}

} // namespace

void RegisterStatementDefinitionEditors() {
    // The string is the key under which the form is looked up, so renaming a class must not change
    // it unless the callers change too.
    RegisterMdiEditor<TBuildBalansForm>("TBuildBalansForm");
    RegisterMdiEditor<TBuildOtchetForm>("TBuildOtchetForm");
    RegisterModalEditor<TBuildOtchetPPForm>("TBuildOtchetPPForm");
    RegisterModalEditor<TBuildOtchetPP_NewFrm>("TBuildOtchetPP_NewFrm");
    features::RegisterFeatureForm(
        "TBuildIkRezForm", [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            auto& f = features::CreateFeatureForm<TBuildIkRezForm>(owner);
            for (const auto& [key, value] : call.Sets)
                if (key == "IRVid")
                    f.IRVid = static_cast<int>(value.AsInteger()) == 832 ? 832 : 831;
            return f;
        });
    RegisterAnnexEditor<TBuildOtchetDAForm>("TBuildOtchetDAForm");
    RegisterAnnexEditor<TBuildOtchetKapForm>("TBuildOtchetKapForm");
    RegisterAnnexEditor<TBuildOtchetSKapForm>("TBuildOtchetSKapForm");
    RegisterAnnexEditor<TBuildOtchetCKForm>("TBuildOtchetCKForm");
    RegisterAnnexEditor<TBuildOtchetLihForm>("TBuildOtchetLihForm");
    RegisterAnnexEditor<TBuildOtchetFrForm>("TBuildOtchetFrForm");
    RegisterAnnexEditor<TBuildOtchetAPForm>("TBuildOtchetAPForm");
    RegisterAnnexEditor<TBuildOtchetWZPForm>("TBuildOtchetWZPForm");
    // The menu switches the annex table's filter on before the form shows.
    features::RegisterFeatureHandler(
        "OpenOtchDATB", [](features::HandlerStage stage, features::FeatureCall& call) {
            // The handler is called with a stage and acts only after creation, when call.Form can
            // hold the new form.
            if (stage != features::HandlerStage::AfterCreate)
                return;
            // A null pointer or a form outside the annex family gives null here and is left alone.
            if (auto* form = dynamic_cast<AnnexDefinitionEditor*>(call.Form))
                form->SwitchFilterOn();
        });
}

} // namespace ledger
