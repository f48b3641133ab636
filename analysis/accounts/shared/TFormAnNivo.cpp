// The analytic-level chooser over the chart of accounts and the analytic-level catalogue.
#include "analysis/accounts/shared/TFormAnNivo.h"

#include <memory>

#include "common/CatalogTexts.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace analysis {

// Reads an account's name and levels with one query and runs the dialog in which the levels are
// picked. The caller fills the form's public fields before showing it; FormActivate turns them
// into box states once, on the first activation. From then on CB1Click removes a level's filter
// value from AnStr as soon as its box is cleared, while BitBtn1Click writes AnNivoFl only when the
// choice is confirmed. The flag filling_ separates the form's own changes to the boxes from the
// user's.
bool ReadAccountLevels(const std::string& account, std::string& name,
                       std::array<std::string, 5>& levelIds, std::array<std::string, 5>& levels) {
    const std::string suffix = common::CurrentSession().LanguageSuffix;
    const std::string msName = "MS" + suffix, maName = "MA" + suffix;
    data::CheckIdentifier(msName);
    data::CheckIdentifier(maName);
    std::string sql = "SELECT m." + data::QuoteIdentifier(msName) + " AS Name";
    std::string joins;
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        sql += ", m.MS_L" + n + " AS L" + n + ", a" + n + "." + data::QuoteIdentifier(maName) +
               " AS N" + n;
        joins += " LEFT JOIN DBPelva.MA a" + n + " ON a" + n + ".Ma_Id = m.MS_L" + n;
    }
    sql += " FROM DBPelva.MS m" + joins + " WHERE m.Ms_id = :sm";
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, {{"sm", data::Value(account)}}, 1, rows) || !rows ||
        rows->RecordCount() == 0)
        return false;
    rows->First();
    name = rows->FieldByName("Name").AsString();
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        levelIds[static_cast<std::size_t>(i)] = core::Trim(rows->FieldByName("L" + n).AsString());
        levels[static_cast<std::size_t>(i)] = rows->FieldByName("N" + n).AsString();
    }
    return true;
}

TFormAnNivo::TFormAnNivo(ui::Component* owner) : ui::Form(owner, "FormAnNivo") {
    SetCaption("PELVA");
    SetBorderStyle(ui::BorderStyle::Single);
    SetPosition(ui::FormPosition::ScreenCenter);
    LSm.SetCaption("LSm");
    ui::Font blue = LSm.GetFont();
    blue.FontColor = ui::clBlue;
    LSm.SetFont(blue);
    for (int i = 1; i <= 5; ++i) {
        Box(i).SetCaption("AN" + std::to_string(i));
        // CB1Click finds the level through this tag, so it must stay equal to the box's number.
        Box(i).SetTag(i);
        Box(i).OnClick = [this, i](ui::Component&) { CB1Click(Box(i)); };
    }
    CB_Saldo.SetCaption("Без салда");
    CB_Oborot.SetCaption("Без нулеви обороти");
    BitBtn1.SetCaption("ОК");
    BitBtn2.SetCaption("Изход");
    BitBtn2.SetCancel(true);
    BitBtn2.SetModalResult(ui::mrCancel);
    ui::RowLayout rows(Panel1);
    rows.PlaceFree({{&LSm, 50}}, 0);
    for (int i = 1; i <= 5; ++i)
        rows.PlaceFree({{&Box(i), 50}}, i);
    rows.PlaceFree({{&CB_Saldo}, {&CB_Oborot}}, 6);
    rows.PlaceButtons({&BitBtn1, &BitBtn2}, 7);
    // The panel gets its size first, because the form is then laid out around the panel's own
    // size.
    rows.SizeToFit(Panel1);
    ui::RowLayout outer(*this);
    outer.PlaceFree({{&Panel1, ui::RowLayout::kOwnSize}}, 0);
    outer.SizeToFit(*this);
    // This button has no modal result of its own: BitBtn1Click sets it after the bits are
    // collected.
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    OnActivate = [this](ui::Component&) { FormActivate(); };
}

// The level runs from 1 to 5 and is not checked; any other value would read outside the array.
ui::CheckBox& TFormAnNivo::Box(int level) {
    ui::CheckBox* boxes[] = {&CB1, &CB2, &CB3, &CB4, &CB5};
    return *boxes[level - 1];
}

