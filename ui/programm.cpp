#include "programm.h"

#include "eingebettet.h"

#include <QFile>
#include <QIcon>
#include <QScreen>

namespace konzertina {

namespace {

using namespace Qt::StringLiterals;

QIcon programmSymbol() {
    QIcon symbol;
    for (int kante : {32, 48, 64, 128, 256}) {
        const QString datei = symbolPfad(kante);
        if (QFile::exists(datei)) {
            symbol.addFile(datei);
        }
    }
    return symbol;
}

// Both windows fill the desktop's work area; where no window manager maximizes them, the geometry does.
void arbeitsflaecheFuellen(QWidget& fenster) {
    fenster.setGeometry(fenster.screen()->availableGeometry());
    fenster.setWindowState(Qt::WindowMaximized);
}

} // namespace

TProgramm::TProgramm() {
    const QIcon symbol = programmSymbol();
    for (QWidget* fenster : {static_cast<QWidget*>(&Form1), static_cast<QWidget*>(&Form2)}) {
        fenster->setWindowIcon(symbol);
        arbeitsflaecheFuellen(*fenster);
    }
}

void TProgramm::starten() {
    Form2.show();
    Form1.show();
    Form1.raise();
    Form1.activateWindow();
}

} // namespace konzertina
