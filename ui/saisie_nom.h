#pragma once

#include <QValidator>

namespace vorel {

// Keeps a field that takes a player's name on one line as it is typed or
// pasted: what the game will keep is what the field shows.
class saisie_nom : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& saisie, int& curseur) const override;
};

}  // namespace vorel
