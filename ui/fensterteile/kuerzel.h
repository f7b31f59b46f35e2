// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Button mnemonics as plain typed letters: while a button has the focus, typing the letter marked by "&"
// in a caption presses that button, in either case. Qt itself only knows Alt + letter.

#include <QObject>
#include <QStringView>
#include <vector>

class QAbstractButton;
class QKeyEvent;

namespace konzertina {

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

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    std::vector<QAbstractButton*> knoepfe_;
};

} // namespace konzertina
