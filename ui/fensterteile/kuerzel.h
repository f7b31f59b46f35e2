// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Button mnemonics as plain typed letters: while a button has the focus, typing the letter marked by "&"
// in a caption presses that button, in either case. Qt itself only knows Alt + letter. The focused button
// leaves such a letter to its window, whose key handler asks here.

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

// The mnemonics of a window's buttons. A push button handles space itself and passes typed letters on to
// its window, which presses the button a plain key marks before the key does anything else.
class TKuerzelTasten final : public QObject {
    Q_OBJECT

public:
    explicit TKuerzelTasten(QObject* parent);

    void hinzufuegen(QAbstractButton* knopf);
    // The button whose caption marks the typed text, while one of these buttons has the focus; none
    // otherwise, or when no caption marks it.
    QAbstractButton* knopfFuer(QStringView getippt) const;

private:
    std::vector<QAbstractButton*> knoepfe_;
};

} // namespace konzertina
