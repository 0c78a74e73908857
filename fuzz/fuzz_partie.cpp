// Arbitrary texts through the whole road of a game: reference clean-up,
// initialisation, paste and normalisation of proposals, checks, recount,
// forum post. Every result is judged twice: against the rules that must
// always hold, and against the plain witness of regles_temoin.h, which must
// agree with the game value for value. Aborts with the broken rule and the
// texts involved as soon as either disagrees.
//
// Input: one byte of options, then texts separated by 0xFF: the reference
// typed in its area, then up to eight proposals as pasted. A reference that
// starts with 0xF6 is typed into a game under way (every value of the state
// set, none fresh); a later text that starts with 0xF7 is a new reference
// typed and initialised in the middle of the game; a later text that starts
// with 0xF5 is a run of undos and redos, one per character (an even code
// undoes, an odd one redoes). Every accepted check goes into the journal,
// named after one of a set of awkward player names, and the recap built
// from the journal is judged against the witness's.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "core/alphabet_jeu.h"
#include "core/initialiser_partie.h"
#include "core/catalogue.h"
#include "core/nettoyer_reference.h"
#include "core/proposition.h"
#include "core/journal.h"
#include "core/nom_joueur.h"
#include "core/verifier_proposition.h"
#include "core/verification_faite.h"
#include "core/recompter_lettres.h"
#include "fuzz/regles_temoin.h"
#include "post/bilan_forum.h"
#include "post/message_forum.h"

