// The preview of server-stored report templates: loading the template of a feature, its
// variables, the run and its pages, drill-down groups, the print-date switch, the data as XLSX
// and the administrator's edit of the layout text.
#include "reporting/TPreviewFR_form.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/ClientSession.h"
#include "common/ShellHooks.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Stream.h"
#include "platform/net/DesktopMail.h"
#include "platform/report/DataSetSheets.h"
#include "platform/report/DocumentOutput.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace reporting {

namespace {

constexpr const char* kNotFound = "Грешка при зареждане на справката!\r\nСправката не е намерена.";
constexpr const char* kNoData = "Няма  данни за справката!";
constexpr const char* kSupportPhone = "тел. за поддръжка: 02/ 000 00 00";
// User 1 is the firm's administrator.
constexpr int kAdministrator = 1;

std::function<std::optional<std::string>(const std::string&)>& EditorHook() {
    static std::function<std::optional<std::string>(const std::string&)> hook;
    return hook;
}

void Message(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtInformation, "PELVA '98", {ui::mbOK});
}

// The template's bytes from the server; nullopt when it has none under the key.
std::optional<std::pair<std::string, std::string>> FetchTemplate(int m1, int m2, int m3, int vid) {
    TDataSnapClient_Frm* dm = DataModule();
    if (!dm || !dm->AppServer)
        return std::nullopt;
    std::string name;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    if (!dm->AppServer->GetFastReport(m1, m2, m3, vid, name, stream, size) || !stream ||
        size <= 0 || size > static_cast<std::int64_t>(report::kMaxLayoutBytes))
        return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    stream->Seek(0);
    if (stream->Read(text.data(), size) != size)
        return std::nullopt;
    return std::make_pair(name, text);
}

} // namespace

