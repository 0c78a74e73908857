#pragma once

class QWidget;

namespace vorel {

// Sizes and places the window `fenetre` as designed where the screen's
// free area holds it, smaller and nearer the screen's corner where not.
void tenir_dans_ecran(QWidget& fenetre);

// Once the window manager has given `fenetre` its frame, fits it again if
// that frame leaves the screen's free area: before it, the frame's size was
// only allowed for.
void verifier_premier_cadre(QWidget& fenetre);

}  // namespace vorel
