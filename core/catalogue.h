#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "message.h"
#include "texte.h"

// Every text that the user reads, in one place: the game's refusals, the
// store's errors, the windows, the forum posts and the command line.
namespace vorel {

// A sentence of the catalogue with its %1, %2, ... given, in one pass: a
// value that holds "%2" stays as it is.
inline texte remplir(std::u32string_view phrase, std::initializer_list<texte> valeurs) {
    texte t;
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        const std::size_t rang = i + 1 < phrase.size() ? static_cast<std::size_t>(phrase[i + 1] - U'1') : 9;
        if (phrase[i] == U'%' && rang < valeurs.size()) {
            t += valeurs.begin()[rang];
            ++i;
        } else {
            t += phrase[i];
        }
    }
    return t;
}

// The program's name, which titles every message box.
inline constexpr char32_t nom_programme[] = U"vorel";

// Refusals of the game's operations. Two lines are joined by a lone carriage
// return, as the message boxes expect.
inline const message message_reference_absente{
    icone_message::erreur, U"Il n'y a pas de texte de référence !"};

inline const message message_taille_depassee{
    icone_message::erreur,
    // "d'dépasser" is the message as the game master has always read it: kept on purpose.
    U"La taille du texte ne peut d'dépasser 600 caractères.\rMerci de réduire votre texte."};

inline const message message_partie_non_initialisee{
    icone_message::avertissement, U"Vous n'avez pas initialisé la liste de proposition !"};

inline const message message_proposition_absente{
    icone_message::avertissement, U"Vous n'avez pas renseigné le texte de proposition !"};

// The user may still leave: staying is the default answer.
inline const message message_quitter_sans_reference{
    icone_message::avertissement,
    U"Vous ne pouvez pas quitter le programme sans avoir au moins renseigné le texte de référence\r"
    U"Voulez-vous quand même quitter le programme ?",
    true};

inline const message message_quitter_sans_enregistrer{
    icone_message::question,
    U"Vos données n'ont pas été enregistrées.\rVoulez-vous quand même quitter le programme ?"};

// Start-up found the recovery copy (%1) of a game that ended without a save.
inline constexpr char32_t reprendre_copie_recuperation[] =
    U"La partie n'avait pas été enregistrée quand le programme s'est arrêté ; ses dernières modifications ont "
    U"été gardées dans « %1 ».\rVoulez-vous reprendre cette partie ? Avec « Non », la partie enregistrée "
    U"s'ouvre et la copie est supprimée.";

// What the restore shows in a text area whose saved text cannot be read or has no value.
inline constexpr char32_t substitut_restauration[] = U"Vide";

// A store error: what could not be done, and why (%1, a reason below).
inline constexpr char32_t demarrage_impossible[] = U"Le programme ne peut pas démarrer : %1.";
inline constexpr char32_t partie_non_enregistree[] = U"La partie n'a pas été enregistrée : %1.";
inline constexpr char32_t reglage_non_enregistre[] = U"Le réglage n'a pas été enregistré : %1.";
inline message message_erreur_base(const char32_t* phrase, const texte& raison) {
    return {icone_message::erreur, remplir(phrase, {raison})};
}

// The game beside the program opens from a folder that cannot be written:
// %1 the folder, %2 the game file.
inline constexpr char32_t partie_non_enregistrable[] =
    U"Le dossier du programme « %1 » ne peut pas être écrit (une clé ou un disque en lecture seule, par exemple) : "
    U"la partie de « %2 » s'ouvre, mais « Enregistrer » ne pourra pas la garder.\rPour la continuer et "
    U"l'enregistrer, copiez le dossier du programme sur un disque modifiable, puis lancez le programme de là.";

// The first start of a program whose folder cannot be written and holds no
// game: %1 the folder, %2 the game file made, %3 the template it came from.
inline constexpr char32_t partie_dans_donnees[] =
    U"Le dossier du programme « %1 » ne peut pas être écrit : la partie est gardée dans « %2 », faite à partir de "
    U"« %3 », qui reste tel quel.";

