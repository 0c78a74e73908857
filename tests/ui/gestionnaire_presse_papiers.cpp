// A clipboard manager of the desktop's kind, for the tests: it owns
// CLIPBOARD_MANAGER and, when a program that leaves asks it to SAVE_TARGETS,
// fetches that program's clipboard text and keeps serving it once the program
// has gone. It writes "pret" on its output when it holds the selection, and
// runs until it is killed. Text only (UTF8_STRING), as the forum post is.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <climits>
#include <cstdio>
#include <string>

namespace {

struct atomes {
    Atom gestionnaire, sauver, presse_papiers, utf8, cibles, propriete;
    explicit atomes(Display* d)
        : gestionnaire(XInternAtom(d, "CLIPBOARD_MANAGER", False)),
          sauver(XInternAtom(d, "SAVE_TARGETS", False)),
          presse_papiers(XInternAtom(d, "CLIPBOARD", False)),
          utf8(XInternAtom(d, "UTF8_STRING", False)),
          cibles(XInternAtom(d, "TARGETS", False)),
          propriete(XInternAtom(d, "VOREL_GARDE", False)) {}
};

void repondre(Display* d, const XSelectionRequestEvent& demande, Atom propriete) {
    XSelectionEvent r{};
    r.type = SelectionNotify;
    r.requestor = demande.requestor;
    r.selection = demande.selection;
    r.target = demande.target;
    r.property = propriete;
    r.time = demande.time;
    XSendEvent(d, demande.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&r));
    XFlush(d);
}

// The text of the clipboard's owner, asked for as UTF-8; empty when it gives none.
std::string lire_presse_papiers(Display* d, Window w, const atomes& a, Time instant) {
    XConvertSelection(d, a.presse_papiers, a.utf8, a.propriete, w, instant);
    XEvent e;
    do XNextEvent(d, &e);
    while (e.type != SelectionNotify);
    if (e.xselection.property == None) return {};
    Atom genre = None;
    int format = 0;
    unsigned long nombre = 0, reste = 0;
    unsigned char* donnees = nullptr;
    std::string texte;
    if (XGetWindowProperty(d, w, a.propriete, 0, LONG_MAX / 4, True, AnyPropertyType, &genre, &format, &nombre,
                           &reste, &donnees) == Success &&
        donnees && format == 8)
        texte.assign(reinterpret_cast<const char*>(donnees), nombre);
    if (donnees) XFree(donnees);
    return texte;
}

}  // namespace

int main() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 1;
    const atomes a(d);
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(d, a.gestionnaire, w, CurrentTime);
    if (XGetSelectionOwner(d, a.gestionnaire) != w) return 1;
    std::puts("pret");
    std::fflush(stdout);

    std::string garde;
    bool detient = false;  // the kept text is the clipboard's
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == SelectionClear && e.xselectionclear.selection == a.presse_papiers) detient = false;
        if (e.type != SelectionRequest) continue;
        const XSelectionRequestEvent& demande = e.xselectionrequest;
        if (demande.selection == a.gestionnaire && demande.target == a.sauver) {
            garde = lire_presse_papiers(d, w, a, demande.time);
            XSetSelectionOwner(d, a.presse_papiers, w, CurrentTime);
            detient = XGetSelectionOwner(d, a.presse_papiers) == w;
            repondre(d, demande, demande.property);
        } else if (demande.selection == a.presse_papiers && detient && demande.target == a.cibles) {
            const Atom offertes[] = {a.cibles, a.utf8};
            XChangeProperty(d, demande.requestor, demande.property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offertes), 2);
            repondre(d, demande, demande.property);
        } else if (demande.selection == a.presse_papiers && detient && demande.target == a.utf8) {
            XChangeProperty(d, demande.requestor, demande.property, a.utf8, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(garde.data()), static_cast<int>(garde.size()));
            repondre(d, demande, demande.property);
        } else {
            repondre(d, demande, None);
        }
    }
}
