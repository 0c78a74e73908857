#pragma once

#include <optional>

#include <QColor>
#include <QFont>
#include <QTextCharFormat>
#include <QTextEdit>

namespace vorel {

// The proposal box: a rich text box whose characters each carry a colour and
// a font. It keeps the format chosen for the whole box, given to every new
// text and to text typed at the end.
class zone_proposition : public QTextEdit {
    Q_OBJECT

public:
    explicit zone_proposition(QWidget* parent);

    // Replaces the text, when it differs, in the box's own format; the
    // caret goes to the end.
    void remplacer_texte(const QString& texte);

    // Every character, and text typed at the end, takes the colour or the
    // font; the caret is left at the end with no selection.
    void appliquer_couleur_texte(const QColor& couleur);
    void appliquer_police(const QFont& police);
    QColor couleur_texte() const;
    QFont police() const;

    // Colours the document range [debut, fin) and leaves it selected.
    void colorer(int debut, int fin, const QColor& couleur);

signals:
    void focus_quitte();
    void bouton_presse(bool bouton_droit);
    // The plain text changed; a change of colour or font alone is not one.
    void texte_modifie();

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void appliquer_a_tout(const QTextCharFormat& format);

    QTextCharFormat format_zone_;
    QString texte_connu_;
    std::optional<QColor> couleur_;
    std::optional<QFont> police_;
};

}  // namespace vorel
