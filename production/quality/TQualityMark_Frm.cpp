// The quality marks window: its controls by rows, the order barcode checked through the order
// parser of the kit assembly, the scanner's keys gathered into scans, each reel decoded and
// checked against the order's product, and the save numbered from "BOBBINMARK".
#include "production/quality/TQualityMark_Frm.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "common/DocumentNumbers.h"
#include "common/KeyboardHelpers.h"
#include "common/ScannedArticles.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/TypedWork.h"
#include "features/FeatureForms.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"
#include "production/kits/KitAssemblyLines.h"
#include "production/papers/ProductScans.h"
#include "production/posting/QualityMarksPosting.h"
#include "production/posting/QualityMarksRowViews.h"

namespace production {

namespace {

namespace mr = quality_mark_rows;

// Sizes both the headings and the cells written by ShowLines; the three have to change together.
constexpr int kMarkColumns = 5;
constexpr int kMarkMenuGroup = 705;
constexpr int kMarkReopen = 2015;
const char* const kMarkCounter = "BOBBINMARK";
const char* const kMarkRegister = "F_QualityMarks";
const char* const kAttention = "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!";
const char* const kFillField = "Моля, попълнете полето за да продължите!";
// Indexed by the selected item of RGAction, so the order must match the item text set in the
// constructor. ActionType is this index plus one.
const char* const kActions[] = {"Мостри", "Със слепки", "За бракуване"};

void MarkWarn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
}

} // namespace

TQualityMark_Frm::TQualityMark_Frm(ui::Component* owner) : ui::Form(owner, "QualityMark_Frm") {
    SetTag(kQualityMarksNed);
    SetCaption("Качествени маркировки на ролки");
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    DataDoc.SetEditMask("99/!99/0000;1;_");
    NDoc.SetMaxLength(20);
    ProdOrder.SetMaxLength(kMostScanChars);
    RGAction.SetCaption(" Сканиране на бобини ... ");
    RGAction.Items().SetText("Мостри\nСъс слепки\nЗа бракуване");
    RGAction.SetColumns(3);
    Splices.SetMaxLength(1);
    SplicePan.SetVisible(false);
    SaveBtn.SetCaption("Запис");
    DelBtn.SetCaption("Изтриване");
    ExitBtn.SetCaption("Отказ/Изход");
    RGrid.SetColCount(kMarkColumns);
    RGrid.SetRowCount(2);
    RGrid.SetFixedCols(0);
    const char* headings[kMarkColumns] = {"№ Ред", "Код / Означение", "Наименование", "Количество",
                                          "Операция"};
    for (int c = 0; c < kMarkColumns; ++c)
        RGrid.SetCells(c, 0, headings[c]);

    ui::RowLayout pan(SplicePan, 4);
    pan.Place(SplicesL, " Брой слепки ", Splices, 3, 0);
    pan.SizeToFit(SplicePan);
    ui::RowLayout rows(*this);
    rows.Place(DataDocL, " Дата", DataDoc, 11, 0);
    rows.Place(NDocL, " Документ №", NDoc, 12, 0, 1);
    rows.Place(ProdOrderL, "По заповед", ProdOrder, 30, 1);
    rows.PlaceFree({{&RGAction, 50}}, 2, 0, 2);
    rows.PlaceFree({{&SplicePan, ui::RowLayout::kOwnSize}}, 2, 1, 2);
    rows.PlaceFree({{&Panel3, 80}}, 4);
    rows.PlaceFree({{&RGrid, 80}}, 5, 0, 10);
    rows.PlaceButtons({&SaveBtn, &DelBtn, &ExitBtn}, 15);
    rows.SizeToFit(*this);

    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F12 && !RMemTb.empty()) {
            key = 0;
            SaveBtnClick();
        } else if (key == ui::VK_F5) {
            key = 0;
            SetWindowState(GetWindowState() == ui::WindowState::Maximized
                               ? ui::WindowState::Normal
                               : ui::WindowState::Maximized);
        }
    };
    // The form sees keys before the focused control. In a header field they are ordinary typing;
    // anywhere else they are taken as scanner input and zeroed, so the grid or a button does not
    // react to them.
    OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (InHeader()) {
            // Enter here jumps straight to the grid, ready for reels. Leaving the field runs its
            // exit check, which moves the focus back if the value is refused.
            if (key == U'\r' && (ActiveControl() == &ProdOrder || ActiveControl() == &Splices)) {
                key = 0;
                SetActiveControl(&RGrid);
            } else if (key == U'\r') {
                common::EnterAsTab(*this, key);
            }
            return;
        }
        ScanKey(key);
        key = 0;
    };
    DataDoc.OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (key == U'+') {
            key = 0;
            DataDoc.SetText(core::FormatDateTime("dd.mm.yyyy", core::Date()));
        }
    };
    ProdOrder.OnExit = [this](ui::Component&) { ProdOrderExit(); };
    RGAction.OnClick = [this](ui::Component&) { RGActionClick(); };
    Splices.OnExit = [this](ui::Component&) { SplicesExit(); };
    SaveBtn.OnClick = [this](ui::Component&) { SaveBtnClick(); };
    DelBtn.OnClick = [this](ui::Component&) { DelBtnClick(); };
    ExitBtn.OnClick = [this](ui::Component&) { Close(); };
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    documents::AskBeforeDroppingWork(*this, [this] { return !RMemTb.empty(); });
}

