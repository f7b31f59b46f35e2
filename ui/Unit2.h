#pragma once

// The help window: the user guide in a read-only text box. Closing it only hides it, so that it opens
// again with the text where the reader left it.

#include <QScrollArea>

class QPlainTextEdit;
class QPushButton;

namespace konzertina {

class TForm2 final : public QScrollArea {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    // Shows the window in front, with the keyboard: opened when hidden, and back from minimised in the
    // state it had before, maximised or not.
    void nachVorn();

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

} // namespace konzertina
