// The correction of an order's header.
#include "contracts/TZaiavkaNewEdit_Frm.h"

#include <memory>

#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "contracts/posting/OrderCorrectionRowViews.h"
#include "contracts/posting/OrderCorrections.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentServices.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/TypedWork.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/UserInput.h"
#include "reporting/StepDialog.h"
#include "server/TServerMethods1Client.h"

namespace contracts {

namespace {

// The last two parts of the mask keep its separators in the text and show "_" for a missing digit,
// so an unfilled edit isn't necessarily an empty string. Read these edits through OrderEditDate,
// not with empty().
constexpr const char* kOrderDateMask = "99/!99/0000;1;_";
constexpr const char* kFillField = "Моля, попълнете полето за да продължите!";
constexpr const char* kWrongDate = "Некоректно въведена дата";
constexpr const char* kNotInCatalogue = "Липсва в картотеката!";
// The three date edits share one key handler, and the tag tells it which original date belongs to
// the edit.
constexpr int kExpeditionTag = 200, kDeliveryTag = 210, kPODateTag = 220;

// The typed date, "" when the edit holds none.
std::string OrderEditDate(const ui::Edit& edit) {
    // Blankness is left to IsBlankField because a masked edit can hold nothing but its separators.
    // Callers then need to test only for "".
    const std::string t = core::Trim(edit.Text());
    return reporting::IsBlankField(t) ? std::string() : t;
}

// Taking the edits out of the tab order as well lets the user move from one editable field to the
// next without stopping on the originals.
void ReadOnly(std::initializer_list<ui::Edit*> edits) {
    for (ui::Edit* e : edits) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
}

} // namespace

// The constructor wires the handlers but fixes neither the order type nor the row positions.
// Whoever creates the window sets RNED first and then calls Init.
TZaiavkaNewEdit_Frm::TZaiavkaNewEdit_Frm(ui::Component* owner)
    : ui::Form(owner, "ZaiavkaNewEdit_Frm") {
    // New_PodName is locked along with the originals because its text comes from the stored order
    // or from the lookup in CheckNewPod, so it follows the number in NEW_PodID.
    ReadOnly({&ZDate, &CustInfo, &ExpeditionDate, &DlvDate, &ORG_PONum, &ORG_PODate, &OrgAddres,
              &ORG_PodID, &ORG_PodNAme, &New_PodName, &DeliveryCondition_Org});
    NewExpedition.SetTag(kExpeditionTag);
    NewDlvDate.SetTag(kDeliveryTag);
    NEW_PODate.SetTag(kPODateTag);
    // Each handler captures the pointer e by value. The edits are members of the form, so the
    // pointer outlives the loop, whereas a reference to the loop variable would not.
    for (ui::MaskEdit* e : {&NewExpedition, &NewDlvDate, &NEW_PODate}) {
        e->SetEditMask(kOrderDateMask);
        // "+" puts today, "-" the original date of the same meaning.
        e->OnKeyPress = [this, e](ui::Component&, char32_t& key) {
            // Zeroing the key swallows the character, so "+" or "-" is not also typed into the
            // mask.
            if (key == U'+') {
                key = 0;
                e->SetText(core::FormatDateTime("dd.mm.yyyy", core::Now()));
            } else if (key == U'-') {
                key = 0;
                // Any tag other than expedition or delivery falls through to the purchase order
                // date, so a fourth date edit would need its own branch here.
                const ui::Edit& from = e->Tag() == kExpeditionTag ? ExpeditionDate
                                       : e->Tag() == kDeliveryTag ? DlvDate
                                                                  : ORG_PODate;
                e->SetText(from.Text());
            }
        };
        // The result is ignored here: CheckDate itself shows the message and puts the focus back.
        // SaveBtnClick parses the dates again and does not rely on this check.
        e->OnExit = [this, e](ui::Component&) { CheckDate(*e); };
    }
    // LoadOrder makes the number read-only, so leaving the field again does not reload the order
    // over the edits. An empty number is passed over without a message.
    ZNum.OnExit = [this](ui::Component&) {
        if (!ZNum.ReadOnly() && !core::Trim(ZNum.Text()).empty())
            LoadOrder();
    };
    ZNum.OnDblClick = [this](ui::Component&) { PickOrder(); };
    ZNum.OnKeyDown = common::F10AsDblClick;
    // The subdivision rows appear with an order of a customer who has subdivisions.
    ShowPodRows(false);
    NEW_PodID.OnExit = [this](ui::Component&) { CheckNewPod(); };
    // Until an order is loaded there is no customer to filter the list by, so the double click
    // does nothing.
    NEW_PodID.OnDblClick = [this](ui::Component&) {
        if (!loaded_)
            return;
        PickNewPod();
    };
    NEW_PodID.OnKeyDown = common::F10AsDblClick;
    DeliveryCondition_New.OnExit = [this](ui::Component&) {
        const std::string code = core::Trim(DeliveryCondition_New.Text());
        if (code.empty())
            return;
        std::string name;
        // Only the text up to the first space is the catalogue key: "EXW Sofia" is looked up as
        // "EXW". Without a space, find returns npos and substr takes the whole text.
        const std::string first = code.substr(0, code.find(' '));
        if (!common::KartNoToName("DBKart", "Usl_Dost", "Text_Text", first, name, true)) {
            ui::ShowPlainMessage(kNotInCatalogue);
            DeliveryCondition_New.SetFocus();
        }
    };
    DeliveryCondition_New.OnDblClick = [this](ui::Component&) {
        std::string result;
        common::ShowHelpList(DeliveryCondition_New.Text(), "DBKart", "Usl_Dost", "Id", "Text_Text",
                             "", "", "", 0, 0, 0, "734. Картотека - Условия на доставка", "", 0,
                             result);
        if (!result.empty())
            DeliveryCondition_New.SetText(result);
    };
    DeliveryCondition_New.OnKeyDown = common::F10AsDblClick;
    OrderClosing.SetCaption("Затваряне (маркиране като изпълнена) на заявката ");
    SaveBtn.SetCaption("Запис");
    SaveBtn.OnClick = [this](ui::Component&) { SaveBtnClick(); };
    CancelBtn.SetCaption("Отказ");
    CancelBtn.OnClick = [this](ui::Component&) { Close(); };
    documents::AskBeforeDroppingWork(*this, nullptr);
    // Closed, the menu's window is freed.
    OnClose = [this](ui::Component&, ui::CloseAction& action) {
        // Only an MDI child asks to be freed on closing. With any other form style the action
        // stays as it came, and the object remains with its owner.
        if (GetFormStyle() == ui::FormStyle::MDIChild)
            action = ui::CloseAction::Free;
    };
    // Enter moves to the next control.
    SetKeyPreview(true);
    OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (key != U'\r')
            return;
        key = 0;
        SelectNext();
    };
}

