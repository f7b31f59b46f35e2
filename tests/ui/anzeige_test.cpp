// SPDX-License-Identifier: GPL-3.0-or-later
// Without a display it can open, the program says so in one German line and ends with status 1 instead
// of Qt's English advice and an abort; which platforms it looks at follows Qt's own choice. Where the
// compositor draws title bars itself, Qt is told to draw none, unless the user has chosen.

#include "anzeige.h"
#include "umgebung.h"
#include "weston.h"
#include "xvfb.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QVersionNumber>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <map>
#include <memory>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>
#include <wayland-server.h>
#include <xcb/xcb.h>

using namespace konzertina;
using konzertina::test::aus;
using konzertina::test::Variablen;

namespace {

// A socket that listens where a compositor's would, as long as it exists.
class Lauscher {
public:
    // `warteschlange`: how many connections may wait to be accepted.
    explicit Lauscher(const std::string& pfad, int warteschlange = 1)
        : sockel_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        adresse_.sun_family = AF_UNIX;
        std::strncpy(adresse_.sun_path, pfad.c_str(), sizeof adresse_.sun_path - 1);
        bereit_ = sockel_ >= 0 &&
                  bind(sockel_, reinterpret_cast<const sockaddr*>(&adresse_), sizeof adresse_) == 0 &&
                  listen(sockel_, warteschlange) == 0;
    }
    ~Lauscher() {
        // The socket first: a connect() still waiting for room in its queue then fails.
        if (sockel_ >= 0) {
            close(sockel_);
        }
        for (const int wartend : wartende_) {
            close(wartend);
        }
    }
    Lauscher(const Lauscher&) = delete;
    Lauscher& operator=(const Lauscher&) = delete;
    bool bereit() const { return bereit_; }
    // Hands the socket to a new owner, which closes it.
    int abgeben() { return std::exchange(sockel_, -1); }
    // Connects until the queue is full, and accepts none of them: a compositor that has stopped taking
    // clients. Linux lets one more connection wait than listen() was told.
    bool fuellen() {
        for (int i = 0; i < 64; ++i) {
            const int wartend = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (wartend < 0) {
                return false;
            }
            if (connect(wartend, reinterpret_cast<const sockaddr*>(&adresse_), sizeof adresse_) != 0) {
                const bool voll = errno == EAGAIN;
                close(wartend);
                return voll && !wartende_.empty();
            }
            wartende_.push_back(wartend);
        }
        return false;
    }

private:
    int sockel_;
    sockaddr_un adresse_{};
    bool bereit_ = false;
    std::vector<int> wartende_;
};

// What a compositor says of itself: nothing at all, the globals of one that leaves title bars to its
// clients (Weston, GNOME), or those of one that draws them (sway, KDE Plasma); or one that takes no more
// clients, its queue of connections waiting to be accepted full.
enum class Art { Stumm, OhneDekoration, MitDekoration, Voll };

// A Wayland display that announces its globals on a thread of its own, as long as it exists. Only the
// announcement matters, so the decoration manager's interface is just its name; nobody binds it.
class Compositor {
public:
    Compositor(const std::string& pfad, Art art) : art_(art), lauscher_(pfad, art == Art::Voll ? 0 : 1) {
        if (art == Art::Voll) {
            voll_ = lauscher_.bereit() && lauscher_.fuellen();
        }
        if (!lauscher_.bereit() || art == Art::Stumm || art == Art::Voll) {
            return;
        }
        anzeige_ = wl_display_create();
        if (art == Art::MitDekoration) {
            wl_global_create(
                anzeige_, &dekorationsVerwalter, 1, nullptr,
                [](wl_client* /*client*/, void* /*daten*/, uint32_t /*version*/, uint32_t /*id*/) {});
        }
        wl_global_create(
            anzeige_, &wl_output_interface, 1, nullptr,
            [](wl_client* /*client*/, void* /*daten*/, uint32_t /*version*/, uint32_t /*id*/) {});
        wl_display_add_socket_fd(anzeige_, lauscher_.abgeben());
        faden_ = std::thread([this] {
            wl_event_loop* schleife = wl_display_get_event_loop(anzeige_);
            while (!ende_) {
                wl_event_loop_dispatch(schleife, 20);
                wl_display_flush_clients(anzeige_);
            }
        });
    }
    ~Compositor() {
        if (anzeige_) {
            ende_ = true;
            faden_.join();
            // Destroying the display leaves its connected clients behind, and their memory with them.
            wl_display_destroy_clients(anzeige_);
            wl_display_destroy(anzeige_);
        }
    }
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;
    bool bereit() const { return lauscher_.bereit() && (art_ != Art::Voll || voll_); }

private:
    static constexpr wl_interface dekorationsVerwalter{
        "zxdg_decoration_manager_v1", 1, 0, nullptr, 0, nullptr};
    Art art_;
    bool voll_ = false;
    Lauscher lauscher_;
    wl_display* anzeige_ = nullptr;
    std::atomic<bool> ende_ = false;
    std::thread faden_;
};

