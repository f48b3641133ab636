// The invoicing window of service contracts: the selection and its groups.
#include "contracts/TUslDog_Spravka.h"

#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/PostingSchemes.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "contracts/posting/ContractInvoiceRules.h"
#include "contracts/posting/ServiceContractStore.h"
#include "contracts/posting/ServiceContractsRowViews.h"
#include "documents/PostingVariants.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/TypedWork.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/UserInput.h"
#include "printing/PostedDocumentRouter.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/StepDialog.h"
#include "server/TServerMethods1Client.h"

namespace contracts {

namespace {

// The column titles by field; a field whose name holds "NEV" is hidden.
const char* DueCaption(const std::string& upper) {
    static const struct {
        const char* field;
        const char* caption;
    } captions[] = {
        {"BRED", " "},
        {"FAKTKL", "№ клиент"},
        {"FAKTPOD", "№ поделение"},
        {"IMEKLIENT", "Име клиент"},
        {"BDATA", "от дата"},
        {"EDATA", "до дата"},
        {"SUMA", "Сума"},
        {"NACHPL", "Начин на пл."},
        {"IME_NACHPL", "Начин на пл."},
        {"SCHETNAPR", "Счет. напр."},
        {"IME_NAPR", "Счет. напр."},
        {"MESECI", "Месеци "},
        {"ID", "№ договор"},
        {"BROQCH", "Брояч ф-ри"},
        {"EMAIL", "e-mail"},
        {"IMEZVENO", "Име звено"},
        {"IMEDOG", "Обект "},
    };
    for (const auto& c : captions)
        if (upper == c.field)
            return c.caption;
    return nullptr;
}

std::string AmountText(double v) {
    const std::string& mask = common::CurrentSession().AmountMask;
    try {
        return core::FormatFloat(mask.empty() ? "0.00" : mask, v);
    } catch (const core::Error&) {
        return "0.00";
    }
}

} // namespace

TUslDog_Spravka::TUslDog_Spravka(ui::Component* owner) : ui::Form(owner, "UslDog_Spravka") {
    SetCaption("UslDog_Spr");
    Bdate.SetEditMask("!99/99/0000;1;_");
    Bdate.OnKeyPress = [](ui::Component& sender, char32_t& key) {
        reporting::PlusToday(static_cast<ui::Control&>(sender), key);
    };
    BitBtnSpr.SetCaption("СПРАВКА");
    B_Faktuirane.SetCaption("Издаване на фактури");
    B_Faktuirane.SetEnabled(false);
    CheckBox1.SetCaption("По начин на плащане");
    CheckBox2.SetCaption("По счетоводно направление");
    CheckBox3.SetCaption("Брояч ф-ри");
    CheckBox4.SetCaption("Период");
    CheckBox5.SetCaption("По e-mail");
    CheckBox6.SetCaption("По звено");
    CheckBox7.SetCaption("Включено/Изкючено");
    CheckBox7.SetHint("Включено/Изкючено");
    CheckBox7.SetChecked(true);
    LBroi.SetText("0");
    LSuma.SetText("0.00");
    for (ui::Edit* e : {&LBroi, &LSuma}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
    const std::pair<ui::CheckBox*, ui::Control*> filters[] = {
        {&CheckBox1, &NachPl}, {&CheckBox2, &Napr},  {&CheckBox3, &Broqch},
        {&CheckBox4, &Period}, {&CheckBox6, &Zveno},
    };
    CheckBox7.SetEnabled(false);
    for (const auto& [box, edit] : filters) {
        edit->SetEnabled(false);
        box->OnClick = [this, box, edit](ui::Component&) {
            edit->SetEnabled(box->Checked());
            if (box == &CheckBox6)
                CheckBox7.SetEnabled(box->Checked());
            FilterChanged();
        };
    }
    CheckBox5.OnClick = [this](ui::Component&) { FilterChanged(); };
    CheckBox7.OnClick = [this](ui::Component&) {
        CheckBox6.SetCaption(CheckBox7.Checked() ? "По звено" : "Без звено");
        FilterChanged();
    };
    for (ui::Edit* e : {static_cast<ui::Edit*>(&Bdate), &NachPl, &Napr, &Broqch, &Period, &Zveno})
        e->OnChange = [this](ui::Component&) { FilterChanged(); };
    NachPl.OnDblClick = [this](ui::Component&) {
        Pick(NachPl, "NachPl", "Шифър/Код#80@Наименование#320", "781. Начин на плащане");
    };
    Napr.OnDblClick = [this](ui::Component&) {
        Pick(Napr, "Napr_prod", "Шифър/Код#80@Наименование#320", "");
    };
    Zveno.OnDblClick = [this](ui::Component&) {
        Pick(Zveno, "Zvena", "Звено №#80@Наименование#300", "343. Звена");
    };
    for (ui::Edit* e : {&NachPl, &Napr, &Zveno})
        e->OnKeyDown = common::F10AsDblClick;
    // F5 switches the window between maximised and normal.
    SetKeyPreview(true);
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState shift) {
        if (key != ui::VK_F5 || shift != ui::ssNone)
            return;
        key = 0;
        SetWindowState(GetWindowState() == ui::WindowState::Maximized ? ui::WindowState::Normal
                                                                      : ui::WindowState::Maximized);
    };
    BitBtnSpr.OnClick = [this](ui::Component&) { BitBtnSprClick(); };
    B_Faktuirane.OnClick = [this](ui::Component&) { B_FaktuiraneClick(); };
    // The marks the user changed on a list not yet invoiced, or a date or filter typed.
    documents::AskBeforeDroppingWork(*this, [this] { return ticked_ && B_Faktuirane.Enabled(); });

    MarkAll.SetCaption("Маркиране на всички");
    UnmarkAll.SetCaption("Демаркиране на всички");
    MarkAll.OnClick = [this](ui::Component&) { MarkAllClick(true); };
    UnmarkAll.OnClick = [this](ui::Component&) { MarkAllClick(false); };
    PopupMenu1.Items().Add(MarkAll);
    PopupMenu1.Items().Add(UnmarkAll);
    DBAdvGrid1.SetPopupMenu(&PopupMenu1);
    DBAdvGrid1.SetDataSet(&MTable1);
    DBAdvGrid2.SetDataSet(&MTable2);
    MTable1.AfterScroll = [this](data::DataSet&) {
        if (FlScrool && !rebuilding_)
            LoadGroupContracts();
    };
    MTable1.AfterPost = [this](data::DataSet&) {
        if (!rebuilding_)
            GroupTicked();
    };
    MTable2.AfterPost = [this](data::DataSet&) {
        if (!rebuilding_)
            ContractTicked();
    };

    ui::RowLayout rows(*this);
    rows.Place(Label1, "Дата", {{&Bdate, 12}, {&BitBtnSpr, 0}}, 0);
    rows.PlaceFree({{&CheckBox1, 0}, {&NachPl, 8}}, 1);
    rows.PlaceFree({{&CheckBox2, 0}, {&Napr, 8}}, 1, 1);
    rows.PlaceFree({{&CheckBox3, 0}, {&Broqch, 4}}, 2);
    rows.PlaceFree({{&CheckBox4, 0}, {&Period, 4}}, 2, 1);
    rows.PlaceFree({{&CheckBox5, 0}}, 3);
    rows.PlaceFree({{&CheckBox6, 0}, {&Zveno, 8}, {&CheckBox7, 0}}, 3, 1);
    rows.PlaceFree({{&DBAdvGrid1, 110}}, 4, 0, 8);
    rows.PlaceFree({{&DBAdvGrid2, 110}}, 12, 0, 6);
    rows.Place(Label2, "Брой документи:", LBroi, 8, 18);
    rows.Place(Label3, "Обща Сума:", LSuma, 14, 18, 1);
    rows.PlaceButtons({&B_Faktuirane}, 19);
    rows.SizeToFit(*this);
}

void TUslDog_Spravka::FilterChanged() {
    BitBtnSpr.SetEnabled(true);
}

void TUslDog_Spravka::Pick(ui::Edit& edit, const std::string& table, const std::string& columns,
                           const std::string& caption) {
    if (!edit.Enabled())
        return;
    std::string result;
    common::ShowHelpList(edit.Text(), "FBDATA", table, "Id", "Text_Text", "", "", "", 0, 0, 0,
                         caption, columns, 0, result);
    if (!result.empty())
        edit.SetText(result);
}

void TUslDog_Spravka::BitBtnSprClick() {
    ticked_ = false;
    rebuilding_ = true;
    FlScrool = false;
    MTable1.Close();
    MTable2.Close();
    groups_.Clear();
    LBroi.SetText("0");
    LSuma.SetText("0.00");
    rebuilding_ = false;
    B_Faktuirane.SetEnabled(false);
    const std::string date = core::Trim(Bdate.Text());
    if (!ledger::ParseDocumentDate(date))
        return;
    const auto value = [](const ui::CheckBox& box, const ui::Edit& edit) {
        return box.Checked() ? core::Trim(edit.Text()) : std::string();
    };
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> due;
    try {
        if (!common::ConnectedServer().DueServiceContracts(
                date, value(CheckBox1, NachPl), value(CheckBox2, Napr), value(CheckBox3, Broqch),
                value(CheckBox4, Period), CheckBox5.Checked(), value(CheckBox6, Zveno),
                CheckBox7.Checked(), stream, size))
            return;
        if (!stream || !data::StreamToClientDataSet(stream, due, size, idx, true) || !due)
            return;
    } catch (const core::Error&) {
        return;
    }
    groups_.Load(*due);
    BuildInvoiceGroups();
    LoadGroupContracts();
    RecountMarkedTotals();
    BitBtnSpr.SetEnabled(false);
    B_Faktuirane.SetEnabled(true);
}

void TUslDog_Spravka::BuildInvoiceGroups() {
    rebuilding_ = true;
    FlScrool = false;
    MTable1.Close();
    MTable1.FieldDefs().clear();
    groups_.FillGroups(MTable1);
    SetGridCaptions(DBAdvGrid1, MTable1);
    rebuilding_ = false;
    FlScrool = true;
}

void TUslDog_Spravka::LoadGroupContracts() {
    rebuilding_ = true;
    MTable2.Close();
    MTable2.FieldDefs().clear();
    groups_.FillContracts(MTable1.Active() ? MTable1.RecNo() - 1 : -1, MTable2);
    SetGridCaptions(DBAdvGrid2, MTable2);
    rebuilding_ = false;
}

void TUslDog_Spravka::RecountMarkedTotals() {
    LBroi.SetText(std::to_string(groups_.MarkedInvoices()));
    LSuma.SetText(AmountText(groups_.MarkedSum()));
}

void TUslDog_Spravka::SetGridCaptions(ui::DBGrid& grid, data::DataSet& ds) {
    std::vector<ui::DBGridColumn> columns;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const std::string name = ds.Fields(i).FieldName();
        std::string upper = core::UpperCase(name);
        ui::DBGridColumn c;
        c.FieldName = name;
        if (upper.find("NEV") != std::string::npos) {
            c.Visible = false;
            upper = upper.substr(3);
        }
        const char* caption = DueCaption(upper);
        c.Title = caption != nullptr ? caption : name;
        c.ReadOnly = upper != "BRED";
        if (upper == "SUMA") {
            c.DisplayFormat = common::CurrentSession().AmountMask;
            c.Alignment = ui::TextAlignment::Right;
        }
        columns.push_back(std::move(c));
    }
    grid.SetColumns(std::move(columns));
}