void TZaiavkaNewEdit_Frm::Init() {
    // RNED must be set before this line. Any value other than kSupplierOrderCorrectionNed is
    // treated as a customer order. The resulting fned_ steers the pick list, the loading and the
    // follow-up after the save.
    fned_ = RNED == kSupplierOrderCorrectionNed ? kSupplierOrderNed : kCustomerOrderNed;
    Layout();
    Show();
    SetActiveControl(&ZNum);
}

void TZaiavkaNewEdit_Frm::Layout() {
    // Both settings are read again on every Layout. The visibility set from them also has a
    // meaning later: SaveBtnClick requires and stores a delivery condition only while its edit is
    // visible.
    const bool remark = common::ReadBoolSetting(1, 390, 3912, 122);
    const bool conditions = common::ReadBoolSetting(1, 703, 789, 4040);
    LRemark.SetVisible(remark);
    Remark.SetVisible(remark);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&LCondition), static_cast<ui::Control*>(&DeliveryCondition_Org),
          static_cast<ui::Control*>(&DeliveryCondition_New)})
        c->SetVisible(conditions);
    ui::RowLayout rows(*this);
    rows.Place(LZNum, "№ заявка", ZNum, 14, 0);
    rows.Place(LZDate, "Дата", ZDate, 12, 0, 1);
    rows.Place(LCust, "Клиент", CustInfo, 50, 1);
    rows.Place(LExpedition, "Дата за експедиция:", {{&ExpeditionDate, 12}, {&NewExpedition, 12}},
               2);
    rows.Place(LDlv, "Дата за доставка при клиента:", {{&DlvDate, 12}, {&NewDlvDate, 12}}, 3);
    rows.Place(LPONum, "№ Поръчка / PO от клиента   ", {{&ORG_PONum, 20}, {&New_PONum, 20}}, 4);
    rows.Place(LPODate, "Дата  на почъчката от клиента", {{&ORG_PODate, 12}, {&NEW_PODate, 12}}, 5);
    rows.Place(LOrgAddres, "Адрес за доставка - Оригинал", OrgAddres, 50, 6);
    rows.Place(LNewAddres, "Нов адрес за доставка", NewAddres, 50, 7);
    // Rows 0 to 7 are fixed, and from here a running counter closes the gaps of hidden rows. With
    // every optional row shown, Note lands in row 11 and the buttons in row 14; with none, Note is
    // in row 8 and the buttons in row 10.
    int next = 8;
    // A customer without subdivisions leaves no rows for them.
    if (LPod.Visible()) {
        rows.Place(LPod, "Поделение", {{&ORG_PodID, 8}, {&ORG_PodNAme, 40}}, next++);
        rows.Place(LNewPod, "Ново поделение", {{&NEW_PodID, 8}, {&New_PodName, 40}}, next++);
    }
    if (conditions)
        rows.Place(LCondition, "Условия на доставка INCOTERMS",
                   {{&DeliveryCondition_Org, 20}, {&DeliveryCondition_New, 20}}, next++);
    rows.Place(LNote, "Причина за корекцията:", Note, 50, next++);
    if (remark)
        rows.Place(LRemark, "Пояснение / Забележка", Remark, 50, next++);
    rows.PlaceFree({{&OrderClosing, 0}}, next++);
    rows.PlaceButtons({&SaveBtn, &CancelBtn}, next);
    rows.SizeToFit(*this);
}

