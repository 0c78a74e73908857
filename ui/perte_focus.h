#pragma once

#include <Qt>

namespace vorel {

// The focus went to another control of the window, not to another program,
// a message box or an open menu: the clean-ups of a box run only then.
inline bool focus_vers_autre_controle(Qt::FocusReason raison) {
    return raison == Qt::TabFocusReason || raison == Qt::BacktabFocusReason ||
           raison == Qt::MouseFocusReason || raison == Qt::ShortcutFocusReason || raison == Qt::OtherFocusReason;
}

}  // namespace vorel
