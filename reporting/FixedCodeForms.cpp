// The code dialogs of the fixed catalogues.
#include "reporting/FixedCodeForms.h"

#include <memory>

#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace reporting {

namespace {

// The dialogs build on CodeDialog, which lays out one code field and opens the form's PickList on
// a double click or F10. PickList puts the chosen key into the field, and most forms then show its
// name through NameOf. Typed codes are checked at different moments: on leaving the field for
// warehouses and price kinds, on "ОК" for contragents, and on closing for groups and subgroups.
// Warehouses and contragents also need the server's permission. The remaining forms pass a typed
// code on unchecked.
std::string NameOf(const std::string& alias, const std::string& table, const std::string& field,
                   const std::string& code) {
    std::string res;
    common::KartNoToName(alias, table, field, core::Trim(code), res, true);
    return common::Qstr(res, 0, U'\0');
}

// Goes by the lookup's return value and discards the fetched text, so callers learn only whether
// the code was found.
bool Known(const std::string& alias, const std::string& table, const std::string& field,
           const std::string& code) {
    std::string res;
    return common::KartNoToName(alias, table, field, core::Trim(code), res, true);
}

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

// The group tables the group dialogs may name.
bool GroupTable(const std::string& t) {
    // Lookup joins the table name into its SQL text, since a name cannot be bound as a parameter.
    // Comparing it with this fixed list, in any letter case, limits what can get there.
    for (const char* n : {"MatGr", "USL_Grp", "MatGrCh", "USL_SUBGr", "MatGrChCh"})
        if (core::SameText(t, n))
            return true;
    return false;
}

} // namespace

// The forms here use kind 1 for warehouses and 2 for contragents. An empty code is a valid
// question too: the server decides whether this user may leave the field blank.
bool ServerPermits(int kind, const std::string& code) {
    return common::ConnectedServer().UserMayUse(kind, core::Trim(code));
}

CodeDialog::CodeDialog(ui::Component* owner, std::string name)
    : StepDialog(owner, std::move(name), 330, 114) {}

// Called from the constructors of the derived forms. The handlers call PickList only when an event
// arrives, by which time the form is complete. A null name means the form has no label for the
// catalogue name.
void CodeDialog::LayOut(ui::Label& label, const char* caption, ui::Edit& field, ui::Label* name) {
    label.SetCaption(caption);
    label.SetBounds(8, 12, 90, 16);
    field.SetBounds(100, 8, 110, 21);
    if (name) {
        name->SetBounds(8, 36, 210, 34);
        name->SetWordWrap(true);
    }
    field.OnDblClick = [this](ui::Component&) { PickList(); };
    field.OnKeyDown = ui::Bind(this, &CodeDialog::FieldKeyDown);
    SetActiveControl(&field);
}

void CodeDialog::FieldKeyDown(ui::Component&, int& key, ui::ShiftState) {
    if (key != ui::VK_F10)
        return;
    // Clearing the key marks F10 as handled, so it does not go on to its usual role of activating
    // the menu.
    key = 0;
    PickList();
}

// ---- warehouses

TSkladForm::TSkladForm(ui::Component* owner) : CodeDialog(owner, "SkladForm") {
    LayOut(Label11, "Склад:", NSkladE, &NSkladL);
    SetupButton(BitBtn1, "ОК", kStepOk, false, false);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
    // Key preview gives the form each key press before the field gets it, so EnterAsTab can turn
    // Enter into a move to the next control. Leaving the field in this way runs CheckCode.
    SetKeyPreview(true);
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    NSkladE.OnExit = [this](ui::Component&) { CheckCode(); };
}

// The name is shown here without asking for permission; that question comes when the field is
// left.
void TSkladForm::PickList() {
    std::string key;
    common::ShowHelpList(NSkladE.Text(), "FBDATA", "Skld", "Id", "Text_text,MOL", "", "", "", 4,
                         702, 756, "756. Картотека - Складове", "№ Склад#100@Наименование#500", 320,
                         key);
    NSkladE.SetText(key);
    NSkladL.SetCaption(NameOf("FBDATA", "Skld", "Text_text", key));
}

