# Start-up restore and save against bare SQLite doing the same reads and writes.
add_executable(bench_store bench_store.cpp)
target_link_libraries(bench_store PRIVATE vorel_store vorel_outils_essai SQLite::SQLite3 benchmark::benchmark_main)

# One refresh of the recovery copy beside a long journal.
add_executable(bench_recuperation bench_recuperation.cpp)
target_link_libraries(bench_recuperation PRIVATE vorel_store vorel_outils_essai benchmark::benchmark_main)
