// A front-end test that runs the whole program on Qt's offscreen platform in a data directory
// of its own: a script of steps on a timer, screenshots of windows, the login typed as a user
// types it.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/StartUp.h"
#include "app/TLogoForm.h"
#include "app/TMainForm.h"
#include "app/tests/ShotDir.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Timer.h"
#include "testing/GuiScript.h"

namespace app {

class GuiProgram : public ::testing::Test {
protected:
    // name: the data directory's and the screenshots' prefix.
    explicit GuiProgram(std::string name) : name_(std::move(name)) {}
    void SetUp() override {
        namespace fs = std::filesystem;
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        dir_ = core::TempRoot() + "/pelva-" + name_ + "-" + std::to_string(::getpid());
        fs::remove_all(dir_);
        fs::create_directories(dir_ + "/bin");
        // The program's temporary folder of its own, as each workstation has one: the statement
        // drafts it leaves there are not offered to another run on the same machine.
        if (const char* tmp = std::getenv("TMPDIR"))
            tmpDir_ = tmp;
        fs::create_directories(dir_ + "/temp");
        ::setenv("TMPDIR", (dir_ + "/temp").c_str(), 1);
        ::setenv("PELVA_CONFIG_DIR", (dir_ + "/config").c_str(), 1);
        ::setenv("PELVA_DATA_DIR", (dir_ + "/local").c_str(), 1);
        shots_ = apptests::ShotDir();
        fs::create_directories(shots_);
    }
    void TearDown() override {
        ::unsetenv("PELVA_ADMIN_PASSWORD");
        if (tmpDir_)
            ::setenv("TMPDIR", tmpDir_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Runs the program with the script on a 40 ms timer; gives up after `ticks` ticks.
    int Run(qtfe::QtFrontEnd& fe, testkit::GuiScript& script, int ticks = 1500) {
        fe_ = &fe;
        ui::Timer steps(nullptr, "Steps");
        steps.SetInterval(40);
        int ticked = 0, waited = 0;
        bool told = false;
        std::string waitingFor;
        // The event loop the script's tick runs in; -1: none runs. A tick that comes while a step
        // runs, from the events the step lets through (a click, a flush of the screen), waits
        // for it: only a modal window the step opened, with an event loop of its own, lets the
        // next steps run inside it.
        int tickLoop = -1;
        steps.OnTimer = [&](ui::Component&) {
            const int loop = qtfe::QtFrontEnd::EventLoops();
            if (loop <= tickLoop)
                return;
            struct Within {
                int& at;
                int outer;
                ~Within() { at = outer; }
            } within{tickLoop, tickLoop};
            tickLoop = loop;
            // A step that waits half a minute will not come: what is on screen is told.
            waited = script.Pending() == waitingFor ? waited + 1 : 0;
            waitingFor = script.Pending();
            if (++ticked > ticks || waited > 750) {
                if (ui::Form* f = ui::App().ActiveModalForm(); f && !told) {
                    told = true;
                    std::cerr << "waiting for " << waitingFor << " over " << f->Name() << ": "
                              << f->Caption() << "\n";
                    if (auto* m = dynamic_cast<ui::MessageForm*>(f))
                        std::cerr << "the message: " << m->MessageText() << "\n";
                    Shot(*f, "stuck-" + waitingFor);
                }
                ui::App().Terminate();
                return;
            }
            // A message the script did not wait for is answered and kept, so the step that met
            // it fails with its text instead of waiting for ever.
            if (auto text = fe_->AnswerMessageBox()) {
                if (awaitedMessages_ != nullptr) {
                    awaitedMessages_->push_back(*text);
                } else {
                    messages_.push_back(*text);
                    std::cerr << "message: " << *text << "\n";
                }
            }
            script.Tick();
        };
        steps.SetEnabled(true);
        const int code = RunProgram({}, dir_ + "/bin/pelva");
        steps.SetEnabled(false);
        fe_ = nullptr;
        return code;
    }
    // Runs the program on the Qt front end through the whole script: every step done, no message
    // the script did not wait for, the program ended normally; `ticks` bounds the run.
    void RunWholeScript(testkit::GuiScript& script, int ticks = 1500) {
        qtfe::QtFrontEnd fe;
        ui::App().Reset();
        const int code = Run(fe, script, ticks);
        ui::App().Reset();
        EXPECT_TRUE(script.Finished()) << "stopped before: " << script.Pending();
        EXPECT_TRUE(messages_.empty()) << "unexpected message: " << messages_.front();
        EXPECT_EQ(code, 0);
    }
    void Shot(const ui::Form& form, const std::string& name) {
        fe_->Flush();
        EXPECT_TRUE(fe_->SaveWindowImage(form, shots_ + "/" + name_ + "-" + name + ".png")) << name;
    }
    static ui::Form* Modal(const char* name) {
        ui::Form* f = ui::App().ActiveModalForm();
        return f != nullptr && f->Name() == name ? f : nullptr;
    }
    static TLogoForm* Logo() { return dynamic_cast<TLogoForm*>(ui::App().ActiveModalForm()); }
    // The menu item of the main window with the three tags, or nullptr.
    static ui::MenuItem* MenuLeaf(int menu1, int menu2, int feature) {
        const ui::MenuItem& top = MainWindow()->MainM.Items();
        for (int i = 0; i < top.Count(); ++i)
            for (int j = 0; top.Items(i)->Tag() == menu1 && j < top.Items(i)->Count(); ++j)
                for (int k = 0;
                     top.Items(i)->Items(j)->Tag() == menu2 && k < top.Items(i)->Items(j)->Count();
                     ++k)
                    if (top.Items(i)->Items(j)->Items(k)->Tag() == feature)
                        return top.Items(i)->Items(j)->Items(k);
        return nullptr;
    }
    // The active modal window as T, or nullptr.
    template <class T> static T* ModalAs() { return dynamic_cast<T*>(ui::App().ActiveModalForm()); }
    // The field's text replaced as a user does it: a click, End, Backspace over the old text,
    // the new text typed.
    void Retype(ui::Control& edit, const std::string& text) {
        EXPECT_TRUE(fe_->ClickControl(edit)) << edit.Name();
        if (!edit.Focused())
            edit.SetFocus();
        fe_->Flush();
        fe_->SendKey(ui::VK_END);
        for (int i = core::Length(edit.Text()); i > 0; --i)
            fe_->SendKey(ui::VK_BACK);
        fe_->SendText(text);
    }
    // A step that opens the menu item from the idle main window.
    void AddOpen(testkit::GuiScript& script, const std::string& name, int m1, int m2, int m3) {
        script.Add(name, MainIdle, [=, this] {
            ui::MenuItem* leaf = MenuLeaf(m1, m2, m3);
            ASSERT_NE(leaf, nullptr) << name;
            leaf->Click();
        });
    }
    // A step of a report: the modal window of that name, set up by fill and confirmed with its
    // button.
    void AddStep(testkit::GuiScript& script, const std::string& name, const char* window,
                 const char* button, std::function<void(ui::Form&)> fill = {}) {
        script.Add(
            name, [window] { return Modal(window) != nullptr; },
            [=, this] {
                ui::Form& f = *Modal(window);
                if (fill)
                    fill(f);
                Shot(f, name);
                EXPECT_TRUE(fe_->ClickControl(*f.FindControl(button))) << name;
            });
    }
    // The main window shown with no modal window over it.
    static bool MainIdle() {
        return MainWindow() != nullptr && MainWindow()->Visible() && !ui::App().ActiveModalForm();
    }
    // The login as a user types it: the number, Enter, the password, Enter.
    void TypeLogin(TLogoForm& logo, const std::string& password, const std::string& mode) {
        Shot(logo, mode + "-01-login");
        EXPECT_TRUE(fe_->ClickControl(logo.UserEdit));
        fe_->SendText("1");
        fe_->SendKey(ui::VK_RETURN);
        fe_->SendText(password);
        fe_->SendKey(ui::VK_RETURN);
    }

    std::string dir_;
    std::string shots_;
    std::vector<std::string> messages_;
    // Where the plain messages go while a step waits for them, answered in order; nullptr: a
    // plain message is unexpected.
    std::vector<std::string>* awaitedMessages_ = nullptr;
    qtfe::QtFrontEnd* fe_ = nullptr;

private:
    std::string name_;
    std::optional<std::string> tmpDir_; // TMPDIR before the test
};

} // namespace app
