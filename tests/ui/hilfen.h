// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small helpers shared by the window tests.

#include "KnopfNeu.h"
#include "bildquelle.h"
#include "endbilder.h"
#include "fensterverwalter.h"
#include "form1.h"
#include "form2.h"
#include "knopfkarte.h"
#include "markerbeschriftung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace konzertina::test {

// Runs `aktion`, which may hide or close the window, at a moment when no frame of the window is out with
// the compositor. On Wayland, Qt 6.4's event thread takes the compositor's answer to a frame (its frame
// callback), destroys the callback, and only then tells the window under the lock that hiding the window
// takes too; hiding destroys a callback still out. A window hidden in between has its callback destroyed
// twice ("wl_proxy_unref: Assertion 'proxy->refcount > 0' failed"), or, destroyed, is told when it is
// gone (SIGSEGV). A window that painted just before, as after a click, meets that now and then on a busy
// machine.
//
// An update request asked for while a frame is out comes only after the window was told of its answer,
// and asking takes that lock; in the moment the request arrives, before the window paints for it, no
// frame is out. The compositor answers only what it draws: a window that is minimised or lies behind
// another gets no answer, and no request, until it shows again; then there is no answer to meet either,
// and `aktion` runs once it is clear that none comes. Elsewhere than on Wayland, `aktion` runs at once.
inline void ohneBildUnterwegs(QWidget* fenster, const std::function<void()>& aktion) {
    QWindow* fensterGriff = fenster->windowHandle();
    if (!stapeltDerCompositor() || !fenster->isVisible() || !fensterGriff) {
        aktion();
        return;
    }
    class BeiAnfrage final : public QObject {
    public:
        BeiAnfrage(QWindow* f, const std::function<void()>& a) : fenster_(f), aktion_(a) {}
        bool erledigt = false;

    protected:
        bool eventFilter(QObject* objekt, QEvent* ereignis) override {
            if (!erledigt && objekt == fenster_ && ereignis->type() == QEvent::UpdateRequest) {
                erledigt = true;
                aktion_();
            }
            return false;
        }

    private:
        QWindow* fenster_;
        const std::function<void()>& aktion_;
    };
    // The compositor answers a drawn window within a repaint or two, also on a busy machine.
    constexpr int keineAntwortNach = 2000;
    BeiAnfrage beiAnfrage(fensterGriff, aktion);
    const QPointer<QWindow> griff(fensterGriff);
    fensterGriff->installEventFilter(&beiAnfrage);
    fensterGriff->requestUpdate();
    const bool beantwortet = QTest::qWaitFor([&beiAnfrage] { return beiAnfrage.erledigt; }, keineAntwortNach);
    if (griff) {
        griff->removeEventFilter(&beiAnfrage);
    }
    if (!beantwortet) {
        aktion();
    }
}

// Hides the windows as it goes, each at a moment when no frame of it is out: declared after the windows'
// owner, it goes before them.
class VerbergenAmEnde final {
public:
    VerbergenAmEnde(std::initializer_list<QWidget*> fenster) : fenster_(fenster) {}
    ~VerbergenAmEnde() {
        for (QWidget* f : fenster_) {
            ohneBildUnterwegs(f, [f] { f->hide(); });
        }
    }
    VerbergenAmEnde(const VerbergenAmEnde&) = delete;
    VerbergenAmEnde& operator=(const VerbergenAmEnde&) = delete;

private:
    std::vector<QWidget*> fenster_;
};

