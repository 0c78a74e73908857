#include "arret_systeme.h"

#include <cstdlib>

#include <QSocketNotifier>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace vorel {

namespace {

#ifdef _WIN32

arret_systeme* guetteur = nullptr;

// Runs on a thread of the system's. Once it returns from a close, logoff or
// shutdown, the system ends the process: it waits for the event loop to be
// done with the request.
BOOL WINAPI noter_evenement(DWORD evenement) {
    switch (evenement) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
        case CTRL_CLOSE_EVENT:
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT: break;
        default: return FALSE;
    }
    if (!guetteur) return FALSE;
    QMetaObject::invokeMethod(
        guetteur, [] { emit guetteur->arret_demande(EXIT_FAILURE); }, Qt::BlockingQueuedConnection);
    return TRUE;
}

#else

// [0] written by the handler, [1] read by the event loop.
int paire[2] = {-1, -1};
constexpr int signaux[] = {SIGTERM, SIGHUP, SIGINT};

// Async-signal-safe: one write of one byte, errno kept.
void noter_signal(int numero) {
    const int erreur = errno;
    const auto octet = static_cast<unsigned char>(numero);
    [[maybe_unused]] const ssize_t ecrit = ::write(paire[0], &octet, 1);
    errno = erreur;
}

#endif

}  // namespace

arret_systeme::arret_systeme(QObject* parent) : QObject(parent) {
#ifdef _WIN32
    guetteur = this;
    SetConsoleCtrlHandler(noter_evenement, TRUE);
#else
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paire) != 0) return;
    // A burst of signals never blocks the handler: the bytes past a full buffer are dropped.
    ::fcntl(paire[0], F_SETFL, ::fcntl(paire[0], F_GETFL) | O_NONBLOCK);
    notificateur_ = new QSocketNotifier(paire[1], QSocketNotifier::Read, this);
    connect(notificateur_, &QSocketNotifier::activated, this, [this] {
        unsigned char numero = 0;
        if (::read(paire[1], &numero, 1) == 1) emit arret_demande(128 + numero);
    });
    struct sigaction action {};
    action.sa_handler = noter_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : signaux) {
        struct sigaction avant {};
        if (::sigaction(s, nullptr, &avant) == 0 && avant.sa_handler == SIG_IGN) continue;
        ::sigaction(s, &action, nullptr);
    }
#endif
}

arret_systeme::~arret_systeme() {
#ifdef _WIN32
    SetConsoleCtrlHandler(noter_evenement, FALSE);
    guetteur = nullptr;
#else
    if (!notificateur_) return;
    // The system's own ending again, before the pair is closed under a handler.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int s : signaux) {
        struct sigaction avant {};
        if (::sigaction(s, nullptr, &avant) == 0 && avant.sa_handler == noter_signal) ::sigaction(s, &action, nullptr);
    }
    delete notificateur_;
    ::close(paire[0]);
    ::close(paire[1]);
    paire[0] = paire[1] = -1;
#endif
}

}  // namespace vorel
