/*
 * Turns a signal into a Qt signal through a socket pair: the handler writes a byte to one end, and
 * the notifier on the other end drains it and emits quitRequested from the event loop. The
 * handlers go in last and come out first, so they run only while the pair is open.
 */
#include "host/qt/QuitSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace {
constexpr std::array kQuitSignals = {SIGTERM, SIGINT, SIGHUP};
// The handler reaches its pipe only through a plain global: nothing else is safe inside a signal handler.
volatile sig_atomic_t writeEnd = -1;

void OnQuitSignal(int) {
    // write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char byte = 1;
    if (writeEnd >= 0) [[maybe_unused]]
        auto written = write(writeEnd, &byte, 1);
    errno = saved;
}
}  // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipe_) != 0) return;
    writeEnd = pipe_[0];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        Drain();
        emit quitRequested();
    });
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kQuitSignals) sigaction(signal, &action, nullptr);
}

QuitSignals::~QuitSignals() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    for (int signal : kQuitSignals) sigaction(signal, &action, nullptr);
    writeEnd = -1;
    notifier_.reset();
    for (int end : pipe_) {
        if (end >= 0) close(end);
    }
}

void QuitSignals::Drain() {
    char bytes[16];
    // The non-blocking read fails once the socket is empty and ends the loop; three waiting bytes
    // give one quitRequested.
    while (read(pipe_[1], bytes, sizeof bytes) > 0) {
    }
}
