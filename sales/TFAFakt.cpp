// The second sales invoice window.
#include "sales/TFAFakt.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include "common/ClientSession.h"
#include "common/DateTexts.h"
#include "common/DocumentNumbers.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/LineKindMenu.h"
#include "common/PeriodCheck.h"
#include "common/PostingContext.h"
#include "common/PostingSchemes.h"
#include "common/Settings.h"
#include "common/TFmInfoFirma.h"
#include "common/Tokens.h"
#include "documents/DocumentProcedures.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "documents/StornoDocument.h"
#include "documents/TAFOtsStoki.h"
#include "documents/TFOtsStokiProto.h"
#include "documents/TFmStoki_DA.h"
#include "documents/TFmUslug.h"
#include "documents/TFmtext.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "sales/InvoiceDirection.h"

namespace sales {

namespace {

constexpr const char* kCaption = "PELVA '98";
constexpr const char* kQuestionCaption = "Pelva'98";
constexpr int kProtocolLine = 25;

std::string Suffix() {
    return common::CurrentSession().LanguageSuffix;
}

bool EmptyDate(const ui::MaskEdit& e) {
    const std::string t = core::Trim(e.Text());
    return t.empty() || t == "__.__.____" || t == "  .  .    ";
}

bool Confirmed(const std::string& question) {
    return ui::ShowMessageDialog(question, ui::mtConfirmation, kQuestionCaption,
                                 {ui::mbYes, ui::mbNo}) == ui::mrYes;
}

class Reentry {
public:
    explicit Reentry(bool& flag) : flag_(flag), again_(flag) { flag_ = true; }
    ~Reentry() { flag_ = again_; }
    Reentry(const Reentry&) = delete;
    Reentry& operator=(const Reentry&) = delete;
    bool Again() const { return again_; }

private:
    bool& flag_;
    bool again_;
};

} // namespace

TFAFakt::TFAFakt(ui::Component* owner) : documents::TFmCust_M(owner, "FAFakt") {
    BuildControls();
    Timer1.OnTimer = [this](ui::Component&) { Timer1Timer(); };
    zaDost.OnClick = [this](ui::Component&) { zaDostClick(); };
    WidDoc.OnExit = [this](ui::Component&) { WidDocExit(); };
    WidDoc.OnDblClick = [this](ui::Component&) { WidDocDblClick(); };
    WidDoc.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { WidDocKeyUp(key); };
    Napr.OnExit = [this](ui::Component&) { NaprExit(); };
    Napr.OnDblClick = [this](ui::Component&) { NaprDblClick(); };
    Napr.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { NaprKeyUp(key); };
    ENDoc.OnExit = [this](ui::Component&) { ENDocExit(); };
    EdBtn.OnClick = [this](ui::Component&) { EdBtnClick(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    PoProformaBtn.OnClick = [this](ui::Component&) { PoProformaBtnClick(); };
    btnStorno.OnClick = [this](ui::Component&) { btnStornoClick(); };
    IzvlBitBtn.OnClick = [this](ui::Component&) { IzvlBitBtnClick(); };
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &ENDoc, &edValuta, &Sdel, &NachPl, &edprice, &WidDoc, &Napr, &btnnew, &EdBtn, &delBtn})
        c->OnEnter = [this](ui::Component& s) { globalenter(&s); };
}

TFAFakt::~TFAFakt() = default;

void TFAFakt::BuildControls() {
    SetBounds(3, 10, 790, 620);
    WidDocCap.SetCaption("Вид документ");
    WidDocCap.SetBounds(500, 118, 110, 16);
    WidDoc.SetBounds(500, 134, 40, 22);
    VidDL.SetBounds(544, 138, 200, 16);
    NaprCap.SetCaption("Счетоводно направление");
    NaprCap.SetBounds(490, 160, 160, 16);
    Napr.SetBounds(490, 176, 60, 22);
    NaprL.SetBounds(554, 180, 200, 16);
    DogovorSB.SetBounds(500, 210, 110, 25);
    NDogovor.SetBounds(616, 214, 80, 16);
    for (ui::Edit* e : {&WidDoc, &Napr})
        e->SetMaxLength(20);
    zaDost.SetCaption("За доставчика");
    zaDost.SetBounds(4, 540, 120, 27);
    PoProformaBtn.SetCaption("По проформа №:");
    PoProformaBtn.SetBounds(130, 540, 120, 27);
    IzvlBitBtn.SetCaption("Извличане");
    IzvlBitBtn.SetBounds(256, 540, 100, 27);
    LPoProf.SetCaption("По проформа N:");
    LPoProf.SetBounds(362, 546, 100, 16);
    LPoProfN.SetBounds(466, 546, 80, 16);
    LPoProf.SetVisible(false);
    LPoProfN.SetVisible(false);
    Panel1.SetBounds(0, 574, 790, 22);
    TopLabel.SetBounds(125, 3, 400, 16);
    Timer1.SetInterval(90);

    const std::pair<ui::Control*, int> tags[] = {
        {&edID, 101},    {&edNm, 102},     {&edCity, 103},  {&edAddr, 104}, {&edDanN, 105},
        {&SchDate, 106}, {&Sdel, 107},     {&WidDoc, 108},  {&ENDoc, 109},  {&MaskEditd, 110},
        {&SrokPL, 112},  {&edValuta, 113}, {&edprice, 114}, {&NachPl, 115}, {&Napr, 116},
        {&btnnew, 117},  {&EdBtn, 117},    {&delBtn, 117}};
    for (const auto& [c, tag] : tags)
        c->SetTag(tag);
    int order = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &SchDate, &Sdel, &WidDoc, &ENDoc, &MaskEditd, &SrokPL, &edValuta, &LVal, &edprice,
             &NachPl, &Napr, &btnnew, &EdBtn, &delBtn})
        c->SetTabOrder(order++);
}