TPreviewFR_form::TPreviewFR_form(ui::Component* owner) : ui::Form(owner, "PreviewFR_form") {
    SetCaption("Преглед ");
    SetKeyPreview(true);
    ToolPanel.SetAlign(ui::Align::Top);
    ToolPanel.SetBounds(0, 0, 1000, 30);
    const struct {
        ui::SpeedButton* button;
        const char* hint;
        const char* caption;
        int left;
    } buttons[] = {
        {&FirstBT, "Първа страница", "|<", 2},
        {&PrevBT, "Предишна страница", "<", 30},
        {&NextBT, "Следваща страница", ">", 130},
        {&LastBT, "Последна страница", ">|", 158},
        {&ZoomToFitBT, "Изглед цял лист", "Лист", 190},
        {&ZoomToPage, "Изглед лист по широчина", "Широчина", 240},
        {&ZoomTo100BT, "Изглед 100% ", "100%", 310},
        {&PrintBT, "Печатане", "Печат", 470},
        {&SaveBT, "Запис на справката", "Запис", 680},
    };
    for (const auto& b : buttons) {
        b.button->SetFlat(true);
        b.button->SetHint(b.hint);
        b.button->SetCaption(b.caption);
        b.button->SetBounds(b.left, 2, b.left >= 190 ? 48 : 26, 24);
    }
    Edit2.SetText("1");
    Edit2.SetBounds(58, 3, 70, 21);
    Label2.SetCaption("Размер:");
    Label2.SetBounds(362, 6, 50, 17);
    Edit1.SetText("100");
    Edit1.SetBounds(414, 3, 40, 21);
    UpDown1.Min = 10;
    UpDown1.Max = 300;
    UpDown1.Increment = 5;
    UpDown1.SetAssociate(&Edit1);
    UpDown1.SetPosition(100);
    PrnDT.SetCaption("Без дата");
    PrnDT.SetHint("Без дата на отпечатването");
    PrnDT.SetBounds(530, 5, 140, 19);
    BitBtn1.SetCaption("&Изход");
    BitBtn1.SetBounds(740, 2, 75, 25);
    BitBtn1.SetModalResult(ui::mrCancel);
    frxPreview1.SetAlign(ui::Align::Client);
    StatusBar1.SetAlign(ui::Align::Bottom);
    StatusBar1.AddPanel("Стр.", 60);
    StatusBar1.AddPanel("Общо страници:", 125);
    StatusBar1.AddPanel("", 75);
    CollapseMI.SetCaption("Събери всички");
    ExpandMI.SetCaption("Покажи всички");
    N1.SetCaption("-");
    RightMenu.Items().Add(CollapseMI);
    RightMenu.Items().Add(ExpandMI);
    RightMenu.Items().Add(N1);
    SetPopupMenu(&RightMenu);
    Table1.Name = "Table1";
    Table2.Name = "Table2";
    MemTable1.Name = "MemTable1";
    MemTable2.Name = "MemTable2";

    FirstBT.OnClick = [this](ui::Component&) { FirstBTClick(); };
    PrevBT.OnClick = [this](ui::Component&) { PrevBTClick(); };
    NextBT.OnClick = [this](ui::Component&) { NextBTClick(); };
    LastBT.OnClick = [this](ui::Component&) { LastBTClick(); };
    ZoomToFitBT.OnClick = [this](ui::Component&) { ZoomToFitBTClick(); };
    ZoomToPage.OnClick = [this](ui::Component&) { ZoomToPageClick(); };
    ZoomTo100BT.OnClick = [this](ui::Component&) { ZoomTo100BTClick(); };
    PrnDT.OnClick = [this](ui::Component&) { PrnDTClick(); };
    CollapseMI.OnClick = [this](ui::Component&) { CollapseMIClick(); };
    ExpandMI.OnClick = [this](ui::Component&) { ExpandMIClick(); };
    PrintBT.OnClick = [this](ui::Component&) {
        report::PrintOptions options;
        options.Queue = report::DefaultPrinterQueue();
        options.Title = Caption();
        if (frxPreview1.Model().Print(options) != report::PrintStatus::Sent)
            Message("Не е избран принтер за печат");
    };
    const struct {
        Export kind;
        const char* caption;
    } exports[] = {{Export::Pdf, "PDF файл..."},
                   {Export::Xlsx, "Excel файл (XLSX)..."},
                   {Export::Csv, "CSV файл..."},
                   {Export::Text, "Текстов файл..."},
                   {Export::Html, "HTML файл..."},
                   {Export::Rtf, "RTF файл..."},
                   {Export::Ods, "OpenDocument таблица..."},
                   {Export::Png, "PNG картина..."}};
    int n = 0;
    for (const auto& e : exports) {
        auto& item = Make<ui::MenuItem>("ExportMI" + std::to_string(++n));
        item.SetCaption(e.caption);
        const Export kind = e.kind;
        item.OnClick = [this, kind](ui::Component&) { ExportClick(kind); };
        ExportPopup.Items().Add(item);
    }
    ExportBT.SetCaption("Запис в");
    ExportBT.SetHint("Запис в");
    ExportBT.SetBounds(820, 2, 60, 24);
    ExportBT.OnClick = [this](ui::Component&) {
        ExportPopup.Popup(ExportBT.Left(), ExportBT.Top() + ExportBT.Height());
    };
    ExpPDFBt.SetCaption("PDF");
    ExpPDFBt.SetHint("Запис в PDF");
    ExpPDFBt.SetBounds(882, 2, 40, 24);
    ExpPDFBt.OnClick = [this](ui::Component&) { ExpPDFBtClick(); };
    MailBt.SetCaption("E-mail");
    MailBt.SetHint("Пращане по e-mail");
    MailBt.SetBounds(924, 2, 52, 24);
    MailBt.OnClick = [this](ui::Component&) { MailBtClick(); };
    SaveBT.OnClick = [this](ui::Component&) { SaveBTClick(); };
    FindBt.SetCaption("Търсене");
    FindBt.SetHint("Търсене");
    FindBt.SetBounds(978, 2, 60, 24);
    FindBt.OnClick = [this](ui::Component&) { FindBtClick(); };
    Edit1.OnKeyPress = [this](ui::Component& c, char32_t& key) { EditKeyPress(c, key); };
    Edit2.OnKeyPress = [this](ui::Component& c, char32_t& key) { EditKeyPress(c, key); };
    UpDown1.OnClick = [this](ui::Component&) { UpDown1Click(); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState shift) { FormKeyDown(key, shift); };
    UpdateGroupMenu();
}

