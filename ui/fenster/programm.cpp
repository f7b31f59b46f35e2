// SPDX-License-Identifier: GPL-3.0-or-later

#include "programm.h"

#include "anordnung.h"
#include "eingebettet.h"
#include "fensterrahmen.h"
#include "fensterverwalter.h"
#include "schriften.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>
#include <future>

namespace konzertina {

namespace {

using namespace Qt::StringLiterals;

// Where no window manager runs, nothing would maximise the windows, so they take the work area
// themselves; it is known as soon as the application object is, so the windows are built for it, and the
// pictures are prepared for it while the rest is built. Under a window manager the size comes with the
// maximising; where the window manager tells the frame it gives a maximised window before any is
// mapped, that size is the work area less the frame, and the windows are built for it alike. Should the
// window manager give them another size after all, they are laid out for that as it comes.
std::optional<QRect> ersteFlaeche(bool verwaltet) {
    const QScreen* schirm = QGuiApplication::primaryScreen();
    const QRect arbeitsflaeche = schirm->availableGeometry();
    if (!verwaltet) {
        return arbeitsflaeche;
    }
    std::future<std::optional<QMargins>> frage = maximiertenRahmenAnfragen();
    // While the window manager answers, fontconfig reads the installed fonts, as the first text the
    // windows measure would have it do.
    QFontDatabase::families();
    const std::optional<QMargins> rahmen = frage.get();
    if (!rahmen) {
        return std::nullopt;
    }
    // The window manager counts in the X server's pixels, Qt's geometry in its own.
    const qreal verhaeltnis = schirm->devicePixelRatio();
    const auto skaliert = [verhaeltnis](int breite) { return qRound(breite / verhaeltnis); };
    return arbeitsflaeche.marginsRemoved(QMargins(skaliert(rahmen->left()), skaliert(rahmen->top()),
                                                  skaliert(rahmen->right()), skaliert(rahmen->bottom())));
}

} // namespace

TProgramm::TProgramm() : verwaltet_(fensterverwalterLaeuft()), arbeitsflaeche_(ersteFlaeche(verwaltet_)) {
    // Both windows open maximised, filling the desktop's work area, and keep their designed bounds for
    // when the user un-maximises them.
    Form1.maximiertOeffnen(verwaltet_ ? std::optional(hauptfensterNormal) : std::nullopt);
    Form2.maximiertOeffnen(verwaltet_ ? std::optional(hilfefensterNormal) : std::nullopt);
    QObject::connect(&Form1, &TForm1::hilfeGewuenscht, &Form2, &TForm2::nachVorn);
}

// The help window opens first, behind the main window. Where the window system stacks windows as they are
// shown (X11), it paints only once the main window's first frame is on the screen: the window the user
// looks at comes first. Where nothing is shown of a covered window (X11 without a compositing manager),
// it paints only once some of it comes into view, or it is asked for: until then it costs no buffer of the
// screen's size. Where a window is stacked on top and activated with its first frame (Wayland), the
// main window holds its painting back until the help window's frame is out instead, and so comes out in
// front and active. The window icon follows the main window's first frame: it shows only in the decoration
// and the switchers, and reading its larger sizes costs more than a tenth of the start.
void TProgramm::starten() {
    const bool hilfeZuerst = stapeltDerCompositor();
    TZoomFenster& zuerst = hilfeZuerst ? static_cast<TZoomFenster&>(Form2) : Form1;
    TZoomFenster& danach = hilfeZuerst ? static_cast<TZoomFenster&>(Form1) : Form2;
    danach.setUpdatesEnabled(false);
    Form2.show();
    Form1.show();
    // Its buffer, for the size it is built for, is made ready while the window system maps it.
    if (!hilfeZuerst && arbeitsflaeche_) {
        pufferVorab_ = std::make_unique<TPufferVorab>(Form1, arbeitsflaeche_->size());
    }
    Form1.raise();
    Form1.activateWindow();
    // The windows' controls are placed while the window system maps the windows, the main window's
    // first; without a window manager, the main window is mapped at once, and the help window's layout
    // waits for its first frame.
    if (!hilfeZuerst) {
        QMetaObject::invokeMethod(&Form1, &TForm1::anordnungNachholen, Qt::QueuedConnection);
        if (verwaltet_) {
            QMetaObject::invokeMethod(&Form2, &TForm2::anordnungNachholen, Qt::QueuedConnection);
        }
    }
    nachErstemBild_ = std::make_unique<TNachErstemBild>(zuerst, [this, &danach] {
        pufferVorab_.reset();
        Form2.anordnungNachholen();
        // Asked only now, so that the question does not hold up the first frame.
        if (xOhneCompositor()) {
            hilfeBeiSicht_ = std::make_unique<TMalenBeiSicht>(Form2);
            QObject::connect(&Form1, &TForm1::hilfeGewuenscht, hilfeBeiSicht_.get(),
                             &TMalenBeiSicht::freigeben);
        } else {
            danach.setUpdatesEnabled(true);
        }
        // Where the main window paints second, the icon waits for its frame too.
        symbolNachErstemBild_ = std::make_unique<TNachErstemBild>(Form1, [this] {
            const QIcon symbol = programmSymbol();
            Form1.setWindowIcon(symbol);
            Form2.setWindowIcon(symbol);
        });
    });
}

void stilSetzen() {
    QApplication::setStyle(u"Fusion"_s);
    QApplication::setFont(anwendungsSchrift(QApplication::font()));
}

void qtTexteDeutsch() {
    auto* uebersetzer = new QTranslator(qApp);
    if (uebersetzer->load(u"qtbase_de"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(uebersetzer);
    } else {
        delete uebersetzer;
    }
}

int programmAusfuehren() {
    QGuiApplication::setDesktopFileName(QStringLiteral(KONZERTINA_APP_ID));
    qtTexteDeutsch();
    stilSetzen();
    TProgramm programm;
    programm.starten();
    return QApplication::exec();
}

} // namespace konzertina
