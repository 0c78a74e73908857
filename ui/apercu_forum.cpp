/*
 * Builds a reusable preview dialog that renders a post as HTML and copies its source text, both
 * from the one stored message.
 */
#include "apercu_forum.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "jeu/conversion_texte.h"
#include "core/catalogue.h"
#include "jeu/polices.h"
#include "post/rendu_forum.h"
#include "presse_papiers.h"

namespace vorel {

apercu_forum::apercu_forum(QWidget* parent, const char32_t* titre)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("apercu_forum"));
    setWindowTitle(vers_qstring(titre));
    setModal(false);

    rendu_ = new QTextBrowser(this);
    rendu_->setObjectName(QStringLiteral("rendu_apercu"));
    rendu_->setAccessibleName(vers_qstring(titre));
    // A click on a link leaves the preview in place instead of loading the target into it.
    rendu_->setOpenLinks(false);
    // White, as a forum page is, whatever the desktop's colours.
    QPalette p = rendu_->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    rendu_->setPalette(p);
    rendu_->document()->setDefaultFont(police_interface(10));

    bouton_copier_ = new QPushButton(vers_qstring(textes_fenetre::copier), this);
    bouton_copier_->setObjectName(QStringLiteral("bt_copier_apercu"));
    // Buttons in a dialog are auto-default, so Enter would otherwise press this one and overwrite
    // the clipboard.
    bouton_copier_->setAutoDefault(false);
    // Reads `message_` at the time of the click, so the button copies the post shown last.
    connect(bouton_copier_, &QPushButton::clicked, this, [this] { copier_texte(message_); });

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(bouton_copier_);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(rendu_);
    disposition->addLayout(boutons);
    resize(600, 320);
}

void apercu_forum::montrer(texte message) {
    // Stored before rendering, because the line below reads the member and `message` has been
    // moved from.
    message_ = std::move(message);
    rendu_->setHtml(vers_qstring(rendu_html(message_)));
    show();
    raise();
    activateWindow();
}

}  // namespace vorel
