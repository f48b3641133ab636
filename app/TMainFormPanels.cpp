// The main window's panels: branch, folder and unit; quick help; extra icons; wallpaper.
#include "app/TMainForm.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/FeatureDispatch.h"
#include "common/ClientSession.h"
#include "common/ExtraCodes.h"
#include "common/FeatureRights.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/core/Version.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Application.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TformForHelp2.h"
#include "server/TDataSnapClient_Frm.h"

namespace app {

namespace {

TServerMethods1Client* PanelServer() {
    return DataModule() != nullptr ? DataModule()->AppServer.get() : nullptr;
}

void WriteExtendData(int kind, const std::string& value) {
    try {
        if (TServerMethods1Client* server = PanelServer())
            server->WriteExtendData(kind, value);
    } catch (const std::exception&) {
    }
}

// The pick list of a catalogue of the panel: the chosen key, empty on cancel.
std::string PickPanelCode(const std::string& alias, const std::string& table,
                          const std::string& shown, int menu1, int menu2, int feature,
                          const std::string& caption, const std::string& start) {
    std::string result;
    common::ShowHelpList(start, alias, table, "Id", shown, "", "", "", menu1, menu2, feature,
                         caption, "", 320, result);
    return core::Trim(result);
}

bool IsDigitKey(char32_t c) {
    return c >= U'0' && c <= U'9';
}

} // namespace

void TMainForm::LoadBranchFolderUnit(const std::string& user) {
    std::string res;
    if (common::KartNoToName(common::CurrentSession().SysAliasName, "ForExtendData",
                             "Klon,Papka,Zveno", user, res, false)) {
        common::CurrentSession().CurrentBranch =
            core::TryStrToInt(common::Qstr(res, 0, U'\0')).value_or(0);
        common::CurrentSession().CurrentFolder =
            core::TryStrToInt(common::Qstr(res, 1, U'\0')).value_or(0);
        common::CurrentSession().CurrentUnit = common::Qstr(res, 2, U'\0');
    } else {
        common::CurrentSession().CurrentBranch = 0;
        common::CurrentSession().CurrentFolder = 0;
        common::CurrentSession().CurrentUnit = "0";
    }
}

void TMainForm::SaveBranchFolderUnit(const std::string&) {
    // The server keeps the session user's row for the next login.
    TServerMethods1Client* server = PanelServer();
    if (server == nullptr)
        return;
    server->SaveUserPlace(common::CurrentSession().CurrentBranch,
                          common::CurrentSession().CurrentFolder,
                          common::CurrentSession().CurrentUnit);
    WriteExtendData(0, "");
}

void TMainForm::ShowBranchFolderUnit() {
    KlonE.SetText(std::to_string(common::CurrentSession().CurrentBranch));
    WriteExtendData(1, std::to_string(common::CurrentSession().CurrentBranch));
    EditPapka.SetText(std::to_string(common::CurrentSession().CurrentFolder));
    EditZveno.SetText(common::CurrentSession().CurrentUnit);
}

void TMainForm::SetBranchCaption(const std::string& text) {
    LabelKlon.SetCaption(text);
    if (core::Length(text) > 9)
        KlonPanel.SetWidth(KlonPanel.Width() + 20);
}

void TMainForm::KlonEClick() {
    const std::string before = KlonE.Text();
    for (;;) {
        const std::string code = PickPanelCode("FBDATA", "F_Struct", "Text_Text", 4, 802, 801,
                                               "801. Структура на предприятието", KlonE.Text());
        if (code.empty()) {
            KlonE.SetText(before);
            return;
        }
        KlonE.SetText(code);
        std::string name;
        if (common::KartNoToName("FBDATA", "F_Struct", "Text_text", code, name, true)) {
            common::CurrentSession().CurrentBranch = core::TryStrToInt(code).value_or(0);
            WriteExtendData(1, code);
            ui::ShowPlainMessage("Текущия клон е " + code + " - " + name);
            return;
        }
        ui::ShowPlainMessage("Не съществува клон с номер " + code + "?");
    }
}

void TMainForm::KlonEExit() {
    if (PanelServer() == nullptr)
        return;
    common::CurrentSession().CurrentBranch = core::TryStrToInt(KlonE.Text()).value_or(0);
    WriteExtendData(1, KlonE.Text());
}

void TMainForm::EditPapkaKeyPress(ui::Component&, char32_t& key) {
    if (key == U'\b' || IsDigitKey(key))
        return;
    if (key == U'\r' && !EditPapka.Text().empty())
        common::CurrentSession().CurrentFolder = core::TryStrToInt(EditPapka.Text()).value_or(0);
    key = 0;
}

void TMainForm::EditPapkaChange() {
    const std::string text = EditPapka.Text();
    if (text.empty())
        return;
    const std::optional<int> number = core::TryStrToInt(text);
    if (!number) {
        ui::ShowPlainMessage("Невалидни данни за числово поле!");
        common::CurrentSession().CurrentFolder = 0;
        EditPapka.SetText("0");
        PPName.SetCaption({});
        return;
    }
    std::string name;
    if (common::KartNoToName("DBKart", "Papki", "Name", text, name, true) &&
        EditPapka.Left() == 45) {
        PPName.SetCaption(name);
        PPName.Show();
    }
    common::CurrentSession().CurrentFolder = *number;
    WriteExtendData(2, text);
}

void TMainForm::EditPapkaDblClick() {
    const std::string code = PickPanelCode("DBKart", "papki", "name", 4, 801, 805,
                                           "805. Картотека - папки", EditPapka.Text());
    if (!code.empty())
        EditPapka.SetText(code);
}

void TMainForm::EditZvenoClick() {
    const std::string before = EditZveno.Text();
    for (;;) {
        const std::string code = PickPanelCode("DBKart", "Zvena", "Text_Text", 4, 330, 343,
                                               "343. Звена", EditZveno.Text());
        if (code.empty()) {
            EditZveno.SetText(before);
            return;
        }
        EditZveno.SetText(code);
        std::string name;
        if (common::KartNoToName("FBDATA", "Zvena", "Text_text", code, name, true)) {
            common::CurrentSession().CurrentUnit = code;
            WriteExtendData(3, code);
            ui::ShowPlainMessage("Текущото звено е " + code + " - " + name);
            return;
        }
        ui::ShowPlainMessage("Не съществува звено с номер " + code + "?");
    }
}

void TMainForm::KlonPNClick() {
    if (KlonE.Visible() || EditPapka.Visible() || EditZveno.Visible()) {
        ui::ShowMessageDialog("Информацията от панела се ползва !!!", ui::mtWarning,
                              ui::kProgramCaption, {ui::mbOK});
        return;
    }
    KlonPN.SetChecked(!KlonPN.Checked());
    KlonPanel.SetVisible(KlonPN.Checked());
}

void TMainForm::QuickHelpEdKeyUp(ui::Component&, int& key, ui::ShiftState) {
    const char* what = nullptr;
    switch (key) {
    case ui::VK_F3:
    case ui::VK_F4: {
        // The goods delivered or sold since 2004; the chosen goods number goes into the box.
        std::string result;
        const core::DateTime from = core::EncodeDate(2004, 1, 1);
        if (key == ui::VK_F3)
            reporting::ShowDeliveredGoodsSearch("", result, from, core::Date());
        else
            reporting::ShowSoldGoodsSearch("", result, from, core::Date());
        QuickHelpEd.SetText(result);
        key = 0; // handled once, by the form's preview or by the box
        return;
    }
    case ui::VK_F5:
        what = "Търсене по продажби";
        break;
    case ui::VK_F6:
        what = "Наличност за период";
        break;
    case ui::VK_F7:
        what = "Търсене по доставки";
        break;
    case ui::VK_F8:
        what = "Наличност";
        break;
    case ui::VK_F10:
        what = "Търсене";
        break;
    default:
        return;
    }
    // The search windows belong to the catalogue and report subsystems.
    ui::ShowMessageDialog(std::string("\"") + what + "\" все още не е достъпно.", ui::mtInformation,
                          ui::kProgramCaption, {ui::mbOK});
    key = 0;
}

void TMainForm::QuickHelpEdKeyPress(ui::Component&, char32_t&) {
    // The extra material codes are translated when the setting asks for it.
    if (QuickHelpEd.Text().empty() || !common::CurrentSession().Nastr_4_802_880_850)
        return;
    std::string translated;
    if (common::TranslateExtendMatCode(QuickHelpEd.Text(), translated))
        QuickHelpEd.SetText(translated);
}

void TMainForm::QuickHelpLabelClick(ui::Component& sender) {
    const std::string caption = static_cast<ui::Label&>(sender).Caption();
    int key = 0;
    if (caption.rfind("F3", 0) == 0)
        key = ui::VK_F3;
    else if (caption.rfind("F4", 0) == 0)
        key = ui::VK_F4;
    else if (caption.rfind("F6", 0) == 0)
        key = ui::VK_F6;
    else if (caption.rfind("F7", 0) == 0)
        key = ui::VK_F7;
    else if (caption.rfind("F8", 0) == 0)
        key = ui::VK_F8;
    else if (caption.rfind("F9", 0) == 0)
        key = ui::VK_F9;
    if (key != 0)
        QuickHelpEdKeyUp(QuickHelpEd, key, ui::ssNone);
}

void TMainForm::ExtIcoClick() {
    ExtIco.SetChecked(!ExtIco.Checked());
    if (ExtIco.Checked()) {
        int width = ControlBar1.Width() - 20;
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &ToolBar1, &ToolBar2, &ToolBar3, &KlonPanel, &PanelExit, &RemoteBar, &QHelpP})
            if (c->Visible())
                width -= c->Width() + 12;
        ExtToolBar.SetWidth(std::max(width, 0));
    }
    ExtToolBar.SetVisible(ExtIco.Checked());
}

