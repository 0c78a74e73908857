#include "texte_utf8.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <QString>
#include <QStringDecoder>

namespace vorel {

namespace {

// A surrogate or a value past U+10FFFF, which no text area gives, is written as U+FFFD.
char32_t point_valide(char32_t c) { return (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF ? U'\uFFFD' : c; }

}  // namespace

namespace {

// Whether the eight characters at `t` are all ASCII.
bool huit_ascii(const char32_t* t) {
    std::uint64_t a, b, c, d;  // two characters each
    std::memcpy(&a, t, 8);
    std::memcpy(&b, t + 2, 8);
    std::memcpy(&c, t + 4, 8);
    std::memcpy(&d, t + 6, 8);
    return ((a | b | c | d) & 0xFFFFFF80FFFFFF80u) == 0;
}

// The bytes of `brut` written at `o`; past them.
[[gnu::always_inline]] inline char* ecrire_point(char* o, char32_t brut) {
    if (brut < 0x80) {
        *o = static_cast<char>(brut);
        return o + 1;
    }
    const char32_t c = point_valide(brut);
    const auto octet = [&o](char32_t v) { *o++ = static_cast<char>(v); };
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
    return o;
}

// The bytes of `t` written at `o`, which has room for them, eight characters
// at a time: a game's text is mostly ASCII, with an accented letter every few
// words. Past them.
char* ecrire_points(std::u32string_view t, char* o) {
    const std::size_t n = t.size();
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i hors_ascii = _mm_set1_epi32(~0x7F);
    while (i + 8 <= n) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t.data() + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t.data() + i + 4));
        // Narrowed with saturation, which changes none below 0x80; eight
        // bytes written even when some are not ASCII: at least as many are
        // still to come.
        const __m128i seize = _mm_packs_epi32(a, b);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o), _mm_packus_epi16(seize, seize));
        const __m128i ascii_a = _mm_cmpeq_epi32(_mm_and_si128(a, hors_ascii), _mm_setzero_si128());
        const __m128i ascii_b = _mm_cmpeq_epi32(_mm_and_si128(b, hors_ascii), _mm_setzero_si128());
        // Two bits a character, the first character's lowest.
        const auto ascii = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi32(ascii_a, ascii_b)));
        if (ascii == 0xFFFF) {
            o += 8;
            i += 8;
            continue;
        }
        // The ASCII characters before the first that is not are written: on
        // from that one, the next eight start just after it.
        const auto k = static_cast<std::size_t>(std::countr_one(ascii)) / 2;
        o = ecrire_point(o + k, t[i + k]);
        i += k + 1;
    }
#else
    for (; i + 8 <= n; i += 8) {
        if (huit_ascii(t.data() + i)) {
            for (std::size_t k = 0; k < 8; ++k) o[k] = static_cast<char>(t[i + k]);
            o += 8;
            continue;
        }
        for (std::size_t k = 0; k < 8; ++k) o = ecrire_point(o, t[i + k]);
    }
#endif
    for (; i < n; ++i) o = ecrire_point(o, t[i]);
    return o;
}

// What `c` adds to one byte: a surrogate or a value past U+10FFFF counts as
// U+FFFD, three bytes.
std::size_t octets_de_plus(char32_t c) { return (c >= 0x80) + (c >= 0x800) + (c - 0x10000 <= 0xFFFFF); }

}  // namespace

std::string en_utf8(std::u32string_view t) {
    // Sized once, exactly: a journal keeps thousands of these.
    std::string octets(octets_utf8(t), '\0');
    ecrire_points(t, octets.data());
    return octets;
}

std::size_t ecrire_utf8(std::u32string_view t, char* octets) {
    return static_cast<std::size_t>(ecrire_points(t, octets) - octets);
}

std::size_t octets_utf8(std::u32string_view t) {
    const std::size_t n = t.size();
    std::size_t octets = n;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        if (huit_ascii(t.data() + i)) continue;
        for (std::size_t k = 0; k < 8; ++k) octets += octets_de_plus(t[i + k]);
    }
    for (; i < n; ++i) octets += octets_de_plus(t[i]);
    return octets;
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

