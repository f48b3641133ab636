// The bank statement window's shared half: the settings, the trees, the header with its currency
// fields, the stored header and the placement of the window by rows and columns.
#include "bank/StatementWindow.h"

#include <algorithm>

#include "bank/BankMessages.h"
#include "bank/posting/StatementPosting.h"
#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/ServerTableSource.h"
#include "common/Settings.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"

namespace bank {

// The two options give four form names, for example "FBank1Lv" for entry in leva and "FBank2" for
// posting in currency. Both options are fixed here, and later methods branch on the stored copies.
StatementWindow::StatementWindow(ui::Component* owner, Mode mode, bool currency)
    : ui::Form(owner, mode == Mode::Entry ? (currency ? "FBank1" : "FBank1Lv")
                                          : (currency ? "FBank2" : "FBank2Lv")),
      currency_(currency), mode_(mode) {
    const bool entry = mode == Mode::Entry;
    // With the tabs hidden the user cannot change pages by clicking; in the code here ActivatePart
    // chooses the page.
    Sheet1.SetTabVisible(false);
    Sheet2.SetTabVisible(false);
    E_IzvlNum.SetMaxLength(kStatementNumberMax);
    if (entry) {
        for (ui::MaskEdit* e : {&SchDate, &SchPoslIzvl}) {
            e->SetEditMask("!99/99/9999;0;_");
            e->SetMaxLength(10);
        }
        SchDate.SetTag(110);
        SchPoslIzvl.SetTag(120);
        // The list style rules out typed text, so the currency is known by its item index, which
        // CurrencyCode relies on.
        EWidVal.SetStyle(ui::ComboStyle::DropDownList);
        EWidVal.SetTag(130);
        EValKurs.SetTag(140);
    } else {
        // The posting shows the header as entered.
        for (ui::Edit* e : {&E_IzvlNum, static_cast<ui::Edit*>(&SchDate),
                            static_cast<ui::Edit*>(&SchPoslIzvl), &EValKurs}) {
            e->SetReadOnly(true);
            e->SetEnabled(false);
        }
        EWidVal.SetEnabled(false);
    }
    SpeedButton1.SetVisible(entry);
    SpeedButton2.SetVisible(entry);
    // The list type is spelled out because labels, a combo box and an edit have different pointer
    // types, from which a plain braced list could not be deduced.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Label4, &EWidVal, &Label5, &EValKurs})
        c->SetVisible(currency);
    DBGrid1.SetReadOnly(true);
    Tree.OnChange = [this](ui::Component&) { TreeChange(); };
    // Going back to the bank tree returns the page to Sheet1 and disables it, whatever was shown
    // before. ActivatePart is virtual, so a derived window's override is the one that runs.
    Tree.OnEnter = [this](ui::Component&) { ActivatePart(false, 0); };
}

StatementWindow::~StatementWindow() {
    // Members are destroyed in reverse order of declaration, so reds_ goes before DBGrid1. Without
    // this the grid would still point to a destroyed table.
    DBGrid1.SetDataSet(nullptr);
}

int StatementWindow::PlaceHeader() {
    ui::RowLayout header(Sheet2);
    const bool entry = mode_ == Mode::Entry;
    header.Place(Label1, "Извлечение №", E_IzvlNum, 12, 0);
    header.Place(Label2, "Дата:", {{&SchDate, 11}, {&SpeedButton1, 2}}, 1);
    header.Place(Label3, "Дата на последното извлечение:", {{&SchPoslIzvl, 11}, {&SpeedButton2, 2}},
                 0, 1);
    if (currency_) {
        header.Place(Label4, "Валута:", EWidVal, 16, 2);
        header.Place(Label5, entry ? "Валутен курс:" : "Курс:", EValKurs, 12, 2, 1);
    }
    // The layout object is local, so its width is kept in a member for use after the return. Both
    // sizes are taken after the optional currency row has been placed.
    headerWidth_ = header.Width();
    return header.Height();
}

void StatementWindow::PlaceWindow(std::initializer_list<CellRow> underTrees, int pageWidth,
                                  int pageHeight) {
    ui::RowLayout rows(*this);
    const int pageRows = rows.RowsFor(pageHeight);
    const int under = static_cast<int>(underTrees.size());
    // The two trees share the rows left above the extra ones. With 21 page rows and 1 extra row,
    // each tree gets 10. The first never gets fewer than 4 and the second takes the remainder, so
    // the page needs more than 4 rows beyond the extra ones.
    const int treeRows = std::max(4, (pageRows - under) / 2);
    rows.PlaceFree({{&Tree, 22}}, 0, 0, treeRows);
    rows.PlaceFree({{&Tree1, 22}}, treeRows, 0, pageRows - under - treeRows);
    // The extra rows start where the second tree ends, and the last one ends level with the page.
    int row = pageRows - under;
    for (const CellRow& cells : underTrees)
        rows.PlaceFree(cells, row++, 0);
    // The page is placed at its own size, so that size has to be set before the placement below.
    PageControl1.SetWidth(pageWidth);
    PageControl1.SetHeight(pageHeight);
    rows.PlaceFree({{&PageControl1, ui::RowLayout::kOwnSize}}, 0, 1, pageRows);
    rows.SizeToFit(*this);
}

// The checks stop at the first one that fails, with its own message, and the row table is not
// borrowed until both accounts are known.
bool StatementWindow::ReadSettingsAndRows(const std::string& rowTable) {
    const int ned = currency_ ? 7092 : 7091;
    smetkaZbanka = core::Trim(common::GetNastr(1, 709, ned, 2));
    if (smetkaZbanka.empty()) {
        Fail(currency_ ? "Няма настроена сметка за задбалансова банка във валута! (Настройки: "
                         "4/802/881 Настройка на системата, страница \"Валутна банка\")"
                       : "Няма настроена сметка за задбалансова банка в лева! (Настройки: "
                         "4/802/881 Настройка на системата, страница \"Банка\")");
        return false;
    }
    SmetkaZobsta = core::Trim(common::GetNastr(1, 709, ned, 1));
    if (SmetkaZobsta.empty()) {
        const std::string where = currency_ ? " (Настройки: 4/802/881 Настройка на системата, "
                                              "страница \"Валутна банка\")"
                                            : " (Настройки: 4/802/881 Настройка на системата, "
                                              "страница \"Банка\")";
        Fail((mode_ == Mode::Entry && !currency_
                  ? std::string("Няма настроена обща кореспондираща задбалансова левова сметка!")
                  : std::string("Няма настроена обща кореспондираща задбалансова сметка!")) +
             where);
        return false;
    }
    ActivatePart(true, -1);
    if (!common::BorrowServerTable(reds_, rowTable, true, 0) || !reds_) {
        Fail(kServerReadError);
        return false;
    }
    // The table is opened before the grid gets it. Until this method has succeeded, Reds() may be
    // null.
    reds_->Open();
    DBGrid1.SetDataSet(reds_.get());
    return true;
}

bool StatementWindow::LoadCurrencies() {
    if (common::LoadTableKeyList(EWidVal.Items(), "Wid_Valuta", "Id", "SText", false, true) > 0)
        return true;
    ui::ShowMessageDialog("Не са зададени валути в номенклатурата!", ui::mtError, kBankCaption,
                          {ui::mbOK});
    return false;
}

// The list items have the form "code = text": "EUR = Euro" gives "EUR". An item without the
// separator is taken whole.
std::string StatementWindow::CurrencyCode() const {
    const int i = EWidVal.ItemIndex();
    if (i < 0)
        return "";
    const std::string& item = EWidVal.Items()[i];
    const auto at = item.find(" = ");
    return core::Trim(at == std::string::npos ? item : item.substr(0, at));
}

// Kinds 0 to 2 are the levels of the bank tree, passed by TreeChange. Some kinds ignore the
// activate argument: 0, 1, 10 and 11 always disable the page, and 12 decides by the mode. An
// unlisted kind changes nothing.
void StatementWindow::ActivatePart(bool activate, int kind) {
    switch (kind) {
    case -1:
        Tree1.SetEnabled(activate);
        PageControl1.SetEnabled(activate);
        break;
    case 0:
    case 1:
    case 10:
    case 11:
        PageControl1.SetActivePage(&Sheet1);
        PageControl1.SetEnabled(false);
        break;
    case 2:
        // The page's enabled state is left alone here. After TreeChange has disabled everything,
        // choosing an account enables the statement tree but not the page.
        Tree1.SetEnabled(activate);
        PageControl1.SetActivePage(&Sheet1);
        break;
    case 12:
        // A stored statement is only looked at in the entry; the posting works on its rows.
        PageControl1.SetActivePage(&Sheet2);
        PageControl1.SetEnabled(mode_ == Mode::Posting);
        break;
    case 13:
        PageControl1.SetActivePage(&Sheet2);
        PageControl1.SetEnabled(activate);
        break;
    default:
        break;
    }
}

ui::TreeNode* StatementWindow::FindBankaNode(const std::string& name) const {
    return FindBankNode(Tree, name);
}

ui::TreeNode* StatementWindow::FindInTree(const ui::TreeView& tree, int level,
                                          const std::string& text) {
    return FindTreeNode(tree, level, text);
}

void StatementWindow::TreeChange() {
    ui::TreeNode* node = Tree.Selected();
    // Clearing and disabling come before the null test, so with no bank node selected the
    // statement tree holds just its root and cannot be used.
    Tree1.Clear();
    ActivatePart(false, -1);
    Tree1.AddChild(nullptr, "Извлечения");
    if (node == nullptr)
        return;
    ActivatePart(true, node->Level());
    if (node->Level() == 2)
        GetIzwl(node);
}

void StatementWindow::GetIzwl(ui::TreeNode* node) {
    // These three members remember the account whose statements are listed, and ReadStatement
    // takes its key from them. They change before the list is read, so they already name the new
    // account even if that read fails.
    Sm = node->Text();
    Banka = node->Parent() != nullptr ? node->Parent()->Text() : "";
    idBanka = BankIdOf(banks_, Banka);
    const auto list = ReadStatementList(currency_, idBanka, Sm, ListYear());
    if (!list) {
        Fail(kServerReadError);
        return;
    }
    AddStatementsToTree(Tree1, *list);
}

void StatementWindow::ClearStatement() {
    SchPoslIzvl.SetText("");
    SchDate.SetText("");
    E_IzvlNum.SetText("");
    if (currency_) {
        EWidVal.SetItemIndex(-1);
        EValKurs.SetText("");
    }
    // The rows may be cleared before the table has been borrowed, when reds_ is still null.
    if (reds_)
        reds_->EmptyDataSet();
}

// The node must be a statement number under a date node, since the parent is used without a check.
// The year of that date becomes part of the key; a parent text that is not a date gives year 0.
std::optional<StoredStatement> StatementWindow::ReadStatement(ui::TreeNode* node) const {
    const auto date = ledger::ParseDocumentDate(node->Parent()->Text());
    const int year = date ? core::DecodeDate(*date).year : 0;
    auto stored = ReadStoredStatement(currency_, idBanka, Sm, year, node->Text());
    if (!stored)
        Fail(kServerReadError);
    return stored;
}

// Fills the dates, currency and rate only; the number field and the grid rows are left to the
// caller. Without a stored header the fields keep what they had.
bool StatementWindow::ShowStoredHeader(const StoredStatement& s) {
    if (!s.HeaderFound) {
        Warn(kNoData);
        return false;
    }
    SchDate.SetText(s.DataIzv);
    SchPoslIzvl.SetText(s.DataPosl);
    if (!currency_)
        return true;
    EValKurs.SetText(core::FormatFloat(common::CurrentSession().RateMask, s.ValKurs));
    for (int i = 0; i < EWidVal.Items().Count(); ++i) {
        const std::string& item = EWidVal.Items()[i];
        const auto at = item.find(" = ");
        // Codes are compared trimmed on both sides. If " = " is absent, the substring runs to the
        // end and the whole item is compared. When no item matches, the combo box keeps its
        // earlier selection.
        if (core::Trim(item.substr(0, at)) == core::Trim(s.WidValuta)) {
            EWidVal.SetItemIndex(i);
            break;
        }
    }
    return true;
}

} // namespace bank