void TZaiavkaNewEdit_Frm::PickOrder() {
    // Once an order is loaded the window stays with it; picking another would mix its number with
    // the edits already made.
    if (ZNum.ReadOnly())
        return;
    std::string number;
    if (!documents::PickProformaOrPackList(
            number, true, fned_ == kSupplierOrderNed ? "F_DostZaiavki" : "F_Zaiavki", ""))
        return;
    if (core::Trim(number).empty())
        return;
    ZNum.SetText(number);
    // SetText alone does not load anything, and LoadOrder takes the number from the edit, so the
    // text has to be set first.
    LoadOrder();
}

// Both the pick list and leaving the number end here. The header is fetched into a temporary table
// and the fields are touched only after the whole fetch succeeded, so a failure leaves the number
// editable for another try.
bool TZaiavkaNewEdit_Frm::LoadOrder() {
    const std::string number = core::Trim(ZNum.Text());
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::string msg;
    std::unique_ptr<data::MemTable> t;
    bool ok = false;
    try {
        // The order of the && chain matters: the stream is tested before it is dereferenced, and
        // the table is filled only from a successful reply. A core::Error becomes the message
        // shown below.
        ok = common::ConnectedServer().OrderHeaderForCorrection(fned_, number, stream, size, msg) &&
             stream && data::StreamToClientDataSet(stream, t, size, idx, true) && t;
    } catch (const core::Error& e) {
        msg = e.what();
    }
    if (!ok) {
        // The button is disabled only for this exact message text, so a change of its wording must
        // be made here too. After other failures it is enabled, but SaveBtnClick still stops while
        // loaded_ is false.
        SaveBtn.SetEnabled(msg != "Документът не е намерен в SYS_VR!!!");
        ui::ShowPlainMessage(msg.empty() ? "Не съществува документ с номер  " + number : msg);
        if (ZNum.CanFocus())
            ZNum.SetFocus();
        return false;
    }
    const auto field = [&t](const char* name) { return t->FieldByName(name).AsString(); };
    // These members have no edit of their own to be read back from; they are kept for the record
    // that SaveBtnClick writes. Numbers that are empty or do not parse become 0.
    custId_ = field("NCust");
    orderDate_ = field("Data");
    godina_ = core::TryStrToInt(field("Godina")).value_or(0);
    mesec_ = core::TryStrToInt(field("Mesec")).value_or(0);
    zSar1_ = core::TryStrToInt64(field("Sar1")).value_or(0);
    zSar2_ = core::TryStrToInt64(field("Sar2")).value_or(0);
    masiv_ = field("Masiv");
    ZDate.SetText(orderDate_);
    CustInfo.SetText(custId_ + " - " + field("CustName"));
    // Locking the number ties the header now in the members to the number on screen; SaveBtnClick
    // insists on this lock.
    ZNum.SetReadOnly(true);
    ExpeditionDate.SetText(field("Expedition"));
    // Each new value starts as a copy of the original, so a field the user leaves alone is saved
    // with its old value.
    NewExpedition.SetText(field("Expedition"));
    DlvDate.SetText(field("Delivery"));
    NewDlvDate.SetText(field("Delivery"));
    ORG_PONum.SetText(field("PONum"));
    New_PONum.SetText(field("PONum"));
    ORG_PODate.SetText(field("PODate"));
    NEW_PODate.SetText(field("PODate"));
    OrgAddres.SetText(field("Address"));
    NewAddres.SetText(field("Address"));
    ORG_PodID.SetText(field("PodID"));
    NEW_PodID.SetText(field("PodID"));
    ORG_PodNAme.SetText(field("PodName"));
    New_PodName.SetText(field("PodName"));
    // The rows are needed if the order already names a subdivision or the customer has any: an
    // empty PodID with Pods "3" shows them, an empty PodID with an empty Pods hides them.
    const bool pods = !field("PodID").empty() || core::TryStrToInt(field("Pods")).value_or(0) > 0;
    // Showing or hiding the rows shifts everything below them, so the form is laid out again, but
    // only when the state really changes.
    if (pods != LPod.Visible()) {
        ShowPodRows(pods);
        Layout();
    }
    DeliveryCondition_Org.SetText(field("Condition"));
    DeliveryCondition_New.SetText(field("Condition"));
    Remark.SetText(field("Remark"));
    // An earlier try with an unknown number may have disabled the button.
    SaveBtn.SetEnabled(true);
    loaded_ = true;
    ui::ClearUserEdited(*this); // the number only opened the stored order
    // For a closed order the closing box starts ticked. Any answer but Yes closes the window and
    // returns False, although the fields are already filled and loaded_ is set.
    if (field("ZState") == "1") {
        OrderClosing.SetChecked(true);
        if (ui::ShowMessageDialog(
                "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\n\r\nИзбраната заявка е "
                "ЗАТВОРЕНА/ПРИКЛЮЧЕНА на " +
                    field("ZStateRDT") + " г.\r\n\r\nЖелаете ли да продължите въпреки това?",
                ui::mtConfirmation, ui::kProgramCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes) {
            Close();
            return false;
        }
    }
    if (NewExpedition.CanFocus())
        NewExpedition.SetFocus();
    return true;
}

bool TZaiavkaNewEdit_Frm::CheckDate(ui::MaskEdit& edit) {
    const std::string text = OrderEditDate(edit);
    // A blank date passes here, since the purchase order date is optional. SaveBtnClick is where
    // the expedition and delivery dates become mandatory.
    if (text.empty() || ledger::ParseDocumentDate(text))
        return true;
    ui::ShowMessageDialog(kWrongDate, ui::mtError, ui::kProgramCaption, {ui::mbOK});
    if (edit.CanFocus())
        edit.SetFocus();
    return false;
}

void TZaiavkaNewEdit_Frm::CheckNewPod() {
    const std::string pod = core::Trim(NEW_PodID.Text());
    if (custId_.empty() || pod.empty())
        return;
    // The lookup key is the customer together with the subdivision number, so a number that exists
    // only under another customer is not accepted.
    std::string name;
    // The name and the delivery address, joined by a zero character.
    if (!common::KartArrayNoToName(
            "FBDATA", "Podelenia", "Text_Text;FADDR",
            {common::KeyValue::Unicode(custId_), common::KeyValue::Unicode(pod)}, name, 0)) {
        ui::ShowPlainMessage(kNotInCatalogue);
        // Number and name are cleared together so that a number not found in the catalogue does
        // not stay behind to be saved.
        NEW_PodID.SetText("");
        New_PodName.SetText("");
        return;
    }
    const std::vector<std::string> parts = core::Split(name, '\0');
    New_PodName.SetText(parts.empty() ? name : parts[0]);
    // The delivery address is replaced only when the catalogue holds one; a result with a single
    // part, or with a blank second part, leaves the typed address as it is.
    if (parts.size() > 1 && !core::Trim(parts[1]).empty())
        NewAddres.SetText(core::Trim(parts[1]));
}

void TZaiavkaNewEdit_Frm::ShowPodRows(bool show) {
    // LPod's visibility doubles as the record of whether the rows are shown: LoadOrder and Layout
    // both read it. Nothing is repositioned here, so a change after Init has to be followed by
    // Layout.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&LPod), static_cast<ui::Control*>(&ORG_PodID),
          static_cast<ui::Control*>(&ORG_PodNAme), static_cast<ui::Control*>(&LNewPod),
          static_cast<ui::Control*>(&NEW_PodID), static_cast<ui::Control*>(&New_PodName)})
        c->SetVisible(show);
}

