#pragma once

#include <functional>

#include <QPlainTextEdit>

#include "zone_jeu.h"

namespace vorel {

// A plain multi-line text area of the window (reference, found text,
// remaining letters).
class boite_texte : public QPlainTextEdit, public zone_jeu {
    Q_OBJECT

public:
    explicit boite_texte(QWidget* parent);

    QString texte_exact() const override;
    // Only when the text differs, so that the caret and the undo history of
    // an unchanged box stay.
    void remplacer_texte(const QString& texte) override;

    QColor couleur_fond() const override;
    QColor couleur_texte() const override;
    QFont police() const override;
    void appliquer_couleur_fond(const QColor& couleur) override;
    void appliquer_couleur_texte(const QColor& couleur) override;
    void appliquer_police(const QFont& police) override;

signals:
    void focus_quitte();

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
};

// The fonts of the areas are stored settings: Ctrl+wheel scrolls and never
// zooms.
void defiler_sans_zoom(QWheelEvent* e, const std::function<void(QWheelEvent*)>& defiler);

}  // namespace vorel