// The name is cleared first and set again only after the existence and permission tests pass, so a
// refused code never stands beside a name. For an existing warehouse the user may not use, the
// second warning appears and focus returns to the field. The OnExit handler ignores the return
// value and relies on that focus change.
bool TSkladForm::CheckCode() {
    const std::string code = core::Trim(NSkladE.Text());
    NSkladL.SetCaption("");
    // The server answers for the user's warehouses: an empty code only without a list.
    if (code.empty() && ServerPermits(1, code))
        return true;
    std::string res;
    // An empty code that the server did not permit is not looked up; it counts as not found and
    // gets the first warning.
    const bool found =
        !code.empty() && common::KartNoToName("FBDATA", "Skld", "Text_text", code, res, true);
    if (!found) {
        Warn("Няма такъв склад в картотеката!");
        NSkladE.SetFocus();
        return false;
    }
    if (!ServerPermits(1, code)) {
        Warn("Липсват права за работа с този склад!!!");
        NSkladE.SetFocus();
        return false;
    }
    NSkladL.SetCaption(common::Qstr(res, 0, U'\0'));
    return true;
}

// ---- materially responsible persons

TMolForm::TMolForm(ui::Component* owner) : CodeDialog(owner, "MolForm") {
    LayOut(Label11, "МОЛ:", NSkladE, &NSkladL);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    SetupButton(BitBtn1, "ОК", kStepOk, false, true);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
    // Leaving the field only refreshes the name. An unknown code is dealt with by AskMolStep after
    // the dialog has closed.
    NSkladE.OnExit = [this](ui::Component&) { ShowName(); };
}

void TMolForm::PickList() {
    std::string key;
    common::ShowMolHelp(NSkladE, "", key);
    NSkladE.SetText(key);
    // Setting the text from code does not raise OnExit, so the name has to be refreshed
    // explicitly.
    ShowName();
}

void TMolForm::ShowName() {
    NSkladL.SetCaption(NameOf("DBKart", "MOL", "Text_Text", NSkladE.Text()));
}

// ---- organisational units

TZvenoForm::TZvenoForm(ui::Component* owner) : CodeDialog(owner, "ZvenoForm") {
    // There is no OnExit handler, so the name appears only after a choice from the pick list, not
    // for a typed code.
    LayOut(Label11, "Звено:", NSkladE, &NSkladL);
    SetupButton(BitBtn1, "ОК", kStepOk, false, true);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    StackButtons({&BitBtn1, &BitBtn2}, 4);
}

void TZvenoForm::PickList() {
    std::string key;
    common::ShowHelpList(NSkladE.Text(), "FBDATA", "Zvena", "Id", "Text_text", "", "", "", 4, 330,
                         343, "343. Звена", "Звено №#80@Наименование#300", 320, key);
    NSkladE.SetText(key);
    NSkladL.SetCaption(NameOf("FBDATA", "Zvena", "Text_text", key));
}

// ---- contragents

TNDostForm::TNDostForm(ui::Component* owner) : CodeDialog(owner, "NDostForm") {
    LayOut(NDostL, "N доставчик:", NIzpE, &IzpE);
    // mrNone keeps the button from closing the dialog by itself. BitBtn1Click decides, and closes
    // by setting the modal result once the code is accepted.
    SetupButton(BitBtn1, "ОК", ui::mrNone, false, true);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
}

void TNDostForm::PickList() {
    std::string key;
    common::ShowCustomerHelp(NIzpE, WStr, key);
    // A filled field is treated as a list and the choice is appended: "12" and a pick of "15" give
    // "12,15". An empty key leaves the text alone. The name label is updated only when the field
    // was empty, since it describes a single contragent.
    if (!core::Trim(NIzpE.Text()).empty()) {
        if (!key.empty())
            NIzpE.SetText(NIzpE.Text() + "," + key);
        return;
    }
    NIzpE.SetText(key);
    IzpE.SetCaption(NameOf("FBDATA", "Klienty", "Text_text", key));
}

