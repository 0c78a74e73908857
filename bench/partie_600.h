#pragma once

#include <QString>

// A game of the longest reference text the program takes, and the
// proposals that play it.

inline QString texte_de_600() {
    const QString phrase = QStringLiteral("LE PETIT CHAT GRIS DORT PRÈS DE L'ÉTANG, SOUS LE VIEUX SAULE. ");
    QString t;
    while (t.size() + phrase.size() <= 600) t += phrase;
    t += QString(600 - t.size(), QLatin1Char('A'));
    return t;
}

// `reference` with only the letters at positions rang, rang + pas, ... right:
// its words line up, and the check reveals those letters.
inline QString proposition_partielle(const QString& reference, int rang, int pas) {
    QString p = reference;
    for (qsizetype i = 0; i < p.size(); ++i)
        if (p[i].isLetter() && i % pas != rang) p[i] = p[i] == u'Q' ? u'W' : u'Q';
    return p;
}

// `t` as an SQL text literal.
inline QString litteral_sql(const QString& t) {
    return u'\'' + QString(t).replace(QLatin1Char('\''), QStringLiteral("''")) + u'\'';
}
