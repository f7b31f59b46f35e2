// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lets a measured program say itself when it is on screen. The application object notes which windows
// widgets paint in; when the outermost event that caused the painting has been handled, the frame has gone
// to the window system. It writes to standard output the monotonic clock and the peak resident size at the
// end of the main window's first frame, then the same once every visible window has painted, and ends the
// program. A window whose painting is held back until it is seen (updates disabled while it is covered) is
// not waited for. The start-up benchmark reads these; its clock is the one it read before starting the
// process.

#include <QApplication>
#include <QSet>
#include <QString>

namespace konzertina::bench {

class TMessAnwendung final : public QApplication {
public:
    // The main window is the top-level widget with this object name.
    TMessAnwendung(int& argc, char** argv, QString hauptfenster);

    bool notify(QObject* empfaenger, QEvent* event) override;

private:
    void nachEreignis();
    bool alleGemalt() const;

    QString hauptfenster_;
    int tiefe_ = 0;
    QSet<const QWidget*> gemalt_;
    bool hauptfensterGemeldet_ = false;
    bool fertig_ = false;
};

} // namespace konzertina::bench
