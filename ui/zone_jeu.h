#pragma once

#include <functional>

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QAbstractScrollArea;
class QTextDocument;
class QWheelEvent;
class QWidget;

namespace vorel {

// What the window does with each of its four text areas, whatever kind of
// widget shows it; the lines both kinds share are here.
class zone_jeu {
public:
    virtual ~zone_jeu() = default;

    // The text exactly as shown; every line break is one "\n".
    virtual QString texte_exact() const = 0;
    // Replaces the text only when it differs, in the area's colour and font.
    virtual void remplacer_texte(const QString& texte) = 0;

    QColor couleur_fond() const;
    QColor couleur_texte() const;
    QFont police() const;
    void appliquer_couleur_fond(const QColor& couleur);
    virtual void appliquer_couleur_texte(const QColor& couleur);
    virtual void appliquer_police(const QFont& police);

protected:
    // `controle` is the widget itself, its first base and so already built:
    // Tab leaves it and its vertical scroll bar always shows.
    explicit zone_jeu(QAbstractScrollArea* controle);

private:
    QAbstractScrollArea& controle_;
};

// toPlainText() turns a no-break space into a plain space: the raw text
// keeps every character, with its paragraph breaks and the line separator
// of Shift+Enter read as "\n".
QString texte_exact(const QTextDocument& document);

// One colour of an area's palette (QPalette::Base its background, Text its text).
void changer_couleur_palette(QWidget& controle, QPalette::ColorRole role, const QColor& couleur);

// The fonts of the areas are stored settings: Ctrl+wheel scrolls and never
// zooms.
void defiler_sans_zoom(QWheelEvent* e, const std::function<void(QWheelEvent*)>& defiler);

}  // namespace vorel
