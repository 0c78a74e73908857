// Linked into a program, ends it as soon as its main window has painted
// once, so that the process's run time and instruction count are its
// start-up to the first frame. The peak resident memory of that start-up
// goes to the standard output, in kB ("VmHWM 31234"); with
// VOREL_CARTE_MEMOIRE set, the memory map (/proc/self/smaps) goes to that file.
// With VOREL_APRES_PREMIERE_IMAGE set, it ends one turn of the event loop
// later, once what the program queued at its first paint (the read of Qt's
// translation, the icon's large sizes) has run; the journal is read with the
// game, before that frame.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

namespace {

void copier_carte_memoire() {
    const char* destination = std::getenv("VOREL_CARTE_MEMOIRE");
    if (destination == nullptr) return;
    std::FILE* source = std::fopen("/proc/self/smaps", "r");
    std::FILE* copie = std::fopen(destination, "w");
    char tampon[4096];
    for (std::size_t lu; source && copie && (lu = std::fread(tampon, 1, sizeof tampon, source)) > 0;)
        std::fwrite(tampon, 1, lu, copie);
    if (source) std::fclose(source);
    if (copie) std::fclose(copie);
}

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
        if (e->type() == QEvent::Paint && qobject_cast<QMainWindow*>(objet) && !vue_) {
            vue_ = true;
            if (std::getenv("VOREL_APRES_PREMIERE_IMAGE")) QTimer::singleShot(0, [] { QTimer::singleShot(0, finir); });
            else QTimer::singleShot(0, finir);
        }
        return false;
    }

private:
    static void finir() {
        ecrire_pic_memoire();
        copier_carte_memoire();
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    }

    bool vue_ = false;
};

// Runs in the QApplication's constructor, before main() goes on.
void guetter_premiere_image() { QCoreApplication::instance()->installEventFilter(new premiere_image); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(guetter_premiere_image)