void TZaiavkaNewEdit_Frm::PickNewPod() {
    // The catalogue holds no customer name nor fax: those columns are left out.
    std::string extra, result;
    // The filter keeps the list to the loaded customer, with FilterLiteral turning the customer
    // number into a literal for it. The semicolon list sets the order of the items returned in
    // extra, which the code below reads by position.
    common::ShowHelpListEx(NEW_PodID.Text(), "FBDATA", "Podelenia", "Id",
                           "Text_Text,CuId,BULSTAT,City,Addr,Mol,Tel",
                           "(CuId=" + data::FilterLiteral(custId_) + ")",
                           "CUID;ID;City;Addr;Tel;Banka;BSmetka;BULSTAT;Mol;FMol;FAddr;LK;EGN",
                           extra, 0, 0, 0, "Поделения", -1, 350, -1, -1, true,
                           "Поделение №#150@Наименование на поделението#300@Контрагент №#100@"
                           "БУЛСТАТ#50@Град#100@Адрес#150@МОЛ#100@Телефон#100",
                           "", "", "", false, "", "", nullptr, result);
    if (result.empty())
        return;
    // CUID;ID;City;...: the second item is the subdivision, the third its city.
    const std::vector<std::string> items = core::Split(extra, ';');
    // With extra as "17;3;Varna", items[1] gives subdivision "3" and items[2] the city "Varna". If
    // extra has fewer than two items, the list's own result is used.
    NEW_PodID.SetText(items.size() > 1 ? items[1] : result);
    // Setting the text does not raise OnExit, so the name and address are fetched by a direct
    // call.
    CheckNewPod();
    // When this setting is on, the city replaces whatever Remark held.
    if (items.size() > 2 && common::ReadBoolSetting(1, 703, 789, 4051))
        Remark.SetText(items[2]);
}