// The tests run from the caller's condition through the user's permission to the catalogue entry
// and its blocking flag. A path that does not set the modal result leaves the dialog open for
// correction.
void TNDostForm::BitBtn1Click() {
    const std::string code = core::Trim(NIzpE.Text());
    auto refuse = [this] {
        ui::ShowPlainMessage("Ограничен достъп!");
        NIzpE.Clear();
        NIzpE.SetFocus();
    };
    // The code is bound as a parameter, but WStr becomes part of the SQL text. The field is
    // compared whole with one ID, so a restricted dialog expects a single contragent, not a list.
    // When no row matches, res differs from the code and the entry is refused.
    if (!code.empty() && !WStr.empty() && RestrictFL) {
        std::string res;
        common::ServerSqlFields("SELECT ID FROM DBKart.Klienty WHERE (ID = :id) AND (" + WStr + ")",
                                {{"id", data::Value(code)}}, "ID", res);
        if (res != code)
            return refuse();
    }
    // The user's own restriction, answered by the server, for each contragent of a list.
    for (const std::string& one :
         code.empty() ? std::vector<std::string>{""} : core::Split(code, ','))
        if (!ServerPermits(2, one))
            return refuse();
    std::string res;
    // The lookup fetches two fields in one string; Qstr takes the name at position 0 and BlockFL
    // at position 1.
    if (!code.empty() &&
        common::KartNoToName("FBDATA", "Klienty", "Text_text,BlockFL", code, res, true)) {
        IzpE.SetCaption(common::Qstr(res, 0, U'\0'));
        const std::string blocked = core::Trim(common::Qstr(res, 1, U'\0'));
        // The flag may arrive as a number or as a boolean text, so "1" and "True" in any letter
        // case both count as blocked.
        if (blocked == "1" || core::SameText(blocked, "True")) {
            ui::ShowPlainMessage("Този код: " + code +
                                 " е блокиран или забранен (спрян от употреба)!");
            NIzpE.SetFocus();
            return;
        }
        SetModalResult(kStepOk);
        return;
    }
    // A list does not match a single ID, so it arrives here and is accepted after its codes have
    // passed the permission test. An empty field is accepted too. A single code that gets this far
    // is unknown and falls through to the message.
    if (code.empty() || code.find(',') != std::string::npos) {
        SetModalResult(kStepOk);
        return;
    }
    ui::ShowPlainMessage("Липсва в картотеката на контрагентите!");
    NIzpE.SetFocus();
}

// ---- users

TFormPotr::TFormPotr(ui::Component* owner) : CodeDialog(owner, "FormPotr") {
    LayOut(Label11, "Потребител", PtrEd, &PtrL);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    SetupButton(BitBtn1, "ОК", kStepOk, false, true);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
    // Only the name is refreshed; the form does not stop an unknown user code.
    PtrEd.OnExit = [this](ui::Component&) { ShowName(); };
}

void TFormPotr::PickList() {
    std::string key;
    common::ShowHelpList(PtrEd.Text(), "DBPelva", "SPOTR", "SPOtr_Id", "SPOtrNm_Text", "", "", "",
                         6, 999, 999, "999. Картотека потребители", "", 320, key);
    PtrEd.SetText(key);
    ShowName();
}

void TFormPotr::ShowName() {
    const common::ClientSession* s = common::InstalledSession();
    // The name column depends on the session's language suffix. Without an installed session the
    // suffix "_Text" is used, which gives SpotrNm_Text.
    const std::string field = "SpotrNm" + (s ? s->LanguageSuffix : std::string("_Text"));
    PtrL.SetCaption(NameOf("FBDATA", "SPotr", field, PtrEd.Text()));
}

// ---- materials and services

TMaterialForm::TMaterialForm(ui::Component* owner) : CodeDialog(owner, "MaterialForm") {
    LayOut(Label1, "Незавършено спомаг. производство", Edit1, &Label2);
    // LayOut gives the label 90 pixels beside the field, too little for long captions, so it is
    // widened to 210 and moved up. This has to follow LayOut, which would otherwise set the bounds
    // back.
    Label1.SetBounds(8, 0, 210, 14);
    SetupButton(BitBtn1, "ОК", kStepOk, false, true);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
}

void TMaterialForm::PickList() {
    std::string key;
    if (USLFL)
        common::ShowHelpList(Edit1.Text(), "FBDATA", "USL", "Id", "Text_text", "", "", "", 999, 999,
                             999, "", "Означение#70@Наименование#500", 320, key);
    else
        common::ShowHelpList(Edit1.Text(), "FBDATA", "Mat", "Id", "Text_text", "", "",
                             NoLotsFL ? "(Position('.',ID)=0)" : "", 999, 999, 999, "",
                             "Означение#150@Наименование#500", 320, key);
    Edit1.SetText(key);
    // The name must come from the same table as the pick list, because services and materials are
    // separate catalogues.
    Label2.SetCaption(NameOf("FBDATA", USLFL ? "USL" : "Mat", "Text_text", key));
}

// ---- groups