TPreviewFR_form::~TPreviewFR_form() {
    frxPreview1.Model().Detach();
}

void TPreviewFR_form::SetLayoutEditor(
    std::function<std::optional<std::string>(const std::string&)> editor) {
    EditorHook() = std::move(editor);
}

void TPreviewFR_form::SetVariable(const std::string& name, const std::string& value) {
    variables_[name] = value;
    if (layout_)
        layout_->SetVariable(name, value);
}

bool TPreviewFR_form::LoadText(const std::string& text) {
    return LoadTemplate(text, {{"frxDBDataset1", DataSource1}, {"frxDBDataset2", DataSource2}});
}

bool TPreviewFR_form::LoadTemplate(const std::string& text, const report::LayoutDataSets& sets) {
    try {
        auto loaded = report::LoadLayout(text, sets, layoutName_);
        for (const auto& [name, value] : variables_)
            loaded->SetVariable(name, value);
        frxPreview1.Model().Detach();
        layout_ = std::move(loaded);
        layoutText_ = text;
    } catch (const core::Error& e) {
        Message(e.what());
        return false;
    }
    UpdateGroupMenu();
    return true;
}

bool TPreviewFR_form::Inicial(int Svira1, int Svira2, int Svira3, const std::string&,
                              const std::string& Prn_Data, int Vid_Spr, int Tip_Spr,
                              const std::string& SAR1, const std::string& SAR2) {
    auto found = FetchTemplate(Svira1, Svira2, Svira3, Tip_Spr);
    if (!found) {
        Message(kNotFound);
        found = FetchTemplate(0, 0, Svira1, 0);
        if (!found)
            return false;
    }
    if (Vid_Spr == 1) {
        SetVariable("SAR1", SAR1);
        SetVariable("SAR2", SAR2);
    } else if (Vid_Spr == 3) {
        SetVariable("Svira1", std::to_string(Svira1));
        SetVariable("Svira2", std::to_string(Svira2));
        SetVariable("Svira3", std::to_string(Svira3));
        SetVariable("Spr_Name", found->first);
    }
    SetVariable("Prn_Data", Prn_Data);
    SetVariable("Tel", kSupportPhone);
    if (ui::App().Session()) {
        const common::ClientSession& s = common::CurrentSession();
        // The firm's data by the keys of table Firma (lower case).
        const std::pair<const char*, const char*> firm[] = {
            {"F_Name", "f_text"},       {"F_BULSTAT", "f_bulstat"},
            {"F_DanNom", "f_dn"},       {"F_GlavSchet", "fschet_text"},
            {"F_MOL", "fboss_text"},    {"F_MOLPost", "fboss_prof"},
            {"F_Grad", "city"},         {"F_Addres", "faddr_text"},
            {"F_Telefon", "f_tel"},     {"F_Fax", "f_fax"},
            {"F_IzhNom", "izhnum"},     {"F_Banka", "f_banka"},
            {"F_BankCode", "f_bkodsm"}, {"F_Email", "f_email"},
            {"F_WebAddr", "f_http"}};
        for (const auto& [var, key] : firm)
            SetVariable(var, s.FirmText(key));
    }
    layoutName_ = found->first;
    return LoadText(found->second);
}