namespace {

// The length of the well-formed character that begins at `o`, with `reste`
// bytes left, its first byte not ASCII; 0 when there is none. The second
// byte's range rules out overlong forms (E0, F0), surrogates (ED) and values
// past U+10FFFF (F4). Inlined: it is met at every accented letter.
[[gnu::always_inline]] inline std::size_t caractere_bien_forme(const unsigned char* o, std::size_t reste) {
    const auto suite = [](unsigned char c) { return (c & 0xC0) == 0x80; };
    const unsigned char b = o[0];
    if (b >= 0xC2 && b <= 0xDF) return reste >= 2 && suite(o[1]) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        const unsigned char bas = b == 0xE0 ? 0xA0 : 0x80, haut = b == 0xED ? 0x9F : 0xBF;
        return reste >= 3 && o[1] >= bas && o[1] <= haut && suite(o[2]) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        const unsigned char bas = b == 0xF0 ? 0x90 : 0x80, haut = b == 0xF4 ? 0x8F : 0xBF;
        return reste >= 4 && o[1] >= bas && o[1] <= haut && suite(o[2]) && suite(o[3]) ? 4 : 0;
    }
    return 0;  // a continuation byte, an overlong form of ASCII (C0, C1), or past F4
}

// One bit for each of the 64 bytes at `o` that is not ASCII, the first byte's lowest.
std::uint64_t non_ascii_64(const unsigned char* o) {
#if defined(__SSE2__)
    const auto seize = [o](int k) -> std::uint64_t {
        const __m128i bloc = _mm_loadu_si128(reinterpret_cast<const __m128i*>(o + 16 * k));
        return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(bloc))) << (16 * k);
    };
    return seize(0) | seize(1) | seize(2) | seize(3);
#else
    std::uint64_t m = 0;
    for (int k = 0; k < 64; ++k) m |= std::uint64_t{static_cast<unsigned>(o[k] >> 7)} << k;
    return m;
#endif
}

}  // namespace

bool utf8_bien_forme(std::string_view octets) {
    // Every row of a restored journal goes through here: mostly ASCII, with
    // an accented letter every few words. Sixteen bytes at a time would stop
    // at each of them; here only the bytes that are not ASCII are looked at,
    // found 64 at a time.
    const auto* o = reinterpret_cast<const unsigned char*>(octets.data());
    const std::size_t n = octets.size();
    std::size_t i = 0;
    if (n >= 64) {
        while (i < n) {
            // The last block ends at the last byte, over bytes already judged.
            const std::size_t debut = std::min(i, n - 64);
            std::uint64_t restants = non_ascii_64(o + debut) & (~std::uint64_t{0} << (i - debut));
            std::size_t fin = debut + 64;
            while (restants != 0) {
                const std::size_t k = debut + static_cast<std::size_t>(std::countr_zero(restants));
                const std::size_t longueur = caractere_bien_forme(o + k, n - k);
                if (longueur == 0) return false;
                // Its continuation bytes are judged with it; it may end past the block.
                fin = k + longueur;
                const std::size_t juges = fin - debut;
                restants = juges >= 64 ? 0 : restants & (~std::uint64_t{0} << juges);
            }
            i = std::max(fin, debut + 64);
        }
        return true;
    }
    constexpr std::uint64_t hauts_bits = 0x8080808080808080u;
    while (i < n) {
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
        const std::size_t longueur = caractere_bien_forme(o + i, n - i);
        if (longueur == 0) return false;
        i += longueur;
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

void texte_utf8::juger() const {
    if (!utf8_bien_forme(octets_)) octets_ = en_utf8(depuis_utf8(octets_));
    a_juger_ = false;
}

std::size_t texte_utf8::longueur() const {
    std::size_t n = 0;
    for (const char c : octets()) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace vorel
