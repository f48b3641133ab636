// The login dialog and the command-line prefill of its two edits.
#include "app/TLogoForm.h"

#include "admin/PasswordHash.h"
#include "common/LocalSession.h"
#include "common/SessionValues.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Session.h"
#include "platform/ui/MessageDialog.h"
#include "server/TDataSnapClient_Frm.h"

namespace app {

namespace {

constexpr int kLanguageGroup = 1;

} // namespace

TLogoForm::TLogoForm(ui::Component* owner) : ui::Form(owner, "LogoForm") {
    SetCaption("  Orvanteks Ltd. ");
    SetKeyPreview(true);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetClientWidth(520);
    SetClientHeight(330);

    TopPan.SetBounds(0, 0, 520, 60);
    TopPan.SetCaption("Орвантекс ЕООД");
    UserLb.SetCaption("№ потребител / User Number");
    UserLb.SetBounds(16, 76, 180, 16);
    NameLb.SetCaption("Име  / User Name");
    NameLb.SetBounds(16, 106, 180, 16);
    PassLb.SetCaption("Парола / Password");
    PassLb.SetBounds(16, 136, 180, 16);

    UserEdit.SetTag(100);
    UserEdit.SetMaxLength(20);
    UserEdit.SetBounds(200, 72, 120, 21);
    UserLabel.SetBounds(200, 106, 300, 16);
    PassEdit.SetTag(120);
    PassEdit.SetMaxLength(20);
    PassEdit.SetPasswordChar(U'*');
    PassEdit.SetBounds(200, 132, 120, 21);

    for (ui::SpeedButton* b : {&BgBtn, &EngBtn, &StartBtn}) {
        b->SetGroupIndex(kLanguageGroup);
        b->SetAllowAllUp(true);
    }
    BgBtn.SetCaption("Български");
    BgBtn.SetTag(10);
    BgBtn.SetBounds(16, 170, 150, 30);
    EngBtn.SetCaption("English         ");
    EngBtn.SetTag(20);
    EngBtn.SetBounds(180, 170, 150, 30);
    StartBtn.SetCaption("Старт/Start");
    StartBtn.SetBounds(344, 170, 160, 30);
    ExitBtn.SetCaption("Изход/Exit");
    ExitBtn.SetBounds(344, 210, 160, 30);

    PassChangeLb.SetCaption("Смяна на паролата: / Change Password");
    PassChangeLb.SetBounds(16, 214, 240, 16);
    PassBtn.SetBounds(260, 210, 30, 30);
    FChange_LBBG.SetCaption("Смяна на сървър:");
    FChange_LBBG.SetBounds(16, 248, 150, 16);
    FChange_LBEn.SetCaption("Change server:");
    FChange_LBEn.SetBounds(16, 264, 150, 16);
    FChangeBtn.SetBounds(260, 248, 30, 30);

    FirmPan.SetBounds(0, 290, 520, 40);
    ProductLb.SetCaption("Pelva for Windows");
    ProductLb.SetBounds(344, 76, 160, 16);
    Version.SetBounds(344, 136, 170, 16);
    Version1.SetBounds(345, 137, 170, 16);

    STimer.SetInterval(3000);
    STimer.SetEnabled(false);
    AutoDisconnectTimer.SetInterval(120000);
    AutoDisconnectTimer.SetEnabled(false);

    OnCreate = [this](ui::Component&) { FormCreate(); };
    UserEdit.OnEnter = [this](ui::Component&) { UserEditEnter(); };
    UserEdit.OnExit = [this](ui::Component&) { UserEditExit(); };
    PassEdit.OnEnter = [this](ui::Component&) { GlEnter(); };
    StartBtn.OnClick = [this](ui::Component&) { StartBtnClick(); };
    BgBtn.OnClick = [this](ui::Component& sender) { BgBtnClick(sender); };
    EngBtn.OnClick = [this](ui::Component& sender) { BgBtnClick(sender); };
}

bool TLogoForm::LocalMode() const {
    return DataSnapClient_Frm == nullptr || !DataSnapClient_Frm->IniFound;
}

data::Session* TLogoForm::LocalData() const {
    return localData_ != nullptr ? localData_ : common::LocalSession();
}

void TLogoForm::FormCreate() {
    common::CurrentUserNo = -1;
    if (LocalMode()) {
        FChangeBtn.Hide();
        FChange_LBBG.Hide();
        FChange_LBEn.Hide();
    } else {
        FirmPan.SetCaption(
            "<P align=\"center\">Текущ сървър: " + DataSnapClient_Frm->AppServerName + "</P>");
    }
}

void TLogoForm::UserEditEnter() {
    if (!LocalMode())
        return;
    UserLabel.SetCaption({});
    loggedIn_ = false;
}

void TLogoForm::UserEditExit() {
    if (!LocalMode() || UserEdit.Text().empty() || inUserExit_)
        return;
    // Moving the focus from here fires this handler again.
    inUserExit_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inUserExit_};
    std::optional<int> number = core::TryStrToInt(UserEdit.Text());
    if (!number) {
        ui::ShowPlainMessage("Невалиден тип на данните!");
        UserEdit.Clear();
        UserEdit.SetFocus();
        return;
    }
    common::CurrentUserNo = *number;
    data::Session* session = LocalData();
    if (session == nullptr)
        throw core::Error("Няма локални данни");
    auto st = session->Db().Prepare(
        "SELECT SPOTRNm_Text, SPOTR_Pass, Lang FROM DBPelva.SPOTR WHERE SPOTR_Id = ?");
    st.Bind(1, data::Value(*number));
    if (!st.Step()) {
        st.Reset();
        Pass.clear();
        ShowCodedError(9005, {});
        UserEdit.Clear();
        UserEdit.SetFocus();
        return;
    }
    UserLabel.SetCaption(st.ColumnText(0));
    Pass = st.ColumnText(1);
    int lang = static_cast<int>(st.ColumnInt(2));
    st.Reset();
    if (lang == 0)
        BgBtnClick(BgBtn);
    else if (lang == 1)
        BgBtnClick(EngBtn);
    PassEdit.SetEnabled(true);
    PassEdit.SetFocus();
}

