#include "outils_texte.h"
