// The recipe window: its controls by rows, the field checks, the recipe's load, the lines and
// their grid, valuation, import, preview, deletion, save and the copy by sizes.
#include "production/recipes/TRecepForm.h"
#include "platform/ui/UserInput.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/LineEntry.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/TypedWork.h"
#include "features/FeatureForms.h"
#include "ledger/StockAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/ui/Application.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"
#include "production/AltCodeSearch.h"
#include "production/recipes/RecipeResources.h"
#include "production/recipes/TPrnRecepta.h"
#include "production/recipes/TResourcesForm.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/StepDialog.h"
#include "server/TServerMethods1Client.h"

namespace production {

namespace {

namespace le = documents::line_entry;

// Edits one recipe: the head lives in the edit fields, the lines in Redove, and the grid and
// NeedsTB are views rebuilt from Redove by ShowLines. Leaving the recipe number loads a stored
// recipe; the resource dialog, the import and the move buttons then change Redove and set
// linesChanged_. Valuation writes prices to the two views only, and the preview prints NeedsTB as
// it stands. Saving needs CanZapis, which ControlFields sets once the field checks pass. With
// BYCustFl on, the product field holds a client and the recipe number a year.
constexpr int kRecipeFeature = 333;
constexpr int kMenuGroup = 300;
constexpr int kReopenMessage = 2015;
constexpr const char* kRecipeCaption = "PELVA '98";
constexpr const char* kNoRecords = "Няма въведени записи.";

void SayRecipe(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtInformation, kRecipeCaption, {ui::mbOK});
}

double ReadHeadField(const ui::Edit& e) {
    return core::ParseAmount(core::Trim(e.Text()));
}

// Lets Head build a record from unreadable text too: "abc" counts as 0, while "2" stays 2.
double ReadHeadOr0(const ui::Edit& e) {
    const double v = ReadHeadField(e);
    return v == core::kNotANumber ? 0 : v;
}

} // namespace

