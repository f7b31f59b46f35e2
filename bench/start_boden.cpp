// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up: the least a Qt Widgets program does to put on the screen what ours puts there.
// Two windows fill the work area, maximised: a guide with a page of text and one button, shown first and
// behind, and in front the main window, the two photographs of the instrument's ends drawn where the
// program draws its four pictures, 20 buttons beside them. The photographs are the program's own
// compiled-in JPEGs, read through QImage (Qt's JPEG reader), each scaled smoothly once to the size its
// pictures are drawn at, the push and the pull picture of an end sharing that copy, as the program's do.
// Like the program, the guide paints only once the main window's first frame is out, so both are held to
// the same order of frames; on Wayland, where a window is stacked by its first frame, the other way round,
// as the program does there. It says when its frames are on screen (bench/erstesbild.h).

#include "bildlage.h"
#include "erstesbild.h"

#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

using namespace Qt::StringLiterals;
using konzertina::bench::BildLage;

constexpr int knopfZeilen = 5;
constexpr int knopfSpalten = 4;
constexpr int kreise = 40;
constexpr int kreisKante = 20;
constexpr int textZeilen = 41;
constexpr int knopfAbstand = 8;

// Both photographs, indexed as the ends: left, right.
using Fotos = std::array<QImage, 2>;

// The main window: maroon, the four pictures and circles over them, and the buttons to their right. It
// runs `nachErstemBild` once its first paint has been handled, which is when the window's first frame has
// gone to the window system.
class TFlaeche final : public QWidget {
public:
    TFlaeche(Fotos fotos, std::function<void()> nachErstemBild)
        : fotos_(std::move(fotos)), nachErstemBild_(std::move(nachErstemBild)), knoepfe_(new QWidget(this)) {
        auto* gitter = new QGridLayout(knoepfe_);
        gitter->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < knopfZeilen * knopfSpalten; ++i) {
            gitter->addWidget(new QPushButton(u"Knopf %1"_s.arg(i + 1)), i / knopfSpalten, i % knopfSpalten);
        }
    }

protected:
    void resizeEvent(QResizeEvent* /*event*/) override {
        lage_ = konzertina::bench::bildLage(width(), height());
        int rechts = 0;
        int oben = height();
        int unten = 0;
        for (const auto& r : lage_.bilder) {
            rechts = std::max(rechts, r.x + r.breite);
            oben = std::min(oben, r.y);
            unten = std::max(unten, r.y + r.hoehe);
        }
        knoepfe_->setGeometry(rechts + knopfAbstand, oben, std::max(1, width() - rechts - 2 * knopfAbstand),
                              std::max(1, unten - oben));
    }

    void paintEvent(QPaintEvent* /*event*/) override {
        skalieren();
        QPainter p(this);
        p.fillRect(rect(), QColor(0x80, 0x00, 0x00));
        for (std::size_t i = 0; i < konzertina::bildTabelle.size(); ++i) {
            const auto& r = lage_.bilder[i];
            const QImage& bild =
                skaliert_[konzertina::bildTabelle[i].seite == konzertina::TSeite::Links ? 0 : 1];
            p.drawImage(QPoint(r.x, r.y), bild, QRect(0, 0, r.breite, r.hoehe));
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::yellow);
        const auto& links = lage_.bilder.front();
        for (int i = 0; i < kreise; ++i) {
            p.drawEllipse(links.x + (i * 37) % std::max(1, 2 * links.breite),
                          links.y + (i * 53) % std::max(1, 2 * links.hoehe), kreisKante, kreisKante);
        }
        if (nachErstemBild_) {
            QTimer::singleShot(0, std::exchange(nachErstemBild_, {}));
        }
    }

private:
    // Each end once for the size its pictures are drawn at, and again only when that changes.
    void skalieren() {
        for (std::size_t s = 0; s < fotos_.size(); ++s) {
            const QSize ziel(lage_.enden[s].breite, lage_.enden[s].hoehe);
            if (skaliert_[s].size() != ziel) {
                skaliert_[s] = fotos_[s].scaled(ziel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            }
        }
    }

    Fotos fotos_;
    Fotos skaliert_;
    BildLage lage_{};
    std::function<void()> nachErstemBild_;
    QWidget* knoepfe_;
};

// Runs an action once a widget's first paint has been handled.
class TNachErstemMalen final : public QObject {
public:
    TNachErstemMalen(QWidget& widget, std::function<void()> aktion) : aktion_(std::move(aktion)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (event->type() == QEvent::Paint && aktion_) {
            objekt->removeEventFilter(this);
            QTimer::singleShot(0, std::exchange(aktion_, {}));
        }
        return QObject::eventFilter(objekt, event);
    }

private:
    std::function<void()> aktion_;
};

// Maximised: under a window manager that is showMaximized(); without one the window takes the work area
// itself.
void maximiert(QWidget& fenster) {
    fenster.setGeometry(fenster.screen()->availableGeometry());
    fenster.setWindowState(Qt::WindowMaximized);
}

} // namespace

int main(int argc, char* argv[]) {
    konzertina::bench::TMessAnwendung app(argc, argv, u"Boden"_s);

    // The program's compiled-in photographs (assets/), decoded as any Qt program reads a JPEG.
    Fotos fotos{QImage(u":/konzertina-links.jpg"_s), QImage(u":/konzertina-rechts.jpg"_s)};
    for (const QImage& foto : fotos) {
        if (foto.isNull()) {
            std::fprintf(stderr, "start_boden: Qt liest die Bilder nicht (JPEG-Plugin?)\n");
            return 1;
        }
    }

    QWidget anleitung;
    anleitung.setWindowTitle(u"Anleitung"_s);
    auto* spalte = new QVBoxLayout(&anleitung);
    auto* text = new QPlainTextEdit;
    text->setReadOnly(true);
    QString zeilen;
    for (int i = 1; i <= textZeilen; ++i) {
        zeilen +=
            u"Zeile %1 der Anleitung, so lang wie eine Zeile des Textes, den das Programm zeigt.\n"_s.arg(i);
    }
    text->setPlainText(zeilen);
    spalte->addWidget(text, 1);
    spalte->addWidget(new QPushButton(u"&zurück"_s));

    const bool anleitungZuerst = QGuiApplication::platformName().startsWith(u"wayland"_s);
    TFlaeche fenster(std::move(fotos), [&anleitung, anleitungZuerst] {
        if (!anleitungZuerst) {
            anleitung.setUpdatesEnabled(true);
        }
    });
    fenster.setObjectName(u"Boden"_s);
    fenster.setWindowTitle(u"Boden"_s);

    maximiert(anleitung);
    maximiert(fenster);
    QWidget& danach = anleitungZuerst ? static_cast<QWidget&>(fenster) : anleitung;
    danach.setUpdatesEnabled(false);
    const TNachErstemMalen nachAnleitung(*text->viewport(), [&fenster, anleitungZuerst] {
        if (anleitungZuerst) {
            fenster.setUpdatesEnabled(true);
        }
    });
    anleitung.show();
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
    return QApplication::exec();
}