// The reasons of the store errors, for the sentences above. `%1`... are the
// bare names of the file, folder, table or field; the reasons quote them.
namespace raison_base {

// A count as French writes it, its digits grouped by three: "120 000".
inline texte nombre_en_chiffres(std::size_t n) {
    texte chiffres;
    do chiffres.insert(chiffres.begin(), static_cast<char32_t>(U'0' + n % 10));
    while ((n /= 10) != 0);
    for (std::size_t i = chiffres.size(); i > 3; i -= 3) chiffres.insert(i - 3, 1, U'\u00A0');
    return chiffres;
}

// One name of a list, %1 the name.
inline constexpr char32_t nom_cite[] = U"« %1 »";

inline constexpr char32_t introuvable[] = U"le fichier « %1 » est introuvable ou ne peut pas être ouvert";
inline constexpr char32_t pas_une_base[] = U"le fichier « %1 » n'est pas une base de données";
inline constexpr char32_t endommage[] = U"le fichier « %1 » est endommagé";
inline constexpr char32_t lecture_seule[] = U"le fichier « %1 » est en lecture seule : il ne peut pas être écrit";
inline constexpr char32_t verrouille[] = U"le fichier « %1 » est verrouillé par un autre programme";
// The system answered an input or output error (EIO): the medium, not the file's content.
inline constexpr char32_t illisible[] =
    U"le disque n'a pas pu lire ou écrire le fichier « %1 » (erreur d'entrée-sortie) : le disque ou la clé est "
    U"peut-être défaillant, ou a été retiré ; vérifiez-le, puis réessayez";
// %1 the folder, %2 the file.
inline constexpr char32_t dossier_non_inscriptible[] =
    U"le dossier « %1 » ne peut pas être écrit, le fichier « %2 » ne peut donc pas être modifié";
inline constexpr char32_t disque_plein[] = U"le disque qui porte le fichier « %1 » est plein";
inline constexpr char32_t acces_refuse[] = U"l'accès au fichier « %1 » est refusé";
inline constexpr char32_t memoire[] = U"la mémoire manque";
inline constexpr char32_t trop_long[] = U"un texte est trop long pour le fichier « %1 »";
inline constexpr char32_t deja_ouvert[] =
    U"le fichier « %1 » est déjà ouvert par un autre exemplaire du programme, lancé d'ici ou d'un dossier qui "
    U"mène au même fichier ; fermez cet exemplaire avant d'en lancer un autre";
// The same file under another name, which a copy killed during a save would leave half-written.
inline constexpr char32_t plusieurs_noms[] =
    U"le fichier « %1 » porte plusieurs noms sur le disque (des liens physiques) : un exemplaire du programme "
    U"arrêté pendant un enregistrement sous un autre nom l'y laisserait abîmé ; remplacez ce nom par une copie "
    U"du fichier (copiez-le, supprimez-le, puis donnez son nom à la copie) ou par un lien symbolique vers l'autre "
    U"nom";
// A file mounted over another name (mount --bind of one file).
inline constexpr char32_t monte[] =
    U"le fichier « %1 » est un autre fichier monté à ce nom (mount --bind) : un exemplaire du programme arrêté "
    U"pendant un enregistrement sous ce nom laisserait l'autre abîmé ; lancez le programme du dossier du fichier "
    U"d'origine, ou montez le dossier entier plutôt que le seul fichier";
// The file that the program opened is no longer at its name.
inline constexpr char32_t deplace[] =
    U"le fichier « %1 » a été supprimé, renommé, déplacé ou remplacé depuis le démarrage du programme, qui ne "
    U"peut donc plus l'écrire ; remettez-le à sa place sous ce nom (depuis la corbeille s'il y est), puis "
    U"réessayez";
// A value of a save that its field could not give back at the next start:
// %1 names it ("le texte proposé"), %2 its size and %3 the bound, in bytes.
inline constexpr char32_t valeur_trop_longue[] =
    U"%1 fait %2 octets, plus que les %3 qu'un champ du fichier de partie peut garder (une lettre accentuée en "
    U"compte 2) ; raccourcissez ce texte, puis enregistrez de nouveau";
inline texte dire_valeur_trop_longue(const texte& quoi, std::size_t octets, std::size_t maximum) {
    return remplir(valeur_trop_longue, {quoi, nombre_en_chiffres(octets), nombre_en_chiffres(maximum)});
}
inline constexpr char32_t zone_ref[] = U"le texte de référence";
inline constexpr char32_t zone_soluce[] = U"le texte trouvé";
inline constexpr char32_t zone_propal[] = U"le texte proposé";
inline constexpr char32_t zone_lettres[] = U"la liste des lettres restantes";
inline constexpr char32_t nom_police[] = U"le nom de la police choisie";
// A cell of the journal: %1 its column's caption, %2 its check's number.
inline constexpr char32_t case_journal[] = U"la case « %1 » de la vérification n° %2";
// %1 the table, %2 the file.
inline constexpr char32_t table_absente[] = U"la table « %1 » est absente du fichier « %2 »";
// %1 the field, %2 its table, %3 the file.
inline constexpr char32_t champ_absent[] = U"il manque le champ « %1 » dans la table « %2 » du fichier « %3 »";
// %1 the table, %2 the file.
inline constexpr char32_t sans_ligne[] = U"la table « %1 » du fichier « %2 » n'a aucune ligne";
// Where the game is kept, when it cannot be had at start-up.
inline constexpr char32_t sans_dossier_donnees[] =
    U"le dossier du programme ne peut pas être écrit et l'utilisateur n'a pas de dossier de données";
// %1 the file, %2 the template.
// %3 why, one of the causes below.
inline constexpr char32_t copie_impossible[] =
    U"le fichier « %1 » n'a pas pu être fait à partir du modèle « %2 » : %3";
// Why the system refused a step on a file or folder: %1 the folder concerned.
inline constexpr char32_t systeme_disque_plein[] = U"le disque qui porte le dossier « %1 » est plein ; libérez de la "
                                                  U"place, puis relancez le programme";
inline constexpr char32_t systeme_acces_refuse[] = U"l'accès au dossier « %1 » est refusé";
inline constexpr char32_t systeme_lecture_seule[] = U"le dossier « %1 » est sur un support en lecture seule";
inline constexpr char32_t systeme_entree_sortie[] =
    U"le disque qui porte le dossier « %1 » n'a pas pu lire ou écrire (erreur d'entrée-sortie)";
// %1 the folder, %2 the system's error number.
inline constexpr char32_t systeme_autre[] = U"le système a renvoyé l'erreur n° %2 pour le dossier « %1 »";
// %1 the templates looked for, each quoted, with commas between them.
inline constexpr char32_t modele_introuvable[] = U"aucun modèle de partie n'a été trouvé (%1)";
// SQLite's own words, for a cause the program does not name: %1 the file,
// %2 SQLite's code, %3 its error text.
inline constexpr char32_t autre[] = U"le fichier « %1 » a renvoyé l'erreur SQLite n° %2 (%3)";

}  // namespace raison_base

