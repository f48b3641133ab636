// The new user window and the import of users.
#include "admin/users/TNewUserForm.h"

#include <filesystem>

#include "admin/UserAccess.h"
#include "admin/users/UserWindowTexts.h"
#include "catalogs/TfmKartImport.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "common/SpreadsheetReader.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace admin {

namespace {

// The users table's fields in their order, as the import names its columns.
const std::vector<std::string>& ImportFields() {
    // Built once, on the first call, and returned by reference. ImportBTNClick creates its table
    // from these names and AddImportedUsers looks the columns up by the same ones, so a change
    // here has to be made there too.
    static const std::vector<std::string> fields{"SPOTR_Id",       "SPOTRNm_Text",
                                                 "SPOTRNm_TextGb", "SPOTRNm_TextAlt",
                                                 "SPOTR_Pass",     "SPOTR_PLUS"};
    return fields;
}

// A column that is not in the table reads as empty text, so a source with only some of the fields
// can still be imported.
std::string Text(data::MemTable& rows, const char* field) {
    data::Field* f = rows.FindField(field);
    return f == nullptr ? std::string() : core::Trim(f->AsString());
}

catalogs::TextRows ReadUserFile(const std::string& fileName) {
    // The extension is put in upper case so that "users.xlsx" and "USERS.XLSX" go to the same
    // reader. Anything other than the two Excel types is read as text separated by semicolons.
    const std::string ext = core::UpperCase(std::filesystem::path(fileName).extension().string());
    if (ext == ".XLS")
        return common::ReadXlsSheet(fileName);
    if (ext == ".XLSX")
        return common::ReadXlsxSheet(fileName);
    return catalogs::ReadCsvRows(fileName, ';');
}

} // namespace

TNewUserForm::TNewUserForm(ui::Component* owner) : ui::Form(owner, "NewUserForm") {
    SetUpUserDialog(*this, kPelvaCaption);
    ui::RowLayout rows(*this);
    rows.Place(Label1, "№ потребител", newuser, 8, 0);
    rows.Place(Label3, "Парола", NewPass, 24, 1);
    rows.Place(Label4, "Трите имена", NewNm, 36, 2);
    rows.Place(Label5, "Английски", NewNmGb, 36, 3);
    rows.Place(Label6, "Алтернативен", NewNmAlt, 36, 4);
    rows.Place(Label7, "Работи за структурно първо ниво:", {{&Nivo1, 8}, {&Label2, 26}}, 5);
    NewPass.SetPasswordChar(U'*');
    ImportBTN.SetCaption("Импорт");
    OkBtn.SetCaption("OK");
    QuitBtn.SetModalResult(ui::mrCancel);
    FinishUserDialog(
        *this, rows, QuitBtn, "Изход", {&ImportBTN, &OkBtn, &QuitBtn}, 6,
        {&newuser, &NewPass, &NewNm, &NewNmGb, &NewNmAlt, &Nivo1, &OkBtn, &ImportBTN, &QuitBtn});
    OnShow = [this](ui::Component&) { FormShow(); };
    newuser.OnExit = [this](ui::Component&) { newuserExit(); };
    // FieldExit is bound to changes as well as to leaving the field, so OkBtn follows the typing
    // and can be clicked straight after the last needed character.
    for (ui::Edit* e : {&NewPass, &NewNm, &NewNmGb, &NewNmAlt}) {
        e->OnExit = [this](ui::Component&) { FieldExit(); };
        e->OnChange = [this](ui::Component&) { FieldExit(); };
    }
    Nivo1.OnEnter = [this](ui::Component&) { Nivo1Enter(); };
    BindUserField(
        Nivo1, [this] { Nivo1DblClick(); }, [this] { Nivo1Exit(); });
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    ImportBTN.OnClick = [this](ui::Component&) { ImportBTNClick(); };
}

void TNewUserForm::FormShow() {
    QuitBtn.SetCaption(CompanyTextOr(100, "Изход"));
    Label1.SetCaption(CompanyTextOr(200, "№ потребител"));
    Label3.SetCaption(CompanyTextOr(210, "Парола"));
    Label4.SetCaption(CompanyTextOr(220, "Трите имена"));
    ClearFields();
}

// number_ is zeroed and OkBtn disabled after the fields are cleared, so the window ends up
// disabled whatever the change handlers did in between.
void TNewUserForm::ClearFields() {
    for (ui::Edit* e : {&newuser, &NewPass, &NewNm, &NewNmGb, &NewNmAlt, &Nivo1})
        e->Clear();
    Label2.SetCaption({});
    number_ = 0;
    OkBtn.SetEnabled(false);
    SetActiveControl(&newuser);
}

// Only this method sets number_ to an accepted value. It is zeroed first, so each way out but the
// last leaves it 0 and FieldExit then disables OkBtn. For example, "1" belongs to an existing
// user: the field is cleared, the focus returns and a message is shown. "14" is free, so number_
// becomes 14.
void TNewUserForm::newuserExit() {
    const std::string typed = core::Trim(newuser.Text());
    number_ = 0;
    if (typed.empty() || common::CheckValueType(typed, 'I', true)) {
        FieldExit();
        return;
    }
    const int id = TypedUserId(typed);
    std::string name;
    // Finding a name is a failure here, the reverse of the deletion window, because the number
    // must be free.
    if (id == 0 || UserName(id, name)) {
        newuser.Clear();
        SetActiveControl(&newuser);
        if (id == 0)
            ui::ShowPlainMessage("Невалиден номер потребител!");
        else
            common::ShowCodedError(80, "");
        FieldExit();
        return;
    }
    number_ = id;
    FieldExit();
}

