#include "etat_partie.h"
