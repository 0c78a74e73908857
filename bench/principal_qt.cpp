// The main() of the window benchmarks: a QApplication, offscreen unless told
// otherwise, with the fonts the program substitutes.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "ui/polices.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    vorel::substituer_polices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
