// A modal line dialog whose quantity's exit handler opens an editable value field, shows a
// message and sends the focus to that field: once the message is answered, what the user types
// goes into the value field and reaches the layer.
#include <QApplication>
#include <QTest>
#include <functional>
#include <string>

#include "QtTestSupport.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"

namespace qtfe::testing {
namespace exit_message_focus_test {

class TLineForm : public ui::Form {
public:
    explicit TLineForm(ui::Component* owner) : ui::Form(owner, "LineForm") {
        SetCaption("Ред");
        SetBorderStyle(ui::BorderStyle::Dialog);
        SetKeyPreview(true);
        SetBounds(100, 100, 420, 200);
        Qty.SetBounds(80, 8, 100, 21);
        Value.SetBounds(80, 36, 100, 21);
        Value.SetTabStop(false);
        Value.SetReadOnly(true);
        OkBtn.SetCaption("ОК");
        OkBtn.SetBounds(80, 120, 80, 25);
        CancelBtn.SetCaption("Отказ");
        CancelBtn.SetCancel(true);
        CancelBtn.SetModalResult(ui::mrCancel);
        CancelBtn.SetBounds(170, 120, 80, 25);
        OnKeyPress = [this](ui::Component&, char32_t& key) {
            if (key == 13) {
                key = 0;
                SelectNext(true);
            }
        };
        Qty.OnExit = [this](ui::Component&) {
            Value.SetText("0.00");
            Value.SetReadOnly(false);
            ui::ShowMessageDialog("Моля, посочете стойност!", ui::mtWarning, "PELVA '98",
                                  {ui::mbOK});
            SetActiveControl(&Value);
        };
        Value.OnEnter = [this](ui::Component&) { Value.SelectAll(); };
        Value.OnExit = [this](ui::Component&) { SetActiveControl(&OkBtn); };
        OkBtn.OnClick = [this](ui::Component&) {
            written = Value.Text();
            SetModalResult(ui::mrOk);
        };
    }
    ui::Edit Qty{this, "Qty"};
    ui::Edit Value{this, "Value"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};
    std::string written;
};

TEST_F(FrontEndTest, AValueTypedAfterAMessageFromAFieldsExitReachesTheFieldTheHandlerChose) {
    auto form = ui::MakeForm<TLineForm>();
    std::string focusAfterMessage;
    ui::Control* activeAfterMessage = nullptr;
    bool activeWindowAfterMessage = false;
    AnswerModal([&](QWidget*) {
        QTest::qWait(20);
        Pump();
        fe->SendText("8");
        AnswerModal([&](QWidget*) { fe->SendKey(ui::VK_RETURN); });
        fe->SendKey(ui::VK_RETURN); // leaves the quantity: the message, answered with Enter
        for (int i = 0; i < 5; ++i) {
            QTest::qWait(20);
            Pump();
        }
        // The window under the message takes the keyboard again, with or without a window
        // manager to give it back.
        activeWindowAfterMessage = QApplication::activeWindow() == fe->WindowOf(*form)->window();
        activeAfterMessage = form->ActiveControl();
        QWidget* focus = QApplication::focusWidget();
        focusAfterMessage = focus ? focus->objectName().toStdString() : "none";
        fe->SendText("4");
        fe->SendKey(ui::VK_RETURN); // to the button
        fe->SendKey(ui::VK_RETURN); // presses it
        Pump();
        if (form->ModalResult() == 0)
            form->SetModalResult(ui::mrCancel);
    });
    EXPECT_EQ(form->ShowModal(), ui::mrOk);
    EXPECT_TRUE(activeWindowAfterMessage);
    EXPECT_EQ(activeAfterMessage, &form->Value);
    EXPECT_TRUE(focusAfterMessage.find("Value") != std::string::npos) << focusAfterMessage;
    EXPECT_EQ(form->Qty.Text(), "8");
    EXPECT_EQ(form->written, "4");
}

} // namespace exit_message_focus_test
} // namespace qtfe::testing
