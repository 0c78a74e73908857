#include "alphabet_jeu.h"
