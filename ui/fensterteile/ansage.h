// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Says a change aloud through the screen reader without moving the focus and without anything on screen.
// Orca presents a change of state or name only for the focused object; what it does present of other
// objects is a notification that becomes showing. A notification inside a status bar it speaks without
// its role word, and the text of the label inside it it also flashes in braille and keeps in its list of
// notifications. So the window holds a status bar that is never shown, with a notification and its label
// inside, and each change sets the label's text and reports the notification as showing.

#include <QString>
#include <QWidget>

class QLabel;

namespace konzertina {

class TAnsageMeldung;

// The hidden status bar.
class TAnsage final : public QWidget {
    Q_OBJECT

public:
    explicit TAnsage(QWidget* parent);

    // Says `text`, if an assistive technology or a test listens; nothing happens otherwise.
    void sagen(const QString& text);
    // What was said last.
    QString text() const;

private:
    TAnsageMeldung* meldung_;
    QLabel* label_;
};

} // namespace konzertina
