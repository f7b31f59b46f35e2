// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Button mnemonics as plain typed letters: while a button has the focus, typing the letter marked by "&"
// in a caption presses that button, in either case. Qt itself only knows Alt + letter.

#include <QChar>
#include <QObject>
#include <QStringView>
#include <vector>

class QAbstractButton;
class QKeyEvent;

namespace konzertina {

// The character after the "&" of a caption, in lower case; a null QChar when the caption has none.
// "&&" is a literal ampersand and marks nothing.
QChar kuerzelVon(QStringView beschriftung);

// Whether the typed text is the one character that the caption marks, in either case.
bool trifftKuerzel(QStringView getippt, QStringView beschriftung);

// A key that types text without Ctrl, Alt or Meta: what mnemonics and the key map answer.
bool istSchlicht(const QKeyEvent& k);

// The keyboard layer of a window's buttons: while one of them has the focus, a plain key that a caption
// marks presses that button and goes no further; any other key goes on to the focused button as usual,
// which presses it on space and passes letters on to its window.
class TKuerzelTasten final : public QObject {
    Q_OBJECT

public:
    explicit TKuerzelTasten(QObject* parent);

    void hinzufuegen(QAbstractButton* knopf);
    const std::vector<QAbstractButton*>& knoepfe() const { return knoepfe_; }
    // The button whose caption marks the typed text; none when no caption does.
    QAbstractButton* knopfFuer(const QString& getippt) const;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    std::vector<QAbstractButton*> knoepfe_;
};

} // namespace konzertina