bool TPreviewFR_form::ShowReport() {
    if (!layout_) {
        Message(kNotFound);
        return false;
    }
    data::DataSet* ds = layout_->GetReport().DataSet();
    if (ds && ds->Active() && ds->RecordCount() == 0) {
        Message(kNoData);
        return false;
    }
    Rebuild(false);
    return frxPreview1.Model().PageCount() > 0;
}

void TPreviewFR_form::Rebuild(bool keepPlace) {
    const int page = frxPreview1.Model().CurrentPage();
    const double zoom = frxPreview1.Model().Zoom();
    report::Report& rep = layout_->GetReport();
    running_ = true;
    UpdateGroupMenu();
    std::shared_ptr<report::PreparedPages> pages;
    try {
        if (data::DataSet* ds = rep.DataSet())
            ds->First();
        pages = rep.Prepare();
    } catch (const core::Error& e) {
        running_ = false;
        frxPreview1.Model().Detach();
        UpdateGroupMenu();
        Message(e.what());
        return;
    }
    running_ = false;
    frxPreview1.Model().Attach(&rep, pages);
    if (keepPlace) {
        frxPreview1.Model().GoToPage(page);
        frxPreview1.Model().SetZoom(zoom);
    }
    UpdateGroupMenu();
    PageChanged();
}

void TPreviewFR_form::UpdateGroupMenu() {
    const bool show = !running_ && layout_ && layout_->HasDrillDown();
    CollapseMI.SetVisible(show);
    ExpandMI.SetVisible(show);
    N1.SetVisible(show);
}

void TPreviewFR_form::PageChanged() {
    const report::PreviewModel& m = frxPreview1.Model();
    if (running_) {
        StatusBar1.SetPanelText(0, " Първи пас: page " + std::to_string(m.PageCount()));
        return;
    }
    if (m.PageCount() == 0)
        return;
    StatusBar1.SetPanelText(0, " Стр. " + std::to_string(m.CurrentPage()));
    StatusBar1.SetPanelText(1, " Общо страници: " + std::to_string(m.PageCount()));
    Edit2.SetText(std::to_string(m.CurrentPage()));
    Edit1.SetText(std::to_string(static_cast<int>(m.Zoom() + 0.5)));
    frxPreview1.Refresh();
}

void TPreviewFR_form::FirstBTClick() {
    frxPreview1.Model().FirstPage();
    PageChanged();
}
void TPreviewFR_form::PrevBTClick() {
    frxPreview1.Model().PriorPage();
    PageChanged();
}
void TPreviewFR_form::NextBTClick() {
    frxPreview1.Model().NextPage();
    PageChanged();
}
void TPreviewFR_form::LastBTClick() {
    frxPreview1.Model().LastPage();
    PageChanged();
}
void TPreviewFR_form::ZoomToFitBTClick() {
    frxPreview1.Model().ZoomToFit(frxPreview1.Width(), frxPreview1.Height());
    PageChanged();
}
void TPreviewFR_form::ZoomToPageClick() {
    frxPreview1.Model().ZoomToWidth(frxPreview1.Width());
    PageChanged();
}
void TPreviewFR_form::ZoomTo100BTClick() {
    frxPreview1.Model().SetZoom(100);
    PageChanged();
}

void TPreviewFR_form::PrnDTClick() {
    if (!layout_)
        return;
    SetVariable("Prn_Data", PrnDT.Checked() ? "0" : "1");
    Rebuild(true);
}

void TPreviewFR_form::CollapseMIClick() {
    if (!layout_)
        return;
    layout_->SetAllCollapsed(true);
    Rebuild(false);
}

void TPreviewFR_form::ExpandMIClick() {
    if (!layout_)
        return;
    layout_->SetAllCollapsed(false);
    Rebuild(true);
}

void TPreviewFR_form::SaveXlsx(const std::string& path) {
    if (!DataSource1) {
        Message(kNoData);
        return;
    }
    report::DataSetSheet sheet;
    sheet.SheetName = "Pelva";
    try {
        report::SaveDataSetXlsx(*DataSource1, sheet, path);
    } catch (const core::Error& e) {
        Message(e.what());
    }
}