// The main window: caption (followed by the version), labels, buttons and menus.
namespace textes_fenetre {

// %1 the version.
inline constexpr char32_t titre[] = U"DUVO - Vorel : Jeux de mots - Version %1";
inline constexpr char32_t libelle_ref[] = U"Texte de référence  (600 car. maxi)";
inline constexpr char32_t libelle_soluce[] = U"Texte trouvé";
inline constexpr char32_t libelle_propal[] = U"Texte proposé";
inline constexpr char32_t libelle_lettres[] = U"Lettres restantes";
inline constexpr char32_t libelle_lettres_trouvees[] = U"Lettres trouvées";
inline constexpr char32_t libelle_lettres_restantes[] = U"Lettres restantes";

inline constexpr char32_t effacer_proposition[] = U"Effacer texte ci-dessus";
inline constexpr char32_t initialiser[] = U"Initialiser";
inline constexpr char32_t enregistrer[] = U"Enregistrer";
inline constexpr char32_t copier[] = U"Copier";
inline constexpr char32_t generer[] = U"Générer";
inline constexpr char32_t quitter[] = U"Quitter";

inline constexpr char32_t menu_fichier[] = U"Fichier";
inline constexpr char32_t effacer_page[] = U"Effacer les données de la page";
inline constexpr char32_t menu_apparence[] = U"Couleurs  et  Police";
inline constexpr char32_t menu_version[] = U"Version";
// Shown for a moment in the status bar after a save.
inline constexpr char32_t partie_enregistree[] = U"Partie enregistrée.";

// The twelve appearance entries of the menu.
inline constexpr char32_t fond_ref[] = U"Couleur du fond de référence";
inline constexpr char32_t fond_soluce[] = U"Couleur du fond du texte trouvé";
inline constexpr char32_t fond_propal[] = U"Couleur du fond de la proposition";
inline constexpr char32_t fond_lettres[] = U"Couleur du fond des lettres restantes";
inline constexpr char32_t couleur_texte_ref[] = U"Couleur police de référence";
inline constexpr char32_t couleur_texte_soluce[] = U"Couleur police texte trouvé";
inline constexpr char32_t couleur_texte_propal[] = U"Couleur police de la proposition";
inline constexpr char32_t couleur_texte_lettres[] = U"Couleur police lettres restantes";
inline constexpr char32_t police_ref[] = U"Police du texte de référence";
inline constexpr char32_t police_soluce[] = U"Police du texte trouvé";
inline constexpr char32_t police_propal[] = U"Police du texte de la proposition";
inline constexpr char32_t police_lettres[] = U"Police des lettres restantes";

// The version box: three lines, %1 the version.
inline constexpr char32_t texte_version[] = U"Gestion des vorels.\rÉcrit par Ravud\rVersion %1";

}  // namespace textes_fenetre

