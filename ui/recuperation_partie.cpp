#include "recuperation_partie.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include "boite_message.h"
#include "core/catalogue.h"
#include "jeu/source_journal.h"
#include "jeu/partie_en_cours.h"
#include "store/base_sqlite.h"
#include "store/chemin_utf8.h"
#include "store/journal_base.h"
#include "traduction.h"

namespace vorel {


reprise_partie proposer_reprise(const base_partie& base, const journal& journal_enregistre, etat_partie& etat) {
    reprise_partie reprise{textes_de(etat), std::nullopt};
    copie_recuperation copie(base.fichier());
    if (!copie.existe()) return reprise;
    std::optional<partie_gardee> gardee = copie.lire();
    // Unreadable: left as it is, for the next write to replace.
    if (!gardee) return reprise;
    if (gardee->textes == reprise.enregistres && gardee->journal == journal_enregistre) {
        copie.supprimer();  // it holds nothing that the game file lacks
        return reprise;
    }
    // The message box comes before the window's first frame, and Qt's translation with it.
    if (auto* application = QCoreApplication::instance()) traduire_qt_en_francais(*application);
    const texte nom = depuis_utf8(chemin_utf8(copie.fichier()));
    if (!montrer_message(nullptr, {icone_message::question, remplir(reprendre_copie_recuperation, {nom})})) {
        copie.supprimer();
        return reprise;
    }
    textes_partie& t = gardee->textes;
    etat.ref = std::move(t.ref);
    etat.soluce = std::move(t.soluce);
    etat.propal = std::move(t.propal);
    etat.lettres = std::move(t.lettres);
    etat.lettres_restantes = t.lettres_restantes;
    partie_modifiee(etat);
    prendre_instantane(etat);
    reprise.journal_repris = std::move(gardee->journal);
    return reprise;
}

recuperation_partie::recuperation_partie(partie_en_cours& partie, reprise_partie reprise, QObject* parent)
    : QObject(parent),
      partie_(partie),
      copie_(partie.fichier()),
      minuterie_(new QTimer(this)),
      enregistres_(std::move(reprise.enregistres)) {
    suivre_journal(*partie.journal_verifications());
    // The saved journal, read with the game, is what the file holds.
    journal_.resize(partie.journal_verifications()->entrees().size());
    for (std::uint64_t& v : journal_) v = nouvelle_version();
    journal_enregistre_ = journal_;
    if (reprise.journal_repris) {
        // The copy taken back is the game now, and still what the file lacks.
        partie.reprendre_journal(std::move(*reprise.journal_repris));
        copie_textes_ = textes_de(partie.etat());
        copie_journal_ = journal_;
    }
    connect(minuterie_, &QTimer::timeout, this, &recuperation_partie::garder);
#if QT_CONFIG(sessionmanager)
    // A logout under a session manager asks each program to keep its work first.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::commitDataRequest, this, &recuperation_partie::garder);
#endif
    minuterie_->start(intervalle_ms);
}

void recuperation_partie::suivre_journal(const source_journal& source) {
    connect(&source, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int premier, int dernier) {
        versions_journal nouvelles;
        for (int i = premier; i <= dernier; ++i) nouvelles.push_back(nouvelle_version());
        journal_.insert(journal_.begin() + premier, nouvelles.begin(), nouvelles.end());
        journal_change_ = true;
    });
    connect(&source, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int premier, int dernier) {
        journal_.erase(journal_.begin() + premier, journal_.begin() + dernier + 1);
        journal_change_ = true;
    });
    connect(&source, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& haut, const QModelIndex& bas) {
        for (int i = haut.row(); i <= bas.row(); ++i) journal_[static_cast<std::size_t>(i)] = nouvelle_version();
        journal_change_ = true;
    });
    connect(&source, &QAbstractItemModel::modelReset, this, [this, &source] {
        journal_.resize(source.entrees().size());
        for (std::uint64_t& v : journal_) v = nouvelle_version();
        journal_change_ = true;
    });
}

bool recuperation_partie::differe_de(const textes_partie& textes, const versions_journal* journal) const {
    if (textes_de(partie_.etat()) != textes) return true;
    // A saved journal not read yet is still the game's, unless the game has replaced it.
    return journal ? journal_ != *journal : journal_change_;
}

void recuperation_partie::garder() {
    if (partie_.fermee()) return;
    emit lecture_demandee();
    if (!differe_de(enregistres_, journal_enregistre_ ? &*journal_enregistre_ : nullptr)) {
        if (copie_textes_) {
            copie_.supprimer();
            copie_textes_.reset();
        }
        return;
    }
    if (copie_textes_ && !differe_de(*copie_textes_, &copie_journal_)) return;
    // What "Enregistrer" would write: the saved journal is read first if nothing has read it.
    const journal& j = partie_.journal_verifications()->entrees();
    const bool journal_garde = copie_textes_ && journal_ == copie_journal_;
    // A failure keeps the copy before: the next look tries again.
    if (copie_.ecrire(partie_.etat(), j, journal_garde)) {
        copie_textes_ = textes_de(partie_.etat());
        copie_journal_ = journal_;
    }
}

void recuperation_partie::partie_enregistree() {
    enregistres_ = textes_de(partie_.etat());
    journal_enregistre_ = journal_;
    copie_.supprimer();
    copie_textes_.reset();
}

void recuperation_partie::partie_quittee() {
    minuterie_->stop();
    copie_.supprimer();
    copie_textes_.reset();
}

}  // namespace vorel