bool TZaiavkaNewEdit_Frm::Refuse(const char* message, ui::Control& field) {
    ui::ShowPlainMessage(message);
    if (field.CanFocus())
        field.SetFocus();
    return false;
}

// The checks run in sequence and stop at the first failure, with the focus on the field to mend.
// Nothing is built or sent until all of them have passed.
void TZaiavkaNewEdit_Frm::SaveBtnClick() {
    if (core::Trim(Note.Text()).empty()) {
        Refuse(kFillField, Note);
        return;
    }
    const std::string expedition = OrderEditDate(NewExpedition);
    const std::string delivery = OrderEditDate(NewDlvDate);
    if (expedition.empty()) {
        Refuse(kFillField, NewExpedition);
        return;
    }
    if (delivery.empty()) {
        Refuse(kFillField, NewDlvDate);
        return;
    }
    if (DeliveryCondition_New.Visible() && core::Trim(DeliveryCondition_New.Text()).empty()) {
        Refuse(kFillField, DeliveryCondition_New);
        return;
    }
    const auto exp = ledger::ParseDocumentDate(expedition);
    const auto dlv = ledger::ParseDocumentDate(delivery);
    // Both dates must parse before they are compared, as the short circuit protects the
    // dereference. Expedition and delivery on the same day pass; expedition on the 10th with
    // delivery on the 9th is refused.
    if (!exp || !dlv || *exp > *dlv) {
        Refuse(kWrongDate, NewExpedition);
        return;
    }
    const std::string poText = OrderEditDate(NEW_PODate);
    const auto po = ledger::ParseDocumentDate(poText);
    // The purchase order date may be left blank, but a filled one must parse and may not fall
    // after the expedition date.
    if (!poText.empty() && (!po || *po > *exp)) {
        Refuse(kWrongDate, NEW_PODate);
        return;
    }
    // Without a loaded and locked order the members hold no header that belongs to the number, so
    // no correction is written.
    if (!loaded_ || !ZNum.ReadOnly())
        return;
    // The record carries original and new expedition and delivery dates side by side, and every
    // value goes in as text, including the numbers and the closing flag.
    order_rows::CorrectionWriter w;
    w.SetToday(core::FormatDateTime("dd.mm.yyyy", core::Now())).SetOrderNo(core::Trim(ZNum.Text()));
    w.SetGodina(std::to_string(godina_)).SetMesec(std::to_string(mesec_));
    w.SetZSar1(std::to_string(zSar1_)).SetZSar2(std::to_string(zSar2_));
    w.SetOrgExpedition(core::Trim(ExpeditionDate.Text())).SetNewExpedition(expedition);
    w.SetOrgDelivery(core::Trim(DlvDate.Text())).SetNewDelivery(delivery);
    w.SetMasiv(masiv_).SetReason(core::Trim(Note.Text())).SetOrderDate(orderDate_);
    w.SetCustId(custId_).SetFeature(std::to_string(RNED)).SetRemark(core::Trim(Remark.Text()));
    w.SetNewPONum(core::Trim(New_PONum.Text())).SetNewPODate(poText);
    w.SetNewAddress(core::Trim(NewAddres.Text())).SetNewPodId(core::Trim(NEW_PodID.Text()));
    w.SetNewPodName(core::Trim(New_PodName.Text()));
    w.SetClosing(OrderClosing.Checked() ? "True" : "False");
    // While the setting hides the delivery conditions, an empty text is stored instead of the
    // value loaded from the order.
    w.SetNewCondition(DeliveryCondition_New.Visible() ? core::Trim(DeliveryCondition_New.Text())
                                                      : std::string());
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return;
    // One correction is one row: the writer's record type and its packed fields. The row must be
    // in the table before it is streamed, because the size returned by the streaming is passed on
    // to the save.
    records->AppendRecord({1, w.TipRec(), w.Sud()});
    const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
    // These receive the pair for the saved correction and are not the order's own zSar1_ and
    // zSar2_.
    std::int64_t sar1 = 0, sar2 = 0;
    // Without an installed session the save goes out under user number 0.
    const common::ClientSession* s = common::InstalledSession();
    // A refused save keeps the window and its edits.
    if (!documents::SaveDocumentViaServer(*stream, s != nullptr ? s->CurrentUserNo : 0, RNED, size,
                                          sar1, sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false,
                                          0, core::DateTime()))
        return;
    // The follow-up concerns the corrected order, not the correction: it gets the order's type,
    // its date and its zSar1_ and zSar2_. An order date that does not parse is passed as a default
    // DateTime.
    const auto day = ledger::ParseDocumentDate(orderDate_);
    documents::AfterDocumentSaved(true, "", "", day.value_or(core::DateTime()), fned_, zSar1_,
                                  zSar2_, "");
    // This comes before Close because the constructor set up a question about dropping typed work,
    // and the edits have just been stored.
    ForgetTypedWork();
    Close();
}

} // namespace contracts