// A display number no X server of the test machine uses.
const std::string keinX = ":65000";

// What a parent process hands down in WAYLAND_SOCKET.
enum class Uebergabe {
    Gueltig,     // one end of a connected socket pair
    Geschlossen, // the number of a descriptor no longer open
    Verwaist,    // a socket whose other end has been closed
    Rohr,        // an open descriptor, but of a pipe
    Buchstaben,
    Leer,
    MitRest, // a number with more after it
    ZuGross, // beyond every descriptor
};

// A descriptor number that is free now: taken and given back.
int freieNummer() {
    const int nummer = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 100);
    close(nummer);
    return nummer;
}

} // namespace

Q_DECLARE_METATYPE(Variablen)
Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(Art)
Q_DECLARE_METATYPE(Uebergabe)

class AnzeigeTest : public QObject {
    Q_OBJECT

    // An X server and a Wayland compositor of the test's own, for Qt to find.
    QTemporaryDir xOrdner;
    QTemporaryDir waylandOrdner;
    std::unique_ptr<desktop::Xvfb> xServer;
    std::unique_ptr<wayland::Weston> weston;
    // Held open to the end: an X server whose last client leaves resets itself and turns away those that
    // come meanwhile, as the next case's look or Qt.
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> xHalten{nullptr, xcb_disconnect};
    std::string waylandName;
    // Whether the Qt this test runs on maps Mesa's EGL for a window on Wayland when nobody tells it to draw
    // no title bars.
    bool qtLaedtEgl = false;

    // What the Qt this test runs on does with these variables and arguments, in a process of its own:
    // the platform it took, and with "--fenster" also whether it mapped Mesa's EGL for a window.
    // Qt on the "wayland" platform, a client of the test's compositor.
    Variablen waylandUmgebung() const {
        return {{"QT_QPA_PLATFORM", "wayland"},
                {"WAYLAND_DISPLAY", waylandName},
                {"XDG_RUNTIME_DIR", waylandOrdner.path().toStdString()}};
    }

    static QStringList qtSagt(const Variablen& variablen, const QStringList& argumente) {
        QProcessEnvironment umgebung;
        // The sanitizers' settings go on to the child; nothing else of this process's environment does.
        for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
            if (const char* wert = std::getenv(name)) {
                umgebung.insert(QString::fromLatin1(name), QString::fromLocal8Bit(wert));
            }
        }
        for (const auto& [name, wert] : variablen) {
            umgebung.insert(QString::fromStdString(name), QString::fromStdString(wert));
        }
        QProcess kind;
        kind.setProcessEnvironment(umgebung);
        kind.start(QStringLiteral(KONZERTINA_PLATTFORMNAME), argumente);
        if (!kind.waitForFinished(60000) || kind.exitStatus() != QProcess::NormalExit) {
            kind.kill();
            kind.waitForFinished();
            return {QStringLiteral("no answer: ") + QString::fromLocal8Bit(kind.readAllStandardError())};
        }
        return QString::fromLocal8Bit(kind.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(xOrdner.isValid() && waylandOrdner.isValid());
        xServer = std::make_unique<desktop::Xvfb>(320, 240,
                                                  xOrdner.filePath(QStringLiteral("xvfb.log")).toStdString());
        xHalten.reset(xcb_connect(xServer->anzeige().c_str(), nullptr));
        QCOMPARE(xcb_connection_has_error(xHalten.get()), 0);
        wayland::Ausgabe ausgabe;
        ausgabe.breite = 320;
        ausgabe.hoehe = 240;
        ausgabe.rueckseite = wayland::Rueckseite::Kopflos;
        weston = std::make_unique<wayland::Weston>(waylandOrdner.path().toStdString(), ausgabe);
        for (const std::string& eintrag : weston->umgebung()) {
            if (eintrag.rfind("WAYLAND_DISPLAY=", 0) == 0) {
                waylandName = eintrag.substr(eintrag.find('=') + 1);
            }
        }
        QVERIFY(!waylandName.empty());
        const QStringList gesagt = qtSagt(waylandUmgebung(), {QStringLiteral("--fenster")});
        QCOMPARE(gesagt.size(), 2);
        QCOMPARE(gesagt.front(), QStringLiteral("wayland"));
        qtLaedtEgl = gesagt.back() == QStringLiteral("egl 1");
    }
    void cleanupTestCase() {
        xHalten.reset();
        weston.reset();
        xServer.reset();
    }

