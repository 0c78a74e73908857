#include "recuperation_partie.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include "source_journal.h"

namespace vorel {

recuperation_partie::recuperation_partie(partie_en_cours& partie, bool copie_reprise, QObject* parent)
    : QObject(parent), partie_(partie), copie_(partie.fichier()), minuterie_(new QTimer(this)) {
    if (copie_reprise) dans_la_copie_ = partie.contenu();
    connect(minuterie_, &QTimer::timeout, this, &recuperation_partie::garder);
    // Looked at while the game holds what the file lacks; a save writes it all.
    connect(&partie, &partie_en_cours::modifiee_changee, this, [this](bool modifiee) {
        if (modifiee) minuterie_->start(intervalle_ms);
    });
    connect(&partie, &partie_en_cours::enregistree, this, &recuperation_partie::partie_quittee);
#if QT_CONFIG(sessionmanager)
    // A logout under a session manager asks each program to keep its work first.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::commitDataRequest, this, &recuperation_partie::garder);
#endif
    if (partie.modifiee()) minuterie_->start(intervalle_ms);
}

void recuperation_partie::supprimer() {
    if (!dans_la_copie_) return;
    copie_.supprimer();
    dans_la_copie_.reset();
}

void recuperation_partie::garder() {
    if (partie_.fermee()) return;
    if (!partie_.differe_du_fichier()) {
        supprimer();
        return;
    }
    if (dans_la_copie_ && !partie_.differe_de(*dans_la_copie_)) return;
    partie_en_cours::contenu_enregistre contenu = partie_.contenu();
    const bool journal_garde = dans_la_copie_ && dans_la_copie_->journal == contenu.journal;
    // A failure keeps the copy before: the next look tries again.
    if (copie_.ecrire(partie_.etat(), partie_.journal_verifications()->entrees(), journal_garde))
        dans_la_copie_ = std::move(contenu);
}

void recuperation_partie::partie_quittee() {
    minuterie_->stop();
    copie_.supprimer();
    dans_la_copie_.reset();
}

}  // namespace vorel
