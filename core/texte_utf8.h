#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "texte.h"

namespace vorel {

// The file holds UTF-8; the game works on code points. A surrogate or a
// value past U+10FFFF, which no text area gives, is written as U+FFFD.
std::string en_utf8(std::u32string_view t);
// Bytes that are not UTF-8 are decoded as Qt decodes them (U+FFFD for each
// bad sequence), a leading byte-order mark kept.
texte depuis_utf8(std::string_view octets);
// The bytes of en_utf8(t) written at `octets`, which has room for 4 bytes a
// character, without counting them first; how many.
std::size_t ecrire_utf8(std::u32string_view t, char* octets);
// The size of en_utf8(t), counted without making it.
std::size_t octets_utf8(std::u32string_view t);
// Whether depuis_utf8 gives back every byte's character as it is.
bool utf8_bien_forme(std::string_view octets);

// A text held as its UTF-8 bytes: the journal keeps thousands of checks,
// each of two long texts, in a quarter of the memory of a texte, and the
// file stores and gives back these bytes without a conversion. Its bytes are
// always well formed when read, so that the bytes and the characters say the
// same.
class texte_utf8 {
public:
    texte_utf8() = default;
    // Implicit: the game gives its texts as it holds them.
    texte_utf8(std::u32string_view t) : octets_(en_utf8(t)) {}
    texte_utf8(const texte& t) : texte_utf8(std::u32string_view(t)) {}
    texte_utf8(const char32_t* t) : texte_utf8(std::u32string_view(t)) {}

    // Bytes as a file gave them, judged when first read: kept when well
    // formed, decoded and written again otherwise. A restored journal holds
    // thousands of them, of which the window shows a few.
    static texte_utf8 depuis_octets(std::string_view octets) { return texte_utf8(octets, true); }

    // The same characters whether the bytes were judged yet or not.
    texte en_texte() const { return depuis_utf8(octets_); }
    operator texte() const { return en_texte(); }  // NOLINT: read where a texte is wanted
    const std::string& octets() const {
        if (a_juger_) juger();
        return octets_;
    }
    bool empty() const { return octets_.empty(); }  // bad bytes decode to at least one U+FFFD
    // In characters, as the game counts them.
    std::size_t longueur() const;

    friend bool operator==(const texte_utf8& a, const texte_utf8& b) { return a.octets() == b.octets(); }

private:
    texte_utf8(std::string_view octets, bool a_juger) : octets_(octets), a_juger_(a_juger) {}

    void juger() const;

    // Written again, once, by the first reading of bytes that are not well formed.
    mutable std::string octets_;
    mutable bool a_juger_ = false;
};

}  // namespace vorel
