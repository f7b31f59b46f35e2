// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small helpers shared by the window tests.

#include "KnopfNeu.h"
#include "Unit1.h"
#include "Unit2.h"
#include "fensterverwalter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <memory>

namespace konzertina::test {

// Brings a window in front and makes it active, as a click on it would. A Wayland client cannot do that
// itself; the compositor does it for a window that appears, so there the window is shown anew.
inline void nachVorn(QWidget* fenster) {
    if (stapeltDerCompositor()) {
        fenster->hide();
    }
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

// Waits until the window is the application's active window, so that its widgets have been told. Qt's own
// wait does not wait where the platform does not let a client activate its windows (Wayland), although the
// compositor activates them itself; and a window's own answer turns true as soon as the platform knows,
// before the application has delivered the change.
inline bool wirdAktiv(const QWidget* fenster) {
    constexpr int frist = 5000;
    return QTest::qWaitFor([fenster] { return QApplication::activeWindow() == fenster; }, frist);
}

// The main window with its help window, for test classes to derive from: opened, active, in init(), and
// closed in cleanup().
class Hauptfenster : public QObject {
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
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        form.reset();
        hilfe.reset();
    }

    template <class T = QWidget>
    T* kind(const QString& name) const {
        return form->findChild<T*>(name);
    }
};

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
    // A marker's label starts half its width left of x = 9 and must stay inside the 21 pixels.
    const auto marker = fenster.findChildren<TKnopfNeu*>();
    for (const TKnopfNeu* m : marker) {
        const QFontMetrics fm(m->font());
        const int breite = fm.horizontalAdvance(m->tonText());
        const int links = 9 - breite / 2;
        if (links < 0 || links + breite > m->width() || 3 + fm.height() > m->height()) {
            zuGross << m->objectName();
        }
    }
    return zuGross;
}

} // namespace konzertina::test