// The mismatch dialog.
namespace textes_ecart {

inline constexpr char32_t titre[] = U"Vorel";
inline constexpr char32_t explication[] = U"Les zones Texte trouvé et Proposition sont de tailles différentes.";
inline constexpr char32_t libelle_mot_soluce[] = U"Texte trouvé =";
inline constexpr char32_t libelle_mot_propose[] = U"Texte proposé = ";
inline constexpr char32_t libelle_position[] = U"Position du mot = ";
inline constexpr char32_t consigne[] = U"Merci de corriger le mot proposé et de resoumettre la vérification.";
inline constexpr char32_t ok[] = U"OK";

}  // namespace textes_ecart

// French puts 0 and 1 in the singular ("1 lettre", "3 lettres").
inline bool au_pluriel(long long nombre) { return nombre >= 2 || nombre <= -2; }

// A count of letters, %1 the count.
inline const char32_t* compte_de_lettres(long long nombre) { return au_pluriel(nombre) ? U"%1 lettres" : U"%1 lettre"; }

// The journal of the checks: its menu and its window.
namespace textes_journal {

inline constexpr char32_t menu_partie[] = U"Partie";
inline constexpr char32_t annuler_verification[] = U"Annuler la dernière vérification";
inline constexpr char32_t retablir_verification[] = U"Rétablir la vérification";
inline constexpr char32_t annuler_effacement[] = U"Annuler l'effacement de la page";
inline constexpr char32_t retablir_effacement[] = U"Rétablir l'effacement de la page";
inline constexpr char32_t ouvrir_journal[] = U"Journal des vérifications…";

inline constexpr char32_t apercu_message[] = U"Aperçu du message…";

inline constexpr char32_t titre_fenetre[] = U"Journal des vérifications";
inline constexpr char32_t copier_bilan[] = U"Copier le bilan";
inline constexpr char32_t apercu_bilan[] = U"Aperçu du bilan…";
// The field that names the player of the next check.
inline constexpr char32_t joueur_suivant[] = U"Joueur :";
inline constexpr char32_t joueur_suivant_description[] = U"Joueur de la prochaine vérification";
inline constexpr char32_t courbe[] = U"Lettres encore cachées après chaque vérification";

inline constexpr char32_t colonne_numero[] = U"N°";
inline constexpr char32_t colonne_date[] = U"Date";
inline constexpr char32_t colonne_heure[] = U"Heure";
inline constexpr char32_t colonne_joueur[] = U"Joueur";
inline constexpr char32_t colonne_proposition[] = U"Proposition";
inline constexpr char32_t colonne_revelees[] = U"Lettres révélées";
inline constexpr char32_t colonne_nombre[] = U"Révélées";
inline constexpr char32_t colonne_soluce[] = U"Texte trouvé";
inline constexpr char32_t colonne_trouvees[] = U"Total trouvé";
inline constexpr char32_t colonne_restantes[] = U"Restantes";

// How a time of the journal is shown (QDateTime formats): whole on hover,
// the day and the time in their own columns.
inline constexpr char32_t format_heure[] = U"d MMMM yyyy 'à' HH:mm:ss";
inline constexpr char32_t format_jour[] = U"d MMMM yyyy";
inline constexpr char32_t format_heure_seule[] = U"HH:mm:ss";

// A point of the chart on hover: the check, its player, what it left hidden.
// %1 the check's number, %2 its player, %3 the letters it left hidden.
inline texte point_courbe(const texte& numero, const texte& joueur, const texte& restantes, long long nombre) {
    return remplir(au_pluriel(nombre) ? U"Vérification %1, %2 : %3 lettres encore cachées"
                                      : U"Vérification %1, %2 : %3 lettre encore cachée",
                   {numero, joueur, restantes});
}

// The titles of the two previews of what goes on the forum.
inline constexpr char32_t titre_apercu_message[] = U"Aperçu du message";
inline constexpr char32_t titre_apercu_bilan[] = U"Aperçu du bilan";

// The saved journal, or some of its rows, that start-up could not read: left
// in the file as it is until the game master starts a new journal.
// %1 why (a reason of the store).
inline constexpr char32_t journal_illisible[] =
    U"Le journal des vérifications enregistré n'a pas pu être lu : %1.\rIl reste tel quel dans le fichier : "
    U"« Enregistrer » n'y touche pas et n'y ajoute pas les vérifications de cette séance, jusqu'à ce "
    U"qu'« Initialiser » ou « Effacer les données de la page » commence un nouveau journal, qui le remplacera.";
// %1 how many rows, %2 why the first of them could not be read.
inline texte lignes_journal_illisibles(std::size_t nombre, const texte& raison) {
    return remplir(
        nombre > 1
            ? U"%1 vérifications du journal enregistré n'ont pas pu être lues : %2.\rElles restent telles quelles "
              U"dans le fichier, qu'« Enregistrer » garde avec les autres, jusqu'à ce qu'« Initialiser » ou "
              U"« Effacer les données de la page » commence un nouveau journal, qui les remplacera."
            : U"%1 vérification du journal enregistré n'a pas pu être lue : %2.\rElle reste telle quelle dans le "
              U"fichier, qu'« Enregistrer » garde avec les autres, jusqu'à ce qu'« Initialiser » ou « Effacer les "
              U"données de la page » commence un nouveau journal, qui la remplacera.",
        {raison_base::nombre_en_chiffres(nombre), raison});
}
// A cell that start-up did not read: %1 the cell (case_journal), %2 its size, %3 the bound, in bytes.
inline constexpr char32_t case_trop_grande[] = U"%1 fait %2 octets, plus que les %3 qu'un champ du fichier de partie peut garder";

}  // namespace textes_journal

