// TfmS13: the formulas of the financial ratios (4/802/865): 38 account-expression lists, the
// numerator and the denominator of 19 ratios on seven pages, edits of one quantity kept equal,
// stored as the lines of the workstation's setting 4.802.865/1.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"

namespace ledger {

inline constexpr int kRatioLines = 38;

// The stored text as 38 lines: missing lines are empty, further lines kept out.
std::vector<std::string> RatioFormulaLines(const std::string& stored);

class TfmS13 : public ui::Form {
public:
    explicit TfmS13(ui::Component* owner);

    ui::PageControl PageControl1{this, "PageControl1"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};

    // Edit n (1 ... 38) shows line n.
    ui::Edit& F(int n) { return *edits_.at(static_cast<std::size_t>(n - 1)); }
    // The lines as read; line n goes to edit n.
    std::vector<std::string> Lines;

    void FormCreate();
    void FormShow();
    void BitBtn1Click();
    void FormulaDblClick(ui::Component& sender);
    void FormKeyPress(ui::Component& sender, char32_t& key);
    // A member of a group of edits of one quantity changed: the others take its text.
    void GroupChange(ui::Component& sender);

private:
    std::vector<std::unique_ptr<ui::TabSheet>> pages_;
    std::vector<std::unique_ptr<ui::GroupBox>> boxes_;
    std::vector<std::unique_ptr<ui::Label>> labels_;
    std::vector<std::unique_ptr<ui::Edit>> edits_;
};

void RegisterRatioFormulasWindow();

} // namespace ledger