bool TPreviewFR_form::ExportTo(Export kind, const std::string& path) {
    const std::shared_ptr<report::PreparedPages>& pages = frxPreview1.Model().Pages();
    if (kind != Export::Ods && (!pages || pages->PageCount() == 0)) {
        Message(kNoData);
        return false;
    }
    try {
        switch (kind) {
        case Export::Pdf:
            report::SavePdf(*pages, path);
            break;
        case Export::Xlsx:
            report::SaveXlsx(*pages, path);
            break;
        case Export::Csv:
            report::SaveCsv(*pages, path, ';');
            break;
        case Export::Text:
            report::SaveText(*pages, path);
            break;
        case Export::Html:
            report::SaveHtml(*pages, path);
            break;
        case Export::Rtf:
            report::SaveRtf(*pages, path);
            break;
        case Export::Ods: {
            report::DataSetSheet sheet;
            if (!DataSource1)
                throw core::Error(kNoData);
            report::SaveDataSetOds(*DataSource1, sheet, path);
            break;
        }
        case Export::Png:
            report::SavePagePng(*pages, std::max(0, frxPreview1.Model().CurrentPage() - 1), path);
            break;
        }
    } catch (const std::exception& e) {
        Message(e.what());
        return false;
    }
    return true;
}

void TPreviewFR_form::ExportClick(Export kind) {
    static const char* const filters[] = {"PDF (*.pdf)|*.pdf",          "Excel (*.xlsx)|*.xlsx",
                                          "CSV (*.csv)|*.csv",          "Текст (*.txt)|*.txt",
                                          "HTML (*.html)|*.html",       "RTF (*.rtf)|*.rtf",
                                          "OpenDocument (*.ods)|*.ods", "PNG (*.png)|*.png"};
    static const char* const exts[] = {"pdf", "xlsx", "csv", "txt", "html", "rtf", "ods", "png"};
    const auto i = static_cast<std::size_t>(kind);
    ui::SaveFileRequest request;
    request.Title = "Запис в";
    request.Filter = filters[i];
    request.DefaultExt = exts[i];
    if (ui::SaveFileDialog(request))
        ExportTo(kind, request.FileName);
}

void TPreviewFR_form::ExpPDFBtClick() {
    ExportClick(Export::Pdf);
}

void TPreviewFR_form::MailBtClick() {
    const std::string folder =
        ui::App().Session() ? common::CurrentSession().TempDir : std::string();
    if (folder.empty()) {
        Message("Няма работна папка за файла на писмото");
        return;
    }
    const std::string path = folder + "/Справка.pdf";
    if (!ExportTo(Export::Pdf, path))
        return;
    try {
        net::OpenInMailClient({{}, Caption(), {}, path});
    } catch (const std::exception& e) {
        Message(e.what());
    }
}

void TPreviewFR_form::SaveBTClick() {
    ui::SaveFileRequest request;
    request.Title = "Запис на справката";
    request.Filter = "Excel 97-2003 (*.xls)|*.xls|Excel (*.xlsx)|*.xlsx";
    request.FilterIndex = 2;
    request.DefaultExt = "xlsx";
    if (!ui::SaveFileDialog(request))
        return;
    std::string path = request.FileName;
    // There is no writer of the old binary format: entry 1 writes XLSX under the XLSX name.
    if (request.FilterIndex == 1 && path.size() >= 4 &&
        core::SameText(path.substr(path.size() - 4), ".xls"))
        path += "x";
    SaveXlsx(path);
}

