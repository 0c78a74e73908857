// Linked into a program, ends it as soon as its main window has painted
// once, so that the process's run time and instruction count are its
// start-up to the first frame. The peak resident memory of that start-up
// goes to the standard output, in kB ("VmHWM 31234").
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

namespace {

void ecrire_pic_memoire() {
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char ligne[256];
        while (std::fgets(ligne, sizeof ligne, f))
            if (std::strncmp(ligne, "VmHWM:", 6) == 0) std::printf("VmHWM %ld\n", std::strtol(ligne + 6, nullptr, 10));
        std::fclose(f);
    }
}

class premiere_image : public QObject {
protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        // The window paints before its children: the timer runs once the whole frame is drawn.
        if (e->type() == QEvent::Paint && qobject_cast<QMainWindow*>(objet)) {
            QTimer::singleShot(0, [] {
                ecrire_pic_memoire();
                std::fflush(nullptr);
                std::_Exit(EXIT_SUCCESS);
            });
        }
        return false;
    }
};

// Runs in the QApplication's constructor, before main() goes on.
void guetter_premiere_image() { QCoreApplication::instance()->installEventFilter(new premiere_image); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(guetter_premiere_image)