    // The platform Qt takes is the first of those qtPlattformen names that can open its display, by the Qt
    // this test runs on: a child process starts it with the same variables and arguments while an X server
    // ("%x") and a Wayland compositor ("%w") of the test's own are there; the program's own look finds a
    // display too. Wayland's default socket, wayland-0, is not there.
    void plattformWieQt_data() {
        QTest::addColumn<Variablen>("umgebung");
        QTest::addColumn<QStringList>("argumente");
        const QStringList ohne;
        const Variablen beide{{"DISPLAY", "%x"}, {"WAYLAND_DISPLAY", "%w"}};
        const auto mit = [&](Variablen mehr) {
            mehr.insert(beide.begin(), beide.end());
            return mehr;
        };
        QTest::newRow("X11 allein") << Variablen{{"DISPLAY", "%x"}} << ohne;
        QTest::newRow("Wayland allein") << Variablen{{"WAYLAND_DISPLAY", "%w"}} << ohne;
        QTest::newRow("beide") << beide << ohne;
        QTest::newRow("beide, X11-Sitzung") << mit({{"XDG_SESSION_TYPE", "x11"}}) << ohne;
        QTest::newRow("beide, GNOME unter Wayland")
            << mit({{"XDG_SESSION_TYPE", "wayland"}, {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}}) << ohne;
        QTest::newRow("Wayland-Sitzung ohne Compositor")
            << Variablen{{"DISPLAY", "%x"}, {"XDG_SESSION_TYPE", "wayland"}} << ohne;
        QTest::newRow("WAYLAND_DISPLAY leer")
            << Variablen{{"DISPLAY", "%x"}, {"WAYLAND_DISPLAY", ""}} << ohne;
        QTest::newRow("gewählt, mit Optionen") << mit({{"QT_QPA_PLATFORM", "xcb:nograb"}}) << ohne;
        QTest::newRow("gewählte Liste") << mit({{"QT_QPA_PLATFORM", "wayland;xcb"}}) << ohne;
        QTest::newRow("leer gewählt") << mit({{"QT_QPA_PLATFORM", ""}}) << ohne;
        QTest::newRow("-platform vor der Umgebung")
            << mit({{"QT_QPA_PLATFORM", "wayland"}})
            << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")};
        QTest::newRow("offscreen") << mit({{"QT_QPA_PLATFORM", "offscreen"}}) << ohne;
    }
    void plattformWieQt() {
        QFETCH(Variablen, umgebung);
        QFETCH(QStringList, argumente);
        for (auto& [name, wert] : umgebung) {
            if (wert == "%x") {
                wert = xServer->anzeige();
            } else if (wert == "%w") {
                wert = waylandName;
            }
        }
        umgebung["XDG_RUNTIME_DIR"] = waylandOrdner.path().toStdString();
        std::vector<std::string> alle{"konzertina"};
        for (const QString& a : std::as_const(argumente)) {
            alle.push_back(a.toStdString());
        }
        const auto laeuft = [&](const std::string& plattform) {
            const auto wert = aus(umgebung);
            return plattform == "offscreen" ||
                   (plattform == "xcb" && wert("DISPLAY") == xServer->anzeige()) ||
                   (plattform == "wayland" && wert("WAYLAND_DISPLAY") == waylandName);
        };
        const std::vector<std::string> reihe = qtPlattformen(alle, aus(umgebung));
        const auto erste = std::find_if(reihe.begin(), reihe.end(), laeuft);
        QVERIFY(erste != reihe.end());
        const TAnzeigeSuche suche(alle, aus(umgebung));
        QVERIFY2(!suche.fehlt(), suche.fehlt() ? suche.fehlt()->c_str() : "");
        QCOMPARE(qtSagt(umgebung, argumente), QStringList{QString::fromStdString(*erste)});
    }