void TPreviewFR_form::EditKeyPress(ui::Component& sender, char32_t& key) {
    if (key == U'\r') {
        key = 0;
        auto& edit = static_cast<ui::Edit&>(sender);
        const std::optional<int> v = core::TryStrToInt(core::Trim(edit.Text()));
        report::PreviewModel& m = frxPreview1.Model();
        if (&edit == &Edit1 && v && *v >= 10 && *v <= 300) {
            m.SetZoom(*v);
            ZoomToFitBT.SetDown(false);
            ZoomToPage.SetDown(false);
            ZoomTo100BT.SetDown(false);
            PageChanged();
        } else if (&edit == &Edit2 && v && *v >= 1 && *v <= m.PageCount()) {
            m.GoToPage(*v);
            PageChanged();
        }
        return;
    }
    if (key != U'\b' && (key < U'0' || key > U'9'))
        key = 0;
}

void TPreviewFR_form::UpDown1Click() {
    frxPreview1.Model().SetZoom(UpDown1.Position());
    ZoomToFitBT.SetDown(false);
    ZoomToPage.SetDown(false);
    ZoomTo100BT.SetDown(false);
    PageChanged();
}

bool TPreviewFR_form::FindText(const std::string& text) {
    report::PreviewModel& m = frxPreview1.Model();
    const auto& pages = m.Pages();
    const std::string wanted = core::UpperCase(text);
    if (pages && !wanted.empty()) {
        const int count = pages->PageCount();
        for (int step = 1; step <= count; ++step) {
            const int index = (m.CurrentPage() - 1 + step) % count;
            if (core::UpperCase(pages->PageText(index)).find(wanted) != std::string::npos) {
                m.GoToPage(index + 1);
                PageChanged();
                return true;
            }
        }
    }
    Message("Текстът \"" + text + "\" не е намерен");
    return false;
}

void TPreviewFR_form::FindBtClick() {
    std::string text;
    if (ui::InputQuery("Търсене", "Текст:", text) && !text.empty())
        FindText(text.substr(0, 200));
}

void TPreviewFR_form::FormKeyDown(int& key, ui::ShiftState shift) {
    if (key == ui::VK_F12 && shift == ui::ssNone) {
        key = 0;
        PrintBT.Click();
    } else if (key == ui::VK_F1 && shift == (ui::ssCtrl | ui::ssAlt)) {
        key = 0;
        OpenDesigner();
    }
}

void TPreviewFR_form::OpenDesigner() {
    const int user = ui::App().Session() ? common::CurrentSession().CurrentUserNo : -1;
    if (user != kAdministrator) {
        Message("Шаблонът на справката се променя само от администратора");
        return;
    }
    if (!layout_) {
        Message(kNotFound);
        return;
    }
    std::optional<std::string> edited =
        EditorHook() ? EditorHook()(layoutText_) : EditLayoutText(layoutText_);
    // The inactivity countdown is never stopped for the editor; it starts afresh after it.
    common::ResetSessionClock();
    const bool shown = frxPreview1.Model().PageCount() > 0;
    if (edited && *edited != layoutText_ && LoadText(*edited) && shown)
        Rebuild(true);
}

std::optional<std::string> EditLayoutText(const std::string& text) {
    ui::Form form(nullptr, "LayoutEditor");
    form.SetCaption("Шаблон на справката");
    form.SetClientWidth(900);
    form.SetClientHeight(600);
    ui::Memo memo(&form, "LayoutText", &form);
    memo.SetAlign(ui::Align::Client);
    memo.Lines().SetText(text);
    ui::Panel buttons(&form, "Buttons", &form);
    buttons.SetAlign(ui::Align::Bottom);
    buttons.SetHeight(36);
    ui::Button ok(&form, "OkBtn", &buttons);
    ok.SetCaption("&Запис");
    ok.SetBounds(700, 5, 90, 25);
    ok.SetModalResult(ui::mrOk);
    ui::Button cancel(&form, "CancelBtn", &buttons);
    cancel.SetCaption("&Отказ");
    cancel.SetBounds(800, 5, 90, 25);
    cancel.SetModalResult(ui::mrCancel);
    if (form.ShowModal() != ui::mrOk)
        return std::nullopt;
    return memo.Lines().Text();
}

} // namespace reporting
