// The settings dialog: its tree, its pages from the settings table and its change protocol.
#include "admin/settings/TForm881.h"

#include <algorithm>
#include <exception>

#include "admin/settings/SettingsChanges.h"
#include "admin/settings/SettingsPageHandlers.h"
#include "admin/settings/SettingsServiceCode.h"
#include "admin/settings/VatInitialisation.h"
#include "common/KeyboardHelpers.h"
#include "common/Settings.h"
#include "documents/TypedWork.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace admin {

namespace {

// Builds and runs the settings dialog. The constructor fills the tree, measures the room left
// beside it, makes one page per entry of SettingsPages, wires them and only then loads the first.
// Choosing a tree node looks up a page by its caption and makes it the single visible one. Saving
// a page adds the keys it wrote to WrittenKeys; when the dialog goes, FormDestroy compares those
// keys with the snapshot taken at opening and posts the differences as a protocol.
constexpr const char* kServicePage = "SASys";
// The dialog's height, and the width of the screen it fits.
constexpr int kHeight = 650;
constexpr int kScreenWidth = 800;
// Beside a tree node's text: its level's indentation and its own mark, in characters; beside
// the widest, the tree's scroll bar and frame.
constexpr int kLevelChars = 3;
constexpr int kScrollChars = 4;
// Between the tree and the pages; around a page, the page control's frame across and its head
// and frame down.
constexpr int kColumnGap = 16;
constexpr int kWindowFrame = 8;
constexpr int kPageFrame = 16;
constexpr int kPageHead = 40;

// The pages as high as the dialog's rows, a little less than their last.
int PageControlHeight(const ui::RowLayout& rows) {
    // The span from the top of the first row to the end of the last, less 6. PlaceSettingsTree and
    // PlacePages both use this, so the room promised to the pages matches the height the page
    // control really gets.
    return rows.RowTop(SettingsDialogRows(rows)) - rows.RowTop(0) - 6;
}

} // namespace

// Built on the first call and kept for the life of the program, so the reference stays valid. The
// order carries the structure: a level 1 node belongs to the nearest level 0 node above it. The
// texts are also the search keys for the pages, so renaming a node without its page makes it open
// page 0. Two nodes with the same text, such as the two "Валутен отчет", open the same page.
const std::vector<SettingsTreeNode>& SettingsTreeNodes() {
    static const std::vector<SettingsTreeNode> nodes = {
        {0, "Глобални"},
        {1, "Допълнителни Глобални настройки"},
        {0, "Картотечни настройки"},
        {1, "Допълннителни картотечни настройки"},
        {0, "за ДДС и акцизи"},
        {1, "Протокол по чл.90 ал.2"},
        {1, "Регистрация по чл. 151А ЗДДС"},
        {0, "Месечни отчети"},
        {0, "Фактуриране"},
        {1, "Доп. настройки за фактуриране "},
        {1, "Филтри (Потребител - складове)"},
        {1, "Постоянни текстове"},
        {1, "Специални"},
        {1, "Специални 1"},
        {1, "Наименования на разпечатките"},
        {1, "Електронен формат"},
        {1, "Лого"},
        {1, "Пакетаж"},
        {1, "Договори за услуги"},
        {0, "Материални ресурси"},
        {1, "Доп. настройки на мат. ресурси"},
        {1, "Специални настройки на мат. ресурси"},
        {0, "Каса и банка"},
        {1, "Каса II"},
        {1, "Валутна каса"},
        {1, "Банка"},
        {1, "Валутна банка"},
        {1, "Каса /стара/"},
        {1, "Валутен отчет"},
        {1, "Авансов отчет"},
        {0, "Митнически декларации"},
        {0, "Специални разчети с клиенти I"},
        {0, "Специални разчети с клиенти II"},
        {0, "Специални разчети с доставчици"},
        {0, "Магазин"},
        {0, "Валутен отчет"},
        {0, "Допълнителни икони"},
        {0, "Касови бележки"},
        {0, "Доп. настройки за производство"},
        {1, "Специални настройки производство"},
        {1, "Разширени настройки"},
        {0, "Импорт / Експорт"},
        {1, "Импорт от текстови файлове"},
        {1, "Ограничения"},
        {1, "FTP Настройки"},
        {0, "Автоматично архивиране"},
        {0, "Сторно настройки"},
        {0, "Автоматично заключване"},
        {0, "Системни настройки"},
        {1, "Допълнителни Броячи"},
        {0, "Дълготрайни активи"},
        {0, "Обработки"},
        {0, "Интерактивен Анализ"},
        {1, "Анализ Продажби"},
        {1, "Анализ Покупки"},
        {1, "Анализ Заявки"},
        {0, "Бюджет"},
        {0, "Главен счетоводител"},
        {0, "ISO"},
        {0, "Настройка УПИ"},
        {0, "Настройка Tuvrodex"},
        {0, "Настройка Лизинг"},
    };
    return nodes;
}

