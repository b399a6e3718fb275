// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C) close the
// game as closing its main window does. The signal handler only writes the
// signal's number into a pipe; the event loop reads it and runs `close`, so
// nothing but that write happens inside the handler.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace zonkball {

class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(std::function<void()> close, QObject* parent = nullptr);
    // The signals' default actions come back.
    ~QuitSignals() override;

private:
    void arrived();

    std::function<void()> close_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace zonkball