// The words of the two forum posts; their BBCode stays with the code that
// builds them.
namespace textes_forum {

// %1 the count, in its BBCode.
inline constexpr char32_t lettres_trouvees[] = U"%1 lettre(s) trouvée(s). ";
inline constexpr char32_t lettres_a_placer[] = U"%1 lettres à placer ";
inline constexpr char32_t bravo[] = U"Bravo, c'est gagné !";

inline constexpr char32_t titre_bilan[] = U"Bilan des vérifications";
inline constexpr char32_t titre_totaux[] = U"Lettres trouvées par joueur";
inline constexpr char32_t joueur_sans_nom[] = U"(sans nom)";

}  // namespace textes_forum

// The command line's help and errors; "%1" stands for the option or argument.
namespace textes_ligne_commande {

inline constexpr char32_t description[] =
    U"Outil du meneur d'une partie de vorel, jeu de lettres joué sur un forum.\n"
    U"Sans option, ouvre la fenêtre sur la partie gardée dans le fichier vorel.mdb : à côté du programme\n"
    U"quand son dossier peut être écrit, sinon dans le dossier de données de l'utilisateur\n"
    U"(%1), où le premier lancement le fait\n"
    U"à partir du modèle livré avec le programme.\n"
    U"Comme tout programme Qt, il prend d'abord les options de Qt (-style, -platform, -display, -reverse…).";
// The user's data folder in the description, on Linux and on Windows.
inline constexpr char32_t donnees_linux[] = U"$XDG_DATA_HOME/vorel, d'ordinaire ~/.local/share/vorel";
inline constexpr char32_t donnees_windows[] = U"%APPDATA%\\vorel";
inline constexpr char32_t aide[] = U"Affiche cette aide et s'arrête.";
inline constexpr char32_t version[] = U"Affiche la version du programme et s'arrête.";
inline constexpr char32_t option_inconnue[] = U"vorel : option inconnue « %1 ».";
inline constexpr char32_t argument_inattendu[] = U"vorel : argument inattendu « %1 » ; le programme n'en prend aucun.";

}  // namespace textes_ligne_commande

}  // namespace vorel