// Decides whether a key is typing or scanning, so a new editable header field has to be listed
// here or its keys will go to the scan buffer.
bool TQualityMark_Frm::InHeader() const {
    const ui::Control* c = ActiveControl();
    return c == &DataDoc || c == &NDoc || c == &ProdOrder || c == &Splices;
}

void TQualityMark_Frm::FormShow() {
    RMemTb.clear();
    ShowLines();
    DataDoc.SetText(core::FormatDateTime("dd.mm.yyyy", core::Date()));
    // The date is already filled in, so the user can scan the order at once.
    SetActiveControl(&ProdOrder);
}

// Read-only doubles as the sign that an order was accepted: this method then has nothing left to
// check, and SaveBtnClick refuses to save without it. The order cannot be changed afterwards, so
// all reels are compared with the same CardItemID.
bool TQualityMark_Frm::ProdOrderExit() {
    if (ProdOrder.ReadOnly())
        return true;
    const std::string text = core::UpperCase(core::Trim(ProdOrder.Text()));
    ProdOrder.SetText(text);
    const KitOrderCheck check = CheckKitOrderBarcode(text, true);
    if (!check.Order) {
        ui::ShowPlainMessage(check.Refusal);
        // This text must stay identical to the refusal CheckKitOrderBarcode gives for a bad
        // format. Only that refusal empties the field; with the others the code stays for the user
        // to see.
        if (check.Refusal == "Невалиден формат!")
            ProdOrder.SetText("");
        SetActiveControl(&ProdOrder);
        return false;
    }
    OpCode = check.Order->OPCode;
    CardItemID = check.Order->CardItemID;
    CardOrder = check.Order->CardOrder;
    ZNum = check.Order->ZNum;
    ProdOrder.SetColor(ui::clBtnFace);
    ProdOrder.SetReadOnly(true);
    // Drops characters gathered earlier, which would otherwise stand in front of the first reel's
    // code.
    KeyBuf.clear();
    return true;
}

void TQualityMark_Frm::RGActionClick() {
    switch (RGAction.ItemIndex()) {
    case 0:
        Panel3.SetColor(ui::clGreen);
        Splices.SetText("");
        SplicePan.SetVisible(false);
        break;
    case 1:
        SplicePan.SetVisible(true);
        Panel3.SetColor(ui::clBlue);
        SetActiveControl(&Splices);
        // Returns instead of breaking, because the common ending would move the focus to the grid
        // before the splice count is entered.
        return;
    case 2:
        Splices.SetText("");
        Panel3.SetColor(ui::clRed);
        SplicePan.SetVisible(false);
        break;
    default:
        return;
    }
    SetActiveControl(&RGrid);
}

bool TQualityMark_Frm::SplicesExit() {
    // Blank or non-numeric text becomes 0 and is refused together with anything outside 1 to 9.
    const int n = core::TryStrToInt(core::Trim(Splices.Text())).value_or(0);
    if (n >= 1 && n <= 9)
        return true;
    MarkWarn("Невалидна стойност!");
    SetActiveControl(&Splices);
    return false;
}

// Collects characters until Enter, which ends a scan. Characters beyond kMostScanChars are dropped
// without a message; the length is counted in UTF-8 bytes, so a Cyrillic letter takes two. Enter
// with nothing gathered does nothing.
void TQualityMark_Frm::ScanKey(char32_t key) {
    if (key != U'\r') {
        if (KeyBuf.size() < static_cast<std::size_t>(kMostScanChars))
            KeyBuf += core::CharToUtf8(key);
        return;
    }
    if (!KeyBuf.empty())
        Scan();
}

void TQualityMark_Frm::Scan() {
    KeyBuf = core::UpperCase(KeyBuf);
    const int action = RGAction.ItemIndex();
    if (action == 1 && core::Trim(Splices.Text()).empty()) {
        MarkWarn(kFillField);
        SetActiveControl(&Splices);
        return;
    }
    std::string text = core::Trim(KeyBuf);
    // Emptied before the remaining checks, so that a reel refused below does not run into the next
    // scan.
    KeyBuf.clear();
    if (action < 0 || action > 2) {
        MarkWarn("Моля, посочете вид операция!");
        return;
    }
    // One leading mark is removed and everything from "@" on is cut: "!ab12@7", already in upper
    // case, becomes "AB12". An "@" in the first position is left alone, so the cut cannot empty
    // the text.
    if (!text.empty() && (text[0] == '!' || text[0] == '^'))
        text.erase(0, 1);
    if (const auto at = text.find('@'); at != std::string::npos && at > 0)
        text.resize(at);
    std::string name, code;
    common::DecodeScannedArticle(text, name, true, "", false, code);
    // The decoder reports a refusal through code itself, as a message after "#". This has to be
    // tested before code is used as an article.
    if (!code.empty() && code[0] == '#') {
        ui::ShowMessageDialog(code.substr(1), ui::mtError, ui::kProgramCaption, {ui::mbOK});
        return;
    }
    code = core::Trim(code);
    // The reel must belong to the product of the accepted order; a code that decoded to nothing
    // gets the same warning.
    if (code.empty() || ReelProduct(code) != CardItemID) {
        MarkWarn(std::string(kAttention) +
                 "\nМаркираният продукт не отговаря на сканираната заповед!");
        return;
    }
    if (std::any_of(RMemTb.begin(), RMemTb.end(),
                    [&code](const Reel& r) { return r.MatID == code; })) {
        MarkWarn(std::string(kAttention) + "\nДублирано сканиране! Тази бобина вече е сканирана!");
        return;
    }
    Reel r;
    r.RNom = static_cast<int>(RMemTb.size()) + 1;
    r.MatID = code;
    r.MatName = core::Trim(name);
    r.ActionType = action + 1;
    r.ActName = kActions[action];
    RMemTb.push_back(std::move(r));
    ShowLines();
    // The first accepted reel fixes the operation and the splice count for the whole document.
    // SaveBtnClick depends on this when it takes the action from the first reel alone.
    RGAction.SetEnabled(false);
    Splices.SetReadOnly(true);
}