// Levels count from 1 and tokens from 0, so level 2 of "10/20/30///" is token 1, "20".
std::string TFormAnNivo::Item(int level) const {
    return core::Trim(common::StrTokenByString(AnStr, "/", level - 1));
}

void TFormAnNivo::FormActivate() {
    // Filled once, when first shown: coming back from a message box leaves the boxes as they are.
    if (filled_)
        return;
    filled_ = true;
    // CB1Click does nothing while this is set, so changing the boxes here cannot alter AnStr. Each
    // way out below has to clear it, or later clicks would be ignored.
    filling_ = true;
    LSm.SetCaption(Sm);
    for (int i = 1; i <= 5; ++i) {
        plain_[static_cast<std::size_t>(i - 1)] = "AN" + std::to_string(i);
        Box(i).SetCaption(plain_[static_cast<std::size_t>(i - 1)]);
        Box(i).SetVisible(true);
        Box(i).SetChecked(false);
    }
    std::string name;
    // Ids decide whether a level exists; the names serve only as captions.
    std::array<std::string, 5> ids, levels;
    // A plain chooser: no account, or no catalogues to name its levels from.
    if (Sm.empty() || KartMSIdxLok <= 0 || KartMAIdxLok <= 0) {
        filling_ = false;
        return;
    }
    // A failed query ends here as well as an unknown account. The boxes then stay visible and
    // unchecked under their "AN" captions.
    if (!ReadAccountLevels(Sm, name, ids, levels)) {
        filling_ = false;
        ui::ShowPlainMessage("Липсва такава сметка!");
        return;
    }
    LSm.SetCaption(Sm + " " + name);
    for (int i = 1; i <= 5; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        ui::CheckBox& box = Box(i);
        // An empty or zero id means the account does not use this level. The hidden box stays
        // unchecked, so its bit cannot reach the result.
        if (ids[k].empty() || ids[k] == "0") {
            plain_[k].clear();
            box.SetCaption("");
            box.SetVisible(false);
            continue;
        }
        // A level without a catalogue name keeps the caption "AN" with its number.
        if (!levels[k].empty())
            plain_[k] = levels[k];
        box.SetCaption(plain_[k]);
        // Level 3 is tested with 1 << 2 = 4, so AnNivoFl = 5 selects levels 1 and 3.
        if ((AnNivoFl & (1 << (i - 1))) == 0)
            continue;
        const std::string value = Item(i);
        if (value.empty()) {
            box.SetChecked(true);
            continue;
        }
        std::string valueName;
        common::GetAnalyticText(Sm, i, value, 0, "", valueName);
        // Grayed marks a level that is chosen and also limited to one value, which the caption
        // then shows.
        box.SetState(ui::CheckBoxState::Grayed);
        box.SetCaption(plain_[k] + " - " + value + "/" + valueName);
    }
    filling_ = false;
}

void TFormAnNivo::CB1Click(ui::CheckBox& box) {
    // Only clearing a box matters here; a box that becomes checked or grayed leaves AnStr alone.
    if (filling_ || box.State() != ui::CheckBoxState::Unchecked)
        return;
    const int level = box.Tag();
    std::string list;
    // All five places are written, each with its slash, so the other values keep their positions:
    // clearing level 2 turns "10/20/30///" into "10//30///".
    for (int i = 1; i <= 5; ++i)
        list += (i == level ? std::string() : Item(i)) + "/";
    AnStr = list;
    box.SetCaption(plain_[static_cast<std::size_t>(level - 1)]);
}

void TFormAnNivo::BitBtn1Click() {
    // Built up from zero, so old bits do not survive. Levels 1 and 3 with the first option give 1
    // + 4 + 32 = 37. Grayed boxes count as chosen.
    int bits = 0;
    for (int i = 1; i <= 5; ++i)
        if (Box(i).State() != ui::CheckBoxState::Unchecked)
            bits |= 1 << (i - 1);
    if (CB_Saldo.Checked())
        bits |= kAnNivoBezSaldo;
    if (CB_Oborot.Checked())
        bits |= kAnNivoBezOborot;
    AnNivoFl = bits;
    SetModalResult(ui::mrOk);
}

} // namespace analysis