TFGrupa1::TFGrupa1(ui::Component* owner) : CodeDialog(owner, "FGrupa1") {
    LayOut(NDostL, "N група:", NIzpE, nullptr);
    SetupButton(BitBtn1, "ОК", kStepOk, false, true);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
    NIzpE.OnExit = [this](ui::Component&) { CheckCode(); };
    // The OnExit check can only warn and return focus. This one can hold the dialog open, and it
    // applies to every button, so an unknown code has to be corrected or emptied before the dialog
    // closes.
    OnCloseQuery = [this](ui::Component&, bool& canClose) { canClose = CheckCode(); };
}

void TFGrupa1::PickList() {
    std::string key;
    common::ShowHelpList(NIzpE.Text(), "FBDATA", KartTB, "Id", "Text_Text", "", "", "", 0, 0, 0, "",
                         "Група#80@Наименование#300", 320, key);
    NIzpE.SetText(key);
    // Choosing a group confirms the dialog at once, and the close query still checks the key. An
    // empty key leaves the dialog open.
    if (!key.empty())
        SetModalResult(kStepOk);
}

// A blank field means no group and passes. Any other code needs KartTB to be one of the listed
// group tables and to contain that Id; otherwise it is refused.
bool TFGrupa1::CheckCode() {
    const std::string code = core::Trim(NIzpE.Text());
    if (code.empty() || (GroupTable(KartTB) && Known("FBDATA", KartTB, "Id", code)))
        return true;
    Warn("Номер: " + code + " липсва в картотеката!");
    NIzpE.SetFocus();
    return false;
}

// ---- subgroups and kinds

TFGrupa2::TFGrupa2(ui::Component* owner) : CodeDialog(owner, "FGrupa2") {
    LayOut(NDostL, "N подгрупа:", NIzpE, &Name);
    SetupButton(BitBtn1, "ОК", kStepOk, false, true);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
    // canClose is changed only on refusal. A blank field passes, and any other code must exist
    // under the group, and under the subgroup when id2 is set.
    OnCloseQuery = [this](ui::Component&, bool& canClose) {
        const std::string code = core::Trim(NIzpE.Text());
        if (code.empty() || Lookup(code, true))
            return;
        Warn("Номер: " + code + " липсва в картотеката!");
        NIzpE.SetFocus();
        canClose = false;
    };
}

// Finds a row by its full key. For a subgroup, Id is the group and Id1 the code; for a kind, Id is
// the group, Id1 the subgroup from id2 and Id2 the code. With group 10, subgroup 2 and code 7, the
// kind query asks for Id 10, Id1 2 and Id2 7.
std::optional<std::string> TFGrupa2::Lookup(const std::string& code, bool keyOnly) const {
    if (!GroupTable(KartTB))
        return std::nullopt;
    const bool kinds = !id2.empty();
    // The existence check reads the key column instead of the name, because an empty result counts
    // as not found and a row without a name would be refused.
    const std::string field = keyOnly ? (kinds ? "Id2" : "Id1") : "Text_Text";
    std::string sql = "SELECT " + field + " FROM DBKart." + KartTB + " WHERE (Id = :id)";
    common::SqlValues values{{"id", data::Value(id)}, {"code", data::Value(code)}};
    if (kinds) {
        sql += " AND (Id1 = :id2) AND (Id2 = :code)";
        // id2 is bound only in this branch, where the SQL has a placeholder for it.
        values.emplace_back("id2", data::Value(id2));
    } else {
        sql += " AND (Id1 = :code)";
    }
    std::string res;
    // A failed query and an empty field both come back as nullopt, so callers cannot tell them
    // apart.
    if (!common::ServerSqlFields(sql, values, field, res) || res.empty())
        return std::nullopt;
    return res;
}

void TFGrupa2::PickList() {
    const bool kinds = !id2.empty();
    // The pick list takes its filter as text without parameters, so the values are turned into
    // literals by FilterLiteral. The filter fixes the upper levels of the key, and the list
    // returns the lowest one.
    std::string filter = "(Id=" + data::FilterLiteral(id) + ")";
    if (kinds)
        filter += "And(Id1=" + data::FilterLiteral(id2) + ")";
    std::string key;
    common::ShowHelpList(
        NIzpE.Text(), "FBDATA", KartTB, kinds ? "id2" : "id1", "Text_Text", "", "", filter, 0, 0, 0,
        "", kinds ? "Вид #80@Наименование#300@" : "Подгрупа#80@Наименование#300@", 320, key);
    NIzpE.SetText(key);
    // Here the name is wanted, so keyOnly is false; a row without a name simply leaves the label
    // blank.
    Name.SetCaption(key.empty() ? "" : Lookup(key, false).value_or(""));
    if (!key.empty())
        SetModalResult(kStepOk);
}

