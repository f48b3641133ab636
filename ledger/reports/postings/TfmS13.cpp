// The financial-ratio formulas window.
#include "ledger/reports/postings/TfmS13.h"

#include "common/KeyboardHelpers.h"
#include "common/Settings.h"
#include "features/FeatureRegistry.h"
#include "ledger/AccountExpressions.h"
#include "platform/core/Text.h"

namespace ledger {

namespace {

// Builds a window of 38 formula edits from the ratio table and keeps their texts in one local
// setting. The constructor creates pages, boxes, labels and edits, links the edits that share a
// quantity and finally reads the setting into Lines; showing the window copies Lines to the edits,
// and OK copies them back and stores them. The edit number n ties this together: it follows from
// the position in the table, selects the line in the setting and forms the edit's name. A
// double-click hands one formula to ShowAccountExprValue.
struct Ratio {
    int Page;
    const char* Box;
    const char* Numerator;
    const char* Denominator;
};

const char* const kPages[] = {"Рентабилност", "Ефективност",
                              "Ликвидност",   "Финансова автономност",
                              "Обращаемост",  "Погасяване на задължения",
                              "Динамика"};

constexpr const char* kResult = "Финансов резултат";
constexpr const char* kNetSales = "Нетен размер на приходите от продажби";
constexpr const char* kMaterial = "Средна наличност на краткотрайни мат. активи";

// The order is part of the stored format: entry i, counted from 0, owns edits 2i + 1 and 2i + 2,
// so entry 4 has edits 9 and 10. Moving or inserting an entry would shift the formulas already
// stored and the edit numbers used in kGroups.
const Ratio kRatios[] = {
    {0, "Рентабилност на приходите от продажби", kResult, kNetSales},
    {0, "Рентабилност на пасивите", kResult, "Пасиви"},
    {0, "Рентабилност на собствения капитал", kResult, "Собствен капитал"},
    {0, "Капитализация на активите", kResult, "Сума на реалните активи"},
    {1, "Ефективност на разходите", "Приходи", "Разходи"},
    {1, "Ефективност на приходите", "Разходи", "Приходи"},
    {2, "Oбща ликвидност", "Краткотрайни активи", "Краткосрочни задължения"},
    {2, "Бърза ликвидност", "Краткосрочни вземания, краткосрочни инвестиции и парични средства",
     "Краткосрочни задължения"},
    {2, "Незабавна ликвидност", "Краткосрочни инвестиции и парични средства", "Текущи задължения"},
    {2, "Абсолютна ликвидност", "Парични средства", "Текущи задължения"},
    {3, "Финансова автономност", "Собствен капитал", "Пасиви"},
    {3, "Задлъжнялост", "Пасиви", "Собствен капитал"},
    {4, "Времетраене на един оборот в дни", "Средна наличност на краткотрайни мат. активи (x 360)",
     kNetSales},
    {4, "Брой на оборотите", kNetSales, kMaterial},
    {4, "Заетост на материални краткотрайни активи", kMaterial, kNetSales},
    {5, "Период на събиране на вземанията от клиенти",
     "Средна стойност на вземанията от клиенти по балансова стойност", kNetSales},
    {5, "Погасяване на задълженията към доставчици", "Сума на доставките",
     "Средна стойност на задълженията към доставчици"},
    {6, "Коефициент на динамика", "Отчетна величина", "Базова величина"},
    {6, "Ефективност на приходите", "Отчетна величина (x 100)", "Базова величина"},
};

// The edits that stand for one quantity.
const std::vector<std::vector<int>> kGroups = {{1, 3, 5, 7}, {9, 12},          {10, 11},
                                               {14, 16},     {4, 22, 23},      {21, 24},
                                               {25, 28, 29}, {26, 27, 30, 32}, {36, 38}};

} // namespace

std::vector<std::string> RatioFormulaLines(const std::string& stored) {
    std::vector<std::string> lines;
    if (!stored.empty())
        for (std::string line : core::Split(stored, '\n')) {
            // The text is stored with CR LF and split at LF, so the CR left at a line's end has to
            // go.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(std::move(line));
        }
    // The fixed size lets the other methods index 38 lines without a check: a stored text of two
    // lines gives those two and 36 empty ones.
    lines.resize(kRatioLines);
    return lines;
}

TfmS13::TfmS13(ui::Component* owner) : ui::Form(owner, "fmS13") {
    SetBounds(0, 0, 760, 470);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    PageControl1.SetBounds(4, 4, 752, 412);
    for (const char* page : kPages) {
        auto sheet = std::make_unique<ui::TabSheet>(
            this, "TabSheet" + std::to_string(pages_.size() + 1), PageControl1);
        sheet->SetCaption(page);
        pages_.push_back(std::move(sheet));
    }
    // Counts the boxes placed on each page so far. The slot sets the height, so the third box of a
    // page starts at 8 + 2 * 92 = 192.
    std::vector<int> boxesOnPage(pages_.size(), 0);
    int n = 0;
    for (const Ratio& r : kRatios) {
        ui::TabSheet& page = *pages_[static_cast<std::size_t>(r.Page)];
        const int slot = boxesOnPage[static_cast<std::size_t>(r.Page)]++;
        // n counts edits and is even at this point: 0 gives GroupBox1, 2 gives GroupBox2 and 36
        // gives GroupBox19.
        auto box =
            std::make_unique<ui::GroupBox>(this, "GroupBox" + std::to_string(n / 2 + 1), &page);
        box->SetCaption(r.Box);
        box->SetBounds(8, 8 + slot * 92, 728, 86);
        for (const char* text : {r.Numerator, r.Denominator}) {
            ++n;
            // The numerator has the odd number and the upper row, the denominator the even number
            // and the lower one.
            const int y = n % 2 == 1 ? 20 : 50;
            auto label = std::make_unique<ui::Label>(this, "Label" + std::to_string(n), box.get());
            label->SetCaption(text);
            label->SetBounds(8, y + 3, 330, 17);
            auto edit = std::make_unique<ui::Edit>(this, "F" + std::to_string(n), box.get());
            edit->SetBounds(344, y, 372, 24);
            edit->OnDblClick = [this](ui::Component& s) { FormulaDblClick(s); };
            labels_.push_back(std::move(label));
            edits_.push_back(std::move(edit));
        }
        boxes_.push_back(std::move(box));
    }
    // This has to follow the loop above, as F() throws for an edit that does not exist yet.
    for (const auto& group : kGroups)
        for (int member : group)
            F(member).OnChange = [this](ui::Component& s) { GroupChange(s); };
    BitBtn1.SetCaption("OK");
    BitBtn1.SetBounds(560, 428, 90, 30);
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    BitBtn2.SetCaption("Отказ");
    BitBtn2.SetBounds(660, 428, 90, 30);
    BitBtn2.SetCancel(true);
    BitBtn2.SetModalResult(ui::mrCancel);
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component& s, char32_t& k) { FormKeyPress(s, k); };
    // Called directly at the end of construction, so Lines is filled before the window can be
    // shown.
    FormCreate();
}