void TUslDog_Spravka::GroupTicked() {
    if (!MTable1.Active() || MTable1.IsEmpty())
        return;
    const int g = MTable1.RecNo() - 1;
    const bool on = MTable1.FieldByName("BRed").AsBoolean();
    groups_.MarkGroup(g, on);
    ticked_ = true;
    rebuilding_ = true;
    MTable1.Edit();
    MTable1.FieldByName("Suma").SetAsFloat(groups_.GroupSum(g));
    MTable1.Post();
    rebuilding_ = false;
    LoadGroupContracts();
    RecountMarkedTotals();
}

void TUslDog_Spravka::ContractTicked() {
    if (!MTable2.Active() || MTable2.IsEmpty() || !MTable1.Active() || MTable1.IsEmpty())
        return;
    groups_.MarkContract(MTable2.FieldByName("ID").AsString(),
                         MTable2.FieldByName("BRed").AsBoolean());
    ticked_ = true;
    const int g = MTable1.RecNo() - 1;
    rebuilding_ = true;
    MTable1.Edit();
    MTable1.FieldByName("BRed").SetAsBoolean(groups_.GroupMarked(g));
    MTable1.FieldByName("Suma").SetAsFloat(groups_.GroupSum(g));
    MTable1.Post();
    rebuilding_ = false;
    RecountMarkedTotals();
}

