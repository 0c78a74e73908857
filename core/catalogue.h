#pragma once

#include "message.h"
#include "texte.h"

// Every text of the game and of its store that the user reads, in one place.
namespace vorel {

// Refusals of the game's operations. Two lines are joined by a lone carriage
// return, as the message boxes expect.
inline const message message_reference_absente{
    icone_message::erreur, U"Il n'y a pas de texte de référence !"};

inline const message message_taille_depassee{
    icone_message::erreur,
    U"La taille du texte ne peut d'dépasser 600 caractères.\rMerci de réduire votre texte."};

inline const message message_partie_non_initialisee{
    icone_message::avertissement, U"Vous n'avez pas initialisé la liste de proposition !"};

inline const message message_proposition_absente{
    icone_message::avertissement, U"Vous n'avez pas renseigné le texte de proposition !"};

inline const message message_quitter_sans_reference{
    icone_message::avertissement,
    U"Vous ne pouvez pas quitter le programme sans avoir au moins renseigné le texte de référence"};

inline const message message_quitter_sans_enregistrer{
    icone_message::question,
    U"Vos données n'ont pas été enregistrées.\rVoulez-vous quand même quitter le programme ?"};

// What the restore shows in a text area whose saved text cannot be read or has no value.
inline constexpr char32_t substitut_restauration[] = U"Vide";

// A store error, told as `debut` + the reason + ".".
inline message message_erreur_base(const char32_t* debut, const texte& raison) {
    return {icone_message::erreur, debut + raison + U"."};
}
inline constexpr char32_t debut_demarrage_impossible[] = U"Le programme ne peut pas démarrer : ";
inline constexpr char32_t debut_partie_non_enregistree[] = U"La partie n'a pas été enregistrée : ";
inline constexpr char32_t debut_reglage_non_enregistre[] = U"Le réglage n'a pas été enregistré : ";

// The reasons of the store errors. `fichier`, `dossier`, `table` and `champ`
// are the bare names; the reasons put them in quotes.
namespace raison_base {

inline texte entre_guillemets(const texte& nom) { return U"« " + nom + U" »"; }

// "le fichier « f »" and how it stands.
inline texte le_fichier(const texte& fichier, const char32_t* etat) {
    return U"le fichier " + entre_guillemets(fichier) + etat;
}
inline constexpr char32_t introuvable[] = U" est introuvable ou ne peut pas être ouvert";
inline constexpr char32_t pas_une_base[] = U" n'est pas une base de données";
inline constexpr char32_t endommage[] = U" est endommagé";
inline constexpr char32_t lecture_seule[] = U" est en lecture seule : il ne peut pas être écrit";
inline constexpr char32_t verrouille[] = U" est verrouillé par un autre programme";
inline constexpr char32_t illisible[] = U" n'a pas pu être lu ou écrit";

inline texte dossier_non_inscriptible(const texte& dossier, const texte& fichier) {
    return U"le dossier " + entre_guillemets(dossier) + U" ne peut pas être écrit, le fichier " +
           entre_guillemets(fichier) + U" ne peut donc pas être modifié";
}
inline texte disque_plein(const texte& fichier) {
    return U"le disque qui porte le fichier " + entre_guillemets(fichier) + U" est plein";
}
inline texte acces_refuse(const texte& fichier) {
    return U"l'accès au fichier " + entre_guillemets(fichier) + U" est refusé";
}
inline constexpr char32_t memoire[] = U"la mémoire manque";
inline texte trop_long(const texte& fichier) {
    return U"un texte est trop long pour le fichier " + entre_guillemets(fichier);
}
inline texte table_absente(const texte& table, const texte& fichier) {
    return U"la table " + entre_guillemets(table) + U" est absente du fichier " + entre_guillemets(fichier);
}
inline texte champ_absent(const texte& champ, const texte& table, const texte& fichier) {
    return U"il manque le champ " + entre_guillemets(champ) + U" dans la table " + entre_guillemets(table) +
           U" du fichier " + entre_guillemets(fichier);
}
inline texte sans_ligne(const texte& table, const texte& fichier) {
    return U"la table " + entre_guillemets(table) + U" du fichier " + entre_guillemets(fichier) +
           U" n'a aucune ligne";
}
// SQLite's own words, for a cause the program does not name.
inline texte autre(const texte& fichier, const texte& code, const texte& message_sqlite) {
    return le_fichier(fichier, U" a renvoyé l'erreur SQLite n° ") + code + U" (" + message_sqlite + U")";
}

}  // namespace raison_base

}  // namespace vorel
