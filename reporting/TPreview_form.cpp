// The preview window: paging, zoom, dragging, printing with its history, closing.
#include "reporting/TPreview_form.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/report/Chart.h"
#include "platform/report/Output.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/PrintHistory.h"
#include "reporting/ReportExport.h"
#include "reporting/TPrinterSetup_frm.h"
#include "server/TServerMethods1Client.h"

namespace reporting {

namespace {

// The page view shows the first cursor at rest and the second from a left press until the button
// is released.
constexpr int kNormalCursor = 333;
constexpr int kDragCursor = 334;
constexpr const char* kRangeMessage = "Стойността в полето \"До\" е по малко от тази в \"От\" !!!";

// The reference sits in a function-local static, so it exists from its first use. FormCreate
// points it at each new window and Preview_form() reads it; with two previews open, only the later
// one is reachable this way.
ui::Ref<TPreview_form>& NewestPreview() {
    static ui::Ref<TPreview_form> ref;
    return ref;
}

// The heights are matched exactly, not as ranges: 768 gives 30, while an unlisted height such as
// 900 takes the default 20. QRPreview1MouseMove uses the result twice, as the distance the mouse
// must travel before anything scrolls and as the amount scrolled.
int DragStepOf(int screenHeight) {
    switch (screenHeight) {
    case 480:
        return 15;
    case 600:
        return 20;
    case 768:
        return 30;
    case 1024:
        return 50;
    default:
        return 20;
    }
}

// Without a session the number is -1, so the two-sided setting is then read and written under that
// number instead of failing on a missing session.
int UserNo() {
    return ui::App().Session() ? common::CurrentSession().CurrentUserNo : -1;
}

// Blanks around the number are ignored. Empty text or anything else that does not convert gives
// nullopt, and callers must test for it before using the value.
std::optional<int> NumberIn(const ui::Edit& e) {
    return core::TryStrToInt(core::Trim(e.Text()));
}

// Pages a closed preview showed go with it (memory and spool file), unless a newer run of the
// source has replaced them.
void ReleaseShownPages(report::PreviewModel& model) {
    // Source and pages are taken before Detach because the comparison below still needs them, and
    // the local shared pointer keeps the pages alive until then.
    report::PageSource* source = model.Source();
    const std::shared_ptr<report::PreparedPages> pages = model.Pages();
    model.Detach();
    // The pointers are compared, not the contents: if the source has been run again, Prepared() is
    // another object and must stay, since it no longer belongs to this window.
    if (source && pages && source->Prepared() == pages)
        source->ReleasePrepared();
}

// The platform's conversion message for a text that is no whole number.
std::string NotANumber(const std::string& text) {
    try {
        // The conversion is run only for the exception it throws, whose text is the message
        // wanted. A text that does convert yields an empty string.
        core::StrToInt(text);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

} // namespace

// Only what needs no settings, printer or session is set up here: sizes, captions, ranges and
// handlers. FormCreate, hooked to OnCreate at the end, adds the rest. The pages come later still,
// through AttachSource followed by Init or PageAvailable, so the numbers put in the fields here
// are placeholders until then.
TPreview_form::TPreview_form(ui::Component* owner) : ui::Form(owner, "Preview_form") {
    SetCaption("Преглед ");
    const ui::ScreenSize screen = ui::App().Screen();
    // The lower limits keep the window usable on a small or unreported screen: a height of 768
    // gives 728, while 420 would give 380 and is raised to 400.
    SetClientWidth(std::max(screen.Width, 640));
    SetClientHeight(std::max(screen.Height - 40, 400));
    SetKeyPreview(true);

    ControlBar1.SetAlign(ui::Align::Top);
    ControlBar1.SetBounds(0, 0, ClientWidth(), 30);
    NavPanel.SetBounds(0, 0, 190, 28);
    ZoomPanel.SetBounds(192, 0, 240, 28);
    PrintPanel.SetBounds(434, 0, 520, 28);
    ClosePanel.SetBounds(956, 0, 80, 28);

    const struct {
        ui::SpeedButton* button;
        const char* hint;
        const char* glyph;
    } buttons[] = {
        {&FirstBT, "Първа страница", "QRFIRSTPAGEBITMAP"},
        {&PrevBT, "Предишна страница", "QRPREVPAGEBITMAP"},
        {&NextBT, "Следваща страница", "QRNEXTPAGEBITMAP"},
        {&LastBT, "Последна страница", "QRLASTPAGEBITMAP"},
        {&ZoomToFitBT, "Изглед цял лист", "QRZOOMTOFITBITMAP"},
        {&ZoomToPage, "Изглед лист по широчина", "QRZOOMTOWIDTHBITMAP"},
        {&ZoomTo100BT, "Изглед 100% ", "QRZOOMTO100BITMAP"},
        {&PrintBT, "Печатане", "QRPRINTBITMAP"},
        {&PrintSetupBT, "Настройка на принтера", "QRPRINTSETUPBITMAP"},
        {&SaveBT, "Запис на справката", "QRSAVEBITMAP"},
        {&mailBtn, "Изпращане на email", ""},
    };
    for (const auto& b : buttons) {
        b.button->SetFlat(true);
        b.button->SetHint(b.hint);
        if (*b.glyph)
            b.button->SetGlyph(b.glyph);
    }
    // Without pictures of their own the buttons say what they do.
    FirstBT.SetCaption("|<");
    PrevBT.SetCaption("<");
    NextBT.SetCaption(">");
    LastBT.SetCaption(">|");
    ZoomToFitBT.SetCaption("Лист");
    ZoomToPage.SetCaption("Широчина");
    ZoomTo100BT.SetCaption("100%");
    PrintBT.SetCaption("Печат");
    PrintSetupBT.SetCaption("Принтер");
    SaveBT.SetCaption("Запис");
    mailBtn.SetCaption("Email");
    FirstBT.SetBounds(2, 2, 26, 24);
    PrevBT.SetBounds(30, 2, 26, 24);
    Edit2.SetBounds(58, 3, 70, 21);
    NextBT.SetBounds(130, 2, 26, 24);
    LastBT.SetBounds(158, 2, 26, 24);
    // Sharing one group lets a single zoom mode look pressed at a time. All three may also be up,
    // which ReleaseZoomButtons relies on when the zoom is a typed or stepped number that matches
    // no mode.
    for (ui::SpeedButton* z : {&ZoomToFitBT, &ZoomToPage, &ZoomTo100BT}) {
        z->SetGroupIndex(1);
        z->SetAllowAllUp(true);
    }
    ZoomToFitBT.SetBounds(2, 2, 40, 24);
    ZoomToPage.SetBounds(44, 2, 60, 24);
    ZoomTo100BT.SetBounds(106, 2, 40, 24);
    Label2.SetCaption("Размер:");
    Label2.SetBounds(150, 6, 44, 17);
    Edit1.SetBounds(196, 3, 30, 21);
    UpDown1.SetBounds(226, 3, 12, 21);
    PrintBT.SetBounds(2, 2, 44, 24);
    PrintSetupBT.SetBounds(48, 2, 54, 24);
    Label3.SetCaption("От:");
    Label3.SetBounds(106, 6, 20, 17);
    Edit3.SetBounds(128, 3, 34, 21);
    Label1.SetCaption("До:");
    Label1.SetBounds(166, 6, 20, 17);
    Edit4.SetBounds(188, 3, 34, 21);
    Label4.SetCaption("Копия:");
    Label4.SetBounds(226, 6, 40, 17);
    Edit5.SetBounds(268, 3, 30, 21);
    UpDown2.SetBounds(298, 3, 12, 21);
    DuplexPrn.SetBounds(314, 5, 120, 17);
    SaveBT.SetBounds(436, 2, 40, 24);
    mailBtn.SetBounds(478, 2, 40, 24);
    CloseBTN.SetBounds(2, 2, 75, 25);

    Edit2.SetText("1");
    Edit2.SetHint("Показване на страницапо желание | Въведете номера на страницата и натиснете "
                  "ENTER за показване");
    Edit1.SetText("100");
    // EditKeyPress accepts the same 10 to 300 for a typed zoom, so both limits have to be changed
    // together.
    UpDown1.Min = 10;
    UpDown1.Max = 300;
    UpDown1.Increment = 5;
    UpDown1.SetAssociate(&Edit1);
    UpDown1.SetPosition(100);
    Edit3.SetText("1");
    Edit3.SetHint("Номер на първата страница за печатане");
    Edit4.SetText("10");
    Edit4.SetHint("Номер на последната страница за печатане");
    Edit5.SetText("1");
    Edit5.SetHint("Брой копия");
    // The copy limits 1 to 100 are repeated in EditKeyPress and PrintBTClick and must stay equal
    // there.
    UpDown2.Min = 1;
    UpDown2.Max = 100;
    UpDown2.SetAssociate(&Edit5);
    UpDown2.SetPosition(1);
    DuplexPrn.SetCaption("Двустранен печат");
    DuplexPrn.SetHint("Двустранен печат");
    SaveBT.SetTag(0);
    mailBtn.SetTag(100);
    CloseBTN.SetCaption("&Изход");

    StatusBar1.SetAlign(ui::Align::Bottom);
    StatusBar1.AddPanel("Стр.", 60);
    StatusBar1.AddPanel("Общо страници:", 125);
    StatusBar1.AddPanel("", 200);
    StatusBar1.AddPanel("Статус:", 50);

    // The view takes the rest of the screen below the tool bar.
    QRPreview1.SetBounds(0, 32, std::max(screen.Width - 24, 300),
                         std::max(screen.Height - 170, 200));
    QRPreview1.CursorId = kNormalCursor;

    BindEvents();
    OnCreate = [this](ui::Component&) { FormCreate(); };
}

// The buttons', the fields', the keys' and the page view's handlers.
void TPreview_form::BindEvents() {
    FirstBT.OnClick = ui::Bind(this, &TPreview_form::FirstBTClick);
    PrevBT.OnClick = ui::Bind(this, &TPreview_form::PrevBTClick);
    NextBT.OnClick = ui::Bind(this, &TPreview_form::NextBTClick);
    LastBT.OnClick = ui::Bind(this, &TPreview_form::LastBTClick);
    QRPreview1.OnMouseWheel = [this](ui::Component&, int delta, ui::ShiftState shift) {
        QRPreview1.ScrollByWheel(delta, shift);
    };
    ZoomToFitBT.OnClick = ui::Bind(this, &TPreview_form::ZoomToFitBTClick);
    ZoomToPage.OnClick = ui::Bind(this, &TPreview_form::ZoomToPageClick);
    ZoomTo100BT.OnClick = ui::Bind(this, &TPreview_form::ZoomTo100BTClick);
    UpDown1.OnClick = ui::Bind(this, &TPreview_form::UpDown1Click);
    for (ui::Edit* e : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5})
        e->OnKeyPress = ui::Bind(this, &TPreview_form::EditKeyPress);
    // Only the three page fields are checked on leaving, because PageEditExit compares with the
    // page count, which means nothing for the zoom or the copies.
    for (ui::Edit* e : {&Edit2, &Edit3, &Edit4})
        e->OnExit = ui::Bind(this, &TPreview_form::PageEditExit);
    PrintBT.OnClick = ui::Bind(this, &TPreview_form::PrintBTClick);
    PrintSetupBT.OnClick = ui::Bind(this, &TPreview_form::PrintSetupBTClick);
    // Save and mail share one handler, which tells them apart by the address of the sender.
    SaveBT.OnClick = ui::Bind(this, &TPreview_form::SaveBTClick);
    mailBtn.OnClick = ui::Bind(this, &TPreview_form::SaveBTClick);
    CloseBTN.OnClick = ui::Bind(this, &TPreview_form::CloseBTNClick);
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState shift) { FormKeyDown(key, shift); };
    OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState shift) { FormKeyUp(key, shift); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    QRPreview1.OnMouseDown = [this](ui::Component&, int b, ui::ShiftState s, int x, int y) {
        QRPreview1MouseDown(b, s, x, y);
    };
    QRPreview1.OnMouseMove = [this](ui::Component&, ui::ShiftState s, int x, int y) {
        QRPreview1MouseMove(s, x, y);
    };
    QRPreview1.OnMouseUp = [this](ui::Component&, int b, ui::ShiftState s, int x, int y) {
        QRPreview1MouseUp(b, s, x, y);
    };
}

// The application's hint handler captures this window, so it must be gone before the window is,
// even when FormClose never ran.
TPreview_form::~TPreview_form() {
    DetachHint();
}

// The flag makes a second call harmless: after FormClose has unhooked this window, the destructor
// must not clear a hook that another preview has set in the meantime.
void TPreview_form::DetachHint() {
    if (hintHooked_)
        ui::App().OnHint = nullptr;
    hintHooked_ = false;
}

// The history text, the print count and the composite flag are reset here, so a caller has to set
// them after the window is created; ShowPreviewModal and ShowPreparedPreview both do it in that
// order.
void TPreview_form::FormCreate() {
    closeFL_ = false;
    PrnHistoryStr.clear();
    PrintBtnCount = 0;
    CompositeFlag = false;
    // A setting that cannot be read leaves the standard border icons; the preview must open all
    // the same. The two-sided setting below is treated likewise and falls back to off.
    try {
        if (common::ReadBoolSetting(1, 703, 789, 902))
            SetBorderIcons(ui::biSystemMenu | ui::biMaximize);
    } catch (const std::exception&) {
    }
    SetWindowState(ui::WindowState::Maximized);
    ui::App().OnHint = [this](const std::string& hint) { StatusBar1.SetPanelText(2, hint); };
    hintHooked_ = true;
    DragStep = DragStepOf(ui::App().Screen().Height);
    PrinterQueue = report::DefaultPrinterQueue();
    DuplexPrn.SetVisible(report::PrinterSupportsDuplex(PrinterQueue));
    bool twoSided = false;
    try {
        twoSided = common::ReadBoolSetting(7, 0, 0, UserNo());
    } catch (const std::exception&) {
    }
    DuplexPrn.SetChecked(twoSided);
    // Only the user's clicks write the default (a change by the program fires OnClick too).
    DuplexPrn.OnClick = ui::Bind(this, &TPreview_form::DuplexPrnClick);
    NewestPreview() = this;
}

// QR becomes null when the source is not a plain report. QRCR is changed only for a composite
// source, so the one ShowPreparedPreview has set beforehand survives attaching some other kind of
// source.
void TPreview_form::AttachSource(report::PageSource& source) {
    QR = dynamic_cast<report::Report*>(&source);
    if (auto* composite = dynamic_cast<report::QRCompositeReport*>(&source))
        QRCR = composite;
    QRPreview1.Model().Attach(&source);
}

int TPreview_form::PageCount() const {
    return QRPreview1.Model().PageCount();
}

// Brings the window to its starting state: page 1, fitted to width, scrolled to the corner. It
// needs the source attached first, because the page count fills the status bar and the print
// range; a report of 7 pages gets the range 1 to 7, so printing without changes covers all of it.
void TPreview_form::Init() {
    ZoomToPageClick();
    currentPage_ = 1;
    QRPreview1.Model().FirstPage();
    QRPreview1.SetHorzPosition(0);
    QRPreview1.SetVertPosition(0);
    QRPreview1.Refresh();
    QRPreview1.CursorId = kNormalCursor;
    Edit2.SetText("1");
    ShowZoom();
    Edit3.SetText("1");
    Edit4.SetText(std::to_string(PageCount()));
    StatusBar1.SetPanelText(0, "Стр. " + std::to_string(currentPage_));
    StatusBar1.SetPanelText(1, "Общо страници: " + std::to_string(PageCount()));
    if (!QRPreview1.RenderError().empty())
        SetStatus("Статус: " + QRPreview1.RenderError());
    CloseBTN.SetFocus();
    SetKeyPreview(true);
}

// Only page 1 writes the log line, but each call runs Init and therefore takes the user back to
// the first page.
void TPreview_form::PageAvailable(int page) {
    if (page == 1)
        Log("RemoteMsg", "Preview: " + PrnHistoryStr);
    Init();
}

// The number is taken as given, so the range is the callers' duty: the previous, next and last
// buttons and the Enter key test it first. currentPage_ is the window's own copy and must move
// together with the model, because paging counts from it.
void TPreview_form::ShowPage(int page) {
    currentPage_ = page;
    QRPreview1.Model().GoToPage(page);
    QRPreview1.Refresh();
    StatusBar1.SetPanelText(0, "Стр. " + std::to_string(page));
    Edit2.SetText(std::to_string(page));
    if (!QRPreview1.RenderError().empty())
        SetStatus("Статус: " + QRPreview1.RenderError());
}

void TPreview_form::FirstBTClick() {
    ShowPage(1);
}

void TPreview_form::PrevBTClick() {
    if (currentPage_ > 1)
        ShowPage(currentPage_ - 1);
}

void TPreview_form::NextBTClick() {
    if (currentPage_ < PageCount())
        ShowPage(currentPage_ + 1);
}

// With no pages there is no last page to go to, and page 0 must not be requested.
void TPreview_form::LastBTClick() {
    if (PageCount() > 0)
        ShowPage(PageCount());
}

void TPreview_form::ShowZoom() {
    // Adding 0.5 before the cut rounds to the nearest whole percent: 86.4 shows as 86 and 86.6 as
    // 87. The model keeps its exact zoom.
    const int zoom = static_cast<int>(QRPreview1.Model().Zoom() + 0.5);
    Edit1.SetText(std::to_string(zoom));
    UpDown1.SetPosition(zoom);
    // The field is written again because it is associated with UpDown1: whatever setting the
    // position puts into it, the text ends as the zoom really in use.
    Edit1.SetText(std::to_string(zoom));
}

void TPreview_form::ReleaseZoomButtons() {
    for (ui::SpeedButton* z : {&ZoomToFitBT, &ZoomToPage, &ZoomTo100BT})
        z->SetDown(false);
}

void TPreview_form::ZoomToFitBTClick() {
    // The button is pressed by code because the keypad's divide key also leads here, without a
    // click on it. The other two zoom modes do the same for their key or for Init.
    ZoomToFitBT.SetDown(true);
    QRPreview1.Model().ZoomToFit(QRPreview1.Width(), QRPreview1.Height());
    QRPreview1.Refresh();
    ShowZoom();
}

void TPreview_form::ZoomToPageClick() {
    ZoomToPage.SetDown(true);
    QRPreview1.Model().ZoomToWidth(QRPreview1.Width());
    QRPreview1.Refresh();
    ShowZoom();
}

void TPreview_form::ZoomTo100BTClick() {
    ZoomTo100BT.SetDown(true);
    QRPreview1.Model().SetZoom(100);
    QRPreview1.Refresh();
    ShowZoom();
}

void TPreview_form::UpDown1Click() {
    QRPreview1.Model().SetZoom(UpDown1.Position());
    QRPreview1.Refresh();
    ReleaseZoomButtons();
}

// Serves all five fields. Keys other than digits, backspace (8) and Enter (13) are swallowed by
// zeroing them. Enter applies the value only when it is in range, and is then swallowed too;
// otherwise it is passed on and nothing changes, so 350 in the zoom field leaves the zoom as it
// was.
void TPreview_form::EditKeyPress(ui::Component& sender, char32_t& key) {
    if (key != 8 && key != 13 && (key < U'0' || key > U'9')) {
        key = 0;
        return;
    }
    if (key != 13)
        return;
    auto& edit = static_cast<ui::Edit&>(sender);
    if (core::Trim(edit.Text()).empty())
        return;
    const auto n = NumberIn(edit);
    if (!n)
        return;
    if (&edit == &Edit1) {
        if (*n >= 10 && *n <= 300) {
            QRPreview1.Model().SetZoom(*n);
            QRPreview1.Refresh();
            UpDown1.SetPosition(*n);
            ReleaseZoomButtons();
            key = 0;
        }
        return;
    }
    // Copies go up to 100, page numbers up to the page count. With no pages the limit is 0, so no
    // page number is accepted.
    const int max = &edit == &Edit5 ? 100 : PageCount();
    if (*n < 1 || *n > max)
        return;
    // Only Edit2 turns the page. For the print range and the copies, Enter just accepts the number
    // and moves to the next field; PrintBTClick reads them later.
    if (&edit == &Edit2)
        ShowPage(*n);
    key = 0;
    SelectNext(true);
}

// Text that is no number, including an empty field, gets a message but does not hold the focus. A
// page past the end beeps and takes the focus back. Only the upper limit is tested here;
// PrintBTClick tests the lower one for the print range.
void TPreview_form::PageEditExit(ui::Component& sender) {
    auto& edit = static_cast<ui::Edit&>(sender);
    const auto n = NumberIn(edit);
    if (!n) {
        ui::ShowPlainMessage(NotANumber(edit.Text()));
        return;
    }
    if (*n > PageCount()) {
        ui::App().Beep();
        edit.SetFocus();
    }
}

void TPreview_form::FormKeyDown(int& key, ui::ShiftState) {
    if (key == ui::VK_F12) {
        // The key is cleared before printing starts, since printing may open message windows.
        key = 0;
        PrintBTClick();
    }
}

// Paging, scrolling and zoom keys act on release, unlike F12, which acts on press. They reach the
// form while a field or button has the focus because key preview is on.
void TPreview_form::FormKeyUp(int& key, ui::ShiftState shift) {
    switch (key) {
    case ui::VK_ESCAPE:
        CloseBTNClick();
        break;
    case ui::VK_PRIOR:
        // The comparison is exact: Ctrl alone jumps to the first page, while Ctrl with Shift goes
        // back one page like the plain key.
        if (shift == ui::ssCtrl)
            FirstBTClick();
        else
            PrevBTClick();
        break;
    case ui::VK_NEXT:
        if (shift == ui::ssCtrl)
            LastBTClick();
        else
            NextBTClick();
        break;
    case ui::VK_HOME:
        FirstBTClick();
        break;
    case ui::VK_END:
        LastBTClick();
        break;
    case ui::VK_LEFT:
        QRPreview1.SetHorzPosition(QRPreview1.HorzPosition() + 45);
        break;
    case ui::VK_RIGHT:
        QRPreview1.SetHorzPosition(QRPreview1.HorzPosition() - 45);
        break;
    case ui::VK_UP:
        QRPreview1.SetVertPosition(QRPreview1.VertPosition() - 45);
        break;
    case ui::VK_DOWN:
        QRPreview1.SetVertPosition(QRPreview1.VertPosition() + 45);
        break;
    case ui::VK_MULTIPLY:
        ZoomTo100BTClick();
        break;
    case ui::VK_ADD:
        // Plus and minus are handed to the spin control as user clicks, so its step and limits
        // need not be repeated here.
        UpDown1.UserClick(true);
        break;
    case ui::VK_SUBTRACT:
        UpDown1.UserClick(false);
        break;
    case ui::VK_DIVIDE:
        ZoomToFitBTClick();
        break;
    default:
        break;
    }
}

void TPreview_form::SetStatus(const std::string& text) {
    StatusBar1.SetPanelText(3, text);
}

void TPreview_form::Log(const std::string& type, const std::string& text) {
    try {
        common::ConnectedServer().RemoteLogMessage(type, text);
    } catch (const std::exception&) {
        // A log line never stops the window.
    }
}

// Checks the fields and the printer, sends the print, then records it. Each failed check returns
// before anything is sent, and a failed print returns before the history, so the history holds
// only prints that were sent.
void TPreview_form::PrintBTClick() {
    const auto from = NumberIn(Edit3), to = NumberIn(Edit4), copies = NumberIn(Edit5);
    // This loop has to come before the comparisons below: they read the two page numbers without a
    // test, which is valid only once both are known to exist. The copies are not covered here and
    // get their own test further down.
    for (ui::Edit* e : {&Edit3, &Edit4}) {
        if (!NumberIn(*e)) {
            ui::ShowPlainMessage(NotANumber(e->Text()));
            e->SetFocus();
            return;
        }
    }
    // Equal numbers are allowed: 3 to 3 prints one page, 5 to 3 stops with the message.
    if (*to < *from) {
        ui::ShowPlainMessage(kRangeMessage);
        Edit4.SetFocus();
        return;
    }
    // A range outside the pages, or a copy count outside 1..100, prints nothing.
    for (auto [edit, ok] : {std::pair{&Edit3, *from >= 1 && *from <= PageCount()},
                            std::pair{&Edit4, *to >= 1 && *to <= PageCount()},
                            std::pair{&Edit5, copies && *copies >= 1 && *copies <= 100}}) {
        // The first field that fails gets the focus, so the user corrects them one at a time.
        if (!ok) {
            ui::App().Beep();
            edit->SetFocus();
            return;
        }
    }
    if (!report::IsValidQueueName(PrinterQueue)) {
        ui::ShowPlainMessage("Не е избран принтер за печат! Изберете го от \"Настройка на "
                             "принтера\".");
        SetStatus("Статус: няма принтер");
        return;
    }

    report::PrintOptions options;
    options.Queue = PrinterQueue;
    options.TwoSided = DuplexPrn.Checked();
    // The counter tells the log and the status bar how far the work came. Steps 1 to 4 are the
    // filling of the options; 5 means the print itself failed or was not sent.
    int step = 1;
    try {
        options.FirstPage = *from;
        step = 2;
        options.LastPage = *to;
        step = 3;
        options.Copies = *copies;
        step = 4;
        options.Title = Caption();
        step = 5;
        // Both the flag and the pointer are required. AttachSource sets QRCR for any composite
        // source, but without the flag the model prints the pages it shows.
        const report::PrintStatus status = CompositeFlag && QRCR
                                               ? report::PrintRun(*QRCR, options)
                                               : QRPreview1.Model().Print(options);
        // Any status but Sent is turned into an exception, so it takes the same path as a real
        // print error: log, status, message and no history.
        if (status != report::PrintStatus::Sent)
            throw core::Error("Не е избран принтер за печат");
        Log("RemoteMsg", "Printed Normally");
    } catch (const std::exception& e) {
        Log("ClientERROR", "PrintError: " + std::to_string(step));
        SetStatus("Статус: PagesSetings ERR" + std::to_string(step));
        ui::ShowPlainMessage(std::string("Грешка при печат: ") + e.what());
        return;
    }

    // The history records a print that went out.
    if (!core::Trim(PrnHistoryStr).empty()) {
        // The paper is already on its way, so a history failure is only shown in the status bar
        // and logged; a message here could make the user print again.
        try {
            // One layout answer serves both the reading and the recording, so the same text is not
            // interpreted in two ways.
            const bool serverLayout = PrintHistoryServerLayout();
            const PrintHistoryRow row = ReadPrintHistoryText(PrnHistoryStr, serverLayout);
            PrnNED = row.Ned;
            PrnSar1 = row.Sar1;
            PrnSar2 = row.Sar2;
            RecordPrint(PrnHistoryStr, serverLayout, PrintBtnCount, core::Trim(Edit5.Text()),
                        core::Trim(Edit3.Text()), core::Trim(Edit4.Text()));
            // RecordPrint gets 0 for the first recorded print of this window and 1 for later ones.
            // The change comes after the call, so if recording fails the next print still counts
            // as the first.
            PrintBtnCount = 1;
        } catch (const std::exception&) {
            SetStatus("Статус: PrnHisttory ERROR");
            Log("ClientERROR", "PrintError: PrnHisttory ERROR");
        }
    }
}

// The field texts go to the dialog and come back unchecked; PrintBTClick, which follows at once on
// acceptance, does the checking. Cancelling leaves the printer and the fields as they were.
void TPreview_form::PrintSetupBTClick() {
    PrinterSetup setup;
    setup.Queue = PrinterQueue;
    setup.FromPage = Edit3.Text();
    setup.ToPage = Edit4.Text();
    setup.Copies = Edit5.Text();
    if (!AskPrinterSetup(setup, report::ListPrinterQueues()))
        return; // "Отказ" prints nothing
    PrinterQueue = setup.Queue;
    Edit3.SetText(setup.FromPage);
    Edit4.SetText(setup.ToPage);
    Edit5.SetText(setup.Copies);
    // The chosen printer may differ from the old one in two-sided printing, so the box is shown or
    // hidden anew.
    DuplexPrn.SetVisible(report::PrinterSupportsDuplex(PrinterQueue));
    PrintBTClick();
}

// The numbers before the user must match those read in FormCreate, or the choice would not be
// found when the next preview opens. If saving fails, the box still counts for this window.
void TPreview_form::DuplexPrnClick() {
    try {
        common::WriteBoolSetting(7, 0, 0, UserNo(), DuplexPrn.Checked());
    } catch (const std::exception& e) {
        SetStatus(std::string("Статус: ") + e.what());
    }
}

void TPreview_form::SaveBTClick(ui::Component& sender) {
    ReportExportSource source;
    source.QR = QR;
    // The pages come from the model, so the export works on what the window shows.
    source.Pages = QRPreview1.Model().Pages();
    source.SAPExp = SAPExp;
    source.CDS_OV = CDS_OV;
    source.DostObTb = DostObTb;
    source.SubTB = SubTB;
    source.EGod = EGod;
    source.EMes = EMes;
    // The namespace is needed: inside the class the plain name means this method, which hides the
    // free function.
    reporting::SaveBTClick(source, &sender == &mailBtn);
}

void TPreview_form::CloseBTNClick() {
    if (closeFL_)
        return;
    // The flag is set before messages are processed, because a second click or Esc waiting in the
    // queue would enter here again; it now returns at the test above.
    closeFL_ = true;
    ui::App().ProcessMessages();
    try {
        Close();
    } catch (const std::exception& e) {
        SetStatus(std::string("Статус: ClosePreview ERROR1:") + e.what());
    }
}

void TPreview_form::FormClose(ui::CloseAction& action) {
    // The engine lays every page out before the window opens: nothing is left to wait for.
    closeFL_ = true;
    // The hint handler writes to this window's status bar, so it goes before the window does. The
    // pages go next, unless the source already holds newer ones.
    DetachHint();
    ReleaseShownPages(QRPreview1.Model());
    action = ui::CloseAction::Free;
}

void TPreview_form::QRPreview1MouseDown(int button, ui::ShiftState, int x, int y) {
    if (button != mbLeft)
        return;
    QRPreview1.CursorId = kDragCursor;
    // Capture keeps the moves and the release coming when the pointer leaves the view, so a drag
    // cannot be left hanging.
    QRPreview1.MouseCaptured = true;
    dragging_ = true;
    pressX_ = x;
    pressY_ = y;
}

void TPreview_form::QRPreview1MouseMove(ui::ShiftState, int x, int y) {
    // Any movement over the pages counts as activity for the session, so this stands before the
    // test for dragging.
    common::ResetSessionClock();
    if (!dragging_)
        return;
    // The press point stays fixed during a drag, so each move event beyond the step scrolls again.
    // With a step of 30 and a press at x 400, moving to 380 does nothing, 365 adds 30 to the
    // horizontal position, and 360 adds another 30.
    int h = QRPreview1.HorzPosition(), v = QRPreview1.VertPosition();
    if (x < pressX_ - DragStep)
        h += DragStep;
    else if (x > pressX_ + DragStep)
        h -= DragStep;
    if (y < pressY_ - DragStep)
        v += DragStep;
    else if (y > pressY_ + DragStep)
        v -= DragStep;
    QRPreview1.SetHorzPosition(h);
    QRPreview1.SetVertPosition(v);
}

// Releasing any button ends the drag, not just the left one that began it.
void TPreview_form::QRPreview1MouseUp(int, ui::ShiftState, int, int) {
    QRPreview1.MouseCaptured = false;
    dragging_ = false;
    QRPreview1.CursorId = kNormalCursor;
}

TPreview_form* Preview_form() {
    return NewestPreview().get();
}

// The history text is set after creation, which clears it, and before PageAvailable, which logs
// it. The caller's prepare step runs last, so its changes to fields or zoom are not undone by
// Init.
void ShowPreviewModal(report::PageSource& source, const std::string& caption,
                      const std::string& historyText,
                      const std::function<void(TPreview_form&)>& prepare) {
    // Also when the window fails: the pages do not outlive it.
    struct Release {
        report::PageSource& source;
        ~Release() { source.ReleasePrepared(); }
    } release{source};
    // The window is declared after the release guard and so is destroyed before it: the pages are
    // freed when no window can still show them, also if an exception leaves this function.
    auto form = ui::MakeForm<TPreview_form>();
    form->SetCaption(caption);
    form->PrnHistoryStr = historyText;
    form->AttachSource(source);
    form->PageAvailable(1);
    if (prepare)
        prepare(*form);
    form->ShowModal();
}

// Returns while the window is still open, so the source and the composite must live until it
// closes. The reference is good only until then, because FormClose asks for the window to be
// freed. No history text is set here; without one, printing records nothing.
TPreview_form& ShowPreparedPreview(report::PageSource& source, const std::string& caption,
                                   report::QRCompositeReport* composite) {
    auto& form = ui::CreateForm<TPreview_form>(ui::App());
    form.SetCaption(caption);
    if (composite) {
        form.CompositeFlag = true;
        form.QRCR = composite;
    }
    form.AttachSource(source);
    form.Init();
    form.Show();
    return form;
}

void InstallPreviewWindow() {
    // Runs keep a window of pages in memory, the rest in the session's temporary folder.
    report::SetPageSpool([]() -> std::optional<report::PageSpool> {
        report::PageSpool spool;
        // The session is looked up each time the function runs, not at installation, so a later
        // login is respected. Without a session the folder keeps its default.
        if (ui::App().Session())
            spool.Folder = common::CurrentSession().TempDir;
        return spool;
    });
    report::SetPreviewWindowFactory([](ui::Component&, report::PageSource& source) {
        // A source that is not a plain report, such as a chart, has no history text; it gets an
        // empty one, and its prints are then not recorded.
        const auto* r = dynamic_cast<const report::Report*>(&source);
        // A chart print is previewed under its report's caption.
        const bool chart = dynamic_cast<const report::ChartPrint*>(&source) != nullptr;
        // The source's own title is used only for a chart that has one; everything else opens
        // under the general caption.
        ShowPreviewModal(source, chart && !source.Title().empty() ? source.Title() : "Преглед ",
                         r ? r->PrintHistoryText : std::string());
    });
}

} // namespace reporting
