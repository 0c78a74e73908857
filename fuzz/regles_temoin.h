/*
 * Text goes through cleaning functions first, then a `partie` carries the whole state of one game
 * through the checks. `initialiser` hides the reference text behind stars and takes the first
 * snapshot; `verifier` then compares word lengths, reveals matching letters, recounts, and either
 * renews that snapshot or returns to it. `noter` turns the difference between two found texts into
 * a journal entry, and `message_forum` and `bilan` render the game and the journal as forum
 * markup. Positions in `ref`, `soluce` and `propal` must line up, because letters are compared
 * index by index.
 */
#pragma once
// A second, deliberately plain account of the game's rules, written character
// by character and shared with nothing of the game's own code, so that the
// fuzz target can judge each result of the game against it. Slow and literal
// on purpose: positions count from 1 as in the rules, tables are plain loops.
#include <QChar>
#include <cstddef>
#include <string>
#include <vector>

namespace temoin {

using texte = std::u32string;

// Position i (from 1) of t, or 0 when t has no character there.
inline char32_t a(const texte& t, std::size_t i) { return i >= 1 && i <= t.size() ? t[i - 1] : 0; }

// The index of a letter here is also its slot in `compteurs`, so this list must stay shorter than
// 64 letters. Both order lists below hold the same 42 letters in other sequences; a letter missing
// from one would be counted but never listed.
inline constexpr char32_t lettres_jouables[] =
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÄÇÈÉÊËÎÏÔÖÙÛÜŒ";
inline constexpr char32_t ordre_init[] = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÇÉÈÊÙÛŒÔÎÄËÏÖÜ";
inline constexpr char32_t ordre_recompte[] = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÇÙÉÛÂÊÈŒÔÎÄËÏÖÜ";
// The star is included so that hidden letters count toward a word's length. Æ is here but not
// playable: it belongs to a word yet is shown from the start.
inline constexpr char32_t caracteres_de_mot[] =
    U".,(’)]'[²/*-ABCDEFGHIJKLMNOPQRSTUVWXYZÀÉÈÙÂÊÎÔÛÄËÏÖÜÇŒÆ";
inline constexpr char32_t micro = U'µ';

inline bool dans(const char32_t* liste, char32_t c) {
    // `a` gives 0 outside the text, and 0 is in no list, which is what ends loops such as `while
    // (de_mot(a(t, i)))`.
    if (c == 0) return false;
    for (const char32_t* x = liste; *x; ++x)
        if (*x == c) return true;
    return false;
}
inline bool jouable(char32_t c) { return dans(lettres_jouables, c); }
inline bool de_mot(char32_t c) { return dans(caracteres_de_mot, c); }

// a to z and the small letters of Latin-1 by hand; the platform's one-to-one
// mapping for the rest.
inline char32_t capitale(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    // The excluded 0xF7 is the division sign, which has no capital. ÿ (0xFF) stays out of the
    // range because subtracting 32 would give ß; its capital lies outside Latin-1.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == U'ÿ') return U'Ÿ';
    if (c == U'œ') return U'Œ';
    return QChar::toUpper(c);
}

inline texte majuscules(const texte& t) {
    texte r;
    for (std::size_t i = 1; i <= t.size(); ++i) r += capitale(a(t, i));
    return r;
}

// Removes plain spaces only; tabs and line breaks at the ends stay.
inline texte rogner(texte t) {
    while (!t.empty() && t[t.size() - 1] == U' ') t.erase(t.size() - 1, 1);
    while (!t.empty() && t[0] == U' ') t.erase(0, 1);
    return t;
}

// Replaces one character by one, so the length is unchanged and "\r\n" becomes two marks for
// `apparier_marqueurs` to join.
inline texte marquer_sauts(const texte& t) {
    texte r;
    for (std::size_t i = 1; i <= t.size(); ++i) {
        const char32_t c = a(t, i);
        r += (c == U'\r' || c == U'\n') ? micro : c;
    }
    return r;
}

// Pairs are taken from the left without overlap: two marks give one space, three give a space and
// a lone mark. A single "\n" therefore stays as a mark.
inline texte apparier_marqueurs(const texte& t) {
    texte r;
    std::size_t i = 1;
    while (i <= t.size()) {
        if (a(t, i) == micro && a(t, i + 1) == micro) {
            r += U' ';
            i += 2;
        } else {
            r += a(t, i);
            i += 1;
        }
    }
    return r;
}

// Each turn drops one space of the first pair found, so "A   B" needs two turns; the text shrinks
// every time, which ends the loop.
inline texte reduire_espaces(texte t) {
    for (;;) {
        const auto deux = t.find(U"  ");
        if (deux == texte::npos) return t;
        t.erase(deux, 1);
    }
}

inline texte nettoyer_reference(const texte& ref) {
    if (ref.empty()) return ref;
    // Trimming comes before the breaks are turned into spaces, so "ABC\r\n" ends as "ABC " with
    // its final space. Double spaces are left for `initialiser` to reduce.
    return apparier_marqueurs(marquer_sauts(rogner(majuscules(ref))));
}

inline texte normaliser(const texte& propal) {
    if (propal.empty()) return propal;
    texte t = propal;
    for (std::size_t i = 2; i <= t.size(); ++i) {
        if (a(t, i) == U'?' && a(t, i - 1) != U' ' && a(t, i + 1) != U' ') t.erase(i - 1, 1);
    }
    t = reduire_espaces(apparier_marqueurs(marquer_sauts(rogner(majuscules(t)))));
    // Must follow the loop above: a backslash is how a question mark glued to its neighbours gets
    // through, "A\B" giving "A?B".
    for (char32_t& c : t)
        if (c == U'\\') c = U'?';
    return majuscules(t);
}

inline texte coller(const texte& propal, bool bouton_droit, const texte& presse_papiers) {
    // The clipboard is used only for a right click on an empty proposal; otherwise the proposal
    // itself comes back, with its backslashes replaced.
    texte t = bouton_droit && propal.empty() ? presse_papiers : propal;
    for (char32_t& c : t)
        if (c == U'\\') c = U'?';
    return t;
}

struct compteurs {
    int n[64] = {};
    int& operator[](char32_t lettre) {
        for (int k = 0; lettres_jouables[k]; ++k)
            if (lettres_jouables[k] == lettre) return n[k];
        // All letters that are not playable share this last slot, so callers test `jouable` before
        // counting.
        return n[63];
    }
};

inline texte lister(compteurs& c, const char32_t* ordre) {
    texte r;
    for (const char32_t* x = ordre; *x; ++x) {
        // Counts of 2 for A and 1 for B give "AA B ", with a space after each group, the last
        // included. A count of zero or less writes nothing.
        for (int k = 0; k < c[*x]; ++k) r += *x;
        if (c[*x] > 0) r += U' ';
    }
    return r;
}

struct ecart {
    texte mot_trouve, mot_propose;
    int numero_mot = 0, debut_mot_propose = 0;
};

struct partie {
    texte ref, soluce, propal, lettres;
    int trouvees = 0, restantes = 0;
    texte inst_soluce, inst_lettres;
    int inst_trouvees = 0, inst_restantes = 0;
    bool erreur_mots = false;
    bool enregistre = false;
    compteurs c;
    temoin::ecart ecart;

