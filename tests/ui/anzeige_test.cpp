// SPDX-License-Identifier: GPL-3.0-or-later
// Without a display it can open, the program says so in one German line and ends with status 1 instead
// of Qt's English advice and an abort; which platforms it looks at follows Qt's own choice. Where the
// compositor draws title bars itself, Qt is told to draw none, unless the user has chosen.

#include "anzeige.h"
#include "xvfb.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <wayland-server.h>
#include <xcb/xcb.h>

using namespace konzertina;

namespace {

using Variablen = std::map<std::string, std::string>;

Umgebung aus(const Variablen& variablen) {
    return [variablen](const char* name) -> std::optional<std::string> {
        const auto it = variablen.find(name);
        if (it == variablen.end()) {
            return std::nullopt;
        }
        return it->second;
    };
}

// A socket that listens where a compositor's would, as long as it exists.
class Lauscher {
public:
    explicit Lauscher(const std::string& pfad) : sockel_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        std::strncpy(adresse.sun_path, pfad.c_str(), sizeof adresse.sun_path - 1);
        bereit_ = sockel_ >= 0 &&
                  bind(sockel_, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0 &&
                  listen(sockel_, 1) == 0;
    }
    ~Lauscher() {
        if (sockel_ >= 0) {
            close(sockel_);
        }
    }
    Lauscher(const Lauscher&) = delete;
    Lauscher& operator=(const Lauscher&) = delete;
    bool bereit() const { return bereit_; }
    // Hands the socket to a new owner, which closes it.
    int abgeben() { return std::exchange(sockel_, -1); }

private:
    int sockel_;
    bool bereit_ = false;
};

// What a compositor says of itself: nothing at all, the globals of one that leaves title bars to its
// clients (Weston, GNOME), or those of one that draws them (sway, KDE Plasma).
enum class Art { Stumm, OhneDekoration, MitDekoration };

// A Wayland display that announces its globals on a thread of its own, as long as it exists. Only the
// announcement matters, so the decoration manager's interface is just its name; nobody binds it.
class Compositor {
public:
    Compositor(const std::string& pfad, Art art) : lauscher_(pfad) {
        if (!lauscher_.bereit() || art == Art::Stumm) {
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
    bool bereit() const { return lauscher_.bereit(); }

private:
    static constexpr wl_interface dekorationsVerwalter{
        "zxdg_decoration_manager_v1", 1, 0, nullptr, 0, nullptr};
    Lauscher lauscher_;
    wl_display* anzeige_ = nullptr;
    std::atomic<bool> ende_ = false;
    std::thread faden_;
};

// A display number no X server of the test machine uses.
const std::string keinX = ":65000";

} // namespace

Q_DECLARE_METATYPE(Variablen)
Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(Art)

class AnzeigeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void plattformen_data() {
        QTest::addColumn<Variablen>("umgebung");
        QTest::addColumn<std::vector<std::string>>("argumente");
        QTest::addColumn<std::vector<std::string>>("erwartet");
        const std::vector<std::string> ohne{"konzertina"};
        QTest::newRow("nichts gesetzt") << Variablen{} << ohne << std::vector<std::string>{"xcb"};
        QTest::newRow("X11-Sitzung") << Variablen{{"XDG_SESSION_TYPE", "x11"}} << ohne
                                     << std::vector<std::string>{"xcb"};
        QTest::newRow("Wayland-Sitzung") << Variablen{{"XDG_SESSION_TYPE", "wayland"}} << ohne
                                         << std::vector<std::string>{"wayland", "xcb"};
        QTest::newRow("Wayland-Sitzung unter GNOME")
            << Variablen{{"XDG_SESSION_TYPE", "wayland"}, {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}} << ohne
            << std::vector<std::string>{"xcb"};
        QTest::newRow("gewählt, mit Optionen")
            << Variablen{{"XDG_SESSION_TYPE", "wayland"},
                         {"QT_QPA_PLATFORM", "offscreen:fontengine=freetype"}}
            << ohne << std::vector<std::string>{"offscreen"};
        QTest::newRow("gewählte Liste") << Variablen{{"QT_QPA_PLATFORM", "wayland-egl;xcb"}} << ohne
                                        << std::vector<std::string>{"wayland-egl", "xcb"};
        QTest::newRow("leer gewählt")
            << Variablen{{"QT_QPA_PLATFORM", ""}} << ohne << std::vector<std::string>{"xcb"};
        QTest::newRow("-platform vor der Umgebung")
            << Variablen{{"QT_QPA_PLATFORM", "xcb"}}
            << std::vector<std::string>{"konzertina", "-platform", "offscreen"}
            << std::vector<std::string>{"offscreen"};
    }
    void plattformen() {
        QFETCH(Variablen, umgebung);
        QFETCH(std::vector<std::string>, argumente);
        QFETCH(std::vector<std::string>, erwartet);
        QCOMPARE(qtPlattformen(argumente, aus(umgebung)), erwartet);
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
    // compositor that draws them itself and the user has said nothing of their own. A compositor that does
    // not answer leaves Qt as it is, after a bounded wait.
    void dekoration_data() {
        QTest::addColumn<Variablen>("umgebung");
        QTest::addColumn<Art>("art");
        QTest::addColumn<bool>("ohneTitelleisten");
        const Variablen wayland{{"QT_QPA_PLATFORM", "wayland"}};
        const auto mit = [&](Variablen mehr) {
            mehr.insert(wayland.begin(), wayland.end());
            return mehr;
        };
        QTest::newRow("dekorierender Compositor") << wayland << Art::MitDekoration << true;
        QTest::newRow("Compositor ohne Dekoration") << wayland << Art::OhneDekoration << false;
        QTest::newRow("stummer Compositor") << wayland << Art::Stumm << false;
        QTest::newRow("eigene Client-Puffer-Integration")
            << mit({{"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "wayland-egl"}}) << Art::MitDekoration << false;
        QTest::newRow("eigene Wahl der Titelleisten")
            << mit({{"QT_WAYLAND_DISABLE_WINDOWDECORATION", "0"}}) << Art::MitDekoration << false;
        QTest::newRow("Plattform wayland-egl")
            << Variablen{{"QT_QPA_PLATFORM", "wayland-egl"}} << Art::MitDekoration << false;
        QTest::newRow("Wayland-Sitzung ohne X11")
            << Variablen{{"XDG_SESSION_TYPE", "wayland"}} << Art::MitDekoration << true;
        QTest::newRow("X11 gewählt, ohne Server")
            << Variablen{{"QT_QPA_PLATFORM", "xcb;wayland"}, {"DISPLAY", keinX}} << Art::MitDekoration
            << true;
    }
    void dekoration() {
        QFETCH(Variablen, umgebung);
        QFETCH(Art, art);
        QFETCH(bool, ohneTitelleisten);
        QTemporaryDir laufzeit;
        QVERIFY(laufzeit.isValid());
        umgebung["XDG_RUNTIME_DIR"] = laufzeit.path().toStdString();
        umgebung["WAYLAND_DISPLAY"] = "wayland-7";
        const Compositor compositor(laufzeit.filePath(QStringLiteral("wayland-7")).toStdString(), art);
        QVERIFY(compositor.bereit());
        QElapsedTimer uhr;
        uhr.start();
        const TAnzeigeSuche suche({"konzertina"}, aus(umgebung));
        QVERIFY2(!suche.fehlt(), suche.fehlt()->c_str());
        const std::vector<std::string> erwartet =
            ohneTitelleisten ? std::vector<std::string>{"QT_WAYLAND_DISABLE_WINDOWDECORATION=1"}
                             : std::vector<std::string>{};
        QCOMPARE(suche.qtUmgebung(), erwartet);
        QVERIFY2(uhr.elapsed() < 2 * waylandAntwortMs, qPrintable(QString::number(uhr.elapsed())));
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
        for (const QString& s : setzen) {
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
