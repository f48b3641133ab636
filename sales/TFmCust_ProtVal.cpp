// The plain consignment protocol, and the registration of both protocol windows.
#include "sales/TFmCust_ProtVal.h"

#include "common/LineKindMenu.h"
#include "documents/StornoDocument.h"
#include "documents/TFmtext.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/MessageDialog.h"
#include "sales/InvoiceCounters.h"
#include "sales/ProtocolPull.h"
#include "sales/TOtsProt.h"
#include "sales/posting/ProtocolPosting.h"
#include "sales/posting/ProtocolRowViews.h"

namespace sales {

// Builds the plain protocol window and fills its document: once the base class has started a new
// one, a menu loop adds goods or free-text lines to TempCDS until the user leaves it, and a number
// is then put into ENDoc if the field is still empty. The two header buttons only pass the click
// on, one to Button1Click and the other to the storno procedure. The closing part registers both
// protocol windows under the target names that open them.
TFmCust_ProtVal::TFmCust_ProtVal(ui::Component* owner)
    : ProtocolWindow(owner, "FmCust_ProtVal", kPlainProtocolNed) {
    BuildControls();
    QuitSB.OnClick = [this](ui::Component&) { QuitSBClick(); };
    StornoSB.OnClick = [this](ui::Component&) { StornoSBClick(); };
}

TFmCust_ProtVal::~TFmCust_ProtVal() = default;

void TFmCust_ProtVal::BuildControls() {
    SetCaption("Протокол за консигнация");
    // Hidden because QuitSB stands in for it: QuitSBClick runs the same Button1Click.
    Button1.SetVisible(false);
    QuitSB.SetCaption("Изход");
    QuitSB.SetBounds(620, 134, 70, 25);
    StornoSB.SetCaption("Сторно!");
    StornoSB.SetBounds(696, 134, 80, 25);
    ui::Font red = StornoSB.GetFont();
    red.FontColor = ui::clRed;
    StornoSB.SetFont(red);
}

void TFmCust_ProtVal::btnnewClick() {
    TFmCust_M::btnnewClick();
    // Without TempCDS there is no table to take the lines, so neither the menu nor the number draw
    // runs.
    if (!TempCDS)
        return;
    for (;;) {
        const int kind = common::ChooseLineKind(true, true, true, false, false, false, true,
                                                "Продажба...", false, "", nullptr);
        if (kind == common::lkExit)
            break;
        switch (kind) {
        case common::lkMaterials:
        case common::lkGoods:
        case common::lkProducts:
            AddGoodsLines(kind);
            break;
        case common::lkFreeText:
            documents::EditFreeTextLine(protocol_rows::kText, *TempCDS, true, AccountingDate(),
                                        this);
            break;
        default:
            break;
        }
    }
    // This follows the loop unconditionally, so leaving the menu at once, with no line entered,
    // still draws a number.
    DrawNumberIfEmpty();
}

bool TFmCust_ProtVal::DrawNumberIfEmpty() {
    // A number already in the field is kept, so going through the menu a second time draws nothing
    // new.
    if (!core::Trim(ENDoc.Text()).empty())
        return true;
    try {
        const auto number = DrawDocumentNumber("Num_Prot", "S_ProtVal", "", 0, false, "", "");
        if (!number)
            return false;
        ENDoc.SetText(*number);
        return true;
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
        return false;
    }
}

void TFmCust_ProtVal::QuitSBClick() {
    Button1Click();
}

void TFmCust_ProtVal::StornoSBClick() {
    documents::StornoDocument(kPlainProtocolNed, false, 0, 0, 0, 0, core::DateTime());
}

namespace {

template <class Window> void RegisterWindow(const char* target) {
    // With an owner the window is created under it as an MDI child; without one it is released
    // from its smart pointer, and whoever receives the reference must see to its lifetime.
    features::RegisterFeatureForm(target,
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      Window* f = nullptr;
                                      if (owner != nullptr) {
                                          f = &ui::CreateForm<Window>(*owner);
                                          f->SetFormStyle(ui::FormStyle::MDIChild);
                                      } else {
                                          f = ui::MakeForm<Window>().release();
                                      }
                                      return *f;
                                  });
}

} // namespace

void RegisterConsignmentProtocolWindows() {
    RegisterWindow<TOtsProt>("TOtsProt");
    RegisterWindow<TFmCust_ProtVal>("TFmCust_ProtVal");
    RegisterProtocolPulls();
}

} // namespace sales