void TMainForm::LoadExtraIcons() {
    for (ui::SpeedButton* b : extraButtons_)
        DestroyComponent(b);
    extraButtons_.clear();
    common::CurrentSession().ExtIconCommands.clear();
    std::unique_ptr<data::MemTable> icons;
    const int user = common::CurrentSession().CurrentUserNo;
    try {
        if (TServerMethods1Client* server = PanelServer()) {
            data::MemTable params;
            params.AddFieldDef("Spotr", data::FieldType::Integer);
            params.CreateDataSet();
            params.AppendRecord({data::Value(user)});
            const data::Bytes p = data::SaveDataSetToBytes(params);
            std::unique_ptr<data::Stream> stream;
            std::int64_t size = 0, idx = 0;
            if (!server->GetSQLResultTbP("Select * from \":DbSys:ExtIco\" Where Spotr = :Spotr", p,
                                         static_cast<std::int64_t>(p.size()), stream, size, idx,
                                         0) ||
                !stream || !data::StreamToMemTable(stream, icons, size, true)) {
                ui::ShowPlainMessage("IcoRead Error");
                icons.reset();
            }
        }
    } catch (const std::exception&) {
        icons.reset();
    }
    int index = 0;
    if (icons) {
        for (icons->First(); !icons->Eof(); icons->Next()) {
            ui::SpeedButton* button = nullptr;
            try {
                button = &Make<ui::SpeedButton>("ExtIcon" + std::to_string(index), &ExtToolBar);
                const std::string text = icons->FieldByName("Text").AsString();
                button->SetHint(text);
                // The icon's picture when it has one, else its text.
                const data::Field* picture = icons->FindField("ActImg");
                const data::Bytes bytes = picture != nullptr && !picture->IsNull()
                                              ? picture->AsValue().AsBytes()
                                              : data::Bytes();
                if (!bytes.empty())
                    button->SetGlyphPicture(bytes);
                else
                    button->SetCaption(text);
                button->SetTag(index);
                button->SetBounds(index * 36, 2, 34, 28);
                button->OnClick = [this](ui::Component& s) { ExtIconClick(s); };
                common::CurrentSession().ExtIconCommands[index] =
                    icons->FieldByName("Menu1").AsString() + "@" +
                    icons->FieldByName("Menu2").AsString() + "@" +
                    icons->FieldByName("Menu3").AsString();
                extraButtons_.push_back(button);
                ++index;
            } catch (const std::exception&) {
                if (button != nullptr)
                    DestroyComponent(button);
            }
        }
    }
    if (ExtToolBar.Visible() && index == 0)
        ExtToolBar.Hide();
}