void TFAFakt::ReportOrCollect(const std::string& S) {
    if (!SilentMode) {
        ui::ShowMessageDialog(S, ui::mtWarning, kCaption, {ui::mbOK});
        return;
    }
    // Collected once each, in order.
    if (SLErr.IndexOf(S) >= 0)
        return;
    int at = 0;
    while (at < SLErr.Count() && SLErr[at] < S)
        ++at;
    SLErr.Insert(at, S);
}

// ---- Creation and life ---------------------------------------------------------------------

void TFAFakt::FormCreate() {
    TFmCust_M::FormCreate();
    SetBounds(3, 10, Width(), Height());
    Prot_Fl = SilentMode = false;
    SLErr.Clear();
    // The firm's record as the login loaded it.
    const auto& session = common::CurrentSession();
    if (session.FirmData.empty()) {
        ui::ShowPlainMessage("Error reading firma info");
        return;
    }
    Dost_bank = session.FirmText("f_banka");
    Dost_bankA = session.FirmText("f_bkodsm");
    Dost_Mol = session.FirmText("fboss_text");
    TopLabel.SetCaption(session.FirmText("f_text"));
    DDSBank = session.FirmText("fddsbank");
    DDSSM = session.FirmText("fddssm");
    fl501 = false;
    ZapisPressed = false;
    Timer1.SetEnabled(true);
}

void TFAFakt::FormClose(ui::CloseAction& action) {
    TFmCust_M::FormClose(action);
    Timer1.SetEnabled(false);
    SLErr.Clear();
}

void TFAFakt::Timer1Timer() {
    Timer1.SetInterval(90);
    topLeft_ -= 1;
    if (topLeft_ <= -TopLabel.Width())
        topLeft_ = 125;
    TopLabel.SetLeft(topLeft_);
    if (!common::CurrentSession().CustomerDisplayFlag || !common::TrimmedText(Edit3).empty() ||
        LoopString.empty())
        return;
    // One character (a UTF-8 sequence) moves to the end.
    std::size_t n = 1;
    while (n < LoopString.size() && (static_cast<unsigned char>(LoopString[n]) & 0xC0) == 0x80)
        ++n;
    LoopString = LoopString.substr(n) + LoopString.substr(0, n);
    documents::CustomerDisplayText(false, LoopString);
}

void TFAFakt::zaDostClick() {
    std::string firm = common::FirmText("f_name");
    common::ShowFirmBankInfo(firm, Dost_bank, Dost_bankA, Dost_Mol, DDSBank, DDSSM);
}

// ---- Entry order ---------------------------------------------------------------------------

