// The tape articles' code generator: the recipe is written by GenerateTapeRecipe on the server,
// in one transaction, or not at all.
#include "custom/codes/TYulmoCodeNew_Frm.h"

#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "custom/codes/CodeSegments.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace custom {

// Joins a kind of material, a base material and a size into one code and, if GenRcp is ticked, has
// the server write the recipe before the dialog closes. Material and size are read-only edits
// filled from pick lists, which also set the names that Composed appends. CreateBtn carries no
// modal result of its own: CreateBtnClick sets it as its last step, so a missing field or an
// unwritten recipe keeps the dialog open.
TYulmoCodeNew_Frm::TYulmoCodeNew_Frm(ui::Component* owner) : ui::Form(owner, "YulmoCodeNew_Frm") {
    SetCaption("Генериране на атикулен код");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    VidMat.SetMaxLength(1);
    VidMat.SetText("1");
    VidMat.SetHint("1 - Хартия\n2 - Плат\n3 - SB");
    CodeMat.SetMaxLength(13);
    CodeMat.SetReadOnly(true);
    Razmer.SetMaxLength(6);
    Razmer.SetReadOnly(true);
    GenRcp.SetCaption("Автоматично генериране на разходна норма за материали (рецепта)");
    GenRcp.SetChecked(true);
    CreateBtn.SetCaption("OK");
    CreateBtn.SetDefault(true);
    ui::RowLayout rows(*this);
    rows.Place(lbVidMat, "Вид материал", VidMat, 4, 0);
    rows.Place(lbCodeMat, "Основен материал", CodeMat, 16, 1);
    rows.Place(lbRazmer, "Размер", Razmer, 9, 2);
    rows.PlaceFree({{&GenRcp}}, 3);
    rows.PlaceButtons({&CreateBtn}, 4);
    rows.SizeToFit(*this);
    CodeMat.OnDblClick = [this](ui::Component&) { CodeMatDblClick(); };
    Razmer.OnDblClick = [this](ui::Component&) { RazmerDblClick(); };
    F10OpensPickList(CodeMat, true);
    F10OpensPickList(Razmer, true);
    CreateBtn.OnClick = [this](ui::Component&) { CreateBtnClick(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { common::EnterAsTab(*this, key); };
}

// The parts have fixed widths, 1 + 13 + 6 = 20, because both pick handlers pad their keys before
// filling the edits.
std::string TYulmoCodeNew_Frm::Code() const {
    return VidMat.Text() + CodeMat.Text() + Razmer.Text();
}

std::string TYulmoCodeNew_Frm::Composed() const {
    return Code() + "@" + MatDscr + "#" + SZDescr;
}

void TYulmoCodeNew_Frm::CodeMatDblClick() {
    std::string key;
    common::ShowHelpList(MatCode, "FBDATA", "Mat", "Id", "Text_Text", "", "", "", 4, 702, 755,
                         "Картотека - Материали и стоки", "Означение#150@Наименование#500", 0, key);
    // Closing the list without a choice leaves the earlier material, its name and the edit as they
    // were.
    if (key.empty())
        return;
    // The key is kept unpadded: the list is opened on it next time and GenerateTapeRecipe receives
    // it beside the padded code.
    MatCode = key;
    common::KartNoToName("FBDATA", "Mat", "Text_Text", key, MatDscr, true);
    CodeMat.SetText(ZeroPadRight(key, 13));
}

void TYulmoCodeNew_Frm::RazmerDblClick() {
    std::string key;
    common::ShowHelpList(Razmer.Text(), "FBDATA", "Size", "Id", "Text_Text", "", "", "", 4, 702,
                         759, "Картотека - Размер", "Означение@Описание", 0, key);
    if (key.empty())
        return;
    // A size without a catalogue name is still accepted; its description is then empty and
    // Composed ends in "#".
    SZDescr = SegmentName(Segment::Size, key).value_or("");
    Razmer.SetText(ZeroPadLeft(key, 6));
}

void TYulmoCodeNew_Frm::CreateBtnClick() {
    if (core::Trim(CodeMat.Text()).empty() || core::Trim(Razmer.Text()).empty()) {
        CodeMessage("Попълнете необходимите полета!!!!");
        if (CodeMat.CanFocus())
            CodeMat.SetFocus();
        return;
    }
    // With the box unticked the server isn't called and the code alone is accepted.
    if (GenRcp.Checked()) {
        std::string msg;
        bool written = false;
        try {
            written = common::ConnectedServer().GenerateTapeRecipe(Code(), MatCode, Razmer.Text(),
                                                                   VidMat.Text(), msg);
        } catch (const core::Error& e) {
            // An exception leaves written false, so it ends like a refusal by the server: message
            // shown, dialog open.
            msg = e.what();
        }
        // Tested apart from written, so a message that accompanies a successful write is shown
        // too.
        if (!msg.empty())
            CodeMessage(msg);
        if (!written)
            return; // nothing written: the user corrects the choice or unchecks the recipe
    }
    SetModalResult(ui::mrOk);
}

} // namespace custom
