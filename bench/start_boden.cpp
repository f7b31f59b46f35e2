// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up: the least a Qt Widgets program does to put on the screen what ours puts there.
// Two windows fill the work area: a guide with a page of text and one button, shown first and behind, and
// in front the main window, a custom-painted face with 20 buttons. Like the program, the guide paints only
// once the main window's first frame is out, so both are held to the same order of frames; on Wayland,
// where a window is stacked by its first frame, the other way round, as the program does there. It says
// when its frames are on screen and then ends.

#include "erstesbild.h"

#include <QGridLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

namespace {

using namespace Qt::StringLiterals;

constexpr int knopfZeilen = 5;
constexpr int knopfSpalten = 4;
constexpr int kreise = 40;
constexpr int kreisKante = 20;
constexpr int textZeilen = 41;

// A face of circles on maroon; it runs `nachErstemBild` once its first paint has been handled, which is
// when the window's first frame has gone to the window system.
class TFlaeche final : public QWidget {
public:
    explicit TFlaeche(std::function<void()> nachErstemBild) : nachErstemBild_(std::move(nachErstemBild)) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x80, 0x00, 0x00));
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::yellow);
        for (int i = 0; i < kreise; ++i) {
            p.drawEllipse((i * 37) % std::max(1, width() - kreisKante),
                          (i * 53) % std::max(1, height() - kreisKante), kreisKante, kreisKante);
        }
        if (nachErstemBild_) {
            QTimer::singleShot(0, std::exchange(nachErstemBild_, {}));
        }
    }

private:
    std::function<void()> nachErstemBild_;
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

void arbeitsflaecheFuellen(QWidget& fenster) {
    fenster.setGeometry(fenster.screen()->availableGeometry());
    fenster.setWindowState(Qt::WindowMaximized);
}

} // namespace

int main(int argc, char* argv[]) {
    konzertina::bench::TMessAnwendung app(argc, argv, u"Boden"_s);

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

    QWidget fenster;
    fenster.setObjectName(u"Boden"_s);
    fenster.setWindowTitle(u"Boden"_s);
    auto* reihe = new QGridLayout(&fenster);
    const bool anleitungZuerst = QGuiApplication::platformName().startsWith(u"wayland"_s);
    reihe->addWidget(new TFlaeche([&anleitung, anleitungZuerst] {
                         if (!anleitungZuerst) {
                             anleitung.setUpdatesEnabled(true);
                         }
                     }),
                     0, 0, knopfZeilen, 1);
    for (int i = 0; i < knopfZeilen * knopfSpalten; ++i) {
        reihe->addWidget(new QPushButton(u"Knopf %1"_s.arg(i + 1)), i / knopfSpalten, 1 + i % knopfSpalten);
    }
    reihe->setColumnStretch(0, 1);

    arbeitsflaecheFuellen(anleitung);
    arbeitsflaecheFuellen(fenster);
    QWidget& danach = anleitungZuerst ? fenster : anleitung;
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