void TMainForm::ExtIconClick(ui::Component& sender) {
    auto it = common::CurrentSession().ExtIconCommands.find(sender.Tag());
    if (it == common::CurrentSession().ExtIconCommands.end())
        return;
    const int menu1 = core::TryStrToInt(common::Qstr(it->second, 0, U'@')).value_or(0);
    const int menu2 = core::TryStrToInt(common::Qstr(it->second, 1, U'@')).value_or(0);
    const int feature = core::TryStrToInt(common::Qstr(it->second, 2, U'@')).value_or(0);
    if (!common::UserHasRight(menu1, menu2, feature)) {
        ui::ShowPlainMessage("Липсват права за работа с този документ!");
        return;
    }
    OpenFeature(menu1, menu2, feature,
                std::to_string(feature) + "." + FeatureText(menu1, menu2, feature));
}

void TMainForm::WallpaperSetup() {
    WallpaperOn = core::UpperCase(common::GetNastr(1, 55, 55, 555)) == "ENABLED";
    WP.SetChecked(WallpaperOn);
    const int user = common::CurrentSession().CurrentUserNo;
    WallpaperFile = common::GetNastr(1, 55, user, 556);
    if (WallpaperFile.empty())
        WallpaperFile = common::GetNastr(1, 55, -1, 556);
    std::error_code ec;
    if (!WallpaperFile.empty() && !std::filesystem::is_regular_file(WallpaperFile, ec))
        WallpaperFile.clear();
    WallpaperBytes.clear();
    if (!WallpaperOn || WallpaperFile.empty())
        return;
    const std::string ext =
        core::UpperCase(std::filesystem::path(WallpaperFile).extension().string());
    if (ext != ".BMP" && ext != ".JPG") {
        WallpaperOn = false;
        return;
    }
    // The name comes from a setting: a picture larger than any screen's is not read at all.
    const std::uintmax_t size = std::filesystem::file_size(WallpaperFile, ec);
    if (ec || size > kMaxWallpaperBytes) {
        WallpaperOn = false;
        return;
    }
    std::ifstream in(WallpaperFile, std::ios::binary);
    WallpaperBytes.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(WallpaperBytes.data()), static_cast<std::streamsize>(size));
    WallpaperBytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad() || WallpaperBytes.empty()) {
        WallpaperBytes.clear();
        WallpaperOn = false;
    }
}

