// Helpers for the front end's tests: a fixture with the front end installed on a fresh
// application, event processing, and answering modal windows from a timer.
#pragma once
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/qt/QtFrontEnd.h"

class QString;
class QWidget;

namespace qtfe::testing {

class FrontEndTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Processes pending events and window work.
    void Pump();
    QWidget* W(const ui::Control& c) const { return fe->WidgetOf(c); }

    std::unique_ptr<QtFrontEnd> fe;
};

// The path of a screenshot under the build directory (screenshots/name); makes the folder.
QString ShotPath(const char* name);

// Types the text into the widget key by key, as a keyboard with the text's layout would (QTest
// knows only ASCII keys): each letter's key code is its upper-case code point.
void TypeText(QWidget* w, const char* utf8);

// Runs `action` on the active modal window as soon as one shows (within a few seconds); a
// window still open after that is ended by terminating the application, so tests never hang.
// The poll it returns may be deleted by a test that ends before any window showed.
QPointer<QTimer> AnswerModal(std::function<void(QWidget* window)> action);

} // namespace qtfe::testing
