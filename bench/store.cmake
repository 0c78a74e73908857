# Start-up restore and save against bare SQLite doing the same reads and writes.
add_executable(bench_store bench_store.cpp)
target_link_libraries(bench_store PRIVATE vorel_store vorel_outils_essai SQLite::SQLite3 benchmark::benchmark_main)

# One refresh of the recovery copy beside a long journal.
add_executable(bench_recuperation bench_recuperation.cpp)
target_link_libraries(bench_recuperation PRIVATE vorel_store vorel_outils_essai benchmark::benchmark_main)

# The journal of a long game: save, restore and memory against bare SQLite and UTF-8.
add_executable(bench_journal bench_journal.cpp rapports.cpp)
target_link_libraries(bench_journal PRIVATE vorel_store vorel_outils_essai SQLite::SQLite3 benchmark::benchmark)
