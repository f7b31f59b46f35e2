// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A window that is shown but covered paints only once some of it comes into view: a window of the size of
// the screen costs a buffer of that size once it has painted, and nobody sees it while it lies beneath.
// For window systems that show nothing of a covered window (see xOhneCompositor()).

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

namespace konzertina {

class TMalenBeiSicht final : public QObject {
public:
    // `fenster` is shown, with its painting held back (updates disabled). It paints at once where some of
    // it can be seen already, otherwise at the first expose event from now on, or when it becomes active
    // or freigeben() is called, whichever comes first. From then on it paints as any window does.
    explicit TMalenBeiSicht(QWidget& fenster);

    // Lets the window paint now: where it is about to be shown in front.
    void freigeben();

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    QPointer<QWidget> fenster_;
    QPointer<QWindow> griff_;
};

} // namespace konzertina
