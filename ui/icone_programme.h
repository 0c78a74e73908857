#pragma once

#include <map>
#include <set>

#include <QIcon>
#include <QString>

namespace vorel {

// The program's icon from its drawn sizes (side in pixels → image file).
// Each image is decoded the first time a size is asked for: the first frame
// needs none of them offscreen, and under a window system only those that
// the desktop asks for. Whoever lists the icon's sizes is given `annoncees`
// alone when it is not empty: under X11, Qt decodes every size listed into
// the window's icon property, however large. Any size asked for is still
// drawn from all the files.
QIcon icone_programme(std::map<int, QString> fichiers, std::set<int> annoncees = {});

}  // namespace vorel
