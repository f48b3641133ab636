// The questions about missing cards: a window of the question's lines and its buttons in rows.
#include "exchange/textimport/MissingCards.h"

#include <algorithm>
#include <vector>

#include "catalogs/TFmKart_Customer.h"
#include "catalogs/TFmKart_Mat.h"
#include "common/HelpList.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace exchange::import_lines {

namespace {

// Caption "PELVA '98": the question and its buttons, each answering with its modal result.
class MissingCardQuestion : public ui::Form {
public:
    // One button: its component name, its caption and the modal result that Ask returns when it is
    // pressed.
    struct Answer {
        const char* Name;
        const char* Caption;
        int Result;
    };
    // Needs two or four answers: the button row below is laid out for two, and any other count
    // reads four entries of buttons_.
    MissingCardQuestion(ui::Component* owner, const std::string& text,
                        const std::vector<Answer>& answers)
        : ui::Form(owner, "MissingCardQuestion") {
        SetCaption(ui::kProgramCaption);
        SetBorderStyle(ui::BorderStyle::Dialog);
        SetPosition(ui::FormPosition::ScreenCenter);
        Message.SetWordWrap(true);
        Message.SetCaption(text);
        for (const Answer& a : answers) {
            ui::Button& b = Make<ui::Button>(a.Name);
            b.SetCaption(a.Caption);
            b.SetModalResult(a.Result);
            buttons_.push_back(&b);
        }
        // Counts the text's lines and the bytes of the longest one, which set the label's height
        // and width. "ab\r\ncde" gives two lines of three bytes each, as the carriage return is
        // counted too. The last line has no line break and is measured after the loop.
        int lines = 1;
        std::size_t longest = 0, from = 0;
        for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
            longest = std::max(longest, at - from), ++lines;
        longest = std::max(longest, text.size() - from);
        // A longest line of 90 bytes gives a width of 90 * 2 / 3 + 4 = 64; one of 30 bytes gives
        // 24, raised to 40, and from 144 bytes on the width stays at 100.
        ui::RowLayout rows(*this, 12);
        // Cyrillic letters take two bytes each.
        rows.PlaceFree({{&Message, std::clamp(static_cast<int>(longest * 2 / 3) + 4, 40, 100)}}, 0,
                       0, lines);
        switch (buttons_.size()) {
        case 2:
            rows.PlaceButtons({buttons_[0], buttons_[1]}, lines);
            break;
        default:
            rows.PlaceButtons({buttons_[0], buttons_[1], buttons_[2], buttons_[3]}, lines);
            break;
        }
        rows.SizeToFit(*this);
    }

    ui::Label Message{this, "Message"};

private:
    // Pointers to the buttons made on this form, in the order of the answers, kept for the layout.
    std::vector<ui::Button*> buttons_;
};

constexpr const char* kSkip = "Пропусни документа";

int Ask(const std::string& text, const std::vector<MissingCardQuestion::Answer>& answers) {
    ui::Owned<MissingCardQuestion> q = ui::MakeForm<MissingCardQuestion>(text, answers);
    return q->ShowModal();
}

} // namespace

bool AskForCustomer(std::string& number, const std::string& document, const std::string& name) {
    const std::string text =
        "Контрагент №: " + number + "  по фактура: " + document + " (" + name +
        ") липсва в картотеката?\r\nЗа да изберете съществуващ контрагент от картотеката, "
        "продъльете с (YES),\r\nЗа да създадете нов контрагент, изберете (Retray),\r\nЗа да "
        "пропуснете тази фактура CANCEL";
    const int answer = Ask(text, {{"Yes", "&Да", ui::mrYes},
                                  {"Retry", "Отново", ui::mrRetry},
                                  {"Cancel", "Отказ", ui::mrCancel},
                                  {"Skip", kSkip, ui::mrIgnore}});
    if (answer == ui::mrYes) {
        std::string chosen;
        common::ShowHelpList(number, "FBDATA", "Klienty", "ID", "Text_text", "", "", "", 4, 702,
                             777, "777. Картотека - Контрагенти", "№ Контрагент#100@Наименование",
                             320, chosen);
        // Closing the list without a choice keeps the number and still returns true, so the
        // caller's lookup fails again and the question comes back, up to the caller's limit.
        if (!chosen.empty())
            number = chosen;
        return true;
    }
    if (answer == ui::mrRetry) {
        // The number is not changed here; the caller finds the new card only if it was stored
        // under that number or with it as BULSTAT.
        catalogs::ShowNewCustomerCard(number, name);
        return true;
    }
    return false;
}

bool AskForArticle(const std::string& code, const std::string& name) {
    const int answer = Ask("Липсва в картотеката!\r\n" + code + " - " + name +
                               "\r\nМоля създайте посоченият артикул в картотеката!",
                           {{"OK", "OK", ui::mrOk}, {"Skip", kSkip, ui::mrIgnore}});
    if (answer != ui::mrOk)
        return false;
    // What the user does in the card window is not checked here; the caller's next lookup decides
    // whether the article now exists.
    catalogs::ShowNewArticleCard(code, name);
    return true;
}

} // namespace exchange::import_lines
