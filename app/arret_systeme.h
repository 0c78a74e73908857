#pragma once

#include <QObject>

class QSocketNotifier;

namespace vorel {

// The operating system's requests to end the program, met on the event
// loop: SIGTERM, SIGHUP (the terminal that started it closed, a logout
// without a session manager) and SIGINT (Ctrl+C) on Linux; the console's
// Ctrl+C, close, logoff and shutdown events on Windows. One at a time; a
// signal that the program was started with ignored (nohup) stays ignored.
// The only code of the program that speaks to the system about them.
class arret_systeme : public QObject {
    Q_OBJECT

public:
    explicit arret_systeme(QObject* parent);
    ~arret_systeme() override;

signals:
    // `code_sortie`: the exit code that says why, as a shell reports it (128 + the signal).
    void arret_demande(int code_sortie);

private:
    QSocketNotifier* notificateur_ = nullptr;
};

}  // namespace vorel