void TFAFakt::globalenter(ui::Component* Sender) {
    StopFL = false;
    if (SilentMode || Sender == nullptr)
        return;
    const int T = Sender->Tag();
    if (T < 106)
        return;
    auto stop = [this](ui::Control& c, const std::string& text, bool collected) {
        if (collected)
            ReportOrCollect(text);
        else
            ui::ShowPlainMessage(text);
        c.SetFocus();
        // Set after the focus move, whose own entry check starts from false.
        StopFL = true;
    };
    if (const auto missing = FirstMissingCustomerField(true); missing.Field) {
        stop(*missing.Field, missing.Text, !missing.Plain);
        return;
    }
    const struct {
        int From;
        bool Missing;
        ui::Control& Field;
        const char* Text;
    } header[] = {
        {107, EmptyDate(SchDate), SchDate, "Липсва счетоводна дата!"},
        {108, common::TrimmedText(Sdel).empty(), Sdel, "Не е избран вид сделка!"},
        {109, common::TrimmedText(WidDoc).empty(), WidDoc, "Не е избран вид документ!"},
        {112, EmptyDate(MaskEditd), MaskEditd, "Липсва дата на документа!"},
        {113, EmptyDate(SrokPL), SrokPL, "Липсва срок за плащане!"},
        {114, common::TrimmedText(edValuta).empty(), edValuta, "Липсва вид валута!"},
        {116, common::TrimmedText(NachPl).empty(), NachPl, "Липсва начин на плащане!"},
        {117, common::TrimmedText(Napr).empty(), Napr, "Не е зададено счетоводно направление!"}};
    for (const auto& h : header)
        if (T >= h.From && h.Missing) {
            stop(h.Field, h.Text, true);
            return;
        }
}

// ---- Header fields -------------------------------------------------------------------------

void TFAFakt::SchDateExit() {
    if (SilentMode || EmptyDate(SchDate))
        return;
    int period = 0;
    if (!common::CheckAccountingPeriod(core::Trim(SchDate.Text()), period, false)) {
        SchDate.Clear();
        SchDate.SetFocus();
        return;
    }
    Period = period;
}

void TFAFakt::MaskEditdExit() {
    if (EmptyDate(MaskEditd))
        return;
    const std::string text = core::Trim(MaskEditd.Text());
    const auto doc = core::TryStrToDate(text);
    // CheckValueType answers true for a text that is not a date.
    if (common::CheckValueType(text, 'D', true) || !doc) {
        MaskEditd.Clear();
        MaskEditd.SetFocus();
        return;
    }
    const auto sch =
        EmptyDate(SchDate) ? std::nullopt : core::TryStrToDate(common::TrimmedText(SchDate));
    if (sch && doc->value > sch->value) {
        ReportOrCollect("Некоректна дата на документа (по-голяма от счетоводната)!");
        MaskEditd.Clear();
        MaskEditd.SetFocus();
        return;
    }
    std::string due;
    common::FormatDateDMY(core::DateTime(doc->value + 5), due);
    SrokPL.SetText(due);
    SrokPL.SetFocus();
}

void TFAFakt::ENDocExit() {
    const Reentry running(inNumberExit_);
    if (running.Again())
        return;
    const std::string number = common::TrimmedText(ENDoc);
    if (number.empty())
        return;
    bool taken = false;
    try {
        taken = common::DocNumberExists("F_Prod", number);
    } catch (const std::exception& e) {
        // An unanswered check does not pass the number.
        ReportOrCollect(e.what());
        ENDoc.SetFocus();
        return;
    }
    if (taken) {
        ReportOrCollect("Съществуващ номер фактура за продажба!");
        ENDoc.Clear();
        ENDoc.SetFocus();
    }
}

// ---- Document kind -------------------------------------------------------------------------

void TFAFakt::WidDocExit() {
    const Reentry running(inKindExit_);
    if (running.Again())
        return;
    const std::string kind = common::TrimmedText(WidDoc);
    if (kind.empty()) {
        VidDL.SetCaption("");
        return;
    }
    std::string name;
    if (!core::IsValidInteger(kind) ||
        !common::KartNoToName("FBDATA", "MD", "MD" + Suffix(), kind, name, true)) {
        ReportOrCollect("Не е намерен въведения вид документ!");
        VidDL.SetCaption("");
        WidDoc.Clear();
        WidDoc.SetFocus();
        return;
    }
    const std::string deal = common::TrimmedText(Sdel);
    const int k = core::StrToInt(kind);
    std::string res;
    const bool fits =
        core::IsValidInteger(deal) &&
        common::KartArrayNoToName(
            "FBDATA", "Sdelki_fakt", "DDS",
            {common::KeyValue::Int(core::StrToInt(deal)), common::KeyValue::Int(k)}, res, 0);
    if (!fits) {
        ReportOrCollect("Избрания вид документ е несъвместим с вида сделка!");
        VidDL.SetCaption("");
        WidDoc.Clear();
        Sdel.Clear();
        WidDoc.SetFocus();
        return;
    }
    VidDL.SetCaption(name);
    if (k == 2 || k == 3 || k == 5 || k == 6) {
        if (!common::ReadBoolSetting(1, 703, 789, 3039)) {
            Discount = 0;
            DiscountFlg = false;
        }
        return;
    }
    if (Visible())
        ENDoc.SetFocus();
}

