#include "programm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // One style everywhere, so that the fixed layout looks and fits the same on every desktop.
    QApplication::setStyle(QStringLiteral("Fusion"));
    konzertina::TProgramm programm;
    programm.starten();
    return QApplication::exec();
}
