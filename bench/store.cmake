# Start-up restore and save against bare SQLite doing the same reads and writes.
add_executable(bench_store bench_store.cpp)
target_link_libraries(bench_store PRIVATE vorel_store SQLite::SQLite3 benchmark::benchmark_main)
target_compile_definitions(bench_store PRIVATE VOREL_BASE_LIVREE="${VOREL_BASE_LIVREE}")
add_dependencies(bench_store vorel_mdb)