void TFAFakt::WidDocDblClick() {
    const std::string deal = common::TrimmedText(Sdel);
    if (deal.empty()) {
        ReportOrCollect("Не е избран вид сделка!");
        WidDoc.Clear();
        VidDL.SetCaption("");
        Sdel.SetFocus();
        return;
    }
    if (!core::IsValidInteger(deal))
        return;
    std::string res;
    common::ShowHelpList(WidDoc.Text(), "FBDATA", "MD", "MD_id", "MD" + Suffix(), "Sdelki_Fakt",
                         "VidDoc", "D1.Sdelki=" + deal, 4, 801, 810,
                         "810. Видове първични документи", "", 320, res);
    if (res.empty()) {
        VidDL.SetCaption("");
        return;
    }
    WidDoc.SetText(res);
    WidDocExit();
}

void TFAFakt::WidDocKeyUp(int& key) {
    if (key == ui::VK_F10) {
        key = 0;
        WidDocDblClick();
    }
}

// ---- Direction and posting -----------------------------------------------------------------

void TFAFakt::NaprExit() {
    const Reentry running(inDirectionExit_);
    if (running.Again())
        return;
    const std::string code = common::TrimmedText(Napr);
    if (code.empty()) {
        NaprL.SetCaption("");
        return;
    }
    std::string row;
    if (!common::KartNoToName("FBDATA", "Napr_Prod", "Smetka,Vari,Text" + Suffix(), code, row,
                              true)) {
        ReportOrCollect("Не е намерено счетоводно направление!");
        NaprL.SetCaption("");
        Napr.Clear();
        Napr.SetFocus();
        return;
    }
    NaprL.SetCaption(common::LookupToken(row, 2));
    GSmetka = common::LookupToken(row, 0);
    GVari = common::LookupToken(row, 1);
    ResolveSalesPosting();
    if (!common::TrimmedText(edID).empty() && btnnew.Enabled() && Visible())
        btnnew.SetFocus();
}

void TFAFakt::ResolveSalesPosting() {
    auto& p = common::CurrentPostingContext();
    p.Acc = GSmetka;
    p.An1 = common::TrimmedText(edID);
    p.An2 = common::TrimmedText(ENDoc);
    p.An3 = common::TrimmedText(edValuta);
    p.An4.clear();
    p.An5.clear();
    // The cash side follows the direction chosen now: a direction without a cash variant
    // drops the one an earlier choice set up.
    fl501 = GVari == "20501" || GVari == "205019";
    if (fl501) {
        GVari_501 = GVari;
        GVari = "20";
    } else {
        GVari_501.clear();
        for (std::string* s : {&GSmetka_501, &GAn1_501, &GAn2_501, &GAn3_501, &GAn4_501, &GAn5_501})
            s->clear();
    }
    std::string res;
    if (GVari.empty())
        common::AskPostingMethod(false, res);
    else
        common::ResolvePostingScheme(GVari, res);
    GSmetka = p.Acc;
    GAn1 = p.An1;
    GAn2 = p.An2;
    GAn3 = p.An3;
    GAn4 = p.An4;
    GAn5 = p.An5;
    if (!fl501)
        return;
    std::string account = "501";
    if (GVari_501 != "20501")
        documents::GetParamAccountLocal(50, account);
    p.Acc = account;
    p.An1.clear();
    p.An2.clear();
    p.An3.clear();
    p.An4.clear();
    p.An5.clear();
    std::string asked;
    common::AskPostingMethod(false, asked);
    GSmetka_501 = p.Acc;
    GAn1_501 = p.An1;
    GAn2_501 = p.An2;
    GAn3_501 = p.An3;
    GAn4_501 = p.An4;
    GAn5_501 = p.An5;
}

