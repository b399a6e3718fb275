// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C) close the
// game as closing its main window does. The signal handler only writes the
// signal's number into a pipe; the event loop reads it and closes the window,
// so nothing but that write happens inside the handler. (A session manager
// ending the session quits the application, and Qt closes its windows first:
// that close saves too.)
#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace zonkball {

class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QWidget& mainWindow);
    // The signals' default actions come back.
    ~QuitSignals() override;

private:
    void arrived();

    QWidget& mainWindow_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace zonkball
