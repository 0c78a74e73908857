#include "texte_utf8.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include <QString>
#include <QStringDecoder>

namespace vorel {

namespace {

// A surrogate or a value past U+10FFFF, which no text area gives, is written as U+FFFD.
char32_t point_valide(char32_t c) { return (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF ? U'\uFFFD' : c; }

}  // namespace

std::string en_utf8(std::u32string_view t) {
    // Sized once and written through a pointer: a journal of thousands of
    // checks goes through here, each with two texts of 600 characters.
    std::string octets(octets_utf8(t), '\0');
    char* o = octets.data();
    const auto octet = [&o](char32_t v) { *o++ = static_cast<char>(v); };
    for (const char32_t brut : t) {
        const char32_t c = point_valide(brut);
        if (c < 0x80) {
            octet(c);
        } else if (c < 0x800) {
            octet(0xC0 | (c >> 6));
            octet(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            octet(0xE0 | (c >> 12));
            octet(0x80 | ((c >> 6) & 0x3F));
            octet(0x80 | (c & 0x3F));
        } else {
            octet(0xF0 | (c >> 18));
            octet(0x80 | ((c >> 12) & 0x3F));
            octet(0x80 | ((c >> 6) & 0x3F));
            octet(0x80 | (c & 0x3F));
        }
    }
    return octets;
}

std::size_t octets_utf8(std::u32string_view t) {
    std::size_t n = 0;
    for (const char32_t brut : t) {
        const char32_t c = point_valide(brut);
        n += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    }
    return n;
}

namespace {

// Well-formed UTF-8 straight to code points, a leading byte-order mark kept;
// false, with `sortie` left as it is, at the first byte that Qt's decoder
// must judge.
bool decoder_bien_forme(std::string_view octets, texte& sortie) {
    // Not filled beforehand: a fill cost as much as the decoding itself.
    const auto points = std::make_unique_for_overwrite<char32_t[]>(octets.size());
    char32_t* ecrit = points.get();
    const auto* o = reinterpret_cast<const unsigned char*>(octets.data());
    const std::size_t n = octets.size();
    for (std::size_t i = 0; i < n;) {
        // Eight ASCII bytes at a time: most of a game's text.
        std::uint64_t huit;
        if (i + 8 <= n && (std::memcpy(&huit, o + i, 8), (huit & 0x8080808080808080u) == 0)) {
            for (int k = 0; k < 8; ++k) *ecrit++ = o[i + k];
            i += 8;
            continue;
        }
        const unsigned char b = o[i];
        if (b < 0x80) {
            *ecrit++ = b;
            ++i;
            continue;
        }
        const std::size_t longueur = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
        if (longueur == 0 || b > 0xF4 || i + longueur > n) return false;
        char32_t c = b & (0x7F >> longueur);
        for (std::size_t k = 1; k < longueur; ++k) {
            if ((o[i + k] & 0xC0) != 0x80) return false;
            c = (c << 6) | (o[i + k] & 0x3F);
        }
        constexpr char32_t plus_petit[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < plus_petit[longueur] || point_valide(c) != c) return false;
        *ecrit++ = c;
        i += longueur;
    }
    sortie.assign(points.get(), static_cast<std::size_t>(ecrit - points.get()));
    return true;
}

}  // namespace

bool utf8_bien_forme(std::string_view octets) {
    // Every row of a restored journal goes through here: ASCII is passed
    // over eight bytes at a time, up to the first byte that is not.
    const auto* o = reinterpret_cast<const unsigned char*>(octets.data());
    const std::size_t n = octets.size();
    std::size_t i = 0;
    constexpr std::uint64_t hauts_bits = 0x8080808080808080u;
    while (i < n) {
        if (i + 16 <= n) {
            std::uint64_t seize[2];
            std::memcpy(seize, o + i, 16);
            if (((seize[0] | seize[1]) & hauts_bits) == 0) {
                i += 16;
                continue;
            }
        }
        if (i + 8 <= n) {
            std::uint64_t huit;
            std::memcpy(&huit, o + i, 8);
            if (const std::uint64_t hauts = huit & hauts_bits; hauts != 0) {
                i += static_cast<std::size_t>(std::countr_zero(hauts)) / 8;  // little-endian: the first byte first
            } else {
                i += 8;
                continue;
            }
        } else if (o[i] < 0x80) {
            ++i;
            continue;
        }
        const unsigned char b = o[i];
        const auto suite = [&](std::size_t k) { return i + k < n && (o[i + k] & 0xC0) == 0x80; };
        if (b >= 0xC2 && b <= 0xDF) {
            if (!suite(1)) return false;
            i += 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            // No overlong form (E0 80..9F) and no surrogate (ED A0..BF).
            if (!suite(1) || !suite(2) || (b == 0xE0 && o[i + 1] < 0xA0) || (b == 0xED && o[i + 1] >= 0xA0))
                return false;
            i += 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            // No overlong form (F0 80..8F) and nothing past U+10FFFF (F4 90..BF).
            if (!suite(1) || !suite(2) || !suite(3) || (b == 0xF0 && o[i + 1] < 0x90) ||
                (b == 0xF4 && o[i + 1] >= 0x90))
                return false;
            i += 4;
        } else {
            return false;
        }
    }
    return true;
}

texte depuis_utf8(std::string_view octets) {
    // A journal of 300 checks is 360,000 characters: no detour through UTF-16.
    if (texte t; decoder_bien_forme(octets, t)) return t;
    // QString::fromUtf8 drops a leading byte-order mark: a stored text must
    // come back with every character it was saved with, its first one included.
    QStringDecoder decodeur(QStringConverter::Utf8,
                            QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString t = decodeur(QByteArrayView(octets.data(), static_cast<qsizetype>(octets.size())));
    return t.toStdU32String();
}

texte_utf8 texte_utf8::depuis_octets(std::string octets) {
    texte_utf8 t;
    t.octets_ = utf8_bien_forme(octets) ? std::move(octets) : en_utf8(depuis_utf8(octets));
    return t;
}

std::size_t texte_utf8::longueur() const {
    std::size_t n = 0;
    for (const char c : octets_) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace vorel