void TFAFakt::NaprDblClick() {
    std::string res;
    common::ShowHelpList(Napr.Text(), "FBDATA", "Napr_Prod", "id", "Text" + Suffix(), "", "", "", 6,
                         67, 671, "Направления продажби", "Шифър/Код#80@Наименование#320", 320,
                         res);
    if (res.empty()) {
        NaprL.SetCaption("");
        return;
    }
    Napr.SetText(res);
    if (btnnew.Enabled() && Visible())
        btnnew.SetFocus(); // leaving the direction runs its exit
    else
        NaprExit();
}

void TFAFakt::NaprKeyUp(int& key) {
    if (key == ui::VK_F10) {
        key = 0;
        NaprDblClick();
    }
}

// ---- Lines ---------------------------------------------------------------------------------

core::DateTime TFAFakt::AccountingDate() const {
    if (!EmptyDate(SchDate))
        if (auto d = core::TryStrToDate(common::TrimmedText(SchDate)))
            return *d;
    return core::Date();
}

std::string TFAFakt::ConsigneeAnalytic() const {
    const double length = core::ParseAmountDef(common::GetNastr(1, 971, 9723, 100), 9);
    return MakeConsigneeAnalytic(common::TrimmedText(edID),
                                 length > 0 ? static_cast<int>(length) : 9);
}

void TFAFakt::AddGoodsLines(int kind, bool protocol) {
    std::string warehouse = protocol ? ConsigneeAnalytic() : std::string();
    for (;;) {
        documents::GoodsLineRequest r;
        r.Mode = documents::GoodsLineMode::Sales;
        r.PriceList = common::TrimmedText(edprice);
        r.Currency = common::TrimmedText(edValuta);
        r.Vat = Fl_DDS;
        r.HideAveragePrice = HideSrednaCenaZaStoki;
        r.Warehouse = warehouse;
        r.Kind = protocol ? 900 : kind;
        r.Customer = common::TrimmedText(edID);
        r.DocType = kDocType;
        r.Lines = TempCDS.get();
        r.Sign = 22;
        r.Date = AccountingDate();
        r.Owner = this;
        if (!documents::CallEditSalesGoodsLine(r))
            return;
        if (!protocol && LineCount() > 0)
            warehouse = TempCDS->FieldByName("Skld").AsString();
    }
}

void TFAFakt::btnnewClick() {
    TFmCust_M::btnnewClick();
    if (!TempCDS)
        return;
    common::CurrentPostingContext().NewDocValue = common::TrimmedText(ENDoc);
    for (;;) {
        const int kind = common::ChooseLineKind(true, true, true, true, true, true, true,
                                                "Продажба...", false, "", this);
        switch (kind) {
        case common::lkMaterials:
        case common::lkGoods:
        case common::lkProducts:
            AddGoodsLines(kind, false);
            break;
        case common::lkFixedAssets: {
            documents::FixedAssetLineRequest r;
            r.Currency = common::TrimmedText(edValuta);
            r.Vat = Fl_DDS;
            r.Sign = 27;
            r.Kind = 215;
            r.DocType = kDocType;
            r.Lines = TempCDS.get();
            r.Date = AccountingDate();
            documents::EditFixedAssetLine(r);
            break;
        }
        case common::lkByProtocol: {
            if (core::Trim(common::GetNastr(1, 971, 9711, 10)) == "True") {
                AddGoodsLines(900, true);
            } else {
                documents::ConsignmentLineRequest r;
                r.PriceList = common::TrimmedText(edprice);
                r.Currency = common::TrimmedText(edValuta);
                r.Vat = Fl_DDS;
                r.Warehouse = ConsigneeAnalytic();
                r.Kind = 900;
                r.Customer = common::TrimmedText(edID);
                r.DocType = kDocType;
                r.Lines = TempCDS.get();
                r.Sign = 22;
                r.Date = AccountingDate();
                while (documents::EditConsignmentProtocolLine(r)) {
                }
            }
            return;
        }
        case common::lkServices:
            for (;;) {
                documents::ServiceLineRequest r;
                r.Currency = common::TrimmedText(edValuta);
                r.Vat = Fl_DDS;
                r.Sign = 23;
                r.Date = AccountingDate();
                r.Lines = TempCDS.get();
                r.Owner = this;
                if (!documents::EditServiceLine(r))
                    break;
            }
            break;
        case common::lkFreeText:
            documents::EditFreeTextLine(24, *TempCDS, true, AccountingDate(), this);
            break;
        case common::lkExit:
            return;
        default:
            // A kind this menu does not offer ends the loop as "Изход" does.
            return;
        }
    }
}