void TQualityMark_Frm::DelBtnClick() {
    const int i = RGrid.Row() - 1;
    if (RMemTb.empty() || i < 0 || i >= static_cast<int>(RMemTb.size()))
        return;
    if (ui::AskYesNo("Сигурни ли сте, че желаете изтриване?") == ui::mrYes) {
        RMemTb.erase(RMemTb.begin() + i);
        ShowLines();
    }
    // The focus goes back to the grid whatever the answer, ready for the next scan.
    SetActiveControl(&RGrid);
}

void TQualityMark_Frm::ShowLines() {
    // The headings take one row and an empty list keeps one blank row, hence at least two. That
    // blank row is cleared next, so a deleted last reel does not stay visible.
    RGrid.SetRowCount(RMemTb.empty() ? 2 : static_cast<int>(RMemTb.size()) + 1);
    for (int c = 0; c < kMarkColumns; ++c)
        RGrid.SetCells(c, 1, "");
    for (std::size_t i = 0; i < RMemTb.size(); ++i) {
        const Reel& r = RMemTb[i];
        const std::string cells[kMarkColumns] = {std::to_string(r.RNom), r.MatID, r.MatName,
                                                 core::FloatToStr(r.Kol), r.ActName};
        for (int c = 0; c < kMarkColumns; ++c)
            RGrid.SetCells(c, static_cast<int>(i) + 1, cells[c]);
    }
}

bool TQualityMark_Frm::SaveBtnClick() {
    const std::string dateText = core::Trim(DataDoc.Text());
    const auto date = core::TryStrToDate(dateText);
    if (!date || !ProdOrder.ReadOnly()) {
        MarkWarn(kFillField);
        SetActiveControl(!date ? static_cast<ui::Control*>(&DataDoc) : &ProdOrder);
        return false;
    }
    if (RMemTb.empty()) {
        ui::ShowPlainMessage("Не са въведени данни!");
        return false;
    }
    try {
        // Drawn only after the date, the order and the reels have passed, so a refused save uses
        // up no number. The drawn number replaces whatever NDoc held.
        const auto number =
            common::DrawDocumentNumber(kMarkCounter, kMarkRegister, "", 0, false, "", dateText);
        if (!number)
            return false;
        NDoc.SetText(*number);
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return false;
        // The list is known not to be empty here. Action 3, for example, takes kMarkWords[2], as
        // actions count from 1 and the array from 0. The splice count is written only for action 2
        // and is blank for the others.
        const int action = RMemTb.front().ActionType;
        const std::string splices = action == 2 ? core::Trim(Splices.Text()) : "";
        mr::HeaderWriter h;
        h.SetDataDoc(dateText).SetNDoc(*number).SetCardOrder(CardOrder).SetCardItemID(CardItemID);
        h.SetOpCode(OpCode).SetAction(action).SetActionWord(kMarkWords[action - 1]).SetZNum(ZNum);
        records->AppendRecord({std::int64_t{1}, h.TipRec(), h.Sud()});
        for (const Reel& r : RMemTb) {
            mr::ReelWriter w;
            w.SetRNom(std::to_string(r.RNom)).SetMatID(r.MatID).SetMatName(r.MatName);
            w.SetKol(r.Kol).SetActionType(r.ActionType).SetActName(r.ActName);
            // The order number and the splice count are repeated on every reel, so each record can
            // be read without the header.
            w.SetCardOrder(CardOrder).SetSplices(splices);
            records->AppendRecord({std::int64_t{r.RNom + 1}, w.TipRec(), w.Sud()});
        }
        return documents::SaveDocumentAndReopen(*this, records, *stream, *date, kMarkReopen,
                                                kMarkMenuGroup);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, Caption(), {ui::mbOK});
        return false;
    }
}

void RegisterQualityMarkWindow() {
    features::RegisterFeatureMdiWindow<TQualityMark_Frm>("TQualityMark_Frm");
}

} // namespace production