// Brings a window in front and makes it active, as a click on it would. A Wayland client cannot do that
// itself; the compositor does it for a window that appears, so there the window is shown anew.
inline void nachVorn(QWidget* fenster) {
    if (stapeltDerCompositor()) {
        ohneBildUnterwegs(fenster, [fenster] { fenster->hide(); });
    }
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

// Waits until the window is the application's active window, so that its widgets have been told. Qt's own
// wait does not wait where the platform does not let a client activate its windows (Wayland), although the
// compositor activates them itself; and a window's own answer turns true as soon as the platform knows,
// before the application has delivered the change.
// When it waits in vain, it says which window is active instead and what the window system knows of this one.
inline bool wirdAktiv(const QWidget* fenster) {
    // Generous: under a compositor on a busy machine activation takes a few of its repaints, each late.
    constexpr int frist = 20000;
    if (QTest::qWaitFor([fenster] { return QApplication::activeWindow() == fenster; }, frist)) {
        return true;
    }
    const QWidget* aktiv = QApplication::activeWindow();
    const QWindow* griff = fenster->windowHandle();
    qWarning(
        "%s did not become the active window within %d ms; active: %s; it is %s, %s, %s",
        qPrintable(fenster->objectName()), frist, aktiv ? qPrintable(aktiv->objectName()) : "none",
        fenster->isVisible() ? "visible" : "hidden", griff && griff->isExposed() ? "exposed" : "not exposed",
        griff && griff->isActive() ? "active for the window system" : "not active for the window system");
    return false;
}

// Whether every thread of this process but the calling one is asleep, none runnable, as /proc tells.
inline bool andereFaedenSchlafen() {
    const std::string selbst = std::to_string(::gettid());
    std::error_code fehler;
    for (const auto& faden : std::filesystem::directory_iterator("/proc/self/task", fehler)) {
        if (faden.path().filename() == selbst) {
            continue;
        }
        std::ifstream datei(faden.path() / "stat");
        std::string stat;
        std::getline(datei, stat);
        // "TID (NAME) STATE ...": the name may hold spaces and parentheses, the state follows the last ')'.
        const auto klammer = stat.rfind(')');
        // A thread that ended meanwhile has no stat left to read, and sleeps for good.
        if (klammer != std::string::npos && klammer + 2 < stat.size() && stat[klammer + 2] != 'S') {
            return false;
        }
    }
    return true;
}

// The label Qt shows a tooltip in, while one is up.
inline QWidget* tooltipLabel() {
    const auto fenster = QApplication::topLevelWidgets();
    for (QWidget* w : fenster) {
        if (w->inherits("QTipLabel") && w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

// Asks for the tooltip at `punkt` of `fenster` as Qt does once the pointer has rested there: a help event
// to the widget under the point, which Qt hands on to its parents until one takes it, so that each widget's
// own tooltip handling answers. Qt sends it once the style's wake-up delay has run out
// (SH_ToolTip_WakeUpDelay: about 0.7 s a case with Fusion on Qt 6.4, measured), which a test need not sit
// through.
inline void tooltipAnfragen(QWidget* fenster, QPoint punkt) {
    QWidget* darunter = fenster->childAt(punkt);
    if (!darunter) {
        darunter = fenster;
    }
    QHelpEvent anfrage(QEvent::ToolTip, darunter->mapFrom(fenster, punkt), fenster->mapToGlobal(punkt));
    QApplication::sendEvent(darunter, &anfrage);
}

// Takes a tooltip down at once. QToolTip::hideText() leaves it up for another 300 ms before Qt closes and
// deletes its label (QTipLabel::hideTip() in Qt 6); this closes and deletes it now, as Qt then does.
inline void tooltipWeg() {
    if (QWidget* tip = tooltipLabel()) {
        tip->close();
        tip->deleteLater();
    }
    QVERIFY(!QToolTip::isVisible());
}

// The object of a window test, for test classes to derive from. Destroyed after the last test and before
// the application object, it lets the window system's threads come to rest first.
//
// On Wayland, Qt's event thread polls the compositor's socket for the main thread, which prepares each read
// for it (wl_display_prepare_read) when it has dispatched the last one, and wakes it. Told to quit in the
// moment between that wake and its next poll, the thread ends without reading or cancelling (Qt 6.4, and
// later versions alike), and the read it leaves prepared blocks every other reader: Qt's second event thread,
// which takes the frame callbacks, then waits in wl_display_read_events for good, the application's
// destructor waits for that thread, and the program never ends. A woken thread is runnable until it polls
// again, so the main thread, which no longer dispatches anything now, waits until all other threads
// sleep: then Qt stops its event thread in its poll, and the thread cancels its read. On a busy core the
// event thread may not have run since the last dispatch, whereas the destructor follows it within a
// moment.
class FensterTest : public QObject {
protected:
    ~FensterTest() override {
        if (!stapeltDerCompositor()) {
            return;
        }
        // The same bound as for an activation on a busy machine; events are not processed meanwhile, as
        // each dispatch prepares another read.
        const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!andereFaedenSchlafen()) {
            if (std::chrono::steady_clock::now() > bis) {
                qWarning("other threads still ran 20 s after the last test; the end may hang");
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

// The main window with its help window, for test classes to derive from: opened, active, in init(), and
// closed in cleanup().
class Hauptfenster : public FensterTest {
protected:
    std::unique_ptr<TForm2> hilfe;
    std::unique_ptr<TForm1> form;

    // Both windows built, the main window shown at this size (its own where none is given) and active.
    void oeffnen(QSize groesse = {}) {
        hilfe = std::make_unique<TForm2>();
        form = std::make_unique<TForm1>();
        QObject::connect(form.get(), &TForm1::hilfeGewuenscht, hilfe.get(), &TForm2::nachVorn);
        if (groesse.isValid()) {
            form->resize(groesse);
        }
        form->show();
        form->activateWindow();
        QVERIFY(wirdAktiv(form.get()));
    }
    // A tooltip still up would outlive its window.
    void schliessen() {
        tooltipWeg();
        // Hidden first: a hidden window has no frame out.
        ohneBildUnterwegs(form.get(), [this] { form->hide(); });
        ohneBildUnterwegs(hilfe.get(), [this] { hilfe->hide(); });
        form.reset();
        hilfe.reset();
    }

    template <class T = QWidget>
    T* kind(const QString& name) const {
        return form->findChild<T*>(name);
    }
};

// A loader that answers `bild` for one end, whatever size is asked, and for the other end what `sonst`
// answers, the program's photograph where none is given. Safe on the frame's worker thread: it only copies.
inline TEndbilder::Bildlader festesBild(TSeite seite, QImage bild, TEndbilder::Bildlader sonst = {}) {
    return [seite, bild = std::move(bild), sonst = std::move(sonst)](TSeite ende, QSize mindestens) {
        if (ende == seite) {
            return bild;
        }
        return sonst ? sonst(ende, mindestens) : bildLaden(ende, mindestens).bild;
    };
}

// Whether a font is narrower than its face at full width, where "rn" runs together into "m" at small
// sizes.
inline bool istSchmal(const QFont& schrift) {
    QFont voll = schrift;
    voll.setStretch(QFont::Unstretched);
    const QString probe = QStringLiteral("Lernen Bildern");
    constexpr double fastGleich = 0.97;
    return QFontMetricsF(schrift).horizontalAdvance(probe) <
           fastGleich * QFontMetricsF(voll).horizontalAdvance(probe);
}

// The names of all lit markers of a window.
inline QStringList leuchtende(const QWidget& fenster) {
    QStringList namen;
    const auto knoepfe = fenster.findChildren<TKnopfNeu*>();
    for (const TKnopfNeu* k : knoepfe) {
        if (k->sehen()) {
            namen << k->objectName();
        }
    }
    return namen;
}

// A caption as shown: "&&" is one ampersand, a single "&" only marks the mnemonic.
inline QString ohneKuerzel(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The names of the buttons, labels and markers of a window whose caption does not fit inside them.
inline QStringList zuGrosseBeschriftungen(const QWidget& fenster) {
    QStringList zuGross;
    const auto knoepfe = fenster.findChildren<QAbstractButton*>();
    for (const QAbstractButton* b : knoepfe) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        const QRect inhalt = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        const QFontMetrics fm(b->font());
        // The style puts four pixels between the glyph and the caption.
        const int glyph = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        if (glyph + fm.horizontalAdvance(ohneKuerzel(b->text())) > inhalt.width() ||
            fm.height() > inhalt.height()) {
            zuGross << b->objectName();
        }
    }
    const auto labels = fenster.findChildren<QLabel*>();
    for (const QLabel* l : labels) {
        const QFontMetrics fm(l->font());
        if (fm.horizontalAdvance(l->text()) > l->contentsRect().width() ||
            fm.height() > l->contentsRect().height()) {
            zuGross << l->objectName();
        }
    }
    // A marker's label box, in marker units, must lie inside the marker and clear of the circle's outline
    // above and below it.
    const auto marker = fenster.findChildren<TKnopfNeu*>();
    for (const TKnopfNeu* m : marker) {
        const QRect kasten = beschriftungsKasten(QFontMetrics(m->font()), m->tonText());
        if (!QRect(0, 0, m->width(), m->height()).contains(kasten) || kasten.top() < kreisUmriss ||
            kasten.top() + kasten.height() > kreisKante - kreisUmriss) {
            zuGross << m->objectName();
        }
    }
    return zuGross;
}

} // namespace konzertina::test