void TFAFakt::EdBtnClick() {
    if (LineCount() == 0)
        return;
    CorrectLine();
}

void TFAFakt::CorrectLine() {
    const int wath = TempCDS->FieldByName("Wath").AsInteger();
    bool changed = false;
    switch (wath) {
    case 200:
    case 205:
    case 210: {
        documents::GoodsLineRequest r;
        r.Mode = documents::GoodsLineMode::Sales;
        r.PriceList = common::TrimmedText(edprice);
        r.Currency = common::TrimmedText(edValuta);
        r.Vat = Fl_DDS;
        r.HideAveragePrice = HideSrednaCenaZaStoki;
        r.Kind = wath;
        r.Customer = common::TrimmedText(edID);
        r.DocType = kDocType;
        r.Lines = TempCDS.get();
        r.Sign = 22;
        r.Date = AccountingDate();
        r.Append = false;
        r.Owner = this;
        changed = documents::CallEditSalesGoodsLine(r);
        break;
    }
    case 215: {
        documents::FixedAssetLineRequest r;
        r.Currency = common::TrimmedText(edValuta);
        r.Vat = Fl_DDS;
        r.Sign = 27;
        r.Kind = 215;
        r.DocType = kDocType;
        r.Lines = TempCDS.get();
        r.Date = AccountingDate();
        r.Append = false;
        changed = documents::EditFixedAssetLine(r);
        break;
    }
    case 300: {
        documents::ServiceLineRequest r;
        r.Currency = common::TrimmedText(edValuta);
        r.Vat = Fl_DDS;
        r.Sign = 23;
        r.Date = AccountingDate();
        r.Lines = TempCDS.get();
        r.Append = false;
        r.Owner = this;
        changed = documents::EditServiceLine(r);
        break;
    }
    case 400:
        documents::EditFreeTextLine(24, *TempCDS, false, AccountingDate(), this);
        return;
    case 900: {
        documents::ConsignmentLineRequest r;
        r.PriceList = common::TrimmedText(edprice);
        r.Currency = common::TrimmedText(edValuta);
        r.Vat = Fl_DDS;
        r.Warehouse = ConsigneeAnalytic();
        r.Kind = 900;
        r.Customer = common::TrimmedText(edID);
        r.DocType = kDocType;
        r.Lines = TempCDS.get();
        r.Sign = 22;
        r.Date = AccountingDate();
        r.Append = false;
        changed = documents::EditConsignmentProtocolLine(r);
        break;
    }
    default:
        return;
    }
    if (changed)
        CalcSum(false);
}

void TFAFakt::delBtnClick() {
    if (LineCount() == 0) {
        ReportOrCollect("Няма данни за изтриване!");
        return;
    }
    if (!Confirmed("Сигурни ли сте, че желаете изтриване?"))
        return;
    if (TempCDS->FieldByName("Sign").AsInteger() == kProtocolLine)
        ForProt(&delBtn);
    TempCDS->Delete();
}

void TFAFakt::Button1Click() {
    if (LineCount() > 0 && !Confirmed("Сигурни ли сте, че желаете изход?"))
        return;
    Close();
}

// ---- Commands ------------------------------------------------------------------------------

void TFAFakt::btnStornoClick() {
    documents::StornoDocument(kDocType, false, 0, 0, 0, 0, core::DateTime());
}

void TFAFakt::IzvlBitBtnClick() {
    if (documents::Services().ShowExtractDocument)
        documents::Services().ShowExtractDocument(kDocType, 0, 0, "", "", "");
    else
        documents::ShowExtractDocument(kDocType, 0, 0, "", "", "");
}

void RegisterSecondInvoiceWindow() {
    features::RegisterFeatureForm("TFAFakt",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      TFAFakt* f = nullptr;
                                      if (owner != nullptr) {
                                          f = &ui::CreateForm<TFAFakt>(*owner);
                                          f->SetFormStyle(ui::FormStyle::MDIChild);
                                      } else {
                                          f = ui::MakeForm<TFAFakt>().release();
                                      }
                                      return *f;
                                  });
}

} // namespace sales
