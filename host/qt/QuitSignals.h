#pragma once
// SIGTERM, SIGINT and SIGHUP (a terminal closing, a desktop logout) end the
// game as a quit does. A signal handler may only write to a pipe; the pipe's
// reader on the event loop reports the request on the main thread.
#include <QObject>
#include <QSocketNotifier>
#include <memory>

class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

signals:
    void quitRequested();

private:
    void Drain();

    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
};
