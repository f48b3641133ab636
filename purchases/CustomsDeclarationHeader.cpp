// The header and cost-row steps shared by the customs declaration windows.
#include "purchases/CustomsDeclarationHeader.h"

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/PeriodCheck.h"
#include "common/ServerAccess.h"
#include "common/TCalendar_Frm.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "purchases/CustomsCostGrid.h"
#include "purchases/ProtocolFieldHelpers.h"

namespace purchases {

// A control that cannot take the focus at the moment is passed over silently, and the active
// control stays as it was.
void FocusIfCan(ui::Form& form, ui::Control& c) {
    if (c.CanFocus())
        form.SetActiveControl(&c);
}

namespace {

// A date field's text on leaving it: blank "Липсва дата!", unreadable cleared; false then, with
// the focus back on the field.
bool DateReads(ui::Form& form, ui::MaskEdit& field, const std::string& text) {
    // Blank is tested before the date check so that an empty mask gets its own message. The focus
    // is moved before the message is shown.
    if (BlankDateText(text)) {
        FocusIfCan(form, field);
        ui::ShowPlainMessage("Липсва дата!");
        return false;
    }
    // A true result from this check means the text failed as a date. The field is emptied, so the
    // next attempt starts from a blank mask.
    if (common::CheckValueType(text, 'D', true)) {
        field.Clear();
        FocusIfCan(form, field);
        return false;
    }
    return true;
}

} // namespace

// The handlers hold references to the form, the fields and the cost table pointer rather than to h
// itself, so those must live as long as the controls can raise events.
void BindDeclarationHeader(const DeclarationHeader& h) {
    ui::Form& form = h.Form;
    const struct {
        ui::MaskEdit& E;
        ui::Control& Next;
    } dates[] = {{h.AccountingDate, h.Number}, {h.DocumentDate, h.CostGrid}};
    // Each date is paired with the control that follows it: the accounting date leads to the
    // number, the document date to the cost grid. The plus key and the calendar button both move
    // on along these pairs.
    for (const auto& d : dates)
        d.E.OnKeyPress = [&form, &e = d.E, &next = d.Next](ui::Component&, char32_t& key) {
            if (key != U'+')
                return;
            // Clearing the key keeps the plus sign itself from being typed into the date that is
            // set next.
            key = 0;
            e.SetText(TodayText());
            FocusIfCan(form, next);
        };
    for (const auto& d : dates) {
        ui::SpeedButton& pick =
            &d.E == &h.AccountingDate ? h.AccountingDatePick : h.DocumentDatePick;
        pick.OnClick = [&form, &e = d.E, &next = d.Next](ui::Component&) {
            // A calendar closed without a choice returns the focus to the date itself. The cast
            // gives both results of the condition the same type.
            FocusIfCan(form, common::PickDate(e) ? next : static_cast<ui::Control&>(e));
        };
    }
    GuardCostGrid(h.CostGrid);
    // While the grid has the focus the form does not see keys ahead of it, so keys such as Escape
    // reach the grid's own editing first. OnExit must turn the preview on again, or the form's
    // shortcuts would stay dead.
    h.CostGrid.OnEnter = [&form](ui::Component&) { form.SetKeyPreview(false); };
    h.CostGrid.OnExit = [&form, &costs = h.Costs](ui::Component&) {
        // A row still being edited is posted when the focus leaves, so totals or a save that
        // follow do not miss it. The pointer is tested at that moment because there may be no cost
        // table.
        if (costs && costs->State() != data::DataSetState::Browse)
            costs->Post();
        form.SetKeyPreview(true);
    };
}

void SetUpDeclarationButtons(ui::SpeedButton& byRates, ui::SpeedButton& byValue, ui::BitBtn& save,
                             ui::SpeedButton& storno, ui::SpeedButton& quit) {
    byRates.SetCaption("%");
    // The tags have to match the constants the distribution handler compares with, since one
    // handler serves both buttons and the tag is what tells them apart.
    byRates.SetTag(kDeclarationByRates);
    byRates.SetHint("Разпределяне на митото на според процентите зададени в картотеката");
    byValue.SetCaption("Σ");
    byValue.SetTag(kDeclarationByValue);
    byValue.SetHint("Разпределяне на митото на база стойността на стоките");
    save.SetCaption("Запис");
    storno.SetCaption("Сторно");
    quit.SetCaption("Изход");
}

void DeclarationKeyDown(const DeclarationHeader& h, int& key, const std::function<void()>& save) {
    if (key == ui::VK_F2) {
        // The key is consumed before the action runs, so it is not handled a second time by the
        // focused control.
        key = 0;
        save();
    } else if (key == ui::VK_ESCAPE) {
        key = 0;
        h.Form.Close(); // typed work asks first
    }
}

void CheckDeclarationAccountingDate(const DeclarationHeader& h) {
    ui::MaskEdit& field = h.AccountingDate;
    const std::string text = core::Trim(field.Text());
    if (!DateReads(h.Form, field, text))
        return;
    const auto& s = common::CurrentSession();
    const auto date = core::TryStrToDate(text);
    // Both ends of the working period are allowed: for a period of 1 to 31 March, 31 March passes
    // and 1 April is refused. A text that does not convert to a date is refused in the same way.
    if (!date || *date < s.WorkPeriodStart || *date > s.WorkPeriodEnd) {
        ui::ShowPlainMessage("Неразрешен счетоводен период");
        field.Clear();
        FocusIfCan(h.Form, field);
    }
}

void CheckDeclarationNumber(const DeclarationHeader& h) {
    const std::string number = core::Trim(h.Number.Text());
    // A blank number passes here without a query or a message.
    if (number.empty())
        return;
    std::string res;
    if (common::ServerSqlFields("SELECT NoIsk FROM DBSys.MSkr WHERE NoIsk = :n", {{"n", number}},
                                "NoIsk", res) &&
        !res.empty()) {
        // Unlike the dates, the number is left in the field, so it can be corrected instead of
        // typed again.
        ui::ShowPlainMessage("Съществува такъв номер митническа декларация!");
        FocusIfCan(h.Form, h.Number);
    }
}

void CheckDeclarationDocumentDate(const DeclarationHeader& h) {
    ui::MaskEdit& field = h.DocumentDate;
    const std::string text = core::Trim(field.Text());
    if (!DateReads(h.Form, field, text))
        return;
    const auto doc = core::TryStrToDate(text);
    const auto sch = FieldDate(h.AccountingDate);
    // The order is checked only when both dates can be read, and the same day is accepted. With no
    // readable accounting date yet, the document date passes.
    if (doc && sch && *doc > *sch) {
        ui::ShowPlainMessage("Датата на документа не може да е по късна от счетоводната дата!");
        field.Clear();
        FocusIfCan(h.Form, field);
    }
}

// Rows are appended to what costs already holds, so calling it twice doubles the template. A
// template that cannot be read gives false and leaves costs untouched.
bool FillCostsFromTemplate(data::MemTable& costs, const std::function<void()>& beforePost) {
    std::unique_ptr<data::MemTable> tmpl;
    if (!common::ServerSqlTable("SELECT * FROM DBKart.Mtnt ORDER BY Id", {}, 1, tmpl) || !tmpl)
        return false;
    tmpl->Open();
    for (tmpl->First(); !tmpl->Eof(); tmpl->Next()) {
        costs.Append();
        // Columns are matched by name, and those that costs does not have are skipped, so the
        // template may be wider than the cost table.
        for (const auto& def : tmpl->FieldDefs())
            if (data::Field* f = costs.FindField(def.Name); f != nullptr)
                f->SetValue(tmpl->FieldByName(def.Name).AsValue());
        // Runs while the new row is still open, after the template values are in, so the callback
        // can derive further fields from them before the row is posted.
        beforePost();
        costs.Post();
    }
    return true;
}

// Writes into the current row without Edit or Post, so the row must already be in edit or insert
// state.
void ShowCostCounterparty(data::DataSet& costs, const char* alias) {
    auto& t = costs;
    t.FieldByName("TextSmetka").SetAsString("Сметка: " + core::Trim(FieldText(t, "Smetka")));
    const std::string who = core::Trim(FieldText(t, "Kontrag"));
    if (who.empty()) {
        t.FieldByName("KlText").Clear();
        return;
    }
    std::string name;
    if (common::KartNoToName(alias, "Klienty", "Text_Text", who, name, true))
        t.FieldByName("KlText").SetAsString(name);
    else {
        ui::ShowMessageDialog("Липсва в картотеката на контрагентите!", ui::mtError, "PELVA '98",
                              {ui::mbOK});
        // An unknown number is removed together with its name, so the row does not go on with a
        // counterparty that has no card.
        t.FieldByName("Kontrag").Clear();
        t.FieldByName("KlText").Clear();
    }
}

void PickCostCounterparty(data::MemTable* costs, const char* alias) {
    if (!costs)
        return;
    std::string res;
    common::ShowHelpList(FieldText(*costs, "Kontrag"), alias, "Klienty", "Id", "Text_Text", "", "",
                         "", 4, 702, 777, "777. Картотека - контрагенти",
                         "№ Контрагент#100@Наименование", 320, res);
    // Closing the list without a choice leaves the row and its state as they were.
    if (core::Trim(res).empty())
        return;
    // The row may already be open for typing; Edit is called only from browse state, and the Post
    // below then saves the pending typing along with the choice.
    if (costs->State() == data::DataSetState::Browse)
        costs->Edit();
    costs->FieldByName("Kontrag").SetAsString(core::Trim(res));
    costs->Post();
}

// With own the first two analytics are the row's An1 and An2. Otherwise they are the counterparty
// and the given number: counterparty 15 and number 7001 give 15, 7001, An3, An4, An5, and the
// row's An1 and An2 are ignored.
data::RowAccount CostRowPath(data::DataSet& costs, bool own, const std::string& number) {
    auto& t = costs;
    data::RowAccount a;
    a.Sm = FieldText(t, "Smetka");
    a.An = {own ? FieldText(t, "An1") : FieldText(t, "Kontrag"), own ? FieldText(t, "An2") : number,
            FieldText(t, "An3"), FieldText(t, "An4"), FieldText(t, "An5")};
    return a;
}

} // namespace purchases
