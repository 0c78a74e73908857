# The window: one "Générer" on a 600-character game, and the start-up
# against a bare Qt window (bench/mesurer_demarrage.sh compares the two).
add_library(vorel_bench_qt STATIC principal_qt.cpp rapports.cpp)
target_link_libraries(vorel_bench_qt PUBLIC vorel_ouverture benchmark::benchmark)

add_executable(bench_ui_generer bench_ui_generer.cpp)
target_link_libraries(bench_ui_generer PRIVATE vorel_bench_qt vorel_outils_essai Qt6::Test)

# The program itself, its own main() included, ended at its first frame.
add_executable(bench_ui_demarrage premiere_image.cpp)
target_link_libraries(bench_ui_demarrage PRIVATE vorel_programme)
add_dependencies(bench_ui_demarrage vorel_mdb)

# The bare window, and the same window showing a game file's texts read with
# SQLite alone: the least that a start restoring its game from the store costs.
foreach(cible bench_ui_demarrage_nu bench_ui_demarrage_nu_base)
  add_executable(${cible} bench_ui_demarrage_nu.cpp premiere_image.cpp)
  target_link_libraries(${cible} PRIVATE Qt6::Widgets vorel_faits_fenetre)
  # The captions only, from the program's catalogue: none of its code.
  target_include_directories(${cible} PRIVATE ${PROJECT_SOURCE_DIR})
  qt_add_resources(${cible} icone PREFIX / BASE ${PROJECT_SOURCE_DIR}/app/icones
                   FILES ${PROJECT_SOURCE_DIR}/app/icones/io.github.vorel.Vorel-48.png)
endforeach()
target_compile_definitions(bench_ui_demarrage_nu_base PRIVATE VOREL_NU_LIT_LA_BASE)
target_link_libraries(bench_ui_demarrage_nu_base PRIVATE SQLite::SQLite3)

# "Générer" with a 10,000-entry journal against none, and the journal window's opening.
add_executable(bench_ui_journal bench_ui_journal.cpp)
target_link_libraries(bench_ui_journal PRIVATE vorel_bench_qt vorel_outils_essai Qt6::Test)

# The memory that undo keeps for each check.
add_executable(bench_ui_annulation bench_ui_annulation.cpp)
target_link_libraries(bench_ui_annulation PRIVATE vorel_bench_qt vorel_outils_essai Qt6::Test)

# One key typed in a long reference text.
add_executable(bench_ui_touche bench_ui_touche.cpp)
target_link_libraries(bench_ui_touche PRIVATE vorel_bench_qt vorel_outils_essai Qt6::Test)