    // The snapshot covers the four values a rejected check must put back. `propal` and `c` are not
    // among them.
    void prendre_instantane() {
        inst_soluce = soluce;
        inst_lettres = lettres;
        inst_trouvees = trouvees;
        inst_restantes = restantes;
    }
    void propal_changee(const texte& nouvelle) {
        // Setting the same text again leaves `enregistre` as it was; only a real change clears it.
        if (nouvelle != propal) enregistre = false;
        propal = nouvelle;
    }
};

enum class refus { aucun, reference_absente, taille, non_initialisee, proposition_absente };

inline refus initialiser(partie& j) {
    if (j.ref.empty()) return refus::reference_absente;
    // The length is measured before double spaces are reduced. Both refusals return before the
    // game is touched.
    if (j.ref.size() > 600) return refus::taille;
    j.soluce.clear();
    j.lettres.clear();
    j.propal_changee(U"");
    j.restantes = 0;
    j.c = {};
    // The reference itself is reduced, not a copy, so that `soluce` has exactly one character for
    // each of its own. "LE CHAT" then gives "** ****", the letters "A C E H L T " and 6 remaining.
    j.ref = reduire_espaces(j.ref);
    for (std::size_t i = 1; i <= j.ref.size(); ++i) {
        const char32_t r = a(j.ref, i);
        if (jouable(r)) {
            j.soluce += U'*';
            j.c[r] += 1;
        } else {
            j.soluce += r;
        }
    }
    for (const char32_t* x = ordre_init; *x; ++x) {
        const int n = j.c[*x];
        if (n == 0) continue;
        for (int k = 0; k < n; ++k) j.lettres += *x;
        j.restantes += n;
        j.lettres += U' ';
    }
    j.prendre_instantane();
    return refus::aucun;
}

// True on a mismatch.
inline bool verifier_mots(partie& j) {
    texte t = j.propal;
    for (std::size_t i = 1; i <= t.size(); ++i) {
        // Position i + 1 is index i for `erase`, so the space after the apostrophe goes: "L' EAU"
        // becomes "L'EAU". The shortened text is stored back in the game, since `verifier`
        // compares it with the reference by position.
        if ((a(t, i) == U'\'' || a(t, i) == U'’') && a(t, i + 1) == U' ') t.erase(i, 1);
    }
    j.propal_changee(t);
    const texte& soluce = j.soluce;
    const texte& propose = j.propal;
    std::size_t f = 1, p = 1;
    int n = 1;
    j.ecart.mot_trouve.clear();
    j.ecart.mot_propose.clear();
    // Each turn reads one word from both texts, compares lengths, then skips one separator in
    // each. Against "** ****", "LE CHIEN" stops at word 2 with 5 characters for 4; p is then 9, so
    // the proposed word starts at 9 - 5 = 4. On a mismatch both words stay in `ecart`; without one
    // they end empty, but the two numbers keep their earlier values.
    for (;;) {
        // The end is judged by f, the position in the found text. "LE" against "** ****" has f at
        // 4 after the first word, not 3, so the walk goes on and the missing second word is a
        // mismatch.
        if (f == propose.size() + 1 || f > soluce.size()) return false;
        while (de_mot(a(soluce, f))) j.ecart.mot_trouve += a(soluce, f++);
        while (de_mot(a(propose, p))) j.ecart.mot_propose += a(propose, p++);
        // Where the found text has no word, as between two separators, nothing is compared and the
        // word number does not move.
        if (!j.ecart.mot_trouve.empty()) {
            if (j.ecart.mot_propose.size() != j.ecart.mot_trouve.size()) {
                j.ecart.numero_mot = n;
                j.ecart.debut_mot_propose = static_cast<int>(p - j.ecart.mot_propose.size());
                j.erreur_mots = true;
                return true;
            }
            n += 1;
        }
        j.ecart.mot_trouve.clear();
        j.ecart.mot_propose.clear();
        f += 1;
        p += 1;
    }
}

inline void recompter(partie& j) {
    // Rebuilt from zero each time, so counts left by a rejected check do not carry over. With "LE
    // ****" found for "LE CHAT", L and E are subtracted, leaving "A C H T " and 4 hidden.
    j.c = {};
    for (std::size_t i = 1; i <= j.ref.size(); ++i)
        if (jouable(a(j.ref, i))) j.c[a(j.ref, i)] += 1;
    int caches = 0;
    for (std::size_t i = 1; i <= j.soluce.size(); ++i) {
        const char32_t s = a(j.soluce, i);
        if (s == U'*') caches += 1;
        else if (jouable(s)) j.c[s] -= 1;
    }
    j.lettres = lister(j.c, ordre_recompte);
    j.restantes = caches;
}

struct resultat {
    refus r = refus::aucun;
    bool ecart = false;
};

inline resultat verifier(partie& j) {
    if (j.soluce.empty()) return {refus::non_initialisee};
    if (j.propal.empty()) return {refus::proposition_absente};
    if (j.propal.size() > 600) return {refus::taille};
    // A mismatch does not stop the check here: letters are revealed and recounted as usual, then
    // undone below.
    const bool ecart = verifier_mots(j);
    // Counts the letters of this check alone; those already revealed no longer show a star and are
    // not counted again.
    j.trouvees = 0;
    texte nouveau;
    const std::size_t n = j.soluce.size();
    for (std::size_t i = 1; i <= n; ++i) {
        const char32_t r = a(j.ref, i), p = a(j.propal, i);
        char32_t s = a(j.soluce, i);
        // Where the reference has no character left, nothing is revealed.
        if (r != 0 && p == r && s == U'*') {
            j.trouvees += 1;
            s = r;
        }
        nouveau += s;
    }
    j.soluce = nouveau;
    recompter(j);
    if (!j.erreur_mots) {
        j.prendre_instantane();
    } else {
        // Back to the state after the last accepted check, or after `initialiser` if there was
        // none. The proposal keeps its corrected apostrophes.
        j.soluce = j.inst_soluce;
        j.restantes = j.inst_restantes;
        j.trouvees = j.inst_trouvees;
        j.lettres = j.inst_lettres;
        j.erreur_mots = false;
    }
    return {refus::aucun, ecart};
}

inline texte chiffres(int n) {
    if (n == 0) return U"0";
    texte r;
    const bool negatif = n < 0;
    // Widened before the sign changes, because the opposite of the smallest `int` does not fit in
    // an `int`.
    long long v = negatif ? -static_cast<long long>(n) : n;
    while (v > 0) {
        r.insert(r.begin(), static_cast<char32_t>(U'0' + v % 10));
        v /= 10;
    }
    return negatif ? U"-" + r : r;
}

inline texte message_forum(const partie& j) {
    const texte crlf = U"\r\n";
    texte m = U"[font=Courier New][size=5]" + j.soluce + U"[/size][/font]" + crlf;
    // Zero remaining means the game is won, and the message then leaves out the counts and the
    // letter list.
    if (j.restantes != 0) {
        m += U"[b][color=#FF0000]" + chiffres(j.trouvees) + U"[/color][/b] lettre(s) trouvée(s). " + crlf;
        m += U"[b][color=#FF0000]" + chiffres(j.restantes) + U"[/color][/b] lettres à placer " + crlf;
        m += U"[font=Courier New][size=5][color=#4132F5]" + j.lettres + U"[/color][/size][/font]" + crlf;
    } else {
        m += crlf;
        m += U"[b][color=#FF0000]Bravo, c'est gagné ![/color][/b]" + crlf;
    }
    return m;
}

// The journal: one entry per accepted check, as the game master reads it.
struct entree {
    int numero = 0;
    texte proposition, lettres_revelees, soluce;
    int trouvees = 0, restantes = 0;
    texte joueur;
};

// The entry of a check accepted on a game whose found text was `soluce_avant`.
inline entree noter(const std::vector<entree>& journal, const texte& soluce_avant, const partie& apres) {
    entree e;
    // Follows the last entry's number, not the journal's size, so numbering goes on even if
    // earlier entries are gone.
    e.numero = journal.empty() ? 1 : journal[journal.size() - 1].numero + 1;
    e.proposition = apres.propal;
    for (std::size_t i = 1; i <= soluce_avant.size(); ++i) {
        const char32_t s = a(apres.soluce, i);
        // A letter is new where a star stood before and none stands now, so `soluce_avant` must be
        // copied before `verifier` overwrites it. From "** ****" to "LE ****" this gives "LE", in
        // text order. `joueur` is left empty for the caller.
        if (a(soluce_avant, i) == U'*' && s != U'*' && s != 0) e.lettres_revelees += s;
    }
    e.soluce = apres.soluce;
    e.trouvees = apres.trouvees;
    e.restantes = apres.restantes;
    return e;
}

// White space as the platform tells it: spaces of every kind, tabs, line breaks.
inline bool blanc(char32_t c) { return QChar::isSpace(c); }

// What can break a line or turn the text around becomes a space: control
// characters, line and paragraph separators, bidirectional controls.
inline char32_t sur_une_ligne(char32_t c) {
    const bool bidi = (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    const QChar::Category g = QChar::category(c);
    const bool coupe = g == QChar::Other_Control || g == QChar::Separator_Line || g == QChar::Separator_Paragraph;
    return bidi || coupe ? U' ' : c;
}

// A name as the game keeps it: on one line, without white space around it.
inline texte sans_blancs_autour(const texte& brut) {
    texte t;
    for (const char32_t c : brut) t += sur_une_ligne(c);
    // For a blank name `debut` ends one past `fin` and the copy below writes nothing; `fin` cannot
    // drop under 0 because it stops at `debut` - 1.
    std::size_t debut = 1, fin = t.size();
    while (debut <= fin && blanc(a(t, debut))) debut += 1;
    while (fin >= debut && blanc(a(t, fin))) fin -= 1;
    texte r;
    for (std::size_t i = debut; i <= fin; ++i) r += a(t, i);
    return r;
}

// Two spellings of one player: inner runs of white space as one space, capitals.
inline texte cle_joueur(const texte& nom) {
    const texte t = sans_blancs_autour(nom);
    texte r;
    for (std::size_t i = 1; i <= t.size(); ++i) {
        if (blanc(a(t, i))) {
            // Only the first blank of a run writes a space. The text is already trimmed, so a
            // blank always has a character before it.
            if (!blanc(a(t, i - 1))) r += U' ';
        } else {
            r += capitale(a(t, i));
        }
    }
    return r;
}

// A name can open no tag: a word joiner after every "[".
inline texte neutre(const texte& t) {
    texte r;
    for (std::size_t i = 1; i <= t.size(); ++i) {
        r += a(t, i);
        if (a(t, i) == U'[') r += U'\u2060';
    }
    return r;
}

// French keeps the singular for 0 as well as 1.
inline texte mot_lettres(long long n) { return n >= 2 || n <= -2 ? U" lettres" : U" lettre"; }
inline texte rouge(long long n) {
    texte chiffres_n;
    for (const char c : std::to_string(n)) chiffres_n += static_cast<char32_t>(c);
    return U"[b][color=#FF0000]" + chiffres_n + U"[/color][/b]";
}

// The revealed letters grouped: playable ones by letter in the recount's
// order, then the others as they came.
inline texte grouper(const texte& t) {
    compteurs c;
    texte autres;
    for (std::size_t i = 1; i <= t.size(); ++i) {
        if (jouable(a(t, i))) c[a(t, i)] += 1;
        else autres += a(t, i);
    }
    texte r = lister(c, ordre_recompte);
    // Drops the space `lister` leaves after its last group, so "TAÆT" gives "A TT Æ" with single
    // spaces.
    if (!r.empty()) r.erase(r.size() - 1, 1);
    if (!autres.empty() && !r.empty()) r += U' ';
    return r + autres;
}

inline texte bilan(const std::vector<entree>& journal) {
    const texte crlf = U"\r\n";
    texte b = U"[b]Bilan des vérifications[/b]" + crlf;
    struct total {
        texte cle, nom;
        long long lettres = 0;
    };
    std::vector<total> totaux;
    for (const entree& e : journal) {
        const long long n = static_cast<long long>(e.lettres_revelees.size());
        const texte nom = sans_blancs_autour(e.joueur);
        b += chiffres(e.numero) + U". " + (nom.empty() ? texte(U"(sans nom)") : neutre(nom)) + U" : " + rouge(n) +
             mot_lettres(n);
        if (n > 0) b += U" [font=Courier New]" + grouper(e.lettres_revelees) + U"[/font]";
        b += crlf;
        // A check without a name has its line above but enters no total; if no check has a name,
        // the second section is left out.
        if (nom.empty()) continue;
        bool vu = false;
        for (total& t : totaux) {
            if (t.cle == cle_joueur(nom)) {
                t.lettres += n;
                vu = true;
            }
        }
        // The first spelling met is the one displayed; later ones with the same key, such as "LÉA"
        // after "Léa", only add to its total.
        if (!vu) totaux.push_back({cle_joueur(nom), nom, n});
    }
    if (totaux.empty()) return b;
    b += crlf + U"[b]Lettres trouvées par joueur[/b]" + crlf;
    // Best first; a tie keeps the order of each player's first check.
    std::vector<bool> ecrit(totaux.size(), false);
    for (std::size_t fait = 0; fait < totaux.size(); ++fait) {
        std::size_t meilleur = totaux.size();
        for (std::size_t k = 0; k < totaux.size(); ++k) {
            // `totaux.size()` stands for "none chosen yet". Each outer turn marks one player, so
            // an unwritten one remains to be found and `meilleur` is a valid index below.
            if (!ecrit[k] && (meilleur == totaux.size() || totaux[k].lettres > totaux[meilleur].lettres)) meilleur = k;
        }
        ecrit[meilleur] = true;
        b += neutre(totaux[meilleur].nom) + U" : " + rouge(totaux[meilleur].lettres) +
             mot_lettres(totaux[meilleur].lettres) + crlf;
    }
    return b;
}

}  // namespace temoin
