/*
 * Holds the journal's wording as shared constants, so that a text is changed in one place. Being
 * inline, each constant is a single object however many sources include the header. They do not go
 * through tr(), so an installed translator leaves them as written.
 */
#pragma once

#include <QString>

// The texts of the journal, its menu and its window, together.
namespace vorel::textes_journal {

// QStringLiteral stores the characters in the program's read-only data, so these strings need no
// allocation at start-up.
inline const QString menu_partie = QStringLiteral("Partie");
inline const QString annuler_verification = QStringLiteral("Annuler la dernière vérification");
inline const QString retablir_verification = QStringLiteral("Rétablir la vérification");
inline const QString ouvrir_journal = QStringLiteral("Journal des vérifications…");

// The same words as the menu entry that ends in an ellipsis, kept as a separate constant.
inline const QString titre_fenetre = QStringLiteral("Journal des vérifications");
inline const QString copier_bilan = QStringLiteral("Copier le bilan");

inline const QString colonne_numero = QStringLiteral("N°");
inline const QString colonne_heure = QStringLiteral("Heure");
inline const QString colonne_joueur = QStringLiteral("Joueur");
inline const QString colonne_proposition = QStringLiteral("Proposition");
inline const QString colonne_revelees = QStringLiteral("Lettres révélées");
inline const QString colonne_nombre = QStringLiteral("Nombre");
inline const QString colonne_soluce = QStringLiteral("Texte trouvé");
inline const QString colonne_trouvees = QStringLiteral("Trouvées");
inline const QString colonne_restantes = QStringLiteral("Restantes");

// How a time of the journal is shown.
inline const QString format_heure = QStringLiteral("d MMMM yyyy 'à' HH:mm:ss");

}  // namespace vorel::textes_journal