void TfmS13::FormCreate() {
    Lines = RatioFormulaLines(common::GetNastrLocal(4, 802, 865, 1));
}

void TfmS13::FormShow() {
    PageControl1.SetActivePageIndex(0);
    for (int n = 1; n <= kRatioLines; ++n)
        F(n).SetText(Lines[static_cast<std::size_t>(n - 1)]);
}

void TfmS13::BitBtn1Click() {
    for (int n = 1; n <= kRatioLines; ++n)
        Lines[static_cast<std::size_t>(n - 1)] = F(n).Text();
    std::string text;
    // Empty lines are written too, which gives 37 separators; dropping them would move later
    // formulas to other edits on the next read.
    for (std::size_t i = 0; i < Lines.size(); ++i)
        text += (i > 0 ? "\r\n" : "") + Lines[i];
    common::SetNastrLocalTable(4, 802, 865, 1, text);
    SetModalResult(ui::mrOk);
}

void TfmS13::FormulaDblClick(ui::Component& sender) {
    ShowAccountExprValue(static_cast<ui::Edit&>(sender).Text());
}

void TfmS13::FormKeyPress(ui::Component& sender, char32_t& key) {
    common::EnterAsTab(sender, key);
}

void TfmS13::GroupChange(ui::Component& sender) {
    const auto& edit = static_cast<ui::Edit&>(sender);
    // The constructor names the edits F1 to F38, so the text after the F is the number to look up.
    const int n = core::StrToInt(edit.Name().substr(1));
    for (const auto& group : kGroups) {
        if (std::find(group.begin(), group.end(), n) == group.end())
            continue;
        // The edit that changed is skipped. No number stands in two groups, so at most one group
        // is updated.
        for (int member : group)
            if (member != n)
                F(member).SetText(edit.Text());
    }
}

void RegisterRatioFormulasWindow() {
    features::RegisterFeatureForm("TfmS13",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner != nullptr)
                                          return ui::CreateForm<TfmS13>(*owner);
                                      // Without an owner, release() keeps the form alive after the
                                      // return, since the unique_ptr would otherwise destroy it
                                      // here.
                                      return *ui::MakeForm<TfmS13>().release();
                                  });
}

} // namespace ledger