// ---- price kinds

TFVidCena::TFVidCena(ui::Component* owner) : CodeDialog(owner, "FVidCena") {
    LayOut(NDostL, "Вид цена: ", Edit, &VidCena);
    SetupButton(BitBtn1, "ОК", kStepOk, false, true);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
    // Unlike the group dialogs, this one empties the field when the code is unknown. A blank code
    // passes, so the dialog can then be left without a price kind.
    Edit.OnExit = [this](ui::Component&) {
        const std::string code = core::Trim(Edit.Text());
        if (code.empty() || Known("FBDATA", "Prices", "Id", code))
            return;
        Warn("Номер:" + code + " липсва в картотеката!");
        Edit.Clear();
        Edit.SetFocus();
    };
}

// The choice fills the field and its name but does not close the dialog; the user still confirms
// with "ОК".
void TFVidCena::PickList() {
    std::string key, extra;
    common::ShowHelpListEx(Edit.Text(), "FBDATA", "Prices", "Id", "Text_Text", "", "", extra, 4,
                           701, 793, "793. Видове цени", 400, 350, -1, -1, true,
                           "Ц. Листа#80@Наименование#200@Валута#60@Вид валута#50", "", "Wid_Valuta",
                           "Text_Text", false, "Id", "Val", nullptr, key);
    Edit.SetText(key);
    VidCena.SetCaption(NameOf("FBDATA", "Prices", "Text_Text", key));
}

// ---- customer orders

TZaiavkaForm::TZaiavkaForm(ui::Component* owner) : CodeDialog(owner, "ZaiavkaForm") {
    // No check is attached to the field, so a typed order number is returned as entered.
    LayOut(Label11, "Заявка:", NZaiavkaE, &NZaiavkaL);
    SetupButton(BitBtn1, "ОК", kStepOk, false, true);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
}

// The orders with their first row's goods and their client, newest first.
void TZaiavkaForm::PickList() {
    // Grouping by the order's own columns gives one line per order however many goods it has, and
    // MIN reduces the joined values to one. The joins are inner ones, so an order without goods
    // rows, or whose goods or client are missing from the catalogues, is not listed.
    static const char* const kSql =
        "SELECT Z.NDoc AS NDoc, Z.NCust AS NCust, Z.Godina AS Godina, Z.Mesec AS Mesec,"
        " Z.Data AS Data, MIN(RZ.St) AS St, MIN(Mat.Text_Text) AS ImeMat,"
        " MIN(Kl.Text_Text) AS ImeKlient\n"
        "FROM DBSys.F_Zaiavki Z, DBSys.ZaiaveniKol RZ, DBKart.Mat Mat, DBKart.Klienty Kl\n"
        "WHERE (RZ.NDoc = Z.NDoc) AND (RZ.Cust = Z.NCust) AND (Mat.Id = RZ.St)"
        " AND (Kl.Id = Z.NCust)\n"
        "GROUP BY Z.Data, Z.NDoc, Z.NCust, Z.Godina, Z.Mesec ORDER BY Data DESC, NDoc";
    std::unique_ptr<data::MemTable> rows;
    // If the query fails or gives no table, the field keeps its text and no list opens.
    if (!common::ServerSqlTable(kSql, {}, 1, rows) || !rows)
        return;
    std::string key, extra;
    // The list works on the local rows fetched above. rows still owns the table and only lends the
    // pointer, so it has to live until this call returns.
    common::ShowHelpListEx(
        NZaiavkaE.Text(), "LocalCDS", "TempMat_Kart", "NDoc",
        "Data,ImeKlient,St,ImeMat,Godina,Mesec", "", "", extra, 4, 702, 755,
        "Търсене във въведените данни", 900, 350, -1, -1, true,
        "Заявка №#80@Дата#65@Клиент#300@Артикулен код#110@Артикул наименование#250@Година#40@"
        "Месец#40@",
        "", "", "", false, "", "", rows.get(), key);
    // Only NDoc comes back as the key; the other columns just help the user recognise the order.
    NZaiavkaE.SetText(key);
}

} // namespace reporting