namespace vorel {
namespace {

// The characters the rules treat apart, so that the fuzzer meets them often;
// a rarer code brings in any Unicode scalar value.
constexpr std::u32string_view frequents =
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÄÇÈÉÊËÎÏÔÖÙÛÜŒÆŸ"
    U"aeéèçœàßÿµ"
    U"    \r\n\r\n**''’’??\\\\.,-()[]²/!:;\"09\t\u00A0\U0001F600\u202F\uFEFF";

constexpr std::uint8_t separateur = 0xFF;
constexpr std::uint8_t point_de_code = 0xF8;  // 0xF8 to 0xFE: the next 3 bytes give one
constexpr std::uint8_t partie_en_cours = 0xF6;     // first byte of the reference
constexpr std::uint8_t nouvelle_reference = 0xF7;  // first byte of a later text
constexpr std::uint8_t annuler_retablir = 0xF5;    // first byte of a later text
constexpr std::size_t propositions_maximum = 8;

char32_t scalaire(std::uint32_t valeur) {
    valeur %= 0x110000;
    if (valeur >= 0xD800 && valeur <= 0xDFFF) valeur += 0x800;  // no lone surrogate
    return static_cast<char32_t>(valeur);
}

// One text of the input, and the marker byte it started with (0 for none).
struct saisie {
    texte t;
    std::uint8_t marque = 0;
};

std::vector<saisie> decoder(const std::uint8_t* octets, std::size_t taille) {
    std::vector<saisie> textes(1);
    for (std::size_t i = 0; i < taille; ++i) {
        const std::uint8_t b = octets[i];
        if (b == separateur) {
            if (textes.size() > propositions_maximum) break;
            textes.emplace_back();
        } else if ((b == partie_en_cours || b == nouvelle_reference || b == annuler_retablir) && textes.back().t.empty() &&
                   !textes.back().marque) {
            textes.back().marque = b;
        } else if (b >= point_de_code) {
            std::uint32_t valeur = 0;
            for (int k = 0; k < 3 && i + 1 < taille; ++k) valeur = valeur << 8 | octets[++i];
            textes.back().t.push_back(scalaire(valeur));
        } else {
            textes.back().t.push_back(frequents[b % frequents.size()]);
        }
    }
    return textes;
}

// The option byte.
struct options {
    std::uint8_t bits;
    bool longueur_limite() const { return bits & 0x01; }  // reference brought to 599, 600 or 601
    int ecart_limite() const { return bits >> 6 & 0x03; }
    bool proposition_avant_initialisation() const { return bits & 0x02; }
    bool reference_raccourcie() const { return bits & 0x04; }  // edited after initialisation
    bool soluce_longue() const { return bits & 0x08; }            // found text over 600, restored as is
    bool proposition_longue() const { return bits & 0x10; }     // proposal brought to 600 or 601
    bool collage_clic_gauche() const { return bits & 0x20; }
};

void imprimer(const char* nom, const texte& t) {
    std::fprintf(stderr, "%s (%zu):", nom, t.size());
    for (const char32_t c : t) std::fprintf(stderr, " %X", static_cast<unsigned>(c));
    std::fprintf(stderr, "\n");
}

void exiger(bool condition, const char* regle, const etat_partie& etat) {
    if (condition) return;
    std::fprintf(stderr, "Règle violée : %s\n", regle);
    imprimer("ref", etat.ref);
    imprimer("soluce", etat.soluce);
    imprimer("propal", etat.propal);
    imprimer("lettres", etat.lettres);
    std::fprintf(stderr, "trouvées %d, restantes %d\n", etat.lettres_trouvees, etat.lettres_restantes);
    std::abort();
}

// The game's value against the witness's, for one operation.
void comparer(bool egal, const char* operation, const char* valeur, const etat_partie& etat,
              const texte& jeu = {}, const texte& attendu = {}) {
    if (egal) return;
    std::fprintf(stderr, "Le jeu s'écarte du témoin : %s, %s\n", operation, valeur);
    imprimer("jeu", jeu);
    imprimer("témoin", attendu);
    exiger(false, "le jeu donne ce que donne le témoin", etat);
}

void comparer_textes(const texte& jeu, const texte& attendu, const char* operation, const char* valeur,
                     const etat_partie& etat) {
    comparer(jeu == attendu, operation, valeur, etat, jeu, attendu);
}

// Every value of the game, shown or not, against the witness's after `operation`.
void comparer_partie(const etat_partie& e, const temoin::partie& m, const char* operation) {
    comparer_textes(e.ref, m.ref, operation, "ref", e);
    comparer_textes(e.soluce, m.soluce, operation, "soluce", e);
    comparer_textes(e.propal, m.propal, operation, "propal", e);
    comparer_textes(e.lettres, m.lettres, operation, "lettres", e);
    comparer(e.lettres_trouvees == m.trouvees, operation, "lettres_trouvées", e);
    comparer(e.lettres_restantes == m.restantes, operation, "lettres_restantes", e);
    comparer_textes(e.instantane.soluce, m.inst_soluce, operation, "instantane.soluce", e);
    comparer_textes(e.instantane.lettres, m.inst_lettres, operation, "instantane.lettres", e);
    comparer(e.instantane.lettres_trouvees == m.inst_trouvees && e.instantane.lettres_restantes == m.inst_restantes,
             operation, "comptes de l'instantané", e);
    comparer(e.erreur_mots == m.erreur_mots, operation, "erreur_mots", e);
    comparer(e.marque_enregistre == m.enregistre, operation, "marque_enregistre", e);
    temoin::compteurs c = m.c;
    for (std::size_t k = 0; k < ordre_initialisation.size(); ++k) {
        comparer(e.compteurs[k] == c[temoin::ordre_init[k]], operation, "compteurs_lettres", e);
    }
    comparer_textes(e.ecart_mots.mot_trouve, m.ecart.mot_trouve, operation, "mot_trouve", e);
    comparer_textes(e.ecart_mots.mot_propose, m.ecart.mot_propose, operation, "mot_propose", e);
    comparer(e.ecart_mots.numero_mot == m.ecart.numero_mot, operation, "numero_mot", e);
    comparer(e.ecart_mots.debut_mot_propose == m.ecart.debut_mot_propose, operation, "debut_mot_propose", e);
}

std::optional<message> refus_du_temoin(temoin::refus r) {
    switch (r) {
        case temoin::refus::aucun: return std::nullopt;
        case temoin::refus::reference_absente: return message_reference_absente;
        case temoin::refus::taille: return message_taille_depassee;
        case temoin::refus::non_initialisee: return message_partie_non_initialisee;
        case temoin::refus::proposition_absente: return message_proposition_absente;
    }
    return std::nullopt;
}

instantane vue(const etat_partie& e) { return {e.soluce, e.lettres, e.lettres_trouvees, e.lettres_restantes}; }

bool meme_etat(const etat_partie& a, const etat_partie& b) {
    return a.ref == b.ref && vue(a) == vue(b) && a.propal == b.propal && a.instantane == b.instantane &&
           a.erreur_mots == b.erreur_mots && a.marque_enregistre == b.marque_enregistre &&
           a.ecart_mots == b.ecart_mots;
}

texte repeter(const texte& motif, std::size_t taille) {
    texte t;
    while (t.size() < taille) t += motif;
    t.resize(taille);
    return t;
}

std::size_t compter(const texte& t, char32_t c) { return static_cast<std::size_t>(std::count(t.begin(), t.end(), c)); }

// lettres against the expected number of hidden copies of each letter: one
// group per letter with a positive number, letter repeated then a space, in `ordre`.
void verifier_lettres(const etat_partie& etat, const std::map<char32_t, int>& caches, const ordre_lettres& ordre) {
    texte attendu;
    for (const char32_t lettre : ordre) {
        const auto trouve = caches.find(lettre);
        if (trouve == caches.end() || trouve->second <= 0) continue;
        attendu.append(static_cast<std::size_t>(trouve->second), lettre);
        attendu.push_back(U' ');
    }
    exiger(etat.lettres == attendu, "lettres liste les lettres cachées, par groupes, dans l'ordre", etat);
}

void verifier_message_forum(const etat_partie& etat, const temoin::partie& m) {
    const texte message = message_forum(etat.soluce, etat.lettres_trouvees, etat.lettres_restantes, etat.lettres);
    comparer_textes(message, temoin::message_forum(m), "message_forum", "message", etat);
    const texte ligne_1 = U"[font=Courier New][size=5]" + etat.soluce + U"[/size][/font]\r\n";
    exiger(message.starts_with(ligne_1), "le message commence par le texte trouvé", etat);
    exiger(message.ends_with(U"\r\n"), "chaque ligne du message finit par CR LF", etat);
    const bool gagne = message.ends_with(U"\r\n\r\n[b][color=#FF0000]Bravo, c'est gagné ![/color][/b]\r\n");
    exiger(gagne == (etat.lettres_restantes == 0), "le message de victoire vient quand rien ne reste", etat);
    if (!gagne) {
        exiger(message.ends_with(U"[color=#4132F5]" + etat.lettres + U"[/color][/size][/font]\r\n"),
               "le message finit par les lettres à placer", etat);
    }
}

void verifier_instantane(const etat_partie& etat) {
    exiger(etat.instantane == vue(etat), "l'instantané reprend les valeurs montrées", etat);
}

// True when the puzzle was made.
bool initialiser(etat_partie& etat, temoin::partie& m) {
    const etat_partie avant = etat;
    const auto refus = initialiser_partie(etat);
    comparer(refus == refus_du_temoin(temoin::initialiser(m)), "initialiser_partie", "refus", etat);
    comparer_partie(etat, m, "initialiser_partie");
    if (avant.ref.empty() || avant.ref.size() > taille_maximale) {
        exiger(refus == (avant.ref.empty() ? message_reference_absente : message_taille_depassee),
               "une référence vide ou trop longue est refusée avec son message", etat);
        exiger(meme_etat(etat, avant), "un refus ne change rien", etat);
        return false;
    }
    exiger(!refus, "une référence de 1 à 600 caractères est acceptée", etat);
    exiger(etat.ref.find(U"  ") == texte::npos, "la référence n'a plus deux espaces de suite", etat);
    exiger(etat.ref.size() - compter(etat.ref, U' ') == avant.ref.size() - compter(avant.ref, U' '),
           "seuls des espaces quittent la référence", etat);
    exiger(etat.soluce.size() == etat.ref.size(), "le texte trouvé a la longueur de la référence", etat);
    std::map<char32_t, int> caches;
    int jouables = 0;
    for (std::size_t i = 0; i < etat.ref.size(); ++i) {
        const char32_t c = etat.ref[i];
        if (est_lettre_jouable(c)) {
            exiger(etat.soluce[i] == U'*', "une lettre jouable est cachée par *", etat);
            ++caches[c];
            ++jouables;
        } else {
            exiger(etat.soluce[i] == c, "un autre caractère reste lui-même", etat);
        }
    }
    exiger(etat.lettres_restantes == jouables, "le reste compte les lettres jouables", etat);
    verifier_lettres(etat, caches, ordre_initialisation);
    exiger(etat.propal.empty(), "l'initialisation vide la proposition", etat);
    exiger(etat.lettres_trouvees == avant.lettres_trouvees, "l'initialisation garde le compte trouvé", etat);
    exiger(etat.erreur_mots == avant.erreur_mots, "l'initialisation ne touche pas erreur_mots", etat);
    exiger(avant.propal.empty() ? etat.marque_enregistre == avant.marque_enregistre : !etat.marque_enregistre,
           "vider une proposition est une modification", etat);
    verifier_instantane(etat);
    return true;
}

// Where the proposal puts the reference's character on a "*", the character is
// revealed and counted (a "*" of the reference's own stays and still counts);
// nothing else of the found text changes.
void verifier_lettres_revelees(const etat_partie& etat, const etat_partie& avant) {
    int revelees = 0;
    for (std::size_t i = 0; i < avant.soluce.size(); ++i) {
        const bool bien_placee = avant.soluce[i] == U'*' && i < etat.ref.size() && i < etat.propal.size() &&
                                 etat.propal[i] == etat.ref[i];
        if (bien_placee) ++revelees;
        exiger(etat.soluce[i] == (bien_placee ? etat.ref[i] : avant.soluce[i]),
               "seul un * sous une lettre bien placée change, en la lettre de la référence", etat);
    }
    exiger(etat.lettres_trouvees == revelees, "le compte trouvé compte les lettres révélées", etat);
    exiger(etat.lettres_restantes == static_cast<int>(compter(etat.soluce, U'*')),
           "le reste compte les * du texte trouvé", etat);
    std::map<char32_t, int> caches;
    for (const char32_t c : etat.ref) {
        if (est_lettre_jouable(c)) ++caches[c];
    }
    for (const char32_t c : etat.soluce) {
        if (est_lettre_jouable(c)) --caches[c];
    }
    verifier_lettres(etat, caches, ordre_recompte);
}

void verifier_ecart(const etat_partie& etat, const etat_partie& avant) {
    const ecart_mots& e = etat.ecart_mots;
    exiger(!e.mot_trouve.empty() && e.mot_trouve.size() != e.mot_propose.size(),
           "un écart oppose deux mots de longueurs différentes", etat);
    exiger(avant.soluce.find(e.mot_trouve) != texte::npos, "le mot trouvé vient du texte trouvé", etat);
    exiger(e.numero_mot >= 1, "les mots se numérotent à partir de 1", etat);
    exiger(e.debut_mot_propose >= 1, "les positions comptent à partir de 1", etat);
    // An empty proposal word may stand past the proposal's end: the walk goes on beyond it.
    const auto debut = static_cast<std::size_t>(e.debut_mot_propose - 1);
    exiger(e.mot_propose.empty() ||
               (debut < etat.propal.size() && etat.propal.compare(debut, e.mot_propose.size(), e.mot_propose) == 0),
           "le mot proposé se trouve à sa position dans la proposition", etat);
    exiger(vue(etat) == vue(avant), "un écart remet les quatre valeurs de l'instantané", etat);
}

// The recount on its own, on the state as a check left it.
void recompter(const etat_partie& etat, const temoin::partie& m) {
    etat_partie e = etat;
    temoin::partie attendu = m;
    recompter_lettres(e);
    temoin::recompter(attendu);
    comparer_partie(e, attendu, "recompter_lettres");
}

// The journal of the game, kept by the game's functions and by the witness
// side by side, with what undo and redo need.
struct verification_notee {
    verification_faite faite;
    entree_journal entree;
    temoin::entree entree_temoin;
    temoin::partie avant, apres;  // the witness's game just before and after the check
};

struct journal_suivi {
    journal entrees;
    std::vector<temoin::entree> entrees_temoin;
    std::vector<verification_notee> faites, annulees;  // undo, then redo, newest last

