// The line-kind menu and the header-code check.
#include "sales/TFmMenuForFakt.h"

#include <exception>
#include <vector>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/Settings.h"
#include "documents/TFmCust_M.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"

namespace sales {

namespace {

// Shows the line-kind menu and checks header codes against their catalogues. Each kind button
// carries its kind in its tag; a click copies the tag to Ctag and ends the window with mrOk, while
// the exit button leaves lkExit and mrCancel. The header check is independent of the menu:
// CheckSalesHeaderCodes joins the codes of a document window into five lines,
// ValidateInvoiceHeaderCodes tests them and collects the messages, and these are then shown
// together.
constexpr int kMaxCodeLength = 40; // longer than any key of the five catalogues

std::vector<ui::BitBtn*> KindButtons(TFmMenuForFakt& m) {
    return {&m.btnMat,  &m.btnStok,  &m.btnGP,  &m.btnDMA,
            &m.btnProt, &m.BtnConsi, &m.btnUsl, &m.btnFreetext};
}

// The name of the user's preselected button; "" when none or unreadable.
std::string PreselectedButton() {
    try {
        const int user = common::CurrentSession().CurrentUserNo;
        // A negative user number has no setting of its own. Otherwise the number is offset by
        // 1000, so user 7 reads entry 1007.
        if (user < 0)
            return {};
        return core::Trim(common::GetNastr(1, 703, 789, 1000 + user));
    } catch (const std::exception&) {
        // A setting that cannot be read must not stop the menu from opening; it then keeps the
        // default button chosen in the constructor.
        return {};
    }
}

bool Exists(const std::string& table, const std::string& field, const std::string& code) {
    // An overlong text is reported as missing without a query: 40 characters are still looked up,
    // 41 are not.
    if (core::Length(code) > kMaxCodeLength)
        return false;
    std::string res;
    return common::KartNoToName("FBDATA", table, field, code, res, true);
}

} // namespace

TFmMenuForFakt::TFmMenuForFakt(ui::Component* owner)
    : common::LineKindMenuForm(owner, "FmMenuForFakt") {
    SetCaption("Продажба на ...");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 260, 370);
    const struct {
        ui::BitBtn* Button;
        const char* Caption;
        int Tag;
    } kinds[] = {{&btnMat, "Материали", common::lkMaterials},
                 {&btnStok, "Стоки", common::lkGoods},
                 {&btnGP, "Готова продукция", common::lkProducts},
                 {&btnDMA, "Дълготрайни активи", common::lkFixedAssets},
                 {&btnProt, "По протокол", common::lkByProtocol},
                 {&BtnConsi, "Протокол Консигнация", common::lkConsignment},
                 {&btnUsl, "Услуги", common::lkServices},
                 {&btnFreetext, "Свободен текст", common::lkFreeText}};
    // Eight buttons at a step of 36 start at 8 and leave top at 296, so the exit button lands at
    // 300 and ends at 332, inside the window's 370. Another kind needs a taller window.
    int top = 8;
    for (const auto& k : kinds) {
        k.Button->SetCaption(k.Caption);
        k.Button->SetTag(k.Tag);
        k.Button->SetBounds(20, top, 215, 32);
        k.Button->OnClick = [this](ui::Component& s) { SelectedTag(s); };
        top += 36;
    }
    btnExit.SetCaption("Изход");
    btnExit.SetTag(common::lkExit);
    btnExit.SetBounds(20, top + 4, 215, 32);
    btnExit.SetCancel(true);
    btnExit.OnClick = [this](ui::Component&) { btnExitClick(); };
    SetActiveControl(&btnStok);
    OnCreate = [this](ui::Component&) { FormCreate(); };
}

void TFmMenuForFakt::FormCreate() {
    const std::string preselected = PreselectedButton();
    if (!preselected.empty())
        for (ui::BitBtn* b : KindButtons(*this))
            if (core::SameText(b->Name(), preselected)) {
                SetActiveControl(b);
                Ctag = b->Tag();
            }
    // SelectedTag reads the tag at the moment of the click, so changing it here is enough to make
    // these two buttons return 9751 and 9752 instead of the ordinary material and goods kinds.
    if (common::CurrentSession().ConsiEntryFL) {
        btnMat.SetTag(9751);
        btnStok.SetTag(9752);
    }
}

void TFmMenuForFakt::SelectedTag(ui::Component& Sender) {
    Ctag = Sender.Tag();
    SetModalResult(ui::mrOk);
}

void TFmMenuForFakt::btnExitClick() {
    Ctag = common::lkExit;
    SetModalResult(ui::mrCancel);
}

void InstallLineKindMenu() {
    // The factory makes a fresh menu on each call and hands its ownership over as the base form
    // type.
    common::SetLineKindMenuFactory([] {
        return ui::Owned<common::LineKindMenuForm>(ui::MakeForm<TFmMenuForFakt>().release());
    });
}

int ValidateInvoiceHeaderCodes(const std::string& Codes, ui::StringList& Errors) {
    Errors.Clear();
    ui::StringList lines;
    lines.SetText(Codes);
    // A text with fewer than five lines yields empty codes for the rest instead of reading past
    // the end.
    auto line = [&lines](int i) { return i < lines.Count() ? lines[i] : std::string(); };
    const std::string customer = line(0), deal = line(1), kind = line(2), payment = line(3),
                      currency = line(4);
    auto missing = [&Errors](const std::string& label, const std::string& value) {
        Errors.Add("Не съществува " + label + " " + value);
    };
    if (!Exists("Klienty", "Id", customer))
        missing("номер на клиент:", customer);
    if (!Exists("DDS_SDELKI", "SDID", deal))
        missing("вид сделка:", deal);
    // A deal type or document kind that is not a whole number has no pair either.
    const auto d = core::TryStrToInt(core::Trim(deal));
    const auto k = core::TryStrToInt(core::Trim(kind));
    std::string res;
    // The order of the tests matters: d and k are dereferenced only after both are known to hold a
    // number. With deal "1" and kind "x" the lookup is skipped and the pair is reported; an
    // unknown deal type can thus give two messages, its own and the pair's.
    if (!d || !k ||
        !common::KartArrayNoToName("FBDATA", "Sdelki_Fakt", "Sdelki",
                                   {common::KeyValue::Int(*d), common::KeyValue::Int(*k)}, res, 0))
        missing("комбинацията \"Вид документ\"" + kind, "\"Вид сделка\"" + deal);
    if (!Exists("NachPl", "Id", payment))
        missing("начин на плащане", payment);
    if (!Exists("Wid_Valuta", "Id", currency))
        missing("вид валута", currency);
    return Errors.Empty() ? 0 : 1;
}

int CheckSalesHeaderCodes(documents::TFmCust_M& form, const std::string& documentKind) {
    // The order of the joined codes must match the line positions that ValidateInvoiceHeaderCodes
    // reads, since nothing else tells a customer from a currency.
    const std::string codes = form.edID.Text() + "\r\n" + form.Sdel.Text() + "\r\n" + documentKind +
                              "\r\n" + form.NachPl.Text() + "\r\n" + form.edValuta.Text() + "\r\n";
    const int result = ValidateInvoiceHeaderCodes(codes, form.SLErr);
    if (result > 0)
        ui::ShowMessageDialog(form.SLErr.Text(), ui::mtWarning, "PELVA '98", {ui::mbOK});
    return result;
}

} // namespace sales