void TNewUserForm::FieldExit() {
    // The three names are joined before trimming, so one that is not blank is enough and spaces
    // alone do not count.
    const bool named = !core::Trim(NewNm.Text() + NewNmGb.Text() + NewNmAlt.Text()).empty();
    OkBtn.SetEnabled(number_ != 0 && !NewPass.Text().empty() && named);
}

void TNewUserForm::OkBtnClick() {
    if (number_ == 0)
        return;
    // The structure is filled by position, so the order of these values must follow the order of
    // its members.
    const NewUser user{number_,        NewPass.Text(),  NewNm.Text(),
                       NewNmGb.Text(), NewNmAlt.Text(), Nivo1.Text()};
    std::string msg;
    if (!AddNewUser(user, msg)) {
        // On a refusal the fields keep what was typed, so it can be corrected and sent again.
        ui::ShowPlainMessage(msg);
        return;
    }
    ui::ShowPlainMessage("Новият потребител е записан!");
    ClearFields();
}

// Entering the field drops the earlier code together with its name, so the level has to be typed
// or chosen anew.
void TNewUserForm::Nivo1Enter() {
    Nivo1.Clear();
    Label2.SetCaption({});
}

void TNewUserForm::Nivo1DblClick() {
    std::string chosen;
    common::ShowHelpList(Nivo1.Text(), "DBPelva", "F_Struct", "ID", "Text_text", "", "", "", 6, 60,
                         600, Caption(), "", 320, chosen);
    if (chosen.empty())
        return;
    Nivo1.SetText(chosen);
    Nivo1Exit();
    SetActiveControl(&NewNm);
}

// The level is optional: an empty code only clears the name beside it. A code not found in
// F_Struct is reported and the focus goes back to the field.
void TNewUserForm::Nivo1Exit() {
    const std::string code = core::Trim(Nivo1.Text());
    if (code.empty()) {
        Label2.SetCaption({});
        return;
    }
    std::string name;
    if (common::KartNoToName("DBPelva", "F_Struct", "Text_text", code, name, true)) {
        Label2.SetCaption(name);
        return;
    }
    Label2.SetCaption({});
    ui::ShowPlainMessage("Няма такoвa ниво!");
    SetActiveControl(&Nivo1);
}

void TNewUserForm::ImportBTNClick() {
    std::string fileName;
    const std::string folder = core::Trim(common::ReadRegSetting("ImportPath"));
    // This overload reports errors through ec and does not throw, so an unreachable folder only
    // means that the dialog opens without a starting one.
    std::error_code ec;
    if (!folder.empty() && std::filesystem::is_directory(folder, ec))
        fileName = folder;
    if (!ui::OpenFileDialog("Файл съдържащ данни за импортиране",
                            "Текстови файлове|*.CSV|Excel файлове|*.XLS;*.XLSX", true, fileName))
        return;
    catalogs::TextRows rows;
    try {
        rows = ReadUserFile(fileName);
    } catch (const core::Error&) {
        // What was read stays in the grid.
    }
    // Receives the rows chosen in the import window. It is declared before the form, which holds a
    // pointer to it, and so outlives it. The number is an integer column and the password column
    // is wider than the others, 255 against 60.
    data::MemTable target;
    for (const std::string& f : ImportFields())
        target.AddFieldDef(f, f == "SPOTR_Id" ? data::FieldType::Integer : data::FieldType::String,
                           f == "SPOTR_Pass" ? 255 : 60);
    target.CreateDataSet();
    auto form = ui::MakeForm<catalogs::TfmKartImport>();
    form->SetCaption("ИМПОРТ на " + Caption());
    form->DSImport = &target;
    form->Separator = ';';
    form->Indexi = {"SPOTR_Id"};
    form->IdxFC = 1;
    form->IdxFN = "SPOTR_Id";
    form->DBGrid.SetDataSet(&target);
    form->LoadRows(rows);
    // Only the first two columns are checked at first.
    for (int c = 2; c < form->TextGRID.ColCount(); ++c)
        form->TextGRID.SetCells(c, 0, "");
    form->ShowModal();
    // The form and its grid are destroyed before the table is walked, so nothing is bound to it
    // while AddImportedUsers moves through the rows.
    form.reset();
    // An import that was given up ends here as well, since it leaves no rows.
    if (target.IsEmpty())
        return;
    const auto refused = AddImportedUsers(target);
    if (!refused.empty())
        ui::ShowPlainMessage(core::JoinLines(refused));
}

// Sends the rows one by one through AddNewUser, as the window does, so the same checks apply. A
// refused row is noted and the next one is tried; rows already added stay. An empty result means
// that none was refused.
std::vector<std::string> AddImportedUsers(data::MemTable& rows) {
    std::vector<std::string> refused;
    int n = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // Counts accepted rows too, so the number in a message is the row's place in the table:
        // with row 1 accepted and row 2 refused, the text begins "Ред 2: ".
        ++n;
        NewUser user;
        user.Id = TypedUserId(Text(rows, "SPOTR_Id"));
        user.Password = Text(rows, "SPOTR_Pass");
        user.NameBg = Text(rows, "SPOTRNm_Text");
        user.NameEn = Text(rows, "SPOTRNm_TextGb");
        user.NameAlt = Text(rows, "SPOTRNm_TextAlt");
        user.Plus = Text(rows, "SPOTR_PLUS");
        std::string msg;
        // A number that cannot be used gives 0 and is refused here without calling AddNewUser.
        // Otherwise msg holds the reason AddNewUser gave, and a success skips the line that
        // records the refusal.
        if (user.Id == 0)
            msg = "Невалиден номер потребител!";
        else if (AddNewUser(user, msg))
            continue;
        refused.push_back("Ред " + std::to_string(n) + ": " + msg);
    }
    return refused;
}

} // namespace admin
