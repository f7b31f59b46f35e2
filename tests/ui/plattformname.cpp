// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Qt with the environment and arguments it is given and prints the platform Qt took, on one line.
// With "--fenster" it then shows a window, waits until it is exposed, and prints on a second line whether
// Mesa's EGL is mapped into the process ("egl 1") or not ("egl 0").

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QRasterWindow>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    bool fenster = false;
    for (int i = 1; i < argc; ++i) {
        fenster = fenster || std::strcmp(argv[i], "--fenster") == 0;
    }
    QGuiApplication anwendung(argc, argv);
    std::printf("%s\n", qPrintable(QGuiApplication::platformName()));
    if (fenster) {
        QRasterWindow w;
        w.resize(64, 64);
        w.show();
        while (!w.isExposed()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        QFile karte(QStringLiteral("/proc/self/maps"));
        const bool geoeffnet = karte.open(QIODevice::ReadOnly);
        std::printf("egl %d\n", geoeffnet && karte.readAll().contains("libEGL_mesa") ? 1 : 0);
    }
    std::fflush(stdout);
    return 0;
}
