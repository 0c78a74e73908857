#include "recuperation_partie.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include "core/texte_utf8.h"
#include "source_journal.h"
#include "store/chemin_utf8.h"
#include "store/copie_recuperation.h"

namespace vorel {

bool reprendre_au_demarrage(partie_en_cours& partie, const std::function<bool(const texte& nom_copie)>& reprendre) {
    copie_recuperation copie(partie.fichier());
    if (!copie.existe()) return false;
    std::optional<partie_gardee> gardee = copie.lire();
    // Unreadable: left as it is, for the next write to replace.
    if (!gardee) return false;
    if (gardee->textes == textes_de(partie.etat()) && gardee->journal == partie.journal_verifications()->entrees()) {
        copie.supprimer();  // it holds nothing that the game file lacks
        return false;
    }
    if (!reprendre(depuis_utf8(chemin_utf8(copie.fichier())))) {
        copie.supprimer();
        return false;
    }
    partie.reprendre_copie(std::move(*gardee));
    return true;
}

recuperation_partie::recuperation_partie(partie_en_cours& partie, bool copie_reprise, QObject* parent)
    : QObject(parent),
      partie_(partie),
      copie_(std::make_unique<copie_recuperation>(partie.fichier())),
      minuterie_(new QTimer(this)) {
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

recuperation_partie::~recuperation_partie() = default;

void recuperation_partie::supprimer() {
    if (!dans_la_copie_) return;
    copie_->supprimer();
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
    if (copie_->ecrire(partie_.etat(), partie_.journal_verifications()->entrees(), journal_garde))
        dans_la_copie_ = std::move(contenu);
}

void recuperation_partie::partie_quittee() {
    minuterie_->stop();
    copie_->supprimer();
    dans_la_copie_.reset();
}

}  // namespace vorel
