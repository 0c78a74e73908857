#pragma once

#include "core/texte.h"

// The BBCode pieces that both forum posts are made of.
namespace vorel::bbcode {

// The forum wants CR LF line ends.
inline constexpr char32_t fin_ligne[] = U"\r\n";

texte en_chiffres(long long nombre);

// Bold red, as the forum shows the counts.
texte rouge_gras(const texte& t);
inline texte compte_rouge(long long nombre) { return rouge_gras(en_chiffres(nombre)); }

// A text the forum shows as typed, whose square brackets never open or
// close a tag: an invisible word joiner (U+2060) follows each "[", so that no
// tag name stands right after it.
texte sans_balise(const texte& t);

inline texte gras(const texte& t) { return U"[b]" + t + U"[/b]"; }

// Fixed width, so that the letters of a text stand where the players count them.
inline texte chasse_fixe(const texte& t) { return U"[font=Courier New]" + t + U"[/font]"; }

}  // namespace vorel::bbcode
