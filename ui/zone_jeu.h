#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QTextDocument;
class QWidget;

namespace vorel {

// What the window does with each of its four text areas, whatever kind of
// box shows it.
class zone_jeu {
public:
    virtual ~zone_jeu() = default;

    // The text exactly as shown; every line break is one "\n".
    virtual QString texte_exact() const = 0;
    // Replaces the text only when it differs, in the area's colour and font.
    virtual void remplacer_texte(const QString& texte) = 0;

    virtual QColor couleur_fond() const = 0;
    virtual QColor couleur_texte() const = 0;
    virtual QFont police() const = 0;
    virtual void appliquer_couleur_fond(const QColor& couleur) = 0;
    virtual void appliquer_couleur_texte(const QColor& couleur) = 0;
    virtual void appliquer_police(const QFont& police) = 0;
};

// toPlainText() turns a no-break space into a plain space: the raw text
// keeps every character, with its paragraph breaks and the line separator
// of Shift+Enter read as "\n".
QString texte_exact(const QTextDocument& document);

// One colour of a box's palette (QPalette::Base its background, Text its text).
void changer_couleur_palette(QWidget& boite, QPalette::ColorRole role, const QColor& couleur);

}  // namespace vorel
