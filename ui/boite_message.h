#pragma once

#include "core/message.h"

class QWidget;

namespace vorel {

// Shows `m` in a modal box titled "vorel" with the icon of its kind; a
// question has Yes and No, Yes the default, and a message asked with No the
// default has them too. Returns true when it was answered Yes (always true
// for the other kinds, which only have OK).
bool montrer_message(QWidget* parent, const message& m);

}  // namespace vorel