    // Which display is looked for, and what the line names. A Wayland compositor counts; X11 on a display
    // number where nothing listens does not.
    void anzeige_data() {
        QTest::addColumn<Variablen>("umgebung");
        QTest::addColumn<bool>("waylandLauscht");
        QTest::addColumn<QString>("genannt"); // empty: a display can be opened
        QTest::newRow("offscreen") << Variablen{{"QT_QPA_PLATFORM", "offscreen"}} << false << QString();
        QTest::newRow("kein DISPLAY") << Variablen{} << false << QStringLiteral("DISPLAY (nicht gesetzt)");
        QTest::newRow("DISPLAY ohne Server")
            << Variablen{{"DISPLAY", keinX}} << false << QStringLiteral("DISPLAY („:65000“)");
        QTest::newRow("Wayland ohne Compositor")
            << Variablen{{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-7"}} << false
            << QStringLiteral("WAYLAND_DISPLAY („wayland-7“), QT_QPA_PLATFORM („wayland“)");
        QTest::newRow("Wayland mit Compositor")
            << Variablen{{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-7"}} << true
            << QString();
        QTest::newRow("Wayland-Sitzung, beide fehlen")
            << Variablen{{"XDG_SESSION_TYPE", "wayland"}} << false
            << QStringLiteral("DISPLAY (nicht gesetzt), WAYLAND_DISPLAY (nicht gesetzt)");
        QTest::newRow("Wayland-Sitzung, X11 statt Compositor")
            << Variablen{{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", keinX}} << true << QString();
    }
    void anzeige() {
        QFETCH(Variablen, umgebung);
        QFETCH(bool, waylandLauscht);
        QFETCH(QString, genannt);
        QTemporaryDir laufzeit;
        QVERIFY(laufzeit.isValid());
        umgebung["XDG_RUNTIME_DIR"] = laufzeit.path().toStdString();
        std::optional<Compositor> compositor;
        if (waylandLauscht) {
            const std::string name =
                umgebung.count("WAYLAND_DISPLAY") ? umgebung["WAYLAND_DISPLAY"] : "wayland-0";
            compositor.emplace(laufzeit.path().toStdString() + '/' + name, Art::OhneDekoration);
            QVERIFY(compositor->bereit());
        }
        const TAnzeigeSuche suche({"konzertina"}, aus(umgebung));
        const auto& zeile = suche.fehlt();
        if (genannt.isEmpty()) {
            QVERIFY2(!zeile, zeile ? zeile->c_str() : "");
            return;
        }
        QVERIFY(zeile);
        const QString text = QString::fromStdString(*zeile);
        QVERIFY2(
            text.startsWith(QStringLiteral("konzertina: Es konnte keine grafische Anzeige geöffnet werden.")),
            qPrintable(text));
        QVERIFY2(text.contains(genannt), qPrintable(text));
        QVERIFY(!text.contains(u'\n'));
    }

    // Qt is told to draw no title bars, and so loads no EGL, exactly where the "wayland" platform meets a
    // compositor that draws them itself, the user has said nothing of their own, and the Qt this test runs
    // on would load its EGL to ask (as measured above: Qt 6.4, not 6.8). A compositor that takes
    // the connection but does not answer leaves Qt as it is, after a bounded wait. One that does not even
    // take the connection in that time counts as absent: Qt's own connect would wait for it without end.
    void dekoration_data() {
        QTest::addColumn<Variablen>("umgebung");
        QTest::addColumn<Art>("art");
        QTest::addColumn<bool>("ohneTitelleisten");
        QTest::addColumn<bool>("gefunden");
        const Variablen wayland{{"QT_QPA_PLATFORM", "wayland"}};
        const auto mit = [&](Variablen mehr) {
            mehr.insert(wayland.begin(), wayland.end());
            return mehr;
        };
        QTest::newRow("dekorierender Compositor") << wayland << Art::MitDekoration << true << true;
        QTest::newRow("Compositor ohne Dekoration") << wayland << Art::OhneDekoration << false << true;
        QTest::newRow("stummer Compositor") << wayland << Art::Stumm << false << true;
        QTest::newRow("Compositor mit voller Warteschlange") << wayland << Art::Voll << false << false;
        QTest::newRow("eigene Client-Puffer-Integration")
            << mit({{"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "wayland-egl"}}) << Art::MitDekoration << false
            << true;
        QTest::newRow("eigene Wahl der Titelleisten")
            << mit({{"QT_WAYLAND_DISABLE_WINDOWDECORATION", "0"}}) << Art::MitDekoration << false << true;
        QTest::newRow("Plattform wayland-egl")
            << Variablen{{"QT_QPA_PLATFORM", "wayland-egl"}} << Art::MitDekoration << false << true;
        QTest::newRow("Wayland-Sitzung ohne X11")
            << Variablen{{"XDG_SESSION_TYPE", "wayland"}} << Art::MitDekoration << true << true;
        QTest::newRow("X11 gewählt, ohne Server")
            << Variablen{{"QT_QPA_PLATFORM", "xcb;wayland"}, {"DISPLAY", keinX}} << Art::MitDekoration << true
            << true;
    }
    void dekoration() {
        QFETCH(Variablen, umgebung);
        QFETCH(Art, art);
        QFETCH(bool, ohneTitelleisten);
        QFETCH(bool, gefunden);
        QTemporaryDir laufzeit;
        QVERIFY(laufzeit.isValid());
        umgebung["XDG_RUNTIME_DIR"] = laufzeit.path().toStdString();
        umgebung["WAYLAND_DISPLAY"] = "wayland-7";
        // The look runs on a thread of its own, so that one that never ends fails here instead of hanging
        // the test. Declared before the compositor, the thread is joined after it has gone, which ends a
        // connect() still waiting.
        std::jthread faden;
        const Compositor compositor(laufzeit.filePath(QStringLiteral("wayland-7")).toStdString(), art);
        QVERIFY(compositor.bereit());
        std::packaged_task<std::pair<std::optional<std::string>, std::vector<std::string>>()> suchen(
            [umgebung] {
                const TAnzeigeSuche suche({"konzertina"}, aus(umgebung));
                return std::pair(suche.fehlt(), suche.qtUmgebung());
            });
        auto ergebnis = suchen.get_future();
        faden = std::jthread(std::move(suchen));
        QVERIFY2(ergebnis.wait_for(std::chrono::milliseconds(2 * waylandAntwortMs)) ==
                     std::future_status::ready,
                 "the look did not end in time");
        const auto [fehlt, qtUmgebung] = ergebnis.get();
        if (!gefunden) {
            QVERIFY(fehlt);
            QVERIFY2(fehlt->find("WAYLAND_DISPLAY („wayland-7“)") != std::string::npos, fehlt->c_str());
            QVERIFY(qtUmgebung.empty());
            return;
        }
        QVERIFY2(!fehlt, fehlt->c_str());
        const std::vector<std::string> erwartet =
            ohneTitelleisten && qtLaedtEgl ? std::vector<std::string>{"QT_WAYLAND_DISABLE_WINDOWDECORATION=1"}
                                           : std::vector<std::string>{};
        QCOMPARE(qtUmgebung, erwartet);
    }

    // What the look at the compositor's title bars is for, on the Qt this test runs on: told to draw none,
    // Qt maps no EGL for a window on Wayland. Qt 6.8 maps none untold either, so there the look does not
    // ask (anzeige.cpp); Qt 6.4 does map it untold, which the rows above then expect.
    void titelleistenUndEgl() {
        Variablen gesagt = waylandUmgebung();
        gesagt["QT_WAYLAND_DISABLE_WINDOWDECORATION"] = "1";
        QCOMPARE(qtSagt(gesagt, {QStringLiteral("--fenster")}),
                 (QStringList{QStringLiteral("wayland"), QStringLiteral("egl 0")}));
        if (QLibraryInfo::version() >= QVersionNumber(6, 8)) {
            QVERIFY2(!qtLaedtEgl, qPrintable(QLibraryInfo::version().toString()));
        }
    }

    // A socket handed down in WAYLAND_SOCKET counts as the Wayland client library takes it: a number alone,
    // naming an open socket whose other end is there; otherwise the line names the variable, and a
    // compositor on WAYLAND_DISPLAY does not count, as the library then does not look for one. A good
    // socket is left as it is, unread and unwritten, for Qt.
    void uebergebenerSockel_data() {
        QTest::addColumn<Uebergabe>("uebergabe");
        QTest::newRow("gültig") << Uebergabe::Gueltig;
        QTest::newRow("geschlossen") << Uebergabe::Geschlossen;
        QTest::newRow("Gegenstelle geschlossen") << Uebergabe::Verwaist;
        QTest::newRow("kein Socket") << Uebergabe::Rohr;
        QTest::newRow("Buchstaben") << Uebergabe::Buchstaben;
        QTest::newRow("leer") << Uebergabe::Leer;
        QTest::newRow("Zahl mit Rest") << Uebergabe::MitRest;
        QTest::newRow("zu groß") << Uebergabe::ZuGross;
    }
    void uebergebenerSockel() {
        QFETCH(Uebergabe, uebergabe);
        QTemporaryDir laufzeit;
        QVERIFY(laufzeit.isValid());
        const Compositor compositor(laufzeit.filePath(QStringLiteral("wayland-7")).toStdString(),
                                    Art::MitDekoration);
        QVERIFY(compositor.bereit());
        int paar[2] = {-1, -1};
        QCOMPARE(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paar), 0);
        int rohr[2] = {-1, -1};
        QCOMPARE(pipe2(rohr, O_CLOEXEC), 0);
        const auto schliessen = qScopeGuard([&] {
            for (const int d : {paar[0], paar[1], rohr[0], rohr[1]}) {
                if (d >= 0) {
                    close(d);
                }
            }
        });
        // What the compositor has said first, waiting to be read by Qt.
        static constexpr char gruss[] = "Hallo";
        QCOMPARE(send(paar[1], gruss, sizeof gruss, MSG_NOSIGNAL), static_cast<ssize_t>(sizeof gruss));
        std::string wert;
        switch (uebergabe) {
        case Uebergabe::Gueltig:
            wert = std::to_string(paar[0]);
            break;
        case Uebergabe::Geschlossen:
            wert = std::to_string(freieNummer());
            break;
        case Uebergabe::Verwaist:
            close(std::exchange(paar[1], -1));
            wert = std::to_string(paar[0]);
            break;
        case Uebergabe::Rohr:
            wert = std::to_string(rohr[0]);
            break;
        case Uebergabe::Buchstaben:
            wert = "abc";
            break;
        case Uebergabe::Leer:
            break;
        case Uebergabe::MitRest:
            wert = std::to_string(paar[0]) + "x";
            break;
        case Uebergabe::ZuGross:
            wert = "99999999999";
            break;
        }
        const TAnzeigeSuche suche({"konzertina"}, aus({{"QT_QPA_PLATFORM", "wayland"},
                                                       {"XDG_RUNTIME_DIR", laufzeit.path().toStdString()},
                                                       {"WAYLAND_DISPLAY", "wayland-7"},
                                                       {"WAYLAND_SOCKET", wert}}));
        if (uebergabe != Uebergabe::Gueltig) {
            QVERIFY(suche.fehlt());
            const QString text = QString::fromStdString(*suche.fehlt());
            QVERIFY2(text.contains(QStringLiteral("WAYLAND_SOCKET („%1“)").arg(QString::fromStdString(wert))),
                     qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("WAYLAND_DISPLAY")), qPrintable(text));
            return;
        }
        QVERIFY2(!suche.fehlt(), suche.fehlt()->c_str());
        // Unread: the compositor's words are still there. Unwritten: nothing has gone the other way.
        char gelesen[sizeof gruss] = {};
        QCOMPARE(recv(paar[0], gelesen, sizeof gelesen, MSG_DONTWAIT), static_cast<ssize_t>(sizeof gruss));
        QCOMPARE(std::string_view(gelesen, sizeof gelesen), std::string_view(gruss, sizeof gruss));
        char nichts = 0;
        const ssize_t zurueck = recv(paar[1], &nichts, 1, MSG_DONTWAIT);
        const int warum = errno;
        QCOMPARE(zurueck, ssize_t(-1));
        QCOMPARE(warum, EAGAIN);
        // Nothing asked of the compositor, nothing known of its title bars.
        QVERIFY(suche.qtUmgebung().empty());
    }

    // Found on an X server that has no other client, the display stays open until Qt's own connection has
    // taken over: a server whose last client leaves resets itself, forgetting all its clients made, and
    // turns away clients that connect meanwhile. The reset shows in an atom that a client made and left:
    // after a reset the server no longer knows it.
    void x11BleibtFuerQtOffen() {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const desktop::Xvfb server(320, 240, ordner.filePath(QStringLiteral("xvfb.log")).toStdString());
        const auto verbinden = [&] {
            return std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>(
                xcb_connect(server.anzeige().c_str(), nullptr), xcb_disconnect);
        };
        static constexpr char name[] = "KONZERTINA_ANZEIGE_TEST";
        const auto atom = [&](xcb_connection_t* c, bool nurWennDa) {
            const std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)> antwort(
                xcb_intern_atom_reply(c, xcb_intern_atom(c, nurWennDa, sizeof name - 1, name), nullptr),
                std::free);
            return antwort ? antwort->atom : xcb_atom_t(XCB_ATOM_NONE);
        };

        const TAnzeigeSuche suche({"konzertina"}, aus({{"DISPLAY", server.anzeige()}}));
        QVERIFY(!suche.fehlt());
        {
            const auto vorher = verbinden();
            QCOMPARE(xcb_connection_has_error(vorher.get()), 0);
            QVERIFY(atom(vorher.get(), false) != XCB_ATOM_NONE);
        }
        const auto qt = verbinden();
        QCOMPARE(xcb_connection_has_error(qt.get()), 0);
        QVERIFY2(atom(qt.get(), true) != XCB_ATOM_NONE, "the server has reset itself");
    }

    // The program itself: one German line on standard error, status 1, no abort and no word from Qt.
    void programmOhneAnzeige_data() {
        QTest::addColumn<QStringList>("setzen");
        QTest::addColumn<QString>("genannt");
        QTest::newRow("nichts gesetzt") << QStringList() << QStringLiteral("DISPLAY (nicht gesetzt)");
        QTest::newRow("DISPLAY ohne Server")
            << QStringList{QStringLiteral("DISPLAY=:65000")} << QStringLiteral("DISPLAY („:65000“)");
        QTest::newRow("Wayland gewählt") << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland")}
                                         << QStringLiteral("WAYLAND_DISPLAY (nicht gesetzt)");
        QTest::newRow("WAYLAND_SOCKET keine Zahl")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland"), QStringLiteral("WAYLAND_SOCKET=abc")}
            << QStringLiteral("WAYLAND_SOCKET („abc“)");
        // "%frei" stands for the number of a descriptor that is not open.
        QTest::newRow("WAYLAND_SOCKET geschlossen")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland"), QStringLiteral("WAYLAND_SOCKET=%frei")}
            << QStringLiteral("WAYLAND_SOCKET („%frei“)");
    }
    void programmOhneAnzeige() {
        QFETCH(QStringList, setzen);
        QFETCH(QString, genannt);
        QTemporaryDir laufzeit;
        QVERIFY(laufzeit.isValid());
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
            umgebung.remove(QString::fromLatin1(name));
        }
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
        const QString frei = QString::number(freieNummer());
        genannt.replace(QStringLiteral("%frei"), frei);
        for (QString s : setzen) {
            s.replace(QStringLiteral("%frei"), frei);
            umgebung.insert(s.section(u'=', 0, 0), s.section(u'=', 1));
        }
        QProcess programm;
        programm.setProcessEnvironment(umgebung);
        programm.start(QStringLiteral(KONZERTINA_PROGRAMM), {});
        QVERIFY(programm.waitForFinished(60000));
        QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programm.exitCode(), 1);
        const QString fehler = QString::fromUtf8(programm.readAllStandardError());
        const QStringList zeilen = fehler.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), 1);
        QVERIFY2(zeilen.front().contains(QStringLiteral("keine grafische Anzeige")), qPrintable(fehler));
        QVERIFY2(zeilen.front().contains(genannt), qPrintable(fehler));
        QVERIFY(programm.readAllStandardOutput().isEmpty());
    }
};

QTEST_GUILESS_MAIN(AnzeigeTest)
#include "anzeige_test.moc"
