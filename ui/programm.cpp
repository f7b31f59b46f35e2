#include "programm.h"

#include "eingebettet.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QScreen>

namespace konzertina {

namespace {

using namespace Qt::StringLiterals;

// The windows carry the 32 x 32 picture only. The larger renderings belong to the desktop entry, whose
// icon desktops show in docks and window switchers; in the window icon every size would be decoded at
// start-up and sent to the X server once for each window, which costs more than a tenth of the start.
constexpr int fensterSymbolKante = 32;

QIcon programmSymbol() {
    QIcon symbol;
    const QString datei = symbolPfad(fensterSymbolKante);
    if (QFile::exists(datei)) {
        symbol.addFile(datei);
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

// The help window opens first, behind the main window, but paints only once the main window's first frame
// is on the screen: the window the user looks at comes first.
void TProgramm::starten() {
    Form2.setUpdatesEnabled(false);
    Form2.show();
    Form1.show();
    Form1.raise();
    Form1.activateWindow();
    hilfeMalen_ = std::make_unique<TNachErstemBild>(Form1, [this] { Form2.setUpdatesEnabled(true); });
}

void stilSetzen() {
    QApplication::setStyle(u"Fusion"_s);
}

int programmAusfuehren() {
    QGuiApplication::setDesktopFileName(QStringLiteral(KONZERTINA_APP_ID));
    stilSetzen();
    TProgramm programm;
    programm.starten();
    return QApplication::exec();
}

} // namespace konzertina
