// The start and stop dialog of a service contract.
#include "contracts/TUslDog_SS.h"

#include "common/ClientSession.h"
#include "contracts/posting/ServiceContractStore.h"
#include "contracts/posting/ServiceContractsRowViews.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/TypedWork.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "reporting/StepDialog.h"

namespace contracts {

namespace {

namespace sr = service_rows;

constexpr const char* kDateMask = "!99/99/0000;1;_";

// The typed date, "" when the edit holds none.
std::string TypedDate(const ui::Edit& edit) {
    const std::string t = core::Trim(edit.Text());
    return reporting::IsBlankField(t) ? std::string() : t;
}

} // namespace

TUslDog_SS::TUslDog_SS(ui::Component* owner) : ui::Form(owner, "UslDog_SS") {
    SetCaption("Пускане на договор");
    for (ui::Edit* e : {&NumE, &DataE, &TextE, &KlientE, &FaktKlE, &PodE, &SumaE}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
    for (ui::MaskEdit* e : {&OtDate, &DataFra, &FraDo}) {
        e->SetEditMask(kDateMask);
        e->OnKeyPress = [](ui::Component& sender, char32_t& key) {
            reporting::PlusToday(static_cast<ui::Control&>(sender), key);
        };
    }
    DBGrid1.SetReadOnly(true);
    DBGrid1.SetTabStop(false);
    DBGrid1.SetColumns({
        {.FieldName = "NRED", .Title = "№ ред", .Width = 40},
        {.FieldName = "ID_USL", .Title = "№ усл.", .Width = 80},
        {.FieldName = "Text_Text", .Title = "Име услуга", .Width = 220},
        {.FieldName = "BROI", .Title = "Брой", .Width = 50},
        {.FieldName = "CENA", .Title = "ед. цена", .Width = 70},
        {.FieldName = "OTST_PR", .Title = "отстъпка", .Width = 60},
    });
    OkBtn.SetCaption("Запис");
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    CancelBtn.SetCaption("Отказ");
    CancelBtn.SetCancel(true);
    CancelBtn.SetModalResult(ui::mrCancel);
    documents::AskBeforeDroppingWork(*this, nullptr);
}

void TUslDog_SS::Prepare(int mode, const std::string& id, const std::string& date,
                         const std::string& text, const std::string& klient,
                         const std::string& faktKl, const std::string& pod, const std::string& suma,
                         data::DataSet& lines) {
    mode_ = mode;
    id_ = id;
    const bool start = mode == kContractStartNed;
    const char* title = start ? "Пускане на договор" : "Прекратяване на договор";
    SetCaption(title);
    Label1.SetCaption(title);
    NumE.SetText(id);
    DataE.SetText(date);
    TextE.SetText(text);
    KlientE.SetText(klient);
    FaktKlE.SetText(faktKl);
    PodE.SetText(pod);
    SumaE.SetText(suma);
    Lines.CopyDataSet(lines, true);
    Lines.First();
    DBGrid1.SetDataSet(&Lines);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&LFRa), static_cast<ui::Control*>(&FRa),
          static_cast<ui::Control*>(&LDataFra), static_cast<ui::Control*>(&DataFra),
          static_cast<ui::Control*>(&LFraDo), static_cast<ui::Control*>(&FraDo)})
        c->SetVisible(start);

    ui::RowLayout rows(*this);
    rows.PlaceFree({{&Label1, 0}}, 0);
    rows.Place(LNum, "№ дог.", NumE, 12, 1);
    rows.Place(LData, "Дата", DataE, 12, 1, 1);
    rows.Place(LText, "Адр. на обекта", TextE, 40, 2);
    rows.Place(LKlient, "Клиент №", KlientE, 40, 3);
    rows.Place(LFaktKl, "Фактуриране на:", FaktKlE, 40, 4);
    rows.Place(LPod, "Поделение", PodE, 40, 5);
    rows.Place(LSuma, "Сума на договора", SumaE, 12, 6);
    rows.Place(LLines, "Услуги", DBGrid1, 60, 7, 0, 4);
    rows.Place(LOtDate,
               start ? "Дата на влизане на договори в сила:" : "Дата на прекратяване на договора:",
               OtDate, 12, 11);
    int next = 12;
    if (start) {
        rows.Place(LFRa, "Последна ф-ра:", FRa, 12, 12);
        rows.Place(LDataFra, "Дата ф-ра", DataFra, 12, 12, 1);
        rows.Place(LFraDo, "Фактурирано до дата:", FraDo, 12, 13);
        next = 14;
    }
    rows.PlaceButtons({&OkBtn, &CancelBtn}, next);
    rows.SizeToFit(*this);
    SetActiveControl(&OtDate);
}

void TUslDog_SS::OkBtnClick() {
    const std::string day = TypedDate(OtDate);
    if (!ledger::ParseDocumentDate(day)) {
        ui::ShowPlainMessage("Въведете коректна дата!");
        if (OtDate.CanFocus())
            OtDate.SetFocus();
        return;
    }
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return;
    if (mode_ == kContractStartNed) {
        sr::StartWriter w;
        w.SetOtDate(day).SetIdDogKart(id_).SetNomFra(core::Trim(FRa.Text()));
        w.SetDataFra(TypedDate(DataFra)).SetFaktDo(TypedDate(FraDo));
        records->AppendRecord({1, w.TipRec(), w.Sud()});
    } else {
        sr::StopWriter w;
        w.SetOtDate(day).SetIdDogKart(id_);
        records->AppendRecord({1, w.TipRec(), w.Sud()});
    }
    const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
    std::int64_t sar1 = 0, sar2 = 0;
    const common::ClientSession* s = common::InstalledSession();
    if (!documents::SaveDocumentViaServer(*stream, s != nullptr ? s->CurrentUserNo : 0, mode_, size,
                                          sar1, sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false,
                                          0, core::DateTime()))
        return;
    saved_ = true;
    OkBtn.SetEnabled(false);
    ForgetTypedWork();
    SetModalResult(ui::mrOk);
}

} // namespace contracts