int SettingsTreeChars(const ui::Control& tree) {
    const ui::RowLayout rows(tree);
    int widest = 0;
    for (const SettingsTreeNode& n : SettingsTreeNodes()) {
        const int text = ui::App().GetFrontEnd().MeasureText(tree.GetFont(), n.Text, 0).Width;
        // Rounds up to whole characters: a text of 101 pixels with characters 8 wide gives (101 +
        // 7) / 8 = 13. On level 1 the indentation adds 3 * 2 = 6, and if that node is the widest,
        // the scroll bar's 4 make the result 23.
        const int chars = (text + rows.CharWidth() - 1) / rows.CharWidth();
        widest = std::max(widest, chars + kLevelChars * (n.Level + 1));
    }
    return widest + kScrollChars;
}

int SettingsDialogRows(const ui::RowLayout& rows) {
    // Takes the top margin off twice, above and below, and drops any partial row: with a margin of
    // 8 and rows 25 high, (650 - 16) / 25 = 25 rows.
    return (kHeight - 2 * rows.RowTop(0)) / rows.RowHeight();
}

SettingsPageRoom PlaceSettingsTree(ui::RowLayout& rows, ui::Control& tree, ui::Control& exit) {
    const int formRows = SettingsDialogRows(rows);
    // The tree fills every row but the last, which is left for the exit button. Both must be
    // placed before rows.Width() is read below, since that width decides what remains for the
    // pages.
    rows.PlaceFree({{&tree, SettingsTreeChars(tree)}}, 0, 0, formRows - 1);
    rows.PlaceFree({{&exit, 0}}, formRows - 1, 0);
    // The page control in the second column; the window's frame around the form.
    const int pages = kScreenWidth - kWindowFrame - rows.Width() - kColumnGap;
    // With a first column 230 wide, the pages get 800 - 8 - 230 - 16 = 546, and a page inside the
    // frame 530.
    SettingsPageRoom room;
    room.Width = pages - kPageFrame;
    room.Height = PageControlHeight(rows) - kPageHead;
    return room;
}