void TMainForm::N7Click() {
    std::string file;
    if (!ui::OpenFileDialog("Посочете файл ", "BMP|*.bmp|JPG|*.jpg|All Files|*.*", true, file))
        return;
    common::SetNastrLocalTable(1, 55, common::CurrentSession().CurrentUserNo, 556, file);
    WallpaperSetup();
    WP.SetChecked(true);
    WallpaperOn = WP.Checked() && !WallpaperBytes.empty();
    UpdateDesktop();
}

void TMainForm::UpdateDesktop() {
    ui::Desktop d;
    const ui::DesktopExtent size = DesktopSize();
    const std::string firm = common::FirmText("f_text");
    auto text = [](int x, int y, const std::string& s, ui::Font f, bool transparent) {
        ui::DesktopText t;
        t.X = x;
        t.Y = y;
        t.Text = s;
        t.Font = std::move(f);
        t.Transparent = transparent;
        return t;
    };
    ui::Font times;
    times.Name = "Times New Roman";
    if (WallpaperOn && !WallpaperBytes.empty()) {
        d.Picture = WallpaperBytes;
        ui::Font name = times;
        name.Height = 33;
        name.ExtraBold = true;
        name.FontColor = 0x800000; // RGB(0, 0, 128)
        d.Texts.push_back(text(20, 17, firm, name, true));
        ui::Font user = times;
        user.Height = 20;
        user.FontColor = 0xFFFF00; // RGB(0, 255, 255)
        d.Texts.push_back(text(36, 47, common::CurrentSession().UserCaption, user, true));
    } else {
        if (common::CurrentSession().BackgroundColor != 0)
            d.Background = static_cast<ui::Color>(common::CurrentSession().BackgroundColor);
        ui::Font white = times;
        white.Bold = true;
        white.FontColor = ui::clWhite;
        white.Size = 12;
        d.Texts.push_back(text(18, 47, common::CurrentSession().UserCaption, white, true));
        white.Size = 24;
        d.Texts.push_back(text(20, 7, firm, white, true));
        ui::Font aqua = white;
        aqua.FontColor = ui::clAqua;
        d.Texts.push_back(text(18, 7, firm, aqua, true));
        // The maker and the version at the bottom right, light on the dark desktop and placed
        // by their measured width so that neither is cut off.
        ui::Font plain = times;
        plain.Size = 15;
        plain.FontColor = ui::clSilver;
        const std::string maker = "Orvanteks Ltd.";
        const std::string version = "Версия: " + core::BuiltVersionText();
        const ui::FrontEnd& fe = ui::App().GetFrontEnd();
        const int width = std::max(fe.MeasureText(plain, maker, 0).Width,
                                   fe.MeasureText(plain, version, 0).Width);
        const int left = std::max(0, size.Width - width - 16);
        d.Texts.push_back(text(left, size.Height - 130, maker, plain, true));
        d.Texts.push_back(text(left, size.Height - 113, version, plain, true));
        if (common::CurrentSession().FirmDBState == 150 &&
            !common::CurrentSession().FirmDbMsg.empty()) {
            ui::Font red = times;
            red.Size = 20;
            red.Bold = true;
            red.FontColor = ui::clRed;
            int n = 0;
            for (const std::string& line : core::SplitLines(common::CurrentSession().FirmDbMsg))
                d.Texts.push_back(text(18, 60 + 30 * ++n, line, red, true));
        }
    }
    SetDesktop(std::move(d));
}

} // namespace app
