// A stretch of work that runs without the user: while an UnattendedRun lives, no form is shown
// modally. A message box keeps its text and answers with its refusing button (No, Cancel, then
// OK), a Yes/No question its text and No; any other modal window keeps its caption and answers
// Cancel; plain messages and uncaught errors keep their texts. Everything else goes to the front
// end installed before.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/FrontEnd.h"

namespace ui {

class UnattendedRun final : public FrontEnd {
public:
    // Installs itself as the application's front end; the destructor puts the previous back.
    UnattendedRun();
    ~UnattendedRun() override;
    UnattendedRun(const UnattendedRun&) = delete;
    UnattendedRun& operator=(const UnattendedRun&) = delete;

    // What would have been shown, in order.
    const std::vector<std::string>& Shown() const { return shown_; }
    void ClearShown() { shown_.clear(); }

    void ShowForm(Form& form) override;
    void HideForm(Form& form) override;
    void RunModal(Form& form) override;
    void RunMainLoop() override;
    void PropertyChanged(Component& component, Property p) override;
    void ComponentDestroyed(const Component* component) override;
    void ShowPlainMessage(const std::string& caption, const std::string& text) override;
    void ShowException(Component* sender, const std::string& message) override;
    void Popup(PopupMenu& menu, int x, int y) override;
    void Beep() override {}
    ScreenSize Screen() const override;
    TextExtent MeasureText(const Font& font, std::string_view text, int maxWidth) const override;
    void Wake() override;
    void ProcessEvents() override;

private:
    FrontEnd* previous_ = nullptr; // nullptr: the headless one
    FrontEnd& Previous() const;
    std::vector<std::string> shown_;
};

} // namespace ui