void TLogoForm::GlEnter() {
    if (!UserEdit.Text().empty())
        return;
    ui::ShowPlainMessage("Липсва номер потребител ");
    UserEdit.SetFocus();
}

void TLogoForm::StartBtnClick() {
    bool connected = DataSnapClient_Frm != nullptr && DataSnapClient_Frm->ClientSQLCon.Connected();
    if (connected)
        return; // the firm login against the server belongs to the server path
    // The stored password is a hash; it is compared by verification, never as clear text.
    if (!core::Trim(Pass).empty() && admin::VerifyPassword(Pass, PassEdit.Text())) {
        loggedIn_ = true;
        SetModalResult(ui::mrOk);
        return;
    }
    StartBtn.SetDown(false);
    BgBtn.SetFlat(true);
    EngBtn.SetFlat(true);
}

void TLogoForm::BgBtnClick(ui::Component& sender) {
    bool english = sender.Tag() == 20;
    LanguageSuffix = english ? "_TextGB" : "_Text";
    LanguageIndex = english ? 1 : 0;
    StartBtn.SetCaption(english ? "Start" : "Старт");
    ExitBtn.SetCaption(english ? "Exit" : "Изход");
    for (ui::SpeedButton* b : {&BgBtn, &EngBtn}) {
        ui::Font f = b->GetFont();
        f.Size = 14;
        b->SetFont(f);
    }
    ui::SpeedButton& chosen = english ? EngBtn : BgBtn;
    ui::SpeedButton& other = english ? BgBtn : EngBtn;
    chosen.SetDown(true);
    chosen.SetFlat(false);
    other.SetDown(false);
    other.SetFlat(true);
    if (LocalMode() && common::CurrentUserNo >= 0) {
        if (data::Session* session = LocalData())
            session->Db().Execute("UPDATE DBPelva.SPOTR SET Lang = ? WHERE SPOTR_Id = ?",
                                  {data::Value(LanguageIndex), data::Value(common::CurrentUserNo)});
    }
}

void TLogoForm::ShowCodedError(int, const std::string& extra) {
    // No error-text table in the local data yet: an unknown code shows the blank and the extra.
    ui::ShowPlainMessage(" " + extra);
}

void ApplyLoginArguments(TLogoForm& form, const std::vector<std::string>& args) {
    if (args.empty() || args[0] != "/l")
        return;
    form.UserEdit.SetText(args.size() > 1 ? args[1] : std::string{});
    form.PassEdit.SetText(args.size() > 2 ? args[2] : std::string{});
    form.SetActiveControl(&form.PassEdit);
}

} // namespace app