    void vider() { *this = {}; }
};

// Names as game masters type them: empty, repeated, differing only in case
// or spacing, with brackets that a forum would take for tags.
texte nom_tape(const texte& proposition) {
    static const texte noms[] = {U"",       U" ",          U"Ana",      U"ana",           U" ANA\t",
                                 U"A na",   U"a\u00A0 NA", U"Zoé",      U"ZOÉ",           U"Zoe",
                                 U"[b]Bob", U"Bob[/b]",    U"[i]\r\n", U"\u2003Léa ", U"[",
                                 U"]"};
    std::size_t somme = 0;
    for (const char32_t c : proposition) somme += c;
    const std::size_t k = somme % (std::size(noms) + 2);
    if (k == std::size(noms)) return proposition;  // any characters at all
    if (k == std::size(noms) + 1) return U"[" + proposition + U"]";
    return noms[k];
}

void comparer_entree(const entree_journal& e, const temoin::entree& m, const etat_partie& etat) {
    comparer(e.numero == m.numero, "noter_verification", "numero", etat);
    comparer_textes(e.proposition, m.proposition, "noter_verification", "proposition", etat);
    comparer_textes(e.lettres_revelees, m.lettres_revelees, "noter_verification", "lettres_revelees", etat);
    comparer_textes(e.soluce, m.soluce, "noter_verification", "soluce", etat);
    comparer(e.lettres_trouvees == m.trouvees, "noter_verification", "lettres_trouvees", etat);
    comparer(e.lettres_restantes == m.restantes, "noter_verification", "lettres_restantes", etat);
    comparer_textes(e.joueur, m.joueur, "nom_joueur", "joueur", etat);
}

void verifier_bilan(const journal_suivi& j, const etat_partie& etat) {
    exiger(j.entrees.size() == j.entrees_temoin.size(), "le journal suit le témoin", etat);
    comparer_textes(bilan_forum(j.entrees), temoin::bilan(j.entrees_temoin), "bilan_forum", "bilan", etat);
}

void verifier(etat_partie& etat, temoin::partie& m, journal_suivi& j, const texte& tapee) {
    const etat_partie avant = etat;
    const temoin::partie m_avant = m;
    const verification_jouee jouee = jouer_verification(etat);
    const resultat_verification& resultat = jouee.resultat;
    const temoin::resultat attendu = temoin::verifier(m);
    comparer(resultat.refus == refus_du_temoin(attendu.r), "verifier_proposition", "refus", etat);
    comparer(resultat.ecart_trouve == attendu.ecart, "verifier_proposition", "écart trouvé", etat);
    comparer_partie(etat, m, "verifier_proposition");
    recompter(etat, m);

    const message* refus_attendu = nullptr;
    if (avant.soluce.empty()) {
        refus_attendu = &message_partie_non_initialisee;
    } else if (avant.propal.empty()) {
        refus_attendu = &message_proposition_absente;
    } else if (avant.propal.size() > taille_maximale) {
        refus_attendu = &message_taille_depassee;
    }
    if (refus_attendu) {
        exiger(resultat.refus == *refus_attendu && !resultat.ecart_trouve,
               "le premier refus applicable est rendu", etat);
        exiger(meme_etat(etat, avant), "un refus ne change rien", etat);
        exiger(!jouee.faite, "un refus ne se note pas", etat);
        return;
    }
    exiger(!resultat.refus, "une vérification possible n'est pas refusée", etat);
    exiger(!etat.erreur_mots, "erreur_mots est retombé après la vérification", etat);
    exiger(etat.soluce.size() == avant.soluce.size(), "la vérification garde la longueur du texte trouvé", etat);
    exiger(etat.ref == avant.ref, "la vérification ne touche pas la référence", etat);
    exiger(etat.propal.size() <= avant.propal.size(), "la règle de l'apostrophe ne fait qu'ôter", etat);
    if (etat.propal != avant.propal) {
        exiger(!etat.marque_enregistre, "réécrire la proposition est une modification", etat);
    }
    if (resultat.ecart_trouve) {
        verifier_ecart(etat, avant);
    } else {
        exiger(etat.ecart_mots.mot_trouve.empty() && etat.ecart_mots.mot_propose.empty(),
               "sans écart les deux mots sont vides", etat);
        verifier_lettres_revelees(etat, avant);
    }
    verifier_instantane(etat);

    exiger(jouee.faite.has_value() == !resultat.ecart_trouve, "seule une vérification acceptée se note", etat);
    if (!jouee.faite) return;
    verification_notee n{*jouee.faite, noter_verification(j.entrees, *jouee.faite, U"2024-05-01T14:03:22"),
                         temoin::noter(j.entrees_temoin, m_avant.soluce, m), m_avant, m};
    // The player named in the journal's table.
    const texte nom = nom_tape(tapee);
    n.entree.joueur = nom_joueur(nom);
    n.entree_temoin.joueur = temoin::sans_blancs_autour(nom);
    comparer_entree(n.entree, n.entree_temoin, etat);
    j.entrees.push_back(n.entree);
    j.entrees_temoin.push_back(n.entree_temoin);
    j.faites.push_back(std::move(n));
    j.annulees.clear();  // a new check forgets what could be redone
    verifier_bilan(j, etat);
}

// Undo puts back every value the check changed, the proposal as checked,
// and leaves ref and the last mismatch as they stand; redo brings the check
// back. Either is a change of the game: it no longer counts as saved.
void annuler_ou_retablir(etat_partie& etat, temoin::partie& m, journal_suivi& j, bool annuler) {
    std::vector<verification_notee>& depart = annuler ? j.faites : j.annulees;
    std::vector<verification_notee>& arrivee = annuler ? j.annulees : j.faites;
    if (depart.empty()) return;
    verification_notee n = std::move(depart.back());
    depart.pop_back();
    temoin::partie attendu = annuler ? n.avant : n.apres;
    attendu.propal = n.apres.propal;
    attendu.ref = m.ref;
    attendu.ecart = m.ecart;
    attendu.enregistre = false;
    if (annuler) {
        annuler_verification(etat, n.faite);
        j.entrees.pop_back();
        j.entrees_temoin.pop_back();
    } else {
        retablir_verification(etat, n.faite);
        j.entrees.push_back(n.entree);
        j.entrees_temoin.push_back(n.entree_temoin);
    }
    m = attendu;
    comparer_partie(etat, m, annuler ? "annuler_verification" : "retablir_verification");
    arrivee.push_back(std::move(n));
    verifier_bilan(j, etat);
    verifier_message_forum(etat, m);
}

// The area's paste and its focus loss.
texte saisir_proposition(const texte& presse_papiers, bool clic_gauche, const etat_partie& etat) {
    comparer_textes(normaliser_proposition(presse_papiers), temoin::normaliser(presse_papiers),
                    "normaliser_proposition", "texte collé tel quel", etat);
    bool lu = false;
    const auto lire = [&] {
        lu = true;
        return presse_papiers;
    };
    texte collee = coller_proposition(clic_gauche ? presse_papiers : texte{}, !clic_gauche, lire);
    comparer_textes(collee, temoin::coller(clic_gauche ? presse_papiers : texte{}, !clic_gauche, presse_papiers),
                    "coller_proposition", "proposition", etat);
    exiger(lu != clic_gauche, "le presse-papiers est lu au clic droit dans une boîte vide", etat);
    lu = false;
    exiger(coller_proposition(U"x", true, lire) == U"x" && !lu, "une boîte pleine ne colle rien", etat);
    exiger(collee.size() == presse_papiers.size() && compter(collee, U'\\') == 0 &&
               compter(collee, U'?') == compter(presse_papiers, U'?') + compter(presse_papiers, U'\\'),
           "le collage change chaque \\ en ?", etat);

    const texte normale = normaliser_proposition(collee);
    comparer_textes(normale, temoin::normaliser(collee), "normaliser_proposition", "proposition", etat);
    exiger(normale.size() <= collee.size(), "la normalisation ne fait que réduire", etat);
    exiger(compter(normale, U'\\') == 0 && compter(normale, U'\r') == 0 && compter(normale, U'\n') == 0,
           "la proposition normale n'a ni \\ ni saut de ligne", etat);
    exiger(normale.find(U"  ") == texte::npos, "la proposition normale n'a pas deux espaces de suite", etat);
    return normale;
}

// A store edited by other means: a found text over 600 characters, restored
// as it stands and snapshotted, as start-up does.
void allonger_soluce(etat_partie& etat, temoin::partie& m) {
    const std::size_t taille = taille_maximale + 1 + etat.ref.size() % 64;
    etat.ref = repeter(etat.ref, taille);
    etat.soluce = repeter(etat.soluce, taille);
    prendre_instantane(etat);
    m.ref = etat.ref;
    m.soluce = etat.soluce;
    m.prendre_instantane();
}

// A game under way when the reference is typed: every value of the state,
// shown or not, already set by earlier operations, none of them fresh.
void reprendre_partie(etat_partie& etat, temoin::partie& m, const texte& graine) {
    const int n = static_cast<int>(graine.size());
    etat.soluce = m.soluce = graine + U"*";
    etat.propal = m.propal = graine;
    etat.lettres = m.lettres = U"Z ";
    etat.lettres_trouvees = m.trouvees = 1 + n % 600;
    etat.lettres_restantes = m.restantes = 1 + n;
    etat.instantane = {U"*Q", U"Q ", 7, 2};
    m.inst_soluce = U"*Q";
    m.inst_lettres = U"Q ";
    m.inst_trouvees = 7;
    m.inst_restantes = 2;
    for (std::size_t k = 0; k < ordre_initialisation.size(); ++k) {
        etat.compteurs[k] = static_cast<int>(k) + 1;
        m.c[temoin::ordre_init[k]] = static_cast<int>(k) + 1;
    }
    etat.marque_enregistre = m.enregistre = true;
    etat.ecart_mots = {U"AB", U"A", 2, 4};
    m.ecart = {U"AB", U"A", 2, 4};
}

// The reference area typed into and left, as the game master does.
void taper_reference(etat_partie& etat, temoin::partie& m, const texte& tapee) {
    etat.ref = nettoyer_reference(tapee);
    comparer_textes(etat.ref, temoin::nettoyer_reference(tapee), "nettoyer_reference", "ref", etat);
    exiger(compter(etat.ref, U'\r') == 0 && compter(etat.ref, U'\n') == 0,
           "la référence nettoyée n'a plus de saut de ligne", etat);
    exiger(etat.ref.empty() || (etat.ref.front() != U' ' && etat.ref.back() != U' ') ||
               tapee.find_first_of(U"\r\n") != texte::npos,
           "la référence nettoyée ne commence ni ne finit par un espace, sauf saut de ligne", etat);
    m.ref = etat.ref;
}

void jouer(const options& opt, const std::vector<saisie>& textes) {
    etat_partie etat;
    temoin::partie m;
    journal_suivi j;
    const bool en_cours = textes[0].marque == partie_en_cours;
    if (en_cours) reprendre_partie(etat, m, textes[0].t);
    taper_reference(etat, m, textes[0].t);
    if (opt.longueur_limite() && !etat.ref.empty()) {
        etat.ref = repeter(etat.ref, taille_maximale - 1 + static_cast<std::size_t>(opt.ecart_limite() % 3));
    }
    m.ref = etat.ref;
    if (opt.proposition_avant_initialisation() && textes.size() > 1) {
        etat.propal = textes[1].t;
        etat.marque_enregistre = true;
        m.propal = etat.propal;
        m.enregistre = true;
    }
    const bool initialisee = initialiser(etat, m);
    verifier_message_forum(etat, m);
    if (en_cours && !initialisee) return;  // the old game's values stay as they were
    if (etat.soluce.empty()) {
        // No puzzle: a check is refused whatever the proposal.
        etat.propal = textes.size() > 1 ? textes[1].t : U"A";
        m.propal = etat.propal;
        verifier(etat, m, j, etat.propal);
        return;
    }
    if (opt.soluce_longue()) allonger_soluce(etat, m);

    for (std::size_t k = 1; k < textes.size(); ++k) {
        if (textes[k].marque == nouvelle_reference) {
            // A new puzzle typed over the game under way: a new journal.
            taper_reference(etat, m, textes[k].t);
            if (initialiser(etat, m)) j.vider();
            verifier_message_forum(etat, m);
            continue;
        }
        if (textes[k].marque == annuler_retablir) {
            for (const char32_t c : textes[k].t) annuler_ou_retablir(etat, m, j, c % 2 == 0);
            continue;
        }
        texte propal = saisir_proposition(textes[k].t, opt.collage_clic_gauche(), etat);
        if (opt.proposition_longue() && !propal.empty()) {
            propal = repeter(propal, taille_maximale + k % 2);
        }
        etat.propal = propal;
        m.propal = propal;
        if (opt.reference_raccourcie() && k == 1) {
            etat.ref.resize(etat.ref.size() * (textes[k].t.size() % 4) / 4);
            m.ref = etat.ref;
        }
        verifier(etat, m, j, textes[k].t);
        verifier_message_forum(etat, m);
    }
}

}  // namespace
}  // namespace vorel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    if (taille == 0) return 0;
    vorel::jouer({octets[0]}, vorel::decoder(octets + 1, taille - 1));
    return 0;
}
