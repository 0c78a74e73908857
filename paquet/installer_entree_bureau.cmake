# Part of the install: the desktop entry, whose Exec names the installed
# program by its full path (quoted, as a path may hold spaces).
# Needs entree_source, entree_ecrite, programme and dossier_entrees.
file(READ "${entree_source}" entree)
string(REPLACE "\nExec=vorel\n" "\nExec=\"${programme}\"\n" entree "${entree}")
file(WRITE "${entree_ecrite}" "${entree}")
file(INSTALL "${entree_ecrite}" DESTINATION "${dossier_entrees}")
