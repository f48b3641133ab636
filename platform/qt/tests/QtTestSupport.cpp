// The front end tests' fixture and modal answers.
#include "QtTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/core/Paths.h"
#include "platform/ui/Application.h"
#include "platform/ui/ChildCascade.h"

namespace qtfe::testing {

// The layer is reset before the new front end exists, so a test starts without state from the one
// before.
void FrontEndTest::SetUp() {
    ui::App().Reset();
    ui::ResetChildCascade();
    fe = std::make_unique<QtFrontEnd>();
}

// The order matters: the layer is reset while the front end still exists, and Pump, which uses fe,
// lets it finish the resulting window work before it is destroyed.
void FrontEndTest::TearDown() {
    ui::App().Reset();
    Pump();
    fe.reset();
    QApplication::processEvents();
    ui::ResetChildCascade();
}

// Several rounds, because a flush can post new events and an event can leave new work for the
// flush. Deferred deletions are sent explicitly, since processEvents alone may leave them waiting.
// Needs a live fe.
void FrontEndTest::Pump() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fe->Flush();
    }
}

QString ShotPath(const char* name) {
    // Beside the test executable, so that no object carries the checkout's path.
    const QString dir =
        QString::fromStdString(core::ExecutableDir()) + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + QLatin1String(name);
}

void TypeText(QWidget* w, const char* utf8) {
    for (QChar ch : QString::fromUtf8(utf8)) {
        // For 'я' (U+044F) the key is 0x042F, the code of 'Я'. The text sent along keeps the case.
        auto key = static_cast<Qt::Key>(ch.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, w, key, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, key, QString(ch), Qt::NoModifier);
    }
}

QPointer<QTimer> AnswerModal(std::function<void(QWidget* window)> action) {
    auto* poll = new QTimer();
    // Counts the ticks without a modal window; at 10 ms each, the poll gives up after about three
    // seconds.
    auto started = std::make_shared<int>(0);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, started, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal) {
            // Stopped before the action runs, because the action may process events and a further
            // tick would run it again.
            poll->stop();
            poll->deleteLater();
            action(modal);
            QTimer::singleShot(3000, [modal = QPointer<QWidget>(modal)] {
                if (modal && modal->isVisible())
                    ui::App().Terminate();
            });
        } else if (++*started > 300) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start();
    return poll;
}

} // namespace qtfe::testing