TRecepForm::TRecepForm(ui::Component* owner) : ui::Form(owner, "RecepForm") {
    SetTag(kRecipeFeature);
    SetCaption("Рецепти за производство");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetKeyPreview(true);
    // Read before the rows are laid out, because captions, enabled fields and the later product
    // check depend on it.
    BYCustFl = common::ReadBoolSetting(1, 390, 3912, 106);
    // The tags are more than identifiers: ControlFields compares them with its thresholds to
    // decide how many fields to check. A field's tag must therefore follow the order of entry, and
    // 1000 lets the exit button pass unchecked.
    const std::pair<ui::Control*, int> tags[] = {
        {&NMatE, 10},      {&NRecE, 20},       {&RecTextE, 30}, {&KolE, 40},
        {&NormoTE, 50},    {&RascenkaE, 60},   {&BrakE, 70},    {&TockiE, 80},
        {&ResBtn, 220},    {&KorBtn, 230},     {&DelBtn, 240},  {&ValBtn, 250},
        {&ImportBtn, 260}, {&PreviewBtn, 270}, {&DownBtn, 280}, {&UpBtn, 290},
        {&EraseBtn, 300},  {&ZapisBtn, 310},   {&CopyBtn, 320}, {&IzhodBtn, 1000}};
    for (const auto& [c, tag] : tags)
        c->SetTag(tag);
    ResBtn.SetCaption("&Ресурси");
    KorBtn.SetCaption("&КОРЕКЦИЯ");
    DelBtn.SetCaption("&ИЗТРИВАНЕ");
    ValBtn.SetCaption("&Остойностяване");
    ImportBtn.SetCaption("Импорт");
    PreviewBtn.SetCaption("Преглед");
    DownBtn.SetCaption("▼");
    UpBtn.SetCaption("▲");
    EraseBtn.SetCaption("Заличаване");
    ZapisBtn.SetCaption("ЗАПИС");
    IzhodBtn.SetCaption("ИЗХОД");
    CopyBtn.SetCaption("Копиране по размери");
    // Stays hidden until FillRecepta has run through without a loading error.
    CopyBtn.SetVisible(false);
    MqrkaCB.SetStyle(ui::ComboStyle::DropDownList);
    DescM.SetMaxLength(2000);
    RedSG.SetColCount(8);
    RedSG.SetFixedCols(0);
    RedSG.SetFixedRows(1);
    // One heading row and one blank row, the least the grid keeps even without lines.
    RedSG.SetRowCount(2);
    const char* headers[] = {"No",    "Група",      "N ресурс", "Наименование",
                             "Мярка", "Количество", "Отпадък",  "Точки"};
    for (int c = 0; c < 8; ++c)
        RedSG.SetCells(c, 0, headers[c]);

    ui::RowLayout rows(*this);
    rows.Place(NMatC, BYCustFl ? "Клиент:" : "N изделие:", {{&NMatE, 16}, {&NMatL, 40}}, 0);
    rows.Place(NRecC, BYCustFl ? "Година:" : "№ рецепта:", {{&NRecE, 10}, {&RecTextE, 46}}, 1);
    rows.Place(KolC, "Количество:", {{&KolE, 12}, {&MqrkaCB, 12}}, 2);
    // Rejects and points beside norm time and piece rate, their captions as cells of the row.
    BrakC.SetCaption("Брак:");
    TockiC.SetCaption("Точки:");
    rows.Place(NormoTC, "Нормовреме:", {{&NormoTE, 12}, {&BrakC}, {&BrakE, 12}}, 3);
    rows.Place(RascenkaC, "Разценка:", {{&RascenkaE, 12}, {&TockiC}, {&TockiE, 12}}, 4);
    rows.Place(DescC, "Описание:", DescM, 60, 5, 0, 2);
    rows.PlaceFree({{&ResBtn}, {&KorBtn}, {&DelBtn}, {&ValBtn}, {&ImportBtn}, {&PreviewBtn}}, 7);
    rows.PlaceFree({{&RedSG, 80}}, 8, 0, 10);
    rows.PlaceFree({{&DownBtn, 3}, {&UpBtn, 3}, {&TotalL, 40}}, 18);
    rows.PlaceButtons({&CopyBtn, &EraseBtn, &ZapisBtn, &IzhodBtn}, 19);
    SetBounds(0, 0, rows.Width(), rows.Height());
    if (BYCustFl) {
        SetCaption("Информация за отглежданите култури по клиенти");
        for (ui::Edit* e : {&RascenkaE, &TockiE, &NormoTE, &BrakE})
            e->SetEnabled(false);
    }

    // Enter moves on from field to field, except in the description, where it has to stay
    // available for a new line.
    OnKeyPress = [this](ui::Component& s, char32_t& key) {
        if (ActiveControl() != &DescM)
            common::EnterAsTab(s, key);
    };
    // Entering a field checks the ones before it. The product field is missing here because
    // nothing precedes it.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&NRecE, &RecTextE, &KolE, &NormoTE,
                                                              &RascenkaE, &BrakE, &TockiE})
        c->OnEnter = [this, c](ui::Component&) { ControlFields(*c); };
    NMatE.OnExit = [this](ui::Component&) { NMatEExit(); };
    NRecE.OnExit = [this](ui::Component&) { NRecEExit(); };
    NMatE.OnDblClick = [this](ui::Component&) { NMatEDblClick(); };
    NRecE.OnDblClick = [this](ui::Component&) { NRecEDblClick(); };
    NMatE.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            // Zeroing the key marks it as used up, so it gets no further handling once the list
            // has opened.
            key = 0;
            NMatEDblClick();
        } else if (key == ui::VK_F11) {
            key = 0;
            if (const auto code = SearchByAltCode())
                NMatE.SetText(*code);
        }
    };
    NRecE.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            NRecEDblClick();
        }
    };
    // Wraps a parameterless void method as a click handler. Zapis returns a bool and MoveRed needs
    // a direction, so those are wired by lambdas of their own.
    const auto on = [this](void (TRecepForm::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    ResBtn.OnClick = on(&TRecepForm::NewResource);
    KorBtn.OnClick = on(&TRecepForm::CorrectResource);
    DelBtn.OnClick = on(&TRecepForm::EraseRed);
    ValBtn.OnClick = on(&TRecepForm::Valuate);
    ImportBtn.OnClick = on(&TRecepForm::ImportLines);
    PreviewBtn.OnClick = on(&TRecepForm::Preview);
    DownBtn.OnClick = [this](ui::Component&) { MoveRed(true); };
    UpBtn.OnClick = [this](ui::Component&) { MoveRed(false); };
    EraseBtn.OnClick = on(&TRecepForm::EraseRecepta);
    ZapisBtn.OnClick = [this](ui::Component&) { Zapis(); };
    IzhodBtn.OnClick = [this](ui::Component&) { Close(); };
    // The lambda reads linesChanged_ at the moment of the question, not its value at construction.
    documents::AskBeforeDroppingWork(*this, [this] { return linesChanged_; });
    CopyBtn.OnClick = on(&TRecepForm::CopyBySizes);
    RedSG.OnDblClick = on(&TRecepForm::CorrectResource);
    // ShowLines and Valuate empty and refill this table, so its fields must exist before either
    // runs.
    MakeNeedsTable(NeedsTB);
}

// ---- Field checks ------------------------------------------------------------------------

bool TRecepForm::CheckProduct() {
    const std::string code = core::Trim(NMatE.Text());
    // In client mode the code is looked up among the clients, and a code over 20 characters is
    // refused before the lookup.
    if (BYCustFl) {
        std::string name;
        if (core::Length(code) > 20 ||
            !common::KartNoToName("FBDATA", "Klienty", "Text_text", code, name, true)) {
            SayRecipe("N материал " + code + " не фигурира в картотеката.");
            return false;
        }
        // The name may come back as several parts divided by a zero character; only the first is
        // shown, so "A\0B" gives "A".
        NMatL.SetCaption(core::Trim(core::Split(name, '\0').front()));
        return true;
    }
    const auto card = FindProduct(code);
    if (!card) {
        SayRecipe("N материал " + code + " не фигурира в картотеката.");
        return false;
    }
    // A blocked product counts as a failed check although its card exists, so it stops the save as
    // well.
    if (card->Blocked) {
        ui::ShowMessageDialog("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nИзбраният "
                              "код е БЛОКИРАН !!!!",
                              ui::mtWarning, kRecipeCaption, {ui::mbOK});
        return false;
    }
    NMatL.SetCaption(card->Name);
    return true;
}

// A readable number is rewritten in the mask's format; an unreadable one stays as typed so that
// the user can correct it.
bool TRecepForm::CheckNumber(ui::Edit& field, const std::string& mask) {
    const double v = ReadHeadField(field);
    if (v == core::kNotANumber)
        return false;
    field.SetText(core::FormatFloat(mask, v));
    return true;
}

// Checks the fields that come before Sender and puts the focus on the first one that fails.
// Entering BrakE, tag 70, checks product, quantity, norm time and piece rate and stops at
// threshold 80; the save button, tag 310, runs all the checks.
void TRecepForm::ControlFields(ui::Control& Sender) {
    const int T = Sender.Tag();
    if (T >= 1000) {
        CanZapis = true;
        return;
    }
    // Moving the focus to a failed field fires its OnEnter, which leads back here. The guard makes
    // that inner call return before it touches CanZapis.
    const ui::ReentryGuard reset(busy_);
    if (reset.Again())
        return;
    // Stays false on an early return from a failed check, which is what holds back Zapis.
    CanZapis = false;
    const std::string q = le::QuantityMask();
    // Each threshold is the field's own tag plus 10, so a field is checked only once a later one
    // is entered. Keep the entries ascending: the loop stops at the first threshold above the
    // sender's tag.
    const struct {
        int threshold;
        ui::Edit* field;
        std::function<bool()> check;
    } checks[] = {{20, &NMatE, [this] { return CheckProduct(); }},
                  {50, &KolE, [this, q] { return CheckNumber(KolE, q); }},
                  {60, &NormoTE, [this, q] { return CheckNumber(NormoTE, q); }},
                  {70, &RascenkaE, [this, q] { return CheckNumber(RascenkaE, q); }},
                  {80, &BrakE, [this, q] { return CheckNumber(BrakE, q); }},
                  {90, &TockiE, [this] { return CheckNumber(TockiE, le::PriceMask()); }}};
    for (const auto& c : checks) {
        if (T < c.threshold)
            break;
        if (!c.check()) {
            le::TryFocus(*c.field);
            return;
        }
    }
    CanZapis = true;
}

// ---- Product, units and the recipe's load ------------------------------------------------

void TRecepForm::SetMqrkaCB() {
    // The combo box and MqrkaIndxSL are parallel lists: position i shows the short name of the
    // unit whose code is at i. They are cleared and filled together, and an unknown or blocked
    // product leaves both empty.
    MqrkaCB.Items().Clear();
    MqrkaIndxSL.clear();
    const auto card = FindProduct(NMatE.Text());
    if (!card)
        return;
    if (card->Blocked) {
        ui::ShowMessageDialog("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nИзбраният "
                              "код е БЛОКИРАН !!!!",
                              ui::mtWarning, kRecipeCaption, {ui::mbOK});
        le::TryFocus(NMatE);
        return;
    }
    for (const std::string& unit : {card->FirstMr, card->SecondMr}) {
        // An empty unit is skipped in both lists, so a product with only a second unit has it at
        // position 0.
        if (unit.empty())
            continue;
        MqrkaIndxSL.push_back(unit);
        MqrkaCB.Items().Add(UnitShortName(unit));
    }
    if (!MqrkaIndxSL.empty())
        MqrkaCB.SetItemIndex(0);
}

// The units are read only while none are listed or selected; client mode has no product card to
// read them from.
void TRecepForm::NMatEExit() {
    if (core::Trim(NMatE.Text()).empty() || BYCustFl)
        return;
    if (MqrkaCB.Items().Count() == 0 || core::Trim(MqrkaCB.Text()).empty())
        SetMqrkaCB();
}

void TRecepForm::NRecEExit() {
    if (core::Trim(NMatE.Text()).empty() || core::Trim(NRecE.Text()).empty())
        return;
    FillRecepta();
}

// Loads the recipe named by the two code fields. A loading error leaves the window untouched. When
// there is no such recipe the head fields keep their text, but the lines are still replaced by
// what was loaded.
void TRecepForm::FillRecepta() {
    const std::string product = core::Trim(NMatE.Text()), recipe = core::Trim(NRecE.Text());
    LoadedRecipe r;
    try {
        r = LoadStoredRecipe(product, recipe);
    } catch (const std::exception&) {
        SayRecipe("Error reading remote data");
        return;
    }
    if (r.Head) {
        const RecipeHead& h = *r.Head;
        const std::string q = le::QuantityMask();
        RecTextE.SetText(h.RecName);
        KolE.SetText(core::FormatFloat(q, h.Kol));
        NormoTE.SetText(core::FormatFloat(q, h.NormTime));
        RascenkaE.SetText(core::FormatFloat(q, h.PieceRate));
        BrakE.SetText(core::FormatFloat(q, h.Brak));
        TockiE.SetText(core::FormatFloat(le::PriceMask(), h.Tochki));
        DescM.SetText(DescrFromStored(h.Descr));
        // The unit list has to be there before the stored unit can be selected by its position.
        if (MqrkaIndxSL.empty())
            SetMqrkaCB();
        // Position 0 is taken when the stored code is the first one or the only one listed;
        // otherwise it is position 1. With units "1" and "2", a stored "2" selects 1.
        if (!MqrkaIndxSL.empty())
            MqrkaCB.SetItemIndex(h.MrId == MqrkaIndxSL.front() || MqrkaIndxSL.size() < 2 ? 0 : 1);
    } else {
        SayRecipe("Не е намерена рецепта с номер:" + recipe + " за изделие:" + product);
    }
    Redove.clear();
    // The lines are refreshed, stamped with the codes from the fields and then moved, so r.Lines
    // holds nothing usable after the loop.
    for (RecipeLine& l : r.Lines) {
        RefreshRecipeLine(l.No, l);
        l.IzdelieID = product;
        l.RecNom = recipe;
        Redove.push_back(std::move(l));
    }
    // A stored recipe shown is no typed work: the numbers only opened it.
    linesChanged_ = false;
    // Without a head the typed fields stay marked as the user's work.
    if (r.Head)
        ui::ClearUserEdited(*this);
    ShowLines();
    // Passing the save button runs the full set of checks, which sets CanZapis for the recipe just
    // shown.
    ControlFields(ZapisBtn);
    CopyBtn.SetVisible(true);
}

void TRecepForm::NMatEDblClick() {
    std::string filter;
    if (!BYCustFl) {
        if (common::ReadBoolSetting(4, 702, 755, 605))
            filter = "(FlGp=1)";
        // The two conditions are independent. Both together give "(FlGp=1) And (Not(id
        // Like('%.%')))"; the second alone goes in without the " And ".
        if (common::ReadBoolSetting(1, 300, 333, 1))
            filter += std::string(filter.empty() ? "" : " And ") + "(Not(id Like('%.%')))";
    }
    std::string chosen;
    common::ShowHelpList(NMatE.Text(), "FBDATA", BYCustFl ? "Klienty" : "Mat", "Id", "Text_text",
                         "", "", filter, 4, 702, 755, "755. Картотека - Материали",
                         "Означение#150@Наименование#500", 0, chosen);
    if (chosen.empty())
        return;
    NMatE.SetText(chosen);
    // A refused code stays in the field, but its units are not loaded and the focus does not move
    // on.
    if (CheckProduct()) {
        NMatEExit();
        le::TryFocus(NRecE);
    }
}

void TRecepForm::NRecEDblClick() {
    // The setting widens the list from the current product's recipes to those of all products;
    // product then brings back whose recipe was chosen.
    const bool allProducts = common::ReadBoolSetting(6, 30, 311, 525);
    std::unique_ptr<data::MemTable> rows;
    const std::string sql = "SELECT ReceptaID, Rec_Text, IzdelieID FROM DBProd.Recepti";
    const bool read =
        allProducts
            ? common::ServerSqlTable(sql + " ORDER BY ReceptaID", {}, 1, rows)
            : common::ServerSqlTable(sql + " WHERE IzdelieID = :product ORDER BY ReceptaID",
                                     {{"product", data::Value(core::Trim(NMatE.Text()))}}, 1, rows);
    if (!read || !rows)
        return;
    std::string chosen, product;
    common::ShowHelpListEx(NRecE.Text(), "LocalCDS", "Recepti", "ReceptaID", "Rec_Text", "",
                           "IzdelieID", product, 0, 0, 0, "", 550, 350, -1, -1, true,
                           "№ Рецепта#100@Наименование#400", "", "", "", false, "", "", rows.get(),
                           chosen);
    if (chosen.empty())
        return;
    NRecE.SetText(chosen);
    if (allProducts && !core::Trim(product).empty() &&
        core::Trim(product) != core::Trim(NMatE.Text())) {
        // A recipe of another product becomes a template for this one.
        const std::string own = NMatE.Text();
        // FillRecepta takes the product from the field, so the other product's code stands there
        // just for the load.
        NMatE.SetText(core::Trim(product));
        FillRecepta();
        NMatE.SetText(own);
        // The load has stamped the lines with the other product, so they are given this one's code
        // again.
        for (RecipeLine& l : Redove)
            l.IzdelieID = core::Trim(own);
        return;
    }
    FillRecepta();
}

// ---- Lines -------------------------------------------------------------------------------

void TRecepForm::ShowRow(int index) {
    const RecipeLine& l = Redove[index];
    const int row = index + 1;
    // Grid row 0 holds the headings, so line index 0 is shown in row 1. The grid only grows here;
    // ShowLines is what shrinks it.
    if (RedSG.RowCount() < row + 1)
        RedSG.SetRowCount(row + 1);
    std::string name = l.Name;
    // The description is added to the displayed text only; the line's own name is left alone.
    if (common::ReadBoolSetting(1, 390, 3912, 122) && !l.Descr.empty())
        name += " (" + l.Descr + ")";
    const std::string cells[] = {std::to_string(l.No),
                                 l.Kind,
                                 l.NeedID,
                                 name,
                                 l.MrName,
                                 core::FormatFloat(le::QuantityMask(), l.Kol),
                                 core::FormatFloat(le::QuantityMask(), l.Waste),
                                 core::FormatFloat(le::PriceMask(), l.Tochki)};
    for (int c = 0; c < 8; ++c)
        RedSG.SetCells(c, row, cells[c]);
}

// Rebuilds both views from Redove and has to follow any change to it. The grid keeps at least two
// rows: no lines give 2, five lines give 6, and row 1 is blanked first so an emptied recipe shows
// no old line.
void TRecepForm::ShowLines() {
    RedSG.SetRowCount(std::max<int>(2, static_cast<int>(Redove.size()) + 1));
    for (int c = 0; c < 8; ++c)
        RedSG.SetCells(c, 1, "");
    for (int i = 0; i < static_cast<int>(Redove.size()); ++i)
        ShowRow(i);
    // Valuate renames these two headings and fills the total, so a plain view of the lines has to
    // undo both.
    RedSG.SetCells(6, 0, "Отпадък");
    RedSG.SetCells(7, 0, "Точки");
    TotalL.SetCaption("");
    NeedsTB.EmptyDataSet();
    for (const RecipeLine& l : Redove)
        AppendNeedsRow(NeedsTB, l);
}

// Keeps No equal to position plus one. Erasing the second of four lines leaves 1, 3, 4, which
// become 1, 2, 3.
void TRecepForm::Renumber() {
    for (std::size_t i = 0; i < Redove.size(); ++i)
        Redove[i].No = static_cast<int>(i) + 1;
}

// The dialog fills a local line, so cancelling leaves Redove as it was.
void TRecepForm::NewResource() {
    RecipeLine line;
    const int no = static_cast<int>(Redove.size()) + 1;
    if (!ShowRecipeResourceDialog(no, LastRCIdx, line, core::Trim(NRecE.Text()),
                                  core::Trim(NMatE.Text()), DFRes))
        return;
    line.No = no;
    Redove.push_back(std::move(line));
    linesChanged_ = true;
    ShowLines();
    // The line number doubles as the grid row, since the heading takes row 0.
    RedSG.SetRow(no);
}

void TRecepForm::CorrectResource() {
    if (Redove.empty()) {
        SayRecipe(kNoRecords);
        return;
    }
    // With the heading row selected the index would be -1; the clamp turns that into the first
    // line. It relies on the check above, because an empty list would make the upper bound smaller
    // than the lower.
    const int index = std::clamp(RedSG.Row() - 1, 0, static_cast<int>(Redove.size()) - 1);
    RecipeLine line = Redove[index];
    // A correction hands the dialog a throwaway string where a new line hands it DFRes, so the
    // default kept for new lines is not involved.
    std::string noDefault;
    if (!ShowRecipeResourceDialog(line.No, LastRCIdx, line, "", "", noDefault))
        return;
    Redove[index] = std::move(line);
    linesChanged_ = true;
    ShowLines();
    RedSG.SetRow(index + 1);
}

void TRecepForm::EraseRed() {
    if (Redove.empty()) {
        SayRecipe(kNoRecords);
        return;
    }
    if (ui::AskYesNo("Изтриване на реда?") != ui::mrYes)
        return;
    const int index = std::clamp(RedSG.Row() - 1, 0, static_cast<int>(Redove.size()) - 1);
    Redove.erase(Redove.begin() + index);
    linesChanged_ = true;
    // The numbers are closed up before the views are rebuilt, because ShowLines copies No into
    // both.
    Renumber();
    ShowLines();
}

void TRecepForm::MoveRed(bool down) {
    const int index = RedSG.Row() - 1;
    const int other = down ? index + 1 : index - 1;
    // A move past either end does nothing: with three lines, moving the third down gives other =
    // 3, which equals the size.
    if (index < 0 || other < 0 || other >= static_cast<int>(Redove.size()) ||
        index >= static_cast<int>(Redove.size()))
        return;
    std::swap(Redove[index], Redove[other]);
    linesChanged_ = true;
    Renumber();
    ShowLines();
    // The selection follows the moved line, so repeated clicks carry the same line further.
    RedSG.SetRow(other + 1);
}

// ---- Valuation ---------------------------------------------------------------------------

void TRecepForm::Valuate() {
    if (Redove.empty()) {
        SayRecipe("Няма  данни за справката!");
        return;
    }
    // Choice 1 is the price list; the other answer takes prices from the stock of a warehouse.
    int choice = 0;
    if (reporting::AskTwoOptionsStep("Остоностяване по ", "По ценова листа",
                                     "По наличност (средно претеглена)", choice,
                                     false) != reporting::kStepOk)
        return;
    std::string priceList, warehouse;
    data::MemTable stock;
    if (choice == 1) {
        priceList = core::Trim(common::GetNastr(1, 703, 789, 4003));
        if (!reporting::AskPriceKind("", priceList))
            return;
        priceList = core::Trim(priceList);
    } else {
        if (reporting::AskWarehouseStep(warehouse, false, "Посочете склад ") != reporting::kStepOk)
            return;
        warehouse = core::Trim(warehouse);
        ledger::StockAtDateQuery q;
        q.Subject = "M";
        q.Warehouse = warehouse;
        q.Date = core::Date();
        q.ByBatches = true;
        // Gives up only when the load reports failure and the table is not open either; an open
        // table is used whatever the result.
        if (!ledger::LoadStockAtDate(q, stock) && !stock.Active())
            return;
    }
    // The waste and points columns are borrowed for price and value until the next ShowLines puts
    // them back.
    RedSG.SetCells(6, 0, "Ед. Цена");
    RedSG.SetCells(7, 0, "Стойност");
    NeedsTB.EmptyDataSet();
    double total = 0;
    for (std::size_t i = 0; i < Redove.size(); ++i) {
        const RecipeLine& l = Redove[i];
        std::optional<double> price;
        if (choice == 1) {
            price = PriceListPrice(l.NeedID, priceList);
        } else if (stock.Active()) {
            // The table is searched from the top for each line, and the first row matching both
            // warehouse and resource gives the price.
            for (stock.First(); !stock.Eof(); stock.Next())
                if (le::FieldText(stock, "An1") == warehouse &&
                    le::FieldText(stock, "An2") == l.NeedID) {
                    price = le::FieldNumber(stock, "NalEdc");
                    break;
                }
        }
        // Price and value go into a copy of the line, in Waste and Tochki, where the preview's
        // price and value columns look for them. Redove keeps the real waste and points, so a save
        // after a valuation does not store prices in their place.
        RecipeLine row = l;
        row.No = static_cast<int>(i) + 1;
        row.Waste = row.Tochki = 0;
        const int gridRow = static_cast<int>(i) + 1;
        if (price) {
            // The price is rounded first and the value computed from the rounded price, so
            // quantity times the shown price agrees with the shown value. A price of 2.50 and a
            // quantity of 4 add 10.00 to the total, which sums the rounded values.
            const double unit = common::RoundUpByMask(le::PriceMask(), *price);
            const double value = common::RoundUpByMask(le::AmountMask(), l.Kol * unit);
            RedSG.SetCells(6, gridRow, core::FormatFloat(le::PriceMask(), unit));
            RedSG.SetCells(7, gridRow, core::FormatFloat(le::AmountMask(), value));
            total += value;
            row.Waste = unit;
            row.Tochki = value;
        } else {
            // A line without a price shows a blank price and a zero value and adds nothing to the
            // total, but it still gets its row in NeedsTB.
            RedSG.SetCells(6, gridRow, "");
            RedSG.SetCells(7, gridRow, "0.00");
        }
        AppendNeedsRow(NeedsTB, row);
    }
    TotalL.SetCaption("Обща стойност: " + core::FormatFloat(le::AmountMask(), total));
}

// ---- Import ------------------------------------------------------------------------------

void TRecepForm::ImportLines() {
    // Answering no keeps the present lines, and the imported ones go after them.
    if (!Redove.empty() &&
        ui::AskYesNo("Избраната рецепта не е празна!\r\nЖелаете ли текущите редове да бъдат "
                     "изтрити?") == ui::mrYes) {
        Redove.clear();
        ShowLines();
    }
    std::string file;
    if (!ui::OpenFileDialog("Импорт", "Текстови файлове|*.txt;*.csv|Всички файлове|*.*", true,
                            file))
        return;
    std::string text;
    try {
        // With an error code file_size reports a failure instead of throwing a filesystem
        // exception, which the handler for core::Error below would not catch.
        std::error_code ec;
        const auto size = std::filesystem::file_size(file, ec);
        if (ec)
            throw core::Error("Файлът не може да бъде прочетен: " + file);
        // The size is checked before reading, so an oversized file is not pulled into memory.
        if (size > kMaxImportBytes)
            throw core::Error("Файлът е твърде голям за импорт!");
        std::ifstream in(file, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str();
        // Numbering goes on after the lines already there: with three present the first import is
        // number 4. The text is parsed completely before Redove is touched, so an error in it adds
        // no lines at all.
        ImportedLines imported =
            ImportRecipeLines(text, static_cast<int>(Redove.size()) + 1, core::Trim(NMatE.Text()),
                              core::Trim(NRecE.Text()));
        for (RecipeLine& l : imported.Lines)
            Redove.push_back(std::move(l));
        linesChanged_ = true;
        ShowLines();
        if (imported.Skipped > 0)
            SayRecipe("Пропуснати редове с непознат код: " + std::to_string(imported.Skipped));
    } catch (const core::Error& e) {
        SayRecipe(e.Message());
    }
}

// ---- Preview -----------------------------------------------------------------------------

void TRecepForm::Preview() {
    int choice = 0;
    if (!reporting::AskTwoOptions("Сортиране по ", "Номер на ред", "По група,подгрупа,вид", choice))
        return;
    // NeedsTB is printed as last filled: after a valuation it carries prices and values, after any
    // ShowLines the lines' own waste and points. Choice 2 sorts by group, subgroup and kind.
    PreviewRecipe(NeedsTB, choice == 2, core::Trim(NMatE.Text()) + " - " + NMatL.Caption(),
                  core::Trim(NRecE.Text()) + " - " + RecTextE.Text());
}

// ---- Delete, save, copy ------------------------------------------------------------------

void TRecepForm::EraseRecepta() {
    if (ui::AskYesNo("Изтриване на рецептата?") != ui::mrYes)
        return;
    if (Redove.empty()) {
        SayRecipe(kNoRecords);
        return;
    }
    // msg gets its text from the server call or from a caught exception; if both leave it empty, a
    // general message is shown instead.
    std::string msg;
    bool ok = false;
    try {
        ok = common::ConnectedServer().Prod_DeleteRecipe(core::Trim(NMatE.Text()),
                                                         core::Trim(NRecE.Text()), msg);
    } catch (const std::exception& e) {
        msg = e.what();
    }
    if (!ok) {
        ui::ShowMessageDialog(msg.empty() ? "Рецептата не е изтрита!" : msg, ui::mtError,
                              kRecipeCaption, {ui::mbOK});
        return;
    }
    Redove.clear();
    ShowLines();
    // Comes last because it closes this form.
    ReopenRecipesForm(*this);
}

RecipeHead TRecepForm::Head() const {
    RecipeHead h;
    h.IzdelieID = core::Trim(NMatE.Text());
    const int unit = MqrkaCB.ItemIndex();
    // The combo position is turned back into a unit code through the parallel list; with no unit
    // selected the code is empty.
    h.MrId = unit >= 0 && unit < static_cast<int>(MqrkaIndxSL.size()) ? MqrkaIndxSL[unit] : "";
    h.RecNom = core::Trim(NRecE.Text());
    h.RecName = RecTextE.Text();
    h.Kol = ReadHeadOr0(KolE);
    h.NormTime = ReadHeadOr0(NormoTE);
    h.PieceRate = ReadHeadOr0(RascenkaE);
    h.Brak = ReadHeadOr0(BrakE);
    h.Tochki = ReadHeadOr0(TockiE);
    // The counterpart of DescrFromStored in FillRecepta; the two conversions have to stay a pair.
    h.Descr = DescrToStored(DescM.Text());
    return h;
}

bool TRecepForm::Zapis() {
    // Runs the checks afresh, because a field may have changed since CanZapis was last set.
    ControlFields(ZapisBtn);
    if (Redove.empty()) {
        ui::ShowMessageDialog("Няма въведени редове!", ui::mtWarning, kRecipeCaption, {ui::mbOK});
        return false;
    }
    if (!CanZapis)
        return false;
    const RecipeHead head = Head();
    // Written as a negation so that anything not greater than 0 is refused; an unreadable quantity
    // arrives here as 0.
    if (!(head.Kol > 0)) {
        SayRecipe("Количеството на рецептата трябва да е по-голямо от 0!");
        le::TryFocus(KolE);
        return false;
    }
    // ControlFields has no check for the recipe number, so an empty one is stopped here, with the
    // focus as the only sign.
    if (head.RecNom.empty()) {
        le::TryFocus(NRecE);
        return false;
    }
    try {
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return false;
        // The lines are stamped with the head's codes, which may have been retyped since the load,
        // so head and lines go out under one key. A copy is used, so a failed save leaves Redove
        // unchanged.
        std::vector<RecipeLine> lines = Redove;
        for (RecipeLine& l : lines) {
            l.IzdelieID = head.IzdelieID;
            l.RecNom = head.RecNom;
        }
        AppendRecipeRecords(head, lines, *records);
        return documents::SaveDocumentAndReopen(*this, records, *stream, core::Date(),
                                                kReopenMessage, kMenuGroup);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, kRecipeCaption, {ui::mbOK});
        return false;
    }
}

void TRecepForm::CopyBySizes() {
    const std::string product = core::Trim(NMatE.Text());
    // The size is the last two characters of the product code: "12340" gives 40 and "12301" gives
    // 1. Characters that are no number give 0 and are refused.
    const int size = static_cast<int>(
        core::ParseAmountDef(core::Copy(product, core::Length(product) - 1, 2), 0));
    if (size != 1 && size != 40) {
        SayRecipe("За да се извърши правилно копиранто, рецептата трябва да е за номер 40");
        return;
    }
    const int unit = MqrkaCB.ItemIndex();
    const std::string mr =
        unit >= 0 && unit < static_cast<int>(MqrkaIndxSL.size()) ? MqrkaIndxSL[unit] : "";
    bool ok = false;
    try {
        // The head fields go over as the texts now on screen, but the lines in Redove are not
        // passed, so unsaved changes to them take no part in the copy.
        ok = common::ConnectedServer().CopyRecepti(
            product, core::Trim(NRecE.Text()), RecTextE.Text(), KolE.Text(), NormoTE.Text(),
            RascenkaE.Text(), TockiE.Text(), BrakE.Text(), mr);
    } catch (const std::exception&) {
        ok = false;
    }
    SayRecipe(ok ? "Копирането завърши успешно!!!" : "Възникна грешка при  копирането!");
}

// ---- Opening -----------------------------------------------------------------------------

TRecepForm& OpenRecipesForm(int feature) {
    ui::Form* main = ui::App().MainForm();
    TRecepForm& f = features::CreateFeatureForm<TRecepForm>(main);
    // A positive feature number becomes the form's tag; 0 or less falls back to the recipes' own
    // number.
    f.SetTag(feature > 0 ? feature : kRecipeFeature);
    // Under a main window the form becomes its child and is freed on closing, so the returned
    // reference must not be used after that.
    if (main != nullptr) {
        f.SetFormStyle(ui::FormStyle::MDIChild);
        f.OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    }
    f.Show();
    return f;
}

// The typed work is forgotten before Close, so that the question about unsaved lines does not hold
// up the closing. The reopening is then posted as a message to the main window; without one the
// form just closes.
void ReopenRecipesForm(TRecepForm& form) {
    form.ForgetTypedWork(); // the recipe is gone from the disk
    form.Close();
    if (ui::Form* main = ui::App().MainForm())
        ui::App().PostMessage(*main, kReopenMessage, kMenuGroup, kRecipeFeature);
}

} // namespace production
