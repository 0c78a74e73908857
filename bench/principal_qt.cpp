// The main() of the window benchmarks: a QApplication, offscreen unless told
// otherwise, with the fonts the program substitutes; the ratios that the
// benchmarks declare follow their results.
#include <QApplication>

#include "rapports.h"
#include "jeu/polices.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    vorel::substituer_polices();
    vorel::bench::lancer_et_rapporter(argc, argv);
    return 0;
}