void TUslDog_Spravka::B_FaktuiraneClick() {
    RecountMarkedTotals();
    const int invoices = groups_.MarkedInvoices();
    if (invoices == 0)
        return;
    if (ui::ShowMessageDialog(
            "Ще бъдат записани " + std::to_string(invoices) + " фактури, за сумата от " +
                LSuma.Text() + "лв.  !\r\n" + "Желаете ли да продължите?",
            ui::mtConfirmation, ui::kProgramCaption, {ui::mbYes, ui::mbCancel}) != ui::mrYes)
        return;
    std::string day;
    if (!reporting::AskAccountingDate(day, 0))
        return;
    const auto accounting = ledger::ParseDocumentDate(core::Trim(day));
    if (!accounting)
        return;
    const common::ClientSession& session = common::CurrentSession();
    if (*accounting < session.WorkPeriodStart || *accounting > session.WorkPeriodEnd) {
        ui::ShowPlainMessage("Неразрешен счетоводен период");
        return;
    }
    int action = 1;
    if (!reporting::AskListChoice(
            " Действие след запис на ф-ра ",
            {"Нищо", "Печат на оригинал", "Печат на оригинал и копие", "Пращане по e-mail"}, action,
            140, 300))
        return;
    std::string cashPath;
    if (!AskCashPostingMethod(cashPath))
        return;
    const std::string started = core::FormatDateTime("dd.mm.yyyy", core::Now());
    const std::string sequence = "Нарушавате последователността";
    int saved = 0;
    double invoiced = 0;
    std::string firstNumber, lastNumber, refused;
    FlScrool = false;
    for (int g = 0; g < groups_.GroupCount(); ++g) {
        const std::vector<std::string> ids = groups_.MarkedContracts(g);
        if (ids.empty())
            continue;
        std::string list;
        for (const std::string& id : ids)
            list += (list.empty() ? "" : ";") + id;
        std::string number, why;
        std::int64_t sar1 = 0, sar2 = 0;
        double total = 0;
        bool ok = false;
        try {
            ok = common::ConnectedServer().IssueServiceContractInvoice(list, day, cashPath, number,
                                                                       total, sar1, sar2, why);
        } catch (const core::Error& e) {
            why = e.what();
        }
        if (!ok) {
            // A counter out of its date order stops the run; any other refusal is listed.
            if (why.rfind(sequence, 0) == 0) {
                ui::ShowMessageDialog(why, ui::mtError, ui::kProgramCaption, {ui::mbOK});
                BitBtnSprClick();
                B_Faktuirane.SetEnabled(false);
                return;
            }
            refused += "\r\n" + groups_.GroupCustomer(g) + ": " + why;
            continue;
        }
        ++saved;
        invoiced += total;
        if (firstNumber.empty())
            firstNumber = number;
        lastNumber = number;
        // Printed, original and copy, or its PDF mailed, as chosen.
        if (action > 1)
            printing::PrintPostedDocument(789, 1, number, *accounting, sar1, sar2, action - 1);
    }
    FlScrool = true;
    if (!refused.empty())
        ui::ShowMessageDialog("Неиздадени фактури:" + refused, ui::mtWarning, ui::kProgramCaption,
                              {ui::mbOK});
    // The list again, then the summary of the run.
    BitBtnSprClick();
    B_Faktuirane.SetEnabled(false);
    if (saved == 0)
        return;
    ui::ClearUserEdited(*this); // the run is stored: the window starts untouched
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return;
    service_rows::SummaryWriter w;
    w.SetDataSch(day).SetBroi(saved).SetSuma(invoiced);
    w.SetFirstNom(firstNumber).SetLastNom(lastNumber).SetStartDate(started);
    w.SetToday(core::FormatDateTime("dd.mm.yyyy", core::Now()));
    records->AppendRecord({1, w.TipRec(), w.Sud()});
    const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
    std::int64_t s1 = 0, s2 = 0;
    const common::ClientSession* s = common::InstalledSession();
    if (documents::SaveDocumentViaServer(*stream, s != nullptr ? s->CurrentUserNo : 0,
                                         kInvoicingSummaryNed, size, s1, s2, 0, core::DateTime(), 0,
                                         0, nullptr, 0, false, 0, core::DateTime()))
        ui::ShowMessageDialog("Записани са " + std::to_string(saved) + " броя документи",
                              ui::mtInformation, ui::kProgramCaption, {ui::mbOK});
}

bool TUslDog_Spravka::AskCashPostingMethod(std::string& path) {
    // Asked once per run, from the cash account of the first marked cash direction whose
    // variant names no analytics.
    path.clear();
    for (int g = 0; g < groups_.GroupCount(); ++g) {
        if (groups_.MarkedContracts(g).empty())
            continue;
        std::string vari;
        common::KartNoToName("DBKart", "Napr_Prod", "Vari", groups_.GroupDirection(g), vari, true);
        vari = core::Trim(vari);
        if (!CashAsksPostingMethod(vari))
            continue;
        documents::AskPostingMethodFor(CashAccountOf(vari, common::GetNastr(1, 707, 7073, 0)),
                                       path);
        return !core::Trim(path).empty();
    }
    return true;
}

void TUslDog_Spravka::MarkAllClick(bool on) {
    if (!MTable1.Active())
        return;
    groups_.MarkAll(on);
    ticked_ = true;
    BuildInvoiceGroups();
    LoadGroupContracts();
    RecountMarkedTotals();
}

} // namespace contracts