TForm881::TForm881(ui::Component* owner) : ui::Form(owner, "Form881") {
    SetCaption("881. Настройка на системата");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    // The form sees keys before the focused control does; FormKeyPress needs this to turn Enter
    // into a move to the next control.
    SetKeyPreview(true);
    BitBtn1.SetCaption("Изход");
    BitBtn1.SetCancel(true);
    BitBtn1.SetModalResult(ui::mrCancel);
    BuildTree();
    ui::RowLayout layout(*this);
    const SettingsPageRoom room = PlaceSettingsTree(layout, TreeView1, BitBtn1);
    // The callback is how each page reports a written key. It captures this, which holds because
    // the pages are members of the form and go with it.
    for (const SettingsPageRows& rows : SettingsPages())
        pages_.push_back(std::make_unique<SettingsPageView>(
            *this, PageControl1, rows, [this](const SettingKey& k) { WrittenKeys.insert(k); },
            room));
    for (auto& page : pages_) {
        SettingsPageView* p = page.get();
        WirePageHandlers(*p, ExitFl);
        p->SaveBtn.OnClick = [this, p](ui::Component&) {
            // Only a successful save drops the mark of typed work. After a refused one the mark
            // stays, so closing the dialog still asks about the unsaved values.
            if (p->Save()) {
                ForgetTypedWork();
                if (p->ShowsSaved)
                    Saved();
            }
        };
    }
    InitDDS.SetCaption("Инициализация");
    InitDDS.OnClick = [](ui::Component&) { InitVatClosingClick(); };
    if (SettingsPageView* vat = PageByCaption("За ДДС и акцизи"))
        vat->AddButton(InitDDS);
    // Comes after the wiring and the added button, because it sizes the page control from the
    // pages' final widths.
    PlacePages(layout);
    // Attached once the tree is built and the pages exist, since the handler goes straight on to
    // show a page.
    TreeView1.OnChange = [this](ui::Component&) { TreeView1Change(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    BitBtn1.OnKeyPress = [this](ui::Component&, char32_t& key) { BitBtn1KeyPress(key); };
    // A value typed on a page and not written asks before the dialog closes.
    documents::AskBeforeDroppingWork(*this, nullptr, kSettingsCaption);
    // Last, because it loads the first page and so runs the hooks wired above.
    FormCreate();
}

// The protocol is posted from the body, while the pages and the snapshot are still alive. An
// exception leaving a destructor would end the program, so it is shown as a message instead.
TForm881::~TForm881() {
    try {
        FormDestroy();
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, kSettingsCaption, {ui::mbOK});
    }
}

void TForm881::BuildTree() {
    std::vector<ui::TreeNode*> parents;
    for (const SettingsTreeNode& n : SettingsTreeNodes()) {
        // Cuts the path back to the ancestors of this node, so the last entry is its parent.
        // "Глобални" (level 0) empties the list and becomes a root; the level 1 node after it
        // keeps one entry and hangs under it. A level may rise by one at most from node to node: a
        // bigger jump would pad the list with null parents.
        parents.resize(static_cast<std::size_t>(n.Level));
        ui::TreeNode* node = TreeView1.AddChild(parents.empty() ? nullptr : parents.back(), n.Text);
        parents.push_back(node);
    }
    for (ui::TreeNode* node : TreeView1.Nodes())
        node->SetExpanded(true);
}

void TForm881::PlacePages(ui::RowLayout& rows) {
    int width = 0;
    for (const auto& p : pages_)
        width = std::max(width, p->Width());
    // As wide as the widest page, so the dialog keeps its size when pages change.
    PageControl1.SetWidth(width + kPageFrame);
    PageControl1.SetHeight(PageControlHeight(rows));
    rows.PlaceFree({{&PageControl1, ui::RowLayout::kOwnSize}}, 0, 1, SettingsDialogRows(rows));
    rows.SizeToFit(*this);
}

void TForm881::FormCreate() {
    common::ReopenNastrTable();
    // Taken before any page can be saved; a later snapshot would already hold new values and their
    // changes would be missing from the protocol.
    InitialState = TakeSettingsSnapshot();
    ASelectPage(0);
}

void TForm881::ASelectPage(int index) {
    if (index < 0 || index >= PageCount())
        index = 0;
    // The page being left runs its OnLeave only when the index really changes. Choosing the shown
    // page again skips it but still loads the page anew. At the first call both indexes are 0, so
    // nothing is left.
    if (shown_ != index && shown_ < PageCount() && Page(shown_).OnLeave)
        Page(shown_).OnLeave();
    for (auto& p : pages_)
        p->Sheet().SetTabVisible(false);
    SettingsPageView& page = Page(index);
    page.Sheet().SetTabVisible(true);
    PageControl1.SetActivePage(&page.Sheet());
    shown_ = index;
    page.Load();
}

int TForm881::AFindPage(const std::string& caption) const {
    const std::string wanted = core::UpperCase(caption);
    for (int i = 0; i < PageCount(); ++i)
        if (core::UpperCase(pages_[static_cast<std::size_t>(i)]->Caption()) == wanted)
            return i;
    // No match looks the same as a match on the first page. PageByCaption returns null instead,
    // and compares the caption exactly, without changing case.
    return 0;
}

SettingsPageView* TForm881::PageByCaption(const std::string& caption) {
    for (auto& p : pages_)
        if (p->Caption() == caption)
            return p.get();
    return nullptr;
}

bool TForm881::Guarded(const std::string& node) const {
    return node == "Системни настройки" || node == "Допълнителни Броячи";
}

void TForm881::TreeView1Change() {
    const ui::TreeNode* node = TreeView1.Selected();
    if (node == nullptr)
        return;
    // The code is asked for guarded nodes only. On refusal the tree keeps the new selection while
    // the page beside it does not change.
    if (Guarded(node->Text()) &&
        !AskSettingsServiceCode("Моля попълнете полето с код за достъп!\n" +
                                core::FormatDateTime("dd.mm.yyyy hh:nn:ss", core::Now())))
        return; // the page shown before stays
    ASelectPage(AFindPage(node->Text()));
}

void TForm881::FormKeyPress(char32_t& key) {
    // On the exit button Enter has to press the button, and a control that sets ExitFl needs Enter
    // for itself.
    if (ExitFl || ActiveControl() == &BitBtn1)
        return;
    common::EnterAsTab(*this, key);
}

void TForm881::BitBtn1KeyPress(char32_t& key) {
    // Enter, Escape and the other control characters keep their usual effect on the button; only
    // printable ones open the code prompt.
    if (key == U'\r' || key == U'\x1b' || key < U' ')
        return;
    const std::string typed = core::CharToUtf8(key);
    // The character is used up here and passed on as the start of the prompt's text.
    key = 0;
    if (AskSettingsServiceCode("Код за достъп", typed))
        ASelectPage(AFindPage(kServicePage));
}

void TForm881::Saved() {
    ui::ShowMessageDialog("Настройките \"" + Page(shown_).Caption() + "\"  са записани!",
                          ui::mtWarning, kSettingsCaption, {ui::mbOK});
}

void TForm881::FormDestroy() {
    if (destroyed_)
        return;
    // Set before the work starts, so an exception halfway cannot lead to a second run.
    destroyed_ = true;
    if (shown_ < PageCount() && Page(shown_).OnLeave)
        Page(shown_).OnLeave();
    // Without a snapshot there is nothing to compare with: nothing is recorded.
    if (!InitialState || WrittenKeys.empty())
        return;
    // WrittenKeys is a set, so a setting saved several times is compared once: its value at
    // opening against the one stored now.
    const std::vector<std::string> lines =
        SettingsChangeLines(*InitialState, WrittenKeys, ReadStoredSettings(WrittenKeys));
    PostSettingsProtocol(core::Date(), lines);
}

} // namespace admin
