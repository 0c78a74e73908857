#pragma once

#include <QTextCharFormat>
#include <QTextEdit>

#include "zone_jeu.h"

namespace vorel {

// The proposal area: a rich text area whose characters each carry a colour and
// a font. The colour and font chosen for the whole area are given to every
// character, to every new text and to text typed anywhere; the area's palette
// and font carry them too, for empty lines.
class zone_proposition : public QTextEdit, public zone_jeu {
    Q_OBJECT

public:
    explicit zone_proposition(QWidget* parent);

    QString texte_exact() const override;
    // The caret goes to the end.
    void remplacer_texte(const QString& texte) override;

    // Every character, and text typed at the end, takes the colour or the
    // font; the caret is left at the end with no selection.
    void appliquer_couleur_texte(const QColor& couleur) override;
    void appliquer_police(const QFont& police) override;

    // Colours the document range [debut, fin) and leaves it selected.
    void colorer(int debut, int fin, const QColor& couleur);

signals:
    void focus_quitte();
    void bouton_presse(bool bouton_droit);
    // The text changed; a change of colour or font alone is not one.
    void texte_modifie();

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void appliquer_a_tout(const QTextCharFormat& format);

    QTextCharFormat format_zone_;
    QString texte_connu_;
};

}  // namespace vorel
