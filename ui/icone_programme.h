#pragma once

#include <map>

#include <QIcon>
#include <QString>

namespace vorel {

// The program's icon from its drawn sizes (side in pixels → image file).
// Each image is decoded the first time a size is asked for: the first frame
// needs none of them offscreen, and under a window system only those that
// the desktop asks for.
QIcon icone_programme(std::map<int, QString> fichiers);

}  // namespace vorel
